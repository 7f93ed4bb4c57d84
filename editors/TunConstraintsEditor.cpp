/*
 * Loads a TSizeConstraints object's four limits into the constraints dialog, runs it modally and,
 * only on OK, copies the spin values back through the object's setters.
 */
#include "editors/TunConstraintsEditor.h"

#include "editors/EditedObject.h"
#include "editors/UnConstraintsEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"
#include "platform/spinedit.h"

void TunConstraintsEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Clear(); }

void TunConstraintsEditor::Edit(TUnPropertyDesc* desc)
{
    // Resolved before the form exists, so a value that refers to no constraints raises without any
    // dialog.
    TSizeConstraints* constraints = EditedObject<TSizeConstraints>(desc->Value);
    auto form = std::make_unique<TfUnConstraintsEditor>();
    // Spin edits 1 to 4 are the dialog's rows, top down.
    form->SpinEdit1->SetValue(constraints->MaxHeight());
    form->SpinEdit2->SetValue(constraints->MaxWidth());
    form->SpinEdit3->SetValue(constraints->MinHeight());
    form->SpinEdit4->SetValue(constraints->MinWidth());
    if (Application->ExecuteModal(form.get()) != QDialog::Accepted)
        return;
    constraints->SetMaxHeight(form->SpinEdit1->Value());
    constraints->SetMaxWidth(form->SpinEdit2->Value());
    constraints->SetMinHeight(form->SpinEdit3->Value());
    constraints->SetMinWidth(form->SpinEdit4->Value());
}

/*
 * Edit resolves the TControlScrollBar, builds the dialog, keeps both in FForm and FScrollBar while
 * it is open, loads every field into the dialog's controls and, on OK, has WriteFields copy them
 * back. A scope object registers this editor as the designer's active editor and, on any exit,
 * clears the two pointers and the registration.
 */
#include "editors/TunScrollBarEditor.h"

#include "designer/UnDesugner.h"
#include "editors/EditedObject.h"
#include "editors/UnScrollBarEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/colorbox.h"
#include "platform/forms.h"
#include "platform/spinedit.h"

#include <QCheckBox>
#include <QComboBox>

void TunScrollBarEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Clear(); }

void TunScrollBarEditor::Edit(TUnPropertyDesc* desc)
{
    // However Edit ends, the dialog is gone and no editor is active.
    struct ActiveScope {
        TunScrollBarEditor* Editor;
        explicit ActiveScope(TunScrollBarEditor* editor) : Editor(editor)
        {
            // With no designer the editor is simply not registered.
            if (Editor->FDesigner)
                Editor->FDesigner->FActiveEditor = Editor;
        }
        ~ActiveScope()
        {
            // The scope is declared before form, so this runs after the dialog is destroyed and
            // FForm no longer points to a live object.
            Editor->FForm = nullptr;
            Editor->FScrollBar = nullptr;
            if (Editor->FDesigner)
                Editor->FDesigner->FActiveEditor = nullptr;
        }
    } scope(this);

    auto form = std::make_unique<TfUnScrollBarEditor>();
    FForm = form.get();
    // If this raises, the scope still clears FForm, and the unique_ptr frees the form.
    FScrollBar = EditedObject<TControlScrollBar>(desc->Value);

    form->SpinEdit1->SetValue(FScrollBar->ButtonSize());
    form->ColorBox1->SetSelected(FScrollBar->Color());
    form->SpinEdit2->SetValue(FScrollBar->Increment());
    form->CheckBox1->setChecked(FScrollBar->ParentColor());
    form->SpinEdit3->SetValue(FScrollBar->Margin());
    form->SpinEdit4->SetValue(FScrollBar->Position());
    form->SpinEdit5->SetValue(FScrollBar->Range());
    form->CheckBox2->setChecked(FScrollBar->Smooth());
    form->SpinEdit7->SetValue(FScrollBar->Size());
    // The style's ordinal serves as the combo index, here and in WriteFields.
    form->ComboBox1->setCurrentIndex(int(FScrollBar->Style()));
    form->SpinEdit6->SetValue(FScrollBar->ThumbSize());
    form->CheckBox3->setChecked(FScrollBar->Tracking());
    form->CheckBox4->setChecked(FScrollBar->Visible());

    if (Application->ExecuteModal(form.get()) == QDialog::Accepted)
        WriteFields();
}

void TunScrollBarEditor::WriteFields()
{
    TfUnScrollBarEditor* form = FForm;
    TControlScrollBar* bar = FScrollBar;
    bar->SetButtonSize(form->SpinEdit1->Value());
    // Cut to 16 bits: 40000 becomes -25536.
    bar->SetIncrement(qint16(quint16(form->SpinEdit2->Value())));
    const bool parentColor = form->CheckBox1->isChecked();
    bar->SetParentColor(parentColor);
    if (!parentColor)
        // The box shows even an unlisted colour; should it show none, the
        // scroll bar keeps its colour.
        bar->SetColor(form->ColorBox1->currentIndex() >= 0 ? form->ColorBox1->Selected() : bar->Color());
    // Low 16 bits, unsigned: 70000 becomes 4464.
    bar->SetMargin(quint16(form->SpinEdit3->Value()));
    bar->SetPosition(form->SpinEdit4->Value());
    bar->SetRange(form->SpinEdit5->Value());
    bar->SetSmooth(form->CheckBox2->isChecked());
    bar->SetSize(form->SpinEdit7->Value());
    const int style = form->ComboBox1->currentIndex();
    // An index outside the style range, such as -1 when nothing is selected, leaves the style
    // unchanged.
    if (style >= ssRegular && style <= ssHotTrack)
        bar->SetStyle(TScrollBarStyle(style));
    bar->SetThumbSize(form->SpinEdit6->Value());
    bar->SetTracking(form->CheckBox3->isChecked());
    bar->SetVisible(form->CheckBox4->isChecked());
}

/*
 * Edit copies the list's lines into the dialog, runs it modally and, on OK, assigns the dialog's
 * lines back through a temporary TStringList; the other overrides do nothing.
 */
#include "editors/TunStringsEditor.h"

#include "editors/EditedObject.h"
#include "editors/UnStringsEditor.h"
#include "inspector/UnPropertyDesc.h"

QString TunStringsEditor::GetTypeName() { return QStringLiteral("TStrings"); }

QString TunStringsEditor::GetPropName() { return QString(); }

TTypeKind TunStringsEditor::GetTypeKind() { return tkClass; }

void TunStringsEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Clear(); }

void TunStringsEditor::GetText(TUnPropertyDesc*, QString&) {}

void TunStringsEditor::SetValue(TUnPropertyDesc*, QVariant&) {}

void TunStringsEditor::Edit(TUnPropertyDesc* desc)
{
    TStrings* strings = EditedObject<TStrings>(desc->Value);
    TfUnStringsEditor form;
    form.SetLines(strings->ToStringList());
    if (Application->ExecuteModal(&form) != QDialog::Accepted)
        return;
    // The list's owner may have gone while the window was open.
    if (!TObject::IsLive(strings))
        return;
    // Built as a TStringList so one Assign replaces the whole list.
    TStringList lines;
    lines.SetStrings(form.Lines());
    strings->Assign(&lines);
}

/*
 * Wraps one modeless menu window made in the constructor and linked back here; Edit aims it at the
 * designer and menu item and rebuilds its tree, and Refresh forwards to its caption refresh.
 */
#include "editors/TunMenuEditor.h"

#include "editors/EditedObject.h"
#include "editors/UnMenuEditor.h"
#include "inspector/UnPropertyDesc.h"

TunMenuEditor::TunMenuEditor() : FForm(new TfUnMenuEditor)
{
    FForm->FEditor = this;
}

TunMenuEditor::~TunMenuEditor() { delete FForm; }

QString TunMenuEditor::GetTypeName() { return QStringLiteral("TMenuItem"); }

QString TunMenuEditor::GetPropName() { return QString(); }

TTypeKind TunMenuEditor::GetTypeKind() { return tkClass; }

void TunMenuEditor::Refresh() { FForm->RefreshCaptions(); }

void TunMenuEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Clear(); }

void TunMenuEditor::GetText(TUnPropertyDesc*, QString& text) { text = QStringLiteral("Menu"); }

void TunMenuEditor::SetValue(TUnPropertyDesc*, QVariant&) {}

void TunMenuEditor::Edit(TUnPropertyDesc* desc)
{
    TMenuItem* item = EditedObject<TMenuItem>(desc->Value);
    // Copied on each call, so the window uses the editor's current FDesigner.
    FForm->FDesigner = FDesigner;
    FForm->FEditor = this;
    FForm->FMenuItem = item;
    FForm->BuildTree();
    FForm->show();
    FForm->raise();
    FForm->activateWindow();
}

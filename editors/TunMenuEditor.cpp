#include "editors/TunMenuEditor.h"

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
    // TextToObject takes only live objects; anything but a menu item would
    // be taken apart as one.
    auto* item = dynamic_cast<TMenuItem*>(TextToObject(desc->Value));
    if (!item)
        throw EConvertError(QStringLiteral("'%1' is not a valid menu item reference").arg(desc->Value));
    FForm->FDesigner = FDesigner;
    FForm->FEditor = this;
    FForm->FMenuItem = item;
    FForm->BuildTree();
    FForm->show();
    FForm->raise();
    FForm->activateWindow();
}

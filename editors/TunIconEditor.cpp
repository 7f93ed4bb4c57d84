#include "editors/TunIconEditor.h"

#include "editors/EditedObject.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/filedialogs.h"
#include "platform/graphics.h"

void TunIconEditor::GetValues(TUnPropertyDesc*) {}

void TunIconEditor::GetText(TUnPropertyDesc*, QString&) {}

void TunIconEditor::SetValue(TUnPropertyDesc*, QVariant&) {}

void TunIconEditor::Edit(TUnPropertyDesc* desc)
{
    TIcon* icon = EditedObject<TIcon>(desc->Value);
    TOpenDialog dialog;
    dialog.Filter = QStringLiteral("Icons|*.ico|All|*.*");
    dialog.DefaultExt = QStringLiteral("*.ico");
    if (dialog.Execute())
        icon->LoadFromFile(dialog.FileName);
}

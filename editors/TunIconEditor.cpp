/*
 * Only Edit does anything here: it resolves the TIcon from the row's value, asks for a file and
 * loads it into that icon.
 */
#include "editors/TunIconEditor.h"

#include "editors/EditedObject.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/filedialogs.h"
#include "platform/graphics.h"

#include <QCoreApplication>

void TunIconEditor::GetValues(TUnPropertyDesc*) {}

void TunIconEditor::GetText(TUnPropertyDesc*, QString&) {}

void TunIconEditor::SetValue(TUnPropertyDesc*, QVariant&) {}

void TunIconEditor::Edit(TUnPropertyDesc* desc)
{
    TIcon* icon = EditedObject<TIcon>(desc->Value);
    TOpenDialog dialog;
    // The filter is description|pattern pairs: icon files first, then every file.
    dialog.Filter = QCoreApplication::translate("TunIconEditor", "Icons") + QStringLiteral("|*.ico|") +
                    QCoreApplication::translate("TunIconEditor", "All") + QStringLiteral("|*.*");
    dialog.DefaultExt = QStringLiteral("*.ico");
    if (dialog.Execute())
        icon->LoadFromFile(dialog.FileName);
}

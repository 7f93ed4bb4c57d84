// Tool bar and menu images by the desktop icon theme's standard names
// ("document-open", "edit-copy", ...), with the project's own drawings as
// the fallback, so that every button shows a clear image on a bare system.
#pragma once

#include <QIcon>
#include <QString>

// The theme's image of that name, else the bundled one; an empty icon for
// a name neither has.
QIcon StockIcon(const QString& themeName);

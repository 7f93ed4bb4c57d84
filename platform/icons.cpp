#include "platform/icons.h"

#include <QFile>
#include <QHash>
#include <QPixmap>

QIcon ThemeIcon(const QString& themeName)
{
    static QHash<QString, QIcon> cache;
    if (const auto it = cache.constFind(themeName); it != cache.constEnd())
        return *it;
    // A theme may list a name whose files this Qt cannot draw (scalable
    // images without the SVG plug-in): only an icon that paints counts.
    QIcon icon = QIcon::fromTheme(themeName);
    if (icon.isNull() || icon.pixmap(16, 16).isNull()) {
        icon = QIcon();
        // Files are added, not read: a size is decoded when first drawn.
        for (int size : {16, 24, 32, 48}) {
            const QString file = QStringLiteral(":/icons/%1-%2.png").arg(themeName).arg(size);
            if (QFile::exists(file))
                icon.addFile(file, QSize(size, size));
        }
    }
    cache.insert(themeName, icon);
    return icon;
}

#include "platform/icons.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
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

QIcon GlyphIcon(const QString& resourceName)
{
    const QString file = QStringLiteral(":/glyphs/") + resourceName;
    const QSize size = QImageReader(file).size();
    QIcon icon;
    if (!size.isValid())
        return icon;
    // Files are added, not read: a size is decoded when first drawn.
    icon.addFile(file, size);
    for (const int half : {3, 4}) {
        const QSize scaled = size * half / 2;
        const QString larger = QStringLiteral("%1-%2").arg(file).arg(scaled.width());
        if (QFile::exists(larger))
            icon.addFile(larger, scaled);
    }
    return icon;
}

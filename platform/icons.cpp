#include "platform/icons.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// An icon that looks for its pictures when it is first drawn: the theme's
// image of the name when it paints, else the bundled files. Adding a file to
// a QIcon reads the picture at once, and the windows built at start-up (the
// menu editor's among them, shown only later if at all) would decode every
// size of every button image before anything is drawn.
class TThemeIconEngine : public QIconEngine {
public:
    TThemeIconEngine(const QString& name, const QList<std::pair<QString, int>>& files) : FName(name), FFiles(files) {}

    QIconEngine* clone() const override { return new TThemeIconEngine(*this); }
    QString key() const override { return QStringLiteral("TThemeIconEngine"); }
    QString iconName() override { return FName; }
    bool isNull() override { return FFiles.isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (FResolved)
            return FIcon.availableSizes(mode, state);
        QList<QSize> sizes;
        for (const auto& [file, size] : FFiles)
            sizes << QSize(size, size);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& Icon()
    {
        if (!FResolved) {
            FResolved = true;
            // A theme may list a name whose files this Qt cannot draw
            // (scalable images without the SVG plug-in): only an icon that
            // paints counts.
            FIcon = QIcon::fromTheme(FName);
            if (FIcon.isNull() || FIcon.pixmap(16, 16).isNull()) {
                FIcon = QIcon();
                for (const auto& [file, size] : FFiles)
                    FIcon.addFile(file, QSize(size, size));
            }
        }
        return FIcon;
    }

    QString FName;
    QList<std::pair<QString, int>> FFiles;
    bool FResolved = false;
    QIcon FIcon;
};

}  // namespace

QIcon ThemeIcon(const QString& themeName)
{
    static QHash<QString, QIcon> cache;
    if (const auto it = cache.constFind(themeName); it != cache.constEnd())
        return *it;
    QList<std::pair<QString, int>> files;
    for (int size : {16, 24, 32, 48}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(themeName).arg(size);
        if (QFile::exists(file))
            files.append({file, size});
    }
    QIcon icon;
    if (!files.isEmpty()) {
        icon = QIcon(new TThemeIconEngine(themeName, files));
    } else {
        // Nothing bundled: the theme's image, if it paints.
        icon = QIcon::fromTheme(themeName);
        if (icon.isNull() || icon.pixmap(16, 16).isNull())
            icon = QIcon();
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
    // Adding a file reads it; the palette shows its glyphs from the start.
    icon.addFile(file, size);
    for (const int half : {3, 4}) {
        const QSize scaled = size * half / 2;
        const QString larger = QStringLiteral("%1-%2").arg(file).arg(scaled.width());
        if (QFile::exists(larger))
            icon.addFile(larger, scaled);
    }
    return icon;
}

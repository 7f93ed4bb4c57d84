#include "platform/icons.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <algorithm>

namespace {

// A glyph drawn at several sizes that reads the picture of a size only when
// that size is first drawn: a screen at a scale of 1 never needs the 1.5 and
// 2 times pictures, and decoding them for every palette entry at start-up
// took a quarter of a megabyte. The picture read for a request is the one
// QIcon would choose among all sizes (the smallest at least as large, else
// the largest), so what is drawn is the same.
class TGlyphIconEngine : public QIconEngine {
public:
    explicit TGlyphIconEngine(const QList<std::pair<QString, int>>& files) : FFiles(files) {}

    QIconEngine* clone() const override { return new TGlyphIconEngine(*this); }
    QString key() const override { return QStringLiteral("TGlyphIconEngine"); }
    bool isNull() override { return FFiles.isEmpty(); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& [file, size] : FFiles)
            sizes << QSize(size, size);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded(size).pixmap(size, mode, state);
    }
    // QIcon asks for a scaled picture with its size in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Loaded(size).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        Loaded(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    // The icon with the picture for pixels read.
    const QIcon& Loaded(const QSize& pixels)
    {
        const int wanted = std::max(pixels.width(), pixels.height());
        int best = -1;
        for (int i = 0; i < FFiles.size(); ++i) {
            const int size = FFiles[i].second;
            const int bestSize = best < 0 ? 0 : FFiles[best].second;
            const bool better = best < 0 || (size >= wanted ? bestSize < wanted || size < bestSize : bestSize < wanted && size > bestSize);
            if (better)
                best = i;
        }
        if (best >= 0 && !FRead.contains(best)) {
            FRead.insert(best);
            FIcon.addFile(FFiles[best].first, QSize(FFiles[best].second, FFiles[best].second));
        }
        return FIcon;
    }

    QList<std::pair<QString, int>> FFiles;
    QSet<int> FRead;
    QIcon FIcon;
};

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
            if (FIcon.isNull() || FIcon.pixmap(16, 16).isNull())
                FIcon = QIcon(new TGlyphIconEngine(FFiles));
        }
        return FIcon;
    }

    QString FName;
    QList<std::pair<QString, int>> FFiles;
    bool FResolved = false;
    QIcon FIcon;
};

// The bundled pictures of a name, with their sizes.
QList<std::pair<QString, int>> BundledFiles(const QString& name)
{
    QList<std::pair<QString, int>> files;
    for (int size : {16, 24, 32, 48}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size);
        if (QFile::exists(file))
            files.append({file, size});
    }
    return files;
}

}  // namespace

QIcon BundledIcon(const QString& name)
{
    const QList<std::pair<QString, int>> files = BundledFiles(name);
    return files.isEmpty() ? QIcon() : QIcon(new TGlyphIconEngine(files));
}

QIcon ThemeIcon(const QString& themeName)
{
    static QHash<QString, QIcon> cache;
    if (const auto it = cache.constFind(themeName); it != cache.constEnd())
        return *it;
    const QList<std::pair<QString, int>> files = BundledFiles(themeName);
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
    if (!size.isValid())
        return QIcon();
    QList<std::pair<QString, int>> files{{file, size.width()}};
    for (const int half : {3, 4}) {
        const QSize scaled = size * half / 2;
        const QString larger = QStringLiteral("%1-%2").arg(file).arg(scaled.width());
        if (QFile::exists(larger))
            files.append({larger, scaled.width()});
    }
    return QIcon(new TGlyphIconEngine(files));
}

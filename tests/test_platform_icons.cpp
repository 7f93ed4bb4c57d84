// The images the program carries: every name it asks for paints, from the
// icon theme or from the bundled set, and the palette's glyphs load.
#include "testutil.h"

#include "platform/graphics.h"
#include "platform/icons.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <malloc.h>

TEST(Icons, EveryNameTheProgramAsksForPaintsInEachSize)
{
    for (const char* name : {"dialog-ok", "dialog-cancel", "document-open", "document-save", "document-print",
                             "document-page-setup", "edit-copy", "edit-cut", "edit-paste", "edit-clear", "zoom-fit-best",
                             "list-add", "format-indent-more", "edit-delete", "go-up", "go-down", "formdesigner"}) {
        const QIcon icon = ThemeIcon(QString::fromLatin1(name));
        for (int size : {16, 24, 32}) {
            EXPECT_FALSE(icon.pixmap(size, size).isNull()) << name << " at " << size;
            EXPECT_FALSE(icon.pixmap(size, size, QIcon::Disabled).isNull()) << name << " disabled at " << size;
        }
        // The bundled set has every size, whatever the theme holds.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/%1-16.png").arg(QLatin1String(name)))) << name;
    }
    EXPECT_TRUE(ThemeIcon(QStringLiteral("no-such-icon-anywhere")).isNull());
}

TEST(Icons, TheWindowIconIsSizedForTitleBars)
{
    // Title bars and task bars ask for up to 48 pixels: a larger picture
    // would only cost memory in every window.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/formdesigner-48.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/icons/formdesigner.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/icons/formdesigner-256.png")));
}

TEST(Icons, EveryPaletteGlyphLoads)
{
    for (const char* name : {"MAINMENU", "POPUPMENU", "LABEL", "EDIT", "MEMO", "BUTTON", "CHECKBOX", "RADIOBUTTON",
                             "LISTBOX", "COMBOBOX", "SCROLLBAR", "GROUPBOX", "RADIOGROUP", "PANEL", "ARROW"}) {
        TBitmap glyph;
        glyph.LoadFromResourceName(QString::fromLatin1(name));
        EXPECT_GT(glyph.Width(), 0) << name;
        EXPECT_EQ(glyph.Height(), glyph.Width() == 18 ? 18 : 24) << name;
    }
}

namespace {

struct PaletteGlyph {
    const char* Name;
    int Size;  // at a scale of 1
};

const PaletteGlyph kPaletteGlyphs[] = {
    {"MAINMENU", 24}, {"POPUPMENU", 24}, {"LABEL", 24},   {"EDIT", 24},     {"MEMO", 24},
    {"BUTTON", 24},   {"CHECKBOX", 24},  {"RADIOBUTTON", 24}, {"LISTBOX", 24}, {"COMBOBOX", 24},
    {"SCROLLBAR", 24}, {"GROUPBOX", 24}, {"RADIOGROUP", 24}, {"PANEL", 24},   {"ARROW", 18}};

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

}  // namespace

// A screen at 1.5 or 2 times gets a glyph drawn for its size, not the small
// one stretched: painting at each scale gives exactly the picture drawn for
// that many pixels.
TEST(Icons, EveryPaletteGlyphIsDrawnForEachScale)
{
    for (const PaletteGlyph& g : kPaletteGlyphs) {
        const QString name = QString::fromLatin1(g.Name);
        const QIcon icon = GlyphIcon(name);
        for (const double scale : {1.0, 1.5, 2.0}) {
            const int pixels = qRound(g.Size * scale);
            EXPECT_TRUE(icon.availableSizes().contains(QSize(pixels, pixels))) << g.Name << " at " << pixels;
            const QString file = scale == 1.0 ? QStringLiteral(":/glyphs/%1").arg(name)
                                              : QStringLiteral(":/glyphs/%1-%2").arg(name).arg(pixels);
            const QImage drawn = Argb(QImage(file));
            ASSERT_EQ(drawn.size(), QSize(pixels, pixels)) << qPrintable(file);

            QImage target(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
            target.setDevicePixelRatio(scale);
            target.fill(Qt::transparent);
            QPainter p(&target);
            icon.paint(&p, QRect(0, 0, g.Size, g.Size));
            p.end();
            target.setDevicePixelRatio(1);
            EXPECT_EQ(target, drawn) << g.Name << " painted at " << scale;
            EXPECT_GT(OpaquePixels(drawn), 2 * pixels) << g.Name << " has a picture";
        }
    }
    EXPECT_TRUE(GlyphIcon(QStringLiteral("NO-SUCH-GLYPH")).isNull());
}

// The glyphs carry their own see-through background: drawing one with its
// bottom-left colour left out keeps the black lines of the picture.
TEST(Icons, AGlyphWithASeeThroughBackgroundKeepsItsBlackLines)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(2, 1, qRgba(0, 0, 0, 128));
    TBitmap glyph;
    {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        glyph.LoadFromData(data, "png");
    }
    const QImage shown = glyph.TransparentImage();
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(shown.pixel(2, 1)), 128);
    EXPECT_EQ(qAlpha(shown.pixel(0, 3)), 0);

    TBitmap button;
    button.LoadFromResourceName(QStringLiteral("BUTTON"));
    EXPECT_EQ(button.TransparentImage().pixel(1, 4), qRgb(0, 0, 0)) << "the button's black edge";
}

// A screen at a scale of 1 draws the glyphs at their own size only: making
// every palette glyph and painting each once reads those pictures and not
// the 1.5 and 2 times ones beside them (which would be four times as much).
TEST(Icons, AGlyphReadsOnlyThePictureOfTheSizeItIsDrawnAt)
{
    // What the first glyph sets up (the PNG reader, the pixmap cache) is
    // shared by all; it is not counted.
    {
        const QIcon first = GlyphIcon(QStringLiteral("BUTTON"));
        (void)first.pixmap(QSize(24, 24), 1.0);
    }
    std::vector<QIcon> icons;
    std::vector<QPixmap> drawn;
    const size_t before = mallinfo2().uordblks;
    int ownPixels = 0;
    for (const PaletteGlyph& g : kPaletteGlyphs) {
        icons.push_back(GlyphIcon(QString::fromLatin1(g.Name)));
        drawn.push_back(icons.back().pixmap(QSize(g.Size, g.Size), 1.0));
        ASSERT_EQ(drawn.back().size(), QSize(g.Size, g.Size)) << g.Name;
        ownPixels += g.Size * g.Size;
    }
    const double grown = double(mallinfo2().uordblks) - double(before);
    // The pictures drawn, as 32-bit pixels, with room for the icons' own
    // records; the larger sizes alone would add (1.5² + 2²) times as much.
    EXPECT_LT(grown, 2.0 * 4 * ownPixels) << "bytes for " << std::size(kPaletteGlyphs) << " glyphs";
}

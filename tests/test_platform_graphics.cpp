// Colour, cursor and character-set conversions, fonts and bitmaps.
#include "testutil.h"

#include "platform/graphics.h"

#include <QApplication>
#include <QTemporaryDir>

// Each pair is checked in both directions. System colours are negative, for example -2147483633 is
// 0x8000000F. Colours without a name read as '$' followed by eight hex digits.
TEST(Conversions, ColourText)
{
    struct Case {
        TColor value;
        const char* text;
    } cases[] = {
        {255, "clRed"},
        {1, "$00000001"},
        {-2147483633, "clBtnFace"},
        {clBlack, "clBlack"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
        {TColor(0x80000008), "clWindowText"},
        {0x123456, "$00123456"},
        {TColor(0xFFFFFFFF), "$FFFFFFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToString(c.value), c.text);
        EXPECT_EQ(StringToColor(c.text), c.value) << c.text;
    }
    // Parsing also accepts a short hex form or a plain decimal number.
    EXPECT_EQ(StringToColor("$FF"), 255);
    EXPECT_EQ(StringToColor("255"), 255);
    // 52 identifiers, including clNone and clDefault.
    EXPECT_EQ(ColorIdents().size(), 52u);
    EXPECT_EQ(ColorIdentList().first(), "clBlack");
    EXPECT_EQ(ColorIdentList().last(), "clWindowText");
    // An unknown identifier is parsed as a number, so the error is the integer message.
    try {
        StringToColor("clReddish");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'clReddish' is not a valid integer value");
    }
}

// Cursor values are 16-bit. "40000" becomes 40000 - 65536 = -25536, and "$FFF4" is 65524, which
// becomes -12, read back as crDrag. Values without an identifier, such as -1 and -5, read back as
// numbers.
TEST(Conversions, CursorText)
{
    struct Case {
        const char* text;
        TCursor value;
        const char* back;
    } cases[] = {
        {"crHandPoint", -21, "crHandPoint"},
        {"40000", -25536, "-25536"},
        {"-1", -1, "-1"},
        {"-5", -5, "-5"},
        {"0", 0, "crDefault"},
        {"crSizeAll", -22, "crSizeAll"},
        {"$FFF4", -12, "crDrag"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringToCursor(c.text), c.value) << c.text;
        EXPECT_EQ(CursorToString(c.value), c.back) << c.text;
    }
    EXPECT_EQ(CursorIdents().size(), 21u);
    EXPECT_THROW(StringToCursor("crPointy"), EConvertError);
    EXPECT_EQ(CursorToShape(crHandPoint), Qt::PointingHandCursor);
    EXPECT_EQ(CursorToShape(crSizeNWSE), Qt::SizeFDiagCursor);
}

TEST(Conversions, CharsetIdentifiers)
{
    struct Case {
        int value;
        const char* ident;
    } cases[] = {{0, "ANSI_CHARSET"}, {1, "DEFAULT_CHARSET"}, {77, "MAC_CHARSET"}, {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"}};
    for (const Case& c : cases) {
        QString ident;
        ASSERT_TRUE(CharsetToIdent(c.value, ident));
        EXPECT_EQ(ident, c.ident);
        int back = -1;
        ASSERT_TRUE(IdentToCharset(c.ident, back));
        EXPECT_EQ(back, c.value);
    }
    QString none;
    // 163 has no identifier, so both directions report failure through their return value.
    EXPECT_FALSE(CharsetToIdent(163, none));
    int v = 0;
    EXPECT_FALSE(IdentToCharset("KLINGON_CHARSET", v));
    EXPECT_EQ(CharsetIdentList().size(), 18);
}

// Hex wraps into 32 bits, so "$FFFFFFFF" gives -1, while decimal "2147483648" is refused.
// Surrounding spaces are accepted. "0x10" is hex too.
TEST(Conversions, IntegerText)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"42", true, 42},  {" -7 ", true, -7},   {"$1F", true, 31},   {"$FFFFFFFF", true, -1},
                 {"", false, 0},    {"$", false, 0},      {"1e3", false, 0},   {"2147483648", false, 0},
                 {"-2147483648", true, INT32_MIN},        {"0x10", true, 16},  {"12abc", false, 0}};
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// System colours come from the application palette, so they follow the current style. clNone
// converts to a fully transparent colour.
TEST(Conversions, SystemColoursFollowTheStyle)
{
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(ColorToQColor(clBtnFace), pal.color(QPalette::Button));
    EXPECT_EQ(ColorToQColor(clWindow), pal.color(QPalette::Base));
    EXPECT_EQ(ColorToQColor(clHighlight), pal.color(QPalette::Highlight));
    EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ColorToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
}

// The pairs match size = -height * 72 / 96, rounded: -13 gives 9.75, rounded to 10, and -20 gives
// 15.
TEST(Fonts, HeightAndSizeAreOneQuantity)
{
    TFont f;
    int changes = 0;
    f.OnChange = [&](TObject*) { ++changes; };
    struct Case {
        int height;
        int size;
    } cases[] = {{-11, 8}, {-20, 15}, {-16, 12}, {-13, 10}};
    for (const Case& c : cases) {
        f.SetHeight(c.height);
        EXPECT_EQ(f.Size(), c.size);
    }
    f.SetSize(12);
    EXPECT_EQ(f.Height(), -16);
    EXPECT_GT(changes, 0);
    TFont copy;
    f.SetStyle({fsBold, fsItalic});
    f.SetName("DejaVu Sans");
    copy.Assign(&f);
    EXPECT_TRUE(copy.Equals(&f));
    EXPECT_TRUE(copy.ToQFont().bold());
    EXPECT_EQ(copy.ToQFont().pixelSize(), 16);
}

// A bitmap stays Empty until both width and height are set. A file that fails to load throws
// EInvalidGraphic and keeps the previous picture and size.
TEST(Bitmaps, SizeAssignAndFiles)
{
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    b.SetHeight(24);
    EXPECT_TRUE(b.Empty());
    b.SetWidth(24);
    EXPECT_EQ(b.Width(), 24);
    EXPECT_EQ(b.Height(), 24);
    b.Canvas()->SetPixel(3, 4, clRed);
    TBitmap copy;
    copy.Assign(&b);
    EXPECT_EQ(copy.Canvas()->Pixel(3, 4), clRed);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.bmp");
    b.SaveToFile(path);
    TBitmap loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Width(), 24);
    EXPECT_EQ(loaded.Canvas()->Pixel(3, 4), clRed);
    // A file that is no picture keeps the old one and says so.
    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_THROW(loaded.LoadFromFile(junk.fileName()), EInvalidGraphic);
    EXPECT_EQ(loaded.Width(), 24);
}

// The glyph's bottom-left pixel is fuchsia, so fuchsia becomes its TransparentColor and is left
// out when drawing. Drawn at (1, 1), the glyph's blue pixel lands on (2, 2), and the fuchsia
// corners leave the white showing.
TEST(Bitmaps, TransparentDrawingLeavesOutTheBottomLeftColour)
{
    TBitmap glyph(4, 4);
    glyph.Canvas()->Brush()->SetColor(clFuchsia);
    glyph.Canvas()->FillRect(QRect(0, 0, 4, 4));
    glyph.Canvas()->SetPixel(1, 1, clBlue);
    glyph.SetTransparent(true);
    TBitmap target(6, 6);
    target.Canvas()->Brush()->SetColor(clWhite);
    target.Canvas()->FillRect(QRect(0, 0, 6, 6));
    target.Canvas()->Draw(1, 1, &glyph);
    EXPECT_EQ(target.Canvas()->Pixel(2, 2), clBlue);
    EXPECT_EQ(target.Canvas()->Pixel(1, 1), clWhite);
    EXPECT_EQ(target.Canvas()->Pixel(4, 4), clWhite);
    EXPECT_EQ(glyph.TransparentColor(), clFuchsia);
}

// The 4-pixel tile repeats from the canvas origin, so black lands on (0, 0) and (4, 8), while (5,
// 8) is white.
TEST(Canvas, BrushPatternStartsAtTheOrigin)
{
    TBitmap tile(4, 4);
    tile.Canvas()->Brush()->SetColor(clWhite);
    tile.Canvas()->FillRect(QRect(0, 0, 4, 4));
    tile.Canvas()->SetPixel(0, 0, clBlack);
    TBitmap target(10, 10);
    target.Canvas()->Brush()->SetBitmap(&tile);
    target.Canvas()->FillRect(QRect(0, 0, 10, 10));
    EXPECT_EQ(target.Canvas()->Pixel(0, 0), clBlack);
    EXPECT_EQ(target.Canvas()->Pixel(4, 8), clBlack);
    EXPECT_EQ(target.Canvas()->Pixel(5, 8), clWhite);
}

/*
 * Converts colour, cursor and charset codes to and from identifier names, and maps those codes
 * onto Qt colours and cursor shapes. The font, pen and brush hold plain fields and call Changed
 * after an edit, so an OnChange handler can react; they build a QFont or QBrush when asked.
 * TCanvas owns one font, pen and brush and draws through a QPainter that is either lent by
 * BeginPaint until EndPaint or opened on first use through the virtual OpenPainter. Each drawing
 * call re-applies the pen, brush or font it needs, because ApplyFont replaces the painter's pen.
 * Pixel reads and writes go through the virtual Image, which a plain canvas leaves null.
 */
#include "platform/graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPalette>
#include <climits>
#include <cmath>
#include <utility>

// ---------------------------------------------------------------- identifier tables

const std::vector<TIdentMapEntry>& ColorIdents()
{
    // Built once on first call; the order of entries is the order ColorIdentList returns.
    static const std::vector<TIdentMapEntry> table = {
        {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
        {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
        {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
        {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
        {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"}, {clMedGray, "clMedGray"},
        {clActiveBorder, "clActiveBorder"}, {clActiveCaption, "clActiveCaption"}, {clAppWorkSpace, "clAppWorkSpace"},
        {clBackground, "clBackground"}, {clBtnFace, "clBtnFace"}, {clBtnHighlight, "clBtnHighlight"},
        {clBtnShadow, "clBtnShadow"}, {clBtnText, "clBtnText"}, {clCaptionText, "clCaptionText"},
        {clDefault, "clDefault"}, {clGradientActiveCaption, "clGradientActiveCaption"},
        {clGradientInactiveCaption, "clGradientInactiveCaption"}, {clGrayText, "clGrayText"},
        {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clHotLight, "clHotLight"},
        {clInactiveBorder, "clInactiveBorder"}, {clInactiveCaption, "clInactiveCaption"},
        {clInactiveCaptionText, "clInactiveCaptionText"}, {clInfoBk, "clInfoBk"}, {clInfoText, "clInfoText"},
        {clMenu, "clMenu"}, {clMenuBar, "clMenuBar"}, {clMenuHighlight, "clMenuHighlight"}, {clMenuText, "clMenuText"},
        {clNone, "clNone"}, {clScrollBar, "clScrollBar"}, {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"},
        {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"}, {clWindowText, "clWindowText"},
    };
    return table;
}

const std::vector<TIdentMapEntry>& CursorIdents()
{
    static const std::vector<TIdentMapEntry> table = {
        {crDefault, "crDefault"}, {crArrow, "crArrow"}, {crCross, "crCross"}, {crIBeam, "crIBeam"},
        {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"}, {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
        {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"}, {crNoDrop, "crNoDrop"},
        {crHSplit, "crHSplit"}, {crVSplit, "crVSplit"}, {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},
        {crNo, "crNo"}, {crAppStart, "crAppStart"}, {crHelp, "crHelp"}, {crHandPoint, "crHandPoint"},
        {crSizeAll, "crSizeAll"},
    };
    return table;
}

const std::vector<TIdentMapEntry>& CharsetIdents()
{
    // Keys are the charset numbers that SetCharset keeps to 0..255.
    static const std::vector<TIdentMapEntry> table = {
        {0, "ANSI_CHARSET"}, {1, "DEFAULT_CHARSET"}, {2, "SYMBOL_CHARSET"}, {77, "MAC_CHARSET"},
        {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"}, {130, "JOHAB_CHARSET"}, {134, "GB2312_CHARSET"},
        {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"}, {162, "TURKISH_CHARSET"}, {177, "HEBREW_CHARSET"},
        {178, "ARABIC_CHARSET"}, {186, "BALTIC_CHARSET"}, {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},
        {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"},
    };
    return table;
}

namespace {
// Linear search in which the first entry with the value wins; ident is left untouched when nothing
// matches.
bool IntToIdent(const std::vector<TIdentMapEntry>& table, int value, QString& ident)
{
    for (const auto& e : table)
        if (e.Value == value) {
            ident = QString::fromLatin1(e.Name);
            return true;
        }
    return false;
}

bool IdentToInt(const std::vector<TIdentMapEntry>& table, const QString& ident, int& value)
{
    // Surrounding blanks are ignored, so " clRed " finds clRed; value is left untouched when no
    // name matches.
    const QString s = ident.trimmed();
    for (const auto& e : table)
        if (SameText(s, QLatin1String(e.Name))) {
            value = e.Value;
            return true;
        }
    return false;
}

QStringList Names(const std::vector<TIdentMapEntry>& table)
{
    QStringList out;
    for (const auto& e : table)
        out << QString::fromLatin1(e.Name);
    return out;
}
}  // namespace

bool ColorToIdent(TColor color, QString& ident) { return IntToIdent(ColorIdents(), color, ident); }
bool IdentToColor(const QString& ident, TColor& color) { return IdentToInt(ColorIdents(), ident, color); }

QString ColorToString(TColor color)
{
    QString ident;
    if (ColorToIdent(color, ident))
        return ident;
    // Used only for codes without a name. The cast to quint32 keeps the sign bit as a hex digit,
    // so 0x123456 gives "$00123456" and clSystemColor|25, which has no entry, gives "$80000019".
    // toUpper affects only the hex letters.
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

TColor StringToColor(const QString& text)
{
    // A name is tried before number text, so "clRed" never reaches StrToInt.
    TColor c = 0;
    if (IdentToColor(text, c))
        return c;
    return StrToInt(text);
}

QStringList ColorIdentList() { return Names(ColorIdents()); }

bool CursorToIdent(int cursor, QString& ident) { return IntToIdent(CursorIdents(), cursor, ident); }
bool IdentToCursor(const QString& ident, int& cursor) { return IdentToInt(CursorIdents(), ident, cursor); }

QString CursorToString(TCursor cursor)
{
    QString ident;
    if (CursorToIdent(cursor, ident))
        return ident;
    // crNone and crSize have no table entry, so they come out as "-1" and "-5".
    return QString::number(cursor);
}

TCursor StringToCursor(const QString& text)
{
    int c = 0;
    if (IdentToCursor(text, c))
        return TCursor(c);
    // Only the low 16 bits are kept, so 65535 becomes -1 (crNone) and 65536 becomes 0 (crDefault).
    return TCursor(std::uint16_t(StrToInt(text) & 0xFFFF));
}

QStringList CursorIdentList() { return Names(CursorIdents()); }

bool CharsetToIdent(int charset, QString& ident) { return IntToIdent(CharsetIdents(), charset, ident); }
bool IdentToCharset(const QString& ident, int& charset) { return IdentToInt(CharsetIdents(), ident, charset); }
QStringList CharsetIdentList() { return Names(CharsetIdents()); }

QColor ColorToQColor(TColor color)
{
    // clNone and clDefault are tested first, because their top bytes are not clSystemColor's and
    // the RGB decoding at the end would otherwise read them as ordinary colours.
    if (color == clNone)
        return Qt::transparent;
    const QPalette pal = QApplication::palette();
    if (color == clDefault)
        return pal.color(QPalette::Base);
    // A system colour has 0x80 in its top byte; the low byte is the index used in the header's
    // constants, e.g. clHighlight is 13 and clBtnFace is 15. Each index is looked up in the
    // application palette at call time, so a style change is followed.
    if ((quint32(color) & 0xFF000000u) == 0x80000000u) {
        switch (color & 0xFF) {
        case 0: return pal.color(QPalette::Button);
        case 1: return pal.color(QPalette::Dark);
        case 2: return pal.color(QPalette::Active, QPalette::Highlight);
        case 3: return pal.color(QPalette::Mid);
        case 4: return pal.color(QPalette::Window);
        case 5: return pal.color(QPalette::Base);
        case 6: return pal.color(QPalette::Shadow);
        case 7: return pal.color(QPalette::WindowText);
        case 8: return pal.color(QPalette::Text);
        case 9: return pal.color(QPalette::Active, QPalette::HighlightedText);
        case 10: case 11: return pal.color(QPalette::Window);
        case 12: return pal.color(QPalette::Dark);
        case 13: return pal.color(QPalette::Highlight);
        case 14: return pal.color(QPalette::HighlightedText);
        case 15: return pal.color(QPalette::Button);
        case 16: return pal.color(QPalette::Dark);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 18: return pal.color(QPalette::ButtonText);
        case 19: return pal.color(QPalette::Light);
        case 20: return pal.color(QPalette::Light);
        case 21: return pal.color(QPalette::Shadow);
        case 22: return pal.color(QPalette::Midlight);
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        case 26: return pal.color(QPalette::Link);
        case 27: return pal.color(QPalette::Highlight).lighter(150);
        case 28: return pal.color(QPalette::Mid).lighter(130);
        case 29: return pal.color(QPalette::Highlight);
        case 30: return pal.color(QPalette::Window);
        // Index 25 and anything above 30 have no case and fall back to the window colour.
        default: return pal.color(QPalette::Window);
        }
    }
    // Plain colours are stored as 0x00BBGGRR: clRed 0x0000FF gives red 255, clNavy 0x800000 gives
    // blue 128. The top byte is ignored.
    const quint32 c = quint32(color);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& color)
{
    // The inverse of the RGB decoding above; alpha is dropped, and the result is never a system
    // colour.
    return TColor(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

Qt::CursorShape CursorToShape(TCursor cursor)
{
    // crDefault and crArrow, like any code not listed, reach the default and get the arrow.
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSize: case crSizeAll: return Qt::SizeAllCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: case crSQLWait: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crMultiDrag: return Qt::DragCopyCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

QCursor CursorToQCursor(TCursor cursor) { return QCursor(CursorToShape(cursor)); }

// ---------------------------------------------------------------- TGraphicsObject

const TClassInfo* TGraphicsObject::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TGraphicsObject"), TPersistent::StaticClass(), nullptr, {});
    return &info;
}

void TGraphicsObject::Changed()
{
    // Handlers receive the changed object itself as the sender.
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------- TFont

const TClassInfo* TFont::StaticClass()
{
    // The type descriptors are function-local statics, created once and shared by every call.
    static const TTypeInfo* pitch = MakeEnumType("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
    static const TTypeInfo* style = MakeSetType("TFontStyles", MakeEnumType("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
    static const TTypeInfo* color = MakeIntegerType("TColor", INT32_MIN, INT32_MAX);
    // The 0..255 range matches the masking SetCharset applies.
    static const TTypeInfo* charset = MakeIntegerType("TFontCharset", 0, 255, otUByte);
    static const TTypeInfo* name = MakeStringType("TFontName");
    static const TClassInfo info(QStringLiteral("TFont"), TGraphicsObject::StaticClass(), nullptr, [] {
        return std::vector<TPropInfo>{
            OrdProp("Charset", charset, &TFont::Charset, &TFont::SetCharset),
            OrdProp("Color", color, &TFont::Color, &TFont::SetColor),
            OrdProp("Height", TypeInfo_Integer(), &TFont::Height, &TFont::SetHeight),
            StrProp("Name", name, &TFont::Name, &TFont::SetName),
            OrdProp("Pitch", pitch, &TFont::Pitch, &TFont::SetPitch),
            OrdProp("Size", TypeInfo_Integer(), &TFont::Size, &TFont::SetSize),
            OrdProp("Style", style, &TFont::Style, &TFont::SetStyle)};
    });
    return &info;
}

TFont::TFont() = default;

void TFont::SetName(const QString& name)
{
    // An empty name is ignored, so the font always keeps a face name to pass to QFont.
    if (FName == name || name.isEmpty())
        return;
    FName = name;
    Changed();
}

void TFont::SetCharset(int charset)
{
    // Only the low byte is kept: 256 becomes 0 and -1 becomes 255.
    charset &= 0xFF;
    if (FCharset == charset)
        return;
    FCharset = charset;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (FColor == color)
        return;
    FColor = color;
    Changed();
}

void TFont::SetHeight(int height)
{
    if (FHeight == height)
        return;
    FHeight = height;
    Changed();
}

// With the default height -11: -11 * 72 / 96 = -8.25, which rounds to -8, so Size is 8. A positive
// height gives a negative size.
int TFont::Size() const { return -int(std::lround(double(FHeight) * 72.0 / 96.0)); }

void TFont::SetSize(int size)
{
    // The sizes beyond ±1610612736 have no height that an int holds: they
    // take the nearest end.
    const qint64 height = -std::llround(double(size) * 96.0 / 72.0);
    // Example: size 8 gives 8 * 96 / 72 = 10.67, rounded to 11 and negated to -11, which reads
    // back as size 8.
    SetHeight(int(qBound(qint64(INT32_MIN), height, qint64(INT32_MAX))));
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (FPitch == pitch)
        return;
    FPitch = pitch;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (FStyle == style)
        return;
    FStyle = style;
    Changed();
}

void TFont::Assign(TPersistent* source)
{
    if (auto* f = dynamic_cast<TFont*>(source)) {
        // Identical fonts produce no change notification. Otherwise the fields are copied
        // directly, so the handler runs once rather than once per setter.
        if (Equals(f))
            return;
        FName = f->FName;
        FCharset = f->FCharset;
        FColor = f->FColor;
        FHeight = f->FHeight;
        FPitch = f->FPitch;
        FStyle = f->FStyle;
        Changed();
        return;
    }
    TGraphicsObject::Assign(source);
}

bool TFont::Equals(const TFont* other) const
{
    return other && FName == other->FName && FCharset == other->FCharset && FColor == other->FColor &&
           FHeight == other->FHeight && FPitch == other->FPitch && FStyle == other->FStyle;
}

QFont TFont::ToQFont() const
{
    QFont f(FName);
    // Windows names that are not installed here fall back to the sans-serif
    // face of the system rather than an arbitrary one.
    f.setStyleHint(FPitch == fpFixed ? QFont::Monospace : QFont::SansSerif);
    // Wide: the lowest height has no positive int. Qt's font engines keep
    // their metrics (16-bit) only up to about 16384 pixels; beyond, the
    // height of a line comes out negative. A font that tall fills the
    // tallest control already.
    constexpr qint64 maxPixelSize = 16384;
    // A negative height is the pixel size itself (-11 gives 11). A positive height is scaled by
    // 0.8, so 20 gives 16. Height 0 gives 0, which the lower bound raises to 1.
    const qint64 pixels = FHeight < 0 ? -qint64(FHeight) : std::llround(FHeight * 0.8);
    f.setPixelSize(int(qBound(qint64(1), pixels, maxPixelSize)));
    f.setFixedPitch(FPitch == fpFixed);
    // The four style flags are independent, so any combination maps onto QFont.
    f.setBold(FStyle.Contains(fsBold));
    f.setItalic(FStyle.Contains(fsItalic));
    f.setUnderline(FStyle.Contains(fsUnderline));
    f.setStrikeOut(FStyle.Contains(fsStrikeOut));
    return f;
}

// ---------------------------------------------------------------- TPen, TBrush

const TClassInfo* TPen::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TPen"), TGraphicsObject::StaticClass(), nullptr, {});
    return &info;
}

void TPen::Assign(TPersistent* source)
{
    if (auto* p = dynamic_cast<TPen*>(source)) {
        // The copy notifies every time, even when nothing differs.
        FColor = p->FColor;
        FWidth = p->FWidth;
        FStyle = p->FStyle;
        FMode = p->FMode;
        Changed();
        return;
    }
    TGraphicsObject::Assign(source);
}

const TClassInfo* TBrush::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TBrush"), TGraphicsObject::StaticClass(), nullptr, {});
    return &info;
}

TBrush::TBrush() = default;
TBrush::~TBrush() = default;

void TBrush::SetColor(TColor c)
{
    // Setting a colour on a clear brush switches it to solid, so the new colour shows. The
    // notification fires even when the value is unchanged.
    FColor = c;
    if (FStyle == bsClear)
        FStyle = bsSolid;
    Changed();
}

void TBrush::SetBitmap(TBitmap* bitmap)
{
    if (bitmap) {
        // The brush keeps its own copy: an existing bitmap is reused and overwritten through
        // Assign, and null frees it.
        if (!FBitmap)
            FBitmap = std::make_unique<TBitmap>();
        FBitmap->Assign(bitmap);
    } else {
        FBitmap.reset();
    }
    Changed();
}

void TBrush::Assign(TPersistent* source)
{
    if (auto* b = dynamic_cast<TBrush*>(source)) {
        FColor = b->FColor;
        FStyle = b->FStyle;
        // SetBitmap both copies the bitmap and sends the single Changed for the whole assignment.
        SetBitmap(b->FBitmap.get());
        return;
    }
    TGraphicsObject::Assign(source);
}

QBrush TBrush::ToQBrush() const
{
    // A non-empty pattern bitmap takes priority over both style and colour, even for bsClear.
    if (FBitmap && !FBitmap->Empty())
        return QBrush(FBitmap->Image());
    const QColor c = ColorToQColor(FColor);
    switch (FStyle) {
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(c);
    }
}

// ---------------------------------------------------------------- TCanvas

const TClassInfo* TCanvas::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TCanvas"), TPersistent::StaticClass(), nullptr, {});
    return &info;
}

// Each canvas owns its font, pen and brush for its whole life, so the accessors never return null.
TCanvas::TCanvas() : FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {}
TCanvas::~TCanvas() = default;

// The painter is borrowed: EndPaint only forgets it and never ends or deletes it.
void TCanvas::BeginPaint(QPainter* painter) { FPainter = painter; }
void TCanvas::EndPaint() { FPainter = nullptr; }

QPainter* TCanvas::Painter()
{
    // The painter opened on demand is remembered, so later calls reuse it. A plain canvas returns
    // null here, so every drawing method checks the result.
    if (!FPainter)
        FPainter = OpenPainter();
    return FPainter;
}

QRect TCanvas::ClipRect()
{
    QPainter* p = Painter();
    if (!p || !p->isActive())
        return QRect();
    // The device rectangle is mapped back through the inverse transform into canvas coordinates.
    // Example: with a translation of (10, 20), a system clip of (0, 0, 100, 50) becomes (-10, -20,
    // 100, 50).
    const QTransform toDevice = p->deviceTransform();
    if (!toDevice.isInvertible())
        return QRect();
    // The paint event's region is the engine's system clip, in the device's
    // coordinates; without one, the whole device.
    QRect device;
    if (QPaintEngine* engine = p->paintEngine(); engine && !engine->systemClip().isEmpty())
        device = engine->systemClip().boundingRect();
    else if (QPaintDevice* d = engine ? engine->paintDevice() : p->device())
        device = QRect(0, 0, d->width(), d->height());
    // toAlignedRect rounds outward, so under scaling a partly covered pixel still counts as
    // inside.
    QRect r = toDevice.inverted().mapRect(QRectF(device)).toAlignedRect();
    if (p->hasClipping())
        r &= p->clipBoundingRect().toAlignedRect();
    return r;
}

void TCanvas::ApplyPen(QPainter* p)
{
    // psClear returns before the table lookup, so the NoPen entry in the table is never used.
    if (FPen->Style() == psClear) {
        p->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ColorToQColor(FPen->Color()));
    // Width 0 or a negative width is drawn as one pixel.
    pen.setWidth(qMax(1, FPen->Width()));
    // Indexed by TPenStyle in declaration order, so psInsideFrame draws a solid line.
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    pen.setStyle(styles[FPen->Style()]);
    // Flat caps keep a thick line from running past its end points.
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
}

void TCanvas::ApplyBrush(QPainter* p)
{
    p->setBrush(FBrush->ToQBrush());
    // The brush pattern starts at the origin of the surface.
    p->setBrushOrigin(0, 0);
}

void TCanvas::ApplyFont(QPainter* p)
{
    p->setFont(FFont->ToQFont());
    // The font colour goes into the painter's pen, which is why shape methods call ApplyPen again
    // before drawing.
    p->setPen(ColorToQColor(FFont->Color()));
}

void TCanvas::FillRect(const QRect& rect)
{
    if (QPainter* p = Painter()) {
        // A clear brush paints nothing unless it holds a non-empty bitmap, which ToQBrush draws
        // regardless of style.
        if (FBrush->Style() == bsClear && !(FBrush->Bitmap() && !FBrush->Bitmap()->Empty()))
            return;
        p->setBrushOrigin(0, 0);
        p->fillRect(rect, FBrush->ToQBrush());
    }
}

void TCanvas::FrameRect(const QRect& rect)
{
    if (QPainter* p = Painter()) {
        // The frame uses the brush colour, not the pen, drawn as four one-pixel strips. For (0, 0,
        // 10, 5) the strips lie on rows 0 and 4 and columns 0 and 9, since right() and bottom()
        // are the last pixels inside the rectangle.
        const QColor c = ColorToQColor(FBrush->Color());
        p->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), c);
        p->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), c);
        p->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), c);
        p->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), c);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        ApplyBrush(p);
        // The corners give a rectangle x2 - x1 wide, and adjusted removes one more pixel. A
        // stroked QRect grows by the pen width, so a one-pixel outline for (0, 0, 10, 10) covers
        // 0..9 and leaves x2 and y2 out.
        p->drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).adjusted(0, 0, -1, -1));
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        ApplyBrush(p);
        // The second corner is pulled in by two pixels, one pixel more than QRect's inclusive
        // corner form already needs.
        p->drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
    }
}

void TCanvas::MoveTo(int x, int y) { FPenPos = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        p->drawLine(FPenPos, QPoint(x, y));
    }
    // The pen position moves even when there is no painter, so a later LineTo starts from here.
    FPenPos = QPoint(x, y);
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (QPainter* p = Painter()) {
        ApplyFont(p);
        const QFontMetrics fm(p->font());
        // A non-clear brush fills the text's box in the brush colour first. The box is the advance
        // width by the font height, starting at (x, y).
        if (FBrush->Style() != bsClear)
            p->fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ColorToQColor(FBrush->Color()));
        // y is the top of the text: the baseline is placed one ascent below it.
        p->drawText(x, y + fm.ascent(), text);
    }
    // TextWidth measures with the canvas font, which ApplyFont just set on the painter, so the
    // advance matches what was drawn.
    FPenPos = QPoint(x + TextWidth(text), y);
}

void TCanvas::TextRect(const QRect& rect, int x, int y, const QString& text)
{
    if (QPainter* p = Painter()) {
        // save and restore keep the clip, font and pen from leaking into later calls. Unlike
        // TextOut, no background is filled.
        p->save();
        p->setClipRect(rect);
        ApplyFont(p);
        const QFontMetrics fm(p->font());
        p->drawText(x, y + fm.ascent(), text);
        p->restore();
    }
}

namespace {

// The rows text drawn into rect with the flags can cover, or the whole
// height when that is not known without laying it out (wrapped lines, a
// baseline alignment). A line break of any kind counts as one, and a line
// of spacing either way takes in glyphs that reach beyond their line.
std::pair<qint64, qint64> TextRows(const QRect& rect, int flags, const QString& text, const QFontMetrics& fm)
{
    // Wrapped or baseline-aligned text would need a full layout, so the widest range is returned
    // and the text is always drawn.
    if (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::AlignBaseline))
        return {INT_MIN, INT_MAX};
    qint64 lines = 1;
    for (const QChar ch : text)
        if (ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ++lines;
    const qint64 line = qMax(fm.height(), fm.lineSpacing());
    const qint64 height = lines * line;
    qint64 top = rect.top();
    if (flags & Qt::AlignBottom)
        top = qint64(rect.top()) + rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = qint64(rect.top()) + (qint64(rect.height()) - height) / 2;
    return {top - line, top + height + line};
}

}  // namespace

void TCanvas::DrawText(const QRect& rect, int qtAlignFlags, const QString& text)
{
    if (QPainter* p = Painter()) {
        ApplyFont(p);
        // Laying the lines out is most of what a paint of a few pixels of a
        // large control costs (a panel beneath a moving control): text that
        // cannot reach the part being painted is not drawn.
        const QRect clip = ClipRect();
        // An empty clip (no active painter, or a transform that cannot be inverted) gives no basis
        // to skip, so the text is drawn.
        if (!clip.isEmpty()) {
            const auto [top, bottom] = TextRows(rect, qtAlignFlags, text, p->fontMetrics());
            // The rows end at bottom, which is exclusive, and clip.bottom() is the last visible
            // row; hence the two different comparisons.
            if (bottom <= clip.top() || top > clip.bottom())
                return;
        }
        p->drawText(rect, qtAlignFlags, text);
    }
}

int TCanvas::TextWidth(const QString& text) { return QFontMetrics(FFont->ToQFont()).horizontalAdvance(text); }
// The text is ignored: every string gets the height of one line of the canvas font.
int TCanvas::TextHeight(const QString&) { return QFontMetrics(FFont->ToQFont()).height(); }

QColor TCanvas::PixelColor(int x, int y)
{
    QImage* img = Image();
    // An invalid QColor marks both a canvas without an image and a point outside it.
    if (!img || !img->rect().contains(x, y))
        return QColor();
    return img->pixelColor(x, y);
}

TColor TCanvas::Pixel(int x, int y)
{
    const QColor c = PixelColor(x, y);
    // -1 stands for no pixel, and a real pixel can never produce it, because QColorToColor leaves
    // the top byte at zero.
    return c.isValid() ? QColorToColor(c) : TColor(-1);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    // A canvas with an image writes into it directly and never falls back to the painter; points
    // outside it are ignored.
    if (QImage* img = Image()) {
        if (img->rect().contains(x, y))
            img->setPixelColor(x, y, ColorToQColor(color));
        return;
    }
    if (QPainter* p = Painter())
        p->fillRect(QRect(x, y, 1, 1), ColorToQColor(color));
}

void TCanvas::Draw(int x, int y, TBitmap* bitmap)
{
    // A null or empty bitmap draws nothing, and no painter is opened for it.
    if (!bitmap || bitmap->Empty())
        return;
    if (QPainter* p = Painter())
        p->drawImage(x, y, bitmap->Transparent() ? bitmap->TransparentImage() : bitmap->Image());
}

void TCanvas::StretchDraw(const QRect& rect, TBitmap* bitmap)
{
    if (!bitmap || bitmap->Empty())
        return;
    if (QPainter* p = Painter())
        p->drawImage(rect, bitmap->Transparent() ? bitmap->TransparentImage() : bitmap->Image());
}

void TCanvas::DrawFocusRect(const QRect& rect)
{
    if (QPainter* p = Painter()) {
        p->save();
        // XOR drawing means a second call on the same rectangle restores the pixels beneath it,
        // which is how a focus rectangle is erased.
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 1, Qt::DotLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        // The one-pixel pen adds a pixel to the stroked size, so shrinking by one keeps the dots
        // inside rect.
        p->drawRect(rect.adjusted(0, 0, -1, -1));
        p->restore();
    }
}

void TCanvas::Draw3DFrame(const QRect& rect, TColor topLeft, TColor bottomRight, int width)
{
    QPainter* p = Painter();
    if (!p)
        return;
    QRect r = rect;
    const QColor tl = ColorToQColor(topLeft), br = ColorToQColor(bottomRight);
    // Each pass draws one ring and shrinks the rectangle by a pixel on every side. The loop stops
    // early once a ring would be one pixel thick. Example: a 10 x 10 rect with width 2 draws rings
    // on 0..9 and on 1..8.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        // The top and left strips are one pixel short, so the top-right and bottom-left corners
        // take the bottom-right colour from the strips drawn next.
        p->fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
        p->fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
        p->fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
        r.adjust(1, 1, -1, -1);
    }
}

// Graphics objects: colours and cursors with their identifier tables,
// character sets, fonts, pens, brushes, bitmaps, icons and the canvas.
#pragma once

#include "platform/classes.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <memory>

// ---------------------------------------------------------------- colours

using TColor = std::int32_t;

constexpr TColor clSystemColor = TColor(0x80000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;
constexpr TColor clHotLight = clSystemColor | 26;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;
constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
constexpr TColor clMenuHighlight = clSystemColor | 29;
constexpr TColor clMenuBar = clSystemColor | 30;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

struct TIdentMapEntry {
    int Value;
    const char* Name;
};

// The 52 colour identifiers and 21 cursor identifiers in table order.
const std::vector<TIdentMapEntry>& ColorIdents();
const std::vector<TIdentMapEntry>& CursorIdents();
const std::vector<TIdentMapEntry>& CharsetIdents();

bool ColorToIdent(TColor color, QString& ident);
bool IdentToColor(const QString& ident, TColor& color);
// Identifier when there is one, else "$" and eight hexadecimal digits.
QString ColorToString(TColor color);
// Identifier or integer text; raises EConvertError otherwise.
TColor StringToColor(const QString& text);
QStringList ColorIdentList();

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -5,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                  crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                  crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
                  crHandPoint = -21, crSizeAll = -22;

bool CursorToIdent(int cursor, QString& ident);
bool IdentToCursor(const QString& ident, int& cursor);
// Identifier, else decimal.
QString CursorToString(TCursor cursor);
// Identifier, else integer text cut to its low 16 bits as a signed value.
TCursor StringToCursor(const QString& text);
QStringList CursorIdentList();

bool CharsetToIdent(int charset, QString& ident);
bool IdentToCharset(const QString& ident, int& charset);
QStringList CharsetIdentList();
constexpr int ANSI_CHARSET = 0, DEFAULT_CHARSET = 1;

// Colour of the running style for system colours, the plain colour
// otherwise; clNone is transparent.
QColor ColorToQColor(TColor color);
TColor QColorToColor(const QColor& color);
Qt::CursorShape CursorToShape(TCursor cursor);
QCursor CursorToQCursor(TCursor cursor);

// ---------------------------------------------------------------- graphics objects

class TGraphicsObject : public TPersistent {
    FD_CLASS(TGraphicsObject)
public:
    TNotifyEvent OnChange;

protected:
    void Changed();
};

enum TFontPitch { fpDefault, fpVariable, fpFixed };
enum TFontStyleMember { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyleMember>;

// Height and Size are one quantity at 96 dots per inch:
// Size = -Height * 72 / 96, rounded.
class TFont : public TGraphicsObject {
    FD_CLASS(TFont)
public:
    TFont();
    QString Name() const { return FName; }
    void SetName(const QString& name);
    int Charset() const { return FCharset; }
    void SetCharset(int charset);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int size);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    void Assign(TPersistent* source) override;
    bool Equals(const TFont* other) const;
    QFont ToQFont() const;

private:
    QString FName = QStringLiteral("MS Sans Serif");
    int FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    int FHeight = -11;
    TFontPitch FPitch = fpDefault;
    TFontStyles FStyle;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNot, pmXor };

class TPen : public TGraphicsObject {
    FD_CLASS(TPen)
public:
    TPen() = default;
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; Changed(); }
    int Width() const { return FWidth; }
    void SetWidth(int w) { FWidth = w; Changed(); }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle s) { FStyle = s; Changed(); }
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode m) { FMode = m; Changed(); }
    void Assign(TPersistent* source) override;

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};

class TBitmap;
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
    FD_CLASS(TBrush)
public:
    TBrush();
    ~TBrush() override;
    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle s) { FStyle = s; Changed(); }
    // A pattern bitmap; the brush keeps its own copy.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TBitmap* bitmap);
    void Assign(TPersistent* source) override;
    QBrush ToQBrush() const;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    std::unique_ptr<TBitmap> FBitmap;
};

// Drawing surface over a QPainter: either a painter lent for one paint
// event of a control, or one opened on demand on a bitmap.
class TCanvas : public TPersistent {
    FD_CLASS(TCanvas)
public:
    TCanvas();
    ~TCanvas() override;
    TFont* Font() const { return FFont.get(); }
    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }
    QPoint PenPos() const { return FPenPos; }

    void FillRect(const QRect& rect);
    void FrameRect(const QRect& rect);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& text);
    // Text clipped to the rectangle, drawn at (x, y).
    void TextRect(const QRect& rect, int x, int y, const QString& text);
    void DrawText(const QRect& rect, int qtAlignFlags, const QString& text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);
    QColor PixelColor(int x, int y);
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);
    // Draws the bitmap; a transparent bitmap leaves out the pixels of its
    // transparent colour.
    void Draw(int x, int y, TBitmap* bitmap);
    void StretchDraw(const QRect& rect, TBitmap* bitmap);
    void DrawFocusRect(const QRect& rect);
    void Draw3DFrame(const QRect& rect, TColor topLeft, TColor bottomRight, int width = 1);

    QPainter* Painter();
    // The part of the canvas the current paint can change, in the canvas's
    // coordinates: what the paint event asks for, within the clipping set.
    // Drawing beyond it changes nothing, so what lies wholly outside it
    // need not be drawn. Empty without a painter.
    QRect ClipRect();
    // Lends a painter for the duration of one paint (no ownership).
    void BeginPaint(QPainter* painter);
    void EndPaint();

protected:
    // Bitmap canvases open their painter here.
    virtual QPainter* OpenPainter() { return nullptr; }
    virtual QImage* Image() { return nullptr; }
    void ApplyPen(QPainter* p);
    void ApplyBrush(QPainter* p);
    void ApplyFont(QPainter* p);

    QPainter* FPainter = nullptr;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    QPoint FPenPos;
};

class TGraphic : public TPersistent {
    FD_CLASS(TGraphic)
public:
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void LoadFromFile(const QString& fileName) = 0;
    virtual void SaveToFile(const QString& fileName) = 0;
    TNotifyEvent OnChange;

protected:
    void Changed();
};

class TBitmapCanvas;

class TBitmap : public TGraphic {
    FD_CLASS(TBitmap)
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;
    bool Empty() const override { return FImage.width() == 0 || FImage.height() == 0; }
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    // BMP and every other format Qt reads, the picture converted to a
    // bitmap. Raises EFOpenError when the file cannot be read and
    // EInvalidGraphic when it is no picture or a damaged one, keeping the
    // old picture either way.
    void LoadFromFile(const QString& fileName) override;
    // As LoadFromFile, from the bytes of a file; formatHint is the file's
    // suffix. The message of EInvalidGraphic is the bare reason.
    void LoadFromData(const QByteArray& data, const QByteArray& formatHint = {});
    void LoadFromResourceName(const QString& name);
    // Written as BMP, an empty bitmap as a bitmap file of 0 x 0 pixels;
    // raises EFCreateError when the file cannot be written.
    void SaveToFile(const QString& fileName) override;
    QByteArray SaveToData();
    void Assign(TPersistent* source) override;
    TCanvas* Canvas();
    const QImage& Image();
    void SetImage(const QImage& image);
    // Transparent drawing leaves out the transparent colour, by default the
    // colour of the bottom-left pixel.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }
    TColor TransparentColor();
    QImage TransparentImage();
    QPixmap ToPixmap(bool transparent);

private:
    friend class TBitmapCanvas;
    void EndCanvas();
    QImage FImage;
    // A size set while the other dimension is still 0 (height 24, then
    // width 24) is remembered until the picture has both.
    int FPendingWidth = 0;
    int FPendingHeight = 0;
    std::unique_ptr<TBitmapCanvas> FCanvas;
    bool FTransparent = false;
};

class TIcon : public TGraphic {
    FD_CLASS(TIcon)
public:
    TIcon() = default;
    bool Empty() const override { return FImage.isNull(); }
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    // .ico files with every size they hold (and other pictures Qt reads).
    // Image is the largest size; the window system picks the best fit of
    // ToQIcon. Raises EFOpenError or EInvalidGraphic as TBitmap does,
    // keeping the old icon.
    void LoadFromFile(const QString& fileName) override;
    void LoadFromData(const QByteArray& data, const QByteArray& formatHint = {});
    // Written as an .ico file of the largest size; raises EInvalidGraphic
    // for an empty icon and EFCreateError when the file cannot be written.
    void SaveToFile(const QString& fileName) override;
    void Assign(TPersistent* source) override;
    // Every size the icon holds; made when first asked for, so that loading
    // needs no window system.
    QIcon ToQIcon() const;
    const QImage& Image() const { return FImage; }
    // Every image, in file order.
    const QList<QImage>& Images() const { return FImages; }
    // Takes these images as the icon's sizes; an empty list clears it.
    void SetImages(const QList<QImage>& images);
    void Clear();

private:
    QImage FImage;
    QList<QImage> FImages;
    mutable QIcon FIcon;
};

// A picture of either kind, bitmap or icon: the kind follows the extension
// of the file it is loaded from.
class TPicture : public TPersistent {
    FD_CLASS(TPicture)
public:
    TPicture();
    ~TPicture() override;
    // The picture held, or nil when there is none.
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Copies graphic (a bitmap or an icon); nil empties the picture.
    void SetGraphic(TGraphic* graphic);
    // The picture as a bitmap: an icon is turned into a bitmap of its
    // largest image, no picture into an empty bitmap.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* bitmap) { Bitmap()->Assign(bitmap); }
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    // The image to show; null when there is no picture or it is empty.
    QImage ToImage() const;
    // ".ico" files are read as an icon, every other file as a bitmap.
    // Raises as the graphic's LoadFromFile, keeping the old picture.
    void LoadFromFile(const QString& fileName);
    // In the graphic's own format; no picture is written as an empty bitmap.
    void SaveToFile(const QString& fileName);
    void Assign(TPersistent* source) override;
    TNotifyEvent OnChange;

private:
    void Take(std::unique_ptr<TGraphic> graphic);
    void Changed();
    std::unique_ptr<TGraphic> FGraphic;
};

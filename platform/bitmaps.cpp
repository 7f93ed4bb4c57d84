// Images of the component library: the graphic base, bitmaps, icons and
// the picture that holds either.
#include "platform/graphics.h"

#include "platform/picturereader.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

// ---------------------------------------------------------------- TGraphic

const TClassInfo* TGraphic::StaticClass()
{
    // Registered once, on the first call, as a child of TPersistent, with no constructor and no
    // published properties.
    static const TClassInfo info(QStringLiteral("TGraphic"), TPersistent::StaticClass(), nullptr, {});
    return &info;
}

// TPicture::Take installs a handler here, so a change to a graphic held by a picture is reported
// as the picture's own change.
void TGraphic::Changed()
{
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------- TBitmap

class TBitmapCanvas : public TCanvas {
public:
    // FBitmap is not owned: the bitmap owns this canvas through FCanvas. Every TBitmap method that
    // reads or replaces FImage calls EndCanvas first, so strokes drawn so far reach the image and
    // no painter is left on an image being swapped out.
    explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}
    ~TBitmapCanvas() override { Close(); }
    // Ends and drops the painter and clears FPainter too, so no pointer to the deleted painter
    // remains. Closing a canvas that is not drawing does nothing.
    void Close()
    {
        if (FOwnPainter) {
            FOwnPainter->end();
            FOwnPainter.reset();
            FPainter = nullptr;
        }
    }

protected:
    // An empty bitmap gives no painter, because there is nothing to draw on. Formats other than
    // the two 32-bit ones are converted to RGB32 first, since QPainter cannot draw on indexed
    // images. ARGB32 is kept as it is, so its alpha survives.
    QPainter* OpenPainter() override
    {
        if (FBitmap->FImage.isNull())
            return nullptr;
        if (FBitmap->FImage.format() != QImage::Format_RGB32 && FBitmap->FImage.format() != QImage::Format_ARGB32)
            FBitmap->FImage = FBitmap->FImage.convertToFormat(QImage::Format_RGB32);
        FOwnPainter = std::make_unique<QPainter>(&FBitmap->FImage);
        return FOwnPainter.get();
    }
    // Ends the painter first, so the image handed out already holds every stroke.
    QImage* Image() override
    {
        Close();
        return &FBitmap->FImage;
    }

private:
    TBitmap* FBitmap;
    std::unique_ptr<QPainter> FOwnPainter;
};

const TClassInfo* TBitmap::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TBitmap"), TGraphic::StaticClass(), nullptr, {});
    return &info;
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

// The canvas goes first, so its painter ends while FImage still exists, whatever order the members
// would otherwise be destroyed in.
TBitmap::~TBitmap() { FCanvas.reset(); }

void TBitmap::EndCanvas()
{
    if (FCanvas)
        FCanvas->Close();
}

// Negative sizes clamp to 0. A bitmap that grows is filled with white, and the old picture is kept
// at the top-left, cropped or padded: 10 x 5 to 20 x 5 keeps the left ten columns and whitens the
// right ten. Changed fires only when the size really changes.
void TBitmap::SetSize(int width, int height)
{
    EndCanvas();
    width = qMax(0, width);
    height = qMax(0, height);
    // Returns before the pending values are touched, so SetSize(0, 0) on an already empty bitmap
    // keeps whatever sizes were pending.
    if (width == FImage.width() && height == FImage.height())
        return;
    if (width == 0 || height == 0) {
        // Keep the other dimension so that setting height then width works.
        FImage = QImage();
        FPendingWidth = width;
        FPendingHeight = height;
    } else {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(Qt::white);
        if (!FImage.isNull()) {
            QPainter p(&img);
            p.drawImage(0, 0, FImage);
        }
        FImage = img;
    }
    Changed();
}

// SetHeight(16) on an empty bitmap only stores 16 as the pending height; a later SetWidth(32)
// reads that value back and builds a 32 x 16 image.
void TBitmap::SetWidth(int width) { SetSize(width, FImage.isNull() ? FPendingHeight : FImage.height()); }
void TBitmap::SetHeight(int height) { SetSize(FImage.isNull() ? FPendingWidth : FImage.width(), height); }

namespace {

// Gives the lower-cased extension as the format hint: "photo.PNG" gives "png", and a name without
// a dot gives an empty hint.
QByteArray SuffixOf(const QString& fileName) { return QFileInfo(fileName).suffix().toLower().toLatin1(); }

// The reason from the bytes' reader, said of the file.
[[noreturn]] void RaiseForFile(const QString& what, const QString& fileName, const EInvalidGraphic& e)
{
    // For example: Cannot load the picture "dir\x.bmp": followed by the reader's reason, with
    // separators in the platform's native form.
    throw EInvalidGraphic(QStringLiteral("Cannot load the %1 \"%2\": %3.").arg(what, QDir::toNativeSeparators(fileName), e.Message()));
}

}  // namespace

// Only errors raised while decoding are reworded with the file name. Whatever ReadPictureFile
// throws passes through unchanged.
void TBitmap::LoadFromFile(const QString& fileName)
{
    const QByteArray data = ReadPictureFile(fileName);
    try {
        LoadFromData(data, SuffixOf(fileName));
    } catch (const EInvalidGraphic& e) {
        RaiseForFile(QStringLiteral("picture"), fileName, e);
    }
}

void TBitmap::LoadFromData(const QByteArray& data, const QByteArray& formatHint)
{
    // A null image that comes back without an exception is accepted: the bitmap becomes empty with
    // both pending sizes 0, rather than failing.
    const QImage image = ReadPictureData(data, formatHint);
    if (!image.isNull()) {
        SetImage(image);
        return;
    }
    // A bitmap file of 0 x 0 pixels.
    EndCanvas();
    FImage = QImage();
    FPendingWidth = FPendingHeight = 0;
    Changed();
}

void TBitmap::LoadFromResourceName(const QString& name)
{
    // A bare name is looked up in the glyphs resource folder: "arrow.bmp" becomes
    // ":/glyphs/arrow.bmp", while ":/x.png" is used as it is.
    const QString path = name.startsWith(u':') ? name : QStringLiteral(":/glyphs/") + name;
    QImage img(path);
    if (img.isNull())
        throw EInvalidGraphic(QStringLiteral("Resource %1 not found").arg(name));
    SetImage(img);
}

void TBitmap::SaveToFile(const QString& fileName) { WriteWholeFile(fileName, SaveToData()); }

// Ends the canvas so that drawing reaches the encoded bytes. An empty bitmap passes a null image
// to EncodeBitmap.
QByteArray TBitmap::SaveToData()
{
    EndCanvas();
    return EncodeBitmap(FImage);
}

// From another bitmap, this copies the image, the pending size and the transparency, after ending
// both canvases so the source's drawing is included. Assigning a bitmap to itself does nothing,
// null empties the bitmap, and any other source falls to the inherited rule.
void TBitmap::Assign(TPersistent* source)
{
    if (auto* b = dynamic_cast<TBitmap*>(source)) {
        if (b == this)
            return;
        b->EndCanvas();
        EndCanvas();
        FImage = b->FImage;
        FPendingWidth = b->FPendingWidth;
        FPendingHeight = b->FPendingHeight;
        FTransparent = b->FTransparent;
        Changed();
        return;
    }
    if (!source) {
        EndCanvas();
        FImage = QImage();
        FPendingWidth = FPendingHeight = 0;
        Changed();
        return;
    }
    TGraphic::Assign(source);
}

// The canvas is made once, on first use, and kept; only its painter opens and closes.
TCanvas* TBitmap::Canvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TBitmapCanvas>(this);
    return FCanvas.get();
}

const QImage& TBitmap::Image()
{
    EndCanvas();
    return FImage;
}

// Any format other than RGB32 or ARGB32 becomes ARGB32 if it has alpha and RGB32 if not. For
// example, an indexed picture with transparency becomes ARGB32.
void TBitmap::SetImage(const QImage& image)
{
    EndCanvas();
    FImage = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                 ? image
                 : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    Changed();
}

// The bottom-left pixel names the transparent colour. An empty bitmap gives clNone.
TColor TBitmap::TransparentColor()
{
    if (Empty())
        return clNone;
    return QColorToColor(Image().pixelColor(0, FImage.height() - 1));
}

QImage TBitmap::TransparentImage()
{
    if (Empty())
        return QImage();
    QImage img = Image().convertToFormat(QImage::Format_ARGB32);
    // A picture whose bottom-left pixel is see-through carries its own
    // transparency; keying out that pixel's colour would take its black
    // (or whatever colour the empty pixels hold) with it.
    if (qAlpha(img.pixel(0, img.height() - 1)) == 0)
        return img;
    // Setting the alpha byte on both sides makes the match ignore alpha: a pixel 0x80FF0000
    // matches the key 0xFFFF0000 and is cleared to 0, which is fully transparent.
    const QRgb key = img.pixel(0, img.height() - 1) | 0xFF000000u;
    for (int y = 0; y < img.height(); ++y) {
        // The scan line can be read as QRgb values because the image was converted to ARGB32,
        // which uses 32 bits per pixel.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return img;
}

QPixmap TBitmap::ToPixmap(bool transparent)
{
    return QPixmap::fromImage(transparent ? TransparentImage() : Image());
}

// ---------------------------------------------------------------- TIcon

const TClassInfo* TIcon::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TIcon"), TGraphic::StaticClass(), nullptr, {});
    return &info;
}

void TIcon::LoadFromFile(const QString& fileName)
{
    const QByteArray data = ReadPictureFile(fileName);
    try {
        LoadFromData(data, SuffixOf(fileName));
    } catch (const EInvalidGraphic& e) {
        RaiseForFile(QStringLiteral("icon"), fileName, e);
    }
}

// Icon containers give every image inside them; any other picture gives one image, and a null one
// is rejected. The largest by area becomes FImage, and on a tie the earliest is kept. For 16x16,
// 32x32 and 48x48 images, the 48x48 one is chosen. The areas are multiplied in 64 bits so large
// sizes cannot overflow.
void TIcon::LoadFromData(const QByteArray& data, const QByteArray& formatHint)
{
    QList<QImage> images;
    if (IsIconData(data)) {
        images = ReadIconData(data);
    } else {
        const QImage image = ReadPictureData(data, formatHint);
        if (image.isNull())
            throw EInvalidGraphic(QStringLiteral("the picture is empty"));
        images << image;
    }
    const QImage* largest = &images.first();
    for (const QImage& image : images)
        if (qint64(image.width()) * image.height() > qint64(largest->width()) * largest->height())
            largest = &image;
    FImage = *largest;
    FImages = images;
    // Cleared so that ToQIcon rebuilds the icon from the new images.
    FIcon = QIcon();
    Changed();
}

// Null images are dropped. If nothing is left, the icon is cleared; otherwise the largest
// remaining image is chosen, as when loading.
void TIcon::SetImages(const QList<QImage>& images)
{
    QList<QImage> kept;
    for (const QImage& image : images)
        if (!image.isNull())
            kept << image;
    if (kept.isEmpty()) {
        Clear();
        return;
    }
    const QImage* largest = &kept.first();
    for (const QImage& image : kept)
        if (qint64(image.width()) * image.height() > qint64(largest->width()) * largest->height())
            largest = &image;
    FImage = *largest;
    FImages = kept;
    FIcon = QIcon();
    Changed();
}

// Only FImage, the largest image, is written; the other sizes are not saved.
void TIcon::SaveToFile(const QString& fileName) { WriteWholeFile(fileName, EncodeIcon(FImage)); }

// Copies the single image, the full image list and the cached QIcon. A null source clears the
// icon.
void TIcon::Assign(TPersistent* source)
{
    if (auto* i = dynamic_cast<TIcon*>(source)) {
        FImage = i->FImage;
        FImages = i->FImages;
        FIcon = i->FIcon;
        Changed();
        return;
    }
    if (!source) {
        Clear();
        return;
    }
    TGraphic::Assign(source);
}

void TIcon::Clear()
{
    FImage = QImage();
    FImages.clear();
    FIcon = QIcon();
    Changed();
}

// Fills the cache on first use, from every image. With no images the icon stays null and is
// rebuilt on each call.
QIcon TIcon::ToQIcon() const
{
    if (FIcon.isNull())
        for (const QImage& image : FImages)
            FIcon.addPixmap(QPixmap::fromImage(image));
    return FIcon;
}

// ---------------------------------------------------------------- TPicture

const TClassInfo* TPicture::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TPicture"), TPersistent::StaticClass(), nullptr, {});
    return &info;
}

TPicture::TPicture() = default;

// The handler captures this picture, so it is cleared before the owned graphic is destroyed.
TPicture::~TPicture()
{
    if (FGraphic)
        FGraphic->OnChange = nullptr;
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange(this);
}

// Takes ownership of the new graphic and moves the change handler from the old one to it. Changed
// fires once, even when the new graphic is null.
void TPicture::Take(std::unique_ptr<TGraphic> graphic)
{
    if (FGraphic)
        FGraphic->OnChange = nullptr;
    FGraphic = std::move(graphic);
    if (FGraphic)
        FGraphic->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

// The graphic is copied, never adopted, so the caller keeps its own graphic. Icons are checked
// first, then bitmaps, and any other class throws. Passing the graphic already held does nothing.
void TPicture::SetGraphic(TGraphic* graphic)
{
    if (graphic == FGraphic.get())
        return;
    if (!graphic) {
        Take(nullptr);
        return;
    }
    std::unique_ptr<TGraphic> copy;
    if (dynamic_cast<TIcon*>(graphic))
        copy = std::make_unique<TIcon>();
    else if (dynamic_cast<TBitmap*>(graphic))
        copy = std::make_unique<TBitmap>();
    else
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a TPicture").arg(graphic->ClassName()));
    copy->Assign(graphic);
    Take(std::move(copy));
}

// Turns the picture into a bitmap on demand. An icon is replaced by a bitmap of its Image(); with
// no graphic, or an empty icon, the new bitmap is empty. The pointer returned stays owned by the
// picture.
TBitmap* TPicture::Bitmap()
{
    if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get()))
        return bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    if (auto* icon = dynamic_cast<TIcon*>(FGraphic.get()); icon && !icon->Empty())
        bitmap->SetImage(icon->Image());
    TBitmap* result = bitmap.get();
    Take(std::move(bitmap));
    return result;
}

QImage TPicture::ToImage() const
{
    if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get()))
        return bitmap->Image();
    if (auto* icon = dynamic_cast<TIcon*>(FGraphic.get()))
        return icon->Image();
    return QImage();
}

// An extension of "ico", in any case, loads an icon; every other file loads as a bitmap.
void TPicture::LoadFromFile(const QString& fileName)
{
    // Loaded aside first, so that a bad file leaves the picture as it was.
    std::unique_ptr<TGraphic> graphic;
    if (QFileInfo(fileName).suffix().compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0)
        graphic = std::make_unique<TIcon>();
    else
        graphic = std::make_unique<TBitmap>();
    graphic->LoadFromFile(fileName);
    Take(std::move(graphic));
}

// An empty picture still writes a file, encoded from a null image.
void TPicture::SaveToFile(const QString& fileName)
{
    if (FGraphic)
        FGraphic->SaveToFile(fileName);
    else
        WriteWholeFile(fileName, EncodeBitmap(QImage()));
}

// From another picture, its graphic is copied. Null clears the picture, a graphic is copied in
// through SetGraphic, and any other source falls to TPersistent.
void TPicture::Assign(TPersistent* source)
{
    if (auto* picture = dynamic_cast<TPicture*>(source)) {
        SetGraphic(picture->Graphic());
        return;
    }
    if (!source || dynamic_cast<TGraphic*>(source)) {
        SetGraphic(static_cast<TGraphic*>(source));
        return;
    }
    TPersistent::Assign(source);
}

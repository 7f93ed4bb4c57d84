/*
 * Reads and writes pictures, checking bitmap and icon headers against the file's length and the
 * size limits before Qt's decoders see the bytes. Every refusal throws EInvalidGraphic with a
 * short reason phrase, which callers such as the preview pane show. ReadPictureData first tries
 * the bitmap check, then the icon path, then decoding by content, and finally decoding by the
 * suffix hint. The encoders write bitmaps and icons through Qt, except that an empty image is
 * written as a hand-built 0 × 0 bitmap.
 */
#include "platform/picturereader.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace {

// Qt's decoders refuse to allocate more than this, whatever a header claims
// and whether or not the decoder reports the size beforehand.
void LimitDecoderAllocation()
{
    // The static local sets the limit once per process. The limit is in megabytes: four bytes per
    // pixel of the largest picture allowed, divided by 1 MiB.
    static const bool done = [] {
        QImageReader::setAllocationLimit(int((MaxPicturePixels * 4) / (1024 * 1024)));
        return true;
    }();
    (void)done;
}

[[noreturn]] void Refuse(const QString& reason) { throw EInvalidGraphic(reason); }

QString CutShort() { return QStringLiteral("the file is cut short"); }

// These read little-endian values without bounds checks; each caller first checks the data is long
// enough.
quint16 U16(const QByteArray& d, qsizetype at) { return qFromLittleEndian<quint16>(d.constData() + at); }
quint32 U32(const QByteArray& d, qsizetype at) { return qFromLittleEndian<quint32>(d.constData() + at); }
qint32 I32(const QByteArray& d, qsizetype at) { return qFromLittleEndian<qint32>(d.constData() + at); }

void CheckDimensions(qint64 width, qint64 height)
{
    // Sizes are taken as 64-bit values, so width × height cannot overflow before it is compared.
    if (width <= 0 || height <= 0)
        Refuse(QStringLiteral("it claims a size of %1 × %2 pixels, which no picture has").arg(width).arg(height));
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        Refuse(QStringLiteral("it claims a size of %1 × %2 pixels, more than a picture may have here").arg(width).arg(height));
}

bool ValidBitCount(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// Bytes of one row of uncompressed device-independent bitmap data: rows are
// padded to whole 32-bit words.
qint64 RowBytes(qint64 width, int bits) { return ((width * bits + 31) / 32) * 4; }

bool IsBitmapData(const QByteArray& data) { return data.size() >= 2 && data[0] == 'B' && data[1] == 'M'; }

enum { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6 };

// Checks a .bmp file's headers against its length before Qt decodes it:
// Qt shows a file cut short as a picture with rows missing. Answers true
// for a well-formed bitmap of 0 x 0 pixels, which has nothing to decode.
bool CheckBitmapFile(const QByteArray& data)
{
    constexpr qsizetype fileHeader = 14;
    // 26 bytes cover the file header plus the 12-byte OS/2 header, which is the smallest header
    // read here.
    if (data.size() < fileHeader + 12)
        Refuse(CutShort());
    const qint64 pixelOffset = U32(data, 10);
    const qint64 headerSize = U32(data, 14);
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = BI_RGB;
    if (headerSize == 12) {
        // The old OS/2 header: 16-bit sizes.
        width = U16(data, 18);
        height = U16(data, 20);
        bits = U16(data, 24);
    } else if (headerSize >= 40 && headerSize <= 1024) {
        // The longer header must be present in full before fields up to byte 34 are read.
        if (data.size() < fileHeader + headerSize)
            Refuse(CutShort());
        width = I32(data, 18);
        height = I32(data, 22);
        bits = U16(data, 28);
        compression = U32(data, 30);
    } else {
        Refuse(QStringLiteral("its bitmap header is damaged"));
    }
    if (height < 0)
        height = -height;  // rows stored top down
    if (width == 0 || height == 0)
        return true;
    CheckDimensions(width, height);
    if (!ValidBitCount(bits))
        Refuse(QStringLiteral("it has %1 bits per pixel, which a bitmap cannot have").arg(bits));
    if (compression == BI_RGB || compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS) {
        // Pixels start at the later of the stated offset and the end of the headers. A 3 × 2,
        // 24-bit image with a 40-byte header needs at least 54 + 2 × 12 = 78 bytes.
        const qint64 start = qMax(pixelOffset, fileHeader + headerSize);
        if (data.size() < start + RowBytes(width, bits) * height)
            Refuse(CutShort());
    } else if (compression != BI_RLE8 && compression != BI_RLE4) {
        Refuse(QStringLiteral("its bitmap data is compressed in a way this program does not read"));
    }
    return false;
}

const char kPngMagic[] = "\x89PNG\r\n\x1a\n";

// Checks the directory of an .ico file and the header of each image in it
// against the file's length.
int CheckIconFile(const QByteArray& data)
{
    if (data.size() < 6)
        Refuse(CutShort());
    // Each directory entry is 16 bytes, after a 6-byte header whose image count sits at offset 4.
    const int count = U16(data, 4);
    if (count == 0)
        Refuse(QStringLiteral("the icon holds no images"));
    if (data.size() < 6 + 16 * qint64(count))
        Refuse(CutShort());
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const qint64 length = U32(data, entry + 8);
        const qint64 offset = U32(data, entry + 12);
        // Offsets and lengths are 64-bit values, so their sum cannot wrap. An image under 8 bytes
        // could not even hold a PNG signature.
        if (offset + length > data.size() || length < 8)
            Refuse(CutShort());
        // Creates a view into the file's bytes, with no copy.
        const QByteArray image = QByteArray::fromRawData(data.constData() + offset, qsizetype(length));
        if (image.startsWith(QByteArray::fromRawData(kPngMagic, 8))) {
            if (image.size() < 24)
                Refuse(CutShort());
            // A PNG image stores its width and height big-endian at bytes 16 and 20.
            CheckDimensions(qFromBigEndian<quint32>(image.constData() + 16), qFromBigEndian<quint32>(image.constData() + 20));
            continue;
        }
        if (image.size() < 40)
            Refuse(CutShort());
        const qint64 headerSize = U32(image, 0);
        if (headerSize < 40 || headerSize > image.size())
            Refuse(QStringLiteral("the header of image %1 of the icon is damaged").arg(i + 1));
        // The height counts the colour rows and the mask rows.
        const qint64 width = I32(image, 4), height = I32(image, 8) / 2;
        CheckDimensions(width, height);
        const int bits = U16(image, 14);
        if (!ValidBitCount(bits))
            Refuse(QStringLiteral("image %1 of the icon has %2 bits per pixel, which an icon cannot have").arg(i + 1).arg(bits));
        const qint64 colorsUsed = U32(image, 32);
        // A 4-bit image, for example, may list at most 16 colours.
        if (bits <= 8 && colorsUsed > (1 << bits))
            Refuse(QStringLiteral("the colour table of image %1 of the icon is damaged").arg(i + 1));
        // A count of 0 means a full table of 1 << bits colours. Images above 8 bits have no table.
        const qint64 colors = bits <= 8 ? (colorsUsed ? colorsUsed : (1 << bits)) : 0;
        // Covers the header, the colour table and the colour rows; the mask rows are not counted.
        if (image.size() < headerSize + colors * 4 + RowBytes(width, bits) * height)
            Refuse(CutShort());
    }
    return count;
}

QString DecoderReason(const QImageReader& reader)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("it is not a picture in a format this program reads");
    case QImageReader::InvalidDataError:
        return QStringLiteral("its picture data is damaged");
    default:
        return reader.errorString();
    }
}

// Decodes the reader's current image after checking the size it reports.
QImage Decode(QImageReader& reader)
{
    // When the decoder cannot tell the size beforehand, the allocation limit is the only guard.
    const QSize size = reader.size();
    if (size.isValid())
        CheckDimensions(size.width(), size.height());
    QImage image;
    if (!reader.read(&image) || image.isNull())
        Refuse(DecoderReason(reader));
    return image;
}

}  // namespace

bool IsIconData(const QByteArray& data)
{
    // Type 1 is an icon, type 2 a cursor: both hold images the same way.
    return data.size() >= 6 && U16(data, 0) == 0 && (U16(data, 2) == 1 || U16(data, 2) == 2);
}

QList<QImage> ReadIconData(const QByteArray& data)
{
    LimitDecoderAllocation();
    if (data.isEmpty())
        Refuse(QStringLiteral("the file is empty"));
    if (!IsIconData(data))
        Refuse(QStringLiteral("it is not an icon file"));
    // The directory count found by the check decides how many images are decoded.
    const int count = CheckIconFile(data);
    // QBuffer needs a modifiable array, so a local copy is used.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i))
            Refuse(QStringLiteral("image %1 of the icon cannot be found").arg(i + 1));
        images << Decode(reader);
    }
    return images;
}

QImage ReadPictureData(const QByteArray& data, const QByteArray& formatHint)
{
    LimitDecoderAllocation();
    if (data.isEmpty())
        Refuse(QStringLiteral("the file is empty"));
    // A well-formed 0 × 0 bitmap gives a null image instead of an error.
    if (IsBitmapData(data) && CheckBitmapFile(data))
        return QImage();
    if (IsIconData(data)) {
        const QList<QImage> images = ReadIconData(data);
        // The largest picture by pixel area wins, compared in 64 bits, and the first one wins a
        // tie. The list is never empty, since the check refuses a count of zero.
        const auto largest = std::max_element(images.begin(), images.end(), [](const QImage& a, const QImage& b) {
            return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
        });
        return *largest;
    }
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The content decides the format first, so a misnamed file still reads.
    reader.setDecideFormatFromContent(true);
    if (reader.canRead())
        return Decode(reader);
    if (!formatHint.isEmpty()) {
        // Content that names no format: take the file's suffix at its word,
        // but a file that is not of that format is simply no picture.
        buffer.seek(0);
        QImageReader bySuffix(&buffer, formatHint.toLower());
        bySuffix.setDecideFormatFromContent(false);
        try {
            return Decode(bySuffix);
        } catch (const EInvalidGraphic&) {
            // The suffix decoder's error is passed on only when that decoder reports a real size,
            // meaning the data is of that format. Otherwise the file falls through to the general
            // refusal.
            if (bySuffix.size().isValid() && !bySuffix.size().isEmpty())
                throw;
        }
    }
    Refuse(QStringLiteral("it is not a picture in a format this program reads"));
}

QByteArray ReadPictureFile(const QString& fileName)
{
    try {
        return ReadRegularFile(fileName, MaxPictureFileSize);
    } catch (const EFileTooLong&) {
        // The library's too-long error becomes a picture error, so callers need catch only
        // EInvalidGraphic.
        Refuse(QStringLiteral("the file is too long for a picture"));
    }
}

void WriteWholeFile(const QString& fileName, const QByteArray& data)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit each throw.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

QByteArray EncodeBitmap(const QImage& image)
{
    if (image.isNull()) {
        // File header and information header of a 0 x 0, 24-bit bitmap.
        QByteArray bytes(54, '\0');
        char* d = bytes.data();
        d[0] = 'B';
        d[1] = 'M';
        qToLittleEndian<quint32>(54, d + 2);
        qToLittleEndian<quint32>(54, d + 10);
        qToLittleEndian<quint32>(40, d + 14);
        qToLittleEndian<quint16>(1, d + 26);
        qToLittleEndian<quint16>(24, d + 28);
        return bytes;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        Refuse(QStringLiteral("the bitmap cannot be encoded: %1").arg(writer.errorString()));
    return bytes;
}

QByteArray EncodeIcon(const QImage& image)
{
    // An icon cannot be written without an image, so a null image is refused.
    if (image.isNull())
        Refuse(QStringLiteral("an empty icon cannot be written"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image))
        Refuse(QStringLiteral("the icon cannot be encoded: %1").arg(writer.errorString()));
    return bytes;
}

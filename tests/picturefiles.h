// Picture files written byte by byte for the tests: bitmaps of every bit
// depth, icons of several sizes, and the damaged files built from them.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QtEndian>

#include <functional>

namespace pictures {

inline void Put16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

inline void Put32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

inline void Set32(QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); }
inline void Set16(QByteArray& b, qsizetype at, quint16 v) { qToLittleEndian(v, b.data() + at); }

// The information header and pixel rows of a device-independent bitmap:
// value(x, y) is a palette index for up to 8 bits, else the colour (16
// bits: 5-5-5). An icon's image doubles the height for its mask and
// appends the mask rows.
inline QByteArray DibBody(int width, int height, int bits, const QList<QRgb>& palette,
                          const std::function<quint32(int, int)>& value, bool topDown = false, bool iconMask = false)
{
    QByteArray b;
    Put32(b, 40);
    Put32(b, quint32(width));
    Put32(b, quint32(iconMask ? height * 2 : (topDown ? -height : height)));
    Put16(b, 1);
    Put16(b, quint16(bits));
    Put32(b, 0);  // BI_RGB
    Put32(b, 0);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, bits <= 8 ? quint32(palette.size()) : 0);
    Put32(b, 0);
    for (QRgb c : palette) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    const int rowBytes = ((width * bits + 31) / 32) * 4;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        QByteArray line(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const quint32 v = value(x, y);
            switch (bits) {
            case 1:
                line[x / 8] = char(line[x / 8] | char((v & 1) << (7 - x % 8)));
                break;
            case 4:
                line[x / 2] = char(line[x / 2] | char((v & 15) << (x % 2 ? 0 : 4)));
                break;
            case 8:
                line[x] = char(v);
                break;
            case 16: {
                const quint16 p = quint16(((qRed(v) >> 3) << 10) | ((qGreen(v) >> 3) << 5) | (qBlue(v) >> 3));
                qToLittleEndian(p, line.data() + 2 * x);
                break;
            }
            case 24:
                line[3 * x] = char(qBlue(v));
                line[3 * x + 1] = char(qGreen(v));
                line[3 * x + 2] = char(qRed(v));
                break;
            case 32:
                line[4 * x] = char(qBlue(v));
                line[4 * x + 1] = char(qGreen(v));
                line[4 * x + 2] = char(qRed(v));
                line[4 * x + 3] = char(iconMask ? 255 : 0);
                break;
            }
        }
        b += line;
    }
    if (iconMask)
        b += QByteArray(((width + 31) / 32) * 4 * height, '\0');
    return b;
}

inline QByteArray MakeBmp(int width, int height, int bits, const QList<QRgb>& palette,
                          const std::function<quint32(int, int)>& value, bool topDown = false)
{
    const QByteArray body = DibBody(width, height, bits, palette, value, topDown);
    QByteArray b("BM");
    Put32(b, quint32(14 + body.size()));
    Put32(b, 0);
    Put32(b, quint32(14 + 40 + palette.size() * 4 * (bits <= 8)));
    return b + body;
}

// A 24-bit bitmap of one colour.
inline QByteArray SolidBmp(int width, int height, QRgb color)
{
    return MakeBmp(width, height, 24, {}, [color](int, int) { return quint32(color); });
}

// An icon file of the images' bytes, each a bitmap body with mask or a PNG.
inline QByteArray IcoOf(const QList<QByteArray>& images)
{
    QByteArray b;
    Put16(b, 0);
    Put16(b, 1);
    Put16(b, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (const QByteArray& image : images) {
        b.append(QByteArray(4, '\0'));
        Put16(b, 1);
        Put16(b, 32);
        Put32(b, quint32(image.size()));
        Put32(b, offset);
        offset += quint32(image.size());
    }
    for (const QByteArray& image : images)
        b += image;
    return b;
}

// An icon of the given images, each entry either a 32-bit bitmap with
// mask or (png true) a PNG; pixel colour of size s is colorOf(s).
inline QByteArray MakeIco(const QList<int>& sizes, const std::function<QRgb(int)>& colorOf, bool png = false)
{
    QList<QByteArray> images;
    for (int s : sizes) {
        if (png) {
            QImage image(s, s, QImage::Format_ARGB32);
            image.fill(colorOf(s));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            images << bytes;
        } else {
            const QRgb c = colorOf(s);
            images << DibBody(s, s, 32, {}, [c](int, int) { return quint32(c); }, false, true);
        }
    }
    return IcoOf(images);
}

inline quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG that claims the size in its header chunk, followed by a few bytes
// of picture data.
inline QByteArray PngClaiming(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    char d[4];
    qToBigEndian(width, d);
    chunk.append(d, 4);
    qToBigEndian(height, d);
    chunk.append(d, 4);
    chunk.append("\x08\x06\x00\x00\x00", 5);
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    qToBigEndian(quint32(13), d);
    b.append(d, 4);
    b += chunk;
    qToBigEndian(Crc32(chunk), d);
    b.append(d, 4);
    for (const QByteArray& next : {QByteArray("IDAT\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 13), QByteArray("IEND")}) {
        qToBigEndian(quint32(next.size() - 4), d);
        b.append(d, 4);
        b += next;
        qToBigEndian(Crc32(next), d);
        b.append(d, 4);
    }
    return b;
}

inline QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    // A part of the reason the message gives.
    const char* reason;
};

// Files that are no picture, or damaged ones, as the picture loader meets them.
inline QList<BadFile> BadPictureFiles()
{
    const QByteArray good = SolidBmp(16, 8, qRgb(0, 0, 255));
    QByteArray huge = good.left(54);
    Set32(huge, 18, 100000);
    Set32(huge, 22, 100000);
    QByteArray bits = good;
    Set16(bits, 28, 7);
    QByteArray header = good;
    Set32(header, 14, 5);
    QByteArray compression = good;
    Set32(compression, 30, 9);
    QByteArray realPng;
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::green);
        QBuffer buffer(&realPng);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    return {
        {"empty file", QByteArray(), "the file is empty"},
        {"text", QByteArray("This is not a picture at all.\n"), "not a picture"},
        {"bitmap signature only", QByteArray("BM"), "cut short"},
        {"bitmap header cut short", good.left(30), "cut short"},
        {"bitmap rows cut short", good.left(good.size() - 20), "cut short"},
        {"bitmap of 100000 x 100000", huge, "100000 × 100000"},
        {"bitmap of 7 bits per pixel", bits, "7 bits per pixel"},
        {"bitmap header of 5 bytes", header, "header is damaged"},
        {"bitmap of an unknown compression", compression, "compressed"},
        {"PNG of 100000 x 100000", PngClaiming(100000, 100000), "100000 × 100000"},
        {"PNG cut short", realPng.left(realPng.size() / 2), "damaged"},
    };
}

// Icon files with damaged directories or images.
inline QList<BadFile> BadIconFiles()
{
    const QByteArray good = MakeIco({16, 32}, [](int) { return qRgb(255, 0, 0); });
    QByteArray none = good.left(6);
    Set16(none, 4, 0);
    QByteArray directory = good.left(6 + 16);  // claims two entries
    QByteArray offset = good;
    Set32(offset, 6 + 12, quint32(good.size() + 100));
    QByteArray huge = good;
    const quint32 first = qFromLittleEndian<quint32>(good.constData() + 6 + 12);
    Set32(huge, first + 4, 100000);
    Set32(huge, first + 8, 200000);
    QByteArray bits = good;
    Set16(bits, first + 14, 3);
    QByteArray rows = good;
    Set32(rows, 6 + 8, 60);  // the first image ends inside its rows
    QByteArray palette = MakeIco({16}, [](int) { return qRgb(0, 0, 0); });
    Set16(palette, 6 + 16 + 14, 4);
    Set32(palette, 6 + 16 + 32, 5000);
    return {
        {"icon of no images", none, "no images"},
        {"icon directory cut short", directory, "cut short"},
        {"icon image beyond the end", offset, "cut short"},
        {"icon image of 100000 x 100000", huge, "100000 × 100000"},
        {"icon image of 3 bits per pixel", bits, "3 bits per pixel"},
        {"icon image rows cut short", rows, "cut short"},
        {"icon colour table of 5000 colours", palette, "colour table"},
        {"icon of a PNG of 100000 x 100000", IcoOf({PngClaiming(100000, 100000)}), "100000 × 100000"},
        {"text as an icon", QByteArray("\0\0\1\0text", 8), "cut short"},
    };
}

}  // namespace pictures

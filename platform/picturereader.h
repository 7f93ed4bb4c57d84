// Reading and writing pictures as bytes, with the checks a file from outside
// needs: the size a header claims is checked before anything is decoded, a
// file cut short is refused rather than shown half read, and every failure
// is an exception whose message says what is wrong with the file.
#pragma once

#include "platform/sysutils.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// The largest picture accepted: each side, and the pixel count (256 MB at
// 32 bits per pixel).
constexpr int MaxPictureSide = 32768;
constexpr qint64 MaxPicturePixels = qint64(64) * 1024 * 1024;
// Files longer than this are not read at all.
constexpr qint64 MaxPictureFileSize = qint64(320) * 1024 * 1024;

// Decodes one picture of any format Qt reads; the content decides the
// format, formatHint (a file suffix such as "bmp") is tried for content
// that names none. An icon gives its largest image. A well-formed bitmap of
// 0 x 0 pixels gives a null image. Raises EInvalidGraphic whose message is
// the reason, starting in lower case ("the file is cut short").
QImage ReadPictureData(const QByteArray& data, const QByteArray& formatHint = {});

// Every image of an icon (.ico) file in file order; raises EInvalidGraphic
// as ReadPictureData, also when a single image of the file is damaged.
QList<QImage> ReadIconData(const QByteArray& data);

// True when the bytes start as an icon (or cursor) file does.
bool IsIconData(const QByteArray& data);

// The whole content of a file; raises EFOpenError with the system's reason,
// or EInvalidGraphic when the file is too long to be a picture.
QByteArray ReadPictureFile(const QString& fileName);

// Replaces the file's content in one step, so a failed write leaves the old
// file whole; raises EFCreateError with the system's reason.
void WriteWholeFile(const QString& fileName, const QByteArray& data);

// A .bmp file of the image; a null image gives a bitmap file of 0 x 0
// pixels, which ReadPictureData reads back as a null image.
QByteArray EncodeBitmap(const QImage& image);
// A .ico file of the image; raises EInvalidGraphic for a null image.
QByteArray EncodeIcon(const QImage& image);

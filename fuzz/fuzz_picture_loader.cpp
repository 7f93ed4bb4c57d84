// The picture loaders of the bitmap and icon editors: any bytes a user may
// open as a picture. Byte 0 chooses the way in (any picture with one of
// the suffix hints, or the icon reader); the rest is the file. A damaged
// file must raise EInvalidGraphic with its reason, never crash, hang or
// claim memory its header merely promises. What reads is written back as
// the editors save it.
#include "fuzz_common.h"

#include "platform/picturereader.h"

#include <QByteArray>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char* const hints[] = {"", "bmp", "ico", "png", "xpm"};
    const QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const unsigned way = data[0] % 6;
    try {
        if (way == 5) {
            const QList<QImage> images = ReadIconData(file);
            if (!images.isEmpty() && !images.front().isNull())
                (void)EncodeIcon(images.front());
        } else {
            const QImage image = ReadPictureData(file, hints[way]);
            (void)EncodeBitmap(image);
        }
    } catch (const Exception&) {
    }
    return 0;
}

// Picture files: bitmaps of every bit depth, icons of several sizes, damaged
// and absurd files, writing, the picture object, and the file dialogs with
// the picture preview.
#include "testutil.h"

#include "picturefiles.h"
#include "scriptedmodals.h"
#include "platform/filedialogs.h"
#include "platform/graphics.h"
#include "platform/imageview.h"
#include "platform/picturedialog.h"
#include "platform/picturereader.h"

#include <QFileDialog>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace pictures;

namespace {

// Sixteen colours used as the 4-bit colour table; the three-colour case takes entries 9 to 11 with
// mid(9, 3), so index x % 3 is expected to read back as kSixteen[9 + x % 3].
const QList<QRgb> kSixteen = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0), qRgb(0, 0, 128),   qRgb(128, 0, 128),
    qRgb(0, 128, 128),   qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// Despite the name, entry i is (i, 255 - i, i / 2), for example 200 gives (200, 55, 100), so no
// two of the 256 entries share a colour and any index read wrongly shows as a wrong pixel.
QList<QRgb> Greys()
{
    QList<QRgb> greys;
    for (int i = 0; i < 256; ++i)
        greys << qRgb(i, 255 - i, i / 2);
    return greys;
}

}  // namespace

// For each case MakeBmp stores value(x, y) as the raw pixel (a palette index up to 8 bits, a
// packed colour above), and the loaded bitmap must show expected(x, y) at every pixel.
TEST(PictureFiles, BitmapsOfEveryBitDepthLoadPixelForPixel)
{
    const QList<QRgb> greys = Greys();
    struct Case {
        const char* name;
        int bits;
        QList<QRgb> palette;
        std::function<quint32(int, int)> value;
        std::function<QRgb(int, int)> expected;
        // Only the second 8-bit case writes its rows top row first, so both row orders the format
        // allows are read.
        bool topDown;
    } cases[] = {
        {"1 bit", 1, {qRgb(10, 20, 30), qRgb(250, 240, 230)}, [](int x, int y) { return quint32((x + y) % 2); },
         [](int x, int y) { return (x + y) % 2 ? qRgb(250, 240, 230) : qRgb(10, 20, 30); }, false},
        {"4 bits", 4, kSixteen, [](int x, int y) { return quint32((x + 3 * y) % 16); },
         [](int x, int y) { return kSixteen[(x + 3 * y) % 16]; }, false},
        {"4 bits, three colours", 4, kSixteen.mid(9, 3), [](int x, int) { return quint32(x % 3); },
         [](int x, int) { return kSixteen[9 + x % 3]; }, false},
        {"8 bits", 8, greys, [](int x, int y) { return quint32((x * 16 + y) % 256); },
         [greys](int x, int y) { return greys[(x * 16 + y) % 256]; }, false},
        {"8 bits, top down", 8, greys, [](int x, int y) { return quint32((x + 7 * y) % 256); },
         [greys](int x, int y) { return greys[(x + 7 * y) % 256]; }, true},
        {"16 bits", 16, {}, [](int x, int y) { return quint32(qRgb(x * 8, y * 8, 248)); },
         [](int x, int y) { return qRgb(x * 8, y * 8, 248); }, false},
        {"24 bits", 24, {}, [](int x, int y) { return quint32(qRgb(x * 10, y * 20, 77)); },
         [](int x, int y) { return qRgb(x * 10, y * 20, 77); }, false},
        {"32 bits", 32, {}, [](int x, int y) { return quint32(qRgb(200, x * 9, y * 13)); },
         [](int x, int y) { return qRgb(200, x * 9, y * 13); }, false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Odd widths make every row carry padding.
        const int width = 13, height = 11;
        // With width 13 and height 11 the colour channels stay below 256: at most 12 * 10 = 120
        // and 10 * 20 = 200 for 24 bits, 12 * 9 = 108 and 10 * 13 = 130 for 32 bits.
        const QString path = WriteFile(dir.filePath(QString::fromLatin1(c.name) + ".bmp"),
                                       MakeBmp(width, height, c.bits, c.palette, c.value, c.topDown));
        TBitmap bitmap;
        bitmap.LoadFromFile(path);
        ASSERT_EQ(bitmap.Width(), width) << c.name;
        ASSERT_EQ(bitmap.Height(), height) << c.name;
        // Only the low 24 bits are compared, so alpha is ignored, and pixels are counted rather
        // than asserted one by one, so one message reports how many of the 143 disagree.
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((bitmap.Image().pixel(x, y) & 0xFFFFFF) != (c.expected(x, y) & 0xFFFFFF))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(PictureFiles, BitmapsRoundTripAndAnEmptyBitmapIsAFileToo)
{
    QTemporaryDir dir;
    TBitmap b(5, 3);
    b.Canvas()->SetPixel(4, 2, clRed);
    b.SaveToFile(dir.filePath("small.bmp"));
    TBitmap back;
    back.LoadFromFile(dir.filePath("small.bmp"));
    EXPECT_EQ(back.Width(), 5);
    EXPECT_EQ(back.Canvas()->Pixel(4, 2), clRed);

    // An empty bitmap is written as a bitmap file of 0 x 0 pixels and
    // reads back empty, replacing what was there.
    TBitmap empty;
    empty.SaveToFile(dir.filePath("empty.bmp"));
    // 54 bytes is the BMP file header (14) plus the info header (40) with no pixel data after
    // them.
    EXPECT_EQ(QFileInfo(dir.filePath("empty.bmp")).size(), 54);
    back.LoadFromFile(dir.filePath("empty.bmp"));
    EXPECT_TRUE(back.Empty());
    EXPECT_EQ(back.Width(), 0);
    EXPECT_EQ(back.Height(), 0);
}

// Sizes are written 16, 48, 32 so the largest is neither first nor last and must be chosen by
// size; colorOf makes each size a different colour, so a pixel shows which image was used.
TEST(PictureFiles, IconsKeepEverySizeAndShowTheLargest)
{
    const auto colorOf = [](int size) { return size == 16 ? qRgb(255, 0, 0) : size == 32 ? qRgb(0, 255, 0) : qRgb(0, 0, 255); };
    // Each icon is built twice, once in each form MakeIco writes according to its last argument.
    for (bool png : {false, true}) {
        TIcon icon;
        icon.LoadFromData(MakeIco({16, 48, 32}, colorOf, png));
        EXPECT_EQ(icon.Width(), 48) << png;
        EXPECT_EQ(icon.Images().size(), 3) << png;
        EXPECT_EQ(icon.Image().pixel(10, 10) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF) << png;
        const QList<QSize> sizes = icon.ToQIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)) && sizes.contains(QSize(48, 48))) << png;
        // The best fit for a title bar is the small image, not the large
        // one scaled down.
        EXPECT_EQ(icon.ToQIcon().pixmap(16, 16).toImage().pixel(5, 5) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF) << png;
    }
    // Written and read again it is an icon still.
    QTemporaryDir dir;
    TIcon icon;
    icon.LoadFromData(MakeIco({32}, colorOf));
    icon.SaveToFile(dir.filePath("one.ico"));
    TIcon back;
    back.LoadFromFile(dir.filePath("one.ico"));
    EXPECT_EQ(back.Width(), 32);
    // Unlike an empty bitmap, an empty icon is not written at all: saving it throws.
    EXPECT_THROW(TIcon().SaveToFile(dir.filePath("none.ico")), EInvalidGraphic);
}

// Each bad file must throw EInvalidGraphic naming its reason and the path; no throw is recorded as
// a failure, and any other exception type escapes and fails the test.
TEST(PictureFiles, BadPicturesAreRefusedAndTheOldPictureStays)
{
    QTemporaryDir dir;
    for (const BadFile& bad : BadPictureFiles()) {
        TBitmap bitmap(3, 2);
        bitmap.Canvas()->SetPixel(1, 1, clLime);
        const QString path = WriteFile(dir.filePath(QString::fromLatin1(bad.name) + ".bmp"), bad.bytes);
        try {
            bitmap.LoadFromFile(path);
            ADD_FAILURE() << bad.name << " was read";
        } catch (const EInvalidGraphic& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(bad.reason))) << bad.name << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(path)) << bad.name;
        }
        // The 3 x 2 bitmap with its lime pixel is checked after the refusal, so a failed load must
        // leave the previous picture whole.
        EXPECT_EQ(bitmap.Width(), 3) << bad.name;
        EXPECT_EQ(bitmap.Canvas()->Pixel(1, 1), clLime) << bad.name;
    }
    for (const BadFile& bad : BadIconFiles()) {
        TIcon icon;
        icon.LoadFromData(MakeIco({24}, [](int) { return qRgb(1, 2, 3); }));
        const QString path = WriteFile(dir.filePath(QString::fromLatin1(bad.name) + ".ico"), bad.bytes);
        try {
            icon.LoadFromFile(path);
            ADD_FAILURE() << bad.name << " was read";
        } catch (const EInvalidGraphic& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(bad.reason))) << bad.name << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(icon.Width(), 24) << bad.name;
        // The bitmap loader meets the same icons through Load.
        EXPECT_THROW(ReadPictureData(bad.bytes), EInvalidGraphic) << bad.name;
    }
}

// Each failure to open or create must raise the matching exception, and the bitmap stays 2 wide
// through all of them.
TEST(PictureFiles, UnreadableAndUnwritablePlacesGiveTheSystemsReason)
{
    QTemporaryDir dir;
    TBitmap bitmap(2, 2);
    try {
        bitmap.LoadFromFile(dir.filePath("missing.bmp"));
        ADD_FAILURE();
    } catch (const EFOpenError& e) {
        // The message is expected to start with the fixed text and the path, with the system's
        // reason following the ". ".
        EXPECT_TRUE(e.Message().startsWith("Cannot open file \"" + dir.filePath("missing.bmp") + "\". ")) << e.Message().toStdString();
    }
    // A directory is a path that exists but cannot be read as a picture, and it too gives
    // EFOpenError.
    EXPECT_THROW(bitmap.LoadFromFile(dir.path()), EFOpenError);
    // A pipe nobody writes to would block the program for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.bmp")).constData(), 0600), 0);
    try {
        bitmap.LoadFromFile(dir.filePath("pipe.bmp"));
        ADD_FAILURE();
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().endsWith("It is not a regular file")) << e.Message().toStdString();
    }
    EXPECT_THROW(TIcon().LoadFromFile(dir.filePath("missing.ico")), EFOpenError);
    try {
        bitmap.SaveToFile(dir.filePath("no/such/folder/x.bmp"));
        ADD_FAILURE();
    } catch (const EFCreateError& e) {
        EXPECT_TRUE(e.Message().startsWith("Cannot create file \"")) << e.Message().toStdString();
    }
    EXPECT_THROW(bitmap.SaveToFile(dir.path()), EFCreateError);
    EXPECT_EQ(bitmap.Width(), 2);

    // A file far too long for a picture is refused by its length, without
    // reading it (the file is sparse: it takes no room on the disc).
    QFile huge(dir.filePath("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(SolidBmp(4, 4, 0));
    // The file keeps the 4 x 4 bitmap at its start and becomes exactly one byte longer than
    // MaxPictureFileSize, so only its length can be the reason for refusing it.
    ASSERT_TRUE(huge.resize(MaxPictureFileSize + 1));
    huge.close();
    try {
        bitmap.LoadFromFile(huge.fileName());
        ADD_FAILURE();
    } catch (const EInvalidGraphic& e) {
        EXPECT_TRUE(e.Message().contains("too long")) << e.Message().toStdString();
    }
}

// Every cut and many random changes of a good bitmap and icon either read
// or are refused with the loader's error: nothing else escapes, nothing
// reads outside the bytes (the sanitizer build watches).
TEST(PictureFiles, DamagedBytesNeverCrashTheLoaders)
{
    // Three bitmaps of 4, 8 and 1 bits and a two-size icon; every damaged copy of each goes to
    // both loaders, so each loader also meets the other format's bytes.
    const QList<QByteArray> goods = {
        MakeBmp(9, 7, 4, kSixteen, [](int x, int y) { return quint32(x ^ y) & 15; }),
        MakeBmp(9, 7, 8, Greys(), [](int x, int y) { return quint32(x * y) & 255; }),
        MakeBmp(9, 7, 1, {0, qRgb(255, 255, 255)}, [](int x, int) { return quint32(x & 1); }),
        MakeIco({16, 8}, [](int s) { return qRgb(s, s, s); }),
    };
    // A fixed seed makes every run damage the same bytes, so a failure repeats.
    QRandomGenerator random(20261216);
    // Qt's decoders complain aloud of every damaged colour table.
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int refused = 0;
    for (const QByteArray& good : goods) {
        QList<QByteArray> damaged;
        // Prefixes in steps of 3 bytes, starting with the empty array at n = 0.
        for (qsizetype n = 0; n < good.size(); n += 3)
            damaged << good.left(n);
        for (int i = 0; i < 300; ++i) {
            QByteArray b = good;
            for (int k = 0; k < 4; ++k)
                b[random.bounded(int(qMin<qsizetype>(b.size(), 80)))] = char(random.bounded(256));
            damaged << b;
        }
        for (const QByteArray& bytes : damaged) {
            try {
                TBitmap bitmap;
                bitmap.LoadFromData(bytes);
            } catch (const EInvalidGraphic&) {
                ++refused;
            }
            try {
                TIcon icon;
                icon.LoadFromData(bytes);
            } catch (const EInvalidGraphic&) {
                ++refused;
            }
        }
    }
    qInstallMessageHandler(old);
    // Not every damaged file has to be refused; refused > 0 shows the damage did reach the
    // loaders' checks.
    EXPECT_GT(refused, 0);
}

// The kind of graphic follows the extension; Bitmap() replaces an icon with its largest image as a
// bitmap, and a failed load keeps the previous graphic.
TEST(PictureObject, KindFollowsTheExtensionAndBitmapConverts)
{
    QTemporaryDir dir;
    const QString ico = WriteFile(dir.filePath("app.ico"), MakeIco({16, 32}, [](int) { return qRgb(0, 0, 255); }));
    const QString bmp = WriteFile(dir.filePath("glyph.bmp"), SolidBmp(6, 4, qRgb(255, 0, 0)));
    int changes = 0;
    TPicture picture;
    picture.OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(picture.Graphic(), nullptr);
    picture.LoadFromFile(ico);
    EXPECT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 32);
    // As a bitmap the icon is its largest image.
    TBitmap* bitmap = picture.Bitmap();
    EXPECT_EQ(bitmap->Width(), 32);
    EXPECT_EQ(bitmap->Canvas()->Pixel(3, 3), clBlue);
    // After the conversion the picture's graphic is that bitmap itself.
    EXPECT_EQ(picture.Graphic(), bitmap);
    picture.LoadFromFile(bmp);
    EXPECT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 6);
    EXPECT_THROW(picture.LoadFromFile(WriteFile(dir.filePath("bad.ico"), "junk")), EInvalidGraphic);
    EXPECT_EQ(picture.Width(), 6);
    // Three or more changes are expected over the loads and the conversion to a bitmap.
    EXPECT_GE(changes, 3);
    // A change of the graphic is a change of the picture.
    const int before = changes;
    picture.Bitmap()->SetWidth(2);
    EXPECT_GT(changes, before);
    // With nothing in it, the picture is written as an empty bitmap.
    TPicture none;
    none.SaveToFile(dir.filePath("none.bmp"));
    TBitmap back(1, 1);
    back.LoadFromFile(dir.filePath("none.bmp"));
    EXPECT_TRUE(back.Empty());
}

// Centred in 100 x 80, the 20 x 10 picture lands at ((100 - 20) / 2, (80 - 10) / 2) = (40, 35);
// with no picture the rectangle is empty.
TEST(PictureObject, ViewCentresOrStretchesWithoutTouchingThePicture)
{
    TImageView view;
    view.resize(100, 80);
    view.SetCenter(true);
    EXPECT_TRUE(view.DestRect().isEmpty());
    view.Picture()->Bitmap()->SetSize(20, 10);
    view.Picture()->Bitmap()->Canvas()->Brush()->SetColor(clRed);
    view.Picture()->Bitmap()->Canvas()->FillRect(QRect(0, 0, 20, 10));
    EXPECT_EQ(view.DestRect(), QRect(40, 35, 20, 10));
    QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(5, 5), QColor(Qt::red));
    view.SetStretch(true);
    // Stretched, the picture fills the whole view, so the corner pixel (5, 5) turns red while the
    // picture itself stays 20 wide.
    EXPECT_EQ(view.DestRect(), view.rect());
    shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(view.Picture()->Width(), 20);
}

TEST(FileDialogs, FiltersAndDefaultExtensions)
{
    // Each "description|patterns" pair becomes "description (patterns)", with ';' turned into a
    // space and *.* into *; a description that already holds its pattern in parentheses is kept
    // unchanged.
    EXPECT_EQ(TOpenDialog::NameFilters("Icons|*.ico|All|*.*"), QStringList({"Icons (*.ico)", "All (*)"}));
    EXPECT_EQ(TOpenDialog::NameFilters("Bitmaps (*.bmp)|*.bmp"), QStringList({"Bitmaps (*.bmp)"}));
    EXPECT_EQ(TOpenDialog::NameFilters("Pictures|*.bmp;*.ico"), QStringList({"Pictures (*.bmp *.ico)"}));
    // A leading "*." or "." is dropped, and *.* yields no extension.
    EXPECT_EQ(TOpenDialog::PlainExtension("*.bmp"), "bmp");
    EXPECT_EQ(TOpenDialog::PlainExtension(".ico"), "ico");
    EXPECT_EQ(TOpenDialog::PlainExtension("*.*"), "");

    QTemporaryDir dir;
    WriteFile(dir.filePath("glyph.bmp"), SolidBmp(2, 2, 0));
    struct Case {
        bool save;
        const char* typed;
        const char* picked;
    } cases[] = {
        {false, "glyph", "glyph.bmp"},
        {false, "photo.png", "photo.png"},
        {true, "out", "out.bmp"},
        {true, "out.BMP", "out.BMP"},
    };
    for (const Case& c : cases) {
        ScriptedModals modals;
        bool seen = false;
        // The script checks the dialog's mode and filters, types the name and accepts; any widget
        // that is not a file dialog gets 0.
        modals.Then([&](QWidget* w) {
            auto* fileDialog = qobject_cast<QFileDialog*>(w);
            if (!fileDialog)
                return 0;
            seen = true;
            EXPECT_EQ(fileDialog->acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            EXPECT_EQ(fileDialog->nameFilters(), QStringList({"Bitmaps (*.bmp)"}));
            fileDialog->selectFile(dir.filePath(c.typed));
            return int(QDialog::Accepted);
        });
        std::unique_ptr<TOpenDialog> dialog(c.save ? new TSaveDialog : new TOpenDialog);
        dialog->Filter = "Bitmaps (*.bmp)|*.bmp";
        dialog->DefaultExt = "*.bmp";
        ASSERT_TRUE(dialog->Execute()) << c.typed;
        EXPECT_TRUE(seen);
        EXPECT_EQ(dialog->FileName, dir.filePath(c.picked)) << c.typed;
    }
    // Cancelled, the name stays as it was.
    ScriptedModals modals;
    TOpenDialog dialog;
    dialog.FileName = "kept";
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "kept");
}

// The script finds the preview pane inside the file dialog, which must be Qt's own rather than the
// native one, and emits currentChanged for each file in turn, recording the caption after each.
TEST(FileDialogs, PicturePreviewShowsThePictureOrWhyNot)
{
    QTemporaryDir dir;
    const QString good = WriteFile(dir.filePath("glyph.bmp"), SolidBmp(24, 16, qRgb(0, 128, 0)));
    const QString big = WriteFile(dir.filePath("big.bmp"), SolidBmp(640, 320, qRgb(0, 0, 255)));
    const QString bad = WriteFile(dir.filePath("bad.bmp"), BadPictureFiles()[5].bytes);
    // Cleared first, so any error reported while browsing would show in the final check.
    ReportedErrors().clear();
    ScriptedModals modals;
    TPicturePreview* preview = nullptr;
    QStringList captions;
    modals.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        preview = dialog ? dialog->findChild<TPicturePreview*>() : nullptr;
        if (!preview)
            return 0;
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        emit dialog->currentChanged(good);
        captions << preview->Caption();
        EXPECT_EQ(preview->Shown().size(), QSize(24, 16));
        emit dialog->currentChanged(big);
        captions << preview->Caption();
        // The 640 x 320 picture is shown at 160 x 80, a quarter in each direction, keeping its
        // shape; the 24 x 16 one is shown at its own size.
        EXPECT_EQ(preview->Shown().size(), QSize(160, 80));
        emit dialog->currentChanged(bad);
        captions << preview->Caption();
        EXPECT_TRUE(preview->Shown().isNull());
        emit dialog->currentChanged(dir.path());
        captions << preview->Caption();
        dialog->selectFile(good);
        return int(QDialog::Accepted);
    });
    TOpenPictureDialog dialog;
    dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
    ASSERT_TRUE(dialog.Execute());
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(captions.size(), 4);
    EXPECT_EQ(captions[0], "24 × 16 pixels");
    EXPECT_EQ(captions[1], "640 × 320 pixels");
    EXPECT_TRUE(captions[2].startsWith("No preview: ")) << captions[2].toStdString();
    // For the bad file the caption is expected to begin "No preview: " and name a size of 100000 ×
    // 100000, and nothing is shown.
    EXPECT_TRUE(captions[2].contains("100000 × 100000")) << captions[2].toStdString();
    // A directory gets an empty caption rather than a reason.
    EXPECT_EQ(captions[3], "");
    // Browsing past a bad file is no error.
    EXPECT_TRUE(ReportedErrors().isEmpty());
    // The file selected by the script is the one the dialog returns.
    EXPECT_EQ(dialog.FileName, good);

    // The save-picture dialog has the pane too.
    ScriptedModals again;
    bool hasPreview = false;
    // The script only looks for the pane and returns 0, so Execute returns false.
    again.Then([&](QWidget* w) {
        hasPreview = w->findChild<TPicturePreview*>() != nullptr;
        return 0;
    });
    TSavePictureDialog save;
    EXPECT_FALSE(save.Execute());
    EXPECT_TRUE(hasPreview);
}

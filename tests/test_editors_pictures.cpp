// The icon and bitmap editors as the inspector's "..." button calls them:
// the icon file dialog loading into the form's icon, and the bitmap dialog
// with Load, Save, Clear, the stretch toggle, OK and Cancel, with the file
// dialogs and the bitmap dialog scripted through the modal seam.
#include "testutil.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "editors/UnBitmapEditor.h"
#include "editors/TunBitmapEditor.h"
#include "editors/TunIconEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "picturefiles.h"
#include "platform/imageview.h"
#include "platform/menus.h"
#include "platform/picturedialog.h"
#include "scriptedmodals.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QImageReader>
#include <QTest>
#include <QToolButton>

using namespace pictures;

namespace {

// A row as the inspector fills it for a class-typed property.
std::unique_ptr<TUnPropertyDesc> RowOf(TObject* instance, const QString& propName)
{
    // Precondition: propName must name a property in the instance's class info, because the lookup
    // result is dereferenced at once. Value is the property's current value as text, which the
    // editors later read back to find the object. HasEditor is set so the row looks as it does
    // when the inspector shows its "..." button.
    const TPropInfo* prop = instance->ClassInfo()->FindProp(propName);
    auto desc = std::make_unique<TUnPropertyDesc>();
    desc->PropName = propName;
    desc->TypeName = prop->PropType->Name;
    desc->Kind = prop->PropType->Kind;
    desc->Value = GetPropValueText(instance, propName);
    desc->HasEditor = true;
    return desc;
}

// A step that picks a file in a file dialog as the user types its name.
ScriptedModals::Step Pick(const QString& path)
{
    // The path is captured by value, so the step still holds it when it runs later, after this
    // function has returned. Any widget that is not a file dialog gets 0 and is not accepted. A
    // file dialog gets the path selected and Accepted returned, so the code under test reads the
    // chosen file from the dialog.
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return 0;
        dialog->selectFile(path);
        return int(QDialog::Accepted);
    };
}

// A real mouse click through QTest, so the button emits clicked and the form's own handlers run,
// as they would for a user.
void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// A step that drives the bitmap dialog while it is shown and answers its
// result, as the dialog's own buttons set it.
ScriptedModals::Step InBitmapDialog(std::function<void(TfUnBitmapEditor*)> actions)
{
    // Only the bitmap editor form is driven; any other widget gets 0. The result is reset to 0
    // first so that only the buttons clicked in actions decide it. Showing the form gives its view
    // a real size, which the tests check through DestRect, grab and isVisible. Any file dialog
    // opened by a click inside actions is answered by the next queued step while this one is still
    // running.
    return [actions](QWidget* w) {
        auto* form = qobject_cast<TfUnBitmapEditor*>(w);
        if (!form)
            return 0;
        form->setResult(0);
        form->show();
        actions(form);
        const int result = form->result();
        form->hide();
        return result;
    };
}

// Masks off the alpha byte so only RGB is compared: qRgb(255, 0, 0) is 0xFFFF0000 and compares as
// 0xFF0000. Every comparison in these tests masks both sides the same way.
QRgb PixelOf(TBitmap* bitmap, int x, int y) { return bitmap->Image().pixel(x, y) & 0xFFFFFF; }

class PictureEditorTest : public ::testing::Test {
protected:
    // The error and modal logs are cleared so that counts in one test do not include entries from
    // an earlier test. The menu item's bitmap starts as an 8 by 6 solid red picture, which is the
    // state Unchanged recognises. A 20 by 10 solid blue .bmp is written to the temporary folder
    // for the tests that load a picture.
    void SetUp() override
    {
        ReportedErrors().clear();
        ModalDialogs().clear();
        item = std::make_unique<TMenuItem>(nullptr);
        item->Bitmap()->SetSize(8, 6);
        item->Bitmap()->Canvas()->Brush()->SetColor(clRed);
        item->Bitmap()->Canvas()->FillRect(QRect(0, 0, 8, 6));
        loaded = WriteFile(dir.filePath("loaded.bmp"), SolidBmp(20, 10, qRgb(0, 0, 255)));
    }

    // The row is built fresh on each call, so its Value describes the bitmap as it is now.
    void Edit()
    {
        auto desc = RowOf(item.get(), "Bitmap");
        const QString value = desc->Value;
        Guard([&] { editor.Edit(desc.get()); });
        // The editor changes the object in place, never the row's value.
        EXPECT_EQ(desc->Value, value);
    }

    // Checks both the width and the bottom-right pixel (7, 5). A cleared, resized or reloaded
    // bitmap fails at least one of the two checks.
    bool Unchanged() { return item->Bitmap()->Width() == 8 && PixelOf(item->Bitmap(), 7, 5) == (qRgb(255, 0, 0) & 0xFFFFFF); }

    // QTemporaryDir removes its folder and every file in it when the fixture is destroyed. The
    // folder therefore lasts for the whole test.
    QTemporaryDir dir;
    std::unique_ptr<TMenuItem> item;
    QString loaded;
    // A separate bitmap editor, not the one the designer registers. The fixture tests therefore
    // need no project manager.
    TunBitmapEditor editor;
};

}  // namespace

TEST(PictureEditors, TheDesignerRegistersBothInTheirPlace)
{
    TempConfig config;
    // Creating the project manager is what sets the global fDesigner that the assertions below
    // read. It is deleted at the end of the test.
    auto* pm = new TfUnProjectManager;
    ASSERT_NE(fDesigner, nullptr);
    ASSERT_NE(fDesigner->FIconEditor, nullptr);
    ASSERT_NE(fDesigner->FBitmapEditor, nullptr);
    const auto& editors = fDesigner->FEditors;
    const auto icon = std::find(editors.begin(), editors.end(), fDesigner->FIconEditor);
    const auto bitmap = std::find(editors.begin(), editors.end(), fDesigner->FBitmapEditor);
    ASSERT_NE(icon, editors.end());
    ASSERT_NE(bitmap, editors.end());
    // The icon editor must come before the bitmap editor in the designer's editor list.
    EXPECT_LT(icon - editors.begin(), bitmap - editors.begin());
    EXPECT_EQ(fDesigner->FIconEditor->FDesigner, fDesigner);

    auto iconRow = RowOf(fDesigner, "Icon");
    EXPECT_EQ(iconRow->TypeName, "TIcon");
    TMenuItem item(nullptr);
    auto bitmapRow = RowOf(&item, "Bitmap");
    EXPECT_EQ(bitmapRow->TypeName, "TBitmap");

    // What the rows show and offer.
    QString text = "as passed";
    // Each row gets a stale entry in Values first. The icon editor's GetValues keeps it, giving a
    // count of 1. The bitmap editor's clears it, giving 0. GetText leaves the icon row's text as
    // it was passed but sets the bitmap row's text to "Bitmap".
    iconRow->Values->Add("kept");
    fDesigner->EditorGetValues(iconRow.get());
    fDesigner->EditorGetText(iconRow.get(), text);
    EXPECT_EQ(text, "as passed");
    EXPECT_EQ(iconRow->Values->Count(), 1);
    bitmapRow->Values->Add("dropped");
    fDesigner->EditorGetValues(bitmapRow.get());
    fDesigner->EditorGetText(bitmapRow.get(), text);
    EXPECT_EQ(text, "Bitmap");
    EXPECT_EQ(bitmapRow->Values->Count(), 0);
    QVariant v = 7;
    const QString value = bitmapRow->Value;
    // SetValue is a no-op for both editors: neither the variant nor the row's text changes.
    fDesigner->EditorSetValue(bitmapRow.get(), v);
    fDesigner->EditorSetValue(iconRow.get(), v);
    EXPECT_EQ(v, QVariant(7));
    EXPECT_EQ(bitmapRow->Value, value);
    delete pm;
}

// The design form's icon: cancelled, nothing changes; a valid icon shows
// on the design surface at once, in every size the file has; a bad file is
// reported and the icon keeps its image.
TEST(PictureEditors, IconEditorLoadsStraightIntoTheFormsIcon)
{
    TempConfig config;
    ReportedErrors().clear();
    QTemporaryDir dir;
    // An icon file with 16, 32 and 48 pixel images, each filled with its own shade of red.
    const QString good = WriteFile(dir.filePath("app.ico"), MakeIco({16, 32, 48}, [](int s) { return qRgb(s * 5, 0, 0); }));
    auto* pm = new TfUnProjectManager;
    TfDesigner* designer = fDesigner;
    auto row = RowOf(designer, "Icon");
    const QString value = row->Value;

    {
        ScriptedModals modals;
        QStringList filters;
        QString suffix;
        // The first dialog is only inspected and then rejected. After the cancel, the form's icon
        // is still empty and the window has no icon.
        modals.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (dialog) {
                filters = dialog->nameFilters();
                suffix = dialog->defaultSuffix();
            }
            return int(QDialog::Rejected);
        });
        designer->EditorEdit(row.get());
        EXPECT_EQ(filters, QStringList({"Icons (*.ico)", "All (*)"}));
        EXPECT_EQ(suffix, "ico");
        EXPECT_TRUE(designer->Icon()->Empty());
        EXPECT_TRUE(designer->Widget()->windowIcon().isNull());
    }
    {
        // Typed without its extension.
        ScriptedModals modals;
        // The name is selected without ".ico"; the dialog's default suffix, checked above, is what
        // turns it into app.ico. The loaded icon reports the largest size in the file, 48.
        modals.Then(Pick(dir.filePath("app")));
        designer->EditorEdit(row.get());
        EXPECT_TRUE(modals.Done());
        EXPECT_EQ(designer->Icon()->Width(), 48);
        const QList<QSize> sizes = designer->Widget()->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)) && sizes.contains(QSize(48, 48)));
        EXPECT_EQ(row->Value, value);
    }
    // This loop depends on the good icon loaded in the block above: after every bad file, the icon
    // must still be 48 wide. Each bad file must also give exactly one reported error that contains
    // its expected reason.
    for (const BadFile& bad : BadIconFiles() + BadPictureFiles()) {
        // Each bad file is saved with an .ico name, so its extension matches the dialog's icon
        // filter.
        const QString path = WriteFile(dir.filePath(QString::fromLatin1(bad.name) + ".ico"), bad.bytes);
        ScriptedModals modals;
        modals.Then(Pick(path));
        ReportedErrors().clear();
        Guard([&] { designer->EditorEdit(row.get()); });
        ASSERT_EQ(ReportedErrors().size(), 1) << bad.name;
        EXPECT_TRUE(ReportedErrors().first().contains(QString::fromUtf8(bad.reason))) << bad.name;
        EXPECT_EQ(designer->Icon()->Width(), 48) << bad.name;
    }
    {
        ScriptedModals modals;
        // A name that does not exist on disk is reported as a failure to open the file. It does
        // not clear the icon.
        modals.Then(Pick(dir.filePath("missing.ico")));
        ReportedErrors().clear();
        Guard([&] { designer->EditorEdit(row.get()); });
        ASSERT_EQ(ReportedErrors().size(), 1);
        EXPECT_TRUE(ReportedErrors().first().startsWith("Cannot open file"));
        EXPECT_EQ(designer->Icon()->Width(), 48);
    }
    delete pm;
}

// A value that names no picture of the editor's class, none ("0") among
// them, is refused with a message before any dialog opens.
TEST(PictureEditors, ValueThatIsNoPictureOfItsClassIsAConversionError)
{
    // Three kinds of value are tested for each editor. Text that is not an integer fails as an
    // integer conversion. "0" names no object. The address of a TFont names an object of the wrong
    // class.
    TunIconEditor icon;
    TunBitmapEditor bitmap;
    TFont font;
    const struct {
        TUnEditorProperty* editor;
        QString value;
        QString message;
    } cases[] = {
        {&icon, "abc", "'abc' is not a valid integer value"},
        {&bitmap, "abc", "'abc' is not a valid integer value"},
        {&icon, "0", "'0' does not refer to a TIcon"},
        {&bitmap, "0", "'0' does not refer to a TBitmap"},
        {&icon, ObjectToText(&font), QStringLiteral("'%1' does not refer to a TIcon").arg(ObjectToText(&font))},
        {&bitmap, ObjectToText(&font), QStringLiteral("'%1' does not refer to a TBitmap").arg(ObjectToText(&font))},
    };
    // The modal log is cleared before the loop and checked afterwards. This shows the error is
    // raised before any dialog is shown.
    ModalDialogs().clear();
    for (const auto& c : cases) {
        TUnPropertyDesc row;
        row.Value = c.value;
        try {
            c.editor->Edit(&row);
            // Reached only if Edit returned without throwing.
            ADD_FAILURE() << c.value.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_TRUE(ModalDialogs().isEmpty());
}

TEST_F(PictureEditorTest, DialogLooksAsItShould)
{
    ScriptedModals modals;
    modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
        EXPECT_EQ(form->windowTitle(), "Bitmap");
        EXPECT_EQ(form->size(), QSize(432, 380));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        EXPECT_EQ(form->minimumSize(), form->maximumSize());
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(form->BitBtn1), static_cast<QAbstractButton*>(form->BitBtn2),
                                   static_cast<QAbstractButton*>(form->BitBtn3), static_cast<QAbstractButton*>(form->BitBtn4),
                                   static_cast<QAbstractButton*>(form->BitBtn5), static_cast<QAbstractButton*>(form->SpeedButton1)})
            EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
        EXPECT_EQ(form->BitBtn3->text(), "Load");
        EXPECT_EQ(form->BitBtn4->text(), "Save");
        EXPECT_EQ(form->BitBtn5->text(), "Clear");
        EXPECT_TRUE(form->SpeedButton1->isCheckable());
        EXPECT_TRUE(form->Image1->Center());
        EXPECT_FALSE(form->Image1->Stretch());
        // The working copy starts as a copy of the property's bitmap.
        EXPECT_EQ(form->Image1->Picture()->Width(), 8);
        // The view holds its own bitmap, separate from the property's. Load and Clear change only
        // this working copy until OK.
        EXPECT_NE(form->Image1->Picture()->Bitmap(), item->Bitmap());
        // BitBtn2 is the button the other tests use as Cancel, so the property must stay as it
        // was.
        Click(form->BitBtn2);
    }));
    Edit();
    EXPECT_TRUE(modals.Done());
    EXPECT_TRUE(Unchanged());
}

TEST_F(PictureEditorTest, EmptyBitmapWithOkStaysEmpty)
{
    // A 0 by 0 bitmap checks that OK copies an empty working copy back without giving it a size.
    item->Bitmap()->SetSize(0, 0);
    ScriptedModals modals;
    modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
        EXPECT_TRUE(form->Image1->DestRect().isEmpty());
        EXPECT_TRUE(form->Image1->Picture()->Bitmap()->Empty());
        Click(form->BitBtn1);
    }));
    Edit();
    EXPECT_TRUE(item->Bitmap()->Empty());
    EXPECT_EQ(item->Bitmap()->Width(), 0);
    EXPECT_EQ(item->Bitmap()->Height(), 0);
}

TEST_F(PictureEditorTest, ClearEmptiesOnlyWithOk)
{
    // The same script runs twice: first ending with Cancel (BitBtn2), then with OK (BitBtn1).
    // Clear empties the working copy at once, but the property changes only in the OK run.
    for (bool ok : {false, true}) {
        ScriptedModals modals;
        modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
            Click(form->BitBtn5);
            EXPECT_TRUE(form->Image1->Picture()->Bitmap()->Empty());
            EXPECT_TRUE(Unchanged());
            Click(ok ? form->BitBtn1 : form->BitBtn2);
        }));
        Edit();
        if (ok) {
            EXPECT_EQ(item->Bitmap()->Width(), 0);
            EXPECT_EQ(item->Bitmap()->Height(), 0);
        } else {
            EXPECT_TRUE(Unchanged());
        }
    }
}

TEST_F(PictureEditorTest, LoadThenOkGivesTheLoadedPicture)
{
    ScriptedModals modals;
    QString filter, suffix;
    bool preview = false;
    // Steps are used in the order the modals open. The bitmap dialog opens first; its Load click
    // then opens the file dialog, which takes the second step.
    modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
        Click(form->BitBtn3);
        EXPECT_EQ(form->Image1->Picture()->Width(), 20);
        // Loaded into the working copy only.
        EXPECT_TRUE(Unchanged());
        Click(form->BitBtn1);
    }));
    modals.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return 0;
        filter = dialog->nameFilters().join('|');
        suffix = dialog->defaultSuffix();
        // The file dialog must contain the picture preview widget.
        preview = dialog->findChild<TPicturePreview*>() != nullptr;
        // Typed without its extension.
        dialog->selectFile(dir.filePath("loaded"));
        return int(QDialog::Accepted);
    });
    Edit();
    EXPECT_TRUE(modals.Done());
    // Bitmaps first, then every format the reader decodes, then any file.
    const QStringList filters = filter.split('|');
    ASSERT_EQ(filters.size(), 3) << filter.toStdString();
    EXPECT_EQ(filters[0], "Bitmaps (*.bmp)");
    EXPECT_TRUE(filters[1].startsWith("Pictures (*.bmp ")) << filters[1].toStdString();
    // Keeps the text between the first '(' and the closing ')' and splits it into patterns. For
    // example, "Pictures (*.bmp *.png)" becomes "*.bmp" and "*.png".
    const QStringList pictures = filters[1].section('(', 1).chopped(1).split(' ');
    // Every format QImageReader reports must appear, lower-cased, among the Pictures patterns.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        EXPECT_TRUE(pictures.contains(QStringLiteral("*.%1").arg(QString::fromLatin1(format).toLower()))) << format.constData();
    EXPECT_EQ(filters[2], "All files (*)");
    EXPECT_EQ(suffix, "bmp");
    EXPECT_TRUE(preview);
    EXPECT_EQ(item->Bitmap()->Width(), 20);
    EXPECT_EQ(item->Bitmap()->Height(), 10);
    EXPECT_EQ(PixelOf(item->Bitmap(), 19, 9), qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// A typed name of another format, or an icon, is read and becomes a
// bitmap: OK gives the property the picture the user saw.
TEST_F(PictureEditorTest, PictureOfAnotherFormatBecomesTheBitmapShown)
{
    QImage png(12, 7, QImage::Format_RGB32);
    png.fill(QColor(0, 160, 0));
    ASSERT_TRUE(png.save(dir.filePath("photo.png")));
    // The icon's 16 pixel image is black and its 32 pixel image is yellow. The expected 32 by 32
    // yellow bitmap therefore shows that the largest image in the icon is the one converted.
    const QString ico = WriteFile(dir.filePath("app.ico"), MakeIco({16, 32}, [](int s) { return s == 32 ? qRgb(255, 255, 0) : qRgb(0, 0, 0); }));
    struct Case {
        QString path;
        QSize size;
        QRgb color;
    } cases[] = {{dir.filePath("photo.png"), QSize(12, 7), qRgb(0, 160, 0)}, {ico, QSize(32, 32), qRgb(255, 255, 0)}};
    for (const Case& c : cases) {
        ScriptedModals modals;
        QImage shown;
        modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
            Click(form->BitBtn3);
            // The view is grabbed before OK, so its centre pixel shows what the user saw. It is
            // compared with the colour the property receives.
            shown = form->Image1->grab().toImage();
            Click(form->BitBtn1);
        }));
        modals.Then(Pick(c.path));
        Edit();
        EXPECT_EQ(QSize(item->Bitmap()->Width(), item->Bitmap()->Height()), c.size) << c.path.toStdString();
        EXPECT_EQ(PixelOf(item->Bitmap(), 3, 3), c.color & 0xFFFFFF) << c.path.toStdString();
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2) & 0xFFFFFF, c.color & 0xFFFFFF);
    }
}

TEST_F(PictureEditorTest, SaveWritesTheWorkingCopyAfterLoadOrClear)
{
    ScriptedModals modals;
    QString saveFilter;
    modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
        // The modals open in this order: the bitmap dialog, Save, Load, Save and Save. This
        // matches the five steps queued below.
        Click(form->BitBtn4);  // the property's own picture
        Click(form->BitBtn3);
        Click(form->BitBtn4);  // after Load
        Click(form->BitBtn5);
        Click(form->BitBtn4);  // after Clear
        Click(form->BitBtn2);
    }));
    modals.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return 0;
        saveFilter = dialog->nameFilters().join('|');
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // "first" is typed without an extension, and the file is later read back as first.bmp.
        dialog->selectFile(dir.filePath("first"));
        return int(QDialog::Accepted);
    });
    modals.Then(Pick(loaded));
    modals.Then(Pick(dir.filePath("second.bmp")));
    modals.Then(Pick(dir.filePath("third.bmp")));
    Edit();
    EXPECT_TRUE(modals.Done());
    // A bitmap is written whatever the name: no other picture format.
    EXPECT_EQ(saveFilter, "Bitmaps (*.bmp)|All files (*)");
    // third starts at 1 by 1, so finding it empty after loading shows that third.bmp really holds
    // an empty bitmap.
    TBitmap first, second, third(1, 1);
    first.LoadFromFile(dir.filePath("first.bmp"));
    EXPECT_EQ(first.Width(), 8);
    EXPECT_EQ(PixelOf(&first, 0, 0), qRgb(255, 0, 0) & 0xFFFFFF);
    second.LoadFromFile(dir.filePath("second.bmp"));
    EXPECT_EQ(second.Width(), 20);
    EXPECT_EQ(PixelOf(&second, 0, 0), qRgb(0, 0, 255) & 0xFFFFFF);
    third.LoadFromFile(dir.filePath("third.bmp"));
    EXPECT_TRUE(third.Empty());
    // Cancelled at the end: the property is as it was.
    EXPECT_TRUE(Unchanged());
}

TEST_F(PictureEditorTest, StretchChangesOnlyTheView)
{
    // The centred view is grabbed before the first toggle, and the stretched view after it.
    QImage centred, stretched;
    QRect centredRect, stretchedRect, viewRect;
    ScriptedModals modals;
    modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
        Click(form->BitBtn3);
        centredRect = form->Image1->DestRect();
        centred = form->Image1->grab().toImage();
        Click(form->SpeedButton1);
        EXPECT_TRUE(form->SpeedButton1->isChecked());
        stretchedRect = form->Image1->DestRect();
        viewRect = form->Image1->rect();
        stretched = form->Image1->grab().toImage();
        EXPECT_EQ(form->Image1->Picture()->Width(), 20);
        // Toggling back must give the centred rectangle again. The final toggle leaves stretch on
        // when OK is clicked.
        Click(form->SpeedButton1);
        EXPECT_FALSE(form->SpeedButton1->isChecked());
        EXPECT_EQ(form->Image1->DestRect(), centredRect);
        Click(form->SpeedButton1);
        Click(form->BitBtn1);
    }));
    modals.Then(Pick(loaded));
    Edit();
    // Centred, the 20 by 10 picture sits at its own size in the middle of the view. Stretched, it
    // fills the whole view rectangle.
    EXPECT_EQ(centredRect.size(), QSize(20, 10));
    EXPECT_EQ(centredRect.center(), viewRect.center());
    EXPECT_EQ(stretchedRect, viewRect);
    const QRgb blue = qRgb(0, 0, 255) & 0xFFFFFF;
    // Pixel (2, 2) lies outside the centred 20 by 10 picture in this larger view, so it is not
    // blue. It is blue once the picture is stretched.
    EXPECT_NE(centred.pixel(2, 2) & 0xFFFFFF, blue);
    EXPECT_EQ(stretched.pixel(2, 2) & 0xFFFFFF, blue);
    // Copied back as loaded, whatever the view showed.
    EXPECT_EQ(item->Bitmap()->Width(), 20);
    EXPECT_EQ(item->Bitmap()->Height(), 10);
}

// A bad file at Load is reported; the dialog stays open with its working
// copy, and the property is untouched whatever the dialog ends with.
TEST_F(PictureEditorTest, BadPictureFilesKeepTheWorkingCopy)
{
    // Both lists of bad files are used, plus a missing file. The missing file has empty bytes and
    // is never written, so opening it fails.
    QList<BadFile> files = BadPictureFiles() + BadIconFiles();
    files.append({"missing file", QByteArray(), "Cannot open file"});
    for (const BadFile& bad : files) {
        const bool missing = QByteArray(bad.name) == "missing file";
        const QString path = missing ? dir.filePath("missing.bmp")
                                     : WriteFile(dir.filePath(QString::fromLatin1(bad.name) + ".bmp"), bad.bytes);
        ReportedErrors().clear();
        ScriptedModals modals;
        modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
            // After a failed Load, the dialog stays visible with result 0. Its working copy is
            // still the property's 8 by 6 red picture.
            Click(form->BitBtn3);
            EXPECT_TRUE(form->isVisible()) << bad.name;
            EXPECT_EQ(form->result(), 0) << bad.name;
            EXPECT_EQ(form->Image1->Picture()->Width(), 8) << bad.name;
            EXPECT_EQ(PixelOf(form->Image1->Picture()->Bitmap(), 0, 0), qRgb(255, 0, 0) & 0xFFFFFF) << bad.name;
            // OK copies back the working copy, which is still the original picture. So the
            // property passes Unchanged even though the dialog ended with OK.
            Click(form->BitBtn1);
        }));
        modals.Then(Pick(path));
        Edit();
        ASSERT_EQ(ReportedErrors().size(), 1) << bad.name;
        EXPECT_TRUE(ReportedErrors().first().contains(QString::fromUtf8(bad.reason))) << bad.name << ": "
                                                                                      << ReportedErrors().first().toStdString();
        EXPECT_TRUE(Unchanged()) << bad.name;
    }
}

TEST_F(PictureEditorTest, SaveToAPlaceThatCannotBeWrittenIsReported)
{
    ScriptedModals modals;
    modals.Then(InBitmapDialog([&](TfUnBitmapEditor* form) {
        // The chosen path is in folders that do not exist, so writing it fails. The failure is
        // reported while the dialog stays open.
        Click(form->BitBtn4);
        EXPECT_TRUE(form->isVisible());
        Click(form->BitBtn5);
        Click(form->BitBtn1);
    }));
    modals.Then(Pick(dir.filePath("no/such/folder/out.bmp")));
    Edit();
    ASSERT_EQ(ReportedErrors().size(), 1);
    EXPECT_TRUE(ReportedErrors().first().startsWith("Cannot create file \"" + dir.filePath("no/such/folder/out.bmp")));
    // The dialog went on: Clear and OK still took effect.
    EXPECT_TRUE(item->Bitmap()->Empty());
}

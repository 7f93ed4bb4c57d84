// The font editor and its dialog, driven as the inspector's "..." button
// drives them: Edit with a row whose value is the font's address, the
// dialog scripted through the modal seam with real mouse and key input.
#include "clipboardcases.h"
#include "editordialogs.h"

#include "editors/TunFontEditor.h"
#include "editors/UnFontEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/colorbox.h"
#include "platform/spinedit.h"
#include "platform/stdctrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using ScriptedFontDialog = Scripted<TfUnFontEditor>;

// An installed family that no other family begins with, so that typing it
// completes to nothing else.
QString LoneFamily()
{
    // A family qualifies only if no other family starts with it, ignoring case, and if it has an
    // upper-case letter. Typing its lower-case spelling then tests that the match ignores case and
    // keeps the family's own spelling.
    const QStringList families = Screen->Fonts();
    for (const QString& f : families) {
        bool prefixOfOther = false;
        for (const QString& g : families)
            if (g != f && g.startsWith(f, Qt::CaseInsensitive))
                prefixOfOther = true;
        if (!prefixOfOther && f.compare(f.toLower()) != 0)
            return f;
    }
    // Empty when no installed family qualifies; the caller asserts against that.
    return {};
}

class FontEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared so that each test checks only the errors its own steps report.
        ReportedErrors().clear();
        form = new TForm(nullptr);
        button = new TButton(form);
        button->SetParent(form);
        // The button's own font, so changes accepted by OK show on the button's widget.
        font = button->Font();
        desc.PropName = QStringLiteral("Font");
        desc.TypeName = QStringLiteral("TFont");
        desc.Kind = tkClass;
        desc.Instance = button;
        // The row is filled by hand as a class-kind Font row whose value is the font's address.
        desc.Value = ObjectToText(font);
        desc.HasEditor = true;
    }
    void TearDown() override { delete form; }

    TForm* form = nullptr;
    TButton* button = nullptr;
    TFont* font = nullptr;
    TUnPropertyDesc desc;
    TunFontEditor editor;
};

}  // namespace

TEST_F(FontEditorTest, ServesTFontOfClassKindAndListsTheScreenFonts)
{
    EXPECT_EQ(editor.GetTypeName(), "TFont");
    EXPECT_EQ(editor.GetPropName(), "");
    EXPECT_EQ(editor.GetTypeKind(), tkClass);
    // A leftover entry shows that GetValues replaces the list with exactly the screen fonts rather
    // than appending to it.
    desc.Values->Add(QStringLiteral("stale"));
    editor.GetValues(&desc);
    EXPECT_EQ(desc.Values->ToStringList(), Screen->Fonts());
    EXPECT_EQ(editor.FCharsetNames.Count(), 18);
    EXPECT_EQ(editor.FCharsetNames.Get(0), "ANSI_CHARSET");
    EXPECT_EQ(editor.FCharsetNames.Get(17), "OEM_CHARSET");
    QString text = QStringLiteral("as passed");
    // GetText leaves the text it is given unchanged.
    editor.GetText(&desc, text);
    EXPECT_EQ(text, "as passed");
}

TEST_F(FontEditorTest, OpensWithEveryAttributeShownAndThePreviewInThatFont)
{
    // The first screen font is used because it is sure to be in the name box's list.
    const QString family = Screen->Fonts().value(0);
    ASSERT_FALSE(family.isEmpty()) << "no screen fonts";
    font->SetName(family);
    font->SetCharset(DEFAULT_CHARSET);
    font->SetColor(clRed);
    font->SetHeight(-11);
    font->SetPitch(fpDefault);
    font->SetStyle(TFontStyles{fsBold});
    TFont before;
    // A copy taken before the dialog opens, for comparison once it has closed.
    before.Assign(font);

    ScriptedFontDialog script([&](TfUnFontEditor* d) {
        EXPECT_EQ(d->windowTitle(), "The are fonts");
        EXPECT_EQ(d->size(), QSize(494, 257));
        EXPECT_EQ(d->ComboBox1->currentText(), family);
        EXPECT_EQ(d->ComboBox1->itemText(d->ComboBox1->currentIndex()), family);
        EXPECT_EQ(d->ComboBox1->count(), Screen->Fonts().size());
        EXPECT_EQ(d->ComboBox2->currentText(), "DEFAULT_CHARSET");
        // DEFAULT_CHARSET sits at index 1 of the character set list, right after ANSI_CHARSET.
        EXPECT_EQ(d->ComboBox2->currentIndex(), 1);
        EXPECT_EQ(d->ColorBox1->Selected(), clRed);
        EXPECT_EQ(d->SpinEdit1->Text(), "-11");
        EXPECT_EQ(d->SpinEdit2->Text(), "8");
        EXPECT_EQ(d->ComboBox3->currentText(), "fpDefault");
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_FALSE(d->CheckBox2->isChecked());
        EXPECT_FALSE(d->CheckBox3->isChecked());
        EXPECT_FALSE(d->CheckBox4->isChecked());
        EXPECT_TRUE(d->PreviewFont()->Equals(&before));
        EXPECT_TRUE(d->Memo1->font().bold());
        // The preview's pixel size is the magnitude of the negative Height, 11 for -11.
        EXPECT_EQ(d->Memo1->font().pixelSize(), 11);
        EXPECT_EQ(d->Memo1->toPlainText(), "Only do not speak me about the French rolls and tea");
        const QStringList captions = {d->Label1->text(), d->Label2->text(), d->Label3->text(), d->Label4->text(),
                                      d->Label5->text(), d->Label6->text(), d->Label7->text(), d->Label8->text()};
        EXPECT_EQ(captions, QStringList({"Name :", "Charset :", "Color :", "Height :", "Pitch :", "Size :", "Stype :", "Test :"}));
        ClickOk(d);
    });
    editor.Edit(&desc);
    EXPECT_EQ(script.Runs, 1);
    EXPECT_TRUE(script.Dialog.isNull()) << "the dialog is freed";
    EXPECT_TRUE(font->Equals(&before)) << "OK without a change leaves the font as it was";
    EXPECT_EQ(desc.Value, ObjectToText(font));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(FontEditorTest, ANameNotInstalledLeavesTheNameBoxAloneAndOkKeepsTheName)
{
    font->SetName(QStringLiteral("No Such Family Anywhere"));
    font->SetCharset(163);
    ScriptedFontDialog script([&](TfUnFontEditor* d) {
        // A name that is not installed selects nothing, so the box keeps its design-time text and
        // index -1. Character set 163 has no identifier and does the same to the second box.
        EXPECT_EQ(d->ComboBox1->currentText(), "ComboBox1");
        EXPECT_EQ(d->ComboBox1->currentIndex(), -1);
        // 163 has no identifier.
        EXPECT_EQ(d->ComboBox2->currentText(), "ComboBox2");
        EXPECT_EQ(d->ComboBox2->currentIndex(), -1);
        // The preview still carries the uninstalled name, which is why OK writes it back
        // unchanged.
        EXPECT_EQ(d->PreviewFont()->Name(), "No Such Family Anywhere");
        QTest::mouseClick(d->CheckBox2, Qt::LeftButton);
        ClickOk(d);
    });
    editor.Edit(&desc);
    EXPECT_EQ(font->Name(), "No Such Family Anywhere");
    EXPECT_EQ(font->Charset(), 163);
    EXPECT_TRUE(font->Style().Contains(fsItalic));
}

TEST_F(FontEditorTest, UntickingBoldAppliesOnOkOnlyAndTheControlShowsItAtOnce)
{
    font->SetStyle(TFontStyles{fsBold, fsUnderline});
    ASSERT_TRUE(button->Widget()->font().bold());
    // Cancel runs first, so on that pass the font is still bold; only the OK pass takes bold away.
    // Underline stays in both passes.
    for (const bool ok : {false, true}) {
        ScriptedFontDialog script([&](TfUnFontEditor* d) {
            QTest::mouseClick(d->CheckBox1, Qt::LeftButton);
            EXPECT_FALSE(d->CheckBox1->isChecked());
            EXPECT_FALSE(d->PreviewFont()->Style().Contains(fsBold));
            EXPECT_FALSE(d->Memo1->font().bold()) << "the preview follows at once";
            ok ? ClickOk(d) : ClickCancel(d);
        });
        editor.Edit(&desc);
        EXPECT_EQ(script.Runs, 1);
        EXPECT_EQ(font->Style().Contains(fsBold), !ok);
        EXPECT_TRUE(font->Style().Contains(fsUnderline));
        EXPECT_EQ(button->Widget()->font().bold(), !ok);
        // Setting the control's font through the editor leaves ParentFont off.
        EXPECT_FALSE(button->ParentFont());
    }
}

TEST_F(FontEditorTest, SizeAndHeightAreOneQuantityAndTheLaterChangeWins)
{
    // In these pairs, height is minus four-thirds of size: size 12 gives -16, and -20 gives 15.
    // For -14 the size is 10.5, shown as 11, while the height box keeps -14. The last box typed
    // into decides what OK writes: -20, that is size 15.
    ScriptedFontDialog script([&](TfUnFontEditor* d) {
        TypeInto(d->SpinEdit2, QStringLiteral("12"));
        EXPECT_EQ(d->PreviewFont()->Height(), -16);
        EXPECT_EQ(d->SpinEdit1->Text(), "-16") << "the height box shows the same quantity";
        TypeInto(d->SpinEdit1, QStringLiteral("-20"));
        EXPECT_EQ(d->PreviewFont()->Height(), -20);
        EXPECT_EQ(d->SpinEdit2->Text(), "15");
        // An odd height keeps what was typed although its size rounds.
        TypeInto(d->SpinEdit1, QStringLiteral("-14"));
        EXPECT_EQ(d->SpinEdit1->Text(), "-14");
        EXPECT_EQ(d->SpinEdit2->Text(), "11");
        TypeInto(d->SpinEdit1, QStringLiteral("-20"));
        ClickOk(d);
    });
    editor.Edit(&desc);
    EXPECT_EQ(font->Height(), -20);
    EXPECT_EQ(font->Size(), 15);
}

TEST_F(FontEditorTest, OddHeightsOpenAsTheyAre)
{
    // Opening must not round an odd height through the size; -14 stays -14 in both the preview and
    // the font.
    font->SetHeight(-14);
    ScriptedFontDialog script([&](TfUnFontEditor* d) {
        EXPECT_EQ(d->SpinEdit1->Text(), "-14");
        EXPECT_EQ(d->SpinEdit2->Text(), "11");
        EXPECT_EQ(d->PreviewFont()->Height(), -14);
        ClickOk(d);
    });
    editor.Edit(&desc);
    EXPECT_EQ(font->Height(), -14);
}

TEST_F(FontEditorTest, EveryControlChangesThePreviewAndOkCopiesAll)
{
    const QString family = LoneFamily();
    ASSERT_FALSE(family.isEmpty());
    ScriptedFontDialog script([&](TfUnFontEditor* d) {
        // A typed name applies only when it is an installed family, in any
        // letter case; the family keeps its own spelling.
        TypeInto(d->ComboBox1->lineEdit(), QStringLiteral("Zq No Family"));
        EXPECT_EQ(d->PreviewFont()->Name(), "MS Sans Serif");
        TypeInto(d->ComboBox1->lineEdit(), family.toLower());
        EXPECT_EQ(d->PreviewFont()->Name(), family);
        // Typed character sets apply when they are identifiers.
        TypeInto(d->ComboBox2->lineEdit(), QStringLiteral("163"));
        EXPECT_EQ(d->PreviewFont()->Charset(), DEFAULT_CHARSET);
        TypeInto(d->ComboBox2->lineEdit(), QStringLiteral("RUSSIAN_CHARSET"));
        EXPECT_EQ(d->PreviewFont()->Charset(), 204);
        d->ComboBox2->setCurrentIndex(d->ComboBox2->findText(QStringLiteral("GREEK_CHARSET")));
        EXPECT_EQ(d->PreviewFont()->Charset(), 161);
        Choose(d->ColorBox1, clNavy);
        EXPECT_EQ(d->PreviewFont()->Color(), clNavy);
        EXPECT_EQ(d->Memo1->palette().color(QPalette::Text), ColorToQColor(clNavy));
        // Index 2 of the pitch list is fpFixed.
        d->ComboBox3->setCurrentIndex(2);
        EXPECT_EQ(d->PreviewFont()->Pitch(), fpFixed);
        // Bold was never set, so ticking the other three boxes gives exactly italic, underline and
        // strikeout.
        for (QCheckBox* box : {d->CheckBox2, d->CheckBox3, d->CheckBox4})
            QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(d->PreviewFont()->Style(), (TFontStyles{fsItalic, fsUnderline, fsStrikeOut}));
        EXPECT_TRUE(d->Memo1->font().strikeOut());
        ClickOk(d);
    });
    editor.Edit(&desc);
    EXPECT_EQ(font->Name(), family);
    EXPECT_EQ(font->Charset(), 161);
    EXPECT_EQ(font->Color(), clNavy);
    EXPECT_EQ(font->Pitch(), fpFixed);
    EXPECT_EQ(font->Style(), (TFontStyles{fsItalic, fsUnderline, fsStrikeOut}));
    // OK also reaches the button's real widget, not just the font object.
    EXPECT_EQ(button->Widget()->font().family(), family);
}

TEST_F(FontEditorTest, ClosingAnyOtherWayChangesNothing)
{
    TFont before;
    before.Assign(font);
    ScriptedFontDialog script([&](TfUnFontEditor* d) {
        TypeInto(d->SpinEdit2, QStringLiteral("30"));
        QTest::mouseClick(d->CheckBox1, Qt::LeftButton);
        // Closing the window, rather than Cancel, is the other way out, and it too must discard
        // the changed size and style.
        d->close();
    });
    editor.Edit(&desc);
    EXPECT_EQ(script.Runs, 1);
    EXPECT_TRUE(font->Equals(&before));
}

TEST_F(FontEditorTest, ABadValueRaisesTheConversionErrorBeforeAnyDialog)
{
    // If any case opened the dialog, the script would click OK, and Runs would no longer be 0.
    ScriptedFontDialog script([&](TfUnFontEditor* d) { ClickOk(d); });
    const struct {
        const char* value;
        const char* message;
    } cases[] = {
        {"abc", "'abc' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"0", "'0' does not refer to a TFont"},
    };
    // An empty value and a zero address each fail with their own message before any dialog exists.
    for (const auto& c : cases) {
        desc.Value = QString::fromLatin1(c.value);
        try {
            editor.Edit(&desc);
            ADD_FAILURE() << c.value;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // A live object of another class is not taken for a font.
    desc.Value = ObjectToText(button->Constraints());
    EXPECT_THROW(editor.Edit(&desc), EConvertError);
    EXPECT_EQ(script.Runs, 0);
}

// Whatever the clipboard holds, a paste into the Test box or the name box
// inserts its text or nothing, and the dialog goes on working.
TEST_F(FontEditorTest, PastingAnyClipboardContentIntoTheBoxesIsSafe)
{
    TFont before;
    before.Assign(font);
    // The same paste cases are run on the multi-line Test box and on the name box's line editor.
    ScriptedFontDialog script([&](TfUnFontEditor* d) {
        clipboardcases::PasteEveryCase(
            d->Memo1, [d] { return d->Memo1->toPlainText(); }, [d](const QString& t) { d->Memo1->setPlainText(t); }, false);
        QLineEdit* name = d->ComboBox1->lineEdit();
        clipboardcases::PasteEveryCase(
            name, [name] { return name->text(); }, [name](const QString& t) { name->setText(t); }, true);
        // Ticking underline after all the pastes shows that the preview still follows the
        // controls.
        QTest::mouseClick(d->CheckBox3, Qt::LeftButton);
        EXPECT_TRUE(d->PreviewFont()->Style().Contains(fsUnderline));
        ClickCancel(d);
    });
    editor.Edit(&desc);
    EXPECT_EQ(script.Runs, 1);
    EXPECT_TRUE(font->Equals(&before));
    // Cancel leaves the font as it was, and no paste reported an error.
    EXPECT_EQ(ReportedErrors(), QStringList());
}

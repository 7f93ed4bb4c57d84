// The strings editor on live components: OK replaces the lines, Cancel and
// closing keep them; the window's actions, menus, tool bar and context menu
// with their enabled states; files, printing and printer set-up through
// the modal seam.
#include "clipboardcases.h"
#include "testutil.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "editors/StringsPrinting.h"
#include "editors/TunStringsEditor.h"
#include "editors/UnStringsEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/extctrls.h"
#include "platform/richedit.h"
#include "platform/stdctrls.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include <deque>

#include <sys/stat.h>

namespace {

using Script = std::function<int(QWidget*)>;

// Scripts the modal seam: each dialog the code runs takes the next script;
// a dialog without one is cancelled and recorded.
class ScriptedDialogs {
public:
    // Saves the runner in place and installs one that captures this, so the object must outlive
    // every modal call made while it is installed. The class name goes into Seen before the queue
    // is checked, so dialogs that get no script are recorded too.
    ScriptedDialogs()
    {
        FOld = Application->ModalRunner;
        Application->ModalRunner = [this](QWidget* dialog) {
            Seen << dialog->metaObject()->className();
            // With no script left, the dialog is answered Rejected, which the code under test
            // treats as a cancel.
            if (FScripts.empty())
                return int(QDialog::Rejected);
            // Scripts are used first in, first out: the first Then answers the first dialog that
            // runs.
            Script script = std::move(FScripts.front());
            FScripts.pop_front();
            return script(dialog);
        };
    }
    // Puts the saved runner back, so a ScriptedDialogs made inside a loop scopes its scripts to
    // one pass.
    ~ScriptedDialogs() { Application->ModalRunner = FOld; }
    void Then(Script script) { FScripts.push_back(std::move(script)); }
    // True once every queued script has been used; tests check it to prove the expected dialog
    // really ran.
    bool Done() const { return FScripts.empty(); }
    // Class names of all dialogs run through the seam, in order, including those cancelled for
    // lack of a script.
    QStringList Seen;

private:
    std::function<int(QWidget*)> FOld;
    std::deque<Script> FScripts;
};

// A wrong dialog type records a failure but does not stop the test, and the null result is
// returned; callers that go on using it must check it.
template <class T>
T* As(QWidget* w)
{
    T* t = qobject_cast<T*>(w);
    EXPECT_NE(t, nullptr) << "unexpected dialog " << w->metaObject()->className();
    return t;
}

// A file dialog answered with a file name, as a user would choose it.
Script ChooseFile(const QString& fileName)
{
    // The chosen name is put into the dialog before Accepted is returned, so the code under test
    // reads it back from the dialog as it would after a real choice.
    return [fileName](QWidget* w) {
        auto* dialog = As<QFileDialog>(w);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->selectFile(fileName);
        return int(QDialog::Accepted);
    };
}

// A QStringList lets gtest compare and print the whole list, entry by entry.
QStringList ListOf(TStrings* strings) { return strings->ToStringList(); }

// A form of the component library with one component of each class whose
// string list the editor serves.
class StringsEditorTest : public ::testing::Test {
protected:
    // Clearing the reported errors and the clipboard keeps a previous test's messages and
    // clipboard text from changing error checks or whether Paste is enabled.
    void SetUp() override
    {
        ReportedErrors().clear();
        QGuiApplication::clipboard()->clear();
        Form = Create<TForm>(nullptr);
        Form->SetBounds(20, 20, 500, 400);
        Memo = Add<TMemo>("Memo1");
        ListBox = Add<TListBox>("ListBox1");
        ComboBox = Add<TComboBox>("ComboBox1");
        RadioGroup = Add<TRadioGroup>("RadioGroup1");
    }
    void TearDown() override { delete Form; }

    // The form is both owner and parent, so each component shows on the form and is freed when
    // TearDown deletes the form.
    template <class T>
    T* Add(const char* name)
    {
        auto* c = new T(Form);
        c->SetParent(Form);
        c->SetName(QString::fromLatin1(name));
        return c;
    }

    // The row the inspector would pass for a string-list property.
    std::unique_ptr<TUnPropertyDesc> Row(TStrings* strings, const QString& propName = QStringLiteral("Lines"))
    {
        // The value is the text form of the list object itself; the editor turns it back into the
        // list, which is why a value naming no string list fails in Edit.
        auto desc = std::make_unique<TUnPropertyDesc>();
        desc->TypeName = QStringLiteral("TStrings");
        desc->PropName = propName;
        desc->Kind = tkClass;
        desc->Value = ObjectToText(strings);
        desc->HasEditor = true;
        return desc;
    }

    // Runs the editor on the list; the script works in the window.
    void EditWith(TStrings* strings, std::function<void(TfUnStringsEditor*)> work)
    {
        // Declared before the editor so the seam is in place for the whole Edit call and is
        // restored only after it.
        ScriptedDialogs dialogs;
        // The one script runs the work inside the window and then answers with the window's own
        // result, so OK, Cancel or closing decides what Edit sees.
        dialogs.Then([work](QWidget* w) {
            auto* form = As<TfUnStringsEditor>(w);
            if (form)
                work(form);
            return form ? form->result() : int(QDialog::Rejected);
        });
        auto desc = Row(strings);
        const QString value = desc->Value;
        TunStringsEditor editor;
        editor.Edit(desc.get());
        // The editor changes the list in place; the row's value, which names the object, must come
        // back unchanged.
        EXPECT_EQ(desc->Value, value);
        // Proves the editor window ran, and ran through the seam.
        EXPECT_TRUE(dialogs.Done());
    }

    TForm* Form = nullptr;
    TMemo* Memo = nullptr;
    TListBox* ListBox = nullptr;
    TComboBox* ComboBox = nullptr;
    TRadioGroup* RadioGroup = nullptr;
};

TEST_F(StringsEditorTest, ServesStringListsOfEveryKind)
{
    // The editor has no pick list and leaves text and values alone: stale Values are cleared, and
    // GetText and SetValue return what they were given.
    TunStringsEditor editor;
    EXPECT_EQ(editor.GetTypeName(), QStringLiteral("TStrings"));
    EXPECT_EQ(editor.GetPropName(), QString());
    EXPECT_EQ(editor.GetTypeKind(), tkClass);
    auto desc = Row(Memo->Lines());
    desc->Values->Add(QStringLiteral("stale"));
    editor.GetValues(desc.get());
    EXPECT_EQ(desc->Values->Count(), 0);
    QString text = QStringLiteral("as passed");
    editor.GetText(desc.get(), text);
    EXPECT_EQ(text, QStringLiteral("as passed"));
    QVariant v(7);
    editor.SetValue(desc.get(), v);
    EXPECT_EQ(v, QVariant(7));
    EXPECT_EQ(desc->Value, ObjectToText(Memo->Lines()));
}

TEST_F(StringsEditorTest, OkReplacesTheLinesOfTheLiveComponent)
{
    // An empty middle line and characters outside ASCII check that blank entries and Unicode
    // survive the round trip.
    const QStringList lines{QStringLiteral("first"), QString(), QString::fromUtf8("thïrd € line")};
    // The same edit runs on each of the four kinds of list; each starts from two old lines, which
    // the window must show when it opens.
    for (TStrings* strings : {Memo->Lines(), ListBox->Items(), ComboBox->Items(), RadioGroup->Items()}) {
        strings->SetStrings({QStringLiteral("old 1"), QStringLiteral("old 2")});
        EditWith(strings, [&](TfUnStringsEditor* form) {
            EXPECT_EQ(form->Lines(), (QStringList{QStringLiteral("old 1"), QStringLiteral("old 2")}));
            form->RichEdit1->SetLines(lines);
            form->aOk->trigger();
        });
        // After OK the list holds exactly the three new lines, blank one included.
        EXPECT_EQ(ListOf(strings), lines);
    }
    // The controls show the new lines at once.
    EXPECT_EQ(qobject_cast<QListWidget*>(ListBox->Widget())->count(), 3);
    EXPECT_EQ(qobject_cast<QListWidget*>(ListBox->Widget())->item(2)->text(), lines[2]);
    EXPECT_EQ(qobject_cast<QComboBox*>(ComboBox->Widget())->itemText(0), lines[0]);
    // The radio group builds one button per item, so three buttons follow from three lines.
    EXPECT_EQ(RadioGroup->ButtonCount(), 3);
    EXPECT_EQ(RadioGroup->Buttons(2)->text(), lines[2]);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
}

TEST_F(StringsEditorTest, CancelOrClosingLeavesTheLinesAsTheyWere)
{
    ListBox->Items()->SetStrings({QStringLiteral("a"), QStringLiteral("b")});
    // An object is attached to the first line; if it is still there afterwards, the list was not
    // rebuilt.
    TObject marker;
    ListBox->Items()->PutObject(0, &marker);
    // Four ways out without OK: the Cancel action, the Cancel button, closing the window and
    // Escape in the edit box.
    const std::function<void(TfUnStringsEditor*)> ends[] = {
        [](TfUnStringsEditor* form) { form->aCancel->trigger(); },
        [](TfUnStringsEditor* form) { form->BitBtn2->click(); },
        [](TfUnStringsEditor* form) { form->close(); },
        [](TfUnStringsEditor* form) { QTest::keyClick(form->RichEdit1, Qt::Key_Escape); },
    };
    for (const auto& end : ends) {
        EditWith(ListBox->Items(), [&](TfUnStringsEditor* form) {
            form->RichEdit1->SetLines({QStringLiteral("changed")});
            end(form);
        });
        // Each ending keeps both the text and the attached object, though the box was changed to
        // one other line.
        EXPECT_EQ(ListOf(ListBox->Items()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        EXPECT_EQ(ListBox->Items()->GetObject(0), &marker);
    }
    // OK without changes gives back the same lines; objects attached to
    // the lines are not kept.
    EditWith(ListBox->Items(), [](TfUnStringsEditor* form) { form->BitBtn1->click(); });
    // OK rewrites the list from the box's text even when nothing changed, so the text stays but
    // the object on the first line is gone.
    EXPECT_EQ(ListOf(ListBox->Items()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(ListBox->Items()->GetObject(0), nullptr);
}

TEST_F(StringsEditorTest, AnEmptyListOpensAnEmptyBoxAndStaysEmpty)
{
    // An empty list gives an empty document and no lines, and OK on it leaves the list with zero
    // entries.
    EditWith(ListBox->Items(), [](TfUnStringsEditor* form) {
        EXPECT_TRUE(form->RichEdit1->document()->isEmpty());
        EXPECT_TRUE(form->Lines().isEmpty());
        form->aOk->trigger();
    });
    EXPECT_EQ(ListBox->Items()->Count(), 0);
}

TEST_F(StringsEditorTest, FormattingDoesNotReachTheStringList)
{
    EditWith(Memo->Lines(), [](TfUnStringsEditor* form) {
        // Rich text with a font, a size, a colour, bold, italic, underline and strike, split by a
        // paragraph break and a line break.
        form->RichEdit1->LoadFromBytes(
            "{\\rtf1{\\fonttbl{\\f0 Serif;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs40 big "
            "{\\b\\cf1 red bold}\\par {\\i\\ul\\strike styled}\\line next}");
        // Ctrl+End goes to the end of the document and Ctrl+B turns on bold before "!" is typed,
        // so the typed character is formatted too.
        QTest::keyClick(form->RichEdit1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form->RichEdit1, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClicks(form->RichEdit1, "!");
        form->aOk->trigger();
    });
    // Only plain text reaches the list: both the paragraph break and the line break start a new
    // entry, and no formatting survives.
    EXPECT_EQ(ListOf(Memo->Lines()),
              (QStringList{QStringLiteral("big red bold"), QStringLiteral("styled"), QStringLiteral("next!")}));
    // The memo shows the same three entries joined by newlines.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(Memo->Widget())->toPlainText(), QStringLiteral("big red bold\nstyled\nnext!"));
}

TEST_F(StringsEditorTest, ValueThatIsNoStringListRaisesAndOpensNothing)
{
    // No script is queued, so if a dialog did open it would be cancelled and recorded in Seen.
    TunStringsEditor editor;
    ScriptedDialogs dialogs;
    auto desc = Row(Memo->Lines());
    desc->Value = QStringLiteral("abc");
    // Text that is not a number fails while being read as a number, with the message checked
    // exactly.
    try {
        editor.Edit(desc.get());
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
    // The memo's own text, "0" and "12345" also fail: each names no string list.
    for (const QString& value : {ObjectToText(Memo), QStringLiteral("0"), QStringLiteral("12345")}) {
        desc->Value = value;
        EXPECT_THROW(editor.Edit(desc.get()), EConvertError) << value.toStdString();
    }
    // Edit raises before any dialog runs.
    EXPECT_TRUE(dialogs.Seen.isEmpty());
}

// The window by itself, as a user meets it.
class StringsWindowTest : public ::testing::Test {
protected:
    // A fresh window holding two lines; UpdateActions sets the enabled states for the start: no
    // selection, empty clipboard.
    void SetUp() override
    {
        ReportedErrors().clear();
        QGuiApplication::clipboard()->clear();
        Form = std::make_unique<TfUnStringsEditor>();
        Form->SetLines({QStringLiteral("alpha"), QStringLiteral("beta")});
        Application->UpdateActions();
    }

    // Finds a top-level menu by its caption; null if none matches, and MenuEntry uses the result
    // without a check.
    QMenu* MenuNamed(const QString& title) const
    {
        for (QAction* a : Form->MainMenu1->actions())
            if (a->text() == title)
                return a->menu();
        return nullptr;
    }
    // Captions of a menu's visible entries, "-" for separators.
    static QStringList Captions(const QList<QAction*>& actions)
    {
        QStringList out;
        for (QAction* a : actions)
            if (a->isVisible())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    // Searches the context menu's own entries by caption; null when there is no such entry, for
    // example Clear.
    QAction* PopupEntry(const QString& caption) const
    {
        for (QAction* a : Form->PopupMenu1->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    QAction* MenuEntry(const QString& menu, const QString& caption) const
    {
        for (QAction* a : MenuNamed(menu)->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    // The tool bar keeps one widget per action; the cast gives the button the test checks for icon
    // and enabled state.
    QToolButton* ToolButton(TAction* action) const
    {
        return qobject_cast<QToolButton*>(Form->ToolBar1->widgetForAction(action));
    }
    // The anchor is set at from and the cursor moved to to; equal values leave no selection.
    // UpdateActions runs after, since enabled states change only when it runs.
    void Select(int from, int to)
    {
        QTextCursor c = Form->RichEdit1->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        Form->RichEdit1->setTextCursor(c);
        Application->UpdateActions();
    }

    // Each test gets its own window and its own temporary directory for files.
    std::unique_ptr<TfUnStringsEditor> Form;
    QTemporaryDir Dir;
};

TEST_F(StringsWindowTest, WindowMenusToolBarAndContextMenu)
{
    // Fixed title, size, focus and layout sizes of the window as it opens.
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Strings"));
    EXPECT_EQ(Form->size(), QSize(696, 480));
    EXPECT_EQ(Form->focusWidget(), Form->RichEdit1);
    EXPECT_EQ(Form->RichEdit1->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_TRUE(Form->RichEdit1->acceptRichText());
    EXPECT_EQ(Form->Panel2->height(), 41);
    EXPECT_EQ(Form->Panel3->width(), 224);
    EXPECT_EQ(Form->BitBtn1->text(), QStringLiteral("Ok"));
    EXPECT_EQ(Form->BitBtn2->text(), QStringLiteral("Cancel"));

    // Separators show as "-"; the tool bar has no Undo and the context menu has no Clear.
    EXPECT_EQ(Captions(Form->MainMenu1->actions()), (QStringList{"File", "Edit"}));
    EXPECT_EQ(Captions(MenuNamed("File")->actions()),
              (QStringList{"Open", "Save", "-", "Print", "Printsetup", "-", "Ok", "Cancel"}));
    EXPECT_EQ(Captions(MenuNamed("Edit")->actions()),
              (QStringList{"Cut", "Copy", "Paste", "Clear", "-", "SelectAll", "-", "Undo"}));
    EXPECT_EQ(Captions(Form->PopupMenu1->actions()), (QStringList{"Cut", "Copy", "Paste", "-", "SelectAll", "-", "Undo"}));
    EXPECT_EQ(Captions(Form->ToolBar1->actions()),
              (QStringList{"Open", "Save", "-", "Print", "Printsetup", "-", "Copy", "Paste", "-", "Cut", "-", "Clear"}));
    // Every tool button shows an image; the context menu shows them too,
    // the menu bar none.
    for (QAction* a : Form->ToolBar1->actions()) {
        if (a->isSeparator())
            continue;
        // Each tool button must show a non-null 16 by 16 image.
        EXPECT_FALSE(ToolButton(static_cast<TAction*>(a))->icon().pixmap(16, 16).isNull()) << a->text().toStdString();
        // Tool bar actions are the ones the menu bar shows, and they hide their icons in menus.
        EXPECT_FALSE(a->isIconVisibleInMenu());
    }
    // The context menu has its own entries, unlike the tool bar actions: Cut shows its icon there,
    // and Undo has none.
    EXPECT_FALSE(PopupEntry("Cut")->icon().isNull());
    EXPECT_TRUE(PopupEntry("Cut")->isIconVisibleInMenu());
    EXPECT_TRUE(PopupEntry("Undo")->icon().isNull());
    // The OK button carries an icon.
    EXPECT_FALSE(Form->BitBtn1->icon().isNull());
}

TEST_F(StringsWindowTest, ShortcutsAreThePlatformCodes)
{
    // Each action paired with the number TextToShortCut must give for its key sequence; rows with
    // 0 expect 0 from the conversion.
    const struct {
        TAction* Action;
        TShortCut Code;
    } table[] = {{Form->aOpen, 16463},      {Form->aSave, 16467},   {Form->aUndo, 16474},  {Form->aRedo, 24666},
                 {Form->aCopy, 16451},      {Form->aPaste, 16470},  {Form->aCut, 16472},   {Form->aClear, 0},
                 {Form->aSelectAll, 16449}, {Form->aPrint, 0},      {Form->aPrintsetup, 0}, {Form->aOk, 0},
                 {Form->aCancel, 0}};
    // The key sequence goes to portable text and then through TextToShortCut, so the check covers
    // the same conversion the rest of the program uses.
    for (const auto& row : table)
        EXPECT_EQ(TextToShortCut(row.Action->shortcut().toString(QKeySequence::PortableText)), row.Code)
            << row.Action->text().toStdString();
    // Redo and the context menu's Copy are checked against key sequences directly.
    EXPECT_EQ(Form->aRedo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(PopupEntry("Copy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST_F(StringsWindowTest, SelectionEnablesCopyCutAndClearEverywhere)
{
    // For Copy, Cut and Clear, collects the action, its tool button, its Edit menu entry and its
    // context entry if there is one. Clear has no context entry, so the count is 4 + 4 + 3 = 11.
    const auto states = [this] {
        QList<bool> out;
        for (TAction* a : {Form->aCopy, Form->aCut, Form->aClear}) {
            out << a->isEnabled() << ToolButton(a)->isEnabled() << MenuEntry("Edit", a->text())->isEnabled();
            if (QAction* entry = PopupEntry(a->text()))
                out << entry->isEnabled();
        }
        return out;
    };
    EXPECT_FALSE(Form->RichEdit1->textCursor().hasSelection());
    EXPECT_EQ(states(), QList<bool>(11, false));
    Select(0, 1);
    EXPECT_EQ(states(), QList<bool>(11, true));
    // A selection from 1 to 1 is empty, so all eleven go back to disabled.
    Select(1, 1);
    EXPECT_EQ(states(), QList<bool>(11, false));
    // Selecting with the keyboard, as a user does.
    QTest::keyClick(Form->RichEdit1, Qt::Key_Right, Qt::ShiftModifier);
    Application->UpdateActions();
    EXPECT_EQ(states(), QList<bool>(11, true));
}

TEST_F(StringsWindowTest, PasteNeedsTextOnTheClipboard)
{
    // The clipboard was cleared in SetUp, so Paste starts disabled.
    EXPECT_FALSE(Form->aPaste->isEnabled());
    EXPECT_FALSE(PopupEntry("Paste")->isEnabled());
    // Empty text on the clipboard still does not enable Paste.
    QGuiApplication::clipboard()->setText(QString());
    Application->UpdateActions();
    EXPECT_FALSE(Form->aPaste->isEnabled());
    // The cursor is at the start after SetLines, so the text, with its trailing space, goes in
    // before "alpha".
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted "));
    Application->UpdateActions();
    EXPECT_TRUE(Form->aPaste->isEnabled());
    EXPECT_TRUE(ToolButton(Form->aPaste)->isEnabled());
    EXPECT_TRUE(PopupEntry("Paste")->isEnabled());
    Form->aPaste->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"pasted alpha", "beta"}));
    QGuiApplication::clipboard()->clear();
    Application->UpdateActions();
    EXPECT_FALSE(Form->aPaste->isEnabled());
}

TEST_F(StringsWindowTest, ClipboardCommandsAndUndo)
{
    EXPECT_FALSE(Form->aUndo->isEnabled());
    // Characters 0 to 2 are "al", so Cut leaves "pha" and puts "al" on the clipboard.
    Select(0, 2);
    Form->aCut->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"pha", "beta"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("al"));
    Application->UpdateActions();
    // Undo is enabled only once UpdateActions has run after the cut, and is off again after
    // undoing the only step.
    EXPECT_TRUE(Form->aUndo->isEnabled());
    EXPECT_TRUE(PopupEntry("Undo")->isEnabled());
    Form->aUndo->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
    Application->UpdateActions();
    EXPECT_FALSE(Form->aUndo->isEnabled());

    // "alpha" takes positions 0 to 4 and its line break position 5, so 6 to 10 selects "beta".
    Select(6, 10);
    Form->aCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));
    // Clear deletes the selection but leaves the clipboard as it was.
    Form->aClear->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", ""}));
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == QStringLiteral("beta"));
    Form->aSelectAll->trigger();
    // The empty second line still has its block, so select-all is "alpha" followed by the
    // paragraph separator QTextCursor uses between blocks.
    EXPECT_EQ(Form->RichEdit1->textCursor().selectedText(), QStringLiteral("alpha") + QChar::ParagraphSeparator);
    // Typing, then the shortcut of Undo as a user presses it.
    Form->RichEdit1->moveCursor(QTextCursor::End);
    QTest::keyClicks(Form->RichEdit1, "x");
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "x"}));
    // Ctrl+Z undoes only the typed "x"; the earlier Clear stays done.
    QTest::keyClick(Form->RichEdit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", ""}));
}

// Whatever the clipboard holds, the paste keys and the Paste action insert
// its text or nothing, and the window keeps working.
TEST_F(StringsWindowTest, PastingAnyClipboardContentIsSafe)
{
    // Runs the shared clipboard cases on the edit box, reading and setting its plain text.
    TRichEditBox* box = Form->RichEdit1;
    clipboardcases::PasteEveryCase(
        box, [box] { return box->toPlainText(); }, [box](const QString& t) { box->setPlainText(t); }, false);
    for (const clipboardcases::ClipboardCase& c : clipboardcases::Cases()) {
        SCOPED_TRACE(c.Name);
        // Each case starts from one known line so the result can be told apart.
        Form->SetLines({QStringLiteral("start")});
        clipboardcases::PutOnClipboard(c);
        Application->UpdateActions();
        // Paste is offered for plain text only.
        EXPECT_EQ(Form->aPaste->isEnabled(), c.LineBoxTakesIt);
        Form->aPaste->trigger();
        // The case's marker text must appear after pasting; otherwise the single start line is
        // unchanged.
        if (c.LineBoxTakesIt)
            EXPECT_TRUE(box->toPlainText().contains(c.Marker));
        else
            EXPECT_EQ(Form->Lines(), QStringList{QStringLiteral("start")});
    }
    // Copy and Cut of a large selection, then its paste, give it back.
    Form->SetLines({clipboardcases::kLargeStart, QStringLiteral("x").repeated(300000)});
    Form->aSelectAll->trigger();
    Application->UpdateActions();
    Form->aCut->trigger();
    // Cutting everything leaves an empty document, which gives no lines at all.
    EXPECT_EQ(Form->Lines(), QStringList());
    // Shift+Insert pastes in the edit box, putting the cut text back.
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    const QStringList back = Form->Lines();
    // On failure, the message shows the start of any unexpected third line.
    ASSERT_EQ(back.size(), 2) << back.value(2).left(40).toStdString();
    EXPECT_EQ(back[0], clipboardcases::kLargeStart);
    EXPECT_EQ(back[1].size(), 300000);
    EXPECT_TRUE(back[1] == QStringLiteral("x").repeated(300000));
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
    QGuiApplication::clipboard()->clear();
}

TEST_F(StringsWindowTest, RedoIsNeverShownAndDoesNothing)
{
    // Redo is present in the Edit menu as the same action object, but hidden and so not among the
    // captions.
    EXPECT_FALSE(Form->aRedo->isVisible());
    EXPECT_EQ(MenuEntry("Edit", "Redo"), Form->aRedo);
    EXPECT_FALSE(Captions(MenuNamed("Edit")->actions()).contains("Redo"));
    Select(0, 5);
    // Clearing "alpha" and undoing it leaves a step to redo.
    Form->aClear->trigger();
    Application->UpdateActions();
    Form->aUndo->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
    // Something to redo now, and still Redo stays out of reach.
    Application->UpdateActions();
    // Even with a step to redo, Redo stays disabled and hidden, and triggering it changes nothing.
    EXPECT_FALSE(Form->aRedo->isEnabled());
    EXPECT_FALSE(Form->aRedo->isVisible());
    Form->aRedo->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
}

TEST_F(StringsWindowTest, SaveAndOpenAgainGiveTheSameLinesAndFormatting)
{
    // Makes "alpha" bold and blue so the saved file carries formatting to check after reopening.
    const QString file = Dir.filePath(QStringLiteral("lines.rtf"));
    Select(0, 5);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0, 0, 200));
    // The cursor copy holds the selection made by Select, so the merge formats those five
    // characters.
    Form->RichEdit1->textCursor().mergeCharFormat(bold);
    ScriptedDialogs dialogs;
    // The save dialog must be in save mode with rich text offered first; then the file is chosen.
    dialogs.Then([&](QWidget* w) {
        auto* dialog = As<QFileDialog>(w);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Rich text (*.rtf)", "All files (*)"}));
        return ChooseFile(file)(w);
    });
    Form->aSave->trigger();
    ASSERT_TRUE(QFile::exists(file));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file written is rich text, starting with the RTF header.
    EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));

    // Other lines replace the box, so what follows must come from the file.
    Form->SetLines({QStringLiteral("other")});
    dialogs.Then([&](QWidget* w) {
        EXPECT_EQ(As<QFileDialog>(w)->acceptMode(), QFileDialog::AcceptOpen);
        return ChooseFile(file)(w);
    });
    Form->aOpen->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
    QTextCursor c(Form->RichEdit1->document());
    // Position 2 is inside "alpha" and must be bold and blue; position 8 is inside "beta" and must
    // be normal.
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 200));
    c.setPosition(8);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Normal);
    // Save and open each showed one file dialog.
    EXPECT_EQ(dialogs.Seen, (QStringList{"QFileDialog", "QFileDialog"}));
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
}

// The save dialog offers rich text first; a name typed without a suffix is
// saved as .rtf, a typed suffix is kept.
TEST_F(StringsWindowTest, SaveAddsTheRichTextSuffixWhenNoneIsTyped)
{
    // A name with no suffix gets ".rtf"; a typed suffix, even ".txt", is kept, and the content is
    // rich text in each case.
    const struct {
        const char* Typed;
        const char* Written;
    } cases[] = {{"notes", "notes.rtf"}, {"plain.rtf", "plain.rtf"}, {"other.txt", "other.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        ScriptedDialogs dialogs;
        dialogs.Then([&](QWidget* w) {
            auto* dialog = As<QFileDialog>(w);
            EXPECT_EQ(dialog->nameFilters().value(0), "Rich text (*.rtf)");
            EXPECT_EQ(dialog->defaultSuffix(), "rtf");
            return ChooseFile(Dir.filePath(QString::fromLatin1(c.Typed)))(w);
        });
        Form->aSave->trigger();
        const QString written = Dir.filePath(QString::fromLatin1(c.Written));
        ASSERT_TRUE(QFile::exists(written));
        QFile saved(written);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));
        // Where a suffix was added, no file was written under the bare name.
        if (QString::fromLatin1(c.Typed) != QString::fromLatin1(c.Written)) {
            EXPECT_FALSE(QFile::exists(Dir.filePath(QString::fromLatin1(c.Typed))));
        }
    }
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
}

TEST_F(StringsWindowTest, PlainTextFileOpensAsPlainText)
{
    const QString file = Dir.filePath(QStringLiteral("plain.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The braces are not an RTF header, so the file is read as plain text; CR LF pairs end lines.
    f.write("one {\\b not bold}\r\ntw\xF6\r\n");
    f.close();
    ScriptedDialogs dialogs;
    dialogs.Then(ChooseFile(file));
    Form->aOpen->trigger();
    // The trailing line break leaves an empty third entry, and the braced text stays literal.
    EXPECT_EQ(Form->Lines(), (QStringList{"one {\\b not bold}", QString::fromUtf8("twö"), ""}));
}

TEST_F(StringsWindowTest, CancelledDialogsDoNothing)
{
    ScriptedDialogs dialogs;
    // No scripts are queued, so every dialog is cancelled; Seen shows each action opened the
    // expected dialog class, in order.
    for (TAction* a : {Form->aOpen, Form->aSave, Form->aPrint, Form->aPrintsetup})
        a->trigger();
    EXPECT_EQ(dialogs.Seen, (QStringList{"QFileDialog", "QFileDialog", "QPrintDialog", "QPageSetupDialog"}));
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

TEST_F(StringsWindowTest, FileErrorsAreShownAndChangeNothing)
{
    // Opening a missing file and saving into a folder that does not exist each report one error.
    ScriptedDialogs dialogs;
    const QString missing = Dir.filePath(QStringLiteral("missing.rtf"));
    dialogs.Then(ChooseFile(missing));
    Form->aOpen->trigger();
    const QString unwritable = Dir.filePath(QStringLiteral("no-folder/out.rtf"));
    dialogs.Then(ChooseFile(unwritable));
    Form->aSave->trigger();
    ASSERT_EQ(ReportedErrors().size(), 2);
    // Only the opening sentence is checked, so further reason text may follow it.
    EXPECT_TRUE(ReportedErrors()[0].startsWith(QStringLiteral("Cannot open file \"%1\".").arg(missing)))
        << ReportedErrors()[0].toStdString();
    EXPECT_TRUE(ReportedErrors()[1].startsWith(QStringLiteral("Cannot create file \"%1\".").arg(unwritable)))
        << ReportedErrors()[1].toStdString();
    // Neither failure changes the box, and the failed save leaves no file.
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
    EXPECT_FALSE(QFile::exists(unwritable));
    // The window still works.
    Select(0, 1);
    EXPECT_TRUE(Form->aCopy->isEnabled());
}

// A pipe would block the program until something writes to it, a device
// such as /dev/zero would read without end, and a huge file would take
// the memory: each is refused with its reason before anything is read,
// and the window goes on with its lines.
TEST_F(StringsWindowTest, OpenRefusesPipesDevicesAndFilesTooLarge)
{
    // A named pipe made with POSIX mkfifo; opening it would wait for a writer.
    const QString pipe = Dir.filePath(QStringLiteral("pipe.rtf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = Dir.filePath(QStringLiteral("huge.txt"));
    {
        // Sparse: it takes no room on the disc.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 start}");
        // Resizing to one byte over MaxRichTextFileSize makes the size the only reason for
        // refusal.
        ASSERT_TRUE(f.resize(MaxRichTextFileSize + 1));
    }
    const struct {
        QString file;
        QString reason;
    } cases[] = {
        {pipe, QStringLiteral("It is not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("It is not a regular file")},
        {huge, QStringLiteral("It is longer than 16 MB, the most this program reads")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ReportedErrors().clear();
        ScriptedDialogs dialogs;
        dialogs.Then(ChooseFile(c.file));
        Form->aOpen->trigger();
        ASSERT_EQ(ReportedErrors().size(), 1);
        // The message is the file sentence followed by the reason, and the box keeps its two
        // lines.
        EXPECT_EQ(ReportedErrors()[0], QStringLiteral("Cannot open file \"%1\". %2").arg(c.file, c.reason));
        EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
    }
    // An ordinary file still opens.
    QFile f(huge);
    // The same path truncated and filled with small text opens, proving the refusal was for size
    // alone.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(0));
    f.write("first\nsecond\n");
    f.close();
    ReportedErrors().clear();
    ScriptedDialogs dialogs;
    dialogs.Then(ChooseFile(huge));
    Form->aOpen->trigger();
    EXPECT_TRUE(ReportedErrors().isEmpty());
    // Plain text with a final newline gives an empty third entry.
    EXPECT_EQ(Form->Lines(), (QStringList{"first", "second", ""}));
}

TEST_F(StringsWindowTest, PrintsAJobTitledStringsEditor)
{
    // The script sends the job to a PDF file by setting the dialog's printer, so printing can be
    // checked without a real printer.
    const QString pdf = Dir.filePath(QStringLiteral("job.pdf"));
    ScriptedDialogs dialogs;
    dialogs.Then([&](QWidget* w) {
        auto* dialog = As<QPrintDialog>(w);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    Form->aPrint->trigger();
    EXPECT_EQ(Form->Printer()->docName(), QStringLiteral("StringsEditor"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The document information carries the title as UTF-16.
    QByteArray title;
    // A zero byte before each character gives the title as big-endian UTF-16, as the PDF document
    // information stores it.
    for (char c : QByteArray("StringsEditor"))
        title += QByteArray(1, '\0') + c;
    EXPECT_TRUE(bytes.contains("/Title") && bytes.contains(title));
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();

    // A job that cannot be written is reported.
    dialogs.Then([&](QWidget* w) {
        // Output into a folder that does not exist must give exactly one reported error.
        As<QPrintDialog>(w)->printer()->setOutputFileName(Dir.filePath(QStringLiteral("no-folder/job.pdf")));
        return int(QDialog::Accepted);
    });
    Form->aPrint->trigger();
    EXPECT_EQ(ReportedErrors().size(), 1);
}

TEST_F(StringsWindowTest, PrinterSetUpIsThePageSetUpDialogOnTheSamePrinter)
{
    ScriptedDialogs dialogs;
    // The page set-up dialog must work on the printer the window keeps for printing.
    dialogs.Then([&](QWidget* w) {
        auto* dialog = As<QPageSetupDialog>(w);
        EXPECT_EQ(dialog->printer(), Form->Printer());
        return int(QDialog::Accepted);
    });
    Form->aPrintsetup->trigger();
    EXPECT_TRUE(dialogs.Done());
    // Accepting page set-up leaves the lines alone.
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
}

// The printing (and with it Qt's print support) is loaded the first time
// the user prints or sets up the page, and works on one printer from then.
TEST_F(StringsWindowTest, PrintingIsLoadedWhenFirstUsed)
{
    // Printing is not loaded when the window opens; a page set-up answered with Cancel still loads
    // it, so loading comes before the dialog.
    EXPECT_FALSE(Form->PrintingLoaded());
    ScriptedDialogs dialogs;
    QPrinter* shown = nullptr;
    dialogs.Then([&](QWidget* w) {
        auto* dialog = As<QPageSetupDialog>(w);
        shown = dialog ? dialog->printer() : nullptr;
        return int(QDialog::Rejected);
    });
    Form->aPrintsetup->trigger();
    EXPECT_TRUE(dialogs.Done());
    ASSERT_TRUE(Form->PrintingLoaded());
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(shown, Form->Printer());
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
}

// A printing library that is missing or is no library is one message
// naming the file, and nothing is loaded.
TEST(StringsPrinting, AMissingOrDamagedLibraryIsAClearError)
{
    // An empty temporary folder has no printing library, which gives the missing case.
    QTemporaryDir dir;
    const QString file = dir.filePath(QLatin1String(kStringsPrintingLibrary));
    // Returns the error message, or "loaded" if loading did not raise, which then fails the prefix
    // check.
    const auto messageOf = [&] {
        try {
            LoadStringsPrintingFrom(dir.path());
        } catch (const EFOpenError& e) {
            return e.Message();
        }
        return QStringLiteral("loaded");
    };
    const QString missing = messageOf();
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Printing is not available: cannot load \"%1\".").arg(file)))
        << missing.toStdString();
    // A file with the library's name but plain text content gives the damaged case, with the same
    // message prefix.
    QFile junk(file);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    const QString damaged = messageOf();
    EXPECT_TRUE(damaged.startsWith(QStringLiteral("Printing is not available: cannot load \"%1\".").arg(file)))
        << damaged.toStdString();
}

TEST_F(StringsWindowTest, ContextMenuEntriesRunTheirActions)
{
    // Selecting "alpha" and cutting it through the context entry leaves an empty first line; Undo
    // through its entry, after UpdateActions, brings it back.
    Select(0, 5);
    PopupEntry("Cut")->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"", "beta"}));
    Application->UpdateActions();
    PopupEntry("Undo")->trigger();
    EXPECT_EQ(Form->Lines(), (QStringList{"alpha", "beta"}));
    // A right click opens the context menu over the edit box.
    Form->show();
    QWidget* viewport = Form->RichEdit1->viewport();
    // A mouse context menu event at (10, 10) of the viewport, sent directly.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(Form->PopupMenu1->isVisible());
    // The menu and the window are hidden again so nothing stays open after the test.
    Form->PopupMenu1->hide();
    Form->hide();
}

// Through the designer, as the inspector's "..." button calls it.
TEST(StringsEditorInDesigner, RegisteredAndReachedThroughEditorEdit)
{
    ReportedErrors().clear();
    // The test needs a designer; the assertion stops it if fDesigner is still null after the
    // project manager is made.
    auto* pm = new TfUnProjectManager;
    ASSERT_NE(fDesigner, nullptr);
    // The designer owns and parents the list box, named as the inspector would see it.
    auto* list = new TListBox(fDesigner);
    list->SetParent(fDesigner);
    list->SetName(QStringLiteral("ListBox1"));
    TUnPropertyDesc desc;
    desc.TypeName = QStringLiteral("TStrings");
    desc.PropName = QStringLiteral("Items");
    desc.Kind = tkClass;
    // The row's value comes from the property's own text, as the inspector reads it.
    desc.Value = GetPropValueText(list, QStringLiteral("Items"));
    // The designer picks the strings editor for a TStrings row.
    EXPECT_NE(dynamic_cast<TunStringsEditor*>(fDesigner->FindPropertyEditor(&desc)), nullptr);
    {
        ScriptedDialogs dialogs;
        // The window gets two new lines and OK; the script answers with the window's result.
        dialogs.Then([](QWidget* w) {
            auto* form = As<TfUnStringsEditor>(w);
            form->RichEdit1->SetLines({QStringLiteral("x"), QStringLiteral("y")});
            form->aOk->trigger();
            return form->result();
        });
        // EditorEdit runs the editor through the seam; the braces end the seam before the result
        // is checked.
        fDesigner->EditorEdit(&desc);
    }
    EXPECT_EQ(ListOf(list->Items()), (QStringList{"x", "y"}));
    // The inspector then commits the unchanged value as if typed: the list
    // is assigned to itself and keeps its lines.
    SetPropValueText(list, QStringLiteral("Items"), desc.Value);
    EXPECT_EQ(ListOf(list->Items()), (QStringList{"x", "y"}));
    // The project manager is deleted only after the checks.
    delete pm;
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
}

}  // namespace

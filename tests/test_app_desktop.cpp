// The program as a desktop citizen: the command keys and menu mnemonics in
// every window, the View, Search, Test and Help menus, the palette without a
// mouse.
#include "designfixture.h"
#include "scriptedmodals.h"

#include "app/UnAppDialogs.h"
#include "app/startup.h"
#include "designer/UnDesignHistory.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTreeWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLibraryInfo>
#include <QTranslator>
#include <cmath>

namespace {

class DesktopTest : public DesignFileTest {
protected:
    TDesignHistory* History() const { return designer->FHistory.get(); }
    TfUnObjectInspector* Inspector() const { return fUnObjectInspector; }
    QByteArray Text() const { return DesignFile::DesignToText(designer); }

    static void ActivateWindow(QWidget* w)
    {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // Selects a control with a click on the surface, as the user does.
    void Select(TControl* control)
    {
        Activate();
        const QPoint at = control->Parent()->ClientWidget()->mapTo(Surface(), QPoint(control->Left() + 3, control->Top() + 3));
        Click(at.x(), at.y());
        ASSERT_EQ(designer->FHandles->GetChild(0), control);
    }
    // The menu of the bar whose title (without its mnemonic) is text.
    QMenu* BarMenu(const QString& text) const
    {
        for (QAction* top : pm->MainMenu1->actions())
            if (QString(top->text()).remove(u'&') == text)
                return top->menu();
        return nullptr;
    }
};

// ---------------------------------------------------------------- keys

// The window that has the focus when a command key is pressed.
enum class TWindow { Designer, Inspector, ProjectManager };

struct KeyWindowCase {
    const char* Name;
    TWindow Window;
};
void PrintTo(const KeyWindowCase& c, std::ostream* os) { *os << c.Name; }

class CommandKeys : public DesktopTest, public ::testing::WithParamInterface<KeyWindowCase> {
protected:
    // Gives the window the focus and returns the widget keys go to.
    QWidget* Focus(TWindow window)
    {
        switch (window) {
        case TWindow::Designer:
            Activate();
            return QApplication::focusWidget() ? QApplication::focusWidget() : designer->Widget();
        case TWindow::Inspector:
            ActivateWindow(Inspector());
            Parts(Inspector()).pbInspector->setFocus();
            return Parts(Inspector()).pbInspector;
        case TWindow::ProjectManager:
            ActivateWindow(pm);
            return pm;
        }
        return nullptr;
    }
};

// Delete, Ctrl+C, Ctrl+V and Ctrl+X act on the design's selection whichever
// of the three windows has the focus; Delete and Ctrl+X are one step each.
TEST_P(CommandKeys, ActOnTheSelectionInEveryWindow)
{
    auto* button = Place<TButton>(20, 20);
    ASSERT_NE(button, nullptr);
    Select(button);
    QWidget* target = Focus(GetParam().Window);
    ASSERT_NE(target, nullptr);

    const QByteArray placed = Text();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(designer->FindComponent(QStringLiteral("Button2")), nullptr) << "Ctrl+C, Ctrl+V made a copy";
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Paste"));

    // The copy is selected now: Delete takes it away as Edit > Delete does.
    ASSERT_EQ(designer->FHandles->GetChild(0), designer->FindComponent(QStringLiteral("Button2")));
    QTest::keyClick(target, Qt::Key_Delete);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button2")), nullptr);
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Delete Button2"));
    EXPECT_EQ(Text(), placed);

    Select(button);
    target = Focus(GetParam().Window);
    QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button1")), nullptr);
    History()->Undo();
    EXPECT_EQ(Text(), placed) << "the cut was one step";
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Windows, CommandKeys,
                         ::testing::Values(KeyWindowCase{"Designer", TWindow::Designer},
                                           KeyWindowCase{"Inspector", TWindow::Inspector},
                                           KeyWindowCase{"ProjectManager", TWindow::ProjectManager}),
                         [](const ::testing::TestParamInfo<KeyWindowCase>& info) { return std::string(info.param.Name); });

// With a text control selected on the surface (an edit box, a memo, a combo
// box) the command keys are still Edit's: Ctrl+C and Ctrl+V copy and paste
// the control, Ctrl+Z takes the paste back, Ctrl+X cuts it; nothing is typed
// into the control.
class TextControlKeys : public DesktopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TextControlKeys, AreTheEditMenusKeys)
{
    const QString cls = QString::fromLatin1(GetParam());
    const TClassInfo* info = nullptr;
    for (const TComponentcreator* c : pm->Creators())
        if (c->ComponentClass->ClassName == cls)
            info = c->ComponentClass;
    ASSERT_NE(info, nullptr);
    auto* control = dynamic_cast<TControl*>(Add(info, designer, 20, 20));
    ASSERT_NE(control, nullptr);
    const QString name = control->Name();
    const QString copy = name.chopped(1) + u'2';
    // Clicked where it shows, as a user does: the press goes to the
    // innermost widget there (a text box's own viewport or line edit).
    const auto clickOn = [&] {
        Activate();
        QWidget* window = Surface()->window();
        const QPoint at = HandleOf(control)->mapTo(window, HandleOf(control)->rect().center());
        QWidget* under = window->childAt(at);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window, at));
        ASSERT_EQ(designer->FHandles->GetChild(0), control) << under->metaObject()->className();
    };
    clickOn();
    const QByteArray placed = Text();
    const auto key = [](Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, Qt::ControlModifier);
    };

    key(Qt::Key_C);
    key(Qt::Key_V);
    ASSERT_NE(designer->FindComponent(copy), nullptr) << "Ctrl+C, Ctrl+V made a copy";
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Paste"));
    key(Qt::Key_Z);
    EXPECT_EQ(designer->FindComponent(copy), nullptr) << "Ctrl+Z took the paste back";
    EXPECT_EQ(Text(), placed) << "nothing was typed into the control";

    clickOn();
    key(Qt::Key_X);
    EXPECT_EQ(designer->FindComponent(name), nullptr) << "Ctrl+X cut it";
    key(Qt::Key_Z);
    EXPECT_EQ(Text(), placed);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Classes, TextControlKeys, ::testing::Values("TEdit", "TMemo", "TComboBox", "TListBox", "TButton"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param + 1); });

// Another window of the program (as the menu editor is) keeps its keys:
// the design's commands do not act there, while Undo does.
TEST_F(DesktopTest, CommandKeysDoNotActInOtherWindowsButUndoDoes)
{
    auto* button = Place<TButton>(20, 20);
    Select(button);
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    other.resize(200, 100);
    ActivateWindow(&other);
    const QByteArray before = Text();
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Delete), Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V,
                                      Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_F})
        QTest::keyClick(&other, key.key(), key.keyboardModifiers());
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(designer->FHandles->GetChild(0), button);
    EXPECT_EQ(pm->Preview(), nullptr);
    EXPECT_TRUE(ModalDialogs().isEmpty());
    QTest::keyClick(&other, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button1")), nullptr) << "Undo took back the placing";
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The Delete key on the surface is Edit > Delete: the selected control goes
// as one step, and Undo brings it back where it was.
TEST_F(DesktopTest, DeleteOnTheSurfaceDeletesTheSelectionAsOneStep)
{
    auto* panel = Place<TPanel>(10, 10);
    ASSERT_NE(panel, nullptr);
    Add(TButton::StaticClass(), panel, 8, 8);
    const QByteArray before = Text();
    Select(panel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Panel1")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button1")), nullptr) << "what the panel held went with it";
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Delete Panel1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A text box being typed into keeps its editing keys: the design stays as
// it was and the box did the editing.
TEST_F(DesktopTest, KeysTypedIntoATextBoxStayInTheBox)
{
    auto* button = Place<TButton>(20, 20);
    Select(button);
    OpenInspectorRow(QStringLiteral("Caption"));
    QLineEdit* box = Parts(Inspector()).eValue;
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->setText(QStringLiteral("abc"));
    const QByteArray before = Text();

    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), QStringLiteral("bc"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("bcbc"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString());

    EXPECT_EQ(Text(), before);
    EXPECT_EQ(designer->FHandles->GetChild(0), button);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

struct ShortcutCase {
    const char* Name;
    TAction* TfUnProjectManager::*Field;
    const char* Keys;
};
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.Name; }

class StandardShortcuts : public DesktopTest, public ::testing::WithParamInterface<ShortcutCase> {};

// The standard keys of the commands, shown beside them in the menus.
TEST_P(StandardShortcuts, AreTheCommandsKeys)
{
    TAction* a = pm->*GetParam().Field;
    EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QLatin1String(GetParam().Keys));
    EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut);
}

INSTANTIATE_TEST_SUITE_P(Table, StandardShortcuts,
                         ::testing::Values(ShortcutCase{"Open", &TfUnProjectManager::aOpen, "Ctrl+O"},
                                           ShortcutCase{"Save", &TfUnProjectManager::aSave, "Ctrl+S"},
                                           ShortcutCase{"Cut", &TfUnProjectManager::aCut, "Ctrl+X"},
                                           ShortcutCase{"Copy", &TfUnProjectManager::aCopy, "Ctrl+C"},
                                           ShortcutCase{"Paste", &TfUnProjectManager::aPaste, "Ctrl+V"},
                                           ShortcutCase{"Delete", &TfUnProjectManager::aDelete, "Del"},
                                           ShortcutCase{"Undo", &TfUnProjectManager::aUndo, "Ctrl+Z"},
                                           ShortcutCase{"Redo", &TfUnProjectManager::aRedo, "Ctrl+Shift+Z"}),
                         [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.Name); });

// Ctrl+O, Ctrl+S (a design without a file) and Ctrl+Shift+S ask for a file
// from the designer's window; the dialog is the File command's.
TEST_F(DesktopTest, FileKeysAskForAFileFromTheDesigner)
{
    struct Case {
        QKeyCombination Key;
        const char* Title;
    };
    const Case cases[] = {
        {Qt::CTRL | Qt::Key_O, "Open a design"},
        {Qt::CTRL | Qt::Key_S, "Save the design as"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Save the design as"},
    };
    for (const Case& c : cases) {
        ScriptedModals modals;
        QString title;
        modals.Then([&title](QWidget* dialog) {
            title = dialog->windowTitle();
            return int(QDialog::Rejected);
        });
        Activate();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : designer->Widget(), c.Key.key(),
                        c.Key.keyboardModifiers());
        EXPECT_TRUE(modals.Done()) << c.Title;
        EXPECT_EQ(title, QLatin1String(c.Title));
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// Alt and the underlined letter open a menu of the bar.
TEST_F(DesktopTest, MnemonicsOpenTheMenus)
{
    QStringList titles;
    for (QAction* top : pm->MainMenu1->actions())
        titles << top->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Seach", "&View", "&Project", "&Test", "T&ools", "&Help"}));
    struct Case {
        Qt::Key Key;
        const char* Menu;
    };
    for (const Case& c : {Case{Qt::Key_F, "File"}, Case{Qt::Key_E, "Edit"}}) {
        ActivateWindow(pm);
        QTest::keyClick(pm, c.Key, Qt::AltModifier);
        QMenu* menu = BarMenu(QLatin1String(c.Menu));
        ASSERT_NE(menu, nullptr) << c.Menu;
        EXPECT_TRUE(menu->isVisible()) << c.Menu;
        EXPECT_EQ(QApplication::activePopupWidget(), menu) << c.Menu;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}


// ---------------------------------------------------------------- menus

// Opens a menu of the bar with a click and clicks the entry, as the user does.
void ClickMenuEntry(TfUnProjectManager* pm, const QString& menuTitle, QAction* entry)
{
    // Wide enough for every menu of the bar to show.
    if (pm->width() < pm->MainMenu1->sizeHint().width())
        pm->resize(pm->MainMenu1->sizeHint().width(), pm->height());
    for (QAction* top : pm->MainMenu1->actions())
        if (QString(top->text()).remove(u'&') == menuTitle) {
            QTest::mouseClick(pm->MainMenu1, Qt::LeftButton, {}, pm->MainMenu1->actionGeometry(top).center());
            QMenu* menu = top->menu();
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(menu->isVisible()) << menuTitle.toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            EXPECT_FALSE(menu->isVisible());
            return;
        }
    ADD_FAILURE() << "no menu " << menuTitle.toStdString();
}

TEST_F(DesktopTest, TheMenusHoldTheirEntriesWithKeys)
{
    std::map<QString, QStringList> entries;
    for (QAction* top : pm->MainMenu1->actions()) {
        QStringList list;
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                list << a->text() + (a->shortcut().isEmpty() ? QString() : u'\t' + a->shortcut().toString(QKeySequence::PortableText));
        entries[QString(top->text()).remove(u'&')] = list;
        EXPECT_EQ(top->isEnabled(), !list.isEmpty()) << "an empty menu is disabled: " << top->text().toStdString();
    }
    EXPECT_EQ(entries["Seach"], QStringList{"&Find component...\tCtrl+F"});
    EXPECT_EQ(entries["View"], (QStringList{"Object &Inspector\tF11", "&Designer\tF12"}));
    EXPECT_EQ(entries["Test"], QStringList{"&Preview\tCtrl+R"});
    EXPECT_EQ(entries["Help"], (QStringList{"&Keyboard shortcuts", "&About"}));
    EXPECT_EQ(entries["Project"], QStringList());
    EXPECT_EQ(entries["Tools"], QStringList());
}

struct ViewCase {
    const char* Name;
    TAction* TfUnProjectManager::*Field;
    Qt::Key Key;
    QWidget* (*Window)();
};
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.Name; }

class ViewMenu : public DesktopTest, public ::testing::WithParamInterface<ViewCase> {};

// A closed window comes back from the View menu, and from its key in any
// window, active.
TEST_P(ViewMenu, BringsBackAClosedWindow)
{
    const ViewCase& c = GetParam();
    QWidget* window = c.Window();
    ASSERT_TRUE(window->isVisible());
    window->close();
    ASSERT_FALSE(window->isVisible());
    ActivateWindow(pm);
    ClickMenuEntry(pm, QStringLiteral("View"), pm->*c.Field);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));

    window->close();
    ActivateWindow(pm);
    QTest::keyClick(pm, c.Key);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewMenu,
                         ::testing::Values(ViewCase{"Inspector", &TfUnProjectManager::aViewInspector, Qt::Key_F11,
                                                    [] { return static_cast<QWidget*>(fUnObjectInspector); }},
                                           ViewCase{"Designer", &TfUnProjectManager::aViewDesigner, Qt::Key_F12,
                                                    [] { return fDesigner->Widget()->window(); }}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.Name); });

// Ctrl+R shows the design as a running form: its controls out of design
// state take input; the design is untouched; Escape closes the window.
TEST_F(DesktopTest, PreviewShowsTheDesignRunningAndEscapeClosesIt)
{
    auto* edit = Place<TEdit>(16, 16);
    auto* check = Place<TCheckBox>(16, 60);
    auto* menu = Place<TMainMenu>(200, 16);
    ASSERT_TRUE(edit && check && menu);
    designer->SetCaption(QStringLiteral("Order form"));
    const QByteArray before = Text();

    Activate();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : designer->Widget(), Qt::Key_R,
                    Qt::ControlModifier);
    ASSERT_EQ(ReportedErrors(), QStringList());
    TForm* preview = pm->Preview();
    ASSERT_NE(preview, nullptr);
    QWidget* window = preview->Widget()->window();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Order form - Preview"));
    EXPECT_EQ(preview->Caption(), QStringLiteral("Order form"));
    EXPECT_FALSE(preview->IsDesigning());

    auto* runningEdit = dynamic_cast<TEdit*>(preview->FindComponent(QStringLiteral("Edit1")));
    auto* runningCheck = dynamic_cast<TCheckBox*>(preview->FindComponent(QStringLiteral("CheckBox1")));
    ASSERT_TRUE(runningEdit && runningCheck);
    EXPECT_FALSE(runningEdit->IsDesigning());
    EXPECT_EQ(runningEdit->Left(), edit->Left());
    EXPECT_EQ(runningEdit->Top(), edit->Top());
    EXPECT_NE(preview->FindComponent(QStringLiteral("MainMenu1")), nullptr);
    for (TControl* c : {static_cast<TControl*>(runningEdit), static_cast<TControl*>(runningCheck)})
        EXPECT_EQ(c->Parent(), preview);
    for (int i = 0; i < preview->ControlCount(); ++i)
        EXPECT_EQ(dynamic_cast<TUnSubComponent*>(preview->Controls(i)), nullptr) << "no stand-in panels";

    ActivateWindow(window);
    auto* line = qobject_cast<QLineEdit*>(runningEdit->Widget());
    ASSERT_NE(line, nullptr);
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, QStringLiteral("xy"));
    EXPECT_EQ(runningEdit->Text(), QStringLiteral("Edit1xy")) << "the running edit box takes typing";
    QTest::mouseClick(runningCheck->Widget(), Qt::LeftButton, {}, QPoint(6, runningCheck->Height() / 2));
    EXPECT_EQ(runningCheck->Checked(), true) << "the running check box takes a click";
    EXPECT_EQ(Text(), before) << "the design is untouched";

    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A click on a running control in the preview gives it the focus, as a click
// on a form's control does; text typed then goes into it.
struct PreviewClickCase {
    const char* ClassName;
    const char* Typed;     // "" for a control that takes no text
    const char* Expected;  // its Text afterwards
};
void PrintTo(const PreviewClickCase& c, std::ostream* os) { *os << c.ClassName; }

class PreviewClick : public DesktopTest, public ::testing::WithParamInterface<PreviewClickCase> {};

TEST_P(PreviewClick, FocusesTheControlAndTakesTyping)
{
    const PreviewClickCase& c = GetParam();
    Place<TEdit>(16, 200);  // another control that could keep the focus
    TControl* placed = designer->CreateComponentAt(FindClassInfo(QLatin1String(c.ClassName)), 16, 16);
    ASSERT_NE(placed, nullptr);
    pm->aPreview->Execute();
    TForm* preview = pm->Preview();
    ASSERT_NE(preview, nullptr);
    ActivateWindow(preview->Widget()->window());
    auto* running = dynamic_cast<TControl*>(preview->FindComponent(placed->Name()));
    ASSERT_NE(running, nullptr);

    // The widget the user's click lands on: the innermost under the middle.
    const QPoint middle(running->Width() / 2, running->Height() / 2);
    QWidget* under = running->Widget()->childAt(middle);
    QWidget* target = under ? under : running->Widget();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(running->Widget(), middle));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(TControl::FromWidget(focus), running) << "the focus is on " << focus->metaObject()->className();

    if (*c.Typed) {
        QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(focus, QLatin1String(c.Typed));
        QWidget* w = running->Widget();
        QString text;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            text = line->text();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            text = memo->toPlainText();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            text = combo->currentText();
        EXPECT_EQ(text, QLatin1String(c.Expected));
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Classes, PreviewClick,
                         ::testing::Values(PreviewClickCase{"TEdit", "xy", "Edit2xy"},
                                           PreviewClickCase{"TMemo", "xy", "Memo1xy"},
                                           PreviewClickCase{"TComboBox", "xy", "ComboBox1xy"},
                                           PreviewClickCase{"TListBox", "", ""},
                                           PreviewClickCase{"TButton", "", ""},
                                           PreviewClickCase{"TCheckBox", "", ""}),
                         [](const ::testing::TestParamInfo<PreviewClickCase>& info) { return std::string(info.param.ClassName); });

struct FindCase {
    const char* Name;
    const char* Typed;
    const char* Selected;   // framed by the handle; "" for none
    const char* Inspected;  // what the inspector shows
    bool Message;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.Name; }

class FindComponent : public DesktopTest, public ::testing::WithParamInterface<FindCase> {};

// Search > Find component selects the component typed (letter case does
// not matter) on the surface, so the inspector shows it; an unknown name is
// one message and changes nothing.
TEST_P(FindComponent, SelectsTheComponentTyped)
{
    const FindCase& c = GetParam();
    auto* panel = Place<TPanel>(100, 10);
    Add(TButton::StaticClass(), panel, 8, 8);
    Place<TButton>(10, 10);
    Place<TPopupMenu>(10, 200);
    auto* button2 = designer->FindComponent(QStringLiteral("Button2"));
    ASSERT_NE(button2, nullptr);
    Select(static_cast<TControl*>(button2));

    ScriptedModals modals;
    QStringList offered;
    modals.Then([&](QWidget* w) {
        auto* dialog = dynamic_cast<TfFindComponent*>(w);
        if (!dialog) {
            ADD_FAILURE() << "expected the Find component dialog";
            return 0;
        }
        for (int i = 0; i < dialog->cbName->count(); ++i)
            offered << dialog->cbName->itemText(i);
        dialog->show();
        QTest::keyClicks(dialog->cbName, QLatin1String(c.Typed));
        QTest::keyClick(dialog->cbName, Qt::Key_Return);
        return dialog->result();
    });
    QString message;
    if (c.Message) {
        modals.Then([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                message = box->text();
            return int(QMessageBox::Ok);
        });
    }
    ActivateWindow(pm);
    ClickMenuEntry(pm, QStringLiteral("Seach"), pm->aFindComponent);
    EXPECT_TRUE(modals.Done());
    EXPECT_EQ(offered, (QStringList{"Button1", "Button2", "Panel1", "PopupMenu1"}));
    const QString selected = designer->FHandles->Attached() ? designer->FHandles->GetChild(0)->Name() : QString();
    EXPECT_EQ(selected, QLatin1String(c.Selected));
    ASSERT_NE(Inspector()->Component(), nullptr);
    EXPECT_EQ(Inspector()->Component()->Name(), QLatin1String(c.Inspected));
    EXPECT_EQ(message, c.Message ? QStringLiteral("The design has no component named \"Nothing9\".") : QString());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindComponent,
    ::testing::Values(FindCase{"InsideAPanel", "button1", "Button1", "Button1", false},
                      FindCase{"OnTheForm", "Panel1", "Panel1", "Panel1", false},
                      FindCase{"NonVisual", "PopupMenu1", "", "PopupMenu1", false},
                      FindCase{"TheForm", "fDesigner", "", "fDesigner", false},
                      FindCase{"Unknown", "Nothing9", "Button2", "Button2", true}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.Name); });

// Help > About names the program's version, its licence and the Qt it runs
// on; Help > Keyboard shortcuts lists every command's keys and the surface's.
TEST_F(DesktopTest, HelpShowsAboutAndTheKeyboardShortcuts)
{
    ScriptedModals modals;
    QString about;
    modals.Then([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            about = box->text();
        return int(QMessageBox::Ok);
    });
    std::map<QString, QString> keys;
    modals.Then([&](QWidget* w) {
        auto* dialog = dynamic_cast<TfKeyboardShortcuts*>(w);
        if (!dialog) {
            ADD_FAILURE() << "expected the keyboard shortcuts";
            return 0;
        }
        for (int i = 0; i < dialog->tvKeys->topLevelItemCount(); ++i)
            keys[dialog->tvKeys->topLevelItem(i)->text(0)] = dialog->tvKeys->topLevelItem(i)->text(1);
        return int(QDialog::Rejected);
    });
    ActivateWindow(pm);
    ClickMenuEntry(pm, QStringLiteral("Help"), pm->aAbout);
    ClickMenuEntry(pm, QStringLiteral("Help"), pm->aKeyboardShortcuts);
    EXPECT_TRUE(modals.Done());

    for (const QString& part : {QStringLiteral("Version ") + ProgramVersion(), QStringLiteral("MIT"),
                                QStringLiteral("Qt version ") + QLatin1String(qVersion())})
        EXPECT_TRUE(about.contains(part)) << part.toStdString() << " in " << about.toStdString();
    EXPECT_FALSE(ProgramVersion().isEmpty());

    const std::map<QString, QString> expected = {
        {"File \u25B8 Open", "Ctrl+O"},           {"File \u25B8 Save", "Ctrl+S"},
        {"File \u25B8 Save As...", "Ctrl+Shift+S"}, {"Edit \u25B8 Undo", "Ctrl+Z, Ctrl+Y"},
        {"Edit \u25B8 Cut", "Ctrl+X"},            {"Edit \u25B8 Delete", "Del"},
        {"Seach \u25B8 Find component...", "Ctrl+F"}, {"View \u25B8 Object Inspector", "F11"},
        {"View \u25B8 Designer", "F12"},          {"Test \u25B8 Preview", "Ctrl+R"},
    };
    for (const auto& [what, k] : expected) {
        const auto it = keys.find(QString::fromUtf8(what.toUtf8()));
        if (what.endsWith(QLatin1String("Undo"))) {
            ASSERT_NE(it, keys.end()) << what.toStdString();
            EXPECT_EQ(it->second, QStringLiteral("Ctrl+Z"));
            continue;
        }
        ASSERT_NE(it, keys.end()) << what.toStdString();
        EXPECT_EQ(it->second, k) << what.toStdString();
    }
    EXPECT_EQ(keys[QStringLiteral("Edit \u25B8 Redo")], QStringLiteral("Ctrl+Shift+Z, Ctrl+Y"));
    EXPECT_EQ(keys[QStringLiteral("Design surface: place the armed class")], QStringLiteral("Enter"));
}

}  // namespace

namespace {

// Qt's own translations for the user's language: the standard buttons of
// the program's questions speak it; the program's own texts stay English.
TEST_F(DesktopTest, QtsOwnTextsSpeakTheUsersLanguage)
{
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator* translator = LoadTranslations(*qApp);
    QLocale::setDefault(old);
    ASSERT_NE(translator, nullptr) << "qtbase_de.qm in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();

    Place<TButton>(10, 10);
    ScriptedModals modals;
    QStringList buttons;
    QString text;
    modals.Then([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
        }
        return int(QMessageBox::Cancel);
    });
    const bool leave = document->QuerySaveChanges();
    QCoreApplication::removeTranslator(translator);
    delete translator;

    EXPECT_FALSE(leave);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));
    EXPECT_EQ(text, QStringLiteral("The design \"Untitled\" has changes that are not saved.\nSave them?"));
}

}  // namespace

// ---------------------------------------------------------------- dark palette

// The contrast of two colours as screens measure it (relative luminance
// from the sRGB channels), for greys, primaries and the palette's colours:
// the same figures as the formula computed with the maths library.
TEST(ContrastRatioOfColours, IsTheScreenFormula)
{
    const auto reference = [](const QColor& a, const QColor& b) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const auto luminance = [&](const QColor& c) {
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-12);
    std::vector<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, QColor(0xf0, 0xf0, 0xf0), QColor(0x77, 0x77, 0x77),
                                QColor(0x35, 0x35, 0x35), QColor(0x12, 0x34, 0x56)};
    for (int grey = 0; grey < 256; ++grey)
        colours.emplace_back(grey, grey, grey);
    for (const QColor& c : colours)
        for (const QColor& against : {QColor(Qt::white), QColor(Qt::black), QColor(0x80, 0x40, 0xc0)})
            EXPECT_NEAR(ContrastRatio(c, against), reference(c, against), 1e-12) << qPrintable(c.name()) << " on "
                                                                                  << qPrintable(against.name());
}

// The grid's dots stand out from the surface on a dark palette as on the
// light default (where they stay black), whether drawn as a tiled picture
// (a narrow grid) or dot by dot (a wide one), at 1 and 2 times.
TEST_F(DesktopTest, GridDotsStandOutOnALightAndADarkPalette)
{
    const QPalette light = QApplication::palette();
    const QPalette dark = DarkPalette(light);
    QWidget* surface = Surface();
    // The palette changes last, so that a picture of the grid kept from the
    // paint before must follow it.
    for (const int grid : {4, 70})
        for (const qreal ratio : {1.0, 2.0})
            for (const QPalette* palette : std::initializer_list<const QPalette*>{&light, &dark, &light}) {
                SCOPED_TRACE(std::string(palette == &light ? "light" : "dark") + ", grid " + std::to_string(grid) +
                             " at " + std::to_string(ratio));
                QApplication::setPalette(*palette);
                designer->FGridWidth = designer->FGridHeight = grid;
                const QColor back = ColorToQColor(designer->Color());
                const QSize logical(3 * grid + 10, 2 * grid + 10);
                QImage shot(logical * ratio, QImage::Format_RGB32);
                shot.setDevicePixelRatio(ratio);
                shot.fill(Qt::magenta);
                {
                    QPainter painter(&shot);
                    surface->render(&painter, QPoint(), QRegion(QRect(QPoint(), logical)), QWidget::DrawWindowBackground);
                }
                EXPECT_EQ(shot.pixelColor(int(ratio * grid / 2), int(ratio * grid / 2)), back) << "the surface";
                for (const QPoint& at : {QPoint(0, 0), QPoint(grid, 0), QPoint(2 * grid, grid), QPoint(3 * grid, 2 * grid)}) {
                    const QColor dot = shot.pixelColor(at * ratio);
                    EXPECT_GE(ContrastRatio(dot, back), 4.5) << at.x() << ',' << at.y() << ": " << qPrintable(dot.name());
                    if (palette == &light) {
                        EXPECT_EQ(dot, QColor(Qt::black)) << at.x() << ',' << at.y();
                    }
                }
            }
    QApplication::setPalette(light);
    designer->FGridWidth = designer->FGridHeight = 4;
}

// ---------------------------------------------------------------- palette without a mouse

namespace {

class PaletteKeys : public DesktopTest {
protected:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    void FocusCursorButton()
    {
        ActivateWindow(pm);
        pm->sbCursor->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Focused(), pm->sbCursor);
    }
    // Arms a class from the keyboard: the arrow keys to its button, Enter.
    void ArmWithKeys(const QString& name)
    {
        FocusCursorButton();
        for (int i = 0; i < 20 && Focused() && Focused()->accessibleName() != name; ++i)
            QTest::keyClick(Focused(), Qt::Key_Right);
        ASSERT_EQ(Focused()->accessibleName(), name);
        QTest::keyClick(Focused(), Qt::Key_Return);
    }
    // Enter on the surface, the designer being the active window.
    void EnterOnTheSurface()
    {
        Activate();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : designer->Widget(), Qt::Key_Return);
    }
};

// Tab reaches the palette's buttons; each has its class's name for screen
// readers; the arrow keys walk along them and stop at the ends; Enter arms.
TEST_F(PaletteKeys, ArrowKeysWalkTheNamedButtonsAndEnterArms)
{
    FocusCursorButton();
    EXPECT_EQ(pm->sbCursor->accessibleName(), QStringLiteral("Select"));
    QStringList walked;
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(Focused(), Qt::Key_Right);
        if (walked.isEmpty() || walked.last() != Focused()->accessibleName())
            walked << Focused()->accessibleName();
    }
    EXPECT_EQ(walked, (QStringList{"MainMenu", "PopupMenu", "Label", "Edit", "Memo", "Button", "CheckBox", "RadioButton",
                                   "ListBox", "ComboBox", "ScrollBar", "GroupBox", "RadioGroup"}));
    // The last button is scrolled into view.
    QWidget* last = Focused();
    EXPECT_TRUE(pm->PageScroller1->viewport()->rect().contains(
        last->mapTo(pm->PageScroller1->viewport(), last->rect().center())));
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(Focused(), Qt::Key_Left);
    EXPECT_EQ(Focused()->accessibleName(), QStringLiteral("MainMenu"));
    QTest::keyClick(Focused(), Qt::Key_Left);
    EXPECT_EQ(Focused(), pm->sbCursor);
    QTest::keyClick(Focused(), Qt::Key_Left);
    EXPECT_EQ(Focused(), pm->sbCursor) << "the walk stops at the first button";

    ArmWithKeys(QStringLiteral("Label"));
    EXPECT_EQ(pm->SelectedClass(), TLabel::StaticClass());
    EXPECT_TRUE(static_cast<QAbstractButton*>(Focused())->isChecked());
    EXPECT_FALSE(pm->sbCursor->isChecked());
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(pm->SelectedClass(), TLabel::StaticClass()) << "Enter again keeps the class armed";
    EXPECT_EQ(ReportedErrors(), QStringList());
}

struct EnterCase {
    const char* Name;
    const char* Class;     // the button's name on the palette
    const char* Selected;  // what is selected before Enter; "" for nothing
    const char* Placed;    // the new component's name
    const char* Parent;    // the new control's parent
    QPoint At;             // the new control's place in its parent
};
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.Name; }

class EnterKey : public PaletteKeys, public ::testing::WithParamInterface<EnterCase> {};

// Enter on the surface places the armed class as a click would: in a
// selected container at its top-left, below a selected control, at the
// surface's top-left with nothing selected; selected, one step of the
// history, and the palette disarmed.
TEST_P(EnterKey, PlacesTheArmedClass)
{
    const EnterCase& c = GetParam();
    auto* panel = Place<TPanel>(100, 60);
    Add(TButton::StaticClass(), panel, 10, 40);
    Place<TEdit>(20, 200);
    if (c.Selected[0])
        designer->SelectComponent(designer->FindComponent(QLatin1String(c.Selected)));
    else
        designer->SelectComponent(nullptr);
    const QByteArray before = Text();

    ArmWithKeys(QLatin1String(c.Class));
    EnterOnTheSurface();
    EXPECT_EQ(pm->SelectedClass(), nullptr);
    EXPECT_TRUE(pm->sbCursor->isChecked());
    auto* placed = dynamic_cast<TControl*>(designer->FindComponent(QLatin1String(c.Placed)));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Parent()->Name(), QLatin1String(c.Parent));
    EXPECT_EQ(QPoint(placed->Left(), placed->Top()), c.At);
    EXPECT_EQ(designer->FHandles->GetChild(0), placed);
    EXPECT_EQ(Inspector()->Component(), placed);
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Place ") + QLatin1String(c.Placed));
    History()->Undo();
    EXPECT_EQ(Text(), before) << "the placing was one step";
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnterKey,
    ::testing::Values(EnterCase{"NothingSelected", "Label", "", "Label1", "fDesigner", QPoint(8, 8)},
                      EnterCase{"InASelectedPanel", "CheckBox", "Panel1", "CheckBox1", "Panel1", QPoint(8, 8)},
                      EnterCase{"BelowASelectedControl", "Memo", "Edit1", "Memo1", "fDesigner", QPoint(20, 200 + 21 + 8)},
                      EnterCase{"BelowAControlInAPanel", "Label", "Button1", "Label1", "Panel1", QPoint(10, 40 + 25 + 8)}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.Name); });

// A non-visual class goes onto the surface itself, at the selected
// container's top-left as the surface sees it.
TEST_F(PaletteKeys, EnterPlacesANonVisualComponentOnTheSurface)
{
    auto* panel = Place<TPanel>(100, 60);
    designer->SelectComponent(panel);
    ArmWithKeys(QStringLiteral("PopupMenu"));
    EnterOnTheSurface();
    auto* menu = designer->FindComponent(QStringLiteral("PopupMenu1"));
    ASSERT_NE(menu, nullptr);
    auto* stand = dynamic_cast<TUnSubComponent*>(designer->FHandles->GetChild(0));
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->FPlacedComponent, menu);
    EXPECT_EQ(stand->Parent(), designer);
    const QPoint expected = HandleOf(panel)->mapTo(designer->ClientWidget(), QPoint(8, 8));
    EXPECT_EQ(QPoint(stand->Left(), stand->Top()), expected);
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Place PopupMenu1"));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// On a screen at 1.5 or 2 times, each palette button shows the glyph drawn
// for that many pixels, on whole pixels, not the small one stretched.
TEST_F(PaletteKeys, ButtonsShowTheGlyphDrawnForTheScreensScale)
{
    pm->show();
    std::vector<std::pair<TPaletteButton*, QString>> buttons{{pm->sbCursor, QStringLiteral("ARROW")}};
    const QStringList resources{"MAINMENU", "POPUPMENU", "LABEL", "EDIT", "MEMO", "BUTTON", "CHECKBOX",
                                "RADIOBUTTON", "LISTBOX", "COMBOBOX", "SCROLLBAR", "GROUPBOX", "RADIOGROUP"};
    const std::vector<TComponentButton*> strip = pm->ComponentButtons();
    ASSERT_EQ(strip.size(), size_t(resources.size()));
    for (size_t i = 0; i < strip.size(); ++i)
        buttons.emplace_back(strip[i], resources[qsizetype(i)]);
    for (const double scale : {1.0, 1.5, 2.0}) {
        for (const auto& [button, resource] : buttons) {
            const QImage drawn = QImage(QStringLiteral(":/glyphs/%1").arg(resource));
            const int pixels = qRound(drawn.width() * scale);
            const QImage glyph = (scale == 1.0 ? drawn : QImage(QStringLiteral(":/glyphs/%1-%2").arg(resource).arg(pixels)))
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(glyph.width(), pixels) << qPrintable(resource);
            button->setChecked(false);
            const QSize device = button->size() * scale;
            QImage shot(device, QImage::Format_ARGB32);
            shot.setDevicePixelRatio(scale);
            shot.fill(Qt::white);
            button->render(&shot);
            shot.setDevicePixelRatio(1);
            // Centred on whole pixels: every opaque pixel of the picture is
            // on the button as drawn.
            const QPoint at((device.width() - pixels) / 2, (device.height() - pixels) / 2);
            int differing = 0;
            for (int y = 0; y < pixels; ++y)
                for (int x = 0; x < pixels; ++x)
                    if (qAlpha(glyph.pixel(x, y)) == 255 && shot.pixel(at + QPoint(x, y)) != glyph.pixel(x, y))
                        ++differing;
            EXPECT_EQ(differing, 0) << qPrintable(resource) << " at " << scale;
        }
    }
}

// Enter with nothing armed is no placing.
TEST_F(PaletteKeys, EnterWithNothingArmedPlacesNothing)
{
    Place<TButton>(10, 10);
    const QByteArray before = Text();
    const QString label = History()->UndoLabel();
    EnterOnTheSurface();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(History()->UndoLabel(), label);
}

}  // namespace

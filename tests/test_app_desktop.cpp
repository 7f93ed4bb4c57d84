// The program as a desktop citizen: the command keys and menu mnemonics in
// every window, the View, Search, Test and Help menus, the palette without a
// mouse, and the command line of the built program.
#include "designfixture.h"
#include "scriptedmodals.h"

#include "designer/UnDesignHistory.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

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
            Inspector()->pbInspector->setFocus();
            return Inspector()->pbInspector;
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
    QLineEdit* box = Inspector()->eValue;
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

}  // namespace

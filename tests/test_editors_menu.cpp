// The menu editor window driven with real clicks and keys while the
// designer and the inspector run beside it: building a menu, moving items
// within and across levels, the hand-over to the inspector, and menus and
// items freed while the window shows them.
#include "editordialogs.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "editors/TunMenuEditor.h"
#include "editors/UnMenuEditor.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

namespace {

// "N1", "  N3", ...: one line per entry, two blanks per level.
void Outline(const TMenuItem* item, int depth, QStringList& lines)
{
    // Walks depth-first, each child's caption before its own children, so the list reads top to
    // bottom as the tree does: a root holding File, which holds Open, gives "File", "  Open".
    for (int i = 0; i < item->Count(); ++i) {
        lines << QString(depth * 2, u' ') + item->Items(i)->Caption();
        Outline(item->Items(i), depth + 1, lines);
    }
}

// Starts at the menu's root item, which is not listed itself, so its children are the depth-0
// lines; an empty menu gives an empty list.
QStringList MenuOutline(const TMenu* menu)
{
    QStringList lines;
    Outline(menu->Items(), 0, lines);
    return lines;
}

// Each test gets a fresh project manager; the designer, the menu editor registered on it and that
// editor's window are read back from it and kept in the fields below.
class MenuEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the records that earlier tests left, so the checks at the end of each test see
        // only what this one reported or opened.
        ReportedErrors().clear();
        ModalDialogs().clear();
        // The designer is read from fDesigner only after the manager is created and shown; a null
        // designer or an editor of another class stops SetUp.
        pm = new TfUnProjectManager;
        pm->show();
        designer = fDesigner;
        ASSERT_NE(designer, nullptr);
        editor = dynamic_cast<TunMenuEditor*>(designer->FMenuEditor);
        ASSERT_NE(editor, nullptr);
        form = editor->FForm;
        // Subclasses that answer false leave the parts unbuilt and tree null, so they can look at
        // the window before its first use.
        if (BuildsParts()) {
            form->BuildContents();
            tree = form->TreeView1;
        }
    }

    // The tests reach into the window's parts from the start; the window
    // itself builds them on its first use.
    virtual bool BuildsParts() const { return true; }

    // After the manager is deleted, no modal dialog may have been recorded during the test: the
    // menu editor window must never run modally.
    void TearDown() override
    {
        delete pm;
        EXPECT_EQ(ModalDialogs().size(), 0) << "the menu editor is not modal";
    }

    // A menu placed on the surface as the designer places one.
    template <class T>
    T* PlaceMenu(int x = 40, int y = 30)
    {
        // The designer places a panel that holds the real component in FPlacedComponent. lastPanel
        // keeps that panel so a test can delete it with DeleteControl. A failed cast records a
        // failure and yields null.
        auto* panel = dynamic_cast<TUnSubComponent*>(designer->CreateComponentAt(T::StaticClass(), x, y));
        EXPECT_NE(panel, nullptr);
        lastPanel = panel;
        return panel ? dynamic_cast<T*>(panel->FPlacedComponent) : nullptr;
    }

    // The Items row as the inspector fills it.
    void FillItemsRow(TMenu* menu, TUnPropertyDesc& desc)
    {
        // Name, type name and kind come from the type information of "Items", and the text from
        // GetPropValueText. HasEditor is true only when the designer finds a property editor for
        // the row.
        const TPropInfo* prop = GetPropInfo(menu, QStringLiteral("Items"));
        ASSERT_NE(prop, nullptr);
        desc.PropName = prop->Name;
        desc.TypeName = prop->PropType->Name;
        desc.Kind = prop->PropType->Kind;
        desc.Value = GetPropValueText(menu, prop);
        desc.Instance = menu;
        desc.HasEditor = designer->FindPropertyEditor(&desc) != nullptr;
    }

    // What the inspector's "..." button of the Items row does.
    void Open(TMenu* menu)
    {
        // EditorEdit must leave the row's text as it was: the items are changed in place, not by a
        // new value. Waiting for exposure, then activation, lets later clicks and keys reach the
        // window.
        TUnPropertyDesc desc;
        FillItemsRow(menu, desc);
        ASSERT_TRUE(desc.HasEditor);
        const QString before = desc.Value;
        designer->EditorEdit(&desc);
        EXPECT_EQ(desc.Value, before);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        ActivateEditor();
    }

    void ActivateEditor()
    {
        // activateWindow only asks the window system; setActiveWindow and the wait make sure keys
        // go to this window before the test goes on.
        form->activateWindow();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void Click(TAction* action)
    {
        // Clicks the tool bar's button instead of triggering the action, so the click goes through
        // the button as a user's would and depends on its enabled state.
        QWidget* button = form->ToolBar1->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Searches the whole tree in display order and returns the first node with that text, or null;
    // the tests keep captions unique.
    QTreeWidgetItem* Node(const QString& text) const
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == text)
                return *it;
        return nullptr;
    }

    // Scrolls first so the node's rectangle lies inside the viewport, then clicks its centre; the
    // editor's own Selected() must have followed the click.
    void ClickNode(const QString& text)
    {
        QTreeWidgetItem* node = Node(text);
        ASSERT_NE(node, nullptr) << text.toStdString();
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        ASSERT_EQ(form->Selected(), node);
    }

    // Same format as MenuOutline but read from the tree, with depth counted by walking up the
    // parents, so the two lists compare directly.
    QStringList TreeOutline() const
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                ++depth;
            lines << QString(depth * 2, u' ') + (*it)->text(0);
        }
        return lines;
    }

    // An empty string when nothing is selected.
    QString SelectedText() const { return form->Selected() ? form->Selected()->text(0) : QString(); }

    // Every node stands for the item in the same place of the menu.
    void ExpectTreeMatchesMenu(const TMenu* menu) const
    {
        EXPECT_EQ(TreeOutline(), MenuOutline(menu));
        // For each node, NodeItem must give an item whose parent is the parent node's item, or the
        // menu's root item for a top-level node, and whose MenuIndex equals the node's place among
        // its siblings.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            TMenuItem* item = TfUnMenuEditor::NodeItem(*it);
            ASSERT_NE(item, nullptr);
            TMenuItem* parent = (*it)->parent() ? TfUnMenuEditor::NodeItem((*it)->parent()) : menu->Items();
            EXPECT_EQ(item->Parent(), parent);
            const int index = (*it)->parent() ? (*it)->parent()->indexOfChild(*it) : tree->indexOfTopLevelItem(*it);
            EXPECT_EQ(item->MenuIndex(), index);
        }
    }

    // Top-level texts of the designer's menu bar; an empty list when the designer has none.
    QStringList MenuBarTexts() const
    {
        QStringList texts;
        if (designer->MenuBar())
            for (QAction* a : designer->MenuBar()->actions())
                texts << a->text();
        return texts;
    }

    TComponent* Inspected() const { return fUnObjectInspector->Component(); }

    // Builds top-level entries N1, N2, ... with Add.
    void AddTopLevel(int count)
    {
        // After the first Add the new node is selected and each later Add goes beside it, so all
        // stay top-level; names run N1, N2, ... while no other component holds them.
        for (int i = 0; i < count; ++i)
            Click(form->aAdd);
    }

    TfUnProjectManager* pm = nullptr;
    TfDesigner* designer = nullptr;
    TunMenuEditor* editor = nullptr;
    TfUnMenuEditor* form = nullptr;
    QTreeWidget* tree = nullptr;
    TUnSubComponent* lastPanel = nullptr;
    TempConfig config;
};

}  // namespace

// Both menu kinds get the same editor on Items, a class-kind row of type TMenuItem.
TEST_F(MenuEditorTest, RegisteredForTheItemsOfBothMenus)
{
    auto* mainMenu = PlaceMenu<TMainMenu>();
    auto* popup = PlaceMenu<TPopupMenu>(80, 30);
    for (TMenu* menu : std::initializer_list<TMenu*>{mainMenu, popup}) {
        TUnPropertyDesc desc;
        FillItemsRow(menu, desc);
        EXPECT_EQ(desc.TypeName, "TMenuItem");
        EXPECT_EQ(desc.Kind, tkClass);
        // A stale entry is put in first so the check proves EditorGetValues clears the list: the
        // editor offers no values to pick from.
        desc.Values->Add(QStringLiteral("stale"));
        designer->EditorGetValues(&desc);
        EXPECT_EQ(desc.Values->Count(), 0);
        QString text = QStringLiteral("before");
        // Whatever text is passed in, the row shows "Menu".
        designer->EditorGetText(&desc, text);
        EXPECT_EQ(text, "Menu");
        QVariant v(7);
        const QString value = desc.Value;
        // Setting a value changes neither the row's text nor the variant handed in.
        designer->EditorSetValue(&desc, v);
        EXPECT_EQ(desc.Value, value);
        EXPECT_EQ(v, QVariant(7));
    }
    // The editor answers no property name, and its designer is the one the fixture holds.
    EXPECT_EQ(editor->GetPropName(), "");
    EXPECT_EQ(editor->FDesigner, designer);
}

TEST_F(MenuEditorTest, WindowIsANonModalMenuTreeWithItsToolBar)
{
    Open(PlaceMenu<TMainMenu>());
    EXPECT_EQ(form->windowTitle(), "Menu");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    // The outer size, frame included, is 471 by 316 once shown.
    EXPECT_EQ(form->frameGeometry().size(), QSize(471, 316));
    EXPECT_EQ(tree->indentation(), 19);
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    // Each button pairs with its action and the text used both as the action's text and as the
    // button's tool tip.
    const struct {
        QToolButton* button;
        TAction* action;
        const char* hint;
    } buttons[] = {{form->ToolButton1, form->aAdd, "Add"},
                   {form->ToolButton2, form->aAddChilde, "Add Childe"},
                   {form->ToolButton3, form->aDelete, "Delete"},
                   {form->ToolButton5, form->aUp, "Up"},
                   {form->ToolButton6, form->aDown, "Down"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.hint);
        EXPECT_EQ(b.button->defaultAction(), b.action);
        EXPECT_EQ(b.button->size(), QSize(25, 25));
        EXPECT_EQ(b.button->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(b.button->toolTip(), b.hint);
        EXPECT_EQ(b.action->text(), b.hint);
        // Each icon must give a 16-pixel picture both as it is and in its disabled look.
        EXPECT_FALSE(b.action->icon().pixmap(16, 16).isNull());
        EXPECT_FALSE(b.action->icon().pixmap(16, 16, QIcon::Disabled).isNull());
        EXPECT_TRUE(b.action->shortcut().isEmpty());
    }
    EXPECT_TRUE(form->ToolButton4->isSeparator());
    // The pictures used where the icon theme has none.
    for (const char* name : {"list-add", "format-indent-more", "edit-delete", "go-up", "go-down"}) {
        // Each fallback picture is the resource "<name>-16.png" and must load at 16 by 16.
        const QImage picture(QStringLiteral(":/icons/%1-16.png").arg(QString::fromLatin1(name)));
        EXPECT_EQ(picture.size(), QSize(16, 16)) << name;
    }
    // Nothing selected: only adding and moving are offered.
    EXPECT_TRUE(form->aAdd->isEnabled());
    // Add Childe and Delete need a selected node. Up and Down stay enabled; with nothing selected
    // they do nothing, as a later test checks.
    EXPECT_FALSE(form->aAddChilde->isEnabled());
    EXPECT_FALSE(form->aDelete->isEnabled());
    EXPECT_TRUE(form->aUp->isEnabled());
    EXPECT_TRUE(form->aDown->isEnabled());

    // The user goes on working on the surface while the window is open.
    designer->Widget()->activateWindow();
    // Another window becoming active leaves the editor shown: it neither hides nor blocks the
    // surface.
    QApplication::setActiveWindow(designer->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer->Widget()));
    EXPECT_TRUE(form->isVisible());

    // Closing hides the window; it stays for the next Edit.
    form->close();
    // Closing only hides; FForm still holds the same window for the next Edit.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(editor->FForm, form);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The keyboard alone works the window: Tab goes from the tree through the
// tool bar's enabled buttons and back, Shift+Tab the other way, and Escape
// closes it as it cancels a dialog.
TEST_F(MenuEditorTest, TabWalksTreeAndToolBarAndEscapeCloses)
{
    // Focus starts in the tree, as it would after a Tab from elsewhere.
    Open(PlaceMenu<TMainMenu>());
    tree->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), tree);
    // With nothing selected Add Childe and Delete are disabled and skipped.
    const QList<QWidget*> forward = {form->ToolButton1, form->ToolButton5, form->ToolButton6, tree};
    QList<QWidget*> seen;
    for (int i = 0; i < forward.size(); ++i) {
        // Each key goes to whatever holds focus at that moment, so the walk follows focus as a
        // user's keys would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
    }
    EXPECT_EQ(seen, forward);
    seen.clear();
    for (int i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        seen << QApplication::focusWidget();
    }
    // Shift+Tab visits the same widgets in reverse, ending on the tree again.
    const QList<QWidget*> backward = {form->ToolButton6, form->ToolButton5, form->ToolButton1, tree};
    EXPECT_EQ(seen, backward);

    // Space on a focused button runs its action.
    form->ToolButton1->setFocus(Qt::TabFocusReason);
    // Space runs Add, so one top-level node appears.
    QTest::keyClick(form->ToolButton1, Qt::Key_Space);
    EXPECT_EQ(tree->topLevelItemCount(), 1);

    // The tree and every button, icons alone on the tool bar, have names.
    ExpectEveryControlNamed(form);

    // Escape goes to the focused widget; the window hides but stays as FForm.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(editor->FForm, form);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A click on the design surface raises the designer; the menu editor is
// the designer's tool window, which the window manager keeps above it, and
// the click leaves the designer active. The window is no control of the
// designer, and it is not above every other program.
TEST_F(MenuEditorTest, StaysAboveTheDesignerAsItsToolWindow)
{
    // The window is a Qt::Tool without the stay-on-top flag, its transient parent is the
    // designer's window, and it is no TControl.
    Open(PlaceMenu<TMainMenu>());
    QWidget* designerWindow = designer->Widget()->window();
    EXPECT_EQ(form->windowType(), Qt::Tool);
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(form->windowHandle()->transientParent(), designerWindow->windowHandle());
    EXPECT_EQ(TControl::FromWidget(form), nullptr);

    designerWindow->activateWindow();
    QApplication::setActiveWindow(designerWindow);
    // A click on the surface at (300, 200) keeps the designer active, while the editor stays shown
    // and still belongs to the designer's window.
    QTest::mouseClick(designer->ClientWidget(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(QApplication::activeWindow(), designerWindow);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowHandle()->transientParent(), designerWindow->windowHandle());

    // Closed and opened again, it is still the designer's.
    form->close();
    // Reopened on another menu after a close, the same window keeps its type and transient parent.
    Open(PlaceMenu<TPopupMenu>(120, 30));
    EXPECT_EQ(form->windowType(), Qt::Tool);
    EXPECT_EQ(form->windowHandle()->transientParent(), designerWindow->windowHandle());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(MenuEditorTest, AddNamesNewItemsOwnedByTheDesignFormAndInspectsThem)
{
    auto* menu = PlaceMenu<TMainMenu>();
    // The designer's Menu property is set through its text form, so the designer builds its menu
    // bar from this menu and MenuBarTexts can read it.
    SetPropValueText(designer, QStringLiteral("Menu"), ObjectToText(menu));
    ASSERT_EQ(designer->Menu(), menu);
    Open(menu);

    // The first Add, with an empty tree, puts N1 at the top level, selects it and shows it in the
    // inspector.
    Click(form->aAdd);
    EXPECT_EQ(TreeOutline(), QStringList({"N1"}));
    EXPECT_EQ(SelectedText(), "N1");
    auto* n1 = dynamic_cast<TMenuItem*>(designer->FindComponent(QStringLiteral("N1")));
    ASSERT_NE(n1, nullptr);
    EXPECT_EQ(n1->Caption(), "N1");
    EXPECT_EQ(n1->Owner(), designer);
    EXPECT_TRUE(n1->IsDesigning());
    EXPECT_EQ(n1->Parent(), menu->Items());
    EXPECT_EQ(Inspected(), n1);
    // Selecting an item makes this editor the designer's active editor, the one
    // RefreshActiveEditor refreshes later.
    EXPECT_EQ(designer->FActiveEditor, editor);
    EXPECT_TRUE(form->aAddChilde->isEnabled());
    EXPECT_TRUE(form->aDelete->isEnabled());

    Click(form->aAdd);
    EXPECT_EQ(TreeOutline(), QStringList({"N1", "N2"}));
    EXPECT_EQ(SelectedText(), "N2");
    EXPECT_EQ(Inspected(), designer->FindComponent(QStringLiteral("N2")));
    // The designer's menu bar follows at once.
    EXPECT_EQ(MenuBarTexts(), QStringList({"N1", "N2"}));

    // Add Childe under N1: N3, the last sub-item of N1.
    ClickNode(QStringLiteral("N1"));
    EXPECT_EQ(Inspected(), n1);
    // Add Childe appends to the selected node's sub-items and selects the new one.
    Click(form->aAddChilde);
    EXPECT_EQ(TreeOutline(), QStringList({"N1", "  N3", "N2"}));
    EXPECT_EQ(SelectedText(), "N3");
    ASSERT_EQ(n1->Count(), 1);
    EXPECT_EQ(n1->Items(0)->Name(), "N3");
    EXPECT_EQ(Inspected(), n1->Items(0));
    // Add beside N3 lands in N1 too.
    Click(form->aAdd);
    EXPECT_EQ(TreeOutline(), QStringList({"N1", "  N3", "  N4", "N2"}));
    ExpectTreeMatchesMenu(menu);
    EXPECT_EQ(MenuBarTexts(), QStringList({"N1", "N2"}));
    // N1 now has sub-items, so its menu bar entry carries a sub-menu listing N3 then N4.
    ASSERT_NE(designer->MenuBar()->actions().at(0)->menu(), nullptr);
    QStringList sub;
    for (QAction* a : designer->MenuBar()->actions().at(0)->menu()->actions())
        sub << a->text();
    EXPECT_EQ(sub, QStringList({"N3", "N4"}));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(MenuEditorTest, NamesSkipEveryComponentOfTheDesignForm)
{
    auto* menu = PlaceMenu<TPopupMenu>();
    // NewItemName looks at every component the design form owns, not only menu items, so with "n1"
    // taken the first free name is N2.
    auto* taken = new TMenuItem(designer);
    taken->SetName(QStringLiteral("n1"));  // another case is the same name
    Open(menu);
    EXPECT_EQ(form->NewItemName(), "N2");
    Click(form->aAdd);
    EXPECT_EQ(TreeOutline(), QStringList({"N2"}));
    EXPECT_EQ(MenuOutline(menu), QStringList({"N2"}));
}

TEST_F(MenuEditorTest, AnExistingMenuOpensInMenuOrder)
{
    auto* menu = PlaceMenu<TMainMenu>();
    // The items are put into the menu before the window opens, so the tree is built from them:
    // File expanded, nothing selected, and File's node maps to the File item.
    auto* file = new TMenuItem(designer);
    file->SetCaption(QStringLiteral("File"));
    menu->Items()->Add(file);
    for (const char* caption : {"Open", "Save", "Exit"}) {
        auto* item = new TMenuItem(designer);
        item->SetCaption(QString::fromLatin1(caption));
        file->Add(item);
    }
    Open(menu);
    EXPECT_EQ(TreeOutline(), QStringList({"File", "  Open", "  Save", "  Exit"}));
    EXPECT_TRUE(Node(QStringLiteral("File"))->isExpanded());
    EXPECT_EQ(form->Selected(), nullptr);
    EXPECT_EQ(TfUnMenuEditor::NodeItem(Node(QStringLiteral("File"))), file);
    ExpectTreeMatchesMenu(menu);
}

// The caption goes the way the inspector sends it, not through the editor.
TEST_F(MenuEditorTest, CaptionTypedInTheInspectorShowsInTheTreeAtOnce)
{
    auto* menu = PlaceMenu<TMainMenu>();
    SetPropValueText(designer, QStringLiteral("Menu"), ObjectToText(menu));
    Open(menu);
    AddTopLevel(2);
    ClickNode(QStringLiteral("N1"));
    ASSERT_EQ(designer->FActiveEditor, editor);

    // As the inspector commits a value: through the type information, then
    // the active editor is refreshed.
    SetPropValueText(Inspected(), QStringLiteral("Caption"), QStringLiteral("&File"));
    // After the refresh both the tree and the menu bar show the new caption; the item's name stays
    // N1.
    designer->RefreshActiveEditor();
    EXPECT_EQ(TreeOutline(), QStringList({"&File", "N2"}));
    EXPECT_EQ(MenuBarTexts(), QStringList({"&File", "N2"}));
    EXPECT_EQ(Inspected()->Name(), "N1");
}

TEST_F(MenuEditorTest, SelectingByClickKeyAndActivationHandsTheItemToTheInspector)
{
    auto* menu = PlaceMenu<TMainMenu>();
    Open(menu);
    AddTopLevel(3);
    ClickNode(QStringLiteral("N1"));
    EXPECT_EQ(Inspected()->Name(), "N1");

    // The Down key alone moves the selection, and the change hands N2 to the inspector.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(SelectedText(), "N2");
    EXPECT_EQ(Inspected()->Name(), "N2");

    // The user inspects the designer and comes back: clicking the selected
    // node, or activating the window, shows its item again.
    fUnObjectInspector->InspectComponent(designer);
    // Clearing FActiveEditor stands for the inspector having moved on. A click on the node already
    // selected changes no selection, yet must show N2 again and take back the active editor.
    designer->FActiveEditor = nullptr;
    ClickNode(QStringLiteral("N2"));
    EXPECT_EQ(Inspected()->Name(), "N2");
    EXPECT_EQ(designer->FActiveEditor, editor);

    fUnObjectInspector->InspectComponent(designer);
    designer->FActiveEditor = nullptr;
    // Activating the designer and then the editor again has the same effect as that click.
    designer->Widget()->activateWindow();
    QApplication::setActiveWindow(designer->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer->Widget()));
    ActivateEditor();
    EXPECT_EQ(Inspected()->Name(), "N2");
    EXPECT_EQ(designer->FActiveEditor, editor);
}

TEST_F(MenuEditorTest, ContextMenuOffersAddAddChildeAndDelete)
{
    auto* menu = PlaceMenu<TPopupMenu>();
    Open(menu);
    Click(form->aAdd);
    QTreeWidgetItem* n1 = Node(QStringLiteral("N1"));
    const QPoint at = tree->visualItemRect(n1).center();
    // A mouse-reason context event at N1's centre, with its screen position, sent to the viewport
    // as the tree gets real ones; it must show the window's pop-up menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    ASSERT_TRUE(form->PopupMenu1->isVisible());
    QStringList entries;
    // Separators are written as "-" so the check also fixes their place.
    for (QAction* a : form->PopupMenu1->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(entries, QStringList({"Add", "Add Childe", "-", "Delete"}));

    // The pop-up acts on the selected N1, so Add Childe puts N2 under it.
    QTest::mouseClick(form->PopupMenu1, Qt::LeftButton, {},
                      form->PopupMenu1->actionGeometry(form->aAddChilde).center());
    EXPECT_EQ(TreeOutline(), QStringList({"N1", "  N2"}));
    ExpectTreeMatchesMenu(menu);
}

TEST_F(MenuEditorTest, DeleteTakesTheSubtreeOutOfTheMenuButKeepsTheNames)
{
    auto* menu = PlaceMenu<TMainMenu>();
    Open(menu);
    AddTopLevel(2);                 // N1, N2
    ClickNode(QStringLiteral("N1"));
    Click(form->aAddChilde);        // N3 under N1
    Click(form->aAddChilde);        // N4 under N3
    ClickNode(QStringLiteral("N2"));
    Click(form->aAdd);              // N5 at the top level
    // Deleting N1 below removes a subtree two levels deep.
    ASSERT_EQ(TreeOutline(), QStringList({"N1", "  N3", "    N4", "N2", "N5"}));
    auto* n1 = dynamic_cast<TMenuItem*>(designer->FindComponent(QStringLiteral("N1")));

    ClickNode(QStringLiteral("N1"));
    // N1 stood at absolute index 0; once N1, N3 and N4 are gone, index 0 holds N2.
    Click(form->aDelete);
    EXPECT_EQ(TreeOutline(), QStringList({"N2", "N5"}));
    EXPECT_EQ(SelectedText(), "N2");  // N1's former absolute index
    EXPECT_EQ(Inspected()->Name(), "N2");
    ExpectTreeMatchesMenu(menu);
    // N1 and what it held leave the menu but live on with their names.
    ASSERT_NE(n1, nullptr);
    // The deleted item has no parent but keeps its owner and its one sub-item, and N4 can still be
    // found by name.
    EXPECT_EQ(n1->Parent(), nullptr);
    EXPECT_EQ(n1->Owner(), designer);
    EXPECT_EQ(n1->Count(), 1);
    EXPECT_NE(designer->FindComponent(QStringLiteral("N4")), nullptr);
    // N1 to N5 all still exist as components, so the next name is N6.
    Click(form->aAdd);
    EXPECT_EQ(SelectedText(), "N6");

    // The last node: the node now last is selected.
    Click(form->aDelete);
    EXPECT_EQ(TreeOutline(), QStringList({"N2", "N5"}));
    EXPECT_EQ(SelectedText(), "N5");
    ExpectTreeMatchesMenu(menu);
}

TEST_F(MenuEditorTest, DeletingTheOnlyNodeLeavesNothingSelected)
{
    auto* menu = PlaceMenu<TMainMenu>();
    Open(menu);
    Click(form->aAdd);
    Click(form->aDelete);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(form->Selected(), nullptr);
    EXPECT_FALSE(form->aAddChilde->isEnabled());
    EXPECT_FALSE(form->aDelete->isEnabled());
    EXPECT_EQ(menu->Items()->Count(), 0);
    // With nothing selected, Up, Down and the disabled actions do nothing.
    form->aAddChildeExecute(nullptr);
    form->aDeleteExecute(nullptr);
    form->aUpExecute(nullptr);
    form->aDownExecute(nullptr);
    // Up and Down are enabled even now, so these clicks reach their handlers.
    Click(form->aUp);
    Click(form->aDown);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(menu->Items()->Count(), 0);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The window exists from the start, with its caption and size, but builds
// its tool bar, tree and pop-up menu on its first use, whatever that is;
// before, everything that reads the tree answers as for an empty one.
class MenuEditorFirstUseTest : public MenuEditorTest,
                               public ::testing::WithParamInterface<std::pair<const char*, void (*)(MenuEditorFirstUseTest&, TMainMenu*)>> {
protected:
    // SetUp then skips BuildContents and leaves tree null.
    bool BuildsParts() const override { return false; }

public:
    // Public wrappers let the parameter functions, which are no members, reach the protected Open
    // and form.
    void OpenMenu(TMainMenu* menu) { Open(menu); }
    TfUnMenuEditor* Form() const { return form; }
};

TEST_P(MenuEditorFirstUseTest, BuildsThePartsOnce)
{
    auto* menu = PlaceMenu<TMainMenu>();
    // The menu already holds an item before the window's first use.
    auto* item = new TMenuItem(designer);
    item->SetName(QStringLiteral("N1"));
    item->SetCaption(QStringLiteral("File"));
    menu->Items()->Add(item);

    // Before its first use the window has its name, caption and size but no children and no parts.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->objectName(), "fUnMenuEditor");
    EXPECT_EQ(form->windowTitle(), "Menu");
    EXPECT_EQ(form->size(), QSize(471, 316));
    EXPECT_EQ(form->TreeView1, nullptr);
    EXPECT_EQ(form->aAdd, nullptr);
    EXPECT_TRUE(form->findChildren<QObject*>(Qt::FindDirectChildrenOnly).isEmpty());
    // Every call that reads or changes the tree answers as for an empty one: no selection, no node
    // at 0, index -1 for null, a count of 0.
    form->RefreshCaptions();
    form->aAddChildeExecute(nullptr);
    form->aDeleteExecute(nullptr);
    form->aUpExecute(nullptr);
    form->aDownExecute(nullptr);
    EXPECT_EQ(form->Selected(), nullptr);
    EXPECT_EQ(form->NodeAt(0), nullptr);
    EXPECT_EQ(form->AbsoluteIndex(nullptr), -1);
    EXPECT_EQ(form->NodeCount(), 0);

    // After the case's own first use, another BuildContents must not build a second set: there is
    // exactly one tree and one tool bar.
    GetParam().second(*this, menu);
    form->BuildContents();
    ASSERT_NE(form->TreeView1, nullptr);
    EXPECT_EQ(form->findChildren<QTreeWidget*>().size(), 1);
    EXPECT_EQ(form->findChildren<QToolBar*>().size(), 1);
    EXPECT_EQ(form->ToolButton1->defaultAction(), form->aAdd);
    EXPECT_EQ(form->ToolButton6->defaultAction(), form->aDown);
    EXPECT_EQ(form->PopupMenu1->actions().size(), 4);
    EXPECT_EQ(form->windowTitle(), "Menu");
    // Built after the tree was asked for, the actions still follow it.
    EXPECT_EQ(form->aAdd->isEnabled(), form->FMenuItem != nullptr);
    EXPECT_FALSE(form->aDelete->isEnabled());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The "+" turns each capture-less lambda into the plain function pointer the parameter type holds;
// the pair's first member becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    FirstUses, MenuEditorFirstUseTest,
    ::testing::Values(
        std::make_pair("OpenedOnAMenu",
                       +[](MenuEditorFirstUseTest& t, TMainMenu* menu) {
                           // Opening builds the parts and shows the existing File item.
                           t.OpenMenu(menu);
                           EXPECT_EQ(t.Form()->TreeView1->topLevelItemCount(), 1);
                           EXPECT_EQ(t.Form()->TreeView1->topLevelItem(0)->text(0), "File");
                       }),
        std::make_pair("TreeBuilt",
                       +[](MenuEditorFirstUseTest& t, TMainMenu* menu) {
                           // FMenuItem is set by hand, so BuildTree builds one node while the
                           // window stays hidden.
                           t.Form()->FMenuItem = menu->Items();
                           t.Form()->BuildTree();
                           EXPECT_EQ(t.Form()->NodeCount(), 1);
                           EXPECT_FALSE(t.Form()->isVisible());
                       }),
        std::make_pair("Shown",
                       +[](MenuEditorFirstUseTest& t, TMainMenu*) {
                           // Showing alone builds the parts, and the tree is visible.
                           t.Form()->show();
                           ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Form()));
                           ASSERT_NE(t.Form()->TreeView1, nullptr);
                           EXPECT_TRUE(t.Form()->TreeView1->isVisible());
                       }),
        std::make_pair("PartsAskedFor", +[](MenuEditorFirstUseTest& t, TMainMenu*) { t.Form()->BuildContents(); })),
    [](const auto& info) { return std::string(info.param.first); });

// Each move is made to the menu items as well, within a level and across
// levels, and the designer's menu bar shows the new order.
struct MoveCase {
    const char* name;
    QStringList start;  // top-level entries; "a>b" puts b under a
    // Caption of the node clicked before the move.
    const char* select;
    // True for Up, false for Down.
    bool up;
    // Tree outline after the move, same format as TreeOutline.
    QStringList expected;
};

class MenuEditorMoveTest : public MenuEditorTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MenuEditorMoveTest, MovesTheNodeAndTheItem)
{
    // Entries must name a parent before its children, since each parent is found by name.
    const MoveCase& c = GetParam();
    auto* menu = PlaceMenu<TMainMenu>();
    SetPropValueText(designer, QStringLiteral("Menu"), ObjectToText(menu));
    for (const QString& entry : c.start) {
        TMenuItem* parent = menu->Items();
        const QStringList path = entry.split(u'>');
        // Each step reassigns parent, so only the next-to-last part counts: "N1>N3" puts N3 under
        // N1.
        for (int i = 0; i + 1 < path.size(); ++i)
            parent = dynamic_cast<TMenuItem*>(designer->FindComponent(path[i]));
        ASSERT_NE(parent, nullptr);
        auto* item = new TMenuItem(designer);
        item->SetName(path.last());
        item->SetCaption(path.last());
        parent->Add(item);
    }
    // The window opens after the menu is built, so the tree comes from the items.
    Open(menu);
    ClickNode(QString::fromLatin1(c.select));
    Click(c.up ? form->aUp : form->aDown);
    EXPECT_EQ(TreeOutline(), c.expected);
    // The moved node stays selected.
    EXPECT_EQ(SelectedText(), c.select);
    ExpectTreeMatchesMenu(menu);
    // Lines without a leading blank are the top-level entries, which the menu bar must list in
    // that order.
    QStringList topLevel;
    for (const QString& line : c.expected)
        if (!line.startsWith(u' '))
            topLevel << line;
    EXPECT_EQ(MenuBarTexts(), topLevel);
    // The next Edit shows the same order: the menu holds it.
    Open(menu);
    EXPECT_EQ(TreeOutline(), c.expected);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// Moves work on the display order. Up puts the node before the node just above it, at that node's
// level: N4 below N1's last child N3 goes before N3, into N1. Down puts it before the node two
// below: N1 at index 0 goes before index 2. Nothing happens when that node is absent or inside the
// moved node's own subtree. A subtree moves with its node.
INSTANTIATE_TEST_SUITE_P(
    UpAndDown, MenuEditorMoveTest,
    ::testing::Values(
        MoveCase{"DownFirstOfThree", {"N1", "N2", "N3"}, "N1", false, {"N2", "N1", "N3"}},
        MoveCase{"DownAboveTheLastDoesNothing", {"N1", "N2", "N3"}, "N2", false, {"N1", "N2", "N3"}},
        MoveCase{"DownTheLastDoesNothing", {"N1", "N2", "N3"}, "N3", false, {"N1", "N2", "N3"}},
        MoveCase{"UpWithinALevel", {"N1", "N2", "N3"}, "N3", true, {"N1", "N3", "N2"}},
        MoveCase{"UpOnTheTopNodeDoesNothing", {"N1", "N2"}, "N1", true, {"N1", "N2"}},
        MoveCase{"UpOnAFirstChildLeavesItsParent", {"N1", "N1>N2", "N1>N3"}, "N2", true, {"N2", "N1", "  N3"}},
        MoveCase{"UpIntoThePreviousSubtree", {"N1", "N1>N2", "N1>N3", "N4"}, "N4", true, {"N1", "  N2", "  N4", "  N3"}},
        MoveCase{"DownOutOfASubtree", {"N1", "N1>N2", "N3", "N4"}, "N2", false, {"N1", "N3", "N2", "N4"}},
        MoveCase{"DownIntoASubtree", {"N1", "N2", "N2>N3", "N2>N4"}, "N1", false, {"N2", "  N1", "  N3", "  N4"}},
        // The place before the node two below is where a node with one child
        // already is.
        MoveCase{"DownWithOneChildStays", {"N1", "N1>N2", "N3", "N4"}, "N1", false, {"N1", "  N2", "N3", "N4"}},
        MoveCase{"DownOverItsOwnSubtreeDoesNothing", {"N1", "N1>N2", "N1>N3", "N4"}, "N1", false,
                 {"N1", "  N2", "  N3", "N4"}},
        MoveCase{"UpCarriesTheSubtree", {"N1", "N2", "N2>N3", "N2>N3>N4"}, "N2", true, {"N2", "  N3", "    N4", "N1"}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(MenuEditorTest, DeletingTheMenuPanelWhileTheWindowShowsItsMenu)
{
    auto* menu = PlaceMenu<TMainMenu>();
    // Kept because the next PlaceMenu overwrites lastPanel.
    TUnSubComponent* panel = lastPanel;
    SetPropValueText(designer, QStringLiteral("Menu"), ObjectToText(menu));
    Open(menu);
    AddTopLevel(2);
    ClickNode(QStringLiteral("N1"));
    Click(form->aAddChilde);
    ASSERT_EQ(designer->FActiveEditor, editor);

    // Freeing the panel frees the menu with its items: the designer's Menu is cleared, N1 is gone,
    // the window forgets the menu, empties its tree, hides, and the inspector shows nothing.
    designer->DeleteControl(panel);
    EXPECT_EQ(designer->Menu(), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("N1")), nullptr);
    EXPECT_EQ(form->FMenuItem, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Inspected(), nullptr);

    // Nothing later reaches the freed menu: a refresh through the still
    // active editor, the buttons, the keys.
    designer->RefreshActiveEditor();
    form->show();
    ActivateEditor();
    // With no menu, Add is disabled; the clicks and keys below must not touch the freed menu.
    EXPECT_FALSE(form->aAdd->isEnabled());
    for (TAction* a : {form->aAdd, form->aAddChilde, form->aDelete, form->aUp, form->aDown})
        Click(a);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Delete, Qt::Key_Return, Qt::Key_F2})
        QTest::keyClick(tree, key);
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    // The window serves the next menu as before.
    auto* other = PlaceMenu<TPopupMenu>(100, 30);
    Open(other);
    EXPECT_TRUE(form->aAdd->isEnabled());
    Click(form->aAdd);
    EXPECT_EQ(MenuOutline(other), QStringList({"N1"}));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(MenuEditorTest, AnItemFreedElsewhereLeavesTheTree)
{
    auto* menu = PlaceMenu<TMainMenu>();
    SetPropValueText(designer, QStringLiteral("Menu"), ObjectToText(menu));
    Open(menu);
    AddTopLevel(3);                    // N1, N2, N3
    ClickNode(QStringLiteral("N2"));
    Click(form->aAddChilde);           // N4 under N2
    ASSERT_EQ(Inspected()->Name(), "N4");

    // Freeing N2 directly also frees N4 under it; the tree and the menu bar drop it, and N1 and N3
    // keep matching indexes.
    delete designer->FindComponent(QStringLiteral("N2"));
    EXPECT_EQ(TreeOutline(), QStringList({"N1", "N3"}));
    EXPECT_EQ(Inspected(), nullptr);  // it showed N4, freed with N2
    ExpectTreeMatchesMenu(menu);
    EXPECT_EQ(MenuBarTexts(), QStringList({"N1", "N3"}));
    // Refresh and keys after the removal must work on the remaining nodes only.
    designer->RefreshActiveEditor();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(tree, key);

    // The rest works as before.
    ClickNode(QStringLiteral("N3"));
    // N3 moves before N1 as usual.
    Click(form->aUp);
    EXPECT_EQ(TreeOutline(), QStringList({"N3", "N1"}));
    ExpectTreeMatchesMenu(menu);
    // Delete takes N3 out of the menu but keeps the component; freeing it afterwards must leave
    // the tree alone.
    Click(form->aDelete);
    delete designer->FindComponent(QStringLiteral("N3"));  // out of the menu already
    EXPECT_EQ(TreeOutline(), QStringList({"N1"}));
    Click(form->aAdd);
    ExpectTreeMatchesMenu(menu);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(MenuEditorTest, EditRetargetsAndForgetsTheMenuShownBefore)
{
    auto* first = PlaceMenu<TMainMenu>();
    TUnSubComponent* firstPanel = lastPanel;
    Open(first);
    AddTopLevel(2);
    auto* second = PlaceMenu<TPopupMenu>(100, 30);
    Open(second);
    // The second menu opens with an empty tree: no node of the first stays.
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // N1 and N2 of the first menu still exist, so the new item is N3.
    Click(form->aAdd);
    EXPECT_EQ(TreeOutline(), QStringList({"N3"}));

    // Freeing the first menu leaves the window, which now shows the second, untouched.
    designer->DeleteControl(firstPanel);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->FMenuItem, second->Items());
    EXPECT_EQ(TreeOutline(), QStringList({"N3"}));
    designer->RefreshActiveEditor();
    ExpectTreeMatchesMenu(second);
}

TEST_F(MenuEditorTest, EditRefusesAValueThatIsNoMenuItem)
{
    auto* menu = PlaceMenu<TMainMenu>();
    Open(menu);
    Click(form->aAdd);
    // Hidden so each case can check that a refused Edit does not show the window.
    form->hide();
    const struct {
        QString value;
        QString message;
    } cases[] = {{"abc", "'abc' is not a valid integer value"},
                 {ObjectToText(designer), QStringLiteral("'%1' does not refer to a TMenuItem").arg(ObjectToText(designer))},
                 {"0", "'0' does not refer to a TMenuItem"}};
    for (const auto& c : cases) {
        TUnPropertyDesc desc;
        FillItemsRow(menu, desc);
        // The row's text is replaced, so EditorEdit must read the item from it: a non-number, a
        // component that is no menu item, and 0.
        desc.Value = c.value;
        try {
            // Each value must throw EConvertError with its message; a return without one records a
            // failure.
            designer->EditorEdit(&desc);
            ADD_FAILURE() << "no error for " << c.value.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // After a refusal the window stays hidden and keeps its earlier menu and tree.
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->FMenuItem, menu->Items());
        EXPECT_EQ(TreeOutline(), QStringList({"N1"}));
    }
}

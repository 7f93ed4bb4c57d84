// The inspector for daily work, driven through the running windows with
// real mouse and key events: the filter box, rows that follow changes made
// outside the inspector.
#include "inspectorfixture.h"

#include "designer/UnDesignHistory.h"
#include "platform/menus.h"

#include <QAccessible>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QToolTip>
#include <QRegion>

namespace {

QStringList EventNames(const QStringList& entries)
{
    QStringList names;
    for (const QString& e : entries)
        names << e.left(e.indexOf(u':'));
    return names;
}

// Collects the areas the grid repaints.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget* w) : FWidget(w) { w->installEventFilter(this); }
    ~TPaintWatch() override { FWidget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion Painted;

private:
    QWidget* FWidget;
};

}  // namespace

class InspectorDailyTest : public InspectorTest {
protected:
    QLineEdit* Filter() const { return oi->findChild<QLineEdit*>(QStringLiteral("eFilter")); }
    void TypeFilter(const QString& text)
    {
        QTest::mouseClick(Filter(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(Filter(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Filter(), Qt::Key_Delete);
        QTest::keyClicks(Filter(), text);
        Settle();
    }
    void ShowPage(int page)
    {
        QTabBar* tabs = Parts(oi).tcPages;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        Settle();
    }
    // Clicks a control on the design surface, as the user selects it.
    void SelectOnSurface(TControl* control)
    {
        designer->Widget()->activateWindow();
        QApplication::setActiveWindow(designer->Widget());
        QWidget* surface = designer->ClientWidget();
        const QPoint at = control->Parent()->ClientWidget()->mapTo(surface, QPoint(control->Left() + 3, control->Top() + 3));
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
        ASSERT_EQ(designer->FHandles->GetChild(0), control);
        ASSERT_EQ(oi->Component(), control);
    }
    QRect RowRect(const QString& prop) const { return QRect(0, oi->FindProp(prop)->Top + 1, Grid()->width(), 16); }
    // The part of the grid that shows, as the window shows it and as a
    // fresh paint of the grid shows it.
    QRect GridShown() const { return Grid()->visibleRegion().boundingRect(); }
    QImage ShownGrid() const
    {
        QWidget* window = Grid()->window();
        auto* image = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
        if (!image)
            return {};
        const QRect part = GridShown();
        return image->copy(QRect(Grid()->mapTo(window, part.topLeft()), part.size())).convertToFormat(QImage::Format_RGB32);
    }
    QImage FreshGrid() const { return Grid()->grab(GridShown()).toImage().convertToFormat(QImage::Format_RGB32); }
};

// A table of filter texts and the rows each leaves on both pages: any part
// of the name, in any letter case; an empty box shows every row.
TEST_F(InspectorDailyTest, FilterNarrowsBothPagesAsTheUserTypes)
{
    auto* button = Place<TButton>();
    Inspect(button);
    const QStringList allProps = PropNames();
    const QStringList allEvents = EventNames(oi->EventEntries());
    struct Case {
        QString Text;
        QStringList Props;
        QStringList Events;
    };
    const Case cases[] = {
        {"cap", {"Caption"}, {}},
        {"PARENTF", {"ParentFont"}, {}},
        {"tab", {"TabOrder", "TabStop"}, {}},
        {"mouse", {}, {"OnMouseDown", "OnMouseMove", "OnMouseUp"}},
        {"onEnter", {}, {"OnEnter"}},
        {"ex", {}, {"OnExit"}},
        {"zzz", {}, {}},
        {"", allProps, allEvents},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TypeFilter(c.Text);
        EXPECT_EQ(oi->ShownPropNames(), c.Props);
        EXPECT_EQ(EventNames(oi->ShownEventEntries()), c.Events);
        EXPECT_EQ(Parts(oi).pInspector->height(), 16 * int(c.Props.size()) + 1);
        ShowPage(1);
        EXPECT_EQ(Parts(oi).pInspector->height(), 16 * int(c.Events.size()) + 1);
        ShowPage(0);
        // The filter narrows what is shown, never what is collected.
        EXPECT_EQ(PropNames(), allProps);
    }
}

// The rows left by the filter are laid out from the top and take the
// clicks and keys; the filter stays for the next component, and Escape in
// the box gives every row back.
TEST_F(InspectorDailyTest, FilteredRowsAreClickedAndTheFilterStaysUntilEscape)
{
    auto* button = Place<TButton>(20, 20);
    auto* check = Place<TCheckBox>(20, 80);
    Inspect(button);
    TypeFilter("ab");
    ASSERT_EQ(oi->ShownPropNames(), QStringList({"Enabled", "TabOrder", "TabStop"}));
    ClickAt(20, 16 + 8);
    EXPECT_EQ(oi->SelectedProp(), "TabOrder");
    EXPECT_EQ(Parts(oi).eValue->y(), 17);
    Key(Qt::Key_Down);
    EXPECT_EQ(oi->SelectedProp(), "TabStop");
    Key(Qt::Key_Down);
    EXPECT_EQ(oi->SelectedProp(), "Enabled");

    Inspect(check);
    EXPECT_EQ(Filter()->text(), "ab");
    EXPECT_EQ(oi->ShownPropNames(), QStringList({"Enabled", "TabOrder", "TabStop"}));

    // A row the filter hides takes its editing controls with it.
    ClickAt(20, 8);
    ASSERT_EQ(oi->SelectedProp(), "Enabled");
    TypeFilter("caption");
    EXPECT_FALSE(Parts(oi).eValue->isVisible());
    EXPECT_FALSE(Parts(oi).sbDown->isVisible());
    EXPECT_EQ(oi->SelectedProp(), "");

    QTest::keyClick(Filter(), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Filter()->text(), "");
    EXPECT_EQ(oi->ShownPropNames(), PropNames());
    EXPECT_EQ(Parts(oi).pInspector->height(), 16 * int(PropNames().size()) + 1);
}

// Moving the selected control with an arrow key, dragging it, resizing the
// designer's window and undoing: the rows show what the component holds,
// and only the rows that changed are repainted; the selected row and the
// scroll position stay.
TEST_F(InspectorDailyTest, RowsFollowChangesMadeOutsideTheInspector)
{
    auto* button = Place<TButton>(40, 40);
    SelectOnSurface(button);
    ActivateInspector();
    ClickRow("Width");
    ASSERT_EQ(oi->SelectedProp(), "Width");
    const int scroll = Scroll();

    {
        TPaintWatch watch(Grid());
        QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Right);
        Settle();
        EXPECT_EQ(button->Left(), 41);
        EXPECT_EQ(oi->FindProp("Left")->Value, "41");
        EXPECT_EQ(oi->SelectedProp(), "Width");
        EXPECT_EQ(Scroll(), scroll);
        // The Left row, and nothing beyond the rows that changed.
        EXPECT_TRUE(watch.Painted.contains(RowRect("Left").center()));
        EXPECT_FALSE(watch.Painted.intersects(RowRect("Caption")));
        EXPECT_FALSE(watch.Painted.intersects(RowRect("Width")));
    }
    {
        TPaintWatch watch(Grid());
        QWidget* handle = designer->FHandles->Widget();
        const QPoint from(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, from + QPoint(16, 24));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(16, 24));
        Settle();
        ASSERT_NE(button->Top(), 40);
        EXPECT_EQ(oi->FindProp("Top")->Value, QString::number(button->Top()));
        EXPECT_EQ(oi->FindProp("Left")->Value, QString::number(button->Left()));
        EXPECT_EQ(oi->SelectedProp(), "Width");
        EXPECT_FALSE(watch.Painted.intersects(RowRect("Caption")));
    }

    // Undo through the Edit menu's action: the value goes back, the row
    // the user was on stays selected.
    const QString before = oi->FindProp("Top")->Value;
    pm->aUndo->trigger();
    Settle();
    ASSERT_EQ(oi->Component(), button);
    EXPECT_NE(oi->FindProp("Top")->Value, before);
    EXPECT_EQ(oi->FindProp("Top")->Value, QString::number(button->Top()));
    EXPECT_EQ(oi->SelectedProp(), "Width");

    // The designer's own window: its size rows follow a resize.
    Inspect(designer);
    QWidget* window = designer->Widget();
    window->resize(window->width() + 30, window->height() + 20);
    Settle();
    EXPECT_EQ(oi->FindProp("Width")->Value, QString::number(designer->Width()));
    EXPECT_EQ(oi->FindProp("ClientWidth")->Value, QString::number(designer->ClientWidth()));
}

// Clicking from one button to another on the surface repaints only the
// rows that show something else (the name, the caption, the place, a value
// now bold), and the grid shows what a fresh paint of it shows; a control
// of another class repaints every row.
TEST_F(InspectorDailyTest, SelectingAnotherControlRepaintsTheRowsThatDiffer)
{
    auto* first = Place<TButton>(40, 40);
    auto* second = Place<TButton>(40, 120);
    second->SetEnabled(false);
    auto* panel = Place<TPanel>(200, 40);
    SelectOnSurface(first);
    ActivateInspector();
    // Tall enough for every row to show.
    oi->resize(oi->width(), 800);
    Settle();
    const QRect shown = GridShown();
    for (const char* row : {"Name", "Caption", "Top", "Enabled", "TabOrder", "Left", "Width", "Cancel", "Default"})
        ASSERT_TRUE(shown.contains(RowRect(row))) << row << " is out of sight";
    {
        TPaintWatch watch(Grid());
        SelectOnSurface(second);
        Settle();
        for (const char* differs : {"Name", "Caption", "Top", "Enabled", "TabOrder"})
            EXPECT_TRUE(watch.Painted.contains(RowRect(differs).center())) << differs;
        for (const char* same : {"Left", "Width", "Cancel", "Default"})
            EXPECT_FALSE(watch.Painted.intersects(RowRect(same))) << same;
        EXPECT_EQ(ShownGrid(), FreshGrid());
    }
    {
        TPaintWatch watch(Grid());
        SelectOnSurface(panel);
        Settle();
        EXPECT_TRUE(watch.Painted.contains(RowRect("Width").center()));
        EXPECT_EQ(ShownGrid(), FreshGrid());
    }
}

// For a table of classes: a value typed into a row differs from a fresh
// component's and is painted bold; the row's context menu resets it, as one
// step that Edit > Undo takes back.
TEST_F(InspectorDailyTest, ChangedValuesAreBoldAndResetToTheDefault)
{
    struct Case {
        const TClassInfo* Class;
        QString Prop;
        QString Typed;
    };
    const Case cases[] = {
        {TButton::StaticClass(), "Enabled", "False"},
        {TCheckBox::StaticClass(), "Checked", "True"},
        {TEdit::StaticClass(), "MaxLength", "5"},
        {TLabel::StaticClass(), "Alignment", "taCenter"},
        {TPanel::StaticClass(), "BevelWidth", "3"},
        {TButton::StaticClass(), "Anchors", "akLeft,akBottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Class->ClassName + u'.' + c.Prop).toStdString());
        TControl* control = designer->CreateComponentAt(c.Class, 200, 150);
        ActivateInspector();
        Inspect(control);
        const QString fresh = oi->FindProp(c.Prop)->Value;
        EXPECT_FALSE(oi->IsChanged(oi->FindProp(c.Prop)));
        ClickRow(c.Prop);
        TypeAndEnter(c.Typed);
        ASSERT_NE(oi->FindProp(c.Prop)->Value, fresh);
        EXPECT_TRUE(oi->IsChanged(oi->FindProp(c.Prop)));

        // The context menu over the row offers the reset in front of its
        // own items, and only while it is open.
        const QPoint at(20, RowY(c.Prop));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, Grid()->mapToGlobal(at));
        QApplication::sendEvent(Grid(), &menuEvent);
        QMenu* menu = Parts(oi).PopupMenu1;
        ASSERT_TRUE(menu->isVisible());
        QAction* reset = menu->actions().value(0);
        ASSERT_EQ(reset->objectName(), "nResetDefault");
        EXPECT_EQ(reset->text(), "Reset to default");
        EXPECT_TRUE(reset->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reset).center());
        Settle();
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(menu->actions().size(), 5);
        EXPECT_EQ(oi->FindProp(c.Prop)->Value, fresh);
        EXPECT_EQ(GetPropValueText(control, c.Prop), fresh);
        EXPECT_FALSE(oi->IsChanged(oi->FindProp(c.Prop)));

        pm->aUndo->trigger();
        Settle();
        EXPECT_EQ(GetPropValueText(control, c.Prop), oi->FindProp(c.Prop)->Value);
        EXPECT_NE(GetPropValueText(control, c.Prop), fresh);
    }
}

// A row that shows a fixed text for an object its component holds (a
// menu's items) is not painted bold: nothing of it was changed, and its
// context menu offers no reset.
TEST_F(InspectorDailyTest, AMenusItemsRowIsNotShownAsChanged)
{
    for (const TClassInfo* cls : {TMainMenu::StaticClass(), TPopupMenu::StaticClass()}) {
        SCOPED_TRACE(cls->ClassName.toStdString());
        TControl* panel = designer->CreateComponentAt(cls, 300, 200);
        ActivateInspector();
        Inspect(panel);
        const TUnPropertyDesc* items = oi->FindProp(QStringLiteral("Items"));
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(oi->DisplayText(oi->FindProp(QStringLiteral("Items"))), QStringLiteral("(Menu)"));
        EXPECT_FALSE(oi->IsChanged(items));
        ScrollTo(QStringLiteral("Items"));
        const QPoint at(20, RowY(QStringLiteral("Items")));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, Grid()->mapToGlobal(at));
        QApplication::sendEvent(Grid(), &menuEvent);
        QMenu* menu = Parts(oi).PopupMenu1;
        ASSERT_TRUE(menu->isVisible());
        EXPECT_FALSE(menu->actions().value(0)->isEnabled());
        menu->hide();
        Settle();
    }
}

// The grid's keys: Tab and Shift+Tab from row to row, Page Up/Down and
// Ctrl+Home/End (Home/End in the grid), Alt+Down and F4 open the row's
// list, Ctrl+Enter runs its "..." editor, Enter in the grid starts editing.
TEST_F(InspectorDailyTest, TheKeysMoveThroughTheRowsAndOpenListsAndEditors)
{
    TTestEditor* tagEditor = AddEditor(tkInteger, "Integer", "Tag");
    auto* button = Place<TButton>();
    Inspect(button);
    const QStringList rows = oi->ShownPropNames();
    const int page = Parts(oi).ScrollBox1->viewport()->height() / 16 - 1;
    ClickRow("Caption");
    const int caption = int(rows.indexOf("Caption"));
    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        int Row;
    };
    const Step steps[] = {
        {Qt::Key_Tab, {}, caption + 1},
        {Qt::Key_Backtab, Qt::ShiftModifier, caption},
        {Qt::Key_End, Qt::ControlModifier, int(rows.size()) - 1},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_PageDown, {}, page},
        {Qt::Key_PageUp, {}, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(QKeySequence(s.Key | s.Mods).toString().toStdString());
        Key(s.Key, s.Mods);
        EXPECT_EQ(oi->SelectedProp(), rows[s.Row]);
        // The value box, or the grid for a row without one.
        EXPECT_EQ(QApplication::focusWidget(), Parts(oi).eValue->isVisible() ? (QWidget*)Parts(oi).eValue : Parts(oi).pInspector);
        // The row is on the screen.
        EXPECT_GE(oi->FindProp(rows[s.Row])->Top, Scroll());
        EXPECT_LE(oi->FindProp(rows[s.Row])->Top + 16, Scroll() + Parts(oi).ScrollBox1->viewport()->height());
    }
    // Text moves with Home and End inside the value box.
    ClickRow("Caption");
    Key(Qt::Key_End);
    EXPECT_EQ(oi->SelectedProp(), "Caption");

    struct ListCase {
        const char* Prop;
        QKeyCombination Open;
        QListWidget* (*List)(TfUnObjectInspector*);
    };
    const auto values = [](TfUnObjectInspector* o) { return o->ValueList(); };
    const auto members = [](TfUnObjectInspector* o) { return o->SetMemberList(); };
    const ListCase lists[] = {
        {"Enabled", Qt::ALT | Qt::Key_Down, values},
        {"Enabled", QKeyCombination(Qt::Key_F4), values},
        {"Anchors", QKeyCombination(Qt::Key_F4), members},
        {"Anchors", Qt::ALT | Qt::Key_Down, members},
    };
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.Prop);
        ClickRow(c.Prop);
        const QString selected = oi->SelectedProp();
        QListWidget* list = c.List(oi);
        ASSERT_FALSE(list->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), Parts(oi).eValue);
        Key(c.Open.key(), c.Open.keyboardModifiers());
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(oi->SelectedProp(), selected);
        // The same key closes it again.
        Key(c.Open.key(), c.Open.keyboardModifiers());
        EXPECT_FALSE(list->isVisible());
    }

    ClickRow("Tag");
    EXPECT_EQ(tagEditor->EditCalls, 0);
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(tagEditor->EditCalls, 1);

    // Enter in the grid takes the user into the value box.
    Parts(oi).pInspector->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Home);
    EXPECT_EQ(oi->SelectedProp(), rows.first());
    Parts(oi).pInspector->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_End);
    EXPECT_EQ(oi->SelectedProp(), rows.last());
    Parts(oi).pInspector->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Parts(oi).eValue);
}

// Tab alone reaches every control of the window.
// Text typed into the value box and taken back with Escape is never
// written: not when the focus leaves the box, nor when another row is
// picked.
TEST_F(InspectorDailyTest, EscapeInTheValueBoxTakesBackWhatWasTyped)
{
    auto* button = Place<TButton>();
    Inspect(button);
    const int left = button->Left();
    ClickRow("Left");
    QLineEdit* box = Parts(oi).eValue;
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1241"));
    Key(Qt::Key_Escape);
    EXPECT_EQ(box->text(), QString::number(left));
    EXPECT_FALSE(box->isModified());
    ClickRow("Top");
    EXPECT_EQ(button->Left(), left);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A class row without a value box (a menu's Items) runs its editor with
// Ctrl+Enter after a click on its name, as a row with a box does.
TEST_F(InspectorDailyTest, CtrlEnterRunsTheEditorOfARowWithoutAValueBox)
{
    auto* menu = Place<TMainMenu>();
    ASSERT_NE(menu, nullptr);
    Inspect(menu);
    oi->activateWindow();
    QApplication::setActiveWindow(oi);
    ClickRow("Items");
    ASSERT_EQ(oi->SelectedProp(), QStringLiteral("Items"));
    Key(Qt::Key_Return, Qt::ControlModifier);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("fUnMenuEditor"))
            window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible()) << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    window->hide();
}

TEST_F(InspectorDailyTest, TabReachesEveryControlOfTheWindow)
{
    Inspect(Place<TButton>());
    ClickRow("Caption");
    Parts(oi).cbParentObjects->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> reached;
    for (int i = 0; i < 12; ++i) {
        reached << QApplication::focusWidget();
        Key(Qt::Key_Tab);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Parts(oi).cbParentObjects, Filter(), Parts(oi).tcPages,
                                                      Parts(oi).pInspector, Parts(oi).eValue})
        EXPECT_TRUE(reached.contains(w)) << w->objectName().toStdString();
}

// Hovering a row's name tells its type, and an enumeration's members; the
// value cell has no such hint.
TEST_F(InspectorDailyTest, HoveringARowsNameShowsItsType)
{
    Inspect(Place<TCheckBox>());
    struct Case {
        const char* Prop;
        int X;
        QString Hint;
    };
    const Case cases[] = {
        {"Caption", -1, ""},
        {"Caption", 20, "TCaption"},
        {"Left", 20, "Integer"},
        {"Enabled", 20, "Boolean: False, True"},
        {"State", 20, "TCheckBoxState: cbUnchecked, cbChecked, cbGrayed"},
        {"Font", 20, "TFont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prop);
        ScrollTo(c.Prop);
        const QPoint at(c.X < 0 ? oi->SplitterPos() + 20 : c.X, RowY(c.Prop));
        QHelpEvent help(QEvent::ToolTip, at, Grid()->mapToGlobal(at));
        QApplication::sendEvent(Grid(), &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.Hint);
        QToolTip::hideText();
    }
}

// Assistive technology finds the value box and buttons by name, and reads
// the painted grid's rows, name and value, as a table of rows that follows
// the filter and the selection.
TEST_F(InspectorDailyTest, TheGridsRowsAreReadByAssistiveTechnology)
{
    for (const char* name : {"eValue", "sbDown", "sbSelect", "spPlus", "sbMinus", "sbMetods", "eFilter", "cbParentObjects"})
        EXPECT_FALSE(oi->findChild<QWidget*>(QString::fromLatin1(name))->accessibleName().isEmpty()) << name;

    auto* button = Place<TButton>();
    Inspect(button);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    ASSERT_EQ(grid->childCount(), int(oi->ShownPropNames().size()));
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* row = grid->child(i);
        ASSERT_NE(row, nullptr);
        const QString name = oi->ShownPropNames()[i];
        EXPECT_EQ(row->text(QAccessible::Name), name);
        EXPECT_EQ(row->text(QAccessible::Value), oi->DisplayText(oi->FindProp(name)));
        EXPECT_EQ(grid->indexOfChild(row), i);
        EXPECT_EQ(row->parent(), grid);
    }
    ClickRow("Caption");
    TypeAndEnter("Go");
    const int caption = int(oi->ShownPropNames().indexOf("Caption"));
    EXPECT_EQ(grid->child(caption)->text(QAccessible::Value), "Go");
    EXPECT_TRUE(grid->child(caption)->state().selected);

    TypeFilter("font");
    ASSERT_EQ(grid->childCount(), 2);
    EXPECT_EQ(grid->child(0)->text(QAccessible::Name), "Font");
    EXPECT_EQ(grid->child(1)->text(QAccessible::Name), "ParentFont");
    EXPECT_EQ(grid->child(1)->text(QAccessible::Value), oi->FindProp("ParentFont")->Value);
}

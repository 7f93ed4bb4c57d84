// The inspector for daily work, driven through the running windows with
// real mouse and key events: the filter box, rows that follow changes made
// outside the inspector.
#include "inspectorfixture.h"

#include "designer/UnDesignHistory.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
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

// Undo and redo of what keys and paths outside the windows' usual commands
// change: arrow keys on selections inside other controls, resizing a
// container with the grab squares, the design's key preview, menu items
// changed on the form's own menu bar, and the inspector's fallback.
#include "undofixture.h"

namespace {

// A panel placed on a scroll bar (any windowed control holds what is
// placed on it) moved with an arrow key: the key moves the selection and
// nothing else, so the bar holding it keeps its position and undo gives
// back the design as it was.
struct TArrowCase {
    const char* Name;
    TScrollBarKind Kind;
    Qt::Key Key;
};

void PrintTo(const TArrowCase& c, std::ostream* os) { *os << c.Name; }

class UndoArrowInAScrollBar : public UndoTest, public ::testing::WithParamInterface<TArrowCase> {};

TEST_P(UndoArrowInAScrollBar, TheArrowMovesTheSelectionAndLeavesTheBarsPosition)
{
    const TArrowCase& c = GetParam();
    auto* bar = Place<TScrollBar>(20, 20);
    bar->SetKind(c.Kind);
    bar->SetBounds(20, 20, 200, 200);
    bar->SetPosition(50);
    Arm(TPanel::StaticClass());
    Click(60, 60);
    auto* panel = Named<TPanel>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Parent(), bar);
    Select(panel);
    const QByteArray start = Text();
    const QRect bounds = panel->BoundsRect();
    QTest::keyClick(designer->FHandles->Widget(), c.Key);
    EXPECT_NE(panel->BoundsRect(), bounds) << "the panel moved";
    EXPECT_EQ(bar->Position(), 50) << "the bar did not scroll";
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Move Panel1"));
    const QByteArray moved = Text();
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(moved));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Table, UndoArrowInAScrollBar,
                         ::testing::Values(TArrowCase{"HorizontalDown", sbHorizontal, Qt::Key_Down},
                                           TArrowCase{"HorizontalUp", sbHorizontal, Qt::Key_Up},
                                           TArrowCase{"HorizontalRight", sbHorizontal, Qt::Key_Right},
                                           TArrowCase{"HorizontalLeft", sbHorizontal, Qt::Key_Left},
                                           TArrowCase{"VerticalDown", sbVertical, Qt::Key_Down},
                                           TArrowCase{"VerticalUp", sbVertical, Qt::Key_Up}),
                         [](const ::testing::TestParamInfo<TArrowCase>& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// A panel resized with its grab square far smaller than what it holds:
// controls anchored to its far sides shrink as far as they go, and undo
// gives them back the bounds they had, redo the bounds the resize left.
struct TShrinkCase {
    const char* Name;
    TAnchors Anchors;
    TAlign Align;
};

void PrintTo(const TShrinkCase& c, std::ostream* os) { *os << c.Name; }

class UndoResizeAContainer : public UndoTest, public ::testing::WithParamInterface<TShrinkCase> {};

TEST_P(UndoResizeAContainer, UndoGivesWhatItHoldsItsBoundsBack)
{
    const TShrinkCase& c = GetParam();
    auto* panel = Place<TPanel>(20, 20);
    panel->SetBounds(20, 20, 300, 220);
    auto* inner = Add(TMemo::StaticClass(), panel, 20, 30, 250, 160);
    inner->SetAnchors(c.Anchors);
    inner->SetAlign(c.Align);
    auto* edit = Add(TEdit::StaticClass(), panel, 200, 150, 80, 21);
    edit->SetAnchors(TAnchors{akRight, akBottom});
    // Selected as the user does when it is covered: what it holds, then
    // Escape one container up.
    Select(edit);
    QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Escape);
    ASSERT_EQ(designer->FHandles->GetChild(0), panel);
    const QByteArray start = Text();
    DragBottomRightSquare({-260, -190});
    ASSERT_LT(panel->Width(), 60) << "the panel was shrunk";
    const QByteArray shrunk = Text();
    ASSERT_EQ(History()->UndoLabel(), QStringLiteral("Resize Panel1"));
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(shrunk));
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoResizeAContainer,
    ::testing::Values(TShrinkCase{"AnchoredOnAllSides", TAnchors{akLeft, akTop, akRight, akBottom}, alNone},
                      TShrinkCase{"AnchoredRightAndBottom", TAnchors{akRight, akBottom}, alNone},
                      TShrinkCase{"AlignedToTheClient", TAnchors{akLeft, akTop}, alClient}),
    [](const ::testing::TestParamInfo<TShrinkCase>& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// The form's KeyPreview is the design's: turned off in the inspector, an
// arrow key on the selection is still one step that undo takes back, also
// after other keys and moves.
class UndoArrowKeyPreview : public UndoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UndoArrowKeyPreview, EachArrowKeyIsOneStep)
{
    auto* button = Place<TButton>(20, 20);
    auto* edit = Place<TEdit>(200, 20);
    Inspector()->InspectComponent(designer);
    TypeValue(QStringLiteral("KeyPreview"), GetParam() ? QStringLiteral("True") : QStringLiteral("False"));
    ASSERT_EQ(designer->KeyPreview(), GetParam());
    std::vector<QByteArray> states{Text()};
    for (TControl* control : {static_cast<TControl*>(button), static_cast<TControl*>(edit)}) {
        Select(control);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
            QTest::keyClick(designer->FHandles->Widget(), key);
            states.push_back(Text());
            EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Move ") + control->Name());
        }
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
        pm->aUndo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[i - 1])) << "undoing key " << i;
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Table, UndoArrowKeyPreview, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "KeyPreviewOn" : "KeyPreviewOff");
                         });

}  // namespace

namespace {

// A menu item changed on the form's own menu bar (a click on an item that
// checks itself), not through the menu editor or the inspector: one step,
// which undo takes back with the modified mark.
TEST_F(UndoTest, AMenuItemChangedOnTheFormsMenuBarIsOneStep)
{
    auto* menu = MenuWithItems();
    auto* item = Named<TMenuItem>(QStringLiteral("N4"));
    ASSERT_NE(item, nullptr);
    ClickNode(QStringLiteral("N4"));
    TypeValue(QStringLiteral("AutoCheck"), QStringLiteral("True"));
    ASSERT_TRUE(item->AutoCheck());
    Inspector()->InspectComponent(designer);
    TypeValue(QStringLiteral("Menu"), menu->Name());
    ASSERT_EQ(designer->Menu(), menu);
    document->SaveTo(FilePath(QStringLiteral("menu.fdesign")));
    const QByteArray start = Text();
    const int steps = History()->UndoCount();
    auto* bar = designer->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* command = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == QStringLiteral("N4"))
            command = action;
    ASSERT_NE(command, nullptr);
    ActivateSurface();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(command).center());
    QApplication::processEvents();
    ASSERT_TRUE(item->Checked()) << "the click checked the item";
    const QByteArray checked = Text();
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(History()->UndoCount(), steps + 1) << "one step for the change";
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Change MainMenu1.Items"));
    pm->aUndo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    EXPECT_FALSE(document->Modified());
    EXPECT_EQ(History()->RedoCount(), 1) << "undo records nothing of its own";
    pm->aRedo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(checked));
    // A change through the inspector stays one step.
    ClickNode(QStringLiteral("N2"));
    TypeValue(QStringLiteral("Caption"), QStringLiteral("Open"));
    QApplication::processEvents();
    EXPECT_EQ(History()->UndoCount(), steps + 2);
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Change N2.Caption"));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The inspector reports a change while it shows a component other than the
// one the designer noted before the change: what changed of the noted one
// is one step.
TEST_F(UndoTest, TheInspectorShowingAnotherComponentThanTheNotedOneRecordsOneStep)
{
    auto* button = Place<TButton>(20, 20);
    auto* edit = Place<TEdit>(20, 100);
    document->SaveTo(FilePath(QStringLiteral("shown.fdesign")));
    const QByteArray start = Text();
    const int steps = History()->UndoCount();
    designer->RememberShown(button);
    button->SetCaption(QStringLiteral("Go"));
    Inspector()->InspectComponent(edit);
    designer->RefreshActiveEditor();
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(History()->UndoCount(), steps + 1);
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Change Button1.Caption"));
    // The shown one is noted now: its change is a step of its own.
    edit->SetText(QStringLiteral("x"));
    designer->RefreshActiveEditor();
    EXPECT_EQ(History()->UndoCount(), steps + 2);
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Change Edit1.Text"));
    pm->aUndo->trigger();
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    EXPECT_FALSE(document->Modified());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

}  // namespace

namespace {

// Keys on the selection inside a memo: what the stretch handle does not
// use (Enter, letters, Tab) does not reach the memo holding it, whose lines
// would change with no step.
TEST_F(UndoTest, KeysOnASelectionInsideAMemoLeaveTheMemosLines)
{
    auto* memo = Place<TMemo>(20, 20);
    memo->SetBounds(20, 20, 300, 200);
    Arm(TButton::StaticClass());
    Click(60, 60);
    auto* button = Named<TButton>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->Parent(), memo);
    Select(button);
    const QStringList lines = memo->Lines()->ToStringList();
    const QByteArray start = Text();
    const int steps = History()->UndoCount();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_X, Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab})
        QTest::keyClick(designer->FHandles->Widget(), key);
    QTest::keyClicks(designer->FHandles->Widget(), QStringLiteral("ab"));
    EXPECT_EQ(memo->Lines()->ToStringList(), lines);
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    EXPECT_EQ(History()->UndoCount(), steps);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

}  // namespace

namespace {

// A width typed into an aligned panel, which its align puts back at once:
// the panel is as it was, but what it holds unanchored may not be (a far
// width clipped on the way). Whatever moved is a step that Undo takes back.
TEST_F(UndoTest, AChangeThatLeavesTheComponentButMovesWhatItHoldsIsAStep)
{
    auto* outer = Place<TPanel>(20, 20);
    outer->SetAlign(alTop);
    Arm(TPanel::StaticClass());
    Click(outer->Width() / 2, outer->Top() + 10);
    auto* inner = Named<TPanel>(QStringLiteral("Panel2"));
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->Parent(), outer);
    Select(inner);
    TypeValue(QStringLiteral("Anchors"), QString());
    ASSERT_EQ(inner->Anchors(), TAnchors());
    const QByteArray start = Text();
    const int steps = History()->UndoCount();
    Select(outer);
    TypeValue(QStringLiteral("Width"), QString::number(std::numeric_limits<int>::max() - 1));
    const QByteArray changed = Text();
    if (changed != start) {
        EXPECT_EQ(History()->UndoCount(), steps + 1);
        pm->aUndo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
        pm->aRedo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(changed));
    } else {
        EXPECT_EQ(History()->UndoCount(), steps);
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

}  // namespace

namespace {

// A panel sized by what it holds keeps its size while it holds nothing; a
// control placed or pasted into it sizes it to the control, and undoing
// that gives the empty panel its own size back.
struct TSizedPanelCase {
    const char* Name;
    bool Paste;
};

void PrintTo(const TSizedPanelCase& c, std::ostream* os) { *os << c.Name; }

class UndoIntoASizedPanel : public UndoTest, public ::testing::WithParamInterface<TSizedPanelCase> {
protected:
    void Keys(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Surface(), key, mods);
    }
};

TEST_P(UndoIntoASizedPanel, UndoGivesTheEmptyPanelItsSizeBack)
{
    auto* button = Place<TButton>(300, 200);
    auto* panel = Place<TPanel>(20, 20);
    Select(panel);
    TypeValue(QStringLiteral("AutoSize"), QStringLiteral("True"));
    ASSERT_TRUE(panel->AutoSize());
    const QRect empty = panel->BoundsRect();
    const QByteArray before = Text();
    if (GetParam().Paste) {
        Select(button);
        Keys(Qt::Key_C);
        Select(panel);
        Keys(Qt::Key_V);
    } else {
        PlaceWithPalette(TLabel::StaticClass(), panel->Left() + 10, panel->Top() + 10);
    }
    TControl* placed = designer->FHandles->GetChild(0);
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->Parent(), panel);
    ASSERT_NE(panel->BoundsRect(), empty) << "sized by what it holds";
    const QByteArray after = Text();

    Keys(Qt::Key_Z);
    EXPECT_EQ(panel->BoundsRect(), empty);
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(before));
    Keys(Qt::Key_Y);
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(after));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(PlacedOrPasted, UndoIntoASizedPanel,
                         ::testing::Values(TSizedPanelCase{"placed from the palette", false},
                                           TSizedPanelCase{"pasted", true}));

}  // namespace

// The design surface driven through the running windows: the message hook,
// placing, naming, selecting with Escape, deleting, the grid and its
// settings.
#include "testutil.h"
#include "paintrecorder.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/extctrls.h"
#include "platform/registry.h"
#include "platform/stdctrls.h"

#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>

namespace {

// The three windows as the program starts them, with a fresh settings
// folder.
class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    void Start()
    {
        ReportedErrors().clear();
        pm = new TfUnProjectManager;
        pm->show();
        designer = fDesigner;
        ASSERT_NE(designer, nullptr);
        Activate();
    }

    void Stop()
    {
        delete pm;
        pm = nullptr;
        designer = nullptr;
    }

    void Activate()
    {
        designer->Widget()->activateWindow();
        QApplication::setActiveWindow(designer->Widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(designer->Widget()));
    }

    // Arms a class by clicking its palette button, as a user does.
    void Arm(const TClassInfo* cls)
    {
        const auto& creators = pm->Creators();
        int index = -1;
        for (size_t i = 0; i < creators.size(); ++i)
            if (creators[i]->ComponentClass == cls)
                index = int(i);
        ASSERT_GE(index, 0);
        for (int t = 0; t < pm->tcPalette->count(); ++t)
            if (SameText(pm->tcPalette->tabText(t), creators[size_t(index)]->PageName))
                pm->tcPalette->setCurrentIndex(t);
        // The pointer travels to the palette first: the move with no
        // button held is what lets the selection frame give up the mouse.
        for (TComponentButton* b : pm->ComponentButtons())
            if (b->Tag == index) {
                QTest::mouseMove(b, QPoint(5, 5));
                QTest::mouseMove(b);
                QTest::mouseClick(b, Qt::LeftButton);
            }
        ASSERT_EQ(pm->SelectedClass(), cls);
        Activate();
    }

    QWidget* Surface() const { return designer->ClientWidget(); }

    void Press(int x, int y) { QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(x, y)); }
    void Release(int x, int y) { QTest::mouseRelease(Surface(), Qt::LeftButton, {}, QPoint(x, y)); }
    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }

    // Arms a class and clicks at a point of the surface; returns what got
    // selected.
    TControl* Place(const TClassInfo* cls, int x, int y)
    {
        Arm(cls);
        Click(x, y);
        return designer->FHandles->GetChild(0);
    }

    TControl* Selected() const { return designer->FHandles->GetChild(0); }
    TComponent* Inspected() const { return fUnObjectInspector->Component(); }

    TfUnProjectManager* pm = nullptr;
    TfDesigner* designer = nullptr;
    TempConfig config;
};

}  // namespace

TEST_F(DesignerTest, StartsInDesignStateAndShowsItselfInTheInspector)
{
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_TRUE(designer->Widget()->isVisible());
    EXPECT_TRUE(designer->IsDesigning());
    EXPECT_EQ(designer->Caption(), "Designer");
    EXPECT_EQ(designer->BoundsRect(), QRect(364, 189, 665, 476));
    EXPECT_EQ(Inspected(), designer);
    EXPECT_EQ(designer->FDesignName, "fDesigner");
    EXPECT_EQ(designer->FDesignClassName, "TfDesigner");
    EXPECT_FALSE(designer->FHandles->Attached());
}

TEST_F(DesignerTest, PlacingALabelNamesCaptionsSelectsAndInspectsIt)
{
    TControl* label = Place(TLabel::StaticClass(), 100, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->ClassName(), "TLabel");
    EXPECT_EQ(label->Name(), "Label1");
    EXPECT_EQ(label->Caption(), "Label1");
    EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(100, 50));
    EXPECT_EQ(label->Parent(), designer);
    EXPECT_EQ(label->Owner(), designer);
    EXPECT_TRUE(label->IsDesigning());
    EXPECT_EQ(Inspected(), label);
    EXPECT_EQ(pm->SelectedClass(), nullptr);  // every press disarms
    EXPECT_EQ(pm->PanelText(1), "100");
    EXPECT_EQ(pm->PanelText(2), "50");
}

TEST_F(DesignerTest, PlacingFindsTheDeepestContainer)
{
    TControl* panel = Place(TPanel::StaticClass(), 20, 20);
    TControl* button = Place(TButton::StaticClass(), 30, 40);
    EXPECT_EQ(button->Parent(), panel);
    EXPECT_EQ(QPoint(button->Left(), button->Top()), QPoint(10, 20));
    EXPECT_EQ(button->Caption(), "Button1");

    // Over a label: the label's container takes the new control.
    TControl* label = Place(TLabel::StaticClass(), 300, 300);
    TControl* beside = Place(TButton::StaticClass(), 305, 302);
    EXPECT_EQ(beside->Parent(), designer);
    EXPECT_EQ(QPoint(beside->Left(), beside->Top()), QPoint(305, 302));
    EXPECT_EQ(beside->Name(), "Button2");
    (void)label;

    // An edit box is a container too.
    TControl* edit = Place(TEdit::StaticClass(), 400, 100);
    EXPECT_EQ(edit->Caption(), "Edit1");
    TControl* inner = Place(TLabel::StaticClass(), 405, 104);
    EXPECT_EQ(inner->Parent(), edit);
    EXPECT_EQ(QPoint(inner->Left(), inner->Top()), QPoint(5, 4));
}

TEST_F(DesignerTest, NonVisualComponentsGetAPanelOnTheSurface)
{
    TControl* panel = Place(TPanel::StaticClass(), 20, 20);
    TControl* sub = Place(TMainMenu::StaticClass(), 40, 30);
    auto* stand = dynamic_cast<TUnSubComponent*>(sub);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->Parent(), designer);  // not into the panel beneath
    EXPECT_NE(stand->Parent(), panel);
    EXPECT_EQ(QRect(stand->BoundsRect()), QRect(40, 30, 26, 26));
    ASSERT_NE(stand->FPlacedComponent, nullptr);
    EXPECT_EQ(stand->FPlacedComponent->Name(), "MainMenu1");
    EXPECT_EQ(stand->FPlacedComponent->Owner(), designer);
    EXPECT_FALSE(stand->FGlyph->Empty());
    EXPECT_TRUE(stand->ComponentStyle().Contains(csSubComponent));
    EXPECT_EQ(Inspected(), stand->FPlacedComponent);
    stand->SetWidth(100);
    EXPECT_EQ(stand->Width(), 26);
    SetPropValueText(stand, "Height", "80");
    EXPECT_EQ(stand->Height(), 26);
}

TEST_F(DesignerTest, UniqueNamesIgnoreCaseAndReuseGaps)
{
    TControl* e1 = Place(TEdit::StaticClass(), 10, 10);
    TControl* e2 = Place(TEdit::StaticClass(), 10, 40);
    TControl* e3 = Place(TEdit::StaticClass(), 10, 70);
    EXPECT_EQ(QStringList({e1->Name(), e2->Name(), e3->Name()}), QStringList({"Edit1", "Edit2", "Edit3"}));
    designer->DeleteControl(e2);
    EXPECT_EQ(UniqueComponentName("TEdit", designer), "Edit2");
    e1->SetName("edit1");
    EXPECT_EQ(UniqueComponentName("TEdit", designer), "Edit2");
    EXPECT_EQ(UniqueComponentName("TN", designer), "N1");
}

// The search starts at the lowest number known to be free; every way a
// name can be given up must bring that number back down.
TEST_F(DesignerTest, UniqueNamesComeBackWhenANameIsGivenUp)
{
    std::vector<TControl*> edits;
    for (int i = 0; i < 4; ++i)
        edits.push_back(Place(TEdit::StaticClass(), 10, 10 + 30 * i));
    ASSERT_EQ(edits[3]->Name(), "Edit4");
    auto* loose = new TComboBox(designer);  // not placed: named by hand
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* next;
    } steps[] = {
        {"nothing given up", [] {}, "Edit5"},
        {"renamed away", [&] { edits[1]->SetName("Other"); }, "Edit2"},
        {"taken back in another case", [&] { edits[1]->SetName("EDIT2"); }, "Edit5"},
        {"renamed with a leading zero, another name", [&] { edits[2]->SetName("Edit03"); }, "Edit3"},
        {"given back", [&] { edits[2]->SetName("Edit3"); }, "Edit5"},
        {"deleted", [&] { designer->DeleteControl(edits[0]); }, "Edit1"},
        {"taken by a component placed by hand", [&] { loose->SetName("edit1"); }, "Edit5"},
        {"its owner changed", [&] { designer->RemoveComponent(loose); }, "Edit1"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(UniqueComponentName("TEdit", designer), step.next) << step.what;
    }
    EXPECT_EQ(designer->FindComponent("EDIT2"), edits[1]);
    EXPECT_EQ(designer->FindComponent("Other"), nullptr);
    delete loose;
}

TEST_F(DesignerTest, HitTestIncludesTheRightAndBottomEdgeAndSkipsTheHandle)
{
    TControl* button = Place(TButton::StaticClass(), 50, 60);
    int x = 50 + button->Width(), y = 60;
    EXPECT_EQ(ControlAtPos(x, y, designer), button);
    x = 51 + button->Width();
    y = 60;
    EXPECT_EQ(ControlAtPos(x, y, designer), designer);
    // The handle lies on top of the button and is not what is hit.
    x = 49;
    y = 59;
    EXPECT_EQ(ControlAtPos(x, y, designer), designer);
}

// The rows of the hook's table, each with a real press on the surface.
TEST_F(DesignerTest, PressRulesOfTheHook)
{
    // No class, over empty surface: selection cleared, designer inspected.
    TControl* button = Place(TButton::StaticClass(), 50, 50);
    EXPECT_EQ(Selected(), button);
    Click(400, 300);
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_EQ(Inspected(), designer);

    // No class, over an unselected windowed control that got the press:
    // that control alone, the press dropped (the button is not pressed).
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    Press(60, 60);
    EXPECT_EQ(Selected(), button);
    EXPECT_EQ(designer->FHandles->ChildCount(), 1);
    EXPECT_EQ(Inspected(), button);
    Release(60, 60);
    EXPECT_EQ(clicks, 0);

    // No class, over a control already held: nothing changes.
    Click(60, 60);
    EXPECT_EQ(Selected(), button);

    // No class, over an unselected non-windowed control.
    TControl* label = Place(TLabel::StaticClass(), 200, 200);
    Click(400, 300);
    Click(label->Left() + 2, label->Top() + 2);
    EXPECT_EQ(Selected(), label);
    EXPECT_EQ(Inspected(), label);

    // Class armed, non-visual component: its panel alone.
    TControl* sub = Place(TPopupMenu::StaticClass(), 300, 20);
    EXPECT_NE(dynamic_cast<TUnSubComponent*>(sub), nullptr);
    EXPECT_EQ(designer->FHandles->ChildCount(), 1);
}

TEST_F(DesignerTest, PressOnAnotherActiveWindowOverTheSurfaceOnlyMovesTheCursorPanels)
{
    TControl* button = Place(TButton::StaticClass(), 50, 50);
    Arm(TLabel::StaticClass());
    // The inspector lies over the designer and is the active window.
    QWidget* other = fUnObjectInspector;
    other->move(designer->ClientWidget()->mapToGlobal(QPoint(0, 0)));
    other->show();
    other->activateWindow();
    QApplication::setActiveWindow(other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_EQ(pm->SelectedClass(), TLabel::StaticClass());
    EXPECT_EQ(Selected(), button);
    const QPoint over = Surface()->mapFromGlobal(other->mapToGlobal(QPoint(20, 30)));
    EXPECT_EQ(pm->PanelText(1), QString::number(over.x()));
    EXPECT_EQ(pm->PanelText(2), QString::number(over.y()));
}

TEST_F(DesignerTest, CursorTestBoundsAreInclusiveOfTheOuterSize)
{
    struct Case {
        QPoint client;
        bool over;
    } cases[] = {
        {QPoint(0, 0), true},
        {QPoint(designer->Width(), designer->Height()), true},
        {QPoint(-1, 0), false},
        {QPoint(0, -1), false},
        {QPoint(designer->Width() + 1, 5), false},
    };
    for (const Case& c : cases) {
        pm->SetStatusPanel(1, "x");
        pm->SetStatusPanel(2, "y");
        Application->SetCursorPos(Surface()->mapToGlobal(c.client));
        TMsg msg;
        msg.Message = WM_MOUSEMOVE;
        bool handled = false;
        designer->ApplicationEvents1Message(msg, handled);
        EXPECT_EQ(pm->PanelText(1), c.over ? QString::number(c.client.x()) : QString("x")) << c.client.x();
        EXPECT_EQ(pm->PanelText(2), c.over ? QString::number(c.client.y()) : QString("y")) << c.client.y();
    }
}

TEST_F(DesignerTest, EscapeClimbsOneContainerAtATime)
{
    TControl* panel = Place(TPanel::StaticClass(), 20, 20);
    TControl* button = Place(TButton::StaticClass(), 30, 30);
    ASSERT_EQ(button->Parent(), panel);
    ASSERT_EQ(Selected(), button);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_EQ(Selected(), panel);
    EXPECT_EQ(Inspected(), panel);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Surface(), Qt::Key_Escape);
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_EQ(Inspected(), designer);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Surface(), Qt::Key_Escape);
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_EQ(Inspected(), designer);
}

// The selection frame lies in the container of what it frames, reaching a
// little past it: a panel that sizes itself to what it holds does not count
// it, so selecting, moving or placing inside it leaves the panel as its
// controls make it.
TEST_F(DesignerTest, ThePanelSizedByItsControlsIgnoresTheSelectionFrame)
{
    auto* panel = static_cast<TPanel*>(Place(TPanel::StaticClass(), 20, 20));
    TControl* button = Place(TButton::StaticClass(), 30, 40);
    ASSERT_EQ(button->Parent(), panel);
    Click(300, 300);
    panel->SetAutoSize(true);
    const QRect fitted = panel->BoundsRect();
    ASSERT_EQ(fitted.right() + 1, panel->Left() + button->Left() + button->Width() + 1);

    // Selected by a click, moved by an arrow key, one placed below it by Enter.
    const QPoint onButton = button->Widget()->mapTo(Surface(), QPoint(3, 3));
    Click(onButton.x(), onButton.y());
    ASSERT_EQ(Selected(), button);
    EXPECT_EQ(panel->BoundsRect(), fitted);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Surface(), Qt::Key_Left);
    EXPECT_EQ(button->Left(), 9);
    EXPECT_EQ(panel->BoundsRect(), fitted.adjusted(0, 0, -1, 0));
    Arm(TLabel::StaticClass());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Surface(), Qt::Key_Return);
    TControl* label = Selected();
    ASSERT_NE(label, button);
    ASSERT_EQ(label->Parent(), panel);
    EXPECT_EQ(panel->Height(), label->Top() + label->Height() + 1);
}

// Keys on the surface are the designer's: a control never takes the focus
// there, so it shows no focus frame and no selected text.
TEST_F(DesignerTest, ControlsTakeNoFocusAndTheKeysStayWithTheDesigner)
{
    TControl* edit = Place(TEdit::StaticClass(), 20, 20);
    TControl* memo = Place(TMemo::StaticClass(), 20, 80);
    TControl* combo = Place(TComboBox::StaticClass(), 20, 200);
    auto keyTarget = [this] { return QApplication::focusWidget() ? QApplication::focusWidget() : designer->Widget(); };
    auto focusedControl = [] { return TControl::FromWidget(QApplication::focusWidget()); };
    auto* line = qobject_cast<QLineEdit*>(edit->Widget());
    ASSERT_NE(line, nullptr);
    for (TControl* c : {edit, memo, combo}) {
        Click(c->Left() + 3, c->Top() + 3);
        ASSERT_EQ(Selected(), c);
        // The selection frame has the keys; Escape takes the selection away
        // and the focus goes to no control.
        QTest::keyClick(keyTarget(), Qt::Key_Escape);
        EXPECT_FALSE(designer->FHandles->Attached());
        for (TControl* other : {edit, memo, combo})
            EXPECT_NE(focusedControl(), other);
        QTest::keyClick(keyTarget(), Qt::Key_Tab);
        for (TControl* other : {edit, memo, combo}) {
            EXPECT_NE(focusedControl(), other);
            static_cast<TWinControl*>(other)->SetFocus();
            EXPECT_NE(focusedControl(), other);
        }
    }
    EXPECT_FALSE(line->hasSelectedText());
    // The keys still reach the designer: the arrows move a new selection.
    Click(edit->Left() + 3, edit->Top() + 3);
    QTest::keyClick(keyTarget(), Qt::Key_Right);
    EXPECT_EQ(edit->Left(), 21);
}

// Out of design state a control takes the focus as before.
TEST(DesignFocus, LeavingDesignStateGivesTheFocusPolicyBack)
{
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    form->SetDesigning(true);
    EXPECT_EQ(edit->Widget()->focusPolicy(), Qt::NoFocus);
    edit->SetTabStop(false);
    EXPECT_EQ(edit->Widget()->focusPolicy(), Qt::NoFocus);
    form->SetDesigning(false);
    EXPECT_EQ(edit->Widget()->focusPolicy(), Qt::ClickFocus);
    edit->SetTabStop(true);
    EXPECT_EQ(edit->Widget()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(DesignerTest, PressAndDragMovesANewlySelectedControlInOneMotion)
{
    TControl* button = Place(TButton::StaticClass(), 100, 100);
    Click(400, 300);
    // The press selects; the first move with the button held starts the
    // drag there; the release moves the control by the way from that move.
    Press(110, 110);
    QTest::mouseMove(Surface(), QPoint(130, 120));
    QTest::mouseMove(Surface(), QPoint(140, 125));
    Release(140, 125);
    EXPECT_EQ(QPoint(button->Left(), button->Top()), QPoint(110, 105));
    // The inspector reads the new position after the drag.
    EXPECT_EQ(Inspected(), button);
    EXPECT_EQ(GetPropValueText(button, "Top"), "105");
}

TEST_F(DesignerTest, ExtraMouseButtonsNeitherPlaceNorSelectNorDrag)
{
    TControl* button = Place(TButton::StaticClass(), 100, 100);
    const QRect bounds = button->BoundsRect();
    const int count = designer->ComponentCount();
    for (Qt::MouseButton extra : {Qt::BackButton, Qt::ForwardButton}) {
        SCOPED_TRACE(int(extra));
        // Armed: a click with the button places nothing and keeps the class.
        Arm(TLabel::StaticClass());
        QTest::mouseClick(Surface(), extra, {}, QPoint(300, 250));
        EXPECT_EQ(designer->ComponentCount(), count);
        EXPECT_EQ(pm->SelectedClass(), TLabel::StaticClass());
        pm->sbCursor->click();
        // Over another place: the selection stays.
        QTest::mouseClick(Surface(), extra, {}, QPoint(300, 250));
        EXPECT_EQ(Selected(), button);
        // Press, move and release over the selected control: it stays put.
        QTest::mousePress(Surface(), extra, {}, QPoint(110, 110));
        QTest::mouseMove(Surface(), QPoint(130, 120));
        QTest::mouseMove(Surface(), QPoint(150, 140));
        QTest::mouseRelease(Surface(), extra, {}, QPoint(150, 140));
        EXPECT_EQ(button->BoundsRect(), bounds);
        EXPECT_FALSE(designer->FHandles->Dragging());
        EXPECT_EQ(Selected(), button);
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(DesignerTest, DeletingRemovesControlsWithWhatTheyHold)
{
    TControl* box = Place(TGroupBox::StaticClass(), 20, 20);
    TControl* button = Place(TButton::StaticClass(), 40, 50);
    ASSERT_EQ(button->Parent(), box);
    QPointer<QWidget> buttonWidget = button->Widget();
    const int before = designer->ComponentCount();
    Click(25, 25);
    ASSERT_EQ(Selected(), box);
    pm->aDelete->trigger();
    EXPECT_EQ(designer->ComponentCount(), before - 2);
    EXPECT_TRUE(buttonWidget.isNull());
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_EQ(Inspected(), nullptr);
    // Nothing selected: Delete does nothing.
    pm->aDelete->trigger();
    EXPECT_EQ(designer->ComponentCount(), before - 2);
}

TEST_F(DesignerTest, DeletingAMenuPanelFreesTheMenuAndClearsReferences)
{
    TControl* sub = Place(TPopupMenu::StaticClass(), 100, 20);
    TComponent* menu = static_cast<TUnSubComponent*>(sub)->FPlacedComponent;
    TControl* button = Place(TButton::StaticClass(), 200, 200);
    button->SetPopupMenu(static_cast<TPopupMenu*>(menu));
    TControl* mainSub = Place(TMainMenu::StaticClass(), 140, 20);
    auto* mainMenu = static_cast<TMainMenu*>(static_cast<TUnSubComponent*>(mainSub)->FPlacedComponent);
    designer->SetMenu(mainMenu);
    designer->DeleteControl(sub);
    EXPECT_FALSE(TObject::IsLive(menu));
    EXPECT_EQ(button->PopupMenu(), nullptr);
    designer->DeleteControl(mainSub);
    EXPECT_EQ(designer->Menu(), nullptr);
    EXPECT_EQ(designer->FindComponent("MainMenu1"), nullptr);
}

namespace {
// A class whose construction fails, to see a failed placing reported.
class TBrokenControl : public TPanel {
    FD_CLASS(TBrokenControl)
public:
    explicit TBrokenControl(TComponent* owner) : TPanel(owner) { throw Exception("Cannot create a broken control"); }
};
const TClassInfo* TBrokenControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TBrokenControl"), TPanel::StaticClass(), &FdConstruct<TBrokenControl>, {});
    return &info;
}
}  // namespace

TEST_F(DesignerTest, ExceptionWhilePlacingIsReportedAndTheSurfaceStaysUsable)
{
    TBitmap glyph(24, 24);
    ASSERT_TRUE(pm->RegisterComponentClass(TBrokenControl::StaticClass(), "Standard", &glyph));
    pm->RefreshPalette();
    TControl* button = Place(TButton::StaticClass(), 50, 50);
    const int before = designer->ComponentCount();
    // The new button lies beyond the strip's visible part: pressed directly.
    for (TComponentButton* b : pm->ComponentButtons())
        if (pm->Creators()[size_t(b->Tag)]->ComponentClass == TBrokenControl::StaticClass())
            b->click();
    ASSERT_EQ(pm->SelectedClass(), TBrokenControl::StaticClass());
    Activate();
    Click(300, 300);
    EXPECT_EQ(ReportedErrors(), QStringList({"Cannot create a broken control"}));
    EXPECT_EQ(designer->ComponentCount(), before);
    EXPECT_EQ(Selected(), button);
    EXPECT_EQ(pm->SelectedClass(), nullptr);
    TControl* next = Place(TButton::StaticClass(), 300, 300);
    EXPECT_EQ(next->Name(), "Button2");
}

TEST_F(DesignerTest, DesignerPropertiesAreLive)
{
    SetPropValueText(designer, "Caption", "My form");
    EXPECT_EQ(designer->Widget()->windowTitle(), "My form");
    SetPropValueText(designer, "Color", QString::number(clWhite));
    const QImage shot = Surface()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
    SetPropValueText(designer, "Visible", "False");
    SetPropValueText(designer, "BorderStyle", "bsNone");
    SetPropValueText(designer, "WindowState", "wsMinimized");
    SetPropValueText(designer, "Enabled", "False");
    EXPECT_TRUE(designer->Widget()->isVisible());
    EXPECT_TRUE(designer->Widget()->isEnabled());
    EXPECT_EQ(GetPropValueText(designer, "Enabled"), "False");
    EXPECT_FALSE(designer->Widget()->isMinimized());
}

// The design form is a top-level window: it is kept within the available
// desktop however large a client size it is given; a control on it keeps
// its own size.
TEST_F(DesignerTest, TheSurfaceIsNoLargerThanTheAvailableDesktop)
{
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->availableGeometry();
    ASSERT_LT(desktop.width(), 30000);
    ASSERT_LT(desktop.height(), 30000);
    const QMargins m = designer->Widget()->windowHandle()->frameMargins();
    SetPropValueText(designer, "ClientWidth", "30000");
    SetPropValueText(designer, "ClientHeight", "30000");
    QTest::qWait(1);
    EXPECT_EQ(designer->Width(), desktop.width());
    EXPECT_EQ(designer->Height(), desktop.height());
    EXPECT_EQ(designer->ClientWidth(), desktop.width() - m.left() - m.right());
    EXPECT_EQ(designer->ClientHeight(), desktop.height() - m.top() - m.bottom());
    EXPECT_EQ(designer->Widget()->frameGeometry().size(), desktop.size());
    auto* panel = static_cast<TPanel*>(designer->CreateComponentAt(TPanel::StaticClass(), 10, 10));
    SetPropValueText(panel, "Width", "30000");
    EXPECT_EQ(panel->Width(), 30000);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The window system may frame the surface only after it has shown it and
// the inspector has read it (a window manager does): the inspector then
// shows the client size the surface has. Simulated by having the window
// system make the shown surface anew, first without a frame, then with one.
TEST_F(DesignerTest, TheInspectorShowsTheClientSizeOfASurfaceFramedLate)
{
    QWidget* window = designer->Widget();
    const auto remake = [window](bool framed) {
        window->setWindowFlag(Qt::FramelessWindowHint, !framed);
        window->hide();
        window->windowHandle()->destroy();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(1);
    };
    remake(false);
    ASSERT_TRUE(window->windowHandle()->frameMargins().isNull());
    fUnObjectInspector->InspectComponent(nullptr);
    fUnObjectInspector->InspectComponent(designer);
    EXPECT_EQ(fUnObjectInspector->FindProp("ClientWidth")->Value, "665");
    EXPECT_EQ(fUnObjectInspector->FindProp("ClientHeight")->Value, "476");

    remake(true);
    const QMargins m = window->windowHandle()->frameMargins();
    ASSERT_FALSE(m.isNull());
    EXPECT_EQ(designer->BoundsRect(), QRect(364, 189, 665, 476));
    const QSize client(665 - m.left() - m.right(), 476 - m.top() - m.bottom());
    EXPECT_EQ(QSize(designer->ClientWidth(), designer->ClientHeight()), client);
    EXPECT_EQ(window->size(), client);
    ASSERT_EQ(Inspected(), designer);
    EXPECT_EQ(fUnObjectInspector->FindProp("ClientWidth")->Value, QString::number(client.width()));
    EXPECT_EQ(fUnObjectInspector->FindProp("ClientHeight")->Value, QString::number(client.height()));
    EXPECT_EQ(fUnObjectInspector->FindProp("Width")->Value, "665");
    EXPECT_EQ(fUnObjectInspector->FindProp("Height")->Value, "476");
}

namespace {
// Black dots of the grid at a few points of a fresh surface.
void ExpectGrid(QWidget* surface, int gw, int gh)
{
    const QImage shot = surface->grab().toImage();
    const QColor black(Qt::black);
    EXPECT_EQ(shot.pixelColor(0, 0), black);
    EXPECT_EQ(shot.pixelColor(gw, 0), black);
    EXPECT_EQ(shot.pixelColor(0, gh), black);
    EXPECT_EQ(shot.pixelColor(3 * gw, 5 * gh), black);
    EXPECT_NE(shot.pixelColor(gw / 2 + 1, 0), black);
    EXPECT_NE(shot.pixelColor(0, gh + 1), black);
}
}  // namespace

TEST(DesignerSettings, GridFollowsTheSettingsAndIsWrittenBackAsRead)
{
    struct Case {
        const char* stored;
        int paintW, paintH;
        const char* written[3];
    } cases[] = {
        {"", 4, 4, {"ShowGrid=1", "GridHeight=4", "GridWidth=4"}},
        {"[Designer]\nShowGrid=0\nGridWidth=8\nGridHeight=2\n", 8, 2, {"ShowGrid=0", "GridHeight=2", "GridWidth=8"}},
        {"[Designer]\nGridWidth=0\nGridHeight=-3\n", 4, 4, {"ShowGrid=1", "GridHeight=-3", "GridWidth=0"}},
        {"[Designer]\nGridWidth=2000000000\nGridHeight=abc\n", 2000000000, 4, {"ShowGrid=1", "GridHeight=4", "GridWidth=2000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempConfig config;
        config.Write(c.stored);
        auto* pm = new TfUnProjectManager;
        EXPECT_EQ(fDesigner->PaintGridWidth(), c.paintW);
        EXPECT_EQ(fDesigner->PaintGridHeight(), c.paintH);
        if (c.paintW < 100)
            ExpectGrid(fDesigner->ClientWidget(), c.paintW, c.paintH);
        else
            EXPECT_FALSE(fDesigner->ClientWidget()->grab().isNull());
        delete pm;
        const QString written = config.Read();
        for (const char* w : c.written)
            EXPECT_TRUE(written.contains(w)) << written.toStdString();
    }
}

// The grid covers what shows of the surface wherever the form's scroll bars
// have taken it.
TEST_F(DesignerTest, GridCoversTheScrolledSurface)
{
    struct Row {
        int HorzPosition, VertPosition;  // -1: that bar has no range
    };
    for (const Row& row : {Row{100, -1}, Row{-1, 100}, Row{100, 100}, Row{1333, 1197}}) {
        SCOPED_TRACE(std::to_string(row.HorzPosition) + ", " + std::to_string(row.VertPosition));
        SetPropValueText(designer->HorzScrollBar(), "Range", row.HorzPosition < 0 ? "0" : "2000");
        SetPropValueText(designer->VertScrollBar(), "Range", row.VertPosition < 0 ? "0" : "2000");
        SetPropValueText(designer->HorzScrollBar(), "Position", QString::number(qMax(0, row.HorzPosition)));
        SetPropValueText(designer->VertScrollBar(), "Position", QString::number(qMax(0, row.VertPosition)));
        QWidget* viewport = Surface()->parentWidget();
        ASSERT_EQ(Surface()->mapTo(viewport, QPoint(0, 0)), QPoint(-qMax(0, row.HorzPosition), -qMax(0, row.VertPosition)));
        const QImage shot = viewport->grab().toImage();
        const int dx = qMax(0, row.HorzPosition), dy = qMax(0, row.VertPosition);
        // Every grid point that shows is black, up to the last column and row.
        int dots = 0, missing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if ((x + dx) % 4 == 0 && (y + dy) % 4 == 0) {
                    ++dots;
                    if (shot.pixelColor(x, y) != QColor(Qt::black))
                        ++missing;
                }
        EXPECT_GT(dots, 1000);
        EXPECT_EQ(missing, 0);
    }
}

// At device pixel ratios of 1.5 and 2 every dot of the grid is one square
// block of whole device pixels, all of one size, where its grid point falls.
TEST_F(DesignerTest, GridDotsStaySquareAndEvenAtFractionalScales)
{
    const struct {
        int Grid;
        qreal Ratio;
    } rows[] = {{4, 1.0}, {4, 1.5}, {4, 2.0}, {5, 1.5}, {7, 1.5}, {5, 2.0}, {8, 1.25}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.Grid) + " at " + std::to_string(row.Ratio));
        const qreal ratio = row.Ratio;
        const int g = row.Grid;
        designer->FGridWidth = designer->FGridHeight = g;
        QWidget* surface = Surface();
        const QSize logical(120, 80);
        QImage shot(logical * ratio, QImage::Format_RGB32);
        shot.setDevicePixelRatio(ratio);
        shot.fill(Qt::white);
        {
            QPainter painter(&shot);
            surface->render(&painter, QPoint(), QRegion(QRect(QPoint(), logical)), QWidget::DrawWindowBackground);
        }
        const int side = std::max(1, int(std::lround(ratio)));
        const QColor black(Qt::black);
        int dots = 0;
        for (int y = 0; y < logical.height() - g; y += g)
            for (int x = 0; x < logical.width() - g; x += g) {
                const int dx = int(std::lround(x * ratio)), dy = int(std::lround(y * ratio));
                for (int j = 0; j < side; ++j)
                    for (int i = 0; i < side; ++i)
                        ASSERT_EQ(shot.pixelColor(dx + i, dy + j), black) << x << ',' << y;
                // Nothing black just beside or below the block.
                for (int k = 0; k < side; ++k) {
                    ASSERT_NE(shot.pixelColor(dx + side, dy + k), black) << x << ',' << y;
                    ASSERT_NE(shot.pixelColor(dx + k, dy + side), black) << x << ',' << y;
                }
                ++dots;
            }
        EXPECT_GT(dots, 50);
    }
    designer->FGridWidth = designer->FGridHeight = 4;
}

// A wide grid is drawn dot by dot: only the dots of the part that shows.
TEST(DesignerGrid, APaintDrawsTheDotsThatShow)
{
    TempConfig config;
    config.Write("[Designer]\nGridWidth=70\nGridHeight=70\n");
    auto* pm = new TfUnProjectManager;
    TfDesigner* d = fDesigner;
    SetPropValueText(d, "Width", "32767");
    SetPropValueText(d, "Height", "32767");
    SetPropValueText(d->HorzScrollBar(), "Range", "2000000000");
    SetPropValueText(d->VertScrollBar(), "Range", "2000000000");
    SetPropValueText(d->HorzScrollBar(), "Position", "1000000");
    QWidget* surface = d->ClientWidget();
    const QRect part(1000000, 0, 700, 700);
    TRecordingDevice device(part.size());
    surface->render(&device, QPoint(), QRegion(part));
    // Ten by ten dots show there.
    EXPECT_GE(device.Engine.Points, 100);
    EXPECT_LE(device.Engine.Points, 4 * 121);
    delete pm;
}

TEST(DesignerSettings, HookIsRestoredWhenTheDesignerGoes)
{
    TempConfig config;
    bool oldCalled = false;
    Application->OnMessage = [&](TMsg&, bool&) { oldCalled = true; };
    auto* pm = new TfUnProjectManager;
    delete pm;
    ASSERT_TRUE(bool(Application->OnMessage));
    TMsg m;
    bool h = false;
    Application->OnMessage(m, h);
    EXPECT_TRUE(oldCalled);
    Application->OnMessage = nullptr;
}

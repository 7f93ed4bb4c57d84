// The application object: the message hook, mouse capture, key preview,
// the exception guard, idle update of actions, the modal seam, settings.
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/registry.h"
#include "platform/windowbounds.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A form with two panels side by side, shown and active.
struct HookFixture : ::testing::Test {
    // Builds a 300x200 form at (50,50) with the left panel at x 10..110 and the right one at x
    // 150..250. Each mouse down or up is logged as "left down x,y" and the like. ReportedErrors is
    // shared by every test, so it is cleared here.
    void SetUp() override
    {
        ReportedErrors().clear();
        form = Create<TForm>(nullptr);
        form->SetBounds(50, 50, 300, 200);
        left = new TPanel(form);
        left->SetParent(form);
        left->SetBounds(10, 10, 100, 100);
        right = new TPanel(form);
        right->SetParent(form);
        right->SetBounds(150, 10, 100, 100);
        // p is captured by value, so each handler names its own panel.
        for (TPanel* p : {left, right}) {
            p->OnMouseDown = [this, p](TObject*, TMouseButton, TShiftState, int x, int y) { events << QString("%1 down %2,%3").arg(p == left ? "left" : "right").arg(x).arg(y); };
            p->OnMouseUp = [this, p](TObject*, TMouseButton, TShiftState, int x, int y) { events << QString("%1 up %2,%3").arg(p == left ? "left" : "right").arg(x).arg(y); };
        }
        form->Show();
        form->Widget()->activateWindow();
        // ASSERT in SetUp stops the test if the window never appears, so no input is sent to a
        // hidden form.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    }
    void TearDown() override
    {
        // Application is shared by all tests, so a hook or capture left in place would reach the
        // next test's messages.
        Application->OnMessage = nullptr;
        Application->ReleaseCapture();
        delete form;
    }
    TForm* form = nullptr;
    TPanel* left = nullptr;
    TPanel* right = nullptr;
    QStringList events;
};

}  // namespace

TEST_F(HookFixture, HookSeesThePressWithItsWindowAndPosition)
{
    QList<TMsg> seen;
    Application->OnMessage = [&](TMsg& m, bool&) {
        if (m.Message == WM_LBUTTONDOWN)
            seen << m;
    };
    QTest::mousePress(left->Widget(), Qt::LeftButton, {}, QPoint(7, 9));
    QTest::mouseRelease(left->Widget(), Qt::LeftButton, {}, QPoint(7, 9));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].Window, left->Widget());
    // LParam packs the coordinates relative to the pressed widget, here (7,9).
    EXPECT_EQ(LParamX(seen[0].LParam), 7);
    EXPECT_EQ(LParamY(seen[0].LParam), 9);
    EXPECT_TRUE(seen[0].WParam & MK_LBUTTON);
    // CursorPos is in global coordinates, so the expected value is the local point mapped to the
    // screen.
    EXPECT_EQ(Application->CursorPos(), left->Widget()->mapToGlobal(QPoint(7, 9)));
    EXPECT_EQ(events, QStringList({"left down 7,9", "left up 7,9"}));
}

// Each button has its own messages; the extra ones never pass for the left
// button, and reach a control's handlers as nothing.
TEST_F(HookFixture, EachButtonHasItsOwnMessagesAndExtraButtonsReachNoHandler)
{
    // One button: its down and up message codes, the flag held in the low word of WParam during
    // the press, the extra-button number and the events the left panel logs.
    struct Row {
        Qt::MouseButton Button;
        quint32 Down, Up;
        quintptr Held;
        quint16 XButton;
        QStringList Events;
    };
    // Right and middle presses still log "left down", because OnMouseDown gets them with their
    // button. The extra buttons log nothing. ExtraButton3 has no held flag but still carries its
    // button number, 3.
    const Row rows[] = {
        {Qt::LeftButton, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 0, {"left down 4,5", "left up 4,5"}},
        {Qt::RightButton, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 0, {"left down 4,5", "left up 4,5"}},
        {Qt::MiddleButton, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 0, {"left down 4,5", "left up 4,5"}},
        {Qt::BackButton, WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON1, XBUTTON1, {}},
        {Qt::ForwardButton, WM_XBUTTONDOWN, WM_XBUTTONUP, MK_XBUTTON2, XBUTTON2, {}},
        {Qt::ExtraButton3, WM_XBUTTONDOWN, WM_XBUTTONUP, 0, 3, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.Button));
        QList<TMsg> seen;
        Application->OnMessage = [&](TMsg& m, bool&) {
            // Mouse moves are left out, so each press and release gives exactly two messages.
            if (m.Message != WM_MOUSEMOVE)
                seen << m;
        };
        events.clear();
        QTest::mousePress(left->Widget(), row.Button, {}, QPoint(4, 5));
        QTest::mouseRelease(left->Widget(), row.Button, {}, QPoint(4, 5));
        ASSERT_EQ(seen.size(), 2);
        EXPECT_EQ(seen[0].Message, row.Down);
        EXPECT_EQ(seen[1].Message, row.Up);
        // The low 16 bits are the held-button flags. XButtonOf reads the button number from the
        // word above them, the word the shift by 16 fills on the send below.
        EXPECT_EQ(seen[0].WParam & 0xFFFF, row.Held);
        EXPECT_EQ(XButtonOf(seen[0].WParam), row.XButton);
        EXPECT_EQ(XButtonOf(seen[1].WParam), row.XButton);
        EXPECT_EQ(events, row.Events);
    }
}

TEST_F(HookFixture, AnExtraButtonMessageSentArrivesAsThatButton)
{
    // The filter only records presses and returns false, so the events still reach the widget.
    struct Probe : QObject {
        QList<Qt::MouseButton> Pressed;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                Pressed << static_cast<QMouseEvent*>(e)->button();
            return false;
        }
    } probe;
    right->Widget()->installEventFilter(&probe);
    // The high word of WParam names the extra button: XBUTTON2 arrives as ForwardButton and
    // XBUTTON1 as BackButton, in the order sent.
    Application->SendMouseMessage(right->Widget(), WM_XBUTTONDOWN, quintptr(XBUTTON2) << 16, MakeLParam(3, 3));
    Application->SendMouseMessage(right->Widget(), WM_XBUTTONDOWN, quintptr(XBUTTON1) << 16, MakeLParam(3, 3));
    // No extra button named: no message at all.
    Application->SendMouseMessage(right->Widget(), WM_XBUTTONDOWN, 0, MakeLParam(3, 3));
    right->Widget()->removeEventFilter(&probe);
    EXPECT_EQ(probe.Pressed, QList<Qt::MouseButton>({Qt::ForwardButton, Qt::BackButton}));
    // No panel handler fires for extra buttons, even when they are sent as messages.
    EXPECT_EQ(events, QStringList());
}

TEST_F(HookFixture, HookDropsAPress)
{
    // Only the press is marked handled. It is dropped before the panel sees it, and no release is
    // sent.
    Application->OnMessage = [&](TMsg& m, bool& handled) { handled = m.Message == WM_LBUTTONDOWN; };
    QTest::mousePress(left->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(events, QStringList());
}

TEST_F(HookFixture, HookTurnsAPressIntoARelease)
{
    // The hook may rewrite the message in place; the panel then receives the rewritten one, an up
    // at the same point.
    Application->OnMessage = [&](TMsg& m, bool&) {
        if (m.Message == WM_LBUTTONDOWN)
            m.Message = WM_LBUTTONUP;
    };
    QTest::mousePress(left->Widget(), Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(events, QStringList({"left up 5,6"}));
}

TEST_F(HookFixture, ExceptionInTheHookIsReportedAndTheMessageDropped)
{
    // The exception goes to OnException; the press never reaches the panel.
    Application->OnMessage = [&](TMsg& m, bool&) {
        if (m.Message == WM_LBUTTONDOWN)
            throw Exception("hook failed");
    };
    QTest::mousePress(left->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ReportedErrors(), QStringList({"hook failed"}));
    EXPECT_EQ(events, QStringList());
}

TEST_F(HookFixture, ExceptionInAnEventHandlerReachesTheHandler)
{
    // An exception from OnClick is caught around the handler and reported with its message
    // unchanged.
    left->OnClick = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
    QTest::mouseClick(left->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ReportedErrors(), QStringList({"'x' is not a valid integer value"}));
    // The window goes on working.
    QTest::mouseClick(right->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(events.contains("right up 3,3"));
}

TEST_F(HookFixture, CaptureSendsTheMouseToTheCapturingControl)
{
    QList<QWidget*> windows;
    Application->OnMessage = [&](TMsg& m, bool&) { windows << m.Window; };
    // While the right panel holds the capture, a press over the left panel is sent to it, in its
    // own coordinates.
    right->SetMouseCapture(true);
    QTest::mousePress(left->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    // (5,5) in the left panel is (-135,5) in the right one.
    EXPECT_EQ(events, QStringList({"right down -135,5"}));
    // The hook is given the capturing widget as the message's window, not the widget under the
    // mouse.
    EXPECT_EQ(windows.value(0), right->Widget());
    right->SetMouseCapture(false);
    QTest::mouseRelease(left->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    // Once capture is released, the release goes to the panel under the mouse again.
    EXPECT_EQ(events.last(), "left up 5,5");
}

TEST_F(HookFixture, HiddenControlLosesTheCapture)
{
    right->SetMouseCapture(true);
    // Hiding the capturing control clears Application->Capture().
    right->SetVisible(false);
    EXPECT_EQ(Application->Capture(), nullptr);
}

TEST_F(HookFixture, KeyPreviewSeesKeysFirstAndCanSwallowThem)
{
    QStringList keys;
    // With KeyPreview set, the form's OnKeyDown runs before the focused control's. Setting key to
    // 0 there consumes the key. So 'A' (65) reaches both, while Escape (27) reaches only the form.
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, quint16& key, TShiftState) {
        keys << QString("form %1").arg(key);
        if (key == VK_ESCAPE)
            key = 0;
    };
    left->OnKeyDown = [&](TObject*, quint16& key, TShiftState) { keys << QString("panel %1").arg(key); };
    left->SetFocus();
    QTest::keyClick(left->Widget(), Qt::Key_A);
    QTest::keyClick(left->Widget(), Qt::Key_Escape);
    EXPECT_EQ(keys, QStringList({"form 65", "panel 65", "form 27"}));
}

TEST(ApplicationObject, IdleUpdateDisablesActionsWithoutHandler)
{
    TAction withHandler, without;
    withHandler.OnExecute = [](TObject*) {};
    // An action with an OnExecute handler is enabled and one without is disabled.
    Application->UpdateActions();
    EXPECT_TRUE(withHandler.isEnabled());
    EXPECT_FALSE(without.isEnabled());
    // Processing pending events lets any idle update run; the action without a handler must still
    // be disabled afterwards.
    QEventLoop loop;
    loop.processEvents();
    EXPECT_FALSE(without.isEnabled());
}

TEST(ApplicationObject, MessageBoxesGoThroughTheModalSeam)
{
    ModalDialogs().clear();
    const int before = ModalDialogs().size();
    // With OnException unset, HandleException shows the error in a message box. main's ModalRunner
    // records that box instead of running it. The recording hook is put back so later tests see
    // errors again.
    Application->OnException = nullptr;
    Application->HandleException(Exception("shown in a box"));
    Application->OnException = [](TObject*, const Exception& e) { ReportedErrors() << e.Message(); };
    ASSERT_EQ(ModalDialogs().size(), before + 1);
}

TEST(Settings, DefaultsAndBadValues)
{
    TempConfig config;
    // Left=12 reads 12. Width=abc and Other=1.5 are not integers and give their defaults. Top=$10
    // reads 0. Height= 300 reads 300, so spaces around the number are accepted. A missing key
    // gives its default.
    config.Write("[Main]\nLeft=12\nWidth=abc\nTop=$10\nHeight= 300 \nFlag=1\nOther=1.5\n");
    TRegIniFile ini("UnObjectInspectorIni");
    struct Case {
        const char* name;
        int def;
        int expected;
    } cases[] = {{"Left", 0, 12}, {"Width", 125, 125}, {"Top", 0, 0}, {"Height", 640, 300}, {"Missing", 7, 7}, {"Other", 3, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadInteger("Main", c.name, c.def), c.expected) << c.name;
    // Flag=1 reads as true; a section that does not exist gives the default.
    EXPECT_TRUE(ini.ReadBool("Main", "Flag", false));
    EXPECT_FALSE(ini.ReadBool("Nowhere", "Flag", false));
}

TEST(Settings, WrittenAsTextAndReadBack)
{
    TempConfig config;
    {
        // Declared inside the block so ini is destroyed before the file's text is read below.
        TRegIniFile ini("UnObjectInspectorIni");
        ini.WriteInteger("Designer", "GridWidth", 8);
        ini.WriteBool("Designer", "ShowGrid", false);
    }
    const QString text = config.Read();
    EXPECT_TRUE(text.contains("[Designer]"));
    EXPECT_TRUE(text.contains("GridWidth=8"));
    // Booleans are stored as 0 and 1.
    EXPECT_TRUE(text.contains("ShowGrid=0"));
    TRegIniFile again("UnObjectInspectorIni");
    EXPECT_EQ(again.ReadInteger("Designer", "GridWidth", 4), 8);
    EXPECT_FALSE(again.ReadBool("Designer", "ShowGrid", true));
}

TEST(Settings, StoreThatCannotBeOpenedGivesDefaultsAndRefusesWrites)
{
    TempConfig config;
    // A folder where the file should be: nothing can be read or written.
    ASSERT_TRUE(QDir().mkpath(config.IniPath()));
    TRegIniFile ini("UnObjectInspectorIni");
    EXPECT_EQ(ini.ReadInteger("Main", "Width", 125), 125);
    try {
        // The write must throw ERegistryException; ADD_FAILURE runs only when it does not.
        ini.WriteInteger("Main", "Width", 5);
        ADD_FAILURE();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Failed to create key Main");
    }
}

TEST(Forms, ShowFiresOnShowAndKeepsTheDesignedBounds)
{
    auto* form = new TForm(nullptr);
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };
    form->AfterConstruction();
    form->SetBounds(364, 189, 665, 476);
    form->Show();
    // A short wait lets queued show events run, so OnShow has fired and the geometry is settled.
    QTest::qWait(1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_EQ(form->BoundsRect(), QRect(364, 189, 665, 476));
    // BoundsRect is the outer frame rectangle, not the client area.
    EXPECT_EQ(form->Widget()->frameGeometry(), QRect(364, 189, 665, 476));
    delete form;
}

TEST(Forms, ScrollBarsScrollTheClientArea)
{
    auto* form = Create<TForm>(nullptr);
    form->SetBounds(10, 10, 300, 200);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(250, 20, 100, 50);
    form->Show();
    QTest::qWait(1);
    EXPECT_FALSE(form->MenuBar());
    // Range 600 with Position 100 scrolls the client area up by 100. The panel's Top stays 20, but
    // on the form it appears at 20 - 100 = -80.
    SetPropValueText(form->VertScrollBar(), "Range", "600");
    SetPropValueText(form->VertScrollBar(), "Position", "100");
    // The panel keeps its bounds; on the screen it moved up with the area.
    EXPECT_EQ(panel->Top(), 20);
    const QPoint onScreen = panel->Widget()->mapTo(form->Widget(), QPoint(0, 0));
    EXPECT_EQ(onScreen.y(), 20 - 100);
    // Hiding the scroll bar puts the client area back to offset 0, so the panel shows at 20 again.
    SetPropValueText(form->VertScrollBar(), "Visible", "False");
    EXPECT_EQ(panel->Widget()->mapTo(form->Widget(), QPoint(0, 0)).y(), 20);
    delete form;
}

namespace {

// The available desktop: the bounding rectangle of every screen's area
// without panels and docks.
QSize AvailableDesktop()
{
    QRect desktop;
    // An empty QRect is ignored by |=, so the result starts from the first screen's area.
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->availableGeometry();
    return desktop.size();
}

QSize FrameSize(const QWidget* window)
{
    // frameMargins comes from the native window, so it is only meaningful once the window exists
    // and is shown.
    const QMargins m = window->windowHandle()->frameMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// A shown form with a frame around its client area.
std::unique_ptr<TForm> ShownForm(const QRect& bounds)
{
    // The unique_ptr deletes the form at the end of each row, even when an EXPECT fails.
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    form->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    form->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    EXPECT_FALSE(FrameSize(form->Widget()).isNull()) << "the tests' window system draws frames";
    return form;
}

}  // namespace

// A top-level form is never larger than the available desktop, as window
// systems keep top-level windows: a window as large as the control range
// took the window system's memory. Its controls keep the control range.
TEST(Forms, ATopLevelFormIsNoLargerThanTheAvailableDesktop)
{
    const QSize desktop = AvailableDesktop();
    // The desktop must be smaller than 30000, or the clamp below could not be told apart from the
    // requested size.
    ASSERT_LT(desktop.width(), 30000);
    ASSERT_LT(desktop.height(), 30000);
    struct Row {
        const char* Prop;
        const char* Text;
    };
    // Each row sets one axis, outer or client, to 30000 or to the largest int. Either way the
    // outer size on that axis must come out as the desktop's, while the other axis keeps 300 or
    // 200.
    const Row rows[] = {{"Width", "30000"}, {"Height", "30000"}, {"ClientWidth", "30000"}, {"ClientHeight", "30000"},
                        {"Width", "2147483647"}, {"ClientHeight", "2147483647"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Prop) + " = " + row.Text);
        const std::unique_ptr<TForm> form = ShownForm(QRect(0, 0, 300, 200));
        const QSize frame = FrameSize(form->Widget());
        SetPropValueText(form.get(), row.Prop, row.Text);
        QTest::qWait(1);
        const bool across = QByteArray(row.Prop).endsWith("Width");
        EXPECT_EQ(across ? form->Width() : form->Height(), across ? desktop.width() : desktop.height());
        EXPECT_EQ(across ? form->Height() : form->Width(), across ? 200 : 300);
        // The client size stays the outer size minus the frame, also when the client size itself
        // was the property set.
        EXPECT_EQ(form->ClientWidth(), form->Width() - frame.width());
        EXPECT_EQ(form->ClientHeight(), form->Height() - frame.height());
        EXPECT_EQ(form->Widget()->frameGeometry().size(), form->BoundsRect().size());
        // Its controls keep their own sizes.
        auto* panel = new TPanel(form.get());
        panel->SetParent(form.get());
        SetPropValueText(panel, across ? "Width" : "Height", row.Text);
        // A panel keeps 30000 as given; the largest int is cut to MaxControlExtent.
        EXPECT_EQ(across ? panel->Width() : panel->Height(), row.Text == std::string("30000") ? 30000 : MaxControlExtent);
    }
}

// The client size set is the client size read, also after the form was
// made narrower or lower than its frame (its client size then reads 0).
TEST(Forms, TheClientSizeSetIsTheClientSizeRead)
{
    struct Row {
        const char* First;
        const char* FirstText;
        const char* Client;
        int ClientValue;
    };
    // Each row shrinks or grows the form on one axis and then sets the client size. Example:
    // Width=0, then ClientWidth=300, gives Width = 300 + frame width. Height=500, then
    // ClientHeight=0, gives Height = frame height.
    const Row rows[] = {{"Width", "0", "ClientWidth", 300},       {"Height", "0", "ClientHeight", 300},
                        {"Width", "1", "ClientWidth", 1},         {"Height", "2", "ClientHeight", 150},
                        {"Width", "500", "ClientWidth", 300},     {"Height", "500", "ClientHeight", 0},
                        {"ClientWidth", "0", "ClientWidth", 250},  {"ClientHeight", "0", "ClientHeight", 120}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.First) + " = " + row.FirstText + ", then " + row.Client + " = " +
                     std::to_string(row.ClientValue));
        const std::unique_ptr<TForm> form = ShownForm(QRect(20, 20, 400, 300));
        const QSize frame = FrameSize(form->Widget());
        SetPropValueText(form.get(), row.First, row.FirstText);
        SetPropValueText(form.get(), row.Client, QString::number(row.ClientValue));
        QTest::qWait(1);
        // Reading the property as text gives back exactly the value set.
        EXPECT_EQ(GetPropValueText(form.get(), row.Client), QString::number(row.ClientValue));
        const bool across = QByteArray(row.Client) == "ClientWidth";
        EXPECT_EQ(across ? form->Width() : form->Height(), row.ClientValue + (across ? frame.width() : frame.height()));
        // What the client area measures.
        if (row.ClientValue > 0) {
            EXPECT_EQ(across ? form->Widget()->width() : form->Widget()->height(), row.ClientValue);
        }
    }
}

// The window system may frame a window only after it has shown it: the
// client area then shrinks by the frame while the form's bounds stay. The
// client size is what the client area measures, and the controls follow
// it as they follow any change of the client area. Simulated by showing
// the window without a frame and having the window system make it anew
// with one.
TEST(Forms, AFrameThatComesAfterTheShowShrinksTheClientAreaAndTheControlsFollow)
{
    // The form owns a panel aligned to the whole client area and a 40x40 panel anchored to the
    // right and bottom. Both must follow when a frame appears later and the client area shrinks.
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    // Without buttons: the window system frames a window that has any.
    form->SetBorderIcons({});
    form->SetBounds(10, 10, 300, 200);
    auto* fill = new TPanel(form.get());
    fill->SetParent(form.get());
    fill->SetAlign(alClient);
    auto* corner = new TPanel(form.get());
    corner->SetParent(form.get());
    corner->SetBounds(250, 150, 40, 40);
    corner->SetAnchors({akRight, akBottom});
    QWidget* window = form->Widget();
    // The native window is destroyed and the widget shown again, so the window system builds a new
    // window with the new border style.
    const auto remake = [&](TFormBorderStyle border) {
        form->SetFormBorderStyle(border);
        window->hide();
        if (window->windowHandle())
            window->windowHandle()->destroy();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(1);
    };
    remake(bsNone);
    ASSERT_TRUE(FrameSize(window).isNull());
    EXPECT_EQ(fill->BoundsRect(), QRect(0, 0, 300, 200));

    // Framed now.
    remake(bsSizeable);
    const QSize frame = FrameSize(window);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(form->BoundsRect(), QRect(10, 10, 300, 200));
    EXPECT_EQ(window->frameGeometry().size(), QSize(300, 200));
    const QSize client(300 - frame.width(), 200 - frame.height());
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), client);
    EXPECT_EQ(window->size(), client);
    EXPECT_EQ(fill->BoundsRect(), QRect(QPoint(0, 0), client));
    // The corner keeps its distance to the right and bottom edges, so it moves left and up by the
    // frame's size. With a frame of 10x30, for example, it lands at (240,120).
    EXPECT_EQ(corner->BoundsRect(), QRect(250 - frame.width(), 150 - frame.height(), 40, 40));

    // And the frame taken away again: the client area is the whole window.
    remake(bsNone);
    ASSERT_TRUE(FrameSize(window).isNull());
    EXPECT_EQ(form->BoundsRect().size(), QSize(300, 200));
    EXPECT_EQ(window->size(), QSize(300, 200));
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(300, 200));
    EXPECT_EQ(fill->BoundsRect(), QRect(0, 0, 300, 200));
    // With the frame gone, the client area is 300x200 again and both panels return to their first
    // bounds.
    EXPECT_EQ(corner->BoundsRect(), QRect(250, 150, 40, 40));
}

// The application's quit closes every window first, and any window that
// refuses cancels it; a form that hides when closed must let it through.
struct CloseCase {
    const char* Name;
    TCloseAction Action;
    bool Closes;
};
// gtest uses this to print the case's name in failure output.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

class FormClose : public ::testing::TestWithParam<CloseCase> {};

// caHide and caFree let close() succeed and leave the window hidden; caNone and caMinimize refuse,
// and the window stays visible.
TEST_P(FormClose, TheWindowsCloseFollowsTheFormsAnswer)
{
    const CloseCase& c = GetParam();
    auto* form = new TForm(nullptr);
    form->AfterConstruction();
    form->SetBounds(40, 40, 200, 150);
    form->OnClose = [&](TObject*, TCloseAction& action) { action = c.Action; };
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    EXPECT_EQ(form->Widget()->close(), c.Closes);
    EXPECT_EQ(form->Widget()->isVisible(), !c.Closes);
    delete form;
}

// The name generator gives each instance its case's Name, such as Hide.
INSTANTIATE_TEST_SUITE_P(Table, FormClose,
                         ::testing::Values(CloseCase{"Hide", caHide, true}, CloseCase{"Free", caFree, true},
                                           CloseCase{"None", caNone, false}, CloseCase{"Minimize", caMinimize, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.Name); });

TEST(Forms, AFormThatHidesDoesNotHoldUpTheApplicationsQuit)
{
    // The quit is repeated over three rounds, each with two new forms.
    for (int round = 0; round < 3; ++round) {
        auto* first = new TForm(nullptr);
        auto* second = new TForm(nullptr);
        for (TForm* f : {first, second}) {
            f->AfterConstruction();
            f->SetBounds(40, 40, 200, 150);
            f->Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f->Widget()));
        }
        // Quit must close both forms and end exec; LoopStuck reports true if the loop is still
        // running after 3 s.
        const bool stuck = LoopStuck(3000, 0, [] { QCoreApplication::quit(); }, [] { QCoreApplication::exec(); });
        EXPECT_FALSE(stuck) << "round " << round;
        EXPECT_FALSE(first->Widget()->isVisible());
        EXPECT_FALSE(second->Widget()->isVisible());
        delete first;
        delete second;
    }
}

TEST(ApplicationObject, TerminateEndsTheLoopWithoutClosingWindows)
{
    auto* form = new TForm(nullptr);
    form->AfterConstruction();
    // This form refuses every close, so ending the loop must not depend on closing it.
    form->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    // Run returns once Terminate is called.
    EXPECT_FALSE(LoopStuck(3000, 0, [] { Application->Terminate(); }, [] { Application->Run(); }));
    EXPECT_TRUE(Application->Terminated());
    // A form that refuses to close is left alone: its owner frees it.
    EXPECT_TRUE(form->Widget()->isVisible());
    delete form;
}

// A window's place is its frame's: the position with the frame and the
// outer size, read and written alike, before and after the window system
// has framed it.
TEST(WindowBounds, AreTheFramesPlaceAndOuterSize)
{
    QWidget w(nullptr, Qt::Window);
    // Set before the window has been shown, with no frame yet; WindowBounds still reads back the
    // same outer rectangle.
    SetWindowBounds(&w, QRect(30, 40, 300, 200));
    EXPECT_EQ(WindowBounds(&w), QRect(30, 40, 300, 200));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QMargins frame = w.windowHandle()->frameMargins();
    EXPECT_EQ(w.frameGeometry(), QRect(30, 40, 300, 200));
    EXPECT_EQ(WindowBounds(&w), QRect(30, 40, 300, 200));
    // geometry() is the client rectangle: the outer one with the frame margins removed.
    EXPECT_EQ(w.geometry(), QRect(30, 40, 300, 200).marginsRemoved(frame));
    // Set again on the framed window.
    SetWindowBounds(&w, QRect(0, 0, 200, 100));
    QTest::qWait(1);
    EXPECT_EQ(w.frameGeometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(WindowBounds(&w), QRect(0, 0, 200, 100));
    // Sized by someone else: that size is the window's.
    w.resize(150, 90);
    const QSize outer(150 + frame.left() + frame.right(), 90 + frame.top() + frame.bottom());
    EXPECT_EQ(WindowBounds(&w), QRect(QPoint(0, 0), outer));
    // A hidden window keeps its place.
    w.hide();
    // The bounds still read the same after hiding.
    EXPECT_EQ(WindowBounds(&w), QRect(QPoint(0, 0), outer));
}

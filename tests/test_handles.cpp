// The stretch handle: attaching and detaching, the hand-over of bounds,
// the grab squares, and moving, resizing, snapping and passing clicks on
// with real mouse and key events.
#include "testutil.h"

#include <climits>

#include "handles/Handles.h"
#include "platform/extctrls.h"
#include "platform/screenframe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <optional>
#include <tuple>

namespace {

struct TButtonNote {
    TMouseButton Button = mbLeft;
    bool Press = false;
    QPoint Pos;
    bool operator==(const TButtonNote&) const = default;
};

// A windowed control that keeps the last button message it got.
class TProbe : public TCustomControl {
public:
    explicit TProbe(TComponent* owner) : TCustomControl(owner)
    {
        SetWidget(new TPaintWidget(this));
        SetColor(clWhite);
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Last = {button, true, {x, y}};
        TCustomControl::MouseDown(button, shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Last = {button, false, {x, y}};
        TCustomControl::MouseUp(button, shift, x, y);
    }
    std::optional<TButtonNote> Last;
};

// A control without a window: the mouse goes through it to the parent.
class TFlat : public TGraphicControl {
public:
    explicit TFlat(TComponent* owner) : TGraphicControl(owner) { SetWidget(new TPaintWidget(this)); }
};

// Reaches the drag state directly for the arithmetic table.
class TOpenHandle : public TStretchHandle {
public:
    using TStretchHandle::TStretchHandle;
    void SetDrag(QPoint origin, TGrabZone zone)
    {
        FDragOrigin = origin;
        FDragZone = zone;
    }
};

// Notes whether a widget was painted.
class TPaintSpy : public QObject {
public:
    bool Painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            Painted = true;
        return false;
    }
};

class HandleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hovers are real pointer moves: start each test from one place.
        QCursor::setPos(QPoint(0, 0));
        Form = Create<TForm>(nullptr);
        Form->SetBounds(60, 60, 400, 300);
        Form->SetVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Widget()));
        Form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Widget()));
        Handle = new TStretchHandle(nullptr);
        A = Place(10, 20, 100, 30);
        ReportedErrors().clear();
    }

    void TearDown() override
    {
        // A release that the capture took to the handle never reached Qt's
        // own bookkeeping of the buttons; end it through the window system
        // so that the next test's pointer moves carry no button.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(Form->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
        delete Handle;
        delete Form;
        if (Application) {
            Application->ReleaseCapture();
            Application->OnMessage = nullptr;
        }
        EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join("\n").toStdString();
    }

    TProbe* Place(int left, int top, int width, int height, TWinControl* parent = nullptr)
    {
        auto* p = new TProbe(Form);
        p->SetBounds(left, top, width, height);
        p->SetParent(parent ? parent : Form);
        return p;
    }

    // Mouse input at points in the handle's client coordinates, sent to the
    // window the way the window system does.
    QWidget* HW() const { return Handle->Widget(); }
    void Hover(int x, int y) { QTest::mouseMove(HW(), QPoint(x, y)); }
    void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(HW(), b, {}, QPoint(x, y)); }
    void MoveTo(int x, int y) { QTest::mouseMove(HW(), QPoint(x, y)); }
    void Release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(HW(), b, {}, QPoint(x, y)); }
    void Drag(QPoint from, QPoint to)
    {
        Hover(from.x(), from.y());
        Press(from.x(), from.y());
        MoveTo(to.x(), to.y());
        Release(to.x(), to.y());
    }

    // A box in the form's client coordinates, on the screen.
    QRect OnScreen(int left, int top, int width, int height) const
    {
        return QRect(HandleOf(Form)->mapToGlobal(QPoint(left, top)), QSize(width, height));
    }

    static Qt::CursorShape ShapeOf(TCursor c) { return c == crDefault ? Qt::ArrowCursor : CursorToShape(c); }
    Qt::CursorShape ShownShape() const { return HW()->cursor().shape(); }

    TForm* Form = nullptr;
    TStretchHandle* Handle = nullptr;
    TProbe* A = nullptr;
};

using HandleAttach = HandleTest;
using HandleDrag = HandleTest;

// ================================================================ attaching

TEST_F(HandleAttach, StartsDetachedWithItsInitialProperties)
{
    EXPECT_EQ(Handle->Parent(), nullptr);
    EXPECT_FALSE(Handle->Visible());
    EXPECT_FALSE(Handle->Enabled());
    EXPECT_EQ(Handle->BoundsRect().size(), QSize(24, 24));
    EXPECT_FALSE(Handle->Attached());
    EXPECT_TRUE(Handle->DragRect().isNull());

    struct Row {
        const char* Name;
        qint64 Value;
    };
    const Row rows[] = {{"Color", clBlack}, {"SecondaryColor", clGray}, {"Locked", 0},   {"GridX", 1},
                        {"GridY", 1},       {"SnapToGrid", 0},         {"DragCursor", crDrag},
                        {"Enabled", 0},     {"Visible", 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const TPropInfo* p = GetPropInfo(Handle, QString::fromLatin1(r.Name));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(GetOrdProp(Handle, p), r.Value);
    }
    for (const char* name : {"Hint", "ParentShowHint", "PopupMenu", "ShowHint", "OnClick", "OnDblClick", "OnMouseDown",
                             "OnMouseMove", "OnMouseUp", "OnKeyDown", "OnKeyUp", "OnKeyPress"})
        EXPECT_NE(GetPropInfo(Handle, QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(HandleAttach, FirstControlIsFramedWithTheMargins)
{
    Handle->Attach(A);
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_EQ(Handle->Parent(), Form);
    EXPECT_TRUE(Handle->Visible());
    EXPECT_TRUE(Handle->Enabled());
    EXPECT_TRUE(HW()->isVisible());
    EXPECT_EQ(Form->Controls(Form->ControlCount() - 1), Handle) << "in front of its siblings";
    EXPECT_EQ(Application->Capture(), Handle);
    EXPECT_TRUE(Handle->Focused());
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(Handle->DragZone(), gzMove);
}

TEST_F(HandleAttach, SecondControlOfTheSameParentGrowsTheBox)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 3, 185, 50));
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(b->BoundsRect(), QRect(150, 5, 40, 40));
    EXPECT_EQ(Handle->IndexOfChild(A), 0);
    EXPECT_EQ(Handle->IndexOfChild(b), 1);
    EXPECT_EQ(Handle->GetChild(1), b);
    EXPECT_EQ(Handle->IndexOfChild(Place(0, 0, 5, 5)), -1);
}

TEST_F(HandleAttach, AFormIsRefusedAndNothingChanges)
{
    for (bool attachedBefore : {false, true}) {
        SCOPED_TRACE(attachedBefore ? "attached" : "detached");
        Handle->Detach();
        if (attachedBefore)
            Handle->Attach(A);
        const QRect before = Handle->BoundsRect();
        const TWinControl* parentBefore = Handle->Parent();
        try {
            Handle->Attach(Form);
            ADD_FAILURE() << "no exception";
        } catch (const EBadChild& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Handles can not be attached to a Form!"));
        }
        EXPECT_EQ(Handle->BoundsRect(), before);
        EXPECT_EQ(Handle->Parent(), parentBefore);
        EXPECT_EQ(Handle->Attached(), attachedBefore);
        EXPECT_EQ(Handle->IndexOfChild(A), attachedBefore ? 0 : -1);
    }
}

TEST_F(HandleAttach, NilAndAnAttachedControlChangeNothing)
{
    TProbe* other = Place(200, 200, 30, 30);
    Handle->Attach(A);
    Application->ReleaseCapture();
    other->SetFocus();
    ASSERT_TRUE(other->Focused());
    for (TControl* c : {static_cast<TControl*>(nullptr), static_cast<TControl*>(A)}) {
        SCOPED_TRACE(c ? "attached control" : "nil");
        Handle->Attach(c);
        EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
        EXPECT_EQ(Application->Capture(), nullptr);
        EXPECT_TRUE(other->Focused());
        EXPECT_EQ(Handle->GetChild(0), A);
    }
}

TEST_F(HandleAttach, AControlOfAnotherParentStartsANewSelection)
{
    auto* panel = new TPanel(Form);
    panel->SetBounds(150, 100, 200, 150);
    panel->SetParent(Form);
    TProbe* inner = Place(10, 12, 50, 20, panel);
    Handle->Attach(A);
    Handle->Attach(inner);
    EXPECT_EQ(Handle->IndexOfChild(A), -1);
    EXPECT_EQ(Handle->GetChild(0), inner);
    EXPECT_EQ(Handle->Parent(), panel);
    EXPECT_EQ(HW()->parentWidget(), HandleOf(panel));
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 10, 55, 25));
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
}

TEST_F(HandleAttach, GetChildOutsideTheList)
{
    EXPECT_EQ(Handle->GetChild(-1), nullptr);
    EXPECT_EQ(Handle->GetChild(0), nullptr);
    Handle->Attach(A);
    EXPECT_EQ(Handle->GetChild(-1), nullptr);
    EXPECT_EQ(Handle->GetChild(0), A);
    EXPECT_THROW(Handle->GetChild(1), EListError);
}

TEST_F(HandleAttach, DetachUnlocksAndLeavesTheControlsWhereTheyAre)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    Handle->SetLocked(true);
    Handle->Detach();
    EXPECT_FALSE(Handle->Locked());
    EXPECT_FALSE(Handle->Attached());
    EXPECT_EQ(Handle->BoundsRect().size(), QSize(24, 24));
    EXPECT_FALSE(Handle->Visible());
    EXPECT_FALSE(Handle->Enabled());
    EXPECT_EQ(Handle->Parent(), nullptr);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(b->BoundsRect(), QRect(150, 5, 40, 40));
    EXPECT_EQ(Form->IndexOfControl(Handle), -1);
}

// Detached, the handle's widget waits hidden in the window it framed in (a
// window of thousands of widgets is walked whole when a widget leaves it),
// and leaves that window before the form frees its widgets.
TEST_F(HandleAttach, DetachedTheHandleWaitsInItsWindowAsLongAsTheFormLives)
{
    TProbe* inner = Place(0, 0, 20, 20, Place(200, 100, 100, 100));
    Handle->Attach(inner);
    Handle->Detach();
    QPointer<QWidget> widget = Handle->Widget();
    EXPECT_EQ(widget->window(), Form->Widget());
    EXPECT_FALSE(widget->isVisible());
    Handle->Attach(A);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));

    auto* other = Create<TForm>(nullptr);
    auto* b = new TProbe(other);
    b->SetBounds(5, 5, 30, 30);
    b->SetParent(other);
    Handle->Attach(b);
    EXPECT_EQ(widget->window(), other->Widget());
    Handle->Detach();
    delete other;
    ASSERT_FALSE(widget.isNull()) << "freed with the form it waited in";
    EXPECT_TRUE(widget->isWindow());
    Handle->Attach(A);
    EXPECT_EQ(widget->window(), Form->Widget());
    EXPECT_TRUE(Handle->Attached());
}

TEST_F(HandleAttach, SetBoundsHandsTheChangeToEveryControl)
{
    struct Row {
        const char* Name;
        QMargins Change;  // left, top, width, height added
        QRect A, B;
    };
    const Row rows[] = {
        {"right by 8", {8, 0, 0, 0}, {18, 20, 100, 30}, {158, 5, 40, 40}},
        {"wider by 10", {0, 0, 10, 0}, {10, 20, 110, 30}, {150, 5, 50, 40}},
        {"up 3, taller by 4", {0, -3, 0, 4}, {10, 17, 100, 34}, {150, 2, 40, 44}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        A->SetBounds(10, 20, 100, 30);
        TProbe* b = Place(150, 5, 40, 40);
        Handle->Detach();
        Handle->Attach(A);
        Handle->Attach(b);
        const QRect h = Handle->BoundsRect();
        Handle->SetBounds(h.left() + r.Change.left(), h.top() + r.Change.top(), h.width() + r.Change.right(),
                          h.height() + r.Change.bottom());
        EXPECT_EQ(A->BoundsRect(), r.A);
        EXPECT_EQ(b->BoundsRect(), r.B);
        EXPECT_EQ(Handle->BoundsRect(), QRect(h.left() + r.Change.left(), h.top() + r.Change.top(),
                                              h.width() + r.Change.right(), h.height() + r.Change.bottom()));
        Handle->Detach();
        delete b;
    }
}

TEST_F(HandleAttach, AControlThatKeepsItsSizeKeepsTheFrameOnIt)
{
    // A control whose height is held by its constraints (as a combo box
    // holds its own): the frame stays on the control, not on the size asked.
    A->Constraints()->SetMaxHeight(30);
    A->Constraints()->SetMinHeight(30);
    Handle->Attach(A);
    Handle->SetBounds(20, 0, 60, 150);
    EXPECT_EQ(A->BoundsRect(), QRect(22, 2, 55, 30));
    EXPECT_EQ(Handle->BoundsRect(), QRect(20, 0, 60, 35));
}

TEST_F(HandleAttach, LockedSetBoundsChangesNothing)
{
    Handle->Attach(A);
    Handle->SetLocked(true);
    Handle->SetBounds(30, 40, 200, 100);
    Handle->SetWidth(60);
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
}

TEST_F(HandleAttach, IsOverChildCountsTwoPixelsAround)
{
    Handle->Attach(A);
    const std::pair<QPoint, bool> rows[] = {
        {{8, 18}, true},  {{111, 51}, true},  {{112, 20}, false}, {{7, 30}, false},
        {{50, 17}, false}, {{50, 52}, false}, {{111, 52}, false}, {{60, 35}, true},
    };
    for (const auto& [p, over] : rows)
        EXPECT_EQ(Handle->IsOverChild(p), over) << p.x() << "," << p.y();
}

TEST_F(HandleAttach, PaintsOnlyTheGrabSquares)
{
    struct Row {
        const char* Name;
        std::vector<QRect> Controls;
        TColor Color;
        // The rim a square gets when its colour is too close to the form's.
        QColor Rim;
        std::vector<QRect> Squares;  // in the handle's client coordinates
    };
    const Row rows[] = {
        {"one control: eight squares in Color",
         {{10, 20, 100, 30}},
         clBlack,
         QColor(Qt::black),
         {{0, 0, 5, 5}, {99, 0, 5, 5}, {99, 29, 5, 5}, {0, 29, 5, 5},
          {50, 0, 5, 5}, {50, 29, 5, 5}, {0, 15, 5, 5}, {99, 15, 5, 5}}},
        {"two controls: four squares each in SecondaryColor, rimmed in black on the light form",
         {{10, 20, 100, 30}, {150, 5, 40, 40}},
         clGray,
         QColor(Qt::black),
         {{0, 15, 5, 5}, {99, 15, 5, 5}, {99, 44, 5, 5}, {0, 44, 5, 5},
          {140, 0, 5, 5}, {179, 0, 5, 5}, {179, 39, 5, 5}, {140, 39, 5, 5}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Handle->Detach();
        std::vector<TProbe*> controls;
        for (const QRect& c : r.Controls) {
            controls.push_back(Place(c.left(), c.top(), c.width(), c.height()));
            Handle->Attach(controls.back());
        }
        QImage shot(HW()->size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        HW()->render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
        QImage expected(shot.size(), shot.format());
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        for (const QRect& s : r.Squares) {
            p.fillRect(s, r.Rim);
            p.fillRect(s.adjusted(1, 1, -1, -1), ColorToQColor(r.Color));
        }
        p.end();
        EXPECT_TRUE(shot == expected);
        Handle->Detach();
        for (TProbe* c : controls)
            delete c;
    }
}

// The squares as a user sees them on the form: on the light default and on
// a dark palette, at device pixel ratios of 1, 1.5 and 2, each square stands
// out from the surface by at least 4.5 : 1 all round its edge, and all are
// squares of one size in whole device pixels.
TEST_F(HandleAttach, SquaresStandOutAndStaySquareOnEveryThemeAndScale)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    struct Row {
        const char* Name;
        const QPalette* Palette;
        qreal Ratio;
    };
    const Row rows[] = {{"light 1x", &light, 1.0}, {"light 1.5x", &light, 1.5}, {"light 2x", &light, 2.0},
                        {"dark 1x", &dark, 1.0},   {"dark 1.5x", &dark, 1.5},   {"dark 2x", &dark, 2.0}};
    // Where the squares of A (10, 20, 100 x 30) stand, in the handle's
    // coordinates; the second control adds four secondary squares.
    const QPoint single[] = {{0, 0}, {99, 0}, {99, 29}, {0, 29}, {50, 0}, {50, 29}, {0, 15}, {99, 15}};
    const QPoint pair[] = {{0, 15}, {99, 15}, {99, 44}, {0, 44}, {140, 0}, {179, 0}, {179, 39}, {140, 39}};
    for (const Row& r : rows)
        for (const bool two : {false, true}) {
            SCOPED_TRACE(std::string(r.Name) + (two ? ", two controls" : ", one control"));
            QApplication::setPalette(*r.Palette);
            Handle->Detach();
            TProbe* b = two ? Place(150, 5, 40, 40) : nullptr;
            Handle->Attach(A);
            if (b)
                Handle->Attach(b);
            const QColor surface = ColorToQColor(Form->Color());
            QImage shot(HW()->size() * r.Ratio, QImage::Format_RGB32);
            shot.setDevicePixelRatio(r.Ratio);
            shot.fill(surface);
            {
                // Through a painter on the image, as the window system's
                // backing store at that ratio gives one.
                QPainter painter(&shot);
                HW()->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
            }
            const int side = int(std::lround(5 * r.Ratio));
            QSet<int> widths, heights;
            for (const QPoint& at : two ? pair : single) {
                // The square's extent: the pixels near its place that are
                // not the surface.
                const QPoint device(int(std::lround(at.x() * r.Ratio)), int(std::lround(at.y() * r.Ratio)));
                QRect box;
                for (int y = device.y() - 3; y < device.y() + side + 3; ++y)
                    for (int x = device.x() - 3; x < device.x() + side + 3; ++x)
                        if (shot.rect().contains(x, y) && QColor(shot.pixel(x, y)) != surface)
                            box |= QRect(x, y, 1, 1);
                ASSERT_FALSE(box.isEmpty()) << at.x() << ',' << at.y();
                if (box.width() != side || box.height() != side)
                    ADD_FAILURE() << at.x() << ',' << at.y() << " -> " << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height() << " in " << shot.width() << 'x' << shot.height();
                widths << box.width();
                heights << box.height();
                for (int x = box.left(); x <= box.right(); ++x)
                    for (const int y : {box.top(), box.bottom()}) {
                        EXPECT_GE(ContrastRatio(QColor(shot.pixel(x, y)), surface), 4.5) << x << ',' << y;
                    }
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (const int x : {box.left(), box.right()})
                        EXPECT_GE(ContrastRatio(QColor(shot.pixel(x, y)), surface), 4.5) << x << ',' << y;
                // The light default keeps plain black squares.
                if (r.Palette == &light && !two) {
                    EXPECT_EQ(QColor(shot.pixel(box.center())), QColor(Qt::black));
                }
            }
            EXPECT_EQ(widths, QSet<int>{side});
            EXPECT_EQ(heights, QSet<int>{side});
            Handle->Detach();
            delete b;
        }
    QApplication::setPalette(light);
}

TEST_F(HandleAttach, SnapToGridSetsBothSteps)
{
    Handle->SetSnapToGrid(true);
    EXPECT_EQ(Handle->GridX(), 8);
    EXPECT_EQ(Handle->GridY(), 8);
    EXPECT_TRUE(Handle->SnapToGrid());
    Handle->SetGridX(2);
    Handle->SetGridY(1);
    EXPECT_TRUE(Handle->SnapToGrid());
    Handle->SetSnapToGrid(false);
    EXPECT_EQ(Handle->GridX(), 1);
    EXPECT_EQ(Handle->GridY(), 1);
    EXPECT_FALSE(Handle->SnapToGrid());
    Handle->SetGridX(0);
    Handle->SetGridY(40);
    EXPECT_EQ(Handle->GridX(), 1);
    EXPECT_EQ(Handle->GridY(), 32);
}

// Controls at the ends of the position and size range: framing, hit tests
// and moving them make no sum beyond an int.
TEST_F(HandleAttach, ControlsAtTheEndsOfTheRangeAreFramedAndMoved)
{
    constexpr int kMax = MaxControlExtent;
    TProbe* far = Place(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    EXPECT_EQ(far->BoundsRect(), QRect(kMax, kMax, kMax, kMax));
    TProbe* near = Place(INT_MIN, INT_MIN, 50, 50);
    EXPECT_EQ(near->BoundsRect(), QRect(-kMax, -kMax, 50, 50));
    Handle->Attach(far);
    EXPECT_EQ(Handle->BoundsRect(), QRect(kMax - 2, kMax - 2, kMax, kMax));
    EXPECT_TRUE(Handle->IsOverChild(QPoint(kMax, kMax)));
    Handle->Attach(near);
    EXPECT_EQ(Handle->BoundsRect(), QRect(-kMax, -kMax, kMax, kMax));
    EXPECT_TRUE(Handle->IsOverChild(QPoint(-kMax, -kMax)));
    EXPECT_FALSE(Handle->IsOverChild(QPoint(0, 0)));
    // Moving the selection by the whole range keeps every control inside it.
    Handle->SetBounds(INT_MAX, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(far->BoundsRect(), QRect(kMax, -kMax, kMax, kMax));
    EXPECT_EQ(near->Left(), kMax);
    delete far;
    EXPECT_EQ(Handle->ChildCount(), 1);
}

TEST_F(HandleAttach, AFreedControlLeavesTheSelection)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    delete b;
    EXPECT_EQ(Handle->GetChild(0), A);
    EXPECT_THROW(Handle->GetChild(1), EListError);
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    delete A;
    A = nullptr;
    EXPECT_FALSE(Handle->Attached());
    EXPECT_EQ(Handle->Parent(), nullptr);
    EXPECT_FALSE(Handle->Visible());
}

TEST_F(HandleAttach, AFreedParentLeavesTheHandleAlive)
{
    auto* panel = new TPanel(Form);
    panel->SetBounds(150, 100, 200, 150);
    panel->SetParent(Form);
    Handle->Attach(Place(10, 12, 50, 20, panel));
    delete panel;
    EXPECT_FALSE(Handle->Attached());
    EXPECT_EQ(Handle->Parent(), nullptr);
    Handle->Attach(A);
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
}

// ================================================================ zones and cursors

TEST_F(HandleDrag, HoverPicksTheZoneAndShowsItsCursor)
{
    Handle->Attach(A);
    struct Row {
        QPoint P;
        TGrabZone Zone;
        TCursor Cursor;
    };
    const Row rows[] = {
        {{2, 2}, gzTopLeft, crSizeNWSE},     {{103, 33}, gzBottomRight, crSizeNWSE},
        {{103, 2}, gzTopRight, crSizeNESW},  {{2, 33}, gzBottomLeft, crSizeNESW},
        {{50, 1}, gzTop, crSizeNS},          {{55, 1}, gzTop, crSizeNS},
        {{49, 1}, gzMove, crDefault},        {{56, 1}, gzMove, crDefault},
        {{52, 33}, gzBottom, crSizeNS},      {{1, 15}, gzLeft, crSizeWE},
        {{1, 20}, gzLeft, crSizeWE},         {{1, 14}, gzMove, crDefault},
        {{1, 21}, gzMove, crDefault},        {{103, 17}, gzRight, crSizeWE},
        {{104, 20}, gzRight, crSizeWE},      {{50, 15}, gzMove, crDefault},
        {{4, 4}, gzTopLeft, crSizeNWSE},     {{5, 4}, gzMove, crDefault},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.P.x() << "," << r.P.y());
        Hover(r.P.x(), r.P.y());
        EXPECT_EQ(Handle->DragZone(), r.Zone);
        EXPECT_EQ(Handle->Cursor(), r.Cursor);
        EXPECT_EQ(ShownShape(), ShapeOf(r.Cursor));
    }
}

TEST_F(HandleDrag, AMoveWithoutTheButtonReleasesTheCapture)
{
    Handle->Attach(A);
    ASSERT_EQ(Application->Capture(), Handle);
    Hover(50, 15);
    EXPECT_EQ(Application->Capture(), nullptr);
}

TEST_F(HandleDrag, SeveralControlsOnlyMove)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    // A's top-left square, the handle's own corner, and B's right edge.
    for (QPoint p : {QPoint(2, 17), QPoint(2, 2), QPoint(183, 24)}) {
        Hover(p.x(), p.y());
        EXPECT_EQ(Handle->DragZone(), gzMove);
        EXPECT_EQ(Handle->Cursor(), crDefault);
    }
    Drag({50, 30}, {70, 40});
    EXPECT_EQ(A->BoundsRect(), QRect(30, 30, 100, 30));
    EXPECT_EQ(b->BoundsRect(), QRect(170, 15, 40, 40));
    EXPECT_EQ(Handle->BoundsRect(), QRect(28, 13, 185, 50));
}

// ================================================================ dragging

TEST_F(HandleDrag, ResizingToTheRightShowsTheFrameThenAppliesIt)
{
    bool upFired = false;
    Handle->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) { upFired = b == mbLeft; };
    Handle->Attach(A);
    Hover(103, 17);
    ASSERT_EQ(Handle->DragZone(), gzRight);
    Press(103, 17);
    EXPECT_TRUE(Handle->Dragging());
    MoveTo(107, 17);
    EXPECT_EQ(FocusRectsOnScreen(), QList<QRect>{OnScreen(10, 20, 104, 30)});
    EXPECT_EQ(Handle->Cursor(), crSizeWE);
    MoveTo(123, 17);
    EXPECT_EQ(FocusRectsOnScreen(), QList<QRect>{OnScreen(10, 20, 120, 30)});
    // Out of the zone the cursor turns back to the arrow; the drag goes on.
    EXPECT_EQ(Handle->Cursor(), crDefault);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30)) << "nothing moves before the drop";
    Release(123, 17);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 120, 30));
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 125, 35));
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
    EXPECT_FALSE(Handle->Dragging());
    EXPECT_EQ(Application->Capture(), nullptr);
    EXPECT_EQ(Handle->Cursor(), crDefault);
    EXPECT_TRUE(upFired);
}

TEST_F(HandleDrag, DragResults)
{
    struct Row {
        const char* Name;
        QPoint From, To;  // handle client coordinates
        int Grid;
        QRect Control, HandleBounds;
    };
    const Row rows[] = {
        {"move by (30, 10)", {50, 15}, {80, 25}, 1, {40, 30, 100, 30}, {38, 28, 105, 35}},
        {"right edge far past the left clamps to 0 wide", {103, 17}, {-300, 17}, 1, {10, 20, 0, 30}, {8, 18, 5, 35}},
        {"top-left corner across the bottom-right holds 5", {2, 2}, {202, 102}, 1, {210, 120, 0, 0}, {208, 118, 5, 5}},
        {"move far past the left: the pointer stops at the parent's edge", {50, 15}, {-300, 15}, 1,
         {-48, 20, 100, 30}, {-50, 18, 105, 35}},
        {"move far past the bottom right: the pointer stops at the parent's extent", {50, 15}, {1000, 1000}, 1,
         {352, 287, 100, 30}, {350, 285, 105, 35}},
        {"bottom edge up", {52, 33}, {52, 13}, 1, {10, 20, 100, 10}, {8, 18, 105, 15}},
        {"left edge left", {1, 17}, {-6, 17}, 1, {3, 20, 107, 30}, {1, 18, 112, 35}},
        {"move with step 8 lands on multiples of 8", {50, 15}, {63, 36}, 8, {18, 34, 100, 30}, {16, 32, 105, 35}},
        {"bottom-right with step 8", {103, 33}, {120, 40}, 8, {10, 20, 115, 35}, {8, 18, 120, 40}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        A->SetBounds(10, 20, 100, 30);
        Handle->Detach();
        Handle->SetGridX(r.Grid);
        Handle->SetGridY(r.Grid);
        Handle->Attach(A);
        Drag(r.From, r.To);
        EXPECT_EQ(A->BoundsRect(), r.Control);
        EXPECT_EQ(Handle->BoundsRect(), r.HandleBounds);
        EXPECT_FALSE(Handle->Dragging());
    }
}

TEST_F(HandleDrag, AMoveShowsTheDragCursorAndTheFrameAtTheNewPlace)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(80, 25);
    EXPECT_EQ(Handle->Cursor(), crDrag);
    EXPECT_EQ(ShownShape(), ShapeOf(crDrag));
    EXPECT_EQ(FocusRectsOnScreen(), QList<QRect>{OnScreen(40, 30, 100, 30)});
    EXPECT_EQ(Handle->DragRect(), QRect(38, 28, 105, 35));
    // The frame is drawn over the controls in the form's window.
    QWidget* overlay = ScreenFrameOverlay(Form->Widget());
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage shot = Form->Widget()->grab().toImage();
    const QPoint corner = HandleOf(Form)->mapTo(Form->Widget(), QPoint(40, 30));
    const QColor edge = shot.pixelColor(corner);
    EXPECT_TRUE(edge == QColor(Qt::black) || edge == QColor(Qt::white));
    Release(80, 25);
    EXPECT_EQ(A->BoundsRect(), QRect(40, 30, 100, 30));
}

TEST_F(HandleDrag, APressAndReleaseInPlaceChangesNoBoundsButFinishes)
{
    bool downFired = false, upFired = false;
    Handle->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { downFired = true; };
    Handle->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { upFired = true; };
    TProbe* other = Place(200, 200, 30, 30);
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    EXPECT_TRUE(downFired);
    EXPECT_TRUE(Handle->Dragging());
    other->SetFocus();
    Application->SetCapture(Handle);
    TPaintSpy spy, handleSpy;
    HandleOf(Form)->installEventFilter(&spy);
    HW()->installEventFilter(&handleSpy);
    Release(50, 15);
    HandleOf(Form)->removeEventFilter(&spy);
    HW()->removeEventFilter(&handleSpy);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_TRUE(spy.Painted) << "the parent is repainted at once";
    EXPECT_TRUE(handleSpy.Painted) << "and the handle with it";
    EXPECT_TRUE(Handle->Focused());
    EXPECT_EQ(Application->Capture(), nullptr);
    EXPECT_FALSE(Handle->Dragging());
    EXPECT_TRUE(upFired);
}

TEST_F(HandleDrag, APressOnTheControlThenAMoveWithTheButtonHeldDragsAtOnce)
{
    // The designer's way: the press selects the control, the capture brings
    // the following moves to the handle.
    A->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { Handle->Attach(A); };
    QTest::mouseMove(A->Widget(), QPoint(5, 5));
    QTest::mousePress(A->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Application->Capture(), Handle);
    QTest::mouseMove(A->Widget(), QPoint(15, 8));
    EXPECT_TRUE(Handle->Dragging());
    QTest::mouseMove(A->Widget(), QPoint(35, 18));
    QTest::mouseRelease(A->Widget(), Qt::LeftButton, {}, QPoint(35, 18));
    // Counted from the first move, not from the press.
    EXPECT_EQ(A->BoundsRect(), QRect(30, 30, 100, 30));
    EXPECT_EQ(Application->Capture(), nullptr);
}

TEST_F(HandleDrag, ExtraButtonsNeitherDragNorReachTheHandle)
{
    int downs = 0, ups = 0;
    Handle->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    Handle->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    Handle->Attach(A);
    for (Qt::MouseButton extra : {Qt::BackButton, Qt::ForwardButton}) {
        Hover(50, 15);
        Press(50, 15, extra);
        EXPECT_FALSE(Handle->Dragging());
        MoveTo(80, 40);
        Release(80, 40, extra);
        EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
        EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
    }
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
    // The left button still drags.
    Drag(QPoint(50, 15), QPoint(60, 25));
    EXPECT_EQ(A->BoundsRect(), QRect(20, 30, 100, 30));
}

TEST_F(HandleDrag, LockedShowsNoDropAndMovesNothing)
{
    Handle->Attach(A);
    Handle->SetLocked(true);
    for (QPoint p : {QPoint(50, 15), QPoint(103, 17), QPoint(2, 2)}) {
        Hover(p.x(), p.y());
        EXPECT_EQ(Handle->Cursor(), crNoDrop);
        EXPECT_EQ(ShownShape(), ShapeOf(crNoDrop));
    }
    Drag({50, 15}, {80, 25});
    Drag({103, 17}, {123, 17});
    ASSERT_TRUE(Handle->Focused());
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), k);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
}

TEST_F(HandleDrag, DetachDuringADragTakesTheFrameAwayAndEndsIt)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(80, 25);
    ASSERT_FALSE(FocusRectsOnScreen().isEmpty());
    Handle->Detach();
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
    EXPECT_FALSE(Handle->Dragging());
    Release(80, 25);
    Handle->Attach(A);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
}

TEST_F(HandleDrag, CalcDragRectPerZone)
{
    auto* h = new TOpenHandle(nullptr);
    h->Attach(A);  // (8, 18, 105, 35)
    const std::pair<int, QRect> rows[] = {
        {gzMove, {18, 22, 105, 35}},   {gzTopLeft, {18, 22, 95, 31}},   {gzTopRight, {8, 22, 115, 31}},
        {gzBottomLeft, {18, 18, 95, 39}}, {gzBottomRight, {8, 18, 115, 39}}, {gzTop, {8, 22, 105, 31}},
        {gzLeft, {18, 18, 95, 35}},    {gzBottom, {8, 18, 105, 39}},    {gzRight, {8, 18, 115, 35}},
        {9, {18, 22, 105, 35}},
    };
    for (const auto& [zone, expected] : rows) {
        h->SetDrag({50, 15}, TGrabZone(zone));
        EXPECT_EQ(h->CalcDragRect(60, 19), expected) << "zone " << zone;
    }
    h->SetDrag({50, 15}, gzRight);
    EXPECT_EQ(h->CalcDragRect(-500, 15).width(), 5);
    delete h;
}

TEST_F(HandleDrag, SnapCutsTowardZero)
{
    const std::tuple<int, int, int> rows[] = {{8, 13, 8}, {8, -3, 0}, {8, -13, -8}, {8, 16, 16}, {1, 13, 13}, {1, -3, -3}};
    for (const auto& [step, v, snapped] : rows) {
        Handle->SetGridX(step);
        Handle->SetGridY(step);
        EXPECT_EQ(Handle->SnapX(v), snapped) << step << " " << v;
        EXPECT_EQ(Handle->SnapY(v), snapped) << step << " " << v;
    }
}

// ================================================================ passing clicks on

TEST_F(HandleDrag, APressOutsideTheControlsGoesToWhatLiesBeneath)
{
    struct Row {
        const char* Name;
        bool WindowedBeneath;
        Qt::MouseButton Button;
        TMouseButton Expected;
    };
    const Row rows[] = {
        {"left press over a windowed sibling", true, Qt::LeftButton, mbLeft},
        {"right press over a windowed sibling", true, Qt::RightButton, mbRight},
        {"left press over a control without a window", false, Qt::LeftButton, mbLeft},
        {"middle press over the bare parent", false, Qt::MiddleButton, mbMiddle},
    };
    TProbe* b = Place(150, 5, 40, 40);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TControl* beneath = nullptr;
        if (r.WindowedBeneath) {
            beneath = Place(115, 25, 30, 20);
        } else {
            beneath = new TFlat(Form);
            beneath->SetBounds(115, 25, 30, 20);
            beneath->SetParent(Form);
        }
        std::optional<TButtonNote> formGot;
        Form->OnMouseDown = [&](TObject*, TMouseButton btn, TShiftState, int x, int y) {
            formGot = TButtonNote{btn, true, {x, y}};
        };
        bool handleDown = false;
        Handle->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { handleDown = true; };
        std::vector<TMsg> hooked;
        Application->OnMessage = [&](TMsg& m, bool&) { hooked.push_back(m); };
        Handle->Detach();
        Handle->Attach(A);
        Handle->Attach(b);
        ASSERT_EQ(Handle->BoundsRect(), QRect(8, 3, 185, 50));
        // The gap between A and B at (120, 30) of the form.
        Hover(112, 27);
        Press(112, 27, r.Button);
        EXPECT_FALSE(handleDown);
        if (r.WindowedBeneath) {
            auto* probe = static_cast<TProbe*>(beneath);
            EXPECT_EQ(probe->Last, (TButtonNote{r.Expected, true, {5, 5}}));
            for (const TMsg& m : hooked)
                EXPECT_NE(m.Window, HandleOf(probe)) << "the application's hook never sees a sent message";
        } else {
            EXPECT_EQ(formGot, (TButtonNote{r.Expected, true, {120, 30}}));
        }
        Release(112, 27, r.Button);
        if (r.WindowedBeneath) {
            EXPECT_EQ(static_cast<TProbe*>(beneath)->Last, (TButtonNote{r.Expected, false, {5, 5}}));
        }
        Application->OnMessage = nullptr;
        Form->OnMouseDown = nullptr;
        Handle->OnMouseDown = nullptr;
        Handle->Detach();
        delete beneath;
    }
}

TEST_F(HandleDrag, AMoveWithoutTheButtonDuringADragReleasesTheCaptureOnly)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(60, 20);
    Application->SetCapture(Handle);
    QMouseEvent bare(QEvent::MouseMove, QPointF(70, 22), QPointF(HW()->mapToGlobal(QPoint(70, 22))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(HW(), &bare);
    EXPECT_EQ(Application->Capture(), nullptr);
    EXPECT_TRUE(Handle->Dragging());
    EXPECT_EQ(Handle->DragRect(), QRect(28, 25, 105, 35));
    MoveTo(80, 25);
    Release(80, 25);
    EXPECT_EQ(A->BoundsRect(), QRect(40, 30, 100, 30));
}

TEST_F(HandleDrag, ARightReleaseDuringADragIsPassedOnAndTheDragGoesOn)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(60, 20);
    ASSERT_TRUE(Handle->Dragging());
    Press(60, 20, Qt::RightButton);
    Release(60, 20, Qt::RightButton);
    // Over A itself: A is the windowed control beneath, at (68, 38) - (10, 20).
    EXPECT_EQ(A->Last, (TButtonNote{mbRight, false, {58, 18}}));
    EXPECT_TRUE(Handle->Dragging());
    MoveTo(80, 25);
    Release(80, 25);
    EXPECT_EQ(A->BoundsRect(), QRect(40, 30, 100, 30));
}

// ================================================================ keys

TEST_F(HandleDrag, ArrowKeysMoveOnePixelWhateverTheShiftState)
{
    struct Row {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        QRect Control;
        quint16 Vk;
    };
    const Row rows[] = {
        {Qt::Key_Left, Qt::NoModifier, {9, 20, 100, 30}, VK_LEFT},
        {Qt::Key_Right, Qt::ShiftModifier, {11, 20, 100, 30}, VK_RIGHT},
        {Qt::Key_Up, Qt::NoModifier, {10, 19, 100, 30}, VK_UP},
        {Qt::Key_Down, Qt::ControlModifier, {10, 21, 100, 30}, VK_DOWN},
        {Qt::Key_A, Qt::NoModifier, {10, 20, 100, 30}, 'A'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Vk);
        A->SetBounds(10, 20, 100, 30);
        Handle->SetGridX(8);
        Handle->Detach();
        Handle->Attach(A);
        quint16 seen = 0;
        Handle->OnKeyDown = [&](TObject*, quint16& key, TShiftState) { seen = key; };
        ASSERT_EQ(QApplication::focusWidget(), HW());
        QTest::keyClick(QApplication::focusWidget(), r.Key, r.Mods);
        EXPECT_EQ(A->BoundsRect(), r.Control);
        EXPECT_EQ(Handle->BoundsRect(), r.Control.adjusted(-2, -2, 3, 3));
        EXPECT_EQ(seen, r.Vk) << "the key goes on unchanged";
        Handle->OnKeyDown = nullptr;
    }
}

// ================================================================ the frame on the screen

TEST(ScreenFrame, DrawingAFrameAgainTakesItAway)
{
    TForm* form = Create<TForm>(nullptr);
    form->SetBounds(10, 10, 300, 200);
    form->SetVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    const QPoint o = form->Widget()->mapToGlobal(QPoint(0, 0));
    const QRect a(o + QPoint(10, 10), QSize(50, 20)), b(o + QPoint(40, 30), QSize(80, 60));
    const std::pair<QRect, QList<QRect>> steps[] = {
        {a, {a}}, {b, {a, b}}, {a, {b}}, {b, {}}, {b, {b}}, {b, {}},
    };
    for (const auto& [r, after] : steps) {
        DrawFocusRectOnScreen(r);
        EXPECT_EQ(FocusRectsOnScreen(), after);
    }
    QWidget* overlay = ScreenFrameOverlay(form->Widget());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry(), form->Widget()->rect());
    form->SetBounds(10, 10, 350, 260);
    EXPECT_EQ(overlay->geometry(), form->Widget()->rect());
    delete form;
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
}

}  // namespace

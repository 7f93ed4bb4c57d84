// The stretch handle's tests' fixture: a shown form with a probe control,
// the handle on it, and helpers to press, move and read what shows.
#pragma once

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

}  // namespace

// What the screen shows after the handle moved its control: the grab squares
// where the control is now and none left where it was, read from the
// window's backing store (what the window system is given), not from a
// fresh rendering of the widgets.
#include "handlesfixture.h"

#include <QBackingStore>

#include <functional>
#include <ostream>

// Readable failure messages for colours.
static void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

namespace {

constexpr int kSquare = 5;

// The eight grab squares of a single held control with the given bounds,
// in its parent's client coordinates.
QRegion SquaresAround(const QRect& control)
{
    const int l = control.left() - 2, t = control.top() - 2;
    const int r = control.left() + control.width() + 2, b = control.top() + control.height() + 2;
    const int hx = (r - l) / 2, hy = (b - t) / 2;
    QRegion squares;
    for (const QPoint& p : {QPoint(l, t), QPoint(r - kSquare, t), QPoint(r - kSquare, b - kSquare), QPoint(l, b - kSquare),
                            QPoint(l + hx - 2, t), QPoint(l + hx - 2, b - kSquare), QPoint(l, t + hy - 2),
                            QPoint(r - kSquare, t + hy - 2)})
        squares += QRect(p, QSize(kSquare, kSquare));
    return squares;
}

class HandleRepaint : public HandleTest {
protected:
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // The colour the window shows at a point of the form's client area.
    QColor Shown(const QPoint& p) const
    {
        QWidget* window = Form->Widget()->window();
        auto* image = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
        if (!image)
            return {};
        const QPoint at = HandleOf(Form)->mapTo(window, p);
        return image->pixelColor(at);
    }
};

}  // namespace

// An arrow key each way and a drag: black squares around where the control
// went, and the form's own colour again wherever a square stood before that
// neither the control nor a square covers now.
TEST_F(HandleRepaint, AMoveLeavesNoSquareBehind)
{
    Handle->Attach(A);
    Settle();
    struct TStep {
        const char* What;
        std::function<void()> Do;
    };
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(HW(), k); }; };
    const TStep steps[] = {
        {"right", key(Qt::Key_Right)},
        {"down", key(Qt::Key_Down)},
        {"left", key(Qt::Key_Left)},
        {"up", key(Qt::Key_Up)},
        {"a drag", [this] { Drag(QPoint(50, 15), QPoint(57, 19)); }},
    };
    const QColor back = ColorToQColor(Form->Color());
    ASSERT_NE(back, QColor(Qt::black));
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        const QRect before = A->BoundsRect();
        step.Do();
        Settle();
        const QRect after = A->BoundsRect();
        ASSERT_NE(after, before);
        const QRegion now = SquaresAround(after);
        for (const QRect& r : now)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ASSERT_EQ(Shown(QPoint(x, y)), QColor(Qt::black)) << "square at " << x << ", " << y;
        const QRegion left = SquaresAround(before) - now - QRegion(after);
        ASSERT_FALSE(left.isEmpty());
        for (const QRect& r : left)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ASSERT_EQ(Shown(QPoint(x, y)), back) << "left behind at " << x << ", " << y;
    }
}

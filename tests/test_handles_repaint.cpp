// What the screen shows after the handle moved its control: the grab squares
// where the control is now and none left where it was, read from the
// window's backing store (what the window system is given), not from a
// fresh rendering of the widgets.
#include "handlesfixture.h"

#include "platform/facecache.h"
#include "platform/stdctrls.h"

#include <QBackingStore>

#include <functional>
#include <utility>
#include <vector>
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
    struct TStep {
        const char* What;
        std::function<void()> Do;
    };
    // An arrow key each way, on the handle.
    std::vector<TStep> ArrowSteps()
    {
        std::vector<TStep> steps;
        for (const auto& [what, key] : {std::pair{"right", Qt::Key_Right}, std::pair{"down", Qt::Key_Down},
                                        std::pair{"left", Qt::Key_Left}, std::pair{"up", Qt::Key_Up}})
            steps.push_back({what, [this, key] { QTest::keyClick(HW(), key); }});
        return steps;
    }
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
    // The form's client area as the window shows it, and as a fresh paint
    // of every widget on it shows it.
    QImage ShownArea() const
    {
        QWidget* client = HandleOf(Form);
        QWidget* window = client->window();
        auto* image = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
        if (!image)
            return {};
        const qreal ratio = image->devicePixelRatio();
        return image->copy(QRect(client->mapTo(window, QPoint(0, 0)) * ratio, client->size() * ratio))
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage FreshArea() const { return HandleOf(Form)->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Where two pictures first differ, or nothing when they agree.
QString FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("at %1, %2: %3 shown, %4 painted afresh")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
    return {};
}

}  // namespace

// An arrow key each way and a drag: black squares around where the control
// went, and the form's own colour again wherever a square stood before that
// neither the control nor a square covers now.
TEST_F(HandleRepaint, AMoveLeavesNoSquareBehind)
{
    Handle->Attach(A);
    Settle();
    std::vector<TStep> steps = ArrowSteps();
    steps.push_back({"a drag", [this] { Drag(QPoint(50, 15), QPoint(57, 19)); }});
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

// Buttons a pixel apart all around the held one, flat on the form or in the
// innermost of two nested panels: after every nudge, drag and resize the
// window shows what a fresh paint of it shows, the neighbours beneath the
// squares' old places included, with nothing left behind.
TEST_F(HandleRepaint, NeighboursBeneathTheSquaresShowNothingLeftBehind)
{
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "flat");
        TWinControl* container = Form;
        std::vector<TControl*> made;
        for (int d = 0; nested && d < 2; ++d) {
            auto* panel = new TPanel(Form);
            panel->SetBounds(d == 0 ? 120 : 5, d == 0 ? 60 : 5, 200 - 20 * d, 180 - 20 * d);
            panel->SetParent(container);
            made.push_back(panel);
            container = panel;
        }
        TButton* held = nullptr;
        for (int i = 0; i < 49; ++i) {
            auto* b = new TButton(Form);
            b->SetCaption(QStringLiteral("Button%1").arg(i + 1));
            b->SetBounds(24 + 8 * (i % 7), 24 + 8 * (i / 7), 7, 7);
            b->SetParent(container);
            made.push_back(b);
            if (i == 24)
                held = b;
        }
        Handle->Attach(held);
        Settle();
        const int copied = ButtonFaces().Copied();
        // The handle's bottom-right square, in its own coordinates.
        const auto corner = [this] { return QPoint(Handle->Width() - 2, Handle->Height() - 2); };
        std::vector<TStep> steps = ArrowSteps();
        steps.push_back({"a drag", [this] { Drag(QPoint(4, 4), QPoint(7, 6)); }});
        steps.push_back({"a drag back", [this] { Drag(QPoint(5, 5), QPoint(2, 3)); }});
        steps.push_back({"a resize", [&] { Drag(corner(), corner() + QPoint(3, 2)); }});
        steps.push_back({"a shrink", [&] { Drag(corner(), corner() - QPoint(3, 2)); }});
        for (const TStep& step : steps) {
            SCOPED_TRACE(step.What);
            const QRect before = held->BoundsRect();
            step.Do();
            Settle();
            ASSERT_NE(held->BoundsRect(), before);
            const QImage shown = ShownArea();
            ASSERT_FALSE(shown.isNull());
            ASSERT_EQ(FirstDifference(shown, FreshArea()), QString());
        }
        // The neighbours' repaints copied what they had left before: the
        // steps above checked those copies.
        EXPECT_GT(ButtonFaces().Copied(), copied);
        Handle->Detach();
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            delete *it;
        Settle();
    }
}

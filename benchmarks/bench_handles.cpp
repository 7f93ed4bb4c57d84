// The stretch handle's hot path: one mouse move during a drag, with the drag
// frame taken off and drawn again and the window repainted where it changed,
// on a surface of 200 controls.
#include "handles/Handles.h"
#include "platform/extctrls.h"
#include "platform/screenframe.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
public:
    long Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// A shown form with 200 panels in a grid of 20 × 10 and the handle on the
// one in the middle, the left button held down on it.
struct DragSurface {
    explicit DragSurface(bool resize)
    {
        Form = Create<TForm>(nullptr);
        Form->SetBounds(0, 0, 1120, 640);
        for (int i = 0; i < 200; ++i) {
            auto* p = new TPanel(Form);
            p->SetBounds(10 + (i % 20) * 55, 10 + (i / 20) * 60, 50, 50);
            p->SetCaption(QStringLiteral("Panel%1").arg(i + 1));
            p->SetParent(Form);
            if (i == 110)
                Target = p;
        }
        Form->SetVisible(true);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        Handle = new TStretchHandle(nullptr);
        Handle->Attach(Target);
        // Hover first: the zone of the drag is the one under the pointer.
        const QPoint grab = resize ? QPoint(Handle->Width() - 3, Handle->Height() - 3) : QPoint(20, 20);
        Send(QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        QApplication::processEvents();
        Origin = grab;
    }
    ~DragSurface()
    {
        Send(QEvent::MouseButtonRelease, Origin, Qt::LeftButton, Qt::NoButton);
        delete Handle;
        delete Form;
    }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* w = Handle->Widget();
        QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    TForm* Form = nullptr;
    TPanel* Target = nullptr;
    TStretchHandle* Handle = nullptr;
    QPoint Origin;
};

void RunDrag(benchmark::State& state, bool resize, int reach)
{
    DragSurface s(resize);
    TPaintCounter counter, controls;
    for (int i = 0; i < s.Form->ControlCount(); ++i)
        if (s.Form->Controls(i) != s.Handle)
            s.Form->Controls(i)->Widget()->installEventFilter(&controls);
    QWidget* overlay = nullptr;
    int i = 0;
    for (auto _ : state) {
        // Back and forth, so that every move takes one frame away and draws
        // another somewhere else.
        const int step = i++ % 2 ? reach : reach / 2;
        s.Send(QEvent::MouseMove, s.Origin + QPoint(step, step / 2), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        if (!overlay && (overlay = ScreenFrameOverlay(s.Form->Widget())))
            overlay->installEventFilter(&counter);
    }
    if (!s.Handle->Dragging() || FocusRectsOnScreen().size() != 1)
        state.SkipWithError("the drag did not run");
    const double moves = double(std::max<int64_t>(1, state.iterations()));
    state.counters["frame_paints_per_move"] = benchmark::Counter(double(counter.Paints) / moves);
    state.counters["control_paints_per_move"] = benchmark::Counter(double(controls.Paints) / moves);
}

// A move of one control: a small frame.
void BM_HandleDragMove(benchmark::State& state) { RunDrag(state, false, 40); }
BENCHMARK(BM_HandleDragMove)->Unit(benchmark::kMicrosecond);

// A resize across most of the surface: a frame over some hundred panels.
void BM_HandleDragResizeLarge(benchmark::State& state) { RunDrag(state, true, 500); }
BENCHMARK(BM_HandleDragResizeLarge)->Unit(benchmark::kMicrosecond);

}  // namespace

// The designer at scale: 10 to 10,000 controls on the surface, either flat
// on the designer or inside a chain of ten nested panels. Every operation a
// user repeats while designing should stay well under a millisecond at
// 10,000 controls and grow no worse than linearly; deleting a container of
// 1,000 controls under 50 ms. (The memory per control: bench_memory.cpp.)
#include "app/UnProgectManager.h"
#include "benchmarks/benchutil.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTest>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

namespace {

constexpr int kDepth = 10;

// The program's windows with n buttons on the surface: flat on the
// designer, or in the innermost of ten nested panels. The buttons sit on a
// grid of 8-pixel cells in the top-left 800 x 800 pixels, so the bottom-right
// of the container stays free.
class TScaleSurface {
public:
    TScaleSurface(int n, bool nested)
    {
        ForgetEarlierRuns();
        FPm = std::make_unique<TfUnProjectManager>();
        FPm->show();
        fDesigner->SetBounds(0, 0, 1300, 1300);
        Container = fDesigner;
        for (int d = 0; nested && d < kDepth; ++d) {
            auto* panel = new TPanel(fDesigner);
            panel->SetName(QStringLiteral("Panel%1").arg(d + 1));
            panel->SetBounds(d == 0 ? 10 : 5, d == 0 ? 10 : 5, 1200 - 10 * d, 1200 - 10 * d);
            panel->SetParent(Container);
            Container = panel;
        }
        for (int i = 0; i < n; ++i)
            Buttons.push_back(AddButton(i));
        Settle();
    }
    ~TScaleSurface()
    {
        fDesigner->FHandles->Detach();
        FPm.reset();
    }
    TButton* AddButton(int i)
    {
        auto* b = new TButton(fDesigner);
        b->SetName(QStringLiteral("Button%1").arg(i + 1));
        b->SetBounds(8 * (i % 100), 8 * ((i / 100) % 100), 7, 7);
        b->SetParent(Container);
        return b;
    }
    // A free point of the innermost container, in designer coordinates: the
    // hit test looks at every control there before it gives up.
    QPoint FreePoint() const
    {
        QPoint p(1000, 1000);
        for (TWinControl* c = Container; c != fDesigner; c = c->Parent())
            p += QPoint(c->Left(), c->Top());
        return p;
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // What earlier benchmarks left in the program: widgets they freed later,
    // the style's pictures of their controls, the heap they gave back.
    static void ForgetEarlierRuns()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        QPixmapCache::clear();
        malloc_trim(0);
    }

    TWinControl* Container = nullptr;
    std::vector<TButton*> Buttons;

private:
    TFreshSettings FSettings;
    std::unique_ptr<TfUnProjectManager> FPm;
};

using TBenchFn = void (*)(benchmark::State&);

// Building 10,000 controls takes far longer than any one measurement, and
// the library calls a benchmark more than once while it settles on a count
// of iterations: each benchmark builds its own surface (and windows and
// settings) on its first call and keeps it for the calls that follow, so no
// benchmark inherits what another left behind.
std::unique_ptr<TScaleSurface> gSurface;
TBenchFn gSurfaceFn = nullptr;
int gSurfaceSize = -1;
bool gSurfaceNested = false;

void ReleaseSharedSurface();

// Frees the shared surface while the application object still exists,
// whichever benchmarks a filter left out.
class TSurfaceKeeper : public TComponent {
public:
    using TComponent::TComponent;
    ~TSurfaceKeeper() override
    {
        ReleaseSharedSurface();
    }
};

TScaleSurface& SurfaceOf(TBenchFn fn, const benchmark::State& state)
{
    static TSurfaceKeeper* keeper = new TSurfaceKeeper(Application);
    (void)keeper;
    const int n = int(state.range(0));
    const bool nested = state.range(1) != 0;
    if (!gSurface || gSurfaceFn != fn || gSurfaceSize != n || gSurfaceNested != nested) {
        gSurface.reset();
        gSurface = std::make_unique<TScaleSurface>(n, nested);
        gSurfaceFn = fn;
        gSurfaceSize = n;
        gSurfaceNested = nested;
    }
    fDesigner->FHandles->Detach();
    return *gSurface;
}

void ReleaseSharedSurface()
{
    gSurface.reset();
    gSurfaceFn = nullptr;
    gSurfaceSize = -1;
}

void BM_ScaleHitTest(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScaleHitTest, state);
    const QPoint p = s.FreePoint();
    for (auto _ : state) {
        int x = p.x(), y = p.y();
        benchmark::DoNotOptimize(ControlAtPos(x, y, fDesigner));
    }
}

void BM_ScalePlace(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScalePlace, state);
    const QPoint p = s.FreePoint();
    for (auto _ : state) {
        TControl* c = fDesigner->CreateComponentAt(TButton::StaticClass(), p.x(), p.y());
        state.PauseTiming();
        delete c;
        state.ResumeTiming();
    }
}

void BM_ScaleUniqueName(benchmark::State& state)
{
    SurfaceOf(BM_ScaleUniqueName, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(UniqueComponentName(QStringLiteral("TButton"), fDesigner));
}

// A whole drag of the selected control by one pixel, back and forth:
// press on the handle, move, release, through the real widgets.
void BM_ScaleDragMove(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScaleDragMove, state);
    TButton* target = s.Buttons[s.Buttons.size() / 2];
    fDesigner->FHandles->Attach(target);
    QWidget* w = fDesigner->FHandles->Widget();
    const QPoint from(4, 4);
    int step = 1;
    // The first drops on a fresh surface also pay for its first paint.
    for (int warm = 0; warm < 2; ++warm) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, from + QPoint(step, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(step, 0));
        step = -step;
        TScaleSurface::Settle();
    }
    for (auto _ : state) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, from + QPoint(step, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(step, 0));
        step = -step;
        TScaleSurface::Settle();
    }
    if (fDesigner->FHandles->GetChild(0) != target)
        state.SkipWithError("the drag lost the selection");
}

void BM_ScaleArrowNudge(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScaleArrowNudge, state);
    TButton* target = s.Buttons[s.Buttons.size() / 2];
    fDesigner->FHandles->Attach(target);
    QWidget* w = fDesigner->FHandles->Widget();
    bool right = true;
    const int left = target->Left();
    for (auto _ : state) {
        QTest::keyClick(w, right ? Qt::Key_Right : Qt::Key_Left);
        right = !right;
        TScaleSurface::Settle();
    }
    if (target->Left() != left && target->Left() != left + 1)
        state.SkipWithError("the arrow keys did not move the control");
}

void BM_ScaleDeleteSelected(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScaleDeleteSelected, state);
    int next = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        TButton* b = s.AddButton(next++);
        fDesigner->FHandles->Attach(b);
        state.ResumeTiming();
        fUnProjectManager->aDelete->trigger();
    }
}

// The designer's window painted whole: grid, every control, the handle.
void BM_ScalePaint(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScalePaint, state);
    fDesigner->FHandles->Attach(s.Buttons.front());
    QWidget* window = fDesigner->Widget();
    (void)window->grab();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->grab());
}

// Edit > Delete on a panel that holds 1,000 controls.
void BM_DeleteContainer1000(benchmark::State& state)
{
    ReleaseSharedSurface();
    TScaleSurface s(0, false);
    for (auto _ : state) {
        state.PauseTiming();
        auto* panel = new TPanel(fDesigner);
        panel->SetName(QStringLiteral("Holder"));
        panel->SetBounds(10, 10, 900, 900);
        panel->SetParent(fDesigner);
        s.Container = panel;
        for (int i = 0; i < 1000; ++i)
            s.AddButton(i);
        fDesigner->FHandles->Attach(panel);
        TScaleSurface::Settle();
        state.ResumeTiming();
        fUnProjectManager->aDelete->trigger();
    }
}

// ---------------------------------------------------------------- floors
//
// The same scenes built from plain Qt widgets, measured in the same run: the
// least that Qt itself takes for them, so that each figure above reads as a
// ratio to its floor.

// A top-level widget of the designer's size with n plain push buttons on the
// same grid, flat or in the innermost of ten nested frames, captioned as the
// designer captions them: the text is most of what a button's paint costs.
class TBareSurface {
public:
    TBareSurface(int n, bool nested)
    {
        TScaleSurface::ForgetEarlierRuns();
        Window.resize(1300, 1300);
        Container = &Window;
        for (int d = 0; nested && d < kDepth; ++d) {
            auto* frame = new QFrame(Container);
            frame->setFrameShape(QFrame::Panel);
            frame->setGeometry(d == 0 ? 10 : 5, d == 0 ? 10 : 5, 1200 - 10 * d, 1200 - 10 * d);
            Container = frame;
        }
        for (int i = 0; i < n; ++i) {
            auto* b = new QPushButton(QStringLiteral("Button%1").arg(i + 1), Container);
            b->setGeometry(8 * (i % 100), 8 * ((i / 100) % 100), 7, 7);
            Buttons.push_back(b);
        }
        Window.show();
        TScaleSurface::Settle();
    }

    QWidget Window;
    QWidget* Container = nullptr;
    std::vector<QPushButton*> Buttons;
};

// The bare window painted whole.
void BM_BareScalePaint(benchmark::State& state)
{
    TBareSurface s(int(state.range(0)), state.range(1) != 0);
    (void)s.Window.grab();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Window.grab());
}

// One child moved by a pixel, back and forth, and Qt left to repaint what
// changed: the floor under a drag or an arrow nudge.
void BM_BareScaleMove(benchmark::State& state)
{
    TBareSurface s(int(state.range(0)), state.range(1) != 0);
    QPushButton* target = s.Buttons[s.Buttons.size() / 2];
    int step = 1;
    for (auto _ : state) {
        target->move(target->pos() + QPoint(step, 0));
        step = -step;
        TScaleSurface::Settle();
    }
}

// Selecting a control with a click on it, as a user does, alternately one
// and its neighbour: the handle moves and the inspector shows the other.
void BM_ScaleSelect(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScaleSelect, state);
    TButton* targets[] = {s.Buttons[s.Buttons.size() / 2], s.Buttons[s.Buttons.size() / 2 + 1]};
    int i = 0;
    for (auto _ : state) {
        QTest::mouseClick(HandleOf(targets[i % 2]), Qt::LeftButton, {}, QPoint(3, 3));
        ++i;
        TScaleSurface::Settle();
    }
    if (fDesigner->FHandles->GetChild(0) != targets[(i + 1) % 2])
        state.SkipWithError("the click did not select the control");
}

// Registered size by size, so that each surface serves every operation
// before the next one is built; the two that build their own come last.
const int gRegistered = [] {
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> ops[] = {
        {"BM_ScaleHitTest", BM_ScaleHitTest},       {"BM_ScalePlace", BM_ScalePlace},
        {"BM_ScaleUniqueName", BM_ScaleUniqueName}, {"BM_ScaleDragMove", BM_ScaleDragMove},
        {"BM_ScaleArrowNudge", BM_ScaleArrowNudge}, {"BM_ScaleDeleteSelected", BM_ScaleDeleteSelected},
        {"BM_ScalePaint", BM_ScalePaint},           {"BM_ScaleSelect", BM_ScaleSelect},
        {"BM_BareScaleMove", BM_BareScaleMove},     {"BM_BareScalePaint", BM_BareScalePaint}};
    for (int nested : {0, 1})
        for (int n : {10, 100, 1000, 10000})
            for (const auto& [name, fn] : ops)
                benchmark::RegisterBenchmark(name, fn)
                    ->Args({n, nested})
                    ->ArgNames({"controls", "nested"})
                    ->Unit(fn == BM_ScalePaint || fn == BM_BareScalePaint ? benchmark::kMillisecond : benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_DeleteContainer1000", BM_DeleteContainer1000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    return 0;
}();

}  // namespace

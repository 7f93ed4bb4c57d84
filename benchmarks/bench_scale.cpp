// The designer at scale: 10 to 10,000 controls on the surface, either flat
// on the designer or inside a chain of ten nested panels. Every operation a
// user repeats while designing should stay well under a millisecond at
// 10,000 controls and grow no worse than linearly; deleting a container of
// 1,000 controls under 50 ms. (The memory per control: bench_memory.cpp.)
#include "benchmarks/bench_scale.h"

#include <benchmark/benchmark.h>

namespace {

using scale::TBareSurface;
using scale::TScaleSurface;

using scale::TBenchFn;

// The shared surface, with nothing selected.
TScaleSurface& SurfaceOf(TBenchFn fn, const benchmark::State& state)
{
    TScaleSurface& s = scale::SharedScene<TScaleSurface>(fn, state);
    fDesigner->FHandles->Detach();
    return s;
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
    int step = 1;
    // The first drops on a fresh surface also pay for its first paint.
    for (int warm = 0; warm < 2; ++warm, step = -step)
        scale::DragOnce(w, step);
    for (auto _ : state) {
        scale::DragOnce(w, step);
        step = -step;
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
        scale::NudgeOnce(w, right);
        right = !right;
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
    scale::ReleaseSharedScene();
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
        scale::BareMoveOnce(target, step);
        step = -step;
    }
}

// Selecting a control with a click on it, as a user does, alternately one
// and its neighbour: the handle moves and the inspector shows the other.
void BM_ScaleSelect(benchmark::State& state)
{
    TScaleSurface& s = SurfaceOf(BM_ScaleSelect, state);
    TButton* targets[] = {s.Buttons[s.Buttons.size() / 2], s.Buttons[s.Buttons.size() / 2 + 1]};
    int i = 0;
    for (auto _ : state)
        scale::SelectOnce(targets[i++ % 2]);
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

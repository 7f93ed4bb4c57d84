// Each repeated operation of the designer at 10,000 controls measured
// against its floor in one benchmark: the designer's scene and the bare one
// live in the same process, and the operation and the floor run in turn,
// iteration by iteration, each timed on the thread's CPU clock. A burst of
// load on a shared machine then hits both, and their ratio holds where the
// separate figures wander. Counters (microseconds, and ratios):
//   op_us, floor_us, ratio           medians of CPU time, and op / floor
//   op_min_us, floor_min_us, ratio_min   the least of each, and their ratio
//   op_real_us, floor_real_us, real_ratio  medians of the wall clock
// Goals: drag and nudge at most 1.5 times the floor, paint 1.2 times; a
// click that selects under a millisecond. The times themselves come out
// higher than those of the separate benchmarks: each scene's 10,000
// widgets push the other's out of the caches.
//
// Under callgrind, FD_PROFILE=op (or floor) collects only the operation (or
// only the floor), over 100 iterations:
// `valgrind --tool=callgrind --collect-atstart=no ...`.
#include "benchmarks/bench_scale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FD_COLLECT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define FD_COLLECT_TOGGLE() \
    do {                    \
    } while (false)
#endif

namespace {

using scale::TBareSurface;
using scale::TScaleSurface;

constexpr int kProfiledIterations = 100;

// Both scenes at once, the designer's first.
struct TPairedScene {
    TPairedScene(int n, bool nested) : Designer(n, nested), Bare(n, nested) {}
    TScaleSurface Designer;
    TBareSurface Bare;
};

double ThreadCpuMicroseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

double RealMicroseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

double Least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// The times of one side, one entry per iteration.
struct TTimes {
    std::vector<double> Cpu, Real;
    // Which side callgrind collects, from FD_PROFILE.
    bool Profiled = false;

    template <class F>
    void Time(F&& f)
    {
        if (Profiled)
            FD_COLLECT_TOGGLE();
        const double real = RealMicroseconds(), cpu = ThreadCpuMicroseconds();
        f();
        Cpu.push_back(ThreadCpuMicroseconds() - cpu);
        Real.push_back(RealMicroseconds() - real);
        if (Profiled)
            FD_COLLECT_TOGGLE();
    }
};

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// Runs op and floor in turn, the one first on even iterations and the other
// on odd ones, so that neither always finds what the other left warm.
template <class TOp, class TFloor>
void RunPaired(benchmark::State& state, TOp&& op, TFloor&& floor)
{
    const char* profile = std::getenv("FD_PROFILE");
    TTimes ops, floors;
    ops.Profiled = profile && std::strcmp(profile, "op") == 0;
    floors.Profiled = profile && std::strcmp(profile, "floor") == 0;
    ops.Cpu.reserve(size_t(state.max_iterations));
    floors.Cpu.reserve(size_t(state.max_iterations));
    bool opFirst = true;
    for (auto _ : state) {
        if (opFirst) {
            ops.Time(op);
            floors.Time(floor);
        } else {
            floors.Time(floor);
            ops.Time(op);
        }
        opFirst = !opFirst;
    }
    const double op_us = Median(ops.Cpu), floor_us = Median(floors.Cpu);
    const double op_min = Least(ops.Cpu), floor_min = Least(floors.Cpu);
    const double op_real = Median(ops.Real), floor_real = Median(floors.Real);
    state.counters["op_us"] = op_us;
    state.counters["floor_us"] = floor_us;
    state.counters["ratio"] = Ratio(op_us, floor_us);
    state.counters["op_min_us"] = op_min;
    state.counters["floor_min_us"] = floor_min;
    state.counters["ratio_min"] = Ratio(op_min, floor_min);
    state.counters["op_real_us"] = op_real;
    state.counters["floor_real_us"] = floor_real;
    state.counters["real_ratio"] = Ratio(op_real, floor_real);
}

// The scene, with the handle on the middle control and the bare middle
// button, each moved back and forth twice so that the first paints are done.
struct TMoveTargets {
    QWidget* Handle = nullptr;
    TButton* Held = nullptr;
    QWidget* Bare = nullptr;
};

TMoveTargets PrepareMove(TPairedScene& s)
{
    fDesigner->FHandles->Detach();
    TMoveTargets t;
    t.Held = s.Designer.Buttons[s.Designer.Buttons.size() / 2];
    fDesigner->FHandles->Attach(t.Held);
    t.Handle = fDesigner->FHandles->Widget();
    t.Bare = s.Bare.Buttons[s.Bare.Buttons.size() / 2];
    for (int step : {1, -1, 1, -1}) {
        scale::DragOnce(t.Handle, step);
        scale::BareMoveOnce(t.Bare, step);
    }
    return t;
}

// A widget moved by a pixel, the other way each time.
void MoveBackAndForth(QWidget* bare, int& step)
{
    scale::BareMoveOnce(bare, step);
    step = -step;
}

void CheckStillHeld(benchmark::State& state, const TMoveTargets& t)
{
    if (fDesigner->FHandles->GetChild(0) != t.Held)
        state.SkipWithError("the operation lost the selection");
}

// A whole drag of the selected control by a pixel, against a bare move.
void BM_ScaleRatioDragMove(benchmark::State& state)
{
    TPairedScene& s = scale::SharedScene<TPairedScene>(BM_ScaleRatioDragMove, state);
    const TMoveTargets t = PrepareMove(s);
    int step = 1, bareStep = 1;
    RunPaired(
        state,
        [&] {
            scale::DragOnce(t.Handle, step);
            step = -step;
        },
        [&] { MoveBackAndForth(t.Bare, bareStep); });
    CheckStillHeld(state, t);
}

// An arrow key on the selection, against a bare move.
void BM_ScaleRatioArrowNudge(benchmark::State& state)
{
    TPairedScene& s = scale::SharedScene<TPairedScene>(BM_ScaleRatioArrowNudge, state);
    const TMoveTargets t = PrepareMove(s);
    const int left = t.Held->Left();
    bool right = true;
    int bareStep = 1;
    RunPaired(
        state,
        [&] {
            scale::NudgeOnce(t.Handle, right);
            right = !right;
        },
        [&] { MoveBackAndForth(t.Bare, bareStep); });
    CheckStillHeld(state, t);
    if (t.Held->Left() != left && t.Held->Left() != left + 1)
        state.SkipWithError("the arrow keys did not move the control");
}

// A click that selects a control, one and its neighbour in turn (the
// handle moves, the inspector shows the other), against a click on a bare
// button.
void BM_ScaleRatioSelect(benchmark::State& state)
{
    TPairedScene& s = scale::SharedScene<TPairedScene>(BM_ScaleRatioSelect, state);
    fDesigner->FHandles->Detach();
    const size_t middle = s.Designer.Buttons.size() / 2;
    TButton* const targets[] = {s.Designer.Buttons[middle], s.Designer.Buttons[middle + 1]};
    QWidget* bare = s.Bare.Buttons[middle];
    // The first selections build the inspector's rows for the class.
    for (TButton* target : targets) {
        scale::SelectOnce(target);
        scale::BareClickOnce(bare);
    }
    size_t i = 0;
    RunPaired(state, [&] { scale::SelectOnce(targets[i++ % 2]); }, [&] { scale::BareClickOnce(bare); });
    if (fDesigner->FHandles->GetChild(0) != targets[(i + 1) % 2])
        state.SkipWithError("the click did not select the control");
}

// The held control's widget moved by Qt alone, none of the designer's code
// taking part, against a bare move: what the design surface itself (its
// widgets, their attributes, its painting) adds to a move.
void BM_ScaleRatioWidgetMove(benchmark::State& state)
{
    TPairedScene& s = scale::SharedScene<TPairedScene>(BM_ScaleRatioWidgetMove, state);
    const TMoveTargets t = PrepareMove(s);
    QWidget* held = t.Held->Widget();
    int step = 1, bareStep = 1;
    RunPaired(state, [&] { MoveBackAndForth(held, step); }, [&] { MoveBackAndForth(t.Bare, bareStep); });
}

// The designer's window painted whole (grid, every control, the handle),
// against the bare window painted whole.
void BM_ScaleRatioPaint(benchmark::State& state)
{
    TPairedScene& s = scale::SharedScene<TPairedScene>(BM_ScaleRatioPaint, state);
    fDesigner->FHandles->Detach();
    fDesigner->FHandles->Attach(s.Designer.Buttons.front());
    QWidget* window = fDesigner->Widget();
    (void)window->grab();
    (void)s.Bare.Window.grab();
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(window->grab()); },
        [&] { benchmark::DoNotOptimize(s.Bare.Window.grab()); });
}

const int gRegistered = [] {
    const std::pair<const char*, scale::TBenchFn> ops[] = {{"BM_ScaleRatioDragMove", BM_ScaleRatioDragMove},
                                                           {"BM_ScaleRatioArrowNudge", BM_ScaleRatioArrowNudge},
                                                           {"BM_ScaleRatioSelect", BM_ScaleRatioSelect},
                                                           {"BM_ScaleRatioWidgetMove", BM_ScaleRatioWidgetMove},
                                                           {"BM_ScaleRatioPaint", BM_ScaleRatioPaint}};
    // Profiled, a fixed count, so that the collected cost divides into
    // the cost of one.
    const bool profiled = std::getenv("FD_PROFILE") != nullptr;
    for (const auto& [name, fn] : ops)
        for (int nested : {0, 1}) {
            auto* b = benchmark::RegisterBenchmark(name, fn)
                          ->Args({10000, nested})
                          ->ArgNames({"controls", "nested"})
                          ->Unit(fn == BM_ScaleRatioPaint ? benchmark::kMillisecond : benchmark::kMicrosecond);
            if (profiled)
                b->Iterations(kProfiledIterations);
            else if (fn == BM_ScaleRatioPaint)
                b->MinTime(4);
        }
    return 0;
}();

}  // namespace

// The designer's hot paths: the message hook for every mouse move, naming
// and placing with many components on the surface, painting the grid.
#include "app/UnProgectManager.h"
#include "benchmarks/benchutil.h"
#include "designer/UnDesugner.h"
#include "platform/stdctrls.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The program's windows with n buttons placed on the surface.
struct Surface {
    // The buttons go onto fDesigner only after the project manager has been created. Their
    // positions step by 7 and 13, wrapped at 600 and 400, so button 100 lands at (700 % 600, 1300
    // % 400) = (100, 100).
    explicit Surface(int n)
    {
        pm = new TfUnProjectManager;
        for (int i = 0; i < n; ++i)
            fDesigner->CreateComponentAt(TButton::StaticClass(), (i * 7) % 600, (i * 13) % 400);
    }
    ~Surface() { delete pm; }
    // Declared before pm, so it is constructed before the constructor body runs. It is destroyed
    // only after the destructor has deleted pm.
    TFreshSettings settings;
    TfUnProjectManager* pm;
};

void BM_HookMouseMoveOutside(benchmark::State& state)
{
    Surface s(0);
    // The pointer is put 50 pixels above and left of the client area once, before the loop, so
    // every pass runs the hook with the pointer off the surface.
    Application->SetCursorPos(fDesigner->ClientWidget()->mapToGlobal(QPoint(-50, -50)));
    TMsg msg;
    msg.Message = WM_MOUSEMOVE;
    for (auto _ : state) {
        bool handled = false;
        fDesigner->ApplicationEvents1Message(msg, handled);
        benchmark::DoNotOptimize(handled);
    }
}
BENCHMARK(BM_HookMouseMoveOutside);

void BM_HookMouseMoveOver(benchmark::State& state)
{
    Surface s(0);
    int i = 0;
    TMsg msg;
    msg.Message = WM_MOUSEMOVE;
    for (auto _ : state) {
        // x sweeps 10 to 309 at y 20, so each pass moves the pointer to a new point over the
        // surface.
        Application->SetCursorPos(fDesigner->ClientWidget()->mapToGlobal(QPoint(10 + (i++ % 300), 20)));
        bool handled = false;
        fDesigner->ApplicationEvents1Message(msg, handled);
        benchmark::DoNotOptimize(handled);
    }
}
BENCHMARK(BM_HookMouseMoveOver);

void BM_UniqueComponentName1000(benchmark::State& state)
{
    Surface s(1000);
    // The name is looked for among the 1,000 buttons already placed, and nothing is added between
    // passes.
    for (auto _ : state)
        benchmark::DoNotOptimize(UniqueComponentName("TButton", fDesigner));
}
BENCHMARK(BM_UniqueComponentName1000)->Unit(benchmark::kMicrosecond);

void BM_CreateComponentAt1000(benchmark::State& state)
{
    Surface s(1000);
    for (auto _ : state) {
        TControl* c = fDesigner->CreateComponentAt(TButton::StaticClass(), 321, 123);
        // Deleting is left out of the timing, and each pass removes its own button, so every
        // creation meets the same 1,000 components.
        state.PauseTiming();
        delete c;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateComponentAt1000)->Unit(benchmark::kMicrosecond);

void BM_PaintGrid1920x1080(benchmark::State& state)
{
    Surface s(0);
    QImage target(1920, 1080, QImage::Format_RGB32);
    // The designer is sized to the image, so each pass paints the full 1920 × 1080 grid.
    fDesigner->SetBounds(0, 0, 1920, 1080);
    for (auto _ : state) {
        QPainter p(&target);
        fDesigner->Canvas()->BeginPaint(&p);
        fDesigner->Paint();
        fDesigner->Canvas()->EndPaint();
    }
}
BENCHMARK(BM_PaintGrid1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

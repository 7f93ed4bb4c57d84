// Undo and redo with 10,000 controls on the surface: taking back and doing
// again a move and a property commit should each stay under a millisecond,
// as the step holds only what changed; and a move step should cost well
// under 1 KiB of memory, whatever the size of the design.
#include "app/UnProgectManager.h"
#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "platform/stdctrls.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kControls = 10000;

// The program's windows with 10,000 buttons on the surface.
class TUndoSurface {
public:
    TUndoSurface()
    {
        FPm = std::make_unique<TfUnProjectManager>();
        FPm->show();
        fDesigner->SetBounds(0, 0, 1300, 1300);
        for (int i = 0; i < kControls; ++i) {
            auto* b = new TButton(fDesigner);
            b->SetName(QStringLiteral("Button%1").arg(i + 1));
            b->SetBounds(8 * (i % 100), 8 * ((i / 100) % 100), 7, 7);
            b->SetParent(fDesigner);
            Buttons.push_back(b);
        }
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        History = fDesigner->FHistory.get();
    }
    ~TUndoSurface()
    {
        fDesigner->FHandles->Detach();
        FPm.reset();
    }
    std::vector<TButton*> Buttons;
    TDesignHistory* History = nullptr;

private:
    std::unique_ptr<TfUnProjectManager> FPm;
};

// Runs undo and redo of the step on top of the history, timing each apart.
void UndoRedo(benchmark::State& state, TDesignHistory* history)
{
    using Clock = std::chrono::steady_clock;
    double undoSeconds = 0, redoSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        history->Undo();
        const auto middle = Clock::now();
        history->Redo();
        const auto end = Clock::now();
        undoSeconds += std::chrono::duration<double>(middle - start).count();
        redoSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["undo_us"] = undoSeconds / n * 1e6;
    state.counters["redo_us"] = redoSeconds / n * 1e6;
}

// A control moved with the stretch handle, taken back and done again.
void BM_UndoRedoMove(benchmark::State& state)
{
    TUndoSurface s;
    TButton* b = s.Buttons[kControls / 2];
    fDesigner->FHandles->Attach(b);
    const QRect before = b->BoundsRect();
    b->SetBounds(before.left() + 40, before.top() + 20, before.width(), before.height());
    TDesignChange change(s.History, QStringLiteral("Move ") + b->Name());
    change.Moved(b, before);
    change.Commit();
    UndoRedo(state, s.History);
}

// A caption committed in the inspector, taken back and done again.
void BM_UndoRedoPropertyCommit(benchmark::State& state)
{
    TUndoSurface s;
    TButton* b = s.Buttons[kControls / 2];
    fDesigner->FHandles->Attach(b);
    fUnObjectInspector->InspectComponent(b);
    TDesignChange change(s.History, {});
    change.Touch(b);
    b->SetCaption(QStringLiteral("Changed"));
    change.Commit();
    UndoRedo(state, s.History);
}

// The heap a move step holds, measured over 1,000 steps.
void BM_MemoryPerMoveStep(benchmark::State& state)
{
    TUndoSurface s;
    constexpr int kSteps = 1000;
    double perStep = 0;
    for (auto _ : state) {
        s.History->Clear();
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kSteps; ++i) {
            TButton* b = s.Buttons[size_t(i)];
            const QRect from = b->BoundsRect();
            b->SetBounds(from.left() + 1, from.top(), from.width(), from.height());
            TDesignChange change(s.History, QStringLiteral("Move ") + b->Name());
            change.Moved(b, from);
            change.Commit();
        }
        const size_t after = mallinfo2().uordblks;
        perStep = double(after - before) / kSteps;
    }
    state.counters["bytes_per_move_step"] = perStep;
}

const int gRegistered = [] {
    benchmark::RegisterBenchmark("BM_UndoRedoMove", BM_UndoRedoMove)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_UndoRedoPropertyCommit", BM_UndoRedoPropertyCommit)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MemoryPerMoveStep", BM_MemoryPerMoveStep)->Iterations(1)->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace

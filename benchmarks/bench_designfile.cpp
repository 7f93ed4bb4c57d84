// Design files: saving and opening a design of 1,000 and 10,000 controls
// (a mix of the palette's controls, a tenth of them inside panels). Goals:
// 1,000 controls under 50 ms, 10,000 under 500 ms, each way. Save is the
// text written and put in its file; open is the file read, checked into
// fresh components and swapped in for the design on the surface. Edit >
// Paste of 100 controls into a design of 1,000: goal under 20 ms.
#include "app/UnDesignDocument.h"
#include "app/UnProgectManager.h"
#include "benchmarks/benchutil.h"
#include "designer/UnDesignClipboard.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesignReader.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TDesignOfSize {
public:
    explicit TDesignOfSize(int n)
    {
        FPm = std::make_unique<TfUnProjectManager>();
        FPm->show();
        fDesigner->SetBounds(0, 0, 1300, 1300);
        const TClassInfo* classes[] = {TButton::StaticClass(), TLabel::StaticClass(), TEdit::StaticClass(),
                                       TCheckBox::StaticClass(), TListBox::StaticClass(), TComboBox::StaticClass(),
                                       TMemo::StaticClass(), TRadioButton::StaticClass(), TScrollBar::StaticClass()};
        TWinControl* panel = nullptr;
        for (int i = 0; i < n; ++i) {
            TWinControl* parent = fDesigner;
            if (i % 100 == 0) {
                panel = new TPanel(fDesigner);
                panel->SetName(UniqueComponentName(QStringLiteral("TPanel"), fDesigner));
                panel->SetBounds(8 * ((i / 100) % 10) * 12, 900 + 30 * (i / 1000), 90, 28);
                panel->SetParent(fDesigner);
                continue;
            }
            if (i % 10 == 1)
                parent = panel;
            const TClassInfo* cls = classes[size_t(i) % std::size(classes)];
            auto* c = static_cast<TControl*>(cls->Create(fDesigner));
            c->SetName(UniqueComponentName(cls->ClassName, fDesigner));
            c->SetBounds(8 * (i % 100), 8 * ((i / 100) % 100), 7, 7);
            c->SetParent(parent);
        }
        FFile = QDir(FFiles.path()).filePath(QStringLiteral("bench.fdesign"));
        Document()->SaveTo(FFile);
        QApplication::processEvents();
    }
    ~TDesignOfSize()
    {
        fDesigner->FHandles->Detach();
        Document()->SetModified(false);
        FPm.reset();
    }
    TDesignDocument* Document() const { return FPm->FDocument; }
    QString File() const { return FFile; }

private:
    QTemporaryDir FFiles;
    QString FFile;
    TFreshSettings FSettings;
    std::unique_ptr<TfUnProjectManager> FPm;
};

void BM_SaveDesign(benchmark::State& state)
{
    TDesignOfSize design(int(state.range(0)));
    for (auto _ : state)
        design.Document()->SaveTo(design.File());
    state.counters["controls"] = double(state.range(0));
}
BENCHMARK(BM_SaveDesign)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenDesign(benchmark::State& state)
{
    TDesignOfSize design(int(state.range(0)));
    for (auto _ : state) {
        design.Document()->Open(design.File());
        // The program's loop runs between two openings.
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["controls"] = double(state.range(0));
}
BENCHMARK(BM_OpenDesign)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The text alone, read and checked into fresh components, without the
// file and without the swap.
void BM_ReadDesignText(benchmark::State& state)
{
    TDesignOfSize design(int(state.range(0)));
    const QByteArray text = DesignFile::DesignToText(fDesigner);
    for (auto _ : state) {
        TDesignReader reader(QStringLiteral("benchmark"));
        reader.ReadDesign(text);
    }
}
BENCHMARK(BM_ReadDesignText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// For comparison: the same controls made and freed directly, without any
// design file, the floor under reading one.
void BM_MakeDesignDirectly(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto owner = std::make_unique<TComponent>(nullptr);
        owner->SetDesigning(true);
        auto container = std::make_unique<TPanel>(nullptr);
        container->SetBounds(0, 0, 1300, 1300);
        state.ResumeTiming();
        const TClassInfo* classes[] = {TButton::StaticClass(), TLabel::StaticClass(), TEdit::StaticClass(),
                                       TCheckBox::StaticClass(), TListBox::StaticClass(), TComboBox::StaticClass(),
                                       TMemo::StaticClass(), TRadioButton::StaticClass(), TScrollBar::StaticClass()};
        for (int i = 0; i < state.range(0); ++i) {
            const TClassInfo* cls = classes[size_t(i) % std::size(classes)];
            auto* c = static_cast<TControl*>(cls->Create(owner.get()));
            c->SetName(QStringLiteral("C%1").arg(i));
            c->SetBounds(8 * (i % 100), 8 * ((i / 100) % 100), 7, 7);
            c->SetParent(container.get());
        }
        container.reset();
        owner.reset();
    }
}
BENCHMARK(BM_MakeDesignDirectly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The text alone, written, without the file.
void BM_WriteDesignText(benchmark::State& state)
{
    TDesignOfSize design(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignFile::DesignToText(fDesigner));
}
BENCHMARK(BM_WriteDesignText)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Edit > Paste of 100 controls (entries written from the design's own, so
// that every name is taken and renamed) into a design of 1,000 controls:
// read, checked, renamed, moved off the originals, swapped in and
// selected. The pasted controls are deleted again between pastes.
void BM_PasteControls100(benchmark::State& state)
{
    TDesignOfSize design(1000);
    std::vector<TControl*> copied;
    for (int i = 0; i < fDesigner->ControlCount() && copied.size() < 100; ++i)
        if (TControl* c = fDesigner->Controls(i); c->Owner() == fDesigner && !dynamic_cast<TPanel*>(c))
            copied.push_back(c);
    const QJsonArray entries = DesignClipboard::CopyEntries(fDesigner, copied);
    const TDesignReadOptions options = design.Document()->ReadOptions();
    for (auto _ : state) {
        const std::vector<TControl*> pasted =
            DesignClipboard::PasteEntries(fDesigner, entries, fDesigner, options, QStringLiteral("benchmark"));
        state.PauseTiming();
        QApplication::processEvents();
        for (TControl* control : pasted)
            fDesigner->DeleteControl(control);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["controls"] = double(entries.size());
}
BENCHMARK(BM_PasteControls100)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

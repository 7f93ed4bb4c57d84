// The heap one control costs, per palette class, against the plain Qt
// widget a bare program would place for it (goal: at most 1.2 times), and
// apart from it what the designer adds for each control placed on the
// surface (the undo step of the placing, its lists).
#include "app/UnProgectManager.h"
#include "benchmarks/barewidgets.h"
#include "benchmarks/benchutil.h"
#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"

#include <QApplication>
#include <QPixmapCache>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>
#include <memory>

namespace {

constexpr int kCount = 200;

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// What earlier benchmarks left in the program: widgets they freed later,
// the style's pictures of their controls, the heap they gave back.
void ForgetEarlierRuns()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    QPixmapCache::clear();
    malloc_trim(0);
}

// The program's windows, the designer's surface made large.
class TMemorySurface {
public:
    TMemorySurface()
    {
        ForgetEarlierRuns();
        FPm = std::make_unique<TfUnProjectManager>();
        FPm->show();
        fDesigner->SetBounds(0, 0, 1300, 1300);
        Settle();
    }
    ~TMemorySurface()
    {
        fDesigner->FHandles->Detach();
        FPm.reset();
    }

private:
    TFreshSettings FSettings;
    std::unique_ptr<TfUnProjectManager> FPm;
};

// Where the i-th of the measured controls lies: apart from the point where
// the next one is placed, so that none goes into another.
QPoint CellOf(int i) { return QPoint(8 * (i % 60), 8 * (i / 60)); }
const QPoint kFreePoint(1250, 1250);

// The heap in use per item after making kCount of them and painting them
// once, and what the style then keeps in Qt's pixmap cache (shared by the
// whole program and limited in size, so counted apart).
struct THeapFigure {
    double PerItem = 0;
    double StyleCache = 0;
};

THeapFigure MeasureHeap(const std::function<void(int)>& make)
{
    Settle();
    QPixmapCache::clear();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kCount; ++i)
        make(i);
    Settle();
    const size_t painted = mallinfo2().uordblks;
    QPixmapCache::clear();
    const size_t after = mallinfo2().uordblks;
    return {double(qint64(after) - qint64(before)) / kCount, double(qint64(painted) - qint64(after)) / kCount};
}

// A component of the class as the component library makes it for the
// designer: owned by the form, named, and a control put on it.
TComponent* MakeOwn(const TClassInfo* cls, int i)
{
    TComponent* created = cls->Create(fDesigner);
    created->SetName(UniqueComponentName(created->ClassName(), fDesigner));
    if (auto* control = dynamic_cast<TControl*>(created)) {
        const QPoint at = CellOf(i);
        control->SetLeft(at.x());
        control->SetTop(at.y());
        control->SetParent(fDesigner);
    }
    return created;
}

void FreeAll(std::vector<TComponent*>& components)
{
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (TObject::IsLive(*it))
            delete *it;
    components.clear();
    Settle();
}

// kCount plain widgets of the kind at the given size on a window of the
// designer's size, measured as the controls are.
THeapFigure MeasureBare(int kind, const QSize& size, QString* className = nullptr)
{
    QWidget window;
    // The parent a control has: the designer's size, font and colours.
    if (fDesigner) {
        window.setFont(fDesigner->Font()->ToQFont());
        window.setPalette(fDesigner->Widget()->palette());
    }
    window.resize(1300, 1300);
    window.show();
    std::vector<QWidget*> made;
    const auto make = [&](int i) {
        QWidget* w = MakeBareWidget(kind, &window);
        w->setGeometry(QRect(CellOf(i), size));
        w->show();
        made.push_back(w);
    };
    // The first of a kind sets up what every later one shares.
    make(0);
    delete made.back();
    made.clear();
    Settle();
    const THeapFigure figure = MeasureHeap(make);
    if (className)
        *className = QString::fromLatin1(made.front()->metaObject()->className());
    for (QWidget* w : made)
        delete w;
    return figure;
}

// Per palette class: the control itself (bytes_per_control), the plain Qt
// widget of the same size (bare_bytes) and their ratio, and what placing it
// through the designer adds (designer_extra_per_control: the undo step, the
// designer's lists).
void BM_MemoryPerControl(benchmark::State& state)
{
    TMemorySurface s;
    const int kind = int(state.range(0));
    const TClassInfo* cls = fUnProjectManager->Creators()[size_t(kind)]->ComponentClass;
    THeapFigure own, placed, bare;
    for (auto _ : state) {
        std::vector<TComponent*> made;
        // The first of a class sets up what every later one shares.
        made.push_back(MakeOwn(cls, 0));
        QSize size(100, 25);
        if (auto* control = dynamic_cast<TControl*>(made.front()))
            size = control->BoundsRect().size();
        FreeAll(made);
        own = MeasureHeap([&](int i) { made.push_back(MakeOwn(cls, i)); });
        FreeAll(made);
        fDesigner->FHistory->Clear();
        placed = MeasureHeap([&](int i) {
            TControl* c = fDesigner->CreateComponentAt(cls, kFreePoint.x(), kFreePoint.y());
            const QPoint at = CellOf(i);
            c->SetBounds(at.x(), at.y(), c->Width(), c->Height());
            made.push_back(c);
        });
        // A non-visual component goes with its panel.
        for (TComponent* c : std::vector<TComponent*>(made))
            if (auto* panel = dynamic_cast<TUnSubComponent*>(c))
                made.push_back(panel->FPlacedComponent);
        state.PauseTiming();
        fDesigner->FHandles->Detach();
        FreeAll(made);
        fDesigner->FHistory->Clear();
        bare = MeasureBare(kind, size);
        state.ResumeTiming();
    }
    state.SetLabel(cls->ClassName.toStdString());
    state.counters["bytes_per_control"] = own.PerItem;
    state.counters["bare_bytes"] = bare.PerItem;
    state.counters["ratio_to_bare"] = bare.PerItem > 0 ? own.PerItem / bare.PerItem : 0;
    state.counters["designer_extra_per_control"] = placed.PerItem - own.PerItem;
    state.counters["style_cache_per_control"] = own.StyleCache;
}

// The heap one plain widget takes, 100 x 25 pixels, measured as the
// per-control figure is.
void BM_BareMemoryPerWidget(benchmark::State& state)
{
    ForgetEarlierRuns();
    THeapFigure figure;
    QString name;
    for (auto _ : state)
        figure = MeasureBare(int(state.range(0)), QSize(100, 25), &name);
    state.SetLabel(name.toStdString());
    state.counters["bytes_per_control"] = figure.PerItem;
    state.counters["style_cache_per_control"] = figure.StyleCache;
}

const int gRegistered = [] {
    benchmark::RegisterBenchmark("BM_MemoryPerControl", BM_MemoryPerControl)
        ->DenseRange(0, 13)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BareMemoryPerWidget", BM_BareMemoryPerWidget)
        ->DenseRange(0, 13)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace

// The inspector's hot paths: inspecting a component with its paint,
// selecting a row, painting a full grid, committing a typed value and
// opening the drop-down list.
#include "app/UnProgectManager.h"
#include "benchmarks/benchutil.h"
#include "tests/inspectorparts.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "editors/UnEditorProperty.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/stdctrls.h"

#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A component with 58 integer properties besides Name and Tag: 60 rows.
class TWideComponent : public TComponent {
public:
    explicit TWideComponent(TComponent* owner) : TComponent(owner) {}
    static const TClassInfo* StaticClass()
    {
        // The class info is a function-local static, built once on the first call. The names are
        // padded to two digits, so i = 7 gives "Property07".
        static const TClassInfo info(QStringLiteral("TWideComponent"), TComponent::StaticClass(), &FdConstruct<TWideComponent>, [] {
            std::vector<TPropInfo> props;
            for (int i = 0; i < 58; ++i) {
                TPropInfo p;
                p.Name = QStringLiteral("Property%1").arg(i, 2, 10, QLatin1Char('0'));
                p.PropType = TypeInfo_Integer();
                // i is captured by value, so each property reads its own number times 1000;
                // Property05 reads 5000.
                p.GetOrd = [i](TObject*) { return qint64(i * 1000); };
                props.push_back(std::move(p));
            }
            return props;
        }());
        return &info;
    }
    const TClassInfo* ClassInfo() const override { return StaticClass(); }
};

// The cursor identifiers as the cursor editor offers them.
class TCursorNames : public TUnEditorProperty {
public:
    QString GetTypeName() override { return QStringLiteral("TCursor"); }
    QString GetPropName() override { return QString(); }
    TTypeKind GetTypeKind() override { return tkInteger; }
    // Fills the drop-down with 22 names; the other overrides do nothing, since the benchmark only
    // opens the list.
    void GetValues(TUnPropertyDesc* desc) override
    {
        desc->Values->SetStrings({"crDefault", "crNone", "crArrow", "crCross", "crIBeam", "crSize", "crSizeNESW", "crSizeNS",
                                  "crSizeNWSE", "crSizeWE", "crUpArrow", "crHourGlass", "crDrag", "crNoDrop", "crHSplit",
                                  "crVSplit", "crMultiDrag", "crSQLWait", "crNo", "crAppStart", "crHelp", "crHandPoint"});
    }
    void GetText(TUnPropertyDesc*, QString&) override {}
    void SetValue(TUnPropertyDesc*, QVariant&) override {}
    void Edit(TUnPropertyDesc*) override {}
};

// settings is declared before pm, so it exists before the windows are created and outlives their
// deletion in the destructor.
struct Windows {
    Windows()
    {
        pm = new TfUnProjectManager;
        pm->show();
        // The inspector is read only after the project manager exists. Processing events
        // afterwards lets both windows show before any timing starts.
        oi = fUnObjectInspector;
        oi->show();
        QApplication::processEvents();
    }
    ~Windows() { delete pm; }
    TFreshSettings settings;
    TfUnProjectManager* pm;
    TfUnObjectInspector* oi;
};

void BM_InspectDesignerFormWithPaint(benchmark::State& state)
{
    Windows w;
    for (auto _ : state) {
        // Clearing first makes every pass go from nothing to the designer form, so each pass does
        // the same work.
        w.oi->InspectComponent(nullptr);
        w.oi->InspectComponent(fDesigner);
        Parts(w.oi).pbInspector->repaint();
    }
    state.counters["rows"] = double(w.oi->Rows().size());
}
BENCHMARK(BM_InspectDesignerFormWithPaint)->Unit(benchmark::kMicrosecond);

void BM_SelectAnotherRow(benchmark::State& state)
{
    Windows w;
    auto* button = static_cast<TButton*>(fDesigner->CreateComponentAt(TButton::StaticClass(), 20, 20));
    w.oi->InspectComponent(button);
    QApplication::processEvents();
    // Five pixels below a row's Top is inside that row. Alternating between Caption and Enabled
    // makes each click change the selected row.
    const int a = w.oi->FindProp(QStringLiteral("Caption"))->Top + 5;
    const int b = w.oi->FindProp(QStringLiteral("Enabled"))->Top + 5;
    bool flip = false;
    for (auto _ : state) {
        const int y = (flip = !flip) ? a : b;
        QTest::mousePress(Parts(w.oi).pbInspector, Qt::LeftButton, {}, QPoint(20, y));
        QTest::mouseRelease(Parts(w.oi).pbInspector, Qt::LeftButton, {}, QPoint(20, y));
    }
}
BENCHMARK(BM_SelectAnotherRow)->Unit(benchmark::kMicrosecond);

void BM_PaintSixtyRows(benchmark::State& state)
{
    Windows w;
    auto* wide = new TWideComponent(fDesigner);
    // Tall enough that all 60 rows are on the screen.
    w.oi->resize(250, 16 * 60 + 60);
    w.oi->InspectComponent(wide);
    QApplication::processEvents();
    for (auto _ : state)
        Parts(w.oi).pbInspector->repaint();
    state.counters["rows"] = double(w.oi->Rows().size());
}
BENCHMARK(BM_PaintSixtyRows)->Unit(benchmark::kMicrosecond);

// The grid's own drawing of 60 rows, without the window system's flush.
void BM_DrawSixtyRows(benchmark::State& state)
{
    Windows w;
    auto* wide = new TWideComponent(fDesigner);
    w.oi->InspectComponent(wide);
    QApplication::processEvents();
    // The image has the grid's own size, so render draws every visible row into memory and not
    // onto the screen.
    QImage image(Parts(w.oi).pbInspector->size(), QImage::Format_ARGB32_Premultiplied);
    TInspectorPaintBox* grid = Parts(w.oi).pbInspector;
    for (auto _ : state)
        grid->render(&image);
    state.counters["rows"] = double(w.oi->Rows().size());
}
BENCHMARK(BM_DrawSixtyRows)->Unit(benchmark::kMicrosecond);

void BM_CommitCaptionWithRepaint(benchmark::State& state)
{
    Windows w;
    auto* button = static_cast<TButton*>(fDesigner->CreateComponentAt(TButton::StaticClass(), 20, 20));
    w.oi->InspectComponent(button);
    w.oi->SelectProperty(QStringLiteral("Caption"));
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        // The counter makes every text different ("Caption 1", "Caption 2"), so each Return
        // commits a new value.
        Parts(w.oi).eValue->setText(QStringLiteral("Caption %1").arg(++i));
        QTest::keyClick(Parts(w.oi).eValue, Qt::Key_Return);
        // The control, the designer and the grid repaint what changed.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CommitCaptionWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_OpenCursorDropDown(benchmark::State& state)
{
    Windows w;
    TCursorNames editor;
    // The editor lives on this function's stack, so it is taken out of FEditors again before the
    // function returns.
    fDesigner->RegisterPropertyEditor(&editor);
    auto* button = static_cast<TButton*>(fDesigner->CreateComponentAt(TButton::StaticClass(), 20, 20));
    w.oi->InspectComponent(button);
    w.oi->SelectProperty(QStringLiteral("Cursor"));
    for (auto _ : state) {
        Parts(w.oi).sbDown->click();
        Parts(w.oi).lbEnumeration->repaint();
        state.PauseTiming();
        // Hiding is left out of the timing, and it lets the next click open the list afresh.
        Parts(w.oi).lbEnumeration->hide();
        state.ResumeTiming();
    }
    std::erase(fDesigner->FEditors, &editor);
}
BENCHMARK(BM_OpenCursorDropDown)->Unit(benchmark::kMicrosecond);

// One character typed into the filter box while the designer form is
// inspected: the rows are narrowed and the grid laid out again.
void BM_TypeFilterCharacter(benchmark::State& state)
{
    Windows w;
    w.oi->InspectComponent(fDesigner);
    QLineEdit* filter = w.oi->findChild<QLineEdit*>(QStringLiteral("eFilter"));
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        // "c" narrows the rows, Backspace gives them all back.
        if ((typed = !typed))
            QTest::keyClick(filter, Qt::Key_C);
        else
            QTest::keyClick(filter, Qt::Key_Backspace);
        // Events are processed inside the timing, so the narrowing and the new layout are counted.
        QApplication::processEvents();
    }
    state.counters["rows"] = double(w.oi->Rows().size());
}
BENCHMARK(BM_TypeFilterCharacter)->Unit(benchmark::kMicrosecond);

// The rows read again after an arrow-key nudge of the inspected control:
// only the changed rows are repainted.
void BM_RefreshRowsAfterNudge(benchmark::State& state)
{
    Windows w;
    auto* button = static_cast<TButton*>(fDesigner->CreateComponentAt(TButton::StaticClass(), 20, 20));
    w.oi->InspectComponent(button);
    QApplication::processEvents();
    int left = button->Left();
    for (auto _ : state) {
        state.PauseTiming();
        // Moving the control is left out of the timing, so only RefreshValues is measured. The
        // modulo keeps Left between 0 and 199.
        button->SetLeft(++left % 200);
        state.ResumeTiming();
        w.oi->RefreshValues();
    }
    state.counters["rows"] = double(w.oi->Rows().size());
}
BENCHMARK(BM_RefreshRowsAfterNudge)->Unit(benchmark::kMicrosecond);

// Inspecting 100 selected controls (goal: under 20 ms): the controls are
// held by the stretch handle as Ctrl+clicks leave them, and the inspector
// shows what they share and paints its grid.
void BM_InspectHundredSelected(benchmark::State& state)
{
    Windows w;
    const TClassInfo* classes[] = {TButton::StaticClass(), TEdit::StaticClass(), TCheckBox::StaticClass(),
                                   TLabel::StaticClass()};
    std::vector<TComponent*> held;
    TStretchHandle* handles = fDesigner->FHandles;
    // The handle is emptied first, so that it holds exactly the 100 controls attached below.
    handles->Detach();
    for (int i = 0; i < 100; ++i) {
        // Ten controls per row, 60 pixels apart, and rows 40 pixels apart, with the four classes
        // in turn. Control 37 is a TCheckBox at (8 + 7 × 60, 8 + 3 × 40) = (428, 128).
        TControl* control = fDesigner->CreateComponentAt(classes[i % 4], 8 + (i % 10) * 60, 8 + (i / 10) * 40);
        handles->Attach(control);
        held.push_back(control);
    }
    QApplication::processEvents();
    for (auto _ : state) {
        w.oi->InspectComponent(nullptr);
        w.oi->InspectComponents(held);
        Parts(w.oi).pbInspector->repaint();
    }
    // Checked once after the loop: the run is marked as failed when the inspector's selection does
    // not hold all 100 controls.
    if (w.oi->Selection().size() != held.size())
        state.SkipWithError("the inspector does not show the 100 controls");
    state.counters["rows"] = double(w.oi->Rows().size());
}
BENCHMARK(BM_InspectHundredSelected)->Unit(benchmark::kMillisecond);

}  // namespace

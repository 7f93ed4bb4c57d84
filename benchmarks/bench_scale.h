// The scenes of the scale benchmarks: the program's windows with thousands
// of controls on the design surface, and the same scene of plain Qt widgets
// (the floor), with the one-pixel moves both are measured by.
#pragma once

#include "app/UnProgectManager.h"
#include "benchmarks/benchutil.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QApplication>
#include <QFrame>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

namespace scale {

inline constexpr int kDepth = 10;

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

// One whole drag of the held control by `step` pixels: press on the handle,
// move, release, through the real widgets, and what Qt then does.
inline void DragOnce(QWidget* handle, int step)
{
    const QPoint from(4, 4);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + QPoint(step, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(step, 0));
    TScaleSurface::Settle();
}

// One arrow key on the handle: the held control moves by a pixel.
inline void NudgeOnce(QWidget* handle, bool right)
{
    QTest::keyClick(handle, right ? Qt::Key_Right : Qt::Key_Left);
    TScaleSurface::Settle();
}

// A click on a control of the surface: the designer selects it.
inline void SelectOnce(TControl* target)
{
    QTest::mouseClick(HandleOf(target), Qt::LeftButton, {}, QPoint(3, 3));
    TScaleSurface::Settle();
}

// A click on a bare button, and what Qt then repaints: the floor under a
// click that selects.
inline void BareClickOnce(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
    TScaleSurface::Settle();
}

// One bare child moved by `step` pixels, and Qt left to repaint what
// changed: the floor under a drag or a nudge.
inline void BareMoveOnce(QWidget* target, int step)
{
    target->move(target->pos() + QPoint(step, 0));
    TScaleSurface::Settle();
}

using TBenchFn = void (*)(benchmark::State&);

// Building 10,000 controls takes far longer than any one measurement, and
// the library calls a benchmark more than once while it settles on a count
// of iterations: each benchmark builds its own scene (and windows and
// settings) on its first call and keeps it for the calls that follow, so no
// benchmark inherits what another left behind. One scene at a time: the
// program's windows exist once.
struct TSceneSlot {
    std::shared_ptr<void> Scene;
    TBenchFn Fn = nullptr;
    int Size = -1;
    bool Nested = false;
};

inline TSceneSlot& SceneSlot()
{
    static TSceneSlot slot;
    return slot;
}

inline void ReleaseSharedScene() { SceneSlot() = {}; }

// Frees the shared scene while the application object still exists,
// whichever benchmarks a filter left out.
class TSceneKeeper : public TComponent {
public:
    using TComponent::TComponent;
    ~TSceneKeeper() override { ReleaseSharedScene(); }
};

// The scene of `fn` for the state's controls (range 0) and nesting
// (range 1), built as TScene(controls, nested) on first use.
template <class TScene>
TScene& SharedScene(TBenchFn fn, const benchmark::State& state)
{
    static TSceneKeeper* keeper = new TSceneKeeper(Application);
    (void)keeper;
    const int n = int(state.range(0));
    const bool nested = state.range(1) != 0;
    TSceneSlot& slot = SceneSlot();
    if (!slot.Scene || slot.Fn != fn || slot.Size != n || slot.Nested != nested) {
        ReleaseSharedScene();
        slot.Scene = std::make_shared<TScene>(n, nested);
        slot.Fn = fn;
        slot.Size = n;
        slot.Nested = nested;
    }
    return *static_cast<TScene*>(slot.Scene.get());
}

}  // namespace scale

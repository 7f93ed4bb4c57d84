// The design surface with many controls: what a click, a drag and an arrow
// key cost, counted rather than timed.
#include "testutil.h"
#include "designfixture.h"

#include "handles/Handles.h"
#include "platform/stdctrls.h"

#include <QScrollArea>
#include <QScrollBar>

#include <QTest>

#include <functional>

namespace {

// A button that counts how often it is asked what it is: the questions a
// pass over the surface's controls asks each of them.
class TCountingButton : public TButton {
public:
    using TButton::TButton;
    bool SizedByContent() const override
    {
        ++Asked;
        return TButton::SizedByContent();
    }
    bool IsWindowed() const override
    {
        ++Asked;
        return TButton::IsWindowed();
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        ++Pressed;
        TButton::MouseDown(button, shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        ++Pressed;
        TButton::MouseUp(button, shift, x, y);
    }
    mutable int Asked = 0;
    // Presses and releases.
    int Pressed = 0;
};

// Notes which widgets of a window were painted.
class TPaintNotes : public QObject {
public:
    explicit TPaintNotes(QWidget* window) : FWindow(window) { qApp->installEventFilter(this); }
    ~TPaintNotes() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == FWindow)
            Painted.insert(o);
        return false;
    }
    QSet<QObject*> Painted;

private:
    QWidget* FWindow;
};

class DesignerScale : public DesignFileTest {
protected:
    void SetUp() override
    {
        DesignFileTest::SetUp();
        Activate();
        for (int i = 0; i < 100; ++i) {
            auto* b = new TCountingButton(designer);
            b->SetName(QStringLiteral("Button%1").arg(i + 1));
            b->SetBounds(20 + 30 * (i % 10), 20 + 30 * (i / 10), 25, 25);
            b->SetParent(designer);
            buttons.push_back(b);
        }
        Settle();
    }
    void TearDown() override
    {
        DesignFileTest::TearDown();
        EXPECT_EQ(ReportedErrors(), QStringList());
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    int Asked() const
    {
        int n = 0;
        for (const TCountingButton* b : buttons)
            n += b->Asked;
        return n;
    }
    void Forget()
    {
        for (TCountingButton* b : buttons)
            b->Asked = 0;
    }

    std::vector<TCountingButton*> buttons;
};

}  // namespace

// A click that selects a control, a drag of it and an arrow key that moves
// it ask the controls beside it nothing: with thousands on the surface, a
// pass over them all was most of what each of these cost.
TEST_F(DesignerScale, SelectingDraggingAndNudgingAskNoControlBesideTheSelected)
{
    TCountingButton* a = buttons[44];
    TCountingButton* b = buttons[45];
    QTest::mouseClick(a->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    Settle();
    ASSERT_EQ(designer->FHandles->GetChild(0), a);
    const QRect before = b->BoundsRect();
    struct TStep {
        const char* What;
        std::function<void()> Do;
    };
    QWidget* handle = designer->FHandles->Widget();
    const TStep steps[] = {
        {"a click that selects", [&] { QTest::mouseClick(b->Widget(), Qt::LeftButton, {}, QPoint(3, 3)); }},
        {"an arrow key", [&] { QTest::keyClick(handle, Qt::Key_Right); }},
        {"a drag",
         [&] {
             QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 4));
             QTest::mouseMove(handle, QPoint(6, 5));
             QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(6, 5));
         }},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        Forget();
        step.Do();
        Settle();
        EXPECT_EQ(designer->FHandles->GetChild(0), b);
        // The selected control may be asked; a pass over the 99 others
        // asks each.
        EXPECT_EQ(Asked() - b->Asked, 0);
        EXPECT_EQ(b->Pressed, 0);
    }
    EXPECT_EQ(b->BoundsRect(), before.translated(3, 1));
    // Each move is one step of the history, taken back by undo.
    pm->aUndo->trigger();
    EXPECT_EQ(b->BoundsRect(), before.translated(1, 0));
    pm->aUndo->trigger();
    EXPECT_EQ(b->BoundsRect(), before);
}

// Selecting another control of the same class repaints the inspector's
// rows and its component list, not its whole window: the grid keeps its
// height, so its scroll bar neither changes nor repaints.
TEST_F(DesignerScale, SelectingALikeControlRepaintsTheInspectorsRowsOnly)
{
    QTest::mouseClick(buttons[10]->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    Settle();
    TfUnObjectInspector* oi = fUnObjectInspector;
    QScrollArea* box = Parts(oi).ScrollBox1;
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the rows reach below the window";
    const int scrolled = bar->maximum();
    bar->setValue(scrolled);
    Settle();
    for (TCountingButton* next : {buttons[11], buttons[12]}) {
        TPaintNotes notes(oi);
        QTest::mouseClick(next->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
        Settle();
        ASSERT_EQ(oi->Component(), next);
        EXPECT_TRUE(notes.Painted.contains(Parts(oi).pbInspector));
        EXPECT_FALSE(notes.Painted.contains(bar));
        EXPECT_EQ(bar->value(), scrolled) << "the grid keeps its scroll position";
    }
}

// The click that selects a control, with or without another one selected
// before, reaches no control: its press and its release are the designer's.
TEST_F(DesignerScale, TheClickThatSelectsReachesNoControl)
{
    for (int i : {44, 45, 55, 54}) {
        SCOPED_TRACE(i);
        for (TCountingButton* b : buttons)
            b->Pressed = 0;
        QTest::mouseClick(buttons[size_t(i)]->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
        Settle();
        EXPECT_EQ(designer->FHandles->GetChild(0), buttons[size_t(i)]);
        int pressed = 0;
        for (const TCountingButton* b : buttons)
            pressed += b->Pressed;
        EXPECT_EQ(pressed, 0);
    }
}

// A drop, an arrow key and a click that selects paint the controls the
// selection uncovered or covers now, not the others: each control painted
// is a paint of its own, and a surface holds thousands.
TEST_F(DesignerScale, MovingTheSelectionPaintsOnlyWhatItUncoversAndCovers)
{
    TCountingButton* held = buttons[44];
    QTest::mouseClick(held->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    Settle();
    ASSERT_EQ(designer->FHandles->GetChild(0), held);
    QWidget* handle = designer->FHandles->Widget();
    // By a pixel, to the right or back: the grab squares stay clear of the
    // buttons beside the held one.
    const auto drag = [&](int step) {
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseMove(handle, QPoint(4 + step, 4));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(4 + step, 4));
    };
    // The first drag's frame makes the window's frame layer, which is
    // painted over the whole window once.
    drag(1);
    drag(-1);
    Settle();
    struct TStep {
        const char* What;
        std::function<void()> Do;
        QStringList Painted;
    };
    const TStep steps[] = {
        {"an arrow key", [&] { QTest::keyClick(handle, Qt::Key_Right); }, {"Button45"}},
        {"a drag", [&] { drag(-1); }, {"Button45"}},
        {"a click that selects", [&] { QTest::mouseClick(buttons[45]->Widget(), Qt::LeftButton, {}, QPoint(3, 3)); },
         {"Button45", "Button46"}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        TPaintNotes notes(designer->Widget());
        step.Do();
        Settle();
        QStringList painted;
        for (TCountingButton* b : buttons)
            if (notes.Painted.contains(b->Widget()))
                painted << b->Name();
        // The buttons lie 5 pixels apart, beyond the grab squares.
        EXPECT_EQ(painted, step.Painted);
    }
}

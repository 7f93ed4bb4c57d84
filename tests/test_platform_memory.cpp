// Memory that controls keep after they are gone: made, painted and freed
// over and over, a control of each class leaves the heap as it found it
// (what the style caches for a look it painted before is found again, not
// kept once more for every new control). And the parts a control holds only
// once they are needed, or shares while they equal its parent's: its
// widget's font, its canvas, its size constraints.
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QPixmapCache>
#include <malloc.h>

namespace {

const TClassInfo* (*const kClasses[])() = {
    &TLabel::StaticClass,    &TEdit::StaticClass,        &TMemo::StaticClass,    &TButton::StaticClass,
    &TCheckBox::StaticClass, &TRadioButton::StaticClass, &TListBox::StaticClass, &TComboBox::StaticClass,
    &TScrollBar::StaticClass, &TGroupBox::StaticClass,   &TRadioGroup::StaticClass, &TPanel::StaticClass,
};

// Makes a control of the class on the form, paints it and frees it.
void Cycle(TForm* form, const TClassInfo* cls)
{
    auto* c = static_cast<TControl*>(cls->Create(form));
    c->SetParent(form);
    c->SetBounds(8, 8, 120, 40);
    (void)c->Widget()->grab();
    delete c;
}

TEST(ControlMemory, MakingPaintingAndFreeingAControlKeepsNothing)
{
    for (auto info : kClasses) {
        const TClassInfo* cls = info();
        auto* form = Create<TForm>(nullptr);
        form->SetBounds(30, 30, 300, 200);
        form->SetVisible(true);
        // The first ones set up what all later ones share.
        for (int i = 0; i < 50; ++i)
            Cycle(form, cls);
        constexpr int kCycles = 400;
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kCycles; ++i)
            Cycle(form, cls);
        const double perCycle = (double(mallinfo2().uordblks) - double(before)) / kCycles;
        EXPECT_LT(perCycle, 64.0) << cls->ClassName.toStdString() << " keeps bytes per cycle";
        delete form;
        QPixmapCache::clear();
    }
}

// A font equal to the parent's is not kept by the widget, which then takes
// the parent's; any other is set on it, and stays set when the parent's
// font changes or the control leaves its parent.
TEST(ControlParts, AWidgetKeepsAFontOnlyWhereItDiffersFromItsParents)
{
    for (auto info : kClasses) {
        const TClassInfo* cls = info();
        const std::string name = cls->ClassName.toStdString();
        auto* form = Create<TForm>(nullptr);
        form->SetBounds(30, 30, 300, 200);
        form->SetVisible(true);
        auto* follows = static_cast<TControl*>(cls->Create(form));
        follows->SetParent(form);
        auto* own = static_cast<TControl*>(cls->Create(form));
        own->SetParent(form);
        own->SetParentFont(false);
        EXPECT_FALSE(follows->Widget()->testAttribute(Qt::WA_SetFont)) << name;
        EXPECT_FALSE(own->Widget()->testAttribute(Qt::WA_SetFont)) << name << ": its own font, equal to the form's";
        EXPECT_EQ(follows->Widget()->font(), form->Font()->ToQFont()) << name;

        // The form's font changes: the follower takes it, the other keeps
        // the font it had.
        const QFont before = own->Font()->ToQFont();
        form->Font()->SetHeight(-17);
        EXPECT_EQ(follows->Font()->Height(), -17) << name;
        EXPECT_EQ(follows->Widget()->font(), form->Font()->ToQFont()) << name;
        EXPECT_EQ(own->Font()->Height(), -11) << name;
        EXPECT_EQ(own->Widget()->font(), before) << name;
        EXPECT_TRUE(own->Widget()->testAttribute(Qt::WA_SetFont)) << name;

        // Equal again: shared again. Off the form: set on the widget.
        own->Font()->SetHeight(-17);
        EXPECT_FALSE(own->Widget()->testAttribute(Qt::WA_SetFont)) << name;
        follows->SetParent(nullptr);
        EXPECT_EQ(follows->Widget()->font(), form->Font()->ToQFont()) << name << " off the form";
        follows->SetParent(form);
        EXPECT_FALSE(follows->Widget()->testAttribute(Qt::WA_SetFont)) << name << " back on the form";
        delete form;
    }
}

// A self-painting control that notes what its canvas is during a paint.
class TCanvasProbe : public TCustomControl {
public:
    explicit TCanvasProbe(TComponent* owner) : TCustomControl(owner)
    {
        SetWidget(new TPaintWidget(this));
        SetBounds(0, 0, 40, 20);
    }
    void Paint() override
    {
        ++Paints;
        PaintCanvas = Canvas();
        PaintHadPainter = Canvas()->Painter() != nullptr;
        PaintFontHeight = Canvas()->Font()->Height();
        PaintBrush = Canvas()->Brush()->Color();
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(QRect(0, 0, 4, 4));
    }
    int Paints = 0;
    TCanvas* PaintCanvas = nullptr;
    bool PaintHadPainter = false;
    int PaintFontHeight = 0;
    TColor PaintBrush = 0;
};

// A paint draws on a canvas over the painter with the control's font; the
// canvas asked for outside a paint is kept, and later paints draw on it
// with what was set on it.
TEST(ControlParts, ACanvasIsKeptOnceAskedForOutsideAPaint)
{
    auto* form = Create<TForm>(nullptr);
    form->SetBounds(30, 30, 300, 200);
    form->SetVisible(true);
    auto* probe = new TCanvasProbe(form);
    probe->SetParent(form);
    probe->Font()->SetHeight(-15);
    const QImage first = probe->Widget()->grab().toImage();
    ASSERT_EQ(probe->Paints, 1);
    EXPECT_TRUE(probe->PaintHadPainter);
    EXPECT_EQ(probe->PaintFontHeight, -15);
    EXPECT_EQ(first.pixelColor(1, 1), QColor(Qt::red));

    TCanvas* kept = probe->Canvas();
    EXPECT_EQ(probe->Canvas(), kept);
    EXPECT_EQ(kept->Painter(), nullptr);
    kept->Brush()->SetColor(clBlue);
    (void)probe->Widget()->grab();
    EXPECT_EQ(probe->PaintCanvas, kept);
    EXPECT_EQ(probe->PaintBrush, clBlue);
    EXPECT_EQ(probe->PaintFontHeight, -15);
    // What the paint set stays on the kept canvas.
    EXPECT_EQ(kept->Brush()->Color(), clRed);
    EXPECT_EQ(kept->Painter(), nullptr);
    delete form;
}

// Constraints come into being when first asked for, and limit the bounds
// at once.
TEST(ControlParts, ConstraintsLimitTheBoundsFromWhenTheyAreSet)
{
    for (auto info : kClasses) {
        const TClassInfo* cls = info();
        auto* form = Create<TForm>(nullptr);
        // A label sizes itself by its caption: not here.
        auto make = [&] {
            auto* made = static_cast<TControl*>(cls->Create(form));
            if (auto* label = dynamic_cast<TLabel*>(made))
                label->SetAutoSize(false);
            return made;
        };
        auto* c = make();
        c->SetParent(form);
        c->SetBounds(8, 8, 200, 90);
        EXPECT_EQ(c->Width(), 200) << cls->ClassName.toStdString();
        c->Constraints()->SetMaxWidth(50);
        EXPECT_EQ(c->Width(), 50) << cls->ClassName.toStdString();
        c->SetWidth(300);
        EXPECT_EQ(c->Width(), 50) << cls->ClassName.toStdString();
        TSizeConstraints copy;
        copy.SetMaxWidth(70);
        auto* other = make();
        other->SetConstraints(&copy);
        other->SetWidth(300);
        EXPECT_EQ(other->Width(), 70) << cls->ClassName.toStdString();
        delete form;
    }
}

// ---------------------------------------------------------------- event slots

// One event of a panel on a shown form: how to give it a handler that
// counts its calls, how to copy it from another panel, and real input that
// fires it.
struct TEventRow {
    const char* Name;
    std::function<void(TPanel*, int* calls)> Assign;
    std::function<void(TPanel* to, TPanel* from)> Copy;
    std::function<void(TPanel*)> Clear;
    std::function<bool(TPanel*)> Assigned;
    std::function<void(TPanel*)> Fire;
};

template <class Slot, class C>
TEventRow EventRow(const char* name, Slot C::*field, std::function<void(TPanel*)> fire)
{
    return {name,
            [field](TPanel* p, int* calls) { p->*field = [calls](auto&&...) { ++*calls; }; },
            [field](TPanel* to, TPanel* from) { to->*field = from->*field; },
            [field](TPanel* p) { p->*field = nullptr; },
            [field](TPanel* p) {
                const bool assigned = bool(p->*field);
                EXPECT_EQ(assigned, !(p->*field == nullptr));
                return assigned;
            },
            std::move(fire)};
}

std::vector<TEventRow> EventRows()
{
    const auto click = [](TPanel* p) { QTest::mouseClick(p->Widget(), Qt::LeftButton, {}, QPoint(5, 5)); };
    const auto key = [](TPanel* p) {
        p->SetFocus();
        QTest::keyClick(p->Widget(), Qt::Key_A);
    };
    return {EventRow("OnClick", &TControl::OnClick, click),
            EventRow("OnMouseDown", &TControl::OnMouseDown, click),
            EventRow("OnMouseUp", &TControl::OnMouseUp, click),
            EventRow("OnMouseMove", &TControl::OnMouseMove,
                     [](TPanel* p) { QTest::mouseMove(p->Widget(), QPoint(7, 9)); }),
            EventRow("OnDblClick", &TControl::OnDblClick,
                     [](TPanel* p) { QTest::mouseDClick(p->Widget(), Qt::LeftButton, {}, QPoint(5, 5)); }),
            EventRow("OnResize", &TControl::OnResize, [](TPanel* p) { p->SetWidth(p->Width() + 10); }),
            EventRow("OnEnter", &TWinControl::OnEnter, [](TPanel* p) { p->SetFocus(); }),
            EventRow("OnKeyDown", &TWinControl::OnKeyDown, key),
            EventRow("OnKeyUp", &TWinControl::OnKeyUp, key),
            EventRow("OnKeyPress", &TWinControl::OnKeyPress, key)};
}

// What is done to the event of panel a (b is a second panel) and what
// follows: whether a's event is assigned, and how often the handlers
// counting into `first` and `second` ran after a and then b were fired.
struct TSlotCase {
    const char* Name;
    std::function<void(const TEventRow&, TPanel* a, TPanel* b, int* first, int* second)> Do;
    bool Assigned;
    int First, Second;
};

const TSlotCase kSlotCases[] = {
    {"assigned", [](auto& e, TPanel* a, TPanel*, int* first, int*) { e.Assign(a, first); }, true, 1, 0},
    {"assigned, then cleared",
     [](auto& e, TPanel* a, TPanel*, int* first, int*) {
         e.Assign(a, first);
         e.Clear(a);
     },
     false, 0, 0},
    {"never assigned", [](auto&, TPanel*, TPanel*, int*, int*) {}, false, 0, 0},
    {"assigned twice: the second replaces the first",
     [](auto& e, TPanel* a, TPanel*, int* first, int* second) {
         e.Assign(a, first);
         e.Assign(a, second);
     },
     true, 0, 1},
    {"copied from another panel: both run the handler",
     [](auto& e, TPanel* a, TPanel* b, int* first, int*) {
         e.Assign(b, first);
         e.Copy(a, b);
     },
     true, 2, 0},
    {"copied, then the original cleared: the copy stays",
     [](auto& e, TPanel* a, TPanel* b, int* first, int*) {
         e.Assign(b, first);
         e.Copy(a, b);
         e.Clear(b);
     },
     true, 1, 0},
    {"copied from an unassigned event: cleared",
     [](auto& e, TPanel* a, TPanel* b, int* first, int*) {
         e.Assign(a, first);
         e.Copy(a, b);
     },
     false, 0, 0},
    {"the copy reassigned: the original keeps its handler",
     [](auto& e, TPanel* a, TPanel* b, int* first, int* second) {
         e.Assign(b, first);
         e.Copy(a, b);
         e.Assign(a, second);
     },
     true, 1, 1},
};

// Handlers of every kind of control event are assigned, cleared, copied
// and replaced as values, seen by the type information as assigned or
// not, and run by real input.
TEST(ControlParts, EventHandlersAreAssignedClearedCopiedAndRun)
{
    for (const TEventRow& event : EventRows()) {
        for (const TSlotCase& c : kSlotCases) {
            SCOPED_TRACE(std::string(event.Name) + ": " + c.Name);
            auto* form = Create<TForm>(nullptr);
            form->SetBounds(30, 30, 300, 200);
            form->SetVisible(true);
            QApplication::setActiveWindow(form->Widget());
            auto* a = new TPanel(form);
            a->SetParent(form);
            a->SetBounds(10, 10, 60, 40);
            auto* b = new TPanel(form);
            b->SetParent(form);
            b->SetBounds(100, 10, 60, 40);
            int first = 0, second = 0;
            c.Do(event, a, b, &first, &second);
            EXPECT_EQ(event.Assigned(a), c.Assigned);
            // Where the panel publishes the event, the type information
            // tells whether it is assigned.
            if (const TPropInfo* published = GetPropInfo(a, QString::fromLatin1(event.Name))) {
                EXPECT_EQ(GetPropValueText(a, published), c.Assigned ? QStringLiteral("(method)") : QString());
            }
            event.Fire(a);
            event.Fire(b);
            EXPECT_EQ(first, c.First);
            EXPECT_EQ(second, c.Second);
            delete form;
        }
    }
}

// Handlers made from what holds no function leave the event unassigned;
// calling an unassigned one raises as calling an empty function does.
TEST(ControlParts, AnEventGivenNoFunctionStaysUnassigned)
{
    TPanel panel(nullptr);
    panel.OnClick = TNotifyEvent::Function();
    EXPECT_FALSE(panel.OnClick);
    void (*none)(TObject*) = nullptr;
    panel.OnClick = none;
    EXPECT_FALSE(panel.OnClick);
    TNotifyEvent made = TNotifyEvent::Function();
    EXPECT_TRUE(made == nullptr);
    EXPECT_THROW(panel.OnClick(&panel), std::bad_function_call);
    TObject* sender = nullptr;
    panel.OnClick = [&sender](TObject* s) { sender = s; };
    TNotifyEvent moved = std::move(panel.OnClick);
    moved(&panel);
    EXPECT_EQ(sender, &panel);
}

}  // namespace

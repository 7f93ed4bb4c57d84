// A control repainted in part (beneath a neighbour's grab squares) shows
// what a whole paint of it shows: text that a part leaves out is not laid
// out, and a push button repainted as it was onto the same pixels copies
// what its paint left there, while any change of the button or of what lies
// beneath it is painted anew.
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/facecache.h"
#include "platform/labels.h"
#include "platform/stdctrls.h"

#include <QApplication>
#include <QBackingStore>
#include <QTest>

#include <functional>

namespace {

class PartPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = Create<TForm>(nullptr);
        Form->SetBounds(40, 40, 300, 200);
        Form->SetVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Widget()));
    }
    void TearDown() override { delete Form; }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // A widget's pixels as the window shows them, over what its parent
    // painted beneath.
    static QImage Shown(QWidget* w)
    {
        QWidget* window = w->window();
        auto* image = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
        if (!image)
            return {};
        const qreal ratio = image->devicePixelRatio();
        const QRect r(w->mapTo(window, QPoint(0, 0)) * ratio, w->size() * ratio);
        return image->copy(r);
    }

    TForm* Form = nullptr;
};

class ButtonFace : public PartPaint {
protected:
    void SetUp() override
    {
        PartPaint::SetUp();
        Button = new TButton(Form);
        Button->SetBounds(20, 30, 75, 25);
        Button->SetCaption(QStringLiteral("Button1"));
        Button->SetParent(Form);
        Settle();
    }
    QWidget* W() const { return Button->Widget(); }
    // Painted by the style straight onto the window.
    QImage PaintedAfresh()
    {
        ButtonFaces().Forget(W());
        W()->repaint();
        return Shown(W());
    }
    // A sliver repainted (as under a neighbour's grab square), which keeps
    // what it finds and leaves there, then the whole button, twice: the
    // second copies what the first left.
    QImage PaintedFromWhatWasKept()
    {
        W()->repaint(QRect(0, 0, 2, 2));
        W()->repaint();
        const int copied = ButtonFaces().Copied();
        W()->repaint();
        EXPECT_EQ(ButtonFaces().Copied(), copied + 1);
        return Shown(W());
    }

    TButton* Button = nullptr;
};

}  // namespace

// Row by row, each repainted alone: wherever a caption's glyphs reach, they
// are drawn again, whatever the alignment and number of lines.
TEST_F(PartPaint, EachRowRepaintedAloneShowsItsText)
{
    struct TCase {
        const char* What;
        std::function<TControl*(TForm*)> Make;
    };
    const auto label = [](TTextLayout layout, const QString& caption, bool wrap) {
        return [=](TForm* form) -> TControl* {
            auto* l = new TLabel(form);
            l->SetAutoSize(false);
            l->SetBounds(10, 10, 120, 90);
            l->SetLayout(layout);
            l->SetWordWrap(wrap);
            l->SetCaption(caption);
            l->SetParent(form);
            return l;
        };
    };
    const TCase cases[] = {
        {"panel, caption in the middle",
         [](TForm* form) -> TControl* {
             auto* p = new TPanel(form);
             p->SetBounds(10, 10, 160, 120);
             p->SetCaption(QStringLiteral("Panel caption"));
             p->SetParent(form);
             return p;
         }},
        {"label, top", label(tlTop, QStringLiteral("Top line"), false)},
        {"label, middle, three lines", label(tlCenter, QStringLiteral("one\ntwo\nthree"), false)},
        {"label, bottom", label(tlBottom, QStringLiteral("Bottom gjpq"), false)},
        {"label, wrapped", label(tlCenter, QStringLiteral("words that wrap over several lines of the label"), true)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TControl* control = c.Make(Form);
        Settle();
        QWidget* w = control->Widget();
        w->repaint();
        const QImage whole = Shown(w);
        ASSERT_FALSE(whole.isNull());
        for (int y = 0; y < w->height(); ++y) {
            w->repaint(QRect(0, y, w->width(), 1));
            ASSERT_EQ(Shown(w), whole) << "row " << y;
        }
        // The caption showed at all.
        control->SetCaption(QString());
        w->repaint();
        EXPECT_NE(Shown(w), whole);
        delete control;
    }
}

// What a button repainted as it was shows is what a paint of its own shows,
// pixel for pixel, on the form's colour beneath; a paint of part of it
// keeps it, a whole paint of a button not kept keeps nothing.
TEST_F(ButtonFace, ACopiedPaintShowsWhatAPaintOfItsOwnShows)
{
    ButtonFaces().Forget(W());
    const int before = ButtonFaces().Count();
    W()->repaint();
    EXPECT_EQ(ButtonFaces().Count(), before);
    const QImage fresh = PaintedAfresh();
    ASSERT_FALSE(fresh.isNull());
    EXPECT_EQ(PaintedFromWhatWasKept(), fresh);
    EXPECT_EQ(ButtonFaces().Count(), before + 1);
    EXPECT_EQ(PaintedFromWhatWasKept(), fresh);
    EXPECT_EQ(ButtonFaces().Count(), before + 1);
}

// Whatever changed about the button, or beneath it, since its paint was
// kept shows: what was kept is not copied over it.
TEST_F(ButtonFace, AChangedButtonIsPaintedAnew)
{
    struct TCase {
        const char* What;
        std::function<void(TButton*)> Change;
    };
    const TCase cases[] = {
        {"caption", [](TButton* b) { b->SetCaption(QStringLiteral("Other")); }},
        {"size", [](TButton* b) { b->SetBounds(b->Left(), b->Top(), 60, 30); }},
        {"font size", [](TButton* b) { b->Font()->SetSize(14); }},
        {"font colour", [](TButton* b) { b->Font()->SetColor(clRed); }},
        {"bold", [](TButton* b) { b->Font()->SetStyle(TFontStyles{fsBold}); }},
        {"disabled", [](TButton* b) { b->SetEnabled(false); }},
        {"the form's colour beneath", [](TButton* b) { b->Parent()->SetColor(clNavy); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const QImage before = PaintedFromWhatWasKept();
        c.Change(Button);
        Settle();
        W()->repaint(QRect(0, 0, 2, 2));
        W()->repaint();
        const QImage shown = Shown(W());
        const QImage fresh = PaintedAfresh();
        ASSERT_NE(fresh, before) << "the change shows no difference to test by";
        EXPECT_EQ(shown, fresh);
    }
}

// A button that goes takes what was kept of it along.
TEST_F(ButtonFace, AFreedButtonLeavesNothingKept)
{
    ButtonFaces().Forget(W());
    const int before = ButtonFaces().Count();
    PaintedFromWhatWasKept();
    EXPECT_EQ(ButtonFaces().Count(), before + 1);
    delete Button;
    EXPECT_EQ(ButtonFaces().Count(), before);
}

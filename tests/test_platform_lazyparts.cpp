// Parts of controls made only when something needs them: a combo box in
// the design state has no edit line and no items of its own, and still
// paints, reports and behaves as one that has them.
#include "testutil.h"

#include "platform/stdctrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// A shown form, in the design state or not, holding one combo box.
struct ComboForm {
    // Builds the form in the wanted state before the combo box is made, so a box on a designing
    // form starts without parts while one on a running form has them from the start; the test
    // below asserts both.
    explicit ComboForm(bool designing)
    {
        (void)TComboBox::StaticClass();
        // The form has no owner; the destructor is what frees it.
        Form = Create<TForm>(nullptr);
        Form->SetBounds(30, 30, 400, 200);
        if (designing)
            Form->SetDesigning(true);
        // The form is shown before the box is placed, so grabs and clicks act on a widget that is
        // on screen.
        Form->SetVisible(true);
        // The box takes the form as owner and is never deleted on its own; the destructor deletes
        // only the form.
        Combo = new TComboBox(Form);
        Combo->SetParent(Form);
        Combo->SetName(QStringLiteral("Combo1"));
        Combo->SetBounds(8, 8, 145, 21);
    }
    ~ComboForm() { delete Form; }
    TForm* Form;
    TComboBox* Combo;
};

using ComboStep = std::function<void(TComboBox*)>;

// A named list of steps applied in the same order to a running box and a designing box.
struct ComboCase {
    const char* Name;
    std::vector<ComboStep> Steps;
};

// Each factory returns a step that holds its arguments; the character pointers held by Text,
// Insert and Add point at literals in kComboCases, which stay valid for the whole run.
ComboStep Items(QStringList items)
{
    return [items](TComboBox* c) { c->Items()->SetStrings(items); };
}
ComboStep Index(int i)
{
    return [i](TComboBox* c) { c->SetItemIndex(i); };
}
ComboStep Text(const char* text)
{
    return [text](TComboBox* c) { c->SetText(QString::fromUtf8(text)); };
}
ComboStep Style(TComboBoxStyle style)
{
    return [style](TComboBox* c) { c->SetStyle(style); };
}
ComboStep Delete(int i)
{
    return [i](TComboBox* c) { c->Items()->Delete(i); };
}
ComboStep Insert(int i, const char* item)
{
    return [i, item](TComboBox* c) { c->Items()->Insert(i, QString::fromUtf8(item)); };
}
ComboStep MaxLength(int n)
{
    return [n](TComboBox* c) { c->SetMaxLength(n); };
}
ComboStep Add(const char* item)
{
    return [item](TComboBox* c) { c->Items()->Add(QString::fromUtf8(item)); };
}
ComboStep Sorted(bool on)
{
    return [on](TComboBox* c) { c->SetSorted(on); };
}

// The cases only require that both boxes report the same thing after each step, not any particular
// value; for example, Index(5) on two items or Index(-7) passes whatever both boxes then report,
// as long as they agree.
const ComboCase kComboCases[] = {
    {"SelectThenType", {Items({"a", "b", "c"}), Index(1), Text("typed"), Index(1), Index(2), Index(-1)}},
    {"OutOfRangeIndex", {Items({"a", "b"}), Index(5), Index(1), Index(-7)}},
    {"ItemsAroundTheSelection", {Items({"a", "b", "c"}), Index(1), Insert(0, "x"), Delete(3), Delete(1), Insert(2, "y")}},
    {"SelectedItemRemoved", {Items({"a", "b", "c"}), Index(2), Delete(2), Index(0), Items({"q", "r"})}},
    {"DuplicateTakesThePlace", {Items({"a", "a", "b"}), Index(1), Delete(1), Delete(0)}},
    {"EmptiedAndRefilled", {Items({"a", "b"}), Index(0), Items({}), Items({"a", "c"}), Index(1), Items({"c"})}},
    {"ListOnly", {Style(csDropDownList), Items({"a", "b"}), Text("b"), Text("none"), Index(0), Style(csDropDown), Text("free")}},
    {"ListOnlyAndBack", {Items({"one", "two"}), Text("kept"), Style(csDropDownList), Style(csSimple), Index(1), Style(csOwnerDrawFixed)}},
    {"MaxLength", {Items({"longer", "s"}), Text("abcdef"), MaxLength(3), Text("wxyz"), Index(0), MaxLength(0), Text("abcdef")}},
    {"Sorted", {Items({"c", "a", "b"}), Index(0), Sorted(true), Add("0"), Sorted(false), Index(3)}},
};

// Joins the index and text with a bar, so an index of 1 and the text b give "1|b"; one string
// comparison then covers both.
QString State(TComboBox* c) { return QStringLiteral("%1|%2").arg(c->ItemIndex()).arg(c->Text()); }

class ComboWithoutParts : public ::testing::TestWithParam<ComboCase> {};

// Each step on a box in the design state (no parts) reports what the same
// step reports on a box at run time (parts made at once), and so does the
// box once its parts are made: its edit line and list hold what it reported.
TEST_P(ComboWithoutParts, ReportsAsABoxWithItsParts)
{
    // Two separate forms, so that a step on one box cannot affect the other.
    ComboForm running(false), designing(true);
    // Preconditions: if the running box lacked parts or the designing one had them, the comparison
    // would prove nothing.
    ASSERT_TRUE(running.Combo->PartsMade());
    ASSERT_FALSE(designing.Combo->PartsMade());
    int step = 0;
    // The boxes advance in lockstep and are compared after every step; the counter is 1-based, so
    // a failure names the step that first made them differ.
    for (const ComboStep& s : GetParam().Steps) {
        s(running.Combo);
        s(designing.Combo);
        ++step;
        EXPECT_EQ(State(designing.Combo), State(running.Combo)) << "after step " << step;
    }
    // No step in any case, not even a style or maximum-length change, may make the parts.
    EXPECT_FALSE(designing.Combo->PartsMade());
    // Parts made late must take over the reported state unchanged, and the real Qt boxes must
    // match item by item.
    designing.Combo->MakeParts();
    EXPECT_EQ(State(designing.Combo), State(running.Combo));
    QComboBox* made = designing.Combo->Combo();
    QComboBox* ran = running.Combo->Combo();
    ASSERT_EQ(made->count(), ran->count());
    for (int i = 0; i < made->count(); ++i)
        EXPECT_EQ(made->itemText(i), ran->itemText(i));
    EXPECT_EQ(made->currentIndex(), ran->currentIndex());
    EXPECT_EQ(made->isEditable(), ran->isEditable());
    // QComboBox::lineEdit() is null when the box is not editable, so text and maximum length are
    // compared only when the running box has an edit line.
    if (ran->lineEdit()) {
        EXPECT_EQ(made->lineEdit()->text(), ran->lineEdit()->text());
        EXPECT_EQ(made->lineEdit()->maxLength(), ran->lineEdit()->maxLength());
    }
}

// The case's Name becomes the test name, so names must stay unique and made of letters only.
INSTANTIATE_TEST_SUITE_P(Steps, ComboWithoutParts, ::testing::ValuesIn(kComboCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// What makes the parts: leaving the design state, and asking for the box
// ready for use; painting, reading and the design-time properties do not.
TEST(ComboParts, AreMadeWhenTheBoxIsUsed)
{
    // One action on a designing box, and whether its parts must exist afterwards.
    struct Case {
        const char* Name;
        std::function<void(ComboForm&)> Act;
        bool Made;
    };
    const Case cases[] = {
        {"placed", [](ComboForm&) {}, false},
        {"painted", [](ComboForm& f) { (void)f.Combo->Widget()->grab(); }, false},
        {"read", [](ComboForm& f) { (void)(f.Combo->Text() + f.Combo->Items()->Text() + QString::number(f.Combo->ItemIndex())); }, false},
        {"design properties",
         [](ComboForm& f) {
             f.Combo->Items()->SetStrings({"a", "b"});
             f.Combo->SetItemIndex(1);
             f.Combo->SetStyle(csDropDownList);
             f.Combo->SetStyle(csSimple);
             f.Combo->SetMaxLength(4);
             f.Combo->SetColor(clYellow);
             f.Combo->Font()->SetSize(14);
         },
         false},
        {"preview", [](ComboForm& f) { f.Form->SetDesigning(false); }, true},
        {"box asked for", [](ComboForm& f) { (void)f.Combo->Combo(); }, true},
    };
    // Each case builds a fresh designing form, so one action cannot make parts for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ComboForm f(true);
        c.Act(f);
        // The flag and the presence of a real QLineEdit child are checked together, so the flag
        // cannot report parts the widget lacks, or the reverse.
        EXPECT_EQ(f.Combo->PartsMade(), c.Made);
        EXPECT_EQ(f.Combo->Widget()->findChild<QLineEdit*>() != nullptr, c.Made);
    }
}

// Items and text given in the design state are there when the box drops
// down in a running preview, and what is typed then is its text.
TEST(ComboParts, DesignStateItemsDropDownAndTypingWorksInThePreview)
{
    ComboForm f(true);
    f.Combo->Items()->SetStrings({"Apple", "Banana", "Cherry"});
    f.Combo->SetItemIndex(1);
    int changes = 0;
    // Counts OnChange calls from here on; setting the items and index above happens before this
    // and is not counted.
    f.Combo->OnChange = [&changes](TObject*) { ++changes; };
    // Leaving the design state makes the parts, as asserted two lines down.
    f.Form->SetDesigning(false);
    // The cast relies on the widget being a QComboBox once the parts exist.
    auto* box = static_cast<QComboBox*>(f.Combo->Widget());
    ASSERT_TRUE(f.Combo->PartsMade());
    // The click lands 6 pixels inside the right edge, at the drop-down arrow, to open the list.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    ASSERT_NE(box->view(), nullptr);
    EXPECT_TRUE(box->view()->isVisible());
    ASSERT_EQ(box->view()->model()->rowCount(), 3);
    EXPECT_EQ(box->view()->model()->index(2, 0).data().toString(), QStringLiteral("Cherry"));
    // Row 1 is Banana, the item selected while designing.
    EXPECT_EQ(box->view()->currentIndex().row(), 1);
    // The popup is closed so that keystrokes reach the edit line and not the list.
    box->hidePopup();
    // Without an active window the edit line would not take focus and the key clicks would be
    // lost.
    QApplication::setActiveWindow(f.Form->Widget());
    QLineEdit* edit = box->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Selecting everything first makes the typing replace Banana rather than add to it.
    edit->selectAll();
    QTest::keyClicks(edit, "ch");
    // The expected text is the Cherry item completed after the lowercase letters typed, and the
    // two key clicks are expected to cause exactly two changes.
    EXPECT_EQ(f.Combo->Text(), QStringLiteral("cherry"));
    EXPECT_EQ(changes, 2);
    // The edit made late follows the box's colour as one made at once.
    f.Combo->SetColor(clLime);
    // clLime is expected to come out as Qt::green in the edit line's base colour.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::green));
}

struct LookCase {
    const char* Name;
    std::function<void(TComboBox*)> Set;
};

// The box without its parts looks as it does with them: each case sets up
// a box in the design state, paints it, makes its parts and paints again.
TEST(ComboParts, PaintTheSameWithoutThem)
{
    // The width cases put texts just under, at and just over the space the box has, where clipping
    // or eliding of the text would first show.
    const LookCase cases[] = {
        {"named", [](TComboBox*) {}},
        {"empty", [](TComboBox* c) { c->SetText(QString()); }},
        {"longer than the box", [](TComboBox* c) { c->SetText(QStringLiteral("A text far longer than the box is wide, ending here")); }},
        {"about as wide as the box", [](TComboBox* c) { c->SetText(QStringLiteral("Wide text Wide tex")); }},
        {"a little wider", [](TComboBox* c) { c->SetText(QStringLiteral("Wide text Wide text W")); }},
        {"one pixel too wide", [](TComboBox* c) { c->SetText(QStringLiteral("WWWWWWWWW......")); }},
        {"list only", [](TComboBox* c) {
             c->Items()->SetStrings({"first", "second"});
             c->SetStyle(csDropDownList);
             c->SetItemIndex(1);
         }},
        {"simple", [](TComboBox* c) {
             c->SetStyle(csSimple);
             // A simple box shows its list below the edit, so it gets a taller height of 60.
             c->SetBounds(8, 8, 145, 60);
         }},
        {"coloured", [](TComboBox* c) {
             c->SetColor(clYellow);
             c->Font()->SetColor(clRed);
         }},
        {"large font", [](TComboBox* c) {
             c->Font()->SetSize(16);
             c->SetText(QStringLiteral("Tall gjy"));
         }},
        {"disabled", [](TComboBox* c) { c->SetEnabled(false); }},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ComboForm f(true);
        c.Set(f.Combo);
        // Pending events are handled before each grab so that layout and style changes have
        // reached the widget.
        QApplication::processEvents();
        const QImage without = f.Combo->Widget()->grab().toImage();
        f.Combo->MakeParts();
        QApplication::processEvents();
        ASSERT_TRUE(f.Combo->PartsMade());
        const QImage with = f.Combo->Widget()->grab().toImage();
        // The images must be equal pixel for pixel.
        EXPECT_EQ(without, with);
    }
}

// ---------------------------------------------------------------- events

// A control heard of its widget's changes through connections made only
// when it leaves the design state (or through the widget's own virtuals):
// the same input gives the same events, in the same number, whether the
// control was made at run time or placed in the design state and then
// taken to run time. Each case drives the control and returns what its
// handlers saw.
struct EventCase {
    const char* Name;
    // The class is given as its StaticClass function, so each case builds its control through the
    // class information.
    const TClassInfo* (*Class)();
    std::function<QString(TForm*, TControl*)> Drive;
    const char* Expected;
};

// Clicks 6 pixels from the left at half the height, where a check box or radio button has its
// indicator.
void Click(TControl* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(6, c->Widget()->height() / 2)); }

// Appends a count and a space: Count("1 ", 2) gives "1 2 ".
QString Count(const QString& log, int n) { return log + QString::number(n) + QLatin1Char(' '); }

const EventCase kEventCases[] = {
    {"Button", &TButton::StaticClass,
     [](TForm*, TControl* c) {
         int clicks = 0;
         c->OnClick = [&clicks](TObject*) { ++clicks; };
         QString log;
         Click(c);
         log = Count(log, clicks);
         // A click made in code on the push button must be counted like the mouse click, giving "1
         // 2 ".
         static_cast<TButton*>(c)->PushButton()->click();
         return Count(log, clicks);
     },
     "1 2 "},
    {"CheckBox", &TCheckBox::StaticClass,
     [](TForm*, TControl* c) {
         auto* box = static_cast<TCheckBox*>(c);
         int clicks = 0;
         c->OnClick = [&clicks](TObject*) { ++clicks; };
         QString log;
         Click(c);
         log = Count(log, clicks);
         // The mouse click checked the box (1); unchecking it in code counts (2), unchecking it
         // again changes nothing (2), and graying it counts (3) while leaving Checked false.
         box->SetChecked(false);
         log = Count(log, clicks);
         box->SetChecked(false);
         log = Count(log, clicks);
         box->SetState(cbGrayed);
         return Count(log, clicks) + (box->Checked() ? "checked" : "unchecked");
     },
     "1 2 2 3 unchecked"},
    {"RadioButton", &TRadioButton::StaticClass,
     [](TForm* form, TControl* c) {
         auto* radio = static_cast<TRadioButton*>(c);
         auto* sibling = new TRadioButton(form);
         sibling->SetParent(form);
         sibling->SetBounds(8, 80, 100, 17);
         sibling->SetChecked(true);
         int clicks = 0;
         c->OnClick = [&clicks](TObject*) { ++clicks; };
         QString log;
         // Clicking the radio button unchecks the checked sibling, so "alone" is logged; a second
         // click on a checked button and an uncheck in code add no click, while checking it in
         // code adds one.
         Click(c);
         log = Count(log, clicks) + (sibling->Checked() ? "sibling " : "alone ");
         Click(c);
         log = Count(log, clicks);
         radio->SetChecked(false);
         log = Count(log, clicks);
         radio->SetChecked(true);
         log = Count(log, clicks);
         // Checking the sibling unchecks this button without any further click on it, so the count
         // stays 2 and the log ends with "unchecked".
         sibling->SetChecked(true);
         return Count(log, clicks) + (radio->Checked() ? "checked" : "unchecked");
     },
     "1 alone 1 1 2 2 unchecked"},
    {"Edit", &TEdit::StaticClass,
     [](TForm* form, TControl* c) {
         int changes = 0;
         static_cast<TEdit*>(c)->OnChange = [&changes](TObject*) { ++changes; };
         QApplication::setActiveWindow(form->Widget());
         QLineEdit* edit = static_cast<TEdit*>(c)->LineEdit();
         edit->setFocus();
         edit->selectAll();
         // Each typed key is one change (2), and setting the text in code is one more (3).
         QTest::keyClicks(edit, "ab");
         QString log = Count(QString(), changes);
         c->SetText(QStringLiteral("xyz"));
         return Count(log, changes) + c->Text();
     },
     "2 3 xyz"},
    {"ScrollBar", &TScrollBar::StaticClass,
     [](TForm*, TControl* c) {
         auto* bar = static_cast<TScrollBar*>(c);
         int changes = 0, scrolls = 0;
         bar->OnChange = [&changes](TObject*) { ++changes; };
         bar->OnScroll = [&scrolls](TObject*, TScrollCode, int&) { ++scrolls; };
         QWidget* w = bar->Widget();
         // A click three quarters of the way along the bar hits the track; it is expected to give
         // one change and one scroll and to leave the position at 1.
         QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() * 3 / 4, w->height() / 2));
         QString log = Count(Count(QString(), changes), scrolls) + QString::number(bar->Position()) + QLatin1Char(' ');
         bar->SetPosition(50);
         // Setting the position in code counts as a change but not as a scroll: two changes, still
         // one scroll, and a value of 50.
         return Count(Count(log, changes), scrolls) + QString::number(bar->Bar()->value());
     },
     "1 1 1 2 1 50"},
};

class EventsAfterDesign : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventsAfterDesign, AreThoseOfAControlMadeAtRunTime)
{
    const EventCase& e = GetParam();
    // Each case runs twice, and both runs must produce the same expected log.
    for (const bool designedFirst : {false, true}) {
        SCOPED_TRACE(designedFirst ? "placed in the design state, then run" : "made at run time");
        auto* form = Create<TForm>(nullptr);
        form->SetBounds(30, 30, 400, 200);
        if (designedFirst)
            form->SetDesigning(true);
        form->SetVisible(true);
        // The control is owned by the form and is freed with it at the end of the run.
        auto* c = static_cast<TControl*>(e.Class()->Create(form));
        c->SetParent(form);
        // Only the width is forced; the control keeps its own default height.
        c->SetBounds(8, 8, 121, c->Height());
        // Here the control was created while the form was designing, so its connections must be
        // made now, when the form leaves that state.
        if (designedFirst)
            form->SetDesigning(false);
        // Pending events are handled so the control is laid out and shown before input reaches it.
        QApplication::processEvents();
        EXPECT_EQ(e.Drive(form, c), QString::fromUtf8(e.Expected));
        delete form;
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, EventsAfterDesign, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

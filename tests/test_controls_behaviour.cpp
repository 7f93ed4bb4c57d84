// How the controls behave as components and as widgets: references cleared
// when what they name goes, ownership through parents, captions that follow
// names, the radio group's buttons, input in the design state, events at run
// time, live string lists and sizes decided by content.
#include "clipboardcases.h"
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every entry returns one control class's info when called. Tests loop over this table to run a
// check once per class, and Surface calls each entry before the form exists.
const TClassInfo* (*const kClasses[])() = {
    &TLabel::StaticClass,    &TEdit::StaticClass,      &TMemo::StaticClass,      &TButton::StaticClass,
    &TCheckBox::StaticClass, &TRadioButton::StaticClass, &TListBox::StaticClass, &TComboBox::StaticClass,
    &TScrollBar::StaticClass, &TGroupBox::StaticClass, &TRadioGroup::StaticClass, &TPanel::StaticClass,
};

// A form that the test owns and shows.
struct Surface {
    // Builds the visible form that every test adds its controls to. Tests click at client points
    // such as (23,24) and (300,300), so the form must be shown and at least that large.
    Surface()
    {
        // Each StaticClass is called only for what the call itself does. The returned info is
        // thrown away.
        for (auto info : kClasses)
            info();
        // The form gets no owner, so the Surface is the only thing that frees it.
        Form = Create<TForm>(nullptr);
        Form->SetBounds(30, 30, 500, 400);
        Form->SetVisible(true);
    }
    // Add gives each control the form as owner. Deleting the form is the only cleanup Surface
    // does.
    ~Surface() { delete Form; }

    // Makes a control of type T owned by the form, with `parent` as its parent, or the form when
    // `parent` is null. The control is moved to `at` and keeps the width and height it was made
    // with.
    template <class T>
    T* Add(const QString& name, TWinControl* parent = nullptr, QPoint at = QPoint(8, 8))
    {
        auto* c = new T(Form);
        c->SetParent(parent ? parent : Form);
        c->SetName(name);
        // Passing the control's own Width and Height moves it without resizing. This keeps each
        // class's default size, which the AutoSize tests measure against.
        c->SetBounds(at.x(), at.y(), c->Width(), c->Height());
        return c;
    }
    // The same as the template, but the class is picked at run time from its info. The result is
    // cast to TControl, so `cls` must describe a control. No position is set, so the control stays
    // where its class puts it.
    TControl* Add(const TClassInfo* cls, const QString& name)
    {
        auto* c = static_cast<TControl*>(cls->Create(Form));
        c->SetParent(Form);
        c->SetName(name);
        return c;
    }
    // The widget that mouse and move events are sent to, in form client coordinates.
    QWidget* Client() const { return HandleOf(Form); }

    TForm* Form;
};

// Records how many times a handler ran and the sender of the last call, so a test can check both
// the count and which object fired.
struct Counter {
    int Count = 0;
    TObject* Sender = nullptr;
    // The returned handler captures `this`. The Counter must therefore stay where it is for as
    // long as the control may call the handler.
    TNotifyEvent Handler()
    {
        return [this](TObject* sender) {
            ++Count;
            Sender = sender;
        };
    }
};

// ---------------------------------------------------------------- references and ownership

TEST(FreeNotification, DeletingAPopupMenuClearsEveryControlNamingIt)
{
    Surface s;
    // The popup is owned by the form, so the test's delete is what takes it away, not the Surface.
    auto* popup = new TPopupMenu(s.Form);
    popup->SetName(QStringLiteral("Popup1"));
    std::vector<TControl*> controls;
    int n = 0;
    for (auto info : kClasses) {
        // The controls get the names C1 to C12, one for each class in kClasses.
        TControl* c = s.Add(info(), QStringLiteral("C%1").arg(++n));
        // The reference is set through the property's text form rather than a setter, so the
        // streaming path is what gets linked to the popup.
        SetPropValueText(c, "PopupMenu", ObjectToText(popup));
        ASSERT_EQ(c->PopupMenu(), popup);
        controls.push_back(c);
    }
    // Deleting the popup must reach every control that names it. Otherwise each control would keep
    // a dangling pointer.
    delete popup;
    for (TControl* c : controls) {
        SCOPED_TRACE(c->ClassName().toStdString());
        EXPECT_EQ(c->PopupMenu(), nullptr);
        // A cleared object reference reads back as the text "0" through the property system.
        EXPECT_EQ(GetPropValueText(c, "PopupMenu"), QStringLiteral("0"));
    }
}

TEST(FreeNotification, DeletingTheFocusControlClearsTheLabel)
{
    Surface s;
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"));
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(8, 40));
    label->SetCaption(QStringLiteral("&Name"));
    // The focus control is set through its published property info, the path the object inspector
    // would take.
    SetObjectProp(label, GetPropInfo(label, "FocusControl"), edit);
    EXPECT_EQ(label->FocusControl(), edit);
    // The "&Name" caption together with a focus control gives the label a QShortcut child for
    // Alt+N. Deleting the edit must remove that shortcut as well as clear the pointer.
    EXPECT_FALSE(label->Widget()->findChildren<QShortcut*>().isEmpty());
    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr);
    EXPECT_TRUE(label->Widget()->findChildren<QShortcut*>().isEmpty());
}

// This is the reverse order of the test above. Once the label is gone, the edit may no longer hold
// anything that would call back into it.
TEST(FreeNotification, DeletingTheLabelFirstLeavesTheEditAlone)
{
    Surface s;
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"));
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(8, 40));
    label->SetFocusControl(edit);
    delete label;
    delete edit;  // must not tell the freed label
    // A count of zero shows that both deletes also took their controls off the form's control
    // list.
    EXPECT_EQ(s.Form->ControlCount(), 0);
}

// The parameter is the StaticClass function of a container class, so the same test runs for each
// container.
class ContainerOwnership : public ::testing::TestWithParam<const TClassInfo* (*)()> {};

TEST_P(ContainerOwnership, DeletingTheContainerFreesTheControlsInsideIt)
{
    Surface s;
    // The container is made from class info and cast to TWinControl. Both parameter classes must
    // therefore be windowed controls that can hold children.
    auto* container = static_cast<TWinControl*>(s.Add(GetParam()(), QStringLiteral("Box1")));
    container->SetBounds(10, 10, 300, 200);
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"), container, QPoint(10, 20));
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), container, QPoint(10, 50));
    auto* inner = s.Add<TGroupBox>(QStringLiteral("Inner1"), container, QPoint(10, 80));
    auto* check = s.Add<TCheckBox>(QStringLiteral("Check1"), inner, QPoint(10, 20));
    auto* outside = s.Add<TButton>(QStringLiteral("Outside"), nullptr, QPoint(350, 10));
    label->SetFocusControl(edit);
    // Children are placed on the container's ClientWidget, not on its outer Widget. A group box's
    // client area is inside its frame.
    EXPECT_EQ(edit->Widget()->parentWidget(), container->ClientWidget());
    EXPECT_EQ(check->Widget()->parentWidget(), inner->ClientWidget());
    // A QPointer becomes null when its widget is destroyed. This lets the test check the widgets
    // after their controls are freed.
    const QPointer<QWidget> widgets[] = {edit->Widget(), label->Widget(), inner->Widget(), check->Widget()};
    delete container;
    for (const char* name : {"Box1", "Edit1", "Label1", "Inner1", "Check1"})
        EXPECT_EQ(s.Form->FindComponent(QString::fromLatin1(name)), nullptr) << name;
    for (const auto& w : widgets)
        EXPECT_TRUE(w.isNull());
    // The form owns every control here. A count of 1 means deleting the container also removed the
    // nested controls from the form's component list, leaving only "Outside".
    EXPECT_EQ(s.Form->ComponentCount(), 1);
    ASSERT_EQ(s.Form->ControlCount(), 1);
    EXPECT_EQ(s.Form->Controls(0), outside);
}

// Test names are the class names, such as TPanel.
INSTANTIATE_TEST_SUITE_P(Controls, ContainerOwnership, ::testing::Values(&TPanel::StaticClass, &TGroupBox::StaticClass),
                         [](const auto& info) { return info.param()->ClassName.toStdString(); });

// ---------------------------------------------------------------- caption follows name

struct NameRow {
    // The class under test, as its StaticClass function.
    const TClassInfo* (*Info)();
    // True when a new control shows its name as its caption, and shows each new name for as long
    // as the caption still equals the old name.
    bool Follows;
};

// Prints the class name so gtest can report the parameter readably.
void PrintTo(const NameRow& row, std::ostream* os) { *os << row.Info()->ClassName.toStdString(); }

// Only TListBox and TScrollBar show no caption taken from their name.
const NameRow kNameRows[] = {
    {&TLabel::StaticClass, true},      {&TEdit::StaticClass, true},      {&TMemo::StaticClass, true},
    {&TButton::StaticClass, true},     {&TCheckBox::StaticClass, true},  {&TRadioButton::StaticClass, true},
    {&TListBox::StaticClass, false},   {&TComboBox::StaticClass, true},  {&TScrollBar::StaticClass, false},
    {&TGroupBox::StaticClass, true},   {&TRadioGroup::StaticClass, true}, {&TPanel::StaticClass, true},
};

// The text the control shows for its caption: what the user sees.
QString ShownText(TControl* c)
{
    // Reads the visible text from whichever Qt widget type backs the control. The casts cover
    // disjoint widget types, so each control matches at most one of them.
    QWidget* w = c->Widget();
    if (auto* e = dynamic_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = dynamic_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* b = dynamic_cast<QAbstractButton*>(w)) return b->text();
    if (auto* cb = dynamic_cast<QComboBox*>(w)) return cb->currentText();
    if (auto* g = dynamic_cast<QGroupBox*>(w)) return g->title();
    // Controls painted without a text widget, such as TLabel and TPanel, fall through to their
    // Caption.
    return c->Caption();  // painted controls
}

class CaptionFollowsName : public ::testing::TestWithParam<NameRow> {};

TEST_P(CaptionFollowsName, WhileTheCaptionIsTheOldName)
{
    const NameRow& row = GetParam();
    Surface s;
    TControl* c = s.Add(row.Info(), QStringLiteral("First"));
    // A control that follows its name starts with the name "First" as its text. The others start
    // empty.
    const QString initial = row.Follows ? QStringLiteral("First") : QString();
    EXPECT_EQ(c->Text(), initial);
    EXPECT_EQ(ShownText(c), initial);
    c->SetName(QStringLiteral("Second"));
    EXPECT_EQ(ShownText(c), row.Follows ? QStringLiteral("Second") : QString());
    // A memo turns the name into exactly one line, not text appended to the old one.
    if (auto* memo = dynamic_cast<TMemo*>(c)) {
        EXPECT_EQ(memo->Lines()->Count(), 1);
        EXPECT_EQ(memo->Lines()->Get(0), QStringLiteral("Second"));
    }
    // A refused name changes nothing.
    EXPECT_THROW(c->SetName(QStringLiteral("9lives")), EComponentError);
    EXPECT_EQ(ShownText(c), row.Follows ? QStringLiteral("Second") : QString());
    if (!row.Follows)
        return;
    // Once the text differs from the name, it is the user's own. A later rename leaves it alone.
    c->SetText(QStringLiteral("Mine"));
    c->SetName(QStringLiteral("Third"));
    EXPECT_EQ(ShownText(c), QStringLiteral("Mine"));
}

INSTANTIATE_TEST_SUITE_P(Controls, CaptionFollowsName, ::testing::ValuesIn(kNameRows),
                         [](const auto& info) { return info.param.Info()->ClassName.toStdString(); });

// ---------------------------------------------------------------- radio group

TEST(RadioGroup, OneButtonPerItemFilledColumnByColumn)
{
    // Five items in two columns give ceil(5/2) = 3 rows. Buttons 0 to 2 fill the first column and
    // buttons 3 and 4 fill the second.
    Surface s;
    auto* group = s.Add<TRadioGroup>(QStringLiteral("Group1"));
    group->SetBounds(8, 8, 300, 120);
    group->Items()->SetStrings({"a", "b", "c", "d", "e"});
    group->SetColumns(2);
    ASSERT_EQ(group->ButtonCount(), 5);
    // Three rows: a, b, c down the first column, d, e down the second.
    EXPECT_EQ(group->Buttons(0)->x(), group->Buttons(2)->x());
    EXPECT_LT(group->Buttons(0)->y(), group->Buttons(1)->y());
    EXPECT_LT(group->Buttons(1)->y(), group->Buttons(2)->y());
    // In a 300-pixel-wide group, the second column starts more than 100 pixels to the right of the
    // first.
    EXPECT_GT(group->Buttons(3)->x(), group->Buttons(0)->x() + 100);
    EXPECT_EQ(group->Buttons(3)->y(), group->Buttons(0)->y());
    EXPECT_EQ(group->Buttons(4)->text(), QStringLiteral("e"));
    // Every button lies inside the frame, below the caption.
    const QRect inside = group->GroupBox()->contentsRect();
    for (int i = 0; i < group->ButtonCount(); ++i)
        EXPECT_TRUE(inside.contains(group->Buttons(i)->geometry())) << i;
    // A wider group spreads its columns.
    const int before = group->Buttons(3)->x();
    // Widening the group from 300 to 400 must lay the buttons out again. The second column then
    // starts further right.
    group->SetWidth(400);
    EXPECT_GT(group->Buttons(3)->x(), before);
    // With one column, all five buttons share the same x.
    group->SetColumns(1);
    EXPECT_EQ(group->Buttons(4)->x(), group->Buttons(0)->x());
}

// The buttons belong to the group's widget, but the form and the group do not count them as
// components or controls.
TEST(RadioGroup, ButtonsArePartsOfTheGroupNotControls)
{
    Surface s;
    auto* group = s.Add<TRadioGroup>(QStringLiteral("Group1"));
    group->Items()->SetStrings({"a", "b"});
    EXPECT_EQ(group->ControlCount(), 0);
    EXPECT_EQ(s.Form->ComponentCount(), 1);
    for (int i = 0; i < group->ButtonCount(); ++i) {
        EXPECT_EQ(group->Buttons(i)->parentWidget(), group->Widget());
        // ControlOfWidget finds no control of the button's own. FromWidget still resolves the
        // button to the group, so events on a button are the group's.
        EXPECT_EQ(TControl::ControlOfWidget(group->Buttons(i)), nullptr);
        EXPECT_EQ(TControl::FromWidget(group->Buttons(i)), group);
    }
    // Font and enabled state set on the group must reach every button.
    group->Font()->SetSize(14);
    EXPECT_EQ(group->Buttons(1)->font().pixelSize(), group->Widget()->font().pixelSize());
    group->SetEnabled(false);
    EXPECT_FALSE(group->Buttons(0)->isEnabled());
}

TEST(RadioGroup, ItemIndexFollowsTheItems)
{
    Surface s;
    auto* group = s.Add<TRadioGroup>(QStringLiteral("Group1"));
    group->Items()->SetStrings({"a", "b", "c"});
    group->SetItemIndex(1);
    EXPECT_TRUE(group->Buttons(1)->isChecked());
    // Adding an item after the checked one keeps index 1 and its check mark. Button 3 is made
    // unchecked.
    group->Items()->Add(QStringLiteral("d"));
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(group->Buttons(1)->isChecked());
    EXPECT_FALSE(group->Buttons(3)->isChecked());
    group->Items()->Put(1, QStringLiteral("B"));
    EXPECT_EQ(group->Buttons(1)->text(), QStringLiteral("B"));
    // An index past the end is clamped to the last item: 10 becomes 3 with four items. A negative
    // index becomes -1, meaning no button is checked.
    group->SetItemIndex(10);
    EXPECT_EQ(group->ItemIndex(), 3);
    group->SetItemIndex(-5);
    EXPECT_EQ(group->ItemIndex(), -1);
    for (int i = 0; i < group->ButtonCount(); ++i)
        EXPECT_FALSE(group->Buttons(i)->isChecked());
    group->SetItemIndex(3);
    // With index 3, deleting item 0 clears the index to -1 instead of shifting it to 2.
    group->Items()->Delete(0);
    EXPECT_EQ(group->ItemIndex(), -1);
    // Clearing the items removes every button.
    group->Items()->Clear();
    EXPECT_EQ(group->ButtonCount(), 0);
}

TEST(RadioGroup, AClickChecksOneButtonAtRunTime)
{
    Surface s;
    auto* group = s.Add<TRadioGroup>(QStringLiteral("Group1"));
    group->Items()->SetStrings({"a", "b", "c"});
    Counter clicks;
    group->OnClick = clicks.Handler();
    // The click lands 6 pixels in from the left, at half the button's height, which is over the
    // check indicator. The sender reported is the group, not the button.
    QTest::mouseClick(group->Buttons(1), Qt::LeftButton, {}, QPoint(6, group->Buttons(1)->height() / 2));
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(clicks.Count, 1);
    EXPECT_EQ(clicks.Sender, group);
    // A click on the already checked button fires no further OnClick.
    QTest::mouseClick(group->Buttons(1), Qt::LeftButton, {}, QPoint(6, group->Buttons(1)->height() / 2));
    EXPECT_TRUE(group->Buttons(1)->isChecked());
    EXPECT_EQ(clicks.Count, 1);
    // Choosing another button moves the index and unchecks the previous button, and counts as a
    // second click.
    QTest::mouseClick(group->Buttons(2), Qt::LeftButton, {}, QPoint(6, group->Buttons(2)->height() / 2));
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_FALSE(group->Buttons(1)->isChecked());
    EXPECT_EQ(clicks.Count, 2);
}

TEST(RadioGroup, ButtonsIgnoreTheMouseInDesignState)
{
    Surface s;
    auto* group = s.Add<TRadioGroup>(QStringLiteral("Group1"));
    // Design state is set before the items exist, so the buttons are made already in design state.
    // Neither a mouse click nor Space may check one.
    s.Form->SetDesigning(true);
    group->Items()->SetStrings({"a", "b", "c"});  // buttons made in the design state
    Counter clicks;
    group->OnClick = clicks.Handler();
    QTest::mouseClick(group->Buttons(1), Qt::LeftButton, {}, QPoint(6, group->Buttons(1)->height() / 2));
    QTest::keyClick(group->Buttons(2), Qt::Key_Space);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_FALSE(group->Buttons(1)->isChecked());
    EXPECT_FALSE(group->Buttons(2)->isChecked());
    EXPECT_EQ(clicks.Count, 0);
}

// ---------------------------------------------------------------- input in the design state

struct InputRow {
    // The gtest name of the row.
    const char* Name;
    const TClassInfo* (*Info)();
    // Optional setup run after the control is placed. Null when none is needed.
    std::function<void(TControl*)> Prepare;
    std::function<void(TControl*)> Act;         // what a user does to the widget
    std::function<QString(TControl*)> State;    // what that would change
};

void PrintTo(const InputRow& row, std::ostream* os) { *os << row.Name; }

// Assumes the control is a TListBox.
QListWidget* ListOf(TControl* c) { return static_cast<TListBox*>(c)->ListWidget(); }

const std::vector<InputRow>& InputRows()
{
    // Built once on first use and kept for the run, so the rows outlive every test instance that
    // refers to them.
    static const std::vector<InputRow> rows = {
        {"EditTyping", &TEdit::StaticClass, nullptr, [](TControl* c) { QTest::keyClicks(c->Widget(), "xy"); },
         [](TControl* c) { return c->Text(); }},
        {"MemoTyping", &TMemo::StaticClass, nullptr,
         [](TControl* c) { QTest::keyClicks(static_cast<TMemo*>(c)->TextEdit()->viewport(), "xy"); QTest::keyClicks(c->Widget(), "xy"); },
         [](TControl* c) { return c->Text(); }},
        {"ListBoxClickOnItem", &TListBox::StaticClass,
         [](TControl* c) { static_cast<TListBox*>(c)->Items()->SetStrings({"a", "b", "c"}); },
         [](TControl* c) {
             QListWidget* l = ListOf(c);
             // Clicks the centre of item 1's rectangle in viewport coordinates, where the list
             // takes mouse input.
             QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
         },
         [](TControl* c) { return QString::number(static_cast<TListBox*>(c)->ItemIndex()); }},
        {"ComboBoxTypingInANewEdit", &TComboBox::StaticClass,
         [](TControl* c) {
             // The edit made when the style comes back is new.
             static_cast<TComboBox*>(c)->SetStyle(csDropDownList);
             // Switching to DropDownList and back replaces the line edit. The row checks that the
             // new edit is also blocked in design state.
             static_cast<TComboBox*>(c)->SetStyle(csDropDown);
         },
         [](TControl* c) { QTest::keyClicks(static_cast<TComboBox*>(c)->Combo()->lineEdit(), "xy"); },
         [](TControl* c) { return c->Text(); }},
        {"CheckBoxClick", &TCheckBox::StaticClass, nullptr, [](TControl* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton); },
         [](TControl* c) { return GetPropValueText(c, "State"); }},
        {"RadioButtonClick", &TRadioButton::StaticClass, nullptr, [](TControl* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton); },
         [](TControl* c) { return GetPropValueText(c, "Checked"); }},
        {"ScrollBarKeys", &TScrollBar::StaticClass, nullptr, [](TControl* c) { QTest::keyClick(c->Widget(), Qt::Key_Right); },
         [](TControl* c) { return GetPropValueText(c, "Position"); }},
        {"ScrollBarClickInTrack", &TScrollBar::StaticClass, nullptr,
         [](TControl* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(c->Width() * 3 / 4, c->Height() / 2)); },
         [](TControl* c) { return GetPropValueText(c, "Position"); }},
        {"ButtonClick", &TButton::StaticClass,
         [](TControl* c) { static_cast<TButton*>(c)->SetModalResult(1); },
         [](TControl* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton); },
         [](TControl* c) { return QString::number(c->ParentForm()->ModalResult()); }},
    };
    return rows;
}

class UserInput : public ::testing::TestWithParam<InputRow> {};

TEST_P(UserInput, ChangesNothingInDesignState)
{
    // Each row is used twice. The run-time test proves its Act really changes State, so the
    // design-state test cannot pass just because the action does nothing.
    const InputRow& row = GetParam();
    Surface s;
    // Design state is set before the control is added, so the control is made in design state.
    s.Form->SetDesigning(true);
    TControl* c = s.Add(row.Info(), QStringLiteral("Control1"));
    if (row.Prepare)
        row.Prepare(c);
    const QString before = row.State(c);
    row.Act(c);
    EXPECT_EQ(row.State(c), before);
}

TEST_P(UserInput, ChangesTheControlAtRunTime)
{
    const InputRow& row = GetParam();
    Surface s;
    // The same control without design state. Here the action must change what State reads.
    TControl* c = s.Add(row.Info(), QStringLiteral("Control1"));
    if (row.Prepare)
        row.Prepare(c);
    const QString before = row.State(c);
    row.Act(c);
    EXPECT_NE(row.State(c), before);
}

INSTANTIATE_TEST_SUITE_P(Controls, UserInput, ::testing::ValuesIn(InputRows()),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- widgets

// A control's widget is never a window of its own (Qt would keep a window's
// extra data for it once placed): made, placed, taken off its parent again.
// A form's widget is its window, and is one again once taken off a parent.
TEST(ControlWidgets, AreNeverWindowsOfTheirOwn)
{
    Surface s;
    for (auto info : kClasses) {
        // The control is made with the form as owner but no parent. Its widget is then hidden and
        // not a window.
        auto* c = static_cast<TControl*>(info()->Create(s.Form));
        const std::string name = info()->ClassName.toStdString();
        EXPECT_FALSE(c->Widget()->isWindow()) << name << " made";
        EXPECT_FALSE(c->Widget()->isVisible()) << name << " made";
        // The control becomes visible once it is parented on the visible form.
        c->SetParent(s.Form);
        EXPECT_TRUE(c->Widget()->isVisible()) << name << " placed";
        // Taking the parent away hides the widget again without turning it into a top-level
        // window.
        c->SetParent(nullptr);
        EXPECT_FALSE(c->Widget()->isWindow()) << name << " taken off";
        EXPECT_FALSE(c->Widget()->isVisible()) << name << " taken off";
        delete c;
    }
    // A form with no parent is a window. It stops being one while parented and becomes one again
    // when taken off.
    auto* inner = Create<TForm>(nullptr);
    EXPECT_TRUE(inner->Widget()->isWindow());
    inner->SetParent(s.Form);
    EXPECT_FALSE(inner->Widget()->isWindow());
    inner->SetParent(nullptr);
    EXPECT_TRUE(inner->Widget()->isWindow());
    delete inner;
}

// ---------------------------------------------------------------- events at run time

TEST(LabelInput, ClicksOverTheLabelReachTheLabel)
{
    Surface s;
    // The label sits at (20,20) on the form.
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(20, 20));
    Counter labelClicks, formClicks;
    label->OnClick = labelClicks.Handler();
    s.Form->OnClick = formClicks.Handler();
    QPoint down;
    label->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { down = QPoint(x, y); };
    // The click is sent to the form's client at (23,24), not to the label. That point lies over
    // the label, so the click must be routed to the label.
    QTest::mouseClick(s.Client(), Qt::LeftButton, {}, QPoint(23, 24));
    EXPECT_EQ(labelClicks.Count, 1);
    EXPECT_EQ(labelClicks.Sender, label);
    // OnMouseDown gets label-local coordinates: (23-20, 24-20) = (3,4).
    EXPECT_EQ(down, QPoint(3, 4));
    EXPECT_EQ(formClicks.Count, 0);
    // (300,300) is outside the label, so the click is the form's own.
    QTest::mouseClick(s.Client(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(labelClicks.Count, 1);
    EXPECT_EQ(formClicks.Count, 1);
    // A disabled label lets the click through to the form.
    label->SetEnabled(false);
    // With the label disabled, the same point no longer counts for the label.
    QTest::mouseClick(s.Client(), Qt::LeftButton, {}, QPoint(23, 24));
    EXPECT_EQ(labelClicks.Count, 1);
    EXPECT_EQ(formClicks.Count, 2);
}

TEST(LabelInput, ALabelMovedIntoAGroupBoxIsReachedThere)
{
    Surface s;
    // The group sits at (100,100), and the label is moved into it at (10,30).
    auto* group = s.Add<TGroupBox>(QStringLiteral("Group1"), nullptr, QPoint(100, 100));
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(20, 20));
    label->SetParent(group);
    label->SetBounds(10, 30, label->Width(), label->Height());
    Counter clicks;
    label->OnClick = clicks.Handler();
    // (12,33) in the group's coordinates lies over the label's new place.
    QTest::mouseClick(group->Widget(), Qt::LeftButton, {}, QPoint(12, 33));
    EXPECT_EQ(clicks.Count, 1);
    // The label's old place on the form at (22,23) no longer reaches it.
    QTest::mouseClick(s.Client(), Qt::LeftButton, {}, QPoint(22, 23));
    EXPECT_EQ(clicks.Count, 1);
}

TEST(LabelInput, NothingFiresInDesignState)
{
    Surface s;
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(20, 20));
    Counter clicks;
    label->OnClick = clicks.Handler();
    s.Form->SetDesigning(true);
    // The click lands over the label in design state and must not call OnClick.
    QTest::mouseClick(s.Client(), Qt::LeftButton, {}, QPoint(23, 24));
    EXPECT_EQ(clicks.Count, 0);
}

// A label made on a surface in design state takes its clicks once the form
// leaves it, also on a parent it was moved to meanwhile.
TEST(LabelInput, ALabelMadeInDesignStateIsReachedAtRunTime)
{
    Surface s;
    // Design state is on while both controls are made, then switched off before any click.
    s.Form->SetDesigning(true);
    auto* group = s.Add<TGroupBox>(QStringLiteral("Group1"), nullptr, QPoint(100, 100));
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(20, 20));
    Counter clicks;
    label->OnClick = clicks.Handler();
    s.Form->SetDesigning(false);
    QTest::mouseClick(s.Client(), Qt::LeftButton, {}, QPoint(23, 24));
    EXPECT_EQ(clicks.Count, 1);
    // After the label moves into the group at run time, clicks in the group at (12,33) must reach
    // it too.
    label->SetParent(group);
    label->SetBounds(10, 30, label->Width(), label->Height());
    QTest::mouseClick(group->Widget(), Qt::LeftButton, {}, QPoint(12, 33));
    EXPECT_EQ(clicks.Count, 2);
}

TEST(LabelInput, TheParentShowsTheLabelCursorOverIt)
{
    Surface s;
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(20, 20));
    // The label sets crHandPoint, but the cursor the test checks is the form client's.
    label->SetCursor(crHandPoint);
    auto move = [&](QPoint at) {
        // The move is sent straight to the client with no buttons held, the way hovering arrives.
        QMouseEvent event(QEvent::MouseMove, at, s.Client()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s.Client(), &event);
    };
    // Over the label the client shows the pointing hand. Outside it the client goes back to the
    // arrow.
    move(QPoint(23, 24));
    EXPECT_EQ(s.Client()->cursor().shape(), Qt::PointingHandCursor);
    move(QPoint(300, 300));
    EXPECT_EQ(s.Client()->cursor().shape(), Qt::ArrowCursor);
}

TEST(Events, EditChangeFiresForTypingAndProgramButNotInDesignState)
{
    Surface s;
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"));
    Counter changes;
    edit->OnChange = changes.Handler();
    // A text set by the program fires OnChange once.
    edit->SetText(QStringLiteral("one"));
    EXPECT_EQ(changes.Count, 1);
    // Typing "ab" fires once per character, so the count goes from 1 to 3.
    QTest::keyClicks(edit->LineEdit(), "ab");
    EXPECT_EQ(changes.Count, 3);
    EXPECT_EQ(edit->Text(), QStringLiteral("oneab"));
    s.Form->SetDesigning(true);
    // In design state, setting Text through the property updates the widget but fires nothing.
    SetPropValueText(edit, "Text", "two");
    EXPECT_EQ(changes.Count, 3);
    EXPECT_EQ(edit->LineEdit()->text(), QStringLiteral("two"));
}

TEST(Events, CheckBoxAndRadioButtonClicks)
{
    Surface s;
    auto* check = s.Add<TCheckBox>(QStringLiteral("Check1"));
    auto* radio1 = s.Add<TRadioButton>(QStringLiteral("Radio1"), nullptr, QPoint(8, 40));
    auto* radio2 = s.Add<TRadioButton>(QStringLiteral("Radio2"), nullptr, QPoint(8, 60));
    auto* group = s.Add<TGroupBox>(QStringLiteral("Group1"), nullptr, QPoint(200, 8));
    auto* radio3 = s.Add<TRadioButton>(QStringLiteral("Radio3"), group, QPoint(10, 20));
    Counter checkClicks, radioClicks;
    check->OnClick = checkClicks.Handler();
    radio2->OnClick = radioClicks.Handler();
    QTest::mouseClick(check->Widget(), Qt::LeftButton);
    EXPECT_TRUE(check->Checked());
    EXPECT_EQ(checkClicks.Count, 1);
    // Setting Checked from true to false fires OnClick. Setting it to false again, a value it
    // already has, fires nothing.
    check->SetChecked(false);
    EXPECT_EQ(checkClicks.Count, 2);
    check->SetChecked(false);
    EXPECT_EQ(checkClicks.Count, 2);
    // Radio buttons with one parent exclude each other; another parent is
    // another group.
    radio3->SetChecked(true);
    radio1->SetChecked(true);
    // Clicking radio2 unchecks radio1 but leaves radio3, which has another parent, checked.
    QTest::mouseClick(radio2->Widget(), Qt::LeftButton);
    EXPECT_TRUE(radio2->Checked());
    EXPECT_FALSE(radio1->Checked());
    EXPECT_TRUE(radio3->Checked());
    EXPECT_EQ(radioClicks.Count, 1);
    // A click on the checked button leaves it checked.
    QTest::mouseClick(radio2->Widget(), Qt::LeftButton);
    EXPECT_TRUE(radio2->Checked());
    EXPECT_EQ(radioClicks.Count, 1);
    // Unchecking radio2 from code does not check radio1 again, so no button of that parent stays
    // checked.
    radio2->SetChecked(false);
    EXPECT_FALSE(radio2->Checked());
    EXPECT_FALSE(radio1->Checked());
}

TEST(Events, ListBoxClickIsTheUsersSelection)
{
    Surface s;
    auto* list = s.Add<TListBox>(QStringLiteral("List1"));
    list->Items()->SetStrings({"a", "b", "c"});
    Counter clicks;
    list->OnClick = clicks.Handler();
    // Choosing an item from code fires no OnClick. Only the user's click does.
    list->SetItemIndex(2);
    EXPECT_EQ(clicks.Count, 0);
    QListWidget* w = list->ListWidget();
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(0)).center());
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(clicks.Count, 1);
    // -1 clears both the index and the widget's selection.
    list->SetItemIndex(-1);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(w->selectedItems().isEmpty());
}

TEST(Events, ComboBoxChangeClickAndDropDown)
{
    Surface s;
    auto* combo = s.Add<TComboBox>(QStringLiteral("Combo1"));
    combo->Items()->SetStrings({"a", "b"});
    Counter changes, clicks, drops;
    combo->OnChange = changes.Handler();
    combo->OnClick = clicks.Handler();
    combo->OnDropDown = drops.Handler();
    // The box starts with its name as text, so typing "x" gives "Combo1x" and one change.
    QTest::keyClicks(combo->Combo()->lineEdit(), "x");
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Combo1x"));
    // Choosing from code fires no change. The activated signal, which a user's choice emits, fires
    // both OnChange and OnClick.
    combo->SetItemIndex(1);
    EXPECT_EQ(changes.Count, 1);
    emit combo->Combo()->activated(1);
    EXPECT_EQ(changes.Count, 2);
    EXPECT_EQ(clicks.Count, 1);
    // Opening the list fires OnDropDown at run time.
    combo->Combo()->showPopup();
    EXPECT_EQ(drops.Count, 1);
    combo->Combo()->hidePopup();
    s.Form->SetDesigning(true);
    // In design state the list neither opens nor fires OnDropDown.
    combo->Combo()->showPopup();
    EXPECT_EQ(drops.Count, 1);
    EXPECT_FALSE(combo->Combo()->view()->isVisible());
}

// What only typing needs is made when the box first leaves the design
// state: a box placed on a surface has no completer, and one taken to run
// time completes what is typed from its items as QComboBox's own does.
// Types "ba" into a box of the items Apple and Banana: the text and what the
// completion selected of it.
QString TypedWithCompletion(TComboBox* combo)
{
    // Fills the items and clears the text, so the only text is what is typed.
    combo->Items()->SetStrings({"Apple", "Banana"});
    combo->SetText(QString());
    // The form is made the active window and the edit gets focus, so the typed keys go through the
    // edit as a user's would.
    QApplication::setActiveWindow(combo->ParentForm()->Widget());
    QLineEdit* edit = combo->Combo()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "ba");
    // The result joins the text and the completion's selected part with "|".
    return combo->Text() + QStringLiteral("|") + edit->selectedText();
}

TEST(ComboBoxCompleter, IsMadeWhenTheBoxLeavesTheDesignState)
{
    QString fromDesign, madeAtRunTime;
    {
        Surface s;
        s.Form->SetDesigning(true);
        auto* combo = s.Add<TComboBox>(QStringLiteral("Combo1"));
        // A box made in design state has no completer.
        EXPECT_EQ(combo->Combo()->lineEdit()->completer(), nullptr);
        s.Form->SetDesigning(false);
        // Leaving design state gives the edit a completer.
        ASSERT_NE(combo->Combo()->lineEdit()->completer(), nullptr);
        fromDesign = TypedWithCompletion(combo);
        // Back in design state it goes; a new edit (another style) follows suit.
        s.Form->SetDesigning(true);
        EXPECT_EQ(combo->Combo()->lineEdit()->completer(), nullptr);
        combo->SetStyle(csDropDownList);
        combo->SetStyle(csDropDown);
        EXPECT_EQ(combo->Combo()->lineEdit()->completer(), nullptr);
    }
    {
        // The one QComboBox makes for a box made at run time.
        Surface s;
        // This box is made at run time, so its completer is the one QComboBox makes itself.
        madeAtRunTime = TypedWithCompletion(s.Add<TComboBox>(QStringLiteral("Combo1")));
    }
    // Typing "ba" completes to "banana", with the untyped "nana" selected. Both boxes must give
    // the same result.
    EXPECT_EQ(madeAtRunTime, QStringLiteral("banana|nana"));
    EXPECT_EQ(fromDesign, madeAtRunTime);
}

// Most combo boxes never drop down: the list (a window of its own) is made
// on the first drop-down and has the box's font and item height then.
TEST(ComboBoxList, IsMadeOnTheFirstDropDownWithTheBoxsFont)
{
    Surface s;
    auto* combo = s.Add<TComboBox>(QStringLiteral("Combo1"));
    combo->Items()->SetStrings({"a", "b"});
    QComboBox* box = combo->Combo();
    // Counts the box's child frames that are windows, which is how the drop-down list shows up
    // once made.
    const auto lists = [box] {
        int n = 0;
        for (QObject* child : box->children())
            if (auto* frame = qobject_cast<QFrame*>(child); frame && frame->isWindow())
                ++n;
        return n;
    };
    const auto sameFont = [box] { return QFontInfo(box->view()->font()).pixelSize() == QFontInfo(box->font()).pixelSize(); };
    // The font and item height are set before the list exists. The list must pick them up when it
    // is made.
    combo->Font()->SetSize(20);
    combo->SetItemHeight(60);
    // No list exists before the first drop-down.
    EXPECT_EQ(lists(), 0);
    box->showPopup();
    EXPECT_EQ(lists(), 1);
    EXPECT_TRUE(sameFont());
    // Each row of the list takes the 60-pixel item height.
    EXPECT_EQ(box->view()->sizeHintForRow(0), 60);
    box->hidePopup();
    // A font change after the list exists still reaches it.
    combo->Font()->SetSize(8);
    EXPECT_TRUE(sameFont());
    box->showPopup();
    // Opening again reuses the list rather than making a second one.
    EXPECT_EQ(lists(), 1);
    box->hidePopup();
}

TEST(Events, ScrollHandlerDecidesWhereTheBarGoes)
{
    Surface s;
    auto* bar = s.Add<TScrollBar>(QStringLiteral("Bar1"));
    Counter changes;
    bar->OnChange = changes.Handler();
    std::vector<TScrollCode> codes;
    // The handler records each scroll code and can overwrite the target position. Here it does so
    // only for scLineDown.
    bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
        codes.push_back(code);
        if (code == scLineDown)
            pos = 42;
    };
    // A single step down becomes scLineDown. The handler puts the bar at 42, and OnChange fires
    // once.
    bar->Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->Position(), 42);
    EXPECT_EQ(changes.Count, 1);
    // A page step up becomes scPageUp. The handler leaves pos alone, and the bar moves from 42 to
    // 41.
    bar->Bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar->Position(), 41);
    EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scPageUp}));
    // Setting the position from code also fires OnChange. This is the third change after 42 and
    // 41.
    bar->SetPosition(10);
    EXPECT_EQ(changes.Count, 3);
    EXPECT_EQ(bar->Bar()->value(), 10);
}

TEST(Events, DefaultAndCancelButtonsAnswerReturnAndEscape)
{
    Surface s;
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"));
    auto* ok = s.Add<TButton>(QStringLiteral("Ok"), nullptr, QPoint(8, 40));
    auto* cancel = s.Add<TButton>(QStringLiteral("Cancel"), nullptr, QPoint(100, 40));
    ok->SetDefault(true);
    cancel->SetCancel(true);
    // Escape clicks the cancel button, which passes ModalResult 2 to the form.
    cancel->SetModalResult(2);
    Counter okClicks, cancelClicks;
    ok->OnClick = okClicks.Handler();
    cancel->OnClick = cancelClicks.Handler();
    QWidget* window = s.Form->Widget();
    // The window is activated so the default and cancel keys, which work as shortcuts, reach the
    // buttons while the edit has focus.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    edit->SetFocus();
    // Return in the edit clicks the default button. Escape clicks the cancel button.
    QTest::keyClick(edit->LineEdit(), Qt::Key_Return);
    EXPECT_EQ(okClicks.Count, 1);
    QTest::keyClick(edit->LineEdit(), Qt::Key_Escape);
    EXPECT_EQ(cancelClicks.Count, 1);
    EXPECT_EQ(s.Form->ModalResult(), 2);
    // In the design state the keys are the designer's.
    s.Form->SetDesigning(true);
    // Design state removes the buttons' shortcuts.
    EXPECT_TRUE(ok->Widget()->findChildren<QShortcut*>().isEmpty());
    EXPECT_TRUE(cancel->Widget()->findChildren<QShortcut*>().isEmpty());
    s.Form->SetDesigning(false);
    // Leaving design state gives the default button its two shortcuts back.
    EXPECT_EQ(ok->Widget()->findChildren<QShortcut*>().size(), 2);
}

TEST(Events, LabelAcceleratorFocusesItsControl)
{
    Surface s;
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"), nullptr, QPoint(80, 8));
    auto* other = s.Add<TEdit>(QStringLiteral("Edit2"), nullptr, QPoint(80, 40));
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"));
    label->SetCaption(QStringLiteral("&Name"));
    label->SetFocusControl(edit);
    QWidget* window = s.Form->Widget();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // Focus starts on the other edit, so the move to "Edit1" proves the accelerator worked.
    other->SetFocus();
    ASSERT_TRUE(other->Focused());
    // Alt+N matches the "&Name" caption and sends focus to the label's FocusControl.
    QTest::keyClick(other->LineEdit(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());
    // Turning off ShowAccelChar removes the label's shortcut.
    label->SetShowAccelChar(false);
    EXPECT_TRUE(label->Widget()->findChildren<QShortcut*>().isEmpty());
}

// ---------------------------------------------------------------- live string lists

TEST(MemoLines, EveryChangeShowsAtOnce)
{
    Surface s;
    auto* memo = s.Add<TMemo>(QStringLiteral("Memo1"));
    QPlainTextEdit* w = memo->TextEdit();
    TStrings* lines = memo->Lines();
    // A memo starts with its name as a line, so the lines are cleared first.
    lines->Clear();
    EXPECT_EQ(lines->Count(), 0);
    EXPECT_EQ(w->toPlainText(), QString());
    lines->Add(QStringLiteral("one"));
    lines->Add(QStringLiteral("three"));
    // Inserting at 1 puts "two" between "one" and "three" in the widget at once.
    lines->Insert(1, QStringLiteral("two"));
    EXPECT_EQ(w->toPlainText(), QStringLiteral("one\ntwo\nthree"));
    lines->Put(0, QStringLiteral("ONE"));
    lines->Delete(2);
    EXPECT_EQ(w->toPlainText(), QStringLiteral("ONE\ntwo"));
    // Text ends each line with a newline, "ONE\ntwo\n", while the widget shows no trailing one.
    EXPECT_EQ(lines->Text(), QStringLiteral("ONE\ntwo\n"));
    // A last empty line stays a line.
    lines->Add(QString());
    EXPECT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->Get(2), QString());
    // Out-of-range access throws EListError and leaves the count at 3. This covers Get at the
    // count, Insert past it and Delete below zero.
    EXPECT_THROW(lines->Get(3), EListError);
    EXPECT_THROW(lines->Insert(5, QStringLiteral("x")), EListError);
    EXPECT_THROW(lines->Delete(-1), EListError);
    EXPECT_EQ(lines->Count(), 3);
    // What the user types is in the lines.
    w->setPlainText(QString());
    // The cursor is put at the end so the typed text lands after what is already there.
    w->moveCursor(QTextCursor::End);
    QTest::keyClicks(w, "typed");
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClicks(w, "more");
    // Return starts a new line, so the typing reads as two lines.
    EXPECT_EQ(lines->ToStringList(), QStringList({"typed", "more"}));
}

// Whatever the clipboard holds, a paste into a memo or an edit box at run
// time inserts its text or nothing; a memo with MaxLength takes what fits.
TEST(Paste, AnyClipboardContentIntoMemoAndEdit)
{
    Surface s;
    auto* memo = s.Add<TMemo>(QStringLiteral("Memo1"));
    QPlainTextEdit* w = memo->TextEdit();
    // The same shared clipboard cases run against the memo and against the edit.
    clipboardcases::PasteEveryCase(w, [w] { return w->toPlainText(); }, [w](const QString& t) { w->setPlainText(t); }, false);
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"), nullptr, QPoint(8, 120));
    QLineEdit* line = edit->LineEdit();
    clipboardcases::PasteEveryCase(line, [line] { return line->text(); }, [line](const QString& t) { line->setText(t); }, true);

    // MaxLength 10 with "start" (5 characters) leaves room for 5 pasted characters.
    memo->SetMaxLength(10);
    for (const clipboardcases::ClipboardCase& c : clipboardcases::Cases()) {
        SCOPED_TRACE(c.Name);
        w->setPlainText(QStringLiteral("start"));
        w->moveCursor(QTextCursor::End);
        clipboardcases::PutOnClipboard(c);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        // A case with no marker text pastes nothing. Any other case fills the memo to exactly 10
        // characters, still beginning with "start".
        if (c.Marker.isEmpty())
            EXPECT_EQ(w->toPlainText(), QStringLiteral("start"));
        else
            EXPECT_TRUE(w->toPlainText().size() == 10 && w->toPlainText().startsWith(QStringLiteral("start")))
                << w->toPlainText().toStdString();
    }
    // The clipboard is cleared so no content is left for later tests.
    QGuiApplication::clipboard()->clear();
}

TEST(MemoLines, AnUpdateShowsOnceAtTheEnd)
{
    Surface s;
    auto* memo = s.Add<TMemo>(QStringLiteral("Memo1"));
    Counter changes;
    memo->OnChange = changes.Handler();
    TStrings* lines = memo->Lines();
    // During an update the widget keeps showing its old text, "Memo1", and no change fires.
    lines->BeginUpdate();
    lines->Clear();
    for (int i = 0; i < 100; ++i)
        lines->Add(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(lines->Count(), 100);
    EXPECT_EQ(memo->TextEdit()->toPlainText(), QStringLiteral("Memo1"));
    // EndUpdate shows the 100 lines at once and fires OnChange only once.
    lines->EndUpdate();
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(memo->TextEdit()->document()->blockCount(), 100);
    TStringList source;
    source.SetStrings({"x", "y"});
    // SetLines copies the source's lines into the memo and counts as one more change.
    memo->SetLines(&source);
    EXPECT_EQ(memo->Text(), QStringLiteral("x\ny"));
    EXPECT_EQ(changes.Count, 2);
}

TEST(ListItems, ListBoxShowsEveryChange)
{
    Surface s;
    auto* list = s.Add<TListBox>(QStringLiteral("List1"));
    QListWidget* w = list->ListWidget();
    auto texts = [w] {
        QStringList out;
        for (int i = 0; i < w->count(); ++i)
            out << w->item(i)->text();
        return out;
    };
    list->Items()->SetStrings({"b", "d"});
    // Index 1 is "d". After an insert at 0 the index moves with its item, so it still points at
    // "d".
    list->SetItemIndex(1);
    list->Items()->Insert(0, QStringLiteral("a"));
    EXPECT_EQ(texts(), QStringList({"a", "b", "d"}));
    EXPECT_EQ(w->item(list->ItemIndex())->text(), QStringLiteral("d"));
    list->Items()->Delete(1);
    list->Items()->Put(0, QStringLiteral("A"));
    EXPECT_EQ(texts(), QStringList({"A", "d"}));
    // With sorting on, an added "c" goes between "A" and "d" instead of at the end.
    list->SetSorted(true);
    list->Items()->Add(QStringLiteral("c"));
    EXPECT_EQ(texts(), QStringList({"A", "c", "d"}));
    list->Items()->Clear();
    EXPECT_EQ(w->count(), 0);
}

TEST(ListItems, ComboBoxKeepsItsSelectionWithItsItem)
{
    Surface s;
    auto* combo = s.Add<TComboBox>(QStringLiteral("Combo1"));
    // Adding an item selects nothing, and the text stays the name.
    combo->Items()->Add(QStringLiteral("b"));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), QStringLiteral("Combo1"));
    combo->Items()->Add(QStringLiteral("c"));
    combo->SetItemIndex(1);
    // Inserting at 0 moves the selected "c" from index 1 to 2.
    combo->Items()->Insert(0, QStringLiteral("a"));
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), QStringLiteral("c"));
    // Deleting the selected item clears the index to -1 but leaves its text in the edit.
    combo->Items()->Delete(2);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), QStringLiteral("c"));
    // Even in DropDownList style, adding to an empty list selects nothing.
    combo->SetStyle(csDropDownList);
    combo->Items()->Clear();
    combo->Items()->Add(QStringLiteral("only"));
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// ---------------------------------------------------------------- sizes decided by content

TEST(AutoSize, PanelHoldsItsControls)
{
    Surface s;
    auto* panel = s.Add<TPanel>(QStringLiteral("Panel1"));
    panel->SetAutoSize(true);
    // With no children, the panel keeps its default width of 185.
    EXPECT_EQ(panel->Width(), 185);  // nothing inside decides yet
    auto* button = s.Add<TButton>(QStringLiteral("Button1"), panel, QPoint(10, 10));
    // The panel fits its child with one pixel beyond the child's far edge. A 75x25 button at
    // (10,10) gives 10+75+1 = 86 by 10+25+1 = 36.
    EXPECT_EQ(panel->Width(), 10 + 75 + 1);
    EXPECT_EQ(panel->Height(), 10 + 25 + 1);
    button->SetBounds(20, 30, 75, 25);
    EXPECT_EQ(panel->Width(), 20 + 75 + 1);
    EXPECT_EQ(panel->Height(), 30 + 25 + 1);
    // A border width of 4 adds to that pixel: 20+75+4+1 = 100.
    panel->SetBorderWidth(4);
    EXPECT_EQ(panel->Width(), 20 + 75 + 5);
    // While AutoSize is on, a set width is overridden by the content size, and the widget follows.
    panel->SetWidth(300);
    EXPECT_EQ(panel->Width(), 20 + 75 + 5);
    EXPECT_EQ(panel->Widget()->width(), panel->Width());
    // Only with AutoSize off does the width of 300 take.
    panel->SetAutoSize(false);
    panel->SetWidth(300);
    EXPECT_EQ(panel->Width(), 300);
}

TEST(AutoSize, LabelFollowsFontAndGrowsLeftWhenRightJustified)
{
    Surface s;
    auto* label = s.Add<TLabel>(QStringLiteral("Label1"), nullptr, QPoint(200, 20));
    // The right edge is recorded before right-justifying, so growth can be checked against it.
    const int right = label->Left() + label->Width();
    const int height = label->Height();
    label->SetAlignment(taRightJustify);
    // A longer right-justified caption grows the label leftward. The right edge stays put and Left
    // drops below 200.
    label->SetCaption(QStringLiteral("A much longer caption"));
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_LT(label->Left(), 200);
    // A larger font makes the label taller while the right edge stays fixed.
    label->Font()->SetSize(20);
    EXPECT_GT(label->Height(), height);
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_EQ(label->Widget()->geometry(), label->BoundsRect());
    // AutoSize overrides the width of 10 and keeps the caption's width.
    label->SetWidth(10);
    EXPECT_GT(label->Width(), 10);
}

TEST(AutoSize, EditAndComboHeightFollowTheFont)
{
    Surface s;
    auto* edit = s.Add<TEdit>(QStringLiteral("Edit1"));
    auto* combo = s.Add<TComboBox>(QStringLiteral("Combo1"), nullptr, QPoint(8, 40));
    // Edit and combo box both start 21 pixels high.
    EXPECT_EQ(edit->Height(), 21);
    EXPECT_EQ(combo->Height(), 21);
    // A larger form font reaches both controls and raises them to the same height.
    s.Form->Font()->SetSize(16);
    EXPECT_GT(edit->Height(), 21);
    EXPECT_EQ(edit->Height(), combo->Height());
    // A drop-down combo ignores a set height. Only csSimple accepts 80.
    combo->SetHeight(80);
    EXPECT_EQ(combo->Height(), edit->Height());
    combo->SetStyle(csSimple);
    combo->SetHeight(80);
    EXPECT_EQ(combo->Height(), 80);
    // With AutoSize off, the edit keeps a set height.
    edit->SetAutoSize(false);
    edit->SetHeight(60);
    EXPECT_EQ(edit->Widget()->height(), 60);
}

TEST(Alignment, AlignedControlsFillTheInsideOfPanelAndGroupBox)
{
    Surface s;
    auto* panel = s.Add<TPanel>(QStringLiteral("Panel1"));
    panel->SetBounds(10, 10, 200, 100);
    auto* memo = s.Add<TMemo>(QStringLiteral("Memo1"), panel);
    memo->SetAlign(alClient);
    // alClient fills the 200x100 panel inside a one-pixel edge, giving (1,1,198,98).
    EXPECT_EQ(memo->BoundsRect(), QRect(1, 1, 198, 98));
    auto* group = s.Add<TGroupBox>(QStringLiteral("Group1"), nullptr, QPoint(220, 10));
    auto* list = s.Add<TListBox>(QStringLiteral("List1"), group);
    list->SetAlign(alClient);
    // In a group box the aligned list fills the contents rect, which starts below the caption.
    EXPECT_EQ(list->BoundsRect(), group->GroupBox()->contentsRect());
    EXPECT_GT(list->Top(), 5);  // below the caption
}

}  // namespace

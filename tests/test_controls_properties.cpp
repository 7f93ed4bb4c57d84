// Published properties set the way the object inspector sets them (from
// text, or an object for class-typed ones) and what the live widget shows
// afterwards; bad text that changes nothing.
#include "testutil.h"
#include "paintrecorder.h"

#include "platform/extctrls.h"
#include "platform/stdctrls.h"
#include "platform/windowbounds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextDocument>

namespace {

const TClassInfo* (*const kClasses[])() = {
    &TLabel::StaticClass,    &TEdit::StaticClass,      &TMemo::StaticClass,      &TButton::StaticClass,
    &TCheckBox::StaticClass, &TRadioButton::StaticClass, &TListBox::StaticClass, &TComboBox::StaticClass,
    &TScrollBar::StaticClass, &TGroupBox::StaticClass, &TRadioGroup::StaticClass, &TPanel::StaticClass,
};

// A shown form holding the control under test, a second edit and a pop-up
// menu that references can name.
struct Fixture {
    explicit Fixture(const QString& className)
    {
        for (auto info : kClasses)
            info();
        Form = Create<TForm>(nullptr);
        Form->SetBounds(20, 20, 480, 360);
        Other = new TEdit(Form);
        Other->SetParent(Form);
        Other->SetName(QStringLiteral("Other"));
        Other->SetBounds(300, 300, 100, 21);
        Popup = new TPopupMenu(Form);
        Popup->SetName(QStringLiteral("Popup1"));
        Control = static_cast<TControl*>(FindClassInfo(className)->Create(Form));
        Control->SetParent(Form);
        Control->SetName(QStringLiteral("Control1"));
        Control->SetBounds(8, 8, Control->Width(), Control->Height());
        Form->SetVisible(true);
    }
    ~Fixture() { delete Form; }
    template <class T>
    T* W() const
    {
        return dynamic_cast<T*>(Control->Widget());
    }

    TForm* Form;
    TEdit* Other;
    TPopupMenu* Popup;
    TControl* Control;
};

QString N(qint64 v) { return QString::number(v); }

// Sets a property as the inspector does. Class-typed values are named:
// {font}, {strings}, {many}, {constraints}; component references {popup} and
// {other} go through their text, the object's address.
void Apply(Fixture& f, const QString& prop, const QString& value)
{
    // GetPropInfo returns null for a name the class does not publish; the ASSERT then ends only
    // this helper, not the calling test, so later steps of a row still run against an unchanged
    // property.
    const TPropInfo* p = GetPropInfo(f.Control, prop);
    ASSERT_NE(p, nullptr) << prop.toStdString();
    // The font's size is given as 15; the checks expect the widget to show 20 pixels for it, as
    // they expect 16 pixels for a size of 12, a ratio of 4 to 3 in both.
    if (value == QLatin1String("{font}")) {
        TFont font;
        font.SetSize(15);
        font.SetStyle({fsBold});
        font.SetColor(clRed);
        // The local font lives only until this branch ends, so whatever the control shows
        // afterwards comes from what the property took from it during this call.
        SetObjectProp(f.Control, p, &font);
    } else if (value == QLatin1String("{strings}") || value == QLatin1String("{many}")) {
        // {strings} is deliberately out of alphabetical order (beta, alpha, gamma) so that the
        // Sorted rows can see a reordering; {many} gives 20 lines, enough for a list box to spill
        // into a second column.
        TStringList lines;
        if (value == QLatin1String("{strings}"))
            lines.SetStrings({"beta", "alpha", "gamma"});
        else
            for (int i = 0; i < 20; ++i)
                lines.Add(QStringLiteral("item %1").arg(i));
        SetObjectProp(f.Control, p, &lines);
    } else if (value == QLatin1String("{constraints}")) {
        // A 60 by 30 limit; LabelConstraintsLimitAutoSize relies on the 60 to cap a label whose
        // long caption would otherwise make it wider.
        TSizeConstraints c;
        c.SetMaxWidth(60);
        c.SetMaxHeight(30);
        SetObjectProp(f.Control, p, &c);
    } else if (value == QLatin1String("{popup}")) {
        // References go through ObjectToText, as the inspector writes them, so the same text read
        // back by GetPropValueText can be compared with it; the text "0" clears a reference, as
        // PopupMenuReferenceShowsOnContextClick does.
        SetPropValueText(f.Control, p, ObjectToText(f.Popup));
    } else if (value == QLatin1String("{other}")) {
        SetPropValueText(f.Control, p, ObjectToText(f.Other));
    } else {
        // Every other value, numbers, enum names and sets such as "akLeft,akTop", goes to the
        // property as plain text.
        SetPropValueText(f.Control, p, value);
    }
}

// What the parent shows where the control lies.
QImage Shown(const TControl* c)
{
    // Grabbing the parent over the control's geometry captures what is really on screen there,
    // including the parent's own painting behind a transparent or partly painted control; geometry
    // is in parent coordinates, which grab expects.
    QWidget* w = c->Widget();
    return w->parentWidget()->grab(w->geometry()).toImage();
}

// The smallest rectangle holding every pixel that stands out from the
// background colour: where the text was drawn.
QRect Ink(const QImage& img, const QColor& background, int margin = 0)
{
    // Each qualifying pixel is united in as a 1x1 rectangle, so the result is empty when nothing
    // stands out, which the callers check with ASSERT_FALSE before using its edges.
    QRect box;
    for (int y = margin; y < img.height() - margin; ++y)
        for (int x = margin; x < img.width() - margin; ++x) {
            const QColor c = img.pixelColor(x, y);
            // The distance is the sum of the three channel differences, at most 765; a black pixel
            // on a (240,240,240) background scores 720 and counts as ink, while a grey
            // (200,200,200) edge scores 120 and is ignored as antialiasing or shading.
            const int d = qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) + qAbs(c.blue() - background.blue());
            if (d > 200)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The same size and style as the {font} value but without its colour, so the label rows can
// measure the text size they expect independently of the control.
QFont BigBoldFont()
{
    TFont font;
    font.SetSize(15);
    font.SetStyle({fsBold});
    return font.ToQFont();
}

// A row of the LiveProperty table: Name becomes the test's name, ClassName picks the control the
// Fixture creates, Steps are applied in order through Apply, and Check inspects the result.
struct LiveRow {
    const char* Name;
    const char* ClassName;
    std::vector<std::pair<const char*, QString>> Steps;
    std::function<void(Fixture&)> Check;
};

// Lets gtest print a row by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const LiveRow& row, std::ostream* os) { *os << row.Name; }

// Pure red, the QColor that the clRed steps are expected to produce; compared exactly, so a style
// that shades a colour needs IsRed instead.
const QColor kRed(255, 0, 0);

// Styles shade a filled area a little (a group box's inside); red is red.
bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

// The table is built once, on the first call, as a function-local static; INSTANTIATE_TEST_SUITE_P
// calls this while registering tests, and the rows must outlive every test that reads them.
const std::vector<LiveRow>& LiveRows()
{
    static const std::vector<LiveRow> rows = {
        // ------------------------------------------------ label
        {"LabelCaptionSizesIt", "TLabel", {{"Caption", "Hello &World"}}, [](Fixture& f) {
             // The caption keeps its ampersand, but the width matches the text without it, because
             // the ampersand only marks the accelerator; the tolerance of 1 allows for rounding of
             // fractional advances.
             EXPECT_EQ(f.Control->Caption(), QStringLiteral("Hello &World"));
             EXPECT_NEAR(f.Control->Width(), QFontMetrics(f.Control->Font()->ToQFont()).horizontalAdvance("Hello World"), 1);
         }},
        {"LabelColorPaintsBackground", "TLabel", {{"Color", N(clRed)}}, [](Fixture& f) {
             const QImage img = Shown(f.Control);
             // The bottom-right pixel lies away from the text drawn at the top left, so it shows
             // only the background.
             EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), kRed);
         }},
        {"LabelTransparentShowsParent", "TLabel", {{"Color", N(clRed)}, {"Transparent", "True"}}, [](Fixture& f) {
             const QImage img = Shown(f.Control);
             // With Transparent on, the red the label was given no longer shows; the corner shows
             // the form's own colour.
             EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), ColorToQColor(f.Form->Color()));
         }},
        {"LabelParentColorFollowsParent", "TLabel", {{"Color", N(clRed)}, {"ParentColor", "True"}}, [](Fixture& f) {
             // ParentColor overrides the red set just before: the property now reads the form's
             // colour and the painted corner is no longer red.
             EXPECT_EQ(f.Control->Color(), f.Form->Color());
             const QImage img = Shown(f.Control);
             EXPECT_NE(img.pixelColor(img.width() - 1, img.height() - 1), kRed);
         }},
        {"LabelAlignmentRight", "TLabel", {{"AutoSize", "False"}, {"Width", "200"}, {"Caption", "Hi"}, {"Alignment", "taRightJustify"}},
         [](Fixture& f) {
             // The label is 200 wide and "Hi" is right-justified, so the leftmost ink pixel has to
             // lie past 150, well right of where left-aligned text would start.
             const QRect ink = Ink(Shown(f.Control), ColorToQColor(f.Control->Color()));
             ASSERT_FALSE(ink.isEmpty());
             EXPECT_GT(ink.left(), 150);
         }},
        {"LabelLayoutBottom", "TLabel", {{"AutoSize", "False"}, {"Height", "60"}, {"Layout", "tlBottom"}}, [](Fixture& f) {
             // With a height of 60 and bottom layout, the text's top has to lie below 30, the
             // middle of the label.
             const QRect ink = Ink(Shown(f.Control), ColorToQColor(f.Control->Color()));
             ASSERT_FALSE(ink.isEmpty());
             EXPECT_GT(ink.top(), 30);
         }},
        {"LabelWordWrapKeepsWidth", "TLabel", {{"Caption", "one two three four"}, {"WordWrap", "True"}, {"Width", "40"}},
         [](Fixture& f) {
             // WordWrap keeps the width that was set after it instead of growing to fit the
             // caption, so the caption wraps onto at least three lines and the height must hold
             // three line heights.
             EXPECT_EQ(f.Control->Width(), 40);
             EXPECT_GE(f.Control->Height(), 3 * QFontMetrics(f.Control->Font()->ToQFont()).height());
         }},
        {"LabelAutoSizeOffKeepsSize", "TLabel", {{"AutoSize", "False"}, {"Caption", "a caption much longer than before"}},
         [](Fixture& f) { EXPECT_NEAR(f.Control->Width(), QFontMetrics(f.Control->Font()->ToQFont()).horizontalAdvance("Control1"), 1); }},
        {"LabelShowAccelCharOffShowsAmpersand", "TLabel", {{"ShowAccelChar", "False"}, {"Caption", "A&B"}}, [](Fixture& f) {
             // With ShowAccelChar off the ampersand is drawn as a character, so the auto-sized
             // width is that of "A&B" including the '&'.
             EXPECT_NEAR(f.Control->Width(), QFontMetrics(f.Control->Font()->ToQFont()).horizontalAdvance("A&B"), 1);
         }},
        {"LabelFocusControlReference", "TLabel", {{"FocusControl", "{other}"}}, [](Fixture& f) {
             // The reference was written as text, and the property resolves it back to the very
             // edit object.
             EXPECT_EQ(static_cast<TLabel*>(f.Control)->FocusControl(), f.Other);
         }},
        {"LabelFontResizesIt", "TLabel", {{"Font", "{font}"}}, [](Fixture& f) {
             // Height and width follow the new font: the label still holds the caption Control1,
             // which it took from its name, measured in the big bold font.
             EXPECT_EQ(f.Control->Height(), QFontMetrics(BigBoldFont()).height());
             EXPECT_NEAR(f.Control->Width(), QFontMetrics(BigBoldFont()).horizontalAdvance("Control1"), 1);
         }},
        {"LabelConstraintsLimitAutoSize", "TLabel", {{"Constraints", "{constraints}"}, {"Caption", "a long long long caption"}},
         [](Fixture& f) { EXPECT_EQ(f.Control->Width(), 60); }},
        // ------------------------------------------------ edit
        {"EditText", "TEdit", {{"Text", "hello"}}, [](Fixture& f) { EXPECT_EQ(f.W<QLineEdit>()->text(), QStringLiteral("hello")); }},
        {"EditColor", "TEdit", {{"Color", N(clRed)}}, [](Fixture& f) { EXPECT_EQ(f.W<QLineEdit>()->palette().color(QPalette::Base), kRed); }},
        {"EditFontGrowsAutoHeight", "TEdit", {{"Font", "{font}"}}, [](Fixture& f) {
             // 15 in the font becomes 20 pixels on the widget, bold carries over, and the font
             // colour lands in the palette's Text role, the one a line edit draws its text with.
             EXPECT_EQ(f.W<QLineEdit>()->font().pixelSize(), 20);
             EXPECT_TRUE(f.W<QLineEdit>()->font().bold());
             EXPECT_EQ(f.W<QLineEdit>()->palette().color(QPalette::Text), kRed);
             // The edit grows past 21, the height it keeps at the default font (see
             // EditAutoSizeKeepsHeight), and its model height and widget height stay equal.
             EXPECT_GT(f.Control->Height(), 21);
             EXPECT_EQ(f.Control->Widget()->height(), f.Control->Height());
         }},
        {"EditAutoSizeKeepsHeight", "TEdit", {{"Height", "40"}}, [](Fixture& f) { EXPECT_EQ(f.Control->Widget()->height(), 21); }},
        {"EditHeightWithoutAutoSize", "TEdit", {{"AutoSize", "False"}, {"Height", "40"}}, [](Fixture& f) {
             // Only with AutoSize off does a set height reach the widget; with it on, the height
             // stays at 21.
             EXPECT_EQ(f.Control->Widget()->height(), 40);
         }},
        {"EditWidth", "TEdit", {{"Width", "200"}}, [](Fixture& f) { EXPECT_EQ(f.Control->Widget()->width(), 200); }},
        {"EditMaxLength", "TEdit", {{"MaxLength", "3"}}, [](Fixture& f) {
             // Clearing first removes the Control1 text taken from the name, so exactly the typed
             // keys remain and the three-character limit cuts "abcdef" to "abc".
             QLineEdit* e = f.W<QLineEdit>();
             EXPECT_EQ(e->maxLength(), 3);
             e->clear();
             QTest::keyClicks(e, "abcdef");
             EXPECT_EQ(e->text(), QStringLiteral("abc"));
         }},
        {"EditCharCaseUpper", "TEdit", {{"Text", "abc"}, {"CharCase", "ecUpperCase"}}, [](Fixture& f) {
             // Upper case applies to the text already there and to text typed afterwards; Text
             // reads the upper-cased "ABCDE", not what was typed.
             QLineEdit* e = f.W<QLineEdit>();
             EXPECT_EQ(e->text(), QStringLiteral("ABC"));
             e->end(false);
             QTest::keyClicks(e, "de");
             EXPECT_EQ(f.Control->Text(), QStringLiteral("ABCDE"));
         }},
        {"EditPasswordChar", "TEdit", {{"Text", "abc"}, {"PasswordChar", "35"}}, [](Fixture& f) {
             // 35 is the code of '#': the widget shows three '#' while Text still holds the real
             // "abc".
             EXPECT_EQ(f.W<QLineEdit>()->echoMode(), QLineEdit::Password);
             EXPECT_EQ(f.W<QLineEdit>()->displayText(), QStringLiteral("###"));
             EXPECT_EQ(f.Control->Text(), QStringLiteral("abc"));
         }},
        {"EditPasswordCharCleared", "TEdit", {{"Text", "abc"}, {"PasswordChar", "35"}, {"PasswordChar", "0"}}, [](Fixture& f) {
             // A code of 0 removes the password character, so the widget shows the plain text
             // again.
             EXPECT_EQ(f.W<QLineEdit>()->displayText(), QStringLiteral("abc"));
         }},
        {"EditReadOnly", "TEdit", {{"ReadOnly", "True"}}, [](Fixture& f) { EXPECT_TRUE(f.W<QLineEdit>()->isReadOnly()); }},
        {"EditBorderStyleNone", "TEdit", {{"BorderStyle", "bsNone"}}, [](Fixture& f) { EXPECT_FALSE(f.W<QLineEdit>()->hasFrame()); }},
        {"EditAnchorsStretch", "TEdit", {{"Anchors", "akLeft,akTop,akRight"}}, [](Fixture& f) {
             // Anchored left and right, the edit stretches by exactly what the form gains, here
             // 50, in the model and in the widget.
             const int before = f.Control->Width();
             f.Form->SetWidth(f.Form->Width() + 50);
             EXPECT_EQ(f.Control->Width(), before + 50);
             EXPECT_EQ(f.Control->Widget()->width(), before + 50);
         }},
        {"EditTabOrder", "TEdit", {{"TabOrder", "0"}}, [](Fixture& f) {
             // Other was created first in the Fixture and so held TabOrder 0; giving the control 0
             // pushes Other to 1.
             EXPECT_EQ(static_cast<TWinControl*>(f.Control)->TabOrder(), 0);
             EXPECT_EQ(f.Other->TabOrder(), 1);
         }},
        {"EditTabStopOff", "TEdit", {{"TabStop", "False"}}, [](Fixture& f) {
             // The check is only that the policy is no longer StrongFocus, without asking for a
             // particular replacement.
             EXPECT_NE(f.Control->Widget()->focusPolicy(), Qt::StrongFocus);
         }},
        {"EditDefaultCursorIsTextCursor", "TEdit", {{"Cursor", N(crHandPoint)}, {"Cursor", N(crDefault)}}, [](Fixture& f) {
             // Setting crHandPoint first and then crDefault shows that the default cursor on an
             // edit comes back as Qt's text I-beam, not the arrow.
             EXPECT_EQ(f.Control->Widget()->cursor().shape(), Qt::IBeamCursor);
         }},
        // ------------------------------------------------ memo
        {"MemoLines", "TMemo", {{"Lines", "{strings}"}}, [](Fixture& f) {
             // The lines are joined with single newlines and no trailing one, keeping the given
             // unsorted order.
             EXPECT_EQ(f.W<QPlainTextEdit>()->toPlainText(), QStringLiteral("beta\nalpha\ngamma"));
         }},
        {"MemoColor", "TMemo", {{"Color", N(clRed)}}, [](Fixture& f) {
             // A memo's colour is on its viewport, the area that actually paints the text
             // background.
             EXPECT_EQ(f.W<QPlainTextEdit>()->viewport()->palette().color(QPalette::Base), kRed);
         }},
        {"MemoAlignment", "TMemo", {{"Alignment", "taCenter"}}, [](Fixture& f) {
             // taCenter maps to the document's default text option, which a plain text edit
             // applies to every paragraph.
             EXPECT_EQ(f.W<QPlainTextEdit>()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
         }},
        {"MemoScrollBarsBoth", "TMemo", {{"ScrollBars", "ssBoth"}}, [](Fixture& f) {
             // ssBoth keeps both bars shown at all times rather than as needed.
             EXPECT_EQ(f.W<QPlainTextEdit>()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
             EXPECT_EQ(f.W<QPlainTextEdit>()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
         }},
        {"MemoScrollBarsVertical", "TMemo", {{"ScrollBars", "ssVertical"}}, [](Fixture& f) {
             // ssVertical turns the horizontal bar off entirely while keeping the vertical one
             // always on.
             EXPECT_EQ(f.W<QPlainTextEdit>()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
             EXPECT_EQ(f.W<QPlainTextEdit>()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
         }},
        {"MemoWordWrapOff", "TMemo", {{"WordWrap", "False"}}, [](Fixture& f) {
             // WordWrap off means lines scroll sideways instead of wrapping at the edge.
             EXPECT_EQ(f.W<QPlainTextEdit>()->lineWrapMode(), QPlainTextEdit::NoWrap);
         }},
        {"MemoWantTabs", "TMemo", {{"WantTabs", "True"}}, [](Fixture& f) { EXPECT_FALSE(f.W<QPlainTextEdit>()->tabChangesFocus()); }},
        {"MemoReadOnly", "TMemo", {{"ReadOnly", "True"}}, [](Fixture& f) {
             QPlainTextEdit* e = f.W<QPlainTextEdit>();
             // Typing into a read-only memo must leave its text, Control1 taken from its name, as
             // it was.
             EXPECT_TRUE(e->isReadOnly());
             QTest::keyClicks(e, "xyz");
             EXPECT_EQ(e->toPlainText(), QStringLiteral("Control1"));
         }},
        {"MemoMaxLengthLimitsTyping", "TMemo", {{"MaxLength", "10"}}, [](Fixture& f) {
             // Control1 is 8 characters, so with a limit of 10 only "ab" of the six typed keys
             // fit.
             QPlainTextEdit* e = f.W<QPlainTextEdit>();
             e->moveCursor(QTextCursor::End);
             QTest::keyClicks(e, "abcdef");
             EXPECT_EQ(e->toPlainText(), QStringLiteral("Control1ab"));
         }},
        {"MemoWantReturnsOff", "TMemo", {{"WantReturns", "False"}}, [](Fixture& f) {
             // With WantReturns off a plain Return adds no line, leaving a count of 1; Ctrl+Return
             // still inserts a newline.
             QPlainTextEdit* e = f.W<QPlainTextEdit>();
             e->moveCursor(QTextCursor::End);
             QTest::keyClick(e, Qt::Key_Return);
             EXPECT_EQ(static_cast<TMemo*>(f.Control)->Lines()->Count(), 1);
             QTest::keyClick(e, Qt::Key_Return, Qt::ControlModifier);
             EXPECT_EQ(e->toPlainText(), QStringLiteral("Control1\n"));
         }},
        {"MemoBorderStyleNone", "TMemo", {{"BorderStyle", "bsNone"}}, [](Fixture& f) {
             // BorderStyle bsNone removes the frame for a memo as well.
             EXPECT_EQ(f.W<QPlainTextEdit>()->frameShape(), QFrame::NoFrame);
         }},
        // ------------------------------------------------ button
        {"ButtonCaption", "TButton", {{"Caption", "&OK"}}, [](Fixture& f) { EXPECT_EQ(f.W<QPushButton>()->text(), QStringLiteral("&OK")); }},
        {"ButtonDefault", "TButton", {{"Default", "True"}}, [](Fixture& f) {
             // Default is seen twice: the push button's own default flag, and a Return shortcut
             // among the widget's QShortcut children.
             EXPECT_TRUE(f.W<QPushButton>()->isDefault());
             QStringList keys;
             for (QShortcut* s : f.Control->Widget()->findChildren<QShortcut*>())
                 keys << s->key().toString();
             EXPECT_TRUE(keys.contains(QStringLiteral("Return")));
         }},
        {"ButtonCancel", "TButton", {{"Cancel", "True"}}, [](Fixture& f) {
             // Comparing the whole list checks that Cancel adds exactly one shortcut, Esc, and
             // nothing for Return.
             QStringList keys;
             for (QShortcut* s : f.Control->Widget()->findChildren<QShortcut*>())
                 keys << s->key().toString();
             EXPECT_EQ(keys, QStringList{QStringLiteral("Esc")});
         }},
        {"ButtonModalResult", "TButton", {{"ModalResult", "1"}}, [](Fixture& f) {
             // A click on a button with ModalResult 1 passes that value to its form.
             QTest::mouseClick(f.Control->Widget(), Qt::LeftButton);
             EXPECT_EQ(f.Form->ModalResult(), 1);
         }},
        // ------------------------------------------------ check box and radio button
        {"CheckBoxChecked", "TCheckBox", {{"Checked", "True"}}, [](Fixture& f) {
             // Checked and State are two views of one value: setting Checked reads back as
             // cbChecked.
             EXPECT_EQ(f.W<QCheckBox>()->checkState(), Qt::Checked);
             EXPECT_EQ(GetPropValueText(f.Control, "State"), QStringLiteral("cbChecked"));
         }},
        {"CheckBoxGrayed", "TCheckBox", {{"State", "cbGrayed"}}, [](Fixture& f) {
             // The grayed state shows as Qt's partially checked, and Checked reads False while
             // grayed.
             EXPECT_EQ(f.W<QCheckBox>()->checkState(), Qt::PartiallyChecked);
             EXPECT_EQ(GetPropValueText(f.Control, "Checked"), QStringLiteral("False"));
             // Without AllowGrayed the user cannot come back to grayed.
             QTest::mouseClick(f.Control->Widget(), Qt::LeftButton);
             QTest::mouseClick(f.Control->Widget(), Qt::LeftButton);
             QTest::mouseClick(f.Control->Widget(), Qt::LeftButton);
             // After three clicks the box has cycled through its states at least once and is not
             // partially checked.
             EXPECT_NE(f.W<QCheckBox>()->checkState(), Qt::PartiallyChecked);
         }},
        {"CheckBoxAllowGrayed", "TCheckBox", {{"AllowGrayed", "True"}}, [](Fixture& f) {
             // AllowGrayed makes the widget tristate; from unchecked, Qt's cycle goes to partially
             // checked on the first click and to checked on the second, which State reads as
             // cbChecked.
             EXPECT_TRUE(f.W<QCheckBox>()->isTristate());
             QTest::mouseClick(f.Control->Widget(), Qt::LeftButton);
             QTest::mouseClick(f.Control->Widget(), Qt::LeftButton);
             EXPECT_EQ(GetPropValueText(f.Control, "State"), QStringLiteral("cbChecked"));
         }},
        {"CheckBoxAlignmentLeft", "TCheckBox", {{"Alignment", "taLeftJustify"}}, [](Fixture& f) {
             // taLeftJustify puts the text on the left and the box on the right, which is done by
             // laying the widget out right to left.
             EXPECT_EQ(f.Control->Widget()->layoutDirection(), Qt::RightToLeft);
         }},
        {"CheckBoxColor", "TCheckBox", {{"Color", N(clRed)}}, [](Fixture& f) {
             // The bottom-right corner lies clear of the box and the caption.
             const QImage img = Shown(f.Control);
             EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), kRed);
         }},
        // On a form the box covers what the form paints (the design grid)
        // with the form's colour.
        {"CheckBoxParentColorTakesTheParentsColour", "TCheckBox", {{"Color", N(clRed)}, {"ParentColor", "True"}}, [](Fixture& f) {
             const QImage img = Shown(f.Control);
             // The corner shows the form's colour even though red was set just before ParentColor.
             EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), ColorToQColor(f.Form->Color()));
         }},
        {"RadioButtonChecked", "TRadioButton", {{"Checked", "True"}}, [](Fixture& f) { EXPECT_TRUE(f.W<QRadioButton>()->isChecked()); }},
        {"RadioButtonUnchecked", "TRadioButton", {{"Checked", "True"}, {"Checked", "False"}}, [](Fixture& f) {
             // Clearing Checked after setting it unchecks the radio button.
             EXPECT_FALSE(f.W<QRadioButton>()->isChecked());
         }},
        {"RadioButtonAlignmentLeft", "TRadioButton", {{"Alignment", "taLeftJustify"}}, [](Fixture& f) {
             // The same right-to-left layout as the check box gives a radio button its text on the
             // left.
             EXPECT_EQ(f.Control->Widget()->layoutDirection(), Qt::RightToLeft);
         }},
        // ------------------------------------------------ list box
        {"ListBoxItems", "TListBox", {{"Items", "{strings}"}}, [](Fixture& f) {
             // Items keep the order given, unsorted.
             QListWidget* l = f.W<QListWidget>();
             ASSERT_EQ(l->count(), 3);
             EXPECT_EQ(l->item(0)->text(), QStringLiteral("beta"));
             EXPECT_EQ(l->item(2)->text(), QStringLiteral("gamma"));
         }},
        {"ListBoxSorted", "TListBox", {{"Items", "{strings}"}, {"Sorted", "True"}}, [](Fixture& f) {
             // Sorted after the items were set reorders them alphabetically: alpha before beta.
             QListWidget* l = f.W<QListWidget>();
             ASSERT_EQ(l->count(), 3);
             EXPECT_EQ(l->item(0)->text(), QStringLiteral("alpha"));
             EXPECT_EQ(l->item(1)->text(), QStringLiteral("beta"));
         }},
        {"ListBoxMultiSelect", "TListBox", {{"MultiSelect", "True"}}, [](Fixture& f) {
             // MultiSelect alone, with ExtendedSelect at its default, gives Qt's extended
             // selection (shift and ctrl ranges).
             EXPECT_EQ(f.W<QListWidget>()->selectionMode(), QAbstractItemView::ExtendedSelection);
         }},
        {"ListBoxMultiSelectNotExtended", "TListBox", {{"MultiSelect", "True"}, {"ExtendedSelect", "False"}}, [](Fixture& f) {
             // Turning ExtendedSelect off turns every click into a toggle, Qt's MultiSelection.
             EXPECT_EQ(f.W<QListWidget>()->selectionMode(), QAbstractItemView::MultiSelection);
         }},
        {"ListBoxColumns", "TListBox", {{"Items", "{many}"}, {"Columns", "2"}}, [](Fixture& f) {
             // With 2 columns the list wraps, each item is half the viewport wide, and item index
             // 9 lies to the right of item 0, so the items filled one column and went on in the
             // next.
             QListWidget* l = f.W<QListWidget>();
             EXPECT_TRUE(l->isWrapping());
             const QRect first = l->visualItemRect(l->item(0));
             const QRect tenth = l->visualItemRect(l->item(9));
             EXPECT_EQ(first.width(), l->viewport()->width() / 2);
             EXPECT_GT(tenth.left(), first.left());
         }},
        {"ListBoxItemHeight", "TListBox", {{"Items", "{strings}"}, {"Style", "lbOwnerDrawFixed"}, {"ItemHeight", "30"}}, [](Fixture& f) {
             // In owner-draw fixed style every row is ItemHeight high, so row 0 is 30 high and row
             // 1 starts at 30.
             QListWidget* l = f.W<QListWidget>();
             EXPECT_EQ(l->visualItemRect(l->item(0)).height(), 30);
             EXPECT_EQ(l->visualItemRect(l->item(1)).top(), 30);
         }},
        {"ListBoxBorderStyleNone", "TListBox", {{"BorderStyle", "bsNone"}}, [](Fixture& f) {
             // bsNone removes the list box's frame.
             EXPECT_EQ(f.W<QListWidget>()->frameShape(), QFrame::NoFrame);
         }},
        {"ListBoxColor", "TListBox", {{"Color", N(clRed)}}, [](Fixture& f) {
             // As for the memo, the list box's colour is on its viewport's Base role.
             EXPECT_EQ(f.W<QListWidget>()->viewport()->palette().color(QPalette::Base), kRed);
         }},
        // ------------------------------------------------ combo box
        {"ComboBoxItemsKeepText", "TComboBox", {{"Items", "{strings}"}}, [](Fixture& f) {
             // Assigning items neither sorts them nor selects one: item 1 is still alpha, the text
             // stays Control1 and ItemIndex reads -1.
             QComboBox* c = f.W<QComboBox>();
             ASSERT_EQ(c->count(), 3);
             EXPECT_EQ(c->itemText(1), QStringLiteral("alpha"));
             EXPECT_EQ(c->currentText(), QStringLiteral("Control1"));
             EXPECT_EQ(GetPropValueText(f.Control, "ItemIndex"), QStringLiteral("-1"));
         }},
        {"ComboBoxItemIndex", "TComboBox", {{"Items", "{strings}"}, {"ItemIndex", "1"}}, [](Fixture& f) {
             // Selecting index 1 selects alpha in the widget and also sets Text to that item.
             EXPECT_EQ(f.W<QComboBox>()->currentIndex(), 1);
             EXPECT_EQ(f.Control->Text(), QStringLiteral("alpha"));
         }},
        {"ComboBoxText", "TComboBox", {{"Text", "typed"}}, [](Fixture& f) { EXPECT_EQ(f.W<QComboBox>()->currentText(), QStringLiteral("typed")); }},
        {"ComboBoxStyleList", "TComboBox", {{"Items", "{strings}"}, {"Style", "csDropDownList"}, {"Text", "gamma"}}, [](Fixture& f) {
             // In csDropDownList style the box is not editable, and setting Text to an item's text
             // selects that item, index 2 for gamma.
             EXPECT_FALSE(f.W<QComboBox>()->isEditable());
             EXPECT_EQ(f.W<QComboBox>()->currentIndex(), 2);
         }},
        {"ComboBoxDropDownCount", "TComboBox", {{"DropDownCount", "3"}}, [](Fixture& f) { EXPECT_EQ(f.W<QComboBox>()->maxVisibleItems(), 3); }},
        {"ComboBoxMaxLength", "TComboBox", {{"MaxLength", "4"}}, [](Fixture& f) {
             // Only an editable combo box has a line edit; the ASSERT guards the dereference that
             // follows.
             QLineEdit* e = f.W<QComboBox>()->lineEdit();
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->maxLength(), 4);
         }},
        {"ComboBoxSorted", "TComboBox", {{"Items", "{strings}"}, {"Sorted", "True"}}, [](Fixture& f) {
             // Sorted reorders the widget's items too, alpha first.
             EXPECT_EQ(f.W<QComboBox>()->itemText(0), QStringLiteral("alpha"));
         }},
        {"ComboBoxItemHeight", "TComboBox", {{"Items", "{strings}"}, {"Style", "csOwnerDrawFixed"}, {"ItemHeight", "25"}}, [](Fixture& f) {
             // The list the user drops down.
             static_cast<TComboBox*>(f.Control)->PrepareList();
             // Once prepared, the drop-down list's rows take ItemHeight, 25.
             EXPECT_EQ(f.W<QComboBox>()->view()->sizeHintForRow(0), 25);
         }},
        {"ComboBoxColor", "TComboBox", {{"Color", N(clRed)}}, [](Fixture& f) {
             // The combo box's colour shows in the edit field's Base role.
             EXPECT_EQ(f.W<QComboBox>()->lineEdit()->palette().color(QPalette::Base), kRed);
         }},
        // ------------------------------------------------ scroll bar
        {"ScrollBarKindTurnsIt", "TScrollBar", {{"Kind", "sbVertical"}}, [](Fixture& f) {
             // Changing Kind turns the widget and also changes its size, which becomes 17 wide and
             // 121 high.
             EXPECT_EQ(f.W<QScrollBar>()->orientation(), Qt::Vertical);
             EXPECT_EQ(f.Control->Widget()->size(), QSize(17, 121));
         }},
        {"ScrollBarRange", "TScrollBar", {{"Min", "10"}, {"Max", "50"}}, [](Fixture& f) {
             // The widget takes the new range, and the position is kept within it: widget and
             // property both read 10.
             EXPECT_EQ(f.W<QScrollBar>()->minimum(), 10);
             EXPECT_EQ(f.W<QScrollBar>()->maximum(), 50);
             EXPECT_EQ(f.W<QScrollBar>()->value(), 10);
             EXPECT_EQ(GetPropValueText(f.Control, "Position"), QStringLiteral("10"));
         }},
        {"ScrollBarPosition", "TScrollBar", {{"Position", "30"}}, [](Fixture& f) { EXPECT_EQ(f.W<QScrollBar>()->value(), 30); }},
        {"ScrollBarChanges", "TScrollBar", {{"LargeChange", "10"}, {"SmallChange", "5"}}, [](Fixture& f) {
             // LargeChange maps to Qt's page step and SmallChange to its single step.
             EXPECT_EQ(f.W<QScrollBar>()->pageStep(), 10);
             EXPECT_EQ(f.W<QScrollBar>()->singleStep(), 5);
         }},
        {"ScrollBarPageSize", "TScrollBar", {{"PageSize", "20"}, {"Position", "100"}}, [](Fixture& f) {
             // With a page size the widget's maximum no longer equals the position that was asked
             // for: Position 100 is taken as 81, the widget's maximum, and reads back as 81.
             EXPECT_EQ(f.W<QScrollBar>()->maximum(), 81);
             EXPECT_EQ(GetPropValueText(f.Control, "Position"), QStringLiteral("81"));
         }},
        // ------------------------------------------------ group box, radio group
        {"GroupBoxCaption", "TGroupBox", {{"Caption", "Options"}}, [](Fixture& f) { EXPECT_EQ(f.W<QGroupBox>()->title(), QStringLiteral("Options")); }},
        {"GroupBoxColor", "TGroupBox", {{"Color", N(clRed)}}, [](Fixture& f) {
             // Both the middle and the corner are checked, with IsRed's tolerance because styles
             // shade a group box's inside slightly.
             const QImage img = Shown(f.Control);
             EXPECT_TRUE(IsRed(img.pixelColor(img.width() / 2, img.height() / 2)));
             EXPECT_TRUE(IsRed(img.pixelColor(img.width() - 1, img.height() - 1)));
         }},
        {"RadioGroupItems", "TRadioGroup", {{"Items", "{strings}"}}, [](Fixture& f) {
             // Each item becomes a radio button with that text, shown on screen.
             auto* g = static_cast<TRadioGroup*>(f.Control);
             ASSERT_EQ(g->ButtonCount(), 3);
             EXPECT_EQ(g->Buttons(1)->text(), QStringLiteral("alpha"));
             EXPECT_TRUE(g->Buttons(1)->isVisible());
         }},
        {"RadioGroupColumns", "TRadioGroup", {{"Items", "{strings}"}, {"Columns", "3"}}, [](Fixture& f) {
             // Three columns for three items put all buttons on one row, left to right in item
             // order.
             auto* g = static_cast<TRadioGroup*>(f.Control);
             EXPECT_EQ(g->Buttons(0)->y(), g->Buttons(2)->y());
             EXPECT_LT(g->Buttons(0)->x(), g->Buttons(1)->x());
             EXPECT_LT(g->Buttons(1)->x(), g->Buttons(2)->x());
         }},
        {"RadioGroupItemIndex", "TRadioGroup", {{"Items", "{strings}"}, {"ItemIndex", "2"}}, [](Fixture& f) {
             // ItemIndex 2 checks the third button and leaves the first unchecked.
             auto* g = static_cast<TRadioGroup*>(f.Control);
             EXPECT_FALSE(g->Buttons(0)->isChecked());
             EXPECT_TRUE(g->Buttons(2)->isChecked());
         }},
        // ------------------------------------------------ panel
        {"PanelCaption", "TPanel", {{"Caption", "Cap"}}, [](Fixture& f) {
             // The margin of 3 keeps the panel's bevel out of the ink; a centred caption has its
             // ink centre within 3 pixels of the panel's middle.
             const QRect ink = Ink(Shown(f.Control), ColorToQColor(f.Control->Color()), 3);
             ASSERT_FALSE(ink.isEmpty());
             EXPECT_NEAR(ink.center().x(), f.Control->Width() / 2, 3);
         }},
        {"PanelAlignmentLeft", "TPanel", {{"Alignment", "taLeftJustify"}}, [](Fixture& f) {
             // Left-justified, the caption ends before the middle of the panel.
             const QRect ink = Ink(Shown(f.Control), ColorToQColor(f.Control->Color()), 3);
             ASSERT_FALSE(ink.isEmpty());
             EXPECT_LT(ink.right(), f.Control->Width() / 2);
         }},
        {"PanelColor", "TPanel", {{"Color", N(clRed)}}, [](Fixture& f) { EXPECT_EQ(Shown(f.Control).pixelColor(4, 4), kRed); }},
        {"PanelBevelOuterNone", "TPanel", {{"BevelOuter", "bvNone"}}, [](Fixture& f) {
             // Without an outer bevel nothing is inset, so AlignRect equals the client rect, and
             // pixel (0,0) shows the panel's colour instead of a bevel line.
             EXPECT_EQ(static_cast<TPanel*>(f.Control)->AlignRect(), f.Control->ClientRect());
             EXPECT_EQ(Shown(f.Control).pixelColor(0, 0), ColorToQColor(f.Control->Color()));
         }},
        {"PanelBorderWidth", "TPanel", {{"BorderWidth", "5"}}, [](Fixture& f) {
             // BorderWidth 5 insets by 6 on each side; 6 matches the border of 5 plus the default
             // outer bevel of 1.
             EXPECT_EQ(static_cast<TPanel*>(f.Control)->AlignRect(), f.Control->ClientRect().adjusted(6, 6, -6, -6));
         }},
        {"PanelBevelWidthAndInner", "TPanel", {{"BevelWidth", "3"}, {"BevelInner", "bvLowered"}}, [](Fixture& f) {
             // Two bevels of width 3, outer and inner, inset by 3 + 3 = 6 on each side.
             EXPECT_EQ(static_cast<TPanel*>(f.Control)->AlignRect(), f.Control->ClientRect().adjusted(6, 6, -6, -6));
         }},
        {"PanelBorderStyleSingle", "TPanel", {{"BorderStyle", "bsSingle"}}, [](Fixture& f) {
             // A single border together with the default outer bevel insets by 2 on each side.
             EXPECT_EQ(static_cast<TPanel*>(f.Control)->AlignRect(), f.Control->ClientRect().adjusted(2, 2, -2, -2));
         }},
    };
    return rows;
}

class LiveProperty : public ::testing::TestWithParam<LiveRow> {};

TEST_P(LiveProperty, WidgetFollows)
{
    // Errors reported by any earlier test are cleared first, so only those raised by this row's
    // steps and check count at the end.
    const LiveRow& row = GetParam();
    ReportedErrors().clear();
    // A fresh form and control for each row, so rows never see another row's changes.
    Fixture f(QString::fromLatin1(row.ClassName));
    for (const auto& [prop, value] : row.Steps) {
        // Traces name the property being set, so a failing step shows which one it was.
        SCOPED_TRACE(prop);
        Apply(f, QString::fromLatin1(prop), value);
    }
    // The check runs once, after all steps have been applied, and sees their combined effect.
    row.Check(f);
    // Any error reported while the steps and the check ran fails the row, printing the messages
    // one per line.
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// Test names come from the rows' Name fields, which gtest requires to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, LiveProperty, ::testing::ValuesIn(LiveRows()),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- properties every control has

class EveryControl : public ::testing::TestWithParam<const TClassInfo* (*)()> {};

// The parameter is a function, called here to fetch the class whose name names the test.
std::string ClassNameOf(const ::testing::TestParamInfo<const TClassInfo* (*)()>& info)
{
    return info.param()->ClassName.toStdString();
}

TEST_P(EveryControl, FontCursorHintBoundsAndEnabledFollow)
{
    // The same registered class that names the test is created by name through the Fixture.
    Fixture f(GetParam()()->ClassName);
    QWidget* w = f.Control->Widget();
    // Classes that publish no Font skip the font checks but still run the rest.
    if (GetPropInfo(f.Control, "Font")) {
        Apply(f, "Font", "{font}");
        EXPECT_EQ(w->font().pixelSize(), 20);
        EXPECT_TRUE(w->font().bold());
        EXPECT_EQ(w->palette().color(QPalette::WindowText), kRed);
        // Assigning a font of its own turns ParentFont off.
        EXPECT_EQ(GetPropValueText(f.Control, "ParentFont"), QStringLiteral("False"));
    }
    Apply(f, "Cursor", N(crHandPoint));
    // crHandPoint maps to Qt's pointing hand cursor on the widget.
    EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
    // Hint goes to the tooltip; ShowHint is switched on before the check.
    Apply(f, "Hint", "a hint");
    Apply(f, "ShowHint", "True");
    EXPECT_EQ(w->toolTip(), QStringLiteral("a hint"));
    Apply(f, "Left", "30");
    Apply(f, "Top", "40");
    // Left and Top are in parent coordinates and reach the widget's position directly, for
    // windowed controls and for ones without a window of their own.
    EXPECT_EQ(w->pos(), QPoint(30, 40));
    Apply(f, "Enabled", "False");
    EXPECT_FALSE(w->isEnabled());
    Apply(f, "Tag", "7");
    EXPECT_EQ(f.Control->Tag(), 7);
}

TEST_P(EveryControl, ParentFontFollowsTheParentUntilChanged)
{
    // The control starts out following the form's font.
    Fixture f(GetParam()()->ClassName);
    if (!GetPropInfo(f.Control, "Font"))
        GTEST_SKIP() << "no published font";
    // The control reads the form's size 12, and its widget shows it as 16 pixels.
    f.Form->Font()->SetSize(12);
    EXPECT_EQ(f.Control->Font()->Size(), 12);
    EXPECT_EQ(f.Control->Widget()->font().pixelSize(), 16);
    // After its own font is set the control keeps 15 when the form changes to 9.
    Apply(f, "Font", "{font}");
    f.Form->Font()->SetSize(9);
    EXPECT_EQ(f.Control->Font()->Size(), 15);
    // Turning ParentFont back on takes the form's current size, 9, instead of the 15 it had.
    Apply(f, "ParentFont", "True");
    EXPECT_EQ(f.Control->Font()->Size(), 9);
}

TEST_P(EveryControl, KeepsItsOwnColoursWhenTheParentsChange)
{
    // A control whose colours equal the form's shares the form's palette;
    // it must still show its own colours once the form's change.
    Fixture f(GetParam()()->ClassName);
    // Not every class publishes Color or Font; each half of the test runs only where the property
    // exists.
    QWidget* w = f.Control->Widget();
    const bool hasColor = GetPropInfo(f.Control, "Color") != nullptr;
    const bool hasFont = GetPropInfo(f.Control, "Font") != nullptr;
    // Setting Color to the form's own colour gives the control a colour equal to its parent's, the
    // case in which palettes may be shared.
    if (hasColor)
        Apply(f, "Color", N(f.Form->Color()));
    // ParentFont off makes the control keep its font, and its text colour, when the form's font
    // changes later.
    if (hasFont)
        Apply(f, "ParentFont", "False");
    // The colours are recorded before the form changes, to be compared after.
    const QColor back = w->palette().color(QPalette::Window);
    const QColor text = w->palette().color(QPalette::WindowText);
    // Red background and lime text on the form must not reach a control that has its own values.
    f.Form->SetColor(clRed);
    f.Form->Font()->SetColor(clLime);
    if (hasColor) {
        EXPECT_EQ(w->palette().color(QPalette::Window), back);
    }
    if (hasFont) {
        EXPECT_EQ(w->palette().color(QPalette::WindowText), text);
    }
    // Controls without a Color property end here, since the ParentColor part needs it.
    if (!hasColor)
        return;
    // Following the parent again, through ParentColor.
    Apply(f, "ParentColor", "True");
    // ParentColor takes the form's present red, and the control follows a later change to blue.
    EXPECT_EQ(w->palette().color(QPalette::Window), kRed);
    f.Form->SetColor(clBlue);
    EXPECT_EQ(w->palette().color(QPalette::Window), ColorToQColor(clBlue));
}

TEST(SharedPalettes, ControlsOfTheFormsColoursShareItsPalette)
{
    // Qt's style keeps its pictures per palette: equal colours must not
    // mean a palette (and pictures) of each control's own.
    TForm* form = Create<TForm>(nullptr);
    // Three each of button, label and panel, all left at the form's colours.
    form->SetBounds(20, 20, 300, 200);
    std::vector<TControl*> controls;
    for (int i = 0; i < 3; ++i) {
        controls.push_back(new TButton(form));
        controls.push_back(new TLabel(form));
        controls.push_back(new TPanel(form));
    }
    for (TControl* c : controls)
        c->SetParent(form);
    form->SetVisible(true);
    // The first control's palette key is the reference every control must match.
    const qint64 key = controls.front()->Widget()->palette().cacheKey();
    for (TControl* c : controls) {
        // No control may carry a palette set on it explicitly, and each must have the same palette
        // key as the first one.
        EXPECT_FALSE(c->Widget()->testAttribute(Qt::WA_SetPalette)) << c->ClassName().toStdString();
        EXPECT_EQ(c->Widget()->palette().cacheKey(), key) << c->ClassName().toStdString();
    }
    // An edit box's white face is its own.
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    // An edit differs: its Base role is clWindow, a colour of its own.
    EXPECT_EQ(edit->Widget()->palette().color(QPalette::Base), ColorToQColor(clWindow));
    // The form is deleted by hand since it is held by a plain pointer; nothing earlier in the test
    // returns before this line.
    delete form;
}

TEST_P(EveryControl, HiddenAtRunTimeShownInDesignState)
{
    Fixture f(GetParam()()->ClassName);
    // At run time Visible False hides the widget.
    Apply(f, "Visible", "False");
    EXPECT_TRUE(f.Control->Widget()->isHidden());
    // In design state the control is shown so it can be worked on, while the Visible property
    // still reads False.
    f.Form->SetDesigning(true);
    EXPECT_FALSE(f.Control->Widget()->isHidden());
    EXPECT_TRUE(f.Control->Widget()->isVisible());
    EXPECT_EQ(GetPropValueText(f.Control, "Visible"), QStringLiteral("False"));
    // Leaving design state hides it again; Visible True then shows it.
    f.Form->SetDesigning(false);
    EXPECT_TRUE(f.Control->Widget()->isHidden());
    Apply(f, "Visible", "True");
    EXPECT_TRUE(f.Control->Widget()->isVisible());
}

TEST_P(EveryControl, PopupMenuReferenceShowsOnContextClick)
{
    Fixture f(GetParam()()->ClassName);
    // The menu needs at least one item for there to be something to pop up.
    auto* item = new TMenuItem(f.Form);
    item->SetCaption(QStringLiteral("Item"));
    f.Popup->Items()->Add(item);
    // The reference is set as text, and reading it back gives the same text ObjectToText produced.
    Apply(f, "PopupMenu", "{popup}");
    EXPECT_EQ(f.Control->PopupMenu(), f.Popup);
    EXPECT_EQ(GetPropValueText(f.Control, "PopupMenu"), ObjectToText(f.Popup));
    // A control without a window gets the click through its parent's window.
    QWidget* target = f.Control->IsWindowed() ? f.Control->Widget() : f.Control->Widget()->parentWidget();
    // For a windowed control the point is in its own coordinates; otherwise it is the control's
    // top-left in the parent's coordinates, plus the same 3 by 3 offset.
    const QPoint at = f.Control->IsWindowed() ? QPoint(3, 3) : f.Control->Widget()->geometry().topLeft() + QPoint(3, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    // sendEvent delivers the event synchronously, so the menu is open by the time the next line
    // runs.
    QApplication::sendEvent(target, &event);
    ASSERT_NE(f.Popup->QtMenu(), nullptr);
    EXPECT_TRUE(f.Popup->QtMenu()->isVisible());
    // The menu is hidden again so it is not left open when the test moves on.
    f.Popup->QtMenu()->hide();
    // "0" clears the reference, as Apply passes it straight through as text.
    Apply(f, "PopupMenu", "0");
    EXPECT_EQ(f.Control->PopupMenu(), nullptr);
}

// Runs every EveryControl test once for each class in kClasses, named by ClassNameOf.
INSTANTIATE_TEST_SUITE_P(Controls, EveryControl, ::testing::ValuesIn(kClasses), ClassNameOf);

// ---------------------------------------------------------------- bad values

struct BadRow {
    const char* ClassName;
    const char* Prop;
    // A null Good means no value is set first, and the property's starting value is the one that
    // must survive.
    const char* Good;  // set first; must still be there afterwards
    const char* Bad;
};

// Prints the class, property and bad text, so a failure says which assignment was refused.
void PrintTo(const BadRow& row, std::ostream* os) { *os << row.ClassName << '.' << row.Prop << " = " << row.Bad; }

// Each bad text either does not parse for its property's type or parses but lies outside what the
// property accepts, such as 70000 for a character code, which does not fit in a 16-bit QChar.
const BadRow kBadRows[] = {
    {"TEdit", "Width", "200", "abc"},
    {"TEdit", "Color", "255", "clNoSuchColour"},
    {"TEdit", "Cursor", "-21", "40000"},
    {"TEdit", "TabOrder", "0", "40000"},
    {"TEdit", "CharCase", "ecLowerCase", "ecTitle"},
    {"TEdit", "BorderStyle", "bsNone", "bsSizeable"},
    {"TEdit", "Anchors", "akLeft,akRight", "akLeft,akNowhere"},
    {"TEdit", "PasswordChar", "42", "70000"},
    {"TEdit", "Font", nullptr, "12345"},
    {"TEdit", "PopupMenu", nullptr, "not a number"},
    {"TLabel", "Layout", "tlCenter", "tlMiddle"},
    {"TLabel", "AutoSize", "False", "Maybe"},
    {"TCheckBox", "Alignment", "taLeftJustify", "taCenter"},
    {"TCheckBox", "State", "cbGrayed", "cbHalf"},
    {"TMemo", "ScrollBars", "ssVertical", "ssDiagonal"},
    {"TListBox", "Style", "lbOwnerDrawFixed", "lbVirtual"},
    {"TComboBox", "Style", "csDropDownList", "csFancy"},
    {"TComboBox", "ItemIndex", nullptr, "first"},
    {"TScrollBar", "LargeChange", "10", "0"},
    {"TScrollBar", "Kind", "sbVertical", "sbDiagonal"},
    {"TScrollBar", "Max", "50", "-5"},
    {"TScrollBar", "Min", "20", "200"},
    {"TScrollBar", "PageSize", "10", "500"},
    {"TRadioGroup", "Columns", "2", "x"},
    {"TPanel", "BevelWidth", "3", "0"},
    {"TPanel", "BorderWidth", "4", "-1"},
    {"TPanel", "BevelOuter", "bvLowered", "bvSunken"},
};

class BadValue : public ::testing::TestWithParam<BadRow> {};

// Name-only test names such as TEdit_Width are unique because each class has each property at most
// once in the table.
TEST_P(BadValue, RaisesAndKeepsTheOldValue)
{
    const BadRow& row = GetParam();
    Fixture f(QString::fromLatin1(row.ClassName));
    if (row.Good)
        Apply(f, row.Prop, QString::fromLatin1(row.Good));
    // The text and the widget's geometry are both taken before the bad write, so a change half
    // applied to either is caught.
    const QString before = GetPropValueText(f.Control, row.Prop);
    const QRect geometry = f.Control->Widget()->geometry();
    // Any Exception counts, not one particular subclass; the value read afterwards must be the one
    // read before.
    EXPECT_THROW(SetPropValueText(f.Control, row.Prop, row.Bad), Exception);
    EXPECT_EQ(GetPropValueText(f.Control, row.Prop), before);
    EXPECT_EQ(f.Control->Widget()->geometry(), geometry);
}

INSTANTIATE_TEST_SUITE_P(Controls, BadValue, ::testing::ValuesIn(kBadRows), [](const auto& info) {
    return std::string(info.param.ClassName) + "_" + info.param.Prop;
});

TEST(CharacterProperty, TheTextReadIsTheCodeAndWritingItBackChangesNothing)
{
    Fixture f("TEdit");
    auto* edit = static_cast<TEdit*>(f.Control);
    // The text form of PasswordChar is the decimal character code; an edit starts with 0, no
    // password character.
    EXPECT_EQ(GetPropValueText(edit, "PasswordChar"), QStringLiteral("0"));
    // "48" is the code of the digit zero, which must stay distinct from "0", no character; the
    // list ends at 0 so the echo mode at the end is normal.
    for (const char* text : {"0", "7", "48", "35", "0"}) {
        SCOPED_TRACE(text);
        SetPropValueText(edit, "PasswordChar", QString::fromLatin1(text));
        // The stored character's code is exactly the number written.
        EXPECT_EQ(edit->PasswordChar().unicode(), QString::fromLatin1(text).toInt());
        const QString read = GetPropValueText(edit, "PasswordChar");
        EXPECT_EQ(read, QString::fromLatin1(text));
        // Writing back the text just read must leave the property unchanged.
        SetPropValueText(edit, "PasswordChar", read);
        EXPECT_EQ(GetPropValueText(edit, "PasswordChar"), read);
    }
    EXPECT_EQ(f.W<QLineEdit>()->echoMode(), QLineEdit::Normal);
}

// Positions and sizes are kept within what a widget can have; a value
// beyond is taken as the nearest end of that range.
TEST(ExtremeBounds, ValuesBeyondTheRangeAreTakenAsItsEnds)
{
    // Left and Top may reach MaxControlExtent in either direction; Width and Height only from 0 up
    // to it.
    const QString kMax = QString::number(MaxControlExtent), kMin = QString::number(-MaxControlExtent);
    struct Row {
        const char* Prop;
        QString Text;
        QString Read;
    };
    const Row rows[] = {
        {"Left", "2147483647", kMax}, {"Left", "-2147483648", kMin}, {"Left", kMax, kMax},
        {"Left", kMin, kMin},         {"Top", "2147483647", kMax},   {"Top", "-2147483648", kMin},
        {"Width", "2147483647", kMax}, {"Width", kMax, kMax},        {"Width", "-5", "0"},
        {"Height", "2147483647", kMax}, {"Height", "16777216", kMax}, {"Height", "-2147483648", "0"},
    };
    // Each class is checked with a fresh Fixture for every row, so no row starts from another's
    // clamped bounds.
    for (const char* cls : {"TPanel", "TButton", "TLabel"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(cls) + "." + row.Prop + " = " + row.Text.toStdString());
            Fixture f(QString::fromLatin1(cls));
            // AutoSize is turned off on the label so its caption cannot resize it and change Width
            // or Height behind the test's back.
            if (cls == std::string("TLabel"))
                SetPropValueText(f.Control, "AutoSize", "False");
            SetPropValueText(f.Control, row.Prop, row.Text);
            EXPECT_EQ(GetPropValueText(f.Control, row.Prop), row.Read);
            // Writing back what was read changes nothing.
            const QRect bounds = f.Control->BoundsRect();
            SetPropValueText(f.Control, row.Prop, GetPropValueText(f.Control, row.Prop));
            EXPECT_EQ(f.Control->BoundsRect(), bounds);
        }
    }
    // A form's client size derives from its size: at the ends as well. A
    // top-level form is at most as large as the available desktop.
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    // A client width that large is clamped so that the form's total width is that of the available
    // desktop.
    SetPropValueText(form.get(), "ClientWidth", "2147483647");
    EXPECT_EQ(form->Width(), MaxWindowSize().width());
    // A negative client height takes the form's height to 0.
    SetPropValueText(form.get(), "ClientHeight", "-2147483648");
    EXPECT_EQ(form->Height(), 0);
}

TEST(ScrollBarParams, BadRangeKeepsTheWidget)
{
    Fixture f("TScrollBar");
    auto* bar = static_cast<TScrollBar*>(f.Control);
    // Position 40 in the range 10 to 80.
    bar->SetParams(40, 10, 80);
    // A minimum of 90 above the maximum of 80 raises, and the widget keeps all three earlier
    // values.
    EXPECT_THROW(bar->SetParams(40, 90, 80), EInvalidOperation);
    EXPECT_EQ(f.W<QScrollBar>()->minimum(), 10);
    EXPECT_EQ(f.W<QScrollBar>()->maximum(), 80);
    EXPECT_EQ(f.W<QScrollBar>()->value(), 40);
}

// ---------------------------------------------------------------- painting cost

// A control of the largest size the inspector takes, on a form that shows
// a small part of it: painting what shows never asks for a picture of the
// whole control, whatever its class and state.
TEST(PaintingCost, AHugeControlPaintsWhatShows)
{
    const char* classes[] = {"TLabel", "TEdit", "TMemo", "TButton", "TCheckBox", "TRadioButton", "TListBox",
                             "TComboBox", "TScrollBar", "TGroupBox", "TRadioGroup", "TPanel"};
    for (const char* cls : classes) {
        // Variant 0 is the plain control; variant 1 is a drop-down list combo box or a default
        // button; variant 2 is a disabled control, with combo boxes in the simple style.
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(std::string(cls) + " variant " + std::to_string(variant));
            Fixture f(QString::fromLatin1(cls));
            // AutoSize is turned off first so the huge width and height are kept instead of
            // recalculated.
            if (GetPropInfo(f.Control, "AutoSize"))
                SetPropValueText(f.Control, "AutoSize", "False");
            if (QString::fromLatin1(cls) == "TComboBox" && variant > 0)
                SetPropValueText(f.Control, "Style", variant == 1 ? "csDropDownList" : "csSimple");
            if (variant == 1 && QString::fromLatin1(cls) == "TButton")
                SetPropValueText(f.Control, "Default", "True");
            if (variant == 2)
                SetPropValueText(f.Control, "Enabled", "False");
            // A radio group gets two items so that it has buttons to paint.
            if (auto* g = dynamic_cast<TRadioGroup*>(f.Control))
                g->Items()->SetStrings({"one", "two"});
            SetPropValueText(f.Control, "Width", "32767");
            SetPropValueText(f.Control, "Height", "32767");
            // 32767 is within what the inspector takes, so the control really is MaxControlExtent
            // wide.
            ASSERT_EQ(f.Control->Width(), MaxControlExtent);
            QWidget* client = f.Form->ClientWidget();
            // What shows, with the margin kept beyond it.
            const int m = TShownPart::Margin;
            // The limit is the area in pixels of the visible client grown by the margin on each
            // side, computed in 64 bits because the control's own area could exceed a 32-bit int.
            const qint64 shown = qint64(client->width() + 2 * m) * (client->height() + 2 * m);
            TRecordingDevice device(client->size());
            // The recording device keeps the largest picture area any drawing asked for while
            // rendering.
            client->render(&device);
            EXPECT_LE(device.Engine.LargestPicture, shown);
            // A part of the visible area alone.
            TRecordingDevice part(QSize(50, 40));
            // Rendering just a 50 by 40 region of the control itself must also stay within that
            // limit.
            f.Control->Widget()->render(&part, QPoint(), QRegion(100, 100, 50, 40));
            EXPECT_LE(part.Engine.LargestPicture, shown);
        }
    }
}

// ---------------------------------------------------------------- menu bar

// A main menu item with a bitmap shows the glyph and its caption on the
// form's menu bar, as a menu item of a drop-down menu does.
TEST(MenuBar, AnItemWithABitmapShowsItsCaptionBesideTheGlyph)
{
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    form->SetBounds(20, 20, 480, 200);
    auto* menu = new TMainMenu(form.get());
    TMenuItem* captions[2] = {};
    // Two items that will get a glyph, the second with a submenu of its own.
    for (int i = 0; i < 2; ++i) {
        // The first without, the second with children of its own.
        auto* item = new TMenuItem(form.get());
        item->SetCaption(QStringLiteral("Wwwwww"));
        menu->Items()->Add(item);
        if (i == 1) {
            auto* child = new TMenuItem(form.get());
            child->SetCaption(QStringLiteral("Child"));
            item->Add(child);
        }
        captions[i] = item;
    }
    // A third item with the same caption and no glyph gives the width the other two are compared
    // against.
    auto* plain = new TMenuItem(form.get());
    plain->SetCaption(QStringLiteral("Wwwwww"));
    menu->Items()->Add(plain);
    form->SetMenu(menu);
    form->SetVisible(true);
    QMenuBar* bar = form->MenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 3);
    // The plain item's width is measured before any glyph is assigned.
    const QRect plainRect = bar->actionGeometry(bar->actions().at(2));
    // White is the transparent colour (the bottom-left pixel's).
    TBitmap glyph(16, 16);
    glyph.Canvas()->Brush()->SetColor(clWhite);
    glyph.Canvas()->FillRect(QRect(0, 0, 16, 16));
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect(QRect(2, 2, 12, 12));
    // The bitmap is assigned to each item in turn, as the inspector assigns an object property.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "item" : "item with a menu");
        SetObjectProp(captions[i], GetPropInfo(captions[i], "Bitmap"), &glyph);
        QAction* action = bar->actions().at(i);
        EXPECT_FALSE(action->icon().isNull());
        EXPECT_EQ(action->text(), QStringLiteral("Wwwwww"));
        const QRect r = bar->actionGeometry(action);
        // Room for the glyph and for the caption.
        EXPECT_GE(r.width(), plainRect.width() + 16);
        const QImage shot = bar->grab(r).toImage();
        const QColor text = bar->palette().color(QPalette::ButtonText);
        QRect red, ink;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Red pixels are the glyph; pixels within a distance of 120 of the button text
                // colour are caption ink.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    red |= QRect(x, y, 1, 1);
                else if (qAbs(c.red() - text.red()) + qAbs(c.green() - text.green()) + qAbs(c.blue() - text.blue()) < 120)
                    ink |= QRect(x, y, 1, 1);
            }
        // Both parts must appear in the item's picture before their positions are compared.
        ASSERT_FALSE(red.isEmpty());
        ASSERT_FALSE(ink.isEmpty());
        // The caption follows the glyph and is about as wide as it is alone.
        EXPECT_GT(ink.left(), red.right());
        // The ink is at least the caption's text advance minus 4, allowing for side bearings, so
        // the caption is not cut.
        EXPECT_GE(ink.width(), QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("Wwwwww")) - 4);
    }
}

}  // namespace

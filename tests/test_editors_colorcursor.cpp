// The colour and cursor editors: names, display text, typed values, the
// colour chooser and the cursor dialog, alone and through the designer's
// dispatchers on the live component, as the inspector drives them.
#include "testutil.h"

#include "designer/UnDesugner.h"
#include "editors/TunColorEditor.h"
#include "editors/TunCursorEditor.h"
#include "editors/UnCursorEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/colorbox.h"
#include "platform/extctrls.h"
#include "platform/typinfo.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Builds a bare row for the editor tests: kind tkInteger, the given type name, and the raw value
// text. The property name is "Color" for TColor and "Cursor" for any other type. No Instance is
// set, so the editor sees the row without a component.
std::unique_ptr<TUnPropertyDesc> IntegerRow(const QString& typeName, const QString& value)
{
    auto desc = std::make_unique<TUnPropertyDesc>();
    desc->Kind = tkInteger;
    desc->TypeName = typeName;
    desc->PropName = typeName == "TColor" ? "Color" : "Cursor";
    desc->Value = value;
    return desc;
}

// Runs the next modal dialog through script, which returns the dialog's
// result; unscripted dialogs afterwards are cancelled as usual.
class ScriptedDialog {
public:
    // Saves the current Application->ModalRunner and installs one that records each dialog in
    // ModalDialogs(), counts it in Runs, and passes it to script. The dialog's result is whatever
    // script returns, so a test picks Accepted or Rejected without a user.
    explicit ScriptedDialog(std::function<int(QWidget*)> script) : FOld(Application->ModalRunner)
    {
        Application->ModalRunner = [this, script](QWidget* dialog) {
            ModalDialogs() << dialog;
            ++Runs;
            return script(dialog);
        };
    }
    // Puts the saved runner back when the object goes out of scope, so later dialogs and later
    // tests use the previous runner again. Objects that overlap must be destroyed in the reverse
    // order of their creation.
    ~ScriptedDialog() { Application->ModalRunner = FOld; }
    // The number of modal dialogs run while this runner was installed; zero shows that no dialog
    // opened.
    int Runs = 0;

private:
    std::function<int(QWidget*)> FOld;
};

template <class F>
QString ConvertErrorOf(F&& f)
{
    // Runs f and returns the EConvertError message, or "no error" if f returns normally. Any other
    // exception type propagates out and fails the test.
    try {
        f();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

}  // namespace

// ---------------------------------------------------------------- colour editor

TEST(ColorEditor, ServesTColorAndListsTheIdentifiers)
{
    TunColorEditor editor;
    EXPECT_EQ(editor.GetTypeName(), "TColor");
    EXPECT_EQ(editor.GetPropName(), "");
    EXPECT_EQ(editor.GetTypeKind(), tkInteger);
    auto row = IntegerRow("TColor", "0");
    // A stale entry is added first, so the exact count below shows that GetValues clears Values
    // before filling it rather than appending.
    row->Values->Add("left over");
    editor.GetValues(row.get());
    // 52 identifiers, in the same order as ColorIdentList(), from clBlack to clWindowText.
    ASSERT_EQ(row->Values->Count(), 52);
    EXPECT_EQ(row->Values->ToStringList(), ColorIdentList());
    EXPECT_EQ(row->Values->Get(0), "clBlack");
    EXPECT_EQ(row->Values->Get(51), "clWindowText");
}

TEST(ColorEditor, TextOfAValue)
{
    TunColorEditor editor;
    // Each pair is stored value text and expected display. A value with an identifier shows its
    // name; any other value shows "$" and eight hex digits of its 32-bit pattern. For example,
    // 1193046 is 0x123456 and shows "$00123456", and -1 shows "$FFFFFFFF".
    const std::pair<const char*, const char*> cases[] = {
        {"255", "clRed"},
        {"1", "$00000001"},
        {"-2147483633", "clBtnFace"},
        {"0", "clBlack"},
        {"536870911", "clNone"},
        {"1193046", "$00123456"},
        {"-1", "$FFFFFFFF"},
    };
    for (const auto& [value, text] : cases) {
        auto row = IntegerRow("TColor", value);
        QString shown;
        editor.GetText(row.get(), shown);
        EXPECT_EQ(shown, text) << value;
    }
    // GetText needs Value to be decimal text. An identifier in Value throws, and the output string
    // keeps its preset "as passed" text.
    auto row = IntegerRow("TColor", "clRed");
    QString shown = "as passed";
    EXPECT_EQ(ConvertErrorOf([&] { editor.GetText(row.get(), shown); }), "'clRed' is not a valid integer value");
    EXPECT_EQ(shown, "as passed");
}

TEST(ColorEditor, TypedIdentifiersAndNumbers)
{
    TunColorEditor editor;
    // Typed text may be an identifier, "$" hex or decimal, with surrounding spaces ignored.
    // SetValue yields a qint32 variant and rewrites Value as decimal. "$FFFFFFFF" becomes -1
    // because the hex is read as a 32-bit pattern.
    const std::pair<const char*, qint32> cases[] = {
        {"clRed", 255},
        {"$FF", 255},
        {"255", 255},
        {"clBtnFace", qint32(0x8000000F)},
        {"$8000000F", qint32(0x8000000F)},
        {"$FFFFFFFF", -1},
        {" clLime ", 0x00FF00},
    };
    for (const auto& [typed, value] : cases) {
        auto row = IntegerRow("TColor", typed);
        QVariant v;
        editor.SetValue(row.get(), v);
        EXPECT_EQ(v.metaType(), QMetaType::fromType<qint32>()) << typed;
        EXPECT_EQ(v.toInt(), value) << typed;
        EXPECT_EQ(row->Value, QString::number(value)) << typed;
    }
    // Rejected inputs are an unknown name, a lowercase word, empty text, a lone "$", trailing
    // letters, and 4294967296, which is 2^32 and does not fit 32 bits. Each one throws with the
    // typed text quoted, leaves the variant invalid and leaves Value unchanged.
    for (const char* bad : {"clReddish", "red", "", "$", "12a", "4294967296"}) {
        auto row = IntegerRow("TColor", bad);
        QVariant v;
        EXPECT_EQ(ConvertErrorOf([&] { editor.SetValue(row.get(), v); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(bad));
        EXPECT_FALSE(v.isValid()) << bad;
        EXPECT_EQ(row->Value, bad);
    }
}

TEST(ColorEditor, ChooserOpensOnTheValueWithSolidColoursOnly)
{
    TunColorEditor editor;
    auto row = IntegerRow("TColor", "255");
    ScriptedDialog script([](QWidget* dialog) {
        // The script checks that the chooser is a QColorDialog with no alpha channel, drawn by Qt,
        // and that it opens on the stored colour: 255 is pure red.
        auto* chooser = qobject_cast<QColorDialog*>(dialog);
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return 0;
        EXPECT_FALSE(chooser->testOption(QColorDialog::ShowAlphaChannel));
        EXPECT_TRUE(chooser->testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_EQ(chooser->currentColor(), QColor(255, 0, 0));
        // RGB 0x12,0x34,0x56 is stored as 0x563412. The stored value keeps red in the low byte and
        // blue in the high byte, so the bytes are reversed against QColor's hex order.
        chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
        return int(QDialog::Accepted);
    });
    editor.Edit(row.get());
    EXPECT_EQ(script.Runs, 1);
    EXPECT_EQ(row->Value, QString::number(0x563412));
}

TEST(ColorEditor, ChooserCancelledOrConfirmedUnchangedLeavesTheValue)
{
    TunColorEditor editor;
    auto row = IntegerRow("TColor", "255");
    {
        ScriptedDialog script([](QWidget* dialog) {
            // A colour set in a rejected dialog must be discarded.
            qobject_cast<QColorDialog*>(dialog)->setCurrentColor(Qt::green);
            return int(QDialog::Rejected);
        });
        editor.Edit(row.get());
        EXPECT_EQ(script.Runs, 1);
    }
    EXPECT_EQ(row->Value, "255");
    // OK without a new choice keeps a system colour a system colour.
    row->Value = QString::number(clBtnFace);
    {
        // The script leaves the chooser as it opened. The editor must then keep clBtnFace's stored
        // value instead of replacing it with an RGB form.
        ScriptedDialog script([](QWidget*) { return int(QDialog::Accepted); });
        editor.Edit(row.get());
        EXPECT_EQ(script.Runs, 1);
    }
    EXPECT_EQ(row->Value, QString::number(clBtnFace));
    // Text that is no number opens nothing.
    row->Value = "clBtnFace";
    // This script must never run. Edit parses Value before any dialog is created, so Runs stays 0.
    ScriptedDialog script([](QWidget*) { return int(QDialog::Accepted); });
    EXPECT_EQ(ConvertErrorOf([&] { editor.Edit(row.get()); }), "'clBtnFace' is not a valid integer value");
    EXPECT_EQ(script.Runs, 0);
    EXPECT_EQ(row->Value, "clBtnFace");
}

// ---------------------------------------------------------------- cursor editor

TEST(CursorEditor, ServesTCursorAndListsTheIdentifiers)
{
    TunCursorEditor editor;
    EXPECT_EQ(editor.GetTypeName(), "TCursor");
    EXPECT_EQ(editor.GetPropName(), "");
    EXPECT_EQ(editor.GetTypeKind(), tkInteger);
    auto row = IntegerRow("TCursor", "0");
    row->Values->Add("left over");
    editor.GetValues(row.get());
    // 21 identifiers, in the same order as CursorIdentList(), with crDefault first and crSizeAll
    // last.
    ASSERT_EQ(row->Values->Count(), 21);
    EXPECT_EQ(row->Values->ToStringList(), CursorIdentList());
    EXPECT_EQ(row->Values->Get(0), "crDefault");
    EXPECT_EQ(row->Values->Get(20), "crSizeAll");
}

TEST(CursorEditor, TextOfAValue)
{
    TunCursorEditor editor;
    // Only values with an identifier are named. -1, -5 and 7 have none and show as plain decimal,
    // with no "$" form.
    const std::pair<const char*, const char*> cases[] = {
        {"-1", "-1"}, {"-5", "-5"}, {"0", "crDefault"}, {"-21", "crHandPoint"}, {"-22", "crSizeAll"}, {"7", "7"},
    };
    for (const auto& [value, text] : cases) {
        auto row = IntegerRow("TCursor", value);
        QString shown;
        editor.GetText(row.get(), shown);
        EXPECT_EQ(shown, text) << value;
    }
    auto row = IntegerRow("TCursor", "crArrow");
    QString shown;
    EXPECT_EQ(ConvertErrorOf([&] { editor.GetText(row.get(), shown); }), "'crArrow' is not a valid integer value");
}

TEST(CursorEditor, TypedIdentifiersAndNumbersAreCutToSixteenBits)
{
    TunCursorEditor editor;
    // The result is a qint16, so typed numbers wrap modulo 65536. 40000 - 65536 = -25536, 65536
    // becomes 0, -32769 becomes 32767, and "$FFFF" becomes -1. Identifiers resolve to their
    // values, so crHandPoint gives -21.
    const std::pair<const char*, qint16> cases[] = {
        {"crHandPoint", -21}, {"40000", -25536}, {"-4", -4},   {"$FFFF", -1},
        {"65536", 0},         {"32767", 32767},  {"-32769", 32767}, {"crDefault", 0},
    };
    for (const auto& [typed, value] : cases) {
        auto row = IntegerRow("TCursor", typed);
        QVariant v;
        editor.SetValue(row.get(), v);
        EXPECT_EQ(v.metaType(), QMetaType::fromType<qint16>()) << typed;
        EXPECT_EQ(v.toInt(), value) << typed;
        EXPECT_EQ(row->Value, QString::number(value)) << typed;
    }
    // "1.5" is rejected like an unknown name, since only integers parse, and it gets the same
    // integer error message.
    for (const char* bad : {"crHand", "hand", "", "1.5"}) {
        auto row = IntegerRow("TCursor", bad);
        QVariant v;
        EXPECT_EQ(ConvertErrorOf([&] { editor.SetValue(row.get(), v); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(bad));
        EXPECT_FALSE(v.isValid());
        EXPECT_EQ(row->Value, bad);
    }
}

TEST(CursorEditor, DialogOpensOnTheValueAndOkTakesTheChosenCursor)
{
    TunCursorEditor editor;
    auto row = IntegerRow("TCursor", "-21");
    ScriptedDialog script([](QWidget* widget) {
        auto* dialog = qobject_cast<TfUnCursorEditor*>(widget);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return 0;
        // The dialog opens filled with all 21 identifiers and set to the stored -21. The combo
        // shows crHandPoint and the panel already has the pointing-hand shape before any input.
        EXPECT_EQ(dialog->ComboBox1->count(), 21);
        EXPECT_EQ(dialog->ComboBox1->currentText(), "crHandPoint");
        EXPECT_EQ(dialog->Panel1->cursor().shape(), Qt::PointingHandCursor);
        // The user picks crIBeam from the list and presses OK.
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->ComboBox1->setFocus();
        const int from = dialog->ComboBox1->currentIndex();
        const int to = dialog->ComboBox1->findText("crIBeam");
        // Presses Key_Up once for each step from the current index down to crIBeam's index. This
        // only reaches crIBeam if crIBeam comes before crHandPoint in the list.
        for (int i = from; i > to; --i)
            QTest::keyClick(dialog->ComboBox1, Qt::Key_Up);
        EXPECT_EQ(dialog->ComboBox1->currentText(), "crIBeam");
        EXPECT_EQ(dialog->Panel1->cursor().shape(), Qt::IBeamCursor);
        // BitBtn1 is OK. The click must close the dialog with a result that the script returns as
        // the modal result.
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        return dialog->result();
    });
    editor.Edit(row.get());
    EXPECT_EQ(script.Runs, 1);
    // The chosen crIBeam is stored as its value, -4.
    EXPECT_EQ(row->Value, "-4");
}

TEST(CursorEditor, CancelOrNoChoiceLeavesTheValue)
{
    TunCursorEditor editor;
    auto row = IntegerRow("TCursor", "-21");
    {
        ScriptedDialog script([](QWidget* widget) {
            // static_cast relies on the dialog being a TfUnCursorEditor, which the previous test
            // checked with qobject_cast.
            auto* dialog = static_cast<TfUnCursorEditor*>(widget);
            dialog->ComboBox1->setCurrentIndex(dialog->ComboBox1->findText("crIBeam"));
            dialog->show();
            // BitBtn2 is Cancel, so the changed selection must not reach Value.
            QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
            return dialog->result();
        });
        editor.Edit(row.get());
        EXPECT_EQ(script.Runs, 1);
    }
    EXPECT_EQ(row->Value, "-21");
    // A value without identifier selects nothing; OK then keeps it.
    row->Value = "-1";
    {
        ScriptedDialog script([](QWidget* widget) {
            auto* dialog = static_cast<TfUnCursorEditor*>(widget);
            // -1 has no identifier, so no combo item is chosen and no cursor is set on the panel.
            EXPECT_EQ(dialog->ComboBox1->currentIndex(), -1);
            EXPECT_FALSE(dialog->Panel1->testAttribute(Qt::WA_SetCursor));
            return int(QDialog::Accepted);
        });
        editor.Edit(row.get());
        EXPECT_EQ(script.Runs, 1);
    }
    EXPECT_EQ(row->Value, "-1");
}

TEST(CursorDialog, LayoutAndEveryCursorOnTheTestPanel)
{
    TfUnCursorEditor dialog;
    EXPECT_EQ(dialog.windowTitle(), "The are cursors");
    EXPECT_EQ(dialog.size(), QSize(456, 272));
    // Equal minimum and maximum sizes make the dialog fixed-size.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.Label1->text(), "Cursors :");
    EXPECT_EQ(dialog.Label2->text(), "Color of the panel for test :");
    EXPECT_EQ(dialog.Panel1->text(), "Test panel");
    EXPECT_EQ(dialog.Panel1->frameShadow(), QFrame::Sunken);
    EXPECT_FALSE(dialog.ComboBox1->isEditable());
    EXPECT_EQ(dialog.ComboBox1->maxVisibleItems(), 16);
    EXPECT_EQ(dialog.BitBtn1->text(), "OK");
    EXPECT_EQ(dialog.BitBtn2->text(), "Cancel");
    // The colour box lists standard, extended and system colours.
    EXPECT_EQ(dialog.ColorBox1->Style(), TColorBoxStyle({cbStandardColors, cbExtendedColors, cbSystemColors}));

    // A dialog built on its own has an empty combo, so the test adds the identifiers that the
    // editor puts in when it opens the dialog.
    dialog.ComboBox1->addItems(CursorIdentList());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Every child must lie wholly inside the dialog at its fixed size.
    for (QWidget* w : {static_cast<QWidget*>(dialog.Label1), static_cast<QWidget*>(dialog.ComboBox1),
                       static_cast<QWidget*>(dialog.Label2), static_cast<QWidget*>(dialog.ColorBox1),
                       static_cast<QWidget*>(dialog.Panel1), static_cast<QWidget*>(dialog.BitBtn1),
                       static_cast<QWidget*>(dialog.BitBtn2)})
        EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->metaObject()->className();

    // Each identifier chosen with the keyboard gives the panel its own Qt shape.
    dialog.ComboBox1->setCurrentIndex(0);
    // Starts at index 0 and steps down one item per Key_Down. Iteration i checks entry i of
    // CursorIdents() by name and compares the panel's shape with CursorToShape of that entry's
    // value, so the combo order must match CursorIdents().
    dialog.ComboBox1->setFocus();
    for (int i = 0; i < dialog.ComboBox1->count(); ++i) {
        if (i > 0)
            QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
        const TIdentMapEntry& entry = CursorIdents()[size_t(i)];
        ASSERT_EQ(dialog.ComboBox1->currentText(), entry.Name);
        EXPECT_EQ(dialog.Panel1->cursor().shape(), CursorToShape(TCursor(entry.Value))) << entry.Name;
    }
    EXPECT_EQ(CursorToShape(crHandPoint), Qt::PointingHandCursor);
    EXPECT_EQ(CursorToShape(crIBeam), Qt::IBeamCursor);
}

TEST(CursorDialog, TheColourBoxColoursTheTestPanel)
{
    TfUnCursorEditor dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // FormShow selects the panel's colour.
    EXPECT_EQ(dialog.ColorBox1->Selected(), clBtnFace);
    EXPECT_EQ(dialog.PanelColor(), clBtnFace);
    dialog.ColorBox1->setFocus();
    dialog.ColorBox1->SetSelected(clMaroon);  // selection by the program changes nothing
    EXPECT_EQ(dialog.PanelColor(), clBtnFace);
    // One Key_Down from clMaroon selects the next entry, clGreen. Only this user change recolours
    // the panel.
    QTest::keyClick(dialog.ColorBox1, Qt::Key_Down);
    EXPECT_EQ(dialog.ColorBox1->Selected(), clGreen);
    EXPECT_EQ(dialog.PanelColor(), clGreen);
    // Grabbing the panel checks the painted pixel, with green at 0x80, not just the stored colour.
    const QImage shot = dialog.Panel1->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0x80, 0));
}

// ---------------------------------------------------------------- through the designer

namespace {

// A panel on a designer, with rows built as the inspector builds them and
// committed as it commits them.
class LiveEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing ReportedErrors() lets each test see only its own messages. The panel gets the
        // designer as owner and parent, and the wait for exposure lets later grabs capture painted
        // pixels.
        ReportedErrors().clear();
        designer = Create<TfDesigner>(nullptr);
        designer->Widget()->show();
        panel = new TPanel(designer);
        panel->SetName("Panel1");
        panel->SetParent(designer);
        panel->SetBounds(10, 10, 100, 60);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer->Widget()));
    }
    // Only the designer is deleted here; the panel is not deleted separately.
    void TearDown() override { delete designer; }

    std::unique_ptr<TUnPropertyDesc> Row(const QString& propName)
    {
        // Fills the row from the panel's property info, as the inspector does: name, type and kind
        // from the info, and Value from the property's current text.
        const TPropInfo* prop = GetPropInfo(panel, propName);
        auto desc = std::make_unique<TUnPropertyDesc>();
        desc->PropName = prop->Name;
        desc->TypeName = prop->PropType->Name;
        desc->Kind = prop->PropType->Kind;
        desc->Instance = panel;
        desc->Value = GetPropValueText(panel, prop);
        // HasEditor is set when the designer finds an editor for the row, and only then does the
        // dispatcher fill the value list.
        desc->HasEditor = designer->FindPropertyEditor(desc.get()) != nullptr;
        if (desc->HasEditor)
            designer->EditorGetValues(desc.get());
        return desc;
    }

    QString Shown(TUnPropertyDesc* desc)
    {
        // Starts from the raw value, so a row without an editor shows it unchanged; the dispatcher
        // may replace it with the editor's text.
        QString text = desc->Value;
        designer->EditorGetText(desc, text);
        return text;
    }

    // Enter in the value box of a row with an editor; a rejected text is
    // reported and the row goes back to the component's value.
    void Commit(TUnPropertyDesc* desc, const QString& typed)
    {
        // An exception leaving the lambda goes to Guard; the tests then read its message from
        // ReportedErrors().
        Guard([&] {
            try {
                // Value holds the typed text while the dispatcher parses it. The variant's decimal
                // text is then written to the property.
                desc->Value = typed;
                QVariant v;
                designer->EditorSetValue(desc, v);
                desc->Value = v.toString();
                SetPropValueText(panel, desc->PropName, desc->Value);
            } catch (...) {
                // On failure the row is reloaded from the component before the exception is
                // rethrown, so the row never keeps rejected text.
                desc->Value = GetPropValueText(panel, desc->PropName);
                throw;
            }
            // After success the row is re-read from the component, so it shows what the property
            // actually stored, such as a wrapped cursor value.
            desc->Value = GetPropValueText(panel, desc->PropName);
        });
    }

    // Samples a pixel inside the panel's rendered image to check the painted colour.
    QColor PanelPixel() const { return panel->Widget()->grab().toImage().pixelColor(8, 8); }

    TfDesigner* designer = nullptr;
    TPanel* panel = nullptr;
    TempConfig config;
};

}  // namespace

TEST_F(LiveEditorTest, ColourRowListsNamesAndRepaintsTheControl)
{
    auto row = Row("Color");
    EXPECT_TRUE(row->HasEditor);
    EXPECT_EQ(row->Values->ToStringList(), ColorIdentList());
    EXPECT_EQ(Shown(row.get()), "clBtnFace");

    // Picking "clRed" from the value list.
    Commit(row.get(), "clRed");
    // "clRed" is committed as decimal 255, and Shown turns it back into the name.
    EXPECT_EQ(row->Value, "255");
    EXPECT_EQ(Shown(row.get()), "clRed");
    EXPECT_EQ(PanelPixel(), QColor(Qt::red));
    // "$FF00" is 0x00FF00, green in the middle byte, which is named clLime.
    Commit(row.get(), "$FF00");
    EXPECT_EQ(Shown(row.get()), "clLime");
    EXPECT_EQ(PanelPixel(), QColor(0, 255, 0));
    Commit(row.get(), "$123456");
    EXPECT_EQ(Shown(row.get()), "$00123456");
    EXPECT_TRUE(ReportedErrors().isEmpty());

    // Bad text: the message, nothing changed, the row shows the old value.
    Commit(row.get(), "clReddish");
    EXPECT_EQ(ReportedErrors(), QStringList{"'clReddish' is not a valid integer value"});
    // The property keeps 0x123456 from the last successful commit.
    EXPECT_EQ(GetPropValueText(panel, "Color"), QString::number(0x123456));
    EXPECT_EQ(Shown(row.get()), "$00123456");
}

TEST_F(LiveEditorTest, ColourChooserThroughTheDispatcher)
{
    auto row = Row("Color");
    {
        ScriptedDialog script([](QWidget* dialog) {
            qobject_cast<QColorDialog*>(dialog)->setCurrentColor(QColor(0, 0, 255));
            return int(QDialog::Accepted);
        });
        // EditorEdit changes only the row; the property changes through the Commit that follows.
        designer->EditorEdit(row.get());
        // The inspector commits what the dialog left in the row.
        Commit(row.get(), row->Value);
    }
    EXPECT_EQ(Shown(row.get()), "clBlue");
    EXPECT_EQ(PanelPixel(), QColor(0, 0, 255));
    // Cancelled: the following commit writes the same value.
    designer->EditorEdit(row.get());
    // The ScriptedDialog scope has ended, so this dialog runs under the previous runner. The
    // commit writes back the unchanged blue value.
    Commit(row.get(), row->Value);
    EXPECT_EQ(GetPropValueText(panel, "Color"), QString::number(clBlue));
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

TEST_F(LiveEditorTest, CursorRowsSetTheControlsCursor)
{
    // The Cursor and DragCursor rows both find the cursor editor, and each shows its own default:
    // crDefault and crDrag.
    for (const auto& [name, shown] : {std::pair{"Cursor", "crDefault"}, std::pair{"DragCursor", "crDrag"}}) {
        auto row = Row(name);
        EXPECT_TRUE(row->HasEditor) << name;
        EXPECT_EQ(row->Values->ToStringList(), CursorIdentList());
        EXPECT_EQ(Shown(row.get()), shown);
    }
    auto row = Row("Cursor");
    Commit(row.get(), "crHandPoint");
    EXPECT_EQ(row->Value, "-21");
    EXPECT_EQ(Shown(row.get()), "crHandPoint");
    Commit(row.get(), "40000");
    // 40000 wraps to -25536 in the property. That value has no identifier, so it shows as a
    // number.
    EXPECT_EQ(GetPropValueText(panel, "Cursor"), "-25536");
    EXPECT_EQ(Shown(row.get()), "-25536");
    Commit(row.get(), "-1");
    EXPECT_EQ(Shown(row.get()), "-1");
    EXPECT_TRUE(ReportedErrors().isEmpty());
    Commit(row.get(), "pointer");
    EXPECT_EQ(ReportedErrors(), QStringList{"'pointer' is not a valid integer value"});
    // The rejected text leaves the row at the last good value, -1.
    EXPECT_EQ(row->Value, "-1");

    // The dialog through the dispatcher, then the inspector's commit.
    ScriptedDialog script([](QWidget* widget) {
        // The script only changes the selection and returns Accepted, without showing the dialog.
        auto* dialog = static_cast<TfUnCursorEditor*>(widget);
        dialog->ComboBox1->setCurrentIndex(dialog->ComboBox1->findText("crIBeam"));
        return int(QDialog::Accepted);
    });
    designer->EditorEdit(row.get());
    Commit(row.get(), row->Value);
    // The dialog's crIBeam reaches the panel only through the commit, as -4.
    EXPECT_EQ(GetPropValueText(panel, "Cursor"), "-4");
    EXPECT_EQ(Shown(row.get()), "crIBeam");
}

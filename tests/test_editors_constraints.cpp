// The constraints editor, driven as the inspector's "..." button drives it:
// Edit with a row whose value is the object's address, the dialog scripted
// through the modal seam with real mouse and key input.
#include "editordialogs.h"

#include "editors/TunConstraintsEditor.h"
#include "editors/UnConstraintsEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/colorbox.h"
#include "platform/spinedit.h"
#include "platform/stdctrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// ---------------------------------------------------------------- constraints

class ConstraintsEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new TForm(nullptr);
        button = new TButton(form);
        button->SetParent(form);
        // The 200-pixel width is the value the Cancel pass later expects to survive, and the one a
        // typed MaxWidth of 50 must cut down.
        button->SetBounds(10, 10, 200, 100);
        // The row names the button's own constraints object, so an Edit that leaves desc.Value
        // alone writes straight into the button.
        ClassRow(desc, QStringLiteral("Constraints"), QStringLiteral("TSizeConstraints"), button->Constraints());
    }
    void TearDown() override { delete form; }
    TSizeConstraints* constraints() const { return button->Constraints(); }
    // Listed in the same order as SpinEdit1 to SpinEdit4 and the dialog's labels, so a case's
    // typed texts and its expected results line up by index.
    QList<int> Values() const
    {
        return {constraints()->MaxHeight(), constraints()->MaxWidth(), constraints()->MinHeight(), constraints()->MinWidth()};
    }

    TForm* form = nullptr;
    TButton* button = nullptr;
    TUnPropertyDesc desc;
    TunConstraintsEditor editor;
};

}  // namespace

TEST_F(ConstraintsEditorTest, ServesTSizeConstraintsAndOffersNoChoices)
{
    EXPECT_EQ(editor.GetTypeName(), "TSizeConstraints");
    EXPECT_EQ(editor.GetPropName(), "");
    EXPECT_EQ(editor.GetTypeKind(), tkClass);
    // A leftover entry shows that GetValues empties the list and does not merely add nothing: a
    // class editor offers no drop-down choices.
    desc.Values->Add(QStringLiteral("stale"));
    editor.GetValues(&desc);
    EXPECT_EQ(desc.Values->Count(), 0);
}

TEST_F(ConstraintsEditorTest, ShowsTheFourLimitsAndOkUnchangedChangesNothing)
{
    // The script runs once the dialog is shown modally; Runs counts those shows, and Dialog is
    // null again once the dialog has been freed.
    Scripted<TfUnConstraintsEditor> script([](TfUnConstraintsEditor* d) {
        EXPECT_EQ(d->windowTitle(), "Constraints");
        EXPECT_EQ(d->size(), QSize(347, 138));
        EXPECT_EQ(QStringList({d->Label1->text(), d->Label2->text(), d->Label3->text(), d->Label4->text()}),
                  QStringList({"Max Height :", "Max Width :", "MinHeight :", "Min Width :"}));
        for (TSpinEdit* spin : {d->SpinEdit1, d->SpinEdit2, d->SpinEdit3, d->SpinEdit4})
            EXPECT_EQ(spin->Text(), "0");
        ClickOk(d);
    });
    int changes = 0;
    // A standalone object, reached only through the address in desc.Value, shows that Edit works
    // on whatever object the value names. The counter proves that OK with every box still at 0
    // fires no change.
    TSizeConstraints alone;
    alone.OnChange = [&](TObject*) { ++changes; };
    desc.Value = ObjectToText(&alone);
    editor.Edit(&desc);
    EXPECT_EQ(script.Runs, 1);
    EXPECT_TRUE(script.Dialog.isNull()) << "the dialog is freed";
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(QList<int>({alone.MaxHeight(), alone.MaxWidth(), alone.MinHeight(), alone.MinWidth()}), QList<int>({0, 0, 0, 0}));
}

TEST_F(ConstraintsEditorTest, OkWritesInOrderThroughTheObjectsOwnRules)
{
    // Typed MaxHeight, MaxWidth, MinHeight, MinWidth, and what the object
    // holds after each is written in that order.
    const struct {
        // Texts typed into the four boxes, in dialog order, and the four values read back
        // afterwards.
        const char* typed[4];
        QList<int> result;
    } cases[] = {
        {{"50", "0", "100", "0"}, {100, 0, 100, 0}},   // the minimum raises the maximum written before it
        {{"0", "80", "0", "120"}, {0, 120, 0, 120}},
        {{"100", "90", "50", "40"}, {100, 90, 50, 40}},
        {{"abc", "", "-5", "7x"}, {0, 0, 0, 0}},       // no integer reads as 0; the object refuses negatives
        {{"$20", "70000", "0", "0"}, {32, 70000, 0, 0}},
    };
    // Worked cases: in the first, MaxHeight 50 is written first, and then MinHeight 100 lifts it
    // to 100. In the fifth, "$20" reads as hexadecimal 32, and 70000 is kept as it is. In the
    // fourth, texts with no integer become 0 and the object refuses -5.
    for (const auto& c : cases) {
        TSizeConstraints none;
        // Assigning from a default object resets all four limits to 0, so a case never starts from
        // the previous case's result.
        constraints()->Assign(&none);
        Scripted<TfUnConstraintsEditor> script([&](TfUnConstraintsEditor* d) {
            const TSpinEdit* spins[] = {d->SpinEdit1, d->SpinEdit2, d->SpinEdit3, d->SpinEdit4};
            for (int i = 0; i < 4; ++i)
                TypeInto(const_cast<TSpinEdit*>(spins[i]), QString::fromLatin1(c.typed[i]));
            ClickOk(d);
        });
        editor.Edit(&desc);
        EXPECT_EQ(Values(), c.result) << c.typed[0] << " " << c.typed[1] << " " << c.typed[2] << " " << c.typed[3];
        // After OK the row's value still names the same object, written back in the same text
        // form.
        EXPECT_EQ(desc.Value, ObjectToText(constraints()));
    }
}

TEST_F(ConstraintsEditorTest, OkConstrainsTheControlAtOnceAndCancelChangesNothing)
{
    // A preset MinHeight shows that the dialog opens with the current limits and that neither pass
    // disturbs a field the user left alone.
    constraints()->SetMinHeight(20);
    // Cancel runs first, so the OK pass starts from the untouched state the Cancel pass had to
    // leave behind.
    for (const bool ok : {false, true}) {
        Scripted<TfUnConstraintsEditor> script([&](TfUnConstraintsEditor* d) {
            EXPECT_EQ(d->SpinEdit3->Text(), "20");
            TypeInto(d->SpinEdit2, QStringLiteral("50"));
            ok ? ClickOk(d) : ClickCancel(d);
        });
        editor.Edit(&desc);
        EXPECT_EQ(script.Runs, 1);
        EXPECT_EQ(Values(), ok ? QList<int>({0, 50, 20, 0}) : QList<int>({0, 0, 20, 0}));
        EXPECT_EQ(button->Width(), ok ? 50 : 200);
        // The limit is checked on the wrapped widget as well as on the Width property, because OK
        // must resize the real control at once.
        EXPECT_EQ(button->Widget()->width(), ok ? 50 : 200);
    }
}

TEST_F(ConstraintsEditorTest, AFieldTheObjectRejectsStopsTheWritingThere)
{
    TSizeConstraints alone;
    alone.SetMinWidth(5);
    // The handler throws only once MinHeight has become 13, the third field written, so the test
    // can see where writing stops.
    alone.OnChange = [&](TObject*) {
        if (alone.MinHeight() == 13)
            throw EInvalidOperation(QStringLiteral("MinHeight 13 is refused"));
    };
    desc.Value = ObjectToText(&alone);
    Scripted<TfUnConstraintsEditor> script([](TfUnConstraintsEditor* d) {
        TypeInto(d->SpinEdit1, QStringLiteral("30"));
        TypeInto(d->SpinEdit2, QStringLiteral("40"));
        TypeInto(d->SpinEdit3, QStringLiteral("13"));
        TypeInto(d->SpinEdit4, QStringLiteral("9"));
        ClickOk(d);
    });
    // Edit must let the object's exception through; reaching ADD_FAILURE means it returned
    // normally.
    try {
        editor.Edit(&desc);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "MinHeight 13 is refused");
    }
    // The dialog is freed even when OK ends in an exception.
    EXPECT_TRUE(script.Dialog.isNull()) << "the dialog is freed";
    EXPECT_EQ(alone.MaxHeight(), 30);
    EXPECT_EQ(alone.MaxWidth(), 40);
    // MinWidth is written after MinHeight, so the typed 9 never arrives.
    EXPECT_EQ(alone.MinWidth(), 5) << "fields after the refused one keep their values";
}

TEST_F(ConstraintsEditorTest, ABadValueRaisesTheConversionErrorBeforeAnyDialog)
{
    // If the dialog ever opened, the script would click OK, and Runs would no longer be 0.
    Scripted<TfUnConstraintsEditor> script([](TfUnConstraintsEditor* d) { ClickOk(d); });
    desc.Value = QStringLiteral("12ab");
    try {
        editor.Edit(&desc);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'12ab' is not a valid integer value");
    }
    // A live object of another class is refused with the same kind of error as a malformed
    // address.
    desc.Value = ObjectToText(button->Font());
    EXPECT_THROW(editor.Edit(&desc), EConvertError);
    EXPECT_EQ(script.Runs, 0);
}

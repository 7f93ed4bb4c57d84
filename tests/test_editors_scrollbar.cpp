// The scroll bar editor, driven as the inspector's "..." button drives it:
// Edit with a row whose value is the object's address, the dialog scripted
// through the modal seam with real mouse and key input. The editor is the one
// the running designer registered, so its rule for the designer's active
// editor is seen as the program sees it.
#include "editordialogs.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "editors/TunConstraintsEditor.h"
#include "editors/TunFontEditor.h"
#include "editors/TunScrollBarEditor.h"
#include "editors/UnScrollBarEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/colorbox.h"
#include "platform/spinedit.h"
#include "platform/stdctrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// An editor that counts the refreshes it is asked for.
class CountingEditor : public TUnEditorProperty {
public:
    // Only Refresh does anything: it counts its calls, so a test can see whether the designer
    // still reaches this editor.
    QString GetTypeName() override { return QStringLiteral("TMenuItem"); }
    QString GetPropName() override { return {}; }
    TTypeKind GetTypeKind() override { return tkClass; }
    void Refresh() override { ++Refreshes; }
    void GetValues(TUnPropertyDesc*) override {}
    void GetText(TUnPropertyDesc*, QString&) override {}
    void SetValue(TUnPropertyDesc*, QVariant&) override {}
    void Edit(TUnPropertyDesc*) override {}
    int Refreshes = 0;
};

// The program's three windows; the editor under test is the designer's.
class ScrollBarEditorTest : public ::testing::Test {
protected:
    // The editor under test is the one the designer registered, found through its FScrollBarEditor
    // slot. desc is filled as a row for the HorzScrollBar property, naming the horizontal bar made
    // here.
    void SetUp() override
    {
        ReportedErrors().clear();
        pm = new TfUnProjectManager;
        designer = fDesigner;
        ASSERT_NE(designer, nullptr);
        editor = dynamic_cast<TunScrollBarEditor*>(designer->FScrollBarEditor);
        ASSERT_NE(editor, nullptr);
        bar = std::make_unique<TControlScrollBar>(sbHorizontal);
        ClassRow(desc, QStringLiteral("HorzScrollBar"), QStringLiteral("TControlScrollBar"), bar.get());
    }
    void TearDown() override
    {
        bar.reset();
        delete pm;
    }
    void Edit() { editor->Edit(&desc); }

    TfUnProjectManager* pm = nullptr;
    TfDesigner* designer = nullptr;
    TunScrollBarEditor* editor = nullptr;
    std::unique_ptr<TControlScrollBar> bar;
    TUnPropertyDesc desc;
    // The project manager is created in SetUp and deleted in TearDown, both while this member
    // exists. So the configuration lasts the manager's whole life.
    TempConfig config;
};

}  // namespace

TEST_F(ScrollBarEditorTest, TheDesignerRegistersTheThreeEditorsInTheirPlaces)
{
    EXPECT_NE(dynamic_cast<TunFontEditor*>(designer->FFontEditor), nullptr);
    EXPECT_NE(dynamic_cast<TunConstraintsEditor*>(designer->FConstraintsEditor), nullptr);
    for (TUnEditorProperty* e : {designer->FFontEditor, designer->FConstraintsEditor, designer->FScrollBarEditor})
        EXPECT_EQ(e->FDesigner, designer);
    // Font before constraints before scroll bar, as the registry orders them.
    const auto at = [&](TUnEditorProperty* e) { return std::find(designer->FEditors.begin(), designer->FEditors.end(), e); };
    EXPECT_LT(at(designer->FFontEditor), at(designer->FConstraintsEditor));
    EXPECT_LT(at(designer->FConstraintsEditor), at(designer->FScrollBarEditor));
    EXPECT_EQ(editor->GetTypeName(), "TControlScrollBar");
    EXPECT_EQ(editor->GetPropName(), "");
    EXPECT_EQ(editor->GetTypeKind(), tkClass);
    // The row gets a stale entry first. GetValues must leave Values empty, showing the list is
    // cleared, not just left unfilled.
    desc.Values->Add(QStringLiteral("stale"));
    editor->GetValues(&desc);
    EXPECT_EQ(desc.Values->Count(), 0);
}

TEST_F(ScrollBarEditorTest, ShowsEveryFieldAndOkWritesEveryFieldBack)
{
    // Every field is given a non-default value, so the dialog must show each of them.
    bar->SetButtonSize(17);
    bar->SetIncrement(12);
    bar->SetMargin(3);
    bar->SetRange(900);
    bar->SetPosition(40);
    bar->SetSmooth(true);
    bar->SetSize(19);
    bar->SetStyle(ssFlat);
    bar->SetThumbSize(21);
    bar->SetTracking(true);
    bar->SetVisible(false);
    Scripted<TfUnScrollBarEditor> script([&](TfUnScrollBarEditor* d) {
        EXPECT_EQ(d->windowTitle(), "ScrollBar");
        EXPECT_EQ(d->size(), QSize(418, 363));
        EXPECT_EQ(QStringList({d->Label1->text(), d->Label2->text(), d->Label3->text(), d->Label4->text(), d->Label5->text(),
                               d->Label6->text(), d->Label7->text(), d->Label8->text(), d->Label9->text()}),
                  QStringList({"ButtonSize :", "Color :", "Increment :", "Margin :", "Position :", "Range :", "Size :",
                               "Style :", "ThumbSize :"}));
        EXPECT_EQ(QStringList({d->CheckBox1->text(), d->CheckBox2->text(), d->CheckBox3->text(), d->CheckBox4->text()}),
                  QStringList({"ParentColor", "Smooth", "Tracking", "Visible"}));
        // The shown list follows the bar's fields, not the spin edits' numbers: SpinEdit7 holds
        // Size and SpinEdit6 holds ThumbSize.
        const QStringList shown = {d->SpinEdit1->Text(), d->SpinEdit2->Text(), d->SpinEdit3->Text(), d->SpinEdit4->Text(),
                                   d->SpinEdit5->Text(), d->SpinEdit7->Text(), d->ComboBox1->currentText(), d->SpinEdit6->Text()};
        EXPECT_EQ(shown, QStringList({"17", "12", "3", "40", "900", "19", "ssFlat", "21"}));
        // ParentColor starts ticked on a new bar. The colour box and FParentColorValue both hold
        // clBtnHighlight.
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_EQ(d->ColorBox1->Selected(), clBtnHighlight);
        EXPECT_EQ(d->FParentColorValue, clBtnHighlight);
        EXPECT_TRUE(d->CheckBox2->isChecked());
        EXPECT_TRUE(d->CheckBox3->isChecked());
        EXPECT_FALSE(d->CheckBox4->isChecked());
        // While the dialog is open, the editor is the designer's active editor and holds both the
        // form and the bar.
        EXPECT_EQ(designer->FActiveEditor, editor) << "the active editor while the dialog is open";
        EXPECT_EQ(editor->FForm, d);
        EXPECT_EQ(editor->FScrollBar, bar.get());

        // Values that need a trace: 70000 becomes 70000 - 65536 = 4464, and -1 becomes 65535.
        // Position 1500 is typed after Range 2000 but is written first, so the old range of 900
        // caps it. "oops" becomes 0. Combo index 2 is ssHotTrack. The clicks untick Smooth and
        // Tracking and tick Visible.
        TypeInto(d->SpinEdit1, "5");
        TypeInto(d->SpinEdit2, "70000");
        TypeInto(d->SpinEdit3, "-1");
        TypeInto(d->SpinEdit5, "2000");
        TypeInto(d->SpinEdit4, "1500");
        QTest::mouseClick(d->CheckBox2, Qt::LeftButton);
        TypeInto(d->SpinEdit7, "oops");
        d->ComboBox1->setCurrentIndex(2);
        TypeInto(d->SpinEdit6, "8");
        QTest::mouseClick(d->CheckBox3, Qt::LeftButton);
        QTest::mouseClick(d->CheckBox4, Qt::LeftButton);
        ClickOk(d);
    });
    Edit();
    EXPECT_EQ(script.Runs, 1);
    EXPECT_TRUE(script.Dialog.isNull()) << "the dialog is freed";
    EXPECT_EQ(bar->ButtonSize(), 5);
    EXPECT_EQ(bar->Increment(), 4464) << "the low 16 bits of 70000";
    EXPECT_EQ(bar->Margin(), 65535) << "the low 16 bits of -1, unsigned";
    EXPECT_TRUE(bar->ParentColor());
    // Position is written before Range, so the old range still bounds it.
    EXPECT_EQ(bar->Position(), 900);
    EXPECT_EQ(bar->Range(), 2000);
    EXPECT_FALSE(bar->Smooth());
    EXPECT_EQ(bar->Size(), 0) << "text that is no integer reads as 0";
    EXPECT_EQ(bar->Style(), ssHotTrack);
    EXPECT_EQ(bar->ThumbSize(), 8);
    EXPECT_FALSE(bar->Tracking());
    EXPECT_TRUE(bar->Visible());
    // After OK, the active editor, the form and the scroll bar are all cleared again. The row
    // still names the same bar.
    EXPECT_EQ(designer->FActiveEditor, nullptr);
    EXPECT_EQ(editor->FForm, nullptr);
    EXPECT_EQ(editor->FScrollBar, nullptr);
    EXPECT_EQ(desc.Value, ObjectToText(bar.get()));
}

// ParentColor is ticked exactly when the colour chosen equals the one the dialog opened with,
// clBtnHighlight. The last choice, lime, leaves it unticked, so OK writes lime as the colour.
TEST_F(ScrollBarEditorTest, ChoosingColoursTicksParentColorOnlyForTheColourItOpenedWith)
{
    ASSERT_TRUE(bar->ParentColor());
    Scripted<TfUnScrollBarEditor> script([&](TfUnScrollBarEditor* d) {
        Choose(d->ColorBox1, clRed);
        EXPECT_FALSE(d->CheckBox1->isChecked());
        Choose(d->ColorBox1, clBtnHighlight);
        EXPECT_TRUE(d->CheckBox1->isChecked());
        Choose(d->ColorBox1, clLime);
        EXPECT_FALSE(d->CheckBox1->isChecked());
        ClickOk(d);
    });
    Edit();
    EXPECT_FALSE(bar->ParentColor());
    EXPECT_EQ(bar->Color(), clLime);
}

TEST_F(ScrollBarEditorTest, WithParentColorUntickedBlackTicksItAndOkLeavesTheColourAlone)
{
    // Setting a colour turns ParentColor off. The opening colour recorded for ParentColor is then
    // 0, and choosing black, not the bar's red, is what ticks the box.
    bar->SetColor(clRed);
    ASSERT_FALSE(bar->ParentColor());
    Scripted<TfUnScrollBarEditor> script([&](TfUnScrollBarEditor* d) {
        EXPECT_FALSE(d->CheckBox1->isChecked());
        EXPECT_EQ(d->FParentColorValue, 0);
        Choose(d->ColorBox1, clNavy);
        EXPECT_FALSE(d->CheckBox1->isChecked());
        Choose(d->ColorBox1, clBlack);
        EXPECT_TRUE(d->CheckBox1->isChecked());
        ClickOk(d);
    });
    Edit();
    EXPECT_TRUE(bar->ParentColor());
    EXPECT_NE(bar->Color(), clBlack) << "Color is not written while ParentColor is ticked";
}

// Ticking ParentColor by hand leaves the colour box on red. Unticking it before OK leaves the
// bar's colour and ParentColor as they were.
TEST_F(ScrollBarEditorTest, TickingParentColorByHandChangesNothingElse)
{
    bar->SetColor(clRed);
    Scripted<TfUnScrollBarEditor> script([&](TfUnScrollBarEditor* d) {
        QTest::mouseClick(d->CheckBox1, Qt::LeftButton);
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_EQ(d->ColorBox1->Selected(), clRed);
        QTest::mouseClick(d->CheckBox1, Qt::LeftButton);
        ClickOk(d);
    });
    Edit();
    EXPECT_FALSE(bar->ParentColor());
    EXPECT_EQ(bar->Color(), clRed);
}

TEST_F(ScrollBarEditorTest, AColourTheBoxDoesNotListIsKeptOnOk)
{
    // 0x123456 is an RGB colour that the colour box does not list. It is still selected when the
    // dialog opens and written back unchanged on OK.
    const TColor unlisted = 0x123456;
    bar->SetColor(unlisted);
    Scripted<TfUnScrollBarEditor> script([&](TfUnScrollBarEditor* d) {
        EXPECT_FALSE(d->ColorBox1->Listed(unlisted));
        EXPECT_EQ(d->ColorBox1->Selected(), unlisted);
        TypeInto(d->SpinEdit1, "4");
        ClickOk(d);
    });
    Edit();
    EXPECT_EQ(bar->Color(), unlisted);
    EXPECT_FALSE(bar->ParentColor());
    EXPECT_EQ(bar->ButtonSize(), 4);
}

TEST_F(ScrollBarEditorTest, CancelChangesNothingAndLeavesNoActiveEditor)
{
    CountingEditor menuEditor;
    // An unrelated editor is made active first. The dialog replaces it, and closing the dialog
    // leaves no active editor at all rather than restoring this one.
    designer->FActiveEditor = &menuEditor;
    bar->SetRange(300);
    TControlScrollBar before(sbHorizontal);
    before.Assign(bar.get());
    int changes = 0;
    // Counts every change event on the bar. Cancel must write nothing, so the count stays 0.
    bar->OnChange = [&](TObject*) { ++changes; };
    Scripted<TfUnScrollBarEditor> script([&](TfUnScrollBarEditor* d) {
        EXPECT_EQ(designer->FActiveEditor, editor);
        TypeInto(d->SpinEdit5, "10");
        Choose(d->ColorBox1, clRed);
        QTest::mouseClick(d->CheckBox4, Qt::LeftButton);
        ClickCancel(d);
    });
    Edit();
    EXPECT_EQ(script.Runs, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bar->Range(), 300);
    EXPECT_TRUE(bar->ParentColor());
    EXPECT_TRUE(bar->Visible());
    // The menu editor that was active before is no longer reached.
    EXPECT_EQ(designer->FActiveEditor, nullptr);
    // Since the active editor is null, refreshing does not reach the counting editor.
    designer->RefreshActiveEditor();
    EXPECT_EQ(menuEditor.Refreshes, 0);
}

TEST_F(ScrollBarEditorTest, ABadValueRaisesTheConversionErrorAndLeavesNoActiveEditor)
{
    Scripted<TfUnScrollBarEditor> script([](TfUnScrollBarEditor* d) { ClickOk(d); });
    // A value that is not an integer fails before the dialog opens, so the script never runs. No
    // active editor is left behind.
    desc.Value = QStringLiteral("x1");
    try {
        Edit();
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'x1' is not a valid integer value");
    }
    EXPECT_EQ(script.Runs, 0);
    EXPECT_EQ(designer->FActiveEditor, nullptr);
    // Through the designer's dispatcher, as the inspector calls it.
    EXPECT_THROW(designer->EditorEdit(&desc), EConvertError);
    EXPECT_EQ(designer->FActiveEditor, nullptr);
}

TEST_F(ScrollBarEditorTest, AFieldTheObjectRejectsStopsTheWritingAndFreesTheDialog)
{
    // Setting Smooth to true makes the bar's change handler throw. The dialog's write-back stops
    // at that field.
    bar->OnChange = [&](TObject*) {
        if (bar->Smooth())
            throw EInvalidOperation(QStringLiteral("Smooth scrolling is refused"));
    };
    Scripted<TfUnScrollBarEditor> script([](TfUnScrollBarEditor* d) {
        TypeInto(d->SpinEdit1, "6");
        TypeInto(d->SpinEdit5, "50");
        QTest::mouseClick(d->CheckBox2, Qt::LeftButton);
        TypeInto(d->SpinEdit7, "9");
        QTest::mouseClick(d->CheckBox4, Qt::LeftButton);
        ClickOk(d);
    });
    try {
        Edit();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Smooth scrolling is refused");
    }
    EXPECT_TRUE(script.Dialog.isNull());
    EXPECT_EQ(designer->FActiveEditor, nullptr);
    // ButtonSize and Range are written before Smooth and keep the new values. Size and Visible
    // come after Smooth and stay as they were: Size stays 0 instead of 9, and Visible stays true
    // although its box was clicked. The dialog is freed and the active editor cleared even though
    // Edit threw.
    EXPECT_EQ(bar->ButtonSize(), 6);
    EXPECT_EQ(bar->Range(), 50);
    EXPECT_EQ(bar->Size(), 0) << "fields after the refused one keep their values";
    EXPECT_TRUE(bar->Visible());
}

TEST_F(ScrollBarEditorTest, TheDesignSurfaceShowsTheFormsScrollBarAtOnce)
{
    TUnPropertyDesc row;
    // A row for the design form's own horizontal scroll bar, not the test's bar.
    ClassRow(row, "HorzScrollBar", "TControlScrollBar", designer->HorzScrollBar());
    QScrollBar* horizontal = nullptr;
    // The horizontal scroll bar widget is found among the design widget's children. It is hidden
    // before the edit.
    for (QScrollBar* s : designer->Widget()->findChildren<QScrollBar*>())
        if (s->orientation() == Qt::Horizontal)
            horizontal = s;
    ASSERT_NE(horizontal, nullptr);
    EXPECT_FALSE(horizontal->isVisibleTo(designer->Widget()));
    Scripted<TfUnScrollBarEditor> script([](TfUnScrollBarEditor* d) {
        TypeInto(d->SpinEdit5, "3000");
        ClickOk(d);
    });
    // A range of 3000 makes the design surface's horizontal bar visible as soon as EditorEdit
    // returns, with no further refresh called.
    designer->EditorEdit(&row);
    EXPECT_EQ(designer->HorzScrollBar()->Range(), 3000);
    EXPECT_TRUE(horizontal->isVisibleTo(designer->Widget()));
}

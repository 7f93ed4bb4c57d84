// The property editors as the inspector drives them: the drop-down list,
// typed values and the "..." button of the real rows, with the dialogs
// scripted through the modal seam and the live component checked after.
#include "inspectorfixture.h"
#include "scriptedmodals.h"

#include "editors/TunMenuEditor.h"
#include "editors/UnConstraintsEditor.h"
#include "editors/UnCursorEditor.h"
#include "editors/UnFontEditor.h"
#include "editors/UnMenuEditor.h"
#include "editors/UnScrollBarEditor.h"
#include "editors/UnStringsEditor.h"
#include "platform/colorbox.h"
#include "platform/extctrls.h"
#include "platform/menus.h"
#include "platform/richedit.h"
#include "platform/spinedit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

namespace {

class InspectorEditorsTest : public InspectorTest {
protected:
    QString Shown(const QString& prop) { return oi->DisplayText(oi->FindProp(prop)); }

    // Clicks the row's "..." button as the user does.
    void ClickDots(const QString& prop)
    {
        // A failed ASSERT here only returns from this helper, so the calling test goes on and then
        // fails on its own later checks. The row is clicked first because the row's buttons only
        // become visible once it is selected.
        ClickRow(prop);
        ASSERT_TRUE(Parts(oi).sbSelect->isVisible()) << prop.toStdString();
        QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    }

    // Opens the row's drop-down list and clicks the item named text.
    void Pick(const QString& prop, const QString& text)
    {
        // The list is filled when sbDown is pressed, so the item is looked up only after the
        // click. It must match the text exactly.
        ClickRow(prop);
        ASSERT_TRUE(Parts(oi).sbDown->isVisible()) << prop.toStdString();
        QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
        ASSERT_TRUE(Parts(oi).lbEnumeration->isVisible());
        QListWidgetItem* item = Parts(oi).lbEnumeration->findItems(text, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << text.toStdString();
        // The item is scrolled into view first. visualItemRect of an item outside the viewport
        // lies outside it, so a click there would miss the list.
        Parts(oi).lbEnumeration->scrollToItem(item);
        QTest::mouseClick(Parts(oi).lbEnumeration->viewport(), Qt::LeftButton, {},
                          Parts(oi).lbEnumeration->visualItemRect(item).center());
    }

    // Samples one point inside the control's grabbed image. The tests compare it with the colour
    // just set, so a check covers the repaint and not only the property value.
    static QColor Pixel(TControl* control) { return control->Widget()->grab().toImage().pixelColor(8, 8); }

    // Shows a scripted dialog, as the modal loop would, before driving it.
    template <class T>
    static T* Opened(QWidget* dialog)
    {
        // dynamic_cast yields null when the scripted step meets a different dialog. The EXPECT
        // records that, and every caller then returns 0 without driving it. Showing the dialog and
        // waiting until it is exposed lets the script's clicks land on a mapped window.
        auto* result = dynamic_cast<T*>(dialog);
        EXPECT_NE(result, nullptr);
        if (result) {
            result->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(result));
        }
        return result;
    }
};

}  // namespace

// ---------------------------------------------------------------- Color

TEST_F(InspectorEditorsTest, ColourRowListsTheIdentifiersAndAPickRepaintsTheControl)
{
    auto* panel = Place<TPanel>();
    Inspect(panel);
    // A fresh panel's Color is shown as the identifier, not as its number.
    EXPECT_EQ(Shown("Color"), "clBtnFace");
    ClickRow("Color");
    EXPECT_EQ(Parts(oi).eValue->text(), "clBtnFace");
    // The colour row carries both the drop-down and the "..." button, because it has an editor.
    EXPECT_TRUE(Parts(oi).sbSelect->isVisible());
    // The list opens on the identifier the row shows, not on its number.
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    ASSERT_TRUE(Parts(oi).lbEnumeration->isVisible());
    ASSERT_NE(Parts(oi).lbEnumeration->currentItem(), nullptr);
    EXPECT_EQ(Parts(oi).lbEnumeration->currentItem()->text(), "clBtnFace");
    // The current item must also lie inside the viewport, so the list is both positioned and
    // scrolled on the shown value.
    EXPECT_TRUE(Parts(oi).lbEnumeration->viewport()->rect().intersects(
        Parts(oi).lbEnumeration->visualItemRect(Parts(oi).lbEnumeration->currentItem())));
    // A second press of sbDown closes the list again, so the Pick below opens it fresh.
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    ASSERT_FALSE(Parts(oi).lbEnumeration->isVisible());

    Pick("Color", "clRed");
    // The count and the order are read after Pick, while the list still holds its items. They must
    // equal ColorIdentList entry by entry.
    EXPECT_EQ(Parts(oi).lbEnumeration->count(), 52);
    EXPECT_EQ([&] {
        QStringList names;
        for (int i = 0; i < Parts(oi).lbEnumeration->count(); ++i)
            names << Parts(oi).lbEnumeration->item(i)->text();
        return names;
    }(), ColorIdentList());
    EXPECT_FALSE(Parts(oi).lbEnumeration->isVisible());
    EXPECT_EQ(panel->Color(), clRed);
    EXPECT_EQ(Shown("Color"), "clRed");
    EXPECT_EQ(Parts(oi).eValue->text(), "clRed");
    // Checks the painted colour, so the live control is known to have repainted with the picked
    // value.
    EXPECT_EQ(Pixel(panel), QColor(Qt::red));
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// Each case gives the text typed, the number stored and the text shown. "$FF" is parsed as hex
// 255, which equals clRed, so clRed is shown. 1193046 is 0x123456, which matches no identifier, so
// it is shown as "$00123456". "clbtnface" shows that identifiers are matched without regard to
// case.
TEST_F(InspectorEditorsTest, ColourTypedAsNumberOrIdentifierIsStored)
{
    auto* panel = Place<TPanel>();
    Inspect(panel);
    const struct {
        const char* Typed;
        QString Stored;
        const char* Shown;
    } cases[] = {
        {"$FF", "255", "clRed"},
        {"clLime", "65280", "clLime"},
        {"1193046", "1193046", "$00123456"},
        {"clbtnface", QString::number(qint64(clBtnFace)), "clBtnFace"},
    };
    // ClickRow before each entry puts the edit back on the Color row, since Enter has just
    // committed the previous value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        ClickRow("Color");
        TypeAndEnter(c.Typed);
        EXPECT_EQ(GetPropValueText(panel, "Color"), c.Stored);
        EXPECT_EQ(Shown("Color"), c.Shown);
        EXPECT_EQ(Parts(oi).eValue->text(), c.Shown);
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

TEST_F(InspectorEditorsTest, ColourRefusedTextIsReportedInAMessageBoxAndNothingChanges)
{
    auto* panel = Place<TPanel>();
    Inspect(panel);
    ClickRow("Color");
    TypeAndEnter("$FF");
    // Sets a known value first, so the test can prove that the refused text below leaves it
    // untouched.
    ASSERT_EQ(panel->Color(), clRed);

    // The handler is saved and cleared so that the refused text comes up as a QMessageBox that the
    // script can read. It is restored after the ScriptedModals scope closes.
    const auto handler = Application->OnException;
    Application->OnException = nullptr;
    QStringList shown;
    {
        ScriptedModals modals;
        // Only message boxes are recorded, but any dialog that does arrive is answered with Ok.
        modals.Then([&](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                shown << box->text();
            return int(QMessageBox::Ok);
        });
        ClickRow("Color");
        TypeAndEnter("nonsense");
    }
    Application->OnException = handler;
    EXPECT_EQ(shown, QStringList{"'nonsense' is not a valid integer value"});
    EXPECT_EQ(panel->Color(), clRed);
    EXPECT_EQ(Pixel(panel), QColor(Qt::red));
    // The row still holds "255" from the "$FF" typed above, so the bad text never reached the
    // stored Value.
    EXPECT_EQ(oi->FindProp("Color")->Value, "255");
    EXPECT_EQ(Shown("Color"), "clRed");
}

TEST_F(InspectorEditorsTest, ColourChooserFromTheRowCommitsOnOkAndKeepsTheValueOnCancel)
{
    auto* panel = Place<TPanel>();
    Inspect(panel);
    {
        ScriptedModals modals;
        // ChooseColour scripts the colour dialog to accept blue. Done() confirms the queued step
        // was actually used by a dialog opened from the row.
        modals.Then(ChooseColour(QColor(0, 0, 255)));
        ClickDots("Color");
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(panel->Color(), clBlue);
    EXPECT_EQ(Shown("Color"), "clBlue");
    EXPECT_EQ(Parts(oi).eValue->text(), "clBlue");
    EXPECT_EQ(Pixel(panel), QColor(0, 0, 255));

    {
        ScriptedModals modals;
        // A colour is set in the dialog but Rejected is returned, so the cancel path is tested
        // with a real change that must be dropped.
        modals.Then([](QWidget* dialog) {
            qobject_cast<QColorDialog*>(dialog)->setCurrentColor(Qt::green);
            return int(QDialog::Rejected);
        });
        ClickDots("Color");
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(panel->Color(), clBlue);
    EXPECT_EQ(Shown("Color"), "clBlue");
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// ---------------------------------------------------------------- Cursor

TEST_F(InspectorEditorsTest, CursorRowShowsTheIdentifierAndItsDialogCommitsOnOk)
{
    auto* button = Place<TButton>();
    Inspect(button);
    EXPECT_EQ(Shown("Cursor"), "crDefault");
    {
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = Opened<TfUnCursorEditor>(widget);
            if (!dialog)
                return 0;
            EXPECT_EQ(dialog->ComboBox1->currentText(), "crDefault");
            dialog->ComboBox1->setFocus();
            // Steps down with the keyboard until crIBeam is reached. The bound on count stops the
            // loop at the last item if crIBeam is missing, and the next expectation then fails.
            while (dialog->ComboBox1->currentText() != "crIBeam" &&
                   dialog->ComboBox1->currentIndex() + 1 < dialog->ComboBox1->count())
                QTest::keyClick(dialog->ComboBox1, Qt::Key_Down);
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            // The dialog's own result after the button click is what the modal loop receives, so
            // whether anything is committed depends on which button was pressed.
            return dialog->result();
        });
        ClickDots("Cursor");
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(button->Cursor(), crIBeam);
    EXPECT_EQ(Shown("Cursor"), "crIBeam");
    EXPECT_EQ(Parts(oi).eValue->text(), "crIBeam");

    // Cancel leaves the cursor.
    {
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = Opened<TfUnCursorEditor>(widget);
            if (!dialog)
                return 0;
            // Changes the selection before pressing BitBtn2, so a cursor that stays crIBeam shows
            // the change was discarded.
            dialog->ComboBox1->setCurrentIndex(dialog->ComboBox1->findText("crHandPoint"));
            QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
            return dialog->result();
        });
        ClickDots("Cursor");
    }
    EXPECT_EQ(button->Cursor(), crIBeam);
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// ---------------------------------------------------------------- Font

TEST_F(InspectorEditorsTest, FontDialogFromTheRowChangesTheControlsFont)
{
    auto* button = Place<TButton>();
    Inspect(button);
    EXPECT_EQ(Shown("Font"), "(TFont)");
    // ParentFont starts True. The check after OK shows that it flips once the font is edited.
    EXPECT_EQ(Shown("ParentFont"), "True");
    {
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = Opened<TfUnFontEditor>(widget);
            if (!dialog)
                return 0;
            EXPECT_FALSE(dialog->CheckBox1->isChecked());
            // The first check box turns on bold in the preview font before OK is pressed.
            QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
            EXPECT_TRUE(dialog->PreviewFont()->Style().Contains(fsBold));
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            return dialog->result();
        });
        ClickDots("Font");
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_TRUE(button->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(button->Widget()->font().bold());
    EXPECT_EQ(Shown("Font"), "(TFont)");
    // The font is the control's own now, and its row says so at once.
    EXPECT_EQ(Shown("ParentFont"), "False");

    // Cancel keeps the font.
    {
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = Opened<TfUnFontEditor>(widget);
            if (!dialog)
                return 0;
            // The second check box is clicked, then Cancel. Afterwards italic must be absent and
            // the bold from before kept.
            QTest::mouseClick(dialog->CheckBox2, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
            return dialog->result();
        });
        ClickDots("Font");
    }
    EXPECT_FALSE(button->Font()->Style().Contains(fsItalic));
    EXPECT_TRUE(button->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// ---------------------------------------------------------------- Lines and Items

TEST_F(InspectorEditorsTest, StringsEditorFromTheRowChangesTheLiveList)
{
    // Each case pairs a class with its string-list property: Lines for TMemo, Items for the three
    // others.
    const struct {
        const TClassInfo* Class;
        const char* Prop;
    } cases[] = {
        {TMemo::StaticClass(), "Lines"},
        {TListBox::StaticClass(), "Items"},
        {TComboBox::StaticClass(), "Items"},
        {TRadioGroup::StaticClass(), "Items"},
    };
    // Each control is placed 120 pixels to the right of the last, so the four do not overlap on
    // the design form.
    int x = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Prop);
        TControl* control = designer->CreateComponentAt(c.Class, x, 40);
        x += 120;
        ASSERT_NE(control, nullptr);
        Inspect(control);
        EXPECT_EQ(Shown(c.Prop), "(TStrings)");
        // TextToObject turns the row's value text into the live TStrings object. It is cleared so
        // the dialog starts empty and the result can be compared exactly with one and two.
        auto* strings = dynamic_cast<TStrings*>(TextToObject(GetPropValueText(control, c.Prop)));
        ASSERT_NE(strings, nullptr);
        strings->Clear();
        {
            ScriptedModals modals;
            modals.Then([](QWidget* widget) {
                auto* dialog = Opened<TfUnStringsEditor>(widget);
                if (!dialog)
                    return 0;
                dialog->RichEdit1->setFocus();
                QTest::keyClicks(dialog->RichEdit1, "one");
                // Return ends the first line, so the editor's text yields two entries.
                QTest::keyClick(dialog->RichEdit1, Qt::Key_Return);
                QTest::keyClicks(dialog->RichEdit1, "two");
                QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
                return dialog->result();
            });
            ClickDots(c.Prop);
            EXPECT_TRUE(modals.Done());
        }
        EXPECT_EQ(strings->ToStringList(), (QStringList{"one", "two"}));
        // Cancel keeps the lines.
        {
            ScriptedModals modals;
            modals.Then([](QWidget* widget) {
                auto* dialog = Opened<TfUnStringsEditor>(widget);
                if (!dialog)
                    return 0;
                // The dialog opens with the list's current lines. The "three" typed next must be
                // lost on Cancel.
                EXPECT_EQ(dialog->Lines(), (QStringList{"one", "two"}));
                QTest::keyClicks(dialog->RichEdit1, "three");
                QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
                return dialog->result();
            });
            ClickDots(c.Prop);
        }
        EXPECT_EQ(strings->ToStringList(), (QStringList{"one", "two"}));
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// ---------------------------------------------------------------- the menu editor

TEST_F(InspectorEditorsTest, MenuItemsRowOpensTheMenuEditorAndCaptionsTypedInTheInspectorShowAtOnce)
{
    auto* menu = Place<TMainMenu>();
    ASSERT_NE(menu, nullptr);
    Inspect(menu);
    // The root item has no name: the row shows the editor's text.
    EXPECT_EQ(Shown("Items"), "(Menu)");
    // The menu editor is taken from the designer. ModalDialogs is cleared so that an empty record
    // after the click shows the editor opened without a modal loop.
    auto* editor = dynamic_cast<TunMenuEditor*>(designer->FMenuEditor);
    ASSERT_NE(editor, nullptr);
    TfUnMenuEditor* form = editor->FForm;
    ModalDialogs().clear();
    ClickDots("Items");
    // Not modal: the window is up and nothing ran through the modal seam.
    ASSERT_TRUE(form->isVisible());
    EXPECT_TRUE(ModalDialogs().isEmpty());
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);

    // The Add action's tool button is clicked as a user would. It adds item N1, and the inspector
    // switches to that new item.
    QWidget* add = form->ToolBar1->widgetForAction(form->aAdd);
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(form->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(form->TreeView1->topLevelItem(0)->text(0), "N1");
    ASSERT_NE(oi->Component(), nullptr);
    EXPECT_EQ(oi->Component()->Name(), "N1");

    // Brings the inspector back before typing, since the menu editor window is up.
    ActivateInspector();
    ClickRow("Caption");
    TypeAndEnter("&File");
    // The caption typed in the inspector must appear at once both in the editor's tree and on the
    // live menu item.
    EXPECT_EQ(form->TreeView1->topLevelItem(0)->text(0), "&File");
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), "&File");
    EXPECT_TRUE(ReportedErrors().isEmpty());
    // Hides the non-modal form so it does not stay open after the test.
    form->hide();
}

// ---------------------------------------------------------------- Constraints, scroll bars, Icon

TEST_F(InspectorEditorsTest, ConstraintsDialogFromTheRowSetsTheLimits)
{
    auto* button = Place<TButton>();
    Inspect(button);
    EXPECT_EQ(Shown("Constraints"), "(TSizeConstraints)");
    ScriptedModals modals;
    modals.Then([](QWidget* widget) {
        auto* dialog = Opened<TfUnConstraintsEditor>(widget);
        if (!dialog)
            return 0;
        // SpinEdit2 starts at 0 and, as the expectations below show, sets MaxWidth. SpinEdit4 sets
        // MinWidth.
        EXPECT_EQ(dialog->SpinEdit2->Value(), 0);
        dialog->SpinEdit2->SetValue(300);
        dialog->SpinEdit4->SetValue(50);
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        return dialog->result();
    });
    ClickDots("Constraints");
    EXPECT_TRUE(modals.Done());
    EXPECT_EQ(button->Constraints()->MaxWidth(), 300);
    EXPECT_EQ(button->Constraints()->MinWidth(), 50);
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

TEST_F(InspectorEditorsTest, ScrollBarDialogFromTheDesignFormsRows)
{
    Inspect(designer);
    for (const char* prop : {"HorzScrollBar", "VertScrollBar"}) {
        SCOPED_TRACE(prop);
        // The bar under test is picked by the row name, so one script serves both rows.
        TControlScrollBar* bar = QString(prop) == "HorzScrollBar" ? designer->HorzScrollBar() : designer->VertScrollBar();
        EXPECT_EQ(Shown(prop), "(TControlScrollBar)");
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = Opened<TfUnScrollBarEditor>(widget);
            if (!dialog)
                return 0;
            // SpinEdit2 sets Increment, as the check after OK confirms for each bar.
            dialog->SpinEdit2->SetValue(24);
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            return dialog->result();
        });
        ClickDots(prop);
        EXPECT_TRUE(modals.Done());
        EXPECT_EQ(bar->Increment(), 24);
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

TEST_F(InspectorEditorsTest, IconRowOpensTheFileDialogAndCancelKeepsTheIcon)
{
    Inspect(designer);
    EXPECT_EQ(Shown("Icon"), "(TIcon)");
    // The icon's emptiness is read first, so the test holds whatever the designer's icon was.
    const bool emptyBefore = designer->Icon()->Empty();
    ScriptedModals modals;
    QString filter;
    modals.Then([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            filter = dialog->nameFilters().join(u';');
        return int(QDialog::Rejected);
    });
    ClickDots("Icon");
    EXPECT_TRUE(modals.Done());
    EXPECT_TRUE(filter.contains("*.ico")) << filter.toStdString();
    EXPECT_EQ(designer->Icon()->Empty(), emptyBefore);
    EXPECT_EQ(Shown("Icon"), "(TIcon)");
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

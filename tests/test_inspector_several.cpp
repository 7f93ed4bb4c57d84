// The inspector with several components at once: the stretch handle holds
// the controls Ctrl+clicked on the design surface, and the inspector shows
// and changes what they share. Driven through the running windows with real
// mouse and key events.
#include "inspectorfixture.h"
#include "scriptedmodals.h"

#include "designer/UnDesignHistory.h"
#include "editors/UnFontEditor.h"
#include "editors/UnStringsEditor.h"
#include "platform/richedit.h"
#include "platform/extctrls.h"
#include "platform/menus.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QMenu>
#include <QPushButton>

namespace {

class InspectorSeveralTest : public InspectorTest {
protected:
    QString Shown(const QString& prop) { return oi->DisplayText(oi->FindProp(prop)); }

    // Clicks a control on the design surface, with Ctrl to add it to the
    // selection.
    void ClickOnSurface(TControl* control, Qt::KeyboardModifiers mods = {})
    {
        designer->Widget()->activateWindow();
        QApplication::setActiveWindow(designer->Widget());
        QWidget* surface = designer->ClientWidget();
        const QPoint at = control->Parent()->ClientWidget()->mapTo(surface, QPoint(control->Left() + 3, control->Top() + 3));
        QTest::mousePress(surface, Qt::LeftButton, mods, at);
        QTest::mouseRelease(surface, Qt::LeftButton, mods, at);
        Settle();
    }
    // Selects the controls as a user does: a click on the first, Ctrl+click
    // on the others; then the inspector is the active window again.
    void SelectSeveral(const std::vector<TControl*>& controls)
    {
        // From nothing selected: a click on the surface's empty part.
        designer->Widget()->activateWindow();
        QApplication::setActiveWindow(designer->Widget());
        QTest::mouseClick(designer->ClientWidget(), Qt::LeftButton, {}, QPoint(500, 400));
        ClickOnSurface(controls.front());
        for (size_t i = 1; i < controls.size(); ++i)
            ClickOnSurface(controls[i], Qt::ControlModifier);
        ActivateInspector();
        Settle();
    }
    QString ListEntry() const { return Parts(oi).cbParentObjects->currentText(); }
    TDesignHistory* History() const { return designer->FHistory.get(); }
};

}  // namespace

// A table of values set on two buttons and a check box, and what the row of
// the three shows: a shared value, or nothing where they differ. Name and
// TabOrder are not offered; the component list tells how many are shown.
TEST_F(InspectorSeveralTest, SharedValuesShowAndDifferingValuesShowEmpty)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    auto* c = Place<TCheckBox>(20, 140);
    struct Case {
        const char* Prop;
        const char* A;
        const char* B;
        const char* C;
        const char* Shown;
    };
    const Case cases[] = {
        {"Caption", "Go", "Go", "Go", "Go"},
        {"Caption", "Go", "Stop", "Go", ""},
        {"Width", "90", "90", "90", "90"},
        {"Width", "90", "91", "90", ""},
        {"Enabled", "False", "False", "False", "False"},
        {"Enabled", "True", "False", "True", ""},
        {"Hint", "", "", "", ""},
        {"Cursor", "-21", "-21", "-21", "crHandPoint"},
        {"Cursor", "-21", "0", "-21", ""},
        {"Anchors", "akLeft,akTop", "akLeft,akTop", "akLeft,akTop", "akLeft,akTop"},
        {"Anchors", "akLeft,akTop", "akLeft", "akLeft,akTop", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.Prop) + " " + k.A + " " + k.B + " " + k.C);
        SetPropValueText(a, QString::fromLatin1(k.Prop), QString::fromLatin1(k.A));
        SetPropValueText(b, QString::fromLatin1(k.Prop), QString::fromLatin1(k.B));
        SetPropValueText(c, QString::fromLatin1(k.Prop), QString::fromLatin1(k.C));
        SelectSeveral({a, b, c});
        ASSERT_EQ(designer->FHandles->ChildCount(), 3);
        ASSERT_EQ(oi->Selection(), (std::vector<TComponent*>{a, b, c}));
        ASSERT_NE(oi->FindProp(QString::fromLatin1(k.Prop)), nullptr);
        EXPECT_EQ(Shown(QString::fromLatin1(k.Prop)), QString::fromLatin1(k.Shown));
        // The value box of the selected row shows the same.
        ClickRow(QString::fromLatin1(k.Prop));
        if (Parts(oi).eValue->isVisible() && QString::fromLatin1(k.Prop) != QLatin1String("Anchors")) {
            EXPECT_EQ(Parts(oi).eValue->text(), QString::fromLatin1(k.Shown));
        }
    }
    EXPECT_EQ(oi->FindProp(QStringLiteral("Name")), nullptr);
    EXPECT_EQ(oi->FindProp(QStringLiteral("TabOrder")), nullptr);
    // Only what all three publish: a check box's Checked is not a button's.
    EXPECT_EQ(oi->FindProp(QStringLiteral("Checked")), nullptr);
    EXPECT_EQ(oi->FindProp(QStringLiteral("Default")), nullptr);
    EXPECT_TRUE(oi->EventEntries().contains(QStringLiteral("OnClick: TNotifyEvent")));
    EXPECT_EQ(ListEntry(), QStringLiteral("3 components selected"));
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// Typed into the row and committed with Enter, a value goes to every
// selected control, as one step that Undo takes back whole.
TEST_F(InspectorSeveralTest, ACommitWritesAllAndUndoesInOneStep)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    auto* c = Place<TEdit>(20, 140);
    SelectSeveral({a, b, c});
    const int steps = History()->UndoCount();
    const int widths[] = {a->Width(), b->Width(), c->Width()};
    ClickRow(QStringLiteral("Width"));
    TypeAndEnter(QStringLiteral("120"));
    EXPECT_EQ(a->Width(), 120);
    EXPECT_EQ(b->Width(), 120);
    EXPECT_EQ(c->Width(), 120);
    EXPECT_EQ(Shown(QStringLiteral("Width")), QStringLiteral("120"));
    EXPECT_EQ(History()->UndoCount(), steps + 1);
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Change Width of 3 components"));
    // The stretch handle frames the controls where they are now.
    EXPECT_EQ(designer->FHandles->Width(), 120 + 5);

    // An enumeration picked from the row's list, the same way.
    ClickRow(QStringLiteral("Visible"));
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    QListWidgetItem* item = Parts(oi).lbEnumeration->findItems(QStringLiteral("False"), Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(Parts(oi).lbEnumeration->viewport(), Qt::LeftButton, {},
                      Parts(oi).lbEnumeration->visualItemRect(item).center());
    EXPECT_FALSE(a->Visible());
    EXPECT_FALSE(b->Visible());
    EXPECT_FALSE(c->Visible());
    EXPECT_EQ(History()->UndoCount(), steps + 2);

    pm->aUndo->trigger();
    pm->aUndo->trigger();
    EXPECT_EQ(a->Width(), widths[0]);
    EXPECT_EQ(b->Width(), widths[1]);
    EXPECT_EQ(c->Width(), widths[2]);
    EXPECT_TRUE(a->Visible() && b->Visible() && c->Visible());
    EXPECT_EQ(History()->UndoCount(), steps);
    pm->aRedo->trigger();
    EXPECT_EQ(a->Width(), 120);
    EXPECT_EQ(c->Width(), 120);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// A value one of them refuses is refused for all: each keeps its value.
TEST_F(InspectorSeveralTest, ARefusedValueChangesNone)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    SelectSeveral({a, b});
    const int steps = History()->UndoCount();
    ClickRow(QStringLiteral("Width"));
    TypeAndEnter(QStringLiteral("wide"));
    EXPECT_EQ(ReportedErrors().size(), 1);
    EXPECT_EQ(a->Width(), b->Width());
    EXPECT_NE(a->Width(), 0);
    EXPECT_EQ(History()->UndoCount(), steps);
    EXPECT_EQ(Parts(oi).eValue->text(), QStringLiteral("wide"));
}

// A refused value leaves no step open: the next change, of one component
// or of several, is a step of its own that Undo takes back.
TEST_F(InspectorSeveralTest, ARefusedValueLeavesNoStepOpenForTheNextChange)
{
    struct Case {
        const char* Name;
        bool NextOfSeveral;
    };
    const Case cases[] = {
        {"next change of one", false},
        {"next change of several", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        ReportedErrors().clear();
        auto* a = Place<TButton>(20, 20);
        auto* b = Place<TButton>(20, 80);
        auto* c = Place<TButton>(20, 140);
        SelectSeveral({a, b});
        ClickRow(QStringLiteral("Width"));
        TypeAndEnter(QStringLiteral("wide"));
        EXPECT_EQ(ReportedErrors().size(), 1);
        ReportedErrors().clear();
        if (k.NextOfSeveral)
            SelectSeveral({a, c});
        else {
            ClickOnSurface(c);
            ActivateInspector();
        }
        const int steps = History()->UndoCount();
        ClickRow(QStringLiteral("Caption"));
        TypeAndEnter(QStringLiteral("Go"));
        EXPECT_EQ(c->Caption(), QStringLiteral("Go"));
        EXPECT_EQ(History()->UndoCount(), steps + 1);
        pm->aUndo->trigger();
        Settle();
        EXPECT_EQ(c->Caption(), c->Name());
        EXPECT_EQ(a->Caption(), a->Name());
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
    }
}

// Enter in the empty value box of a row whose values differ, nothing typed,
// writes nothing: each control keeps its own value, and no message comes.
TEST_F(InspectorSeveralTest, EnterOnADifferingRowWithoutTypingWritesNothing)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    b->SetEnabled(false);
    b->SetWidth(99);
    b->SetCaption(QStringLiteral("Other"));
    SelectSeveral({a, b});
    const int steps = History()->UndoCount();
    for (const char* prop : {"Enabled", "Width", "Caption"}) {
        SCOPED_TRACE(prop);
        ClickRow(QString::fromLatin1(prop));
        ASSERT_EQ(Parts(oi).eValue->text(), QString());
        QTest::keyClick(Parts(oi).eValue, Qt::Key_Return);
        EXPECT_EQ(Shown(QString::fromLatin1(prop)), QString());
    }
    EXPECT_TRUE(a->Enabled());
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->Width(), 99);
    EXPECT_EQ(a->Caption(), QStringLiteral("Button1"));
    EXPECT_EQ(History()->UndoCount(), steps);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// The "..." editor starts from the first control's value; its OK writes
// every selected control, one step; Cancel writes none.
TEST_F(InspectorSeveralTest, AnEditorsOkWritesAllAndCancelNone)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    auto* c = Place<TLabel>(20, 140);
    b->Font()->SetStyle(TFontStyles{fsItalic});
    SelectSeveral({a, b, c});
    const int steps = History()->UndoCount();
    EXPECT_EQ(Shown(QStringLiteral("Font")), QStringLiteral("(TFont)"));
    const auto pressDots = [this] {
        ClickRow(QStringLiteral("Font"));
        ASSERT_TRUE(Parts(oi).sbSelect->isVisible());
        QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    };
    {
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = dynamic_cast<TfUnFontEditor*>(widget);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return 0;
            dialog->show();
            // From the first control's font: not italic, not bold.
            EXPECT_FALSE(dialog->CheckBox1->isChecked());
            EXPECT_FALSE(dialog->CheckBox2->isChecked());
            QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
            return dialog->result();
        });
        pressDots();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_FALSE(a->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(b->Font()->Style().Contains(fsItalic));
    EXPECT_EQ(History()->UndoCount(), steps);
    {
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = dynamic_cast<TfUnFontEditor*>(widget);
            if (!dialog)
                return 0;
            dialog->show();
            QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            return dialog->result();
        });
        pressDots();
        EXPECT_TRUE(modals.Done());
    }
    for (TControl* control : std::initializer_list<TControl*>{a, b, c}) {
        SCOPED_TRACE(control->Name().toStdString());
        EXPECT_EQ(GetPropValueText(control, QStringLiteral("ParentFont")), QStringLiteral("False"));
        EXPECT_TRUE(dynamic_cast<TFont*>(GetObjectProp(control, GetPropInfo(control, QStringLiteral("Font"))))
                        ->Style() == TFontStyles{fsBold});
    }
    EXPECT_EQ(Shown(QStringLiteral("ParentFont")), QStringLiteral("False"));
    EXPECT_EQ(History()->UndoCount(), steps + 1);
    pm->aUndo->trigger();
    EXPECT_FALSE(a->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(b->Font()->Style() == TFontStyles{fsItalic});
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// The colour dialog and the strings editor the same way: started from the
// first control's value, their OK goes to every selected control.
TEST_F(InspectorSeveralTest, ColourAndStringsEditorsWriteAll)
{
    auto* panel = Place<TPanel>(20, 20);
    auto* check = Place<TCheckBox>(20, 140);
    check->SetColor(clRed);
    SelectSeveral({panel, check});
    EXPECT_EQ(Shown(QStringLiteral("Color")), QString());
    {
        ScriptedModals modals;
        modals.Then(ChooseColour(QColor(0, 0, 255)));
        ClickRow(QStringLiteral("Color"));
        QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(panel->Color(), clBlue);
    EXPECT_EQ(check->Color(), clBlue);
    EXPECT_EQ(Shown(QStringLiteral("Color")), QStringLiteral("clBlue"));

    auto* first = Place<TMemo>(320, 20);
    auto* second = Place<TMemo>(320, 160);
    second->Lines()->SetStrings({QStringLiteral("old")});
    SelectSeveral({first, second});
    ASSERT_EQ(oi->Selection().size(), 2u);
    const int steps = History()->UndoCount();
    {
        ScriptedModals modals;
        modals.Then([](QWidget* widget) {
            auto* dialog = dynamic_cast<TfUnStringsEditor*>(widget);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return 0;
            dialog->show();
            EXPECT_EQ(dialog->Lines(), (QStringList{QStringLiteral("Memo1")}));
            dialog->RichEdit1->setFocus();
            QTest::keyClick(dialog->RichEdit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->RichEdit1, QStringLiteral("one"));
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            return dialog->result();
        });
        ClickRow(QStringLiteral("Lines"));
        QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(first->Lines()->ToStringList(), QStringList{QStringLiteral("one")});
    EXPECT_EQ(second->Lines()->ToStringList(), QStringList{QStringLiteral("one")});
    EXPECT_EQ(History()->UndoCount(), steps + 1);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// Bold when any of them differs from its default; "Reset to default" resets
// all of them, one step.
TEST_F(InspectorSeveralTest, ChangedValuesAreBoldAndResetTogether)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    b->SetHint(QStringLiteral("press"));
    SelectSeveral({a, b});
    const TUnPropertyDesc* hint = oi->FindProp(QStringLiteral("Hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(oi->IsChanged(hint));
    EXPECT_FALSE(oi->IsChanged(oi->FindProp(QStringLiteral("ShowHint"))));
    const int steps = History()->UndoCount();

    ScrollTo(QStringLiteral("Hint"));
    auto* menu = Parts(oi).PopupMenu1;
    const QPoint at(20, RowY(QStringLiteral("Hint")));
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Grid()->mapToGlobal(at));
    QApplication::sendEvent(Grid(), &event);
    ASSERT_TRUE(menu->isVisible());
    QAction* reset = menu->actions().value(0);
    ASSERT_EQ(reset->text(), QStringLiteral("Reset to default"));
    ASSERT_TRUE(reset->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reset).center());
    EXPECT_EQ(a->Hint(), QString());
    EXPECT_EQ(b->Hint(), QString());
    EXPECT_FALSE(oi->IsChanged(oi->FindProp(QStringLiteral("Hint"))));
    EXPECT_EQ(History()->UndoCount(), steps + 1);
    pm->aUndo->trigger();
    EXPECT_EQ(b->Hint(), QStringLiteral("press"));
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// A selected control freed while shown leaves the rows at once and the rest
// are shown; with one left the usual grid of that one comes back. Picking a
// real component from the list selects that one only.
TEST_F(InspectorSeveralTest, AFreedControlLeavesAndOneLeftIsShownAlone)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    auto* c = Place<TCheckBox>(20, 140);
    SelectSeveral({a, b, c});
    ASSERT_EQ(oi->FindProp(QStringLiteral("Checked")), nullptr);
    ClickRow(QStringLiteral("Caption"));

    delete b;
    // Painting and reading before the rest are shown anew touch no freed
    // control (the sanitizer build sees to that).
    Grid()->repaint();
    oi->RefreshValues();
    Settle();
    EXPECT_EQ(oi->Selection(), (std::vector<TComponent*>{a, c}));
    EXPECT_EQ(ListEntry(), QStringLiteral("2 components selected"));
    EXPECT_EQ(oi->SelectedProp(), QStringLiteral("Caption"));
    TypeAndEnter(QStringLiteral("Both"));
    EXPECT_EQ(a->Caption(), QStringLiteral("Both"));
    EXPECT_EQ(c->Caption(), QStringLiteral("Both"));

    delete c;
    Grid()->repaint();
    Settle();
    EXPECT_TRUE(oi->Selection().empty());
    EXPECT_EQ(oi->Component(), a);
    EXPECT_NE(oi->FindProp(QStringLiteral("Name")), nullptr);
    EXPECT_EQ(ListEntry(), QStringLiteral("Button1: TButton"));

    // Several again, then a real component picked from the list.
    auto* d = Place<TEdit>(20, 200);
    SelectSeveral({a, d});
    EXPECT_EQ(ListEntry(), QStringLiteral("2 components selected"));
    QComboBox* list = Parts(oi).cbParentObjects;
    const int entry = list->findText(QStringLiteral("Edit1: TEdit"));
    ASSERT_GE(entry, 0);
    list->setCurrentIndex(entry);
    emit list->activated(entry);
    Settle();
    EXPECT_TRUE(oi->Selection().empty());
    EXPECT_EQ(oi->Component(), d);
    EXPECT_EQ(designer->FHandles->ChildCount(), 1);
    EXPECT_EQ(designer->FHandles->GetChild(0), d);
    EXPECT_EQ(list->findText(QStringLiteral("2 components selected")), -1);
    EXPECT_NE(oi->FindProp(QStringLiteral("Name")), nullptr);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// Going back to one by a plain click on another control gives the usual grid of that one, and
// the designer's deletion of the selection clears the grid.
TEST_F(InspectorSeveralTest, APlainClickGoesBackToOneAndDeletingClears)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    auto* c = Place<TButton>(20, 140);
    Inspect(c);
    const QStringList single = PropNames();
    SelectSeveral({a, b});
    EXPECT_NE(PropNames(), single);
    // A plain click on a selected control keeps them all, for a drag.
    ClickOnSurface(a);
    EXPECT_EQ(oi->Selection().size(), 2u);
    ClickOnSurface(c);
    ActivateInspector();
    EXPECT_TRUE(oi->Selection().empty());
    EXPECT_EQ(oi->Component(), c);
    EXPECT_EQ(PropNames(), single);
    EXPECT_EQ(designer->FHandles->ChildCount(), 1);

    SelectSeveral({a, b});
    designer->DeleteControl(designer->FHandles->GetChild(0));
    Settle();
    EXPECT_TRUE(oi->Selection().empty());
    EXPECT_EQ(oi->Component(), nullptr);
    Grid()->repaint();
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// Delete takes every selected control, as Cut does, and the inspector
// holds on to none of them.
TEST_F(InspectorSeveralTest, DeleteTakesEverySelectedControl)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    auto* c = Place<TCheckBox>(20, 140);
    auto* kept = Place<TEdit>(200, 20);
    SelectSeveral({a, b, c});
    designer->Widget()->activateWindow();
    QApplication::setActiveWindow(designer->Widget());
    QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Delete);
    Settle();
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button1")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button2")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("CheckBox1")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Edit1")), kept);
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_TRUE(oi->Selection().empty());
    Grid()->repaint();
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// The filter and the keys work on the rows of several as on one.
TEST_F(InspectorSeveralTest, FilterAndKeysWorkWithSeveral)
{
    auto* a = Place<TButton>(20, 20);
    auto* b = Place<TButton>(20, 80);
    SelectSeveral({a, b});
    auto* filter = oi->findChild<QLineEdit*>(QStringLiteral("eFilter"));
    QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(filter, QStringLiteral("cap"));
    Settle();
    EXPECT_EQ(oi->ShownPropNames(), QStringList{QStringLiteral("Caption")});
    QTest::keyClick(filter, Qt::Key_Escape);
    Settle();
    ClickRow(QStringLiteral("Caption"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(oi->SelectedProp(), oi->ShownPropNames().value(oi->ShownPropNames().indexOf(QStringLiteral("Caption")) + 1));
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(oi->SelectedProp(), oi->ShownPropNames().value(0));
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

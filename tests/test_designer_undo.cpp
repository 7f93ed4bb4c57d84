// Undo and redo of design changes through the real windows: every kind of
// change taken back and done again, compared as the whole design text; the
// Edit menu's texts and shortcuts, the modified mark, the history's bound,
// and a step dropped because the design changed behind the history's back.
#include "undofixture.h"

namespace {

// One kind of change: the design it starts from, the change made through
// the windows, and the Edit menu's text for taking it back.
struct TChangeCase {
    const char* Name;
    std::function<void(UndoTest&)> Setup;
    std::function<void(UndoTest&)> Change;
    const char* UndoText;
};

void PrintTo(const TChangeCase& c, std::ostream* os) { *os << c.Name; }

class UndoChanges : public UndoTest, public ::testing::WithParamInterface<TChangeCase> {};

// A button, a panel holding an edit box and a label, a pop-up menu the
// button refers to.
void StartingDesign(UndoTest& t)
{
    auto* button = t.Place<TButton>(20, 20);
    auto* panel = t.Place<TPanel>(150, 60);
    panel->SetBounds(150, 60, 200, 150);
    t.Place<TEdit>(160, 70);
    t.Place<TLabel>(160, 120);
    auto* popup = t.Place<TPopupMenu>(400, 20);
    button->SetPopupMenu(popup);
}

TEST_P(UndoChanges, UndoGivesBackTheDesignBeforeAndRedoTheDesignAfter)
{
    const TChangeCase& c = GetParam();
    StartingDesign(*this);
    c.Setup(*this);
    const QByteArray before = Text();
    const int steps = History()->UndoCount();
    c.Change(*this);
    const QByteArray after = Text();
    ASSERT_NE(after, before);
    ASSERT_EQ(ReportedErrors(), QStringList());
    EXPECT_EQ(History()->UndoCount(), steps + 1) << "one step for the change";
    EXPECT_EQ(pm->aUndo->text(), QString::fromUtf8(c.UndoText));
    EXPECT_TRUE(pm->aUndo->isEnabled());
    EXPECT_FALSE(pm->aRedo->isEnabled());

    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(before));
    EXPECT_EQ(pm->aRedo->text(), QStringLiteral("Redo") + QString::fromUtf8(c.UndoText).mid(4));
    pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(after));
    // And once more each way: the step holds after being applied.
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(before));
    pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(after));
    EXPECT_EQ(ReportedErrors(), QStringList());
    // The inspector shows a component that is on the design.
    TComponent* shown = Inspector()->Component();
    EXPECT_TRUE(shown == designer || (shown && shown->Owner() == designer));
}

const auto kNothing = [](UndoTest&) {};

// A menu editor button pressed on a menu of items, the node named clicked
// first.
TChangeCase MenuCase(const char* name, const char* node, TAction* TfUnMenuEditor::*button, const char* undoText)
{
    return {name, [](UndoTest& t) { t.MenuWithItems(); },
            [node, button](UndoTest& t) {
                if (node)
                    t.ClickNode(QString::fromLatin1(node));
                t.MenuButton(t.MenuEditor()->*button);
            },
            undoText};
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoChanges,
    ::testing::Values(
        TChangeCase{"PlaceWithPaletteAndClick", kNothing,
                    [](UndoTest& t) {
                        t.Arm(TCheckBox::StaticClass());
                        t.Click(40, 250);
                    },
                    "Undo Place CheckBox1"},
        TChangeCase{"PlaceInsideAPanel", kNothing,
                    [](UndoTest& t) {
                        t.Arm(TButton::StaticClass());
                        t.Click(250, 150);
                    },
                    "Undo Place Button2"},
        TChangeCase{"PlaceANonVisualComponent", kNothing,
                    [](UndoTest& t) {
                        t.Arm(TMainMenu::StaticClass());
                        t.Click(450, 250);
                    },
                    "Undo Place MainMenu1"},
        TChangeCase{"DeleteAPanelWithItsControls",
                    [](UndoTest& t) { t.Select(t.Named<TPanel>(QStringLiteral("Panel1"))); },
                    [](UndoTest& t) { t.pm->aDelete->trigger(); }, "Undo Delete Panel1"},
        TChangeCase{"DeleteAReferredPopupMenu",
                    [](UndoTest& t) { t.Select(t.PanelOf(t.Named<TPopupMenu>(QStringLiteral("PopupMenu1")))); },
                    [](UndoTest& t) { t.pm->aDelete->trigger(); }, "Undo Delete PopupMenu1"},
        TChangeCase{"DeleteTheFirstOfSeveralSiblings",
                    [](UndoTest& t) {
                        t.Place<TButton>(20, 300);
                        t.Select(t.Named<TButton>(QStringLiteral("Button1")));
                    },
                    [](UndoTest& t) { t.pm->aDelete->trigger(); }, "Undo Delete Button1"},
        TChangeCase{"PasteACopiedButton",
                    [](UndoTest& t) {
                        t.Select(t.Named<TButton>(QStringLiteral("Button1")));
                        t.pm->aCopy->trigger();
                    },
                    [](UndoTest& t) { t.pm->aPaste->trigger(); }, "Undo Paste"},
        TChangeCase{"PasteAPanelWithItsControlsIntoAPanel",
                    [](UndoTest& t) {
                        t.Select(t.Named<TPanel>(QStringLiteral("Panel1")));
                        t.pm->aCopy->trigger();
                    },
                    [](UndoTest& t) { t.pm->aPaste->trigger(); }, "Undo Paste"},
        TChangeCase{"CutAReferredPopupMenu",
                    [](UndoTest& t) { t.Select(t.PanelOf(t.Named<TPopupMenu>(QStringLiteral("PopupMenu1")))); },
                    [](UndoTest& t) { t.pm->aCut->trigger(); }, "Undo Delete PopupMenu1"},
        TChangeCase{"BringToFront", [](UndoTest& t) { t.Select(t.Named<TButton>(QStringLiteral("Button1"))); },
                    [](UndoTest& t) { t.pm->aBringToFromt->trigger(); }, "Undo Bring To Front Button1"},
        TChangeCase{"SendToBack", [](UndoTest& t) { t.Select(t.Named<TPanel>(QStringLiteral("Panel1"))); },
                    [](UndoTest& t) { t.pm->aSendToBack->trigger(); }, "Undo Send To Back Panel1"},
        TChangeCase{"MoveByDrag", [](UndoTest& t) { t.Select(t.Named<TButton>(QStringLiteral("Button1"))); },
                    [](UndoTest& t) { t.Drag({25, 25}, {65, 45}); }, "Undo Move Button1"},
        TChangeCase{"ResizeByTheBottomRightSquare",
                    [](UndoTest& t) { t.Select(t.Named<TButton>(QStringLiteral("Button1"))); },
                    [](UndoTest& t) { t.DragBottomRightSquare({30, 20}); },
                    "Undo Resize Button1"},
        TChangeCase{"MoveANonVisualComponentsPanel",
                    [](UndoTest& t) { t.Select(t.PanelOf(t.Named<TPopupMenu>(QStringLiteral("PopupMenu1")))); },
                    [](UndoTest& t) { t.Drag({405, 25}, {445, 65}); }, "Undo Move PopupMenu1"},
        TChangeCase{"ArrowKey", [](UndoTest& t) { t.Select(t.Named<TEdit>(QStringLiteral("Edit1"))); },
                    [](UndoTest& t) { QTest::keyClick(t.designer->FHandles->Widget(), Qt::Key_Down); }, "Undo Move Edit1"},
        TChangeCase{"InspectorCaption", [](UndoTest& t) { t.Select(t.Named<TButton>(QStringLiteral("Button1"))); },
                    [](UndoTest& t) { t.TypeValue(QStringLiteral("Caption"), QStringLiteral("OK")); },
                    "Undo Change Button1.Caption"},
        TChangeCase{"InspectorAlignChangesTheBoundsWithIt",
                    [](UndoTest& t) { t.Select(t.Named<TPanel>(QStringLiteral("Panel1"))); },
                    [](UndoTest& t) { t.TypeValue(QStringLiteral("Align"), QStringLiteral("alClient")); },
                    "Undo Change Panel1"},
        TChangeCase{"InspectorRename", [](UndoTest& t) { t.Select(t.Named<TButton>(QStringLiteral("Button1"))); },
                    [](UndoTest& t) { t.TypeValue(QStringLiteral("Name"), QStringLiteral("OkButton")); },
                    "Undo Rename Button1"},
        TChangeCase{"InspectorReferenceCleared",
                    [](UndoTest& t) { t.Select(t.Named<TButton>(QStringLiteral("Button1"))); },
                    [](UndoTest& t) { t.TypeValue(QStringLiteral("PopupMenu"), QString()); },
                    "Undo Change Button1.PopupMenu"},
        TChangeCase{"InspectorOnTheForm", [](UndoTest& t) { t.Inspector()->InspectComponent(t.designer); },
                    [](UndoTest& t) { t.TypeValue(QStringLiteral("Caption"), QStringLiteral("Order form")); },
                    "Undo Change fDesigner.Caption"},
        TChangeCase{"FontEditorOk", [](UndoTest& t) { t.Select(t.Named<TButton>(QStringLiteral("Button1"))); },
                    [](UndoTest& t) {
                        t.FontDialogOk([](TfUnFontEditor* d) { QTest::mouseClick(d->CheckBox1, Qt::LeftButton); });
                    },
                    "Undo Change Button1"},
        MenuCase("MenuEditorAdd", nullptr, &TfUnMenuEditor::aAdd, "Undo Add N5"),
        MenuCase("MenuEditorAddChild", "N3", &TfUnMenuEditor::aAddChilde, "Undo Add Child N5"),
        MenuCase("MenuEditorDelete", "N1", &TfUnMenuEditor::aDelete, "Undo Delete N1"),
        MenuCase("MenuEditorUp", "N4", &TfUnMenuEditor::aUp, "Undo Move Up N4"),
        MenuCase("MenuEditorDown", "N2", &TfUnMenuEditor::aDown, "Undo Move Down N2")),
    [](const ::testing::TestParamInfo<TChangeCase>& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// Where Ctrl+Z and the redo keys act: the design's history in the three
// windows and the menu editor, the text box's own undo while one is typed
// into.
TEST_F(UndoTest, ShortcutsUndoAndRedoTheDesignButNotInATextBox)
{
    EXPECT_EQ(pm->aUndo->text(), QStringLiteral("Undo"));
    EXPECT_FALSE(pm->aUndo->isEnabled());
    EXPECT_EQ(pm->aRedo->text(), QStringLiteral("Redo"));
    EXPECT_FALSE(pm->aRedo->isEnabled());
    auto* button = Place<TButton>(20, 20);
    Select(button);
    const QByteArray placed = Text();
    QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Right);
    const QByteArray moved = Text();
    ASSERT_NE(moved, placed);

    // On the surface.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), placed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text(), moved);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), placed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Text(), moved);

    // In the inspector's value box, the box's own undo.
    TypeValue(QStringLiteral("Caption"), QStringLiteral("Go"));
    const QByteArray captioned = Text();
    ASSERT_EQ(button->Caption(), QStringLiteral("Go"));
    ASSERT_EQ(QApplication::focusWidget(), Parts(Inspector()).eValue);
    QTest::keyClick(Parts(Inspector()).eValue, Qt::Key_End);
    QTest::keyClicks(Parts(Inspector()).eValue, QStringLiteral("ne"));
    ASSERT_EQ(Parts(Inspector()).eValue->text(), QStringLiteral("Gone"));
    QTest::keyClick(Parts(Inspector()).eValue, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Parts(Inspector()).eValue->text(), QStringLiteral("Gone")) << "the box took back its typing";
    EXPECT_EQ(Text(), captioned) << "the design is as it was";
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Change Button1.Caption"));

    // In the project manager's window.
    ActivateWindow(pm);
    QTest::keyClick(pm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), moved);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(UndoTest, CtrlZInTheMenuEditorWindowUndoesItsLastAction)
{
    MenuWithItems();
    const QByteArray before = Text();
    ClickNode(QStringLiteral("N2"));
    MenuButton(MenuEditor()->aDelete);
    ASSERT_EQ(Nodes(), (QStringList{"N1", "N3", "N4"}));
    QTest::keyClick(MenuEditor()->TreeView1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Nodes(), (QStringList{"N1", "N2", "N3", "N4"})) << "the open editor shows the menu as it is";
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// After undo and redo the selection and the inspector show the design.
TEST_F(UndoTest, TheSelectionAndTheInspectorFollowUndoAndRedo)
{
    Arm(TButton::StaticClass());
    Click(40, 40);
    auto* button = Named<TButton>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    Select(button);
    pm->aDelete->trigger();
    ASSERT_EQ(Named<TButton>(QStringLiteral("Button1")), nullptr);
    const auto listed = [this](const QString& name) { return Parts(Inspector()).cbParentObjects->findText(name, Qt::MatchStartsWith) >= 0; };
    EXPECT_FALSE(listed(QStringLiteral("Button1")));

    pm->aUndo->trigger();
    button = Named<TButton>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(designer->FHandles->GetChild(0), button) << "the restored control is selected";
    EXPECT_EQ(Inspector()->Component(), button);
    EXPECT_TRUE(listed(QStringLiteral("Button1")));

    pm->aRedo->trigger();
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_EQ(Inspector()->Component(), designer);
    EXPECT_FALSE(listed(QStringLiteral("Button1")));

    // Undoing a caption shows it in the inspector's row.
    pm->aUndo->trigger();
    button = Named<TButton>(QStringLiteral("Button1"));
    TypeValue(QStringLiteral("Caption"), QStringLiteral("Go"));
    pm->aUndo->trigger();
    EXPECT_EQ(button->Caption(), QStringLiteral("Button1"));
    EXPECT_EQ(Inspector()->FindProp(QStringLiteral("Caption"))->Value, QStringLiteral("Button1"));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(UndoTest, TheModifiedMarkFollowsTheHistory)
{
    Place<TButton>(20, 20);
    document->SaveTo(FilePath(QStringLiteral("mark.fdesign")));
    EXPECT_FALSE(document->Modified());
    Select(Named<TButton>(QStringLiteral("Button1")));
    QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Right);
    EXPECT_TRUE(document->Modified());
    pm->aUndo->trigger();
    EXPECT_FALSE(document->Modified()) << "back at the state saved";
    EXPECT_EQ(StatusText(), QStringLiteral("mark.fdesign"));
    pm->aUndo->trigger();
    EXPECT_TRUE(document->Modified()) << "before the state saved";
    pm->aRedo->trigger();
    EXPECT_FALSE(document->Modified());
    pm->aRedo->trigger();
    EXPECT_TRUE(document->Modified());

    // Opening a design clears the history; it is not modified then.
    document->Open(FilePath(QStringLiteral("mark.fdesign")));
    EXPECT_FALSE(History()->CanUndo());
    EXPECT_FALSE(History()->CanRedo());
    EXPECT_FALSE(pm->aUndo->isEnabled());
    EXPECT_EQ(pm->aUndo->text(), QStringLiteral("Undo"));
    EXPECT_FALSE(document->Modified());
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(UndoTest, TheHistoryKeepsAtMostTheLimitFromTheSettings)
{
    EXPECT_EQ(History()->Limit(), 1000) << "the default";
    Stop();
    {
        TRegIniFile ini(kSettingsKey);
        ini.WriteInteger(QStringLiteral("Designer"), QStringLiteral("UndoLimit"), 3);
    }
    Start();
    EXPECT_EQ(History()->Limit(), 3);
    auto* button = Place<TButton>(20, 20);
    const QByteArray start = Text();
    Select(button);
    std::vector<QByteArray> states;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Down);
        states.push_back(Text());
    }
    EXPECT_EQ(History()->UndoCount(), 3);
    for (int i = 0; i < 3; ++i)
        pm->aUndo->trigger();
    EXPECT_EQ(Text(), states[1]) << "the three newest steps were taken back";
    EXPECT_FALSE(pm->aUndo->isEnabled());
    EXPECT_NE(Text(), start);
    for (int i = 0; i < 3; ++i)
        pm->aRedo->trigger();
    EXPECT_EQ(Text(), states[4]);

    // A limit that is no number of steps keeps the default.
    for (const char* bad : {"0", "-5", "many"}) {
        Stop();
        {
            TRegIniFile ini(kSettingsKey);
            ini.WriteString(QStringLiteral("Designer"), QStringLiteral("UndoLimit"), QString::fromLatin1(bad));
        }
        Start();
        EXPECT_EQ(History()->Limit(), 1000) << bad;
    }
}

// Changes made behind the history's back: the step that no longer fits is
// dropped with the history beyond it, and nothing of it is applied.
struct TBehindCase {
    const char* Name;
    // The change recorded, then the change the history does not see.
    std::function<void(UndoTest&)> Change;
    std::function<void(UndoTest&)> Behind;
};

void PrintTo(const TBehindCase& c, std::ostream* os) { *os << c.Name; }

class UndoBehindTheBack : public UndoTest, public ::testing::WithParamInterface<TBehindCase> {};

TEST_P(UndoBehindTheBack, TheStepIsDroppedWithTheHistoryBeforeItAndNothingIsApplied)
{
    const TBehindCase& c = GetParam();
    auto* button = Place<TButton>(20, 20);
    Place<TPanel>(150, 60);
    Select(button);
    QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Right);
    c.Change(*this);
    ASSERT_EQ(ReportedErrors(), QStringList());
    c.Behind(*this);
    const QByteArray now = Text();
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(now)) << "nothing was applied";
    ASSERT_EQ(ReportedErrors().size(), 1);
    EXPECT_TRUE(ReportedErrors().first().startsWith(QStringLiteral("Cannot undo"))) << ReportedErrors().first().toStdString();
    EXPECT_FALSE(History()->CanUndo()) << "the older steps are dropped too";
    EXPECT_FALSE(pm->aUndo->isEnabled());
    // The designer goes on working and recording.
    Place<TEdit>(300, 300);
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(now));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoBehindTheBack,
    ::testing::Values(
        TBehindCase{"MovedElsewhere",
                    [](UndoTest& t) { QTest::keyClick(t.designer->FHandles->Widget(), Qt::Key_Down); },
                    [](UndoTest& t) { t.Named<TButton>(QStringLiteral("Button1"))->SetLeft(300); }},
        TBehindCase{"PropertyChangedAgain",
                    [](UndoTest& t) { t.TypeValue(QStringLiteral("Caption"), QStringLiteral("Go")); },
                    [](UndoTest& t) { t.Named<TButton>(QStringLiteral("Button1"))->SetCaption(QStringLiteral("Stop")); }},
        TBehindCase{"DeletedComponentsNameTaken",
                    [](UndoTest& t) {
                        t.Select(t.Named<TPanel>(QStringLiteral("Panel1")));
                        t.pm->aDelete->trigger();
                    },
                    [](UndoTest& t) { t.Named<TButton>(QStringLiteral("Button1"))->SetName(QStringLiteral("Panel1")); }},
        TBehindCase{"PlacedComponentChanged",
                    [](UndoTest& t) {
                        t.Arm(TLabel::StaticClass());
                        t.Click(40, 300);
                    },
                    [](UndoTest& t) { t.Named<TLabel>(QStringLiteral("Label1"))->SetCaption(QStringLiteral("x")); }},
        TBehindCase{"PastedPairTheReferringOneChanged",
                    [](UndoTest& t) {
                        // A label and the edit box its FocusControl names,
                        // pasted as one step: undoing it deletes the edit
                        // box first, which clears the label's reference,
                        // then finds the label changed.
                        auto* edit = t.Place<TEdit>(20, 100);
                        auto* label = t.Place<TLabel>(20, 150);
                        label->SetFocusControl(edit);
                        t.designer->FHandles->Detach();
                        t.designer->FHandles->Attach(label);
                        t.designer->FHandles->Attach(edit);
                        t.pm->aCopy->trigger();
                        t.designer->FHandles->Detach();
                        t.pm->aPaste->trigger();
                        ASSERT_EQ(t.Named<TLabel>(QStringLiteral("Label2"))->FocusControl(), t.Named<TEdit>(QStringLiteral("Edit2")));
                    },
                    [](UndoTest& t) { t.Named<TLabel>(QStringLiteral("Label2"))->SetCaption(QStringLiteral("x")); }},
        TBehindCase{"ComponentGone",
                    [](UndoTest& t) { t.TypeValue(QStringLiteral("Caption"), QStringLiteral("Go")); },
                    [](UndoTest& t) { delete t.Named<TButton>(QStringLiteral("Button1")); }}),
    [](const ::testing::TestParamInfo<TBehindCase>& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// A control placed from the palette: its step leaves the control's entry to
// the design until the step is undone, which writes it. Undone after the
// changes made to it since were undone, and redone, it gives every state
// back, twice over, and holds no entry again once the control is back.
TEST_F(UndoTest, APlacingStepWrittenWhenFirstUndoneRoundTripsAfterLaterChanges)
{
    Place<TButton>(20, 20);
    std::vector<QByteArray> states{Text()};
    Arm(TLabel::StaticClass());
    Click(40, 250);
    states.push_back(Text());
    const size_t placing = size_t(History()->UndoCount() - 1);
    const auto placingPart = [&]() -> const TDesignAction& { return History()->UndoSteps()[placing].Actions.front(); };
    EXPECT_TRUE(placingPart().Folded);
    EXPECT_TRUE(placingPart().Before.isEmpty());
    Select(Named<TLabel>(QStringLiteral("Label1")));
    TypeValue(QStringLiteral("Caption"), QStringLiteral("Name:"));
    states.push_back(Text());
    QTest::keyClick(designer->FHandles->Widget(), Qt::Key_Right);
    states.push_back(Text());
    Arm(TEdit::StaticClass());
    Click(200, 250);
    states.push_back(Text());
    ASSERT_EQ(History()->UndoCount(), int(placing) + 4);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[i])) << "round " << round << ", state " << i;
            pm->aUndo->trigger();
        }
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states.front()));
        EXPECT_EQ(Named<TLabel>(QStringLiteral("Label1")), nullptr);
        for (size_t i = 1; i < states.size(); ++i) {
            pm->aRedo->trigger();
            EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[i])) << "round " << round << ", state " << i;
        }
        EXPECT_TRUE(placingPart().Folded);
        EXPECT_TRUE(placingPart().Before.isEmpty());
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A value typed into the inspector, then more changes: undoing them all
// and redoing them all gives the design at each end.
TEST_F(UndoTest, UndoAllAndRedoAllAcrossAnInspectorCommit)
{
    const QByteArray start = Text();
    Arm(TGroupBox::StaticClass());
    Click(100, 100);
    TypeValue(QStringLiteral("Caption"), QStringLiteral("A b"));
    Arm(TScrollBar::StaticClass());
    Click(120, 120);
    const QByteArray end = Text();
    ASSERT_EQ(History()->UndoCount(), 3);
    while (History()->CanUndo())
        pm->aUndo->trigger();
    EXPECT_EQ(Text(), start);
    while (History()->CanRedo())
        pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(end));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

}  // namespace

namespace {

// The step API other changes record themselves with (paste, cut, z-order):
// a z-order change and controls added in one step, each undone and redone
// as one.
TEST_F(UndoTest, TheStepApiRecordsZOrderChangesAndAddedControlsAsOneStep)
{
    auto* a = Place<TButton>(20, 20);
    Place<TButton>(40, 40);
    auto* panel = Place<TPanel>(200, 100);
    const QByteArray start = Text();
    {
        TDesignChange change(History(), QStringLiteral("Send To Back Panel1"));
        change.Reordering(panel);
        change.Reordering(a);
        panel->SendToBack();
        a->BringToFront();
        ASSERT_TRUE(change.Commit());
    }
    const QByteArray reordered = Text();
    ASSERT_NE(reordered, start);
    {
        // As a paste adds what it read: two controls, one inside the panel.
        TDesignChange change(History(), QStringLiteral("Paste"));
        auto* b = new TButton(designer);
        b->SetName(QStringLiteral("Pasted1"));
        b->SetParent(designer);
        auto* c = new TLabel(designer);
        c->SetName(QStringLiteral("Pasted2"));
        c->SetParent(panel);
        change.Added(b);
        change.Added(c);
        ASSERT_TRUE(change.Commit());
    }
    const QByteArray pasted = Text();
    EXPECT_EQ(pm->aUndo->text(), QStringLiteral("Undo Paste"));
    pm->aUndo->trigger();
    EXPECT_EQ(Text(), reordered);
    pm->aUndo->trigger();
    EXPECT_EQ(Text(), start);
    pm->aRedo->trigger();
    EXPECT_EQ(Text(), reordered);
    pm->aRedo->trigger();
    EXPECT_EQ(Text(), pasted);
    // A change that changed nothing records nothing.
    TDesignChange nothing(History(), QStringLiteral("Nothing"));
    nothing.Touch(a);
    EXPECT_FALSE(nothing.Commit());
    EXPECT_EQ(History()->UndoLabel(), QStringLiteral("Paste"));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

}  // namespace

namespace {

// The stretch handle starts a drag on a move with the left button held,
// also when the press went elsewhere: the step holds where the control lay
// when that drag began, not where an earlier drag left it.
TEST_F(UndoTest, ADragTheHandleStartsWithoutAPressRecordsWhereTheControlLay)
{
    auto* button = Place<TButton>(20, 20);
    const QRect start = button->BoundsRect();
    Select(button);
    Drag({25, 25}, {85, 65});
    ASSERT_NE(button->BoundsRect(), start);
    pm->aUndo->trigger();
    ASSERT_EQ(button->BoundsRect(), start);
    ASSERT_EQ(designer->FHandles->GetChild(0), button);
    QWidget* handle = designer->FHandles->Widget();
    const QPoint from = handle->mapFrom(Surface(), QPoint(25, 25)), to = from + QPoint(30, 40);
    for (const QPoint& at : {from, (from + to) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, at, handle->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
    const QRect moved = button->BoundsRect();
    ASSERT_NE(moved, start);
    pm->aUndo->trigger();
    EXPECT_EQ(button->BoundsRect(), start);
    pm->aRedo->trigger();
    EXPECT_EQ(button->BoundsRect(), moved);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A paste of a label and the edit box its FocusControl names: undoing the
// paste takes both away without finding the label changed, and redo brings
// the reference back.
TEST_F(UndoTest, UndoingAPasteOfAControlAndOneReferringToItTakesBothAway)
{
    auto* edit = Place<TEdit>(20, 20);
    auto* label = Place<TLabel>(20, 60);
    label->SetFocusControl(edit);
    const QByteArray start = Text();
    designer->FHandles->Detach();
    designer->FHandles->Attach(label);
    designer->FHandles->Attach(edit);
    pm->aCopy->trigger();
    designer->FHandles->Detach();
    pm->aPaste->trigger();
    const QByteArray pasted = Text();
    ASSERT_NE(pasted, start);
    ASSERT_EQ(History()->UndoLabel(), QStringLiteral("Paste"));
    pm->aUndo->trigger();
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(pasted));
}

// The form made narrow in the inspector shrinks a panel anchored on both
// sides as far as it goes; undo gives the panel its width back exactly.
TEST_F(UndoTest, UndoOfTheFormsWidthGivesAnchoredControlsTheirBoundsBack)
{
    auto* panel = Place<TPanel>(120, 20);
    panel->SetBounds(120, 20, 180, 100);
    panel->SetAnchors(TAnchors{akLeft, akTop, akRight});
    const QByteArray start = Text();
    Inspector()->InspectComponent(designer);
    TypeValue(QStringLiteral("Width"), QStringLiteral("91"));
    ASSERT_NE(Text(), start);
    const QByteArray narrow = Text();
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
    pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(narrow));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The form made narrower twice: the second time the anchored panel, at no
// width already, does not follow; undoing that leaves it so, and undoing
// the first gives it its width back.
TEST_F(UndoTest, UndoLeavesWhereTheyAreTheControlsTheChangeDidNotMove)
{
    auto* panel = Place<TPanel>(120, 20);
    panel->SetBounds(120, 20, 180, 100);
    panel->SetAnchors(TAnchors{akLeft, akTop, akRight});
    auto* memo = Place<TMemo>(20, 200);
    memo->SetBounds(20, 200, 300, 150);
    memo->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
    std::vector<QByteArray> states{Text()};
    Inspector()->InspectComponent(designer);
    for (const char* width : {"91", "60", "400"}) {
        TypeValue(QStringLiteral("Width"), QString::fromLatin1(width));
        states.push_back(Text());
        if (states.size() == 3) {
            ASSERT_EQ(panel->Width(), 0) << "the panel at no width";
        }
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
        pm->aUndo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[i - 1])) << "undoing width " << i;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        pm->aRedo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(states[i])) << "redoing width " << i;
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A panel of 200 x 120 placed at a point with a button placed in it.
std::pair<TPanel*, TButton*> PlaceHolding(UndoTest& t, QPoint at)
{
    auto* holder = t.Place<TPanel>(at.x(), at.y());
    holder->SetBounds(at.x(), at.y(), 200, 120);
    return {holder, t.Place<TButton>(at.x() + 20, at.y() + 20)};
}

// A resize with the stretch handle moves what follows the resized control:
// the aligned controls beside an aligned one, what an unaligned one holds
// anchored to its right. Undo gives them all their bounds back, redo takes
// them there again.
TEST_F(UndoTest, UndoOfAHandleResizeGivesWhatFollowedItsBoundsBack)
{
    auto* top = Place<TPanel>(20, 20);
    top->SetAlign(alTop);
    auto* side = Place<TPanel>(20, 200);
    side->SetAlign(alLeft);
    const auto [holder, inner] = PlaceHolding(*this, QPoint(400, 200));
    ASSERT_EQ(inner->Parent(), holder);
    inner->SetAnchors(TAnchors{akTop, akRight});
    // The aligns and anchors set here are where the history starts.
    History()->Clear();
    // The grab squares in the middle of the bottom edge and of the right
    // one, where no other control lies beneath.
    struct TCase {
        TControl* Resized;
        TControl* Follower;
        TGrabZone Zone;
        QPoint By;
    };
    for (const TCase& c : {TCase{top, side, gzBottom, {0, 20}}, TCase{holder, inner, gzRight, {30, 0}}}) {
        SCOPED_TRACE(c.Resized->Name().toStdString());
        Select(c.Resized);
        const QByteArray start = Text();
        const QRect followerAt = c.Follower->BoundsRect();
        TStretchHandle* h = designer->FHandles;
        DragSquare(c.Zone == gzBottom ? QPoint(h->Width() / 2, h->Height() - 3) : QPoint(h->Width() - 3, h->Height() / 2), c.Zone, c.By);
        ASSERT_NE(c.Follower->BoundsRect(), followerAt) << "the follower moved with it";
        const QByteArray resized = Text();
        pm->aUndo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(start));
        EXPECT_EQ(c.Follower->BoundsRect(), followerAt);
        pm->aRedo->trigger();
        EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(resized));
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// What a change of a control's bounds alone may move: its aligned siblings
// only while it is aligned itself, else only what it holds.
TEST_F(UndoTest, OnlyWhatABoundsChangeCanMoveIsNotedWithIt)
{
    auto* plain = Place<TButton>(20, 20);
    auto* right = Place<TButton>(220, 20);
    right->SetAnchors(TAnchors{akLeft, akTop, akRight});
    auto* top = Place<TPanel>(20, 120);
    top->SetAlign(alTop);
    auto* bottom = Place<TPanel>(20, 300);
    bottom->SetAlign(alBottom);
    const auto [holder, inner] = PlaceHolding(*this, QPoint(200, 200));
    ASSERT_EQ(inner->Parent(), holder);
    inner->SetAlign(alClient);
    auto noted = [&](TControl* control) {
        std::set<TControl*> set;
        for (const auto& [c, bounds] : History()->FollowersOfBounds(control))
            set.insert(c);
        return set;
    };
    EXPECT_EQ(noted(plain), std::set<TControl*>{});
    EXPECT_EQ(noted(right), std::set<TControl*>{});
    EXPECT_EQ(noted(holder), std::set<TControl*>{inner});
    std::set<TControl*> all;
    for (const auto& [c, bounds] : History()->FollowersOf(top))
        all.insert(c);
    EXPECT_EQ(noted(top), all);
    EXPECT_TRUE(all.count(bottom));
}

// What a change may move besides the component itself is noted with it;
// controls that keep their bounds whatever happens around them (placed at
// the left and top, not aligned, not sized by their content) are not, so
// that a key press among thousands of them notes nothing else.
TEST_F(UndoTest, OnlyControlsThatCanFollowAChangeAreNotedWithIt)
{
    auto* moved = Place<TButton>(20, 20);
    auto* plain = Place<TButton>(120, 20);
    auto* right = Place<TButton>(220, 20);
    right->SetAnchors(TAnchors{akLeft, akTop, akRight});
    auto* top = Place<TPanel>(20, 120);
    top->SetAlign(alTop);
    auto* label = Place<TLabel>(20, 240);
    auto* fixedLabel = Place<TLabel>(120, 240);
    fixedLabel->SetAutoSize(false);
    std::set<TControl*> noted;
    for (const auto& [control, bounds] : History()->FollowersOf(moved))
        noted.insert(control);
    const std::set<TControl*> expected{right, top, label};
    EXPECT_EQ(noted, expected);
    (void)plain;
}

}  // namespace

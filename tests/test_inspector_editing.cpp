// Editing values in the inspector with real keys and clicks: typed text,
// bad input, sets, class rows, double clicks, the drop-down and set lists,
// the "..." button, and the Events page's method declarations.
#include "inspectorfixture.h"

#include "platform/extctrls.h"
#include "platform/menus.h"

namespace {

// A component with a set whose member names contain one another.
enum TEdge { eTop, eTopLeft, eLeft };
struct TEdgeHolder : public TComponent {
    explicit TEdgeHolder(TComponent* owner) : TComponent(owner) {}
    static const TTypeInfo* EdgeSet()
    {
        static const TTypeInfo* element = MakeEnumType("TEdge", {"eTop", "eTopLeft", "eLeft"});
        static const TTypeInfo* set = MakeSetType("TEdges", element);
        return set;
    }
    static const TClassInfo* StaticClass()
    {
        static const TClassInfo info(QStringLiteral("TEdgeHolder"), TComponent::StaticClass(), &FdConstruct<TEdgeHolder>, [] {
            TPropInfo p;
            p.Name = QStringLiteral("Edges");
            p.PropType = EdgeSet();
            p.GetOrd = [](TObject* o) { return qint64(static_cast<TEdgeHolder*>(o)->Bits); };
            p.SetOrd = [](TObject* o, qint64 v) { static_cast<TEdgeHolder*>(o)->Bits = unsigned(v); };
            return std::vector<TPropInfo>{p};
        }());
        return &info;
    }
    const TClassInfo* ClassInfo() const override { return StaticClass(); }
    unsigned Bits = 0;
};

// A component with a reference to any component.
struct TLinkHolder : public TComponent {
    explicit TLinkHolder(TComponent* owner) : TComponent(owner) {}
    static const TClassInfo* StaticClass()
    {
        static const TClassInfo info(QStringLiteral("TLinkHolder"), TComponent::StaticClass(), &FdConstruct<TLinkHolder>, [] {
            static const TTypeInfo* type = MakeClassType("TComponent", &TComponent::StaticClass);
            TPropInfo p;
            p.Name = QStringLiteral("Link");
            p.PropType = type;
            p.GetObj = [](TObject* o) -> TObject* { return static_cast<TLinkHolder*>(o)->Link; };
            p.SetObj = [](TObject* o, TObject* v) { static_cast<TLinkHolder*>(o)->Link = dynamic_cast<TComponent*>(v); };
            return std::vector<TPropInfo>{p};
        }());
        return &info;
    }
    const TClassInfo* ClassInfo() const override { return StaticClass(); }
    TComponent* Link = nullptr;
};

QStringList CheckedItems(QListWidget* list)
{
    QStringList checked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            checked << list->item(i)->text();
    return checked;
}

}  // namespace

// Typing into the Caption row and pressing Enter writes the component, the row's stored Value and
// the value box at once, and after the commit the box's whole text is left selected.
TEST_F(InspectorTest, TypingACaptionAndEnterRenamesTheButtonOnTheSurface)
{
    auto* button = Place<TButton>();
    designer->FHandles->Attach(button);
    Inspect(button);
    ClickRow("Caption");
    TypeAndEnter("Hello");
    EXPECT_EQ(button->Caption(), "Hello");
    EXPECT_EQ(oi->FindProp("Caption")->Value, "Hello");
    EXPECT_EQ(Parts(oi).eValue->text(), "Hello");
    EXPECT_EQ(Parts(oi).eValue->selectedText(), "Hello");

    // The stretch handle follows a new position and size.
    const QRect before = designer->FHandles->BoundsRect();
    ClickRow("Left");
    TypeAndEnter(QString::number(button->Left() + 30));
    ClickRow("Width");
    TypeAndEnter(QString::number(button->Width() + 20));
    EXPECT_EQ(designer->FHandles->BoundsRect(), before.adjusted(30, 0, 50, 0));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// Setting Align to alClient resizes the panel, so the Width and Height rows must be refreshed from
// the component and not keep the values read before the commit.
TEST_F(InspectorTest, AChangeShowsInTheOtherRowsItChanged)
{
    auto* panel = Place<TPanel>();
    Inspect(panel);
    ClickRow("Align");
    TypeAndEnter("alClient");
    EXPECT_EQ(panel->Align(), alClient);
    EXPECT_EQ(oi->FindProp("Width")->Value, QString::number(panel->Width()));
    EXPECT_EQ(oi->FindProp("Height")->Value, QString::number(panel->Height()));
}

// Each case must give exactly one reported error, leave the component and the row's Value as they
// were, and keep the refused text in the value box for the user to correct.
TEST_F(InspectorTest, BadInputIsReportedAndTheComponentKeepsItsValue)
{
    auto* panel = Place<TPanel>();
    auto* other = Place<TButton>(200, 200);
    struct Case {
        const char* Prop;
        const char* Text;
    };
    const Case cases[] = {
        {"Align", "alNowhere"},         // no such member
        {"Anchors", "akLeft,akMiddle"}, // no such set member
        {"Width", "wide"},              // no number
        {"TabOrder", "40000"},          // out of range
        {"Name", "Button1"},            // taken by another component
        {"Name", "1st"},                // no identifier
        {"Name", ""},                   // no name at all
    };
    // The "Name" case relies on the second placed button getting the default name Button1.
    ASSERT_EQ(other->Name(), "Button1");
    Inspect(panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prop);
        // The error list is cleared for each case so the count of one below belongs to this case
        // alone.
        ReportedErrors().clear();
        const QString before = GetPropValueText(panel, c.Prop);
        ClickRow(c.Prop);
        TypeAndEnter(c.Text);
        ASSERT_EQ(ReportedErrors().size(), 1);
        EXPECT_FALSE(ReportedErrors().front().isEmpty());
        EXPECT_EQ(GetPropValueText(panel, c.Prop), before);
        EXPECT_EQ(Parts(oi).eValue->text(), c.Text);
        EXPECT_EQ(oi->FindProp(c.Prop)->Value, before);
        // A repaint neither fails nor takes the text from the user, and
        // leaving the edit does not offer the refused text again.
        Parts(oi).pbInspector->repaint();
        EXPECT_EQ(Parts(oi).eValue->text(), c.Text);
        // Moving focus to the parent-object combo leaves the value box; the count staying at one
        // shows the refused text is not committed a second time on exit.
        Parts(oi).cbParentObjects->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(ReportedErrors().size(), 1);
    }
    // The message reaches the user in a message box through the modal seam.
    const auto handler = Application->OnException;
    // With the exception handler cleared, the error goes to a message box shown through
    // ModalRunner, which is swapped here for one that records the box's text and returns Ok
    // without showing it.
    Application->OnException = nullptr;
    QString shown;
    const auto runner = Application->ModalRunner;
    Application->ModalRunner = [&](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            shown = box->text();
        return int(QMessageBox::Ok);
    };
    ClickRow("Align");
    TypeAndEnter("alSideways");
    // Both seams are put back before the checks, so the fixture's later steps get the original
    // handler and runner.
    Application->ModalRunner = runner;
    Application->OnException = handler;
    EXPECT_TRUE(shown.contains("alSideways"));
    EXPECT_EQ(panel->Align(), alNone);
}

TEST_F(InspectorTest, AnEmptyNameIsRefusedForAComponentAndForTheDesignForm)
{
    auto* button = Place<TButton>();
    const QString invalid = QStringLiteral("'1st' is not a valid component name");
    // The same checks run for a placed button and for the design form itself, both viewed as
    // TComponent.
    for (TComponent* c : {static_cast<TComponent*>(button), static_cast<TComponent*>(designer)}) {
        SCOPED_TRACE(c->Name().toStdString());
        const QString name = c->Name();
        Inspect(c);
        ReportedErrors().clear();
        ClickRow("Name");
        TypeAndEnter("1st");
        // The empty text is entered straight after the refused "1st", while the Name row is still
        // selected.
        TypeAndEnter("");
        // The same message as for any other text that is no name.
        ASSERT_EQ(ReportedErrors().size(), 2);
        EXPECT_EQ(ReportedErrors().at(0), invalid);
        // For empty text the expected message is the same sentence with the name replaced by
        // nothing, giving "'' is not a valid component name".
        EXPECT_EQ(ReportedErrors().at(1), QString(invalid).replace("1st", ""));
        EXPECT_EQ(c->Name(), name);
        EXPECT_EQ(oi->FindProp("Name")->Value, name);
        EXPECT_EQ(Parts(oi).eValue->text(), "");
        // Leaving the row does not write the empty text either.
        ClickRow("Tag");
        EXPECT_EQ(c->Name(), name);
        EXPECT_EQ(oi->SelectedProp(), "Name");
    }
}

// Select-all and Delete leave the box empty; moving focus away commits that empty caption with no
// error, unlike an empty Name.
TEST_F(InspectorTest, AnEditClearedAndLeftIsCommitted)
{
    // Leaving the value box commits typed text, the empty text too.
    auto* button = Place<TButton>();
    Inspect(button);
    ClickRow("Caption");
    Parts(oi).eValue->selectAll();
    QTest::keyClick(Parts(oi).eValue, Qt::Key_Delete);
    Parts(oi).cbParentObjects->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->Caption(), "");
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(InspectorTest, AfterTheMessageOfARefusedValueTheValueBoxHasTheFocusAgain)
{
    // The message box takes the activation, and on closing the window
    // system hands it to another window (here: the designer), as a real
    // message box does.
    auto* button = Place<TButton>(40, 40);
    designer->FHandles->Attach(button);
    Inspect(button);
    const auto handler = Application->OnException;
    Application->OnException = nullptr;
    const auto runner = Application->ModalRunner;
    int shown = 0;
    // The runner shows the dialog, makes it active, hides it and hands activation to the designer
    // window, so the inspector has to take activation and focus back by itself after the message.
    Application->ModalRunner = [&](QWidget* dialog) {
        ++shown;
        dialog->show();
        QApplication::setActiveWindow(dialog);
        dialog->hide();
        QApplication::setActiveWindow(designer->Widget());
        return int(QMessageBox::Ok);
    };
    struct Case {
        const char* Prop;
        const char* Text;
    };
    // One refused value each for an integer, a boolean, a set and a name row.
    const Case cases[] = {{"Left", "left"}, {"Visible", "maybe"}, {"Anchors", "akNowhere"}, {"Name", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prop);
        // The inspector is activated again for each case because the previous case's message left
        // activation moving between windows.
        ActivateInspector();
        ClickRow(c.Prop);
        shown = 0;
        TypeAndEnter(c.Text);
        Settle();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(QApplication::activeWindow(), oi);
        EXPECT_EQ(QApplication::focusWidget(), Parts(oi).eValue);
        EXPECT_EQ(Parts(oi).eValue->text(), c.Text);
        // The next key goes to the value box, not to the selected control.
        const int left = button->Left();
        QTest::keyClicks(QApplication::focusWidget(), "x");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(button->Left(), left);
        EXPECT_EQ(Parts(oi).eValue->text(), QString::fromLatin1(c.Text) + "x");
    }
    Application->ModalRunner = runner;
    Application->OnException = handler;
}

// Typed text "wide" is not committed with Enter; a press on another row swallows the refused value
// silently, keeps Width selected with its text, and leaves the inspector no longer busy.
TEST_F(InspectorTest, APressInTheGridSwallowsARefusedValueAndKeepsTheRow)
{
    auto* panel = Place<TPanel>();
    Inspect(panel);
    ClickRow("Width");
    Parts(oi).eValue->selectAll();
    QTest::keyClicks(Parts(oi).eValue, "wide");
    ClickRow("Caption");
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_EQ(oi->SelectedProp(), "Width");
    EXPECT_EQ(Parts(oi).eValue->text(), "wide");
    EXPECT_FALSE(oi->Busy());
}

TEST_F(InspectorTest, ASetTypedWithOrWithoutBracketsCommitsTheSameValue)
{
    auto* button = Place<TButton>();
    Inspect(button);
    // Brackets are optional, spaces around members are ignored, and a member may carry its own
    // brackets; all three spellings must give {akLeft, akRight}.
    for (const char* text : {"[akLeft, akRight]", "akLeft,akRight", " akRight , [akLeft] "}) {
        SCOPED_TRACE(text);
        // Anchors is reset and the row re-entered through Caption so each spelling is typed into a
        // freshly selected row.
        button->SetAnchors(TAnchors{akTop});
        ClickRow("Caption");
        ClickRow("Anchors");
        TypeAndEnter(text);
        EXPECT_EQ(button->Anchors(), (TAnchors{akLeft, akRight}));
        // After a commit the box shows the set in brackets, while the row's stored Value is the
        // bare comma list.
        EXPECT_EQ(Parts(oi).eValue->text(), "[akLeft,akRight]");
        // The row repainted with its new value keeps the brackets in the box.
        Settle();
        Parts(oi).pbInspector->repaint();
        EXPECT_EQ(Parts(oi).eValue->text(), "[akLeft,akRight]");
        EXPECT_EQ(oi->FindProp("Anchors")->Value, "akLeft,akRight");
    }
    // An empty set "[]" is stored as the empty string and still shown as "[]" in the box after a
    // repaint.
    ClickRow("Anchors");
    TypeAndEnter("[]");
    EXPECT_EQ(button->Anchors(), TAnchors());
    EXPECT_EQ(oi->FindProp("Anchors")->Value, "");
    Settle();
    Parts(oi).pbInspector->repaint();
    EXPECT_EQ(Parts(oi).eValue->text(), "[]");
    // A value changed another way (the set list) shows as the grid shows it.
    QTest::mouseClick(Parts(oi).spPlus, Qt::LeftButton);
    ASSERT_TRUE(Parts(oi).clbSets->isVisible());
    Parts(oi).clbSets->item(0)->setCheckState(Qt::Checked);
    Parts(oi).pbInspector->repaint();
    EXPECT_EQ(Parts(oi).eValue->text(), "akLeft");
}

// The name is matched without regard to case, so "popupMENU1" finds PopupMenu1, and the box shows
// the linked component as "(PopupMenu1)".
TEST_F(InspectorTest, AClassRowTakesAComponentByNameInAnyCaseAndNone)
{
    auto* button = Place<TButton>();
    auto* popup = Place<TPopupMenu>(100, 100);
    Inspect(button);
    ClickRow("PopupMenu");
    TypeAndEnter("popupMENU1");
    EXPECT_EQ(button->PopupMenu(), popup);
    EXPECT_EQ(Parts(oi).eValue->text(), "(PopupMenu1)");
    // A name of nothing, or of a component of another class, keeps it.
    TypeAndEnter("Nothing1");
    EXPECT_EQ(button->PopupMenu(), popup);
    // "(Button1)" names an existing component, but not one of the PopupMenu row's class, so the
    // link is kept and no error is reported.
    TypeAndEnter("(Button1)");
    EXPECT_EQ(button->PopupMenu(), popup);
    EXPECT_EQ(Parts(oi).eValue->text(), "(PopupMenu1)");
    // Empty text clears the link: the box shows "(None)" and the stored Value is "0".
    TypeAndEnter("");
    EXPECT_EQ(button->PopupMenu(), nullptr);
    EXPECT_EQ(Parts(oi).eValue->text(), "(None)");
    EXPECT_EQ(oi->FindProp("PopupMenu")->Value, "0");
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A double click on a boolean row flips it, and on an enumeration row it steps to the next member,
// here alNone to alTop.
TEST_F(InspectorTest, DoubleClickStepsThroughMembersOnly)
{
    auto* panel = Place<TPanel>();
    Inspect(panel);
    ClickRow("Visible");
    QTest::mouseDClick(Parts(oi).eValue, Qt::LeftButton);
    EXPECT_FALSE(panel->Visible());
    QTest::mouseDClick(Parts(oi).eValue, Qt::LeftButton);
    EXPECT_TRUE(panel->Visible());
    ClickRow("Align");
    QTest::mouseDClick(Parts(oi).eValue, Qt::LeftButton);
    EXPECT_EQ(panel->Align(), alTop);
    // The last member wraps to the first.
    Parts(oi).eValue->setText("alCustom");
    QTest::mouseDClick(Parts(oi).eValue, Qt::LeftButton);
    EXPECT_EQ(panel->Align(), alNone);

    // The TColor editor with two names is registered, and the panel is inspected again after
    // clearing so its rows are rebuilt with the editor attached.
    TTestEditor* colors = AddEditor(tkInteger, "TColor");
    colors->Names = {{QString::number(clBtnFace), "clBtnFace"}, {QString::number(clRed), "clRed"}};
    Inspect(nullptr);
    Inspect(panel);
    const int width = panel->Width();
    const TColor color = panel->Color();
    ClickRow("Width");
    // Neither a plain integer row (Width) nor an integer row with editor names (Color) changes on
    // a double click, and neither reports an error.
    QTest::mouseDClick(Parts(oi).eValue, Qt::LeftButton);
    ClickRow("Color");
    QTest::mouseDClick(Parts(oi).eValue, Qt::LeftButton);
    EXPECT_EQ(panel->Width(), width);
    EXPECT_EQ(panel->Color(), color);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(InspectorTest, TheDropDownTogglesIsCutToHalfAndOpensAboveNearTheBottom)
{
    auto* panel = Place<TPanel>();
    // Thirty cursor names are keyed by the strings "0" to "-29"; the two-digit padding makes i = 5
    // read "crCursor05".
    TTestEditor* cursors = AddEditor(tkInteger, "TCursor");
    for (int i = 0; i < 30; ++i)
        cursors->Names.insert(QString::number(-i), QStringLiteral("crCursor%1").arg(i, 2, 10, QLatin1Char('0')));
    Inspect(panel);
    // Unsorted property order places Cursor and Visible where the placement checks below need
    // them.
    oi->SortProperties(false);
    Settle();
    ClickRow("Cursor");
    ASSERT_TRUE(Parts(oi).sbDown->isVisible());
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    ASSERT_TRUE(Parts(oi).lbEnumeration->isVisible());
    EXPECT_EQ(Parts(oi).lbEnumeration->count(), 30);
    const int box = Parts(oi).ScrollBox1->height();
    // The list's height is half the scroll box, raised by one when both the box height and the
    // half are odd: a box of 303 gives 151, then 152, while 301 gives 150.
    int half = box / 2;
    if (box % 2 && half % 2)
        ++half;
    EXPECT_EQ(Parts(oi).lbEnumeration->height(), half);
    EXPECT_EQ(Parts(oi).lbEnumeration->x(), oi->SplitterPos());
    EXPECT_EQ(Parts(oi).lbEnumeration->width(), Parts(oi).pInspector->width() - oi->SplitterPos());
    const TUnPropertyDesc* row = oi->FindProp("Cursor");
    const int rowTop = row->Top + 44 - Scroll();
    // The list goes below the row when it fits within box + 44 from the top, otherwise above the
    // row by its own height.
    if (rowTop + 16 + half <= box + 44)
        EXPECT_EQ(Parts(oi).lbEnumeration->y(), rowTop + 16);
    else
        EXPECT_EQ(Parts(oi).lbEnumeration->y(), rowTop - half);
    // A second press on the drop-down button closes the list again.
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    EXPECT_FALSE(Parts(oi).lbEnumeration->isVisible());

    // A row near the bottom: the list opens above it.
    ClickRow("Visible");
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    const int visibleTop = oi->FindProp("Visible")->Top + 44 - Scroll();
    // The two-entry list for Visible does not fit below the row, so it must sit exactly its height
    // above it, and it is sized to two lines plus five rather than half the box.
    ASSERT_GT(visibleTop + 16 + Parts(oi).lbEnumeration->height(), box + 44);
    EXPECT_EQ(Parts(oi).lbEnumeration->y(), visibleTop - Parts(oi).lbEnumeration->height());
    EXPECT_EQ(Parts(oi).lbEnumeration->height(), 2 * QFontMetrics(oi->font()).height() + 5);

    // Picking an entry writes it and closes the list; typing goes on in
    // the value box.
    QListWidgetItem* item = Parts(oi).lbEnumeration->item(0);
    // Opening the list gives it the keyboard focus; picking the first entry must hand focus back
    // to the value box in the inspector window.
    ASSERT_EQ(QApplication::focusWidget(), Parts(oi).lbEnumeration);
    QTest::mouseClick(Parts(oi).lbEnumeration->viewport(), Qt::LeftButton, {}, Parts(oi).lbEnumeration->visualItemRect(item).center());
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(Parts(oi).lbEnumeration->isVisible());
    EXPECT_EQ(Parts(oi).eValue->text(), "False");
    EXPECT_EQ(QApplication::focusWidget(), Parts(oi).eValue);
    EXPECT_EQ(QApplication::activeWindow(), oi);

    // Through the editor: the name picked is stored as its value.
    ClickRow("Cursor");
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    item = Parts(oi).lbEnumeration->findItems("crCursor05", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    // The entry is scrolled into view first so the click point from visualItemRect lies inside the
    // viewport.
    Parts(oi).lbEnumeration->scrollToItem(item);
    QTest::mouseClick(Parts(oi).lbEnumeration->viewport(), Qt::LeftButton, {}, Parts(oi).lbEnumeration->visualItemRect(item).center());
    // The editor maps the picked name back to its key, so crCursor05 stores -5 while the box shows
    // the name.
    EXPECT_EQ(panel->Cursor(), -5);
    EXPECT_EQ(Parts(oi).eValue->text(), "crCursor05");
    // The wheel closes an open list.
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    ASSERT_TRUE(Parts(oi).lbEnumeration->isVisible());
    // The scroll position is set to a value different from the current one, so the bar really
    // moves and closes the list.
    Parts(oi).ScrollBox1->verticalScrollBar()->setValue(Scroll() == 0 ? 16 : 0);
    EXPECT_FALSE(Parts(oi).lbEnumeration->isVisible());
}

// The TLabel and the TMainMenu are placed but must not be offered, leaving Button1 and Edit1 in
// placement order.
TEST_F(InspectorTest, TheComponentDropDownOffersComponentsOfTheDeclaredClass)
{
    auto* button = Place<TButton>(10, 10);
    Place<TLabel>(10, 100);
    auto* edit = Place<TEdit>(10, 150);
    Place<TMainMenu>(200, 10);
    Inspect(designer);
    ClickRow("ActiveControl");
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    QStringList offered;
    for (int i = 0; i < Parts(oi).lbEnumeration->count(); ++i)
        offered << Parts(oi).lbEnumeration->item(i)->text();
    EXPECT_EQ(offered, QStringList({"Button1", "Edit1"}));
    // Item 1 is Edit1; picking it sets the form's ActiveControl, shown in parentheses after a
    // repaint.
    QTest::mouseClick(Parts(oi).lbEnumeration->viewport(), Qt::LeftButton, {},
                      Parts(oi).lbEnumeration->visualItemRect(Parts(oi).lbEnumeration->item(1)).center());
    EXPECT_EQ(designer->ActiveControl(), edit);
    Q_UNUSED(button);
    Parts(oi).pbInspector->repaint();
    EXPECT_EQ(Parts(oi).eValue->text(), "(Edit1)");
}

TEST_F(InspectorTest, TheDropDownNeverOffersTheInspectedComponentItself)
{
    Place<TButton>(10, 10);
    // The holder is owned by the design form and named, so it is one of the form's components, yet
    // the drop-down for its own Link row leaves it out.
    auto* holder = new TLinkHolder(designer);
    holder->SetName("Holder1");
    Place<TPopupMenu>(200, 10);
    Inspect(holder);
    ClickRow("Link");
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    QStringList offered;
    for (int i = 0; i < Parts(oi).lbEnumeration->count(); ++i)
        offered << Parts(oi).lbEnumeration->item(i)->text();
    EXPECT_EQ(offered, QStringList({"Button1", "PopupMenu1"}));
}

TEST_F(InspectorTest, TheSetListChecksExactlyTheMembersOfTheValue)
{
    auto* holder = new TEdgeHolder(designer);
    holder->SetName("Holder1");
    // Only eTopLeft is set, so a check that merely looked for the name eTop inside the value text
    // would also tick eTop.
    holder->Bits = 1u << eTopLeft;
    Inspect(holder);
    ClickRow("Edges");
    QTest::mouseClick(Parts(oi).spPlus, Qt::LeftButton);
    ASSERT_TRUE(Parts(oi).clbSets->isVisible());
    // While the set list is open the minus button replaces the plus button, and the list's height
    // is three lines plus five for three members.
    EXPECT_TRUE(Parts(oi).sbMinus->isVisible());
    EXPECT_FALSE(Parts(oi).spPlus->isVisible());
    EXPECT_EQ(CheckedItems(Parts(oi).clbSets), QStringList({"eTopLeft"}));
    EXPECT_EQ(Parts(oi).clbSets->height(), 3 * QFontMetrics(oi->font()).height() + 5);

    // Checking a member writes the set at once; the list stays open.
    QListWidgetItem* left = Parts(oi).clbSets->item(2);
    left->setCheckState(Qt::Checked);
    EXPECT_EQ(holder->Bits, (1u << eTopLeft) | (1u << eLeft));
    EXPECT_EQ(oi->FindProp("Edges")->Value, "eTopLeft,eLeft");
    EXPECT_TRUE(Parts(oi).clbSets->isVisible());
    QTest::mouseClick(Parts(oi).sbMinus, Qt::LeftButton);
    EXPECT_FALSE(Parts(oi).clbSets->isVisible());
    EXPECT_TRUE(Parts(oi).spPlus->isVisible());
    EXPECT_FALSE(Parts(oi).sbMinus->isVisible());
}

TEST_F(InspectorTest, TheEllipsisButtonOpensTheEditorAndCommitsItsValue)
{
    auto* panel = Place<TPanel>();
    TTestEditor* colors = AddEditor(tkInteger, "TColor");
    colors->Names = {{QString::number(clBtnFace), "clBtnFace"}, {QString::number(clRed), "clRed"}};
    // The Color editor's edit puts clRed's number in the row's Value; the font editor instead
    // changes the inspected control's font directly.
    colors->EditResult = [](TUnPropertyDesc* desc) { desc->Value = QString::number(clRed); };
    TTestEditor* fonts = AddEditor(tkClass, "TFont");
    fonts->EditResult = [](TUnPropertyDesc* desc) { static_cast<TControl*>(desc->Instance)->Font()->SetHeight(-20); };
    Inspect(panel);
    ClickRow("Color");
    QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    EXPECT_EQ(colors->EditCalls, 1);
    EXPECT_EQ(panel->Color(), clRed);
    EXPECT_EQ(Parts(oi).eValue->text(), "clRed");

    // An editor that changes the object itself: rows that follow show it.
    ClickRow("Font");
    ASSERT_TRUE(Parts(oi).sbSelect->isVisible());
    QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    EXPECT_EQ(panel->Font()->Height(), -20);
    // After the font editor runs, the ParentFont row shows what the component reports.
    EXPECT_EQ(oi->FindProp("ParentFont")->Value, GetPropValueText(panel, "ParentFont"));

    // A text the editor refuses: the message, and the row keeps a value the
    // editor can show.
    ClickRow("Color");
    // The refused text keeps the row's Value as clRed's number, which the editor can show, so a
    // repaint raises no second error.
    TypeAndEnter("notacolour");
    EXPECT_EQ(ReportedErrors().size(), 1);
    EXPECT_EQ(panel->Color(), clRed);
    EXPECT_EQ(oi->FindProp("Color")->Value, QString::number(clRed));
    Parts(oi).pbInspector->repaint();
    EXPECT_EQ(ReportedErrors().size(), 1);

    // A non-component class row without an editor: the button does nothing.
    ClickRow("Constraints");
    EXPECT_TRUE(Parts(oi).sbSelect->isVisible());
    QTest::mouseClick(Parts(oi).sbSelect, Qt::LeftButton);
    EXPECT_EQ(ReportedErrors().size(), 1);
}

TEST_F(InspectorTest, TheEventsButtonHandsTheDeclarationToTheHook)
{
    auto* button = Place<TButton>();
    Inspect(button);
    // OnMethodRequest starts unassigned; page 1 of the tabs is the Events page.
    EXPECT_FALSE(oi->OnMethodRequest);
    Parts(oi).tcPages->setCurrentIndex(1);
    Settle();
    const int onClick = oi->EventEntries().indexOf("OnClick: TNotifyEvent");
    ASSERT_GE(onClick, 0);
    // The click lands on the row found for OnClick among the event entries, which shows the
    // methods button.
    ClickAt(30, 16 * onClick + 5);
    ASSERT_TRUE(Parts(oi).sbMetods->isVisible());
    // Unassigned: nothing happens.
    QTest::mouseClick(Parts(oi).sbMetods, Qt::LeftButton);
    EXPECT_EQ(ReportedErrors(), QStringList());

    QList<QPair<TComponent*, QString>> requests;
    // Once assigned, both the button and a double click on the event row pass the inspected
    // component and the declaration, with the event name used as the method name.
    oi->OnMethodRequest = [&](TComponent* c, const QString& text) { requests.append({c, text}); };
    QTest::mouseClick(Parts(oi).sbMetods, Qt::LeftButton);
    QTest::mouseDClick(Grid(), Qt::LeftButton, {}, QPoint(30, 16 * onClick + 5));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].first, button);
    EXPECT_EQ(requests[0].second, "procedure OnClick(Sender: TObject);");
    EXPECT_EQ(requests[1].second, "procedure OnClick(Sender: TObject);");
    oi->OnMethodRequest = nullptr;
    Parts(oi).tcPages->setCurrentIndex(0);
}

// MethodDeclaration writes a declaration from an event's type and a method name, covering built-in
// event types and made method types of each kind and parameter flag.
TEST(MethodDeclaration, EveryEventTypeAndEveryParameterKind)
{
    struct Case {
        const TTypeInfo* Type;
        const char* Expected;
    };
    const TClassInfo* button = TButton::StaticClass();
    const TClassInfo* edit = TEdit::StaticClass();
    const TClassInfo* scroll = TScrollBar::StaticClass();
    const TClassInfo* form = TForm::StaticClass();
    const TClassInfo* menu = TMainMenu::StaticClass();
    const Case cases[] = {
        {button->FindProp("OnClick")->PropType, "procedure Handler(Sender: TObject);"},
        {button->FindProp("OnMouseDown")->PropType,
         "procedure Handler(Sender: TObject; Button: TMouseButton; Shift: TShiftState; X: Integer; Y: Integer);"},
        {button->FindProp("OnMouseMove")->PropType, "procedure Handler(Sender: TObject; Shift: TShiftState; X: Integer; Y: Integer);"},
        {edit->FindProp("OnKeyDown")->PropType, "procedure Handler(Sender: TObject; var Key: Word; Shift: TShiftState);"},
        {edit->FindProp("OnKeyPress")->PropType, "procedure Handler(Sender: TObject; var Key: Char);"},
        {form->FindProp("OnClose")->PropType, "procedure Handler(Sender: TObject; var Action: TCloseAction);"},
        {scroll->FindProp("OnScroll")->PropType, "procedure Handler(Sender: TObject; ScrollCode: TScrollCode; var ScrollPos: Integer);"},
        {menu->FindProp("OnChange")->PropType, "procedure Handler(Sender: TObject; Source: TMenuItem; Rebuild: Boolean);"},
        {MakeMethodType("TNoParams", mkProcedure, {}), "procedure Handler;"},
        {MakeMethodType("TCount", mkFunction, {{pfConst, "Items", "TStrings"}, {pfOut, "Total", "Integer"}}, "Boolean"),
         "function Handler(const Items: TStrings; out Total: Integer): Boolean;"},
        {MakeMethodType("TSum", mkClassFunction, {{pfArray | pfConst, "Values", "Integer"}}, "Integer"),
         "ClassFunction Handler(const array of Values: Integer): Integer;"},
        {MakeMethodType("TMake", mkConstructor, {{0, "AOwner", "TComponent"}}), "constructor Handler(AOwner: TComponent);"},
        {MakeMethodType("TFree", mkDestructor, {}), "destructor Handler;"},
        {MakeMethodType("TReset", mkClassProcedure, {{pfVar, "Count", "Integer"}}), "ClassProcedure Handler(var Count: Integer);"},
        {MakeMethodType("TSafe", mkSafeProcedure, {}), "Handler;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type->Name.toStdString());
        // Each type is checked to be a method type before its declaration is compared.
        ASSERT_EQ(c.Type->Kind, tkMethod);
        EXPECT_EQ(MethodDeclaration(c.Type, "Handler"), QString::fromLatin1(c.Expected));
    }
}

// A tab order of 99 sends the button to the end of its siblings, and the handle must still be the
// last control of its parent.
TEST_F(InspectorTest, ANewTabOrderKeepsTheStretchHandleInFront)
{
    // The tab order moves the control among its windowed siblings, past the
    // handle when it goes last; the handle must stay the front one, or the
    // presses on the selection go to the control.
    auto* first = Place<TButton>(20, 20);
    Place<TButton>(120, 20);
    designer->FHandles->Attach(first);
    Inspect(first);
    ClickRow("TabOrder");
    TypeAndEnter("99");
    TWinControl* parent = designer->FHandles->Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->Controls(parent->ControlCount() - 1), designer->FHandles);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

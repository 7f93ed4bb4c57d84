// The inspector's rows and grid, driven through the running windows:
// collecting every class, sorting, the text forms, painting, the divider,
// selecting rows by mouse and keys, and the wheel.
#include "inspectorfixture.h"

#include "platform/graphics.h"
#include "platform/menus.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWheelEvent>

namespace {

// Walks the class's properties in declaration order and keeps either only the method-typed ones
// (events) or only the others. Tests compare this order with the grid after SortProperties(false).
QStringList PublishedNames(const TClassInfo* cls, bool methods)
{
    QStringList names;
    for (const TPropInfo* p : cls->Properties())
        if ((p->PropType->Kind == tkMethod) == methods)
            names << p->Name;
    return names;
}

// Grabs the paint box as an image for the pixel checks.
QImage GridImage(TfUnObjectInspector* oi) { return Parts(oi).pbInspector->grab().toImage(); }

// Sends a synthetic wheel event at (20, 20) directly to the widget, with delta as the vertical
// angle. 120 is one notch, and a negative delta scrolls down.
void Wheel(QWidget* w, int delta)
{
    const QPoint pos(20, 20);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(InspectorTest, EveryPaletteClassTheDesignerAndAMenuItemInspectWithoutError)
{
    // The designer comes first, so subjects[1] is the component of the first palette creator,
    // which must be a TMainMenu for the cast below.
    std::vector<TComponent*> subjects{designer};
    for (TComponentcreator* c : pm->Creators()) {
        TControl* placed = designer->CreateComponentAt(c->ComponentClass, 300, 200);
        auto* sub = dynamic_cast<TUnSubComponent*>(placed);
        // A creator may produce a TUnSubComponent wrapper, and then the component inside it is the
        // one inspected.
        subjects.push_back(sub ? sub->FPlacedComponent : placed);
    }
    auto* menu = dynamic_cast<TMainMenu*>(subjects[1]);
    ASSERT_NE(menu, nullptr);
    // A menu item is added by hand and named N1, since the palette has no creator for it.
    auto* item = new TMenuItem(designer);
    item->SetName(QStringLiteral("N1"));
    menu->Items()->Add(item);
    subjects.push_back(item);

    for (TComponent* c : subjects) {
        SCOPED_TRACE(c->ClassName().toStdString());
        Inspect(c);
        // Declaration order is restored so the rows can be compared with PublishedNames.
        oi->SortProperties(false);
        EXPECT_EQ(ReportedErrors(), QStringList());
        EXPECT_EQ(oi->Component(), c);
        EXPECT_EQ(PropNames(), PublishedNames(c->ClassInfo(), false));
        QStringList events;
        for (const QString& name : PublishedNames(c->ClassInfo(), true))
            events << name + QStringLiteral(": ") + c->ClassInfo()->FindProp(name)->PropType->Name;
        events.sort(Qt::CaseInsensitive);
        EXPECT_EQ(oi->EventEntries(), events);
        for (const auto& d : oi->Rows()) {
            EXPECT_EQ(d->Value, GetPropValueText(c, d->PropName)) << d->PropName.toStdString();
            EXPECT_EQ(d->Instance, c);
            // Rows are 16 pixels high, so row i starts at y = 16 * i.
            EXPECT_EQ(d->Top, 16 * d->Index);
            // Every row paints, and every row selects.
            oi->DisplayText(d.get());
            oi->SelectProperty(d->PropName);
        }
        // The grid is one pixel taller than its rows, for the bottom line. The Events page sizes
        // it from the event count in the same way.
        EXPECT_EQ(Parts(oi).pInspector->height(), 16 * int(oi->Rows().size()) + 1);
        Parts(oi).pbInspector->repaint();
        Parts(oi).tcPages->setCurrentIndex(1);
        Parts(oi).pbInspector->repaint();
        EXPECT_EQ(Parts(oi).pInspector->height(), 16 * int(oi->EventEntries().size()) + 1);
        Parts(oi).tcPages->setCurrentIndex(0);
        EXPECT_EQ(ReportedErrors(), QStringList());
    }
}

TEST_F(InspectorTest, TextFormsAndChoicesOfTheRows)
{
    auto* check = Place<TCheckBox>();
    // Anchors are cleared so the set row's Value is the empty string.
    check->SetAnchors(TAnchors());
    Inspect(check);
    EXPECT_EQ(oi->FindProp("PopupMenu")->Value, "0");
    EXPECT_EQ(oi->FindProp("Anchors")->Value, "");
    EXPECT_EQ(oi->FindProp("Anchors")->Values->ToStringList(), QStringList({"akLeft", "akTop", "akRight", "akBottom"}));
    EXPECT_EQ(oi->FindProp("Enabled")->Values->ToStringList(), QStringList({"False", "True"}));
    EXPECT_EQ(oi->FindProp("Enabled")->Kind, tkEnumeration);
    EXPECT_EQ(oi->FindProp("Enabled")->TypeName, "Boolean");
    // A subrange lists its own members only.
    EXPECT_EQ(oi->FindProp("Alignment")->TypeName, "TLeftRight");
    EXPECT_EQ(oi->FindProp("Alignment")->Values->ToStringList(), QStringList({"taLeftJustify", "taRightJustify"}));
    EXPECT_EQ(oi->FindProp("Left")->Value, QString::number(check->Left()));
    // A row without an editor offers no choices; the colour editor's row
    // offers its identifiers.
    EXPECT_FALSE(oi->FindProp("Tag")->HasEditor);
    EXPECT_EQ(oi->FindProp("Tag")->Values->Count(), 0);
    EXPECT_TRUE(oi->FindProp("Color")->HasEditor);
    EXPECT_EQ(oi->FindProp("Color")->Values->ToStringList(), ColorIdentList());
}

TEST_F(InspectorTest, DisplayTextsOfClassAndEditorRows)
{
    auto* button = Place<TButton>();
    auto* popup = Place<TPopupMenu>(100, 100);
    // Test editors are registered for TColor and TFont. The colour editor's Names then become the
    // Color row's only choices and its display texts.
    TTestEditor* colors = AddEditor(tkInteger, "TColor");
    colors->Names = {{QString::number(clBtnFace), "clBtnFace"}, {QString::number(clRed), "clRed"}};
    AddEditor(tkClass, "TFont");
    Inspect(button);
    EXPECT_EQ(oi->DisplayText(oi->FindProp("PopupMenu")), "(None)");
    EXPECT_EQ(oi->DisplayText(oi->FindProp("Font")), "(TFont)");
    EXPECT_EQ(oi->DisplayText(oi->FindProp("Constraints")), "(TSizeConstraints)");
    button->SetPopupMenu(popup);
    // Inspecting nothing first forces a rebuild, since re-inspecting the same component keeps its
    // rows, so the new PopupMenu value is read again.
    Inspect(nullptr);
    Inspect(button);
    EXPECT_EQ(oi->DisplayText(oi->FindProp("PopupMenu")), "(PopupMenu1)");

    // A Color row of a panel goes through the editor; its choices too.
    auto* panel = Place<TPanel>(200, 100);
    Inspect(panel);
    TUnPropertyDesc* color = oi->FindProp("Color");
    ASSERT_TRUE(color->HasEditor);
    EXPECT_EQ(color->Values->ToStringList(), colors->Names.values());
    EXPECT_EQ(oi->DisplayText(color), "clBtnFace");
    ClickRow("Color");
    EXPECT_EQ(Parts(oi).eValue->text(), "clBtnFace");
    EXPECT_TRUE(Parts(oi).sbDown->isVisible());
    EXPECT_TRUE(Parts(oi).sbSelect->isVisible());
    // The font row with an editor: only the "..." button.
    ClickRow("Font");
    EXPECT_FALSE(Parts(oi).eValue->isVisible());
    EXPECT_TRUE(Parts(oi).sbSelect->isVisible());
    EXPECT_FALSE(Parts(oi).sbDown->isVisible());
    // A class row of a component class without an editor: the name in a
    // button-coloured edit and the drop-down.
    ClickRow("PopupMenu");
    EXPECT_TRUE(Parts(oi).eValue->isVisible());
    EXPECT_EQ(Parts(oi).eValue->text(), "(None)");
    // The non-editable class name is shown in an edit whose base is the button face colour.
    EXPECT_EQ(Parts(oi).eValue->palette().color(QPalette::Base), ColorToQColor(clBtnFace));
    EXPECT_TRUE(Parts(oi).sbDown->isVisible());
    EXPECT_FALSE(Parts(oi).sbSelect->isVisible());
}

TEST_F(InspectorTest, InspectingTheSameComponentTwiceChangesNothing)
{
    auto* button = Place<TButton>();
    Inspect(button);
    ClickRow("Caption");
    std::vector<const TUnPropertyDesc*> rows;
    for (const auto& row : oi->Rows())
        rows.push_back(row.get());
    // Re-inspecting the same component must keep the very same row objects, the selection and the
    // open edit.
    oi->InspectComponent(button);
    ASSERT_EQ(oi->Rows().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(oi->Rows()[i].get(), rows[i]);
    EXPECT_EQ(oi->SelectedProp(), "Caption");
    EXPECT_TRUE(Parts(oi).eValue->isVisible());
}

TEST_F(InspectorTest, APanelOfANonVisualComponentShowsItsMenu)
{
    // A non-visual component is placed as a TUnSubComponent panel. Inspecting the panel inspects
    // the component inside it.
    TControl* panel = designer->CreateComponentAt(TMainMenu::StaticClass(), 60, 60);
    auto* sub = dynamic_cast<TUnSubComponent*>(panel);
    ASSERT_NE(sub, nullptr);
    Inspect(nullptr);
    Inspect(sub);
    EXPECT_EQ(oi->Component(), sub->FPlacedComponent);
    EXPECT_EQ(PropNames().contains("Items"), true);
    // The parent-objects combo names it as "Name: Class".
    EXPECT_EQ(Parts(oi).cbParentObjects->currentText(), "MainMenu1: TMainMenu");
}

TEST_F(InspectorTest, AComponentWithOnlyHiddenPropertiesHasOnlyEvents)
{
    auto* button = Place<TButton>();
    // Every non-method property of TButton is hidden, which leaves only events.
    for (const QString& name : PublishedNames(TButton::StaticClass(), false))
        designer->AddHiddenProperty(name, TButton::StaticClass());
    Inspect(button);
    EXPECT_TRUE(oi->Rows().empty());
    EXPECT_EQ(int(oi->EventEntries().size()), PublishedNames(TButton::StaticClass(), true).size());
    // With no rows the grid is 1 pixel high: 16 * 0 + 1.
    EXPECT_EQ(Parts(oi).pInspector->height(), 1);
    // Up and Down on an empty page do nothing.
    Key(Qt::Key_Down);
    EXPECT_EQ(oi->SelectedProp(), "");
    // The designer still shows its own.
    Inspect(designer);
    // Hidden properties are registered per class, so the designer's rows are not affected.
    EXPECT_FALSE(oi->Rows().empty());
}

TEST_F(InspectorTest, SortingByNameAndBackRestoresTheDeclarationOrder)
{
    auto* memo = Place<TMemo>();
    Inspect(memo);
    QStringList byName = PublishedNames(TMemo::StaticClass(), false);
    // By default the rows are ordered by name, compared without regard to case.
    std::sort(byName.begin(), byName.end(), [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    EXPECT_EQ(PropNames(), byName);
    oi->SortProperties(false);
    EXPECT_EQ(PropNames(), PublishedNames(TMemo::StaticClass(), false));
    oi->SortProperties(true);
    // Sorting on and off again must give the declaration order back, with Index and Top renumbered
    // to match.
    oi->SortProperties(false);
    EXPECT_EQ(PropNames(), PublishedNames(TMemo::StaticClass(), false));
    for (size_t i = 0; i < oi->Rows().size(); ++i) {
        EXPECT_EQ(oi->Rows()[i]->Index, int(i));
        EXPECT_EQ(oi->Rows()[i]->Top, int(16 * i));
    }
    // The Events page keeps the order of the last inspection.
    const QStringList events = oi->EventEntries();
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(), [](const QString& a, const QString& b) { return CompareText(a, b) < 0; }));
    Inspect(nullptr);
    Inspect(memo);
    QStringList declared;
    for (const QString& name : PublishedNames(TMemo::StaticClass(), true))
        declared << name + QStringLiteral(": ") + TMemo::StaticClass()->FindProp(name)->PropType->Name;
    EXPECT_EQ(oi->EventEntries(), declared);
}

TEST_F(InspectorTest, NothingIsInspectedWhileTheButtonIsHeldOnTheGrid)
{
    auto* button = Place<TButton>();
    auto* edit = Place<TEdit>(200, 200);
    Inspect(button);
    // While the button is held on the grid the inspector is Busy and ignores InspectComponent.
    // Once released it accepts again.
    Press(20, RowY("Caption"));
    EXPECT_TRUE(oi->Busy());
    oi->InspectComponent(edit);
    EXPECT_EQ(oi->Component(), button);
    Release(20, RowY("Caption"));
    EXPECT_FALSE(oi->Busy());
    oi->InspectComponent(edit);
    EXPECT_EQ(oi->Component(), edit);
}

TEST_F(InspectorTest, TheContextMenuOnTheGridDoesNotLeaveTheInspectorBusy)
{
    auto* button = Place<TButton>();
    auto* edit = Place<TEdit>(200, 200);
    Inspect(button);
    const QPoint at(20, RowY("Caption"));
    // A right press and the context menu event are sent with no release. Busy must still be false,
    // or the next InspectComponent would be ignored.
    QTest::mousePress(Grid(), Qt::RightButton, {}, at);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, Grid()->mapToGlobal(at));
    QApplication::sendEvent(Grid(), &menuEvent);
    EXPECT_TRUE(Parts(oi).PopupMenu1->isVisible());
    EXPECT_FALSE(oi->Busy());
    Parts(oi).PopupMenu1->hide();
    oi->InspectComponent(edit);
    EXPECT_EQ(oi->Component(), edit);
}

TEST_F(InspectorTest, APressOnTheLastPixelLineBelowTheRowsSelectsTheFirstRow)
{
    auto* button = Place<TButton>();
    Inspect(button);
    ClickRow("Caption");
    const int count = int(oi->Rows().size());
    // The grid is 16 * count + 1 high, so y = 16 * count is its last pixel line, below every row.
    // Scrolling to the maximum brings that line into view.
    ASSERT_EQ(Parts(oi).pbInspector->height(), 16 * count + 1);
    Parts(oi).ScrollBox1->verticalScrollBar()->setValue(Parts(oi).ScrollBox1->verticalScrollBar()->maximum());
    Settle();
    ClickAt(20, 16 * count);
    EXPECT_EQ(oi->SelectedProp(), oi->Rows().front()->PropName);
}

TEST_F(InspectorTest, TheDividerDragsWithinOneAndStopsTenPixelsFromTheEdges)
{
    auto* button = Place<TButton>();
    Inspect(button);
    const int w = Parts(oi).pbInspector->width();
    const int y = RowY("Caption");
    struct Case {
        int Offset;
        bool Drags;
    };
    // Offsets up to 1 pixel from the divider at 100 start a drag and select no row. At 2 pixels
    // the cursor still shows the split, but the press selects the row instead.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{-1, true}, Case{2, false}, Case{-2, false}}) {
        SCOPED_TRACE(c.Offset);
        oi->SetSplitterPos(100);
        oi->SelectedProp().clear();
        QTest::mouseMove(Grid(), QPoint(100 + c.Offset, y));
        // Within 2 pixels the pointer is the split cursor either way.
        EXPECT_EQ(Screen->Cursor(), crHSplit);
        Press(100 + c.Offset, y);
        EXPECT_EQ(oi->SplitDragging(), c.Drags);
        EXPECT_EQ(oi->SelectedProp().isEmpty(), c.Drags);
        Release(100 + c.Offset, y);
        EXPECT_FALSE(oi->SplitDragging());
    }
    QTest::mouseMove(Grid(), QPoint(50, y));
    EXPECT_EQ(Screen->Cursor(), crDefault);

    // Dragged past either edge it stops at 10 and W - 10.
    oi->SetSplitterPos(100);
    Press(100, y);
    QTest::mouseMove(Grid(), QPoint(60, y));
    // While dragging, the divider follows the pointer. It is clamped to 10 at the left and to w -
    // 10 at the right.
    EXPECT_EQ(oi->SplitterPos(), 60);
    QTest::mouseMove(Grid(), QPoint(1, y));
    Release(0, y);
    EXPECT_EQ(oi->SplitterPos(), 10);
    Press(10, y);
    QTest::mouseMove(Grid(), QPoint(w - 1, y));
    Release(w - 1, y);
    EXPECT_EQ(oi->SplitterPos(), w - 10);
    // The value column follows the divider.
    ClickRow("Caption");
    // The value edit starts 3 pixels right of the divider.
    EXPECT_EQ(Parts(oi).eValue->x(), w - 10 + 3);
    Screen->SetCursor(crDefault);
}

TEST_F(InspectorTest, UpAndDownWrapAroundAndScrollTheRowIntoView)
{
    auto* memo = Place<TMemo>();
    Inspect(memo);
    const int count = int(oi->Rows().size());
    // With no selection, Down picks the first row. Up from the first wraps to the last, and Down
    // from the last wraps to the first.
    Key(Qt::Key_Down);
    EXPECT_EQ(oi->SelectedProp(), oi->Rows().front()->PropName);
    Key(Qt::Key_Up);
    EXPECT_EQ(oi->SelectedProp(), oi->Rows().back()->PropName);
    Key(Qt::Key_Down);
    EXPECT_EQ(oi->SelectedProp(), oi->Rows().front()->PropName);
    Inspect(nullptr);
    Inspect(memo);
    // After a fresh inspection with no selection, Up picks the last row.
    Key(Qt::Key_Up);
    EXPECT_EQ(oi->SelectedProp(), oi->Rows().back()->PropName);

    // Down past the visible part: the new row is the last one fully seen.
    Parts(oi).ScrollBox1->verticalScrollBar()->setValue(0);
    Settle();
    // Worked case: a 160-pixel viewport gives 10 visible rows. Selecting row 9 and pressing Down
    // selects row 10 (Top 160), and the scroll becomes 160 + 16 - 160 = 16.
    const int visibleRows = Parts(oi).ScrollBox1->viewport()->height() / 16;
    ASSERT_LT(visibleRows + 2, count);
    ClickRow(oi->Rows()[size_t(visibleRows - 1)]->PropName);
    Key(Qt::Key_Down);
    const TUnPropertyDesc* row = oi->Rows()[size_t(visibleRows)].get();
    EXPECT_EQ(oi->SelectedProp(), row->PropName);
    EXPECT_EQ(Scroll(), row->Top + 16 - Parts(oi).ScrollBox1->viewport()->height());
    EXPECT_TRUE(Parts(oi).eValue->isVisible());
    EXPECT_EQ(Parts(oi).eValue->y(), row->Top + 1);
}

TEST_F(InspectorTest, AWheelNotchScrollsOneRowAndClosesTheLists)
{
    auto* memo = Place<TMemo>();
    Inspect(memo);
    ClickRow("Align");
    QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
    ASSERT_TRUE(Parts(oi).lbEnumeration->isVisible());
    // One notch down scrolls one 16-pixel row and closes the open list.
    Wheel(Grid(), -120);
    EXPECT_EQ(Scroll(), 16);
    EXPECT_FALSE(Parts(oi).lbEnumeration->isVisible());
    Wheel(Grid(), -120);
    EXPECT_EQ(Scroll(), 32);
    // Each event moves one row whatever its delta: 360 takes the scroll from 32 to 16, not to 0. A
    // wheel over the value edit scrolls the grid too.
    Wheel(Grid(), 360);
    EXPECT_EQ(Scroll(), 16);
    Wheel(Parts(oi).eValue, 120);
    EXPECT_EQ(Scroll(), 0);
}

TEST_F(InspectorTest, TheScrollPositionStaysFromOneComponentToTheNext)
{
    auto* memo = Place<TMemo>();
    auto* panel = Place<TPanel>(200, 200);
    Inspect(memo);
    // 48 pixels is three rows. The position must survive both the empty inspection and a change of
    // component.
    Parts(oi).ScrollBox1->verticalScrollBar()->setValue(48);
    Settle();
    // As after a drag: the empty grid, then the same component again.
    Inspect(nullptr);
    Inspect(memo);
    EXPECT_EQ(Scroll(), 48);
    Inspect(panel);
    EXPECT_EQ(Scroll(), 48);
}

TEST_F(InspectorTest, ASetRowShowsBracketsUntilItIsRepainted)
{
    auto* button = Place<TButton>();
    Inspect(button);
    ClickRow("Anchors");
    // When the set row is selected, its edit shows the value in brackets, and the repaint drops
    // them.
    EXPECT_EQ(Parts(oi).eValue->text(), "[akLeft,akTop]");
    EXPECT_TRUE(Parts(oi).spPlus->isVisible());
    Parts(oi).pbInspector->repaint();
    EXPECT_EQ(Parts(oi).eValue->text(), "akLeft,akTop");
}

TEST_F(InspectorTest, TheGridIsPaintedToThePixel)
{
    auto* button = Place<TButton>();
    Inspect(button);
    oi->SetSplitterPos(100);
    const QImage img = GridImage(oi);
    const QColor face = ColorToQColor(clBtnFace);
    const QColor shadow = ColorToQColor(clBtnShadow);
    ASSERT_NE(face, shadow);
    const int w = img.width();
    // Layout at divider 100: a shadow line on top, a separator at the bottom of each row (y = 16,
    // 32, …), the face colour inside rows, then a shadow line at x = 100 followed by a highlight
    // at 101.
    EXPECT_EQ(img.pixel(5, 0), shadow.rgb());          // top border
    EXPECT_EQ(img.pixel(w - 2, 16), shadow.rgb());     // separator of row 0
    EXPECT_EQ(img.pixel(w - 2, 32), shadow.rgb());     // separator of row 1
    EXPECT_EQ(img.pixel(w - 2, 17), face.rgb());       // row 1's background
    EXPECT_EQ(img.pixel(99, 15), face.rgb());
    EXPECT_EQ(img.pixel(100, 8), shadow.rgb());        // the divider
    EXPECT_EQ(img.pixel(101, 8), ColorToQColor(clBtnHighlight).rgb());
    EXPECT_EQ(img.height(), 16 * int(oi->Rows().size()) + 1);

    // A row's text is inside its cells: nothing drawn left of x = 3.
    for (int y = 1; y < 15; ++y)
        EXPECT_EQ(img.pixel(2, y), face.rgb());

    // Nothing shown: a blank 40-pixel grid.
    Inspect(nullptr);
    // With nothing inspected the grid is a fixed 40 pixels and has no top border.
    EXPECT_EQ(Parts(oi).pInspector->height(), 40);
    const QImage blank = GridImage(oi);
    EXPECT_EQ(blank.pixel(5, 0), face.rgb());
}

TEST_F(InspectorTest, TheEventsPageShowsTheButtonOnThePressedRowOnly)
{
    auto* button = Place<TButton>();
    Inspect(button);
    ClickRow("Caption");
    Parts(oi).tcPages->setCurrentIndex(1);
    Settle();
    EXPECT_EQ(Parts(oi).pInspector->height(), 16 * int(oi->EventEntries().size()) + 1);
    // y = 37 falls in entry 2. Its button goes to the right edge at y = 16 * 2 + 1 = 33. The
    // Properties page's selection stays Caption.
    ClickAt(30, 16 * 2 + 5);
    EXPECT_TRUE(Parts(oi).sbMetods->isVisible());
    EXPECT_EQ(Parts(oi).sbMetods->pos(), QPoint(Parts(oi).pInspector->width() - 16, 33));
    EXPECT_EQ(oi->SelectedProp(), "Caption");
    // The Properties page's controls do not stand over the events.
    EXPECT_FALSE(Parts(oi).eValue->isVisible());
    // Keys on the Events page leave the property selection alone and keep the value edit hidden.
    Key(Qt::Key_Down);
    EXPECT_EQ(oi->SelectedProp(), "Caption");
    EXPECT_FALSE(Parts(oi).eValue->isVisible());
    // Past the last entry nothing happens.
    ClickAt(30, 16 * int(oi->EventEntries().size()) + 20);
    EXPECT_EQ(Parts(oi).sbMetods->pos(), QPoint(Parts(oi).pInspector->width() - 16, 33));
    // The page paints without error.
    Parts(oi).pbInspector->repaint();
    EXPECT_EQ(ReportedErrors(), QStringList());
    // Back on the Properties page the selected row has its controls again.
    Parts(oi).tcPages->setCurrentIndex(0);
    // Back on Properties the method button hides, and the value edit returns to the Caption row at
    // Top + 1 with the button's caption.
    EXPECT_FALSE(Parts(oi).sbMetods->isVisible());
    EXPECT_TRUE(Parts(oi).eValue->isVisible());
    EXPECT_EQ(Parts(oi).eValue->y(), oi->FindProp("Caption")->Top + 1);
    EXPECT_EQ(Parts(oi).eValue->text(), button->Caption());
}

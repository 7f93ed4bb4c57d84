// The stretch handle: moving, resizing, snapping and passing clicks on with
// real mouse and key events, and the frame drawn on the screen.
#include "handlesfixture.h"

namespace {

// ================================================================ zones and cursors

TEST_F(HandleDrag, HoverPicksTheZoneAndShowsItsCursor)
{
    Handle->Attach(A);
    struct Row {
        QPoint P;
        TGrabZone Zone;
        TCursor Cursor;
    };
    // Points are in the handle's client area of 105 x 35. Corner zones cover 0 to 4 ((4, 4) is a
    // corner, (5, 4) is not), the top and bottom middles cover x 50 to 55, the side middles y 15
    // to 20, and every other point is a move.
    const Row rows[] = {
        {{2, 2}, gzTopLeft, crSizeNWSE},     {{103, 33}, gzBottomRight, crSizeNWSE},
        {{103, 2}, gzTopRight, crSizeNESW},  {{2, 33}, gzBottomLeft, crSizeNESW},
        {{50, 1}, gzTop, crSizeNS},          {{55, 1}, gzTop, crSizeNS},
        {{49, 1}, gzMove, crDefault},        {{56, 1}, gzMove, crDefault},
        {{52, 33}, gzBottom, crSizeNS},      {{1, 15}, gzLeft, crSizeWE},
        {{1, 20}, gzLeft, crSizeWE},         {{1, 14}, gzMove, crDefault},
        {{1, 21}, gzMove, crDefault},        {{103, 17}, gzRight, crSizeWE},
        {{104, 20}, gzRight, crSizeWE},      {{50, 15}, gzMove, crDefault},
        {{4, 4}, gzTopLeft, crSizeNWSE},     {{5, 4}, gzMove, crDefault},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.P.x() << "," << r.P.y());
        Hover(r.P.x(), r.P.y());
        EXPECT_EQ(Handle->DragZone(), r.Zone);
        EXPECT_EQ(Handle->Cursor(), r.Cursor);
        // The shape of the widget's actual cursor must match the handle's Cursor property, not
        // just the property.
        EXPECT_EQ(ShownShape(), ShapeOf(r.Cursor));
    }
}

TEST_F(HandleDrag, AMoveWithoutTheButtonReleasesTheCapture)
{
    Handle->Attach(A);
    ASSERT_EQ(Application->Capture(), Handle);
    // A plain move with no button held gives back the capture that Attach took.
    Hover(50, 15);
    EXPECT_EQ(Application->Capture(), nullptr);
}

TEST_F(HandleDrag, SeveralControlsOnlyMove)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    // A's top-left square, the handle's own corner, and B's right edge.
    for (QPoint p : {QPoint(2, 17), QPoint(2, 2), QPoint(183, 24)}) {
        Hover(p.x(), p.y());
        EXPECT_EQ(Handle->DragZone(), gzMove);
        EXPECT_EQ(Handle->Cursor(), crDefault);
    }
    // Moving by (20, 10) shifts both controls and the frame by the same amount.
    Drag({50, 30}, {70, 40});
    EXPECT_EQ(A->BoundsRect(), QRect(30, 30, 100, 30));
    EXPECT_EQ(b->BoundsRect(), QRect(170, 15, 40, 40));
    EXPECT_EQ(Handle->BoundsRect(), QRect(28, 13, 185, 50));
}

// ================================================================ dragging

TEST_F(HandleDrag, ResizingToTheRightShowsTheFrameThenAppliesIt)
{
    bool upFired = false;
    // The event is recorded only for the left button.
    Handle->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) { upFired = b == mbLeft; };
    Handle->Attach(A);
    Hover(103, 17);
    ASSERT_EQ(Handle->DragZone(), gzRight);
    Press(103, 17);
    EXPECT_TRUE(Handle->Dragging());
    MoveTo(107, 17);
    // While dragging, only a frame on the screen shows the new size: 4 pixels to the right make A
    // 104 wide.
    EXPECT_EQ(FocusRectsOnScreen(), QList<QRect>{OnScreen(10, 20, 104, 30)});
    EXPECT_EQ(Handle->Cursor(), crSizeWE);
    MoveTo(123, 17);
    EXPECT_EQ(FocusRectsOnScreen(), QList<QRect>{OnScreen(10, 20, 120, 30)});
    // Out of the zone the cursor turns back to the arrow; the drag goes on.
    EXPECT_EQ(Handle->Cursor(), crDefault);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30)) << "nothing moves before the drop";
    Release(123, 17);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 120, 30));
    // After the drop the handle reframes the wider control: 120 + 5 = 125.
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 125, 35));
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
    EXPECT_FALSE(Handle->Dragging());
    EXPECT_EQ(Application->Capture(), nullptr);
    EXPECT_EQ(Handle->Cursor(), crDefault);
    EXPECT_TRUE(upFired);
}

TEST_F(HandleDrag, DragResults)
{
    struct Row {
        const char* Name;
        QPoint From, To;  // handle client coordinates
        int Grid;
        QRect Control, HandleBounds;
    };
    const Row rows[] = {
        {"move by (30, 10)", {50, 15}, {80, 25}, 1, {40, 30, 100, 30}, {38, 28, 105, 35}},
        {"right edge far past the left clamps to 0 wide", {103, 17}, {-300, 17}, 1, {10, 20, 0, 30}, {8, 18, 5, 35}},
        {"top-left corner across the bottom-right holds 5", {2, 2}, {202, 102}, 1, {210, 120, 0, 0}, {208, 118, 5, 5}},
        {"move far past the left: the pointer stops at the parent's edge", {50, 15}, {-300, 15}, 1,
         {-48, 20, 100, 30}, {-50, 18, 105, 35}},
        {"move far past the bottom right: the pointer stops at the parent's extent", {50, 15}, {1000, 1000}, 1,
         {352, 287, 100, 30}, {350, 285, 105, 35}},
        {"bottom edge up", {52, 33}, {52, 13}, 1, {10, 20, 100, 10}, {8, 18, 105, 15}},
        {"left edge left", {1, 17}, {-6, 17}, 1, {3, 20, 107, 30}, {1, 18, 112, 35}},
        {"move with step 8 lands on multiples of 8", {50, 15}, {63, 36}, 8, {18, 34, 100, 30}, {16, 32, 105, 35}},
        {"bottom-right with step 8", {103, 33}, {120, 40}, 8, {10, 20, 115, 35}, {8, 18, 120, 40}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        A->SetBounds(10, 20, 100, 30);
        Handle->Detach();
        Handle->SetGridX(r.Grid);
        Handle->SetGridY(r.Grid);
        Handle->Attach(A);
        Drag(r.From, r.To);
        EXPECT_EQ(A->BoundsRect(), r.Control);
        EXPECT_EQ(Handle->BoundsRect(), r.HandleBounds);
        EXPECT_FALSE(Handle->Dragging());
    }
}

TEST_F(HandleDrag, AMoveShowsTheDragCursorAndTheFrameAtTheNewPlace)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(80, 25);
    EXPECT_EQ(Handle->Cursor(), crDrag);
    EXPECT_EQ(ShownShape(), ShapeOf(crDrag));
    EXPECT_EQ(FocusRectsOnScreen(), QList<QRect>{OnScreen(40, 30, 100, 30)});
    // DragRect is the moved box of the handle, while the frame on the screen outlines the control:
    // (40, 30) minus 2 gives (38, 28).
    EXPECT_EQ(Handle->DragRect(), QRect(38, 28, 105, 35));
    // The frame is drawn over the controls in the form's window.
    QWidget* overlay = ScreenFrameOverlay(Form->Widget());
    ASSERT_NE(overlay, nullptr);
    // The frame overlay ignores the mouse, so events still reach the widgets under it.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage shot = Form->Widget()->grab().toImage();
    const QPoint corner = HandleOf(Form)->mapTo(Form->Widget(), QPoint(40, 30));
    const QColor edge = shot.pixelColor(corner);
    EXPECT_TRUE(edge == QColor(Qt::black) || edge == QColor(Qt::white));
    Release(80, 25);
    EXPECT_EQ(A->BoundsRect(), QRect(40, 30, 100, 30));
}

TEST_F(HandleDrag, APressAndReleaseInPlaceChangesNoBoundsButFinishes)
{
    bool downFired = false, upFired = false;
    Handle->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { downFired = true; };
    Handle->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { upFired = true; };
    TProbe* other = Place(200, 200, 30, 30);
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    EXPECT_TRUE(downFired);
    EXPECT_TRUE(Handle->Dragging());
    // Focus and capture are moved before the release, so the checks show that finishing puts the
    // focus back on the handle and lets the capture go.
    other->SetFocus();
    Application->SetCapture(Handle);
    // The spies only record paint events, so both must see a paint during the release itself.
    TPaintSpy spy, handleSpy;
    HandleOf(Form)->installEventFilter(&spy);
    HW()->installEventFilter(&handleSpy);
    Release(50, 15);
    HandleOf(Form)->removeEventFilter(&spy);
    HW()->removeEventFilter(&handleSpy);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_TRUE(spy.Painted) << "the parent is repainted at once";
    EXPECT_TRUE(handleSpy.Painted) << "and the handle with it";
    EXPECT_TRUE(Handle->Focused());
    EXPECT_EQ(Application->Capture(), nullptr);
    EXPECT_FALSE(Handle->Dragging());
    EXPECT_TRUE(upFired);
}

TEST_F(HandleDrag, APressOnTheControlThenAMoveWithTheButtonHeldDragsAtOnce)
{
    // The designer's way: the press selects the control, the capture brings
    // the following moves to the handle.
    A->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { Handle->Attach(A); };
    QTest::mouseMove(A->Widget(), QPoint(5, 5));
    QTest::mousePress(A->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Application->Capture(), Handle);
    QTest::mouseMove(A->Widget(), QPoint(15, 8));
    EXPECT_TRUE(Handle->Dragging());
    QTest::mouseMove(A->Widget(), QPoint(35, 18));
    QTest::mouseRelease(A->Widget(), Qt::LeftButton, {}, QPoint(35, 18));
    // Counted from the first move, not from the press.
    EXPECT_EQ(A->BoundsRect(), QRect(30, 30, 100, 30));
    EXPECT_EQ(Application->Capture(), nullptr);
}

TEST_F(HandleDrag, ExtraButtonsNeitherDragNorReachTheHandle)
{
    int downs = 0, ups = 0;
    Handle->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    Handle->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    Handle->Attach(A);
    // The back and forward buttons start no drag and fire no handle event, and the release
    // afterwards leaves A in place.
    for (Qt::MouseButton extra : {Qt::BackButton, Qt::ForwardButton}) {
        Hover(50, 15);
        Press(50, 15, extra);
        EXPECT_FALSE(Handle->Dragging());
        MoveTo(80, 40);
        Release(80, 40, extra);
        EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
        EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
    }
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(ups, 0);
    // The left button still drags.
    Drag(QPoint(50, 15), QPoint(60, 25));
    EXPECT_EQ(A->BoundsRect(), QRect(20, 30, 100, 30));
}

TEST_F(HandleDrag, LockedShowsNoDropAndMovesNothing)
{
    Handle->Attach(A);
    Handle->SetLocked(true);
    for (QPoint p : {QPoint(50, 15), QPoint(103, 17), QPoint(2, 2)}) {
        Hover(p.x(), p.y());
        // When locked, every zone, corners included, shows the no-drop cursor.
        EXPECT_EQ(Handle->Cursor(), crNoDrop);
        EXPECT_EQ(ShownShape(), ShapeOf(crNoDrop));
    }
    Drag({50, 15}, {80, 25});
    Drag({103, 17}, {123, 17});
    ASSERT_TRUE(Handle->Focused());
    // Arrow keys are sent to the focused widget, which is the handle because of the check just
    // above.
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), k);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
}

TEST_F(HandleDrag, DetachDuringADragTakesTheFrameAwayAndEndsIt)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(80, 25);
    ASSERT_FALSE(FocusRectsOnScreen().isEmpty());
    // Detaching in the middle of a drag wipes the frame at once and ends the drag, so the release
    // below moves nothing.
    Handle->Detach();
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
    EXPECT_FALSE(Handle->Dragging());
    Release(80, 25);
    Handle->Attach(A);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
}

TEST_F(HandleDrag, CalcDragRectPerZone)
{
    auto* h = new TOpenHandle(nullptr);
    h->Attach(A);  // (8, 18, 105, 35)
    // The pointer moves from (50, 15) to (60, 19), a change of (10, 4). Each zone takes it on its
    // own edges, for example the top-left adds (10, 4) to left and top and takes it off width and
    // height, and an unknown zone value (9) acts as a move.
    const std::pair<int, QRect> rows[] = {
        {gzMove, {18, 22, 105, 35}},   {gzTopLeft, {18, 22, 95, 31}},   {gzTopRight, {8, 22, 115, 31}},
        {gzBottomLeft, {18, 18, 95, 39}}, {gzBottomRight, {8, 18, 115, 39}}, {gzTop, {8, 22, 105, 31}},
        {gzLeft, {18, 18, 95, 35}},    {gzBottom, {8, 18, 105, 39}},    {gzRight, {8, 18, 115, 35}},
        {9, {18, 22, 105, 35}},
    };
    for (const auto& [zone, expected] : rows) {
        h->SetDrag({50, 15}, TGrabZone(zone));
        EXPECT_EQ(h->CalcDragRect(60, 19), expected) << "zone " << zone;
    }
    h->SetDrag({50, 15}, gzRight);
    // Dragging the right edge 550 pixels left stops at the 5 pixel width of the margins.
    EXPECT_EQ(h->CalcDragRect(-500, 15).width(), 5);
    delete h;
}

TEST_F(HandleDrag, SnapCutsTowardZero)
{
    // Rows are step, value and snapped result: the value is cut toward zero, so 13 becomes 8 and
    // -13 becomes -8, and a step of 1 leaves it as it is.
    const std::tuple<int, int, int> rows[] = {{8, 13, 8}, {8, -3, 0}, {8, -13, -8}, {8, 16, 16}, {1, 13, 13}, {1, -3, -3}};
    for (const auto& [step, v, snapped] : rows) {
        Handle->SetGridX(step);
        Handle->SetGridY(step);
        EXPECT_EQ(Handle->SnapX(v), snapped) << step << " " << v;
        EXPECT_EQ(Handle->SnapY(v), snapped) << step << " " << v;
    }
}

// ================================================================ passing clicks on

TEST_F(HandleDrag, APressOutsideTheControlsGoesToWhatLiesBeneath)
{
    struct Row {
        const char* Name;
        bool WindowedBeneath;
        Qt::MouseButton Button;
        TMouseButton Expected;
    };
    const Row rows[] = {
        {"left press over a windowed sibling", true, Qt::LeftButton, mbLeft},
        {"right press over a windowed sibling", true, Qt::RightButton, mbRight},
        {"left press over a control without a window", false, Qt::LeftButton, mbLeft},
        {"middle press over the bare parent", false, Qt::MiddleButton, mbMiddle},
    };
    TProbe* b = Place(150, 5, 40, 40);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TControl* beneath = nullptr;
        if (r.WindowedBeneath) {
            beneath = Place(115, 25, 30, 20);
        } else {
            beneath = new TFlat(Form);
            beneath->SetBounds(115, 25, 30, 20);
            beneath->SetParent(Form);
        }
        std::optional<TButtonNote> formGot;
        // The handlers capture loop locals by reference, so they are cleared at the end of each
        // pass, before those locals go away.
        Form->OnMouseDown = [&](TObject*, TMouseButton btn, TShiftState, int x, int y) {
            formGot = TButtonNote{btn, true, {x, y}};
        };
        bool handleDown = false;
        Handle->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { handleDown = true; };
        std::vector<TMsg> hooked;
        Application->OnMessage = [&](TMsg& m, bool&) { hooked.push_back(m); };
        Handle->Detach();
        Handle->Attach(A);
        Handle->Attach(b);
        ASSERT_EQ(Handle->BoundsRect(), QRect(8, 3, 185, 50));
        // The gap between A and B at (120, 30) of the form.
        Hover(112, 27);
        Press(112, 27, r.Button);
        EXPECT_FALSE(handleDown);
        if (r.WindowedBeneath) {
            auto* probe = static_cast<TProbe*>(beneath);
            // The windowed control beneath gets the press in its own coordinates: (120 - 115, 30 -
            // 25) = (5, 5).
            EXPECT_EQ(probe->Last, (TButtonNote{r.Expected, true, {5, 5}}));
            for (const TMsg& m : hooked)
                EXPECT_NE(m.Window, HandleOf(probe)) << "the application's hook never sees a sent message";
        } else {
            // A control without a window does not receive the press; the form under it does, at
            // the form point (120, 30).
            EXPECT_EQ(formGot, (TButtonNote{r.Expected, true, {120, 30}}));
        }
        Release(112, 27, r.Button);
        if (r.WindowedBeneath) {
            EXPECT_EQ(static_cast<TProbe*>(beneath)->Last, (TButtonNote{r.Expected, false, {5, 5}}));
        }
        Application->OnMessage = nullptr;
        Form->OnMouseDown = nullptr;
        Handle->OnMouseDown = nullptr;
        Handle->Detach();
        delete beneath;
    }
}

TEST_F(HandleDrag, AMoveWithoutTheButtonDuringADragReleasesTheCaptureOnly)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(60, 20);
    Application->SetCapture(Handle);
    // A move with no button held, sent straight to the handle's widget in the middle of the drag.
    QMouseEvent bare(QEvent::MouseMove, QPointF(70, 22), QPointF(HW()->mapToGlobal(QPoint(70, 22))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(HW(), &bare);
    EXPECT_EQ(Application->Capture(), nullptr);
    EXPECT_TRUE(Handle->Dragging());
    // The capture goes, but the drag still follows the move: (70, 22) - (50, 15) = (20, 7) gives
    // (28, 25).
    EXPECT_EQ(Handle->DragRect(), QRect(28, 25, 105, 35));
    MoveTo(80, 25);
    Release(80, 25);
    EXPECT_EQ(A->BoundsRect(), QRect(40, 30, 100, 30));
}

TEST_F(HandleDrag, ARightReleaseDuringADragIsPassedOnAndTheDragGoesOn)
{
    Handle->Attach(A);
    Hover(50, 15);
    Press(50, 15);
    MoveTo(60, 20);
    ASSERT_TRUE(Handle->Dragging());
    Press(60, 20, Qt::RightButton);
    Release(60, 20, Qt::RightButton);
    // Over A itself: A is the windowed control beneath, at (68, 38) - (10, 20).
    EXPECT_EQ(A->Last, (TButtonNote{mbRight, false, {58, 18}}));
    EXPECT_TRUE(Handle->Dragging());
    MoveTo(80, 25);
    Release(80, 25);
    EXPECT_EQ(A->BoundsRect(), QRect(40, 30, 100, 30));
}

// ================================================================ keys

TEST_F(HandleDrag, ArrowKeysMoveOnePixelWhateverTheShiftState)
{
    struct Row {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        QRect Control;
        quint16 Vk;
    };
    const Row rows[] = {
        {Qt::Key_Left, Qt::NoModifier, {9, 20, 100, 30}, VK_LEFT},
        {Qt::Key_Right, Qt::ShiftModifier, {11, 20, 100, 30}, VK_RIGHT},
        {Qt::Key_Up, Qt::NoModifier, {10, 19, 100, 30}, VK_UP},
        {Qt::Key_Down, Qt::ControlModifier, {10, 21, 100, 30}, VK_DOWN},
        {Qt::Key_A, Qt::NoModifier, {10, 20, 100, 30}, 'A'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Vk);
        A->SetBounds(10, 20, 100, 30);
        // A grid step of 8 is set to show that arrow keys still move by a single pixel.
        Handle->SetGridX(8);
        Handle->Detach();
        Handle->Attach(A);
        quint16 seen = 0;
        Handle->OnKeyDown = [&](TObject*, quint16& key, TShiftState) { seen = key; };
        ASSERT_EQ(QApplication::focusWidget(), HW());
        QTest::keyClick(QApplication::focusWidget(), r.Key, r.Mods);
        EXPECT_EQ(A->BoundsRect(), r.Control);
        // The handle reframes the moved control with its margins, 2 before and 3 after.
        EXPECT_EQ(Handle->BoundsRect(), r.Control.adjusted(-2, -2, 3, 3));
        // The handle's OnKeyDown sees the same virtual key, arrow or not.
        EXPECT_EQ(seen, r.Vk) << "the key goes on unchanged";
        Handle->OnKeyDown = nullptr;
    }
}

// ================================================================ the frame on the screen

TEST(ScreenFrame, DrawingAFrameAgainTakesItAway)
{
    TForm* form = Create<TForm>(nullptr);
    form->SetBounds(10, 10, 300, 200);
    form->SetVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    const QPoint o = form->Widget()->mapToGlobal(QPoint(0, 0));
    const QRect a(o + QPoint(10, 10), QSize(50, 20)), b(o + QPoint(40, 30), QSize(80, 60));
    // Each step draws a rect, and the list is what remains: drawing a rect that is already shown
    // takes it away, and drawing it again brings it back.
    const std::pair<QRect, QList<QRect>> steps[] = {
        {a, {a}}, {b, {a, b}}, {a, {b}}, {b, {}}, {b, {b}}, {b, {}},
    };
    for (const auto& [r, after] : steps) {
        DrawFocusRectOnScreen(r);
        EXPECT_EQ(FocusRectsOnScreen(), after);
    }
    QWidget* overlay = ScreenFrameOverlay(form->Widget());
    ASSERT_NE(overlay, nullptr);
    // The overlay covers the form's whole client area and follows it when the form is resized.
    EXPECT_EQ(overlay->geometry(), form->Widget()->rect());
    form->SetBounds(10, 10, 350, 260);
    EXPECT_EQ(overlay->geometry(), form->Widget()->rect());
    delete form;
    // Deleting the form removes every frame still on the screen.
    EXPECT_TRUE(FocusRectsOnScreen().isEmpty());
}

}  // namespace

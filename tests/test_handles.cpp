// The stretch handle: attaching and detaching, the hand-over of bounds and
// the grab squares.
#include "handlesfixture.h"

namespace {

// ================================================================ attaching

TEST_F(HandleAttach, StartsDetachedWithItsInitialProperties)
{
    EXPECT_EQ(Handle->Parent(), nullptr);
    EXPECT_FALSE(Handle->Visible());
    EXPECT_FALSE(Handle->Enabled());
    // Detached, the handle keeps only its 24 x 24 size; its position is not checked.
    EXPECT_EQ(Handle->BoundsRect().size(), QSize(24, 24));
    EXPECT_FALSE(Handle->Attached());
    EXPECT_TRUE(Handle->DragRect().isNull());

    // One row per ordinal property, read back through the property table: each must be published
    // and hold this value before anything is attached.
    struct Row {
        const char* Name;
        qint64 Value;
    };
    const Row rows[] = {{"Color", clBlack}, {"SecondaryColor", clGray}, {"Locked", 0},   {"GridX", 1},
                        {"GridY", 1},       {"SnapToGrid", 0},         {"DragCursor", crDrag},
                        {"Enabled", 0},     {"Visible", 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const TPropInfo* p = GetPropInfo(Handle, QString::fromLatin1(r.Name));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(GetOrdProp(Handle, p), r.Value);
    }
    // These properties and events only have to be published; their values are not checked.
    for (const char* name : {"Hint", "ParentShowHint", "PopupMenu", "ShowHint", "OnClick", "OnDblClick", "OnMouseDown",
                             "OnMouseMove", "OnMouseUp", "OnKeyDown", "OnKeyUp", "OnKeyPress"})
        EXPECT_NE(GetPropInfo(Handle, QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(HandleAttach, FirstControlIsFramedWithTheMargins)
{
    Handle->Attach(A);
    // A at (10, 20, 100 x 30) is framed 2 pixels before and 3 after on each axis: 10 - 2 = 8, 20 -
    // 2 = 18, 100 + 5 = 105, 30 + 5 = 35.
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_EQ(Handle->Parent(), Form);
    EXPECT_TRUE(Handle->Visible());
    EXPECT_TRUE(Handle->Enabled());
    EXPECT_TRUE(HW()->isVisible());
    // The last entry of the parent's control list is the one drawn on top, so the handle must sit
    // there to lie over the control it frames.
    EXPECT_EQ(Form->Controls(Form->ControlCount() - 1), Handle) << "in front of its siblings";
    // Attaching takes the mouse capture and the focus, so the moves and keys that follow reach the
    // handle.
    EXPECT_EQ(Application->Capture(), Handle);
    EXPECT_TRUE(Handle->Focused());
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(Handle->DragZone(), gzMove);
}

TEST_F(HandleAttach, SecondControlOfTheSameParentGrowsTheBox)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    // The box is the union of both controls plus the margins: x from 10 to 190 and y from 5 to 50
    // give 180 x 45, framed as (8, 3, 185, 50).
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 3, 185, 50));
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(b->BoundsRect(), QRect(150, 5, 40, 40));
    // Children are indexed in the order they were attached, and a control that was never attached
    // gives -1.
    EXPECT_EQ(Handle->IndexOfChild(A), 0);
    EXPECT_EQ(Handle->IndexOfChild(b), 1);
    EXPECT_EQ(Handle->GetChild(1), b);
    EXPECT_EQ(Handle->IndexOfChild(Place(0, 0, 5, 5)), -1);
}

TEST_F(HandleAttach, AFormIsRefusedAndNothingChanges)
{
    // Both starting states are tried: the refusal must leave a detached handle detached and keep
    // an attached selection as it was.
    for (bool attachedBefore : {false, true}) {
        SCOPED_TRACE(attachedBefore ? "attached" : "detached");
        // Detach at the top of each pass makes the two passes start from the same empty selection.
        Handle->Detach();
        if (attachedBefore)
            Handle->Attach(A);
        const QRect before = Handle->BoundsRect();
        const TWinControl* parentBefore = Handle->Parent();
        try {
            Handle->Attach(Form);
            // Reached only if Attach returned without throwing.
            ADD_FAILURE() << "no exception";
        } catch (const EBadChild& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Handles can not be attached to a Form!"));
        }
        EXPECT_EQ(Handle->BoundsRect(), before);
        EXPECT_EQ(Handle->Parent(), parentBefore);
        EXPECT_EQ(Handle->Attached(), attachedBefore);
        EXPECT_EQ(Handle->IndexOfChild(A), attachedBefore ? 0 : -1);
    }
}

TEST_F(HandleAttach, NilAndAnAttachedControlChangeNothing)
{
    TProbe* other = Place(200, 200, 30, 30);
    Handle->Attach(A);
    // Capture and focus are moved away first, so the checks below show that a repeated or nil
    // Attach does not take them back.
    Application->ReleaseCapture();
    other->SetFocus();
    ASSERT_TRUE(other->Focused());
    for (TControl* c : {static_cast<TControl*>(nullptr), static_cast<TControl*>(A)}) {
        SCOPED_TRACE(c ? "attached control" : "nil");
        Handle->Attach(c);
        EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
        EXPECT_EQ(Application->Capture(), nullptr);
        EXPECT_TRUE(other->Focused());
        EXPECT_EQ(Handle->GetChild(0), A);
    }
}

TEST_F(HandleAttach, AControlOfAnotherParentStartsANewSelection)
{
    auto* panel = new TPanel(Form);
    panel->SetBounds(150, 100, 200, 150);
    panel->SetParent(Form);
    TProbe* inner = Place(10, 12, 50, 20, panel);
    Handle->Attach(A);
    // A control under a different parent does not join the selection: A is dropped, and the handle
    // moves into the panel.
    Handle->Attach(inner);
    EXPECT_EQ(Handle->IndexOfChild(A), -1);
    EXPECT_EQ(Handle->GetChild(0), inner);
    EXPECT_EQ(Handle->Parent(), panel);
    EXPECT_EQ(HW()->parentWidget(), HandleOf(panel));
    // Framed in the panel's coordinates: (10, 12, 50 x 20) becomes (10 - 2, 12 - 2, 50 + 5, 20 +
    // 5) = (8, 10, 55, 25).
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 10, 55, 25));
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
}

// Holding a control alone ends as Detach followed by Attach does, from any
// selection to any control, without the handle leaving a parent it keeps.
TEST_F(HandleAttach, AttachAloneEndsAsDetachAndAttachDo)
{
    auto* panel = new TPanel(Form);
    panel->SetBounds(200, 100, 150, 150);
    panel->SetParent(Form);
    TProbe* b = Place(150, 5, 40, 40);
    TProbe* c = Place(20, 120, 30, 30);
    TProbe* inPanel = Place(10, 10, 40, 20, panel);
    // Everything that tells two handle states apart; the defaulted == compares the held controls
    // in order along with every flag.
    struct TState {
        std::vector<TControl*> Held;
        const TWinControl* Parent = nullptr;
        QRect Bounds;
        bool Visible = false, Enabled = false, Locked = false, Captured = false, Focused = false;
        bool operator==(const TState&) const = default;
    };
    const auto state = [this] {
        TState s;
        for (int i = 0; i < Handle->ChildCount(); ++i)
            s.Held.push_back(Handle->GetChild(i));
        s.Parent = Handle->Parent();
        s.Bounds = Handle->BoundsRect();
        s.Visible = Handle->Visible();
        s.Enabled = Handle->Enabled();
        s.Locked = Handle->Locked();
        s.Captured = Application->Capture() == Handle;
        s.Focused = Handle->Focused();
        return s;
    };
    struct TCase {
        const char* What;
        std::vector<TControl*> Before;
        TControl* Then;
    };
    const TCase cases[] = {
        {"detached, a control", {}, A},
        {"one, another beside it", {A}, c},
        {"two, a third beside them", {A, b}, c},
        {"two, one of them", {A, b}, b},
        {"one, the same", {A}, A},
        {"one, one in a panel", {A}, inPanel},
        {"one in a panel, one outside", {inPanel}, c},
        {"one, nothing", {A}, nullptr},
    };
    // Each case builds the same selection twice. The pass with alone false runs first and records
    // what Detach and Attach leave, and the second pass compares AttachAlone against it, so the
    // order of the two values is needed.
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.What);
        TState expected;
        for (bool alone : {false, true}) {
            Handle->Detach();
            for (TControl* held : k.Before)
                Handle->Attach(held);
            // The lock is set before both passes, so AttachAlone has to drop it the same way
            // Detach does.
            Handle->SetLocked(true);
            if (alone) {
                Handle->AttachAlone(k.Then);
                EXPECT_EQ(state(), expected);
            } else {
                Handle->Detach();
                Handle->Attach(k.Then);
                expected = state();
            }
        }
    }
}

TEST_F(HandleAttach, GetChildOutsideTheList)
{
    // On an empty list, index 0 gives nullptr rather than an error, as a negative index always
    // does.
    EXPECT_EQ(Handle->GetChild(-1), nullptr);
    EXPECT_EQ(Handle->GetChild(0), nullptr);
    Handle->Attach(A);
    EXPECT_EQ(Handle->GetChild(-1), nullptr);
    EXPECT_EQ(Handle->GetChild(0), A);
    // Past the end of a list that has entries, GetChild throws instead of returning nullptr.
    EXPECT_THROW(Handle->GetChild(1), EListError);
}

TEST_F(HandleAttach, DetachUnlocksAndLeavesTheControlsWhereTheyAre)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    Handle->SetLocked(true);
    Handle->Detach();
    // Detach drops the lock as well as the selection.
    EXPECT_FALSE(Handle->Locked());
    EXPECT_FALSE(Handle->Attached());
    EXPECT_EQ(Handle->BoundsRect().size(), QSize(24, 24));
    EXPECT_FALSE(Handle->Visible());
    EXPECT_FALSE(Handle->Enabled());
    EXPECT_EQ(Handle->Parent(), nullptr);
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
    EXPECT_EQ(b->BoundsRect(), QRect(150, 5, 40, 40));
    // The handle also leaves the form's control list, not just its Parent.
    EXPECT_EQ(Form->IndexOfControl(Handle), -1);
}

// Detached, the handle's widget waits hidden in the window it framed in (a
// window of thousands of widgets is walked whole when a widget leaves it),
// and leaves that window before the form frees its widgets.
TEST_F(HandleAttach, DetachedTheHandleWaitsInItsWindowAsLongAsTheFormLives)
{
    // The control sits inside another probe, so the handle frames in a nested parent, yet it waits
    // in the form's window afterwards.
    TProbe* inner = Place(0, 0, 20, 20, Place(200, 100, 100, 100));
    Handle->Attach(inner);
    Handle->Detach();
    // The QPointer becomes null if the widget is freed, which shows whether it outlives the second
    // form.
    QPointer<QWidget> widget = Handle->Widget();
    EXPECT_EQ(widget->window(), Form->Widget());
    EXPECT_FALSE(widget->isVisible());
    Handle->Attach(A);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));

    auto* other = Create<TForm>(nullptr);
    auto* b = new TProbe(other);
    b->SetBounds(5, 5, 30, 30);
    b->SetParent(other);
    // A control on another form moves the handle's widget into that form's window.
    Handle->Attach(b);
    EXPECT_EQ(widget->window(), other->Widget());
    Handle->Detach();
    // The handle is detached but its widget still waits in this form, so the form's deletion must
    // not take the widget with it.
    delete other;
    ASSERT_FALSE(widget.isNull()) << "freed with the form it waited in";
    // After its form is gone the widget stands as a top-level window of its own until the next
    // Attach.
    EXPECT_TRUE(widget->isWindow());
    Handle->Attach(A);
    EXPECT_EQ(widget->window(), Form->Widget());
    EXPECT_TRUE(Handle->Attached());
}

TEST_F(HandleAttach, SetBoundsHandsTheChangeToEveryControl)
{
    struct Row {
        const char* Name;
        // QMargins only carries four numbers here: dx, dy, and the change to width and height.
        QMargins Change;  // left, top, width, height added
        QRect A, B;
    };
    const Row rows[] = {
        {"right by 8", {8, 0, 0, 0}, {18, 20, 100, 30}, {158, 5, 40, 40}},
        {"wider by 10", {0, 0, 10, 0}, {10, 20, 110, 30}, {150, 5, 50, 40}},
        {"up 3, taller by 4", {0, -3, 0, 4}, {10, 17, 100, 34}, {150, 2, 40, 44}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // A is reset and b is made anew, so every row starts from the same two controls.
        A->SetBounds(10, 20, 100, 30);
        TProbe* b = Place(150, 5, 40, 40);
        Handle->Detach();
        Handle->Attach(A);
        Handle->Attach(b);
        const QRect h = Handle->BoundsRect();
        Handle->SetBounds(h.left() + r.Change.left(), h.top() + r.Change.top(), h.width() + r.Change.right(),
                          h.height() + r.Change.bottom());
        EXPECT_EQ(A->BoundsRect(), r.A);
        EXPECT_EQ(b->BoundsRect(), r.B);
        EXPECT_EQ(Handle->BoundsRect(), QRect(h.left() + r.Change.left(), h.top() + r.Change.top(),
                                              h.width() + r.Change.right(), h.height() + r.Change.bottom()));
        // Detach comes before b is deleted, so the deletion is not counted as a freed selected
        // control.
        Handle->Detach();
        delete b;
    }
}

TEST_F(HandleAttach, AControlThatKeepsItsSizeKeepsTheFrameOnIt)
{
    // A control whose height is held by its constraints (as a combo box
    // holds its own): the frame stays on the control, not on the size asked.
    A->Constraints()->SetMaxHeight(30);
    A->Constraints()->SetMinHeight(30);
    Handle->Attach(A);
    Handle->SetBounds(20, 0, 60, 150);
    // The control is placed inside the margins of the asked box, (20 + 2, 0 + 2, 60 - 5), but its
    // height stays 30 instead of 150 - 5 = 145.
    EXPECT_EQ(A->BoundsRect(), QRect(22, 2, 55, 30));
    // The frame follows the control's real height, 30 + 5 = 35, not the 150 that was asked.
    EXPECT_EQ(Handle->BoundsRect(), QRect(20, 0, 60, 35));
}

TEST_F(HandleAttach, LockedSetBoundsChangesNothing)
{
    Handle->Attach(A);
    Handle->SetLocked(true);
    Handle->SetBounds(30, 40, 200, 100);
    // SetWidth goes through the same lock as SetBounds.
    Handle->SetWidth(60);
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    EXPECT_EQ(A->BoundsRect(), QRect(10, 20, 100, 30));
}

TEST_F(HandleAttach, IsOverChildCountsTwoPixelsAround)
{
    Handle->Attach(A);
    // Points are in the parent's coordinates. A covers x 10 to 109 and y 20 to 49, so x from 8 to
    // 111 and y from 18 to 51 count as over it, and 112, 7, 17 and 52 fall outside.
    const std::pair<QPoint, bool> rows[] = {
        {{8, 18}, true},  {{111, 51}, true},  {{112, 20}, false}, {{7, 30}, false},
        {{50, 17}, false}, {{50, 52}, false}, {{111, 52}, false}, {{60, 35}, true},
    };
    for (const auto& [p, over] : rows)
        EXPECT_EQ(Handle->IsOverChild(p), over) << p.x() << "," << p.y();
}

TEST_F(HandleAttach, PaintsOnlyTheGrabSquares)
{
    struct Row {
        const char* Name;
        std::vector<QRect> Controls;
        TColor Color;
        // The rim a square gets when its colour is too close to the form's.
        QColor Rim;
        std::vector<QRect> Squares;  // in the handle's client coordinates
    };
    // With one control the far squares start at the control's width - 1 and height - 1 (99, 29)
    // and the middle ones at half of them (50, 15). With two, each control gets corner squares 2
    // pixels up and left of its corners, shifted by its place in the handle.
    const Row rows[] = {
        {"one control: eight squares in Color",
         {{10, 20, 100, 30}},
         clBlack,
         QColor(Qt::black),
         {{0, 0, 5, 5}, {99, 0, 5, 5}, {99, 29, 5, 5}, {0, 29, 5, 5},
          {50, 0, 5, 5}, {50, 29, 5, 5}, {0, 15, 5, 5}, {99, 15, 5, 5}}},
        {"two controls: four squares each in SecondaryColor, rimmed in black on the light form",
         {{10, 20, 100, 30}, {150, 5, 40, 40}},
         clGray,
         QColor(Qt::black),
         {{0, 15, 5, 5}, {99, 15, 5, 5}, {99, 44, 5, 5}, {0, 44, 5, 5},
          {140, 0, 5, 5}, {179, 0, 5, 5}, {179, 39, 5, 5}, {140, 39, 5, 5}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Handle->Detach();
        std::vector<TProbe*> controls;
        for (const QRect& c : r.Controls) {
            controls.push_back(Place(c.left(), c.top(), c.width(), c.height()));
            Handle->Attach(controls.back());
        }
        // The image starts transparent, so any pixel the handle paints outside the squares makes
        // the exact comparison fail.
        QImage shot(HW()->size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        HW()->render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
        QImage expected(shot.size(), shot.format());
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        for (const QRect& s : r.Squares) {
            // Each expected square is its rim colour with a 3 x 3 inside in the square's colour;
            // black on black comes out as one solid square.
            p.fillRect(s, r.Rim);
            p.fillRect(s.adjusted(1, 1, -1, -1), ColorToQColor(r.Color));
        }
        p.end();
        // Exact pixel equality: only the squares are painted, and nothing else.
        EXPECT_TRUE(shot == expected);
        Handle->Detach();
        for (TProbe* c : controls)
            delete c;
    }
}

// The squares as a user sees them on the form: on the light default and on
// a dark palette, at device pixel ratios of 1, 1.5 and 2, each square stands
// out from the surface by at least 4.5 : 1 all round its edge, and all are
// squares of one size in whole device pixels.
TEST_F(HandleAttach, SquaresStandOutAndStaySquareOnEveryThemeAndScale)
{
    const QPalette light = QApplication::palette();
    const QPalette dark = DarkPalette(light);
    struct Row {
        const char* Name;
        const QPalette* Palette;
        qreal Ratio;
    };
    const Row rows[] = {{"light 1x", &light, 1.0}, {"light 1.5x", &light, 1.5}, {"light 2x", &light, 2.0},
                        {"dark 1x", &dark, 1.0},   {"dark 1.5x", &dark, 1.5},   {"dark 2x", &dark, 2.0}};
    // Where the squares of A (10, 20, 100 x 30) stand, in the handle's
    // coordinates; the second control adds four secondary squares.
    const QPoint single[] = {{0, 0}, {99, 0}, {99, 29}, {0, 29}, {50, 0}, {50, 29}, {0, 15}, {99, 15}};
    const QPoint pair[] = {{0, 15}, {99, 15}, {99, 44}, {0, 44}, {140, 0}, {179, 0}, {179, 39}, {140, 39}};
    for (const Row& r : rows)
        for (const bool two : {false, true}) {
            SCOPED_TRACE(std::string(r.Name) + (two ? ", two controls" : ", one control"));
            QApplication::setPalette(*r.Palette);
            Handle->Detach();
            // b stays null in the one-control pass; deleting a null pointer at the end does
            // nothing.
            TProbe* b = two ? Place(150, 5, 40, 40) : nullptr;
            Handle->Attach(A);
            if (b)
                Handle->Attach(b);
            const QColor surface = ColorToQColor(Form->Color());
            // The image has the device-pixel size and its ratio set, so the painter works in
            // logical coordinates as a backing store at that ratio does.
            QImage shot(HW()->size() * r.Ratio, QImage::Format_RGB32);
            shot.setDevicePixelRatio(r.Ratio);
            // Filling with the surface colour lets the scan below treat any other colour as part
            // of a square.
            shot.fill(surface);
            {
                // Through a painter on the image, as the window system's
                // backing store at that ratio gives one.
                QPainter painter(&shot);
                HW()->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
            }
            // The expected side in device pixels: 5, then lround(7.5) = 8, then 10.
            const int side = int(std::lround(5 * r.Ratio));
            QSet<int> widths, heights;
            for (const QPoint& at : two ? pair : single) {
                // The square's extent: the pixels near its place that are
                // not the surface.
                const QPoint device(int(std::lround(at.x() * r.Ratio)), int(std::lround(at.y() * r.Ratio)));
                QRect box;
                // The scan reaches 3 device pixels beyond the rounded place on each side, so a
                // square that landed a little off is still found and then measured.
                for (int y = device.y() - 3; y < device.y() + side + 3; ++y)
                    for (int x = device.x() - 3; x < device.x() + side + 3; ++x)
                        if (shot.rect().contains(x, y) && QColor(shot.pixel(x, y)) != surface)
                            box |= QRect(x, y, 1, 1);
                ASSERT_FALSE(box.isEmpty()) << at.x() << ',' << at.y();
                if (box.width() != side || box.height() != side)
                    ADD_FAILURE() << at.x() << ',' << at.y() << " -> " << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height() << " in " << shot.width() << 'x' << shot.height();
                widths << box.width();
                heights << box.height();
                // Contrast is checked along the top and bottom rows of the box, then along its
                // left and right columns below.
                for (int x = box.left(); x <= box.right(); ++x)
                    for (const int y : {box.top(), box.bottom()}) {
                        EXPECT_GE(ContrastRatio(QColor(shot.pixel(x, y)), surface), 4.5) << x << ',' << y;
                    }
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (const int x : {box.left(), box.right()})
                        EXPECT_GE(ContrastRatio(QColor(shot.pixel(x, y)), surface), 4.5) << x << ',' << y;
                // The light default keeps plain black squares.
                if (r.Palette == &light && !two) {
                    EXPECT_EQ(QColor(shot.pixel(box.center())), QColor(Qt::black));
                }
            }
            // Every square has the same size as side, so a square rounded to 7 beside one of 8
            // fails.
            EXPECT_EQ(widths, QSet<int>{side});
            EXPECT_EQ(heights, QSet<int>{side});
            Handle->Detach();
            delete b;
        }
    // The application palette is shared, so it is set back to the light one for whatever runs
    // next.
    QApplication::setPalette(light);
}

TEST_F(HandleAttach, SnapToGridSetsBothSteps)
{
    // Turning snapping on sets both steps to 8.
    Handle->SetSnapToGrid(true);
    EXPECT_EQ(Handle->GridX(), 8);
    EXPECT_EQ(Handle->GridY(), 8);
    EXPECT_TRUE(Handle->SnapToGrid());
    Handle->SetGridX(2);
    Handle->SetGridY(1);
    // Changing the steps afterwards leaves SnapToGrid on.
    EXPECT_TRUE(Handle->SnapToGrid());
    Handle->SetSnapToGrid(false);
    // Turning it off puts both steps back to 1.
    EXPECT_EQ(Handle->GridX(), 1);
    EXPECT_EQ(Handle->GridY(), 1);
    EXPECT_FALSE(Handle->SnapToGrid());
    Handle->SetGridX(0);
    Handle->SetGridY(40);
    // A step of 0 is raised to 1 and 40 is lowered to 32.
    EXPECT_EQ(Handle->GridX(), 1);
    EXPECT_EQ(Handle->GridY(), 32);
}

// Controls at the ends of the position and size range: framing, hit tests
// and moving them make no sum beyond an int.
TEST_F(HandleAttach, ControlsAtTheEndsOfTheRangeAreFramedAndMoved)
{
    constexpr int kMax = MaxControlExtent;
    TProbe* far = Place(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    // Place clamps INT_MAX for position and size to MaxControlExtent.
    EXPECT_EQ(far->BoundsRect(), QRect(kMax, kMax, kMax, kMax));
    TProbe* near = Place(INT_MIN, INT_MIN, 50, 50);
    EXPECT_EQ(near->BoundsRect(), QRect(-kMax, -kMax, 50, 50));
    Handle->Attach(far);
    // Adding the margins would go past the range, so the width stays kMax while the left moves 2
    // pixels back.
    EXPECT_EQ(Handle->BoundsRect(), QRect(kMax - 2, kMax - 2, kMax, kMax));
    EXPECT_TRUE(Handle->IsOverChild(QPoint(kMax, kMax)));
    Handle->Attach(near);
    // With a control at each end, the frame starts at -kMax and its width is held at kMax.
    EXPECT_EQ(Handle->BoundsRect(), QRect(-kMax, -kMax, kMax, kMax));
    EXPECT_TRUE(Handle->IsOverChild(QPoint(-kMax, -kMax)));
    // The middle of the range lies between the two controls, so it is not over either one.
    EXPECT_FALSE(Handle->IsOverChild(QPoint(0, 0)));
    // Moving the selection by the whole range keeps every control inside it.
    Handle->SetBounds(INT_MAX, INT_MIN, INT_MAX, INT_MAX);
    // The move is limited to the range: far ends at kMax on x and -kMax on y, with its size kept.
    EXPECT_EQ(far->BoundsRect(), QRect(kMax, -kMax, kMax, kMax));
    EXPECT_EQ(near->Left(), kMax);
    delete far;
    // Deleting a selected control takes it out of the list.
    EXPECT_EQ(Handle->ChildCount(), 1);
}

TEST_F(HandleAttach, AFreedControlLeavesTheSelection)
{
    TProbe* b = Place(150, 5, 40, 40);
    Handle->Attach(A);
    Handle->Attach(b);
    delete b;
    EXPECT_EQ(Handle->GetChild(0), A);
    EXPECT_THROW(Handle->GetChild(1), EListError);
    // With b gone the frame shrinks back to A alone.
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
    delete A;
    // A is cleared, since it no longer points to a live control.
    A = nullptr;
    // Freeing the last selected control detaches the handle.
    EXPECT_FALSE(Handle->Attached());
    EXPECT_EQ(Handle->Parent(), nullptr);
    EXPECT_FALSE(Handle->Visible());
}

TEST_F(HandleAttach, AFreedParentLeavesTheHandleAlive)
{
    auto* panel = new TPanel(Form);
    panel->SetBounds(150, 100, 200, 150);
    panel->SetParent(Form);
    Handle->Attach(Place(10, 12, 50, 20, panel));
    // Deleting the parent the handle sits in detaches it but does not free it, so it can attach
    // again below.
    delete panel;
    EXPECT_FALSE(Handle->Attached());
    EXPECT_EQ(Handle->Parent(), nullptr);
    Handle->Attach(A);
    EXPECT_EQ(Handle->BoundsRect(), QRect(8, 18, 105, 35));
}

}  // namespace

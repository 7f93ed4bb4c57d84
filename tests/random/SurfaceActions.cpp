// The actions of the project manager and the design surface: the palette
// on both pages, presses, double-clicks and drags on the surface and on the
// grab squares with every mouse button, the keys the surface and the
// handle react to, and Edit > Delete.
#include "random/RandomInput.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>

namespace {

// Formats a point as "(x,y)" for the action log, so a logged position can be read back and
// compared with the surface.
QString Pt(const QPoint& p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// Names the button in the log; a button outside the five named ones falls back to "button N" with
// the numeric flag value.
QString ButtonName(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return QStringLiteral("left");
    case Qt::RightButton: return QStringLiteral("right");
    case Qt::MiddleButton: return QStringLiteral("middle");
    case Qt::BackButton: return QStringLiteral("back");
    case Qt::ForwardButton: return QStringLiteral("forward");
    default: return QStringLiteral("button %1").arg(int(b));
    }
}

// Each name ends with "+" so the result prefixes the button or key name directly: Shift and Ctrl
// held give "Shift+Ctrl+left". Modifiers other than these three are not named.
QString ModsName(Qt::KeyboardModifiers m)
{
    QString s;
    if (m & Qt::ShiftModifier) s += QStringLiteral("Shift+");
    if (m & Qt::ControlModifier) s += QStringLiteral("Ctrl+");
    if (m & Qt::AltModifier) s += QStringLiteral("Alt+");
    return s;
}

// Left most of the time: that is the button the designer works with.
Qt::MouseButton RandomButton(TRandomSession& s)
{
    // Below(10) gives 0..9: 0 to 6 pick left (70%), 7 and 8 right (20%), 9 middle (10%). The back
    // and forward buttons are never drawn here; they have an action of their own.
    const int r = s.Below(10);
    return r < 7 ? Qt::LeftButton : r < 9 ? Qt::RightButton : Qt::MiddleButton;
}

// 85% of calls return no modifier. The rest pick Shift, Ctrl or both with equal chance. Alt is
// never drawn here.
Qt::KeyboardModifiers RandomMods(TRandomSession& s)
{
    if (!s.Chance(15))
        return {};
    return s.Pick(std::vector<Qt::KeyboardModifiers>{Qt::ShiftModifier, Qt::ControlModifier,
                                                     Qt::ShiftModifier | Qt::ControlModifier});
}

// A control is logged by its Name, or by its class name when it has none; any other widget by its
// Qt class name. The widget must not be null.
QString WidgetName(const QWidget* w)
{
    if (TControl* c = TControl::FromWidget(w))
        return c->Name().isEmpty() ? c->ClassName() : c->Name();
    return QString::fromLatin1(w->metaObject()->className());
}

// A press and release at one point of the surface, with any button.
void Click(TRandomSession& s, Qt::MouseButton button, bool twice)
{
    // Every draw from the session moves the seeded state, so the order of the draws here fixes
    // which run a seed reproduces. Moving or adding a draw changes the actions every seed
    // produces.
    const QPoint p = s.RandomSurfacePoint();
    QPoint local;
    QWidget* w = s.WidgetAtSurface(p, local);
    const Qt::KeyboardModifiers mods = RandomMods(s);
    s.Log(QStringLiteral("%1%2 %3 at %4 on %5")
              .arg(ModsName(mods), ButtonName(button), twice ? QStringLiteral("double-click") : QStringLiteral("click"),
                   Pt(p), WidgetName(w)));
    // Activating the designer first makes the input arrive as it would after the user had clicked
    // into that window.
    s.Activate(s.Designer()->Widget());
    // A press can destroy the widget under it, for example by replacing or deleting a control. The
    // QPointer turns null then, so later events are not sent to a dead widget.
    QPointer<QWidget> guard(w);
    if (twice) {
        s.DoubleClick(w, button, mods, local);
        return;
    }
    s.Press(w, button, mods, local);
    s.Settle();
    // When the press destroyed the widget, no release can be delivered. Clearing the button from
    // QTest's record of held buttons keeps later simulated events from reporting it as still held.
    if (guard)
        s.Release(w, button, mods, local);
    else
        QTestPrivate::qtestMouseButtons.setFlag(button, false);
}

// A press, a few moves with the button held, and the release; the moves
// and the release go to the widget that took the press.
void Drag(TRandomSession& s, const QPoint& from, Qt::MouseButton button, bool hoverFirst)
{
    QPoint local;
    QWidget* w = s.WidgetAtSurface(from, local);
    // The path has 1 to 4 points. Each one offsets the previous point by up to a reach drawn from
    // 3, 20, 80 or 300 per axis, so both small nudges and long sweeps occur. Example: local
    // (10,10), reach 20, draws 5 and -12 give (15,-2). Points stay in the pressed widget's
    // coordinates and may leave it, as a real drag does.
    const int moves = s.Between(1, 4);
    std::vector<QPoint> way;
    QPoint at = local;
    for (int i = 0; i < moves; ++i) {
        const int reach = s.Pick(std::vector<int>{3, 20, 80, 300});
        at += QPoint(s.Between(-reach, reach), s.Between(-reach, reach));
        way.push_back(at);
    }
    const Qt::KeyboardModifiers mods = RandomMods(s);
    // The logged offset is the last point minus the start, which is the whole distance the pointer
    // travelled.
    s.Log(QStringLiteral("%1%2 drag from %3 on %4 by %5 in %6 moves")
              .arg(ModsName(mods), ButtonName(button), Pt(from), WidgetName(w), Pt(at - local))
              .arg(moves));
    s.Activate(s.Designer()->Widget());
    QPointer<QWidget> guard(w);
    // A hover with no button lets the widget choose what a press there will do before the press
    // comes. The hover can itself destroy the widget, hence the check that follows.
    if (hoverFirst)
        s.Hover(w, local);
    if (!guard)
        return;
    s.Press(w, button, mods, local);
    // Settling before each move lets the events queued by the press or the previous move run.
    // These can delete the widget, so the loop stops as soon as the guard is null.
    for (const QPoint& p : way) {
        s.Settle();
        if (!guard)
            break;
        s.DragMove(w, p);
    }
    s.Settle();
    // The release lands on the last point of the path; the path always has at least one point.
    if (guard)
        s.Release(w, button, mods, way.back());
    else
        QTestPrivate::qtestMouseButtons.setFlag(button, false);
}

// The surface point of one of the handle's eight grab squares, a little off
// its middle now and then.
QPoint GrabSquare(TRandomSession& s, TStretchHandle* h, QString& name)
{
    // Squares sit 2 px in from the left and top edges and 3 px in from the right and bottom edges,
    // with the middle ones at half the size. For a width of 40 the right column is x = 37 and the
    // middle one x = 20.
    const int w = h->Width(), ht = h->Height();
    struct Square {
        const char* Name;
        int X, Y;
    };
    const std::vector<Square> squares{{"top-left", 2, 2},         {"top-right", w - 3, 2},
                                      {"bottom-right", w - 3, ht - 3}, {"bottom-left", 2, ht - 3},
                                      {"top", w / 2, 2},          {"bottom", w / 2, ht - 3},
                                      {"left", 2, ht / 2},        {"right", w - 3, ht / 2}};
    const Square& sq = s.Pick(squares);
    name = QLatin1String(sq.Name);
    // In 30% of picks the point is shifted by up to 3 px on each axis, so presses also land on a
    // square's rim or just beside it. The result is in surface coordinates through the handle's
    // own surface position.
    const QPoint off = s.Chance(30) ? QPoint(s.Between(-3, 3), s.Between(-3, 3)) : QPoint();
    return s.SurfacePos(h) + QPoint(sq.X, sq.Y) + off;
}

// Clicks the middle of a palette tab with the left button, after activating the project manager
// that holds the tab bar.
void ClickTab(TRandomSession& s, int index)
{
    QTabBar* tabs = s.ProjectManager()->tcPalette;
    s.Activate(s.ProjectManager());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

}  // namespace

void AddPaletteActions(TRandomActionTable& table)
{
    table.push_back({QStringLiteral("palette button"), 12, TKnownFault::None, [](TRandomSession& s) {
                         TfUnProjectManager* pm = s.ProjectManager();
                         // In 30% of runs the page is switched directly rather than by a click, so
                         // the button is picked after a page change the user could also make.
                         if (s.Chance(30))
                             pm->tcPalette->setCurrentIndex(s.Below(pm->tcPalette->count()));
                         const std::vector<TComponentButton*> buttons = pm->ComponentButtons();
                         if (buttons.empty())
                             return;
                         TComponentButton* b = s.Pick(buttons);
                         const bool travel = s.Chance(60);
                         // The button's Tag is used as the index into Creators() to name the class
                         // the button makes.
                         s.Log(QStringLiteral("palette button %1 (%2) on page %3%4")
                                   .arg(b->Tag)
                                   .arg(pm->Creators()[size_t(b->Tag)]->ComponentClass->ClassName,
                                        pm->tcPalette->tabText(pm->tcPalette->currentIndex()),
                                        travel ? QStringLiteral(", pointer moved there first") : QString()));
                         s.Activate(pm);
                         // Scrolls the palette so the button is in view before the click, with no
                         // extra margin.
                         pm->PageScroller1->ensureWidgetVisible(b, 0, 0);
                         // In 60% of runs the pointer first rests on the button's middle, so the
                         // click comes either after a move or without one.
                         if (travel)
                             s.Hover(b, QPoint(b->width() / 2, b->height() / 2));
                         QTest::mouseClick(b, Qt::LeftButton);
                     }});
    table.push_back({QStringLiteral("palette page"), 3, TKnownFault::None, [](TRandomSession& s) {
                         const int index = s.Below(s.ProjectManager()->tcPalette->count());
                         s.Log(QStringLiteral("palette page %1").arg(s.ProjectManager()->tcPalette->tabText(index)));
                         ClickTab(s, index);
                     }});
    table.push_back({QStringLiteral("palette arrow"), 2, TKnownFault::None, [](TRandomSession& s) {
                         s.Log(QStringLiteral("palette arrow button"));
                         s.Activate(s.ProjectManager());
                         QTest::mouseClick(s.ProjectManager()->sbCursor, Qt::LeftButton);
                     }});
    table.push_back({QStringLiteral("Edit > Delete"), 4, TKnownFault::None, [](TRandomSession& s) {
                         TfUnProjectManager* pm = s.ProjectManager();
                         s.Log(QStringLiteral("Edit > Delete (selected: %1)")
                                   .arg(s.Handle()->Attached() ? s.Handle()->GetChild(0)->Name() : QStringLiteral("none")));
                         s.Activate(pm);
                         QAction* editTitle = nullptr;
                         // The title is matched with the "&" mnemonic markers removed. Without an
                         // Edit title, or when the click does not leave its menu open, the action
                         // ends having done nothing.
                         for (QAction* a : pm->MainMenu1->actions())
                             if (QString(a->text()).remove(u'&') == QLatin1String("Edit"))
                                 editTitle = a;
                         if (!editTitle)
                             return;
                         // Opens the menu by clicking its title, then clicks the Delete command at
                         // its place in the open menu, as a user does.
                         QTest::mouseClick(pm->MainMenu1, Qt::LeftButton, {},
                                           pm->MainMenu1->actionGeometry(editTitle).center());
                         QMenu* edit = editTitle->menu();
                         if (!edit || !edit->isVisible())
                             return;
                         QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(pm->aDelete).center());
                     }});
    table.push_back({QStringLiteral("activate a window"), 2, TKnownFault::None, [](TRandomSession& s) {
                         std::vector<QWidget*> windows{s.ProjectManager(), s.Designer()->Widget()};
                         // The inspector is offered only while its window exists.
                         if (fUnObjectInspector)
                             windows.push_back(fUnObjectInspector);
                         QWidget* w = s.Pick(windows);
                         s.Log(QStringLiteral("activate %1").arg(w->windowTitle()));
                         s.Activate(w);
                     }});
    table.push_back({QStringLiteral("close the project manager"), 1, TKnownFault::CloseMainWindow,
                     [](TRandomSession& s) {
                         s.Log(QStringLiteral("close the project manager, then start again"));
                         // Asked about unsaved changes, the user lets them go.
                         s.SetModalScript([](QWidget* dialog) {
                             return qobject_cast<QMessageBox*>(dialog) ? int(QMessageBox::Discard) : 2;
                         });
                         bool closed = false;
                         // The flag is set only when the project manager emits Closed. A close
                         // that does not end the program is reported; otherwise the program is
                         // started again.
                         QObject::connect(s.ProjectManager(), &TfUnProjectManager::Closed, [&closed] { closed = true; });
                         s.Activate(s.ProjectManager());
                         s.ProjectManager()->close();
                         s.Settle();
                         if (!closed)
                             s.Violate(QStringLiteral("closing the project manager does not end the program"));
                         else
                             s.Restart();
                     }});
}

void AddSurfaceActions(TRandomActionTable& table)
{
    // Weights are relative; with 30, a plain click is the most frequent surface action.
    table.push_back({QStringLiteral("click"), 30, TKnownFault::None,
                     [](TRandomSession& s) { Click(s, RandomButton(s), false); }});
    table.push_back({QStringLiteral("double-click"), 5, TKnownFault::None,
                     [](TRandomSession& s) { Click(s, RandomButton(s), true); }});
    // Records the component count, the selected control and whether a palette class is chosen
    // before the click. A change in any of them means the button acted. One in five presses is a
    // double-click.
    table.push_back({QStringLiteral("back or forward button"), 2, TKnownFault::BackForwardButtons,
                     [](TRandomSession& s) {
                         // Neither places nor selects: only the left button does.
                         const int before = s.Designer()->ComponentCount();
                         TControl* selected = s.Handle()->GetChild(0);
                         const bool armed = s.ProjectManager()->SelectedClass() != nullptr;
                         Click(s, s.Chance(50) ? Qt::BackButton : Qt::ForwardButton, s.Chance(20));
                         if (s.Designer()->ComponentCount() != before || s.Handle()->GetChild(0) != selected ||
                             armed != (s.ProjectManager()->SelectedClass() != nullptr))
                             s.Violate(QStringLiteral("a back or forward button acted as the left one"));
                     }});
    table.push_back({QStringLiteral("drag"), 14, TKnownFault::None, [](TRandomSession& s) {
                         // Left in 85% of drags; the other 15% go through RandomButton, which can
                         // also give left, so left drags are roughly 95% of all.
                         const Qt::MouseButton b = s.Chance(85) ? Qt::LeftButton : RandomButton(s);
                         Drag(s, s.RandomSurfacePoint(), b, s.Chance(50));
                     }});
    table.push_back({QStringLiteral("drag a grab square"), 12, TKnownFault::None, [](TRandomSession& s) {
                         TStretchHandle* h = s.Handle();
                         // Without an attached handle there is no grab square, so the action falls
                         // back to a plain left drag that hovers first.
                         if (!h->Attached()) {
                             Drag(s, s.RandomSurfacePoint(), Qt::LeftButton, true);
                             return;
                         }
                         QString name;
                         const QPoint p = GrabSquare(s, h, name);
                         s.Log(QStringLiteral("grab square %1 of %2").arg(name, h->GetChild(0)->Name()));
                         // The zone of a drag is the one hovered last.
                         Drag(s, p, s.Chance(90) ? Qt::LeftButton : RandomButton(s), s.Chance(85));
                     }});
    table.push_back({QStringLiteral("hover"), 6, TKnownFault::None, [](TRandomSession& s) {
                         const QPoint p = s.RandomSurfacePoint();
                         QPoint local;
                         QWidget* w = s.WidgetAtSurface(p, local);
                         s.Log(QStringLiteral("hover at %1 on %2").arg(Pt(p), WidgetName(w)));
                         s.Hover(w, local);
                     }});
    // Shift is held in 40% of runs, and 20% repeat the key 2 to 12 times. The log names the widget
    // that had the focus before the first press.
    table.push_back({QStringLiteral("arrow key"), 10, TKnownFault::None, [](TRandomSession& s) {
                         const int key = s.Pick(std::vector<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
                         const Qt::KeyboardModifiers mods = s.Chance(40) ? Qt::ShiftModifier : Qt::NoModifier;
                         const int times = s.Chance(20) ? s.Between(2, 12) : 1;
                         s.Log(QStringLiteral("%1%2 x%3 to %4")
                                   .arg(ModsName(mods), QKeySequence(key).toString())
                                   .arg(times)
                                   .arg(QApplication::focusWidget() ? WidgetName(QApplication::focusWidget())
                                                                    : QStringLiteral("no focus")));
                         for (int i = 0; i < times; ++i)
                             s.Key(key, mods);
                     }});
    table.push_back({QStringLiteral("escape"), 5, TKnownFault::None, [](TRandomSession& s) {
                         s.Log(QStringLiteral("Escape"));
                         s.Key(Qt::Key_Escape);
                     }});
    table.push_back({QStringLiteral("delete key"), 3, TKnownFault::None, [](TRandomSession& s) {
                         s.Log(QStringLiteral("Delete key"));
                         s.Key(Qt::Key_Delete);
                     }});
    table.push_back({QStringLiteral("enter"), 2, TKnownFault::None, [](TRandomSession& s) {
                         s.Log(QStringLiteral("Enter"));
                         // The key carries the "\r" text a real keyboard sends with Return.
                         s.Key(Qt::Key_Return, {}, QStringLiteral("\r"));
                     }});
    table.push_back({QStringLiteral("tab"), 2, TKnownFault::None, [](TRandomSession& s) {
                         const Qt::KeyboardModifiers mods = s.Chance(30) ? Qt::ShiftModifier : Qt::NoModifier;
                         s.Log(QStringLiteral("%1Tab").arg(ModsName(mods)));
                         // With Shift held the key sent is Backtab, as Qt delivers Shift+Tab.
                         s.Key(mods ? Qt::Key_Backtab : Qt::Key_Tab, mods, QStringLiteral("\t"));
                     }});
    table.push_back({QStringLiteral("letter"), 3, TKnownFault::None, [](TRandomSession& s) {
                         // Below(26) gives a lowercase letter. Qt's letter keys are consecutive,
                         // so 'c' gives Key_A + 2, which is Key_C; the text stays lowercase and no
                         // Shift is sent.
                         const char letter = char('a' + s.Below(26));
                         s.Log(QStringLiteral("letter %1").arg(QLatin1Char(letter)));
                         s.Key(Qt::Key_A + (letter - 'a'), {}, QString(QLatin1Char(letter)));
                     }});
}

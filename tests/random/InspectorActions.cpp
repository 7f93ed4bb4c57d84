// The actions of the object inspector: clicks and double-clicks on the rows
// of both pages, values typed into a row (good and bad text) with Enter or
// Escape, the drop-down list and the set check list opened and picked, the
// divider dragged, the wheel, Up and Down, the component list and the sort
// order menu; copy and paste in the value box. A typed value the property refuses is meant to reach the user
// as a conversion error, with the component keeping its value; the action
// expects that message and checks the value stayed. Typed values of char
// properties and Left/Top/Width/Height near the integer limits reach faults
// under repair elsewhere and carry their TKnownFault.
#include "random/RandomInput.h"
#include "inspectorparts.h"

#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"
#include "platform/typinfo.h"
#include "random/ClipboardInput.h"
#include "random/InspectorInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <limits>
#include <memory>

namespace {

// Char rows are kept out of the general typing actions and typed into only by the action tagged
// TKnownFault::CharProperties.
bool IsCharRow(const TUnPropertyDesc* d) { return d->Kind == tkChar || d->Kind == tkWChar; }

bool IsBoundsRow(const TUnPropertyDesc* d)
{
    // Names are compared with PropName exactly, case included. The static list is built once and
    // shared by every call.
    static const QStringList bounds{QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                    QStringLiteral("Height"), QStringLiteral("ClientWidth"),
                                    QStringLiteral("ClientHeight")};
    return bounds.contains(d->PropName);
}

// The rows of the Properties page that pass the filter.
std::vector<int> Rows(const TfUnObjectInspector* oi, const std::function<bool(const TUnPropertyDesc*)>& keep)
{
    // Returns indices into oi->Rows(). It returns an empty list when the inspector shows no
    // component, even if rows are still listed.
    std::vector<int> rows;
    if (!oi->Component())
        return rows;
    for (size_t i = 0; i < oi->Rows().size(); ++i)
        if (keep(oi->Rows()[i].get()))
            rows.push_back(int(i));
    return rows;
}

// Text a user might type into a row: mostly what fits its kind, now and
// then anything at all.
QString ValueText(TRandomSession& s, const TUnPropertyDesc* d, bool bounded)
{
    // Text that fits no kind: empty and blank text, numbers out of every range, hex and C
    // notations, set brackets, a lone quote, a component's name and a long run of letters.
    static const std::vector<QString> junk{
        QString(),          QStringLiteral(" "),         QStringLiteral("abc"),   QStringLiteral("-"),
        QStringLiteral("1e999"), QStringLiteral("$FF"),  QStringLiteral("[x]"),   QStringLiteral("'"),
        QStringLiteral("((("), QStringLiteral("99999999999999999999"), QStringLiteral("-0"),
        QStringLiteral("0x10"), QStringLiteral("NaN"),   QStringLiteral("\u00e9\u4e2d"), QStringLiteral("a,b,,c"),
        QStringLiteral("(None)"), QStringLiteral("True"), QStringLiteral("12abc"), QStringLiteral("Button1"),
        QString(60, u'W')};
    // The junk text is drawn before the kind is looked at, so every kind of row gets junk now and
    // then.
    if (s.Chance(35))
        return s.Pick(junk);
    switch (d->Kind) {
    case tkInteger:
    case tkInt64:
        // bounded keeps integers between -2000 and 2000. Without it, the wider draw reaches past
        // the 16-bit limits, for example 40000 or -70000.
        if (bounded)
            return QString::number(s.Between(-2000, 2000));
        return QString::number(s.Chance(50) ? s.Between(-100, 1000) : s.Between(-70000, 70000));
    case tkChar:
    case tkWChar:
        // The char values sit on the edges of the 8-bit and 16-bit ranges: 255 and 256, 65535, and
        // -1.
        return s.Pick(std::vector<QString>{QStringLiteral("65"), QStringLiteral("0"), QStringLiteral("255"),
                                           QStringLiteral("256"), QStringLiteral("65535"), QStringLiteral("-1"),
                                           QStringLiteral("#"), QStringLiteral("a")});
    case tkFloat:
        // Dividing by 7.0 gives fractions with many digits; for example 1 gives 0.142857.
        return QString::number(s.Between(-1000, 1000) / 7.0);
    case tkEnumeration:
    case tkSet: {
        QStringList names;
        // Values may be null. With no names at all, the row gets "x", which no enumeration or set
        // is shown to accept.
        if (d->Values)
            for (int i = 0; i < d->Values->Count(); ++i)
                names << d->Values->Get(i);
        if (names.isEmpty())
            return QStringLiteral("x");
        if (d->Kind == tkEnumeration)
            return names[s.Below(int(names.size()))];
        // Zero to three names are drawn, and a name may repeat. For example, names A and B give
        // "A,B" or "[A,B]". No names at all give "" or "[]".
        QStringList picked;
        for (int i = s.Below(4); i > 0; --i)
            picked << names[s.Below(int(names.size()))];
        const QString text = picked.join(u',');
        return s.Chance(50) ? QStringLiteral("[%1]").arg(text) : text;
    }
    // Every other kind falls here, class rows included.
    default: {
        // Strings, names, references: short words, sometimes a neighbour's
        // name (a clash for Name, a reference for a class row).
        static const std::vector<QString> words{QStringLiteral("Button1"), QStringLiteral("Edit1"),
                                                QStringLiteral("OK"),      QStringLiteral("&Open"),
                                                QStringLiteral("x"),       QStringLiteral("Panel_2"),
                                                QStringLiteral("fDesigner"), QStringLiteral("A b"),
                                                QStringLiteral("1abc"),    QStringLiteral("Label1")};
        return s.Pick(words);
    }
    }
}

// Puts input into the value of a row and commits it with Enter (Escape now
// and then): plan draws the input for the row and describes it for the log,
// input gives it to the value box. A refusal may reach the user as the kinds
// of error a bad value raises; the row then still shows the component's
// value.
void CommitValue(TRandomSession& s, const std::function<bool(const TUnPropertyDesc*)>& keep,
                 const std::function<QString(const TUnPropertyDesc*)>& plan, const std::function<void(QLineEdit*)>& input)
{
    TfUnObjectInspector* oi = ActiveInspector(s);
    if (!oi)
        return;
    const std::vector<int> rows = Rows(oi, keep);
    if (rows.empty()) {
        s.Log(QStringLiteral("inspector: no row to type into"));
        return;
    }
    // plan runs before the row is clicked, so the log line already names what will be put in.
    const int row = s.Pick(rows);
    TUnPropertyDesc* desc = oi->Rows()[size_t(row)].get();
    const QString what = plan(desc);
    const bool escape = s.Chance(15);
    const QString prop = desc->PropName;
    TComponent* component = oi->Component();
    s.Log(QStringLiteral("inspector: %1 into %2 of %3, then %4")
              .arg(what, RowText(desc), component->Name(), escape ? QStringLiteral("Escape") : QStringLiteral("Enter")));
    ClickPropertyRow(s, oi, row);
    // Nothing is typed when the click showed no value box or switched the inspector to another
    // component.
    if (!Parts(oi).eValue->isVisible() || oi->Component() != component)
        return;
    // What the component holds (the row may show an older value when the
    // surface changed it meanwhile).
    const auto held = [&]() {
        try {
            // A getter that throws gives an empty string. before and after are then both empty and
            // compare equal.
            return GetPropValueText(component, prop);
        } catch (const Exception&) {
            return QString();
        }
    };
    const QString before = held();

    // The errors a refused value may raise are expected; any other fails.
    // A setter that refuses a value out of its range (a scroll bar's page
    // size wider than its range) raises EInvalidOperation.
    bool refused = false;
    // The handler in place before this one is kept in collect. It is called for every error, so an
    // error outside the four kinds still reaches it unmarked, and it is put back once the events
    // have settled.
    const TExceptionEvent collect = Application->OnException;
    Application->OnException = [&](TObject* sender, const Exception& e) {
        // Only these four exception classes count as a refusal. Their message is marked as
        // expected, so the session does not report it as a failure.
        if (dynamic_cast<const EConvertError*>(&e) || dynamic_cast<const EComponentError*>(&e) ||
            dynamic_cast<const EPropertyError*>(&e) || dynamic_cast<const EInvalidOperation*>(&e)) {
            s.ExpectError(e.Message());
            refused = true;
        }
        collect(sender, e);
    };
    // Clicking 4 pixels in from the left edge puts the focus and the cursor into the value box.
    QTest::mouseClick(Parts(oi).eValue, Qt::LeftButton, {}, QPoint(4, Parts(oi).eValue->height() / 2));
    input(Parts(oi).eValue);
    QTest::keyClick(Parts(oi).eValue, escape ? Qt::Key_Escape : Qt::Key_Return);
    // Settle runs the pending events, so an error raised while the value is committed reaches the
    // handler before collect is put back.
    s.Settle();
    Application->OnException = collect;

    // The check compares what the component holds, not the row's text, and runs only while the
    // same component is shown.
    if (refused && oi->Component() == component) {
        TUnPropertyDesc* after = oi->FindProp(prop);
        // IsLive guards the call to held(), since the refused commit may have destroyed the
        // component.
        if (TObject::IsLive(component) && held() != before) {
            s.Violate(QStringLiteral("%1 of %2 changed from \"%3\" to \"%4\" though the value was refused")
                          .arg(prop, component->Name(), before, held()));
            return;
        }
        // The refused text stays in the field and would be committed again
        // when the field loses the focus; the user types the shown value
        // back, which must be taken.
        if (after && Parts(oi).eValue->isVisible() && Parts(oi).eValue->isModified()) {
            // Ctrl+A and Delete clear the refused text before the shown value is typed, so the two
            // cannot run together.
            const QString shown = oi->DisplayText(after);
            s.Log(QStringLiteral("  refused; type the shown \"%1\" back").arg(shown.left(40)));
            QTest::keyClick(Parts(oi).eValue, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Parts(oi).eValue, Qt::Key_Delete);
            TypeText(Parts(oi).eValue, shown);
            QTest::keyClick(Parts(oi).eValue, Qt::Key_Return);
        }
    }
}

// Types text that fits the row's kind, or anything at all, into its value.
void TypeValue(TRandomSession& s, const std::function<bool(const TUnPropertyDesc*)>& keep, bool bounded)
{
    // plan and input share the text through the shared pointer: CommitValue calls plan first,
    // which draws the text, and input later types that same text.
    auto text = std::make_shared<QString>();
    CommitValue(
        s, keep,
        [&s, text, bounded](const TUnPropertyDesc* d) {
            *text = ValueText(s, d, bounded);
            return QStringLiteral("type \"%1\"").arg(text->left(40));
        },
        [text](QLineEdit* box) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            TypeText(box, *text);
        });
}

}  // namespace

// Each table entry gives a name, a number, the known fault it may reach, and the action run on the
// session.
void AddInspectorActions(TRandomActionTable& table)
{
    table.push_back({QStringLiteral("inspector click"), 8, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         const int count = InspectorRowCount(oi);
                         const int row = s.Between(0, count);  // the area below the rows too
                         const bool value = s.Chance(40);
                         // A middle click now and then checks that a button the grid does not act
                         // on does no harm.
                         const Qt::MouseButton button = s.Chance(85) ? Qt::LeftButton : Qt::MiddleButton;
                         s.Log(QStringLiteral("inspector: click %1 cell of row %2 of %3 on the %4 page")
                                   .arg(value ? QStringLiteral("value") : QStringLiteral("name"))
                                   .arg(row)
                                   .arg(count)
                                   .arg(Parts(oi).tcPages->tabText(Parts(oi).tcPages->currentIndex())));
                         QTest::mouseClick(Parts(oi).pbInspector, button, {}, InspectorRowPoint(s, oi, row, value));
                     }});
    table.push_back({QStringLiteral("inspector double-click"), 3, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         const int count = InspectorRowCount(oi);
                         // std::max keeps the upper bound at least 1, so a grid with no rows still
                         // draws row 0 rather than calling Below(0).
                         const int row = s.Below(std::max(1, count));
                         const bool value = s.Chance(50);
                         s.Log(QStringLiteral("inspector: double-click %1 cell of row %2 of %3 on the %4 page")
                                   .arg(value ? QStringLiteral("value") : QStringLiteral("name"))
                                   .arg(row)
                                   .arg(count)
                                   .arg(Parts(oi).tcPages->tabText(Parts(oi).tcPages->currentIndex())));
                         s.DoubleClick(Parts(oi).pbInspector, Qt::LeftButton, {}, InspectorRowPoint(s, oi, row, value));
                     }});
    table.push_back({QStringLiteral("inspector typed value"), 10, TKnownFault::None, [](TRandomSession& s) {
                         // Every row but char rows, with bounded integers, so this action stays
                         // clear of the two known faults.
                         TypeValue(s, [](const TUnPropertyDesc* d) { return !IsCharRow(d); }, true);
                     }});
    table.push_back({QStringLiteral("inspector clipboard"), 4, TKnownFault::None, [](TRandomSession& s) {
                         // Same commit and refusal check as a typed value, but the text comes from
                         // the clipboard gestures in the value box.
                         CommitValue(
                             s, [](const TUnPropertyDesc* d) { return !IsCharRow(d); },
                             [](const TUnPropertyDesc*) { return QStringLiteral("copy and paste"); },
                             [&s](QLineEdit* box) { ClipboardGestures(s, box); });
                     }});
    // Char rows only, with the wider integer draw; the entry carries TKnownFault::CharProperties.
    table.push_back({QStringLiteral("inspector typed char value"), 2, TKnownFault::CharProperties,
                     [](TRandomSession& s) { TypeValue(s, IsCharRow, false); }});
    // No refusal handler is installed and nothing is checked afterwards. Errors reach the session
    // as they come, under TKnownFault::ExtremeBounds.
    table.push_back({QStringLiteral("inspector extreme bounds"), 2, TKnownFault::ExtremeBounds, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         const std::vector<int> rows = Rows(oi, IsBoundsRow);
                         if (rows.empty())
                             return;
                         const int row = s.Pick(rows);
                         constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
                         // The values are the int limits, their neighbours, and about half of
                         // each: kMax/2 is 1073741823 and -kMax/2 is -1073741823.
                         const int value = s.Pick(std::vector<int>{kMax, kMin, kMax - 1, kMin + 1, kMax / 2, -kMax / 2});
                         s.Log(QStringLiteral("inspector: extreme %1 into %2 of %3").arg(value).arg(oi->Rows()[size_t(row)]->PropName).arg(oi->Component() ? oi->Component()->Name() : QString()));
                         ClickPropertyRow(s, oi, row);
                         if (!Parts(oi).eValue->isVisible())
                             return;
                         // selectAll does in code what Ctrl+A does in the other typing actions, so
                         // the typed number replaces the old value.
                         Parts(oi).eValue->selectAll();
                         TypeText(Parts(oi).eValue, QString::number(value));
                         QTest::keyClick(Parts(oi).eValue, Qt::Key_Return);
                     }});
    table.push_back({QStringLiteral("inspector drop-down"), 6, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         // The rows that can offer a drop-down list: enumerations, class
                         // references and rows with an editor.
                         const std::vector<int> rows = Rows(oi, [](const TUnPropertyDesc* d) {
                             return d->Kind == tkEnumeration || d->Kind == tkClass || d->HasEditor;
                         });
                         if (rows.empty())
                             return;
                         const int row = s.Pick(rows);
                         s.Log(QStringLiteral("inspector: drop-down of %1").arg(RowText(oi->Rows()[size_t(row)].get())));
                         ClickPropertyRow(s, oi, row);
                         if (!Parts(oi).sbDown->isVisible())
                             return;
                         QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
                         s.Settle();
                         if (!Parts(oi).lbEnumeration->isVisible())
                             return;
                         const int count = Parts(oi).lbEnumeration->count();
                         // Draws 0 to 6 pick an item. 7 closes the list with its button. 8 uses
                         // the keys. 9 clicks another row. With an empty list, draws 0 to 6 fall
                         // to the button as well.
                         const int how = s.Below(10);
                         if (how < 7 && count > 0) {
                             const int item = s.Below(count);
                             s.Log(QStringLiteral("  pick %1").arg(Parts(oi).lbEnumeration->item(item)->text()));
                             ClickListItem(Parts(oi).lbEnumeration, item);
                         } else if (how < 8) {
                             s.Log(QStringLiteral("  close it with the button"));
                             QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
                         } else if (how < 9) {
                             s.Log(QStringLiteral("  Up/Down and Enter in the list"));
                             // To whatever has the focus: Up and Down step the rows
                             // and close the list.
                             s.Key(s.Chance(50) ? Qt::Key_Down : Qt::Key_Up);
                             s.Settle();
                             // Return is sent together with its "\r" text, which is what a real
                             // key press carries.
                             s.Key(Qt::Key_Return, {}, QStringLiteral("\r"));
                         } else {
                             s.Log(QStringLiteral("  click another row"));
                             // The row is drawn from all rows, so it may be the same row again.
                             ClickPropertyRow(s, oi, s.Below(int(oi->Rows().size())));
                         }
                     }});
    table.push_back({QStringLiteral("inspector set list"), 4, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         const std::vector<int> rows = Rows(oi, [](const TUnPropertyDesc* d) { return d->Kind == tkSet; });
                         if (rows.empty())
                             return;
                         const int row = s.Pick(rows);
                         s.Log(QStringLiteral("inspector: set list of %1").arg(RowText(oi->Rows()[size_t(row)].get())));
                         ClickPropertyRow(s, oi, row);
                         if (!Parts(oi).spPlus->isVisible())
                             return;
                         // The set list is opened either with spPlus or by double-clicking the
                         // row's name cell.
                         if (s.Chance(70))
                             QTest::mouseClick(Parts(oi).spPlus, Qt::LeftButton);
                         else
                             s.DoubleClick(Parts(oi).pbInspector, Qt::LeftButton, {}, InspectorRowPoint(s, oi, row, false));
                         s.Settle();
                         if (!Parts(oi).clbSets->isVisible())
                             return;
                         // Each round clicks an item and, if the list is still shown, sends Space
                         // to the current item. The loop stops early when the list closes or is
                         // empty.
                         for (int i = s.Between(1, 3); i > 0 && Parts(oi).clbSets->isVisible() && Parts(oi).clbSets->count() > 0; --i) {
                             const int item = s.Below(Parts(oi).clbSets->count());
                             s.Log(QStringLiteral("  toggle %1").arg(Parts(oi).clbSets->item(item)->text()));
                             ClickListItem(Parts(oi).clbSets, item);
                             if (Parts(oi).clbSets->isVisible())
                                 QTest::keyClick(Parts(oi).clbSets, Qt::Key_Space);
                             s.Settle();
                         }
                         if (!Parts(oi).clbSets->isVisible())
                             return;
                         // The list is closed in one of three ways: sbMinus, Escape, or a click on
                         // another row.
                         switch (s.Below(3)) {
                         case 0:
                             s.Log(QStringLiteral("  close it with the minus button"));
                             QTest::mouseClick(Parts(oi).sbMinus, Qt::LeftButton);
                             break;
                         case 1:
                             s.Log(QStringLiteral("  Escape"));
                             s.Key(Qt::Key_Escape);
                             break;
                         default:
                             s.Log(QStringLiteral("  click another row"));
                             ClickPropertyRow(s, oi, s.Below(int(oi->Rows().size())));
                         }
                     }});
    table.push_back({QStringLiteral("inspector divider"), 2, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi || InspectorRowCount(oi) == 0)
                             return;
                         // The press starts within 2 pixels of the divider, on the y of a random
                         // row's name cell.
                         const QPoint at(oi->SplitterPos() + s.Between(-2, 2),
                                         InspectorRowPoint(s, oi, s.Below(InspectorRowCount(oi)), false).y());
                         // The target may lie up to 30 pixels outside the grid on either side.
                         const int to = s.Between(-30, Parts(oi).pbInspector->width() + 30);
                         s.Log(QStringLiteral("inspector: drag the divider from %1 to %2").arg(at.x()).arg(to));
                         QPointer<QWidget> grid(Parts(oi).pbInspector);
                         s.Hover(grid, at);
                         s.Press(grid, Qt::LeftButton, {}, at);
                         // The drag moves in three equal steps. For example, from x 100 to 40 it
                         // visits 80, 60 and 40. grid is rechecked at each step because a move may
                         // delete the grid.
                         for (int step = 1; step <= 3 && grid; ++step)
                             s.DragMove(grid, QPoint(at.x() + (to - at.x()) * step / 3, at.y()));
                         if (grid)
                             s.Release(grid, Qt::LeftButton, {}, QPoint(to, at.y()));
                     }});
    table.push_back({QStringLiteral("inspector wheel"), 3, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         // Wheel deltas come in multiples of 120, Qt's unit for one notch of a
                         // standard wheel: one or three notches either way.
                         const int delta = 120 * s.Pick(std::vector<int>{-3, -1, 1, 3});
                         s.Log(QStringLiteral("inspector: wheel %1").arg(delta));
                         QWidget* grid = Parts(oi).pbInspector;
                         // std::min keeps the point inside a grid shorter than 21 pixels.
                         const QPoint at(grid->width() / 2, std::min(grid->height() - 1, 20));
                         // The wheel event has no pixel delta and a vertical angle delta only.
                         // Sending it directly skips the cursor position.
                         QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                                           Qt::NoModifier, Qt::NoScrollPhase, false);
                         QApplication::sendEvent(grid, &wheel);
                     }});
    table.push_back({QStringLiteral("inspector up or down"), 4, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         const int key = s.Chance(50) ? Qt::Key_Up : Qt::Key_Down;
                         // Mostly a single press, and sometimes a burst that can run past the
                         // first or last row.
                         const int times = s.Chance(25) ? s.Between(2, 30) : 1;
                         s.Log(QStringLiteral("inspector: %1 x%2").arg(key == Qt::Key_Up ? "Up" : "Down").arg(times));
                         for (int i = 0; i < times; ++i)
                             s.Key(key);
                     }});
    table.push_back({QStringLiteral("inspector page"), 2, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         const int page = s.Below(Parts(oi).tcPages->count());
                         s.Log(QStringLiteral("inspector: %1 page").arg(Parts(oi).tcPages->tabText(page)));
                         QTest::mouseClick(Parts(oi).tcPages, Qt::LeftButton, {}, Parts(oi).tcPages->tabRect(page).center());
                     }});
    table.push_back({QStringLiteral("inspector component list"), 5, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi || Parts(oi).cbParentObjects->count() == 0)
                             return;
                         const int index = s.Below(Parts(oi).cbParentObjects->count());
                         s.Log(QStringLiteral("inspector: component list entry %1").arg(Parts(oi).cbParentObjects->itemText(index)));
                         PickComponentEntry(s, oi, index);
                     }});
    table.push_back({QStringLiteral("inspector sort order"), 2, TKnownFault::None, [](TRandomSession& s) {
                         TfUnObjectInspector* oi = ActiveInspector(s);
                         if (!oi)
                             return;
                         const bool byName = s.Chance(50);
                         s.Log(QStringLiteral("inspector: context menu, sort by %1").arg(byName ? "name" : "index"));
                         QWidget* grid = Parts(oi).pbInspector;
                         const QPoint at(20, std::min(grid->height() - 1, 9));
                         // The right press goes through QTest, but the context menu event is built
                         // and sent by hand, so no release follows the press.
                         QTest::mousePress(grid, Qt::RightButton, {}, at);
                         QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
                         QApplication::sendEvent(grid, &menuEvent);
                         // QTest keeps its own record of the buttons it has pressed. Since no
                         // release is sent, the right button is cleared there, or later QTest
                         // mouse calls would treat it as still held.
                         QTestPrivate::qtestMouseButtons.setFlag(Qt::RightButton, false);
                         QMenu* menu = Parts(oi).PopupMenu1;
                         if (!menu->isVisible())
                             return;
                         QAction* pick = byName ? Parts(oi).nSortbyname : Parts(oi).nSortbyindex;
                         // Escape now and then closes the menu without sorting.
                         if (s.Chance(10))
                             QTest::keyClick(menu, Qt::Key_Escape);
                         else
                             QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
                         // A menu still open after the click or the Escape is hidden, so the next
                         // action does not start inside it.
                         if (menu->isVisible())
                             menu->hide();
                     }});
}

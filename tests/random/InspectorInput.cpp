/*
 * Drives the object inspector with real mouse and key events sent through QTest, never by calling
 * its methods. Row positions are computed rather than queried: each row is taken as kRowHeight
 * pixels tall, starting one pixel below the grid top. The grid is scrolled so that the row is
 * visible before a point is chosen in it. After clicks that may open, move or close widgets, the
 * session's event queue is settled, so callers see the result.
 */
#include "random/InspectorInput.h"
#include "inspectorparts.h"

#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "random/RandomInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>

namespace {
constexpr int kRowHeight = 16;
}

TfUnObjectInspector* ActiveInspector(TRandomSession& s)
{
    TfUnObjectInspector* oi = fUnObjectInspector;
    // Null when the inspector does not exist or is hidden; otherwise its window is activated so
    // that later keys reach it.
    if (!oi || !oi->isVisible())
        return nullptr;
    s.Activate(oi);
    return oi;
}

int InspectorRowCount(const TfUnObjectInspector* oi)
{
    if (!oi->Component())
        return 0;
    // Tab 0 counts Rows(); any other tab counts EventEntries().
    if (Parts(oi).tcPages->currentIndex() == 0)
        return int(oi->Rows().size());
    return int(oi->EventEntries().size());
}

QPoint InspectorRowPoint(TRandomSession& s, TfUnObjectInspector* oi, int row, bool valueCell)
{
    // Row 3 gives top 49; the scroll target is 57, the row's middle, and the returned y lies in
    // 51..62.
    const int top = 1 + kRowHeight * row;
    Parts(oi).ScrollBox1->ensureVisible(0, top + kRowHeight / 2, 0, kRowHeight);
    s.Settle();
    const int width = Parts(oi).pbInspector->width();
    const int split = oi->SplitterPos();
    // With splitter 100 and grid width 300, the value cell yields x in 103..280 and the name cell
    // yields 2..96; min and max keep both ranges ordered on a narrow grid.
    const int x = valueCell ? s.Between(std::min(split + 3, width - 1), std::max(split + 3, width - 20))
                            : s.Between(2, std::max(2, split - 4));
    return QPoint(x, top + s.Between(2, kRowHeight - 3));
}

int PropertyRow(const TfUnObjectInspector* oi, const TUnPropertyDesc* desc)
{
    // Linear search by pointer identity, so a descriptor that was rebuilt is reported as gone.
    for (size_t i = 0; i < oi->Rows().size(); ++i)
        if (oi->Rows()[i].get() == desc)
            return int(i);
    return -1;
}

void ClickPropertyRow(TRandomSession& s, TfUnObjectInspector* oi, int row)
{
    // Switches to tab 0 first, because the row index refers to Rows().
    if (Parts(oi).tcPages->currentIndex() != 0)
        QTest::mouseClick(Parts(oi).tcPages, Qt::LeftButton, {}, Parts(oi).tcPages->tabRect(0).center());
    if (row < 0 || row >= int(oi->Rows().size()))
        return;
    QTest::mouseClick(Parts(oi).pbInspector, Qt::LeftButton, {}, InspectorRowPoint(s, oi, row, false));
    s.Settle();
}

void PickComponentEntry(TRandomSession& s, TfUnObjectInspector* oi, int index)
{
    QComboBox* list = Parts(oi).cbParentObjects;
    if (index < 0 || index >= list->count())
        return;
    list->showPopup();
    s.Settle();
    QAbstractItemView* view = list->view();
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    s.Settle();
    // A click that missed (a list taller than the screen) leaves it open.
    if (view->isVisible())
        list->hidePopup();
}

void ClickListItem(QListWidget* list, int index)
{
    QListWidgetItem* item = list->item(index);
    // An index out of range gives a null item, and nothing is clicked.
    if (!item)
        return;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QString RowText(const TUnPropertyDesc* desc)
{
    return QStringLiteral("%1 (%2)").arg(desc->PropName, desc->TypeName);
}

void TypeText(QWidget* widget, const QString& text)
{
    // A key such as Return may delete the widget partway through the text; typing stops as soon as
    // the pointer clears.
    QPointer<QWidget> alive(widget);
    for (const QChar c : text) {
        if (!alive)
            return;
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u' '))
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

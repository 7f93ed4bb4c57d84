// The inspector's grid: painting the two pages, the divider between the
// name and value columns, selecting rows by mouse and keys, the wheel, and
// placing the editing controls on the selected row.
#include "inspector/UnObjectInspector.h"

#include "designer/UnDesugner.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStaticText>
#include <QTabBar>

namespace {
constexpr int kRowHeight = 16;

}  // namespace

// Draws text at the top-left of a cell, cut at the cell's edges. The texts
// are laid out once and kept: names and most values come back with every
// paint and every component of a class.
void TfUnObjectInspector::DrawCellText(QPainter& painter, const QRect& cell, const QString& text)
{
    if (text.isEmpty() || cell.width() <= 0)
        return;
    const QFont& font = painter.font();
    QFont regular = font;
    regular.setBold(false);
    if (regular != FTextCacheFont || FTextCache.size() > 4096) {
        FTextCache.clear();
        FTextCacheFont = regular;
    }
    const QString key = font.bold() ? QChar(1) + text : text;
    auto it = FTextCache.find(key);
    if (it == FTextCache.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        it = FTextCache.emplace(key, laid).first;
    }
    painter.setClipRect(cell);
    painter.drawStaticText(cell.topLeft(), it->second);
    painter.setClipping(false);
}

namespace {

// Rows first to last that touch the pixel lines top..bottom; rows start at
// y = 1 and take 16 pixels each.
std::pair<int, int> RowsIn(int top, int bottom, int count)
{
    const int first = qMax(0, (top - 1) / kRowHeight);
    const int last = qMin(count - 1, qMax(0, bottom - 1) / kRowHeight);
    return {first, last};
}
}  // namespace

// ---------------------------------------------------------------- painting

void TfUnObjectInspector::ResizeGrid()
{
    int height = 40;
    if (FComponent)
        height = kRowHeight * (tcPages->currentIndex() == 0 ? int(FShown.size()) : int(FShownEvents.size())) + 1;
    if (pInspector->maximumHeight() != height || pInspector->height() != height)
        pInspector->setFixedHeight(height);
}

void TfUnObjectInspector::UpdateGrid()
{
    if (pbInspector && !FGridUpdateHeld)
        pbInspector->update();
}

std::vector<TfUnObjectInspector::TRowLook> TfUnObjectInspector::RowLooks()
{
    std::vector<TRowLook> looks;
    if (tcPages->currentIndex() == 0) {
        looks.reserve(FShown.size());
        for (TUnPropertyDesc* desc : FShown)
            looks.push_back({desc->PropName, DisplayText(desc), IsChanged(desc)});
    } else {
        looks.reserve(size_t(FShownEvents.size()));
        for (const QString& entry : FShownEvents)
            looks.push_back({entry, QString(), false});
    }
    return looks;
}

void TfUnObjectInspector::BeginRowChanges()
{
    FLooksBefore.reset();
    FGridUpdateHeld = false;
    // A grid that does not show is not painted now, whatever is asked.
    if (!pbInspector || !pbInspector->isVisible() || !FComponent || !TObject::IsLive(FComponent))
        return;
    try {
        FLooksBefore = RowLooks();
        FLooksPage = tcPages->currentIndex();
    } catch (const Exception&) {
        return;
    }
    FGridUpdateHeld = true;
}

void TfUnObjectInspector::EndRowChanges()
{
    if (!FGridUpdateHeld)
        return;
    FGridUpdateHeld = false;
    const std::optional<std::vector<TRowLook>> before = std::move(FLooksBefore);
    FLooksBefore.reset();
    std::vector<TRowLook> now;
    bool compared = before && FLooksPage == tcPages->currentIndex() && FComponent && TObject::IsLive(FComponent);
    try {
        if (compared)
            now = RowLooks();
    } catch (...) {
        compared = false;
    }
    if (!compared || now.size() != before->size()) {
        UpdateGrid();
        return;
    }
    const int selected = tcPages->currentIndex() == 0 ? SelectedRowIndex() : -1;
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != (*before)[i] || int(i) == selected)
            pbInspector->update(QRect(0, 1 + kRowHeight * int(i), pbInspector->width(), kRowHeight));
}

void TfUnObjectInspector::UpdateRow(const TUnPropertyDesc* desc)
{
    if (desc->Top < 0)
        return;
    pbInspector->update(QRect(0, desc->Top + 1, pbInspector->width(), kRowHeight));
}

void TfUnObjectInspector::pbInspectorPaint(QPainter& painter, const QRect& exposed)
{
    // Only the exposed rows are drawn: a repaint of one row or of the area
    // under a closed list costs that much and no more.
    painter.fillRect(exposed, ColorToQColor(clBtnFace));
    if (!FComponent)
        return;
    // A component freed without the inspector being told leaves nothing
    // to read: its rows are not painted.
    if (!TObject::IsLive(FComponent))
        return;
    painter.setPen(QPen(ColorToQColor(clBtnShadow), 0, Qt::SolidLine));
    if (exposed.top() <= 0)
        painter.drawLine(0, 0, pbInspector->width(), 0);
    if (tcPages->currentIndex() == 0)
        PaintProperties(painter, exposed);
    else
        PaintEvents(painter, exposed);
}

void TfUnObjectInspector::PaintProperties(QPainter& painter, const QRect& exposed)
{
    painter.setFont(font());
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor text = ColorToQColor(clWindowText);
    const auto [first, last] = RowsIn(exposed.top(), exposed.bottom(), int(FShown.size()));
    for (int i = first; i <= last; ++i) {
        const int y = 1 + kRowHeight * i;
        painter.setPen(text);
        PaintPropName(painter, FShown[size_t(i)], y);
        PaintPropValue(painter, FShown[size_t(i)], y);
        painter.setPen(shadow);
        painter.drawLine(0, y + 15, pbInspector->width(), y + 15);
    }
    const int s = FSplitterPos;
    painter.setPen(shadow);
    painter.drawLine(s, exposed.top(), s, exposed.bottom());
    painter.setPen(ColorToQColor(clBtnHighlight));
    painter.drawLine(s + 1, exposed.top(), s + 1, exposed.bottom());
}

void TfUnObjectInspector::PaintPropName(QPainter& painter, TUnPropertyDesc* desc, int y)
{
    DrawCellText(painter, QRect(3, y, FSplitterPos - 3, 14), desc->PropName);
}

void TfUnObjectInspector::PaintPropValue(QPainter& painter, TUnPropertyDesc* desc, int y)
{
    const QString text = DisplayText(desc);
    const QRect cell(FSplitterPos + 3, y, pbInspector->width() - FSplitterPos - 3, 14);
    if (IsChanged(desc)) {
        // A value that differs from a fresh component's stands out.
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        DrawCellText(painter, cell, text);
        bold.setBold(false);
        painter.setFont(bold);
    } else {
        DrawCellText(painter, cell, text);
    }
    if (desc->PropName == FSelectedProp)
        SyncEditText(text);
}

QString TfUnObjectInspector::DisplayText(TUnPropertyDesc* desc)
{
    // Components that do not share the value show none.
    if (desc->Differs)
        return QString();
    switch (desc->Kind) {
    case tkEnumeration:
    case tkSet:
        return desc->Value;
    case tkClass: {
        TObject* object = nullptr;
        try {
            object = TextToObject(desc->Value);
        } catch (const Exception&) {
            object = nullptr;
        }
        if (!object)
            return QStringLiteral("(None)");
        if (RefersToComponent(desc)) {
            QString name = static_cast<TComponent*>(object)->Name();
            if (name.isEmpty() && desc->HasEditor && FDesigner)
                FDesigner->EditorGetText(desc, name);
            return u'(' + name + u')';
        }
        return u'(' + desc->TypeName + u')';
    }
    default:
        if (desc->HasEditor && FDesigner) {
            QString text = desc->Value;
            FDesigner->EditorGetText(desc, text);
            return text;
        }
        return desc->Value;
    }
}

void TfUnObjectInspector::SyncEditText(const QString& text)
{
    // What the user typed and has not committed stays, and so do the
    // brackets a commit put around the set the row shows.
    if (eValue->isModified() || eValue->text() == text)
        return;
    if (FKeepSetBrackets && eValue->text() == u'[' + text + u']')
        return;
    eValue->setText(text);
}

void TfUnObjectInspector::SetEditText(const QString& text)
{
    eValue->setText(text);
    FRejectedText.reset();
    FKeepSetBrackets = false;
}

void TfUnObjectInspector::PaintEvents(QPainter& painter, const QRect& exposed)
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int w = pbInspector->width();
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor text = ColorToQColor(clWindowText);
    const auto [first, last] = RowsIn(exposed.top(), exposed.bottom(), int(FShownEvents.size()));
    for (int i = first; i <= last; ++i) {
        const int y = 1 + kRowHeight * i;
        const QString& entry = FShownEvents[i];
        const int colon = entry.indexOf(u':');
        const QString name = colon < 0 ? entry : entry.left(colon + 1);
        painter.setPen(text);
        painter.setFont(bold);
        DrawCellText(painter, QRect(3, y, w - 6, 14), name);
        // The normal part starts with the ":" and overdraws the bold one,
        // so the type follows the bold name directly.
        const int nameWidth = boldMetrics.horizontalAdvance(name);
        painter.setFont(font());
        if (colon >= 0)
            DrawCellText(painter, QRect(nameWidth, y, w - 3 - nameWidth, 14), entry.mid(colon));
        painter.setPen(shadow);
        painter.drawLine(0, y + 15, w, y + 15);
    }
}

void TfUnObjectInspector::tcPagesChange(TObject*)
{
    // The editing controls belong to the Properties page: they do not stand
    // over the rows of the Events page, and come back on the selected row.
    if (tcPages->currentIndex() == 0) {
        sbMetods->hide();
        const QString selected = FSelectedProp;
        FSelectedProp.clear();
        SelectProperty(selected);
        ArrangeEditors();
    } else {
        HideFloatingLists();
        for (QWidget* w : std::initializer_list<QWidget*>{eValue, sbDown, sbSelect, spPlus, sbMinus})
            w->hide();
    }
    ResizeGrid();
    UpdateGrid();
}

// ---------------------------------------------------------------- the divider

void TfUnObjectInspector::SetSplitterPos(int x)
{
    const int old = FSplitterPos;
    const int w = pbInspector->width();
    FSplitterPos = x;
    if (FSplitterPos < 10)
        FSplitterPos = 10;
    if (FSplitterPos > w - 10)
        FSplitterPos = w - 10;
    if (FSplitterPos != old && isVisible())
        ArrangeEditors();
}

void TfUnObjectInspector::pbInspectorMouseMove(TShiftState, int x, int)
{
    if (tcPages->currentIndex() != 0)
        return;
    if (qAbs(FSplitterPos - x) < 3) {
        Screen->SetCursor(crHSplit);
    } else if (!FSplitDragging) {
        Screen->SetCursor(crDefault);
    } else {
        SetSplitterPos(x);
        if (ShownIn(eValue))
            eValue->move(FSplitterPos + 2, eValue->y());
        UpdateGrid();
    }
}

void TfUnObjectInspector::eValueMouseMove(TObject*)
{
    if (Screen->Cursor() != crDefault)
        Screen->SetCursor(crDefault);
}

void TfUnObjectInspector::pbInspectorMouseLeave()
{
    // The split cursor belongs to the divider; it does not stay with the
    // pointer once that has left the grid.
    if (!FSplitDragging && Screen->Cursor() == crHSplit)
        Screen->SetCursor(crDefault);
}

// ---------------------------------------------------------------- mouse

void TfUnObjectInspector::pbInspectorMouseDown(TMouseButton, TShiftState, int x, int y)
{
    if (tcPages->currentIndex() != 0) {
        const int i = y / kRowHeight;
        if (y >= 0 && i < FShownEvents.size()) {
            sbMetods->move(pInspector->width() - 16, kRowHeight * i + 1);
            sbMetods->show();
            sbMetods->raise();
        }
        return;
    }
    FBusy = true;
    try {
        HideFloatingLists();
        if (qAbs(FSplitterPos - x) < 2) {
            FSplitDragging = true;
        } else {
            const int i = y / kRowHeight;
            if (y >= 0 && i < int(FShown.size()))
                SelectProperty(FShown[size_t(i)]->PropName);
            else if (!FShown.empty())
                SelectProperty(FShown.front()->PropName);
        }
        ArrangeEditors();
        if (ShownIn(eValue) && x < FSplitterPos)
            eValue->selectAll();
        // A row without a value box keeps the keys in the grid, so that
        // Ctrl+Enter and the arrows reach it after the click.
        if (!ShownIn(eValue) && IsActive())
            pInspector->setFocus(Qt::MouseFocusReason);
    } catch (...) {
        // A value that the press committed and the property refused: the
        // row stays selected with the text, without a message.
        FBusy = false;
    }
}

void TfUnObjectInspector::pbInspectorMouseUp(TMouseButton, TShiftState, int x, int)
{
    if (tcPages->currentIndex() == 0 && FSplitDragging) {
        SetSplitterPos(x);
        UpdateGrid();
    }
    FSplitDragging = false;
    FBusy = false;
}

// ---------------------------------------------------------------- selection

int TfUnObjectInspector::SelectedRowIndex() const
{
    for (size_t i = 0; i < FShown.size(); ++i)
        if (FShown[i]->PropName == FSelectedProp)
            return int(i);
    return -1;
}

TUnPropertyDesc* TfUnObjectInspector::SelectedRow() const
{
    if (!FComponent || !TObject::IsLive(FComponent))
        return nullptr;
    const int i = SelectedRowIndex();
    return i < 0 ? nullptr : FShown[size_t(i)];
}

void TfUnObjectInspector::ShowEditor(bool buttonFace)
{
    QPalette pal = eValue->palette();
    pal.setColor(QPalette::Base, ColorToQColor(buttonFace ? clBtnFace : clWindow));
    pal.setColor(QPalette::Window, ColorToQColor(buttonFace ? clBtnFace : clWindow));
    eValue->setPalette(pal);
    eValue->show();
}

void TfUnObjectInspector::SelectProperty(const QString& propName)
{
    if (propName == FSelectedProp)
        return;
    // Typed text goes to the row that is still selected.
    if (ShownIn(eValue) && eValue->isModified())
        CommitValue();
    FSelectedProp = propName;
    TUnPropertyDesc* desc = SelectedRow();
    if (!desc)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{sbDown, sbSelect, spPlus, sbMinus, eValue})
        w->move(w->x(), desc->Top + 1);

    bool down = false, select = false, plus = false, edit = true, buttonFace = false;
    // eValue shows what the row shows (a class row its name, not the
    // address); a set shows its brackets until the row is next painted.
    QString text = desc->Kind == tkSet ? desc->Value : DisplayText(desc);
    switch (desc->Kind) {
    case tkEnumeration:
        down = true;
        break;
    case tkSet:
        plus = true;
        text = desc->Differs ? QString() : u'[' + desc->Value + u']';
        break;
    case tkClass: {
        if (RefersToComponent(desc)) {
            buttonFace = true;
            if (desc->HasEditor) {
                select = true;
                down = desc->Values->Count() > 0;
                edit = down;
            } else {
                down = true;
            }
        } else {
            select = true;
            edit = false;
        }
        break;
    }
    default:
        down = desc->Values->Count() > 0;
        select = desc->HasEditor;
        HideFloatingLists();
        break;
    }
    sbDown->setVisible(down);
    sbSelect->setVisible(select);
    spPlus->setVisible(plus);
    sbMinus->setVisible(false);
    if (edit) {
        SetEditText(text);
        ShowEditor(buttonFace);
        if (IsActive())
            eValue->setFocus(Qt::OtherFocusReason);
    } else {
        eValue->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{sbDown, sbSelect, spPlus, sbMinus})
        w->raise();
}

bool TfUnObjectInspector::AnyButtonVisible() const
{
    return ShownIn(sbDown) || ShownIn(sbSelect) || ShownIn(spPlus) || ShownIn(sbMinus);
}

void TfUnObjectInspector::ArrangeEditors()
{
    if (!pInspector)
        return;
    const int w = pInspector->width();
    const int s = FSplitterPos;
    sbMetods->hide();
    if (AnyButtonVisible()) {
        if (ShownIn(sbDown) && ShownIn(sbSelect)) {
            eValue->resize(qMax(0, w - s - 34), eValue->height());
            sbDown->move(w - 30, sbDown->y());
            sbSelect->move(w - 15, sbSelect->y());
            spPlus->move(sbSelect->x(), spPlus->y());
            sbMinus->move(sbSelect->x(), sbMinus->y());
        } else {
            eValue->resize(qMax(0, w - s - 19), eValue->height());
            sbDown->move(w - 15, sbDown->y());
            sbSelect->move(sbDown->x(), sbSelect->y());
            spPlus->move(sbDown->x(), spPlus->y());
            sbMinus->move(sbDown->x(), sbMinus->y());
        }
    } else {
        eValue->setGeometry(s + 3, eValue->y(), qMax(0, w - s - 3), eValue->height());
        sbDown->move(w - 15, sbDown->y());
        sbSelect->move(sbDown->x(), sbSelect->y());
        spPlus->move(sbDown->x(), spPlus->y());
        sbMinus->move(sbDown->x(), sbMinus->y());
    }
    const int listLeft = ScrollBox1->x() + s;
    for (QWidget* list : {static_cast<QWidget*>(lbEnumeration), static_cast<QWidget*>(clbSets)})
        if (list)
            list->setGeometry(listLeft, list->y(), qMax(0, w - s), list->height());
}

void TfUnObjectInspector::pInspectorResize(TObject*) { ArrangeEditors(); }

// ---------------------------------------------------------------- keys and wheel

void TfUnObjectInspector::eValueKeyUp(quint16& key, TShiftState)
{
    if (key != VK_UP && key != VK_DOWN)
        return;
    // The rows stepped through are those of the Properties page.
    if (tcPages->currentIndex() != 0)
        return;
    const int count = int(FShown.size());
    if (count == 0)
        return;
    int k = SelectedRowIndex();
    if (k < 0)
        k = count;
    k += key == VK_UP ? -1 : 1;
    if (k >= count)
        k = 0;
    if (k < 0)
        k = count - 1;
    key = 0;
    MoveToRow(k);
}

void TfUnObjectInspector::MoveToRow(int k)
{
    if (k < 0 || size_t(k) >= FShown.size())
        return;
    TUnPropertyDesc* row = FShown[size_t(k)];
    pbInspectorMouseDown(mbLeft, TShiftState(), 10, row->Top);
    pbInspectorMouseUp(mbLeft, TShiftState(), 10, row->Top);
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    const int visible = ScrollBox1->viewport()->height();
    if (row->Top + kRowHeight > bar->value() + visible) {
        // The scroll range follows the grid's height only once the scroll
        // box has laid itself out again.
        if (bar->maximum() < row->Top + kRowHeight - visible)
            bar->setRange(0, pInspector->height() - visible);
        bar->setValue(row->Top + kRowHeight - visible);
    } else if (row->Top < bar->value()) {
        bar->setValue(row->Top);
    }
    FSelectedProp.clear();
    SelectProperty(row->PropName);
    // A row without a value box keeps the keys in the grid.
    if (!ShownIn(eValue) && IsActive())
        pInspector->setFocus(Qt::OtherFocusReason);
}

bool TfUnObjectInspector::GridKey(QObject* watched, QKeyEvent* ke)
{
    if (tcPages->currentIndex() != 0 || !FComponent)
        return false;
    const int key = ke->key();
    const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
    // Keys a control passed on to its parents are not the grid's.
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->hasFocus())
        return false;
    const bool inValue = watched == eValue;
    const bool inGrid = watched == pInspector || watched == pbInspector || watched == ScrollBox1 || watched == ScrollBox1->viewport();
    const bool inList = watched == lbEnumeration || watched == clbSets;
    if (!inValue && !inGrid && !inList)
        return false;
    const int count = int(FShown.size());
    const int at = SelectedRowIndex();
    if ((key == Qt::Key_Down && mods == Qt::AltModifier) || (key == Qt::Key_F4 && mods == Qt::NoModifier)) {
        // The row's list: the drop-down, or the set's check list.
        for (TInspectorButton* b : {sbDown, spPlus, sbMinus})
            if (ShownIn(b)) {
                b->click();
                break;
            }
        return true;
    }
    if (inList)
        return false;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::ControlModifier) {
        if (ShownIn(sbSelect))
            sbSelect->click();
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && inGrid) {
        if (at < 0)
            MoveToRow(0);
        if (ShownIn(eValue)) {
            eValue->setFocus(Qt::OtherFocusReason);
            eValue->selectAll();
        }
        return true;
    }
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && at >= 0) {
        // The value box hands over to the next or previous row; past the
        // last or first the focus goes on to the window's other controls.
        const int next = at + (key == Qt::Key_Tab ? 1 : -1);
        if (at < 0 || next < 0 || next >= count)
            return false;
        MoveToRow(next);
        return true;
    }
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        const int page = qMax(1, ScrollBox1->viewport()->height() / kRowHeight - 1);
        const int from = at < 0 ? 0 : at;
        MoveToRow(qBound(0, from + (key == Qt::Key_PageDown ? page : -page), count - 1));
        return true;
    }
    // In the value box Home and End move in the text; with Ctrl, and in
    // the grid, they go to the first and last rows.
    if ((key == Qt::Key_Home || key == Qt::Key_End) && (inGrid || mods == Qt::ControlModifier)) {
        MoveToRow(key == Qt::Key_Home ? 0 : count - 1);
        return true;
    }
    return false;
}

void TfUnObjectInspector::FormMouseWheel(int delta, bool& handled)
{
    if (delta == 0)
        return;
    pInspector->setFocus(Qt::MouseFocusReason);
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    bar->setValue(bar->value() + (delta < 0 ? kRowHeight : -kRowHeight));
    handled = true;
}

void TfUnObjectInspector::ScrollBox1ConstrainedResize(TObject*)
{
    const int pos = ScrollBox1->verticalScrollBar()->value();
    if (pos != FLastScrollPos) {
        HideFloatingLists();
        FLastScrollPos = pos;
    }
}

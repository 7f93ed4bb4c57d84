/*
 * Qt widgets for the object inspector: a paint box that hands its paint and mouse events to
 * TfUnObjectInspector handlers, a panel that sizes that box to itself, a small flat glyph button,
 * a combo box with fixed-height pop-up rows, and accessibility interfaces for the painted grid.
 * Every event handler runs its inspector call inside Guard. InstallInspectorAccessibility
 * registers a factory once. The factory gives each TInspectorPaintBox that has an inspector among
 * its ancestors a table interface. That table makes its row interfaces lazily and caches them by
 * row index.
 */
#include "inspector/UnInspectorWidgets.h"

#include "inspector/UnPropertyDesc.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMap>
#include <QPointer>

#include "inspector/UnObjectInspector.h"
#include "platform/controls.h"
#include "platform/graphics.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Any button other than right or middle becomes mbLeft, including Qt::NoButton.
TMouseButton ButtonOf(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}
}  // namespace

// ---------------------------------------------------------------- TInspectorPaintBox

TInspectorPaintBox::TInspectorPaintBox(TfUnObjectInspector* inspector, QWidget* parent)
    : QWidget(parent), FInspector(inspector)
{
    setObjectName(QStringLiteral("pbInspector"));
    // Every pixel is painted by the grid: Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers mouseMoveEvent with no button held, so the inspector sees hover moves as
    // well as drags.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TInspectorPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Rectangle by rectangle: rows repainted far apart (another component's
    // changed values) do not paint every row between them.
    Guard([&] {
        for (const QRect& part : event->region())
            FInspector->pbInspectorPaint(painter, part);
    });
}

void TInspectorPaintBox::mousePressEvent(QMouseEvent* event)
{
    // Qt gives a floating-point position; toPoint rounds it to the whole pixels the inspector
    // handlers take.
    const QPoint p = event->position().toPoint();
    // ShiftStateFromQt gets both the keyboard modifiers and the buttons held, so one shift state
    // carries both.
    Guard([&] { FInspector->pbInspectorMouseDown(ButtonOf(event->button()), ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TInspectorPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Guard([&] { FInspector->pbInspectorMouseMove(ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TInspectorPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // At release, buttons() no longer includes the button just released.
    Guard([&] { FInspector->pbInspectorMouseUp(ButtonOf(event->button()), ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TInspectorPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press as well.
    mousePressEvent(event);
    // Runs after the press above, so the double-click handler sees the state that press left; it
    // gets no sender.
    Guard([&] { FInspector->pbInspectorDblClick(nullptr); });
}

void TInspectorPaintBox::leaveEvent(QEvent*)
{
    Guard([this] { FInspector->pbInspectorMouseLeave(); });
}

// ---------------------------------------------------------------- TInspectorPanel

TInspectorPanel::TInspectorPanel(TfUnObjectInspector* inspector, QWidget* parent)
    : QWidget(parent), FInspector(inspector)
{
    setObjectName(QStringLiteral("pInspector"));
}

void TInspectorPanel::resizeEvent(QResizeEvent*)
{
    Guard([this] {
        // The paint box may not exist yet at the first resize. Resizing it first means
        // pInspectorResize runs with the box already at the panel's size.
        if (FInspector->pbInspector)
            FInspector->pbInspector->setGeometry(rect());
        FInspector->pInspectorResize(nullptr);
    });
}

// ---------------------------------------------------------------- TInspectorButton

TInspectorButton::TInspectorButton(TGlyph glyph, QWidget* parent) : QAbstractButton(parent), FGlyph(glyph)
{
    // The glyph arithmetic below is sized for this box; at 15 by 14 the centre is (7, 7).
    setFixedSize(15, 14);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Starts hidden; the button shows only when other code calls show on it.
    hide();
}

void TInspectorButton::enterEvent(QEnterEvent*)
{
    FHot = true;
    update();
}

void TInspectorButton::leaveEvent(QEvent*)
{
    FHot = false;
    update();
}

void TInspectorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ColorToQColor(clBtnFace));
    // Flat: the edge shows only under the mouse, sunken while pressed.
    if (isDown() || FHot) {
        const QColor light = ColorToQColor(clBtnHighlight);
        const QColor dark = ColorToQColor(clBtnShadow);
        p.setPen(isDown() ? dark : light);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(isDown() ? light : dark);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    // While pressed, the glyph moves one pixel right and down. In a 15 by 14 box, the centre goes
    // from (7, 7) to (8, 8).
    const int shift = isDown() ? 1 : 0;
    const int cx = r.width() / 2 + shift;
    const int cy = r.height() / 2 + shift;
    p.setPen(Qt::black);
    switch (FGlyph) {
    case gDown:
        // A 7-pixel wide triangle pointing down.
        for (int i = 0; i < 4; ++i)
            p.drawLine(cx - 3 + i, cy - 2 + i, cx + 3 - i, cy - 2 + i);
        break;
    case gDots:
        // Three 2 by 2 dots, 4 pixels apart, sit 2 pixels below the centre. With cx 7 they start
        // at x 2, 6 and 10.
        for (int dx : {-4, 0, 4})
            p.fillRect(cx + dx - 1, cy + 2, 2, 2, Qt::black);
        break;
    case gPlus:
        // A 7 by 2 bar and a 2 by 7 bar cross near the centre. With cx 7 both run over x 4 to 10
        // or y 4 to 10.
        p.fillRect(cx - 3, cy - 1, 7, 2, Qt::black);
        p.fillRect(cx - 1, cy - 3, 2, 7, Qt::black);
        break;
    case gMinus:
        p.fillRect(cx - 3, cy - 1, 7, 2, Qt::black);
        break;
    }
}

// ---------------------------------------------------------------- TComponentBox

void TComponentBox::showPopup()
{
    // view() makes the pop-up when nothing asked for it before.
    if (!dynamic_cast<TFixedRowDelegate*>(view()->itemDelegate()))
        setItemDelegate(new TFixedRowDelegate(this));
    // The delegate is set before the base class lays out the pop-up, so it uses the 13-pixel rows.
    QComboBox::showPopup();
}

// ---------------------------------------------------------------- TFixedRowDelegate

QSize TFixedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Keeps the style's width but fixes every row at 13 pixels whatever the font.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 13);
}

// ---------------------------------------------------------------- accessibility

namespace {

// One row of the Properties page as assistive technology sees it: its
// property's name and the value the grid shows.
class TInspectorRowAccessible : public QAccessibleInterface {
public:
    TInspectorRowAccessible(QAccessibleInterface* grid, TfUnObjectInspector* inspector, int row)
        : FGrid(grid), FInspector(inspector), FRow(row)
    {
    }
    // QPointer turns null if the inspector is destroyed. A row past a shrunken name list turns
    // invalid rather than being removed.
    bool isValid() const override { return FInspector && FRow < FInspector->ShownPropNames().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FGrid->window(); }
    QAccessibleInterface* parent() const override { return FGrid; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Row; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        // Selected when the inspector's selected property has this row's name.
        s.selected = isValid() && FInspector->SelectedProp() == Name();
        return s;
    }
    QRect rect() const override
    {
        const QRect grid = FGrid->rect();
        // Rows are 16 pixels high, starting 1 pixel below the grid's top. Row 2 starts at grid.y()
        // + 33.
        return QRect(grid.x(), grid.y() + 1 + 16 * FRow, grid.width(), 16);
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return Name();
        // Value and Description both give the text the grid shows. The result is empty when
        // FindProp finds no descriptor.
        if (t == QAccessible::Value || t == QAccessible::Description) {
            TUnPropertyDesc* desc = FInspector->FindProp(Name());
            return desc ? FInspector->DisplayText(desc) : QString();
        }
        return QString();
    }
    // Rows are read-only here; assistive tools cannot set text.
    void setText(QAccessible::Text, const QString&) override {}

private:
    // value() returns an empty string for a row index out of range.
    QString Name() const { return FInspector->ShownPropNames().value(FRow); }
    QAccessibleInterface* FGrid;
    QPointer<TfUnObjectInspector> FInspector;
    int FRow;
};

// The painted grid: a table whose rows are the shown Properties rows.
class TInspectorGridAccessible : public QAccessibleWidget {
public:
    TInspectorGridAccessible(QWidget* grid, TfUnObjectInspector* inspector)
        : QAccessibleWidget(grid, QAccessible::Table, QObject::tr("Properties")), FInspector(inspector)
    {
    }
    // Row interfaces are registered with Qt, so they are deleted through their ids.
    ~TInspectorGridAccessible() override
    {
        for (QAccessible::Id id : FRows)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return FInspector ? int(FInspector->ShownPropNames().size()) : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto it = FRows.find(index);
        if (it == FRows.end()) {
            // A row is made on first request, registered, and its id kept in the mutable map.
            // const_cast is needed because child() is const but the row stores a non-const parent.
            auto* row = new TInspectorRowAccessible(const_cast<TInspectorGridAccessible*>(this), FInspector, index);
            it = FRows.insert(index, QAccessible::registerAccessibleInterface(row));
        }
        return QAccessible::accessibleInterface(*it);
    }
    // Only cached rows are searched, so an interface from elsewhere gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = FRows.cbegin(); it != FRows.cend(); ++it)
            if (QAccessible::accessibleInterface(*it) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt passes screen coordinates. After mapping, (y - 1) / 16 picks the row: y 1 to 16 gives
        // row 0, y 17 gives row 1. Points above y 1 give no child, and child() rejects rows past
        // the count.
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        return at.y() >= 1 ? child((at.y() - 1) / 16) : nullptr;
    }

private:
    QPointer<TfUnObjectInspector> FInspector;
    mutable QMap<int, QAccessible::Id> FRows;
};

QAccessibleInterface* InspectorAccessibleFactory(const QString& className, QObject* object)
{
    // Matches by class name, so only the inspector's paint box gets this interface.
    if (className == QLatin1String("TInspectorPaintBox") && object && object->isWidgetType()) {
        auto* grid = static_cast<QWidget*>(object);
        TfUnObjectInspector* inspector = nullptr;
        // Climbs the parent chain to the nearest inspector. Without one, returning nullptr leaves
        // the object to other factories.
        for (QWidget* w = grid; w && !inspector; w = w->parentWidget())
            inspector = qobject_cast<TfUnObjectInspector*>(w);
        if (inspector)
            return new TInspectorGridAccessible(grid, inspector);
    }
    return nullptr;
}
}  // namespace

void InstallInspectorAccessibility()
{
    // The static flag keeps the factory from being added more than once in the process.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(InspectorAccessibleFactory);
        installed = true;
    }
}

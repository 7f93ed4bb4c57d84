#include "inspector/UnInspectorWidgets.h"

#include "inspector/UnObjectInspector.h"
#include "platform/controls.h"
#include "platform/graphics.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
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
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TInspectorPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Guard([&] { FInspector->pbInspectorPaint(painter, event->rect()); });
}

void TInspectorPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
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
    Guard([&] { FInspector->pbInspectorMouseUp(ButtonOf(event->button()), ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TInspectorPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press as well.
    mousePressEvent(event);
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
        if (FInspector->pbInspector)
            FInspector->pbInspector->setGeometry(rect());
        FInspector->pInspectorResize(nullptr);
    });
}

// ---------------------------------------------------------------- TInspectorButton

TInspectorButton::TInspectorButton(TGlyph glyph, QWidget* parent) : QAbstractButton(parent), FGlyph(glyph)
{
    setFixedSize(15, 14);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
        for (int dx : {-4, 0, 4})
            p.fillRect(cx + dx - 1, cy + 2, 2, 2, Qt::black);
        break;
    case gPlus:
        p.fillRect(cx - 3, cy - 1, 7, 2, Qt::black);
        p.fillRect(cx - 1, cy - 3, 2, 7, Qt::black);
        break;
    case gMinus:
        p.fillRect(cx - 3, cy - 1, 7, 2, Qt::black);
        break;
    }
}

// ---------------------------------------------------------------- TFixedRowDelegate

QSize TFixedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 13);
}

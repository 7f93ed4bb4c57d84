#include "app/UnPalette.h"

#include "platform/graphics.h"

#include <QKeyEvent>
#include <QPaintEngine>
#include <QScrollBar>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QWheelEvent>

// ---------------------------------------------------------------- TPaletteButton

TPaletteButton::TPaletteButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setCheckable(true);
    // Reached with Tab and the arrow keys; a click leaves the focus where
    // it was (on the design surface).
    setFocusPolicy(Qt::TabFocus);
}

void TPaletteButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Arms the button's class; a button that is down stays down.
        if (!isChecked())
            click();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (OnStep) {
            OnStep(this, event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QToolButton::keyPressEvent(event);
}

void TPaletteButton::SetGlyph(TBitmap* glyph)
{
    // The background of a glyph is the colour of its bottom-left pixel.
    const QPixmap picture = glyph && !glyph->Empty() ? glyph->ToPixmap(true) : QPixmap();
    SetGlyph(picture.isNull() ? QIcon() : QIcon(picture), picture.size());
}

void TPaletteButton::SetGlyph(const QIcon& glyph, const QSize& size)
{
    FGlyph = glyph;
    FGlyphSize = glyph.isNull() ? QSize() : size;
    setIcon(FGlyph);
    setIconSize(FGlyphSize);
    update();
}

void TPaletteButton::paintEvent(QPaintEvent*)
{
    // The style draws the flat bevel only; the glyph is the one drawn for
    // the screen's scale, put on whole pixels of the screen, so that it
    // shows as drawn: a stretched picture, or one between pixels, blurs.
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    opt.icon = QIcon();
    opt.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    if (FGlyph.isNull())
        return;
    // The scale of what is painted on: the screen's, or that of a picture
    // the button is rendered into.
    const qreal scale = p.paintEngine()->paintDevice()->devicePixelRatioF();
    const QPixmap pm = FGlyph.pixmap(FGlyphSize, scale, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    int x = (qRound(width() * scale) - pm.width()) / 2;
    int y = (qRound(height() * scale) - pm.height()) / 2;
    if (isDown() || isChecked()) {
        x += qRound(scale);
        y += qRound(scale);
    }
    p.drawPixmap(QPointF(x / scale, y / scale), pm);
}

// ---------------------------------------------------------------- TPageScroller

TPageScroller::TPageScroller(QWidget* parent, int step) : QScrollArea(parent), FStep(step)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLeft = MakeArrow(Qt::LeftArrow, -FStep);
    FRight = MakeArrow(Qt::RightArrow, FStep);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { UpdateArrows(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateArrows(); });
    UpdateArrows();
}

void TPageScroller::UpdateArrows()
{
    if (FUpdating)
        return;
    FUpdating = true;
    const bool need = widget() && widget()->width() > width();
    const int m = need ? kArrowWidth : 0;
    setViewportMargins(m, 0, m, 0);
    FLeft->setVisible(need);
    FRight->setVisible(need);
    FLeft->setGeometry(0, 0, kArrowWidth, height());
    FRight->setGeometry(width() - kArrowWidth, 0, kArrowWidth, height());
    QScrollBar* bar = horizontalScrollBar();
    FLeft->setEnabled(bar->value() > bar->minimum());
    FRight->setEnabled(bar->value() < bar->maximum());
    FUpdating = false;
}

void TPageScroller::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    UpdateArrows();
}

bool TPageScroller::viewportEvent(QEvent* event)
{
    // The strip reports its new width through the viewport's layout
    // request; the range signal alone misses a strip that stops needing to
    // scroll.
    const bool result = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::LayoutRequest)
        UpdateArrows();
    return result;
}

bool TPageScroller::eventFilter(QObject* watched, QEvent* event)
{
    const bool result = QScrollArea::eventFilter(watched, event);
    if (watched == widget() && event->type() == QEvent::Resize)
        UpdateArrows();
    return result;
}

void TPageScroller::wheelEvent(QWheelEvent* event)
{
    const QPoint d = event->angleDelta();
    const int delta = d.x() != 0 ? d.x() : d.y();
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() - delta / 120 * FStep);
    event->accept();
}

QToolButton* TPageScroller::MakeArrow(Qt::ArrowType arrow, int step)
{
    auto* b = new QToolButton(this);
    b->setArrowType(arrow);
    b->setAutoRaise(true);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    connect(b, &QToolButton::clicked, this, [this, step] {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + step);
    });
    return b;
}

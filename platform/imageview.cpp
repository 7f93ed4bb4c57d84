/*
 * Draws a TPicture that the view owns, placed by DestRect: stretched over the whole view, centred,
 * or at the top left. The picture's OnChange handler schedules a repaint, so any change to the
 * picture redraws the view. The destructor clears that handler before the picture is freed.
 */
#include "platform/imageview.h"

#include "platform/controls.h"

#include <QPainter>

TImageView::TImageView(QWidget* parent) : QWidget(parent), FPicture(std::make_unique<TPicture>())
{
    FPicture->OnChange = [this](TObject*) { update(); };
}

// Clears the handler so the picture never calls back into a view being torn down.
TImageView::~TImageView() { FPicture->OnChange = nullptr; }

void TImageView::SetCenter(bool value)
{
    FCenter = value;
    update();
}

void TImageView::SetStretch(bool value)
{
    FStretch = value;
    update();
}

QRect TImageView::DestRect() const
{
    const int w = FPicture->Width(), h = FPicture->Height();
    if (w <= 0 || h <= 0)
        return QRect();
    if (FStretch)
        return rect();
    // A 40 by 20 picture in a 100 by 50 view is placed at (30, 15). Stretch is checked first, so
    // it wins over centring.
    if (FCenter)
        return QRect((width() - w) / 2, (height() - h) / 2, w, h);
    return QRect(0, 0, w, h);
}

void TImageView::paintEvent(QPaintEvent*)
{
    Guard([this] {
        const QImage image = FPicture->ToImage();
        if (image.isNull())
            return;
        QPainter painter(this);
        // With smoothing off, a stretched picture shows sharp, blocky pixels instead of blurred
        // ones.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(DestRect(), image);
    });
}

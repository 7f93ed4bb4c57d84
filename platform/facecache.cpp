#include "platform/facecache.h"

#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

TButtonFaceKey KeyOf(const QWidget* button, const QStyleOptionButton& option, qreal ratio)
{
    TButtonFaceKey key;
    key.Style = button->style();
    key.Ratio = ratio;
    key.Size = option.rect.size();
    key.State = int(option.state);
    key.Features = int(option.features);
    key.Direction = int(option.direction);
    key.Palette = option.palette.cacheKey();
    key.Icon = option.icon.cacheKey();
    key.IconSize = option.iconSize;
    key.Text = option.text;
    key.Font = button->font();
    return key;
}

// What a painter begun on the button itself starts from: its palette's
// pen and background, its font and its direction.
void StartAsOn(QPainter& p, const QWidget* button)
{
    const QPalette& palette = button->palette();
    p.setPen(QPen(palette.brush(button->foregroundRole()), 1));
    p.setBackground(palette.brush(button->backgroundRole()));
    p.setFont(button->font());
    p.setLayoutDirection(button->layoutDirection());
}

}  // namespace

void TButtonFaces::Paint(QWidget* button, const QStyleOptionButton& option, const QPaintEvent* event)
{
    const auto held = std::find_if(FEntries.begin(), FEntries.end(), [button](const TEntry& e) { return e.Button == button; });
    const bool part = event->rect() != button->rect();
    const qint64 area = qint64(option.rect.width()) * option.rect.height();
    if ((held == FEntries.end() && !part) || area > LargestArea || area <= 0) {
        QStylePainter p(button);
        p.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    const qreal ratio = button->devicePixelRatioF();
    TButtonFaceKey key = KeyOf(button, option, ratio);
    if (held != FEntries.end() && held->Key == key) {
        // The most recently used stays longest.
        std::rotate(held, held + 1, FEntries.end());
        QPainter(button).drawImage(0, 0, FEntries.back().Face);
        return;
    }
    if (held != FEntries.end())
        FEntries.erase(held);
    QImage face(QSize(int(std::ceil(option.rect.width() * ratio)), int(std::ceil(option.rect.height() * ratio))),
                QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    // The caption's font is sized for the button's resolution, not the
    // picture's.
    face.setDotsPerMeterX(int(std::lround(button->logicalDpiX() / 0.0254)));
    face.setDotsPerMeterY(int(std::lround(button->logicalDpiY() / 0.0254)));
    face.fill(Qt::transparent);
    {
        QStylePainter p(&face, button);
        StartAsOn(p, button);
        p.drawControl(QStyle::CE_PushButton, option);
    }
    QPainter(button).drawImage(0, 0, face);
    if (int(FEntries.size()) >= Capacity)
        FEntries.erase(FEntries.begin());
    FEntries.push_back({button, std::move(key), std::move(face)});
}

void TButtonFaces::Forget(const QWidget* button)
{
    std::erase_if(FEntries, [button](const TEntry& e) { return e.Button == button; });
}

TButtonFaces& ButtonFaces()
{
    static TButtonFaces faces;
    return faces;
}

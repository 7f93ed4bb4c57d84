/*
 * Paints push-button faces through a small most-recently-used list of entries, each holding the
 * window pixels beneath a button and the pixels its paint left there. Paint first asks TargetOf
 * whether the painter writes straight into an image one pixel to one; if not, or the button is not
 * worth keeping, it just draws. Otherwise it finds or makes the button's entry, dropping the
 * oldest once Capacity is reached. When the painted region lies within what was taken before and
 * the pixels beneath match byte for byte, the kept result is copied back. Otherwise the region is
 * read before and after drawControl and added to Known.
 */
#include "platform/facecache.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// Palette and icon enter the key by cacheKey, so any change to either gives a different key and
// the entry is started afresh.
TButtonFaceKey KeyOf(const QWidget* button, const QStyleOptionButton& option)
{
    TButtonFaceKey key;
    key.Style = button->style();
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

// The window's pixels a paint goes to, and where the button's top-left
// lies in them; none where the paint does not go straight to an image's
// pixels one to one (a scaled screen, a printer, a picture being recorded).
struct TTarget {
    const QImage* Pixels = nullptr;
    QPoint Offset;
    int BytesPerPixel = 0;
};

// The region, moved by the offset, must lie wholly inside the image, so At never addresses a pixel
// outside it; a 32-bit image gives BytesPerPixel 4.
TTarget TargetOf(QPainter& p, const QRegion& region)
{
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) || t.dy() != int(t.dy()) || image->depth() % 8 != 0)
        return {};
    const QPoint offset(int(t.dx()), int(t.dy()));
    if (!image->rect().contains(region.boundingRect().translated(offset)))
        return {};
    return {image, offset, image->depth() / 8};
}

// Calls f(row in the button, first column, width) for every row of every
// rectangle of the region.
template <class F>
void ForEachRow(const QRegion& region, F&& f)
{
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            f(y, r.left(), r.width());
}

// Row y plus the offset's y, then (x plus the offset's x) times BytesPerPixel bytes into that row.
const uchar* At(const TTarget& t, int x, int y)
{
    return t.Pixels->constScanLine(y + t.Offset.y()) + qsizetype(x + t.Offset.x()) * t.BytesPerPixel;
}

// into must have the button's size and the window image's format, which the entry's images are
// given when made.
void Take(const TTarget& t, const QRegion& region, QImage& into)
{
    ForEachRow(region, [&](int y, int x, int width) {
        std::memcpy(into.scanLine(y) + qsizetype(x) * t.BytesPerPixel, At(t, x, y), size_t(width) * size_t(t.BytesPerPixel));
    });
}

bool Same(const TTarget& t, const QRegion& region, const QImage& kept)
{
    bool same = true;
    // Once one row differs, && skips the remaining memcmp calls, though the rows are still
    // visited.
    ForEachRow(region, [&](int y, int x, int width) {
        same = same && std::memcmp(kept.constScanLine(y) + qsizetype(x) * t.BytesPerPixel, At(t, x, y),
                                   size_t(width) * size_t(t.BytesPerPixel)) == 0;
    });
    return same;
}

}  // namespace

void TButtonFaces::Paint(QWidget* button, const QStyleOptionButton& option, const QPaintEvent* event)
{
    QStylePainter p(button);
    auto held = std::find_if(FEntries.begin(), FEntries.end(), [button](const TEntry& e) { return e.Button == button; });
    const QRegion region = event->region() & option.rect;
    const bool part = event->rect() != button->rect();
    const qint64 area = qint64(option.rect.width()) * option.rect.height();
    // Kept only for a button already held or a paint of part of one, with an area from 1 to
    // LargestArea: 128 by 64 is 8192 and passes, 129 by 64 does not.
    const TTarget target = (held != FEntries.end() || part) && area <= LargestArea && area > 0 ? TargetOf(p, region) : TTarget{};
    if (!target.Pixels) {
        p.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    TButtonFaceKey key = KeyOf(button, option);
    if (held != FEntries.end()) {
        // The most recently used stays longest.
        std::rotate(held, held + 1, FEntries.end());
        held = FEntries.end() - 1;
        // A changed key or pixel format voids both images and Known: the entry restarts with null
        // images.
        if (held->Key != key || held->Beneath.format() != target.Pixels->format())
            *held = TEntry{button, std::move(key), {}, {}, {}};
    } else {
        if (int(FEntries.size()) >= Capacity)
            FEntries.erase(FEntries.begin());
        FEntries.push_back({button, std::move(key), {}, {}, {}});
        held = FEntries.end() - 1;
    }
    TEntry& e = *held;
    // A fresh entry has an empty Known, so only a nonempty region already taken before can be
    // copied; an empty region passes both tests and only counts a copy.
    if ((region - e.Known).isEmpty() && Same(target, region, e.Beneath)) {
        // The same pixels beneath: the paint would leave what it left.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : region)
            p.drawImage(r.topLeft(), e.Left, r);
        ++FCopied;
        return;
    }
    // The images are made once per entry; outside Known their pixels are never read.
    if (e.Beneath.isNull()) {
        e.Beneath = QImage(option.rect.size(), target.Pixels->format());
        e.Left = QImage(option.rect.size(), target.Pixels->format());
    }
    // Beneath is read before drawing and Left after, over the same region; Known grows only once
    // both are taken.
    Take(target, region, e.Beneath);
    p.drawControl(QStyle::CE_PushButton, option);
    Take(target, region, e.Left);
    e.Known += region;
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

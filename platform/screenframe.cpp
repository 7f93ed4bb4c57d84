#include "platform/screenframe.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace {

// The pixels a frame covers: its four one-pixel edges, nothing inside, so a
// toggle repaints only those.
QRegion FrameRegion(const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return {};
    QRegion region(r.left(), r.top(), r.width(), 1);
    region += QRect(r.left(), r.top() + r.height() - 1, r.width(), 1);
    region += QRect(r.left(), r.top(), 1, r.height());
    region += QRect(r.left() + r.width() - 1, r.top(), 1, r.height());
    return region;
}

// Lies over the whole top-level window, above its other children, and lets
// every input through; it paints only the frames it holds.
class TScreenFrameOverlay : public QWidget {
public:
    explicit TScreenFrameOverlay(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("fdScreenFrameOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        window->installEventFilter(this);
        // Shown once and kept: showing it again at every drag would repaint
        // the whole window beneath it.
        show();
        raise();
    }

    QList<QRect> Frames;  // screen coordinates

    void Toggle(const QRect& screenRect, bool add)
    {
        if (add) {
            Frames.append(screenRect);
            // Later children (a menu bar built afterwards) must not cover
            // the frames.
            raise();
        } else {
            Frames.removeOne(screenRect);
        }
        update(FrameRegion(screenRect.translated(-mapToGlobal(QPoint(0, 0)))));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (Frames.isEmpty())
            return;
        QPainter painter(this);
        painter.setClipRegion(event->region());
        painter.setBrushOrigin(0, 0);
        // Black with every other pixel white: a dotted frame that shows on
        // any colour beneath it.
        const QBrush dots(Qt::white, Qt::Dense4Pattern);
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        for (const QRect& frame : Frames) {
            const QRegion edges = FrameRegion(frame.translated(-origin)) & event->region();
            for (const QRect& strip : edges) {
                painter.fillRect(strip, Qt::black);
                painter.fillRect(strip, dots);
            }
        }
    }
};

QList<QPointer<TScreenFrameOverlay>>& Overlays()
{
    static QList<QPointer<TScreenFrameOverlay>> overlays;
    return overlays;
}

TScreenFrameOverlay* FindOverlay(const QWidget* window)
{
    for (const auto& o : Overlays())
        if (o && o->parentWidget() == window)
            return o;
    return nullptr;
}

}  // namespace

void DrawFocusRectOnScreen(const QRect& screenRect, QWidget* window)
{
    auto& overlays = Overlays();
    overlays.removeAll(nullptr);
    // Drawing a frame that is on the screen takes it away, wherever it is.
    for (const auto& o : overlays)
        if (o->Frames.contains(screenRect)) {
            o->Toggle(screenRect, false);
            return;
        }
    QWidget* top = window ? window->window() : QApplication::topLevelAt(screenRect.center());
    if (!top)
        return;
    TScreenFrameOverlay* overlay = FindOverlay(top);
    if (!overlay) {
        overlay = new TScreenFrameOverlay(top);
        overlays.append(overlay);
    }
    overlay->Toggle(screenRect, true);
}

QList<QRect> FocusRectsOnScreen()
{
    QList<QRect> all;
    for (const auto& o : Overlays())
        if (o)
            all += o->Frames;
    return all;
}

QWidget* ScreenFrameOverlay(QWidget* window) { return window ? FindOverlay(window->window()) : nullptr; }

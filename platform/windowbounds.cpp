#include "platform/windowbounds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize ClientSizeFor(const QSize& outer, const QMargins& frame)
{
    return QSize(qMax(1, outer.width() - frame.left() - frame.right()),
                 qMax(1, outer.height() - frame.top() - frame.bottom()));
}

// Holds the outer size asked for: the window system tells the frame only
// after it has shown the window, and the client size that gives that outer
// size can be set only then. Until someone else sizes the window, its outer
// size is the one asked for. It also keeps the client area's minimum in
// step with the frame, so that the outer minimum stays the one asked for.
class TWindowBoundsKeeper : public QObject {
public:
    explicit TWindowBoundsKeeper(QWidget* window) : QObject(window), FWindow(window)
    {
        setObjectName(QStringLiteral("fdWindowBoundsKeeper"));
        window->installEventFilter(this);
    }

    static TWindowBoundsKeeper* Of(const QWidget* window)
    {
        for (QObject* child : window->children())
            if (auto* keeper = dynamic_cast<TWindowBoundsKeeper*>(child))
                return keeper;
        return nullptr;
    }

    static TWindowBoundsKeeper* Ensure(QWidget* window)
    {
        TWindowBoundsKeeper* keeper = Of(window);
        return keeper ? keeper : new TWindowBoundsKeeper(window);
    }

    void Set(const QRect& bounds)
    {
        // The minimum's own resizing is not someone else's sizing.
        FHolding = false;
        const QMargins frame = FrameMargins(FWindow);
        FFrameKnown = Known(frame);
        FFitFrame = FFrameKnown ? frame : QMargins();
        ApplyMinimum(FFitFrame);
        FPos = bounds.topLeft();
        FOuter = bounds.size().expandedTo(FMinimum);
        FAsked = {ClientSizeFor(FOuter, FFitFrame)};
        FPlacePending = true;
        FHolding = true;
        FWindow->move(FPos);
        FWindow->resize(FAsked.front());
        WatchHandle();
        Fit();
    }

    void SetMinimum(const QSize& outer)
    {
        FMinimum = outer;
        FHasMinimum = true;
        if (FHolding)
            Set(QRect(FPos, FOuter));
        else
            ApplyMinimum(FFitFrame);
    }

    bool Holding() const { return FHolding && FAsked.contains(FWindow->size()); }
    // The window system has not shown the window framed since its place was
    // set: where Qt has the frame may not be where it will be.
    bool PlacePending() const { return FPlacePending; }
    QPoint Pos() const { return FPos; }
    QSize Outer() const { return FOuter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (FApplyingMinimum)
            return false;
        // A window the window system frames where it is (its client area
        // placed where it was asked for) gets no move: that it was shown
        // framed is told by its exposure.
        if (watched == FHandle && event->type() == QEvent::Expose) {
            Fit();
            return false;
        }
        if (watched != FWindow)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            // Someone else sized the window: that size stands.
            if (FHolding && !FAsked.contains(FWindow->size()))
                FHolding = false;
            Fit();
            break;
        case QEvent::Show:
            WatchHandle();
            Fit();
            break;
        case QEvent::Move:
            Fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // No frame is the window's frame only for a window that has none; for
    // any other the window system has not told its frame (yet).
    bool Known(const QMargins& frame) const
    {
        return !frame.isNull() || FWindow->windowFlags().testFlag(Qt::FramelessWindowHint);
    }

    // The window system's window of the widget is made with the widget's
    // first show, and anew when its kind changes.
    void WatchHandle()
    {
        QWindow* handle = FWindow->windowHandle();
        if (handle == FHandle)
            return;
        if (FHandle)
            FHandle->removeEventFilter(this);
        FHandle = handle;
        if (handle)
            handle->installEventFilter(this);
    }

    void ApplyMinimum(const QMargins& frame)
    {
        if (!FHasMinimum)
            return;
        FApplyingMinimum = true;
        FWindow->setMinimumSize(qMax(0, FMinimum.width() - frame.left() - frame.right()),
                                qMax(0, FMinimum.height() - frame.top() - frame.bottom()));
        FApplyingMinimum = false;
    }

    // The window system framed the window, or framed it anew with another
    // frame: the client area is fitted so that the outer size stays, and
    // the first time the window is shown framed its frame goes where it was
    // asked for.
    void Fit()
    {
        const QMargins frame = FrameMargins(FWindow);
        if (!Known(frame))
            return;
        if (!FFrameKnown || frame != FFitFrame) {
            FFitFrame = frame;
            FFrameKnown = true;
            ApplyMinimum(frame);
            if (FHolding) {
                const QSize client = ClientSizeFor(FOuter, frame);
                FAsked.append(client);
                FWindow->resize(client);
            }
        }
        if (!FPlacePending || !FWindow->isVisible())
            return;
        FPlacePending = false;
        // Some window systems place the client area where the frame was
        // asked for while they frame the window, and Qt may place a hidden
        // window by a frame it no longer knows: the frame goes there.
        if (FHolding && FWindow->frameGeometry().topLeft() != FPos)
            FWindow->move(FPos);
    }

    QWidget* FWindow;
    QPointer<QWindow> FHandle;
    QPoint FPos;
    QSize FOuter;
    QSize FMinimum;
    QMargins FFitFrame;     // the frame the client sizes are fitted to
    QList<QSize> FAsked;    // the client sizes given for FOuter
    bool FFrameKnown = false;
    bool FPlacePending = false;
    bool FHolding = false;
    bool FHasMinimum = false;
    bool FApplyingMinimum = false;
};

// The available area of every screen, the primary one first.
QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    return areas;
}

}  // namespace

QRect WindowBounds(const QWidget* window)
{
    if (!window)
        return {};
    if (const TWindowBoundsKeeper* keeper = TWindowBoundsKeeper::Of(window); keeper && keeper->Holding()) {
        // Until the window system has shown the window framed, what Qt
        // reports as the frame may be the client area, or a frame it no
        // longer has: the frame goes where it was asked for.
        if (keeper->PlacePending())
            return QRect(keeper->Pos(), keeper->Outer());
        return QRect(window->frameGeometry().topLeft(), keeper->Outer());
    }
    return window->frameGeometry();
}

void SetWindowBounds(QWidget* window, const QRect& bounds)
{
    if (window)
        TWindowBoundsKeeper::Ensure(window)->Set(bounds);
}

void SetWindowMinimumSize(QWidget* window, const QSize& outer)
{
    if (window)
        TWindowBoundsKeeper::Ensure(window)->SetMinimum(outer);
}

QSize MaxWindowSize()
{
    QRect desktop;
    for (const QRect& area : AvailableAreas())
        desktop |= area;
    return desktop.size();
}

QRect KeptOnScreen(const QRect& bounds)
{
    const QList<QRect> areas = AvailableAreas();
    if (areas.isEmpty())
        return bounds;
    QRect area = areas.front();
    qint64 most = 0;
    for (const QRect& a : areas) {
        const QRect common = a.intersected(bounds);
        const qint64 overlap = qint64(common.width()) * common.height();
        if (overlap > most) {
            most = overlap;
            area = a;
        }
    }
    QRect kept(bounds.topLeft(), bounds.size().boundedTo(area.size()));
    kept.moveLeft(qBound(area.left(), kept.left(), area.left() + area.width() - kept.width()));
    kept.moveTop(qBound(area.top(), kept.top(), area.top() + area.height() - kept.height()));
    return kept;
}

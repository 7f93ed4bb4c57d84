#include "platform/windowbounds.h"

#include <QEvent>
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

// Holds the outer size asked for while the window's frame is not known:
// the window system tells the frame only after it has shown the window.
class TWindowBoundsKeeper : public QObject {
public:
    explicit TWindowBoundsKeeper(QWidget* window) : QObject(window), FWindow(window)
    {
        setObjectName(QStringLiteral("fdWindowBoundsKeeper"));
        window->installEventFilter(this);
    }

    static TWindowBoundsKeeper* Of(const QWidget* window)
    {
        return window->findChild<TWindowBoundsKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void Set(const QRect& bounds)
    {
        const QMargins frame = FrameMargins(FWindow);
        FOuter = bounds.size();
        FClient = ClientSizeFor(FOuter, frame);
        FPending = frame.isNull();
        FWindow->move(bounds.topLeft());
        FWindow->resize(FClient);
    }

    // The outer size asked for, while it still waits for the frame.
    bool Pending() const { return FPending && FWindow->size() == FClient; }
    QSize Outer() const { return FOuter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FWindow || !FPending)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            Fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Fit()
    {
        // Someone else sized the window since: that size stands.
        if (FWindow->size() != FClient) {
            FPending = false;
            return;
        }
        const QMargins frame = FrameMargins(FWindow);
        if (frame.isNull())
            return;
        FPending = false;
        const QPoint framePos = FWindow->frameGeometry().topLeft();
        FClient = ClientSizeFor(FOuter, frame);
        FWindow->resize(FClient);
        // The frame stays where it was put.
        if (FWindow->frameGeometry().topLeft() != framePos)
            FWindow->move(framePos);
    }

    QWidget* FWindow;
    QSize FOuter;
    QSize FClient;
    bool FPending = false;
};

}  // namespace

QRect WindowBounds(const QWidget* window)
{
    if (!window)
        return {};
    const QRect frame = window->frameGeometry();
    if (const TWindowBoundsKeeper* keeper = TWindowBoundsKeeper::Of(window); keeper && keeper->Pending())
        return QRect(frame.topLeft(), keeper->Outer());
    return frame;
}

void SetWindowBounds(QWidget* window, const QRect& bounds)
{
    if (!window)
        return;
    TWindowBoundsKeeper* keeper = TWindowBoundsKeeper::Of(window);
    if (!keeper)
        keeper = new TWindowBoundsKeeper(window);
    keeper->Set(bounds);
}

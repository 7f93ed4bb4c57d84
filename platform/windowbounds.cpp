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

// Holds the outer size asked for: the window system tells the frame only
// after it has shown the window, and the client size that gives that outer
// size can be set only then. Until someone else sizes the window, its outer
// size is the one asked for.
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

    void Set(const QRect& bounds)
    {
        const QMargins frame = FrameMargins(FWindow);
        FPos = bounds.topLeft();
        FOuter = bounds.size();
        FAsked = {ClientSizeFor(FOuter, frame)};
        FFramePending = frame.isNull();
        FHolding = true;
        FWindow->move(bounds.topLeft());
        FWindow->resize(FAsked.front());
    }

    bool Holding() const { return FHolding && FAsked.contains(FWindow->size()); }
    QSize Outer() const { return FOuter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FWindow || !FHolding)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            // Someone else sized the window: that size stands.
            if (!FAsked.contains(FWindow->size())) {
                FHolding = false;
                break;
            }
            Fit();
            break;
        case QEvent::Show:
        case QEvent::Move:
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
        if (!FFramePending)
            return;
        const QMargins frame = FrameMargins(FWindow);
        if (frame.isNull())
            return;
        FFramePending = false;
        const QSize client = ClientSizeFor(FOuter, frame);
        FAsked.append(client);
        FWindow->resize(client);
        // Some window systems place the client area where the frame was
        // asked for while they frame the window: the frame goes there.
        if (FWindow->frameGeometry().topLeft() != FPos)
            FWindow->move(FPos);
    }

    QWidget* FWindow;
    QPoint FPos;
    QSize FOuter;
    QList<QSize> FAsked;  // the client sizes given for FOuter
    bool FFramePending = false;
    bool FHolding = false;
};

}  // namespace

QRect WindowBounds(const QWidget* window)
{
    if (!window)
        return {};
    const QRect frame = window->frameGeometry();
    if (const TWindowBoundsKeeper* keeper = TWindowBoundsKeeper::Of(window); keeper && keeper->Holding())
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

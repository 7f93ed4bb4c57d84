#include "handles/Handles.h"

#include "platform/forms.h"
#include "platform/screenframe.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QPainter>

namespace {

// The margins around the framed controls' box: the grab squares lie half
// outside the controls.
constexpr int kMarginLeftTop = 2;
constexpr int kMarginRightBottom = 3;
constexpr int kSquare = 5;
constexpr int kMinSize = 5;

bool IsZero(const QRect& r) { return r.x() == 0 && r.y() == 0 && r.width() == 0 && r.height() == 0; }

const TTypeInfo* GridValuesType()
{
    static const TTypeInfo* t = MakeIntegerType("GridValues", 1, 32, otUByte);
    return t;
}

// Gives the focus to the next (previous) widget of the window's focus chain
// that takes it by Tab, as the window does with a Tab no widget uses.
void MoveFocusAlongChain(QWidget* from, bool forward)
{
    const auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* w = step(from); w && w != from; w = step(w))
        if (w->window() == from->window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
}

}  // namespace

const TClassInfo* TStretchHandle::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TStretchHandle"), TCustomControl::StaticClass(), &FdConstruct<TStretchHandle>, [] {
        return std::vector<TPropInfo>{
            OrdProp("Color", ti::TColor(), &TStretchHandle::HandleColor, &TStretchHandle::SetHandleColor),
            OrdProp("SecondaryColor", ti::TColor(), &TStretchHandle::SecondaryColor, &TStretchHandle::SetSecondaryColor),
            OrdProp("Locked", TypeInfo_Boolean(), &TStretchHandle::Locked, &TStretchHandle::SetLocked),
            OrdProp("GridX", GridValuesType(), &TStretchHandle::GridX, &TStretchHandle::SetGridX),
            OrdProp("GridY", GridValuesType(), &TStretchHandle::GridY, &TStretchHandle::SetGridY),
            OrdProp("SnapToGrid", TypeInfo_Boolean(), &TStretchHandle::SnapToGrid, &TStretchHandle::SetSnapToGrid),
            OrdProp("DragCursor", ti::TCursor(), &TControl::DragCursor, &TControl::SetDragCursor),
            OrdProp("Enabled", TypeInfo_Boolean(), &TControl::Enabled, &TControl::SetEnabled),
            StrProp("Hint", TypeInfo_String(), &TControl::Hint, &TControl::SetHint),
            OrdProp("ParentShowHint", TypeInfo_Boolean(), &TControl::ParentShowHint, &TControl::SetParentShowHint),
            ObjProp("PopupMenu", ti::TPopupMenu(), &TControl::PopupMenu, &TControl::SetPopupMenu),
            OrdProp("ShowHint", TypeInfo_Boolean(), &TControl::ShowHint, &TControl::SetShowHint),
            OrdProp("Visible", TypeInfo_Boolean(), &TControl::Visible, &TControl::SetVisible),
            EventProp("OnClick", TypeInfo_TNotifyEvent(), &TControl::OnClick),
            EventProp("OnDblClick", TypeInfo_TNotifyEvent(), &TControl::OnDblClick),
            EventProp("OnMouseDown", ti::TMouseEvent(), &TControl::OnMouseDown),
            EventProp("OnMouseMove", ti::TMouseMoveEvent(), &TControl::OnMouseMove),
            EventProp("OnMouseUp", ti::TMouseEvent(), &TControl::OnMouseUp),
            EventProp("OnKeyDown", ti::TKeyEvent(), &TWinControl::OnKeyDown),
            EventProp("OnKeyUp", ti::TKeyEvent(), &TWinControl::OnKeyUp),
            EventProp("OnKeyPress", ti::TKeyPressEvent(), &TWinControl::OnKeyPress)};
    });
    return &info;
}

// ---------------------------------------------------------------- life

TStretchHandle::TStretchHandle(TComponent* owner) : TCustomControl(owner)
{
    auto* widget = new TPaintWidget(this);
    // Input that reaches the handle is the handle's: with the mouse captured
    // it must not also reach the parent's window; presses meant for others
    // are passed on explicitly.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // Nothing but the squares is painted: the siblings beneath show through.
    widget->setAttribute(Qt::WA_NoSystemBackground);
    SetWidget(widget);
    // The arrow keys move the selection, so the handle asks for them and
    // takes the focus.
    SetWantArrows(true);
    widget->setFocusPolicy(Qt::ClickFocus);
    SetWidth(24);
    SetHeight(24);
    FColor = clBlack;
    FSecondaryColor = clGray;
    FGridX = 1;
    FGridY = 1;
    SetEnabled(false);
    SetVisible(false);
}

TStretchHandle::~TStretchHandle()
{
    EraseDragFrame();
    for (TControl* c : FChildList)
        RemoveFreeNotification(c);
    FChildList.clear();
}

// ---------------------------------------------------------------- selection

void TStretchHandle::Attach(TControl* control)
{
    if (control && control->Is<TCustomForm>())
        throw EBadChild(QStringLiteral("Handles can not be attached to a Form!"));
    if (!control || IndexOfChild(control) >= 0)
        return;
    // The handle becomes the control's sibling: a control without a parent
    // (or a handle) cannot be framed, and taking the capture for it would
    // route every mouse event of the application to a hidden window.
    if (!control->Parent() || dynamic_cast<TStretchHandle*>(control))
        return;
    if (!FChildList.empty() && control->Parent() != Parent())
        Detach();
    if (FChildList.empty()) {
        SetParent(control->Parent());
        // Freeing the parent would free the handle with it: hearing of it
        // first, the handle leaves.
        control->Parent()->FreeNotification(this);
        EraseDragFrame();
        SetEnabled(true);
        SetVisible(true);
        SetBoxBounds(control->Left(), control->Top(), qint64(control->Left()) + control->Width(),
                     qint64(control->Top()) + control->Height());
    } else {
        // The box of the controls held so far, grown by the new one.
        const qint64 left = std::min<qint64>(qint64(Left()) + kMarginLeftTop, control->Left());
        const qint64 top = std::min<qint64>(qint64(Top()) + kMarginLeftTop, control->Top());
        const qint64 right = std::max<qint64>(qint64(Left()) + Width() - kMarginRightBottom, qint64(control->Left()) + control->Width());
        const qint64 bottom = std::max<qint64>(qint64(Top()) + Height() - kMarginRightBottom, qint64(control->Top()) + control->Height());
        SetBoxBounds(left, top, right, bottom);
    }
    FChildList.push_back(control);
    FreeNotification(control);
    FDragZone = gzMove;
    BringToFront();
    SetMouseCapture(true);
    if (Visible() && Enabled())
        SetFocus();
}

void TStretchHandle::Detach()
{
    // Emptied first, so that the size change below reaches no control.
    const std::vector<TControl*> held = std::move(FChildList);
    FChildList.clear();
    for (TControl* c : held)
        RemoveFreeNotification(c);
    FLocked = false;
    // Disabling or hiding the handle while it is its window's focus
    // (active or not) would look through the whole window for the next
    // control to focus; in the design state there is none.
    if (QWidget* w = Widget(); w && w->window()->focusWidget() == w)
        w->clearFocus();
    SetWidth(24);
    SetHeight(24);
    SetEnabled(false);
    SetVisible(false);
    if (Parent()) {
        TCustomForm* form = Parent()->ParentForm();
        FParkedOn = form && !form->IsDestroying() ? form : nullptr;
        if (FParkedOn)
            FParkedOn->FreeNotification(this);
        SetParent(nullptr);
    }
    EraseDragFrame();
    // A drag cannot outlive its selection: its origin belongs to the old
    // bounds, and a later release would throw the next selection off by the
    // difference.
    FDragging = false;
}

void TStretchHandle::AttachAlone(TControl* control)
{
    // Anything but another control of the parent, beside a handle shown
    // and held there, takes the whole way.
    if (!control || !Attached() || !Visible() || !Enabled() || control->Parent() != Parent() || control->Is<TCustomForm>() ||
        dynamic_cast<TStretchHandle*>(control)) {
        Detach();
        Attach(control);
        return;
    }
    // Emptied first, so that the move below reaches no control.
    const std::vector<TControl*> held = std::move(FChildList);
    FChildList.clear();
    for (TControl* c : held)
        RemoveFreeNotification(c);
    FLocked = false;
    EraseDragFrame();
    FDragging = false;
    SetBoxBounds(control->Left(), control->Top(), qint64(control->Left()) + control->Width(),
                 qint64(control->Top()) + control->Height());
    FChildList.push_back(control);
    FreeNotification(control);
    FDragZone = gzMove;
    BringToFront();
    SetMouseCapture(true);
    SetFocus();
}

QWidget* TStretchHandle::ParkingWidget() const { return FParkedOn ? FParkedOn->Widget() : nullptr; }

int TStretchHandle::IndexOfChild(const TControl* control) const
{
    auto it = std::find(FChildList.begin(), FChildList.end(), control);
    return it == FChildList.end() ? -1 : int(it - FChildList.begin());
}

TControl* TStretchHandle::GetChild(int index) const
{
    if (FChildList.empty() || index < 0)
        return nullptr;
    if (index >= int(FChildList.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FChildList[size_t(index)];
}

bool TStretchHandle::IsOverChild(const QPoint& p) const
{
    for (const TControl* k : FChildList) {
        const qint64 left = qint64(k->Left()) - 2, top = qint64(k->Top()) - 2;
        const qint64 right = qint64(k->Left()) + k->Width() + 2, bottom = qint64(k->Top()) + k->Height() + 2;
        if (p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom)
            return true;
    }
    return false;
}

void TStretchHandle::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation != opRemove || !component)
        return;
    const bool parentGoes = component == Parent();
    if (parentGoes)
        Detach();
    if (component == FParkedOn) {
        // The form goes and its widgets with it: the handle's leaves first.
        FParkedOn = nullptr;
        if (!Parent())
            if (QWidget* w = Widget())
                w->setParent(nullptr);
    }
    if (parentGoes)
        return;
    auto it = std::find(FChildList.begin(), FChildList.end(), component);
    if (it == FChildList.end())
        return;
    // A freed control leaves the selection; nothing keeps its address.
    FChildList.erase(it);
    if (FChildList.empty()) {
        Detach();
        return;
    }
    FitToChildren();
    Invalidate();
}

void TStretchHandle::FitToChildren()
{
    qint64 left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TControl* k : FChildList) {
        left = std::min<qint64>(left, k->Left());
        top = std::min<qint64>(top, k->Top());
        right = std::max<qint64>(right, qint64(k->Left()) + k->Width());
        bottom = std::max<qint64>(bottom, qint64(k->Top()) + k->Height());
    }
    SetBoxBounds(left, top, right, bottom);
}

void TStretchHandle::SetBoxBounds(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    // Summed wide: the box of controls at the ends of their range, with the
    // margins, lies beyond an int's.
    TCustomControl::SetBounds(ClampPosition(left - kMarginLeftTop), ClampPosition(top - kMarginLeftTop),
                              ClampExtent(right - left + kMarginLeftTop + kMarginRightBottom),
                              ClampExtent(bottom - top + kMarginLeftTop + kMarginRightBottom));
}

// ---------------------------------------------------------------- bounds and painting

void TStretchHandle::SetBounds(int left, int top, int width, int height)
{
    if (FLocked)
        return;
    if (!FChildList.empty() && OnChanging)
        OnChanging(this);
    const qint64 dl = qint64(left) - Left(), dt = qint64(top) - Top();
    const qint64 dw = qint64(width) - Width(), dh = qint64(height) - Height();
    // Copy: a control's own bounds change may run code that changes the
    // selection.
    const std::vector<TControl*> held = FChildList;
    for (TControl* k : held)
        k->SetBounds(ClampPosition(k->Left() + dl), ClampPosition(k->Top() + dt), ClampExtent(k->Width() + dw),
                     ClampExtent(k->Height() + dh));
    TCustomControl::SetBounds(left, top, width, height);
    // A control may keep a size of its own (a combo box its height, a
    // non-visual component's panel its 26 x 26, size constraints): the
    // frame follows what the controls took, not what was asked.
    if (!FChildList.empty())
        FitToChildren();
}

namespace {

// x to the power 2.4 for x in (0, 1]: x² times the fifth root of x², found
// with Newton's steps from above. std::pow would bring about a quarter of a
// megabyte of the maths library (its code and tables) into memory at
// start-up, for the one colour the grid's dots are drawn in.
double PowerTwoPointFour(double x)
{
    const double square = x * x;
    double root = 1.0;
    for (int i = 0; i < 200; ++i) {
        const double fourth = root * root * root * root;
        const double next = (4.0 * root + square / fourth) / 5.0;
        // From above the steps only go down, until the root is reached.
        if (!(next < root))
            break;
        root = next;
    }
    return square * root;
}

// The relative luminance of a colour as contrast is measured on screens.
double Luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : PowerTwoPointFour((v + 0.055) / 1.055); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ContrastingInk(const QColor& surface)
{
    return ContrastRatio(Qt::white, surface) >= ContrastRatio(Qt::black, surface) ? QColor(Qt::white) : QColor(Qt::black);
}

void TStretchHandle::Paint()
{
    TCustomControl::Paint();
    QPainter* p = Canvas()->Painter();
    if (!p)
        return;
    const bool single = FChildList.size() == 1;
    const QColor fill = ColorToQColor(single ? FColor : FSecondaryColor);
    // What the squares stand on: the parent's colour, which a dark theme
    // makes dark. A square that does not stand out from it by 4.5 : 1 gets
    // a one-pixel rim of black or white, whichever stands out more; black
    // squares on the light default stay plain black.
    QColor surface = QApplication::palette().color(QPalette::Window);
    if (const TWinControl* parent = Parent()) {
        const QColor c = ColorToQColor(parent->Color());
        if (c.alpha() == 255)
            surface = c;
    }
    QColor rim = fill;
    if (ContrastRatio(fill, surface) < 4.5)
        rim = ContrastingInk(surface);

    // Squares in whole device pixels, all of one size, whatever the device
    // pixel ratio: a 5-pixel square at 1.5 would otherwise come out 7 or 8
    // pixels wide depending on where it stands.
    const QTransform toDevice = p->deviceTransform();
    const qreal dpr = toDevice.m11() > 0 ? toDevice.m11() : 1.0;
    const int side = std::max(1, int(std::lround(kSquare * dpr)));
    const int rimWidth = std::max(1, int(std::lround(dpr)));
    // A square on the right or bottom edge keeps that edge where it is, so
    // that it ends where the frame ends.
    const auto deviceX = [&](qreal x, qreal y) { return toDevice.map(QPointF(x, y)); };
    // Painting in device pixels: the world transform undoes the device's
    // own scale.
    const QTransform deviceScale = p->worldTransform().inverted() * toDevice;
    p->save();
    p->setWorldTransform(deviceScale.inverted());
    auto square = [&](int x, int y, bool fromRight = false, bool fromBottom = false) {
        const QPointF at = deviceX(x, y), end = deviceX(x + kSquare, y + kSquare);
        const int left = fromRight ? int(std::lround(end.x())) - side : int(std::lround(at.x()));
        const int top = fromBottom ? int(std::lround(end.y())) - side : int(std::lround(at.y()));
        const QRect box(left, top, side, side);
        p->fillRect(box, rim);
        if (rim != fill)
            p->fillRect(box.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth), fill);
    };
    for (const TControl* k : FChildList) {
        const int l = k->Left() - Left() - 2, t = k->Top() - Top() - 2;
        const int r = k->Left() - Left() + k->Width() + 2, b = k->Top() - Top() + k->Height() + 2;
        const int hx = (r - l) / 2, hy = (b - t) / 2;
        square(l, t);
        square(r - kSquare, t, true);
        square(r - kSquare, b - kSquare, true, true);
        square(l, b - kSquare, false, true);
        if (single) {
            square(l + hx - 2, t);
            square(l + hx - 2, b - kSquare, false, true);
            square(l, t + hy - 2);
            square(r - kSquare, t + hy - 2, true);
        }
    }
    p->restore();
}

void TStretchHandle::SetHandleColor(TColor c)
{
    FColor = c;
    Repaint();
}

void TStretchHandle::SetSecondaryColor(TColor c)
{
    FSecondaryColor = c;
    Repaint();
}

// A step outside 1..32 would divide by zero or exceed the type's range.
void TStretchHandle::SetGridX(int v) { FGridX = std::clamp(v, 1, 32); }
void TStretchHandle::SetGridY(int v) { FGridY = std::clamp(v, 1, 32); }

void TStretchHandle::SetSnapToGrid(bool v)
{
    FGridX = v ? 8 : 1;
    FGridY = FGridX;
}

int TStretchHandle::SnapX(int v) const { return v / FGridX * FGridX; }
int TStretchHandle::SnapY(int v) const { return v / FGridY * FGridY; }

// ---------------------------------------------------------------- dragging

TGrabZone TStretchHandle::ZoneAt(int x, int y, TCursor& cursor) const
{
    const int w = ClientWidth(), h = ClientHeight();
    auto near = [](int d) { return std::abs(d) < 5; };
    // Twice the distance to the exact middle, so W / 2 needs no rounding.
    const bool midX = std::abs(2 * x - w) < 6;
    const bool midY = std::abs(2 * y - h) < 6;
    TGrabZone zone = gzMove;
    cursor = crDefault;
    // In this order; a later match wins.
    if (near(x) && near(y)) { zone = gzTopLeft; cursor = crSizeNWSE; }
    if (near(x - w) && near(y - h)) { zone = gzBottomRight; cursor = crSizeNWSE; }
    if (near(x - w) && near(y)) { zone = gzTopRight; cursor = crSizeNESW; }
    if (near(x) && near(y - h)) { zone = gzBottomLeft; cursor = crSizeNESW; }
    if (midX && near(y)) { zone = gzTop; cursor = crSizeNS; }
    if (midX && near(y - h)) { zone = gzBottom; cursor = crSizeNS; }
    if (midY && near(x)) { zone = gzLeft; cursor = crSizeWE; }
    if (midY && near(x - w)) { zone = gzRight; cursor = crSizeWE; }
    return zone;
}

void TStretchHandle::ShowCursor(TCursor cursor)
{
    // The platform applies a control's cursor to its widget at once.
    SetCursor(cursor);
}

void TStretchHandle::ClampToParent(int& x, int& y) const
{
    const TWinControl* parent = Parent();
    if (!parent)
        return;
    if (Left() + x < 0) x = -Left();
    if (Top() + y < 0) y = -Top();
    if (Left() + x > parent->Width()) x = parent->Width() - Left();
    if (Top() + y > parent->Height()) y = parent->Height() - Top();
}

QRect TStretchHandle::CalcDragRect(int x, int y) const
{
    const int dx = x - FDragOrigin.x(), dy = y - FDragOrigin.y();
    const int l = Left(), t = Top(), w = Width(), h = Height();
    int nl = l, nt = t, nw = w, nh = h;
    switch (FDragZone) {
    case gzTopLeft:
        nl = SnapX(l + dx); nt = SnapY(t + dy); nw = w + l - nl; nh = h + t - nt;
        break;
    case gzTopRight:
        nt = SnapY(t + dy); nw = SnapX(w + dx); nh = h + t - nt;
        break;
    case gzBottomLeft:
        nl = SnapX(l + dx); nw = w + l - nl; nh = SnapY(h + dy);
        break;
    case gzBottomRight:
        nw = SnapX(w + dx); nh = SnapY(h + dy);
        break;
    case gzTop:
        nt = SnapY(t + dy); nh = h + t - nt;
        break;
    case gzLeft:
        nl = SnapX(l + dx); nw = w + l - nl;
        break;
    case gzBottom:
        nh = SnapY(h + dy);
        break;
    case gzRight:
        nw = SnapX(w + dx);
        break;
    default:  // gzMove and anything unknown: position only
        nl = SnapX(l + dx); nt = SnapY(t + dy);
        break;
    }
    // The left and top are left alone: an edge dragged past the opposite
    // one pushes the smallest box along.
    return QRect(nl, nt, std::max(nw, kMinSize), std::max(nh, kMinSize));
}

void TStretchHandle::EraseDragFrame()
{
    // Drawing toggles: a frame that went with its window must not be drawn
    // anew by the erase.
    if (!IsZero(FDragRect) && FocusRectsOnScreen().contains(FDragScreen))
        DrawFocusRectOnScreen(FDragScreen);
    FDragRect = QRect();
    FDragScreen = QRect();
}

void TStretchHandle::DrawDragRect(int x, int y, bool show)
{
    EraseDragFrame();
    TWinControl* parent = Parent();
    if (show) {
        if (!parent)
            return;
        const QRect r = CalcDragRect(x, y);
        // The frame lies on the controls' box for those bounds: inside the
        // handle's margins.
        QWidget* surface = HandleOf(parent);
        const QPoint topLeft = surface->mapToGlobal(QPoint(r.left() + kMarginLeftTop, r.top() + kMarginLeftTop));
        FDragScreen = QRect(topLeft, QSize(r.width() - kMarginLeftTop - kMarginRightBottom,
                                           r.height() - kMarginLeftTop - kMarginRightBottom));
        DrawFocusRectOnScreen(FDragScreen, surface);
        FDragRect = r;
    } else {
        // At once, but only where the controls are: the frame lies above
        // the windows and leaves nothing behind, and the place a control
        // left is repainted by its move. A whole parent of thousands of
        // controls would take a visible moment after every drop.
        QWidget* surface = parent ? HandleOf(parent) : nullptr;
        if (surface)
            surface->repaint(BoundsRect());
        // The parent's repaint of that area painted the handle, its child,
        // as well; painting it again would walk every sibling once more.
        if (!surface || !Widget() || Widget()->parentWidget() != surface)
            Repaint();
    }
}

void TStretchHandle::MouseMove(TShiftState shift, int x, int y)
{
    const bool left = shift.Contains(ssLeft);
    if (left && !FDragging && !FLocked) {
        // No zone test: the drag works on the zone of the last hover.
        FDragOrigin = QPoint(x, y);
        FDragging = true;
    } else {
        if (!left)
            SetMouseCapture(false);
        TCursor cursor = crDefault;
        TGrabZone zone = gzMove;
        if (FChildList.size() == 1)
            zone = ZoneAt(x, y, cursor);
        if (FLocked)
            cursor = crNoDrop;
        if (FDragging) {
            ClampToParent(x, y);
            if (FDragZone == gzMove)
                cursor = DragCursor();
            ShowCursor(cursor);
            DrawDragRect(x, y, true);
        } else {
            ShowCursor(cursor);
            FDragZone = zone;
        }
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TStretchHandle::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const QPoint p(Left() + x, Top() + y);
    if (IsOverChild(p)) {
        if (button == mbLeft && !FLocked) {
            FDragOrigin = QPoint(x, y);
            FDragging = true;
        }
        TCustomControl::MouseDown(button, shift, x, y);
        return;
    }
    ShowCursor(crDefault);
    PassMouseMessage(true, button, shift, p);
}

void TStretchHandle::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (!FDragging || button != mbLeft) {
        // Another button, or no drag: the release belongs to what lies
        // beneath; a drag under way goes on.
        PassMouseMessage(false, button, shift, QPoint(Left() + x, Top() + y));
        return;
    }
    ClampToParent(x, y);
    // No Invalidate before a move: the move itself repaints where the
    // handle was and where it goes, and a widget asked to repaint is first
    // looked up among its thousands of siblings.
    if (QPoint(x, y) != FDragOrigin) {
        const QRect r = CalcDragRect(x, y);
        SetBounds(r.left(), r.top(), r.width(), r.height());
    }
    DrawDragRect(0, 0, false);
    if (Visible() && Enabled())
        SetFocus();
    FDragging = false;
    ShowCursor(crDefault);
    SetMouseCapture(false);
    TCustomControl::MouseUp(button, shift, x, y);
}

void TStretchHandle::PassMouseMessage(bool press, TMouseButton button, TShiftState, const QPoint& p)
{
    TWinControl* parent = Parent();
    if (!parent || !Application)
        return;
    static constexpr quint32 kReleases[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr quint32 kPresses[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    const quint32 message = (press ? kPresses : kReleases)[button];
    // Sent, not posted: the target handles it now and the application's
    // hook never sees it. Controls without a window are never targets; a
    // press over one belongs to the parent.
    // The place first: on a surface of thousands, asking each control what
    // it is would cost a click far more than the bounds do.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (p.x() < c->Left() || p.x() >= qint64(c->Left()) + c->Width() || p.y() < c->Top() ||
            p.y() >= qint64(c->Top()) + c->Height() ||
            !c->IsWindowed() || c == this || dynamic_cast<TStretchHandle*>(c))
            continue;
        Application->SendMouseMessage(HandleOf(c), message, 0, MakeLParam(p.x() - c->Left(), p.y() - c->Top()));
        return;
    }
    Application->SendMouseMessage(HandleOf(parent), message, 0, MakeLParam(p.x(), p.y()));
}

// ---------------------------------------------------------------- keys

void TStretchHandle::KeyDown(quint16& key, TShiftState shift)
{
    // One pixel per key, whatever the shift state; the grid does not apply.
    // The move repaints the handle's old and new places (see MouseUp).
    switch (key) {
    case VK_LEFT:
        SetBounds(Left() - 1, Top(), Width(), Height());
        break;
    case VK_UP:
        SetBounds(Left(), Top() - 1, Width(), Height());
        break;
    case VK_RIGHT:
        SetBounds(Left() + 1, Top(), Width(), Height());
        break;
    case VK_DOWN:
        SetBounds(Left(), Top() + 1, Width(), Height());
        break;
    default:
        break;
    }
    TCustomControl::KeyDown(key, shift);
    // The key is done with here: passed on, it would reach the control
    // holding the selection (a scroll bar scrolls, a memo takes the text), a
    // change of the design nobody asked for. Tab still moves the focus, along
    // the window's chain: asked through the parents, a memo holding the
    // selection keeps Tab for its text.
    if (key == VK_TAB && Widget())
        MoveFocusAlongChain(Widget(), !shift.Contains(ssShift));
    key = 0;
}

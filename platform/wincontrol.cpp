// The windowed control: a control with a window of its own that holds child
// controls, aligns them and takes the focus; and the self-painting custom control.
#include "platform/controls.h"

#include "platform/forms.h"

#include <QApplication>
#include <QChildEvent>
#include <QPainter>
#include <algorithm>

// ---------------------------------------------------------------- TWinControl

const TClassInfo* TWinControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TWinControl"), TControl::StaticClass(), nullptr, {});
    return &info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) { FTabStop = true; }

TWinControl::~TWinControl()
{
    // Marking the control as destroying first means DetachControl and Realign further down skip
    // the realigning of this control and the moving of widgets that are about to be deleted.
    Destroying();
    // Freeing a windowed control frees the controls inside it, whoever owns
    // them.
    while (ControlCount() > 0) {
        // Children are taken from the back, windowed ones first, so erasing one never shifts the
        // others. DetachControl is called with false because the widget is deleted right after and
        // need not be parked.
        TControl* c = !FChildren->WinControls.empty() ? FChildren->WinControls.back() : FChildren->Controls.back();
        DetachControl(c, false);
        delete c;
    }
    // Components this one owns go before its window does.
    DestroyComponents();
}

// One static empty list that lives for the whole program, for places that must hand out a list
// reference while no children have been allocated.
const std::vector<TControl*>& TWinControl::NoControls()
{
    static const std::vector<TControl*> none;
    return none;
}

// FChildren is allocated on first use. The group is chosen by what IsWindowed() answers now, which
// is why DetachControl searches both groups.
std::vector<TControl*>& TWinControl::GroupOf(const TControl* control)
{
    if (!FChildren)
        FChildren = std::make_unique<TChildren>();
    return control->IsWindowed() ? FChildren->WinControls : FChildren->Controls;
}

// Non-windowed children come first and windowed ones after them, the same order that
// Controls(index) and ControlCount() use.
std::vector<TControl*> TWinControl::AllControls() const
{
    std::vector<TControl*> all(NonWindowedControls());
    all.insert(all.end(), WindowedControls().begin(), WindowedControls().end());
    return all;
}

// Indexes below the number of non-windowed children address that group; the rest continue into the
// windowed group. With 2 non-windowed and 3 windowed children, index 3 gives WinControls[1].
TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    const int n = int(FChildren->Controls.size());
    return index < n ? FChildren->Controls[size_t(index)] : FChildren->WinControls[size_t(index - n)];
}

// Linear search through Controls(i), so each call costs a pass over all children; -1 when the
// control is not a child.
int TWinControl::IndexOfControl(const TControl* control) const
{
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i) == control)
            return i;
    return -1;
}

// Walks the parent chain from the control upward, so a control counts as containing itself and
// every nested descendant.
bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

// Null and a control that is already a child are ignored. FParent is set before the widget is
// reparented, so the Apply calls that follow see the new parent.
void TWinControl::InsertControl(TControl* control)
{
    if (!control || control->FParent == this)
        return;
    control->FParent = this;
    GroupOf(control).push_back(control);
    if (QWidget* w = control->Widget()) {
        w->setParent(ClientWidget());
        // Colours and a font equal to the new parent's are now taken from it.
        control->ApplyWidgetFont();
        control->ApplyPalette();
        control->ApplyGeometry();
        control->ApplyCursor();
        control->ApplyHint();
    }
    // The new child is placed in the painting order for its kind before fonts and colours are
    // taken from the parent.
    RestackChild(control);
    // Without a font of its own the control showed the default one (it
    // kept the font of a parent it left as its own).
    if (control->FParentFont && control->FFont)
        control->ParentFontChanged();
    else if (control->FParentFont)
        control->FollowedFontChanged(DefaultFont());
    if (control->FParentColor)
        control->ParentColorChanged();
    if (control->FParentShowHint)
        control->SetParentShowHint(true);
    // Visibility is applied last, once the widget has its parent, geometry, font and palette.
    control->ApplyVisibility();
    // Only an aligned child changes the layout of its siblings; an unaligned one keeps its own
    // bounds.
    if (control->Align() != alNone)
        Realign();
}

void TWinControl::RemoveControl(TControl* control)
{
    // A control that is being destroyed keeps its widget where it is, because that widget is about
    // to be deleted anyway.
    DetachControl(control, control && !control->IsDestroying());
}

void TWinControl::DetachControl(TControl* control, bool widgetLeaves)
{
    if (!control || control->FParent != this)
        return;
    // Both groups: a windowed control on its way out (from ~TControl) no
    // longer answers IsWindowed() as a windowed control.
    if (FChildren)
        for (auto* group : {&FChildren->Controls, &FChildren->WinControls})
            group->erase(std::remove(group->begin(), group->end(), control), group->end());
    // A control that is being destroyed does not need to keep its font.
    if (!control->IsDestroying())
        control->KeepFontOnLeaving();
    control->FParent = nullptr;
    if (Application && Application->Capture() && ContainsControl(Application->Capture()) == false &&
        Application->Capture() == control)
        Application->ReleaseCapture(control);
    // The widget is hidden and moved under the control's parking widget so that it no longer
    // belongs to this control's client widget and is not deleted with it.
    if (QWidget* w = control->Widget(); w && widgetLeaves) {
        w->hide();
        w->setParent(control->ParkingWidget());
        control->ApplyWidgetFont();
    }
    // No realign runs while this control itself is being destroyed.
    if (control->Align() != alNone && !IsDestroying())
        Realign();
}

// Windowed children go to the top. A non-windowed child goes just under the first windowed
// sibling, or to the top when there is none.
void TWinControl::RestackChild(TControl* child)
{
    QWidget* w = child->Widget();
    if (!w)
        return;
    if (child->IsWindowed()) {
        w->raise();
        return;
    }
    // Controls without a window lie beneath every windowed sibling.
    const auto& windowed = WindowedControls();
    if (!windowed.empty() && windowed.front()->Widget())
        w->stackUnder(windowed.front()->Widget());
    else
        w->raise();
}

void TWinControl::ChildBoundsChanged(TControl* child)
{
    // FAligning stops the recursion when Realign's own SetBounds calls on children report back
    // here.
    if (child->Align() != alNone && !FAligning)
        Realign();
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // The client size is read before the change so that ClientSizeChanged can compute how far
    // anchored children must move.
    const QSize before(ClientWidth(), ClientHeight());
    TControl::SetBounds(left, top, width, height);
    ClientSizeChanged(before);
}

// Example: the client grows from 200x100 to 260x100, so dw is 60. A child anchored left and right
// widens by 60, one anchored only right moves 60, and one anchored neither way moves dw/2, which
// is 30.
void TWinControl::ClientSizeChanged(const QSize& before)
{
    const QSize after(ClientWidth(), ClientHeight());
    if (before == after)
        return;
    // Anchored children follow the change of the client size.
    const int dw = after.width() - before.width();
    const int dh = after.height() - before.height();
    // A control sized up from 0x0 does not shift its children; only realigning is done.
    if (before.width() > 0 || before.height() > 0) {
        const std::vector<TControl*> children = AllControls();
        for (TControl* c : children) {
            if (c->Align() != alNone)
                continue;
            const TAnchors a = c->Anchors();
            int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
            if (a.Contains(akRight)) {
                if (a.Contains(akLeft)) w += dw; else l += dw;
            } else if (!a.Contains(akLeft)) {
                l += dw / 2;
            }
            if (a.Contains(akBottom)) {
                if (a.Contains(akTop)) h += dh; else t += dh;
            } else if (!a.Contains(akTop)) {
                t += dh / 2;
            }
            c->SetBounds(l, t, w, h);
        }
    }
    Realign();
}

// The passes run in the order top, bottom, left, right, client, and each aligned control takes a
// strip from the rectangle r that is left. With a 300x200 area, a top control of height 30 gets y
// 0, and a bottom one of height 20 gets y 199+1-20=180. A client control then gets 300x150 at y
// 30.
void TWinControl::Realign()
{
    if (FAligning)
        return;
    // The flag is set before children are moved so that ChildBoundsChanged does not start another
    // Realign from inside this one.
    FAligning = true;
    QRect r = AlignRect();
    const std::vector<TControl*> all = AllControls();
    auto shown = [](TControl* c) { return c->Visible() || c->IsDesigning(); };
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : all) {
            if (c->Align() != pass || !shown(c))
                continue;
            switch (pass) {
            case alTop:
                c->SetBounds(r.left(), r.top(), r.width(), c->Height());
                // Sums are computed in 64 bits and passed through ClampPosition before they go
                // back into the int rectangle.
                r.setTop(ClampPosition(qint64(r.top()) + c->Height()));
                break;
            case alBottom:
                c->SetBounds(r.left(), r.bottom() + 1 - c->Height(), r.width(), c->Height());
                r.setBottom(ClampPosition(qint64(r.bottom()) - c->Height()));
                break;
            case alLeft:
                c->SetBounds(r.left(), r.top(), c->Width(), r.height());
                r.setLeft(ClampPosition(qint64(r.left()) + c->Width()));
                break;
            case alRight:
                c->SetBounds(r.right() + 1 - c->Width(), r.top(), c->Width(), r.height());
                r.setRight(ClampPosition(qint64(r.right()) - c->Width()));
                break;
            default:
                // Once strips overlap, r can have a negative size; the client control then gets 0.
                c->SetBounds(r.left(), r.top(), qMax(0, r.width()), qMax(0, r.height()));
                break;
            }
        }
    }
    FAligning = false;
}

int TWinControl::TabOrder() const
{
    if (!FParent)
        return -1;
    // Searched from the end: the controls asked most often are the ones
    // just placed, and a surface holds thousands.
    const auto& list = FParent->WindowedControls();
    auto it = std::find(list.rbegin(), list.rend(), this);
    // Converts the reverse iterator back to a forward index. With 5 windowed siblings and this
    // control at reverse position 1, the result is 5-1-1=3.
    return it == list.rend() ? -1 : int(list.rend() - it) - 1;
}

void TWinControl::SetTabOrder(int order)
{
    if (!FParent || order < 0)
        return;
    auto& list = FParent->GroupOf(this);
    // The order is clamped to the last place. With 4 windowed siblings including this control, an
    // order of 9 becomes 3. Negative orders are ignored above.
    order = qMin(order, int(list.size()) - 1);
    // The tab order follows the order of the windowed children; moving one
    // keeps the painting order by restacking.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin() + order, this);
    // Qt's tab chain is rebuilt pair by pair in list order; any pair where either control has no
    // widget is skipped.
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i - 1]->Widget() && list[i]->Widget())
            QWidget::setTabOrder(list[i - 1]->Widget(), list[i]->Widget());
}

void TWinControl::SetTabStop(bool value)
{
    FTabStop = value;
    if (!Widget())
        return;
    // A control that is not a tab stop can still take the focus by a click.
    const Qt::FocusPolicy policy = value ? Qt::StrongFocus : Qt::ClickFocus;
    // In design state the policy waits until the control leaves it.
    if (Qt::FocusPolicy* kept = KeptFocusPolicy(Widget()))
        *kept = policy;
    else
        Widget()->setFocusPolicy(policy);
}

bool TWinControl::Focused() const { return Widget() && Widget()->hasFocus(); }

// A control can take the focus only if its widget is visible and enabled.
bool TWinControl::CanFocus() const { return Widget() && Widget()->isVisible() && Widget()->isEnabled(); }

void TWinControl::SetFocus()
{
    if (IsDesigning() && !TakesFocusWhileDesigning())
        return;
    if (Widget()) {
        // Qt does not give the focus to a widget with NoFocus, so the policy is raised to
        // ClickFocus first.
        if (Widget()->focusPolicy() == Qt::NoFocus)
            Widget()->setFocusPolicy(Qt::ClickFocus);
        Widget()->setFocus(Qt::OtherFocusReason);
    }
}

// The key is passed by reference so a handler can change it. Key, enter and exit events are not
// passed on while designing.
void TWinControl::KeyDown(quint16& key, TShiftState shift)
{
    if (OnKeyDown && !IsDesigning())
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(quint16& key, TShiftState shift)
{
    if (OnKeyUp && !IsDesigning())
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(QChar& key)
{
    if (OnKeyPress && !IsDesigning())
        OnKeyPress(this, key);
}

void TWinControl::DoEnter()
{
    if (OnEnter && !IsDesigning())
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit && !IsDesigning())
        OnExit(this);
}

void TWinControl::ParentFontChanged()
{
    TControl::ParentFontChanged();
}

void TWinControl::ApplyFont()
{
    TControl::ApplyFont();
    // The order matters. The own font is applied first, then children are told, then children with
    // a font of their own apply it again. IsLive skips any child that no longer exists after the
    // notifications.
    const std::vector<TControl*> all = AllControls();
    for (TControl* c : all)
        c->ParentFontChanged();
    // A child whose font was this control's old one took the new one with
    // its widget: one with a font of its own sets it again.
    for (TControl* c : all)
        if (TObject::IsLive(c))
            c->ApplyWidgetFont();
    KeepChildColours(all);
}

void TWinControl::KeepChildColours(const std::vector<TControl*>& children)
{
    // A child that shares this control's palette because its colours were
    // the same took the new one too: one with colours of its own sets them
    // again.
    for (TControl* c : children)
        if (QWidget* w = c->Widget(); w && !w->testAttribute(Qt::WA_SetPalette) && TObject::IsLive(c))
            c->ApplyPalette();
}

void TWinControl::ParentColorChanged() { TControl::ParentColorChanged(); }

void TWinControl::ApplyColor()
{
    // Follows the same order as ApplyFont: own colour first, then the children, then children with
    // their own palette apply it again.
    TControl::ApplyColor();
    const std::vector<TControl*> all = AllControls();
    for (TControl* c : all)
        c->ParentColorChanged();
    KeepChildColours(all);
}

// ---------------------------------------------------------------- TCustomControl

const TClassInfo* TCustomControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TCustomControl"), TWinControl::StaticClass(), nullptr, {});
    return &info;
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

// FControl is the control whose painting and child changes this widget forwards.
TPaintWidget::TPaintWidget(TControl* control, QWidget* parent) : QWidget(parent), FControl(control) {}

void TPaintWidget::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // Only changes to child widgets of a custom control that is not being destroyed are forwarded,
    // through Guard.
    if ((event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) && event->child()->isWidgetType())
        if (auto* cc = dynamic_cast<TCustomControl*>(FControl); cc && !cc->IsDestroying())
            Guard([cc] { cc->ChildWidgetsChanged(); });
}

void TPaintWidget::paintEvent(QPaintEvent*)
{
    Guard([this] {
        QPainter painter(this);
        if (auto* cc = dynamic_cast<TCustomControl*>(FControl)) {
            // Only a custom control fills its background with its Color, and only when
            // EraseBackground says so. A graphic control paints straight onto the widget, and any
            // other control gets nothing painted.
            if (cc->EraseBackground())
                painter.fillRect(rect(), ColorToQColor(cc->Color()));
            cc->FCanvas.Paint(&painter, &cc->FontValue(), [cc] { cc->Paint(); });
        } else if (auto* gc = dynamic_cast<TGraphicControl*>(FControl)) {
            gc->FCanvas.Paint(&painter, &gc->FontValue(), [gc] { gc->Paint(); });
        }
    });
}

// The control base: TControl over its widget, the filter that hands the
// widget's input to the control, and the graphic control.
#include "platform/controls.h"

#include "platform/forms.h"
#include "platform/menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// ---------------------------------------------------------------- widget input

namespace {
QHash<const QWidget*, TControl*>& WidgetMap()
{
    static QHash<const QWidget*, TControl*> map;
    return map;
}

// The widgets inside controls' widgets whose input the control takes, each
// with the control that took it.
QHash<const QWidget*, TControl*>& InnerWidgetMap()
{
    static QHash<const QWidget*, TControl*> map;
    return map;
}

// Filters that see the events of a window before the control it belongs to
// (a label's mouse router on its parent's window).
QMultiHash<const QWidget*, QObject*>& HostFilters()
{
    static QMultiHash<const QWidget*, QObject*> filters;
    return filters;
}

}  // namespace

void AddHostFilter(const QWidget* host, QObject* filter) { HostFilters().insert(host, filter); }
void RemoveHostFilter(const QWidget* host, QObject* filter) { HostFilters().remove(host, filter); }

// Hands the input of a control's widget (and of the widgets inside it) to
// the control's virtual dispatch. One filter on the application rather than
// one on each widget: a filter of its own gives every widget a block of
// extra data, and thousands of controls sit on a surface.
class TControlEventFilter : public QObject {
public:
    static void InstallOnce()
    {
        static TControlEventFilter* filter = new TControlEventFilter;
        static QPointer<QCoreApplication> installedOn;
        if (installedOn != QCoreApplication::instance() && QCoreApplication::instance()) {
            installedOn = QCoreApplication::instance();
            installedOn->installEventFilter(filter);
        }
    }

    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (!HostFilters().isEmpty() && obj->isWidgetType() && HostFilters().contains(static_cast<QWidget*>(obj))) {
            // A filter may go with what its handler frees.
            QList<QPointer<QObject>> filters;
            for (QObject* filter : HostFilters().values(static_cast<QWidget*>(obj)))
                filters.append(filter);
            for (const QPointer<QObject>& filter : filters)
                if (filter && filter->eventFilter(obj, event))
                    return true;
        }
        // Every event of the application passes here (paints too): only
        // input and focus changes are looked at.
        const QEvent::Type type = event->type();
        if (!IsInput(type) && type != QEvent::FocusIn && type != QEvent::FocusOut)
            return false;
        if (!obj->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(obj);
        TControl* c = OwnerOf(w);
        if (!c || c->IsDestroying())
            return false;
        // Input that Qt passes on to the parents of the widget it was
        // addressed to is not for this control.
        if (IsInput(event->type()) && Application && Application->DeliveryReceiver() &&
            TControl::FromWidget(static_cast<QWidget*>(Application->DeliveryReceiver())) != c)
            return false;
        bool consumed = false;
        Guard([&] { consumed = Dispatch(c, w, event); });
        return consumed;
    }

private:
    // The control a widget's input goes to: the control of its widget, or
    // the one that took the widget inside its own.
    static TControl* OwnerOf(const QWidget* w)
    {
        if (TControl* c = WidgetMap().value(w))
            return c;
        TControl* c = InnerWidgetMap().value(w);
        // An entry left by an inner widget that went, its address now
        // another widget's, is no longer the control's.
        return c && TControl::FromWidget(w) == c ? c : nullptr;
    }

    static bool IsInput(QEvent::Type t)
    {
        switch (t) {
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: case QEvent::Wheel: case QEvent::KeyPress: case QEvent::KeyRelease:
        case QEvent::ContextMenu: case QEvent::Shortcut: case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }

    bool Dispatch(TControl* c, QWidget* w, QEvent* event)
    {
        QPointer<QWidget> guard(c->Widget());
        const bool designing = c->IsDesigning();
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint p = w == c->Widget() ? me->position().toPoint() : w->mapTo(c->Widget(), me->position().toPoint());
            const TShiftState shift = ShiftStateFromQt(me->modifiers(), me->buttons());
            TMouseButton button = mbLeft;
            if (event->type() != QEvent::MouseMove && !MouseButtonFromQt(me->button(), button)) {
                // A button the platform has no name for reaches the control
                // as nothing.
            } else if (event->type() == QEvent::MouseButtonPress) {
                if (button == mbLeft)
                    c->FLeftPressed = true;
                c->MouseDown(button, shift, p.x(), p.y());
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                c->DblClick();
                if (guard)
                    c->MouseDown(button, TShiftState(shift).Include(ssDouble), p.x(), p.y());
            } else if (event->type() == QEvent::MouseButtonRelease) {
                const bool click = button == mbLeft && c->FLeftPressed && QRect(0, 0, c->Width(), c->Height()).contains(p);
                if (button == mbLeft)
                    c->FLeftPressed = false;
                c->MouseUp(button, shift, p.x(), p.y());
                if (click && guard && c->Widget() && c->HandlesOwnClick() == false)
                    c->Click();
            } else {
                c->MouseMove(shift, p.x(), p.y());
            }
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (auto* wc = dynamic_cast<TWinControl*>(c)) {
                auto* ke = static_cast<QKeyEvent*>(event);
                quint16 key = QtKeyToVirtualKey(ke->key());
                const TShiftState shift = ShiftStateFromQt(ke->modifiers());
                if (event->type() == QEvent::KeyPress) {
                    wc->KeyDown(key, shift);
                    if (key == 0)
                        return true;
                    if (!guard)
                        return true;
                    if (!ke->text().isEmpty()) {
                        QChar ch = ke->text().at(0);
                        wc->KeyPress(ch);
                        if (ch.isNull())
                            return true;
                    }
                } else {
                    wc->KeyUp(key, shift);
                    if (key == 0)
                        return true;
                }
            }
            break;
        case QEvent::ContextMenu:
            if (!designing && c->PopupMenu() && c->PopupMenu()->AutoPopup()) {
                const QPoint g = static_cast<QContextMenuEvent*>(event)->globalPos();
                c->PopupMenu()->Popup(g.x(), g.y());
                return true;
            }
            break;
        case QEvent::FocusIn:
            if (auto* wc = dynamic_cast<TWinControl*>(c); wc && w == c->Widget())
                wc->DoEnter();
            break;
        case QEvent::FocusOut:
            if (auto* wc = dynamic_cast<TWinControl*>(c); wc && w == c->Widget())
                wc->DoExit();
            break;
        default:
            break;
        }
        // In design state the control itself does not react to the user:
        // the designer owns the input.
        if (designing && guard && IsInput(event->type()))
            return true;
        return !guard;
    }
};

// ---------------------------------------------------------------- TControl

const TClassInfo* TControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TControl"), TComponent::StaticClass(), nullptr, [] {
        return std::vector<TPropInfo>{
            OrdProp("Left", TypeInfo_Integer(), &TControl::Left, &TControl::SetLeft),
            OrdProp("Top", TypeInfo_Integer(), &TControl::Top, &TControl::SetTop),
            OrdProp("Width", TypeInfo_Integer(), &TControl::Width, &TControl::SetWidth),
            OrdProp("Height", TypeInfo_Integer(), &TControl::Height, &TControl::SetHeight),
            OrdProp("Cursor", ti::TCursor(), &TControl::Cursor, &TControl::SetCursor),
            StrProp("Hint", TypeInfo_String(), &TControl::Hint, &TControl::SetHint)};
    });
    return &info;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::TRareParts& TControl::Rare() const
{
    if (!FRare)
        FRare = std::make_unique<TRareParts>();
    return *FRare;
}

TSizeConstraints* TControl::Constraints() const
{
    auto& constraints = Rare().Constraints;
    if (!constraints) {
        constraints = std::make_unique<TSizeConstraints>();
        auto* self = const_cast<TControl*>(this);
        constraints->OnChange = [self](TObject*) { self->SetBounds(self->FLeft, self->FTop, self->FWidth, self->FHeight); };
    }
    return constraints.get();
}

TControl::~TControl()
{
    Destroying();
    if (Application && Application->Capture() == this)
        Application->ReleaseCapture(this);
    if (FParent)
        FParent->RemoveControl(this);
    if (FFont)
        FFont->OnChange = nullptr;
    if (FRare && FRare->Constraints)
        FRare->Constraints->OnChange = nullptr;
    ForgetInnerWidgets({});
    if (FWidget) {
        WidgetMap().remove(FWidget.data());
        for (QWidget* inner : FWidget->findChildren<QWidget*>())
            if (WidgetMap().value(inner) == this)
                WidgetMap().remove(inner);
        delete FWidget.data();
    }
}

TControl* TControl::ControlOfWidget(const QWidget* widget) { return WidgetMap().value(widget); }

TControl* TControl::FromWidget(const QWidget* widget)
{
    auto& map = WidgetMap();
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (TControl* c = map.value(w))
            return c;
    return nullptr;
}

void TControl::SetWidget(QWidget* widget)
{
    FWidget = widget;
    // What was kept was the policy of the widget before.
    FPolicyKept = false;
    WidgetMap().insert(widget, this);
    widget->setMouseTracking(true);
    TControlEventFilter::InstallOnce();
    if (!IsWindowed()) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->setFocusPolicy(Qt::NoFocus);
    }
    widget->hide();
    AdoptInnerWidgets();
    ApplyGeometry();
    ApplyFont();
}

void TControl::AdoptInnerWidgets()
{
    if (!FWidget)
        return;
    QList<QWidget*> inner = FWidget->findChildren<QWidget*>();
    // Another control's window is that control's.
    inner.removeIf([](const QWidget* w) { return WidgetMap().contains(w); });
    ForgetInnerWidgets(inner);
    for (QWidget* w : inner) {
        w->setMouseTracking(true);
        if (!InnerWidgetMap().contains(w)) {
            InnerWidgetMap().insert(w, this);
            Rare().InnerWidgets.push_back(w);
        }
    }
    ApplyDesignFocus();
}

void TControl::ForgetInnerWidgets(const QList<QWidget*>& kept)
{
    if (!FRare)
        return;
    std::erase_if(FRare->InnerWidgets, [this, &kept](const QWidget* w) {
        if (kept.contains(w))
            return false;
        if (InnerWidgetMap().value(w) == this)
            InnerWidgetMap().remove(w);
        return true;
    });
}

void TControl::ApplyDesignFocus()
{
    if (!FWidget || !IsWindowed())
        return;
    const bool off = IsDesigning() && !TakesFocusWhileDesigning();
    QList<QWidget*> own{FWidget.data()};
    for (QWidget* inner : FWidget->findChildren<QWidget*>())
        if (FromWidget(inner) == this)
            own.append(inner);
    // A widget that went (an inner edit replaced) leaves its entry: its
    // address may come back as another widget.
    if (FRare)
        std::erase_if(FRare->KeptFocus, [&own](const auto& kept) { return !own.contains(kept.first); });
    // Qt hands a widget's focus policy on to its focus proxy (a scroll
    // area's viewport proxies to the area): every policy is read before any
    // is set, and inner widgets get theirs back before the widgets they
    // proxy to, so that each ends with its own.
    if (off) {
        for (QWidget* w : own) {
            if (KeptFocusPolicy(w))
                continue;
            if (w == FWidget) {
                FKeptPolicy = w->focusPolicy();
                FPolicyKept = true;
            } else {
                Rare().KeptFocus.emplace_back(w, w->focusPolicy());
            }
        }
        for (QWidget* w : own) {
            w->setFocusPolicy(Qt::NoFocus);
            if (w->hasFocus())
                w->clearFocus();
        }
        return;
    }
    for (auto it = own.crbegin(); it != own.crend(); ++it)
        if (Qt::FocusPolicy* kept = KeptFocusPolicy(*it))
            (*it)->setFocusPolicy(*kept);
    FPolicyKept = false;
    if (FRare)
        std::erase_if(FRare->KeptFocus, [&own](const auto& kept) { return own.contains(kept.first); });
}

Qt::FocusPolicy* TControl::KeptFocusPolicy(const QWidget* widget)
{
    if (widget == FWidget)
        return FPolicyKept ? &FKeptPolicy : nullptr;
    if (FRare)
        for (auto& [w, policy] : FRare->KeptFocus)
            if (w == widget)
                return &policy;
    return nullptr;
}

TCustomForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->FParent)
        c = c->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    for (const TControl* p = parent; p; p = p->FParent)
        if (p == this)
            throw EInvalidOperation(QStringLiteral("A control cannot have itself or its descendant as parent"));
    // Moving to another parent, the widget goes straight there: parking it
    // in a window of its own on the way would walk every widget of the
    // window it leaves, once per control moved.
    if (FParent)
        FParent->DetachControl(this, !parent);
    if (parent)
        parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = qMax(0, width);
    height = qMax(0, height);
    if (FRare && FRare->Constraints)
        FRare->Constraints->Constrain(width, height);
    left = ClampPosition(left);
    top = ClampPosition(top);
    const QSize most = MaxExtent();
    width = qMin(ClampExtent(width), most.width());
    height = qMin(ClampExtent(height), most.height());
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return;
    const bool sized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    ApplyGeometry();
    if (FParent)
        FParent->ChildBoundsChanged(this);
    if (sized)
        Resize();
}

void TControl::ApplyGeometry()
{
    if (FWidget)
        FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::Resize()
{
    if (OnResize && !IsDesigning())
        OnResize(this);
}

QPoint TControl::ClientToScreen(const QPoint& p) const { return FWidget ? FWidget->mapToGlobal(p) : p; }
QPoint TControl::ScreenToClient(const QPoint& p) const { return FWidget ? FWidget->mapFromGlobal(p) : p; }

bool TControl::WidgetShouldShow() const { return FParent && (FVisible || IsDesigning()); }

void TControl::ApplyVisibility()
{
    if (!FWidget)
        return;
    const bool show = WidgetShouldShow();
    if (show != !FWidget->isHidden())
        FWidget->setVisible(show);
    if (!show && Application && Application->Capture() == this)
        Application->ReleaseCapture(this);
}

void TControl::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    ApplyVisibility();
    if (FParent && FAlign != alNone)
        FParent->Realign();
}

bool TControl::Showing() const { return FWidget && FWidget->isVisible(); }

void TControl::SetEnabled(bool value)
{
    if (FEnabled == value)
        return;
    FEnabled = value;
    ApplyEnabled();
}

void TControl::ApplyEnabled()
{
    if (FWidget)
        FWidget->setEnabled(FEnabled);
}

void TControl::SetColor(TColor color)
{
    if (FColor == color && !FParentColor)
        return;
    FColor = color;
    FParentColor = false;
    ApplyColor();
}

void TControl::SetParentColor(bool value)
{
    if (FParentColor == value)
        return;
    FParentColor = value;
    if (value && FParent) {
        FColor = FParent->Color();
        ApplyColor();
    }
}

void TControl::ParentColorChanged()
{
    if (FParentColor && FParent) {
        FColor = FParent->Color();
        ApplyColor();
    }
}

void TControl::ApplyColor()
{
    if (!FWidget)
        return;
    ApplyPalette();
    Invalidate();
}

void TControl::ApplyPalette()
{
    QPalette pal = FWidget->palette();
    const QColor back = ColorToQColor(FColor);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    const QColor text = ColorToQColor(FontValue().Color());
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    SetWidgetPalette(FWidget, pal);
}

// The palette last handed to a widget equal to this one: widgets of equal
// colours then hold the brushes of one palette instead of a set each.
const QPalette& SharedPalette(const QPalette& palette)
{
    static std::vector<QPalette> recent;
    for (auto it = recent.begin(); it != recent.end(); ++it)
        if (*it == palette && it->resolveMask() == palette.resolveMask()) {
            std::rotate(recent.begin(), it, it + 1);
            return recent.front();
        }
    constexpr size_t kKept = 16;
    if (recent.size() == kKept)
        recent.pop_back();
    recent.insert(recent.begin(), palette);
    return recent.front();
}

void SetWidgetPalette(QWidget* widget, const QPalette& palette)
{
    // A widget whose colours are all those it would take from its parent
    // keeps no palette of its own: it then shares the parent's, and with it
    // the pictures the style caches by palette, instead of a copy each.
    const QWidget* parent = widget->isWindow() ? nullptr : widget->parentWidget();
    if (parent && !widget->testAttribute(Qt::WA_StyleSheet)) {
        const QPalette inherited = parent->palette();
        bool same = true;
        for (int group = 0; same && group < QPalette::NColorGroups; ++group)
            for (int role = 0; same && role < QPalette::NColorRoles; ++role)
                same = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)) ==
                       inherited.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        if (same) {
            if (widget->testAttribute(Qt::WA_SetPalette))
                widget->setPalette(QPalette());
            return;
        }
    }
    widget->setPalette(SharedPalette(palette));
}

const TFont& TControl::DefaultFont()
{
    // Never freed: controls that outlive the statics still read it.
    static const TFont* font = new TFont;
    return *font;
}

TFont* TControl::Font() const
{
    if (!FFont)
        MakeFont();
    return FFont.get();
}

const TFont& TControl::FontValue() const
{
    if (FFont)
        return *FFont;
    if (FParentFont && FParent)
        return FParent->FontValue();
    return DefaultFont();
}

void TControl::MakeFont() const
{
    auto font = std::make_unique<TFont>();
    font->Assign(const_cast<TFont*>(&FontValue()));
    auto* self = const_cast<TControl*>(this);
    font->OnChange = [self](TObject*) {
        if (!self->FFontFromParent)
            self->FParentFont = false;
        self->ApplyFont();
    };
    FFont = std::move(font);
}

void TControl::SetFont(TFont* font)
{
    if (!font || font == FFont.get())
        return;
    // Nothing changes for a font equal to the one shown: none is made.
    if (!FFont && FontValue().Equals(font))
        return;
    Font()->Assign(font);
}

void TControl::SetParentFont(bool value)
{
    if (FParentFont == value)
        return;
    // The control keeps the font of the parent it stops following; without
    // a font of its own and not following, it shows the default one.
    if (!value && !FFont && FParent && !FontValue().Equals(&DefaultFont()))
        MakeFont();
    FParentFont = value;
    if (!value)
        return;
    if (FFont)
        ParentFontChanged();
    else
        FollowedFontChanged(DefaultFont());
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent)
        return;
    // Without a font of its own the control shows its parent's, which has
    // just changed.
    if (!FFont) {
        ApplyFont();
        return;
    }
    FFontFromParent = true;
    FFont->Assign(const_cast<TFont*>(&FParent->FontValue()));
    FFontFromParent = false;
    FParentFont = true;
}

void TControl::FollowedFontChanged(const TFont& before)
{
    if (!FFont && !FontValue().Equals(&before))
        ApplyFont();
}

void TControl::KeepFontOnLeaving()
{
    if (!FFont && FParentFont && FParent && !FontValue().Equals(&DefaultFont()))
        MakeFont();
}

void SetWidgetFont(QWidget* widget, const QFont& font)
{
    // As with palettes: a widget whose font is the one it would take from
    // its parent keeps none of its own, and shares the parent's.
    const QWidget* parent = widget->isWindow() ? nullptr : widget->parentWidget();
    if (parent && !widget->testAttribute(Qt::WA_StyleSheet) && parent->font() == font) {
        if (widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(QFont());
        return;
    }
    widget->setFont(font);
}

void TControl::ApplyWidgetFont()
{
    if (FWidget)
        SetWidgetFont(FWidget, FontValue().ToQFont());
}

void TControl::ApplyFont()
{
    if (!FWidget)
        return;
    ApplyWidgetFont();
    ApplyPalette();
    AdjustSize();
    Invalidate();
}

void TControl::SetCursor(TCursor cursor)
{
    if (FCursor == cursor)
        return;
    FCursor = cursor;
    ApplyCursor();
}

void TControl::ApplyCursor()
{
    if (!FWidget)
        return;
    if (FCursor == crDefault)
        FWidget->unsetCursor();
    else
        FWidget->setCursor(CursorToQCursor(FCursor));
}

void TControl::SetDragCursor(TCursor cursor)
{
    if (FRare || cursor != crDrag)
        Rare().DragCursor = cursor;
}

void TControl::SetHint(const QString& hint)
{
    if (FRare || !hint.isEmpty())
        Rare().Hint = hint;
    ApplyHint();
}

void TControl::ApplyHint()
{
    if (FWidget)
        FWidget->setToolTip(FShowHint ? Hint() : QString());
}

void TControl::SetShowHint(bool value)
{
    FShowHint = value;
    FParentShowHint = false;
    ApplyHint();
    PassShowHintOn();
}

void TControl::SetParentShowHint(bool value)
{
    FParentShowHint = value;
    if (value && FParent)
        FShowHint = FParent->ShowHint();
    ApplyHint();
    PassShowHintOn();
}

void TControl::PassShowHintOn()
{
    // The children that follow this control's ShowHint follow its change,
    // as they follow its colour and font.
    auto* container = dynamic_cast<TWinControl*>(this);
    if (!container)
        return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        if (!child->FParentShowHint || child->FShowHint == FShowHint)
            continue;
        child->FShowHint = FShowHint;
        child->ApplyHint();
        child->PassShowHintOn();
    }
}

void TControl::SetConstraints(TSizeConstraints* c)
{
    if (c && !(FRare && c == FRare->Constraints.get()))
        Constraints()->Assign(c);
}

void TControl::SetAlign(TAlign align)
{
    if (FAlign == align)
        return;
    FAlign = align;
    if (FParent)
        FParent->Realign();
}

void TControl::SetAnchors(TAnchors anchors) { FAnchors = anchors; }

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    TPopupMenu* old = PopupMenu();
    if (old == menu)
        return;
    if (old)
        old->RemoveFreeNotification(this);
    Rare().PopupMenu = menu;
    if (menu)
        menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && FRare && component == FRare->PopupMenu)
        FRare->PopupMenu = nullptr;
}

void TControl::SetText(const QString& text)
{
    if (FText == text)
        return;
    FText = text;
    ApplyText();
    AdjustSize();
    Invalidate();
}

void TControl::NameChanged(const QString& oldName, const QString& newName)
{
    if (CaptionFollowsName() && GetText() == oldName)
        SetText(newName);
}

void TControl::BringToFront()
{
    if (!FParent)
        return;
    auto& group = FParent->GroupOf(this);
    // A windowed control already in front stays there: the stretch handle
    // is brought to the front at every change of the design, and taking it
    // out and in again walks every sibling, in both lists.
    if (IsWindowed() && !group.empty() && group.back() == this && FWidget && FWidget->parentWidget() &&
        FWidget->parentWidget()->children().constLast() == FWidget.data())
        return;
    group.erase(std::remove(group.begin(), group.end(), this), group.end());
    group.push_back(this);
    FParent->RestackChild(this);
}

void TControl::SendToBack()
{
    if (!FParent)
        return;
    auto& group = FParent->GroupOf(this);
    group.erase(std::remove(group.begin(), group.end(), this), group.end());
    group.insert(group.begin(), this);
    if (!FWidget)
        return;
    if (IsWindowed() && group.size() > 1 && group[1]->Widget())
        FWidget->stackUnder(group[1]->Widget());
    else if (IsWindowed())
        FWidget->raise();
    else
        FWidget->lower();
}

void TControl::Invalidate()
{
    if (FWidget)
        FWidget->update();
}

void TControl::Repaint()
{
    if (FWidget)
        FWidget->repaint();
}

void TControl::Update()
{
    if (FWidget)
        FWidget->repaint();
}

bool TControl::MouseCapture() const { return Application && Application->Capture() == this; }

void TControl::SetMouseCapture(bool value)
{
    if (!Application)
        return;
    if (value)
        Application->SetCapture(this);
    else if (MouseCapture())
        Application->ReleaseCapture(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown && !IsDesigning())
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove && !IsDesigning())
        OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp && !IsDesigning())
        OnMouseUp(this, button, shift, x, y);
}

void TControl::Click()
{
    if (OnClick && !IsDesigning())
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick && !IsDesigning())
        OnDblClick(this);
}

void TControl::SetDesigning(bool value, bool setChildren)
{
    TComponent::SetDesigning(value, setChildren);
    ApplyVisibility();
    ApplyDesignFocus();
    ConnectInputOnce();
}

void TControl::ConnectInputOnce()
{
    if (FInputConnected || IsDesigning() || IsDestroying() || !FWidget)
        return;
    FInputConnected = true;
    ConnectInput();
}

// ---------------------------------------------------------------- TShownPart

QRect TShownPart::Part(QWidget* widget, const QRect& whole, const QRect& painting)
{
    if (qint64(whole.width()) * whole.height() <= LargeArea)
        return whole;
    // The widget within each of its parents up to its window.
    QRect shown = widget->rect();
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        shown &= QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    if (!shown.contains(painting))
        shown |= painting;
    const QRect part = whole & shown.adjusted(-Margin, -Margin, Margin, Margin);
    if (!FLast.isNull() && part != FLast && !painting.contains(shown & widget->rect()))
        widget->update();
    FLast = part;
    return part;
}

// ---------------------------------------------------------------- TGraphicControl

const TClassInfo* TGraphicControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TGraphicControl"), TControl::StaticClass(), nullptr, {});
    return &info;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

// ---------------------------------------------------------------- TControlCanvas

TCanvas* TControlCanvas::Get()
{
    if (FPainting)
        return FPainting;
    if (!FKept)
        FKept = std::make_unique<TCanvas>();
    return FKept.get();
}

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

// ---------------------------------------------------------------- keys and shift state

quint16 QtKeyToVirtualKey(int k)
{
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return quint16(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return quint16(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return quint16(k & 0xFFFF);
    }
}

int VirtualKeyToQtKey(quint16 vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return vk;
    }
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (mods & Qt::ShiftModifier) s.Include(ssShift);
    if (mods & Qt::AltModifier) s.Include(ssAlt);
    if (mods & Qt::ControlModifier) s.Include(ssCtrl);
    if (buttons & Qt::LeftButton) s.Include(ssLeft);
    if (buttons & Qt::RightButton) s.Include(ssRight);
    if (buttons & Qt::MiddleButton) s.Include(ssMiddle);
    return s;
}

bool MouseButtonFromQt(Qt::MouseButton qtButton, TMouseButton& button)
{
    switch (qtButton) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- exception guard

void HandleGuardedException()
{
    try {
        throw;
    } catch (const Exception& e) {
        if (Application)
            Application->HandleException(e);
    } catch (const std::exception& e) {
        if (Application)
            Application->HandleException(Exception(QString::fromUtf8(e.what())));
    } catch (...) {
        if (Application)
            Application->HandleException(Exception(QStringLiteral("Unknown error")));
    }
}

// ---------------------------------------------------------------- type information

namespace ti {
const TTypeInfo* TColor()
{
    static const TTypeInfo* t = MakeIntegerType("TColor", INT32_MIN, INT32_MAX);
    return t;
}
const TTypeInfo* TCursor()
{
    static const TTypeInfo* t = MakeIntegerType("TCursor", -32768, 32767, otSWord);
    return t;
}
const TTypeInfo* TAlign()
{
    static const TTypeInfo* t = MakeEnumType("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"});
    return t;
}
const TTypeInfo* TAlignment()
{
    static const TTypeInfo* t = MakeEnumType("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
    return t;
}
const TTypeInfo* TLeftRight()
{
    static const TTypeInfo* t = MakeEnumSubrange("TLeftRight", TAlignment(), 0, 1);
    return t;
}
const TTypeInfo* TAnchors()
{
    static const TTypeInfo* t = MakeSetType("TAnchors", MakeEnumType("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"}));
    return t;
}
const TTypeInfo* TFormBorderStyle()
{
    static const TTypeInfo* t = MakeEnumType("TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
    return t;
}
const TTypeInfo* TBorderStyle()
{
    static const TTypeInfo* t = MakeEnumSubrange("TBorderStyle", TFormBorderStyle(), 0, 1);
    return t;
}
const TTypeInfo* TTextLayout()
{
    static const TTypeInfo* t = MakeEnumType("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
    return t;
}
const TTypeInfo* TTabOrder()
{
    static const TTypeInfo* t = MakeIntegerType("TTabOrder", -1, 32767, otSWord);
    return t;
}
const TTypeInfo* TFont()
{
    static const TTypeInfo* t = MakeClassType("TFont", &::TFont::StaticClass);
    return t;
}
const TTypeInfo* TSizeConstraints()
{
    static const TTypeInfo* t = MakeClassType("TSizeConstraints", &::TSizeConstraints::StaticClass);
    return t;
}
const TTypeInfo* TPopupMenu()
{
    static const TTypeInfo* t = MakeClassType("TPopupMenu", &::TPopupMenu::StaticClass);
    return t;
}
const TTypeInfo* TWinControl()
{
    static const TTypeInfo* t = MakeClassType("TWinControl", &::TWinControl::StaticClass);
    return t;
}
const TTypeInfo* TMouseEvent()
{
    static const TTypeInfo* t = MakeMethodType("TMouseEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {0, "Button", "TMouseButton"},
                                                {0, "Shift", "TShiftState"}, {0, "X", "Integer"}, {0, "Y", "Integer"}});
    return t;
}
const TTypeInfo* TMouseMoveEvent()
{
    static const TTypeInfo* t = MakeMethodType("TMouseMoveEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {0, "Shift", "TShiftState"},
                                                {0, "X", "Integer"}, {0, "Y", "Integer"}});
    return t;
}
const TTypeInfo* TKeyEvent()
{
    static const TTypeInfo* t = MakeMethodType("TKeyEvent", mkProcedure,
                                               {{pfAddress, "Sender", "TObject"}, {pfVar, "Key", "Word"}, {0, "Shift", "TShiftState"}});
    return t;
}
const TTypeInfo* TKeyPressEvent()
{
    static const TTypeInfo* t = MakeMethodType("TKeyPressEvent", mkProcedure, {{pfAddress, "Sender", "TObject"}, {pfVar, "Key", "Char"}});
    return t;
}
}  // namespace ti

// ---------------------------------------------------------------- TSizeConstraints

const TClassInfo* TSizeConstraints::StaticClass()
{
    static const TTypeInfo* constraintSize = MakeIntegerType("TConstraintSize", 0, INT32_MAX);
    static const TClassInfo info(QStringLiteral("TSizeConstraints"), TPersistent::StaticClass(), nullptr,
                                 {OrdProp("MaxHeight", constraintSize, &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight),
                                  OrdProp("MaxWidth", constraintSize, &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth),
                                  OrdProp("MinHeight", constraintSize, &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight),
                                  OrdProp("MinWidth", constraintSize, &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth)});
    return &info;
}

void TSizeConstraints::SetMaxHeight(int v)
{
    v = qMax(0, v);
    if (v == FMaxHeight)
        return;
    FMaxHeight = v;
    if (v > 0 && v < FMinHeight)
        FMinHeight = v;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int v)
{
    v = qMax(0, v);
    if (v == FMaxWidth)
        return;
    FMaxWidth = v;
    if (v > 0 && v < FMinWidth)
        FMinWidth = v;
    Changed();
}

void TSizeConstraints::SetMinHeight(int v)
{
    v = qMax(0, v);
    if (v == FMinHeight)
        return;
    FMinHeight = v;
    if (FMaxHeight > 0 && v > FMaxHeight)
        FMaxHeight = v;
    Changed();
}

void TSizeConstraints::SetMinWidth(int v)
{
    v = qMax(0, v);
    if (v == FMinWidth)
        return;
    FMinWidth = v;
    if (FMaxWidth > 0 && v > FMaxWidth)
        FMaxWidth = v;
    Changed();
}

void TSizeConstraints::Assign(TPersistent* source)
{
    if (auto* c = dynamic_cast<TSizeConstraints*>(source)) {
        FMaxHeight = c->FMaxHeight;
        FMaxWidth = c->FMaxWidth;
        FMinHeight = c->FMinHeight;
        FMinWidth = c->FMinWidth;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}

void TSizeConstraints::Constrain(int& width, int& height) const
{
    if (FMinWidth > 0 && width < FMinWidth) width = FMinWidth;
    if (FMaxWidth > 0 && width > FMaxWidth) width = FMaxWidth;
    if (FMinHeight > 0 && height < FMinHeight) height = FMinHeight;
    if (FMaxHeight > 0 && height > FMaxHeight) height = FMaxHeight;
}

void TSizeConstraints::Changed()
{
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------- widget input

namespace {
QHash<const QWidget*, TControl*>& WidgetMap()
{
    static QHash<const QWidget*, TControl*> map;
    return map;
}

}  // namespace

// Hands the input of a control's widget (and of the widgets inside it) to
// the control's virtual dispatch.
class TControlEventFilter : public QObject {
public:
    static TControlEventFilter* Instance()
    {
        static TControlEventFilter* filter = new TControlEventFilter;
        return filter;
    }

    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // Every event of every control's widget passes here (paints too):
        // only input and focus changes are looked at.
        const QEvent::Type type = event->type();
        if (!IsInput(type) && type != QEvent::FocusIn && type != QEvent::FocusOut)
            return false;
        if (!obj->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(obj);
        TControl* c = TControl::FromWidget(w);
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
    static const TClassInfo info(QStringLiteral("TControl"), TComponent::StaticClass(), nullptr,
                                 {OrdProp("Left", TypeInfo_Integer(), &TControl::Left, &TControl::SetLeft),
                                  OrdProp("Top", TypeInfo_Integer(), &TControl::Top, &TControl::SetTop),
                                  OrdProp("Width", TypeInfo_Integer(), &TControl::Width, &TControl::SetWidth),
                                  OrdProp("Height", TypeInfo_Integer(), &TControl::Height, &TControl::SetHeight),
                                  OrdProp("Cursor", ti::TCursor(), &TControl::Cursor, &TControl::SetCursor),
                                  StrProp("Hint", TypeInfo_String(), &TControl::Hint, &TControl::SetHint)});
    return &info;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner), FFont(std::make_unique<TFont>()), FConstraints(std::make_unique<TSizeConstraints>())
{
    FFont->OnChange = [this](TObject*) {
        if (!FFontFromParent)
            FParentFont = false;
        ApplyFont();
    };
    FConstraints->OnChange = [this](TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); };
}

TControl::~TControl()
{
    Destroying();
    if (Application && Application->Capture() == this)
        Application->ReleaseCapture(this);
    if (FParent)
        FParent->RemoveControl(this);
    FFont->OnChange = nullptr;
    FConstraints->OnChange = nullptr;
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
    WidgetMap().insert(widget, this);
    widget->setMouseTracking(true);
    widget->installEventFilter(TControlEventFilter::Instance());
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
    for (QWidget* inner : FWidget->findChildren<QWidget*>()) {
        if (WidgetMap().contains(inner))
            continue;  // another control's window
        inner->setMouseTracking(true);
        inner->installEventFilter(TControlEventFilter::Instance());
    }
    ApplyDesignFocus();
}

namespace {
// The focus policy a widget had before design state took it away.
const char* const kKeptFocusPolicy = "fdKeptFocusPolicy";
}  // namespace

void TControl::ApplyDesignFocus()
{
    if (!FWidget || !IsWindowed())
        return;
    const bool off = IsDesigning() && !TakesFocusWhileDesigning();
    QList<QWidget*> own{FWidget.data()};
    for (QWidget* inner : FWidget->findChildren<QWidget*>())
        if (FromWidget(inner) == this)
            own.append(inner);
    for (QWidget* w : own) {
        const QVariant kept = w->property(kKeptFocusPolicy);
        if (off) {
            if (!kept.isValid())
                w->setProperty(kKeptFocusPolicy, int(w->focusPolicy()));
            w->setFocusPolicy(Qt::NoFocus);
            if (w->hasFocus())
                w->clearFocus();
        } else if (kept.isValid()) {
            w->setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
            w->setProperty(kKeptFocusPolicy, QVariant());
        }
    }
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
    if (FParent)
        FParent->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = qMax(0, width);
    height = qMax(0, height);
    FConstraints->Constrain(width, height);
    left = ClampPosition(left);
    top = ClampPosition(top);
    width = ClampExtent(width);
    height = ClampExtent(height);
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
    QPalette pal = FWidget->palette();
    const QColor c = ColorToQColor(FColor);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    FWidget->setPalette(pal);
    Invalidate();
}

void TControl::SetFont(TFont* font)
{
    if (font && font != FFont.get())
        FFont->Assign(font);
}

void TControl::SetParentFont(bool value)
{
    if (FParentFont == value)
        return;
    FParentFont = value;
    if (value)
        ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent)
        return;
    FFontFromParent = true;
    FFont->Assign(FParent->Font());
    FFontFromParent = false;
    FParentFont = true;
}

void TControl::ApplyFont()
{
    if (!FWidget)
        return;
    FWidget->setFont(FFont->ToQFont());
    QPalette pal = FWidget->palette();
    const QColor c = ColorToQColor(FFont->Color());
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    FWidget->setPalette(pal);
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

void TControl::SetHint(const QString& hint)
{
    FHint = hint;
    if (FWidget)
        FWidget->setToolTip(FShowHint ? FHint : QString());
}

void TControl::SetShowHint(bool value)
{
    FShowHint = value;
    FParentShowHint = false;
    SetHint(FHint);
}

void TControl::SetParentShowHint(bool value)
{
    FParentShowHint = value;
    if (value && FParent)
        FShowHint = FParent->ShowHint();
    SetHint(FHint);
}

void TControl::SetConstraints(TSizeConstraints* c)
{
    if (c && c != FConstraints.get())
        FConstraints->Assign(c);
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
    if (FPopupMenu == menu)
        return;
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = menu;
    if (menu)
        menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FPopupMenu)
        FPopupMenu = nullptr;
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
    auto& group = IsWindowed() ? FParent->FWinControls : FParent->FControls;
    group.erase(std::remove(group.begin(), group.end(), this), group.end());
    group.push_back(this);
    FParent->RestackChild(this);
}

void TControl::SendToBack()
{
    if (!FParent)
        return;
    auto& group = IsWindowed() ? FParent->FWinControls : FParent->FControls;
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
}

// ---------------------------------------------------------------- TGraphicControl

const TClassInfo* TGraphicControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TGraphicControl"), TControl::StaticClass(), nullptr, {});
    return &info;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

// ---------------------------------------------------------------- TWinControl

const TClassInfo* TWinControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TWinControl"), TControl::StaticClass(), nullptr, {});
    return &info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) { FTabStop = true; }

TWinControl::~TWinControl()
{
    Destroying();
    // Freeing a windowed control frees the controls inside it, whoever owns
    // them.
    while (!FControls.empty() || !FWinControls.empty()) {
        TControl* c = !FWinControls.empty() ? FWinControls.back() : FControls.back();
        RemoveControl(c);
        delete c;
    }
    // Components this one owns go before its window does.
    DestroyComponents();
}

TControl* TWinControl::Controls(int index) const
{
    const int n = int(FControls.size());
    if (index < 0 || index >= ControlCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return index < n ? FControls[size_t(index)] : FWinControls[size_t(index - n)];
}

int TWinControl::IndexOfControl(const TControl* control) const
{
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i) == control)
            return i;
    return -1;
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TWinControl::InsertControl(TControl* control)
{
    if (!control || control->FParent == this)
        return;
    control->FParent = this;
    (control->IsWindowed() ? FWinControls : FControls).push_back(control);
    if (QWidget* w = control->Widget()) {
        w->setParent(ClientWidget());
        control->ApplyGeometry();
        control->ApplyCursor();
        control->SetHint(control->Hint());
    }
    RestackChild(control);
    if (control->FParentFont)
        control->ParentFontChanged();
    if (control->FParentColor)
        control->ParentColorChanged();
    if (control->FParentShowHint)
        control->SetParentShowHint(true);
    control->ApplyVisibility();
    if (control->Align() != alNone)
        Realign();
}

void TWinControl::RemoveControl(TControl* control)
{
    if (!control || control->FParent != this)
        return;
    // Both groups: a windowed control on its way out (from ~TControl) no
    // longer answers IsWindowed() as a windowed control.
    for (auto* group : {&FControls, &FWinControls})
        group->erase(std::remove(group->begin(), group->end(), control), group->end());
    control->FParent = nullptr;
    if (Application && Application->Capture() && ContainsControl(Application->Capture()) == false &&
        Application->Capture() == control)
        Application->ReleaseCapture(control);
    if (QWidget* w = control->Widget()) {
        w->hide();
        w->setParent(nullptr);
    }
    if (control->Align() != alNone && !IsDestroying())
        Realign();
}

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
    if (!FWinControls.empty() && FWinControls.front()->Widget())
        w->stackUnder(FWinControls.front()->Widget());
    else
        w->raise();
}

void TWinControl::ChildBoundsChanged(TControl* child)
{
    if (child->Align() != alNone && !FAligning)
        Realign();
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    const QSize before(ClientWidth(), ClientHeight());
    TControl::SetBounds(left, top, width, height);
    const QSize after(ClientWidth(), ClientHeight());
    if (before == after)
        return;
    // Anchored children follow the change of the client size.
    const int dw = after.width() - before.width();
    const int dh = after.height() - before.height();
    if (before.width() > 0 || before.height() > 0) {
        const std::vector<TControl*> children = [&] {
            std::vector<TControl*> all(FControls);
            all.insert(all.end(), FWinControls.begin(), FWinControls.end());
            return all;
        }();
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

void TWinControl::Realign()
{
    if (FAligning)
        return;
    FAligning = true;
    QRect r = AlignRect();
    std::vector<TControl*> all(FControls);
    all.insert(all.end(), FWinControls.begin(), FWinControls.end());
    auto shown = [](TControl* c) { return c->Visible() || c->IsDesigning(); };
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : all) {
            if (c->Align() != pass || !shown(c))
                continue;
            switch (pass) {
            case alTop:
                c->SetBounds(r.left(), r.top(), r.width(), c->Height());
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
    const auto& list = FParent->FWinControls;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!FParent || order < 0)
        return;
    auto& list = FParent->FWinControls;
    order = qMin(order, int(list.size()) - 1);
    // The tab order follows the order of the windowed children; moving one
    // keeps the painting order by restacking.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin() + order, this);
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i - 1]->Widget() && list[i]->Widget())
            QWidget::setTabOrder(list[i - 1]->Widget(), list[i]->Widget());
}

void TWinControl::SetTabStop(bool value)
{
    FTabStop = value;
    if (!Widget())
        return;
    const Qt::FocusPolicy policy = value ? Qt::StrongFocus : Qt::ClickFocus;
    // In design state the policy waits until the control leaves it.
    if (Widget()->property(kKeptFocusPolicy).isValid())
        Widget()->setProperty(kKeptFocusPolicy, int(policy));
    else
        Widget()->setFocusPolicy(policy);
}

bool TWinControl::Focused() const { return Widget() && Widget()->hasFocus(); }

bool TWinControl::CanFocus() const { return Widget() && Widget()->isVisible() && Widget()->isEnabled(); }

void TWinControl::SetFocus()
{
    if (IsDesigning() && !TakesFocusWhileDesigning())
        return;
    if (Widget()) {
        if (Widget()->focusPolicy() == Qt::NoFocus)
            Widget()->setFocusPolicy(Qt::ClickFocus);
        Widget()->setFocus(Qt::OtherFocusReason);
    }
}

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
    std::vector<TControl*> all(FControls);
    all.insert(all.end(), FWinControls.begin(), FWinControls.end());
    for (TControl* c : all)
        c->ParentFontChanged();
}

void TWinControl::ParentColorChanged() { TControl::ParentColorChanged(); }

void TWinControl::ApplyColor()
{
    TControl::ApplyColor();
    std::vector<TControl*> all(FControls);
    all.insert(all.end(), FWinControls.begin(), FWinControls.end());
    for (TControl* c : all)
        c->ParentColorChanged();
}

// ---------------------------------------------------------------- TCustomControl

const TClassInfo* TCustomControl::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TCustomControl"), TWinControl::StaticClass(), nullptr, {});
    return &info;
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

TPaintWidget::TPaintWidget(TControl* control, QWidget* parent) : QWidget(parent), FControl(control) {}

void TPaintWidget::paintEvent(QPaintEvent*)
{
    Guard([this] {
        QPainter painter(this);
        if (auto* cc = dynamic_cast<TCustomControl*>(FControl)) {
            if (cc->EraseBackground())
                painter.fillRect(rect(), ColorToQColor(cc->Color()));
            cc->FCanvas.BeginPaint(&painter);
            cc->FCanvas.Font()->Assign(cc->Font());
            try {
                cc->Paint();
            } catch (...) {
                cc->FCanvas.EndPaint();
                throw;
            }
            cc->FCanvas.EndPaint();
        } else if (auto* gc = dynamic_cast<TGraphicControl*>(FControl)) {
            gc->FCanvas.BeginPaint(&painter);
            gc->FCanvas.Font()->Assign(gc->Font());
            try {
                gc->Paint();
            } catch (...) {
                gc->FCanvas.EndPaint();
                throw;
            }
            gc->FCanvas.EndPaint();
        }
    });
}

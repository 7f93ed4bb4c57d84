// Controls: the platform's visual components over Qt widgets. Every control
// owns one widget; a windowed control's widget is its window.
#pragma once

#include "platform/classes.h"
#include "platform/graphics.h"
#include "platform/menus.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class TWinControl;
class TCustomForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
using TLeftRight = TAlignment;
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TTextLayout { tlTop, tlCenter, tlBottom };

using TMouseEvent = TEventSlot<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TEventSlot<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = TEventSlot<void(TObject* sender, quint16& key, TShiftState shift)>;
using TKeyPressEvent = TEventSlot<void(TObject* sender, QChar& key)>;

// Virtual-key codes the system uses.
enum : quint16 {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12,
    VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
    VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
    VK_F1 = 0x70
};
quint16 QtKeyToVirtualKey(int qtKey);
int VirtualKeyToQtKey(quint16 vk);
// Positions and sizes of controls lie within what a window can have and
// Qt's styles can paint (X11 keeps window sizes to 16 bits; a style drawing
// a frame millions of pixels long crashes): sizes 0..MaxControlExtent,
// positions -MaxControlExtent..MaxControlExtent. Any edge, margin or frame
// summed from them is then an int; a value beyond is taken as the nearest end.
constexpr int MaxControlExtent = 32767;
inline int ClampPosition(qint64 v) { return int(qBound(qint64(-MaxControlExtent), v, qint64(MaxControlExtent))); }
inline int ClampExtent(qint64 v) { return int(qBound(qint64(0), v, qint64(MaxControlExtent))); }

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
// The platform's button for a Qt button; false for the buttons it has none
// for (back, forward and the other extra buttons), whose presses and
// releases controls do not see.
bool MouseButtonFromQt(Qt::MouseButton qtButton, TMouseButton& button);
// The hidden window on which the widgets of controls are made, and where
// they wait while their control has no parent. A widget made without a
// parent is a window of its own, and Qt keeps a window's extra data (its
// screen, title, icon) after the widget is put into another window.
QWidget* ControlWidgetHome();
// Sets a widget's palette; one equal to what the widget takes from its
// parent is not kept as its own, so that widgets of equal colours share one.
void SetWidgetPalette(QWidget* widget, const QPalette& palette);
// Sets a widget's font the same way: one equal to the parent's is not kept.
void SetWidgetFont(QWidget* widget, const QFont& font);
// A filter that sees the input of a window before the control whose window
// it is (or inside whose window it lies), as a filter installed on the
// window after the control's would.
void AddHostFilter(const QWidget* host, QObject* filter);
void RemoveHostFilter(const QWidget* host, QObject* filter);

// The published type information shared by the control classes.
namespace ti {
const TTypeInfo* TColor();
const TTypeInfo* TCursor();
const TTypeInfo* TAlign();
const TTypeInfo* TAlignment();
const TTypeInfo* TLeftRight();
const TTypeInfo* TAnchors();
const TTypeInfo* TBorderStyle();
const TTypeInfo* TFormBorderStyle();
const TTypeInfo* TTextLayout();
const TTypeInfo* TTabOrder();
const TTypeInfo* TFont();
const TTypeInfo* TSizeConstraints();
const TTypeInfo* TPopupMenu();
const TTypeInfo* TWinControl();
const TTypeInfo* TMouseEvent();
const TTypeInfo* TMouseMoveEvent();
const TTypeInfo* TKeyEvent();
const TTypeInfo* TKeyPressEvent();
}  // namespace ti

// Size limits of a control; 0 means no limit. A minimum is never larger
// than a maximum that is set.
class TSizeConstraints : public TPersistent {
    FD_CLASS(TSizeConstraints)
public:
    TSizeConstraints() = default;
    int MaxHeight() const { return FMaxHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MinHeight() const { return FMinHeight; }
    int MinWidth() const { return FMinWidth; }
    void SetMaxHeight(int v);
    void SetMaxWidth(int v);
    void SetMinHeight(int v);
    void SetMinWidth(int v);
    void Assign(TPersistent* source) override;
    // Applies the limits to a size.
    void Constrain(int& width, int& height) const;
    TNotifyEvent OnChange;

private:
    void Changed();
    int FMaxHeight = 0, FMaxWidth = 0, FMinHeight = 0, FMinWidth = 0;
};

class TControl : public TComponent {
    FD_CLASS(TControl)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    QWidget* Widget() const { return FWidget.data(); }
    // The control whose widget (or one of whose inner widgets) this is.
    static TControl* FromWidget(const QWidget* widget);
    static TControl* ControlOfWidget(const QWidget* widget);  // exact widget only
    virtual bool IsWindowed() const { return false; }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    TCustomForm* ParentForm() const;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    // The one path for every change of position and size.
    virtual void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return QRect(FLeft, FTop, FWidth, FHeight); }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    QRect ClientRect() const { return QRect(0, 0, ClientWidth(), ClientHeight()); }
    virtual void SetClientWidth(int v) { SetBounds(FLeft, FTop, ClampExtent(qint64(FWidth) - ClientWidth() + v), FHeight); }
    virtual void SetClientHeight(int v) { SetBounds(FLeft, FTop, FWidth, ClampExtent(qint64(FHeight) - ClientHeight() + v)); }
    // The largest width and height SetBounds gives the control.
    virtual QSize MaxExtent() const { return QSize(MaxControlExtent, MaxControlExtent); }
    QPoint ClientToScreen(const QPoint& p) const;
    QPoint ScreenToClient(const QPoint& p) const;

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Whether the widget is on the screen now.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    // The control's own font, made when first asked for: until then the
    // control shows the font it follows (its parent's while ParentFont, else
    // the default one), and thousands of controls on a surface hold none.
    TFont* Font() const;
    void SetFont(TFont* font);
    // The font the control shows, read without making one of its own.
    const TFont& FontValue() const;
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    TCursor Cursor() const { return FCursor; }
    virtual void SetCursor(TCursor cursor);
    TCursor DragCursor() const { return FRare ? FRare->DragCursor : crDrag; }
    void SetDragCursor(TCursor cursor);
    QString Hint() const { return FRare ? FRare->Hint : QString(); }
    void SetHint(const QString& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    // Made when first asked for: most controls never have limits.
    TSizeConstraints* Constraints() const;
    void SetConstraints(TSizeConstraints* c);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);
    TPopupMenu* PopupMenu() const { return FRare ? FRare->PopupMenu : nullptr; }
    void SetPopupMenu(TPopupMenu* menu);

    // The caption or text of the control (what VCL calls the window text).
    QString Caption() const { return GetText(); }
    void SetCaption(const QString& text) { SetText(text); }
    QString Text() const { return GetText(); }
    virtual QString GetText() const { return FText; }
    virtual void SetText(const QString& text);

    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Repaint();
    void Update();

    // Mouse capture within the application.
    bool MouseCapture() const;
    void SetMouseCapture(bool value);

    // Dispatch of input, overridden by controls that react themselves. The
    // base versions fire the events (not in design state).
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();
    virtual void DblClick();

    // Outside the design state the widget's input reaches the control
    // through the connections ConnectInput makes; they are made once, when
    // the control is first outside it.
    void SetDesigning(bool value, bool setChildren = true) override;
    // Controls whose widget reports clicks itself (buttons, check boxes)
    // answer true; the others get Click from a left press and release.
    virtual bool HandlesOwnClick() const { return false; }
    // In design state the keys are the designer's: a control takes no focus
    // there, except the designer's own tools that answer true.
    virtual bool TakesFocusWhileDesigning() const { return false; }
    // Whether a parent that sizes itself to what it holds counts this
    // control; a designer's tool lying over the controls answers false.
    virtual bool CountsInParentContent() const { return true; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    friend class TWinControl;
    friend class TControlEventFilter;
    // Each concrete class creates its widget and hands it over here.
    void SetWidget(QWidget* widget);
    // Connects the signals through which the widget reports what the user
    // did; only needed outside the design state, where a control's events
    // fire (a connection costs as much as a small widget's data).
    virtual void ConnectInput() {}
    // Calls ConnectInput unless the control is designing or did so before;
    // a constructor calls it last, once its widget is complete.
    void ConnectInputOnce();
    // Widgets inside the control's widget that Qt gives input to.
    void AdoptInnerWidgets();
    // Lets go of the inner widgets taken before, but those kept.
    void ForgetInnerWidgets(const QList<QWidget*>& kept);
    // Gives the control's own widgets no focus in design state and their
    // focus policy back outside it.
    void ApplyDesignFocus();
    // The focus policy the design state keeps for one of the control's
    // widgets, or nil when it keeps none.
    Qt::FocusPolicy* KeptFocusPolicy(const QWidget* widget);
    void Notification(TComponent* component, TOperation operation) override;
    void NameChanged(const QString& oldName, const QString& newName) override;
    // Controls that show their name as caption or text when they get one.
    virtual bool CaptionFollowsName() const { return false; }
    virtual void ApplyFont();
    // Hands the widget the font, or lets it take its parent's when equal;
    // again whenever the widget's parent or the parent's font changes.
    void ApplyWidgetFont();
    virtual void ApplyColor();
    // Gives the widgets the colours of Color and Font.Color.
    virtual void ApplyPalette();
    virtual void ApplyCursor();
    virtual void ApplyText() {}
    virtual void ApplyEnabled();
    // Puts the widget where the bounds say.
    virtual void ApplyGeometry();
    virtual void ApplyVisibility();
    // Called after the size changed.
    virtual void Resize();
    // A control sized by its content recomputes its size here.
    virtual void AdjustSize() {}
public:
    // Whether the control sizes itself by its content (its text in its
    // font, or what it holds), so that its bounds may change when only its
    // parent's font changes.
    virtual bool SizedByContent() const { return false; }
protected:
    virtual void ParentFontChanged();
    // A control without a font of its own shows that the font it follows is
    // another than `before` now.
    void FollowedFontChanged(const TFont& before);
    // The font of a control that follows no parent and has none of its own.
    static const TFont& DefaultFont();
    // Makes the control's own font, equal to the one it shows.
    void MakeFont() const;
    // The control is about to lose the parent whose font it follows: it
    // keeps that font, as its own when it is not the default one.
    void KeepFontOnLeaving();
    virtual void ParentColorChanged();
    // Whether the widget should be shown: visible (or designing) and placed.
    virtual bool WidgetShouldShow() const;
    // Where the widget waits while the control has no parent: the hidden
    // ControlWidgetHome unless the control keeps it, hidden, in a window it
    // knows will outlive the wait (leaving a window of thousands of widgets
    // costs a walk over all of them); nil for a window of its own.
    virtual QWidget* ParkingWidget() const { return ControlWidgetHome(); }
    // Called when a property that changes the widget's look was set.
    virtual void Changed() { Invalidate(); }
    // Hands ShowHint on to the children that follow it.
    void PassShowHintOn();
    // Shows the hint as the widget's tool tip while ShowHint is true.
    void ApplyHint();

    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    QString FText;
    TWinControl* FParent = nullptr;
    QPointer<QWidget> FWidget;
    // What nearly every control leaves as it was made, made when first set:
    // thousands of controls sit on a surface.
    struct TRareParts {
        // What the design state took from the inner widgets' focus
        // policies; empty outside it.
        std::vector<std::pair<const QWidget*, Qt::FocusPolicy>> KeptFocus;
        // The inner widgets whose input the control takes.
        std::vector<const QWidget*> InnerWidgets;
        QString Hint;
        TCursor DragCursor = crDrag;
        std::unique_ptr<TSizeConstraints> Constraints;
        TPopupMenu* PopupMenu = nullptr;
    };
    TRareParts& Rare() const;
    mutable std::unique_ptr<TRareParts> FRare;
    mutable std::unique_ptr<TFont> FFont;
    TColor FColor = clBtnFace;
    TCursor FCursor = crDefault;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    // What the design state took from the focus policy of the control's
    // own widget.
    Qt::FocusPolicy FKeptPolicy = Qt::NoFocus;
    // The flags as bits: thousands of controls sit on a surface.
    bool FPolicyKept : 1 = false;
    bool FVisible : 1 = true;
    bool FEnabled : 1 = true;
    bool FParentColor : 1 = false;
    bool FParentFont : 1 = true;
    bool FFontFromParent : 1 = false;
    bool FShowHint : 1 = false;
    bool FParentShowHint : 1 = true;
    bool FLeftPressed : 1 = false;
    bool FInputConnected : 1 = false;
};

// The canvas of a self-painting control. A paint draws on a canvas of its
// own unless the control's canvas was asked for outside a paint, which
// then is kept (with what was set on it) for every later paint: thousands
// of controls on a surface paint without holding a canvas each.
class TControlCanvas {
public:
    TCanvas* Get();
    // Runs paint with the canvas over the painter, its font the control's.
    template <class F>
    void Paint(QPainter* painter, const TFont* font, F&& paint);

private:
    std::unique_ptr<TCanvas> FKept;
    TCanvas* FPainting = nullptr;
};

template <class F>
void TControlCanvas::Paint(QPainter* painter, const TFont* font, F&& paint)
{
    std::unique_ptr<TCanvas> own;
    TCanvas* canvas = FKept.get();
    if (!canvas) {
        own = std::make_unique<TCanvas>();
        canvas = own.get();
    }
    FPainting = canvas;
    canvas->BeginPaint(painter);
    canvas->Font()->Assign(const_cast<TFont*>(font));
    try {
        paint();
    } catch (...) {
        canvas->EndPaint();
        FPainting = nullptr;
        throw;
    }
    canvas->EndPaint();
    FPainting = nullptr;
}

// A control without a window: its widget lets the mouse through to the
// parent's window.
class TGraphicControl : public TControl {
    FD_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* owner);
    TCanvas* Canvas() { return FCanvas.Get(); }
    virtual void Paint() {}

protected:
    friend class TPaintWidget;
    TControlCanvas FCanvas;
};

class TWinControl : public TControl {
    FD_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    bool IsWindowed() const override { return true; }

    // Children: controls without a window first, then windowed ones, each
    // group in insertion order.
    int ControlCount() const { return FChildren ? int(FChildren->Controls.size() + FChildren->WinControls.size()) : 0; }
    TControl* Controls(int index) const;
    // The two groups Controls() counts through, for scans over thousands
    // of children that a call per child would slow.
    const std::vector<TControl*>& NonWindowedControls() const { return FChildren ? FChildren->Controls : NoControls(); }
    const std::vector<TControl*>& WindowedControls() const { return FChildren ? FChildren->WinControls : NoControls(); }
    int IndexOfControl(const TControl* control) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool ContainsControl(const TControl* control) const;
    // The widget that children are placed on.
    virtual QWidget* ClientWidget() const { return Widget(); }
    // Applies the alignment and anchors of the children.
    void Realign();
    virtual QRect AlignRect() const { return ClientRect(); }

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    bool Focused() const;
    bool CanFocus() const;
    virtual void SetFocus();

    virtual void KeyDown(quint16& key, TShiftState shift);
    virtual void KeyUp(quint16& key, TShiftState shift);
    virtual void KeyPress(QChar& key);

    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    friend class TControl;
    friend class TControlEventFilter;
    virtual void ChildBoundsChanged(TControl* child);
    // The client area went from before to its size now: anchored children
    // follow, aligned ones are placed again.
    void ClientSizeChanged(const QSize& before);
    void ParentFontChanged() override;
    void ParentColorChanged() override;
    void ApplyFont() override;
    void ApplyColor() override;
    void KeepChildColours(const std::vector<TControl*>& children);
    void RestackChild(TControl* child);
    // RemoveControl; the child's widget stays where it is when it is about
    // to be freed with the child (taking a widget out of a window walks
    // every widget of that window).
    void DetachControl(TControl* control, bool widgetLeaves);
    virtual void DoEnter();
    virtual void DoExit();

    // The children, made with the first: most controls on a surface hold
    // none.
    struct TChildren {
        std::vector<TControl*> Controls;
        std::vector<TControl*> WinControls;
    };
    static const std::vector<TControl*>& NoControls();
    // The group of children a control belongs in, made when first needed.
    std::vector<TControl*>& GroupOf(const TControl* control);
    // Every child, the controls without a window first.
    std::vector<TControl*> AllControls() const;
    std::unique_ptr<TChildren> FChildren;
    bool FTabStop = false;
    bool FAligning = false;
};

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
    FD_CLASS(TCustomControl)
public:
    explicit TCustomControl(TComponent* owner);
    TCanvas* Canvas() { return FCanvas.Get(); }
    virtual void Paint() {}
    // The arrow keys reach the control instead of moving the focus.
    void SetWantArrows(bool value) { FWantArrows = value; }
    bool WantArrows() const { return FWantArrows; }

protected:
    friend class TPaintWidget;
    // Whether the background is filled with Color before Paint.
    virtual bool EraseBackground() const { return true; }
    // A widget was put on the control's widget or taken off it.
    virtual void ChildWidgetsChanged() {}
    TControlCanvas FCanvas;
    bool FWantArrows = false;
};

// What a style is given to paint of a widget far larger than what shows of
// it. Some styles paint the whole rectangle they are given into a picture
// of its size before showing any of it: for a control of the largest size
// that is seconds and gigabytes for each paint. Above LargeArea pixels (a
// picture of no account) the rectangle is cut to the part of the widget
// that shows within its parents (or the part being painted, where that
// lies elsewhere), grown by Margin, so that what a style draws along a cut
// edge stays out of sight.
class TShownPart {
public:
    static constexpr qint64 LargeArea = 256 * 256;
    static constexpr int Margin = 64;
    // The rectangle to hand the style for `whole` (widget coordinates) in
    // a paint of `painting`; `whole` itself for a rectangle of ordinary size.
    QRect Part(QWidget* widget, const QRect& whole, const QRect& painting);

private:
    // The part given last: the style shades along the whole of what it is
    // given, so once the part moves (a scroll) all that shows is painted
    // again rather than the newly exposed strip alone.
    QRect FLast;
};

// The forwarding widget of self-painting controls.
class TPaintWidget : public QWidget {
    Q_OBJECT
public:
    explicit TPaintWidget(TControl* control, QWidget* parent = ControlWidgetHome());

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    TControl* FControl;
};

// Runs a call that came in from Qt and hands any exception to the
// application's handler, so that nothing unwinds through Qt.
template <class F>
void Guard(F&& f);
void HandleGuardedException();

template <class F>
void Guard(F&& f)
{
    try {
        f();
    } catch (...) {
        HandleGuardedException();
    }
}

// The slot that runs a form's handler for a Qt signal under Guard. Every
// handler takes its sender, as the platform's notify events do; a signal
// of a Qt widget passes none unless the handler must tell its senders
// apart (menu items sharing one handler), which names the sender here.
template <class T, class Sender>
auto Guarded(T* form, void (T::*handler)(Sender*), Sender* sender = nullptr)
{
    return [form, handler, sender] { Guard([&] { (form->*handler)(sender); }); };
}

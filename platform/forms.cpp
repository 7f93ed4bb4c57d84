// The forms: TCustomForm and TForm over a top-level window with a scrolling
// client area, and the form's scroll bars.
#include "platform/forms.h"

#include "platform/stdctrls.h"
#include "platform/windowbounds.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace ti {
const TTypeInfo* TCloseEvent()
{
    // Action is a var parameter, so an OnClose handler can change what TryClose does with the
    // form.
    static const TTypeInfo* t = MakeMethodType("TCloseEvent", mkProcedure, {{pfAddress, "Sender", "TObject"}, {pfVar, "Action", "TCloseAction"}});
    return t;
}
}  // namespace ti

// ---------------------------------------------------------------- TControlScrollBar

const TClassInfo* TControlScrollBar::StaticClass()
{
    // Built once on the first call and shared by every later one.
    static const TTypeInfo* style = MakeEnumType("TScrollBarStyle", {"ssRegular", "ssFlat", "ssHotTrack"});
    static const TTypeInfo* inc = MakeIntegerType("TScrollBarInc", 1, 32767, otSWord);
    static const TClassInfo info(QStringLiteral("TControlScrollBar"), TPersistent::StaticClass(), nullptr, [] {
        return std::vector<TPropInfo>{
            OrdProp("ButtonSize", TypeInfo_Integer(), &TControlScrollBar::ButtonSize, &TControlScrollBar::SetButtonSize),
            OrdProp("Color", ti::TColor(), &TControlScrollBar::Color, &TControlScrollBar::SetColor),
            OrdProp("Increment", inc, &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement),
            OrdProp("Margin", TypeInfo_Word(), &TControlScrollBar::Margin, &TControlScrollBar::SetMargin),
            OrdProp("ParentColor", TypeInfo_Boolean(), &TControlScrollBar::ParentColor, &TControlScrollBar::SetParentColor),
            OrdProp("Position", TypeInfo_Integer(), &TControlScrollBar::Position, &TControlScrollBar::SetPosition),
            OrdProp("Range", TypeInfo_Integer(), &TControlScrollBar::Range, &TControlScrollBar::SetRange),
            OrdProp("Smooth", TypeInfo_Boolean(), &TControlScrollBar::Smooth, &TControlScrollBar::SetSmooth),
            OrdProp("Size", TypeInfo_Integer(), &TControlScrollBar::Size, &TControlScrollBar::SetSize),
            OrdProp("Style", style, &TControlScrollBar::Style, &TControlScrollBar::SetStyle),
            OrdProp("ThumbSize", TypeInfo_Integer(), &TControlScrollBar::ThumbSize, &TControlScrollBar::SetThumbSize),
            OrdProp("Tracking", TypeInfo_Boolean(), &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking),
            OrdProp("Visible", TypeInfo_Boolean(), &TControlScrollBar::Visible, &TControlScrollBar::SetVisible)};
    });
    return &info;
}

void TControlScrollBar::SetPosition(int v)
{
    // Clamped to 0..Range, a negative Range counting as 0: with Range 500, SetPosition(700) stores
    // 500. OnChange fires even when the value stays the same.
    FPosition = qBound(0, v, qMax(0, FRange));
    Changed();
}

void TControlScrollBar::Assign(TPersistent* source)
{
    // Fields are copied directly, past the setters and their clamping, and OnChange fires once for
    // all of them; any other source goes to TPersistent::Assign.
    if (auto* s = dynamic_cast<TControlScrollBar*>(source)) {
        FButtonSize = s->FButtonSize;
        FColor = s->FColor;
        FIncrement = s->FIncrement;
        FMargin = s->FMargin;
        FParentColor = s->FParentColor;
        FPosition = s->FPosition;
        FRange = s->FRange;
        FSmooth = s->FSmooth;
        FSize = s->FSize;
        FStyle = s->FStyle;
        FThumbSize = s->FThumbSize;
        FTracking = s->FTracking;
        FVisible = s->FVisible;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}

void TControlScrollBar::Changed()
{
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------- form windows

// The top-level window of a form: the menu bar on top, the client area
// below it, scroll bars along the client's edges.
class TFormWindow : public QWidget {
public:
    // No parent, so a top-level window; the form is not owned by it.
    explicit TFormWindow(TCustomForm* form) : QWidget(nullptr, Qt::Window), FForm(form) {}

protected:
    // Geometry, show and hide events each reach the form inside Guard.
    void moveEvent(QMoveEvent*) override { Guard([this] { FForm->WindowGeometryChanged(); }); }
    void resizeEvent(QResizeEvent*) override { Guard([this] { FForm->WindowGeometryChanged(); }); }
    void showEvent(QShowEvent*) override { Guard([this] { FForm->DoShow(); }); }
    void hideEvent(QHideEvent*) override { Guard([this] { FForm->DoHide(); }); }
    void closeEvent(QCloseEvent* e) override
    {
        // The form decides: a secondary form hides, the main form ends the
        // application. A form that did not refuse lets the close through,
        // so that the application's quit, which closes every window in an
        // order of its own, is never held up by a form that merely hid.
        bool closed = false;
        // closed starts false, so the close is refused unless TryClose returns true.
        Guard([this, &closed] { closed = FForm->TryClose(); });
        e->setAccepted(closed);
    }
    void changeEvent(QEvent* e) override
    {
        // ActivationChange comes both when the window gains and when it loses activation;
        // isActiveWindow tells which, and the base handler still runs.
        if (e->type() == QEvent::ActivationChange)
            Guard([this] {
                if (isActiveWindow())
                    FForm->Activate();
                else
                    FForm->Deactivate();
            });
        QWidget::changeEvent(e);
    }

private:
    TCustomForm* FForm;
};

class TFormClient : public QWidget {
public:
    TFormClient(TCustomForm* form, QWidget* parent) : QWidget(parent), FForm(form)
    {
        // paintEvent fills its whole rect itself, so Qt need not erase the widget first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The canvas is bound to this painter only for the form's Paint and given the form's font;
        // EndPaint runs on both the normal and the throwing path, so the canvas is not left on a
        // painter that is gone.
        Guard([this] {
            QPainter painter(this);
            painter.fillRect(rect(), ColorToQColor(FForm->Color()));
            FForm->FCanvas.BeginPaint(&painter);
            FForm->FCanvas.Font()->Assign(const_cast<TFont*>(&FForm->FontValue()));
            try {
                FForm->Paint();
            } catch (...) {
                FForm->FCanvas.EndPaint();
                throw;
            }
            FForm->FCanvas.EndPaint();
        });
    }

private:
    TCustomForm* FForm;
};

// ---------------------------------------------------------------- TCustomForm

const TClassInfo* TCustomForm::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TCustomForm"), TWinControl::StaticClass(), nullptr, {});
    return &info;
}

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(sbVertical)),
      FIcon(std::make_unique<TIcon>())
{
    // Forms start hidden; a Visible set before AfterConstruction is only recorded and applied
    // there.
    FVisible = false;
    FColor = clBtnFace;
    FParentFont = false;
    // The viewport, client and scroll bars are Qt children of the window and go with it.
    FWindow = new TFormWindow(this);
    // The client area lies in a viewport: scrolling moves it there, the
    // controls keep their positions relative to it.
    FViewport = new QWidget(FWindow);
    FClient = new TFormClient(this, FViewport);
    FClient->setMouseTracking(true);
    FHScroll = new QScrollBar(Qt::Horizontal, FWindow);
    FVScroll = new QScrollBar(Qt::Vertical, FWindow);
    FHScroll->hide();
    FVScroll->hide();
    // A moved QScrollBar sets Position, whose OnChange runs UpdateScrollBars and sets the same
    // value back; QScrollBar does not emit valueChanged for an unchanged value, so this ends
    // there.
    QObject::connect(FHScroll, &QScrollBar::valueChanged, FWindow, [this](int v) { Guard([&] { FHorzScrollBar->SetPosition(v); }); });
    QObject::connect(FVScroll, &QScrollBar::valueChanged, FWindow, [this](int v) { Guard([&] { FVertScrollBar->SetPosition(v); }); });
    SetWidget(FWindow);
    FWindow->hide();
    // Set after the viewport exists, since UpdateScrollBars measures it.
    FHorzScrollBar->OnChange = [this](TObject*) { UpdateScrollBars(); };
    FVertScrollBar->OnChange = [this](TObject*) { UpdateScrollBars(); };
    FIcon->OnChange = [this](TObject*) {
        if (FWindow)
            FWindow->setWindowIcon(FIcon->ToQIcon());
    };
    // The destructor takes the form out of Screen's list again.
    if (Screen)
        Screen->FForms.push_back(this);
    // Goes through this class's SetBounds, which also records FClientSize.
    SetBounds(0, 0, 320, 240);
}

void TCustomForm::DoDestroy()
{
    // FDestroyFired lets DoDestroy run at most once; OnDestroy fires only for a form that reached
    // AfterConstruction.
    if (FDestroyFired)
        return;
    FDestroyFired = true;
    if (FCreated && OnDestroy)
        Guard([this] { OnDestroy(this); });
}

TCustomForm::~TCustomForm()
{
    DoDestroy();
    Destroying();
    if (Screen) {
        auto& forms = Screen->FForms;
        forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    }
    // The listener captures this; removed so the menu cannot rebuild a destroyed form's bar.
    if (FMenu)
        FMenu->RemoveChangeListener(FMenuListener);
    // These hooks capture this; the scroll bars and icon, as members, outlive the destructor body,
    // so they are cleared first.
    FHorzScrollBar->OnChange = nullptr;
    FVertScrollBar->OnChange = nullptr;
    FIcon->OnChange = nullptr;
    // Application keeps no pointer to a destroyed main form.
    if (Application && Application->MainForm() == this)
        Application->SetMainForm(nullptr);
}

void TCustomForm::AfterConstruction()
{
    // FCreated is set before OnCreate, so a SetVisible inside OnCreate is applied at once.
    FCreated = true;
    if (OnCreate) {
        try {
            OnCreate(this);
        } catch (...) {
            // Reported; the form is still created and shown.
            HandleGuardedException();
        }
    }
    // A Visible recorded before creation is applied now.
    if (FVisible)
        ApplyVisibility();
}

QWidget* TCustomForm::ClientWidget() const { return FClient; }

QSize TCustomForm::FrameExtra() const
{
    // The window system's frame, once the window exists on the screen.
    if (!FWindow || !FWindow->windowHandle())
        return QSize(0, 0);
    const QMargins m = FWindow->windowHandle()->frameMargins();
    // Left plus right and top plus bottom of the frame the window system draws.
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Frame, a visible menu bar and the visible scroll bars: frame 8 by 30, menu 22, horizontal bar
// 16, no vertical bar gives 8 by 68.
QSize TCustomForm::NonClientSize() const
{
    const QSize frame = FrameExtra();
    const int mb = FMenuBar && !FMenuBar->isHidden() ? FMenuBar->sizeHint().height() : 0;
    const int hs = FHScroll && !FHScroll->isHidden() ? FHScroll->sizeHint().height() : 0;
    const int vs = FVScroll && !FVScroll->isHidden() ? FVScroll->sizeHint().width() : 0;
    return QSize(frame.width() + vs, frame.height() + mb + hs);
}

// Never below zero, even for bounds smaller than the frame.
int TCustomForm::ClientWidth() const { return qMax(0, FWidth - NonClientSize().width()); }

int TCustomForm::ClientHeight() const { return qMax(0, FHeight - NonClientSize().height()); }

void TCustomForm::SetClientWidth(int v)
{
    // Summed as qint64 so a large client size does not overflow before ClampExtent.
    SetBounds(FLeft, FTop, ClampExtent(qint64(v) + NonClientSize().width()), FHeight);
}

void TCustomForm::SetClientHeight(int v)
{
    SetBounds(FLeft, FTop, FWidth, ClampExtent(qint64(v) + NonClientSize().height()));
}

QSize TCustomForm::MaxExtent() const
{
    QSize most = TWinControl::MaxExtent();
    // Only a top-level form is also bounded by MaxWindowSize, and only when that is nonempty.
    if (!Parent()) {
        const QSize desktop = MaxWindowSize();
        if (!desktop.isEmpty())
            most = most.boundedTo(desktop);
    }
    return most;
}

void TCustomForm::SetBounds(int left, int top, int width, int height)
{
    {
        // The window's own resizing is this change, not the window
        // system's.
        const QScopedValueRollback<bool> setting(FSettingBounds, true);
        TWinControl::SetBounds(left, top, width, height);
    }
    // The baseline WindowGeometryChanged compares the client area against.
    FClientSize = QSize(ClientWidth(), ClientHeight());
}

void TCustomForm::ApplyGeometry()
{
    // While the bounds are being read from the window they are not pushed back to it.
    if (!FWindow || FSyncingFromWindow)
        return;
    // The bounds are the frame's: the window system's frame is taken off
    // the size once it is known.
    SetWindowBounds(FWindow, QRect(FLeft, FTop, FWidth, FHeight));
    LayoutWindow();
}

void TCustomForm::WindowGeometryChanged()
{
    if (!FWindow || FSyncingFromWindow || FSettingBounds)
        return;
    // Client size and bounds from before the window's change, to tell below what changed.
    const QSize placedFor = FClientSize;
    const QSize outer(FWidth, FHeight);
    // While the window is being shown the frame is not known yet: the
    // bounds stay as set, and are applied again when the window system
    // tells the frame.
    if (FTrackWindow && FWindow->isVisible()) {
        const QRect g = WindowBounds(FWindow);
        const QScopedValueRollback<bool> syncing(FSyncingFromWindow, true);
        // The window system moved or resized the window: the bounds follow.
        TControl::SetBounds(g.x(), g.y(), g.width(), g.height());
    }
    LayoutWindow();
    const QSize frame = FrameExtra();
    const bool framed = frame != FFrameSeen;
    FFrameSeen = frame;
    // The client area may have changed with the bounds or with the frame
    // alone, which the window system tells only after it has shown the
    // window: the controls follow the client area either way.
    FClientSize = QSize(ClientWidth(), ClientHeight());
    // An unchanged client area realigns nothing and raises no Resize.
    if (FClientSize == placedFor)
        return;
    ClientSizeChanged(placedFor);
    // Resize is called here only when the outer bounds stayed the same, that is when the frame
    // alone changed the client area.
    if (outer == QSize(FWidth, FHeight))
        Resize();
    if (framed)
        WindowFramed();
}

// Window 400 by 300, menu 22, both bars 16: viewport at (0,22) 384 by 262, horizontal bar at y 284
// and 384 wide, vertical bar at x 384 and 262 high.
void TCustomForm::LayoutWindow()
{
    if (!FWindow)
        return;
    const int w = FWindow->width(), h = FWindow->height();
    const int mb = FMenuBar && !FMenuBar->isHidden() ? FMenuBar->sizeHint().height() : 0;
    const int hs = !FHScroll->isHidden() ? FHScroll->sizeHint().height() : 0;
    const int vs = !FVScroll->isHidden() ? FVScroll->sizeHint().width() : 0;
    if (FMenuBar)
        FMenuBar->setGeometry(0, 0, w, mb);
    const int vw = qMax(0, w - vs), vh = qMax(0, h - mb - hs);
    FViewport->setGeometry(0, mb, vw, vh);
    // A hidden bar's position counts as 0, so the client is shown from its edge.
    const int hpos = hs ? FHorzScrollBar->Position() : 0;
    const int vpos = vs ? FVertScrollBar->Position() : 0;
    // The client is the viewport's size or the scrolled range if larger, placed at minus the
    // positions.
    FClient->setGeometry(-hpos, -vpos, qMax(vw, hs ? FHorzScrollBar->Range() : 0), qMax(vh, vs ? FVertScrollBar->Range() : 0));
    FHScroll->setGeometry(0, h - hs, qMax(0, w - vs), hs);
    FVScroll->setGeometry(w - vs, mb, vs, qMax(0, h - mb - hs));
}

void TCustomForm::UpdateScrollBars()
{
    // The viewport is measured before the bars change their visibility; LayoutWindow below resizes
    // it after.
    const int cw = FViewport->width(), ch = FViewport->height();
    // A bar shows only when Visible and its Range exceeds the viewport.
    const bool h = FHorzScrollBar->Visible() && FHorzScrollBar->Range() > cw;
    const bool v = FVertScrollBar->Visible() && FVertScrollBar->Range() > ch;
    FHScroll->setVisible(h);
    FVScroll->setVisible(v);
    // QScrollBar's range is the part that does not fit: Range 1000 in a 384-wide viewport gives
    // 0..616.
    FHScroll->setRange(0, qMax(0, FHorzScrollBar->Range() - cw));
    FVScroll->setRange(0, qMax(0, FVertScrollBar->Range() - ch));
    FHScroll->setSingleStep(FHorzScrollBar->Increment());
    FVScroll->setSingleStep(FVertScrollBar->Increment());
    FHScroll->setTracking(FHorzScrollBar->Tracking());
    FVScroll->setTracking(FVertScrollBar->Tracking());
    FHScroll->setValue(FHorzScrollBar->Position());
    FVScroll->setValue(FVertScrollBar->Position());
    LayoutWindow();
    // The bars may have taken client space: the baseline follows.
    FClientSize = QSize(ClientWidth(), ClientHeight());
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    // FreeNotification lets Notification clear the pointer when the control is freed; focus moves
    // only at run time and only to a control that can take it.
    if (FActiveControl == control)
        return;
    if (FActiveControl)
        FActiveControl->RemoveFreeNotification(this);
    FActiveControl = control;
    if (control) {
        control->FreeNotification(this);
        if (!IsDesigning() && control->CanFocus())
            control->SetFocus();
    }
}

void TCustomForm::SetAutoScroll(bool v) { FAutoScroll = v; }

void TCustomForm::SetBorderIcons(TBorderIcons v)
{
    FBorderIcons = v;
    ApplyWindowFlags();
}

void TCustomForm::SetFormBorderStyle(TFormBorderStyle v)
{
    FBorderStyle = v;
    ApplyWindowFlags();
}

void TCustomForm::SetBorderWidth(int v)
{
    // A negative width is stored as 0.
    FBorderWidth = qMax(0, v);
    Realign();
}

void TCustomForm::SetFormStyle(TFormStyle v)
{
    FFormStyle = v;
    ApplyWindowFlags();
}

void TCustomForm::ApplyWindowFlags()
{
    // On the design surface the form's window stays a plain, reachable
    // window; the values are kept for the designed form.
    if (!FWindow || IsDesigning())
        return;
    // Tool and dialog styles replace these base flags instead of adding to them; the other styles
    // add only to them.
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
    switch (FBorderStyle) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsToolWindow: case bsSizeToolWin: f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case bsDialog: f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    default: f |= Qt::WindowTitleHint; break;
    }
    if (FBorderIcons.Contains(biSystemMenu))
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A dialog gets no minimize or maximize button even when asked for.
    if (FBorderIcons.Contains(biMinimize) && FBorderStyle != bsDialog)
        f |= Qt::WindowMinimizeButtonHint;
    if (FBorderIcons.Contains(biMaximize) && FBorderStyle != bsDialog)
        f |= Qt::WindowMaximizeButtonHint;
    if (FBorderIcons.Contains(biHelp))
        f |= Qt::WindowContextHelpButtonHint;
    if (FFormStyle == fsStayOnTop)
        f |= Qt::WindowStaysOnTopHint;
    // Unchanged flags return early: setWindowFlags hides a visible window, which is shown again
    // below.
    if (FWindow->windowFlags() == f)
        return;
    const bool shown = FWindow->isVisible();
    FWindow->setWindowFlags(f);
    if (shown)
        FWindow->show();
}

void TCustomForm::SetMenu(TMainMenu* menu)
{
    if (FMenu == menu)
        return;
    if (FMenu) {
        FMenu->RemoveChangeListener(FMenuListener);
        FMenu->RemoveFreeNotification(this);
    }
    FMenu = menu;
    FMenuListener = 0;
    if (menu) {
        menu->FreeNotification(this);
        // Any change to the menu rebuilds the bar.
        FMenuListener = menu->AddChangeListener([this] { RebuildMenuBar(); });
    }
    RebuildMenuBar();
}

void TCustomForm::RebuildMenuBar()
{
    if (!FWindow)
        return;
    // Adding or removing the bar changes the client height; only then are Resize and Realign
    // called.
    const int oldClientHeight = ClientHeight();
    if (!FMenu) {
        delete FMenuBar;
        FMenuBar = nullptr;
    } else {
        if (!FMenuBar) {
            FMenuBar = new QMenuBar(FWindow);
            // Kept inside the window rather than in a platform's global menu bar, so its height
            // counts in the layout.
            FMenuBar->setNativeMenuBar(false);
        }
        FMenu->BuildMenuBar(FMenuBar);
        FMenuBar->show();
    }
    LayoutWindow();
    FClientSize = QSize(ClientWidth(), ClientHeight());
    if (ClientHeight() != oldClientHeight) {
        Resize();
        Realign();
    }
}

void TCustomForm::SetPosition(TPosition v) { FPosition = v; }

void TCustomForm::SetWindowState(TWindowState v)
{
    FWindowState = v;
    // The state is always stored; it reaches the window only at run time and while shown, and
    // ApplyVisibility applies it on show.
    if (!FWindow || IsDesigning() || !FWindow->isVisible())
        return;
    switch (v) {
    case wsMinimized: FWindow->showMinimized(); break;
    case wsMaximized: FWindow->showMaximized(); break;
    default: FWindow->showNormal(); break;
    }
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // The menu is already going: its listener is not removed, only forgotten, and the bar goes.
    if (component == FMenu) {
        FMenu = nullptr;
        FMenuListener = 0;
        RebuildMenuBar();
    }
    if (component == FActiveControl)
        FActiveControl = nullptr;
}

// A form on the design surface is always shown.
bool TCustomForm::WidgetShouldShow() const { return FVisible || IsDesigning(); }

void TCustomForm::SetVisible(bool value)
{
    FVisible = value;
    // Before AfterConstruction only recorded.
    if (!FCreated)
        return;
    ApplyVisibility();
}

void TCustomForm::ApplyVisibility()
{
    if (!FWindow)
        return;
    const bool show = WidgetShouldShow();
    // Nothing to do when the window already is as wanted.
    if (show == FWindow->isVisible())
        return;
    if (show) {
        // All four centring positions centre on the primary screen's available area: 1920 by 1040
        // at the origin and a 320 by 240 form give (800, 400).
        if (FPosition == poScreenCenter || FPosition == poDesktopCenter || FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) {
            if (QScreen* s = QGuiApplication::primaryScreen()) {
                const QRect a = s->availableGeometry();
                SetBounds(a.x() + (a.width() - FWidth) / 2, a.y() + (a.height() - FHeight) / 2, FWidth, FHeight);
            }
        }
        FWindow->show();
        // After the show, since SetWindowState does nothing on a hidden window.
        if (!IsDesigning() && FWindowState != wsNormal)
            SetWindowState(FWindowState);
    } else {
        FWindow->hide();
    }
}

void TCustomForm::ApplyText()
{
    if (FWindow)
        FWindow->setWindowTitle(FText);
}

void TCustomForm::ApplyColor()
{
    TWinControl::ApplyColor();
    if (FClient)
        FClient->update();
}

void TCustomForm::ApplyEnabled()
{
    // A form on the design surface keeps taking the designer's input: the
    // value is kept for the designed form.
    if (FWindow)
        FWindow->setEnabled(FEnabled || IsDesigning());
}

void TCustomForm::Close() { TryClose(); }

bool TCustomForm::TryClose()
{
    // A secondary form hides by default and the main form frees; OnClose may change that, and
    // caNone refuses the close.
    TCloseAction action = caHide;
    if (Application && Application->MainForm() == this)
        action = caFree;
    DoClose(action);
    if (action == caNone)
        return false;
    // For the main form every action but caNone ends the application, caHide and caMinimize
    // included.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return true;
    }
    switch (action) {
    // true tells the window the close went through; a minimized form reports it did not.
    case caMinimize:
        if (FWindow)
            FWindow->showMinimized();
        // Still open, only out of the way.
        return false;
    default:
        // A secondary form's close hides it (also for caFree: the owner
        // frees it, nobody else may).
        FVisible = false;
        if (FWindow)
            FWindow->hide();
        break;
    }
    return true;
}

void TCustomForm::DoClose(TCloseAction& action)
{
    if (OnClose)
        OnClose(this, action);
}

int TCustomForm::ShowModal()
{
    // ModalResult is cleared before the modal loop; without Application nothing is shown and 0
    // returned.
    FModalResult = 0;
    if (!Application)
        return 0;
    return Application->ExecuteModal(FWindow);
}

void TCustomForm::SetModalResult(int v)
{
    FModalResult = v;
}

bool TCustomForm::Active() const { return FWindow && FWindow->isActiveWindow(); }

void TCustomForm::SetFocus()
{
    if (FWindow) {
        FWindow->activateWindow();
        FWindow->raise();
    }
}

void TCustomForm::Paint()
{
    // OnPaint is not called on the design surface.
    if (OnPaint && !IsDesigning())
        OnPaint(this);
}

void TCustomForm::PreviewKeyDown(quint16& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TCustomForm::DoShow()
{
    // After the first show, a show event that arrives while the window is hidden is ignored.
    if (FShownOnce && !FWindow->isVisible())
        return;
    if (!FShownOnce) {
        FShownOnce = true;
        // Qt places a new window by its frame only once the show is done;
        // the bounds are applied again then, and from there on the window
        // system's moves and resizes are the form's.
        QTimer::singleShot(0, FWindow, [this] {
            Guard([this] {
                ApplyGeometry();
                FTrackWindow = true;
            });
        });
    }
    // Each show updates the bars, since the viewport now has its real size.
    UpdateScrollBars();
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

void TCustomForm::Activate()
{
    if (OnActivate)
        OnActivate(this);
}

void TCustomForm::Deactivate()
{
    if (OnDeactivate)
        OnDeactivate(this);
}

const TClassInfo* TForm::StaticClass()
{
    static const TTypeInfo* borderIcons = MakeSetType("TBorderIcons", MakeEnumType("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}));
    // From 0 up, as SetBorderWidth clamps.
    static const TTypeInfo* borderWidth = MakeIntegerType("TBorderWidth", 0, INT32_MAX);
    static const TTypeInfo* formStyle = MakeEnumType("TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"});
    static const TTypeInfo* position = MakeEnumType("TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"});
    static const TTypeInfo* windowState = MakeEnumType("TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"});
    static const TTypeInfo* scrollBar = MakeClassType("TControlScrollBar", &TControlScrollBar::StaticClass);
    static const TTypeInfo* icon = MakeClassType("TIcon", &TIcon::StaticClass);
    // Built once; each property is published by name with the getter and setter it reads and
    // writes through.
    static const TClassInfo info(QStringLiteral("TForm"), TCustomForm::StaticClass(), &FdConstruct<TForm>, [] {
        return std::vector<TPropInfo>{
            ObjProp("ActiveControl", ti::TWinControl(), &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl),
            OrdProp("Align", ti::TAlign(), &TControl::Align, &TControl::SetAlign),
            OrdProp("Anchors", ti::TAnchors(), &TControl::Anchors, &TControl::SetAnchors),
            OrdProp("AutoScroll", TypeInfo_Boolean(), &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll),
            OrdProp("BorderIcons", borderIcons, &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons),
            OrdProp("BorderStyle", ti::TFormBorderStyle(), &TCustomForm::FormBorderStyle, &TCustomForm::SetFormBorderStyle),
            OrdProp("BorderWidth", borderWidth, &TCustomForm::BorderWidth, &TCustomForm::SetBorderWidth),
            StrProp("Caption", TypeInfo_TCaption(), &TControl::Caption, &TControl::SetCaption),
            OrdProp("ClientHeight", TypeInfo_Integer(), &TControl::ClientHeight, &TControl::SetClientHeight),
            OrdProp("ClientWidth", TypeInfo_Integer(), &TControl::ClientWidth, &TControl::SetClientWidth),
            OrdProp("Color", ti::TColor(), &TControl::Color, &TControl::SetColor),
            ObjProp("Constraints", ti::TSizeConstraints(), &TControl::Constraints, &TControl::SetConstraints),
            OrdProp("Enabled", TypeInfo_Boolean(), &TControl::Enabled, &TControl::SetEnabled),
            publish::Font(),
            OrdProp("FormStyle", formStyle, &TCustomForm::FormStyle, &TCustomForm::SetFormStyle),
            ObjProp("HorzScrollBar", scrollBar, &TCustomForm::HorzScrollBar, &TCustomForm::SetHorzScrollBar),
            ObjProp("Icon", icon, &TCustomForm::Icon, &TCustomForm::SetIcon),
            OrdProp("KeyPreview", TypeInfo_Boolean(), &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview),
            ObjProp("Menu", ti::TMainMenu(), &TCustomForm::Menu, &TCustomForm::SetMenu),
            OrdProp("ParentFont", TypeInfo_Boolean(), &TControl::ParentFont, &TControl::SetParentFont),
            ObjProp("PopupMenu", ti::TPopupMenu(), &TControl::PopupMenu, &TControl::SetPopupMenu),
            OrdProp("Position", position, &TCustomForm::Position, &TCustomForm::SetPosition),
            OrdProp("ShowHint", TypeInfo_Boolean(), &TControl::ShowHint, &TControl::SetShowHint),
            ObjProp("VertScrollBar", scrollBar, &TCustomForm::VertScrollBar, &TCustomForm::SetVertScrollBar),
            OrdProp("Visible", TypeInfo_Boolean(), &TControl::Visible, &TControl::SetVisible),
            OrdProp("WindowState", windowState, &TCustomForm::WindowState, &TCustomForm::SetWindowState),
            EventProp("OnActivate", TypeInfo_TNotifyEvent(), &TCustomForm::OnActivate),
            EventProp("OnClick", TypeInfo_TNotifyEvent(), &TControl::OnClick),
            EventProp("OnClose", ti::TCloseEvent(), &TCustomForm::OnClose),
            EventProp("OnCreate", TypeInfo_TNotifyEvent(), &TCustomForm::OnCreate),
            EventProp("OnDblClick", TypeInfo_TNotifyEvent(), &TControl::OnDblClick),
            EventProp("OnDestroy", TypeInfo_TNotifyEvent(), &TCustomForm::OnDestroy),
            EventProp("OnKeyDown", ti::TKeyEvent(), &TWinControl::OnKeyDown),
            EventProp("OnKeyPress", ti::TKeyPressEvent(), &TWinControl::OnKeyPress),
            EventProp("OnKeyUp", ti::TKeyEvent(), &TWinControl::OnKeyUp),
            EventProp("OnMouseDown", ti::TMouseEvent(), &TControl::OnMouseDown),
            EventProp("OnMouseMove", ti::TMouseMoveEvent(), &TControl::OnMouseMove),
            EventProp("OnMouseUp", ti::TMouseEvent(), &TControl::OnMouseUp),
            EventProp("OnPaint", TypeInfo_TNotifyEvent(), &TCustomForm::OnPaint),
            EventProp("OnResize", TypeInfo_TNotifyEvent(), &TControl::OnResize),
            EventProp("OnShow", TypeInfo_TNotifyEvent(), &TCustomForm::OnShow)};
    });
    return &info;
}

// TForm adds nothing to TCustomForm beyond the published class info.
TForm::TForm(TComponent* owner) : TCustomForm(owner) {}

// Forms, the application object with its message hook, mouse capture,
// exception handling, idle update of actions and the modal-dialog seam.
#pragma once

#include "platform/controls.h"
#include "platform/menus.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>

class QMenuBar;
class QScrollBar;
class TCustomForm;

// Message numbers of the message records the hook sees.
enum : quint32 {
    WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
    WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209, WM_MOUSEWHEEL = 0x020A,
    // The extra buttons (back, forward, ...): the high word of WParam says
    // which, XBUTTON1 for back, XBUTTON2 for forward, further ones counting
    // on from there.
    WM_XBUTTONDOWN = 0x020B, WM_XBUTTONUP = 0x020C, WM_XBUTTONDBLCLK = 0x020D
};
enum : quint32 {
    MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08, MK_MBUTTON = 0x10,
    MK_XBUTTON1 = 0x20, MK_XBUTTON2 = 0x40
};
enum : quint16 { XBUTTON1 = 1, XBUTTON2 = 2 };
inline quint16 XButtonOf(quintptr wParam) { return quint16(quint32(wParam) >> 16); }

// A message as the application's hook sees it. Window is the widget the
// message is addressed to: a control's widget (its window) when the event
// arrived at an inner part of one.
struct TMsg {
    QWidget* Window = nullptr;
    quint32 Message = 0;
    quintptr WParam = 0;
    qintptr LParam = 0;
    QPoint Pt;  // cursor position on the screen
};
inline qintptr MakeLParam(int x, int y) { return qintptr(quint32(quint16(x)) | (quint32(quint16(y)) << 16)); }
inline int LParamX(qintptr l) { return qint16(quint16(quint32(l) & 0xFFFF)); }
inline int LParamY(qintptr l) { return qint16(quint16(quint32(l) >> 16)); }

using TMessageEvent = std::function<void(TMsg& msg, bool& handled)>;
using TExceptionEvent = std::function<void(TObject* sender, const Exception& e)>;

enum TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };
enum TScrollBarKind { sbHorizontal, sbVertical };

// The scrolling settings of one edge of a form.
class TControlScrollBar : public TPersistent {
    FD_CLASS(TControlScrollBar)
public:
    explicit TControlScrollBar(TScrollBarKind kind) : FKind(kind) {}
    TScrollBarKind Kind() const { return FKind; }
    int ButtonSize() const { return FButtonSize; }
    void SetButtonSize(int v) { FButtonSize = v; Changed(); }
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { FColor = v; FParentColor = false; Changed(); }
    int Increment() const { return FIncrement; }
    void SetIncrement(int v) { FIncrement = v; Changed(); }
    int Margin() const { return FMargin; }
    void SetMargin(int v) { FMargin = v; Changed(); }
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool v) { FParentColor = v; if (v) FColor = clBtnHighlight; Changed(); }
    int Position() const { return FPosition; }
    void SetPosition(int v);
    int Range() const { return FRange; }
    void SetRange(int v) { FRange = qMax(0, v); Changed(); }
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool v) { FSmooth = v; Changed(); }
    int Size() const { return FSize; }
    void SetSize(int v) { FSize = v; Changed(); }
    TScrollBarStyle Style() const { return FStyle; }
    void SetStyle(TScrollBarStyle v) { FStyle = v; Changed(); }
    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int v) { FThumbSize = v; Changed(); }
    bool Tracking() const { return FTracking; }
    void SetTracking(bool v) { FTracking = v; Changed(); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v) { FVisible = v; Changed(); }
    void Assign(TPersistent* source) override;
    TNotifyEvent OnChange;

private:
    void Changed();
    TScrollBarKind FKind;
    int FButtonSize = 0;
    TColor FColor = clBtnHighlight;
    int FIncrement = 8;
    int FMargin = 0;
    bool FParentColor = true;
    int FPosition = 0;
    int FRange = 0;
    bool FSmooth = false;
    int FSize = 0;
    TScrollBarStyle FStyle = ssRegular;
    int FThumbSize = 0;
    bool FTracking = false;
    bool FVisible = true;
};

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

class TFormWindow;
class TFormClient;

class TCustomForm : public TWinControl {
    FD_CLASS(TCustomForm)
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    // Fires OnCreate (an exception there is reported and the form is still
    // created), then shows the form when it is visible.
    void AfterConstruction() override;

    QWidget* ClientWidget() const override;
    // The client area: the window without its frame, menu bar and scroll
    // bars.
    int ClientWidth() const override;
    int ClientHeight() const override;
    // What lies around the client area is added to the client size asked
    // for, also when the form is smaller than its frame (and so reads a
    // client size of 0).
    void SetClientWidth(int v) override;
    void SetClientHeight(int v) override;
    void SetBounds(int left, int top, int width, int height) override;
    // A top-level form is never larger than the available desktop
    // (MaxWindowSize), as window systems keep top-level windows; its
    // controls keep the control range.
    QSize MaxExtent() const override;

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool v);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons v);
    TFormBorderStyle FormBorderStyle() const { return FBorderStyle; }
    void SetFormBorderStyle(TFormBorderStyle v);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int v);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle v);
    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    void SetHorzScrollBar(TControlScrollBar* v) { FHorzScrollBar->Assign(v); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    void SetVertScrollBar(TControlScrollBar* v) { FVertScrollBar->Assign(v); }
    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(TIcon* v) { FIcon->Assign(v); }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool v) { FKeyPreview = v; }
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* menu);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition v);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState v);
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool v) { FDoubleBuffered = v; }
    QMenuBar* MenuBar() const { return FMenuBar; }

    void SetVisible(bool value) override;
    void Close();
    // Close, telling whether the form went: it hid or ended the
    // application, rather than refused (caNone) or only minimised.
    bool TryClose();
    // Runs the form as a modal dialog through the application's seam.
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int v);
    bool Active() const;
    void SetFocus() override;
    TCanvas* Canvas() { return &FCanvas; }
    virtual void Paint();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;

    // Fires OnDestroy once. A form class whose destruction handler must run
    // before its own destructor's steps calls it first thing.
    void DoDestroy();

    // Key preview: the application calls this before the focused control
    // sees the key; a key set to 0 is not passed on.
    void PreviewKeyDown(quint16& key, TShiftState shift);

protected:
    friend class TFormWindow;
    friend class TFormClient;
    friend class TApplication;
    void Notification(TComponent* component, TOperation operation) override;
    void ApplyGeometry() override;
    void ApplyVisibility() override;
    void ApplyText() override;
    void ApplyColor() override;
    void ApplyEnabled() override;
    bool WidgetShouldShow() const override;
    // A form taken off a parent is a window again.
    QWidget* ParkingWidget() const override { return nullptr; }
    // Called by the window when the window system moved, resized or framed
    // it.
    void WindowGeometryChanged();
    // The window system framed the window anew (it tells the frame only
    // after it has shown the window) and the client area changed with it;
    // the controls have followed already.
    virtual void WindowFramed() {}
    void LayoutWindow();
    QSize FrameExtra() const;
    // The frame, the menu bar and the scroll bars: the outer size less the
    // client size.
    QSize NonClientSize() const;
    void ApplyWindowFlags();
    void RebuildMenuBar();
    void UpdateScrollBars();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    virtual void Activate();
    virtual void Deactivate();

    TFormWindow* FWindow = nullptr;
    QWidget* FViewport = nullptr;
    TFormClient* FClient = nullptr;
    QMenuBar* FMenuBar = nullptr;
    QScrollBar* FHScroll = nullptr;
    QScrollBar* FVScroll = nullptr;
    TCanvas FCanvas;
    TWinControl* FActiveControl = nullptr;
    bool FAutoScroll = true;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormBorderStyle FBorderStyle = bsSizeable;
    int FBorderWidth = 0;
    TFormStyle FFormStyle = fsNormal;
    std::unique_ptr<TControlScrollBar> FHorzScrollBar;
    std::unique_ptr<TControlScrollBar> FVertScrollBar;
    std::unique_ptr<TIcon> FIcon;
    bool FKeyPreview = false;
    TMainMenu* FMenu = nullptr;
    int FMenuListener = 0;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    bool FDoubleBuffered = false;
    int FModalResult = 0;
    bool FCreated = false;
    bool FSyncingFromWindow = false;
    bool FSettingBounds = false;
    // The client size the controls were last placed for, and the window
    // system's frame as last seen.
    QSize FClientSize;
    QSize FFrameSeen;
    bool FShownOnce = false;
    bool FDestroyFired = false;
    bool FTrackWindow = false;
};

class TForm : public TCustomForm {
    FD_CLASS(TForm)
public:
    explicit TForm(TComponent* owner);
};

// Keeps the cursor for the whole application and the list of forms.
class TScreen {
public:
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    TCustomForm* ActiveForm() const;
    QStringList Fonts() const;
    int FormCount() const { return int(FForms.size()); }
    TCustomForm* Forms(int index) const { return FForms.at(size_t(index)); }
    int Width() const;
    int Height() const;

private:
    friend class TCustomForm;
    TCursor FCursor = crDefault;
    std::vector<TCustomForm*> FForms;
};

extern TScreen* Screen;

// An action with an execute handler; the application disables, at each
// idle update, every enabled action that has none.
class TAction : public QAction {
    Q_OBJECT
public:
    explicit TAction(QObject* parent = nullptr);
    ~TAction() override;
    QString Category;
    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;
    // Runs the execute handler through the exception guard.
    bool Execute();
};

class TApplicationFilter;
class QMouseEvent;
class QKeyEvent;

class TApplication : public TComponent {
    FD_CLASS(TApplication)
public:
    // The QApplication must exist already.
    TApplication();
    ~TApplication() override;

    TCustomForm* MainForm() const { return FMainForm; }
    void SetMainForm(TCustomForm* form) { FMainForm = form; }
    // Creates a form owned by the application and records it in ref before
    // its creation events run; the first form created becomes the main form.
    template <class T>
    void CreateForm(T*& ref)
    {
        T* form = new T(this);
        ref = form;
        if (!FMainForm)
            FMainForm = form;
        form->AfterConstruction();
    }
    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    void ProcessMessages();

    // The application-wide message hook.
    TMessageEvent OnMessage;
    // Shows exceptions that reach the application; tests install their own.
    TExceptionEvent OnException;
    void HandleException(const Exception& e);
    void ShowException(const Exception& e);

    // The modal seam: every modal dialog (a QDialog or a platform form's
    // window) runs through ExecuteModal. A test installs ModalRunner to
    // script the dialog instead of running a nested loop.
    std::function<int(QWidget* dialog)> ModalRunner;
    int ExecuteModal(QWidget* dialog);
    // Message boxes go through the same seam.
    int MessageBox(const QString& text, const QString& caption, int buttons = 0);

    // Mouse capture: while set, the application's mouse events go to the
    // capturing control.
    TControl* Capture() const { return FCapture; }
    void SetCapture(TControl* control);
    void ReleaseCapture(TControl* control = nullptr);

    // Where the mouse was at the last mouse event the application saw.
    QPoint CursorPos() const { return FCursorPos; }
    void SetCursorPos(const QPoint& p) { FCursorPos = p; }

    // Sends a mouse message straight to a window: the hook does not see it.
    void SendMouseMessage(QWidget* window, quint32 message, quintptr wParam, qintptr lParam);

    // Idle update of the actions.
    void UpdateActions();
    void RegisterAction(TAction* action);
    void UnregisterAction(TAction* action);

    TCustomForm* ActiveForm() const;
    QString Title;

    // Called by the Qt application for every event before it is delivered;
    // true drops the event. Runs the message hook, mouse capture and key
    // preview.
    bool PreprocessEvent(QObject* receiver, QEvent* event);
    // The window a message to this widget is addressed to: the nearest
    // platform window around it, else the widget itself.
    static QWidget* WindowOf(QWidget* widget);
    // Qt hands an input event that a widget ignores on to the widget's
    // parents; a control reacts only to input addressed to it. These track
    // the receiver each input event was addressed to while it is delivered.
    void BeginDelivery(QObject* receiver) { FDeliveries.push_back(receiver); }
    void EndDelivery() { FDeliveries.pop_back(); }
    QObject* DeliveryReceiver() const { return FDeliveries.empty() ? nullptr : FDeliveries.back(); }

private:
    friend class TApplicationFilter;
    bool PreprocessMouse(QWidget* receiver, QMouseEvent* event);
    bool PreprocessKey(QWidget* receiver, QKeyEvent* event);
    std::vector<QEvent*> FPassing;
    std::vector<QObject*> FDeliveries;
    TCustomForm* FMainForm = nullptr;
    TApplicationFilter* FFilter = nullptr;
    TControl* FCapture = nullptr;
    QPoint FCursorPos;
    bool FTerminated = false;
    std::vector<TAction*> FActions;
    QMetaObject::Connection FIdle;
};

extern TApplication* Application;

// The Qt application of the program: hands every event to the platform's
// application object first, and keeps exceptions from unwinding through Qt.
class TQtApplication : public QApplication {
public:
    TQtApplication(int& argc, char** argv);
    // Frees ControlWidgetHome while Qt can still free widgets.
    ~TQtApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;
};

// A platform window's handle: the widget children are placed on.
QWidget* HandleOf(TControl* control);

// Forms-related type information.
namespace ti {
const TTypeInfo* TCloseEvent();
}

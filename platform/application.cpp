// The application object and the screen: the event loop with its modal seam,
// message boxes, the exception handler, actions and the input preprocessing.
#include "platform/forms.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

// Set by the TApplication constructor, and cleared by its destructor only while that object is
// still current; code in this file tests it for null, so events and actions met with no
// application object skip its handling.
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

// A windowed control answers with its client widget, any other control with its own widget, and a
// null control with null.
QWidget* HandleOf(TControl* control)
{
    if (!control)
        return nullptr;
    if (auto* wc = dynamic_cast<TWinControl*>(control))
        return wc->ClientWidget();
    return control->Widget();
}

// ---------------------------------------------------------------- TScreen

void TScreen::SetCursor(TCursor cursor)
{
    // Leaving early on an unchanged cursor keeps repeated calls from touching Qt's override stack.
    if (FCursor == cursor)
        return;
    // Unwinds every stacked override, not just one, so the stack holds at most the cursor set
    // here; crDefault leaves it empty and each widget shows its own cursor.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    FCursor = cursor;
    if (cursor != crDefault)
        QApplication::setOverrideCursor(CursorToQCursor(cursor));
}

TCustomForm* TScreen::ActiveForm() const
{
    // Null when no window of the application is active or when the active window belongs to no
    // form.
    QWidget* w = QApplication::activeWindow();
    return w ? dynamic_cast<TCustomForm*>(TControl::ControlOfWidget(w)) : nullptr;
}

QStringList TScreen::Fonts() const { return QFontDatabase::families(); }

int TScreen::Width() const
{
    // 0 when there is no primary screen.
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int TScreen::Height() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

// ---------------------------------------------------------------- TAction

TAction::TAction(QObject* parent) : QAction(parent)
{
    // Triggering, whether from a menu, button or shortcut, goes through Execute; an action built
    // before the application object exists is never registered, so UpdateActions never sees it.
    connect(this, &QAction::triggered, this, [this] { Execute(); });
    if (Application)
        Application->RegisterAction(this);
}

TAction::~TAction()
{
    if (Application)
        Application->UnregisterAction(this);
}

bool TAction::Execute()
{
    // Returns false only when no handler is attached.
    if (!OnExecute)
        return false;
    Guard([this] { OnExecute(nullptr); });
    return true;
}

// ---------------------------------------------------------------- TQtApplication

TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {
QPointer<QWidget>& WidgetHome()
{
    // Built on first use; the QPointer turns null if the widget is deleted elsewhere, which lets
    // ControlWidgetHome make a new one.
    static QPointer<QWidget> home;
    return home;
}
}  // namespace

QWidget* ControlWidgetHome()
{
    // A parentless holder widget, created lazily and again after deletion, kept until the
    // TQtApplication destructor deletes it.
    QPointer<QWidget>& home = WidgetHome();
    if (!home) {
        home = new QWidget;
        home->setObjectName(QStringLiteral("ControlWidgetHome"));
    }
    return home;
}

// Deletes the holder before QApplication's own teardown; data() is null if it was never made, and
// deleting null does nothing.
TQtApplication::~TQtApplication() { delete WidgetHome().data(); }

// Every event passes here: preprocessing may consume it first; input events to widgets are then
// delivered between BeginDelivery and EndDelivery; any exception is reported by
// HandleGuardedException and the event counts as handled instead of leaving Qt's loop.
bool TQtApplication::notify(QObject* receiver, QEvent* event)
{
    bool input = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::Wheel:
    case QEvent::ContextMenu:
        // Wheel and context-menu events get the delivery bracket too, though PreprocessEvent
        // offers them to no handler.
        input = Application && receiver->isWidgetType();
        break;
    default:
        break;
    }
    try {
        if (Application && Application->PreprocessEvent(receiver, event))
            return true;
        if (!input)
            return QApplication::notify(receiver, event);
        // Kept in a local so EndDelivery reaches the object that got BeginDelivery, even if the
        // global changes during delivery.
        TApplication* app = Application;
        app->BeginDelivery(receiver);
        bool result = false;
        try {
            result = QApplication::notify(receiver, event);
        } catch (...) {
            app->EndDelivery();
            throw;
        }
        app->EndDelivery();
        return result;
    } catch (...) {
        HandleGuardedException();
        return true;
    }
}

// ---------------------------------------------------------------- TApplication

const TClassInfo* TApplication::StaticClass()
{
    // Built once on first call; every call returns the same pointer.
    static const TClassInfo info(QStringLiteral("TApplication"), TComponent::StaticClass(), nullptr, {});
    return &info;
}

TApplication::TApplication() : TComponent(nullptr)
{
    // Becomes the current Application and creates the Screen only when none exists.
    Application = this;
    if (!Screen)
        Screen = new TScreen;
    Title = QStringLiteral("Form designer");
    if (qApp) {
        // With closing the last window no longer quitting, only Terminate ends Run.
        QApplication::setQuitOnLastWindowClosed(false);
        if (auto* d = QAbstractEventDispatcher::instance(qApp->thread()))
            FIdle = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, qApp, [this] { UpdateActions(); });
    }
}

TApplication::~TApplication()
{
    // Cut first, so the idle hook cannot call into this object once teardown begins.
    QObject::disconnect(FIdle);
    // Forms owned by the application go while the application still exists.
    DestroyComponents();
    if (Application == this)
        Application = nullptr;
    // The Screen is deleted by whichever application object is destroyed, including one that
    // created none.
    delete Screen;
    Screen = nullptr;
}

void TApplication::Run()
{
    if (FMainForm) {
        FMainForm->SetVisible(true);
    }
    // Clears a Terminate left from an earlier run; the nested modal loops in ExecuteModal watch
    // this same flag.
    FTerminated = false;
    if (!FTerminated)
        QApplication::exec();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Ends the message loop and nothing else. Qt's quit would first try to
    // close every window, and any window that stays would cancel it; the
    // windows go when their owners free them after the loop.
    QCoreApplication::exit(0);
}

// Handles pending events once and returns without waiting for more.
void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::HandleException(const Exception& e)
{
    // An OnException handler replaces the message box entirely.
    if (OnException)
        OnException(this, e);
    else
        ShowException(e);
}

void TApplication::ShowException(const Exception& e)
{
    MessageBox(e.Message(), Title, QMessageBox::Ok);
}

int TApplication::ExecuteModal(QWidget* dialog)
{
    if (!dialog)
        return 0;
    // When set, ModalRunner takes over every modal display, message boxes included, and its return
    // is the result.
    if (ModalRunner)
        return ModalRunner(dialog);
    if (auto* d = qobject_cast<QDialog*>(dialog))
        return d->exec();
    // A platform form shown modally: a nested loop until it closes or gets
    // a modal result.
    TCustomForm* form = dynamic_cast<TCustomForm*>(TControl::ControlOfWidget(dialog));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    QEventLoop loop;
    // Waits for events rather than spinning, and leaves when the window hides, its form gets a
    // nonzero ModalResult, or Terminate is called; a widget without a form ends only by hiding.
    while (dialog->isVisible() && (!form || form->ModalResult() == 0) && !FTerminated)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    dialog->setWindowModality(Qt::NonModal);
    const int result = form ? form->ModalResult() : 0;
    dialog->hide();
    // A close with no result reads as 2: a form closed from its title bar has ModalResult 0 and
    // returns 2, while a ModalResult of 1 returns 1.
    return result == 0 ? 2 : result;
}

int TApplication::MessageBox(const QString& text, const QString& caption, int buttons)
{
    // buttons is a mask of QMessageBox standard buttons, 0 meaning Ok alone; going through
    // ExecuteModal lets ModalRunner answer boxes too.
    QMessageBox box(QMessageBox::Warning, caption, text,
                    buttons ? QMessageBox::StandardButtons(buttons) : QMessageBox::StandardButtons(QMessageBox::Ok));
    return ExecuteModal(&box);
}

// Only records the control; PreprocessMouse reroutes mouse messages to it.
void TApplication::SetCapture(TControl* control) { FCapture = control; }

void TApplication::ReleaseCapture(TControl* control)
{
    // Null releases any capture; a control releases only its own, so a late release cannot cancel
    // another control's capture.
    if (!control || FCapture == control)
        FCapture = nullptr;
}

void TApplication::RegisterAction(TAction* action) { FActions.push_back(action); }

void TApplication::UnregisterAction(TAction* action)
{
    // Removes every copy, should an action be registered twice.
    FActions.erase(std::remove(FActions.begin(), FActions.end(), action), FActions.end());
}

void TApplication::UpdateActions()
{
    // An action with OnUpdate sets its own state; one with neither OnUpdate nor OnExecute is
    // disabled; one with OnExecute alone keeps its state.
    for (TAction* a : FActions) {
        if (a->OnUpdate)
            Guard([a] { a->OnUpdate(nullptr); });
        else if (a->isEnabled() && !a->OnExecute)
            a->setEnabled(false);
    }
}

TCustomForm* TApplication::ActiveForm() const { return Screen ? Screen->ActiveForm() : nullptr; }

QWidget* TApplication::WindowOf(QWidget* widget)
{
    // Walks up to the nearest widget owned by a control: a windowed control maps to its handle
    // widget, a non-windowed one to that widget; with no control above, the widget itself comes
    // back.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (TControl* c = TControl::ControlOfWidget(w))
            return c->IsWindowed() ? HandleOf(c) : w;
    return widget;
}

namespace {
// The extra buttons in Qt's order: BackButton is XBUTTON1, ForwardButton
// XBUTTON2, and so on.
quint16 XButtonNumber(Qt::MouseButton button)
{
    quint16 n = XBUTTON1;
    // BackButton gives XBUTTON1 and the next bit XBUTTON1 + 1; b runs out at MaxMouseButton or
    // shifts to 0, so a non-extra button returns 0.
    for (quint32 b = Qt::BackButton; b && b <= Qt::MaxMouseButton; b <<= 1, ++n)
        if (b == quint32(button))
            return n;
    return 0;
}

Qt::MouseButton XButtonFromNumber(quint16 n)
{
    // The inverse of XButtonNumber; the upper bound keeps the shift inside 32 bits, and numbers
    // out of range or above MaxMouseButton give NoButton.
    const quint32 b = n >= XBUTTON1 && n < XBUTTON1 + 25 ? quint32(Qt::BackButton) << (n - XBUTTON1) : 0;
    return b && b <= quint32(Qt::MaxMouseButton) ? Qt::MouseButton(b) : Qt::NoButton;
}

quint32 MouseMessage(QEvent::Type type, Qt::MouseButton button)
{
    // Each button's up and double-click messages follow its down message by 1 and 2; buttons other
    // than left, right and middle share the extra-button messages.
    quint32 first;
    switch (button) {
    case Qt::LeftButton: first = WM_LBUTTONDOWN; break;
    case Qt::RightButton: first = WM_RBUTTONDOWN; break;
    case Qt::MiddleButton: first = WM_MBUTTONDOWN; break;
    default: first = WM_XBUTTONDOWN; break;
    }
    switch (type) {
    case QEvent::MouseButtonPress: return first;
    case QEvent::MouseButtonRelease: return first + 1;
    case QEvent::MouseButtonDblClick: return first + 2;
    default: return WM_MOUSEMOVE;
    }
}

quintptr KeyState(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    // Only held buttons, Shift and Control are carried, as MK_ flags; Alt is lost.
    quintptr s = 0;
    if (buttons & Qt::LeftButton) s |= MK_LBUTTON;
    if (buttons & Qt::RightButton) s |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) s |= MK_MBUTTON;
    if (buttons & Qt::BackButton) s |= MK_XBUTTON1;
    if (buttons & Qt::ForwardButton) s |= MK_XBUTTON2;
    if (mods & Qt::ShiftModifier) s |= MK_SHIFT;
    if (mods & Qt::ControlModifier) s |= MK_CONTROL;
    if (type != QEvent::MouseMove)
        s |= quintptr(XButtonNumber(button)) << 16;
    return s;
}
}  // namespace

bool TApplication::PreprocessEvent(QObject* receiver, QEvent* event)
{
    // Messages the application sends on itself reach their window directly.
    if (std::find(FPassing.begin(), FPassing.end(), event) != FPassing.end())
        return false;
    // Only mouse and key events to widgets are offered to OnMessage; false lets Qt deliver an
    // event untouched.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!receiver->isWidgetType())
            return false;
        return PreprocessMouse(static_cast<QWidget*>(receiver), static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!receiver->isWidgetType())
            return false;
        return PreprocessKey(static_cast<QWidget*>(receiver), static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool TApplication::PreprocessMouse(QWidget* receiver, QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    // Remembered as the point of later key messages.
    FCursorPos = global;
    // Where the event would go on its own; the test below compares against it to tell whether
    // OnMessage changed anything.
    QWidget* natural = WindowOf(receiver);
    QWidget* window = natural;
    // A press on another top-level window ends the capture: the user went
    // on to work elsewhere, and a captured control must not swallow clicks
    // on the rest of the application.
    if (FCapture && event->type() == QEvent::MouseButtonPress && FCapture->Widget() &&
        receiver->window() != FCapture->Widget()->window())
        FCapture = nullptr;
    // While a live control holds the capture, the message goes to its window with coordinates
    // mapped there, even when the pointer is over another widget.
    if (FCapture && FCapture->Widget() && !FCapture->IsDestroying())
        window = HandleOf(FCapture);
    TMsg msg;
    msg.Window = window;
    msg.Message = MouseMessage(event->type(), event->button());
    msg.WParam = KeyState(event->type(), event->button(), event->buttons(), event->modifiers());
    const QPoint local = window->mapFromGlobal(global);
    msg.LParam = MakeLParam(local.x(), local.y());
    msg.Pt = global;
    const quint32 original = msg.Message;
    bool handled = false;
    if (OnMessage) {
        try {
            OnMessage(msg, handled);
        } catch (...) {
            // Reported; the message is not dispatched.
            HandleGuardedException();
            return true;
        }
    }
    if (handled)
        return true;
    // Nothing changed: Qt delivers the original event as it is.
    if (msg.Message == original && msg.Window == natural)
        return false;
    // A handler that cleared the window swallows the event.
    if (!msg.Window)
        return true;
    // A changed message or target is sent as a new event, and the original is consumed.
    SendMouseMessage(msg.Window, msg.Message, msg.WParam, msg.LParam);
    return true;
}

bool TApplication::PreprocessKey(QWidget* receiver, QKeyEvent* event)
{
    // Kept in a variable because PreviewKeyDown may change it below.
    quint16 key = QtKeyToVirtualKey(event->key());
    TMsg msg;
    msg.Window = WindowOf(receiver);
    msg.Message = event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
    msg.WParam = key;
    // Key events carry no position; the point is the last one PreprocessMouse saw.
    msg.Pt = FCursorPos;
    bool handled = false;
    if (OnMessage) {
        try {
            OnMessage(msg, handled);
        } catch (...) {
            HandleGuardedException();
            return true;
        }
    }
    if (handled)
        return true;
    // Only key-down goes on to the preview; releases return to Qt after OnMessage.
    if (event->type() != QEvent::KeyPress)
        return false;
    // Key preview: the form sees the key before its focused control.
    auto* form = dynamic_cast<TCustomForm*>(TControl::ControlOfWidget(receiver->window()));
    // A form that has the focus itself sees the key as its own key-down,
    // except in design state, where its own handlers stay silent.
    if (form && form->KeyPreview() && !form->IsDestroying() &&
        (TControl::FromWidget(receiver) != form || form->IsDesigning())) {
        // PreviewKeyDown consumes a key by setting it to 0; then the event is dropped, otherwise
        // Qt delivers it to the focused control.
        bool drop = false;
        Guard([&] {
            form->PreviewKeyDown(key, ShiftStateFromQt(event->modifiers()));
            drop = key == 0;
        });
        return drop;
    }
    return false;
}

// Rebuilds a Qt mouse event from a message triple and delivers it synchronously.
void TApplication::SendMouseMessage(QWidget* window, quint32 message, quintptr wParam, qintptr lParam)
{
    if (!window)
        return;
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (message) {
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::LeftButton; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
    case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; break;
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::RightButton; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::RightButton; break;
    case WM_RBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::RightButton; break;
    case WM_MBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::MiddleButton; break;
    case WM_MBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::MiddleButton; break;
    case WM_MBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::MiddleButton; break;
    // The extra-button number comes from wParam; a number outside the extra buttons gives
    // NoButton, which stops the send below.
    case WM_XBUTTONDOWN: type = QEvent::MouseButtonPress; button = XButtonFromNumber(XButtonOf(wParam)); break;
    case WM_XBUTTONUP: type = QEvent::MouseButtonRelease; button = XButtonFromNumber(XButtonOf(wParam)); break;
    case WM_XBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = XButtonFromNumber(XButtonOf(wParam)); break;
    default: break;
    }
    // An extra button that names no button is no message.
    if (type != QEvent::MouseMove && button == Qt::NoButton)
        return;
    Qt::MouseButtons buttons;
    if (wParam & MK_LBUTTON) buttons |= Qt::LeftButton;
    if (wParam & MK_RBUTTON) buttons |= Qt::RightButton;
    if (wParam & MK_MBUTTON) buttons |= Qt::MiddleButton;
    if (wParam & MK_XBUTTON1) buttons |= Qt::BackButton;
    if (wParam & MK_XBUTTON2) buttons |= Qt::ForwardButton;
    // The held-button mask is made to match the event: a press includes its button and a release
    // excludes it.
    if (type == QEvent::MouseButtonPress)
        buttons |= button;
    if (type == QEvent::MouseButtonRelease)
        buttons &= ~button;
    Qt::KeyboardModifiers mods;
    if (wParam & MK_SHIFT) mods |= Qt::ShiftModifier;
    if (wParam & MK_CONTROL) mods |= Qt::ControlModifier;
    // lParam holds coordinates in window; the global point is derived from them.
    const QPointF local(LParamX(lParam), LParamY(lParam));
    QMouseEvent ev(type, local, window->mapToGlobal(local), button, buttons, mods);
    // Listed in FPassing during the send so PreprocessEvent lets it through instead of offering it
    // to OnMessage again; popping on both paths leaves no pointer to this stack event behind.
    FPassing.push_back(&ev);
    try {
        QCoreApplication::sendEvent(window, &ev);
    } catch (...) {
        FPassing.pop_back();
        throw;
    }
    FPassing.pop_back();
}

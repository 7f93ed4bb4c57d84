/*
 * Runs a seeded random-input session against the designer. Every action table is gathered into one
 * weighted table, and each step draws an action from the seed's SplitMix stream, runs it and
 * settles the event loop. It then checks invariants about the designer, its stretch handle, the
 * inspector and the palette. The first broken invariant ends the run and becomes a report with the
 * seed, the latest log lines and an environment line to replay it. The same log is also kept in
 * fixed buffers, written with write() from a signal handler, the sanitizer death callback or a
 * watchdog thread that ends a hung run.
 */
#include "random/RandomInput.h"
#include "inspectorparts.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "platform/forms.h"
#include "platform/menus.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QDateTime>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Set under GCC's AddressSanitizer, or Clang's address or undefined-behavior sanitizer, so that
// Run can register the death callback.
#define FD_HAS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define FD_HAS_SANITIZER 1
#endif
#endif
#ifdef FD_HAS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// ---------------------------------------------------------------- crash report
//
// A crash or a sanitizer report ends the process before any test output:
// the seed and the last actions are kept ready as plain bytes and written
// from the signal handler (or the sanitizer's death callback) with write().

constexpr int kCrashLines = 24;
// Everything the crash path prints lives in fixed arrays filled ahead of time, so the handler only
// copies bytes and never allocates or formats.
constexpr int kCrashLineLength = 240;
char gCrashHeader[kCrashLineLength];
// A ring of kCrashLines slots; line number n goes to slot n modulo kCrashLines, overwriting the
// oldest.
char gCrashLog[kCrashLines][kCrashLineLength];
// Counts every line logged in the run, not a slot index; it only grows until Run resets it.
std::atomic<int> gCrashNext{0};
// Set by Run; the first dump clears it, so a run that reaches more than one dump path prints the
// log once.
std::atomic<bool> gCrashArmed{false};

void WriteAll(const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        // write() may take only part of the text; the loop resends the remainder and stops on an
        // error or a zero return.
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void DumpCrashLog()
{
    // exchange reads and clears in one step, so a second caller finds false and prints nothing.
    if (!gCrashArmed.exchange(false))
        return;
    WriteAll("\n");
    WriteAll(gCrashHeader);
    const int next = gCrashNext.load();
    for (int i = std::max(0, next - kCrashLines); i < next; ++i) {
        WriteAll(gCrashLog[i % kCrashLines]);
        WriteAll("\n");
    }
}

extern "C" void OnCrashSignal(int signal)
{
    DumpCrashLog();
    // Restoring the default action and raising again ends the process by the original signal once
    // the log is out.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void CopyLine(char* target, const QByteArray& text)
{
    // Longer lines are cut to 239 bytes so that the terminating NUL always fits.
    const size_t n = std::min(size_t(text.size()), size_t(kCrashLineLength - 1));
    std::memcpy(target, text.constData(), n);
    target[n] = '\0';
}

// ---------------------------------------------------------------- watchdog
//
// An action that never returns (a modal loop nobody answers, an endless
// layout) would hang the run silently; the watchdog names it and ends the
// process.

class TWatchdog {
public:
    // FThread is declared after the fields Watch reads, so they are initialized before the thread
    // starts; declaring it earlier would let Watch read uninitialized members.
    explicit TWatchdog(int seconds) : FSeconds(seconds), FThread([this] { Watch(); }) {}
    ~TWatchdog()
    {
        // The thread notices the stop flag within one 100 ms poll, so join waits at most about
        // that long.
        FStop = true;
        FThread.join();
    }
    // Called once per action from Run; any change of the counter counts as progress.
    void Beat() { ++FBeats; }

private:
    void Watch()
    {
        std::uint64_t last = FBeats;
        int still = 0;
        while (!FStop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // still counts consecutive polls without a beat; with 60 seconds, the run ends on the
            // 601st silent poll, roughly one minute.
            if (FBeats != last) {
                last = FBeats;
                still = 0;
            } else if (++still > FSeconds * 10) {
                WriteAll("\nrandom input: the application stopped answering\n");
                DumpCrashLog();
                // _Exit ends the process at once with status 3, without destructors or atexit
                // handlers.
                std::_Exit(3);
            }
        }
    }
    int FSeconds;
    std::atomic<bool> FStop{false};
    std::atomic<std::uint64_t> FBeats{0};
    std::thread FThread;
};

// ---------------------------------------------------------------- helpers

std::uint64_t SplitMix(std::uint64_t& state)
{
    // Each call advances the state and mixes it, so the same seed always yields the same sequence
    // of draws.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

QString Describe(const TComponent* c)
{
    if (!c)
        return QStringLiteral("nil");
    // A pointer that is no longer live is shown by its address in hex and is never dereferenced
    // for its name or class.
    if (!TObject::IsLive(c))
        return QStringLiteral("<freed %1>").arg(quintptr(c), 0, 16);
    // Named components read Name:Class, unnamed ones just Class.
    return c->Name().isEmpty() ? c->ClassName() : c->Name() + u':' + c->ClassName();
}

bool IsSurfaceWindow(const QWidget* w, const TfDesigner* designer)
{
    // True when w belongs to the same top-level window as the designer's widget; false if either
    // is missing.
    return w && designer && designer->Widget() && w->window() == designer->Widget()->window();
}

const std::vector<std::pair<TKnownFault, QString>>& FaultNames()
{
    // The names accepted in FD_RANDOM_KNOWN_FAULTS and printed in the replay line.
    static const std::vector<std::pair<TKnownFault, QString>> names{
        {TKnownFault::BackForwardButtons, QStringLiteral("back-forward")},
        {TKnownFault::CharProperties, QStringLiteral("char-properties")},
        {TKnownFault::ExtremeBounds, QStringLiteral("extreme-bounds")},
        {TKnownFault::CloseMainWindow, QStringLiteral("close-main")},
        {TKnownFault::DesignFocus, QStringLiteral("design-focus")},
        {TKnownFault::PasteNoFormat, QStringLiteral("paste-no-format")},
    };
    return names;
}

// The menu editor hands the item selected in its tree to the inspector,
// which keeps showing it after the window closes: a live item of the
// design form, whatever the surface selects.
bool MenuItemShown(const TfDesigner* designer)
{
    const TComponent* shown = fUnObjectInspector ? fUnObjectInspector->Component() : nullptr;
    return shown && TObject::IsLive(shown) && dynamic_cast<const TMenuItem*>(shown) && shown->Owner() == designer;
}

}  // namespace

QString KnownFaultName(TKnownFault fault)
{
    // A value not in the list, such as None, gives "none".
    for (const auto& [f, name] : FaultNames())
        if (f == fault)
            return name;
    return QStringLiteral("none");
}

// ---------------------------------------------------------------- options

TRandomOptions TRandomOptions::FromEnvironment()
{
    TRandomOptions o;
    bool ok = false;
    // A missing, unparsable or non-positive value keeps the default count.
    const int actions = qEnvironmentVariableIntValue("FD_RANDOM_ACTIONS", &ok);
    if (ok && actions > 0)
        o.Actions = actions;
    o.Verbose = qEnvironmentVariableIntValue("FD_RANDOM_VERBOSE") != 0;
    o.StrictUndo = qEnvironmentVariableIntValue("FD_RANDOM_STRICT_UNDO") != 0;
    // Every mended fault's actions run unless the variable names a narrower set ("none" for none).
    const QString setting = qEnvironmentVariableIsSet("FD_RANDOM_KNOWN_FAULTS")
                                ? qEnvironmentVariable("FD_RANDOM_KNOWN_FAULTS")
                                : QStringLiteral("all");
    // Each name is trimmed; "all" adds every tag, an unknown name adds nothing (so "none" leaves
    // Faults empty), and a name listed twice is added twice.
    const QStringList faults = setting.split(u',', Qt::SkipEmptyParts);
    for (const QString& raw : faults) {
        const QString name = raw.trimmed();
        for (const auto& [f, n] : FaultNames())
            if (name == QLatin1String("all") || name == n)
                o.Faults.push_back(f);
    }
    return o;
}

std::vector<std::uint64_t> TRandomOptions::SeedsFromEnvironment(const std::vector<std::uint64_t>& defaults)
{
    const QString text = qEnvironmentVariable("FD_RANDOM_SEEDS");
    if (text.trimmed().isEmpty())
        return defaults;
    std::vector<std::uint64_t> seeds;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        if (part.trimmed() == QLatin1String("time")) {
            // "time" adds the current time in milliseconds reduced modulo 1000000007.
            seeds.push_back(std::uint64_t(QDateTime::currentMSecsSinceEpoch()) % 1000000007ull);
            continue;
        }
        bool ok = false;
        // Entries that do not parse are skipped; if none parse, the defaults are used.
        const qulonglong seed = part.trimmed().toULongLong(&ok);
        if (ok)
            seeds.push_back(seed);
    }
    return seeds.empty() ? defaults : seeds;
}

// ---------------------------------------------------------------- session

TRandomSession::TRandomSession(const TRandomOptions& options) : FOptions(options), FState(options.Seed)
{
    // Registration order fixes each action's index, and so which action a given draw selects;
    // reordering changes what a seed replays.
    AddPaletteActions(FTable);
    AddSurfaceActions(FTable);
    AddInspectorActions(FTable);
    AddEditorActions(FTable);
    AddDesignActions(FTable);
    AddUndoActions(FTable);
    // Tagged actions stay out unless their fault is turned on.
    std::erase_if(FTable, [this](const TRandomAction& a) {
        // Actions without a positive weight are also dropped, which keeps FTotalWeight the sum of
        // positive weights and lets Run's draw loop stop within the table.
        return a.Weight <= 0 || (a.Fault != TKnownFault::None && !FaultOn(a.Fault));
    });
    for (const TRandomAction& a : FTable)
        FTotalWeight += a.Weight;
    // One draw counter per remaining action, read by Statistics.
    FDrawn.assign(FTable.size(), 0);

    FOldModalRunner = Application->ModalRunner;
    // Every modal dialog is logged and then answered by the current action's FModalScript, or with
    // 2 when none is set; Run clears the script before each action.
    Application->ModalRunner = [this](QWidget* dialog) {
        Log(QStringLiteral("  modal %1 \"%2\"").arg(QString::fromLatin1(dialog->metaObject()->className()),
                                                   dialog->windowTitle()));
        return FModalScript ? FModalScript(dialog) : 2;
    };
    // What an earlier session copied is not part of this one.
    QGuiApplication::clipboard()->clear();
    // A fresh project manager per session; the designer and inspector are then reached through the
    // globals that Designer() and ActiveInspector read.
    FProjectManager = new TfUnProjectManager;
    FProjectManager->show();
    WatchUndoHistory();
    Settle();
    if (Designer())
        Activate(Designer()->Widget());
}

TRandomSession::~TRandomSession()
{
    // Undoes the constructor: the pop-up closes, the project manager is deleted, the modal runner
    // is restored, and QTest's remembered buttons are cleared so later input does not start with a
    // button held.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    delete FProjectManager;
    FProjectManager = nullptr;
    Application->ModalRunner = FOldModalRunner;
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
}

bool TRandomSession::FaultOn(TKnownFault fault) const
{
    return std::find(FOptions.Faults.begin(), FOptions.Faults.end(), fault) != FOptions.Faults.end();
}

std::uint64_t TRandomSession::Next() { return SplitMix(FState); }

// Below(n) lies in 0..n-1 and is 0 for n <= 0; Between is inclusive, so Between(-3, 3) gives one
// of seven values, and it returns low when high <= low.
int TRandomSession::Below(int n) { return n <= 0 ? 0 : int(Next() % std::uint64_t(n)); }

int TRandomSession::Between(int low, int high) { return high <= low ? low : low + Below(high - low + 1); }

// Chance(30) holds for draws 0..29 out of 0..99.
bool TRandomSession::Chance(int percent) { return Below(100) < percent; }

void TRandomSession::Log(const QString& what)
{
    // Each line carries the number of the running action, so all lines of one action share it.
    const QString line = QStringLiteral("#%1 %2").arg(FDone).arg(what);
    FLog << line;
    if (FOptions.Verbose)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    // The same line goes into the crash ring before the counter advances.
    const int slot = gCrashNext.load();
    CopyLine(gCrashLog[slot % kCrashLines], line.toUtf8());
    gCrashNext = slot + 1;
}

TfDesigner* TRandomSession::Designer() const { return fDesigner; }

TStretchHandle* TRandomSession::Handle() const { return fDesigner ? fDesigner->FHandles : nullptr; }

QWidget* TRandomSession::Surface() const { return fDesigner ? fDesigner->ClientWidget() : nullptr; }

std::vector<TControl*> TRandomSession::SurfaceControls() const
{
    std::vector<TControl*> result;
    if (!fDesigner)
        return result;
    // Walks the control tree depth first with an explicit stack; the stretch handle is skipped
    // along with anything parented to it, so it never counts as a placed control.
    std::vector<TWinControl*> open{fDesigner};
    while (!open.empty()) {
        TWinControl* parent = open.back();
        open.pop_back();
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            if (c == Handle())
                continue;
            result.push_back(c);
            if (auto* w = dynamic_cast<TWinControl*>(c))
                open.push_back(w);
        }
    }
    return result;
}

// ---------------------------------------------------------------- input

void TRandomSession::Activate(QWidget* window)
{
    if (!window)
        return;
    // Works on the top-level window, so any child widget may be passed; hidden windows are left
    // alone.
    window = window->window();
    if (!window->isVisible())
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

QPoint TRandomSession::SurfacePos(const TControl* control) const
{
    QWidget* surface = Surface();
    if (!surface || !control->Widget())
        return {};
    // Both origins are mapped into the shared top-level window and subtracted, giving the
    // control's offset from the surface origin; a control without a widget gives (0,0).
    return control->Widget()->mapTo(surface->window(), QPoint(0, 0)) - surface->mapTo(surface->window(), QPoint(0, 0));
}

QWidget* TRandomSession::WidgetAtSurface(const QPoint& surfacePoint, QPoint& local) const
{
    // Requires a surface. Takes the deepest child of the top-level window under the point, or the
    // window itself, and hands back the point in that widget's coordinates through local.
    QWidget* surface = Surface();
    QWidget* top = surface->window();
    const QPoint inTop = surface->mapTo(top, surfacePoint);
    QWidget* w = top->childAt(inTop);
    if (!w)
        w = top;
    local = w->mapFrom(top, inTop);
    return w;
}

QPoint TRandomSession::RandomSurfacePoint()
{
    QWidget* surface = Surface();
    const std::vector<TControl*> controls = SurfaceControls();
    // Draws 0..3 (40%) pick anywhere, 4..7 a point inside a random control, 8..9 a point near one
    // of its edges or corners.
    const int kind = Below(10);
    if (controls.empty() || kind < 4)
        // Anywhere, a little beyond the edges too.
        return QPoint(Between(-8, surface->width() + 8), Between(-8, surface->height() + 8));
    const TControl* c = Pick(controls);
    const QPoint at = SurfacePos(c);
    if (kind < 8)
        return at + QPoint(Below(std::max(1, c->Width())), Below(std::max(1, c->Height())));
    // On or just beside an edge or a corner.
    const int x = Pick(std::vector<int>{0, c->Width() / 2, c->Width()}) + Between(-3, 3);
    const int y = Pick(std::vector<int>{0, c->Height() / 2, c->Height()}) + Between(-3, 3);
    return at + QPoint(x, y);
}

void TRandomSession::Press(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& p)
{
    QTest::mousePress(w, button, mods, p);
}

void TRandomSession::Release(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& p)
{
    QTest::mouseRelease(w, button, mods, p);
}

void TRandomSession::DoubleClick(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& p)
{
    // What the window system delivers: press, release, double-click, release.
    QPointer<QWidget> guard(w);
    // Each later event is sent only while the widget still exists, since a press or release
    // handler may delete it.
    QTest::mousePress(w, button, mods, p);
    if (guard)
        QTest::mouseRelease(w, button, mods, p);
    if (guard)
        QTest::mouseDClick(w, button, mods, p);
    if (guard)
        QTest::mouseRelease(w, button, mods, p);
    // Cleared even when the widget vanished and its releases were skipped, so the next move is not
    // taken as a drag.
    QTestPrivate::qtestMouseButtons.setFlag(button, false);
}

void TRandomSession::DragMove(QWidget* w, const QPoint& p) { QTest::mouseMove(w, p); }

void TRandomSession::Hover(QWidget* w, const QPoint& p)
{
    // With no button remembered, the move is a plain hover and never a drag.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    QTest::mouseMove(w, p);
}

void TRandomSession::Key(int key, Qt::KeyboardModifiers mods, const QString& text)
{
    // Keys go to the focus widget, else to the active window, else to the designer.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // A menu closed under the offscreen platform stays the active window and
    // keeps the focus while hidden; a window system gives the keys back to
    // the window that opened it.
    if (target && !target->isVisible() && target->parentWidget())
        target = target->parentWidget()->window();
    if (!target && fDesigner)
        target = fDesigner->Widget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QPointer<QWidget> guard(target);
    // sendEvent delivers synchronously; the release is skipped if handling the press deleted the
    // target.
    QApplication::sendEvent(target, &press);
    if (guard)
        QApplication::sendEvent(target, &release);
}

void TRandomSession::Settle()
{
    // Posted events are delivered first, then whatever else is pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- run

QString TRandomSession::Run()
{
    // The header is built before arming, so the crash path only copies ready bytes.
    const QByteArray header = QStringLiteral("random input: crashed with seed %1; the last actions were:\n")
                                  .arg(FOptions.Seed)
                                  .toUtf8();
    CopyLine(gCrashHeader, header);
    gCrashNext = 0;
    gCrashArmed = true;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, OnCrashSignal);
#ifdef FD_HAS_SANITIZER
    __sanitizer_set_death_callback(&DumpCrashLog);
#endif
    // A single action may take up to about 60 seconds before the watchdog ends the process.
    TWatchdog watchdog(60);

    TExceptionEvent oldHandler = Application->OnException;
    Application->OnException = [this](TObject*, const Exception& e) {
        // Every exception that reaches the application handler is recorded.
        FErrors << e.Message();
        // Text typed into the inspector's value field (by any action: keys
        // go where the focus is) is committed when the field is left; a
        // value the property refuses is meant to be told to the user.
        const bool refusal = dynamic_cast<const EConvertError*>(&e) || dynamic_cast<const EComponentError*>(&e) ||
                             dynamic_cast<const EPropertyError*>(&e);
        // Only refusals raised while the inspector's value field holds an edit are expected;
        // CheckInvariants reports any other recorded message.
        if (refusal && fUnObjectInspector && Parts(fUnObjectInspector).eValue->isModified())
            FExpectedErrors << e.Message();
    };
    // Checked once before the first action, so a broken start is reported after 0 actions.
    QString violation = FTable.empty() ? QString() : CheckInvariants();
    for (FDone = 0; violation.isEmpty() && FDone < FOptions.Actions; ++FDone) {
        watchdog.Beat();
        // Weighted draw: with weights 3, 5, 2 and pick 6, the loop subtracts 3 and stops at index
        // 1, the second action.
        int pick = Below(FTotalWeight);
        size_t index = 0;
        while (pick >= FTable[index].Weight) {
            pick -= FTable[index].Weight;
            ++index;
        }
        ++FDrawn[index];
        // Per-action state is reset so that dialogs, errors and violations belong to the action
        // being run.
        FModalScript = nullptr;
        FExpectedErrors.clear();
        FErrors.clear();
        FViolation.clear();
        FTable[index].Run(*this);
        Settle();
        // A change made outside the history shows at the action that made
        // it, not at the next undo.
        if (FOptions.StrictUndo)
            CheckUndoStateNow(*this);
        violation = CheckInvariants();
    }
    // Handler and signal actions are restored, and disarming stops any later dump.
    Application->OnException = oldHandler;
    gCrashArmed = false;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, SIG_DFL);
    return violation.isEmpty() ? QString() : Report(violation);
}

QString TRandomSession::Report(const QString& violation) const
{
    QStringList lines;
    // FDone includes the action that broke the invariant, since the loop increments before
    // testing; replaying that many actions stops right after it.
    lines << QStringLiteral("random input: seed %1, after %2 actions: %3").arg(FOptions.Seed).arg(FDone).arg(violation);
    lines << QStringLiteral("the last actions:");
    // Only the last FOptions.History log lines are shown.
    const int from = std::max<int>(0, int(FLog.size()) - FOptions.History);
    for (int i = from; i < FLog.size(); ++i)
        lines << QStringLiteral("  ") + FLog[i];
    QStringList faults;
    for (TKnownFault f : FOptions.Faults)
        faults << KnownFaultName(f);
    // The enabled tags are joined with commas, the form FromEnvironment reads.
    lines << QStringLiteral("again: FD_RANDOM_SEEDS=%1 FD_RANDOM_ACTIONS=%2 %3FD_RANDOM_VERBOSE=1 tests/test_random_input")
                 .arg(FOptions.Seed)
                 .arg(FDone)
                 .arg(faults.isEmpty() ? QString() : QStringLiteral("FD_RANDOM_KNOWN_FAULTS=%1 ").arg(faults.join(u',')));
    return lines.join(u'\n');
}

QStringList TRandomSession::Statistics() const
{
    QStringList lines;
    for (size_t i = 0; i < FTable.size(); ++i)
        lines << QStringLiteral("%1 %2").arg(FDrawn[i], 6).arg(FTable[i].Name);
    return lines;
}

// ---------------------------------------------------------------- invariants

void TRandomSession::Restart()
{
    // Replaces the project manager with a new one and settles, as the constructor's last steps do.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    delete FProjectManager;
    FProjectManager = new TfUnProjectManager;
    FProjectManager->show();
    WatchUndoHistory();
    Settle();
    if (Designer())
        Activate(Designer()->Widget());
}

QString TRandomSession::CheckInvariants()
{
    // A violation set by an action during its run is returned before anything else is checked.
    if (!FViolation.isEmpty())
        return FViolation;
    // The application answers: no error reached the user, no menu is left
    // open to swallow the next input, and the event loop still turns.
    for (const QString& e : FErrors)
        if (!FExpectedErrors.contains(e))
            return QStringLiteral("an error reached the user: \"%1\"").arg(e);
    if (QWidget* popup = QApplication::activePopupWidget())
        return QStringLiteral("a pop-up (%1) stayed open").arg(QString::fromLatin1(popup->metaObject()->className()));
    bool turned = false;
    // A zero-delay timer that fires within ten rounds of processEvents, each limited to 10 ms,
    // shows that the loop still dispatches.
    QTimer::singleShot(0, qApp, [&turned] { turned = true; });
    for (int i = 0; i < 10 && !turned; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!turned)
        return QStringLiteral("the event loop does not turn");

    TfDesigner* designer = Designer();
    if (!designer || !TObject::IsLive(designer))
        return QStringLiteral("the designer is gone");
    if (!designer->Widget() || !designer->Widget()->isVisible())
        return QStringLiteral("the designer's window is not shown");

    // Every component on the surface hangs from the designer: a control
    // by its parent chain, a non-visual component by the panel standing for
    // it.
    std::set<const TComponent*> owned(designer->ComponentList().begin(), designer->ComponentList().end());
    std::map<const TComponent*, int> panels;
    for (TComponent* c : designer->ComponentList()) {
        if (!TObject::IsLive(c))
            return QStringLiteral("the designer owns a freed component");
        if (auto* panel = dynamic_cast<TUnSubComponent*>(c)) {
            if (panel->FPlacedComponent) {
                if (!TObject::IsLive(panel->FPlacedComponent))
                    return QStringLiteral("%1 stands for a freed component").arg(Describe(panel));
                // Counts how many panels stand for each placed component; the check below expects
                // exactly one.
                ++panels[panel->FPlacedComponent];
            }
        }
    }
    for (TComponent* c : designer->ComponentList()) {
        if (auto* control = dynamic_cast<TControl*>(c)) {
            int steps = 0;
            const TWinControl* p = control->Parent();
            // The 100000-step cap ends the walk on a cyclic parent chain, which then fails the
            // check because p is not the designer.
            while (p && p != designer && ++steps < 100000)
                p = p->Parent();
            if (p != designer)
                return QStringLiteral("%1 has no parent chain up to the designer").arg(Describe(control));
            if (!IsSurfaceWindow(control->Widget(), designer))
                return QStringLiteral("%1 is not in the designer's window").arg(Describe(control));
        } else if (designer->FindComponent(c->Name()) == c && fUnProjectManager &&
                   fUnProjectManager->GetClassGlyph(c->ClassInfo())) {
            // Applies only to non-visual components that the designer finds under their own name
            // and that have a palette glyph; one without any panel reads 0 from the map.
            if (panels[c] != 1)
                return QStringLiteral("%1 is shown by %2 panels").arg(Describe(c)).arg(panels[c]);
        }
    }
    for (TControl* c : SurfaceControls()) {
        if (!TObject::IsLive(c))
            return QStringLiteral("a freed control is on the surface");
        if (!owned.count(c))
            return QStringLiteral("%1 is on the surface but not owned by the designer").arg(Describe(c));
    }

    // The stretch handle frames a live control of the surface, or nothing.
    TStretchHandle* h = Handle();
    if (!h || !TObject::IsLive(h))
        return QStringLiteral("the stretch handle is gone");
    if (h->Attached()) {
        for (int i = 0; i < h->ChildCount(); ++i) {
            TControl* k = h->GetChild(i);
            if (!TObject::IsLive(k) || !owned.count(k))
                return QStringLiteral("the handle holds %1, which is not on the surface").arg(Describe(k));
            if (k->Parent() != h->Parent())
                return QStringLiteral("the handle lies in %1 but frames %2").arg(Describe(h->Parent()), Describe(k));
        }
        if (!h->Visible() || !h->Widget()->isVisible())
            return QStringLiteral("the handle holds %1 but is hidden").arg(Describe(h->GetChild(0)));
        // The frame is compared only for a single selection that is not being dragged.
        if (h->ChildCount() == 1 && !h->Dragging()) {
            const TControl* k = h->GetChild(0);
            // At the ends of the position range the frame cannot stand out by its
            // margin: it stops at the range's end, as the handle places itself.
            const QRect expected(ClampPosition(qint64(k->Left()) - 2), ClampPosition(qint64(k->Top()) - 2),
                                 ClampExtent(qint64(k->Width()) + 5), ClampExtent(qint64(k->Height()) + 5));
            // A control at (10,20) sized 50x30 expects the handle at (8,18) sized 55x35.
            const QRect actual(h->Left(), h->Top(), h->Width(), h->Height());
            if (expected != actual)
                return QStringLiteral("the handle (%1,%2 %3x%4) does not frame %5 (%6,%7 %8x%9)")
                    .arg(actual.x()).arg(actual.y()).arg(actual.width()).arg(actual.height())
                    .arg(Describe(k)).arg(k->Left()).arg(k->Top()).arg(k->Width()).arg(k->Height());
        }
        // In front of its siblings, so that it takes the presses on them.
        TWinControl* parent = h->Parent();
        // The handle must be the last control of its parent.
        if (parent->Controls(parent->ControlCount() - 1) != h)
            return QStringLiteral("the handle is not in front of its siblings in %1").arg(Describe(parent));
        // Whatever is selected is what the inspector shows.
        if (fUnObjectInspector && h->ChildCount() == 1) {
            TComponent* shown = h->GetChild(0);
            if (auto* panel = dynamic_cast<TUnSubComponent*>(shown))
                shown = panel->FPlacedComponent;
            if (fUnObjectInspector->Component() != shown && !MenuItemShown(designer))
                return QStringLiteral("%1 is selected but the inspector shows %2")
                    .arg(Describe(shown), Describe(fUnObjectInspector->Component()));
        }
    } else if (h->Parent() || h->Widget()->isVisible()) {
        // An unattached handle must have no parent, be hidden and not hold the mouse, and the
        // inspector may then show only nothing, the designer or a menu item.
        return QStringLiteral("the handle holds nothing but is still shown");
    } else if (Application->Capture() == h) {
        return QStringLiteral("the handle holds nothing but keeps the mouse");
    } else if (fUnObjectInspector && fUnObjectInspector->Component() &&
               fUnObjectInspector->Component() != designer && !MenuItemShown(designer)) {
        return QStringLiteral("nothing is selected but the inspector shows %1")
            .arg(Describe(fUnObjectInspector->Component()));
    }

    // The palette arms at most one class, and the arrow button is down
    // exactly when none is armed.
    if (TfUnProjectManager* pm = ProjectManager()) {
        int down = 0;
        for (TComponentButton* b : pm->ComponentButtons())
            down += b->isChecked() ? 1 : 0;
        if (down > 1)
            return QStringLiteral("%1 palette buttons are down").arg(down);
        // A disagreement is reported only when exactly one button is down.
        if (pm->sbCursor->isChecked() != (pm->SelectedClass() == nullptr) && down == 1)
            return QStringLiteral("the arrow button and the armed class disagree");
    }

    // Names are unique without regard to case.
    std::set<QString> names;
    for (TComponent* c : designer->ComponentList()) {
        // Unnamed components are skipped; names are compared lower-cased, so Button1 and BUTTON1
        // clash.
        if (c->Name().isEmpty())
            continue;
        if (!names.insert(c->Name().toLower()).second)
            return QStringLiteral("the name %1 is used twice").arg(c->Name());
    }

    // No published reference points at a freed object.
    std::vector<TComponent*> all(designer->ComponentList().begin(), designer->ComponentList().end());
    // The designer's own published properties are checked as well.
    all.push_back(designer);
    for (TComponent* c : all) {
        for (const TPropInfo* prop : c->ClassInfo()->Properties()) {
            // Only class-typed properties that have a getter are read.
            if (prop->PropType->Kind != tkClass || !prop->GetObj)
                continue;
            TObject* value = prop->GetObj(c);
            if (value && !TObject::IsLive(value))
                return QStringLiteral("%1.%2 points at a freed object").arg(Describe(c), prop->Name);
        }
    }
    if (fUnObjectInspector && fUnObjectInspector->Component() && !TObject::IsLive(fUnObjectInspector->Component()))
        return QStringLiteral("the inspector shows a freed component");
    if (Application->Capture() && !TObject::IsLive(Application->Capture()))
        return QStringLiteral("a freed control holds the mouse");
    // In design state the keys belong to the designer and the handle: a
    // placed control that takes the focus would take the arrows too.
    if (FaultOn(TKnownFault::DesignFocus))
        if (TControl* focused = TControl::FromWidget(QApplication::focusWidget()))
            if (focused != h && focused != designer && owned.count(focused))
                return QStringLiteral("%1 has the keyboard focus in design state").arg(Describe(focused));
    // An empty string means every invariant held.
    return {};
}

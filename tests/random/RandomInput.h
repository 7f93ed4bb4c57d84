// Random user input through the program's real windows. A session starts
// the three windows, draws actions by a seed from the action tables, runs
// each as real mouse and key events, and checks after every action that
// the program is still whole. A failure names the seed and the last
// actions, so that the run can be repeated exactly.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
class TControl;
class TfDesigner;
class TfUnProjectManager;
class TStretchHandle;

// Faults found and mended: the actions that reached one are tagged with it.
// All of them run by default; FD_RANDOM_KNOWN_FAULTS names the ones to run
// ("all", or "none" to leave them out while one is being repaired again).
enum class TKnownFault {
    None,
    BackForwardButtons,  // "back-forward": the extra mouse buttons act as the left one
    CharProperties,      // "char-properties": values of char properties
    ExtremeBounds,       // "extreme-bounds": Left/Width near the integer limits
    CloseMainWindow,     // "close-main": closing the project manager
    DesignFocus,         // "design-focus": placed controls taking the focus in design state
    PasteNoFormat,       // "paste-no-format": a paste of clipboard data that names no format
};
QString KnownFaultName(TKnownFault fault);

class TRandomSession;

// One kind of user action. Run performs it through the windows and
// describes it with TRandomSession::Log first thing, so a crash in the
// middle still names it. Weight is the relative chance of being drawn.
struct TRandomAction {
    QString Name;
    int Weight = 1;
    TKnownFault Fault = TKnownFault::None;
    std::function<void(TRandomSession&)> Run;
};
using TRandomActionTable = std::vector<TRandomAction>;

// The action tables, one per part of the program; each part adds its rows
// in its own file.
void AddPaletteActions(TRandomActionTable& table);    // SurfaceActions.cpp
void AddSurfaceActions(TRandomActionTable& table);    // SurfaceActions.cpp
void AddInspectorActions(TRandomActionTable& table);  // InspectorActions.cpp
void AddEditorActions(TRandomActionTable& table);     // EditorActions.cpp
void AddDesignActions(TRandomActionTable& table);     // DesignActions.cpp

class QAction;
// Opens a menu of the project manager's menu bar by its title and clicks
// the command in it, as the user does (DesignActions.cpp).
void PickMenuCommand(TRandomSession& s, const QString& menu, QAction* command);
void AddUndoActions(TRandomActionTable& table);       // UndoActions.cpp
// Keeps the design of every state of the new designer's undo history, for
// the undo actions to check against; called whenever the windows start.
void WatchUndoHistory();
// Checks that the design is the one kept for the history's state: a change
// that reached the design without a step of the history breaks it.
void CheckUndoStateNow(TRandomSession& s);

struct TRandomOptions {
    std::uint64_t Seed = 1;
    int Actions = 300;
    std::vector<TKnownFault> Faults;  // turned on
    bool Verbose = false;             // print every action as it runs
    int History = 20;                 // actions shown with a failure
    bool StrictUndo = false;          // the history's state checked after every action

    // FD_RANDOM_ACTIONS, FD_RANDOM_KNOWN_FAULTS, FD_RANDOM_VERBOSE,
    // FD_RANDOM_STRICT_UNDO.
    static TRandomOptions FromEnvironment();
    // FD_RANDOM_SEEDS: seeds separated by ","; "time" draws one from the
    // clock. The default set is the CI sweep's.
    static std::vector<std::uint64_t> SeedsFromEnvironment(const std::vector<std::uint64_t>& defaults);
};

class TRandomSession {
public:
    explicit TRandomSession(const TRandomOptions& options);
    ~TRandomSession();
    TRandomSession(const TRandomSession&) = delete;
    TRandomSession& operator=(const TRandomSession&) = delete;

    // Runs the actions; an empty text when every check held, else the
    // report: seed, the broken invariant and the last actions.
    QString Run();
    int ActionsRun() const { return FDone; }
    // How often each action was drawn, by name.
    QStringList Statistics() const;

    // ---- for the actions: deterministic choices
    std::uint64_t Next();
    int Below(int n);                // 0 .. n - 1; 0 for n <= 0
    int Between(int low, int high);  // both included
    bool Chance(int percent);
    template <class T>
    const T& Pick(const std::vector<T>& items) { return items[size_t(Below(int(items.size())))]; }

    // Describes the action under way (shown with a failure).
    void Log(const QString& what);

    // ---- the windows
    TfUnProjectManager* ProjectManager() const { return FProjectManager; }
    TfDesigner* Designer() const;
    TStretchHandle* Handle() const;
    QWidget* Surface() const;
    // Every control on the surface, depth first (the handle left out).
    std::vector<TControl*> SurfaceControls() const;

    // ---- real input
    // Brings a window to the front and makes it active, as a click on it
    // does with a window manager.
    void Activate(QWidget* window);
    // The widget a click at a point of the surface reaches, and the point
    // in its coordinates.
    QWidget* WidgetAtSurface(const QPoint& surfacePoint, QPoint& local) const;
    // A point of the surface chosen to hit controls and their edges often.
    QPoint RandomSurfacePoint();
    // The surface position of a control's top-left corner.
    QPoint SurfacePos(const TControl* control) const;
    // Mouse gestures on one widget: the moves of a gesture with a button
    // held go to the widget that took the press, as the window system does.
    void Press(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& p);
    void Release(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& p);
    void DoubleClick(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods, const QPoint& p);
    void DragMove(QWidget* w, const QPoint& p);
    // A move without a button: reaches whatever window lies under it.
    void Hover(QWidget* w, const QPoint& p);
    // A key typed into the widget that has the keyboard focus (the active
    // window when none has).
    void Key(int key, Qt::KeyboardModifiers mods = {}, const QString& text = {});
    // Lets queued events run.
    void Settle();

    // The modal seam: a scripted answer for the dialogs the current action
    // opens (reset after every action); without one, dialogs are cancelled.
    void SetModalScript(std::function<int(QWidget* dialog)> script) { FModalScript = std::move(script); }
    // Error messages a dialog action expects to reach the user; reset after
    // every action.
    void ExpectError(const QString& message) { FExpectedErrors << message; }

    // An action's own check failed: reported after the action.
    void Violate(const QString& what) { if (FViolation.isEmpty()) FViolation = what; }
    // Ends the program as closing its main window does and starts it again
    // on the settings it saved.
    void Restart();
    bool FaultOn(TKnownFault fault) const;

    // The invariants; an empty text when all hold.
    QString CheckInvariants();

private:
    QString Report(const QString& violation) const;

    TRandomOptions FOptions;
    std::uint64_t FState;
    TRandomActionTable FTable;
    int FTotalWeight = 0;
    std::vector<int> FDrawn;
    QStringList FLog;
    int FDone = 0;
    TfUnProjectManager* FProjectManager = nullptr;
    std::function<int(QWidget*)> FModalScript;
    std::function<int(QWidget*)> FOldModalRunner;
    QStringList FExpectedErrors;
    QStringList FErrors;
    QString FViolation;
};

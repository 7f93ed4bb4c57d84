// The design's undo history: every change of the design is one step that
// Undo takes back and Redo does again. A step holds what the change touched,
// not the design: the bounds of moved or resized controls, the own entries
// (DesignFile::WriteComponentAlone) of changed components before and after,
// the written subtree of a control placed or deleted with its place in its
// parent, a control's place in its parent's z-order. Components are named by
// their names (unique among the designer's components, so a deleted and
// restored component is found again), the designer form as the form, and
// the panel of a non-visual component by that component's name.
//
// A step is applied only where the design is as the step left it: each part
// is checked before it is applied, and should one not fit (the design was
// changed behind the history's back), the parts already applied are taken
// back, the step is dropped with the history beyond it and Undo or Redo
// raises Exception saying so. Nothing is ever half applied.
//
// Recording a change (the designer's own operations do this; any new
// operation of the design does the same, one line per component it touches):
//
//   TDesignChange change(designer->FHistory.get(), QStringLiteral("Paste"));
//   change.Touch(component);        // before it changes: its own entry now
//   change.Removing(control);       // before it is deleted, with all below it
//   change.Reordering(control);     // before its z-order changes
//   change.Placing(parent);         // before controls are placed in it
//   ... make the change ...
//   change.Added(control);          // after it was placed, with all below it
//   change.Commit();                // one step, of whatever did change
//
// Touch, Removing and Reordering note the state before; Commit reads the
// state after. Touch also notes the bounds of the controls that follow the
// component (its siblings and what it holds, moved by align and anchors):
// those that moved are set back with it, exactly. Removing also touches
// every component whose references point into the subtree, as the deletion
// clears them, and notes their state after then, with those references
// empty: what else of them the deletion moves (their place in the tab
// order, bounds aligned beside the subtree) comes back with the subtree. A
// change that is not committed (an exception on the way) records nothing.
#pragma once

#include <QJsonObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class TComponent;
class TControl;
class TWinControl;
class TfDesigner;

// How the history names a component of the design.
struct TDesignName {
    enum TKind : std::uint8_t { Component, Panel, Form };
    TKind Kind = Component;
    QString Name;
};

// A control whose bounds follow a change of another component (its align
// or anchors, or the size of what holds it).
struct TDesignFollower {
    TDesignName Who;
    QRect Before, After;
};

// One part of a step.
struct TDesignAction {
    enum TKind : std::uint8_t { Bounds, Entry, Subtree, Order };
    TKind Kind = Bounds;
    TDesignName Who;
    // Entry: the component's name after the change (a rename).
    QString NameAfter;
    // Bounds: the control's bounds before and after.
    QRect BoundsBefore, BoundsAfter;
    // Entry: the component's own entries before and after. Subtree: the
    // subtree's entry in Before.
    QJsonObject Before, After;
    // Subtree: placed by the change (else deleted).
    bool Added = false;
    // Subtree placed as the only part of its step (a control placed from
    // the palette): until the step is undone Before is left empty, as the
    // placed control itself holds it, and Fingerprint is the hash of the
    // entry, by which undoing finds the control as it was placed.
    bool Folded = false;
    size_t Fingerprint = 0;
    // Subtree and Order: the parent. Subtree: the place among the design's
    // controls of the same kind (windowed or not) there.
    TDesignName Parent;
    int Index = 0;
    // Order: the design's controls of that kind in the parent, in z-order,
    // before and after.
    std::vector<TDesignName> OrderBefore, OrderAfter;
    // Entry: the controls whose bounds the change moved with it,
    // containers before what they hold; set after the part is applied.
    std::vector<TDesignFollower> Followers;
};

struct TDesignStep {
    QString Label;
    quint64 Serial = 0;
    std::vector<TDesignAction> Actions;
};

class TDesignHistory {
public:
    static constexpr int kDefaultLimit = 1000;
    explicit TDesignHistory(TfDesigner* designer);

    TfDesigner* Designer() const { return FDesigner; }

    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    // "Move Button1": what the next Undo (Redo) takes back (does again);
    // empty when there is nothing.
    QString UndoLabel() const;
    QString RedoLabel() const;
    int UndoCount() const { return int(FUndo.size()); }
    int RedoCount() const { return int(FRedo.size()); }
    // The steps Undo takes back, the last on top.
    const std::deque<TDesignStep>& UndoSteps() const { return FUndo; }

    // Takes back the last step (does again the last step taken back) and
    // shows the design as it then is: the selection, the inspector and an
    // open menu editor. Nothing when there is no step. Raises Exception,
    // after dropping the step with the history beyond it, when the design
    // is not as the step left it.
    void Undo();
    void Redo();
    // Forgets every step (a design was opened); the design as it is now is
    // a state of its own.
    void Clear();

    // At most this many steps are kept; the oldest go first. A limit below 1
    // keeps the default.
    int Limit() const { return FLimit; }
    void SetLimit(int limit);

    // Names the state the design is in as far as the history knows: equal
    // ids, equal designs. The document compares it with the id at saving.
    quint64 StateId() const;
    // The state Undo leads back to at most.
    quint64 BaseStateId() const { return FBaseSerial; }

    // True while Undo or Redo applies a step: changes made then are not
    // recorded.
    bool Applying() const { return FApplying; }

    // Called after every step recorded, undone, redone or dropped.
    void AddListener(std::function<void()> listener);

    // Adds a recorded step (TDesignChange does).
    void Push(TDesignStep step);
    // Leaves out the entry of a placed subtree while the design holds it
    // (see TDesignAction::Folded).
    static void Fold(TDesignAction& action);

    // The name by which the history knows a component, and the component
    // (nil when the design holds none by that name).
    TDesignName NameOf(const TComponent* component) const;
    TComponent* Find(const TDesignName& name) const;
    // A control's place among the design's controls of its kind in its
    // parent, and moving it there.
    int GroupIndex(const TControl* control) const;
    // The stretch handle goes in front of the controls of its parent, where
    // it stands while it frames one: the tab order the design's entries
    // hold counts it, so entries are written and compared with it there.
    void SettleHandle() const;
    void MoveToGroupIndex(TControl* control, int index) const;
    // The design's controls of the control's kind in its parent, in z-order.
    std::vector<TDesignName> GroupOrder(const TControl* control) const;
    // The controls whose bounds may follow a change of the component (among
    // its siblings with all below them, or the form's controls for the
    // form: those aligned, anchored otherwise than to the left and top, or
    // sized by their content), containers before what they hold, with their
    // bounds now.
    using TBoundsNote = std::vector<std::pair<TControl*, QRect>>;
    TBoundsNote FollowersOf(const TComponent* component) const;
    // Those of them that a change of the control's bounds alone can move:
    // its aligned siblings only while it is aligned itself (or its parent
    // is sized by its content), else only what it holds. A control moved
    // among thousands then notes no pass over them.
    TBoundsNote FollowersOfBounds(const TControl* control) const;

private:
    // Undo (forward false) or Redo.
    void Step(bool forward);
    void Apply(TDesignStep& step, bool forward);
    void Check(const TDesignAction& action, bool forward) const;
    // A folded part written out from the design, checked against its
    // fingerprint.
    void Unfold(TDesignAction& action) const;
    void Do(const TDesignAction& action, bool forward);
    // After an entry part was undone: frees the menu items the change had
    // added, which applying the entry before only took out of their menu.
    void FreeItemsTakenOut(const TDesignAction& action);
    void ShowResult(const TDesignStep& step, bool forward);
    // Sets the references an entry's components hold to components of later.
    void SetDeferredReferences(const QJsonObject& entry, const QSet<QString>& later);
    // After a step was taken back part-way: the references its deletions
    // cleared, where holder and target are on the design again.
    void RestoreClearedReferences();
    void Notify();
    void Trim();

    TfDesigner* FDesigner;
    std::deque<TDesignStep> FUndo;
    std::deque<TDesignStep> FRedo;
    int FLimit = kDefaultLimit;
    quint64 FNextSerial = 1;
    quint64 FBaseSerial = 0;
    bool FApplying = false;
    // The names of the components the step being applied deleted so far.
    QSet<QString> FGone;
    // The names of the components the step being applied places, and the
    // subtrees placed without their references to those placed after them.
    QSet<QString> FLater;
    struct TDeferred {
        QJsonObject Entry;
        QSet<QString> Later;
    };
    std::vector<TDeferred> FDeferred;
    // The references the step being applied cleared by deleting what they
    // named: holder, property, the name of the component named.
    struct TClearedReference {
        TDesignName Holder;
        QString Property;
        QString Target;
    };
    std::vector<TClearedReference> FCleared;
    std::vector<std::function<void()>> FListeners;
};

// One change of the design being recorded; see the top of this file. A nil
// history, or one applying a step, records nothing.
class TDesignChange {
public:
    TDesignChange(TDesignHistory* history, QString label);
    TDesignChange(const TDesignChange&) = delete;
    TDesignChange& operator=(const TDesignChange&) = delete;
    TDesignChange(TDesignChange&&) = default;

    void SetLabel(const QString& label) { FStep.Label = label; }
    // Before the component changes (twice is once).
    void Touch(TComponent* component);
    // The component changed already; before is its own entry as it was,
    // followers what FollowersOf gave then (nil: the bounds now).
    void Touched(TComponent* component, const QJsonObject& before,
                 const TDesignHistory::TBoundsNote* followers = nullptr);
    // The control was moved or resized already from before; followers what
    // FollowersOf gave before (nil: none followed).
    void Moved(TControl* control, const QRect& before, const TDesignHistory::TBoundsNote* followers = nullptr);
    // Before the control (or a non-visual component's panel) is deleted
    // with everything below it.
    void Removing(TControl* control);
    // Before controls are placed in the parent: notes the bounds of what
    // placing them resizes (a parent sized by what it holds, the containers
    // around it sized so, and what follows them), which undoing the first
    // control Added gives back.
    void Placing(TWinControl* parent);
    // After the control was placed.
    void Added(TControl* control);
    // Before the control's z-order changes.
    void Reordering(TControl* control);
    // Records the step when anything changed. False when nothing did.
    bool Commit();

private:
    struct TPending {
        TComponent* Component;
        TControl* Control;
        std::vector<TControl*> Followers = {};
        // Entry: the state after is noted already (a reference holder's,
        // which a deletion changes in nothing else); a Touch again unsettles it.
        bool Settled = false;
    };
    static bool FollowerMoved(const TDesignAction& action, const TPending& pending);
    // The part that places (added) or takes away the control with all below it.
    void PushSubtree(TControl* control, bool added);
    // Notes the bounds of the controls that may follow a change of the
    // component, for the part just added.
    void NoteFollowers(TComponent* component, const TDesignHistory::TBoundsNote* before);
    TDesignHistory* FHistory;
    TDesignStep FStep;
    // Per action: what Commit reads the state after from.
    std::vector<TPending> FPending;
    // What Placing noted, until a control is Added.
    TDesignHistory::TBoundsNote FPlacing;
};

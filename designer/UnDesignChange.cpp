// A change to the design recorded as one step of the history: what each
// component was before, read again when the change commits.
#include "designer/UnDesignHistory.h"
#include "designer/UnDesignHistoryParts.h"

#include "designer/UnDesignFile.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

using namespace DesignFile;
using namespace DesignHistoryParts;

namespace {

// A component's own entry with the references named emptied, as deleting
// what they name leaves it.
QJsonObject WithReferencesCleared(QJsonObject entry, const std::vector<const TPropInfo*>& props)
{
    QJsonObject values = entry.value(kKeyProperties).toObject();
    for (const TPropInfo* prop : props)
        values.insert(prop->Name, QString());
    entry.insert(kKeyProperties, values);
    return entry;
}

// "Change Button1.Caption" when one property differs, else "Change Button1";
// "Rename Button1" when the name changed.
QString EntryLabel(const QJsonObject& before, const QJsonObject& after)
{
    const QString name = before.value(kKeyName).toString();
    if (name != after.value(kKeyName).toString())
        return QCoreApplication::translate("TfDesigner", "Rename %1").arg(name);
    const QJsonObject a = before.value(kKeyProperties).toObject(), b = after.value(kKeyProperties).toObject();
    QString changed;
    int count = 0;
    for (auto it = b.begin(); it != b.end(); ++it)
        if (a.value(it.key()) != it.value()) {
            changed = it.key();
            ++count;
        }
    return count == 1 ? QCoreApplication::translate("TfDesigner", "Change %1.%2").arg(name, changed)
                      : QCoreApplication::translate("TfDesigner", "Change %1").arg(name);
}

}  // namespace

TDesignChange::TDesignChange(TDesignHistory* history, QString label)
    : FHistory(history && !history->Applying() ? history : nullptr)
{
    FStep.Label = std::move(label);
    if (FHistory)
        FHistory->SettleHandle();
}

void TDesignChange::Touch(TComponent* component)
{
    if (!FHistory || !component)
        return;
    for (TPending& pending : FPending)
        if (pending.Component == component) {
            // Changed further than by a deletion's clearing its references:
            // Commit reads the state after.
            pending.Settled = false;
            return;
        }
    Touched(component, WriteComponentAlone(component, FHistory->Designer()));
}

void TDesignChange::Touched(TComponent* component, const QJsonObject& before, const TDesignHistory::TBoundsNote* followers)
{
    if (!FHistory || !component)
        return;
    TDesignAction action;
    action.Kind = TDesignAction::Entry;
    action.Who = FHistory->NameOf(component);
    action.Who.Name = before.value(kKeyName).toString();
    action.Before = before;
    FStep.Actions.push_back(std::move(action));
    FPending.push_back({component, nullptr});
    NoteFollowers(component, followers);
}

void TDesignChange::NoteFollowers(TComponent* component, const TDesignHistory::TBoundsNote* before)
{
    const TDesignHistory::TBoundsNote note = before ? *before : FHistory->FollowersOf(component);
    TDesignAction& action = FStep.Actions.back();
    TPending& pending = FPending.back();
    for (const auto& [control, bounds] : note)
        if (TObject::IsLive(control) && control->Owner() == FHistory->Designer()) {
            action.Followers.push_back({FHistory->NameOf(control), bounds, QRect()});
            pending.Followers.push_back(control);
        }
}

void TDesignChange::Moved(TControl* control, const QRect& before, const TDesignHistory::TBoundsNote* followers)
{
    if (!FHistory || !control)
        return;
    TDesignAction action;
    action.Kind = TDesignAction::Bounds;
    action.Who = FHistory->NameOf(control);
    action.BoundsBefore = before;
    FStep.Actions.push_back(std::move(action));
    FPending.push_back({control, control});
    if (followers)
        NoteFollowers(control, followers);
}

void TDesignChange::Removing(TControl* control)
{
    if (!FHistory || !control)
        return;
    TfDesigner* designer = FHistory->Designer();
    // The deletion clears the references into the subtree: the components
    // holding them are part of the change, and that is all of them it
    // changes. Their state after is noted now, with those references empty:
    // read after the deletion, it would hold what the subtree's absence
    // moves as well (their place in the tab order, their bounds aligned
    // beside it), which the part placing the subtree again gives back
    // before undo gets to them, and redo would set it with the subtree
    // still there.
    std::vector<std::pair<TComponent*, std::vector<const TPropInfo*>>> holders;
    for (const auto& [holder, prop] : ReferencesInto(control, designer)) {
        if (holders.empty() || holders.back().first != holder)
            holders.push_back({holder, {}});
        holders.back().second.push_back(prop);
    }
    for (const auto& [holder, props] : holders) {
        // One touched before goes on changing: Commit reads it.
        if (std::any_of(FPending.begin(), FPending.end(), [h = holder](const TPending& p) { return p.Component == h; }))
            continue;
        const QJsonObject before = WriteComponentAlone(holder, designer);
        const TDesignHistory::TBoundsNote unmoved;
        Touched(holder, before, &unmoved);
        FStep.Actions.back().After = WithReferencesCleared(before, props);
        FPending.back().Settled = true;
    }
    PushSubtree(control, false);
}

void TDesignChange::Placing(TWinControl* parent)
{
    if (!FHistory || !parent)
        return;
    // Only a parent sized by what it holds changes with what is placed in
    // it, and the containers around it sized so with it; the outermost of
    // them moves what follows it. Each keeps its size when it is emptied
    // again, so undoing the placing sets them back.
    TWinControl* outer = nullptr;
    for (TWinControl* p = parent; p && p != FHistory->Designer() && p->SizedByContent(); p = p->Parent())
        outer = p;
    if (!outer)
        return;
    FPlacing = FHistory->FollowersOf(outer);
    FPlacing.insert(FPlacing.begin(), {outer, outer->BoundsRect()});
}

void TDesignChange::Added(TControl* control)
{
    if (!FHistory || !control || !control->Parent())
        return;
    FHistory->SettleHandle();
    PushSubtree(control, true);
    if (!FPlacing.empty()) {
        NoteFollowers(control, &FPlacing);
        FPlacing.clear();
    }
}

void TDesignChange::PushSubtree(TControl* control, bool added)
{
    TDesignAction action;
    action.Kind = TDesignAction::Subtree;
    action.Added = added;
    action.Who = FHistory->NameOf(control);
    action.Before = WriteComponent(control, FHistory->Designer());
    action.Parent = FHistory->NameOf(control->Parent());
    action.Index = FHistory->GroupIndex(control);
    FStep.Actions.push_back(std::move(action));
    // A subtree is whole as written: Commit reads nothing after.
    FPending.push_back({nullptr, nullptr});
}

void TDesignChange::Reordering(TControl* control)
{
    if (!FHistory || !control || !control->Parent())
        return;
    // One part per parent and kind of control holds the order of them all.
    for (size_t i = 0; i < FPending.size(); ++i)
        if (FStep.Actions[i].Kind == TDesignAction::Order && FPending[i].Control->Parent() == control->Parent() &&
            FPending[i].Control->IsWindowed() == control->IsWindowed())
            return;
    TDesignAction action;
    action.Kind = TDesignAction::Order;
    action.Who = FHistory->NameOf(control);
    action.Parent = FHistory->NameOf(control->Parent());
    action.OrderBefore = FHistory->GroupOrder(control);
    FStep.Actions.push_back(std::move(action));
    FPending.push_back({control, control});
}

bool TDesignChange::FollowerMoved(const TDesignAction& action, const TPending& pending)
{
    for (size_t f = 0; f < action.Followers.size() && f < pending.Followers.size(); ++f)
        if (TObject::IsLive(pending.Followers[f]) && pending.Followers[f]->BoundsRect() != action.Followers[f].Before)
            return true;
    return false;
}

bool TDesignChange::Commit()
{
    if (!FHistory)
        return false;
    TfDesigner* designer = FHistory->Designer();
    FHistory->SettleHandle();
    std::vector<TDesignAction> kept;
    std::vector<size_t> keptFrom;
    for (size_t i = 0; i < FStep.Actions.size(); ++i) {
        TDesignAction& action = FStep.Actions[i];
        const TPending& pending = FPending[i];
        switch (action.Kind) {
        case TDesignAction::Entry:
            // A component deleted by the change is in the subtree written.
            if (!TObject::IsLive(pending.Component))
                continue;
            if (!pending.Settled)
                action.After = WriteComponentAlone(pending.Component, designer);
            // A change the component did not keep (its align put a width
            // back) may still have moved what follows it.
            if (action.After == action.Before && !FollowerMoved(action, pending))
                continue;
            action.NameAfter = action.After.value(kKeyName).toString();
            break;
        case TDesignAction::Bounds:
            if (!TObject::IsLive(pending.Control))
                continue;
            action.BoundsAfter = pending.Control->BoundsRect();
            if (action.BoundsAfter == action.BoundsBefore)
                continue;
            break;
        case TDesignAction::Order:
            if (!TObject::IsLive(pending.Control))
                continue;
            action.OrderAfter = FHistory->GroupOrder(pending.Control);
            if (SameOrder(action.OrderAfter, action.OrderBefore))
                continue;
            break;
        case TDesignAction::Subtree:
            break;
        }
        kept.push_back(std::move(action));
        keptFrom.push_back(i);
    }
    // Followers: those that moved, but not those a part of their own sets.
    const auto ownPart = [&kept](const TDesignName& name) {
        for (const TDesignAction& action : kept)
            if ((action.Kind == TDesignAction::Bounds || action.Kind == TDesignAction::Entry) &&
                action.Who.Kind == name.Kind && action.Who.Name == name.Name)
                return true;
        return false;
    };
    for (size_t k = 0; k < kept.size(); ++k) {
        TDesignAction& action = kept[k];
        const std::vector<TControl*>& controls = FPending[keptFrom[k]].Followers;
        std::vector<TDesignFollower> moved;
        for (size_t f = 0; f < action.Followers.size() && f < controls.size(); ++f) {
            TControl* control = controls[f];
            TDesignFollower& follower = action.Followers[f];
            if (!TObject::IsLive(control) || ownPart(follower.Who))
                continue;
            follower.After = control->BoundsRect();
            if (follower.After != follower.Before)
                moved.push_back(follower);
        }
        action.Followers = std::move(moved);
    }
    FStep.Actions.clear();
    FPending.clear();
    if (kept.empty())
        return false;
    if (FStep.Label.isEmpty() && kept.front().Kind == TDesignAction::Entry)
        FStep.Label = EntryLabel(kept.front().Before, kept.front().After);
    // A step that only placed a subtree leaves its entry to the design
    // until it is undone: a placed control costs its history that much less.
    if (kept.size() == 1 && kept.front().Kind == TDesignAction::Subtree && kept.front().Added)
        TDesignHistory::Fold(kept.front());
    FStep.Actions = std::move(kept);
    FHistory->Push(std::move(FStep));
    FHistory = nullptr;
    return true;
}

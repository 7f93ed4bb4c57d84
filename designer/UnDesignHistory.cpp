#include "designer/UnDesignHistory.h"
#include "designer/UnDesignHistoryParts.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesignReader.h"
#include "designer/UnDesugner.h"
#include "editors/TunMenuEditor.h"
#include "editors/UnMenuEditor.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <algorithm>

using namespace DesignFile;
using namespace DesignHistoryParts;

namespace {

// The step cannot be applied to the design as it is.
struct TStale {
    QString Reason;
};

[[noreturn]] void Stale(const QString& reason) { throw TStale{reason}; }

QString Describe(const TDesignName& name) { return name.Kind == TDesignName::Form ? QStringLiteral("the form") : name.Name; }

// Every name an entry brings into the design: its own, those of the
// components below it and of a menu's items.
void CollectNames(const QJsonObject& entry, QStringList& names)
{
    names << entry.value(kKeyName).toString();
    for (const QJsonValue& sub : entry.value(kKeySubcomponents).toArray())
        CollectNames(sub.toObject(), names);
    const QJsonObject props = entry.value(kKeyProperties).toObject();
    for (auto it = props.begin(); it != props.end(); ++it)
        if (it.value().isArray())
            for (const QJsonValue& item : it.value().toArray())
                if (item.isObject())
                    CollectNames(item.toObject(), names);
}

// The design's components in and below a control: the control (or the
// component its panel stands for) and everything it holds.
void CollectSubtree(TControl* control, const TComponent* designOwner, QSet<const TComponent*>& out)
{
    out.insert(control);
    if (auto* panel = dynamic_cast<TUnSubComponent*>(control); panel && panel->FPlacedComponent)
        out.insert(panel->FPlacedComponent);
    if (auto* container = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < container->ControlCount(); ++i) {
            TControl* child = container->Controls(i);
            if (child->Owner() == designOwner)
                CollectSubtree(child, designOwner, out);
        }
}

// An entry with every value naming one of the components in gone read as
// empty: a deletion clears the references to what it deletes.
QJsonValue WithoutReferencesTo(const QJsonValue& value, const QSet<QString>& gone)
{
    if (value.isString())
        return gone.contains(value.toString()) ? QJsonValue(QString()) : value;
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray())
            array.append(WithoutReferencesTo(item, gone));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it.key() != kKeyName && it.key() != kKeyClass)
                it.value() = WithoutReferencesTo(it.value(), gone);
        return object;
    }
    return value;
}

// Whether a control's bounds may change when another component changes:
// aligned, anchored otherwise than to the left and top, or sized by its
// content. Any other control keeps its bounds in its parent whatever happens
// around it, and so does all it holds.
bool MayFollow(const TControl* control)
{
    return control->Align() != alNone || control->Anchors() != TAnchors{akLeft, akTop} || control->SizedByContent();
}

// The design's controls in a container and below that may follow a change of
// the component, each before those it holds. Only below the component and
// below what may follow can bounds change: on a surface of thousands, noting
// them all made every key press and drag cost a pass over them.
void CollectFollowers(TWinControl* container, const TComponent* component, const TComponent* designOwner,
                      TDesignHistory::TBoundsNote& out)
{
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        const bool follows = child != component && MayFollow(child);
        if ((!follows && child != component) || !IsDesignControl(child, designOwner) ||
            dynamic_cast<TUnSubComponent*>(child))
            continue;
        if (follows)
            out.emplace_back(child, child->BoundsRect());
        if (auto* inner = dynamic_cast<TWinControl*>(child))
            CollectFollowers(inner, component, designOwner, out);
    }
}

const char* const kWindowGeometry[] = {"Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight"};

// Whether an entry part changed the component's place or size.
bool PlaceChanged(const TDesignAction& action)
{
    const QJsonObject before = action.Before.value(kKeyProperties).toObject();
    const QJsonObject after = action.After.value(kKeyProperties).toObject();
    for (const char* key : kWindowGeometry)
        if (before.value(QLatin1String(key)) != after.value(QLatin1String(key)))
            return true;
    return false;
}

// The form's place and size follow the window system too (the user moves
// the window by its frame): a step of the form leaves out those the step
// itself did not change, both where it checks and where it applies.
QJsonObject EntryOf(const TDesignAction& action, bool after)
{
    QJsonObject entry = after ? action.After : action.Before;
    if (action.Who.Kind != TDesignName::Form)
        return entry;
    const QJsonObject before = action.Before.value(kKeyProperties).toObject();
    const QJsonObject changed = action.After.value(kKeyProperties).toObject();
    QJsonObject props = entry.value(kKeyProperties).toObject();
    for (const char* key : kWindowGeometry)
        if (before.value(QLatin1String(key)) == changed.value(QLatin1String(key)))
            props.remove(QLatin1String(key));
    entry.insert(kKeyProperties, props);
    return entry;
}

// An entry as a step compares it: the form's place and size are the
// window system's as much as the design's, and never a reason to drop a step.
QJsonObject Compared(const TDesignAction& action, QJsonObject entry)
{
    if (action.Who.Kind != TDesignName::Form)
        return entry;
    QJsonObject props = entry.value(kKeyProperties).toObject();
    for (const char* key : kWindowGeometry)
        props.remove(QLatin1String(key));
    entry.insert(kKeyProperties, props);
    return entry;
}

}  // namespace

// ---------------------------------------------------------------- shared with TDesignChange

namespace DesignHistoryParts {

bool IsDesignControl(const TControl* control, const TComponent* designOwner)
{
    if (auto* panel = dynamic_cast<const TUnSubComponent*>(control))
        return panel->FPlacedComponent && panel->FPlacedComponent->Owner() == designOwner;
    return control->Owner() == designOwner && !control->ComponentStyle().Contains(csSubComponent);
}

std::vector<std::pair<TComponent*, const TPropInfo*>> ReferencesInto(TControl* control, TfDesigner* designer)
{
    QSet<const TComponent*> subtree;
    CollectSubtree(control, designer, subtree);
    std::vector<TComponent*> holders = designer->ComponentList();
    holders.push_back(designer);
    std::vector<std::pair<TComponent*, const TPropInfo*>> references;
    for (TComponent* holder : holders) {
        if (subtree.contains(holder))
            continue;
        for (const TPropInfo* prop : ReferenceProperties(holder->ClassInfo()))
            if (subtree.contains(dynamic_cast<TComponent*>(GetObjectProp(holder, prop))))
                references.emplace_back(holder, prop);
    }
    return references;
}

bool SameOrder(const std::vector<TDesignName>& a, const std::vector<TDesignName>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TDesignName& x, const TDesignName& y) { return x.Kind == y.Kind && x.Name == y.Name; });
}

}  // namespace DesignHistoryParts

// ---------------------------------------------------------------- TDesignHistory

TDesignHistory::TDesignHistory(TfDesigner* designer) : FDesigner(designer) {}

QString TDesignHistory::UndoLabel() const { return FUndo.empty() ? QString() : FUndo.back().Label; }
QString TDesignHistory::RedoLabel() const { return FRedo.empty() ? QString() : FRedo.back().Label; }

quint64 TDesignHistory::StateId() const { return FUndo.empty() ? FBaseSerial : FUndo.back().Serial; }

void TDesignHistory::AddListener(std::function<void()> listener) { FListeners.push_back(std::move(listener)); }

void TDesignHistory::Notify()
{
    for (const auto& listener : FListeners)
        listener();
}

void TDesignHistory::SetLimit(int limit)
{
    FLimit = limit >= 1 ? limit : kDefaultLimit;
    Trim();
    Notify();
}

void TDesignHistory::Trim()
{
    while (int(FUndo.size()) > FLimit) {
        FBaseSerial = FUndo.front().Serial;
        FUndo.pop_front();
    }
}

void TDesignHistory::Clear()
{
    FUndo.clear();
    FRedo.clear();
    FBaseSerial = FNextSerial++;
    Notify();
}

void TDesignHistory::Push(TDesignStep step)
{
    step.Serial = FNextSerial++;
    FUndo.push_back(std::move(step));
    FRedo.clear();
    Trim();
    Notify();
}

void TDesignHistory::Undo() { Step(false); }

void TDesignHistory::Redo() { Step(true); }

void TDesignHistory::Step(bool forward)
{
    std::deque<TDesignStep>& from = forward ? FRedo : FUndo;
    std::deque<TDesignStep>& to = forward ? FUndo : FRedo;
    if (from.empty())
        return;
    TDesignStep step = std::move(from.back());
    from.pop_back();
    try {
        Apply(step, forward);
    } catch (const TStale& stale) {
        // The design is as it was before the attempt. Undoing, that is the
        // state after this step, and the steps before it lead nowhere now;
        // redoing, the steps after it do.
        if (!forward)
            FBaseSerial = step.Serial;
        from.clear();
        Notify();
        throw Exception(QStringLiteral("Cannot %1 \"%2\": %3. The design was changed in a way the undo history did not "
                                       "see; the steps beyond it are dropped.")
                            .arg(forward ? QStringLiteral("redo") : QStringLiteral("undo"), step.Label, stale.Reason));
    }
    to.push_back(std::move(step));
    Trim();
    Notify();
}

void TDesignHistory::Apply(TDesignStep& step, bool forward)
{
    FApplying = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FApplying};
    // Nothing may hold on to what a step frees or replaces.
    FDesigner->FHandles->Detach();
    SettleHandle();
    if (FDesigner->FInspector)
        FDesigner->FInspector->InspectComponent(nullptr);
    FGone.clear();
    FLater.clear();
    FDeferred.clear();
    FCleared.clear();
    const int count = int(step.Actions.size());
    for (const TDesignAction& action : step.Actions)
        if (action.Kind == TDesignAction::Subtree && action.Added == forward) {
            QStringList names;
            CollectNames(action.Before, names);
            for (const QString& name : names)
                FLater.insert(name);
        }
    int done = 0;
    try {
        for (; done < count; ++done) {
            TDesignAction& action = step.Actions[size_t(forward ? done : count - 1 - done)];
            if (action.Folded)
                Unfold(action);
            Check(action, forward);
            try {
                Do(action, forward);
            } catch (const Exception& e) {
                Stale(e.Message());
            }
        }
        try {
            for (const TDeferred& deferred : FDeferred)
                SetDeferredReferences(deferred.Entry, deferred.Later);
        } catch (const Exception& e) {
            Stale(e.Message());
        }
    } catch (const TStale&) {
        // What was applied goes back: each part applied fits the way back.
        for (int i = done - 1; i >= 0; --i) {
            try {
                Do(step.Actions[size_t(forward ? i : count - 1 - i)], !forward);
            } catch (const Exception&) {
            }
        }
        RestoreClearedReferences();
        ShowResult(step, !forward);
        throw;
    }
    // Placed again, the control holds its entry once more.
    if (forward && count == 1 && step.Actions.front().Kind == TDesignAction::Subtree && step.Actions.front().Added)
        Fold(step.Actions.front());
    ShowResult(step, forward);
}

void TDesignHistory::Fold(TDesignAction& action)
{
    action.Fingerprint = qHash(action.Before);
    action.Before = QJsonObject();
    action.Folded = true;
}

void TDesignHistory::Unfold(TDesignAction& action) const
{
    auto* control = dynamic_cast<TControl*>(Find(action.Who));
    if (!control)
        Stale(QStringLiteral("%1 is not on the design").arg(Describe(action.Who)));
    QJsonObject entry = WriteComponent(control, FDesigner);
    if (qHash(entry) != action.Fingerprint)
        Stale(QStringLiteral("%1 was changed").arg(Describe(action.Who)));
    action.Before = std::move(entry);
    action.Folded = false;
}

void TDesignHistory::RestoreClearedReferences()
{
    for (auto it = FCleared.rbegin(); it != FCleared.rend(); ++it) {
        TComponent* holder = Find(it->Holder);
        TComponent* target = FDesigner->FindComponent(it->Target);
        const TPropInfo* prop = holder ? GetPropInfo(holder, it->Property) : nullptr;
        if (!target || !prop || GetObjectProp(holder, prop))
            continue;
        try {
            SetObjectProp(holder, prop, target);
        } catch (const Exception&) {
            // A setter that refuses it now leaves it as the rollback left it.
        }
    }
    FCleared.clear();
}

void TDesignHistory::SetDeferredReferences(const QJsonObject& entry, const QSet<QString>& later)
{
    QJsonObject own = entry;
    own.remove(kKeySubcomponents);
    if (WithoutReferencesTo(own, later) != QJsonValue(own)) {
        TComponent* component = FDesigner->FindComponent(own.value(kKeyName).toString());
        if (!component)
            Stale(QStringLiteral("%1 is not on the design").arg(own.value(kKeyName).toString()));
        TDesignReader reader(QStringLiteral("the undo history"));
        reader.ApplyEntryTo(component, own, FDesigner);
    }
    for (const QJsonValue& sub : entry.value(kKeySubcomponents).toArray())
        SetDeferredReferences(sub.toObject(), later);
}

void TDesignHistory::SettleHandle() const
{
    if (FDesigner->FHandles->Parent())
        FDesigner->FHandles->BringToFront();
}

TDesignName TDesignHistory::NameOf(const TComponent* component) const
{
    if (component == FDesigner)
        return {TDesignName::Form, QString()};
    if (auto* panel = dynamic_cast<const TUnSubComponent*>(component))
        return {TDesignName::Panel, panel->FPlacedComponent ? panel->FPlacedComponent->Name() : QString()};
    return {TDesignName::Component, component->Name()};
}

TComponent* TDesignHistory::Find(const TDesignName& name) const
{
    if (name.Kind == TDesignName::Form)
        return FDesigner;
    TComponent* component = FDesigner->FindComponent(name.Name);
    if (!component || name.Kind == TDesignName::Component)
        return component;
    // A panel lies on the form itself.
    for (int i = FDesigner->ControlCount() - 1; i >= 0; --i)
        if (auto* panel = dynamic_cast<TUnSubComponent*>(FDesigner->Controls(i)); panel && panel->FPlacedComponent == component)
            return panel;
    return nullptr;
}

int TDesignHistory::GroupIndex(const TControl* control) const
{
    TWinControl* parent = control->Parent();
    int index = 0;
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        TControl* sibling = parent->Controls(i);
        if (sibling == control)
            return index;
        if (sibling->IsWindowed() == control->IsWindowed() && IsDesignControl(sibling, FDesigner))
            ++index;
    }
    return -1;
}

std::vector<TDesignName> TDesignHistory::GroupOrder(const TControl* control) const
{
    std::vector<TDesignName> order;
    TWinControl* parent = control->Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        TControl* sibling = parent->Controls(i);
        if (sibling->IsWindowed() == control->IsWindowed() && IsDesignControl(sibling, FDesigner))
            order.push_back(NameOf(sibling));
    }
    return order;
}

void TDesignHistory::MoveToGroupIndex(TControl* control, int index) const
{
    TWinControl* parent = control->Parent();
    if (!parent || GroupIndex(control) == index)
        return;
    std::vector<TControl*> order;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* sibling = parent->Controls(i);
        if (sibling != control && sibling->IsWindowed() == control->IsWindowed() && IsDesignControl(sibling, FDesigner))
            order.push_back(sibling);
    }
    index = qBound(0, index, int(order.size()));
    order.insert(order.begin() + index, control);
    // Bringing each from the place on to the front leaves them there in
    // their order, after those before it.
    for (size_t i = size_t(index); i < order.size(); ++i)
        order[i]->BringToFront();
}

void TDesignHistory::Check(const TDesignAction& action, bool forward) const
{
    const auto findControl = [this](const TDesignName& name) {
        auto* control = dynamic_cast<TControl*>(Find(name));
        if (!control)
            Stale(QStringLiteral("%1 is not on the design").arg(Describe(name)));
        return control;
    };
    switch (action.Kind) {
    case TDesignAction::Bounds:
        if (findControl(action.Who)->BoundsRect() != (forward ? action.BoundsBefore : action.BoundsAfter))
            Stale(QStringLiteral("%1 lies elsewhere").arg(Describe(action.Who)));
        break;
    case TDesignAction::Entry: {
        TDesignName name = action.Who;
        if (!forward)
            name.Name = action.NameAfter;
        TComponent* component = Find(name);
        if (!component)
            Stale(QStringLiteral("%1 is not on the design").arg(Describe(name)));
        if (Compared(action, WriteComponentAlone(component, FDesigner)) != Compared(action, forward ? action.Before : action.After))
            Stale(QStringLiteral("%1 was changed").arg(Describe(name)));
        break;
    }
    case TDesignAction::Subtree:
        if (action.Added == forward) {
            if (!dynamic_cast<TWinControl*>(Find(action.Parent)))
                Stale(QStringLiteral("%1 is not on the design").arg(Describe(action.Parent)));
            QStringList names;
            CollectNames(action.Before, names);
            for (const QString& name : names)
                if (FDesigner->FindComponent(name))
                    Stale(QStringLiteral("the name %1 is taken").arg(name));
        } else {
            // Subtrees of the same step deleted before this one cleared the
            // references into them.
            TControl* control = findControl(action.Who);
            if (control->Parent() != Find(action.Parent) ||
                WithoutReferencesTo(WriteComponent(control, FDesigner), FGone) != WithoutReferencesTo(action.Before, FGone))
                Stale(QStringLiteral("%1 was changed").arg(Describe(action.Who)));
        }
        break;
    case TDesignAction::Order: {
        TControl* control = findControl(action.Who);
        if (control->Parent() != Find(action.Parent) || !SameOrder(GroupOrder(control), forward ? action.OrderBefore : action.OrderAfter))
            Stale(QStringLiteral("the controls beside %1 lie in another order").arg(Describe(action.Who)));
        break;
    }
    }
}

void TDesignHistory::Do(const TDesignAction& action, bool forward)
{
    // What may follow the part, as it lies before it is applied: what did
    // not follow the change itself stays there (a control anchored at no
    // width, which the change left so, is not to grow when it is undone).
    // A plain move of a control that is not aligned moves nothing else, nor
    // does a change that kept the component's place and size and moved
    // nothing with it.
    TBoundsNote still;
    if (action.Kind == TDesignAction::Entry && (!action.Followers.empty() || PlaceChanged(action))) {
        TDesignName name = action.Who;
        if (!forward)
            name.Name = action.NameAfter;
        still = FollowersOf(Find(name));
    } else if (action.Kind == TDesignAction::Bounds) {
        auto* control = dynamic_cast<TControl*>(Find(action.Who));
        if (control && (action.BoundsBefore.size() != action.BoundsAfter.size() || control->Align() != alNone))
            still = FollowersOf(control);
    }
    switch (action.Kind) {
    case TDesignAction::Bounds: {
        const QRect r = forward ? action.BoundsAfter : action.BoundsBefore;
        static_cast<TControl*>(Find(action.Who))->SetBounds(r.left(), r.top(), r.width(), r.height());
        break;
    }
    case TDesignAction::Entry: {
        TDesignName name = action.Who;
        if (!forward)
            name.Name = action.NameAfter;
        TDesignReader reader(QStringLiteral("the undo history"));
        TComponent* component = Find(name);
        const QJsonObject entry = EntryOf(action, forward);
        const QJsonObject wanted = Compared(action, forward ? action.After : action.Before);
        // A setter may reset what was set before it (a form's size resets
        // its scroll bars' increments): what does not read back is set again.
        for (int round = 0; round < 3; ++round) {
            reader.ApplyEntryTo(component, entry, FDesigner);
            if (Compared(action, WriteComponentAlone(component, FDesigner)) == wanted)
                break;
        }
        if (!forward)
            FreeItemsTakenOut(action);
        break;
    }
    case TDesignAction::Subtree:
        if (action.Added == forward) {
            auto* parent = static_cast<TWinControl*>(Find(action.Parent));
            TDesignReadOptions options;
            options.ReferencesBesides = FDesigner;
            options.MeantFor = parent;
            if (fUnProjectManager)
                options.GlyphOf = [](const TClassInfo* cls) { return fUnProjectManager->GetClassGlyph(cls); };
            TDesignReader reader(QStringLiteral("the undo history"), options);
            // References to what this step places later are set once it is
            // all placed.
            QSet<QString> later = FLater;
            QStringList own;
            CollectNames(action.Before, own);
            for (const QString& name : own)
                later.remove(name);
            for (auto it = later.begin(); it != later.end();)
                it = FDesigner->FindComponent(*it) ? later.erase(it) : std::next(it);
            const QJsonObject entry = WithoutReferencesTo(action.Before, later).toObject();
            if (entry != action.Before)
                FDeferred.push_back({action.Before, later});
            reader.ReadComponents(QJsonArray{entry}, QSize(parent->ClientWidth(), parent->ClientHeight()));
            TControl* read = reader.Container()->Controls(0);
            const std::vector<TComponent*> components = reader.Owner()->ComponentList();
            read->SetParent(parent);
            reader.ReleaseContainer();
            reader.AdoptInto(FDesigner);
            for (TComponent* component : components)
                if (auto* menu = dynamic_cast<TMenu*>(component))
                    FDesigner->WatchMenu(menu);
            MoveToGroupIndex(read, action.Index);
        } else {
            auto* control = static_cast<TControl*>(Find(action.Who));
            QStringList names;
            CollectNames(action.Before, names);
            for (const QString& name : names)
                FGone.insert(name);
            // A part of the step that holds those references may not come
            // before the failure of a later one: taking the step back sets
            // them again.
            for (const auto& [holder, prop] : ReferencesInto(control, FDesigner))
                FCleared.push_back({NameOf(holder), prop->Name, static_cast<TComponent*>(GetObjectProp(holder, prop))->Name()});
            if (auto* panel = dynamic_cast<TUnSubComponent*>(control))
                delete panel->FPlacedComponent;
            delete control;
        }
        break;
    case TDesignAction::Order:
        // Each to the front in turn leaves them all in that order.
        for (const TDesignName& name : forward ? action.OrderAfter : action.OrderBefore)
            static_cast<TControl*>(Find(name))->BringToFront();
        break;
    }
    // What followed the change is where it was, not where aligning and
    // anchoring take it again: shrinking may have clipped it.
    for (const TDesignFollower& follower : action.Followers)
        if (auto* control = dynamic_cast<TControl*>(Find(follower.Who))) {
            const QRect r = forward ? follower.After : follower.Before;
            control->SetBounds(r.left(), r.top(), r.width(), r.height());
        }
    const auto followed = [&action, this](const TControl* control) {
        const TDesignName name = NameOf(control);
        for (const TDesignFollower& follower : action.Followers)
            if (follower.Who.Kind == name.Kind && follower.Who.Name == name.Name)
                return true;
        return false;
    };
    for (const auto& [control, bounds] : still)
        if (TObject::IsLive(control) && control->BoundsRect() != bounds && !followed(control))
            control->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

void TDesignHistory::FreeItemsTakenOut(const TDesignAction& action)
{
    // The menu items the entry after holds and the one before does not
    // came with the change (the menu editor's Add): taken out of the menu
    // again, they leave the design, which held neither them nor their names
    // before it. Each goes with the items below it.
    QStringList before, after;
    CollectNames(action.Before, before);
    CollectNames(action.After, after);
    for (const QString& name : after) {
        if (before.contains(name) || name == action.NameAfter)
            continue;
        auto* item = dynamic_cast<TMenuItem*>(FDesigner->FindComponent(name));
        if (item && !item->Parent())
            delete item;
    }
}

void TDesignHistory::ShowResult(const TDesignStep& step, bool forward)
{
    // What the step touched is selected and shown; a control it placed is
    // selected, one it deleted leaves the form shown.
    TComponent* shown = nullptr;
    std::vector<TControl*> held;
    // A control the step brings back comes before the components whose
    // references to it changed with it.
    std::vector<const TDesignAction*> actions;
    for (const TDesignAction& action : step.Actions)
        if (action.Kind == TDesignAction::Subtree)
            actions.push_back(&action);
    for (const TDesignAction& action : step.Actions)
        if (action.Kind != TDesignAction::Subtree)
            actions.push_back(&action);
    // A step that only takes controls away shows the form, not the
    // components whose references to them it cleared.
    const auto takes = [forward](bool away) {
        return [forward, away](const TDesignAction* a) { return a->Kind == TDesignAction::Subtree && (a->Added != forward) == away; };
    };
    if (std::any_of(actions.begin(), actions.end(), takes(true)) && std::none_of(actions.begin(), actions.end(), takes(false)))
        actions.clear();
    for (const TDesignAction* each : actions) {
        const TDesignAction& action = *each;
        TDesignName name = action.Who;
        if (action.Kind == TDesignAction::Entry && !forward)
            name.Name = action.NameAfter;
        TComponent* component = Find(name);
        if (!component || (action.Kind == TDesignAction::Subtree && action.Added != forward))
            continue;
        // A non-visual component is selected by its panel and shown itself.
        auto* control = dynamic_cast<TControl*>(component);
        if (auto* panel = dynamic_cast<TUnSubComponent*>(component); panel && panel->FPlacedComponent)
            component = panel->FPlacedComponent;
        else if (!control)
            control = dynamic_cast<TControl*>(Find({TDesignName::Panel, component->Name()}));
        if (!shown)
            shown = component;
        if (control && component != FDesigner && (held.empty() || action.Kind == TDesignAction::Bounds))
            held.push_back(control);
    }
    for (TControl* control : held)
        FDesigner->FHandles->Attach(control);
    if (!shown)
        shown = FDesigner;
    FDesigner->Invalidate();
    if (FDesigner->FInspector) {
        FDesigner->FInspector->InspectComponent(shown);
        FDesigner->FInspector->RefreshComponentList();
    }
    FDesigner->RememberShown(FDesigner->FInspector ? FDesigner->FInspector->Component() : nullptr);
    // An open menu editor shows the menu as it is now.
    if (auto* editor = dynamic_cast<TunMenuEditor*>(FDesigner->FMenuEditor))
        if (editor->FForm && editor->FForm->isVisible())
            editor->FForm->BuildTree();
}

TDesignHistory::TBoundsNote TDesignHistory::FollowersOf(const TComponent* component) const
{
    // Its align and anchors move its siblings; its size moves what it holds.
    TWinControl* container = nullptr;
    if (component == FDesigner)
        container = FDesigner;
    else if (auto* control = dynamic_cast<const TControl*>(component); control && !dynamic_cast<const TUnSubComponent*>(control))
        container = control->Parent();
    TBoundsNote note;
    if (!container)
        return note;
    CollectFollowers(container, component, FDesigner, note);
    return note;
}

TDesignHistory::TBoundsNote TDesignHistory::FollowersOfBounds(const TControl* control) const
{
    // Alignment lays out the aligned controls alone: the bounds of one that
    // is not reach its siblings only through a parent that fits its content.
    const TWinControl* parent = control->Parent();
    if (control->Align() != alNone || (parent && parent->SizedByContent()) || dynamic_cast<const TUnSubComponent*>(control))
        return FollowersOf(control);
    TBoundsNote note;
    if (auto* container = dynamic_cast<TWinControl*>(const_cast<TControl*>(control)); container && IsDesignControl(control, FDesigner))
        CollectFollowers(container, control, FDesigner, note);
    return note;
}

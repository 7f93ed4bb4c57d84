#include "designer/UnDesignClipboard.h"

#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "platform/extctrls.h"
#include "platform/groupboxes.h"
#include "platform/textbox.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QMimeData>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>

using namespace DesignFile;

namespace DesignClipboard {

QString ClipboardSource() { return QStringLiteral("the clipboard"); }

// ---------------------------------------------------------------- copying

std::vector<TControl*> SelectedControls(TfDesigner* designer)
{
    std::vector<TControl*> held;
    TStretchHandle* handles = designer ? designer->FHandles : nullptr;
    if (!handles || !handles->Attached())
        return held;
    for (int i = 0; i < handles->ChildCount(); ++i) {
        TControl* control = handles->GetChild(i);
        auto* panel = dynamic_cast<TUnSubComponent*>(control);
        if (panel && !panel->FPlacedComponent)
            continue;
        held.push_back(control);
    }
    // The held controls share a parent; in its z-order they keep their
    // order among themselves when pasted.
    TWinControl* parent = held.empty() ? nullptr : held.front()->Parent();
    if (parent) {
        QHash<const TControl*, int> index;
        for (int i = 0; i < parent->ControlCount(); ++i)
            index.insert(parent->Controls(i), i);
        std::stable_sort(held.begin(), held.end(), [&](TControl* a, TControl* b) { return index.value(a) < index.value(b); });
    }
    return held;
}

QJsonArray CopyEntries(TfDesigner* designer, const std::vector<TControl*>& controls)
{
    return WriteComponents(std::vector<TComponent*>(controls.begin(), controls.end()), designer);
}

QByteArray EntriesToText(const QJsonArray& entries)
{
    QJsonObject document;
    document.insert(kKeyFormat, kFormat);
    document.insert(kKeyVersion, VersionText());
    document.insert(kKeyComponents, entries);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

void PutOnClipboard(const QJsonArray& entries)
{
    const QByteArray text = EntriesToText(entries);
    auto* data = new QMimeData;
    data->setData(kMimeType, text);
    data->setText(QString::fromUtf8(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

// ---------------------------------------------------------------- reading the clipboard

QByteArray ClipboardText()
{
    const TDesignReader reader(ClipboardSource());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Data with no format at all (an X11 clipboard without an owner) is
    // not to be asked for anything further.
    if (!HasAnyFormat(data))
        reader.Fail({}, QStringLiteral("it holds nothing to paste"));
    QByteArray text;
    if (data->hasFormat(kMimeType))
        text = data->data(kMimeType);
    else if (data->hasText())
        text = data->text().toUtf8();
    else
        reader.Fail({}, QStringLiteral("it holds no text, and no components of a design"));
    if (text.trimmed().isEmpty())
        reader.Fail({}, QStringLiteral("it holds nothing to paste"));
    return text;
}

// ---------------------------------------------------------------- pasting

bool CanHoldControls(const TControl* control)
{
    // A radio group makes its own buttons from its items.
    if (dynamic_cast<const TUnSubComponent*>(control) || dynamic_cast<const TRadioGroup*>(control))
        return false;
    return dynamic_cast<const TCustomPanel*>(control) || dynamic_cast<const TCustomGroupBox*>(control);
}

TWinControl* PasteTarget(TfDesigner* designer)
{
    const std::vector<TControl*> held = SelectedControls(designer);
    if (held.size() == 1 && CanHoldControls(held.front()))
        return static_cast<TWinControl*>(held.front());
    return designer;
}

namespace {

QString Lower(const QString& name) { return name.toLower(); }

// The base of the names placing gives a class: "Button" for TButton, "N"
// for a menu item, as the menu editor names them.
QString NameBase(const QString& className)
{
    if (className == TMenuItem::StaticClass()->ClassName)
        return QStringLiteral("N");
    return className.startsWith(u'T') ? className.mid(1) : className;
}

// A reference of a pasted component to one that is not pasted: set after
// the paste to the design's component of that name.
struct TOutsideReference {
    QString Component;  // the pasted component's name after the paste
    const TPropInfo* Prop;
    QString Target;
};

// The names of the pasted components and what they become.
class TPasteNaming {
public:
    TPasteNaming(TfDesigner* designer, const TDesignReader& reader) : FDesigner(designer), FReader(reader) {}

    // Every entry's name, below the entries too (controls, menu items);
    // entries that are no objects or have no valid name are left to the
    // reader to refuse.
    void Collect(const QJsonArray& entries)
    {
        for (const QJsonValue& value : entries) {
            if (!value.isObject())
                continue;
            const QJsonObject entry = value.toObject();
            const QString name = entry.value(kKeyName).toString();
            if (IsValidIdent(name)) {
                if (FSeen.contains(Lower(name)))
                    FReader.Fail(name, QStringLiteral("two of the components are named %1").arg(name));
                FSeen.insert(Lower(name));
                FNames.push_back({name, entry.value(kKeyClass).toString()});
            }
            Collect(entry.value(kKeySubcomponents).toArray());
            const QJsonObject props = entry.value(kKeyProperties).toObject();
            for (auto it = props.begin(); it != props.end(); ++it)
                if (it.value().isArray())
                    Collect(it.value().toArray());
        }
    }

    // Names free in the design are kept; the others get the next free name
    // of their class that neither the design nor the paste uses.
    void Choose()
    {
        QSet<QString> used;
        for (const auto& [name, cls] : FNames)
            if (!FDesigner->FindComponent(name)) {
                FRenames.insert(Lower(name), name);
                used.insert(Lower(name));
            }
        // Per base, where the search for the next free number goes on.
        QHash<QString, int> next;
        for (const auto& [name, cls] : FNames) {
            if (FRenames.contains(Lower(name)))
                continue;
            const QString base = NameBase(cls);
            const QString key = base.toLower();
            int n = next.value(key, qMax(FDesigner->FNameHints.value(key), 1));
            QString candidate = base + QString::number(n);
            while (FDesigner->FindComponent(candidate) || used.contains(Lower(candidate)))
                candidate = base + QString::number(++n);
            next.insert(key, n + 1);
            FRenames.insert(Lower(name), candidate);
            used.insert(Lower(candidate));
        }
    }

    // The entries with the new names, and references among them following
    // the renames. A reference to a component outside the entries is taken
    // out of the entry and kept in outside: the reader would refuse it, and
    // after the paste it points at the design's component of that name.
    QJsonArray Rewrite(const QJsonArray& entries, std::vector<TOutsideReference>& outside) const
    {
        QJsonArray result;
        for (const QJsonValue& value : entries) {
            if (!value.isObject()) {
                result << value;
                continue;
            }
            QJsonObject entry = value.toObject();
            const QString name = entry.value(kKeyName).toString();
            const QString newName = FRenames.value(Lower(name), name);
            if (newName != name)
                entry.insert(kKeyName, newName);
            const TClassInfo* cls = FindClassInfo(entry.value(kKeyClass).toString());
            if (entry.value(kKeyProperties).isObject()) {
                QJsonObject props = entry.value(kKeyProperties).toObject();
                bool changed = false;
                // Lists of entries: a menu's items.
                for (auto it = props.begin(); it != props.end(); ++it) {
                    const QJsonArray list = it.value().toArray();
                    if (!list.isEmpty() && list.first().isObject()) {
                        it.value() = Rewrite(list, outside);
                        changed = true;
                    }
                }
                static const std::vector<const TPropInfo*> none;
                for (const TPropInfo* prop : cls ? ReferenceProperties(cls) : none) {
                    const QJsonValue v = props.value(prop->Name);
                    if (!v.isString() || v.toString().isEmpty())
                        continue;
                    const auto renamed = FRenames.constFind(Lower(v.toString()));
                    if (renamed != FRenames.constEnd()) {
                        props.insert(prop->Name, renamed.value());
                    } else {
                        props.remove(prop->Name);
                        outside.push_back({newName, prop, v.toString()});
                    }
                    changed = true;
                }
                if (changed)
                    entry.insert(kKeyProperties, props);
            }
            if (entry.value(kKeySubcomponents).isArray())
                entry.insert(kKeySubcomponents, Rewrite(entry.value(kKeySubcomponents).toArray(), outside));
            result << entry;
        }
        return result;
    }

private:
    TfDesigner* FDesigner;
    const TDesignReader& FReader;
    QSet<QString> FSeen;
    std::vector<std::pair<QString, QString>> FNames;  // name, class
    QHash<QString, QString> FRenames;                 // lower-case old name -> new name
};

// The places (left, top) of the design's controls in a container.
QSet<QPoint> OccupiedPlaces(TWinControl* container, const TComponent* designOwner)
{
    QSet<QPoint> places;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        if (child->Owner() == designOwner)
            places.insert(QPoint(child->Left(), child->Top()));
    }
    return places;
}

int Shifted(int value, qint64 by) { return int(std::clamp<qint64>(value + by, -MaxControlExtent, MaxControlExtent)); }

// Moves the pasted controls by the fewest grid steps (at least one) that
// put none of them on the place of a control of the design in the
// container it goes to.
void OffsetPasted(TfDesigner* designer, const std::vector<std::pair<TControl*, TWinControl*>>& pasted)
{
    QHash<TWinControl*, QSet<QPoint>> occupied;
    for (const auto& [control, parent] : pasted)
        if (!occupied.contains(parent))
            occupied.insert(parent, OccupiedPlaces(parent, designer));
    const qint64 stepX = designer->PaintGridWidth(), stepY = designer->PaintGridHeight();
    const auto covers = [&](qint64 k) {
        for (const auto& [control, parent] : pasted)
            if (occupied[parent].contains(QPoint(Shifted(control->Left(), k * stepX), Shifted(control->Top(), k * stepY))))
                return true;
        return false;
    };
    // Each control of the design rules out at most one step for each
    // pasted one, so the search ends; the bound only guards the clamping at
    // the edge of the range.
    qint64 k = 1;
    while (k < 2 * MaxControlExtent && covers(k))
        ++k;
    for (const auto& [control, parent] : pasted) {
        const int left = Shifted(control->Left(), k * stepX), top = Shifted(control->Top(), k * stepY);
        control->SetBounds(left, top, control->Width(), control->Height());
    }
}

}  // namespace

std::vector<TControl*> PasteEntries(TfDesigner* designer, const QJsonArray& entries, TWinControl* target,
                                    const TDesignReadOptions& options, const QString& source, int minorVersion)
{
    std::vector<TControl*> result;
    if (!designer || entries.isEmpty())
        return result;
    if (!target)
        target = designer;
    TDesignReader reader(source, options);
    TPasteNaming naming(designer, reader);
    naming.Collect(entries);
    naming.Choose();
    std::vector<TOutsideReference> outside;
    const QJsonArray renamed = naming.Rewrite(entries, outside);
    // Everything is read and checked apart from the design; only then does
    // anything change.
    reader.ReadComponents(renamed, QSize(target->ClientWidth(), target->ClientHeight()), minorVersion);

    TWinControl* container = reader.Container();
    std::vector<std::pair<TControl*, TWinControl*>> pasted;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* control = container->Controls(i);
        // Non-visual components lie on the form.
        pasted.emplace_back(control, dynamic_cast<TUnSubComponent*>(control) ? designer : target);
    }
    OffsetPasted(designer, pasted);

    QWidget* window = designer->Widget();
    const bool updates = window->updatesEnabled();
    window->setUpdatesEnabled(false);
    const auto restoreUpdates = qScopeGuard([&] { window->setUpdatesEnabled(updates); });
    designer->FHandles->Detach();
    // One step of the history takes the whole paste back.
    TDesignChange change(designer->FHistory.get(), QCoreApplication::translate("TfDesigner", "Paste"));
    change.Placing(target);
    // The container brings the widgets into the designer's window at once;
    // each control then moves to its place within that window.
    container->SetParent(designer);
    for (const auto& [control, parent] : pasted)
        control->SetParent(parent);
    reader.ReleaseContainer();
    const std::vector<TComponent*> adopted = reader.Owner()->ComponentList();
    reader.AdoptInto(designer);
    for (TComponent* component : adopted)
        if (auto* menu = dynamic_cast<TMenu*>(component))
            designer->WatchMenu(menu);
    // A reference to a component that was not pasted points at the
    // design's component of that name when it has one of the class the
    // property takes (a button pasted back next to its pop-up menu keeps
    // it); otherwise it stays empty, as the reference of a component
    // copied into another design would have nothing to point at.
    for (const TOutsideReference& ref : outside) {
        TComponent* component = designer->FindComponent(ref.Component);
        TComponent* found = designer->FindComponent(ref.Target);
        const TClassInfo* declared = ref.Prop->PropType->ClassType;
        if (!component || !found || (declared && !found->InheritsFrom(declared)))
            continue;
        try {
            SetObjectProp(component, ref.Prop, found);
        } catch (const Exception&) {
            // A setter that refuses the component leaves the reference empty.
        }
    }
    target->Realign();
    if (target != designer)
        designer->Realign();

    for (const auto& [control, parent] : pasted) {
        result.push_back(control);
        change.Added(control);
    }
    change.Commit();
    // The controls pasted into the target end selected; when only
    // non-visual components were pasted, their panels.
    TWinControl* selectedParent = target;
    if (std::none_of(pasted.begin(), pasted.end(), [&](const auto& p) { return p.second == target; }))
        selectedParent = designer;
    TControl* first = nullptr;
    for (const auto& [control, parent] : pasted)
        if (parent == selectedParent) {
            designer->FHandles->Attach(control);
            if (!first)
                first = control;
        }
    if (designer->FInspector)
        designer->FInspector->InspectComponent(first);
    designer->DesignChanged();
    return result;
}

// ---------------------------------------------------------------- the commands

void CopySelection(TfDesigner* designer)
{
    const std::vector<TControl*> held = SelectedControls(designer);
    if (!held.empty())
        PutOnClipboard(CopyEntries(designer, held));
}

void CutSelection(TfDesigner* designer)
{
    const std::vector<TControl*> held = SelectedControls(designer);
    if (held.empty())
        return;
    PutOnClipboard(CopyEntries(designer, held));
    // The held controls share a parent, so none frees another. Each goes
    // as Edit > Delete takes it, a step of the history of its own.
    for (TControl* control : held)
        designer->DeleteControl(control);
}

std::vector<TControl*> PasteClipboard(TfDesigner* designer, const TDesignReadOptions& options)
{
    if (!designer)
        return {};
    const QByteArray text = ClipboardText();
    TDesignReader reader(ClipboardSource(), options);
    const QJsonArray entries = reader.ReadComponentsDocument(text);
    if (entries.isEmpty())
        reader.Fail(QStringLiteral("\"%1\"").arg(kKeyComponents), QStringLiteral("it holds no components"));
    return PasteEntries(designer, entries, PasteTarget(designer), options, ClipboardSource(), reader.MinorVersion());
}

namespace {

void Restack(TfDesigner* designer, bool toFront)
{
    std::vector<TControl*> held = SelectedControls(designer);
    if (held.empty())
        return;
    TWinControl* parent = held.front()->Parent();
    // The design's order there (the frame is no part of it).
    const auto order = [parent, designer] {
        std::vector<TControl*> controls;
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (parent->Controls(i)->Owner() == designer)
                controls.push_back(parent->Controls(i));
        return controls;
    };
    const std::vector<TControl*> before = order();
    auto* panel = dynamic_cast<TUnSubComponent*>(held.front());
    const QString name = panel && panel->FPlacedComponent ? panel->FPlacedComponent->Name() : held.front()->Name();
    TDesignChange change(designer->FHistory.get(), (toFront ? QCoreApplication::translate("TfDesigner", "Bring To Front %1")
                                                             : QCoreApplication::translate("TfDesigner", "Send To Back %1")).arg(name));
    for (TControl* control : held)
        change.Reordering(control);
    // Taken in z-order to the front and in reverse to the back, the held
    // controls keep their order among themselves.
    if (!toFront)
        std::reverse(held.begin(), held.end());
    for (TControl* control : held) {
        if (toFront)
            control->BringToFront();
        else
            control->SendToBack();
    }
    // The frame stays in front of what it holds.
    designer->FHandles->BringToFront();
    change.Commit();
    if (order() != before)
        designer->DesignChanged();
}

}  // namespace

void BringSelectionToFront(TfDesigner* designer) { Restack(designer, true); }
void SendSelectionToBack(TfDesigner* designer) { Restack(designer, false); }

}  // namespace DesignClipboard

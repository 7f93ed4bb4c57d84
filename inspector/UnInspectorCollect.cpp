// Collecting the rows of the inspector: one descriptor per published
// property, the Events page's "name: type" entries, and their order.
#include "inspector/UnObjectInspector.h"

#include "designer/UnDesugner.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnPropertyDesc.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {
// A new row for a published property of a component.
TUnPropertyDesc* RowOf(const TPropInfo* info, TComponent* instance)
{
    auto* desc = new TUnPropertyDesc;
    desc->PropName = info->Name;
    desc->Kind = info->PropType->Kind;
    desc->TypeName = info->PropType->Name;
    desc->Instance = instance;
    return desc;
}
}  // namespace

void TfUnObjectInspector::SetDesigner(TfDesigner* designer)
{
    FDesigner = designer;
    QWidget* window = designer ? designer->Widget() : nullptr;
    if (window == FDesignerWindow)
        return;
    if (FDesignerWindow)
        FDesignerWindow->removeEventFilter(this);
    FDesignerWindow = window;
    if (window)
        window->installEventFilter(this);
}

void TfUnObjectInspector::QueueRefresh()
{
    if (FRefreshQueued)
        return;
    FRefreshQueued = true;
    QMetaObject::invokeMethod(this, [this] { Guard([this] { RefreshValues(); }); }, Qt::QueuedConnection);
}

void TfUnObjectInspector::InspectComponent(TComponent* component)
{
    // With several shown, their first alone is another view.
    if ((component == FComponent && !Several()) || FBusy)
        return;
    ++FInspections;
    // Another component of the same rows repaints the rows that differ,
    // however the inspection ends.
    BeginRowChanges();
    struct TRowChangesEnd {
        TfUnObjectInspector* Inspector;
        ~TRowChangesEnd() { Inspector->EndRowChanges(); }
    } rowChangesEnd{this};
    FSelection.clear();
    // The grid keeps its scroll position from one component to the next,
    // also across the empty grid the designer shows between a drag and the
    // same component read again.
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    if (FComponent)
        FKeptScrollPos = bar->value();
    // Clearing the grid to read the same component again (after an undo)
    // keeps the row the user was on.
    QString reselect;
    if (!component) {
        FReturnTo = FComponent;
        FReturnSelected = FSelectedProp;
    } else {
        if (component == FReturnTo)
            reselect = FReturnSelected;
        FReturnTo = nullptr;
    }
    ClearProperties();
    FPropList.clear();
    FComponent = component;
    if (!component) {
        ResizeGrid();
        UpdateGrid();
        return;
    }
    if (auto* sub = dynamic_cast<TUnSubComponent*>(component))
        FComponent = sub->FPlacedComponent;
    FDefaults = nullptr;
    if (FComponent) {
        FDefaults = FreshValuesOf(FComponent->ClassInfo());
        FPropList = FComponent->ClassInfo()->Properties();
    }
    ShowRows(FComponent ? &TfUnObjectInspector::CollectProperties : nullptr);
    if (!reselect.isEmpty())
        SelectProperty(reselect);
}

void TfUnObjectInspector::ShowRows(void (TfUnObjectInspector::*collect)())
{
    SelectProperty(QString());
    HideFloatingLists();
    for (QWidget* w : std::initializer_list<QWidget*>{eValue, sbDown, spPlus, sbSelect, sbMinus, sbMetods})
        w->hide();
    FEvents->SetSorted(FSortByName);
    // The rows are listed, sorted and painted also when a getter fails
    // half-way: the rows read before it stay.
    try {
        if (collect)
            (this->*collect)();
    } catch (...) {
        RefreshComponentList();
        SortProperties(FSortByName);
        throw;
    }
    RefreshComponentList();
    SortProperties(FSortByName);
    ScrollBox1->verticalScrollBar()->setValue(FKeptScrollPos);
}

void TfUnObjectInspector::InspectComponents(const std::vector<TComponent*>& components)
{
    std::vector<TComponent*> shown;
    shown.reserve(components.size());
    for (TComponent* c : components) {
        if (auto* sub = dynamic_cast<TUnSubComponent*>(c))
            c = sub->FPlacedComponent;
        if (c && TObject::IsLive(c) && std::find(shown.begin(), shown.end(), c) == shown.end())
            shown.push_back(c);
    }
    if (shown.size() < 2) {
        InspectComponent(shown.empty() ? nullptr : shown.front());
        return;
    }
    if (FBusy || shown == FSelection)
        return;
    ++FInspections;
    if (FComponent)
        FKeptScrollPos = ScrollBox1->verticalScrollBar()->value();
    // Adding a component to the selection keeps the row the user is on.
    const QString reselect = FSelectedProp;
    FReturnTo = nullptr;
    ClearProperties();
    FPropList.clear();
    FSelection = std::move(shown);
    FComponent = FSelection.front();
    FDefaults = nullptr;
    ShowRows(&TfUnObjectInspector::CollectShared);
    if (!reselect.isEmpty() && FindProp(reselect))
        SelectProperty(reselect);
}

void TfUnObjectInspector::CollectShared()
{
    // A property is shared when every selected component publishes one of
    // that name and type. Name and TabOrder are each component's own, and
    // so is an object a component holds that cannot be set (a menu's items).
    const auto sharedBy = [this](const TPropInfo* info) {
        for (size_t i = 1; i < FSelection.size(); ++i) {
            const TPropInfo* theirs = GetPropInfo(FSelection[i], info->Name);
            if (!theirs || (theirs->PropType != info->PropType && (theirs->PropType->Kind != info->PropType->Kind ||
                                                                    theirs->PropType->Name != info->PropType->Name)))
                return false;
        }
        return true;
    };
    const auto hidden = [this](const QString& name) {
        if (FDesigner)
            for (TComponent* c : FSelection)
                if (FDesigner->IsHiddenProperty(c->ClassInfo(), name))
                    return true;
        return false;
    };
    int top = 0;
    for (const TPropInfo* info : FComponent->ClassInfo()->Properties()) {
        if (info->PropType->Kind == tkMethod) {
            if (sharedBy(info))
                FEvents->Add(info->Name + QStringLiteral(": ") + info->PropType->Name);
            continue;
        }
        if (info->Name == QLatin1String("Name") || info->Name == QLatin1String("TabOrder") ||
            (info->PropType->Kind == tkClass && !info->SetObj) || !sharedBy(info) || hidden(info->Name))
            continue;
        TUnPropertyDesc* desc = RowOf(info, FComponent);
        desc->Instances = FSelection;
        AddDescriptor(FComponent, desc, top);
        ReadShared(desc);
    }
}

void TfUnObjectInspector::CollectProperties()
{
    int top = 0;
    for (const TPropInfo* info : FPropList) {
        if (info->PropType->Kind == tkMethod) {
            FEvents->Add(info->Name + QStringLiteral(": ") + info->PropType->Name);
            continue;
        }
        if (FDesigner && FDesigner->IsHiddenProperty(FComponent->ClassInfo(), info->Name))
            continue;
        AddDescriptor(FComponent, RowOf(info, FComponent), top);
    }
}

void TfUnObjectInspector::AddDescriptor(TComponent* component, TUnPropertyDesc* desc, int& top)
{
    FProps.emplace_back(desc);
    desc->Index = int(FProps.size()) - 1;
    desc->Top = top;
    top += 16;
    const TPropInfo* info = GetPropInfo(component, desc->PropName);
    desc->Value = GetPropValueText(component, info);
    desc->Values->Clear();
    desc->HasEditor = FDesigner && FDesigner->FindPropertyEditor(desc) != nullptr;
    const TTypeInfo* type = info->PropType;
    switch (desc->Kind) {
    case tkEnumeration: {
        // A subrange lists its own members under its base type's names.
        const TTypeInfo* base = type->BaseType ? type->BaseType : type;
        for (qint64 i = type->MinValue; i <= type->MaxValue; ++i)
            desc->Values->Add(base->EnumName(i));
        break;
    }
    case tkSet: {
        const TTypeInfo* element = type->CompType;
        const TTypeInfo* base = element->BaseType ? element->BaseType : element;
        for (qint64 i = element->MinValue; i <= element->MaxValue; ++i)
            desc->Values->Add(base->EnumName(i));
        break;
    }
    default:
        if (desc->HasEditor)
            FDesigner->EditorGetValues(desc);
        break;
    }
}

void TfUnObjectInspector::SortProperties(bool byName)
{
    FSortByName = byName;
    // Names and indexes are unique: the order is total, no ties to keep.
    std::sort(FProps.begin(), FProps.end(), [byName](const auto& a, const auto& b) {
        return (byName ? ComparePropNames(a.get(), b.get()) : ComparePropIndexes(a.get(), b.get())) < 0;
    });
    LayOutRows();
}

namespace {
bool NameMatches(const QString& name, const QString& filter)
{
    return filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive);
}
}  // namespace

void TfUnObjectInspector::LayOutRows()
{
    FShown.clear();
    FShown.reserve(FProps.size());
    int top = 0;
    for (const auto& desc : FProps) {
        if (NameMatches(desc->PropName, FFilter)) {
            desc->Top = top;
            top += 16;
            FShown.push_back(desc.get());
        } else {
            // Above the grid: nothing to paint or hit.
            desc->Top = -16;
        }
    }
    FShownEvents.clear();
    if (FEvents)
        for (const QString& entry : FEvents->ToStringList())
            if (NameMatches(entry.left(entry.indexOf(u':')), FFilter))
                FShownEvents << entry;
    // The selected row's controls move with it, and go while the filter
    // hides it.
    if (TUnPropertyDesc* selected = SelectedRow()) {
        for (QWidget* w : std::initializer_list<QWidget*>{sbDown, sbSelect, spPlus, sbMinus, eValue})
            w->move(w->x(), selected->Top + 1);
    } else if (!FSelectedProp.isEmpty()) {
        FSelectedProp.clear();
        HideFloatingLists();
        for (QWidget* w : std::initializer_list<QWidget*>{eValue, sbDown, spPlus, sbSelect, sbMinus})
            w->hide();
    }
    if (tcPages->currentIndex() != 0 && ShownIn(sbMetods) && (sbMetods->y() - 1) / 16 >= FShownEvents.size())
        sbMetods->hide();
    ResizeGrid();
    UpdateGrid();
}

QStringList TfUnObjectInspector::ShownPropNames() const
{
    QStringList names;
    for (const TUnPropertyDesc* desc : FShown)
        names << desc->PropName;
    return names;
}

void TfUnObjectInspector::ClearProperties()
{
    FShown.clear();
    FShownEvents.clear();
    FProps.clear();
    // The grid keeps its height until the rows are laid out again: shrunk
    // here and grown back, it would lay out and repaint the whole window at
    // every selection.
    if (FEvents)
        FEvents->Clear();
    UpdateGrid();
}

int TfUnObjectInspector::ComparePropNames(const TUnPropertyDesc* a, const TUnPropertyDesc* b)
{
    return CompareText(a->PropName, b->PropName);
}

int TfUnObjectInspector::ComparePropIndexes(const TUnPropertyDesc* a, const TUnPropertyDesc* b)
{
    return a->Index - b->Index;
}

TUnPropertyDesc* TfUnObjectInspector::FindProp(const QString& propName) const
{
    for (const auto& desc : FProps)
        if (desc->PropName == propName)
            return desc.get();
    return nullptr;
}

QStringList TfUnObjectInspector::EventEntries() const { return FEvents ? FEvents->ToStringList() : QStringList(); }

void TfUnObjectInspector::eFilterChange(const QString& text)
{
    if (text == FFilter)
        return;
    FFilter = text;
    LayOutRows();
}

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
    if (component == FComponent || FBusy)
        return;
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
    SelectProperty(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{eValue, lbEnumeration, clbSets, sbDown, spPlus, sbSelect, sbMinus, sbMetods})
        w->hide();
    FEvents->SetSorted(FSortByName);
    FDefaults = nullptr;
    if (FComponent) {
        FDefaults = FreshValuesOf(FComponent->ClassInfo());
        FPropList = FComponent->ClassInfo()->Properties();
        // The rows are listed, sorted and painted also when a getter fails
        // half-way: the rows read before it stay.
        try {
            CollectProperties();
        } catch (...) {
            RefreshComponentList();
            SortProperties(FSortByName);
            throw;
        }
    }
    RefreshComponentList();
    SortProperties(FSortByName);
    bar->setValue(FKeptScrollPos);
    if (!reselect.isEmpty())
        SelectProperty(reselect);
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
        auto* desc = new TUnPropertyDesc;
        desc->PropName = info->Name;
        desc->Kind = info->PropType->Kind;
        desc->TypeName = info->PropType->Name;
        desc->Instance = FComponent;
        AddDescriptor(FComponent, desc, top);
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
        for (QWidget* w : std::initializer_list<QWidget*>{eValue, lbEnumeration, clbSets, sbDown, spPlus, sbSelect, sbMinus})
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

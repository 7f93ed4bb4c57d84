// In-place editing: committing typed text, the drop-down list, the set
// check list, stepping through members by double click, the "..." button
// of a property editor, and the Events page's method declarations. Every
// change goes to the live component and is read back.
#include "inspector/UnObjectInspector.h"

#include "designer/UnDesignFile.h"
#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"
#include "editors/UnEditorProperty.h"
#include "handles/Handles.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kGridTop = 44;

// Restores a flag when the scope ends, also by an exception.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }

private:
    bool& FFlag;
};
}  // namespace

// ---------------------------------------------------------------- writing values

void TfUnObjectInspector::ReadBack(TUnPropertyDesc* desc)
{
    if (!desc->Instances.empty()) {
        ReadShared(desc);
        return;
    }
    desc->Value = GetPropValueText(desc->Instance, desc->PropName);
}

void TfUnObjectInspector::StoreText(TUnPropertyDesc* desc, const QString& text)
{
    try {
        if (desc->Instances.empty()) {
            SetPropValueText(desc->Instance, desc->PropName, text);
        } else {
            // All or none: a component that refuses the text takes the
            // others written before it back with it.
            for (size_t i = 0; i < desc->Instances.size(); ++i) {
                try {
                    SetPropValueText(desc->Instances[i], desc->PropName, text);
                } catch (...) {
                    for (size_t j = 0; j < i; ++j)
                        try {
                            SetPropValueText(desc->Instances[j], desc->PropName, desc->InstanceValues.value(int(j)));
                        } catch (const Exception&) {
                            // It held that value a moment ago.
                        }
                    throw;
                }
            }
        }
    } catch (...) {
        // The row shows what the component holds, never text it refused.
        ReadBack(desc);
        UpdateRow(desc);
        throw;
    }
    ReadBack(desc);
}

void TfUnObjectInspector::StoreObject(TUnPropertyDesc* desc, TObject* object)
{
    if (!desc->Instances.empty()) {
        for (TComponent* c : desc->Instances)
            if (const TPropInfo* info = GetPropInfo(c, desc->PropName))
                SetObjectProp(c, info, object);
        ReadBack(desc);
        return;
    }
    const TPropInfo* info = GetPropInfo(desc->Instance, desc->PropName);
    if (info)
        SetObjectProp(desc->Instance, info, object);
    ReadBack(desc);
}

void TfUnObjectInspector::ReadRows(const TUnPropertyDesc* except)
{
    // Only the rows whose values changed are repainted.
    for (const auto& row : FProps) {
        if (row.get() == except)
            continue;
        try {
            if (!row->Instances.empty()) {
                if (ReadShared(row.get()))
                    UpdateRow(row.get());
                continue;
            }
            QString value = GetPropValueText(row->Instance, row->PropName);
            if (value != row->Value) {
                row->Value = std::move(value);
                UpdateRow(row.get());
            }
        } catch (const Exception&) {
            // A getter that fails keeps its row as it was.
        }
    }
}

void TfUnObjectInspector::RefreshValues()
{
    FRefreshQueued = false;
    if (!FComponent || !TObject::IsLive(FComponent))
        return;
    ReadRows(nullptr);
}

// The text values of a fresh component of a class, made once per class.
// Forms are not made: a fresh one would be a window of its own.
const QHash<QString, QString>* TfUnObjectInspector::FreshValuesOf(const TClassInfo* cls)
{
    static std::unordered_map<const TClassInfo*, std::unique_ptr<QHash<QString, QString>>> known;
    auto& values = known[cls];
    if (values)
        return values.get();
    values = std::make_unique<QHash<QString, QString>>();
    if (cls->InheritsFrom(TCustomForm::StaticClass()))
        return values.get();
    try {
        std::unique_ptr<TComponent> fresh(cls->Create(nullptr));
        for (const TPropInfo* info : cls->Properties()) {
            if (info->PropType->Kind == tkMethod)
                continue;
            try {
                values->insert(info->Name, GetPropValueText(fresh.get(), info));
            } catch (const Exception&) {
                // A getter that fails leaves its property uncompared.
            }
        }
    } catch (const Exception&) {
        // A class that cannot be made fresh shows no value as changed.
    }
    return values.get();
}

bool TfUnObjectInspector::ReadShared(TUnPropertyDesc* desc)
{
    QStringList values;
    values.reserve(int(desc->Instances.size()));
    for (TComponent* c : desc->Instances)
        values << GetPropValueText(c, desc->PropName);
    // Objects each component owns (a font) have an address each: they are
    // not compared.
    const bool owned = desc->Kind == tkClass && !RefersToComponent(desc);
    bool differs = false;
    for (int i = 1; i < values.size() && !owned && !differs; ++i)
        differs = values[i] != values[0];
    const bool changed = values != desc->InstanceValues || differs != desc->Differs;
    desc->Instance = desc->Instances.empty() ? nullptr : desc->Instances.front();
    desc->Value = values.value(0);
    desc->InstanceValues = std::move(values);
    desc->Differs = differs;
    return changed;
}

bool TfUnObjectInspector::DiffersFromFresh(const TUnPropertyDesc* desc, TComponent* component, const QString& value) const
{
    const QHash<QString, QString>* fresh = FreshValuesOf(component->ClassInfo());
    const auto it = fresh->constFind(desc->PropName);
    return it != fresh->constEnd() && *it != value;
}

namespace {
// A class row is compared only where it names a component the user sets
// (a pop-up menu); an object the component holds itself shows a fixed text
// (a font, a menu's items) and has an address of its own in every component.
bool ComparedClassRow(const TUnPropertyDesc* desc)
{
    const TPropInfo* info = desc->Instance ? GetPropInfo(desc->Instance, desc->PropName) : nullptr;
    const TClassInfo* declared = info ? info->PropType->ClassType : nullptr;
    return declared && info->SetObj && declared->InheritsFrom(TComponent::StaticClass());
}
}  // namespace

bool TfUnObjectInspector::IsChanged(const TUnPropertyDesc* desc) const
{
    if (desc->Kind == tkClass && !ComparedClassRow(desc))
        return false;
    if (!desc->Instances.empty()) {
        // Bold when any of them differs from its own class's fresh value.
        for (size_t i = 0; i < desc->Instances.size(); ++i)
            if (DiffersFromFresh(desc, desc->Instances[i], desc->InstanceValues.value(int(i))))
                return true;
        return false;
    }
    if (!FDefaults)
        return false;
    const auto it = FDefaults->constFind(desc->PropName);
    return it != FDefaults->constEnd() && *it != desc->Value;
}

void TfUnObjectInspector::ResetToDefault(TUnPropertyDesc* desc)
{
    if (!IsChanged(desc))
        return;
    if (!desc->Instances.empty()) {
        // Each to the fresh value of its own class, as one step.
        BeforeChange();
        for (size_t i = 0; i < desc->Instances.size(); ++i) {
            TComponent* c = desc->Instances[i];
            if (!DiffersFromFresh(desc, c, desc->InstanceValues.value(int(i))))
                continue;
            if (desc->Kind == tkClass)
                SetObjectProp(c, GetPropInfo(c, desc->PropName), nullptr);
            else
                SetPropValueText(c, desc->PropName, FreshValuesOf(c->ClassInfo())->value(desc->PropName));
        }
        ReadShared(desc);
        if (desc->PropName == FSelectedProp)
            SetEditText(desc->Kind == tkSet && !desc->Differs ? u'[' + desc->Value + u']' : DisplayText(desc));
        AfterChange(desc, true);
        return;
    }
    const QString value = FDefaults->value(desc->PropName);
    BeforeChange();
    if (desc->Kind == tkClass)
        StoreObject(desc, nullptr);
    else
        StoreText(desc, value);
    if (desc->PropName == FSelectedProp)
        SetEditText(desc->Kind == tkSet ? u'[' + desc->Value + u']' : DisplayText(desc));
    AfterChange(desc, true);
}

void TfUnObjectInspector::BeforeChange()
{
    // A step left open by an edit that was refused ends with it: it must
    // not take this change, which may be of another component, after the
    // history has moved on.
    FSeveralChange.reset();
    FSeveralBounds.clear();
    if (Several()) {
        // One step of the history for the change of them all; the designer
        // records nothing of its own for it.
        if (!FDesigner)
            return;
        FSeveralChange = std::make_unique<TDesignChange>(FDesigner->FHistory.get(), QString());
        for (TComponent* c : FSelection) {
            FSeveralChange->Touch(c);
            auto* control = dynamic_cast<TControl*>(c);
            FSeveralBounds.push_back(control ? control->BoundsRect() : QRect());
        }
        return;
    }
    // The designer notes the component as it is, to tell a change that left
    // it so (a value typed again) from one that changed the design.
    if (FDesigner)
        FDesigner->RememberShown(FComponent);
    auto* control = dynamic_cast<TControl*>(FComponent);
    FBoundsBefore = control && TObject::IsLive(control) ? control->BoundsRect() : QRect();
}

void TfUnObjectInspector::AfterChange(TUnPropertyDesc* desc, bool repaintDesigner)
{
    // A property may change others with it (Align sets the size, Checked
    // the state, a font clears ParentFont): every row shows what the
    // component holds now.
    ReadRows(desc);
    UpdateRow(desc);
    if (!FDesigner)
        return;
    if (desc->PropName == QLatin1String("Name"))
        RefreshComponentList();
    // The stretch handle frames the control where it is now; framing it
    // again also takes the mouse, so only a moved or resized control is.
    TStretchHandle* handles = FDesigner->FHandles;
    auto* control = dynamic_cast<TControl*>(desc->Instance);
    bool moved = control && control->BoundsRect() != FBoundsBefore;
    if (Several()) {
        moved = false;
        for (size_t i = 0; i < FSelection.size() && i < FSeveralBounds.size(); ++i)
            if (auto* c = dynamic_cast<TControl*>(FSelection[i]))
                moved = moved || c->BoundsRect() != FSeveralBounds[i];
    }
    if (handles && control && moved && handles->IndexOfChild(control) >= 0) {
        std::vector<TControl*> held;
        for (int i = 0; i < handles->ChildCount(); ++i)
            held.push_back(handles->GetChild(i));
        handles->Detach();
        for (TControl* c : held)
            handles->Attach(c);
    }
    // A new tab order moves a control among its windowed siblings, past the
    // handle too; the handle goes back in front so that it keeps taking the
    // presses on the selection.
    if (handles && handles->Attached()) {
        TWinControl* parent = handles->Parent();
        if (parent && parent->Controls(parent->ControlCount() - 1) != handles)
            handles->BringToFront();
    }
    if (repaintDesigner)
        FDesigner->Invalidate();
    if (FSeveralChange) {
        const bool recorded = CommitSeveralChange(desc->PropName);
        // The designer knows the first as it is now: what it shows next is
        // measured from here, not from before this step.
        FDesigner->RememberShown(FComponent);
        if (recorded)
            FDesigner->DesignChanged();
        FDesigner->RefreshActiveEditor();
        return;
    }
    FDesigner->RefreshActiveEditor();
}

bool TfUnObjectInspector::CommitSeveralChange(const QString& propName)
{
    const std::unique_ptr<TDesignChange> change = std::move(FSeveralChange);
    FSeveralBounds.clear();
    change->SetLabel(tr("Change %1 of %2 components").arg(propName).arg(FSelection.size()));
    return change->Commit();
}

void TfUnObjectInspector::EndRefusedChange()
{
    // What some of them took before the refusal is still a step of its own.
    if (FSeveralChange && CommitSeveralChange(FSelectedProp) && FDesigner)
        FDesigner->DesignChanged();
}

// ---------------------------------------------------------------- committing

void TfUnObjectInspector::eValueKeyDown(quint16& key, TShiftState)
{
    if (key == VK_RETURN)
        CommitValue();
    // Escape takes back what was typed and not committed: the box shows the
    // row's value again, and leaving it writes nothing.
    if (key == VK_ESCAPE && eValue->isModified()) {
        if (TUnPropertyDesc* desc = SelectedRow())
            SetEditText(DisplayText(desc));
        eValue->setModified(false);
        eValue->selectAll();
        key = 0;
    }
}

void TfUnObjectInspector::eValueExit(TObject*)
{
    // Only typed text is written, and text already refused is not offered
    // again each time the focus moves.
    if (ShownIn(eValue) && eValue->isModified() && eValue->text() != FRejectedText)
        CommitValue();
}

void TfUnObjectInspector::GuardEdit(const std::function<void()>& edit)
{
    try {
        edit();
    } catch (...) {
        EndRefusedChange();
        HandleGuardedException();
        // The message box took the activation, and on closing it the window
        // system hands it to another window; the user goes on correcting
        // the refused text where it was typed.
        if (FDestroying || !isVisible() || !ShownIn(eValue))
            return;
        activateWindow();
        eValue->setFocus(Qt::OtherFocusReason);
    }
}

void TfUnObjectInspector::FocusValueBox()
{
    if (ShownIn(eValue) && IsActive())
        eValue->setFocus(Qt::OtherFocusReason);
}

void TfUnObjectInspector::CommitValue()
{
    // A commit can move the focus (a message box); that must not start
    // another one.
    if (FCommitting)
        return;
    TFlagScope committing(FCommitting);
    BeforeChange();
    TUnPropertyDesc* desc = SelectedRow();
    // The empty box of values that differ, untouched, holds nothing to
    // write: each component keeps its own.
    if (desc && desc->Differs && !eValue->isModified() && eValue->text().isEmpty()) {
        desc = nullptr;
        FSeveralChange.reset();
    }
    if (desc) {
        const QString typed = eValue->text();
        try {
            switch (desc->Kind) {
            case tkEnumeration:
                CommitEnumeration(desc, typed);
                break;
            case tkSet:
                CommitSet(desc, typed);
                break;
            case tkClass:
                CommitClass(desc, typed);
                break;
            default:
                CommitText(desc, typed);
                break;
            }
        } catch (...) {
            // eValue keeps the refused text for the user to correct.
            FRejectedText = typed;
            throw;
        }
    }
    if (ShownIn(eValue))
        eValue->selectAll();
}

void TfUnObjectInspector::CommitEnumeration(TUnPropertyDesc* desc, const QString& typed)
{
    StoreText(desc, typed);
    SetEditText(desc->Value);
    AfterChange(desc, false);
}

void TfUnObjectInspector::CommitSet(TUnPropertyDesc* desc, const QString& typed)
{
    // The members with or without the brackets the row shows.
    QString text = typed.trimmed();
    text.replace(u']', u' ').replace(u'[', u' ');
    StoreText(desc, text.trimmed());
    SetEditText(u'[' + desc->Value + u']');
    FKeepSetBrackets = true;
    AfterChange(desc, false);
}

void TfUnObjectInspector::CommitClass(TUnPropertyDesc* desc, const QString& typed)
{
    // A component's name, with or without the parentheses the row shows;
    // nothing clears the reference, a name the design lacks changes nothing.
    QString name = typed.trimmed();
    name.replace(u')', u' ').replace(u'(', u' ');
    name = name.trimmed();
    if (name.isEmpty()) {
        StoreObject(desc, nullptr);
    } else if (FDesigner) {
        const QString upper = name.toUpper();
        for (TComponent* c : FDesigner->ComponentList())
            if (c->Name().toUpper() == upper) {
                StoreObject(desc, c);
                break;
            }
    }
    ReadBack(desc);
    SetEditText(DisplayText(desc));
    // A reference set or cleared is a change like any other.
    AfterChange(desc, true);
}

void TfUnObjectInspector::CommitText(TUnPropertyDesc* desc, const QString& typed)
{
    // A property editor turns the typed text into the value; the row then
    // shows the editor's form of what the component holds.
    desc->Value = typed;
    if (desc->HasEditor && FDesigner) {
        QVariant v;
        try {
            FDesigner->EditorSetValue(desc, v);
        } catch (...) {
            ReadBack(desc);
            UpdateRow(desc);
            throw;
        }
        if (v.isValid())
            desc->Value = v.toString();
    }
    StoreText(desc, desc->Value);
    SetEditText(DisplayText(desc));
    AfterChange(desc, true);
}

void TfUnObjectInspector::eValueDblClick(TObject*)
{
    TUnPropertyDesc* desc = SelectedRow();
    if (!desc || desc->Kind != tkEnumeration || desc->Values->Count() == 0)
        return;
    const int at = desc->Values->ToStringList().indexOf(eValue->text());
    const int next = at < 0 || at + 1 >= desc->Values->Count() ? 0 : at + 1;
    SetEditText(desc->Values->Get(next));
    CommitValue();
}

// ---------------------------------------------------------------- the floating lists

QStringList TfUnObjectInspector::CandidateNames(TUnPropertyDesc* desc) const
{
    QStringList names;
    const TClassInfo* declared = DeclaredClass(desc);
    if (!FDesigner || !declared)
        return names;
    const QString own = FComponent ? FComponent->Name() : QString();
    for (TComponent* c : FDesigner->ComponentList()) {
        // The panels that stand for non-visual components are the
        // designer's own, not something a property can refer to.
        if (c->ComponentStyle().Contains(csSubComponent))
            continue;
        if (c->InheritsFrom(declared) && c->Name() != own &&
            std::find(FSelection.begin(), FSelection.end(), c) == FSelection.end())
            names << c->Name();
    }
    return names;
}

void TfUnObjectInspector::PlaceFloatingList(QWidget* list, int itemCount, bool halfLimit)
{
    const TUnPropertyDesc* desc = SelectedRow();
    const int rowTop = desc ? desc->Top : 0;
    const int boxHeight = ScrollBox1->height();
    int height = itemCount * QFontMetrics(font()).height();
    if (height > 0)
        height += 5;
    if (halfLimit) {
        // Half the scroll box, a half rounded to the even neighbour.
        int half = boxHeight / 2;
        if (boxHeight % 2 != 0 && half % 2 != 0)
            ++half;
        if (height > half)
            height = half;
    }
    int top = rowTop + kGridTop + 16 - ScrollBox1->verticalScrollBar()->value();
    if (top + height > boxHeight + kGridTop)
        top = top - height - 16;
    if (height > boxHeight - 16)
        height = boxHeight - 16;
    list->setGeometry(list->x(), top, list->width(), qMax(0, height));
}

void TfUnObjectInspector::sbDownClick(TObject*)
{
    TUnPropertyDesc* desc = SelectedRow();
    if (!desc)
        return;
    const QStringList items = desc->Kind == tkClass ? CandidateNames(desc) : desc->Values->ToStringList();
    ValueList();
    {
        const QSignalBlocker block(lbEnumeration);
        lbEnumeration->clear();
        lbEnumeration->addItems(items);
        // The entry the row shows: an editor's row shows its identifier,
        // not the number behind it.
        QString shown = desc->Value;
        if (desc->Kind == tkClass)
            shown = DisplayText(desc).mid(1).chopped(1);
        else if (desc->HasEditor)
            shown = DisplayText(desc);
        lbEnumeration->setCurrentRow(items.indexOf(shown));
    }
    ArrangeEditors();
    PlaceFloatingList(lbEnumeration, int(items.size()), true);
    if (ShownIn(lbEnumeration)) {
        FocusValueBox();
        lbEnumeration->hide();
        return;
    }
    lbEnumeration->show();
    lbEnumeration->raise();
    if (QListWidgetItem* current = lbEnumeration->currentItem())
        lbEnumeration->scrollToItem(current);
    if (IsActive())
        lbEnumeration->setFocus(Qt::OtherFocusReason);
}

void TfUnObjectInspector::lbEnumerationClick(TObject*)
{
    TUnPropertyDesc* desc = SelectedRow();
    QListWidgetItem* item = ValueList()->currentItem();
    if (!desc || !item)
        return;
    const QString picked = item->text();
    BeforeChange();
    if (desc->Kind == tkClass) {
        if (FDesigner)
            for (TComponent* c : FDesigner->ComponentList())
                if (c->Name() == picked && !c->ComponentStyle().Contains(csSubComponent)) {
                    StoreObject(desc, c);
                    break;
                }
    } else if (desc->HasEditor && FDesigner) {
        desc->Value = picked;
        QVariant v;
        try {
            FDesigner->EditorSetValue(desc, v);
        } catch (...) {
            ReadBack(desc);
            EndRefusedChange();
            throw;
        }
        if (v.isValid())
            desc->Value = v.toString();
        StoreText(desc, desc->Value);
        if (ShownIn(eValue)) {
            QString text = desc->Value;
            FDesigner->EditorGetText(desc, text);
            SetEditText(text);
        }
    } else {
        StoreText(desc, picked);
        if (ShownIn(eValue))
            SetEditText(desc->Value);
    }
    ReadBack(desc);
    // Typing goes on in the value box, not in whatever follows the list.
    FocusValueBox();
    lbEnumeration->hide();
    AfterChange(desc, true);
}

void TfUnObjectInspector::lbEnumerationExit(TObject*) { ValueList()->hide(); }

void TfUnObjectInspector::spPlusClick(TObject*)
{
    if (TUnPropertyDesc* desc = SelectedRow()) {
        const QStringList members = desc->Differs ? QStringList() : desc->Value.split(u',', Qt::SkipEmptyParts);
        const QSignalBlocker block(SetMemberList());
        clbSets->clear();
        for (int i = 0; i < desc->Values->Count(); ++i) {
            auto* item = new QListWidgetItem(desc->Values->Get(i), clbSets);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            // Whole names only: "akTop" is not checked by "akTopLeft".
            item->setCheckState(members.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
        ArrangeEditors();
        PlaceFloatingList(clbSets, clbSets->count(), false);
        clbSets->show();
        clbSets->raise();
        if (IsActive())
            clbSets->setFocus(Qt::OtherFocusReason);
    }
    spPlus->hide();
    sbMinus->show();
}

void TfUnObjectInspector::clbSetsClickCheck(TObject*)
{
    TUnPropertyDesc* desc = SelectedRow();
    if (!desc)
        return;
    BeforeChange();
    QStringList checked;
    for (int i = 0; i < SetMemberList()->count(); ++i)
        if (clbSets->item(i)->checkState() == Qt::Checked)
            checked << clbSets->item(i)->text();
    StoreText(desc, checked.join(u','));
    AfterChange(desc, true);
}

void TfUnObjectInspector::sbMinusClick(TObject*)
{
    FocusValueBox();
    if (clbSets)
        clbSets->hide();
    spPlus->show();
    sbMinus->hide();
}

void TfUnObjectInspector::clbSetsExit(TObject*)
{
    SetMemberList()->hide();
    if (ShownIn(sbMinus)) {
        sbMinus->hide();
        spPlus->show();
    }
}

// ---------------------------------------------------------------- the editor's dialog

void TfUnObjectInspector::sbSelectClick(TObject*)
{
    HideFloatingLists();
    TUnPropertyDesc* desc = SelectedRow();
    if (!desc || !desc->HasEditor || !FDesigner)
        return;
    if (!desc->Instances.empty()) {
        EditSeveral(desc);
        return;
    }
    BeforeChange();
    FDesigner->EditorEdit(desc);
    if (ShownIn(eValue)) {
        SetEditText(desc->Value);
        CommitValue();
    } else {
        // The editor changed the object itself (a font, a string list):
        // rows that depend on it show the result.
        AfterChange(desc, true);
    }
}

void TfUnObjectInspector::EditSeveral(TUnPropertyDesc* desc)
{
    // The editor starts from the first component's value; its OK writes
    // every selected component, one step. A dialog that changed nothing
    // (Cancel) writes none of them.
    TUnEditorProperty* editor = FDesigner->GetPropertyEditor(desc);
    if (ShownIn(eValue)) {
        const QString before = desc->Value;
        editor->Edit(desc);
        if (desc->Value == before)
            return;
        SetEditText(desc->Value);
        CommitValue();
        return;
    }
    // An object the components own (a font, a list): the editor changes the
    // first one's, and the others are set from it.
    TComponent* first = desc->Instance;
    const TPropInfo* info = GetPropInfo(first, desc->PropName);
    if (!info)
        return;
    const QJsonValue before = DesignFile::WritePropertyValue(first, info, FDesigner);
    BeforeChange();
    editor->Edit(desc);
    if (!TObject::IsLive(first) || DesignFile::WritePropertyValue(first, info, FDesigner) == before) {
        FSeveralChange.reset();
        return;
    }
    TObject* source = GetObjectProp(first, info);
    for (TComponent* c : desc->Instances)
        if (c != first)
            if (const TPropInfo* theirs = GetPropInfo(c, desc->PropName))
                SetObjectProp(c, theirs, source);
    AfterChange(desc, true);
}

// ---------------------------------------------------------------- the Events page

void TfUnObjectInspector::sbMetodsClick(TObject*)
{
    const int r = (sbMetods->y() - 1) / 16;
    if (!FComponent || r < 0 || r >= FShownEvents.size())
        return;
    const QString entry = FShownEvents[r];
    const int colon = entry.indexOf(u':');
    const QString eventName = (colon < 0 ? entry : entry.left(colon)).trimmed();
    const QString declaration = BuildMethodDeclaration(FComponent, eventName);
    if (OnMethodRequest)
        OnMethodRequest(FComponent, declaration);
}

void TfUnObjectInspector::pbInspectorDblClick(TObject*)
{
    if (ShownIn(sbMetods))
        sbMetodsClick(nullptr);
}

QString TfUnObjectInspector::BuildMethodDeclaration(TComponent* component, const QString& eventName) const
{
    const TPropInfo* info = GetPropInfo(component, eventName);
    if (!info || info->PropType->Kind != tkMethod)
        return QString();
    return MethodDeclaration(info->PropType, eventName);
}

QString MethodDeclaration(const TTypeInfo* methodType, const QString& name)
{
    QString text;
    switch (methodType->MethodKind) {
    case mkProcedure: text = QStringLiteral("procedure "); break;
    case mkFunction: text = QStringLiteral("function "); break;
    case mkConstructor: text = QStringLiteral("constructor "); break;
    case mkDestructor: text = QStringLiteral("destructor "); break;
    case mkClassProcedure: text = QStringLiteral("ClassProcedure "); break;
    case mkClassFunction: text = QStringLiteral("ClassFunction "); break;
    default: break;
    }
    text += name;
    const auto& params = methodType->Params;
    for (size_t i = 0; i < params.size(); ++i) {
        const TParamInfo& p = params[i];
        if (i == 0)
            text += u'(';
        if (p.Flags & pfVar)
            text += QStringLiteral("var ");
        if (p.Flags & pfConst)
            text += QStringLiteral("const ");
        if (p.Flags & pfArray)
            text += QStringLiteral("array of ");
        if (p.Flags & pfOut)
            text += QStringLiteral("out ");
        text += p.Name + QStringLiteral(": ") + p.TypeName;
        text += i + 1 < params.size() ? QStringLiteral("; ") : QStringLiteral(")");
    }
    if (methodType->MethodKind == mkFunction || methodType->MethodKind == mkClassFunction)
        text += QStringLiteral(": ") + methodType->ResultType + u';';
    else
        text += u';';
    return text;
}

/*
 * Holds the persistent base, the owned-component tree and the string lists. TPersistent::Assign
 * hands copying to the source's AssignTo, and the base AssignTo throws EConvertError when no class
 * takes the copy. TComponent owns the components inserted into it, indexes their names with ASCII
 * letters folded, and keeps two-way free-notification lists so each side is told when the other is
 * destroyed. Its seldom-used lists live in an FRare block that is allocated on first write.
 * TStrings builds most list operations on Get, Insert, Delete, Count and the object slots, and
 * TStringList keeps them in a vector that can be sorted and can own its objects.
 */
#include "platform/classes.h"

#include <algorithm>

// ---------------------------------------------------------------- TPersistent

const TClassInfo* TPersistent::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TPersistent"), TObject::StaticClass(), nullptr, {});
    return &info;
}

// A null source calls this object's own AssignTo with itself, so the base rule throws with "nil"
// as the source: for example, "Cannot assign a nil to a TStringList".
void TPersistent::Assign(TPersistent* source)
{
    if (source) {
        source->AssignTo(this);
        return;
    }
    AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest)
{
    // dest being this object marks the null-source case from Assign.
    const QString from = dest == this ? QStringLiteral("nil") : ClassName();
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(from, dest->ClassName()));
}

// ---------------------------------------------------------------- TComponent

namespace {

QString InvalidNameMessage(const QString& name)
{
    return QStringLiteral("'%1' is not a valid component name").arg(name);
}

// The published Name is what a user gives: always an identifier. The empty
// name is left to the component's own code (a component waits without a
// name between its creation and its naming).
TPropInfo PublishedNameProp()
{
    TPropInfo p = StrProp("Name", TypeInfo_TComponentName(), &TComponent::Name, &TComponent::SetName);
    // Only the published property rejects the empty name; SetName itself accepts it.
    p.SetStr = [](TObject* o, const QString& name) {
        if (name.isEmpty())
            throw EComponentError(InvalidNameMessage(name));
        static_cast<TComponent*>(o)->SetName(name);
    };
    return p;
}

}  // namespace

const TClassInfo* TComponent::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TComponent"), TPersistent::StaticClass(), &FdConstruct<TComponent>, [] {
        return std::vector<TPropInfo>{
            PublishedNameProp(),
            OrdProp("Tag", TypeInfo_Integer(), &TComponent::Tag, &TComponent::SetTag)};
    });
    return &info;
}

// Joins the owner's list through InsertComponent, so the owner's design state and its insert
// notification apply from the start.
TComponent::TComponent(TComponent* owner)
{
    if (owner)
        owner->InsertComponent(this);
}

// Destroying runs first: it tells free-notification partners and leaves the owner. Then the owned
// components are deleted. Any partner registered during that teardown is drained last; each entry
// is popped before RemoveNotification, so the loop always moves on.
TComponent::~TComponent()
{
    Destroying();
    DestroyComponents();
    // Whoever still asked to be told is told now; their lists drop us.
    while (FRare && !FRare->FreeNotifies.empty()) {
        TComponent* c = FRare->FreeNotifies.back();
        FRare->FreeNotifies.pop_back();
        c->RemoveNotification(this);
    }
}

// Allocates FRare on first need. Read-only callers use ComponentList and MethodNames, which return
// shared empty containers instead of allocating.
TComponent::TRareParts& TComponent::Rare()
{
    if (!FRare)
        FRare = std::make_unique<TRareParts>();
    return *FRare;
}

const std::vector<TComponent*>& TComponent::ComponentList() const
{
    static const std::vector<TComponent*> none;
    return FRare ? FRare->Components : none;
}

const QMap<QString, QString>& TComponent::MethodNames() const
{
    static const QMap<QString, QString> none;
    return FRare ? FRare->MethodNames : none;
}

// Runs once per component. It marks this component and its direct children as destroying. The
// partner list is swapped out first, because the Notification calls on partners would otherwise
// edit the list being walked. Partners that are no longer live only lose their link. Leaving the
// owner last sends the owner opRemove.
void TComponent::Destroying()
{
    if (FDestroyingDone)
        return;
    FDestroyingDone = true;
    FComponentState.Include(csDestroying);
    for (TComponent* c : ComponentList())
        c->FComponentState.Include(csDestroying);
    // Free notification: everyone who holds a reference clears it.
    std::vector<TComponent*> notifies;
    if (FRare)
        notifies.swap(FRare->FreeNotifies);
    for (TComponent* c : notifies) {
        c->RemoveNotification(this);
        if (TObject::IsLive(c))
            c->Notification(this, opRemove);
    }
    if (FOwner)
        FOwner->RemoveComponent(this);
}

// Deletes the last components first. RemoveRaw runs before delete, so each child is destroyed with
// no owner and does not call back into RemoveComponent.
void TComponent::DestroyComponents()
{
    while (!ComponentList().empty()) {
        TComponent* c = ComponentList().back();
        RemoveRaw(c);
        delete c;
    }
}

// A linear search of the owner's list; -1 when the component has no owner or is not in the list.
int TComponent::ComponentIndex() const
{
    if (!FOwner)
        return -1;
    const auto& list = FOwner->ComponentList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

namespace {

// Folds only A to Z, so "Button1" equals "BUTTON1", but accented letters of different case stay
// different.
char16_t FoldedAscii(QChar ch)
{
    const char16_t u = ch.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}

}  // namespace

bool TComponent::TNameKey::operator==(const TNameKey& other) const
{
    if (Name.size() != other.Name.size())
        return false;
    for (qsizetype i = 0; i < Name.size(); ++i)
        if (FoldedAscii(Name[i]) != FoldedAscii(other.Name[i]))
            return false;
    return true;
}

// Folds letters the same way as operator==, so names that compare equal always hash equal.
// Unsigned arithmetic wraps on overflow.
size_t TComponent::TNameKey::Hash(size_t seed) const noexcept
{
    size_t h = seed;
    for (QChar ch : Name)
        h = h * 31 + FoldedAscii(ch);
    return h;
}

// Looks only among directly owned components. An empty name finds nothing.
TComponent* TComponent::FindComponent(const QString& name) const
{
    if (name.isEmpty() || !FRare)
        return nullptr;
    return FRare->NameIndex.value(TNameKey{name}, nullptr);
}

void TComponent::IndexName(TComponent* component)
{
    // The counter changes on every name-set change, including changes to unnamed components.
    ++FNamesGeneration;
    if (!component->FName.isEmpty())
        Rare().NameIndex.insert(TNameKey{component->FName}, component);
}

// Erases the entry only if it points to this component, so another component's entry under the
// same name is never removed.
void TComponent::UnindexName(TComponent* component)
{
    ++FNamesGeneration;
    if (component->FName.isEmpty() || !FRare)
        return;
    auto it = FRare->NameIndex.find(TNameKey{component->FName});
    if (it != FRare->NameIndex.end() && it.value() == component)
        FRare->NameIndex.erase(it);
}

// A rename that SameText treats as the same name skips the lookup, so a change of case does not
// clash with the component itself.
void TComponent::ValidateRename(TComponent* component, const QString& curName, const QString& newName)
{
    if (component && !SameText(curName, newName) && FindComponent(newName))
        throw EComponentError(QStringLiteral("A component named %1 already exists.").arg(newName));
}

// Checks come before any change, so a bad or clashing name throws with the old name still indexed.
// The new name is then swapped in the owner's index, and NameChanged runs last. An empty name is
// allowed.
void TComponent::SetName(const QString& name)
{
    if (FName == name)
        return;
    if (!name.isEmpty() && !IsValidIdent(name))
        throw EComponentError(InvalidNameMessage(name));
    if (FOwner)
        FOwner->ValidateRename(this, FName, name);
    const QString old = FName;
    if (FOwner)
        FOwner->UnindexName(this);
    FName = name;
    if (FOwner)
        FOwner->IndexName(this);
    NameChanged(old, name);
}

void TComponent::NameChanged(const QString&, const QString&) {}

// An empty method name removes the event's entry.
void TComponent::SetMethodName(const QString& event, const QString& method)
{
    if (method.isEmpty()) {
        if (FRare)
            FRare->MethodNames.remove(event);
    } else {
        Rare().MethodNames.insert(event, method);
    }
}

void TComponent::SetSubComponent(bool value)
{
    ++FNamesGeneration;  // sub-components are left out of name lists
    if (value)
        FComponentStyle.Include(csSubComponent);
    else
        FComponentStyle.Exclude(csSubComponent);
}

// With setChildren, the state passes down the whole owned tree.
void TComponent::SetDesigning(bool value, bool setChildren)
{
    if (value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    if (setChildren)
        for (TComponent* c : ComponentList())
            c->SetDesigning(value, true);
}

void TComponent::SetDesignInstance(bool value)
{
    if (value)
        FComponentState.Include(csDesignInstance);
    else
        FComponentState.Exclude(csDesignInstance);
}

// Inserting a component its owner already holds does nothing. The name is checked before the
// component leaves its old owner, so a clash leaves it where it was.
void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->FOwner == this)
        return;
    ValidateRename(component, QString(), component->FName);
    if (component->FOwner)
        component->FOwner->RemoveComponent(component);
    InsertRaw(component);
    // An owner in design state puts what it gains into the design state.
    if (IsDesigning())
        component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->FOwner != this)
        return;
    // The owner is told before the link is cut, while the component is still in its list.
    Notification(component, opRemove);
    RemoveRaw(component);
}

void TComponent::InsertRaw(TComponent* component)
{
    Rare().Components.push_back(component);
    component->FOwner = this;
    IndexName(component);
}

// std::next(it).base() turns the reverse iterator into the forward one at the same element.
void TComponent::RemoveRaw(TComponent* component)
{
    // The latest inserted are the likeliest to go first.
    if (FRare) {
        auto& list = FRare->Components;
        auto it = std::find(list.rbegin(), list.rend(), component);
        if (it != list.rend())
            list.erase(std::next(it).base());
    }
    UnindexName(component);
    component->FOwner = nullptr;
}

// Links both directions, without duplicates. Null and this component itself are ignored.
void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    for (auto [from, to] : {std::pair{this, component}, std::pair{component, this}}) {
        auto& list = from->Rare().FreeNotifies;
        if (std::find(list.begin(), list.end(), to) == list.end())
            list.push_back(to);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    RemoveNotification(component);
    component->RemoveNotification(this);
}

void TComponent::RemoveNotification(TComponent* component)
{
    if (FRare)
        std::erase(FRare->FreeNotifies, component);
}

// By default, a component that is going away only has its free-notification links dropped.
void TComponent::Notification(TComponent* component, TOperation operation)
{
    if (operation == opRemove && component)
        RemoveFreeNotification(component);
}

// ---------------------------------------------------------------- TStrings

const TClassInfo* TStrings::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TStrings"), TPersistent::StaticClass(), nullptr, {});
    return &info;
}

// msg carries a %1 that receives the index.
void TStrings::Error(const QString& msg, int index) const { throw EListError(msg.arg(index)); }

// Delete and reinsert keep the item's object in place.
void TStrings::Put(int index, const QString& s)
{
    TObject* obj = GetObject(index);
    Delete(index);
    InsertObject(index, s, obj);
}

TObject* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int, TObject*) {}

void TStrings::InsertObject(int index, const QString& s, TObject* obj)
{
    Insert(index, s);
    PutObject(index, obj);
}

int TStrings::Add(const QString& s)
{
    const int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const QString& s, TObject* obj)
{
    const int index = Add(s);
    PutObject(index, obj);
    return index;
}

// Wrapped in an update so a list with handlers reports the whole batch once.
void TStrings::AddStrings(TStrings* other)
{
    BeginUpdate();
    for (int i = 0; i < other->Count(); ++i)
        AddObject(other->Get(i), other->GetObject(i));
    EndUpdate();
}

void TStrings::AddStrings(const QStringList& list)
{
    BeginUpdate();
    for (const QString& s : list)
        Add(s);
    EndUpdate();
}

// Uses SameText, unlike Equals, which compares exactly.
int TStrings::IndexOf(const QString& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), s))
            return i;
    return -1;
}

int TStrings::IndexOfObject(TObject* obj) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == obj)
            return i;
    return -1;
}

// to counts in the list after the removal: with [a, b, c], Move(0, 2) gives [b, c] and then [b, c,
// a].
void TStrings::Move(int from, int to)
{
    if (from == to)
        return;
    BeginUpdate();
    const QString s = Get(from);
    TObject* obj = GetObject(from);
    Delete(from);
    InsertObject(to, s, obj);
    EndUpdate();
}

// Put is followed by PutObject because Put keeps the slot's old object.
void TStrings::Exchange(int a, int b)
{
    BeginUpdate();
    const QString sa = Get(a), sb = Get(b);
    TObject* oa = GetObject(a);
    TObject* ob = GetObject(b);
    Put(a, sb);
    PutObject(a, ob);
    Put(b, sa);
    PutObject(b, oa);
    EndUpdate();
}

// Every line ends in a newline, the last one included, and an empty list gives "".
QString TStrings::Text() const
{
    QString out;
    for (int i = 0; i < Count(); ++i) {
        out += Get(i);
        out += u'\n';
    }
    return out;
}

void TStrings::SetText(const QString& text)
{
    BeginUpdate();
    Clear();
    QString t = text;
    // CRLF and lone CR both become LF. A trailing newline adds no empty line: "a\r\nb\r\n" gives
    // [a, b], while "a\n\nb" gives [a, "", b].
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (!t.isEmpty()) {
        QStringList lines = t.split(u'\n');
        if (t.endsWith(u'\n'))
            lines.removeLast();
        for (const QString& line : lines)
            Add(line);
    }
    EndUpdate();
}

QString TStrings::CommaText() const
{
    QStringList parts;
    for (int i = 0; i < Count(); ++i) {
        QString s = Get(i);
        // Items are quoted when empty or when they contain a space, comma or quote, and inner
        // quotes are doubled: [ab, x y, ""] gives ab,"x y","".
        if (s.isEmpty() || s.contains(u' ') || s.contains(u',') || s.contains(u'"'))
            s = u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        parts << s;
    }
    return parts.join(u',');
}

QStringList TStrings::ToStringList() const
{
    QStringList out;
    out.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        out << Get(i);
    return out;
}

void TStrings::SetStrings(const QStringList& list)
{
    BeginUpdate();
    Clear();
    for (const QString& s : list)
        Add(s);
    EndUpdate();
}

// Nests. Only the outermost BeginUpdate and EndUpdate call SetUpdateState, and an EndUpdate
// without a matching BeginUpdate is ignored.
void TStrings::BeginUpdate()
{
    if (FUpdateCount++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Assign(TPersistent* source)
{
    if (auto* other = dynamic_cast<TStrings*>(source)) {
        // Assigning a list to itself returns at once; otherwise Clear would erase the source
        // before it is copied.
        if (other == this)
            return;
        BeginUpdate();
        Clear();
        AddStrings(other);
        EndUpdate();
        return;
    }
    TPersistent::Assign(source);
}

bool TStrings::Equals(const TStrings* other) const
{
    if (!other || other->Count() != Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other->Get(i))
            return false;
    return true;
}

// ---------------------------------------------------------------- TStringList

const TClassInfo* TStringList::StaticClass()
{
    static const TClassInfo info(QStringLiteral("TStringList"), TStrings::StaticClass(), nullptr, {});
    return &info;
}

// Handlers are dropped first, so no callback fires while the list is torn down. Owned objects are
// deleted.
TStringList::~TStringList()
{
    OnChange = nullptr;
    OnChanging = nullptr;
    if (FOwnsObjects)
        for (Item& item : FList)
            delete item.Object;
}

// allowEnd lets an insertion target Count, one past the last item.
void TStringList::CheckIndex(int index, bool allowEnd) const
{
    if (index < 0 || index > Count() || (!allowEnd && index == Count()))
        Error(QStringLiteral("List index out of bounds (%1)"), index);
}

QString TStringList::Get(int index) const
{
    CheckIndex(index);
    return FList[size_t(index)].Text;
}

void TStringList::Put(int index, const QString& s)
{
    // Replacing text could break the sort order, so sorted lists refuse.
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(index);
    Changing();
    FList[size_t(index)].Text = s;
    Changed();
}

TObject* TStringList::GetObject(int index) const
{
    CheckIndex(index);
    return FList[size_t(index)].Object;
}

void TStringList::PutObject(int index, TObject* obj)
{
    CheckIndex(index);
    Changing();
    FList[size_t(index)].Object = obj;
    Changed();
}

void TStringList::Insert(int index, const QString& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const QString& s, TObject* obj)
{
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(index, true);
    Changing();
    FList.insert(FList.begin() + index, Item{s, obj});
    Changed();
}

// Find gives the insertion point, which is the first equal item when there is a match. With [a,
// c], Add(b) inserts at 1. A match under dupIgnore returns the existing index, and under dupError
// throws.
int TStringList::Add(const QString& s)
{
    if (!FSorted)
        return TStrings::Add(s);
    int index = 0;
    if (Find(s, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EListError(QStringLiteral("String list does not allow duplicates"));
    }
    Changing();
    FList.insert(FList.begin() + index, Item{s, nullptr});
    Changed();
    return index;
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    TObject* obj = FList[size_t(index)].Object;
    FList.erase(FList.begin() + index);
    // The object is deleted only after the item has left the list.
    if (FOwnsObjects)
        delete obj;
    Changed();
}

void TStringList::Clear()
{
    if (FList.empty())
        return;
    Changing();
    std::vector<Item> old;
    // The list is emptied before the owned objects are deleted.
    old.swap(FList);
    if (FOwnsObjects)
        for (Item& item : old)
            delete item.Object;
    Changed();
}

int TStringList::Compare(const QString& a, const QString& b) const
{
    return FCaseSensitive ? QString::compare(a, b, Qt::CaseSensitive) : CompareText(a, b);
}

int TStringList::IndexOf(const QString& s) const
{
    if (!FSorted) {
        for (int i = 0; i < Count(); ++i)
            if (Compare(FList[size_t(i)].Text, s) == 0)
                return i;
        return -1;
    }
    int index = 0;
    return Find(s, index) ? index : -1;
}

// Needs the list ordered by Compare. An equal item still moves hi left, so lo ends at the first
// match or at the insertion point: in [a, b, b, c], b gives 1 and bb gives 3.
bool TStringList::Find(const QString& s, int& index) const
{
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = Compare(FList[size_t(mid)].Text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0)
                found = true;
        }
    }
    index = lo;
    return found;
}

void TStringList::Sort()
{
    Changing();
    // A stable sort keeps equal items in their existing order.
    std::stable_sort(FList.begin(), FList.end(), [this](const Item& a, const Item& b) { return Compare(a.Text, b.Text) < 0; });
    Changed();
}

void TStringList::SetSorted(bool value)
{
    if (FSorted == value)
        return;
    // Sorts before setting the flag. Turning sorting off keeps the current order.
    if (value)
        Sort();
    FSorted = value;
}

void TStringList::SetCaseSensitive(bool value)
{
    if (FCaseSensitive == value)
        return;
    FCaseSensitive = value;
    // The order depends on Compare, so a sorted list is sorted again.
    if (FSorted)
        Sort();
}

void TStringList::SetUpdateState(bool updating)
{
    if (updating)
        Changing();
    else
        Changed();
}

void TStringList::Changed()
{
    // Silent while an update is open.
    if (!Updating() && OnChange)
        OnChange(this);
}

void TStringList::Changing()
{
    if (!Updating() && OnChanging)
        OnChanging(this);
}

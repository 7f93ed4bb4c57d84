// The component model: persistent objects, components with owners and
// names, free notification, and string lists.
#pragma once

#include "platform/sysutils.h"
#include "platform/typinfo.h"

#include <QHash>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// A small set of enumeration members, held as bits by ordinal.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E m : members)
            FBits |= 1u << unsigned(m);
    }
    static constexpr TSet FromBits(std::uint32_t bits)
    {
        TSet s;
        s.FBits = bits;
        return s;
    }
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr bool Contains(E m) const { return FBits & (1u << unsigned(m)); }
    constexpr bool Empty() const { return FBits == 0; }
    TSet& Include(E m) { FBits |= 1u << unsigned(m); return *this; }
    TSet& Exclude(E m) { FBits &= ~(1u << unsigned(m)); return *this; }
    constexpr bool operator==(const TSet&) const = default;

private:
    std::uint32_t FBits = 0;
};

enum TShiftStateMember { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateMember>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The slot of an event: used as a std::function of the signature (assigned,
// cleared with nullptr, copied, tested, called), but one pointer in size
// while empty. A control has a dozen events and a surface thousands of
// controls, of which nearly all events stay unassigned; the function is
// made when a handler is first assigned.
template <class Signature>
class TEventSlot;

template <class R, class... Args>
class TEventSlot<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    TEventSlot() noexcept = default;
    TEventSlot(std::nullptr_t) noexcept {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TEventSlot> && std::is_constructible_v<Function, F>)
    TEventSlot(F&& f)
    {
        Set(Function(std::forward<F>(f)));
    }
    TEventSlot(const TEventSlot& other) { CopyFrom(other); }
    TEventSlot(TEventSlot&&) noexcept = default;
    ~TEventSlot() = default;

    TEventSlot& operator=(const TEventSlot& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    TEventSlot& operator=(TEventSlot&&) noexcept = default;
    TEventSlot& operator=(std::nullptr_t) noexcept
    {
        FFunction.reset();
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TEventSlot> && std::is_constructible_v<Function, F>)
    TEventSlot& operator=(F&& f)
    {
        Set(Function(std::forward<F>(f)));
        return *this;
    }

    // An assigned slot never holds an empty function.
    explicit operator bool() const noexcept { return FFunction != nullptr; }
    friend bool operator==(const TEventSlot& slot, std::nullptr_t) noexcept { return !slot; }

    // Calling an unassigned slot raises std::bad_function_call, as calling
    // an empty std::function does.
    R operator()(Args... args) const
    {
        if (!FFunction)
            throw std::bad_function_call();
        return (*FFunction)(std::forward<Args>(args)...);
    }

private:
    void Set(Function&& f)
    {
        if (!f)
            FFunction.reset();
        else if (FFunction)
            *FFunction = std::move(f);
        else
            FFunction = std::make_unique<Function>(std::move(f));
    }
    void CopyFrom(const TEventSlot& other)
    {
        if (other.FFunction)
            Set(Function(*other.FFunction));
        else
            FFunction.reset();
    }

    std::unique_ptr<Function> FFunction;
};

using TNotifyEvent = TEventSlot<void(TObject* sender)>;

enum TOperation { opInsert, opRemove };
enum TComponentStateMember { csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating, csFixups, csFreeNotification, csInline, csDesignInstance };
using TComponentState = TSet<TComponentStateMember>;
enum TComponentStyleMember { csInheritable, csCheckPropAvail, csSubComponent, csTransient };
using TComponentStyle = TSet<TComponentStyleMember>;

class TPersistent : public TObject {
    FD_CLASS(TPersistent)
public:
    // Copies the state of another object; raises EConvertError when the two
    // classes cannot be assigned to each other.
    virtual void Assign(TPersistent* source);

protected:
    virtual void AssignTo(TPersistent* dest);
};

class TComponent : public TPersistent {
    FD_CLASS(TComponent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    // Runs once the most derived constructor has finished; forms fire their
    // creation event here. Class references call it for every new instance.
    virtual void AfterConstruction() {}

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(ComponentList().size()); }
    TComponent* Components(int index) const { return ComponentList().at(size_t(index)); }
    const std::vector<TComponent*>& ComponentList() const;
    int ComponentIndex() const;
    TComponent* FindComponent(const QString& name) const;

    QString Name() const { return FName; }
    // Raises EComponentError for an invalid or duplicate name; the old name
    // stays. The empty name is allowed here, for the component's own code;
    // the published Name property refuses it like any other non-name.
    virtual void SetName(const QString& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // The methods bound to the component's events at design time, by event
    // name ("OnClick" -> "Button1Click"); an empty method name unbinds.
    // Kept as names: a design binds events to methods it does not hold.
    QString MethodName(const QString& event) const { return FRare ? FRare->MethodNames.value(event) : QString(); }
    void SetMethodName(const QString& event, const QString& method);
    const QMap<QString, QString>& MethodNames() const;

    TComponentState ComponentState() const { return FComponentState; }
    TComponentStyle ComponentStyle() const { return FComponentStyle; }
    bool IsDesigning() const { return FComponentState.Contains(csDesigning); }
    bool IsDestroying() const { return FComponentState.Contains(csDestroying); }
    void SetSubComponent(bool value);
    // Puts the component and, recursively, what it owns into or out of the
    // design state.
    virtual void SetDesigning(bool value, bool setChildren = true);
    void SetDesignInstance(bool value);

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();
    // Changes whenever a component anywhere gains or loses an owner or
    // changes its name, so that lists of names know when to rebuild.
    static quint64 NamesGeneration() { return FNamesGeneration; }

    // Ask to be told (Notification with opRemove) when component is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    // Called on the owner when a component is inserted or removed, and on
    // every component that asked for free notification of it. A component
    // that holds a reference to another asks for free notification (whoever
    // owns the two), so that its override hears of the removal, clears the
    // reference and calls the inherited version. Siblings are not told: on a
    // surface of thousands of components each insert or removal would cost
    // a call on every one of them.
    virtual void Notification(TComponent* component, TOperation operation);
    // Starts the destruction: marks the component, tells everyone who holds
    // a reference and leaves the owner. Safe to call more than once; each
    // destructor that still needs the whole object calls it first.
    void Destroying();
    virtual void ValidateRename(TComponent* component, const QString& curName, const QString& newName);
    // Hook for controls whose caption follows the name.
    virtual void NameChanged(const QString& oldName, const QString& newName);
    // Called once when the component is placed under an owner.
    virtual void SetParentComponent(TComponent*) {}

private:
    void InsertRaw(TComponent* component);
    void RemoveRaw(TComponent* component);
    void RemoveNotification(TComponent* component);
    void IndexName(TComponent* component);
    void UnindexName(TComponent* component);

    // A name as the key of an owner's index: compared and hashed without
    // regard to the case of ASCII letters, as SameText compares, and
    // sharing the component's own name rather than holding a copy.
    struct TNameKey {
        QString Name;
        bool operator==(const TNameKey& other) const;
        size_t Hash(size_t seed) const noexcept;
        friend size_t qHash(const TNameKey& key, size_t seed) noexcept { return key.Hash(seed); }
    };
    // What most components never use (a control on a surface owns nothing,
    // is referred to by nothing and has no methods bound), made when first
    // needed.
    struct TRareParts {
        std::vector<TComponent*> Components;
        // The owned components by name, so that finding a name and checking
        // a rename do not scan the list. Names are unique within an owner
        // (a rename or insertion that would repeat one is refused).
        QHash<TNameKey, TComponent*> NameIndex;
        std::vector<TComponent*> FreeNotifies;
        QMap<QString, QString> MethodNames;
    };
    TRareParts& Rare();

    TComponent* FOwner = nullptr;
    std::unique_ptr<TRareParts> FRare;
    static inline quint64 FNamesGeneration = 0;
    QString FName;
    int FTag = 0;
    TComponentState FComponentState;
    TComponentStyle FComponentStyle;
    bool FDestroyingDone = false;
};

// Creates a component through its class's constructor and finishes the
// construction (the creation event of forms).
template <class T, class... Args>
T* Create(Args&&... args)
{
    T* obj = new T(std::forward<Args>(args)...);
    obj->AfterConstruction();
    return obj;
}

// ---------------------------------------------------------------- strings

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
    FD_CLASS(TStrings)
public:
    virtual int Count() const = 0;
    virtual QString Get(int index) const = 0;
    virtual void Put(int index, const QString& s);
    virtual TObject* GetObject(int index) const;
    virtual void PutObject(int index, TObject* obj);
    virtual void Insert(int index, const QString& s) = 0;
    virtual void InsertObject(int index, const QString& s, TObject* obj);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual int Add(const QString& s);
    int AddObject(const QString& s, TObject* obj);
    void AddStrings(TStrings* other);
    void AddStrings(const QStringList& list);
    virtual int IndexOf(const QString& s) const;
    int IndexOfObject(TObject* obj) const;
    void Move(int from, int to);
    void Exchange(int a, int b);
    QString operator[](int index) const { return Get(index); }

    // Lines joined with "\n" (each followed by one); setting splits on
    // "\r\n", "\n" or "\r".
    QString Text() const;
    virtual void SetText(const QString& text);
    QString CommaText() const;
    QStringList ToStringList() const;
    void SetStrings(const QStringList& list);

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }
    void Assign(TPersistent* source) override;
    bool Equals(const TStrings* other) const;

protected:
    virtual void SetUpdateState(bool updating);
    void Error(const QString& msg, int index) const;

private:
    int FUpdateCount = 0;
};

class TStringList : public TStrings {
    FD_CLASS(TStringList)
public:
    TStringList() = default;
    ~TStringList() override;

    int Count() const override { return int(FList.size()); }
    QString Get(int index) const override;
    void Put(int index, const QString& s) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* obj) override;
    void Insert(int index, const QString& s) override;
    void InsertObject(int index, const QString& s, TObject* obj) override;
    void Delete(int index) override;
    void Clear() override;
    int Add(const QString& s) override;
    int IndexOf(const QString& s) const override;
    bool Find(const QString& s, int& index) const;
    void Sort();

    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates d) { FDuplicates = d; }
    // The list frees the attached objects when it deletes their lines.
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool value) { FOwnsObjects = value; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool updating) override;
    virtual void Changed();
    virtual void Changing();

private:
    int Compare(const QString& a, const QString& b) const;
    void CheckIndex(int index, bool allowEnd = false) const;
    struct Item {
        QString Text;
        TObject* Object = nullptr;
    };
    std::vector<Item> FList;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
    TDuplicates FDuplicates = dupIgnore;
};

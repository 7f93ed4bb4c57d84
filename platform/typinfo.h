// Run-time type information of published properties: type-info objects,
// property tables per class, class references with a virtual constructor,
// and get/set of properties as text.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

class TObject;
class TComponent;
struct TClassInfo;

enum TTypeKind : std::uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass,
    tkMethod, tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord,
    tkInterface, tkInt64, tkDynArray, tkUString
};

enum TOrdType : std::uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };

enum TMethodKind : std::uint8_t {
    mkProcedure, mkFunction, mkConstructor, mkDestructor, mkClassProcedure,
    mkClassFunction, mkSafeProcedure, mkSafeFunction
};

enum TParamFlag : std::uint8_t { pfVar = 1, pfConst = 2, pfArray = 4, pfAddress = 8, pfReference = 16, pfOut = 32 };

struct TParamInfo {
    unsigned Flags = 0;  // TParamFlag bits
    QString Name;
    QString TypeName;
};

// One type of the type system. Built once per type and never freed.
struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    QString Name;
    // Ordinal types (integer, char, enumeration).
    TOrdType OrdType = otSLong;
    qint64 MinValue = 0;
    qint64 MaxValue = 0;
    // Enumerations: the type that holds the member names (itself unless a
    // subrange), and those names indexed by ordinal.
    const TTypeInfo* BaseType = nullptr;
    QStringList NameList;
    // Sets: the element type.
    const TTypeInfo* CompType = nullptr;
    // Classes: the declared class.
    const TClassInfo* ClassType = nullptr;
    // Methods.
    TMethodKind MethodKind = mkProcedure;
    std::vector<TParamInfo> Params;
    QString ResultType;

    QString EnumName(qint64 ordinal) const;
    // -1 when the name is not a member (compared without regard to case).
    int EnumValue(const QString& name) const;
    bool IsOrdinal() const { return Kind == tkInteger || Kind == tkChar || Kind == tkEnumeration || Kind == tkWChar; }
};

// Type-info builders, used to define each type once.
const TTypeInfo* MakeIntegerType(const char* name, qint64 min, qint64 max, TOrdType ord = otSLong);
const TTypeInfo* MakeEnumType(const char* name, QStringList names);
const TTypeInfo* MakeEnumSubrange(const char* name, const TTypeInfo* base, int min, int max);
const TTypeInfo* MakeSetType(const char* name, const TTypeInfo* element);
const TTypeInfo* MakeStringType(const char* name);
const TTypeInfo* MakeCharType(const char* name);
const TTypeInfo* MakeFloatType(const char* name);
const TTypeInfo* MakeClassType(const char* name, const TClassInfo* (*cls)());
const TTypeInfo* MakeMethodType(const char* name, TMethodKind kind, std::vector<TParamInfo> params, QString result = {});

// The basic types.
const TTypeInfo* TypeInfo_Integer();
const TTypeInfo* TypeInfo_Byte();
const TTypeInfo* TypeInfo_Word();
const TTypeInfo* TypeInfo_Boolean();
const TTypeInfo* TypeInfo_Char();
const TTypeInfo* TypeInfo_String();
const TTypeInfo* TypeInfo_Double();
const TTypeInfo* TypeInfo_TComponentName();
const TTypeInfo* TypeInfo_TCaption();
const TTypeInfo* TypeInfo_TNotifyEvent();

// A published property: its name, its type and how to reach it on an
// instance. Only the accessors that fit the type's kind are set.
struct TPropInfo {
    QString Name;
    const TTypeInfo* PropType = nullptr;
    int NameIndex = 0;  // position in the full property list of the class
    std::function<qint64(TObject*)> GetOrd;
    std::function<void(TObject*, qint64)> SetOrd;
    std::function<QString(TObject*)> GetStr;
    std::function<void(TObject*, const QString&)> SetStr;
    std::function<double(TObject*)> GetFloat;
    std::function<void(TObject*, double)> SetFloat;
    std::function<TObject*(TObject*)> GetObj;
    std::function<void(TObject*, TObject*)> SetObj;
    // For an object its holder makes when first asked for: an equal object
    // to read from until then, so that reading makes nothing.
    std::function<TObject*(TObject*)> PeekObj;
    std::function<bool(TObject*)> MethodAssigned;
    bool IsWritable() const { return SetOrd || SetStr || SetFloat || SetObj; }
};

using TComponentFactory = TComponent* (*)(TComponent* owner);

// Makes the table of the published properties a class itself introduces.
using TPropTableMaker = std::vector<TPropInfo> (*)();

// A class reference: name, base class, virtual constructor taking the owner
// and the published properties the class itself introduces.
struct TClassInfo {
    TClassInfo(QString name, const TClassInfo* parent, TComponentFactory factory,
               std::vector<TPropInfo> ownProps);
    // The class's own table is made the first time its properties are asked
    // for: the class reference itself is needed at start (names, the
    // palette, creating), most tables only once a component of the class is
    // inspected, written or read. nil: the class introduces none.
    TClassInfo(QString name, const TClassInfo* parent, TComponentFactory factory, TPropTableMaker makeOwnProps);
    QString ClassName;
    const TClassInfo* Parent;
    TComponentFactory Factory;  // nullptr for classes that are not components

    bool InheritsFrom(const TClassInfo* other) const;
    // All published properties in index order: those of the most basic class
    // first, each class's in declaration order.
    const std::vector<const TPropInfo*>& Properties() const;
    const TPropInfo* FindProp(const QString& name) const;
    TComponent* Create(TComponent* owner) const;

    // The properties the class itself introduces, in declaration order.
    const std::vector<TPropInfo>& OwnProperties() const;
    // Whether the class's own table has been made (see the constructor).
    bool OwnPropertiesMade() const { return FOwnMade; }

private:
    TPropTableMaker FMakeOwnProps = nullptr;
    mutable std::vector<TPropInfo> FOwnProps;
    mutable bool FOwnMade = false;
    mutable std::vector<const TPropInfo*> FAll;
    mutable bool FAllBuilt = false;
};

// The root of the class tree.
class TObject {
public:
    TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();
    // Whether the address is an object that exists now; used where an
    // address arrives as text.
    static bool IsLive(const void* address);
    static const TClassInfo* StaticClass();
    virtual const TClassInfo* ClassInfo() const { return StaticClass(); }
    QString ClassName() const { return ClassInfo()->ClassName; }
    bool InheritsFrom(const TClassInfo* cls) const { return ClassInfo()->InheritsFrom(cls); }
    template <class T> bool Is() const { return InheritsFrom(T::StaticClass()); }
};

// Declares the class reference of a class; define it with FD_DEFINE_CLASS.
#define FD_CLASS(Name)                                                   \
public:                                                                  \
    static const TClassInfo* StaticClass();                              \
    const TClassInfo* ClassInfo() const override { return StaticClass(); } \
private:

template <class T>
TComponent* FdConstruct(TComponent* owner) { return new T(owner); }

// ---------------------------------------------------------------- accessors

namespace rtti_detail {
template <class V> qint64 ToOrd(const V& v)
{
    if constexpr (std::is_enum_v<V> || std::is_integral_v<V>)
        return qint64(v);
    else if constexpr (std::is_same_v<V, QChar>)
        return v.unicode();
    else
        return qint64(v.Bits());
}
template <class V> V FromOrd(qint64 v)
{
    if constexpr (std::is_same_v<V, bool>)
        return v != 0;
    else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>)
        return static_cast<V>(v);
    else if constexpr (std::is_same_v<V, QChar>)
        return QChar(char16_t(v));
    else
        return V::FromBits(std::uint32_t(v));
}
}  // namespace rtti_detail

template <class C, class V, class S>
TPropInfo OrdProp(const char* name, const TTypeInfo* type, V (C::*get)() const, void (C::*set)(S))
{
    using Arg = std::remove_cvref_t<S>;
    TPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.PropType = type;
    p.GetOrd = [get](TObject* o) { return rtti_detail::ToOrd((static_cast<C*>(o)->*get)()); };
    if (set)
        p.SetOrd = [set](TObject* o, qint64 v) { (static_cast<C*>(o)->*set)(rtti_detail::FromOrd<Arg>(v)); };
    return p;
}

template <class C, class S>
TPropInfo StrProp(const char* name, const TTypeInfo* type, QString (C::*get)() const, void (C::*set)(S))
{
    TPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.PropType = type;
    p.GetStr = [get](TObject* o) { return (static_cast<C*>(o)->*get)(); };
    if (set)
        p.SetStr = [set](TObject* o, const QString& v) { (static_cast<C*>(o)->*set)(v); };
    return p;
}

// Class-typed property. The setter is only reached with nil or an object of
// the declared class (SetObjectProp checks that).
template <class C, class T>
TPropInfo ObjProp(const char* name, const TTypeInfo* type, T* (C::*get)() const, void (C::*set)(T*))
{
    TPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.PropType = type;
    p.GetObj = [get](TObject* o) -> TObject* { return (static_cast<C*>(o)->*get)(); };
    if (set)
        p.SetObj = [set](TObject* o, TObject* v) { (static_cast<C*>(o)->*set)(dynamic_cast<T*>(v)); };
    return p;
}

// Event property: the inspector only needs to know whether it is assigned.
template <class C, class F>
TPropInfo EventProp(const char* name, const TTypeInfo* type, F C::*field)
{
    TPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.PropType = type;
    p.MethodAssigned = [field](TObject* o) { return bool(static_cast<C*>(o)->*field); };
    return p;
}

// ------------------------------------------------------ property access

const TPropInfo* GetPropInfo(const TObject* instance, const QString& name);
// The value as the inspector shows it: integers in decimal, chars as their
// code, enumerations by member name, sets as names joined by ",", classes
// as the object's address in decimal ("0" for none), strings as they are.
QString GetPropValueText(TObject* instance, const TPropInfo* prop);
QString GetPropValueText(TObject* instance, const QString& name);
// Set from text; raises EConvertError and leaves the property unchanged when
// the text does not convert to the property's type.
void SetPropValueText(TObject* instance, const TPropInfo* prop, const QString& text);
void SetPropValueText(TObject* instance, const QString& name, const QString& text);
TObject* GetObjectProp(TObject* instance, const TPropInfo* prop);
// The object to read the value of the property from, never to change:
// GetObjectProp, or what PeekObj gives for an object not made yet.
TObject* ReadObjectProp(TObject* instance, const TPropInfo* prop);
// Assigns only nil or an object of the declared class or a descendant; any
// other object is ignored.
void SetObjectProp(TObject* instance, const TPropInfo* prop, TObject* value);
qint64 GetOrdProp(TObject* instance, const TPropInfo* prop);
void SetOrdProp(TObject* instance, const TPropInfo* prop, qint64 value);

// Set text: member names separated by ",", blanks and brackets ignored.
QString SetToString(const TTypeInfo* setType, std::uint32_t bits);
std::uint32_t StringToSet(const TTypeInfo* setType, const QString& text);

// Find a registered component class by name (the classes register when
// their class reference is first built).
const TClassInfo* FindClassInfo(const QString& name);

// Address of an object as the decimal text the inspector uses.
QString ObjectToText(const TObject* obj);
TObject* TextToObject(const QString& text);

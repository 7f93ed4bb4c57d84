/*
 * Builds the run-time type descriptions that property tables point at, keeps a registry of class
 * descriptions by lower-case name, and converts published property values to and from text. Each
 * Make function allocates a description that lives for the run; a class description registers
 * itself when constructed and builds its own and inherited property lists on first use. Text
 * access finds a property by name, then dispatches on the kind of its type to the getter and
 * setter callbacks in its TPropInfo, checking ranges, enumeration names and object liveness on the
 * way in.
 */
#include "platform/typinfo.h"

#include "platform/classes.h"
#include "platform/sysutils.h"

#include <QHash>
#include <QSet>
#include <limits>

// ---------------------------------------------------------------- types

QString TTypeInfo::EnumName(qint64 ordinal) const
{
    // A subrange reads its base type's names, and an enumeration is its own base; a type without a
    // base uses its own list.
    const TTypeInfo* base = BaseType ? BaseType : this;
    // Ordinals without a name, such as 5 of Boolean or any negative one, come back as their
    // decimal number.
    if (ordinal < 0 || ordinal >= base->NameList.size())
        return QString::number(ordinal);
    return base->NameList[int(ordinal)];
}

int TTypeInfo::EnumValue(const QString& name) const
{
    const TTypeInfo* base = BaseType ? BaseType : this;
    // Names match without regard to ASCII case, and the index is taken in the base's whole list,
    // whatever the subrange bounds; -1 means no match, which callers range-check.
    for (int i = 0; i < base->NameList.size(); ++i)
        if (SameText(base->NameList[i], name))
            return i;
    return -1;
}

namespace {
TTypeInfo* NewType(TTypeKind kind, const char* name)
{
    auto* t = new TTypeInfo;  // type information lives for the whole run
    t->Kind = kind;
    t->Name = QString::fromLatin1(name);
    return t;
}
}  // namespace

const TTypeInfo* MakeIntegerType(const char* name, qint64 min, qint64 max, TOrdType ord)
{
    auto* t = NewType(tkInteger, name);
    t->MinValue = min;
    t->MaxValue = max;
    t->OrdType = ord;
    return t;
}

const TTypeInfo* MakeEnumType(const char* name, QStringList names)
{
    auto* t = NewType(tkEnumeration, name);
    t->NameList = std::move(names);
    t->MinValue = 0;
    t->MaxValue = t->NameList.size() - 1;
    t->OrdType = otUByte;
    t->BaseType = t;
    return t;
}

const TTypeInfo* MakeEnumSubrange(const char* name, const TTypeInfo* base, int min, int max)
{
    auto* t = NewType(tkEnumeration, name);
    t->BaseType = base;
    t->MinValue = min;
    t->MaxValue = max;
    t->OrdType = otUByte;
    return t;
}

const TTypeInfo* MakeSetType(const char* name, const TTypeInfo* element)
{
    auto* t = NewType(tkSet, name);
    t->CompType = element;
    return t;
}

const TTypeInfo* MakeStringType(const char* name) { return NewType(tkUString, name); }

const TTypeInfo* MakeCharType(const char* name)
{
    auto* t = NewType(tkWChar, name);
    t->MinValue = 0;
    t->MaxValue = 65535;
    t->OrdType = otUWord;
    return t;
}

const TTypeInfo* MakeFloatType(const char* name) { return NewType(tkFloat, name); }

const TTypeInfo* MakeClassType(const char* name, const TClassInfo* (*cls)())
{
    auto* t = NewType(tkClass, name);
    // The class function is called at once, when the type is made, not when ClassType is read.
    t->ClassType = cls();
    return t;
}

const TTypeInfo* MakeMethodType(const char* name, TMethodKind kind, std::vector<TParamInfo> params, QString result)
{
    auto* t = NewType(tkMethod, name);
    t->MethodKind = kind;
    t->Params = std::move(params);
    t->ResultType = std::move(result);
    return t;
}

const TTypeInfo* TypeInfo_Integer()
{
    static const TTypeInfo* t = MakeIntegerType("Integer", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return t;
}
const TTypeInfo* TypeInfo_Byte()
{
    static const TTypeInfo* t = MakeIntegerType("Byte", 0, 255, otUByte);
    return t;
}
const TTypeInfo* TypeInfo_Word()
{
    static const TTypeInfo* t = MakeIntegerType("Word", 0, 65535, otUWord);
    return t;
}
const TTypeInfo* TypeInfo_Boolean()
{
    static const TTypeInfo* t = MakeEnumType("Boolean", {QStringLiteral("False"), QStringLiteral("True")});
    return t;
}
const TTypeInfo* TypeInfo_Char()
{
    static const TTypeInfo* t = MakeCharType("Char");
    return t;
}
const TTypeInfo* TypeInfo_String()
{
    static const TTypeInfo* t = MakeStringType("string");
    return t;
}
const TTypeInfo* TypeInfo_Double()
{
    static const TTypeInfo* t = MakeFloatType("Double");
    return t;
}
const TTypeInfo* TypeInfo_TComponentName()
{
    static const TTypeInfo* t = MakeStringType("TComponentName");
    return t;
}
const TTypeInfo* TypeInfo_TCaption()
{
    static const TTypeInfo* t = MakeStringType("TCaption");
    return t;
}
const TTypeInfo* TypeInfo_TNotifyEvent()
{
    static const TTypeInfo* t = MakeMethodType("TNotifyEvent", mkProcedure, {{pfAddress, "Sender", "TObject"}});
    return t;
}

// ---------------------------------------------------------------- classes

namespace {
QHash<QString, const TClassInfo*>& ClassRegistry()
{
    // A function-local static exists before its first use, so static class descriptions in other
    // files may register during their own initialisation in any order.
    static QHash<QString, const TClassInfo*> registry;
    return registry;
}
}  // namespace

TClassInfo::TClassInfo(QString name, const TClassInfo* parent, TComponentFactory factory, std::vector<TPropInfo> ownProps)
    : ClassName(std::move(name)), Parent(parent), Factory(factory), FOwnProps(std::move(ownProps)), FOwnMade(true)
{
    // Keyed in lower case, so FindClassInfo ignores case; a second class of the same name replaces
    // the first.
    ClassRegistry().insert(ClassName.toLower(), this);
}

TClassInfo::TClassInfo(QString name, const TClassInfo* parent, TComponentFactory factory, TPropTableMaker makeOwnProps)
    : ClassName(std::move(name)), Parent(parent), Factory(factory), FMakeOwnProps(makeOwnProps), FOwnMade(!makeOwnProps)
{
    ClassRegistry().insert(ClassName.toLower(), this);
}

const std::vector<TPropInfo>& TClassInfo::OwnProperties() const
{
    if (!FOwnMade) {
        // The maker runs once, on the first request; a const method writes both members, so they
        // must be mutable.
        FOwnProps = FMakeOwnProps();
        FOwnMade = true;
    }
    return FOwnProps;
}

bool TClassInfo::InheritsFrom(const TClassInfo* other) const
{
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (c == other)
            return true;
    return false;
}

const std::vector<const TPropInfo*>& TClassInfo::Properties() const
{
    if (!FAllBuilt) {
        std::vector<const TClassInfo*> chain;
        // Collected from this class up to the root, then walked back so the root's properties come
        // first: for a chain A, B, C with A the root, A's entries come first, then B's, then C's.
        for (const TClassInfo* c = this; c; c = c->Parent)
            chain.push_back(c);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            for (const TPropInfo& p : (*it)->OwnProperties()) {
                // A derived class may republish a property under the same
                // name; it keeps the base class's place in the order.
                auto same = std::find_if(FAll.begin(), FAll.end(), [&](const TPropInfo* q) { return SameText(q->Name, p.Name); });
                if (same != FAll.end())
                    *same = &p;
                else
                    FAll.push_back(&p);
            }
        for (size_t i = 0; i < FAll.size(); ++i)
            const_cast<TPropInfo*>(FAll[i])->NameIndex = int(i);
        FAllBuilt = true;
    }
    return FAll;
}

const TPropInfo* TClassInfo::FindProp(const QString& name) const
{
    // A linear, case-insensitive search of the full list, which is built on first use; the first
    // match wins.
    for (const TPropInfo* p : Properties())
        if (SameText(p->Name, name))
            return p;
    return nullptr;
}

TComponent* TClassInfo::Create(TComponent* owner) const
{
    if (!Factory)
        throw EInvalidOperation(QStringLiteral("Cannot create an instance of the abstract class %1").arg(ClassName));
    TComponent* c = Factory(owner);
    c->AfterConstruction();
    return c;
}

namespace {
QSet<const void*>& LiveObjects()
{
    static QSet<const void*> live;
    return live;
}
}  // namespace

// Every TObject adds its address when built and removes it when destroyed; TextToObject relies on
// this set.
TObject::TObject() { LiveObjects().insert(this); }
TObject::~TObject() { LiveObjects().remove(this); }
bool TObject::IsLive(const void* address) { return address && LiveObjects().contains(address); }

const TClassInfo* TObject::StaticClass()
{
    // The root class: no parent and no factory, registered under "tobject" on the first call.
    static const TClassInfo info(QStringLiteral("TObject"), nullptr, nullptr, {});
    return &info;
}

const TClassInfo* FindClassInfo(const QString& name) { return ClassRegistry().value(name.toLower()); }

// ------------------------------------------------------ property access

const TPropInfo* GetPropInfo(const TObject* instance, const QString& name)
{
    return instance ? instance->ClassInfo()->FindProp(name) : nullptr;
}

namespace {
const TPropInfo* RequireProp(const TObject* instance, const QString& name)
{
    const TPropInfo* p = GetPropInfo(instance, name);
    if (!p)
        throw EPropertyError(QStringLiteral("Unknown property: '%1'").arg(name));
    return p;
}

QString FloatText(double v)
{
    // Fifteen significant digits print 0.1 as "0.1" instead of the 17-digit exact double.
    QString s = QString::number(v, 'g', 15);
    return s;
}
}  // namespace

QString SetToString(const TTypeInfo* setType, std::uint32_t bits)
{
    const TTypeInfo* elem = setType->CompType;
    QStringList names;
    // Ordinals come from the element type's range, capped at 31 because only 32 bits are held;
    // with names A, B, C and bits 0b101 the result is "A,C", without brackets.
    for (qint64 i = elem->MinValue; i <= elem->MaxValue && i < 32; ++i)
        if (bits & (1u << i))
            names << elem->EnumName(i);
    return names.join(u',');
}

std::uint32_t StringToSet(const TTypeInfo* setType, const QString& text)
{
    const TTypeInfo* elem = setType->CompType;
    QString cleaned = text;
    // Brackets are optional and empty parts are skipped, so "[A, C]", "A,C" and "" (giving 0) all
    // parse.
    cleaned.remove(u'[').remove(u']');
    std::uint32_t bits = 0;
    for (const QString& part : cleaned.split(u',')) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        const int v = elem->EnumValue(name);
        // An unknown name gives -1, which fails this test whenever MinValue is 0 or more.
        if (v < elem->MinValue || v > elem->MaxValue)
            throw EConvertError(QStringLiteral("Invalid property element: %1").arg(name));
        bits |= 1u << v;
    }
    return bits;
}

// The address as a decimal number, "0" for null; TextToObject turns it back.
QString ObjectToText(const TObject* obj) { return QString::number(quintptr(obj)); }

TObject* TextToObject(const QString& text)
{
    qint64 v = 0;
    if (!TryStrToInt64(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    // "0" clears the reference without any liveness test.
    if (v == 0)
        return nullptr;
    // Only addresses of live components are taken: any other number would
    // make the caller touch memory that is not an object.
    TObject* obj = reinterpret_cast<TObject*>(quintptr(v));
    if (!TObject::IsLive(obj))
        throw EConvertError(QStringLiteral("'%1' is not a valid component reference").arg(text));
    return obj;
}

qint64 GetOrdProp(TObject* instance, const TPropInfo* prop)
{
    return prop->GetOrd ? prop->GetOrd(instance) : 0;
}

void SetOrdProp(TObject* instance, const TPropInfo* prop, qint64 value)
{
    if (!prop->SetOrd)
        throw EPropertyError(QStringLiteral("Property %1 is read-only").arg(prop->Name));
    prop->SetOrd(instance, value);
}

QString GetPropValueText(TObject* instance, const TPropInfo* prop)
{
    const TTypeInfo* t = prop->PropType;
    switch (t->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkInt64:
        // Character properties show their code number, matching how SetPropValueText reads them.
        return QString::number(GetOrdProp(instance, prop));
    case tkEnumeration:
        return t->EnumName(GetOrdProp(instance, prop));
    case tkSet:
        return SetToString(t, std::uint32_t(GetOrdProp(instance, prop)));
    case tkFloat:
        return FloatText(prop->GetFloat ? prop->GetFloat(instance) : 0.0);
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        return prop->GetStr ? prop->GetStr(instance) : QString();
    case tkClass:
        return ObjectToText(prop->GetObj ? prop->GetObj(instance) : nullptr);
    case tkMethod:
        // Only whether a handler is assigned shows, as "(method)"; an unassigned one gives empty
        // text.
        return prop->MethodAssigned && prop->MethodAssigned(instance) ? QStringLiteral("(method)") : QString();
    default:
        return QString();
    }
}

QString GetPropValueText(TObject* instance, const QString& name)
{
    return GetPropValueText(instance, RequireProp(instance, name));
}

void SetPropValueText(TObject* instance, const TPropInfo* prop, const QString& text)
{
    const TTypeInfo* t = prop->PropType;
    switch (t->Kind) {
    case tkInteger:
    case tkInt64: {
        const qint64 v = StrToInt64(text);
        // For Integer, "$FFFFFFFF" parses as 4294967295, above MaxValue; TryStrToInt reads it as
        // the pattern -1, which is in range and set. For Byte, "$1FF" fails both tests.
        if (v < t->MinValue || v > t->MaxValue) {
            // Hexadecimal text may spell a negative 32-bit value ("$80000000").
            int asInt = 0;
            if (!(TryStrToInt(text, asInt) && asInt >= t->MinValue && asInt <= t->MaxValue))
                throw EConvertError(QStringLiteral("%1 is not within the valid range of %2..%3")
                                        .arg(text.trimmed()).arg(t->MinValue).arg(t->MaxValue));
            SetOrdProp(instance, prop, asInt);
            return;
        }
        SetOrdProp(instance, prop, v);
        return;
    }
    case tkChar:
    case tkWChar: {
        // The text of a character is its code, as it is read: "7" is the
        // code 7, not the digit seven.
        const qint64 v = StrToInt64(text);
        if (v < t->MinValue || v > t->MaxValue)
            throw EConvertError(QStringLiteral("%1 is not within the valid range of %2..%3")
                                    .arg(text.trimmed()).arg(t->MinValue).arg(t->MaxValue));
        SetOrdProp(instance, prop, v);
        return;
    }
    case tkEnumeration: {
        // Only names are accepted, matched without case; a number is looked up as a name too.
        const int v = t->EnumValue(text.trimmed());
        // The bounds are those of the property's own type, so a subrange refuses base names
        // outside it.
        if (v < t->MinValue || v > t->MaxValue)
            throw EConvertError(QStringLiteral("Invalid property value: '%1' is not a member of %2").arg(text, t->Name));
        SetOrdProp(instance, prop, v);
        return;
    }
    case tkSet:
        SetOrdProp(instance, prop, StringToSet(t, text));
        return;
    case tkFloat: {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
        if (!prop->SetFloat)
            throw EPropertyError(QStringLiteral("Property %1 is read-only").arg(prop->Name));
        prop->SetFloat(instance, v);
        return;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        if (!prop->SetStr)
            throw EPropertyError(QStringLiteral("Property %1 is read-only").arg(prop->Name));
        prop->SetStr(instance, text);
        return;
    case tkClass:
        // TextToObject throws for a number that is no live object; the class check follows in
        // SetObjectProp.
        SetObjectProp(instance, prop, TextToObject(text));
        return;
    default:
        throw EPropertyError(QStringLiteral("Property %1 cannot be set from text").arg(prop->Name));
    }
}

void SetPropValueText(TObject* instance, const QString& name, const QString& text)
{
    SetPropValueText(instance, RequireProp(instance, name), text);
}

TObject* GetObjectProp(TObject* instance, const TPropInfo* prop)
{
    return prop->GetObj ? prop->GetObj(instance) : nullptr;
}

TObject* ReadObjectProp(TObject* instance, const TPropInfo* prop)
{
    // PeekObj, when set, reads the object without the property's getter, as Font's entry does.
    return prop->PeekObj ? prop->PeekObj(instance) : GetObjectProp(instance, prop);
}

void SetObjectProp(TObject* instance, const TPropInfo* prop, TObject* value)
{
    if (!prop->SetObj)
        throw EPropertyError(QStringLiteral("Property %1 is read-only").arg(prop->Name));
    const TClassInfo* declared = prop->PropType->ClassType;
    // A value whose class does not inherit from the declared one leaves the property unchanged
    // without an error; a null value or a type with no ClassType passes.
    if (value && declared && !value->InheritsFrom(declared))
        return;
    prop->SetObj(instance, value);
}

/*
 * Writes designs and sets of components as JSON from run-time type information, and converts
 * single property values to and from their inspector texts. ValueKindOf classifies each published
 * property; WriteProperties walks a class's properties in name order and hands each to
 * WritePropertyValue, which recurses through WriteComponent into WriteEntry for menu items, so
 * entries nest to any depth. WriteEntry writes a component's class, name, panel place, properties
 * and events, then the design children DesignChildren picks out or its menu items. Two static
 * per-class caches hold the reference properties and the name-sorted properties, filled on first
 * use.
 */
#include "designer/UnDesignFile.h"

#include "designer/UnDesugner.h"
#include "platform/forms.h"

#include <QBuffer>
#include <QHash>
#include <QJsonDocument>
#include <algorithm>
#include <optional>

namespace DesignFile {

// ---------------------------------------------------------------- kinds and texts

TValueKind ValueKindOf(const TPropInfo* prop)
{
    const TTypeInfo* type = prop->PropType;
    // Method properties are classified first; WriteProperties then skips them, and WriteEntry
    // writes events from the component's MethodNames instead.
    if (type->Kind == tkMethod)
        return TValueKind::Event;
    if (type->Kind != tkClass) {
        // A component's name heads its entry (a font's Name, its typeface,
        // is a value like any other); a text nothing can set is not written.
        if (prop->PropType == TypeInfo_TComponentName() || !prop->IsWritable())
            return TValueKind::None;
        return TValueKind::Text;
    }
    const TClassInfo* cls = type->ClassType;
    // A class-typed property without class info or without a getter cannot be read, so it is not
    // written.
    if (!cls || !prop->GetObj)
        return TValueKind::None;
    // This test must come before the TComponent one: a menu item is a component and would
    // otherwise be written as a mere reference.
    if (cls->InheritsFrom(TMenuItem::StaticClass()))
        return TValueKind::MenuItems;
    // A reference with no setter could be written but never read back, so it is left out.
    if (cls->InheritsFrom(TComponent::StaticClass()))
        return prop->SetObj ? TValueKind::Reference : TValueKind::None;
    if (cls->InheritsFrom(TStrings::StaticClass()))
        return TValueKind::Strings;
    if (cls->InheritsFrom(TGraphic::StaticClass()))
        return TValueKind::Picture;
    // Checked last among the class kinds, so string lists and graphics get their own forms before
    // this general case.
    if (cls->InheritsFrom(TPersistent::StaticClass()))
        return TValueKind::Object;
    return TValueKind::None;
}

namespace {
bool IsColor(const TPropInfo* prop) { return prop->PropType->Name == QLatin1String("TColor"); }
bool IsCursor(const TPropInfo* prop) { return prop->PropType->Name == QLatin1String("TCursor"); }

// The values an ordinal of 8 or 16 bits holds; nothing for 32 bits, whose
// subranges a setter may count on (a width that is never negative).
std::optional<std::pair<qint64, qint64>> ShortStorageRange(TOrdType ord)
{
    // For example, otSByte gives -128..127; both 32-bit kinds give no range.
    switch (ord) {
    case otSByte: return std::pair<qint64, qint64>{-128, 127};
    case otUByte: return std::pair<qint64, qint64>{0, 255};
    case otSWord: return std::pair<qint64, qint64>{-32768, 32767};
    case otUWord: return std::pair<qint64, qint64>{0, 65535};
    case otSLong:
    case otULong: break;
    }
    return std::nullopt;
}
}  // namespace

const std::vector<const TPropInfo*>& ReferenceProperties(const TClassInfo* cls)
{
    // Filled on the first call for a class; later calls return the stored vector without scanning
    // the properties again.
    static QHash<const TClassInfo*, std::vector<const TPropInfo*>> known;
    auto it = known.find(cls);
    if (it == known.end()) {
        std::vector<const TPropInfo*> refs;
        for (const TPropInfo* prop : cls->Properties())
            if (ValueKindOf(prop) == TValueKind::Reference)
                refs.push_back(prop);
        it = known.insert(cls, std::move(refs));
    }
    return it.value();
}

QString PropertyText(TObject* instance, const TPropInfo* prop)
{
    if (IsColor(prop))
        return ColorToString(TColor(GetOrdProp(instance, prop)));
    if (IsCursor(prop)) {
        QString ident;
        // A cursor with no identifier falls through to the generic number text.
        if (CursorToIdent(int(GetOrdProp(instance, prop)), ident))
            return ident;
    }
    return GetPropValueText(instance, prop);
}

void SetPropertyText(TObject* instance, const TPropInfo* prop, const QString& text)
{
    // An identifier becomes its number; any other text goes to the
    // property's own conversion, with its range check.
    if (IsColor(prop)) {
        // When the text is no colour identifier (say a plain number), it falls through to the
        // generic conversion below.
        TColor color = 0;
        if (IdentToColor(text.trimmed(), color)) {
            SetOrdProp(instance, prop, color);
            return;
        }
    } else if (IsCursor(prop)) {
        int cursor = 0;
        if (IdentToCursor(text.trimmed(), cursor)) {
            SetOrdProp(instance, prop, cursor);
            return;
        }
    }
    // A value of a short subrange type outside its range, but within what
    // the property stores, is one the design held (the scroll bar editor
    // keeps the low 16 bits of an Increment): it reads back as written.
    const TTypeInfo* type = prop->PropType;
    qint64 v = 0;
    // Example: a subrange type 0..100 stored as otUByte, text "200": 200 is outside 0..100 but
    // inside 0..255, so it is set directly without the range check; "300" goes on to
    // SetPropValueText. Text that does not parse as a number also goes there.
    if (type->Kind == tkInteger && TryStrToInt64(text, v) && (v < type->MinValue || v > type->MaxValue)) {
        const auto storage = ShortStorageRange(type->OrdType);
        if (storage && v >= storage->first && v <= storage->second) {
            SetOrdProp(instance, prop, v);
            return;
        }
    }
    SetPropValueText(instance, prop, text);
}

// ---------------------------------------------------------------- the writer

namespace {

QString PngBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Base64 is ASCII, so Latin-1 decoding keeps the bytes exactly.
    return QString::fromLatin1(bytes.toBase64());
}

QJsonObject WritePicture(TObject* object)
{
    QJsonArray images;
    // An empty bitmap, or a graphic that is neither a bitmap nor an icon, yields {"png": []}; an
    // icon gives one PNG per image it holds.
    if (auto* bitmap = dynamic_cast<TBitmap*>(object)) {
        if (!bitmap->Empty())
            images << PngBase64(bitmap->Image());
    } else if (auto* icon = dynamic_cast<TIcon*>(object)) {
        for (const QImage& image : icon->Images())
            images << PngBase64(image);
    }
    return QJsonObject{{kKeyPng, images}};
}

// A class's properties in the order of their names: a JSON object keeps
// its keys sorted, and taking them in that order appends each at the end
// rather than moving the others aside.
const std::vector<const TPropInfo*>& PropertiesByName(const TClassInfo* cls)
{
    static QHash<const TClassInfo*, std::vector<const TPropInfo*>> sorted;
    auto it = sorted.find(cls);
    if (it == sorted.end()) {
        std::vector<const TPropInfo*> props = cls->Properties();
        // Sorted once per class by name and cached like ReferenceProperties.
        std::sort(props.begin(), props.end(), [](const TPropInfo* a, const TPropInfo* b) { return a->Name < b->Name; });
        it = sorted.insert(cls, std::move(props));
    }
    return it.value();
}

QJsonObject WriteProperties(TObject* object, const TComponent* designOwner)
{
    QJsonObject props;
    for (const TPropInfo* prop : PropertiesByName(object->ClassInfo())) {
        const TValueKind kind = ValueKindOf(prop);
        if (kind == TValueKind::Event || kind == TValueKind::None)
            continue;
        const QJsonValue value = WritePropertyValue(object, prop, designOwner);
        // An undefined value (for instance no nested object to read) leaves the key out entirely.
        if (!value.isUndefined())
            props.insert(prop->Name, value);
    }
    return props;
}

// The controls of a container that belong to the design, in z-order: the
// panel of a non-visual component brings in that component.
std::vector<TComponent*> DesignChildren(TWinControl* container, const TComponent* designOwner)
{
    std::vector<TComponent*> children;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* child = container->Controls(i);
        // A panel counts when its placed component belongs to the design; the continue keeps it
        // from also being tested as an ordinary control.
        if (auto* panel = dynamic_cast<TUnSubComponent*>(child)) {
            if (panel->FPlacedComponent && panel->FPlacedComponent->Owner() == designOwner)
                children.push_back(panel);
            continue;
        }
        // Controls marked csSubComponent belong to another component rather than standing alone in
        // the design, so they are excluded.
        if (child->Owner() == designOwner && !child->ComponentStyle().Contains(csSubComponent))
            children.push_back(child);
    }
    return children;
}

}  // namespace

QJsonValue WritePropertyValue(TObject* instance, const TPropInfo* prop, const TComponent* designOwner)
{
    switch (ValueKindOf(prop)) {
    case TValueKind::Text:
        return PropertyText(instance, prop);
    case TValueKind::Reference: {
        auto* target = dynamic_cast<TComponent*>(GetObjectProp(instance, prop));
        // An empty name stands for no reference, as the reader expects.
        return target ? target->Name() : QString();
    }
    case TValueKind::Object: {
        TObject* nested = ReadObjectProp(instance, prop);
        return nested ? QJsonValue(WriteProperties(nested, designOwner)) : QJsonValue(QJsonValue::Undefined);
    }
    case TValueKind::Strings: {
        auto* strings = dynamic_cast<TStrings*>(ReadObjectProp(instance, prop));
        return strings ? QJsonValue(QJsonArray::fromStringList(strings->ToStringList())) : QJsonValue(QJsonValue::Undefined);
    }
    case TValueKind::Picture: {
        TObject* picture = GetObjectProp(instance, prop);
        return picture ? QJsonValue(WritePicture(picture)) : QJsonValue(QJsonValue::Undefined);
    }
    case TValueKind::MenuItems: {
        auto* root = dynamic_cast<TMenuItem*>(GetObjectProp(instance, prop));
        if (!root)
            return QJsonValue(QJsonValue::Undefined);
        QJsonArray items;
        // Only the root item's children are written; the root itself holds no entry.
        for (int i = 0; i < root->Count(); ++i)
            items << WriteComponent(root->Items(i), designOwner);
        return items;
    }
    case TValueKind::Event:
    case TValueKind::None:
        break;
    }
    return QJsonValue(QJsonValue::Undefined);
}

namespace {

// Declared here so that WriteComponent and WriteComponentAlone can be defined before it.
QJsonObject WriteEntry(TComponent* component, const TComponent* designOwner, bool subcomponents);

}  // namespace

QJsonObject WriteComponent(TComponent* component, const TComponent* designOwner)
{
    return WriteEntry(component, designOwner, true);
}

QJsonObject WriteComponentAlone(TComponent* component, const TComponent* designOwner)
{
    return WriteEntry(component, designOwner, false);
}

namespace {

QJsonObject WriteEntry(TComponent* component, const TComponent* designOwner, bool subcomponents)
{
    // A non-visual component's panel is written as the component, with the
    // panel's place on the surface.
    QJsonObject panelPlace;
    auto* panel = dynamic_cast<TUnSubComponent*>(component);
    // The panel's Left and Top are taken first, then component is replaced by the placed
    // component, so class, name, properties and events all come from the component.
    if (panel) {
        for (const char* name : {"Left", "Top"})
            panelPlace.insert(QLatin1String(name), GetPropValueText(panel, QLatin1String(name)));
        component = panel->FPlacedComponent;
    }
    QJsonObject entry;
    entry.insert(kKeyClass, component->ClassName());
    entry.insert(kKeyName, component->Name());
    if (!panelPlace.isEmpty())
        entry.insert(kKeyPanel, panelPlace);
    const QJsonObject props = WriteProperties(component, designOwner);
    if (!props.isEmpty())
        entry.insert(kKeyProperties, props);
    QJsonObject events;
    // Only names that resolve to a method property of this component are written; any other key is
    // dropped.
    for (auto it = component->MethodNames().cbegin(); it != component->MethodNames().cend(); ++it) {
        const TPropInfo* prop = GetPropInfo(component, it.key());
        if (prop && prop->PropType->Kind == tkMethod)
            events.insert(prop->Name, it.value());
    }
    if (!events.isEmpty())
        entry.insert(kKeyEvents, events);
    // WriteComponentAlone stops here, with no subcomponents key.
    if (!subcomponents)
        return entry;
    QJsonArray below;
    // Controls placed on a non-visual component's panel are written below
    // the component, to go back onto its panel.
    if (panel) {
        for (TComponent* child : DesignChildren(panel, designOwner))
            below << WriteComponent(child, designOwner);
    } else if (auto* container = dynamic_cast<TWinControl*>(component)) {
        for (TComponent* child : DesignChildren(container, designOwner))
            below << WriteComponent(child, designOwner);
    } else if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        for (int i = 0; i < item->Count(); ++i)
            below << WriteComponent(item->Items(i), designOwner);
    }
    if (!below.isEmpty())
        entry.insert(kKeySubcomponents, below);
    return entry;
}

}  // namespace

QJsonArray WriteComponents(const std::vector<TComponent*>& components, const TComponent* designOwner)
{
    QJsonArray entries;
    for (TComponent* component : components)
        entries << WriteComponent(component, designOwner);
    return entries;
}

// With major 1 and minor 0 this gives "1.0".
QString VersionText() { return QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor); }

QJsonObject WriteDesign(TCustomForm* form)
{
    QJsonObject document;
    document.insert(kKeyFormat, kFormat);
    document.insert(kKeyVersion, VersionText());
    // The form is its own design owner, so everything it owns and holds is written under "window".
    document.insert(kKeyWindow, WriteComponent(form, form));
    return document;
}

QByteArray DesignToText(TCustomForm* form) { return QJsonDocument(WriteDesign(form)).toJson(QJsonDocument::Indented); }

}  // namespace DesignFile

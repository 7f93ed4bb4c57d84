#include "designer/UnDesignReader.h"

#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "platform/extctrls.h"
#include "platform/forms.h"
#include "platform/picturereader.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>

using namespace DesignFile;

namespace {

// A failure inside the reading: where, and what is wrong there. Turned into
// one EDesignFileError naming the source at the top.
struct TReadFailure {
    QString Place;
    QString Reason;
};

[[noreturn]] void Refuse(const QString& place, const QString& reason) { throw TReadFailure{place, reason}; }

// An object or list its holder makes on first need, not made yet, whose
// values are those read, stays unmade: setting them would change nothing.
bool Unchanged(TObject* holder, const TPropInfo* prop, const QJsonValue& read)
{
    return prop->PeekObj && WritePropertyValue(holder, prop, nullptr) == read;
}

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

// "line 3, column 7" of an offset into the text.
QString LineAndColumn(const QByteArray& text, qsizetype offset)
{
    offset = qBound(qsizetype(0), offset, text.size());
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return QStringLiteral("line %1, column %2").arg(line).arg(offset - lineStart + 1);
}

// Ranges a control's place and size may have (the platform takes any value
// beyond as its end); a file asking for more is damaged.
struct TExtentRule {
    const char* Name;
    qint64 Min;
};
constexpr TExtentRule kExtentRules[] = {
    {"Left", -MaxControlExtent}, {"Top", -MaxControlExtent}, {"Width", 0}, {"Height", 0}, {"ClientWidth", 0}, {"ClientHeight", 0}};

void CheckExtent(TObject* instance, const TPropInfo* prop, const QString& text, const QString& place)
{
    if (prop->PropType->Kind != tkInteger || !dynamic_cast<TControl*>(instance))
        return;
    for (const TExtentRule& rule : kExtentRules) {
        if (prop->Name != QLatin1String(rule.Name))
            continue;
        qint64 v = 0;
        if (TryStrToInt64(text, v) && (v < rule.Min || v > MaxControlExtent))
            Refuse(place, QStringLiteral("%1 is not within the range of a control's place and size (%2..%3)")
                              .arg(text.trimmed()).arg(rule.Min).arg(MaxControlExtent));
    }
}

bool IsDesignersOwnKind(const TClassInfo* cls)
{
    return cls->InheritsFrom(TCustomForm::StaticClass()) || cls->InheritsFrom(TUnSubComponent::StaticClass()) ||
           cls->InheritsFrom(TStretchHandle::StaticClass()) || cls->InheritsFrom(TMenuItem::StaticClass());
}

const QSet<QString>& EntryKeys()
{
    static const QSet<QString> keys{kKeyClass, kKeyName, kKeyProperties, kKeyEvents, kKeyPanel, kKeySubcomponents};
    return keys;
}

}  // namespace

// The work of one reading: the reader's state plus what waits for the end.
struct TReading {
    TDesignReader& R;

    struct TPendingReference {
        TObject* Instance;
        const TPropInfo* Prop;
        QString Name;
        QString Place;
    };
    std::vector<TPendingReference> References;
    // Set when an entry is applied to a live component of this owner: a
    // menu's items are then the owner's own items, taken by name.
    TComponent* Live = nullptr;

    // A newer minor version may add what this one does not know: skipped
    // with a warning. Anything else unknown is damage.
    void Unknown(const QString& place, const QString& what)
    {
        if (R.FMinor > kVersionMinor) {
            R.FWarnings << QStringLiteral("%1: %2").arg(place, what);
            return;
        }
        Refuse(place, what);
    }

    // Counts the entries and their nesting before anything is built, where
    // the reading will look for entries: the subcomponents of an entry and
    // the lists among its properties (a menu's items).
    void Survey(const QJsonValue& value, int nesting, int& count, const QString& place)
    {
        if (value.isArray()) {
            for (const QJsonValue& item : value.toArray())
                Survey(item, nesting, count, place);
            return;
        }
        if (!value.isObject())
            return;
        const QJsonObject entry = value.toObject();
        if (++count > kMaxComponents)
            Refuse(place, QStringLiteral("it holds more than %1 components").arg(kMaxComponents));
        if (++nesting > kMaxNesting)
            Refuse(place, QStringLiteral("its components are nested more than %1 deep").arg(kMaxNesting));
        Survey(entry.value(kKeySubcomponents), nesting, count, place);
        const QJsonObject props = entry.value(kKeyProperties).toObject();
        for (auto it = props.begin(); it != props.end(); ++it)
            if (it.value().isArray())
                Survey(it.value(), nesting, count, place);
    }

    // ------------------------------------------------------------ properties

    void ApplyProperties(TObject* object, const QJsonValue& value, const QString& place)
    {
        if (!value.isObject())
            Refuse(place, QStringLiteral("the properties are not an object of named values"));
        const QJsonObject props = value.toObject();
        const TClassInfo* cls = object->ClassInfo();
        // Every name first: a misspelt property is reported before anything
        // is set.
        QHash<const TPropInfo*, QJsonValue> given;
        for (auto it = props.begin(); it != props.end(); ++it) {
            const TPropInfo* prop = cls->FindProp(it.key());
            const TValueKind kind = prop ? ValueKindOf(prop) : TValueKind::None;
            if (!prop || kind == TValueKind::None || kind == TValueKind::Event) {
                Unknown(place + u'.' + it.key(),
                        prop ? QStringLiteral("%1 is not a property a design sets").arg(it.key())
                             : QStringLiteral("%1 has no property %2").arg(cls->ClassName, Quoted(it.key())));
                continue;
            }
            given.insert(prop, it.value());
        }
        // Objects, lists, pictures and items first, in index order: a text
        // may depend on them (ItemIndex on Items, ParentFont after Font).
        struct TText {
            const TPropInfo* Prop;
            QString Text;
            QString Error;
        };
        std::vector<TText> texts;
        for (const TPropInfo* prop : cls->Properties()) {
            auto found = given.constFind(prop);
            if (found == given.constEnd())
                continue;
            const QJsonValue v = found.value();
            const QString where = place + u'.' + prop->Name;
            switch (ValueKindOf(prop)) {
            case TValueKind::Text:
                if (!v.isString())
                    Refuse(where, QStringLiteral("the value is not a text"));
                CheckExtent(object, prop, v.toString(), where);
                texts.push_back({prop, v.toString(), {}});
                break;
            case TValueKind::Reference:
                if (!v.isString())
                    Refuse(where, QStringLiteral("the value is not a component's name"));
                References.push_back({object, prop, v.toString(), where});
                break;
            case TValueKind::Object: {
                if (Unchanged(object, prop, v))
                    break;
                TObject* nested = GetObjectProp(object, prop);
                if (!nested)
                    Refuse(where, QStringLiteral("the component holds no %1").arg(prop->PropType->Name));
                ApplyProperties(nested, v, where);
                break;
            }
            case TValueKind::Strings:
                if (Unchanged(object, prop, v))
                    break;
                ApplyStrings(dynamic_cast<TStrings*>(GetObjectProp(object, prop)), v, where);
                break;
            case TValueKind::Picture:
                ApplyPicture(GetObjectProp(object, prop), v, where);
                break;
            case TValueKind::MenuItems: {
                auto* root = dynamic_cast<TMenuItem*>(GetObjectProp(object, prop));
                if (!root || !v.isArray())
                    Refuse(where, QStringLiteral("the items are not a list of menu items"));
                if (Live)
                    ApplyLiveItems(root, v.toArray(), where);
                else
                    ReadItems(root, v.toArray(), where);
                break;
            }
            case TValueKind::Event:
            case TValueKind::None:
                break;
            }
        }
        // A setter may depend on a property that comes later (a position on
        // its range) or change one that came earlier (Size changes Height, a
        // scroll bar's Kind turns its size round): after each round, what
        // does not read back as written is set again, a few rounds. A value
        // still refused then is the file's fault; one that a setter only
        // adjusts (an auto-sized label's width) is taken as adjusted.
        for (int round = 0; round < 4 && !texts.empty(); ++round) {
            for (TText& t : texts) {
                if (PropertyText(object, t.Prop) == t.Text)
                    continue;
                try {
                    SetPropertyText(object, t.Prop, t.Text);
                    t.Error.clear();
                } catch (const Exception& e) {
                    t.Error = e.Message();
                }
            }
            std::erase_if(texts, [&](const TText& t) { return PropertyText(object, t.Prop) == t.Text; });
        }
        for (const TText& t : texts)
            if (!t.Error.isEmpty())
                Refuse(place + u'.' + t.Prop->Name, t.Error);
    }

    void ApplyStrings(TStrings* strings, const QJsonValue& value, const QString& place)
    {
        if (!strings)
            Refuse(place, QStringLiteral("the component holds no string list"));
        if (!value.isArray())
            Refuse(place, QStringLiteral("the lines are not a list of texts"));
        QStringList lines;
        const QJsonArray array = value.toArray();
        lines.reserve(array.size());
        for (const QJsonValue& line : array) {
            if (!line.isString())
                Refuse(place, QStringLiteral("line %1 is not a text").arg(lines.size() + 1));
            lines << line.toString();
        }
        if (strings->ToStringList() != lines)
            strings->SetStrings(lines);
    }

    QImage ReadPng(const QJsonValue& value, const QString& place)
    {
        if (!value.isString())
            Refuse(place, QStringLiteral("the picture is not a text of base64 data"));
        const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            Refuse(place, QStringLiteral("the picture is not base64 data"));
        const QByteArray& bytes = *decoded;
        if (!bytes.startsWith(QByteArray::fromRawData("\x89PNG\r\n\x1a\n", 8)))
            Refuse(place, QStringLiteral("the picture is not PNG data"));
        try {
            const QImage image = ReadPictureData(bytes, "png");
            if (image.isNull())
                Refuse(place, QStringLiteral("the picture is empty"));
            return image;
        } catch (const EInvalidGraphic& e) {
            Refuse(place, QStringLiteral("the picture cannot be read: %1").arg(e.Message()));
        }
    }

    void ApplyPicture(TObject* picture, const QJsonValue& value, const QString& place)
    {
        if (!value.isObject())
            Refuse(place, QStringLiteral("the picture is not an object holding \"png\""));
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it.key() != kKeyPng)
                Unknown(place, QStringLiteral("a picture has no %1").arg(Quoted(it.key())));
        const QJsonValue png = object.value(kKeyPng);
        if (!png.isArray())
            Refuse(place, QStringLiteral("the picture's \"png\" is not a list"));
        QList<QImage> images;
        const QJsonArray array = png.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            images << ReadPng(array[i], array.size() > 1 ? QStringLiteral("%1, image %2").arg(place).arg(i + 1) : place);
        if (auto* bitmap = dynamic_cast<TBitmap*>(picture)) {
            if (images.size() > 1)
                Refuse(place, QStringLiteral("a bitmap holds one picture, not %1").arg(images.size()));
            if (images.isEmpty())
                bitmap->Assign(nullptr);
            else
                bitmap->SetImage(images.first());
        } else if (auto* icon = dynamic_cast<TIcon*>(picture)) {
            icon->SetImages(images);
        } else {
            Refuse(place, QStringLiteral("the component holds no picture"));
        }
    }

    void ApplyEvents(TComponent* component, const QJsonValue& value, const QString& place)
    {
        if (!value.isObject())
            Refuse(place, QStringLiteral("the events are not an object of method names"));
        const QJsonObject events = value.toObject();
        for (auto it = events.begin(); it != events.end(); ++it) {
            const QString where = place + u'.' + it.key();
            const TPropInfo* prop = component->ClassInfo()->FindProp(it.key());
            if (!prop || prop->PropType->Kind != tkMethod) {
                Unknown(where, QStringLiteral("%1 has no event %2").arg(component->ClassName(), Quoted(it.key())));
                continue;
            }
            const QString method = it.value().toString();
            if (!it.value().isString() || !IsValidIdent(method))
                Refuse(where, QStringLiteral("%1 is not a method name").arg(Quoted(it.value().toVariant().toString())));
            component->SetMethodName(prop->Name, method);
        }
    }

    // ------------------------------------------------------------ entries

    // Reads one entry: a control into parent, a non-visual component with
    // its panel into the container, or a menu item into parentItem.
    TComponent* ReadEntry(const QJsonValue& value, TWinControl* parent, TMenuItem* parentItem, const QString& position)
    {
        if (!value.isObject())
            Refuse(position, QStringLiteral("this is not a component entry"));
        const QJsonObject entry = value.toObject();
        const QString className = entry.value(kKeyClass).toString();
        const QString name = entry.value(kKeyName).toString();
        // Until the name is known, the place is the entry's position.
        const QString place = IsValidIdent(name) ? name : position;
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!EntryKeys().contains(it.key()))
                Unknown(place, QStringLiteral("a component entry has no %1").arg(Quoted(it.key())));
        if (!entry.value(kKeyClass).isString())
            Refuse(place, QStringLiteral("the entry names no class"));
        const TClassInfo* cls = FindClassInfo(className);
        if (!cls || !cls->Factory || !cls->InheritsFrom(TComponent::StaticClass()))
            Refuse(place, QStringLiteral("unknown class %1").arg(Quoted(className)));
        if (!entry.value(kKeyName).isString() || !IsValidIdent(name))
            Refuse(place, QStringLiteral("%1 is not a valid component name").arg(Quoted(entry.value(kKeyName).toVariant().toString())));
        const bool isItem = cls->InheritsFrom(TMenuItem::StaticClass());
        const bool isControl = cls->InheritsFrom(TControl::StaticClass());
        if (parentItem) {
            if (!isItem)
                Refuse(place, QStringLiteral("a menu holds menu items, not a %1").arg(cls->ClassName));
        } else {
            if (isItem)
                Refuse(place, QStringLiteral("a menu item belongs in a menu"));
            const bool placeable = R.FOptions.Placeable ? R.FOptions.Placeable(cls)
                                                        : cls->InheritsFrom(TControl::StaticClass()) || cls->InheritsFrom(TMenu::StaticClass());
            if (IsDesignersOwnKind(cls) || !placeable)
                Refuse(place, QStringLiteral("a %1 cannot be placed on a design").arg(cls->ClassName));
            if (!isControl && parent != R.Container())
                Refuse(place, QStringLiteral("a non-visual %1 lies on the form, not inside a control").arg(cls->ClassName));
        }
        if (entry.contains(kKeyPanel) && (isControl || isItem))
            Refuse(place, QStringLiteral("only a non-visual component has a panel"));

        TComponent* component = cls->Create(R.FOwner.get());
        TUnSubComponent* panel = nullptr;
        try {
            component->SetName(name);
        } catch (const Exception& e) {
            delete component;
            Refuse(place, e.Message());
        }
        try {
            if (parentItem)
                parentItem->Add(static_cast<TMenuItem*>(component));
            else if (auto* control = dynamic_cast<TControl*>(component))
                control->SetParent(parent);
            else
                panel = PlacePanel(component, entry.value(kKeyPanel), place);
        } catch (const Exception& e) {
            Refuse(place, e.Message());
        }
        if (entry.contains(kKeyProperties))
            ApplyProperties(component, entry.value(kKeyProperties), place);
        if (entry.contains(kKeyEvents))
            ApplyEvents(component, entry.value(kKeyEvents), place);
        if (entry.contains(kKeySubcomponents)) {
            const QJsonValue subs = entry.value(kKeySubcomponents);
            if (!subs.isArray())
                Refuse(place, QStringLiteral("the subcomponents are not a list"));
            if (auto* item = dynamic_cast<TMenuItem*>(component))
                ReadItems(item, subs.toArray(), place);
            else if (auto* container = dynamic_cast<TWinControl*>(component))
                ReadChildren(container, subs.toArray(), place);
            else if (panel)
                ReadChildren(panel, subs.toArray(), place);  // controls placed on its panel
            else if (!subs.toArray().isEmpty())
                Refuse(place, QStringLiteral("a %1 holds no other components").arg(cls->ClassName));
        }
        return component;
    }

    TUnSubComponent* PlacePanel(TComponent* component, const QJsonValue& value, const QString& place)
    {
        auto* panel = new TUnSubComponent(R.FOwner.get());
        if (R.FOptions.GlyphOf)
            if (TBitmap* glyph = R.FOptions.GlyphOf(component->ClassInfo()))
                panel->FGlyph->Assign(glyph);
        if (!value.isUndefined()) {
            if (!value.isObject())
                Refuse(place + QStringLiteral(".panel"), QStringLiteral("the panel is not an object of Left and Top"));
            const QJsonObject at = value.toObject();
            for (auto it = at.begin(); it != at.end(); ++it) {
                const QString where = place + QStringLiteral(".panel.") + it.key();
                if (it.key() != QLatin1String("Left") && it.key() != QLatin1String("Top")) {
                    Unknown(where, QStringLiteral("a panel has only Left and Top"));
                    continue;
                }
                const TPropInfo* prop = GetPropInfo(panel, it.key());
                if (!it.value().isString())
                    Refuse(where, QStringLiteral("the value is not a text"));
                CheckExtent(panel, prop, it.value().toString(), where);
                try {
                    SetPropValueText(panel, prop, it.value().toString());
                } catch (const Exception& e) {
                    Refuse(where, e.Message());
                }
            }
        }
        panel->SetParent(R.Container());
        panel->FPlacedComponent = component;
        component->FreeNotification(panel);
        return panel;
    }

    void ReadChildren(TWinControl* container, const QJsonArray& entries, const QString& place)
    {
        for (qsizetype i = 0; i < entries.size(); ++i)
            ReadEntry(entries[i], container, nullptr, QStringLiteral("%1, subcomponent %2").arg(place).arg(i + 1));
    }

    void ReadItems(TMenuItem* parent, const QJsonArray& entries, const QString& place)
    {
        for (qsizetype i = 0; i < entries.size(); ++i)
            ReadEntry(entries[i], nullptr, parent, QStringLiteral("%1, item %2").arg(place).arg(i + 1));
    }

    // The items below parent become those the entries name, in their order:
    // an item the live owner holds by that name is moved here (an item the
    // menu editor took out of its menu lives on under its name), any other
    // is made. Items no entry names leave the menu and live on, as the menu
    // editor's own deletion leaves them.
    void ApplyLiveItems(TMenuItem* parent, const QJsonArray& entries, const QString& place)
    {
        std::vector<TMenuItem*> wanted;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QJsonObject entry = entries[i].toObject();
            const QString name = entry.value(kKeyName).toString();
            const QString where = IsValidIdent(name) ? name : QStringLiteral("%1, item %2").arg(place).arg(i + 1);
            auto* item = dynamic_cast<TMenuItem*>(Live->FindComponent(name));
            if (!item) {
                if (Live->FindComponent(name) || !IsValidIdent(name))
                    Refuse(where, QStringLiteral("%1 cannot name a menu item here").arg(Quoted(name)));
                item = new TMenuItem(Live);
                try {
                    item->SetName(name);
                } catch (const Exception& e) {
                    delete item;
                    Refuse(where, e.Message());
                }
            }
            wanted.push_back(item);
        }
        for (int i = parent->Count() - 1; i >= 0; --i)
            if (std::find(wanted.begin(), wanted.end(), parent->Items(i)) == wanted.end())
                parent->Remove(parent->Items(i));
        for (size_t i = 0; i < wanted.size(); ++i) {
            TMenuItem* item = wanted[i];
            if (int(i) < parent->Count() && parent->Items(int(i)) == item)
                continue;
            if (TMenuItem* from = item->Parent())
                from->Remove(item);
            parent->Insert(int(i), item);
        }
        for (size_t i = 0; i < wanted.size(); ++i) {
            const QJsonObject entry = entries[qsizetype(i)].toObject();
            ApplyOwnEntry(wanted[i], entry, wanted[i]->Name());
            ApplyLiveItems(wanted[i], entry.value(kKeySubcomponents).toArray(), wanted[i]->Name());
        }
    }

    // A component's properties and events as its own entry gives them; the
    // events it does not name are unbound.
    void ApplyOwnEntry(TComponent* component, const QJsonObject& entry, const QString& place)
    {
        if (entry.contains(kKeyProperties))
            ApplyProperties(component, entry.value(kKeyProperties), place);
        for (const QString& event : component->MethodNames().keys())
            component->SetMethodName(event, QString());
        if (entry.contains(kKeyEvents))
            ApplyEvents(component, entry.value(kKeyEvents), place);
    }

    // ------------------------------------------------------------ references

    // Resolves the named references among the components owner holds.
    void ResolveReferences(const TComponent* owner)
    {
        for (const TPendingReference& ref : References) {
            TComponent* target = nullptr;
            if (!ref.Name.isEmpty()) {
                target = owner->FindComponent(ref.Name);
                if (!target && R.FOptions.ReferencesBesides)
                    target = R.FOptions.ReferencesBesides->FindComponent(ref.Name);
                if (!target)
                    Refuse(ref.Place, QStringLiteral("no component is named %1").arg(Quoted(ref.Name)));
                const TClassInfo* declared = ref.Prop->PropType->ClassType;
                if (declared && !target->InheritsFrom(declared))
                    Refuse(ref.Place, QStringLiteral("%1 is a %2, not a %3").arg(ref.Name, target->ClassName(), declared->ClassName));
            }
            if (GetObjectProp(ref.Instance, ref.Prop) == target)
                continue;
            try {
                SetObjectProp(ref.Instance, ref.Prop, target);
            } catch (const Exception& e) {
                Refuse(ref.Place, e.Message());
            }
        }
        References.clear();
    }
};

// ---------------------------------------------------------------- TDesignReader

TDesignReader::TDesignReader(QString source, TDesignReadOptions options)
    : FSource(std::move(source)), FOptions(std::move(options))
{
}

TDesignReader::~TDesignReader()
{
    // The controls go with their container, then what else was read.
    FContainer.reset();
    FOwner.reset();
    FForm.reset();
}

TWinControl* TDesignReader::Container() const { return FContainer.get(); }

void TDesignReader::Fail(const QString& place, const QString& reason) const
{
    QString text = QStringLiteral("Cannot read the design %1").arg(Quoted(FSource));
    if (!place.isEmpty())
        text += QStringLiteral(" at %1").arg(place);
    text += QStringLiteral(": ") + reason;
    if (!text.endsWith(u'.'))
        text += u'.';
    throw EDesignFileError(text);
}

namespace {

// The scratch owner: in design state, so that what it gets behaves as on
// the surface (no run-time events, hidden controls still placed).
std::unique_ptr<TComponent> NewScratchOwner()
{
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetDesigning(true);
    return owner;
}

// The container: a bare panel with no parent, so its widgets stay off the
// screen, and moving it into the designer moves all of them in one step.
std::unique_ptr<TPanel> NewContainer(const QSize& clientSize, const TControl* like = nullptr)
{
    auto container = std::make_unique<TPanel>(nullptr);
    container->SetBevelOuter(bvNone);
    container->SetBevelInner(bvNone);
    container->SetBorderWidth(0);
    container->SetCaption(QString());
    container->SetBounds(0, 0, clientSize.width(), clientSize.height());
    // What the controls take from their parent, they take from this one.
    if (like) {
        container->SetColor(like->Color());
        container->Font()->Assign(like->Font());
        container->SetShowHint(like->ShowHint());
    }
    return container;
}

// The document around a design or a set of components: JSON of the format
// and a version this program reads. Returns the document's object; the
// minor version goes to minor.
QJsonObject ReadDocument(const QByteArray& text, const QString& kind, int& minor)
{
    if (text.size() > kMaxFileSize)
        Refuse({}, QStringLiteral("it is larger than a design can be (%1 MB)").arg(kMaxFileSize / (1024 * 1024)));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(LineAndColumn(text, error.offset), QStringLiteral("it is not %1 (%2)").arg(kind, error.errorString()));
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(kKeyFormat).toString() != kFormat)
        Refuse({}, QStringLiteral("it is not %1 (it has no \"format\": \"%2\")").arg(kind, kFormat));
    const QString version = root.value(kKeyVersion).toString();
    const QStringList parts = version.split(u'.');
    int major = 0;
    minor = 0;
    if (parts.size() != 2 || !TryDecimalToInt(parts[0], major) || !TryDecimalToInt(parts[1], minor) || major < 1 || minor < 0)
        Refuse(QStringLiteral("\"version\""), QStringLiteral("%1 is not a format version").arg(Quoted(version)));
    if (major != kVersionMajor)
        Refuse({}, QStringLiteral("it was written in format version %1, which this program cannot read (it reads %2.x)")
                       .arg(version).arg(kVersionMajor));
    return root;
}

}  // namespace

QJsonArray TDesignReader::ReadComponentsDocument(const QByteArray& text)
{
    FWarnings.clear();
    try {
        const QJsonObject root = ReadDocument(text, QStringLiteral("a set of design components"), FMinor);
        const QJsonValue entries = root.value(kKeyComponents);
        if (entries.isUndefined())
            Refuse({}, root.contains(kKeyWindow) ? QStringLiteral("it is a whole design, which File > Open opens")
                                                 : QStringLiteral("it holds no components (\"%1\")").arg(kKeyComponents));
        TReading reading{*this, {}};
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != kKeyFormat && it.key() != kKeyVersion && it.key() != kKeyComponents)
                reading.Unknown(Quoted(it.key()), QStringLiteral("a set of components has no %1").arg(Quoted(it.key())));
        if (!entries.isArray())
            Refuse(Quoted(kKeyComponents), QStringLiteral("the components are not a list"));
        return entries.toArray();
    } catch (const TReadFailure& failure) {
        Fail(failure.Place, failure.Reason);
    }
}

void TDesignReader::ReadDesign(const QByteArray& text)
{
    FContainer.reset();
    FOwner.reset();
    FForm.reset();
    FWarnings.clear();
    try {
        const QJsonObject root = ReadDocument(text, QStringLiteral("a design file"), FMinor);
        TReading reading{*this, {}};
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != kKeyFormat && it.key() != kKeyVersion && it.key() != kKeyWindow)
                reading.Unknown(Quoted(it.key()), QStringLiteral("a design has no %1").arg(Quoted(it.key())));
        const QJsonValue window = root.value(kKeyWindow);
        if (!window.isObject())
            Refuse({}, QStringLiteral("it holds no form (\"%1\")").arg(kKeyWindow));
        int count = 0;
        reading.Survey(window, 0, count, QStringLiteral("the form"));
        FFormEntry = window.toObject();

        // The form's own entry, checked on a form of the program's own.
        const QString className = FFormEntry.value(kKeyClass).toString();
        const QString name = FFormEntry.value(kKeyName).toString();
        const QString place = IsValidIdent(name) ? name : QStringLiteral("the form");
        for (auto it = FFormEntry.begin(); it != FFormEntry.end(); ++it)
            if (it.key() == kKeyPanel || !EntryKeys().contains(it.key()))
                reading.Unknown(place, QStringLiteral("a form's entry has no %1").arg(Quoted(it.key())));
        const TClassInfo* cls = FindClassInfo(className);
        if (!cls || !cls->InheritsFrom(TCustomForm::StaticClass()))
            Refuse(place, QStringLiteral("%1 is not a form class").arg(Quoted(className)));
        if (!IsValidIdent(name))
            Refuse(place, QStringLiteral("%1 is not a valid component name").arg(Quoted(name)));
        FOwner = NewScratchOwner();
        // Not created as a window the user sees: no creation event, and the
        // design state is only marked, so the window is never shown.
        FForm = std::make_unique<TForm>(nullptr);
        FForm->TComponent::SetDesigning(true, false);
        FForm->SetName(name);
        if (FFormEntry.contains(kKeyProperties))
            reading.ApplyProperties(FForm.get(), FFormEntry.value(kKeyProperties), place);
        if (FFormEntry.contains(kKeyEvents))
            reading.ApplyEvents(FForm.get(), FFormEntry.value(kKeyEvents), place);
        FContainer = NewContainer(QSize(FForm->ClientWidth(), FForm->ClientHeight()), FForm.get());
        if (FFormEntry.contains(kKeySubcomponents)) {
            const QJsonValue subs = FFormEntry.value(kKeySubcomponents);
            if (!subs.isArray())
                Refuse(place, QStringLiteral("the subcomponents are not a list"));
            reading.ReadChildren(FContainer.get(), subs.toArray(), place);
        }
        // The form's references too are checked among the components read.
        reading.ResolveReferences(FOwner.get());
        // The scratch form lets go of them: the designer takes them over.
        for (const TPropInfo* prop : FForm->ClassInfo()->Properties())
            if (ValueKindOf(prop) == TValueKind::Reference && GetObjectProp(FForm.get(), prop))
                SetObjectProp(FForm.get(), prop, nullptr);
    } catch (const TReadFailure& failure) {
        FContainer.reset();
        FOwner.reset();
        FForm.reset();
        Fail(failure.Place, failure.Reason);
    } catch (const Exception& e) {
        FContainer.reset();
        FOwner.reset();
        FForm.reset();
        Fail({}, e.Message());
    }
}

void TDesignReader::ReadComponents(const QJsonArray& entries, const QSize& clientSize, int minorVersion)
{
    FContainer.reset();
    FOwner.reset();
    FWarnings.clear();
    FMinor = minorVersion;
    try {
        TReading reading{*this, {}};
        int count = 0;
        reading.Survey(entries, 0, count, QString());
        FOwner = NewScratchOwner();
        FContainer = NewContainer(clientSize, FOptions.MeantFor);
        reading.ReadChildren(FContainer.get(), entries, QStringLiteral("the components"));
        reading.ResolveReferences(FOwner.get());
    } catch (const TReadFailure& failure) {
        FContainer.reset();
        FOwner.reset();
        Fail(failure.Place, failure.Reason);
    } catch (const Exception& e) {
        FContainer.reset();
        FOwner.reset();
        Fail({}, e.Message());
    }
}

void TDesignReader::ApplyFormTo(TCustomForm* form, bool references)
{
    const QString name = FFormEntry.value(kKeyName).toString();
    TReading reading{*this, {}};
    // Checked and warned of when the design was read.
    const QStringList warnings = FWarnings;
    try {
        if (form->Name() != name)
            form->SetName(name);
        const QJsonValue props = FFormEntry.value(kKeyProperties);
        if (!props.isUndefined())
            reading.ApplyProperties(form, props, name);
        // The form's bindings are those of the file, no others.
        for (const QString& event : form->MethodNames().keys())
            form->SetMethodName(event, QString());
        if (FFormEntry.contains(kKeyEvents))
            reading.ApplyEvents(form, FFormEntry.value(kKeyEvents), name);
        if (references)
            reading.ResolveReferences(form);
        FWarnings = warnings;
    } catch (const TReadFailure& failure) {
        FWarnings = warnings;
        Fail(failure.Place, failure.Reason);
    } catch (const Exception& e) {
        FWarnings = warnings;
        Fail(name, e.Message());
    }
}

void TDesignReader::ApplyEntryTo(TComponent* component, const QJsonObject& entry, TComponent* designOwner)
{
    const QString name = entry.value(kKeyName).toString();
    TReading reading{*this, {}, designOwner};
    try {
        if (component->Name() != name)
            component->SetName(name);
        reading.ApplyOwnEntry(component, entry, name);
        reading.ResolveReferences(designOwner);
    } catch (const TReadFailure& failure) {
        Fail(failure.Place, failure.Reason);
    } catch (const Exception& e) {
        Fail(name, e.Message());
    }
}

void TDesignReader::AdoptInto(TComponent* owner)
{
    if (!FOwner)
        return;
    const std::vector<TComponent*> read = FOwner->ComponentList();
    // Taken from the end of the list one by one costs nothing; the new
    // owner then gets them in the order read.
    for (auto it = read.rbegin(); it != read.rend(); ++it)
        FOwner->RemoveComponent(*it);
    for (TComponent* component : read)
        owner->InsertComponent(component);
}

void TDesignReader::ReleaseContainer() { FContainer.reset(); }

// ---------------------------------------------------------------- swapping in

void ReplaceDesign(TfDesigner* designer, TDesignReader& reader)
{
    // The window is painted once at the end, not once per control that
    // goes or comes (each would add to a dirty region of thousands).
    QWidget* window = designer->Widget();
    const bool updates = window->updatesEnabled();
    window->setUpdatesEnabled(false);
    const auto restoreUpdates = qScopeGuard([&] { window->setUpdatesEnabled(updates); });
    designer->FHandles->Detach();
    if (designer->FInspector)
        designer->FInspector->InspectComponent(nullptr);
    designer->DestroyComponents();
    // No name of the old design is taken any more.
    designer->FNameHints.clear();
    reader.ApplyFormTo(designer, false);
    if (TWinControl* container = reader.Container()) {
        // The container brings every widget into the designer's window at
        // once; moving its controls out of it then stays in that window.
        container->SetParent(designer);
        std::vector<TControl*> controls;
        controls.reserve(size_t(container->ControlCount()));
        for (int i = 0; i < container->ControlCount(); ++i)
            controls.push_back(container->Controls(i));
        for (TControl* control : controls)
            control->SetParent(designer);
        reader.ReleaseContainer();
    }
    reader.AdoptInto(designer);
    for (TComponent* component : designer->ComponentList())
        if (auto* menu = dynamic_cast<TMenu*>(component))
            designer->WatchMenu(menu);
    reader.ApplyFormTo(designer, true);
    designer->Realign();
    designer->Invalidate();
    if (designer->FInspector)
        designer->FInspector->InspectComponent(designer);
}

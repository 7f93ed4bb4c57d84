#include "designer/UnUiExport.h"

#include "platform/extctrls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/menus.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMetaEnum>
#include <QRadioButton>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamWriter>
#include <functional>
#include <map>
#include <memory>

namespace UiExport {

using namespace DesignFile;

namespace {

const QString kMainMenu = QStringLiteral("TMainMenu");
const QString kPopupMenu = QStringLiteral("TPopupMenu");
const QString kMenuItem = QStringLiteral("TMenuItem");

// ---------------------------------------------------------------- one component

// A component of the design as the design file's walk wrote it, with the
// properties a freshly placed component of its class and name has: what no
// rule carries is left out, and listed when it differs from those.
struct TEntry {
    QString Name;       // as written in the .ui
    QString DesignName;
    QJsonObject Props;
    QJsonObject Defaults;
    QStringList Lost;

    QString Text(const QString& prop) const { return Props.value(prop).toString(); }
    bool Flag(const QString& prop) const { return Text(prop) == QLatin1String("True"); }
    int Number(const QString& prop) const { return Text(prop).toInt(); }
    bool IsDefault(const QString& prop) const { return Props.value(prop) == Defaults.value(prop); }
    QStringList Strings(const QString& prop) const
    {
        QStringList lines;
        for (const QJsonValue& line : Props.value(prop).toArray())
            lines << line.toString();
        return lines;
    }
    // Notes a property (or a part of one, "Font.Color") as left out when its
    // value is not the fresh component's.
    void LeaveOut(const QString& path)
    {
        const QStringList parts = path.split(u'.');
        QJsonValue value = Props.value(parts[0]), fresh = Defaults.value(parts[0]);
        for (qsizetype i = 1; i < parts.size(); ++i) {
            value = value.toObject().value(parts[i]);
            fresh = fresh.toObject().value(parts[i]);
        }
        if (value != fresh && !Lost.contains(path))
            Lost << path;
    }
};

class TExporter;
// Writes what it can of a property; false when the value has no Qt form.
using TRule = std::function<bool(TExporter& x, TEntry& e, const QString& prop)>;
using TRules = std::map<QString, TRule>;

// A palette class and its Qt widget. A property the class does not name
// falls to the rules every control shares, and without one there is left
// out.
struct TClassMap {
    QString QtClass;
    TRules Rules;
};

const std::map<QString, TClassMap>& ClassMaps();
const TRules& ControlRules();
const TRules& FormRules();
const TRules& ActionRules();
const TRules& MenuRules();
// Read by another rule, or carried by the form's structure.
bool Consumed(TExporter&, TEntry&, const QString&);

// ---------------------------------------------------------------- the writer

class TExporter {
public:
    TExporter(TCustomForm* form, QByteArray* out) : FForm(form), X(out)
    {
        X.setAutoFormatting(true);
        X.setAutoFormattingIndent(1);
    }

    void Run(const QJsonObject& window);
    bool Failed() const { return X.hasError(); }
    QStringList LeftOut;

    // The property elements of the .ui format.
    void Property(const QString& name, const QString& kind, const QString& value)
    {
        X.writeStartElement(QStringLiteral("property"));
        X.writeAttribute(QStringLiteral("name"), name);
        X.writeTextElement(kind, value);
        X.writeEndElement();
    }
    void String(const QString& name, const QString& value) { Property(name, QStringLiteral("string"), XmlText(value)); }
    void Bool(const QString& name, bool value) { Property(name, QStringLiteral("bool"), value ? QStringLiteral("true") : QStringLiteral("false")); }
    void Number(const QString& name, int value) { Property(name, QStringLiteral("number"), QString::number(value)); }
    void Enum(const QString& name, const QString& value) { Property(name, QStringLiteral("enum"), value); }
    void Set(const QString& name, const QString& value) { Property(name, QStringLiteral("set"), value); }
    void CString(const QString& name, const QString& value) { Property(name, QStringLiteral("cstring"), value); }
    // A property of several fields: <property name><kind><field>value</field>...</kind></property>.
    void Compound(const QString& name, const QString& kind, const std::vector<std::pair<QString, QString>>& fields)
    {
        X.writeStartElement(QStringLiteral("property"));
        X.writeAttribute(QStringLiteral("name"), name);
        X.writeStartElement(kind);
        for (const auto& [field, value] : fields)
            X.writeTextElement(field, XmlText(value));
        X.writeEndElement();
        X.writeEndElement();
    }
    void Rect(const QString& name, const QRect& r)
    {
        Compound(name, QStringLiteral("rect"),
                 {{QStringLiteral("x"), QString::number(r.x())},
                  {QStringLiteral("y"), QString::number(r.y())},
                  {QStringLiteral("width"), QString::number(r.width())},
                  {QStringLiteral("height"), QString::number(r.height())}});
    }
    void Size(const QString& name, const QSize& s)
    {
        Compound(name, QStringLiteral("size"),
                 {{QStringLiteral("width"), QString::number(s.width())}, {QStringLiteral("height"), QString::number(s.height())}});
    }
    void Items(const QStringList& items)
    {
        for (const QString& item : items) {
            X.writeStartElement(QStringLiteral("item"));
            String(QStringLiteral("text"), item);
            X.writeEndElement();
        }
    }
    void StartWidget(const QString& qtClass, const QString& name)
    {
        X.writeStartElement(QStringLiteral("widget"));
        X.writeAttribute(QStringLiteral("class"), qtClass);
        X.writeAttribute(QStringLiteral("name"), name);
    }
    void End() { X.writeEndElement(); }
    void AddAction(const QString& name)
    {
        X.writeEmptyElement(QStringLiteral("addaction"));
        X.writeAttribute(QStringLiteral("name"), name);
    }

    // A name for the .ui: the design's own, unless C++ cannot take it.
    QString UiName(const QString& designName);
    // The text without the characters XML cannot hold (most control
    // characters); losing some is noted on the property being written.
    QString XmlText(const QString& text);
    // The property whose rule is writing.
    TEntry* Writing = nullptr;
    QString WritingProp;

    // A fresh name for a widget the design does not have (a radio group's
    // buttons).
    QString NewName(const QString& base)
    {
        for (int i = 1;; ++i) {
            const QString name = base + QString::number(i);
            if (!FNames.contains(name)) {
                FNames.insert(name);
                return name;
            }
        }
    }
    // The live component of the design with that name.
    TComponent* Live(const QString& name) const { return FForm->FindComponent(name); }
    // How far the form's controls move down below its menu bar.
    int TopOffset = 0;
    // The control being written lies directly on the form.
    bool OnForm = false;

private:
    TEntry MakeEntry(const QJsonObject& json, TComponent* fresh);
    TComponent* FreshOf(const QString& className, const QString& name);
    void CollectNames(const QJsonObject& json);
    void WriteRules(TEntry& e, const TRules& own, const TRules* shared);
    void WriteControl(const QJsonObject& json);
    void WriteMenuBar(const QJsonObject& json, int width, int height);
    void WriteMenuItems(const QJsonArray& items);
    void Report(const TEntry& e, const QJsonObject& json);
    void ReportWhole(const QJsonObject& json, const QString& why);

    TCustomForm* FForm;
    QXmlStreamWriter X;
    QSet<QString> FNames;
    QHash<QString, QString> FUiNames;
    // A fresh component per class, each under its own scratch owner, for
    // the defaults.
    std::map<QString, std::pair<std::unique_ptr<TComponent>, TComponent*>> FFresh;
    std::unique_ptr<TForm> FFreshForm;
    // The actions of the menus, written at the end of the form.
    std::vector<QJsonObject> FActions;
};

// Names a form cannot give its members: C++'s keywords, and "separator",
// which a menu's list of actions reads as a separator.
bool IsCppKeyword(const QString& name)
{
    static const QSet<QString> keywords = [] {
        QSet<QString> set;
        for (const char* word :
             {"alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
              "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr", "constinit",
              "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete", "do", "double",
              "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
              "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
              "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return", "short", "signed",
              "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
              "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
              "wchar_t", "while", "xor", "xor_eq", "separator"})
            set.insert(QLatin1String(word));
        return set;
    }();
    return keywords.contains(name);
}

void TExporter::CollectNames(const QJsonObject& json)
{
    FNames.insert(json.value(kKeyName).toString());
    for (const QJsonValue& child : json.value(kKeySubcomponents).toArray())
        CollectNames(child.toObject());
    for (const QJsonValue& item : json.value(kKeyProperties).toObject().value(QStringLiteral("Items")).toArray())
        if (item.isObject())
            CollectNames(item.toObject());
}

QString TExporter::UiName(const QString& designName)
{
    auto it = FUiNames.find(designName);
    if (it != FUiNames.end())
        return it.value();
    // A C++ keyword (or the .ui's "separator") gets a trailing "_"; an empty
    // name one made up.
    QString name = designName;
    if (name.isEmpty())
        name = NewName(QStringLiteral("item"));
    else if (IsCppKeyword(name)) {
        name += u'_';
        while (FNames.contains(name))
            name += u'_';
        FNames.insert(name);
        LeftOut << QStringLiteral("%1: named %2 in the form (\"%1\" is reserved there)").arg(designName, name);
    }
    FUiNames.insert(designName, name);
    return name;
}

TComponent* TExporter::FreshOf(const QString& className, const QString& name)
{
    auto it = FFresh.find(className);
    if (it == FFresh.end()) {
        const TClassInfo* cls = FindClassInfo(className);
        auto owner = std::make_unique<TComponent>(nullptr);
        owner->SetDesigning(true);
        TComponent* fresh = cls && cls->Factory ? cls->Create(owner.get()) : nullptr;
        it = FFresh.emplace(className, std::make_pair(std::move(owner), fresh)).first;
    }
    TComponent* fresh = it->second.second;
    // Named as the component, so that a caption that follows the name is
    // the fresh one's too.
    if (fresh && !name.isEmpty() && IsValidIdent(name)) {
        try {
            fresh->SetName(name);
        } catch (const Exception&) {
        }
    }
    return fresh;
}

TEntry TExporter::MakeEntry(const QJsonObject& json, TComponent* fresh)
{
    TEntry e;
    e.DesignName = json.value(kKeyName).toString();
    e.Name = UiName(e.DesignName);
    e.Props = json.value(kKeyProperties).toObject();
    if (fresh)
        e.Defaults = WriteComponentAlone(fresh, fresh->Owner()).value(kKeyProperties).toObject();
    return e;
}

void TExporter::WriteRules(TEntry& e, const TRules& own, const TRules* shared)
{
    // The place first, as Qt Designer writes it; then by name.
    QStringList props = e.Props.keys();
    if (props.removeOne(QStringLiteral("Left")))
        props.prepend(QStringLiteral("Left"));
    for (const QString& prop : props) {
        const TRule* rule = nullptr;
        if (auto found = own.find(prop); found != own.end())
            rule = &found->second;
        else if (shared)
            if (auto common = shared->find(prop); common != shared->end())
                rule = &common->second;
        Writing = &e;
        WritingProp = prop;
        if (!rule || !(*rule) || !(*rule)(*this, e, prop))
            e.LeaveOut(prop);
    }
    Writing = nullptr;
}

QString TExporter::XmlText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    bool lost = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            kept += text[i];
            kept += text[++i];
        } else if ((c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || c == u'\t' || c == u'\n' || c == u'\r') {
            kept += text[i];
        } else {
            lost = true;
        }
    }
    if (lost && Writing) {
        const QString note = WritingProp + QStringLiteral(" (characters a .ui file cannot hold)");
        if (!Writing->Lost.contains(note))
            Writing->Lost << note;
    }
    return kept;
}

void TExporter::Report(const TEntry& e, const QJsonObject& json)
{
    QStringList lost = e.Lost;
    // Events have no place in a form: the methods they name are code.
    const QJsonObject events = json.value(kKeyEvents).toObject();
    for (auto it = events.begin(); it != events.end(); ++it)
        lost << it.key();
    if (!lost.isEmpty())
        LeftOut << QStringLiteral("%1: %2").arg(json.value(kKeyName).toString(), lost.join(QStringLiteral(", ")));
}

void TExporter::ReportWhole(const QJsonObject& json, const QString& why)
{
    LeftOut << QStringLiteral("%1: the whole %2 (%3)").arg(json.value(kKeyName).toString(), json.value(kKeyClass).toString(), why);
}

void TExporter::Run(const QJsonObject& window)
{
    CollectNames(window);
    FFreshForm = std::make_unique<TForm>(nullptr);
    FFreshForm->TComponent::SetDesigning(true, false);
    TEntry form = MakeEntry(window, nullptr);
    form.Defaults = WriteComponentAlone(FFreshForm.get(), FFreshForm.get()).value(kKeyProperties).toObject();
    // The window's own place and size are the desktop's; its client area is
    // the form's.
    for (const char* windowProp : {"Left", "Top", "Width", "Height"})
        form.Defaults.insert(QLatin1String(windowProp), form.Props.value(QLatin1String(windowProp)));

    // The main menu the form names is its menu bar, above the client area.
    const QString menuName = form.Text(QStringLiteral("Menu"));
    QJsonObject menuBar;
    const QJsonArray children = window.value(kKeySubcomponents).toArray();
    for (const QJsonValue& child : children)
        if (!menuName.isEmpty() && child.toObject().value(kKeyName).toString() == menuName &&
            child.toObject().value(kKeyClass).toString() == kMainMenu)
            menuBar = child.toObject();
    // As high as the surface shows it; a bar not shown (the surface
    // hidden, the menu empty) as high as one with a menu.
    int barHeight = 0;
    if (!menuBar.isEmpty()) {
        QMenuBar* live = FForm->MenuBar();
        if (live && live->isVisible() && live->height() > 0) {
            barHeight = live->height();
        } else {
            QMenuBar bar;
            bar.addMenu(QStringLiteral("File"));
            barHeight = bar.sizeHint().height();
        }
    }
    const int width = form.Number(QStringLiteral("ClientWidth"));
    const int height = form.Number(QStringLiteral("ClientHeight")) + barHeight;

    X.writeStartDocument();
    X.writeStartElement(QStringLiteral("ui"));
    X.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    X.writeTextElement(QStringLiteral("class"), form.Name);
    StartWidget(QStringLiteral("QWidget"), form.Name);
    Rect(QStringLiteral("geometry"), QRect(0, 0, width, height));
    WriteRules(form, FormRules(), nullptr);
    Report(form, window);
    TopOffset = barHeight;
    for (const QJsonValue& child : children) {
        const QJsonObject entry = child.toObject();
        if (entry == menuBar)
            continue;
        OnForm = true;
        WriteControl(entry);
    }
    if (!menuBar.isEmpty())
        WriteMenuBar(menuBar, width, barHeight);
    for (const QJsonObject& action : FActions) {
        TEntry e = MakeEntry(action, FreshOf(kMenuItem, action.value(kKeyName).toString()));
        X.writeStartElement(QStringLiteral("action"));
        X.writeAttribute(QStringLiteral("name"), e.Name);
        WriteRules(e, ActionRules(), nullptr);
        X.writeEndElement();
        Report(e, action);
    }
    End();  // the form's widget
    X.writeEmptyElement(QStringLiteral("resources"));
    X.writeEmptyElement(QStringLiteral("connections"));
    X.writeEndElement();
    X.writeEndDocument();
}

void TExporter::WriteControl(const QJsonObject& json)
{
    const QString className = json.value(kKeyClass).toString();
    const auto& maps = ClassMaps();
    const auto map = maps.find(className);
    if (map == maps.end()) {
        if (className == kMainMenu)
            ReportWhole(json, QStringLiteral("only the form's Menu becomes its menu bar"));
        else if (className == kPopupMenu)
            ReportWhole(json, QStringLiteral("a Qt Designer form has no pop-up menus"));
        else
            ReportWhole(json, QStringLiteral("no Qt widget stands for it"));
        return;
    }
    TEntry e = MakeEntry(json, FreshOf(className, json.value(kKeyName).toString()));
    StartWidget(map->second.QtClass, e.Name);
    WriteRules(e, map->second.Rules, &ControlRules());
    Report(e, json);
    OnForm = false;
    for (const QJsonValue& child : json.value(kKeySubcomponents).toArray())
        WriteControl(child.toObject());
    End();
}

void TExporter::WriteMenuBar(const QJsonObject& json, int width, int height)
{
    TEntry e = MakeEntry(json, FreshOf(kMainMenu, json.value(kKeyName).toString()));
    StartWidget(QStringLiteral("QMenuBar"), e.Name);
    Rect(QStringLiteral("geometry"), QRect(0, 0, width, height));
    TRules rules{{QStringLiteral("Items"), Consumed}};
    WriteRules(e, rules, nullptr);
    WriteMenuItems(e.Props.value(QStringLiteral("Items")).toArray());
    End();
    Report(e, json);
}

// The items below a menu bar or a menu: an item with items of its own is a
// menu, "-" a separator, any other an action.
void TExporter::WriteMenuItems(const QJsonArray& items)
{
    QStringList added;
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString caption = item.value(kKeyProperties).toObject().value(QStringLiteral("Caption")).toString();
        const QJsonArray below = item.value(kKeySubcomponents).toArray();
        if (caption == QLatin1String("-")) {
            added << QStringLiteral("separator");
            TEntry e = MakeEntry(item, FreshOf(kMenuItem, item.value(kKeyName).toString()));
            TRules rules{{QStringLiteral("Caption"), Consumed}};
            WriteRules(e, rules, nullptr);
            Report(e, item);
            continue;
        }
        if (below.isEmpty()) {
            added << UiName(item.value(kKeyName).toString());
            FActions.push_back(item);
            continue;
        }
        TEntry e = MakeEntry(item, FreshOf(kMenuItem, item.value(kKeyName).toString()));
        StartWidget(QStringLiteral("QMenu"), e.Name);
        WriteRules(e, MenuRules(), nullptr);
        WriteMenuItems(below);
        End();
        Report(e, item);
        added << e.Name;
    }
    for (const QString& name : added)
        AddAction(name);
}

// ---------------------------------------------------------------- rules

TRule Text(const QString& qtName)
{
    return [qtName](TExporter& x, TEntry& e, const QString& prop) {
        x.String(qtName, e.Text(prop));
        return true;
    };
}
TRule Flag(const QString& qtName, bool inverted = false)
{
    return [qtName, inverted](TExporter& x, TEntry& e, const QString& prop) {
        x.Bool(qtName, e.Flag(prop) != inverted);
        return true;
    };
}
TRule Number(const QString& qtName)
{
    return [qtName](TExporter& x, TEntry& e, const QString& prop) {
        x.Number(qtName, e.Number(prop));
        return true;
    };
}
// A limit where 0 means none.
TRule Limit(const QString& qtName)
{
    return [qtName](TExporter& x, TEntry& e, const QString& prop) {
        if (e.Number(prop) > 0)
            x.Number(qtName, e.Number(prop));
        return true;
    };
}
TRule Items()
{
    return [](TExporter& x, TEntry& e, const QString& prop) {
        x.Items(e.Strings(prop));
        return true;
    };
}
// An enumeration's members -> a Qt enumeration's values; a member without
// one is left out.
TRule EnumOf(const QString& qtName, std::map<QString, QString> values)
{
    return [qtName, values](TExporter& x, TEntry& e, const QString& prop) {
        const auto it = values.find(e.Text(prop));
        if (it == values.end())
            return false;
        if (!it->second.isEmpty())
            x.Enum(qtName, it->second);
        return true;
    };
}

bool Consumed(TExporter&, TEntry&, const QString&) { return true; }

bool Geometry(TExporter& x, TEntry& e, const QString&)
{
    x.Rect(QStringLiteral("geometry"), QRect(e.Number(QStringLiteral("Left")), e.Number(QStringLiteral("Top")) + (x.OnForm ? x.TopOffset : 0),
                                             e.Number(QStringLiteral("Width")), e.Number(QStringLiteral("Height"))));
    return true;
}

bool Visible(TExporter& x, TEntry& e, const QString& prop)
{
    if (!e.Flag(prop))
        x.Bool(QStringLiteral("visible"), false);
    return true;
}

TRule TextIfAny(const QString& qtName)
{
    return [qtName](TExporter& x, TEntry& e, const QString& prop) {
        if (!e.Text(prop).isEmpty())
            x.String(qtName, e.Text(prop));
        return true;
    };
}

// The font as Qt Designer keeps one; a control that takes its parent's
// font has none of its own.
bool Font(TExporter& x, TEntry& e, const QString& prop)
{
    if (e.Props.contains(QStringLiteral("ParentFont")) && e.Flag(QStringLiteral("ParentFont")))
        return true;
    const QJsonObject font = e.Props.value(prop).toObject();
    const QStringList style = font.value(QStringLiteral("Style")).toString().split(u',', Qt::SkipEmptyParts);
    const auto flag = [&style](const char* member) {
        return style.contains(QLatin1String(member)) ? QStringLiteral("true") : QStringLiteral("false");
    };
    std::vector<std::pair<QString, QString>> fields{{QStringLiteral("family"), font.value(QStringLiteral("Name")).toString()}};
    const int size = font.value(QStringLiteral("Size")).toString().toInt();
    if (size > 0)
        fields.emplace_back(QStringLiteral("pointsize"), QString::number(size));
    fields.emplace_back(QStringLiteral("italic"), flag("fsItalic"));
    fields.emplace_back(QStringLiteral("bold"), flag("fsBold"));
    fields.emplace_back(QStringLiteral("underline"), flag("fsUnderline"));
    fields.emplace_back(QStringLiteral("strikeout"), flag("fsStrikeOut"));
    x.Compound(QStringLiteral("font"), QStringLiteral("font"), fields);
    for (const char* part : {"Color", "Charset", "Pitch"})
        e.LeaveOut(prop + u'.' + QLatin1String(part));
    return true;
}

// A colour that follows the parent's is left out there, not here.
bool ParentColor(TExporter&, TEntry& e, const QString&)
{
    return e.Props.contains(QStringLiteral("ParentColor")) && e.Flag(QStringLiteral("ParentColor"));
}

bool Cursor(TExporter& x, TEntry& e, const QString& prop)
{
    int cursor = 0;
    if (!IdentToCursor(e.Text(prop), cursor))
        cursor = e.Number(prop);
    if (cursor == crDefault)
        return true;
    const char* key = QMetaEnum::fromType<Qt::CursorShape>().valueToKey(CursorToShape(TCursor(cursor)));
    if (!key)
        return false;
    x.Property(QStringLiteral("cursor"), QStringLiteral("cursorShape"), QLatin1String(key));
    return true;
}

// Size constraints: 0 is no limit.
bool Constraints(TExporter& x, TEntry& e, const QString& prop)
{
    const QJsonObject limits = e.Props.value(prop).toObject();
    const auto value = [&limits](const char* name) { return limits.value(QLatin1String(name)).toString().toInt(); };
    if (value("MinWidth") > 0 || value("MinHeight") > 0)
        x.Size(QStringLiteral("minimumSize"), QSize(value("MinWidth"), value("MinHeight")));
    if (value("MaxWidth") > 0 || value("MaxHeight") > 0) {
        const auto limit = [](int v) { return v > 0 ? v : QWIDGETSIZE_MAX; };
        x.Size(QStringLiteral("maximumSize"), QSize(limit(value("MaxWidth")), limit(value("MaxHeight"))));
    }
    return true;
}

// Not reached by Tab, still focused by a click.
bool TabStop(TExporter& x, TEntry& e, const QString& prop)
{
    if (!e.IsDefault(prop))
        x.Enum(QStringLiteral("focusPolicy"), e.Flag(prop) ? QStringLiteral("Qt::StrongFocus") : QStringLiteral("Qt::ClickFocus"));
    return true;
}

QString HorizontalAlignment(const QString& alignment)
{
    if (alignment == QLatin1String("taRightJustify"))
        return QStringLiteral("Qt::AlignRight");
    if (alignment == QLatin1String("taCenter"))
        return QStringLiteral("Qt::AlignHCenter");
    return QStringLiteral("Qt::AlignLeft");
}

bool LabelAlignment(TExporter& x, TEntry& e, const QString&)
{
    const QString layout = e.Text(QStringLiteral("Layout"));
    const QString vertical = layout == QLatin1String("tlCenter")   ? QStringLiteral("Qt::AlignVCenter")
                             : layout == QLatin1String("tlBottom") ? QStringLiteral("Qt::AlignBottom")
                                                                   : QStringLiteral("Qt::AlignTop");
    x.Set(QStringLiteral("alignment"), HorizontalAlignment(e.Text(QStringLiteral("Alignment"))) + u'|' + vertical);
    return true;
}

// A check box or radio button with its caption on the left of the box.
bool ButtonSide(TExporter& x, TEntry& e, const QString& prop)
{
    if (e.Text(prop) == QLatin1String("taLeftJustify"))
        x.Enum(QStringLiteral("layoutDirection"), QStringLiteral("Qt::RightToLeft"));
    return true;
}

bool PasswordChar(TExporter& x, TEntry& e, const QString& prop)
{
    if (e.Number(prop) != 0)
        x.Enum(QStringLiteral("echoMode"), QStringLiteral("QLineEdit::Password"));
    return true;
}

bool EditFrame(TExporter& x, TEntry& e, const QString& prop)
{
    if (e.Text(prop) == QLatin1String("bsNone"))
        x.Bool(QStringLiteral("frame"), false);
    return true;
}

bool FrameShape(TExporter& x, TEntry& e, const QString& prop)
{
    if (e.Text(prop) == QLatin1String("bsNone"))
        x.Enum(QStringLiteral("frameShape"), QStringLiteral("QFrame::NoFrame"));
    return true;
}

bool MemoScrollBars(TExporter& x, TEntry& e, const QString& prop)
{
    const QString bars = e.Text(prop);
    const bool horizontal = bars == QLatin1String("ssHorizontal") || bars == QLatin1String("ssBoth");
    const bool vertical = bars == QLatin1String("ssVertical") || bars == QLatin1String("ssBoth");
    const auto policy = [](bool on) { return on ? QStringLiteral("Qt::ScrollBarAlwaysOn") : QStringLiteral("Qt::ScrollBarAlwaysOff"); };
    x.Enum(QStringLiteral("verticalScrollBarPolicy"), policy(vertical));
    x.Enum(QStringLiteral("horizontalScrollBarPolicy"), policy(horizontal));
    return true;
}

bool MemoWordWrap(TExporter& x, TEntry& e, const QString& prop)
{
    x.Enum(QStringLiteral("lineWrapMode"), e.Flag(prop) ? QStringLiteral("QPlainTextEdit::WidgetWidth") : QStringLiteral("QPlainTextEdit::NoWrap"));
    return true;
}

bool ListSelection(TExporter& x, TEntry& e, const QString&)
{
    if (e.Flag(QStringLiteral("MultiSelect")))
        x.Enum(QStringLiteral("selectionMode"), e.Flag(QStringLiteral("ExtendedSelect")) ? QStringLiteral("QAbstractItemView::ExtendedSelection")
                                                                                        : QStringLiteral("QAbstractItemView::MultiSelection"));
    return true;
}

bool ComboEditable(TExporter& x, TEntry& e, const QString& prop)
{
    const QString style = e.Text(prop);
    if (style == QLatin1String("csDropDown") || style == QLatin1String("csSimple"))
        x.Bool(QStringLiteral("editable"), true);
    else if (style != QLatin1String("csDropDownList"))
        return false;
    return true;
}

// The items, the chosen one and, in an editable box, a text that is not an
// item.
bool ComboItems(TExporter& x, TEntry& e, const QString& prop)
{
    const QStringList items = e.Strings(prop);
    x.Items(items);
    const int index = e.Number(QStringLiteral("ItemIndex"));
    const QString text = e.Text(QStringLiteral("Text"));
    const bool editable = e.Text(QStringLiteral("Style")) != QLatin1String("csDropDownList");
    const bool textIsItem = index >= 0 && index < items.size() && items[index] == text;
    if (editable && !text.isEmpty() && !textIsItem)
        x.String(QStringLiteral("currentText"), text);
    else if (!items.isEmpty())
        x.Number(QStringLiteral("currentIndex"), index);
    return true;
}

bool CheckState(TExporter& x, TEntry& e, const QString& prop)
{
    const QString state = e.Text(prop);
    if (state == QLatin1String("cbGrayed"))
        return false;
    x.Bool(QStringLiteral("checked"), state == QLatin1String("cbChecked"));
    return true;
}

// The scroll bar's range ends where the live control's does: with a page,
// the last position is Max - PageSize + 1.
bool ScrollMaximum(TExporter& x, TEntry& e, const QString&)
{
    const qint64 min = e.Number(QStringLiteral("Min")), max = e.Number(QStringLiteral("Max")), page = e.Number(QStringLiteral("PageSize"));
    x.Number(QStringLiteral("maximum"), int(page > 0 ? qMax(min, max - page + 1) : max));
    return true;
}

bool PanelFrame(TExporter& x, TEntry& e, const QString&)
{
    const QString outer = e.Text(QStringLiteral("BevelOuter"));
    const QString inner = e.Text(QStringLiteral("BevelInner"));
    const QString bevel = outer != QLatin1String("bvNone") ? outer : inner;
    const bool single = e.Text(QStringLiteral("BorderStyle")) == QLatin1String("bsSingle");
    if (bevel == QLatin1String("bvLowered") || bevel == QLatin1String("bvRaised")) {
        x.Enum(QStringLiteral("frameShape"), QStringLiteral("QFrame::Panel"));
        x.Enum(QStringLiteral("frameShadow"), bevel == QLatin1String("bvLowered") ? QStringLiteral("QFrame::Sunken") : QStringLiteral("QFrame::Raised"));
        x.Number(QStringLiteral("lineWidth"), qMax(1, e.Number(QStringLiteral("BevelWidth"))));
    } else if (single) {
        x.Enum(QStringLiteral("frameShape"), QStringLiteral("QFrame::Box"));
    } else {
        x.Enum(QStringLiteral("frameShape"), QStringLiteral("QFrame::NoFrame"));
    }
    // Both bevels at once, or a space, has no Qt frame.
    return (outer == QLatin1String("bvNone") || inner == QLatin1String("bvNone")) && bevel != QLatin1String("bvSpace");
}

// A panel's caption is a label over the whole frame, below the panel's
// controls, aligned as the caption (and centred up and down).
bool PanelCaption(TExporter& x, TEntry& e, const QString& prop)
{
    if (e.Text(prop).isEmpty())
        return true;
    x.StartWidget(QStringLiteral("QLabel"), x.NewName(e.Name + QStringLiteral("Caption")));
    x.Rect(QStringLiteral("geometry"), QRect(0, 0, e.Number(QStringLiteral("Width")), e.Number(QStringLiteral("Height"))));
    x.String(QStringLiteral("text"), e.Text(prop));
    x.Enum(QStringLiteral("textFormat"), QStringLiteral("Qt::PlainText"));
    x.Set(QStringLiteral("alignment"), HorizontalAlignment(e.Text(QStringLiteral("Alignment"))) + QStringLiteral("|Qt::AlignVCenter"));
    x.End();
    return true;
}

// A radio group's items are radio buttons, placed as on the surface.
bool RadioItems(TExporter& x, TEntry& e, const QString& prop)
{
    auto* live = dynamic_cast<TRadioGroup*>(x.Live(e.DesignName));
    const QStringList items = e.Strings(prop);
    const int checked = e.Number(QStringLiteral("ItemIndex"));
    for (int i = 0; i < items.size(); ++i) {
        x.StartWidget(QStringLiteral("QRadioButton"), x.NewName(e.Name + QStringLiteral("Item")));
        if (live && i < live->ButtonCount())
            x.Rect(QStringLiteral("geometry"), live->Buttons(i)->geometry());
        x.String(QStringLiteral("text"), items[i]);
        if (i == checked)
            x.Bool(QStringLiteral("checked"), true);
        x.End();
    }
    return true;
}

bool Buddy(TExporter& x, TEntry& e, const QString& prop)
{
    if (!e.Text(prop).isEmpty())
        x.CString(QStringLiteral("buddy"), x.UiName(e.Text(prop)));
    return true;
}

bool ActionChecked(TExporter& x, TEntry& e, const QString& prop)
{
    const bool checkable = e.Flag(prop) || e.Flag(QStringLiteral("AutoCheck"));
    if (checkable)
        x.Bool(QStringLiteral("checkable"), true);
    if (e.Flag(prop))
        x.Bool(QStringLiteral("checked"), true);
    return true;
}

bool ShortCut(TExporter& x, TEntry& e, const QString& prop)
{
    const QString text = ShortCutToText(TShortCut(e.Number(prop)));
    if (!text.isEmpty())
        x.String(QStringLiteral("shortcut"), text);
    return true;
}

// Only shown with the value it has not by default.
TRule FlagIfNotDefault(const QString& qtName)
{
    return [qtName](TExporter& x, TEntry& e, const QString& prop) {
        if (!e.IsDefault(prop))
            x.Bool(qtName, e.Flag(prop));
        return true;
    };
}

// ---------------------------------------------------------------- the table

QString S(const char* text) { return QString::fromLatin1(text); }

// What every control has.
const TRules& ControlRules()
{
    static const TRules rules{
        {S("Left"), Geometry},        {S("Top"), Consumed},           {S("Width"), Consumed},
        {S("Height"), Consumed},      {S("Hint"), TextIfAny(S("toolTip"))},
        {S("ShowHint"), Consumed},    {S("ParentShowHint"), Consumed}, {S("Enabled"), FlagIfNotDefault(S("enabled"))},
        {S("Visible"), Visible},      {S("Font"), Font},              {S("ParentFont"), Consumed},
        {S("Cursor"), Cursor},        {S("Constraints"), Constraints}, {S("TabOrder"), Consumed},
        {S("TabStop"), TabStop},      {S("Color"), ParentColor},
    };
    return rules;
}

// The form: a top-level widget whose size is the client area.
const TRules& FormRules()
{
    static const TRules rules{
        {S("Caption"), Text(S("windowTitle"))},
        {S("ClientWidth"), Consumed},
        {S("ClientHeight"), Consumed},
        {S("Left"), Consumed},
        {S("Top"), Consumed},
        {S("Width"), Consumed},
        {S("Height"), Consumed},
        {S("Menu"), Consumed},
        {S("Font"), Font},
        {S("ParentFont"), Consumed},
        {S("Enabled"), FlagIfNotDefault(S("enabled"))},
        {S("Visible"), Consumed},
        {S("Hint"), TextIfAny(S("toolTip"))},
        {S("ShowHint"), Consumed},
        {S("Cursor"), Cursor},
        // Which handler sees a key first matters only to the form's key
        // events, and those are code (listed as events).
        {S("KeyPreview"), Consumed},
    };
    return rules;
}

// A menu item without items of its own.
const TRules& ActionRules()
{
    static const TRules rules{
        {S("Caption"), Text(S("text"))},     {S("Checked"), ActionChecked},      {S("AutoCheck"), Consumed},
        {S("Enabled"), FlagIfNotDefault(S("enabled"))},  {S("Visible"), FlagIfNotDefault(S("visible"))},
        {S("ShortCut"), ShortCut},           {S("Hint"), TextIfAny(S("statusTip"))},
    };
    return rules;
}

// A menu item with items: a menu.
const TRules& MenuRules()
{
    static const TRules rules{
        {S("Caption"), Text(S("title"))},
        {S("Enabled"), FlagIfNotDefault(S("enabled"))},
    };
    return rules;
}

const std::map<QString, TClassMap>& ClassMaps()
{
    static const std::map<QString, TClassMap> maps{
        {S("TLabel"),
         {S("QLabel"),
          {{S("Caption"),
            [](TExporter& x, TEntry& e, const QString& prop) {
                x.String(S("text"), e.Text(prop));
                // A caption is shown as it is, never as rich text.
                x.Enum(S("textFormat"), S("Qt::PlainText"));
                return true;
            }},
           {S("Alignment"), LabelAlignment},
           {S("Layout"), Consumed},
           {S("WordWrap"), Flag(S("wordWrap"))},
           {S("FocusControl"), Buddy}}}},
        {S("TEdit"),
         {S("QLineEdit"),
          {{S("Text"), Text(S("text"))},
           {S("MaxLength"), Limit(S("maxLength"))},
           {S("ReadOnly"), Flag(S("readOnly"))},
           {S("PasswordChar"), PasswordChar},
           {S("BorderStyle"), EditFrame}}}},
        {S("TMemo"),
         {S("QPlainTextEdit"),
          {{S("Lines"), [](TExporter& x, TEntry& e, const QString& prop) {
                x.String(S("plainText"), e.Strings(prop).join(u'\n'));
                return true;
            }},
           {S("ReadOnly"), Flag(S("readOnly"))},
           {S("ScrollBars"), MemoScrollBars},
           {S("WordWrap"), MemoWordWrap},
           {S("WantTabs"), Flag(S("tabChangesFocus"), true)},
           {S("BorderStyle"), FrameShape}}}},
        {S("TButton"),
         {S("QPushButton"), {{S("Caption"), Text(S("text"))}, {S("Default"), Flag(S("default"))}}}},
        {S("TCheckBox"),
         {S("QCheckBox"),
          {{S("Caption"), Text(S("text"))},
           {S("Checked"), Consumed},
           {S("State"), CheckState},
           {S("AllowGrayed"), Flag(S("tristate"))},
           {S("Alignment"), ButtonSide}}}},
        {S("TRadioButton"),
         {S("QRadioButton"), {{S("Caption"), Text(S("text"))}, {S("Checked"), Flag(S("checked"))}, {S("Alignment"), ButtonSide}}}},
        {S("TListBox"),
         {S("QListWidget"),
          {{S("Items"), Items()},
           {S("Sorted"), Flag(S("sortingEnabled"))},
           {S("MultiSelect"), ListSelection},
           {S("ExtendedSelect"), Consumed},
           {S("BorderStyle"), FrameShape}}}},
        {S("TComboBox"),
         {S("QComboBox"),
          {{S("Items"), ComboItems},
           {S("ItemIndex"), Consumed},
           {S("Text"), Consumed},
           {S("Style"), ComboEditable},
           {S("DropDownCount"), Number(S("maxVisibleItems"))}}}},
        {S("TScrollBar"),
         {S("QScrollBar"),
          {{S("Kind"), EnumOf(S("orientation"), {{S("sbHorizontal"), S("Qt::Horizontal")}, {S("sbVertical"), S("Qt::Vertical")}})},
           {S("Min"), Number(S("minimum"))},
           {S("Max"), ScrollMaximum},
           {S("PageSize"), Consumed},
           {S("Position"), Number(S("value"))},
           {S("SmallChange"), Number(S("singleStep"))},
           {S("LargeChange"), Number(S("pageStep"))}}}},
        {S("TGroupBox"), {S("QGroupBox"), {{S("Caption"), Text(S("title"))}}}},
        {S("TRadioGroup"),
         {S("QGroupBox"), {{S("Caption"), Text(S("title"))}, {S("Items"), RadioItems}, {S("ItemIndex"), Consumed}, {S("Columns"), Consumed}}}},
        {S("TPanel"),
         {S("QFrame"),
          {{S("BevelOuter"), PanelFrame}, {S("BevelInner"), Consumed}, {S("BevelWidth"), Consumed}, {S("BorderStyle"), Consumed},
           {S("Caption"), PanelCaption}, {S("Alignment"), Consumed}}}},
    };
    return maps;
}

}  // namespace

TUiExport ExportDesign(TCustomForm* form)
{
    TUiExport result;
    TExporter exporter(form, &result.Text);
    exporter.Run(WriteDesign(form).value(kKeyWindow).toObject());
    if (exporter.Failed())
        throw EDesignFileError(QStringLiteral("The design cannot be written as a Qt Designer form: the XML writer failed."));
    result.LeftOut = exporter.LeftOut;
    return result;
}

QStringList ExportDesignToFile(TCustomForm* form, const QString& fileName)
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    const auto fail = [&](const QString& reason) {
        throw EDesignFileError(
            QStringLiteral("Cannot export the design to \"%1\": %2.").arg(QDir::toNativeSeparators(absolute), reason));
    };
    const TUiExport exported = ExportDesign(form);
    // Written beside the file and renamed over it only when complete.
    QSaveFile file(absolute);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    if (file.write(exported.Text) != exported.Text.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    if (!file.commit())
        fail(file.errorString());
    return exported.LeftOut;
}

QString LeftOutMessage(const QStringList& leftOut, const QString& fileName, int maxLines)
{
    if (leftOut.isEmpty())
        return QString();
    QStringList lines = leftOut.mid(0, maxLines);
    if (leftOut.size() > lines.size())
        lines << QStringLiteral("... and %1 more").arg(leftOut.size() - lines.size());
    return QStringLiteral("The design was exported to \"%1\". These properties have no counterpart in a Qt Designer form "
                          "and were left out:\n%2")
        .arg(QDir::toNativeSeparators(fileName), lines.join(u'\n'));
}

}  // namespace UiExport

// What the Qt Designer export's writer (UnUiExport) and its table of
// classes and properties (UnUiExportRules) share: a component as the
// writer sees it, the writer, and the rules that carry a property over.
#pragma once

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

namespace UiExport::Detail {

using namespace DesignFile;

inline const QString kMainMenu = QStringLiteral("TMainMenu");
inline const QString kPopupMenu = QStringLiteral("TPopupMenu");
inline const QString kMenuItem = QStringLiteral("TMenuItem");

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

}  // namespace UiExport::Detail

/*
 * Turns a design into Qt Designer .ui XML. Run takes the window object that WriteDesign produces
 * and first collects every component name, so that names made up later avoid them. It then writes
 * the form's widget, each mapped control recursively through WriteControl, the main menu as a menu
 * bar, and last the actions that WriteMenuItems queued while writing the bar. Each component
 * becomes a TEntry whose properties WriteRules hands to the rules from the table; a property
 * without a working rule is left out, and Report adds the lost properties and events to LeftOut.
 * ExportDesignToFile writes the text through a QSaveFile.
 */
#include "designer/UnUiExport.h"

#include "designer/UnUiExportWriter.h"

namespace UiExport {

namespace Detail {

// Names a form cannot give its members: C++'s keywords, and "separator",
// which a menu's list of actions reads as a separator.
bool IsCppKeyword(const QString& name)
{
    // Built once, on the first call, by the lambda; later calls only look names up.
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

// Runs before anything is written, so that UiName's search for a free name sees every name in the
// design. That includes the menu items held as objects in an Items property, which are not
// subcomponents.
void TExporter::CollectNames(const QJsonObject& json)
{
    FNames.insert(json.value(kKeyName).toString());
    for (const QJsonValue& child : json.value(kKeySubcomponents).toArray())
        CollectNames(child.toObject());
    for (const QJsonValue& item : json.value(kKeyProperties).toObject().value(QStringLiteral("Items")).toArray())
        if (item.isObject())
            CollectNames(item.toObject());
}

// Memoised, so every later use of a design name (a label's buddy, a menu's action list) gets the
// same form name as the component itself.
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
        // For example, "class" becomes "class_", or "class__" when "class_" is already taken; the
        // chosen name is then reserved in FNames.
        name += u'_';
        while (FNames.contains(name))
            name += u'_';
        FNames.insert(name);
        LeftOut << QStringLiteral("%1: named %2 in the form (\"%1\" is reserved there)").arg(designName, name);
    }
    FUiNames.insert(designName, name);
    return name;
}

// Keeps one freshly created component per class, owned by its own designing owner and cached in
// FFresh, so each class is created only once per export.
TComponent* TExporter::FreshOf(const QString& className, const QString& name)
{
    auto it = FFresh.find(className);
    if (it == FFresh.end()) {
        const TClassInfo* cls = FindClassInfo(className);
        auto owner = std::make_unique<TComponent>(nullptr);
        owner->SetDesigning(true);
        // An unregistered class, or one without a Factory, is cached as null, and its entries then
        // get no Defaults.
        TComponent* fresh = cls && cls->Factory ? cls->Create(owner.get()) : nullptr;
        it = FFresh.emplace(className, std::make_pair(std::move(owner), fresh)).first;
    }
    TComponent* fresh = it->second.second;
    // Named as the component, so that a caption that follows the name is
    // the fresh one's too.
    if (fresh && !name.isEmpty() && IsValidIdent(name)) {
        // The cached instance is renamed for each component of its class; a failed rename is
        // ignored and leaves the instance with its previous name.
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
    // QJsonObject keys come sorted, so only "Left" needs moving; its rule, Geometry, writes the
    // geometry before any other property.
    if (props.removeOne(QStringLiteral("Left")))
        props.prepend(QStringLiteral("Left"));
    for (const QString& prop : props) {
        const TRule* rule = nullptr;
        // The class's own rule wins over a shared control rule of the same name.
        if (auto found = own.find(prop); found != own.end())
            rule = &found->second;
        else if (shared)
            if (auto common = shared->find(prop); common != shared->end())
                rule = &common->second;
        // Set before each rule runs, so that XmlText can name the property whose characters it
        // drops.
        Writing = &e;
        WritingProp = prop;
        // The property is left out in three cases: no rule, an empty function, or a rule that
        // returns false.
        if (!rule || !(*rule) || !(*rule)(*this, e, prop))
            e.LeaveOut(prop);
    }
    // Cleared so that text written outside WriteRules records nothing.
    Writing = nullptr;
}

// Keeps only what XML 1.0 allows: tab, LF, CR, 0x20 to 0xD7FF, 0xE000 to 0xFFFD, and well-formed
// surrogate pairs. For example, "A", U+0001, "B" becomes "AB", and a note is added to the entry
// being written.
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
        // One note per property, however many characters it loses.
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
    // Every event key is listed, whatever method it names.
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
    // Names must be collected before MakeEntry's UiName runs.
    CollectNames(window);
    FFreshForm = std::make_unique<TForm>(nullptr);
    FFreshForm->TComponent::SetDesigning(true, false);
    TEntry form = MakeEntry(window, nullptr);
    // The form's defaults come from a fresh TForm rather than from FreshOf.
    form.Defaults = WriteComponentAlone(FFreshForm.get(), FFreshForm.get()).value(kKeyProperties).toObject();
    // The window's own place and size are the desktop's; its client area is
    // the form's.
    for (const char* windowProp : {"Left", "Top", "Width", "Height"})
        form.Defaults.insert(QLatin1String(windowProp), form.Props.value(QLatin1String(windowProp)));

    // The main menu the form names is its menu bar, above the client area.
    const QString menuName = form.Text(QStringLiteral("Menu"));
    QJsonObject menuBar;
    const QJsonArray children = window.value(kKeySubcomponents).toArray();
    // The menu counts only if its name matches Menu and its class is kMainMenu. Any other main
    // menu goes through WriteControl and is reported whole.
    for (const QJsonValue& child : children)
        if (!menuName.isEmpty() && child.toObject().value(kKeyName).toString() == menuName &&
            child.toObject().value(kKeyClass).toString() == kMainMenu)
            menuBar = child.toObject();
    // As high as the surface shows it; a bar not shown (the surface
    // hidden, the menu empty) as high as one with a menu.
    int barHeight = 0;
    if (!menuBar.isEmpty()) {
        QMenuBar* live = FForm->MenuBar();
        // For example, a live bar 21 pixels high with ClientHeight 300 gives a form 321 pixels
        // high.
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
    // The form's class is its form name, the same name as its top widget.
    X.writeTextElement(QStringLiteral("class"), form.Name);
    StartWidget(QStringLiteral("QWidget"), form.Name);
    Rect(QStringLiteral("geometry"), QRect(0, 0, width, height));
    WriteRules(form, FormRules(), nullptr);
    Report(form, window);
    // Set after the form's own rules, so only controls, not the form, are shifted below the bar.
    TopOffset = barHeight;
    for (const QJsonValue& child : children) {
        const QJsonObject entry = child.toObject();
        if (entry == menuBar)
            continue;
        // Set for each direct child of the form; WriteControl clears it after the child's own
        // rules, so nested controls keep their positions.
        OnForm = true;
        WriteControl(entry);
    }
    // The bar is written after the controls.
    if (!menuBar.isEmpty())
        WriteMenuBar(menuBar, width, barHeight);
    // Must follow WriteMenuBar, which fills FActions; the actions sit inside the form's widget
    // element, before End closes it.
    for (const QJsonObject& action : FActions) {
        TEntry e = MakeEntry(action, FreshOf(kMenuItem, action.value(kKeyName).toString()));
        X.writeStartElement(QStringLiteral("action"));
        X.writeAttribute(QStringLiteral("name"), e.Name);
        WriteRules(e, ActionRules(), nullptr);
        X.writeEndElement();
        Report(e, action);
    }
    End();  // the form's widget
    // Empty resources and connections elements are always written.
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
    // A class without a map loses the whole component, its subcomponents included.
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
    // Cleared before the children, whose positions are relative to this control.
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
    // The items are written below by WriteMenuItems, so the rule only marks Items as carried.
    TRules rules{{QStringLiteral("Items"), Consumed}};
    WriteRules(e, rules, nullptr);
    WriteMenuItems(e.Props.value(QStringLiteral("Items")).toArray());
    End();
    // Reported after End, so the bar's lost properties are listed once the bar's widget is closed.
    Report(e, json);
}

// The items below a menu bar or a menu: an item with items of its own is a
// menu, "-" a separator, any other an action.
void TExporter::WriteMenuItems(const QJsonArray& items)
{
    // Names are gathered and added as actions only after the loop, so each menu's widget is
    // complete before its action list.
    QStringList added;
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString caption = item.value(kKeyProperties).toObject().value(QStringLiteral("Caption")).toString();
        const QJsonArray below = item.value(kKeySubcomponents).toArray();
        // A "-" caption becomes the "separator" entry, which is why IsCppKeyword renames a
        // component called "separator". Every property but Caption is left out.
        if (caption == QLatin1String("-")) {
            added << QStringLiteral("separator");
            TEntry e = MakeEntry(item, FreshOf(kMenuItem, item.value(kKeyName).toString()));
            TRules rules{{QStringLiteral("Caption"), Consumed}};
            WriteRules(e, rules, nullptr);
            Report(e, item);
            continue;
        }
        if (below.isEmpty()) {
            // A leaf is written later in Run as an action; only its name is added here.
            added << UiName(item.value(kKeyName).toString());
            FActions.push_back(item);
            continue;
        }
        TEntry e = MakeEntry(item, FreshOf(kMenuItem, item.value(kKeyName).toString()));
        StartWidget(QStringLiteral("QMenu"), e.Name);
        WriteRules(e, MenuRules(), nullptr);
        // A submenu's items are written inside its own QMenu widget.
        WriteMenuItems(below);
        End();
        Report(e, item);
        added << e.Name;
    }
    for (const QString& name : added)
        AddAction(name);
}

}  // namespace Detail

using namespace Detail;


TUiExport ExportDesign(TCustomForm* form)
{
    TUiExport result;
    TExporter exporter(form, &result.Text);
    // The exporter writes into result.Text, and the run must finish before Failed is checked.
    exporter.Run(WriteDesign(form).value(kKeyWindow).toObject());
    if (exporter.Failed())
        throw EDesignFileError(QStringLiteral("The design cannot be written as a Qt Designer form: the XML writer failed."));
    result.LeftOut = exporter.LeftOut;
    return result;
}

QStringList ExportDesignToFile(TCustomForm* form, const QString& fileName)
{
    // Made absolute so the error names the full path.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    const auto fail = [&](const QString& reason) {
        throw EDesignFileError(
            QStringLiteral("Cannot export the design to \"%1\": %2.").arg(QDir::toNativeSeparators(absolute), reason));
    };
    // Exported before the file is opened, so a failed export leaves the file untouched.
    const TUiExport exported = ExportDesign(form);
    // Written beside the file and renamed over it only when complete.
    QSaveFile file(absolute);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    // A short write cancels the QSaveFile, so nothing is renamed over the existing file.
    if (file.write(exported.Text) != exported.Text.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    // The rename over the target happens only here.
    if (!file.commit())
        fail(file.errorString());
    return exported.LeftOut;
}

QString LeftOutMessage(const QStringList& leftOut, const QString& fileName, int maxLines)
{
    if (leftOut.isEmpty())
        return QString();
    // For example, 35 lines with maxLines 30 give 30 lines plus "... and 5 more".
    QStringList lines = leftOut.mid(0, maxLines);
    if (leftOut.size() > lines.size())
        lines << QStringLiteral("... and %1 more").arg(leftOut.size() - lines.size());
    return QStringLiteral("The design was exported to \"%1\". These properties have no counterpart in a Qt Designer form "
                          "and were left out:\n%2")
        .arg(QDir::toNativeSeparators(fileName), lines.join(u'\n'));
}

}  // namespace UiExport

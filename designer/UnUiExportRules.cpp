// The table of the Qt Designer export: which Qt class each palette class
// becomes and the rule that carries each of its properties over.
#include "designer/UnUiExportWriter.h"

namespace UiExport::Detail {

// ---------------------------------------------------------------- rules

TRule Text(const QString& qtName)
{
    // Writes the inspector's text as a string property and always counts as carried.
    return [qtName](TExporter& x, TEntry& e, const QString& prop) {
        x.String(qtName, e.Text(prop));
        return true;
    };
}
TRule Flag(const QString& qtName, bool inverted = false)
{
    // inverted flips the value: WantTabs true gives tabChangesFocus false.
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
    // A 0 writes nothing but still returns true, so it is not reported as left out.
    return [qtName](TExporter& x, TEntry& e, const QString& prop) {
        if (e.Number(prop) > 0)
            x.Number(qtName, e.Number(prop));
        return true;
    };
}
TRule Items()
{
    // Writes the property's string list as the widget's items.
    return [](TExporter& x, TEntry& e, const QString& prop) {
        x.Items(e.Strings(prop));
        return true;
    };
}
// An enumeration's members -> a Qt enumeration's values; a member without
// one is left out.
TRule EnumOf(const QString& qtName, std::map<QString, QString> values)
{
    // A text missing from the map returns false, so the property is left out. A member mapped to
    // an empty string counts as carried but writes nothing.
    return [qtName, values](TExporter& x, TEntry& e, const QString& prop) {
        const auto it = values.find(e.Text(prop));
        if (it == values.end())
            return false;
        if (!it->second.isEmpty())
            x.Enum(qtName, it->second);
        return true;
    };
}

// Used for properties that another rule already writes (Top, Width and Height through Geometry,
// ItemIndex through ComboItems) or that need nothing.
bool Consumed(TExporter&, TEntry&, const QString&) { return true; }

// Registered under Left, which WriteRules puts first. It reads all four coordinates, and a direct
// child of the form moves down by TopOffset: Top 10 under a 21-pixel bar gives y 31.
bool Geometry(TExporter& x, TEntry& e, const QString&)
{
    x.Rect(QStringLiteral("geometry"), QRect(e.Number(QStringLiteral("Left")), e.Number(QStringLiteral("Top")) + (x.OnForm ? x.TopOffset : 0),
                                             e.Number(QStringLiteral("Width")), e.Number(QStringLiteral("Height"))));
    return true;
}

// Only a hidden control writes anything; Qt's default is visible.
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
    // A control with ParentFont set writes no font. Without a ParentFont property the font is
    // always written.
    if (e.Props.contains(QStringLiteral("ParentFont")) && e.Flag(QStringLiteral("ParentFont")))
        return true;
    const QJsonObject font = e.Props.value(prop).toObject();
    // The Style text is split on commas, and each member is matched whole.
    const QStringList style = font.value(QStringLiteral("Style")).toString().split(u',', Qt::SkipEmptyParts);
    const auto flag = [&style](const char* member) {
        return style.contains(QLatin1String(member)) ? QStringLiteral("true") : QStringLiteral("false");
    };
    std::vector<std::pair<QString, QString>> fields{{QStringLiteral("family"), font.value(QStringLiteral("Name")).toString()}};
    const int size = font.value(QStringLiteral("Size")).toString().toInt();
    // A size of 0 or below writes no pointsize.
    if (size > 0)
        fields.emplace_back(QStringLiteral("pointsize"), QString::number(size));
    fields.emplace_back(QStringLiteral("italic"), flag("fsItalic"));
    fields.emplace_back(QStringLiteral("bold"), flag("fsBold"));
    fields.emplace_back(QStringLiteral("underline"), flag("fsUnderline"));
    fields.emplace_back(QStringLiteral("strikeout"), flag("fsStrikeOut"));
    x.Compound(QStringLiteral("font"), QStringLiteral("font"), fields);
    // These three parts have no place in a .ui font, so each is left out by its dotted name, such
    // as "Font.Color".
    for (const char* part : {"Color", "Charset", "Pitch"})
        e.LeaveOut(prop + u'.' + QLatin1String(part));
    return true;
}

// A colour that follows the parent's is left out there, not here.
bool ParentColor(TExporter&, TEntry& e, const QString&)
{
    // Writes nothing. It returns true, so Color counts as carried, only when ParentColor is set;
    // any own colour is left out.
    return e.Props.contains(QStringLiteral("ParentColor")) && e.Flag(QStringLiteral("ParentColor"));
}

bool Cursor(TExporter& x, TEntry& e, const QString& prop)
{
    // The value is tried first as a cursor identifier, then as a number.
    int cursor = 0;
    if (!IdentToCursor(e.Text(prop), cursor))
        cursor = e.Number(prop);
    if (cursor == crDefault)
        return true;
    // A cursor whose shape has no Qt::CursorShape key returns false and is left out.
    const char* key = QMetaEnum::fromType<Qt::CursorShape>().valueToKey(CursorToShape(TCursor(cursor)));
    if (!key)
        return false;
    x.Property(QStringLiteral("cursor"), QStringLiteral("cursorShape"), QLatin1String(key));
    return true;
}

// Size constraints: 0 is no limit.
bool Constraints(TExporter& x, TEntry& e, const QString& prop)
{
    // Each limit is written only when one of its two sides is above 0.
    const QJsonObject limits = e.Props.value(prop).toObject();
    const auto value = [&limits](const char* name) { return limits.value(QLatin1String(name)).toString().toInt(); };
    if (value("MinWidth") > 0 || value("MinHeight") > 0)
        x.Size(QStringLiteral("minimumSize"), QSize(value("MinWidth"), value("MinHeight")));
    if (value("MaxWidth") > 0 || value("MaxHeight") > 0) {
        // A 0 side of a maximum becomes QWIDGETSIZE_MAX: MaxWidth 200 with MaxHeight 0 gives 200
        // by 16777215.
        const auto limit = [](int v) { return v > 0 ? v : QWIDGETSIZE_MAX; };
        x.Size(QStringLiteral("maximumSize"), QSize(limit(value("MaxWidth")), limit(value("MaxHeight"))));
    }
    return true;
}

// Not reached by Tab, still focused by a click.
bool TabStop(TExporter& x, TEntry& e, const QString& prop)
{
    // Only a value other than the default writes a focusPolicy.
    if (!e.IsDefault(prop))
        x.Enum(QStringLiteral("focusPolicy"), e.Flag(prop) ? QStringLiteral("Qt::StrongFocus") : QStringLiteral("Qt::ClickFocus"));
    return true;
}

// Any value other than taRightJustify or taCenter, taLeftJustify included, gives Qt::AlignLeft.
QString HorizontalAlignment(const QString& alignment)
{
    if (alignment == QLatin1String("taRightJustify"))
        return QStringLiteral("Qt::AlignRight");
    if (alignment == QLatin1String("taCenter"))
        return QStringLiteral("Qt::AlignHCenter");
    return QStringLiteral("Qt::AlignLeft");
}

// Registered under Alignment and reads Layout as well, which is why Layout is Consumed. For
// example, taCenter with tlBottom gives "Qt::AlignHCenter|Qt::AlignBottom".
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
    // Only the fact that a character is set carries over, not which character it is.
    if (e.Number(prop) != 0)
        x.Enum(QStringLiteral("echoMode"), QStringLiteral("QLineEdit::Password"));
    return true;
}

bool EditFrame(TExporter& x, TEntry& e, const QString& prop)
{
    // A line edit has a frame flag; FrameShape below is for widgets that are frames.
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

// Both policies are always written. For example, ssVertical gives vertical AlwaysOn and horizontal
// AlwaysOff; ssNone or any unknown value turns both off.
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
    // Registered under MultiSelect, with ExtendedSelect Consumed. Without MultiSelect nothing is
    // written and the view keeps Qt's default.
    if (e.Flag(QStringLiteral("MultiSelect")))
        x.Enum(QStringLiteral("selectionMode"), e.Flag(QStringLiteral("ExtendedSelect")) ? QStringLiteral("QAbstractItemView::ExtendedSelection")
                                                                                        : QStringLiteral("QAbstractItemView::MultiSelection"));
    return true;
}

bool ComboEditable(TExporter& x, TEntry& e, const QString& prop)
{
    // A style other than the three known ones returns false and is left out.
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
    // With items "a", "b", ItemIndex 1 and Text "b", currentIndex 1 is written. With Text "c" in
    // an editable box, currentText "c" is written instead.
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
    // A grayed state has no checked value, so it is left out; AllowGrayed carries the tristate
    // flag separately.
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
    // For example, Min 0, Max 100 and PageSize 10 give maximum 91. qMax keeps the maximum from
    // falling below Min.
    const qint64 min = e.Number(QStringLiteral("Min")), max = e.Number(QStringLiteral("Max")), page = e.Number(QStringLiteral("PageSize"));
    x.Number(QStringLiteral("maximum"), int(page > 0 ? qMax(min, max - page + 1) : max));
    return true;
}

bool PanelFrame(TExporter& x, TEntry& e, const QString&)
{
    // The outer bevel is used unless it is bvNone; then the inner one is used.
    const QString outer = e.Text(QStringLiteral("BevelOuter"));
    const QString inner = e.Text(QStringLiteral("BevelInner"));
    const QString bevel = outer != QLatin1String("bvNone") ? outer : inner;
    const bool single = e.Text(QStringLiteral("BorderStyle")) == QLatin1String("bsSingle");
    if (bevel == QLatin1String("bvLowered") || bevel == QLatin1String("bvRaised")) {
        x.Enum(QStringLiteral("frameShape"), QStringLiteral("QFrame::Panel"));
        x.Enum(QStringLiteral("frameShadow"), bevel == QLatin1String("bvLowered") ? QStringLiteral("QFrame::Sunken") : QStringLiteral("QFrame::Raised"));
        // The bevel width becomes the line width, at least 1.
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
    // An empty caption writes no label.
    if (e.Text(prop).isEmpty())
        return true;
    // The label is written as a child of the panel's widget at the moment this rule runs, with a
    // made-up name and a geometry relative to the panel.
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
    // Without a live TRadioGroup (the cast gives null), or beyond its button count, the buttons
    // get no geometry.
    auto* live = dynamic_cast<TRadioGroup*>(x.Live(e.DesignName));
    const QStringList items = e.Strings(prop);
    const int checked = e.Number(QStringLiteral("ItemIndex"));
    for (int i = 0; i < items.size(); ++i) {
        x.StartWidget(QStringLiteral("QRadioButton"), x.NewName(e.Name + QStringLiteral("Item")));
        if (live && i < live->ButtonCount())
            x.Rect(QStringLiteral("geometry"), live->Buttons(i)->geometry());
        x.String(QStringLiteral("text"), items[i]);
        // An ItemIndex outside the items checks no button.
        if (i == checked)
            x.Bool(QStringLiteral("checked"), true);
        x.End();
    }
    return true;
}

bool Buddy(TExporter& x, TEntry& e, const QString& prop)
{
    // Goes through UiName, so a buddy whose name was changed for being reserved still points to
    // it.
    if (!e.Text(prop).isEmpty())
        x.CString(QStringLiteral("buddy"), x.UiName(e.Text(prop)));
    return true;
}

bool ActionChecked(TExporter& x, TEntry& e, const QString& prop)
{
    // Either Checked or AutoCheck makes the action checkable.
    const bool checkable = e.Flag(prop) || e.Flag(QStringLiteral("AutoCheck"));
    if (checkable)
        x.Bool(QStringLiteral("checkable"), true);
    if (e.Flag(prop))
        x.Bool(QStringLiteral("checked"), true);
    return true;
}

bool ShortCut(TExporter& x, TEntry& e, const QString& prop)
{
    // The stored number is turned into shortcut text; empty text writes nothing.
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
    // The fallback for every mapped control; WriteRules looks in the class's own rules first. Top,
    // Width and Height are Consumed because Geometry, registered under Left, writes them.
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
    // Used with no shared fallback. The geometry and the menu are written by Run itself, so their
    // properties are only Consumed here.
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
    // The hint becomes a status tip rather than a tool tip.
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
    // Only the caption and Enabled carry over; every other property of a submenu is left out.
    static const TRules rules{
        {S("Caption"), Text(S("title"))},
        {S("Enabled"), FlagIfNotDefault(S("enabled"))},
    };
    return rules;
}

const std::map<QString, TClassMap>& ClassMaps()
{
    // Keyed by palette class name. A class missing here is reported whole by WriteControl; each
    // entry gives the Qt class and the rules tried before ControlRules.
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
                // The lines are joined into one plain text with newlines.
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

}  // namespace UiExport::Detail

// The component library's classes as the object inspector sees them: the
// published properties of each class in index order with their types, the
// types themselves, and what a new instance looks like.
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QMap>

namespace {

// The published properties of each class as listed for the inspector:
// "Name: Type" where the type is given, else the type follows from the
// name by the rule written under the class table.
struct ClassRow {
    // The class name is compared with the registered class's ClassName and also names each test
    // instance and its printout.
    const char* ClassName;
    // Returns the class's runtime info; the NewInstance test calls every one of these before it
    // looks classes up by name.
    const TClassInfo* (*Info)();
    // Comma-separated own properties, expected to follow the eight shared entries of kEveryControl
    // in index order; an entry without ": Type" gets its type from TypeFromName.
    const char* Own;
    // Events are appended after Own when the expected list is built, so every event must come
    // after every property in index order.
    const char* Events;
};

// Twelve rows, one instance of the PublishedProperties suite each; TypesInUse also walks all of
// them to collect the property types the ControlTypes tests check.
const ClassRow kClassRows[] = {
    {"TLabel", &TLabel::StaticClass,
     "Align, Alignment, Anchors, AutoSize, Caption, Color, Constraints, DragCursor: TCursor, Enabled, FocusControl: TWinControl, "
     "Font, Layout: TTextLayout, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowAccelChar, ShowHint, Transparent, "
     "Visible, WordWrap",
     "OnClick, OnDblClick, OnMouseDown, OnMouseMove, OnMouseUp"},
    {"TEdit", &TEdit::StaticClass,
     "Anchors, AutoSelect, AutoSize, BorderStyle, CharCase, Color, Constraints, DragCursor, Enabled, Font, MaxLength: Integer, "
     "ParentColor, ParentFont, ParentShowHint, PasswordChar: Char, PopupMenu, ReadOnly, ShowHint, TabOrder, TabStop, "
     "Text: TCaption, Visible",
     "OnChange, OnClick, OnEnter, OnExit, OnKeyDown, OnKeyPress, OnKeyUp"},
    {"TMemo", &TMemo::StaticClass,
     "Align, Alignment, Anchors, BorderStyle, Color, Constraints, DragCursor, Enabled, Font, Lines: TStrings, MaxLength, "
     "ParentColor, ParentFont, ParentShowHint, PopupMenu, ReadOnly, ScrollBars: TScrollStyle, ShowHint, TabOrder, TabStop, "
     "Visible, WantReturns, WantTabs, WordWrap",
     "OnChange, OnClick, OnEnter, OnExit, OnKeyDown, OnKeyPress, OnKeyUp"},
    {"TButton", &TButton::StaticClass,
     "Anchors, Cancel, Caption, Constraints, Default, DragCursor, Enabled, Font, ModalResult, ParentFont, ParentShowHint, "
     "PopupMenu, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnEnter, OnExit, OnKeyDown, OnMouseDown, OnMouseMove, OnMouseUp"},
    {"TCheckBox", &TCheckBox::StaticClass,
     "Alignment: TLeftRight, AllowGrayed, Anchors, Caption, Checked, Color, Constraints, DragCursor, Enabled, Font, "
     "ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, State: TCheckBoxState, TabOrder, TabStop, Visible",
     "OnClick, OnEnter, OnExit, OnKeyDown"},
    {"TRadioButton", &TRadioButton::StaticClass,
     "Alignment: TLeftRight, Anchors, Caption, Checked, Color, Constraints, DragCursor, Enabled, Font, ParentColor, "
     "ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit"},
    {"TListBox", &TListBox::StaticClass,
     "Align, Anchors, BorderStyle, Color, Columns: Integer, Constraints, DragCursor, Enabled, ExtendedSelect, Font, "
     "ItemHeight: Integer, Items: TStrings, MultiSelect, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, "
     "Sorted, Style: TListBoxStyle, TabOrder, TabStop, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit, OnKeyDown"},
    {"TComboBox", &TComboBox::StaticClass,
     "Anchors, Color, Constraints, DragCursor, DropDownCount: Integer, Enabled, Font, ItemHeight, ItemIndex: Integer, "
     "Items: TStrings, MaxLength, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, Sorted, "
     "Style: TComboBoxStyle, TabOrder, TabStop, Text: TCaption, Visible",
     "OnChange, OnClick, OnDropDown, OnEnter, OnExit"},
    {"TScrollBar", &TScrollBar::StaticClass,
     "Align, Anchors, Constraints, DragCursor, Enabled, Kind: TScrollBarKind, LargeChange: TScrollBarInc, Max: Integer, "
     "Min: Integer, PageSize: Integer, ParentShowHint, PopupMenu, Position: Integer, ShowHint, SmallChange: TScrollBarInc, "
     "TabOrder, TabStop, Visible",
     "OnChange, OnEnter, OnExit, OnScroll: TScrollEvent"},
    {"TGroupBox", &TGroupBox::StaticClass,
     "Align, Anchors, Caption, Color, Constraints, DragCursor, Enabled, Font, ParentColor, ParentFont, ParentShowHint, "
     "PopupMenu, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit"},
    {"TRadioGroup", &TRadioGroup::StaticClass,
     "Align, Anchors, Caption, Color, Columns: Integer, Constraints, DragCursor, Enabled, Font, ItemIndex: Integer, "
     "Items: TStrings, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnEnter, OnExit"},
    {"TPanel", &TPanel::StaticClass,
     "Align, Alignment, Anchors, AutoSize, BevelInner: TPanelBevel, BevelOuter: TPanelBevel, BevelWidth: TBevelWidth, "
     "BorderStyle, BorderWidth: TBorderWidth, Caption, Color, Constraints, DragCursor, Enabled, Font, ParentColor, "
     "ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit, OnResize"},
};

// The type a property has when none is written beside it.
QString TypeFromName(const QString& name)
{
    // Only names whose type is neither Boolean nor TNotifyEvent need an entry, for example
    // OnMouseDown maps to TMouseEvent instead of the TNotifyEvent its "On" prefix would give.
    static const QMap<QString, QString> byName = {
        {"Align", "TAlign"}, {"Alignment", "TAlignment"}, {"Anchors", "TAnchors"}, {"BorderStyle", "TBorderStyle"},
        {"CharCase", "TEditCharCase"}, {"Caption", "TCaption"}, {"Color", "TColor"}, {"Constraints", "TSizeConstraints"},
        {"Font", "TFont"}, {"PopupMenu", "TPopupMenu"}, {"ModalResult", "TModalResult"}, {"TabOrder", "TTabOrder"},
        {"MaxLength", "Integer"}, {"ItemHeight", "Integer"}, {"Hint", "string"}, {"DragCursor", "TCursor"},
        {"OnMouseDown", "TMouseEvent"}, {"OnMouseUp", "TMouseEvent"}, {"OnMouseMove", "TMouseMoveEvent"},
        {"OnKeyDown", "TKeyEvent"}, {"OnKeyUp", "TKeyEvent"}, {"OnKeyPress", "TKeyPressEvent"}};
    // The map is checked before the prefix rule, so a listed "On" name keeps its own event type.
    if (byName.contains(name))
        return byName[name];
    // Fallback by prefix: "OnClick" gives TNotifyEvent, while "Enabled", which is neither listed
    // nor prefixed, gives Boolean.
    return name.startsWith(QLatin1String("On")) ? QStringLiteral("TNotifyEvent") : QStringLiteral("Boolean");
}

// Turns a row's list into "Name: Type" strings in the same form Published produces, so the two
// lists can be compared directly.
QStringList Expand(const char* list)
{
    QStringList out;
    // Entries keep the space that followed each comma until trimmed below; SkipEmptyParts drops
    // empty pieces such as one left by a trailing comma.
    for (const QString& entry : QString::fromLatin1(list).split(u',', Qt::SkipEmptyParts)) {
        // "DragCursor: TCursor" splits into "DragCursor" and " TCursor" and gives "DragCursor:
        // TCursor"; "Enabled" splits into one part, so the type comes from TypeFromName and the
        // result is "Enabled: Boolean".
        const QStringList nameType = entry.split(u':');
        const QString name = nameType[0].trimmed();
        out << name + QStringLiteral(": ") + (nameType.size() > 1 ? nameType[1].trimmed() : TypeFromName(name));
    }
    return out;
}

// Builds the actual list from the runtime info in the order Properties() returns, which the test
// treats as index order.
QStringList Published(const TClassInfo* cls)
{
    QStringList out;
    for (const TPropInfo* p : cls->Properties())
        out << p->Name + QStringLiteral(": ") + p->PropType->Name;
    return out;
}

// The eight entries every class's list starts with; the shared types here are written out and
// never pass through TypeFromName.
const QStringList kEveryControl = {"Name: TComponentName", "Tag: Integer", "Left: Integer", "Top: Integer",
                                   "Width: Integer",       "Height: Integer", "Cursor: TCursor", "Hint: string"};

// Lets googletest print a row as its class name in failure messages instead of as raw bytes.
void PrintTo(const ClassRow& row, std::ostream* os) { *os << row.ClassName; }

class PublishedProperties : public ::testing::TestWithParam<ClassRow> {};

TEST_P(PublishedProperties, NamesAndTypesInIndexOrder)
{
    const ClassRow& row = GetParam();
    const TClassInfo* cls = row.Info();
    // ASSERT stops the test here, because comparing the property list of a different class would
    // give only misleading failures.
    ASSERT_EQ(cls->ClassName, QString::fromLatin1(row.ClassName));
    // For TLabel this is 8 shared, 21 own and 5 events, 34 entries in all.
    const QStringList expected = kEveryControl + Expand(row.Own) + Expand(row.Events);
    // QStringList equality checks the count, the order and each name and type at once, so a
    // missing, extra or moved property fails here.
    EXPECT_EQ(Published(cls), expected);
    // NameIndex is the place in that list.
    for (size_t i = 0; i < cls->Properties().size(); ++i)
        EXPECT_EQ(cls->Properties()[i]->NameIndex, int(i));
}

TEST_P(PublishedProperties, ClassReferenceCreatesTheClass)
{
    const TClassInfo* cls = GetParam().Info();
    // Looking the class up by its name must give back the same info object, not an equal copy.
    EXPECT_EQ(FindClassInfo(cls->ClassName), cls);
    // ASSERT, because the Create call below goes through the factory.
    ASSERT_NE(cls->Factory, nullptr);
    std::unique_ptr<TComponent> owner(new TComponent(nullptr));
    TComponent* c = cls->Create(owner.get());
    EXPECT_EQ(c->ClassInfo(), cls);
    // The created component must report the owner it was created with.
    EXPECT_EQ(c->Owner(), owner.get());
    // Every class in the table is expected to derive from TControl, which NewInstance relies on
    // when it casts.
    EXPECT_TRUE(c->Is<TControl>());
}

TEST_P(PublishedProperties, EveryPropertyIsWritableAndEveryEventAssignable)
{
    const TClassInfo* cls = GetParam().Info();
    for (const TPropInfo* p : cls->Properties()) {
        SCOPED_TRACE(p->Name.toStdString());
        // Events are checked by whether a handler can be assigned, all other properties by whether
        // they can be written.
        if (p->PropType->Kind == tkMethod)
            EXPECT_TRUE(bool(p->MethodAssigned));
        else
            EXPECT_TRUE(p->IsWritable());
    }
}

// The generator names instances by class, for example
// Controls/PublishedProperties.NamesAndTypesInIndexOrder/TLabel.
INSTANTIATE_TEST_SUITE_P(Controls, PublishedProperties, ::testing::ValuesIn(kClassRows),
                         [](const auto& info) { return std::string(info.param.ClassName); });

// ---------------------------------------------------------------- types

QMap<QString, const TTypeInfo*> TypesInUse()
{
    // Keyed by type name, so a type used by many classes is kept once; insert replaces the value
    // on a repeated name, keeping the last pointer seen.
    QMap<QString, const TTypeInfo*> types;
    for (const ClassRow& row : kClassRows)
        for (const TPropInfo* p : row.Info()->Properties())
            types.insert(p->PropType->Name, p->PropType);
    return types;
}

TEST(ControlTypes, KindsOfEveryTypeInUse)
{
    // Each list says which kind a collected type name must have; TColor and TCursor count as
    // integer types here.
    const QStringList integers = {"Integer", "TTabOrder", "TModalResult", "TScrollBarInc", "TBevelWidth", "TBorderWidth", "TColor", "TCursor"};
    const QStringList strings = {"string", "TCaption", "TComponentName"};
    const QStringList enums = {"Boolean", "TAlign", "TAlignment", "TLeftRight", "TBorderStyle", "TTextLayout", "TEditCharCase",
                               "TScrollStyle", "TCheckBoxState", "TListBoxStyle", "TComboBoxStyle", "TScrollBarKind", "TPanelBevel"};
    const QStringList classes = {"TFont", "TSizeConstraints", "TStrings", "TPopupMenu", "TWinControl"};
    const QStringList methods = {"TNotifyEvent", "TMouseEvent", "TMouseMoveEvent", "TKeyEvent", "TKeyPressEvent", "TScrollEvent"};
    const auto types = TypesInUse();
    // QMap iterates in key order, so failures appear alphabetically by type name.
    for (auto it = types.begin(); it != types.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const TTypeKind k = it.value()->Kind;
        if (integers.contains(it.key()))
            EXPECT_EQ(k, tkInteger);
        else if (strings.contains(it.key()))
            EXPECT_TRUE(k == tkString || k == tkLString || k == tkWString || k == tkUString);
        else if (enums.contains(it.key()))
            EXPECT_EQ(k, tkEnumeration);
        else if (classes.contains(it.key()))
            EXPECT_EQ(k, tkClass);
        else if (methods.contains(it.key()))
            EXPECT_EQ(k, tkMethod);
        else if (it.key() == QLatin1String("Char"))
            EXPECT_TRUE(k == tkChar || k == tkWChar);
        else if (it.key() == QLatin1String("TAnchors"))
            EXPECT_EQ(k, tkSet);
        else
            ADD_FAILURE() << "a type nobody listed";
    }
}

TEST(ControlTypes, EnumerationMembers)
{
    // Each list gives the member names in value order, from the type's MinValue to its MaxValue.
    const QMap<QString, QStringList> members = {
        {"Boolean", {"False", "True"}},
        {"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}},
        {"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}},
        {"TLeftRight", {"taLeftJustify", "taRightJustify"}},
        {"TBorderStyle", {"bsNone", "bsSingle"}},
        {"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}},
        {"TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"}},
        {"TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}},
        {"TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"}},
        {"TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}},
        {"TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}},
        {"TScrollBarKind", {"sbHorizontal", "sbVertical"}},
        {"TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}},
    };
    const auto types = TypesInUse();
    for (auto it = members.begin(); it != members.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // value() gives nullptr for a type no class uses, which the ASSERT below turns into a
        // failure that ends the test.
        const TTypeInfo* t = types.value(it.key());
        ASSERT_NE(t, nullptr);
        QStringList names;
        // For TLeftRight the range covers only its first two values, so only taLeftJustify and
        // taRightJustify are read.
        for (qint64 v = t->MinValue; v <= t->MaxValue; ++v)
            names << t->EnumName(v);
        EXPECT_EQ(names, it.value());
    }
    // The two subranges share their base type's member names.
    EXPECT_EQ(types["TLeftRight"]->BaseType->Name, QStringLiteral("TAlignment"));
    // TBorderStyle draws on a base type with six names but, by the list above, yields only bsNone
    // and bsSingle over its own range.
    EXPECT_EQ(types["TBorderStyle"]->BaseType->Name, QStringLiteral("TFormBorderStyle"));
    EXPECT_EQ(types["TBorderStyle"]->BaseType->NameList.size(), 6);
}

TEST(ControlTypes, IntegerRangesSetMembersAndDeclaredClasses)
{
    const auto types = TypesInUse();
    const struct {
        const char* Name;
        qint64 Min, Max;
    } ranges[] = {{"TTabOrder", -1, 32767}, {"TScrollBarInc", 1, 32767}, {"TBevelWidth", 1, 2147483647},
                  {"TBorderWidth", 0, 2147483647}, {"TCursor", -32768, 32767}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(types[r.Name]->MinValue, r.Min);
        EXPECT_EQ(types[r.Name]->MaxValue, r.Max);
    }
    // The set type's element type, whose names list the possible members of TAnchors.
    const TTypeInfo* anchor = types["TAnchors"]->CompType;
    EXPECT_EQ(anchor->Name, QStringLiteral("TAnchorKind"));
    EXPECT_EQ(anchor->NameList, QStringList({"akLeft", "akTop", "akRight", "akBottom"}));
    for (const char* cls : {"TFont", "TSizeConstraints", "TStrings", "TPopupMenu", "TWinControl"}) {
        SCOPED_TRACE(cls);
        // ASSERT before the class type is dereferenced on the next line.
        ASSERT_NE(types[cls]->ClassType, nullptr);
        EXPECT_EQ(types[cls]->ClassType->ClassName, QString::fromLatin1(cls));
    }
}

TEST(ControlTypes, EventParameterLists)
{
    const auto types = TypesInUse();
    // Formats a method type's parameters as "Name: Type" joined by "; ", with "var " before
    // parameters that carry pfVar.
    auto signature = [&](const char* name) {
        QStringList parts;
        for (const TParamInfo& p : types[name]->Params)
            parts << QString((p.Flags & pfVar) ? "var " : "") + p.Name + ": " + p.TypeName;
        return parts.join(QStringLiteral("; "));
    };
    EXPECT_EQ(signature("TNotifyEvent"), QStringLiteral("Sender: TObject"));
    EXPECT_EQ(signature("TMouseEvent"), QStringLiteral("Sender: TObject; Button: TMouseButton; Shift: TShiftState; X: Integer; Y: Integer"));
    EXPECT_EQ(signature("TMouseMoveEvent"), QStringLiteral("Sender: TObject; Shift: TShiftState; X: Integer; Y: Integer"));
    EXPECT_EQ(signature("TKeyEvent"), QStringLiteral("Sender: TObject; var Key: Word; Shift: TShiftState"));
    EXPECT_EQ(signature("TKeyPressEvent"), QStringLiteral("Sender: TObject; var Key: Char"));
    EXPECT_EQ(signature("TScrollEvent"), QStringLiteral("Sender: TObject; ScrollCode: TScrollCode; var ScrollPos: Integer"));
}

// ---------------------------------------------------------------- new instances

struct DefaultsRow {
    const char* ClassName;
    // A width of -1 skips both size checks, because the size then depends on the content.
    int Width, Height;  // -1: sized by its content
    TColor Color;
    bool TabStop;
    // The value IsWindowed() must report; it also decides, through the cast below, which focus
    // checks apply.
    bool Windowed;
};

// Twelve rows for the same classes as kClassRows, each looked up by name when the test runs.
const DefaultsRow kDefaults[] = {
    {"TLabel", -1, -1, clBtnFace, false, false},   {"TEdit", 121, 21, clWindow, true, true},
    {"TMemo", 185, 89, clWindow, true, true},       {"TButton", 75, 25, clBtnFace, true, true},
    {"TCheckBox", 97, 17, clBtnFace, true, true},   {"TRadioButton", 113, 17, clBtnFace, true, true},
    {"TListBox", 121, 97, clWindow, true, true},    {"TComboBox", 145, 21, clWindow, true, true},
    {"TScrollBar", 121, 17, clBtnFace, true, true}, {"TGroupBox", 185, 105, clBtnFace, false, true},
    {"TRadioGroup", 185, 105, clBtnFace, false, true}, {"TPanel", 185, 41, clBtnFace, false, true},
};

void PrintTo(const DefaultsRow& row, std::ostream* os) { *os << row.ClassName; }

class NewInstance : public ::testing::TestWithParam<DefaultsRow> {};

TEST_P(NewInstance, SizeColourAndFocusAsUsual)
{
    const DefaultsRow& row = GetParam();
    // This must run before FindClassInfo below, which finds a class by name.
    for (const ClassRow& c : kClassRows)
        c.Info();  // registers the class references
    // The form has no owner and is deleted by the guard when the test ends.
    TForm* form = Create<TForm>(nullptr);
    std::unique_ptr<TForm> guard(form);
    // The cast relies on each class creating a TControl, which ClassReferenceCreatesTheClass
    // checks.
    auto* control = static_cast<TControl*>(FindClassInfo(row.ClassName)->Create(form));
    // Parented before the checks, so the widget geometry and focus are those of a control placed
    // on the form.
    control->SetParent(form);
    EXPECT_EQ(control->IsWindowed(), row.Windowed);
    if (row.Width >= 0) {
        EXPECT_EQ(control->Width(), row.Width);
        EXPECT_EQ(control->Height(), row.Height);
    }
    // The backing widget's geometry must match the control's own bounds.
    EXPECT_EQ(control->Widget()->geometry(), control->BoundsRect());
    EXPECT_EQ(control->Color(), row.Color);
    // Windowed controls take strong focus exactly when TabStop is set; the others never take focus
    // and pass mouse events through to whatever lies beneath.
    if (auto* wc = dynamic_cast<TWinControl*>(control)) {
        EXPECT_EQ(wc->TabStop(), row.TabStop);
        EXPECT_EQ(wc->Widget()->focusPolicy() == Qt::StrongFocus, row.TabStop);
    } else {
        EXPECT_EQ(control->Widget()->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(control->Widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    EXPECT_TRUE(control->ParentFont());
    EXPECT_TRUE(control->Visible());
    EXPECT_TRUE(control->Enabled());
    EXPECT_EQ(control->Cursor(), crDefault);
}

INSTANTIATE_TEST_SUITE_P(Controls, NewInstance, ::testing::ValuesIn(kDefaults),
                         [](const auto& info) { return std::string(info.param.ClassName); });

TEST(NewInstanceDetails, LabelIsSizedToItsCaptionAndOpaque)
{
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    // The width check below measures the text "Label1", so the test expects the new name to become
    // the caption.
    label->SetName(QStringLiteral("Label1"));
    EXPECT_TRUE(label->AutoSize());
    EXPECT_FALSE(label->Transparent());
    const QFontMetrics fm(label->Font()->ToQFont());
    // Width may differ by one pixel from the measured text, while the height must equal the font's
    // line height exactly.
    EXPECT_NEAR(label->Width(), fm.horizontalAdvance(QStringLiteral("Label1")), 1);
    EXPECT_EQ(label->Height(), fm.height());
}

// Each control is owned by the form but never parented, so only property defaults are checked
// here.
TEST(NewInstanceDetails, OtherDefaults)
{
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    auto* edit = new TEdit(form.get());
    EXPECT_TRUE(edit->AutoSelect());
    EXPECT_TRUE(edit->AutoSize());
    EXPECT_EQ(edit->BorderStyle(), bsSingle);
    // A MaxLength of 0 is the expected default, and PasswordChar is expected to hold the null
    // character.
    EXPECT_EQ(edit->MaxLength(), 0);
    EXPECT_TRUE(edit->PasswordChar().isNull());
    auto* memo = new TMemo(form.get());
    EXPECT_TRUE(memo->WantReturns());
    EXPECT_FALSE(memo->WantTabs());
    EXPECT_TRUE(memo->WordWrap());
    EXPECT_EQ(memo->ScrollBars(), ssNone);
    auto* check = new TCheckBox(form.get());
    EXPECT_EQ(check->Alignment(), taRightJustify);
    EXPECT_EQ(check->State(), cbUnchecked);
    auto* list = new TListBox(form.get());
    EXPECT_TRUE(list->ExtendedSelect());
    EXPECT_EQ(list->ItemHeight(), 13);
    EXPECT_EQ(list->ItemIndex(), -1);
    auto* combo = new TComboBox(form.get());
    EXPECT_EQ(combo->Style(), csDropDown);
    EXPECT_EQ(combo->DropDownCount(), 8);
    EXPECT_EQ(combo->ItemIndex(), -1);
    auto* bar = new TScrollBar(form.get());
    EXPECT_EQ(bar->Kind(), sbHorizontal);
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(bar->Min(), 0);
    // Both step sizes default to 1, the lowest value TScrollBarInc allows by the range test above.
    EXPECT_EQ(bar->LargeChange(), 1);
    EXPECT_EQ(bar->SmallChange(), 1);
    EXPECT_EQ(bar->PageSize(), 0);
    auto* group = new TRadioGroup(form.get());
    EXPECT_EQ(group->Columns(), 1);
    EXPECT_EQ(group->ItemIndex(), -1);
    auto* panel = new TPanel(form.get());
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
    EXPECT_EQ(panel->BevelInner(), bvNone);
    // A panel centres its caption by default, unlike a label, whose Alignment has no default check
    // here.
    EXPECT_EQ(panel->Alignment(), taCenter);
    EXPECT_FALSE(panel->AutoSize());
}

}  // namespace

// The designer's property-editor registry: registration, the lookup rules,
// the dispatchers, the active editor and the hidden-property list.
#include "testutil.h"

#include "designer/UnDesugner.h"
#include "editors/TunColorEditor.h"
#include "editors/TunCursorEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <memory>

namespace {

// An editor that records what it is asked to do.
class TFakeEditor : public TUnEditorProperty {
public:
    // A fake made with no property name serves every property of its kind and type name, as
    // LookupRules shows; a name limits it to that property.
    TFakeEditor(TTypeKind kind, QString typeName, QString propName = {})
        : FKind(kind), FTypeName(std::move(typeName)), FPropName(std::move(propName))
    {
    }
    QString GetTypeName() override { return FTypeName; }
    QString GetPropName() override { return FPropName; }
    TTypeKind GetTypeKind() override { return FKind; }
    void Refresh() override { ++Refreshes; }
    // Two fixed strings, so a test can tell that the call reached this editor and not one of the
    // designer's own.
    void GetValues(TUnPropertyDesc* desc) override { desc->Values->SetStrings({QStringLiteral("one"), QStringLiteral("two")}); }
    // Wraps the row's value in angle brackets: a row valued "abc" gives "<abc>".
    void GetText(TUnPropertyDesc* desc, QString& text) override { text = QStringLiteral("<%1>").arg(desc->Value); }
    // Puts the length of the row's current value into v and writes it back as the value: "abc"
    // gives v = 3 and a value of "3".
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override
    {
        v = desc->Value.size();
        desc->Value = v.toString();
    }
    // Counts the call and overwrites the value, so both the dispatch and its effect on the row can
    // be checked.
    void Edit(TUnPropertyDesc* desc) override
    {
        ++Edits;
        desc->Value = QStringLiteral("edited");
    }
    // Read by the tests: Refreshes counts the calls RefreshActiveEditor makes, Edits the calls
    // EditorEdit makes.
    int Refreshes = 0;
    int Edits = 0;

private:
    TTypeKind FKind;
    QString FTypeName;
    QString FPropName;
};

// Builds a row that no component owns, only for lookups and dispatch. Callers pass .get() of a
// temporary, which lives until the end of the full expression, and the value defaults to "0".
std::unique_ptr<TUnPropertyDesc> Row(TTypeKind kind, const QString& typeName, const QString& propName,
                                     const QString& value = QStringLiteral("0"))
{
    auto desc = std::make_unique<TUnPropertyDesc>();
    desc->Kind = kind;
    desc->TypeName = typeName;
    desc->PropName = propName;
    desc->Value = value;
    return desc;
}

class RegistryTest : public ::testing::Test {
protected:
    // Errors from an earlier test are cleared first, so each test's checks of ReportedErrors see
    // only its own.
    void SetUp() override
    {
        ReportedErrors().clear();
        designer = Create<TfDesigner>(nullptr);
    }
    // The designer was made with no owner, so the fixture deletes it. Each test removes the
    // stack-held fakes it registered from FEditors before they go out of scope.
    void TearDown() override { delete designer; }

    TfDesigner* designer = nullptr;
    TempConfig config;
};

}  // namespace

TEST_F(RegistryTest, FormCreateRegistersTheEditorsInOrder)
{
    // The colour editor is registered first and the cursor editor second, and both fields point at
    // the same objects the list holds.
    ASSERT_GE(designer->FEditors.size(), 2u);
    EXPECT_EQ(designer->FEditors[0], designer->FColorEditor);
    EXPECT_EQ(designer->FEditors[1], designer->FCursorEditor);
    EXPECT_NE(dynamic_cast<TunColorEditor*>(designer->FColorEditor), nullptr);
    EXPECT_NE(dynamic_cast<TunCursorEditor*>(designer->FCursorEditor), nullptr);
    for (TUnEditorProperty* editor : designer->FEditors) {
        EXPECT_EQ(editor->FDesigner, designer);
        // Every built-in editor has no property name, so each serves all properties of its kind
        // and type.
        EXPECT_TRUE(editor->GetPropName().isEmpty());
        // Nothing is registered twice.
        EXPECT_EQ(std::count(designer->FEditors.begin(), designer->FEditors.end(), editor), 1);
    }
    // Registration alone makes no editor active.
    EXPECT_EQ(designer->FActiveEditor, nullptr);
}

// Which of the designer's editors serves a row of each kind, type and
// property, as the inspector asks for the rows of real components.
TEST_F(RegistryTest, EachEditorServesItsKindTypeAndProperty)
{
    const struct {
        TTypeKind kind;
        const char* type;
        const char* prop;
        // A pointer to the designer field whose editor should serve the row; null means no editor
        // is expected.
        TUnEditorProperty* TfDesigner::*editor;
    } cases[] = {
        {tkInteger, "TColor", "Color", &TfDesigner::FColorEditor},
        {tkInteger, "TCursor", "Cursor", &TfDesigner::FCursorEditor},
        {tkInteger, "TCursor", "DragCursor", &TfDesigner::FCursorEditor},
        {tkClass, "TFont", "Font", &TfDesigner::FFontEditor},
        {tkClass, "TIcon", "Icon", &TfDesigner::FIconEditor},
        {tkClass, "TSizeConstraints", "Constraints", &TfDesigner::FConstraintsEditor},
        {tkClass, "TControlScrollBar", "VertScrollBar", &TfDesigner::FScrollBarEditor},
        {tkClass, "TControlScrollBar", "HorzScrollBar", &TfDesigner::FScrollBarEditor},
        {tkClass, "TStrings", "Items", &TfDesigner::FStringsEditor},
        {tkClass, "TStrings", "Lines", &TfDesigner::FStringsEditor},
        {tkClass, "TMenuItem", "Items", &TfDesigner::FMenuEditor},
        {tkClass, "TBitmap", "Bitmap", &TfDesigner::FBitmapEditor},
        // A list of another declared type, and a type name in other letters,
        // find none.
        {tkClass, "TStringList", "Items", nullptr},
        {tkInteger, "tcolor", "Color", nullptr},
        {tkInteger, "Integer", "Left", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.prop);
        // Reads that field of this designer. The ASSERT rules out a field left null, which would
        // make a case expecting an editor pass against a lookup that found none.
        TUnEditorProperty* expected = c.editor ? designer->*c.editor : nullptr;
        if (c.editor) {
            ASSERT_NE(expected, nullptr);
        }
        EXPECT_EQ(designer->FindPropertyEditor(Row(c.kind, c.type, c.prop).get()), expected);
    }
}

// Each case registers editors of the kind, type name and property name
// given, in order, then asks for rows; the answer is the position of the
// editor found among those registered, or -1 for none.
TEST_F(RegistryTest, LookupRules)
{
    struct Editor {
        TTypeKind kind;
        const char* type;
        const char* prop;
    };
    struct Query {
        TTypeKind kind;
        const char* type;
        const char* prop;
        int found;
    };
    struct Case {
        const char* name;
        // Registration refuses an editor equal to one registered already;
        // the lookup still has a rule for that, tried by filling the list
        // directly.
        bool direct;
        // True only for the first case: two equal unlimited editors would be refused by
        // RegisterPropertyEditor, so they are pushed straight onto FEditors.
        std::vector<Editor> editors;
        std::vector<Query> queries;
    } cases[] = {
        {"the later of two unlimited editors wins", true,
         {{tkInteger, "TFake", ""}, {tkInteger, "TFake", ""}},
         {{tkInteger, "TFake", "A", 1}}},
        {"limited before unlimited serves only its property", false,
         {{tkInteger, "TFake", "X"}, {tkInteger, "TFake", ""}},
         {{tkInteger, "TFake", "X", 0}, {tkInteger, "TFake", "Y", 1}}},
        {"limited after unlimited serves every property", false,
         {{tkInteger, "TFake", ""}, {tkInteger, "TFake", "X"}},
         {{tkInteger, "TFake", "X", 1}, {tkInteger, "TFake", "Y", 1}}},
        {"the last of two limited editors for the property wins over a later unlimited one", false,
         {{tkInteger, "TFake", "X"}, {tkInteger, "TFake", "X2"}, {tkInteger, "TFake", ""}},
         {{tkInteger, "TFake", "X", 0}, {tkInteger, "TFake", "X2", 1}, {tkInteger, "TFake", "Z", 2}}},
        {"type name, kind and property name are exact", false,
         {{tkInteger, "TFake", "Prop"}},
         {{tkInteger, "tfake", "Prop", -1}, {tkClass, "TFake", "Prop", -1}, {tkInteger, "TFake", "prop", 0},
          {tkInteger, "TFakeDerived", "Prop", -1}}},
        {"nothing registered for the type", false,
         {{tkClass, "TFake", ""}},
         {{tkInteger, "TOther", "A", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes belong to this case and are erased from FEditors at its end, so the next case
        // starts from the built-in editors alone. The "TFake" type name matches none of those.
        std::vector<std::unique_ptr<TFakeEditor>> editors;
        for (const Editor& e : c.editors) {
            editors.push_back(std::make_unique<TFakeEditor>(e.kind, e.type, e.prop));
            if (c.direct)
                designer->FEditors.push_back(editors.back().get());
            else
                EXPECT_TRUE(designer->RegisterPropertyEditor(editors.back().get()));
        }
        for (const Query& q : c.queries) {
            SCOPED_TRACE(std::string(q.type) + "." + q.prop);
            // found indexes this case's editors in registration order. In the fourth case X sits
            // at 0, X2 at 1 and the unlimited editor at 2, so X finds 0, X2 finds 1, and Z finds
            // only 2.
            TUnEditorProperty* expected = q.found < 0 ? nullptr : editors[size_t(q.found)].get();
            // In the exactness case the type name and kind must match letter for letter, yet
            // "prop" still finds the editor registered for "Prop".
            EXPECT_EQ(designer->FindPropertyEditor(Row(q.kind, q.type, q.prop).get()), expected);
        }
        for (auto& e : editors)
            std::erase(designer->FEditors, e.get());
    }
}

TEST_F(RegistryTest, ColourTypeNameInOtherLetterCaseFindsNoEditor)
{
    EXPECT_EQ(designer->FindPropertyEditor(Row(tkInteger, "tcolor", "Color").get()), nullptr);
    EXPECT_EQ(designer->FindPropertyEditor(Row(tkInteger, "TCOLOR", "Color").get()), nullptr);
}

TEST_F(RegistryTest, AnEqualRegistrationIsRefusedSilently)
{
    // A copy of the list, to show that a refused registration changes neither its members nor
    // their order.
    const std::vector<TUnEditorProperty*> before = designer->FEditors;
    // The same object twice.
    EXPECT_FALSE(designer->RegisterPropertyEditor(designer->FColorEditor));
    EXPECT_EQ(designer->FEditors, before);
    // Another object equal in kind, type name and property name.
    TunColorEditor another;
    EXPECT_FALSE(designer->RegisterPropertyEditor(&another));
    EXPECT_EQ(another.FDesigner, nullptr);
    EXPECT_EQ(designer->FEditors, before);
    EXPECT_EQ(designer->FindPropertyEditor(Row(tkInteger, "TColor", "Color").get()), designer->FColorEditor);
    // Differing in the property name only is another registration.
    TFakeEditor limited(tkInteger, "TColor", "Color");
    EXPECT_TRUE(designer->RegisterPropertyEditor(&limited));
    EXPECT_EQ(limited.FDesigner, designer);
    EXPECT_FALSE(designer->RegisterPropertyEditor(&limited));
    EXPECT_EQ(designer->FindPropertyEditor(Row(tkInteger, "TColor", "Color").get()), &limited);
    EXPECT_EQ(designer->FindPropertyEditor(Row(tkInteger, "TColor", "Font.Color").get()), &limited);
    // Removed before the stack object dies, so the designer keeps no pointer to it.
    std::erase(designer->FEditors, &limited);
    // A refusal reports nothing.
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

TEST_F(RegistryTest, DispatchersCallTheFoundEditor)
{
    // Unlimited for tkString rows of type "TFake", so the "Name" row below finds it.
    TFakeEditor fake(tkString, "TFake");
    ASSERT_TRUE(designer->RegisterPropertyEditor(&fake));
    auto row = Row(tkString, "TFake", "Name", "abc");
    designer->EditorGetValues(row.get());
    EXPECT_EQ(row->Values->ToStringList(), QStringList({"one", "two"}));
    QString text = "unchanged";
    designer->EditorGetText(row.get(), text);
    EXPECT_EQ(text, "<abc>");
    QVariant v;
    // v starts invalid; with "abc" in the row the fake gives v = 3 and Value "3".
    designer->EditorSetValue(row.get(), v);
    EXPECT_EQ(v.toInt(), 3);
    EXPECT_EQ(row->Value, "3");
    designer->EditorEdit(row.get());
    EXPECT_EQ(fake.Edits, 1);
    EXPECT_EQ(row->Value, "edited");
    std::erase(designer->FEditors, &fake);
}

TEST_F(RegistryTest, MissingEditorRaisesTheMessageAndChangesNothing)
{
    auto row = Row(tkString, "TCaption", "Caption", "Hello");
    EXPECT_EQ(designer->FindPropertyEditor(row.get()), nullptr);
    // Compared character for character with the text the designer raises.
    const QString message = R"(Not finde Editor for property "Caption" as class "TCaption")";
    try {
        designer->GetPropertyEditor(row.get());
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), message);
        // The error is of the base exception class itself, not of a class derived from it.
        EXPECT_EQ(e.ClassName(), "Exception");
    }
    QString text = "as passed";
    QVariant v;
    const std::vector<std::function<void()>> dispatchers = {
        [&] { designer->EditorGetValues(row.get()); },
        [&] { designer->EditorGetText(row.get(), text); },
        [&] { designer->EditorSetValue(row.get(), v); },
        [&] { designer->EditorEdit(row.get()); },
    };
    for (const auto& dispatch : dispatchers) {
        // Cleared before each dispatcher, so each one must report exactly this one message.
        ReportedErrors().clear();
        // As a handler of a window calls it: the default handler shows it.
        Guard(dispatch);
        EXPECT_EQ(ReportedErrors(), QStringList{message});
    }
    // No dispatcher touched its output or the row when no editor was found.
    EXPECT_EQ(text, "as passed");
    EXPECT_FALSE(v.isValid());
    EXPECT_EQ(row->Value, "Hello");
    EXPECT_EQ(row->Values->Count(), 0);
}

TEST_F(RegistryTest, RefreshActiveEditorReachesOnlyTheActiveEditor)
{
    ASSERT_EQ(designer->FActiveEditor, nullptr);
    designer->RefreshActiveEditor();  // nothing to do, nothing raised

    TFakeEditor fake(tkClass, "TFake");
    // Registration does not make the fake active, so the next refresh leaves Refreshes at 0.
    designer->RegisterPropertyEditor(&fake);
    designer->RefreshActiveEditor();
    EXPECT_EQ(fake.Refreshes, 0);
    designer->FActiveEditor = &fake;
    designer->RefreshActiveEditor();
    EXPECT_EQ(fake.Refreshes, 1);
    // Cleared before the fake goes out of scope, so the designer holds no pointer to it.
    designer->FActiveEditor = nullptr;
    std::erase(designer->FEditors, &fake);
}

TEST_F(RegistryTest, HiddenPropertiesAreLimitedToTheirClassAndItsDescendants)
{
    // The list starts empty: every property shows.
    EXPECT_TRUE(designer->FHiddenProperties.empty());
    // Every property of these three classes is checked while the hidden list is empty.
    for (const TClassInfo* cls : {TButton::StaticClass(), TPanel::StaticClass(), TfDesigner::StaticClass()})
        for (const TPropInfo* prop : cls->Properties())
            EXPECT_FALSE(designer->IsHiddenProperty(cls, prop->Name)) << prop->Name.toStdString();

    // The entry covers TCustomPanel and its descendant TPanel and ignores letter case ("caption").
    // It does not cover TWinControl, an ancestor, or TButton, an unrelated class. A null class
    // matches no class-limited entry.
    designer->AddHiddenProperty("Caption", TCustomPanel::StaticClass());
    EXPECT_TRUE(designer->IsHiddenProperty(TCustomPanel::StaticClass(), "Caption"));
    EXPECT_TRUE(designer->IsHiddenProperty(TPanel::StaticClass(), "Caption"));
    EXPECT_TRUE(designer->IsHiddenProperty(TPanel::StaticClass(), "caption"));
    EXPECT_FALSE(designer->IsHiddenProperty(TButton::StaticClass(), "Caption"));
    EXPECT_FALSE(designer->IsHiddenProperty(TWinControl::StaticClass(), "Caption"));
    EXPECT_FALSE(designer->IsHiddenProperty(TPanel::StaticClass(), "Color"));
    EXPECT_FALSE(designer->IsHiddenProperty(nullptr, "Caption"));

    // An entry without a class hides the property everywhere.
    designer->AddHiddenProperty("Hint");
    // A classless entry matches in any letter case ("HINT") but only the whole name: "Hints" is
    // not hidden.
    EXPECT_TRUE(designer->IsHiddenProperty(TButton::StaticClass(), "HINT"));
    EXPECT_TRUE(designer->IsHiddenProperty(TPanel::StaticClass(), "Hint"));
    EXPECT_FALSE(designer->IsHiddenProperty(TButton::StaticClass(), "Hints"));
}

// Edit > Copy, Cut, Paste, Bring To Fromt and Send To Back, driven as the
// user drives them: the selection made with mouse clicks on the surface,
// the commands picked from the project manager's Edit menu. What is copied
// is the components' entries in the design-file format; what is pasted is
// renamed where a name is taken, moved off the originals, and its
// references follow; a clipboard that holds no design gets a message and
// the design stays as it was.
#include "designfixture.h"
#include "scriptedmodals.h"
#include "variedvalues.h"

#include "designer/UnDesignClipboard.h"

#include <QClipboard>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

namespace {

using namespace DesignFile;

// An entry without the names (of the component and of everything below
// it) and without the place of the top-level component: what two copies of
// the same components share.
QJsonValue Unnamed(const QJsonValue& value, bool top)
{
    if (value.isArray()) {
        QJsonArray result;
        for (const QJsonValue& v : value.toArray())
            result << Unnamed(v, false);
        return result;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    object.remove(kKeyName);
    if (top) {
        object.remove(kKeyPanel);
        QJsonObject props = object.value(kKeyProperties).toObject();
        props.remove(QStringLiteral("Left"));
        props.remove(QStringLiteral("Top"));
        // The tab order is the order of the windowed controls of the
        // parent, where a paste appends.
        props.remove(QStringLiteral("TabOrder"));
        if (object.contains(kKeyProperties))
            object.insert(kKeyProperties, props);
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != kKeyPanel)
            it.value() = Unnamed(it.value(), false);
    return object;
}

QString Text(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject())).toJson());
}

// A clipboard document of entries, as a text editor would hold it.
QByteArray Document(const QJsonArray& entries, const QString& version = QStringLiteral("1.0"))
{
    return QJsonDocument(QJsonObject{{kKeyFormat, kFormat}, {kKeyVersion, version}, {kKeyComponents, entries}}).toJson();
}

QJsonObject Entry(const QString& cls, const QString& name, const QJsonObject& props = {})
{
    QJsonObject entry{{kKeyClass, cls}, {kKeyName, name}};
    if (!props.isEmpty())
        entry.insert(kKeyProperties, props);
    return entry;
}

void SetClipboardText(const QByteArray& text)
{
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

class ClipboardTest : public DesignFileTest {
protected:
    QWidget* Surface() const { return designer->ClientWidget(); }

    // Where a control's middle is on the surface.
    QPoint Middle(TControl* control) const
    {
        return Surface()->mapFromGlobal(control->ClientToScreen(QPoint(control->Width() / 2, control->Height() / 2)));
    }
    void Click(const QPoint& p)
    {
        QTest::mousePress(Surface(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, p);
    }
    // Selects a control (or a non-visual component's panel) with a click.
    void Select(TControl* control)
    {
        Click(Middle(control));
        ASSERT_EQ(designer->FHandles->ChildCount(), 1);
        ASSERT_EQ(designer->FHandles->GetChild(0), control);
    }
    void SelectNothing()
    {
        Click(QPoint(designer->ClientWidth() - 3, designer->ClientHeight() - 3));
        ASSERT_FALSE(designer->FHandles->Attached());
    }
    static TControl* PanelOf(TComponent* component)
    {
        for (int i = 0; i < fDesigner->ControlCount(); ++i)
            if (auto* panel = dynamic_cast<TUnSubComponent*>(fDesigner->Controls(i)); panel && panel->FPlacedComponent == component)
                return panel;
        return nullptr;
    }

    // Opens Edit in the menu bar and clicks the command, as the user does.
    void Pick(TAction* action)
    {
        Application->UpdateActions();
        QAction* editTitle = pm->MainMenu1->actions().at(1);
        QTest::mouseClick(pm->MainMenu1, Qt::LeftButton, {}, pm->MainMenu1->actionGeometry(editTitle).center());
        QMenu* edit = editTitle->menu();
        ASSERT_TRUE(edit->isVisible());
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(action).center());
        EXPECT_FALSE(edit->isVisible());
    }
    void Copy() { Pick(pm->aCopy); }
    void Cut() { Pick(pm->aCut); }
    void Paste() { Pick(pm->aPaste); }

    TControl* Selected() const { return designer->FHandles->GetChild(0); }
    TComponent* Inspected() const { return fUnObjectInspector->Component(); }
    static TComponent* Of(TControl* control)
    {
        auto* panel = dynamic_cast<TUnSubComponent*>(control);
        return panel ? panel->FPlacedComponent : control;
    }

    // The names of the design's controls in parent, in z-order.
    QStringList Order(TWinControl* parent) const
    {
        QStringList names;
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (parent->Controls(i)->Owner() == designer)
                names << parent->Controls(i)->Name();
        return names;
    }

    void Expect(const QString& name, TComponent* component) { EXPECT_EQ(designer->FindComponent(name), component) << name.toStdString(); }
    void ExpectNoErrors() { EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString(); }
    int GridX() const { return designer->PaintGridWidth(); }
    int GridY() const { return designer->PaintGridHeight(); }
};

// ---------------------------------------------------------------- every class

struct TClassCase {
    const char* Name;
    const TClassInfo* (*Class)();
};
void PrintTo(const TClassCase& c, std::ostream* os) { *os << c.Name; }

class EveryClass : public ClipboardTest, public ::testing::WithParamInterface<TClassCase> {};

// A component of the class with every property given a value of its own
// (a menu with items below items, a list with lines), copied and pasted:
// the pasted one's entry is the original's, names and place aside.
TEST_P(EveryClass, CopyAndPasteKeepEveryProperty)
{
    const TClassInfo* cls = GetParam().Class();
    TControl* placed = designer->CreateComponentAt(cls, 40, 40);
    TComponent* original = Of(placed);
    std::unique_ptr<TComponent> defaults(cls->Create(nullptr));
    Vary(original, defaults.get(), cls->ClassName, original->Name(), {QStringLiteral("Visible"), QStringLiteral("Enabled")});
    if (auto* control = dynamic_cast<TControl*>(original))
        control->SetBounds(40, 40, 120, 60);
    if (auto* menu = dynamic_cast<TMenu*>(original)) {
        auto* file = new TMenuItem(designer);
        file->SetName(UniqueComponentName(QStringLiteral("TN"), designer));
        file->SetCaption(QStringLiteral("&File"));
        menu->Items()->Add(file);
        auto* open = new TMenuItem(designer);
        open->SetName(UniqueComponentName(QStringLiteral("TN"), designer));
        open->SetCaption(QStringLiteral("&Open"));
        open->SetMethodName(QStringLiteral("OnClick"), QStringLiteral("Open1Click"));
        TBitmap glyph;
        glyph.SetImage(Pattern(16, qRgb(200, 0, 0), qRgb(0, 0, 200)));
        open->Bitmap()->Assign(&glyph);
        file->Add(open);
    }
    if (const TPropInfo* lines = GetPropInfo(original, QStringLiteral("Items")); lines && !dynamic_cast<TMenu*>(original))
        dynamic_cast<TStrings*>(GetObjectProp(original, lines))->SetStrings({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    original->SetMethodName(QStringLiteral("OnClick"), QStringLiteral("Clicked"));
    const QJsonObject before = WriteComponent(placed, designer);

    Select(placed);
    Copy();
    SelectNothing();
    Paste();
    ExpectNoErrors();
    ASSERT_EQ(designer->FHandles->ChildCount(), 1);
    TControl* pasted = Selected();
    ASSERT_NE(pasted, placed);
    EXPECT_EQ(Inspected(), Of(pasted));
    EXPECT_EQ(Of(pasted)->ClassInfo(), cls);
    EXPECT_EQ(Text(Unnamed(WriteComponent(pasted, designer), true)), Text(Unnamed(before, true)));
    // One grid step off the original, unless its alignment places it.
    const TPropInfo* align = GetPropInfo(pasted, QStringLiteral("Align"));
    if (!align || GetPropValueText(pasted, align) == QLatin1String("alNone")) {
        EXPECT_EQ(pasted->Left(), placed->Left() + GridX());
        EXPECT_EQ(pasted->Top(), placed->Top() + GridY());
    }
    // The original is as it was.
    EXPECT_EQ(Text(WriteComponent(placed, designer)), Text(before));
    EXPECT_TRUE(document->Modified());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryClass,
    ::testing::Values(TClassCase{"MainMenu", &TMainMenu::StaticClass}, TClassCase{"PopupMenu", &TPopupMenu::StaticClass},
                      TClassCase{"Label", &TLabel::StaticClass}, TClassCase{"Edit", &TEdit::StaticClass},
                      TClassCase{"Memo", &TMemo::StaticClass}, TClassCase{"Button", &TButton::StaticClass},
                      TClassCase{"CheckBox", &TCheckBox::StaticClass}, TClassCase{"RadioButton", &TRadioButton::StaticClass},
                      TClassCase{"ListBox", &TListBox::StaticClass}, TClassCase{"ComboBox", &TComboBox::StaticClass},
                      TClassCase{"ScrollBar", &TScrollBar::StaticClass}, TClassCase{"GroupBox", &TGroupBox::StaticClass},
                      TClassCase{"RadioGroup", &TRadioGroup::StaticClass}, TClassCase{"Panel", &TPanel::StaticClass}),
    [](const ::testing::TestParamInfo<TClassCase>& info) { return std::string(info.param.Name); });

// The clipboard holds the document both as the design type and as plain
// text of the same JSON; the text alone (as a text editor gives it back)
// pastes the same.
TEST_F(ClipboardTest, TheClipboardHoldsTheDocumentAsDesignAndAsTextAndEitherPastes)
{
    auto* panel = Place<TPanel>(20, 20);
    panel->SetBounds(20, 20, 200, 120);
    auto* inner = Place<TButton>(40, 40);
    ASSERT_EQ(inner->Parent(), panel);
    Select(panel);
    Copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(kMimeType));
    const QByteArray text = data->data(kMimeType);
    EXPECT_EQ(data->text().toUtf8(), text);
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(root.value(kKeyFormat).toString(), kFormat);
    EXPECT_EQ(root.value(kKeyVersion).toString(), VersionText());
    const QJsonArray entries = root.value(kKeyComponents).toArray();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(Text(entries[0]), Text(WriteComponent(panel, designer)));
    EXPECT_TRUE(text.contains("\n    \"components\"")) << "indented, one property to a line";

    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "plain text" : "design type");
        if (asText)
            SetClipboardText(text);
        SelectNothing();
        Paste();
        ExpectNoErrors();
        auto* pasted = dynamic_cast<TPanel*>(Selected());
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(Text(Unnamed(WriteComponent(pasted, designer), true)), Text(Unnamed(entries[0], true)));
        ASSERT_EQ(Order(pasted).size(), 1);
    }
}

// ---------------------------------------------------------------- where a paste goes

struct TTargetCase {
    const char* Name;
    const TClassInfo* (*Selected)();  // nil: nothing selected
    bool Inside;                      // pasted into the selected control, else onto the form
};
void PrintTo(const TTargetCase& c, std::ostream* os) { *os << c.Name; }

class PasteTargets : public ClipboardTest, public ::testing::WithParamInterface<TTargetCase> {};

TEST_P(PasteTargets, ControlsGoIntoTheSelectedContainerElseOntoTheForm)
{
    const TTargetCase& c = GetParam();
    auto* button = Place<TButton>(300, 300);
    auto* menu = Place<TPopupMenu>(400, 300);
    (void)menu;
    // A button and a non-visual component copied together: the panel of a
    // non-visual component lies on the form, so the button alone is held
    // with it only when they share the form.
    Select(button);
    designer->FHandles->Attach(PanelOf(menu));
    Copy();
    TControl* selected = nullptr;
    if (c.Selected) {
        selected = designer->CreateComponentAt(c.Selected(), 20, 20);
        selected->SetBounds(20, 20, 220, 160);
        Select(selected);
    } else {
        SelectNothing();
    }
    const QString before = QString::fromUtf8(DesignToText(designer));
    Paste();
    ExpectNoErrors();
    TComponent* pastedButton = designer->FindComponent(QStringLiteral("Button2"));
    TComponent* pastedMenu = designer->FindComponent(QStringLiteral("PopupMenu2"));
    ASSERT_NE(pastedButton, nullptr);
    ASSERT_NE(pastedMenu, nullptr);
    auto* pasted = static_cast<TControl*>(pastedButton);
    EXPECT_EQ(pasted->Parent(), c.Inside ? static_cast<TWinControl*>(selected) : designer);
    ASSERT_NE(PanelOf(pastedMenu), nullptr);
    EXPECT_EQ(PanelOf(pastedMenu)->Parent(), designer);
    // Within its container, moved one grid step from where it was copied.
    EXPECT_EQ(pasted->Left(), 300 + GridX());
    EXPECT_EQ(pasted->Top(), 300 + GridY());
    // The button pasted is what ends selected.
    EXPECT_EQ(Selected(), pasted);
    EXPECT_EQ(Inspected(), pasted);
    EXPECT_NE(QString::fromUtf8(DesignToText(designer)), before);
}

INSTANTIATE_TEST_SUITE_P(Table, PasteTargets,
                         ::testing::Values(TTargetCase{"Panel", &TPanel::StaticClass, true},
                                           TTargetCase{"GroupBox", &TGroupBox::StaticClass, true},
                                           TTargetCase{"RadioGroup", &TRadioGroup::StaticClass, false},
                                           TTargetCase{"Memo", &TMemo::StaticClass, false},
                                           TTargetCase{"Label", &TLabel::StaticClass, false},
                                           TTargetCase{"Nothing", nullptr, false}),
                         [](const ::testing::TestParamInfo<TTargetCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- names and places

TEST_F(ClipboardTest, RepeatedPastesTakeTheNextFreeNamesAndStepOn)
{
    auto* panel = Place<TPanel>(100, 100);
    panel->SetBounds(100, 100, 200, 120);
    auto* inner = Place<TButton>(120, 120);
    ASSERT_EQ(inner->Parent(), panel);
    auto* free = Place<TButton>(400, 20);  // Button2: the next free one is Button3
    (void)free;
    Select(panel);
    Copy();
    struct TStep {
        const char* Panel;
        const char* Button;
        int Steps;
    };
    for (const TStep& step : {TStep{"Panel2", "Button3", 1}, TStep{"Panel3", "Button4", 2}, TStep{"Panel4", "Button5", 3}}) {
        SCOPED_TRACE(step.Panel);
        SelectNothing();
        Paste();
        ExpectNoErrors();
        auto* pasted = dynamic_cast<TPanel*>(designer->FindComponent(QString::fromLatin1(step.Panel)));
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(Selected(), pasted);
        EXPECT_EQ(pasted->Left(), 100 + step.Steps * GridX());
        EXPECT_EQ(pasted->Top(), 100 + step.Steps * GridY());
        auto* button = dynamic_cast<TButton*>(designer->FindComponent(QString::fromLatin1(step.Button)));
        ASSERT_NE(button, nullptr);
        // The controls below keep their place in their container.
        EXPECT_EQ(button->Parent(), pasted);
        EXPECT_EQ(button->Left(), inner->Left());
        EXPECT_EQ(button->Top(), inner->Top());
    }
    // A name that is free is kept, one taken is renamed in the letter case
    // placing uses.
    const QByteArray text = Document({Entry(QStringLiteral("TButton"), QStringLiteral("Special")),
                                      Entry(QStringLiteral("TButton"), QStringLiteral("panel1"))});
    SetClipboardText(text);
    SelectNothing();
    Paste();
    ExpectNoErrors();
    EXPECT_NE(designer->FindComponent(QStringLiteral("Special")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button6"))->ClassName(), QStringLiteral("TButton"));
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Panel1")), panel);
}

TEST_F(ClipboardTest, MenuItemsAreRenamedAsTheMenuEditorNamesThem)
{
    auto* menu = Place<TMainMenu>(20, 20);
    for (const char* caption : {"&File", "&Edit"}) {
        auto* item = new TMenuItem(designer);
        item->SetName(UniqueComponentName(QStringLiteral("TN"), designer));
        item->SetCaption(QString::fromLatin1(caption));
        menu->Items()->Add(item);
    }
    Select(PanelOf(menu));
    Copy();
    Paste();
    ExpectNoErrors();
    auto* pasted = dynamic_cast<TMainMenu*>(designer->FindComponent(QStringLiteral("MainMenu2")));
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->Items()->Count(), 2);
    EXPECT_EQ(pasted->Items()->Items(0)->Name(), QStringLiteral("N3"));
    EXPECT_EQ(pasted->Items()->Items(1)->Name(), QStringLiteral("N4"));
    EXPECT_EQ(pasted->Items()->Items(1)->Caption(), QStringLiteral("&Edit"));
    EXPECT_EQ(Selected(), PanelOf(pasted));
    EXPECT_EQ(Inspected(), pasted);
    // The pasted menu's item changes count as design changes.
    document->SetModified(false);
    pasted->Items()->Items(0)->SetCaption(QStringLiteral("&Files"));
    EXPECT_TRUE(document->Modified());
}

// ---------------------------------------------------------------- references

// References among the pasted components follow the renames; a reference
// to a component that was not pasted points at the design's component of
// that name when it has one of the class the property takes, and is empty
// otherwise.
TEST_F(ClipboardTest, ReferencesFollowTheRenamesOrTheDesignOrAreCleared)
{
    auto* popup = Place<TPopupMenu>(400, 20);   // PopupMenu1
    auto* edit = Place<TEdit>(400, 100);        // Edit1
    (void)edit;
    auto* panel = Place<TPanel>(20, 20);        // Panel1
    panel->SetBounds(20, 20, 300, 200);
    auto* label = Place<TLabel>(30, 30);        // Label1 in Panel1
    auto* inner = Place<TEdit>(30, 80);         // Edit2 in Panel1
    ASSERT_EQ(label->Parent(), panel);
    ASSERT_EQ(inner->Parent(), panel);
    label->SetFocusControl(inner);
    inner->SetPopupMenu(popup);
    Select(panel);
    Copy();
    SelectNothing();
    Paste();
    ExpectNoErrors();
    auto* label2 = dynamic_cast<TLabel*>(designer->FindComponent(QStringLiteral("Label2")));
    auto* edit3 = dynamic_cast<TEdit*>(designer->FindComponent(QStringLiteral("Edit3")));
    ASSERT_NE(label2, nullptr);
    ASSERT_NE(edit3, nullptr);
    EXPECT_EQ(label2->FocusControl(), edit3) << "inside the pasted set, renamed";
    EXPECT_EQ(edit3->PopupMenu(), popup) << "outside, the design's component of that name";
    EXPECT_EQ(label->FocusControl(), inner);

    struct TRefCase {
        const char* Name;
        QJsonObject Props;
        const char* Property;
        TComponent* Expected;
    };
    const TRefCase cases[] = {
        {"outside, missing", {{QStringLiteral("PopupMenu"), QStringLiteral("PopupMenu9")}}, "PopupMenu", nullptr},
        {"outside, another class", {{QStringLiteral("PopupMenu"), QStringLiteral("Edit1")}}, "PopupMenu", nullptr},
        {"outside, present", {{QStringLiteral("PopupMenu"), QStringLiteral("popupmenu1")}}, "PopupMenu", popup},
        {"empty", {{QStringLiteral("PopupMenu"), QString()}}, "PopupMenu", nullptr},
    };
    int done = 0;
    for (const TRefCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetClipboardText(Document({Entry(QStringLiteral("TButton"), QStringLiteral("Referring"), c.Props)}));
        SelectNothing();
        Paste();
        ExpectNoErrors();
        TComponent* pasted = Of(Selected());
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(GetObjectProp(pasted, GetPropInfo(pasted, QString::fromLatin1(c.Property))), c.Expected);
        pasted->SetName(QStringLiteral("Done%1").arg(++done));
    }
    // The design reads back as written.
    const QByteArray text = DesignToText(designer);
    const QString path = FilePath(QStringLiteral("references.fdesign"));
    document->SaveTo(path);
    document->Open(path);
    EXPECT_EQ(DesignToText(designer), text);
}

// ---------------------------------------------------------------- cut

TEST_F(ClipboardTest, CutCopiesThenDeletesAndPasteBringsItBack)
{
    auto* keep = Place<TButton>(20, 20);
    auto* panel = Place<TPanel>(100, 100);
    panel->SetBounds(100, 100, 200, 120);
    auto* inner = Place<TCheckBox>(110, 110);
    ASSERT_EQ(inner->Parent(), panel);
    const QJsonObject entry = WriteComponent(panel, designer);
    document->SetModified(false);
    Select(panel);
    Cut();
    ExpectNoErrors();
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Panel1")), nullptr);
    EXPECT_EQ(designer->FindComponent(QStringLiteral("CheckBox1")), nullptr);
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_TRUE(document->Modified());
    const QJsonArray copied =
        QJsonDocument::fromJson(QGuiApplication::clipboard()->mimeData()->data(kMimeType)).object().value(kKeyComponents).toArray();
    ASSERT_EQ(copied.size(), 1);
    EXPECT_EQ(Text(copied[0]), Text(entry));
    // The names are free again: the paste keeps them.
    Paste();
    ExpectNoErrors();
    auto* back = dynamic_cast<TPanel*>(designer->FindComponent(QStringLiteral("Panel1")));
    ASSERT_NE(back, nullptr);
    EXPECT_NE(designer->FindComponent(QStringLiteral("CheckBox1")), nullptr);
    EXPECT_EQ(Text(Unnamed(WriteComponent(back, designer), true)), Text(Unnamed(entry, true)));
    EXPECT_EQ(designer->FindComponent(QStringLiteral("Button1")), keep);
}

TEST_F(ClipboardTest, CopyCutAndTheZOrderAreOfferedOnlyWhileSomethingIsSelected)
{
    auto* button = Place<TButton>(20, 20);
    SelectNothing();
    Application->UpdateActions();
    for (TAction* a : {pm->aCopy, pm->aCut, pm->aBringToFromt, pm->aSendToBack})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(pm->aPaste->isEnabled());
    Select(button);
    Application->UpdateActions();
    for (TAction* a : {pm->aCopy, pm->aCut, pm->aPaste, pm->aBringToFromt, pm->aSendToBack})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // Triggered all the same with nothing selected, they change nothing.
    SelectNothing();
    SetClipboardText("kept");
    document->SetModified(false);
    const QByteArray before = DesignToText(designer);
    for (TAction* a : {pm->aCopy, pm->aCut, pm->aBringToFromt, pm->aSendToBack})
        a->Execute();
    EXPECT_EQ(DesignToText(designer), before);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(document->Modified());
    ExpectNoErrors();
}

// ---------------------------------------------------------------- z-order

struct TOrderCase {
    const char* Name;
    TAction* TfUnProjectManager::*Action;
    const char* Selected;
    QStringList Expected;  // the form's controls in z-order afterwards
    bool Changes;
};
void PrintTo(const TOrderCase& c, std::ostream* os) { *os << c.Name; }

class ZOrder : public ClipboardTest, public ::testing::WithParamInterface<TOrderCase> {};

// Three buttons and two labels on the form (the controls without a window
// lie behind those with one, each kind in its own order); one of them
// brought to the front or sent to the back, and the order read back from
// a saved file.
TEST_P(ZOrder, MovesTheSelectedControlAmongItsSiblingsAndSurvivesSaveAndOpen)
{
    const TOrderCase& c = GetParam();
    for (int i = 0; i < 3; ++i)
        Place<TButton>(20 + 80 * i, 20);
    for (int i = 0; i < 2; ++i)
        Place<TLabel>(20 + 80 * i, 120);
    ASSERT_EQ(Order(designer), (QStringList{"Label1", "Label2", "Button1", "Button2", "Button3"}));
    document->SetModified(false);
    Select(static_cast<TControl*>(designer->FindComponent(QString::fromLatin1(c.Selected))));
    Pick(pm->*c.Action);
    ExpectNoErrors();
    EXPECT_EQ(Order(designer), c.Expected);
    EXPECT_EQ(document->Modified(), c.Changes);
    EXPECT_EQ(Selected()->Name(), QString::fromLatin1(c.Selected));
    // The frame stays in front of what it holds.
    EXPECT_EQ(designer->Controls(designer->ControlCount() - 1), designer->FHandles);

    const QString path = FilePath(QStringLiteral("order.fdesign"));
    document->SaveTo(path);
    const QByteArray text = DesignToText(designer);
    Stop();
    Start();
    document->Open(path);
    ExpectNoErrors();
    EXPECT_EQ(Order(designer), c.Expected);
    EXPECT_EQ(DesignToText(designer), text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZOrder,
    ::testing::Values(
        TOrderCase{"FrontFromTheBack", &TfUnProjectManager::aBringToFromt, "Button1", {"Label1", "Label2", "Button2", "Button3", "Button1"}, true},
        TOrderCase{"FrontFromTheMiddle", &TfUnProjectManager::aBringToFromt, "Button2", {"Label1", "Label2", "Button1", "Button3", "Button2"}, true},
        TOrderCase{"FrontAlready", &TfUnProjectManager::aBringToFromt, "Button3", {"Label1", "Label2", "Button1", "Button2", "Button3"}, false},
        TOrderCase{"BackFromTheFront", &TfUnProjectManager::aSendToBack, "Button3", {"Label1", "Label2", "Button3", "Button1", "Button2"}, true},
        TOrderCase{"BackAlready", &TfUnProjectManager::aSendToBack, "Button1", {"Label1", "Label2", "Button1", "Button2", "Button3"}, false},
        TOrderCase{"LabelToTheFront", &TfUnProjectManager::aBringToFromt, "Label1", {"Label2", "Label1", "Button1", "Button2", "Button3"}, true},
        TOrderCase{"LabelToTheBack", &TfUnProjectManager::aSendToBack, "Label2", {"Label2", "Label1", "Button1", "Button2", "Button3"}, true}),
    [](const ::testing::TestParamInfo<TOrderCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- what is no design

struct TBadClipboard {
    const char* Name;
    std::function<void()> Fill;
    std::vector<const char*> Expected;  // parts of the message
};

QByteArray GoodCopy()
{
    // What Copy of Button1 and Edit1 of the design below puts on the
    // clipboard, taken before the design changes.
    return Document({Entry(QStringLiteral("TButton"), QStringLiteral("Button1"), {{QStringLiteral("Caption"), QStringLiteral("OK")}}),
                     Entry(QStringLiteral("TEdit"), QStringLiteral("Edit1"))});
}

std::vector<TBadClipboard> BadClipboards()
{
    const auto text = [](QByteArray t) { return [t] { SetClipboardText(t); }; };
    const auto entries = [](QJsonArray e) { return [e] { SetClipboardText(Document(e)); }; };
    return {
        {"text that is not a design", text("Dear Sir, thank you for the buttons."), {"the clipboard", "line 1, column ", "not a set of design components"}},
        {"JSON of something else", text(R"({"name": "Button1"})"), {"not a set of design components", "formdesigner-design"}},
        {"an empty clipboard", [] { QGuiApplication::clipboard()->clear(); }, {"the clipboard", "nothing to paste"}},
        {"data with no format at all", [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }, {"the clipboard", "nothing to paste"}},
        {"only blanks", text("  \n\t "), {"nothing to paste"}},
        {"a picture, no text",
         [] {
             auto* data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             QGuiApplication::clipboard()->setMimeData(data);
         },
         {"holds no text"}},
        {"damaged JSON (cut short)", [] { SetClipboardText(GoodCopy().left(GoodCopy().size() / 2)); }, {"the clipboard", "line ", "not a set of design components"}},
        {"the design type holding damage",
         [] {
             auto* data = new QMimeData;
             data->setData(kMimeType, GoodCopy().replace("TEdit", "TEdi\""));
             data->setText(QStringLiteral("ignored: the design type comes first"));
             QGuiApplication::clipboard()->setMimeData(data);
         },
         {"the clipboard", "line "}},
        {"a whole design", [] { SetClipboardText(DesignToText(fDesigner)); }, {"whole design", "File > Open"}},
        {"a newer major version", [] { SetClipboardText(Document({Entry(QStringLiteral("TButton"), QStringLiteral("B"))}, QStringLiteral("2.0"))); },
         {"format version 2.0"}},
        {"no entries", entries({}), {"holds no components"}},
        {"a good entry, then an unknown class",
         entries({Entry(QStringLiteral("TButton"), QStringLiteral("Button1")), Entry(QStringLiteral("TFancyButton"), QStringLiteral("Fancy1"))}),
         {"at Fancy1", "unknown class \"TFancyButton\""}},
        {"a good entry, then a bad value",
         entries({Entry(QStringLiteral("TButton"), QStringLiteral("Button1")),
                  Entry(QStringLiteral("TEdit"), QStringLiteral("Edit7"), {{QStringLiteral("Width"), QStringLiteral("wide")}})}),
         {"at Edit7.Width", "'wide' is not a valid integer value"}},
        {"two components of one name",
         entries({Entry(QStringLiteral("TButton"), QStringLiteral("Twin")), Entry(QStringLiteral("TEdit"), QStringLiteral("twin"))}),
         {"at twin", "two of the components are named twin"}},
        {"a reference among them to the wrong class",
         entries({Entry(QStringLiteral("TEdit"), QStringLiteral("Edit8")),
                  Entry(QStringLiteral("TButton"), QStringLiteral("Button9"), {{QStringLiteral("PopupMenu"), QStringLiteral("Edit8")}})}),
         {"at Button9.PopupMenu", "Edit8 is a TEdit, not a TPopupMenu"}},
        {"a renamed component's reference to itself of the wrong class",
         entries({Entry(QStringLiteral("TButton"), QStringLiteral("Button1"), {{QStringLiteral("PopupMenu"), QStringLiteral("Button1")}})}),
         {"at Button2.PopupMenu", "Button2 is a TButton, not a TPopupMenu"}},
        {"a label in a panel pointing at itself, and a reference out of the paste",
         entries({QJsonObject{{kKeyClass, QStringLiteral("TPanel")},
                              {kKeyName, QStringLiteral("Box")},
                              {kKeySubcomponents, QJsonArray{Entry(QStringLiteral("TLabel"), QStringLiteral("Label1"), {{QStringLiteral("FocusControl"), QStringLiteral("Label1")}})}}},
                  Entry(QStringLiteral("TEdit"), QStringLiteral("Edit1"), {{QStringLiteral("PopupMenu"), QStringLiteral("PopupMenu1")}})}),
         {"FocusControl", "is a TLabel, not a TWinControl"}},
        {"a class the palette does not offer", entries({Entry(QStringLiteral("TStretchHandle"), QStringLiteral("Handle1"))}), {"cannot be placed"}},
        {"a form", entries({Entry(QStringLiteral("TForm"), QStringLiteral("Form1"))}), {"cannot be placed"}},
        {"an entry that is no object", entries({QJsonValue(5)}), {"not a component entry"}},
    };
}

// Each bad clipboard gets one message through the modal seam naming the
// clipboard, and the design (its text, its selection, its modified mark)
// stays as it was.
TEST_F(ClipboardTest, WhatIsNoDesignGetsAMessageAndChangesNothing)
{
    auto* button = Place<TButton>(20, 20);
    button->SetCaption(QStringLiteral("OK"));
    auto* panel = Place<TPanel>(100, 100);
    panel->SetBounds(100, 100, 200, 120);
    Place<TEdit>(300, 20);
    Place<TPopupMenu>(400, 20);
    document->SetModified(false);
    const auto handler = Application->OnException;
    Application->OnException = nullptr;
    for (bool intoPanel : {false, true}) {
        if (intoPanel)
            Select(panel);
        else
            SelectNothing();
        for (const TBadClipboard& bad : BadClipboards()) {
            SCOPED_TRACE(std::string(bad.Name) + (intoPanel ? " (into a panel)" : ""));
            bad.Fill();
            const QByteArray before = DesignToText(designer);
            TControl* selected = designer->FHandles->GetChild(0);
            ScriptedModals modals;
            QStringList shown;
            modals.Then([&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w))
                    shown << box->text();
                return int(QMessageBox::Ok);
            });
            Paste();
            EXPECT_TRUE(modals.Done()) << "no message";
            ASSERT_EQ(shown.size(), 1);
            for (const char* part : bad.Expected)
                EXPECT_TRUE(shown.first().contains(QString::fromUtf8(part))) << shown.first().toStdString() << "\n  lacks: " << part;
            EXPECT_EQ(DesignToText(designer), before);
            EXPECT_FALSE(document->Modified());
            EXPECT_EQ(designer->FHandles->GetChild(0), selected);
            EXPECT_EQ(ModalDialogs().size(), 1);
            ModalDialogs().clear();
        }
    }
    Application->OnException = handler;
    // The program goes on: a good paste still works.
    SetClipboardText(GoodCopy());
    SelectNothing();
    Paste();
    ExpectNoErrors();
    EXPECT_NE(designer->FindComponent(QStringLiteral("Button2")), nullptr);
    EXPECT_NE(designer->FindComponent(QStringLiteral("Edit2")), nullptr);
}

// A value typed into the inspector and left without Enter is committed
// when the user goes to the project manager's menu, as its own change; a
// paste refused after that leaves the design as it then is.
TEST_F(ClipboardTest, AValueLeftTypedInTheInspectorIsCommittedBeforeARefusedPaste)
{
    SelectNothing();
    TfUnObjectInspector* oi = fUnObjectInspector;
    ASSERT_EQ(Inspected(), designer);
    ASSERT_NO_FATAL_FAILURE(OpenInspectorRow(QStringLiteral("Hint")));
    QTest::mouseClick(Parts(oi).eValue, Qt::LeftButton, {}, QPoint(4, Parts(oi).eValue->height() / 2));
    QTest::keyClicks(Parts(oi).eValue, QStringLiteral("$FF"));
    EXPECT_EQ(designer->Hint(), QString());

    pm->activateWindow();
    QApplication::setActiveWindow(pm);
    EXPECT_EQ(designer->Hint(), QStringLiteral("$FF"));

    SetClipboardText(Document({Entry(QStringLiteral("TButton"), QStringLiteral("Button1"), {{QStringLiteral("PopupMenu"), QStringLiteral("Button1")}})}));
    const QByteArray before = DesignToText(designer);
    const auto handler = Application->OnException;
    Application->OnException = nullptr;
    ScriptedModals modals;
    modals.Then([](QWidget*) { return int(QMessageBox::Ok); });
    Paste();
    Application->OnException = handler;
    EXPECT_TRUE(modals.Done()) << "no message";
    EXPECT_EQ(DesignToText(designer), before);
    EXPECT_EQ(designer->Hint(), QStringLiteral("$FF"));
    ModalDialogs().clear();
}

}  // namespace

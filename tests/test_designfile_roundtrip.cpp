// A design holding every palette class, with a value other than the
// class's default in every published property, written to a file and read
// back into a freshly started program: every property of every component,
// the places of the controls, the menu trees, the references, the events
// and the pictures come back the same, compared through the run-time type
// information.
#include "designfixture.h"
#include "variedvalues.h"

#include <QMenuBar>
#include <QPainter>
#include <functional>
#include <set>

namespace {

const TClassInfo* const kControlClasses[] = {
    TLabel::StaticClass(),    TEdit::StaticClass(),      TMemo::StaticClass(),     TButton::StaticClass(),
    TCheckBox::StaticClass(), TRadioButton::StaticClass(), TListBox::StaticClass(), TComboBox::StaticClass(),
    TScrollBar::StaticClass(), TGroupBox::StaticClass(),  TRadioGroup::StaticClass(), TPanel::StaticClass()};

class RoundTrip : public DesignFileTest {
protected:
    // Saves the design, starts the program afresh and opens what it wrote,
    // which must read without a complaint.
    void SaveAndReopen(const QString& file)
    {
        document->SaveTo(file);
        Stop();
        Start();
        document->Open(file);
        EXPECT_EQ(ReportedErrors(), QStringList());
    }

    // Every palette class twice: one on the form with every property varied,
    // one inside the first panel following its parent's colour and font.
    void BuildDesign()
    {
        std::map<const TClassInfo*, TControl*> first;
        int x = 8;
        for (const TClassInfo* cls : kControlClasses) {
            first[cls] = Add(cls, designer, x, 8 + (x % 3) * 40);
            x += 48;
        }
        auto* panel = static_cast<TPanel*>(first[TPanel::StaticClass()]);
        panel->SetBounds(20, 200, 640, 300);
        int y = 4;
        for (const TClassInfo* cls : kControlClasses) {
            TControl* c = Add(cls, panel, 4 + (y % 5) * 60, y);
            if (cls == TGroupBox::StaticClass())
                Add(TCheckBox::StaticClass(), static_cast<TWinControl*>(c), 8, 16);  // a third level
            y += 22;
        }
        mainMenu = Place<TMainMenu>(600, 8);
        popupMenu = Place<TPopupMenu>(600, 40);

        // Menu trees, three levels deep, with a separator and a picture.
        TMenuItem* file = Item(mainMenu->Items(), QStringLiteral("&File"));
        TMenuItem* open = Item(file, QStringLiteral("&Open..."));
        Item(file, QStringLiteral("-"));
        TMenuItem* exit = Item(file, QStringLiteral("E&xit"));
        TMenuItem* edit = Item(mainMenu->Items(), QStringLiteral("&Edit"));
        TMenuItem* special = Item(Item(edit, QStringLiteral("Paste &special")), QStringLiteral("As &text"));
        Item(popupMenu->Items(), QStringLiteral("&Cut"));
        Item(popupMenu->Items(), QStringLiteral("C&opy"));
        TBitmap glyph;
        glyph.SetImage(Pattern(16, qRgb(200, 0, 0), qRgb(0, 0, 200)));
        open->Bitmap()->Assign(&glyph);
        exit->SetMethodName(QStringLiteral("OnClick"), QStringLiteral("Exit1Click"));
        special->SetMethodName(QStringLiteral("OnClick"), QStringLiteral("PasteAsText"));

        // Lists.
        static_cast<TMemo*>(first[TMemo::StaticClass()])
            ->Lines()
            ->SetStrings({QStringLiteral("First line"), QStringLiteral("Second, with \"quotes\" and \\"), QString(),
                          QStringLiteral("Ünïcödé ✓ 漢字")});
        const QStringList greek{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
        static_cast<TListBox*>(first[TListBox::StaticClass()])->Items()->SetStrings(greek);
        static_cast<TComboBox*>(first[TComboBox::StaticClass()])->Items()->SetStrings(greek);
        static_cast<TRadioGroup*>(first[TRadioGroup::StaticClass()])
            ->Items()
            ->SetStrings({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});

        // Every published text varied, on the form's components and the form.
        std::vector<std::unique_ptr<TComponent>> defaults;
        const auto defaultsOf = [&](const TClassInfo* cls) {
            defaults.emplace_back(cls->Create(nullptr));
            return defaults.back().get();
        };
        for (const auto& [cls, control] : first)
            Vary(control, defaultsOf(cls), cls->ClassName, control->Name(), {});
        for (TComponent* c : designer->ComponentList())
            if (auto* item = dynamic_cast<TMenuItem*>(c))
                Vary(item, defaultsOf(TMenuItem::StaticClass()), QStringLiteral("TMenuItem"), item->Name(), {QStringLiteral("Caption")});
        Vary(mainMenu, defaultsOf(TMainMenu::StaticClass()), QStringLiteral("TMainMenu"), mainMenu->Name(), {});
        Vary(popupMenu, defaultsOf(TPopupMenu::StaticClass()), QStringLiteral("TPopupMenu"), popupMenu->Name(), {});
        // The controls inside the panel keep their place and follow the
        // panel's colour, which is not the default.
        for (int i = 0; i < panel->ControlCount(); ++i)
            if (TControl* c = panel->Controls(i); c->Owner() == designer && GetPropInfo(c, QStringLiteral("ParentColor")))
                SetPropValueText(c, QStringLiteral("ParentColor"), QStringLiteral("True"));
        Vary(designer, defaultsOf(TForm::StaticClass()), QStringLiteral("TfDesigner"), QStringLiteral("Form"), {});

        // References by name, resolved when read.
        for (const auto& [cls, control] : first)
            control->SetPopupMenu(popupMenu);
        static_cast<TLabel*>(first[TLabel::StaticClass()])->SetFocusControl(static_cast<TWinControl*>(first[TEdit::StaticClass()]));
        designer->SetMenu(mainMenu);
        designer->SetPopupMenu(popupMenu);
        designer->SetActiveControl(static_cast<TWinControl*>(first[TEdit::StaticClass()]));

        // Pictures: an icon of two sizes.
        designer->Icon()->SetImages({Pattern(16, qRgb(0, 128, 0), qRgb(255, 255, 0)), Pattern(32, qRgb(0, 0, 0), qRgb(255, 255, 255))});

        // Events by method name.
        first[TButton::StaticClass()]->SetMethodName(QStringLiteral("OnClick"), QStringLiteral("Button1Click"));
        first[TEdit::StaticClass()]->SetMethodName(QStringLiteral("OnChange"), QStringLiteral("Edit1Change"));
        first[TEdit::StaticClass()]->SetMethodName(QStringLiteral("OnKeyPress"), QStringLiteral("Edit1KeyPress"));
        popupMenu->SetMethodName(QStringLiteral("OnPopup"), QStringLiteral("PopupMenu1Popup"));
        designer->SetMethodName(QStringLiteral("OnCreate"), QStringLiteral("FormCreate"));

        // Which (class, property) the design varies.
        std::set<QString> covered, all;
        for (TComponent* c : designer->ComponentList()) {
            if (dynamic_cast<TUnSubComponent*>(c))
                continue;
            std::unique_ptr<TComponent> fresh(c->ClassInfo()->Create(nullptr));
            Cover(c, fresh.get(), c->ClassName(), covered, all);
        }
        std::unique_ptr<TComponent> freshForm(TForm::StaticClass()->Create(nullptr));
        Cover(designer, freshForm.get(), QStringLiteral("TfDesigner"), covered, all);
        for (const QString& key : all) {
            const QString cls = key.section(u'.', 0, 0), prop = key.section(u'.', -1);
            if (!covered.count(key) && !Listed(NotVaried(), cls, prop))
                ADD_FAILURE() << "the design gives no " << key.toStdString() << " a value of its own";
        }
    }

    TMainMenu* mainMenu = nullptr;
    TPopupMenu* popupMenu = nullptr;
};

TEST_F(RoundTrip, EveryPaletteClassAndPropertyComesBackAsWritten)
{
    BuildDesign();
    const TDump written = DumpDesign(designer);
    ASSERT_GT(written.size(), 1000u);
    const QString file = FilePath(QStringLiteral("every.fdesign"));
    document->SaveTo(file);
    ASSERT_EQ(ReportedErrors(), QStringList());
    const QByteArray text = ReadFile(file);

    // A program started afresh opens it.
    Stop();
    Start();
    document->Open(file);
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_EQ(document->FileName(), QFileInfo(file).absoluteFilePath());
    EXPECT_FALSE(document->Modified());
    ExpectSameDesign(written, DumpDesign(designer));
    // The menu bar shows the menu read; the designer's own state is kept.
    ASSERT_NE(designer->MenuBar(), nullptr);
    EXPECT_EQ(designer->MenuBar()->actions().size(), 2);
    EXPECT_TRUE(designer->IsDesigning());
    for (TComponent* c : designer->ComponentList())
        EXPECT_TRUE(c->IsDesigning()) << c->Name().toStdString();

    // Written again, the text is the same to the byte: nothing moves
    // between saves of an unchanged design, so files diff well.
    const QString again = FilePath(QStringLiteral("again.fdesign"));
    document->SaveTo(again);
    EXPECT_EQ(ReadFile(again), text);
}

TEST_F(RoundTrip, OpeningReplacesTheWholeDesignOnTheSurface)
{
    // Design B: a memo on a form with a caption of its own.
    auto* memo = Place<TMemo>(40, 40);
    memo->Lines()->SetStrings({QStringLiteral("B")});
    designer->SetCaption(QStringLiteral("Design B"));
    const TDump designB = DumpDesign(designer);
    const QString fileB = FilePath(QStringLiteral("b.fdesign"));
    document->SaveTo(fileB);

    // Design A grows from it: more controls, a menu bar, bindings, a
    // reference on the form, names counted higher.
    for (int i = 0; i < 5; ++i)
        Place<TButton>(200 + 10 * i, 200 + 10 * i);
    auto* menu = Place<TMainMenu>(500, 10);
    auto* item = new TMenuItem(designer);
    item->SetName(QStringLiteral("N1"));
    item->SetCaption(QStringLiteral("File"));
    menu->Items()->Add(item);
    designer->SetMenu(menu);
    designer->SetActiveControl(memo);
    designer->SetMethodName(QStringLiteral("OnShow"), QStringLiteral("FormShow"));
    designer->SetCaption(QStringLiteral("Design A"));
    designer->FHandles->Attach(memo);
    ASSERT_NE(designer->MenuBar(), nullptr);

    document->Open(fileB);
    EXPECT_EQ(ReportedErrors(), QStringList());
    ExpectSameDesign(designB, DumpDesign(designer));
    EXPECT_FALSE(designer->FHandles->Attached());
    EXPECT_EQ(fUnObjectInspector->Component(), designer);
    EXPECT_TRUE(designer->MenuBar() == nullptr || designer->MenuBar()->isHidden());
    // The names of design A are free again.
    EXPECT_EQ(UniqueComponentName(QStringLiteral("TButton"), designer), QStringLiteral("Button1"));
}

TEST_F(RoundTrip, TheTextReadsAsTheDesign)
{
    // A small design, to see the format itself.
    auto* button = Place<TButton>(16, 24);
    button->SetCaption(QStringLiteral("OK"));
    button->SetMethodName(QStringLiteral("OnClick"), QStringLiteral("Button1Click"));
    auto* menu = Place<TPopupMenu>(200, 10);
    button->SetPopupMenu(menu);
    const QJsonObject document = DesignFile::WriteDesign(designer);
    EXPECT_EQ(document.value(QStringLiteral("format")).toString(), QStringLiteral("formdesigner-design"));
    EXPECT_EQ(document.value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
    const QJsonObject form = document.value(QStringLiteral("window")).toObject();
    EXPECT_EQ(form.value(QStringLiteral("class")).toString(), QStringLiteral("TfDesigner"));
    EXPECT_EQ(form.value(QStringLiteral("name")).toString(), QStringLiteral("fDesigner"));
    const QJsonArray subs = form.value(QStringLiteral("subcomponents")).toArray();
    ASSERT_EQ(subs.size(), 2);
    const QJsonObject b = subs[0].toObject();
    EXPECT_EQ(b.value(QStringLiteral("class")).toString(), QStringLiteral("TButton"));
    EXPECT_EQ(b.value(QStringLiteral("name")).toString(), QStringLiteral("Button1"));
    const QJsonObject props = b.value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(props.value(QStringLiteral("Caption")).toString(), QStringLiteral("OK"));
    EXPECT_EQ(props.value(QStringLiteral("Left")).toString(), QStringLiteral("16"));
    EXPECT_EQ(props.value(QStringLiteral("PopupMenu")).toString(), QStringLiteral("PopupMenu1"));
    EXPECT_EQ(props.value(QStringLiteral("Cursor")).toString(), QStringLiteral("crDefault"));
    EXPECT_TRUE(props.value(QStringLiteral("Font")).isObject());
    EXPECT_FALSE(props.contains(QStringLiteral("Name")));
    EXPECT_FALSE(props.contains(QStringLiteral("OnClick")));
    EXPECT_EQ(b.value(QStringLiteral("events")).toObject().value(QStringLiteral("OnClick")).toString(), QStringLiteral("Button1Click"));
    const QJsonObject m = subs[1].toObject();
    EXPECT_EQ(m.value(QStringLiteral("class")).toString(), QStringLiteral("TPopupMenu"));
    EXPECT_EQ(m.value(QStringLiteral("panel")).toObject().value(QStringLiteral("Left")).toString(), QStringLiteral("200"));
    const QJsonObject formProps = form.value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(formProps.value(QStringLiteral("Color")).toString(), QStringLiteral("clBtnFace"));
    EXPECT_TRUE(formProps.value(QStringLiteral("Icon")).toObject().value(QStringLiteral("png")).isArray());
}

TEST_F(RoundTrip, AFontKeepsItsTypefaceNameWhileAComponentsNameHeadsItsEntry)
{
    // The name of a typeface is a property like any other; only a
    // component's own name is the entry's "name".
    auto* label = Place<TLabel>(16, 24);
    label->Font()->SetName(QStringLiteral("DejaVu Serif"));
    designer->Font()->SetName(QStringLiteral("DejaVu Sans Mono"));
    const QJsonObject form = DesignFile::WriteDesign(designer).value(QStringLiteral("window")).toObject();
    const QJsonObject entry = form.value(QStringLiteral("subcomponents")).toArray().first().toObject();
    EXPECT_FALSE(entry.value(QStringLiteral("properties")).toObject().contains(QStringLiteral("Name")));
    EXPECT_EQ(entry.value(QStringLiteral("properties")).toObject().value(QStringLiteral("Font")).toObject().value(QStringLiteral("Name")).toString(),
              QStringLiteral("DejaVu Serif"));
    const TDump before = DumpDesign(designer);
    const QString file = FilePath(QStringLiteral("fonts.fdesign"));
    SaveAndReopen(file);
    ExpectSameDesign(before, DumpDesign(designer));
    EXPECT_EQ(dynamic_cast<TLabel*>(designer->FindComponent(QStringLiteral("Label1")))->Font()->Name(), QStringLiteral("DejaVu Serif"));
}

TEST_F(RoundTrip, AControlPlacedOnANonVisualComponentsPanelComesBackThere)
{
    // Every windowed control under the click takes the new control, the
    // panel of a pop-up menu too; a reference to it must reopen.
    auto* popup = Place<TPopupMenu>(40, 40);
    TControl* panel = nullptr;
    for (int i = 0; i < designer->ControlCount(); ++i)
        if (auto* p = dynamic_cast<TUnSubComponent*>(designer->Controls(i)); p && p->FPlacedComponent == popup)
            panel = p;
    ASSERT_NE(panel, nullptr);
    auto* inner = Place<TPanel>(45, 45);
    ASSERT_EQ(inner->Parent(), panel);
    designer->SetActiveControl(inner);
    const TDump before = DumpDesign(designer);
    const QByteArray written = DesignFile::DesignToText(designer);
    const QString file = FilePath(QStringLiteral("onpanel.fdesign"));
    SaveAndReopen(file);
    ExpectSameDesign(before, DumpDesign(designer));
    EXPECT_EQ(DesignFile::DesignToText(designer), written);
    auto* reopened = dynamic_cast<TPanel*>(designer->FindComponent(QStringLiteral("Panel1")));
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(dynamic_cast<TUnSubComponent*>(reopened->Parent()), nullptr);
    EXPECT_EQ(designer->ActiveControl(), reopened);
}

TEST_F(RoundTrip, ASetOfComponentsReadsIntoFreshComponents)
{
    // What the clipboard and the undo history will use: a subtree written
    // and read back under a scratch owner, the design untouched.
    auto* panel = Place<TPanel>(10, 10);
    panel->SetBounds(10, 10, 200, 150);
    auto* inner = Place<TButton>(30, 30);
    ASSERT_EQ(inner->Parent(), panel);
    inner->SetCaption(QStringLiteral("Inner"));
    const TDump before = DumpDesign(designer);
    const QJsonArray entries = DesignFile::WriteComponents({panel}, designer);
    TDesignReader reader(QStringLiteral("the clipboard"));
    reader.ReadComponents(entries, QSize(400, 300));
    ASSERT_EQ(reader.Container()->ControlCount(), 1);
    auto* copy = dynamic_cast<TPanel*>(reader.Container()->Controls(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), QStringLiteral("Panel1"));
    EXPECT_EQ(copy->Owner(), reader.Owner());
    ASSERT_EQ(copy->ControlCount(), 1);
    EXPECT_EQ(copy->Controls(0)->Caption(), QStringLiteral("Inner"));
    EXPECT_EQ(copy->BoundsRect(), panel->BoundsRect());
    ExpectSameDesign(before, DumpDesign(designer));
}

}  // namespace

namespace {

// A scroll bar's Increment keeps the low 16 bits of what its editor was
// given (70000 keeps 4464, 65536 keeps 0): values outside the type's range
// of 1..32767 that the design holds all the same. Saved, they reopen.
TEST_F(DesignFileTest, AnIncrementOutsideItsRangeThatTheDesignHoldsReopens)
{
    const QString path = FilePath(QStringLiteral("increment.fdesign"));
    for (const int increment : {0, -1, -32768, 1, 32767}) {
        SCOPED_TRACE(increment);
        designer->HorzScrollBar()->SetIncrement(increment);
        document->SaveTo(path);
        const QByteArray written = DesignFile::DesignToText(designer);
        designer->HorzScrollBar()->SetIncrement(8);
        ReportedErrors().clear();
        Guard([&] { document->Open(path); });
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
        EXPECT_EQ(designer->HorzScrollBar()->Increment(), increment);
        EXPECT_TRUE(DesignFile::DesignToText(designer) == written) << "the design reads as written";
    }
    // Beyond what the property can hold at all, a file is damaged.
    QByteArray text = ReadFile(path);
    text.replace("\"Increment\": \"32767\"", "\"Increment\": \"40000\"");
    WriteFile(path, text);
    ReportedErrors().clear();
    Guard([&] { document->Open(path); });
    ASSERT_EQ(ReportedErrors().size(), 1);
    EXPECT_TRUE(ReportedErrors().first().contains(QStringLiteral("HorzScrollBar.Increment"))) << ReportedErrors().first().toStdString();
}

}  // namespace

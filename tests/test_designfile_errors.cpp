// Bad design files: each is answered by one message that names the file
// and the place in it (the component and the property), and the design on
// the surface, its file name and its modified mark stay as they were. A
// newer minor version's unknown properties are skipped with a warning.
#include "designfixture.h"

#include "scriptedmodals.h"

#include <QFileDialog>
#include <QJsonDocument>
#include <functional>

namespace {

using TEdit = std::function<void(QJsonObject& document)>;

// Changes the entry at a path of subcomponent indexes below the form.
void ChangeEntry(QJsonObject& document, const std::vector<int>& path, const std::function<void(QJsonObject&)>& change)
{
    // Walks down one subcomponent index per level and runs the change at the end of the path, so
    // an empty path changes the form itself. For the path {1, 0}, the walk goes from the form to
    // subcomponents[1] (Panel1) and then to its subcomponents[0] (Button1).
    std::function<void(QJsonObject&, size_t)> walk = [&](QJsonObject& entry, size_t depth) {
        if (depth == path.size()) {
            change(entry);
            return;
        }
        // QJsonValue::toArray and toObject hand back copies, so each level edits its own copy and
        // writes it back into its parent on the way up.
        QJsonArray subs = entry.value(QStringLiteral("subcomponents")).toArray();
        // An index past the end is reported as a non-fatal test failure and nothing below that
        // level changes. The levels above still write back their unchanged copies.
        if (path[depth] >= subs.size()) {
            ADD_FAILURE() << "no subcomponent " << path[depth];
            return;
        }
        QJsonObject child = subs[path[depth]].toObject();
        walk(child, depth + 1);
        // The child is written back only after the deeper levels have stored their changes in it.
        // Without this, the change would stay in a copy that nothing keeps.
        subs[path[depth]] = child;
        entry.insert(QStringLiteral("subcomponents"), subs);
    };
    // The walk starts at the "window" entry, which holds the form, and not at the document's top
    // level.
    QJsonObject window = document.value(QStringLiteral("window")).toObject();
    walk(window, 0);
    // Puts the changed copy of the form back into the document, which completes the copy-out and
    // write-back chain.
    document.insert(QStringLiteral("window"), window);
}

// Sets or replaces one entry under "properties" and creates that object when the entry has none
// yet.
void SetProperty(QJsonObject& entry, const QString& name, const QJsonValue& value)
{
    QJsonObject props = entry.value(QStringLiteral("properties")).toObject();
    props.insert(name, value);
    entry.insert(QStringLiteral("properties"), props);
}

// Sets one field of an object-valued property, such as Font.Height. Both the property object and
// the "properties" object are created when they are missing.
void SetNested(QJsonObject& entry, const QString& object, const QString& name, const QJsonValue& value)
{
    QJsonObject props = entry.value(QStringLiteral("properties")).toObject();
    QJsonObject nested = props.value(object).toObject();
    nested.insert(name, value);
    props.insert(object, nested);
    entry.insert(QStringLiteral("properties"), props);
}

// Appends a child entry after any existing subcomponents, so the child comes last in the reading
// order.
void AddEntry(QJsonObject& entry, const QJsonObject& child)
{
    QJsonArray subs = entry.value(QStringLiteral("subcomponents")).toArray();
    subs.append(child);
    entry.insert(QStringLiteral("subcomponents"), subs);
}

// A bare entry with only a class and a name, and no properties, events or subcomponents.
QJsonObject Entry(const QString& cls, const QString& name)
{
    return QJsonObject{{QStringLiteral("class"), cls}, {QStringLiteral("name"), name}};
}

// The design the bad files are made from: the form holds Label1, Panel1
// (holding Button1) and PopupMenu1 (holding N1), in that order (the
// controls without a window come first).
struct TBadCase {
    // Shown through SCOPED_TRACE, so a failure names the case it came from.
    const char* Name;
    // Either a change of the good design, or a whole text.
    TEdit Change;
    // Written as the file only when Change is empty. Otherwise the text is built from the changed
    // good design.
    QByteArray Text;
    // Each part must appear somewhere in the single reported message; the order of the parts is
    // not checked.
    std::vector<const char*> Expected;  // parts of the one message
};

// Builds from the inside out: the deepest panel first, each one then wrapped in its parent. For
// Chain(3), Deep3 goes inside Deep2, Deep2 inside Deep1, and Deep1 inside the form.
QByteArray Chain(int depth)
{
    // Panels inside panels, depth deep.
    QJsonObject inner = Entry(QStringLiteral("TPanel"), QStringLiteral("Deep%1").arg(depth));
    // The loop runs depth - 1 times, so the chain holds exactly depth panels below the form.
    for (int i = depth - 1; i >= 1; --i) {
        QJsonObject outer = Entry(QStringLiteral("TPanel"), QStringLiteral("Deep%1").arg(i));
        outer.insert(QStringLiteral("subcomponents"), QJsonArray{inner});
        inner = outer;
    }
    QJsonObject window = Entry(QStringLiteral("TfDesigner"), QStringLiteral("fDesigner"));
    window.insert(QStringLiteral("subcomponents"), QJsonArray{inner});
    // Compact output keeps the deep chain small. The format name and version are the ones the
    // reader accepts, so nesting is the only thing wrong.
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("formdesigner-design")},
                                     {QStringLiteral("version"), QStringLiteral("1.0")},
                                     {QStringLiteral("window"), window}})
        .toJson(QJsonDocument::Compact);
}

// Written as raw text and not through QJsonObject, which keeps building 100001 entries cheap. Each
// entry is a TButton named B1, B2 and so on up to Bcount.
QByteArray Crowd(int count)
{
    // Built as text: a hundred thousand entries without properties.
    QByteArray text = R"({"format":"formdesigner-design","version":"1.0","window":{"class":"TfDesigner","name":"fDesigner","subcomponents":[)";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            text += ',';
        // A comma goes before every entry except the first, so for count 2 the list reads
        // {..B1},{..B2}.
        text += R"({"class":"TButton","name":"B)" + QByteArray::number(i) + R"("})";
    }
    // Closes the subcomponents array, the form object and the document object, in that order.
    return text + "]}}";
}

// The key under a picture property whose array holds base64 strings, as the writer produces it for
// the form's Icon.
const QString kPng = QStringLiteral("png");

// Each case breaks one thing in the good design, or replaces the whole text. The rest stays valid,
// so the one message must come from that breakage. Appended entries follow Label1, Panel1 and
// PopupMenu1, so an added entry is the form's fourth subcomponent, and for an invalid name the
// expected text refers to it by that place.
std::vector<TBadCase> BadCases()
{
    return {
        {"not JSON", {}, "This is a letter, not a design.\n", {"at line 1, column 2", "not a design file"}},
        {"empty", {}, "", {"not a design file"}},
        {"JSON but another format", {}, R"({"format": "something-else", "window": {}})", {"not a design file", "formdesigner-design"}},
        {"a JSON list", {}, "[1, 2, 3]", {"not a design file"}},
        {"newer major version", [](QJsonObject& d) { d.insert(QStringLiteral("version"), QStringLiteral("2.0")); }, {},
         {"format version 2.0", "reads 1.x"}},
        {"no version", [](QJsonObject& d) { d.remove(QStringLiteral("version")); }, {}, {"\"version\"", "not a format version"}},
        {"no form", [](QJsonObject& d) { d.remove(QStringLiteral("window")); }, {}, {"holds no form"}},
        {"unknown class", [](QJsonObject& d) { ChangeEntry(d, {1, 0}, [](QJsonObject& e) { e.insert(QStringLiteral("class"), QStringLiteral("TFancyButton")); }); },
         {}, {"at Button1", "unknown class \"TFancyButton\""}},
        {"form of a class that is no form",
         [](QJsonObject& d) { ChangeEntry(d, {}, [](QJsonObject& e) { e.insert(QStringLiteral("class"), QStringLiteral("TButton")); }); },
         {}, {"at fDesigner", "\"TButton\" is not a form class"}},
        {"unknown property", [](QJsonObject& d) { ChangeEntry(d, {1, 0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Colour"), QStringLiteral("clRed")); }); },
         {}, {"at Button1.Colour", "TButton has no property \"Colour\""}},
        {"unknown nested property",
         [](QJsonObject& d) { ChangeEntry(d, {0}, [](QJsonObject& e) { SetNested(e, QStringLiteral("Font"), QStringLiteral("Weight"), QStringLiteral("bold")); }); },
         {}, {"at Label1.Font.Weight", "TFont has no property \"Weight\""}},
        {"the name among the properties",
         [](QJsonObject& d) { ChangeEntry(d, {0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Name"), QStringLiteral("Other")); }); },
         {}, {"at Label1.Name", "not a property a design sets"}},
        {"an integer the setter refuses",
         [](QJsonObject& d) { ChangeEntry(d, {1, 0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Width"), QStringLiteral("wide")); }); },
         {}, {"at Button1.Width", "'wide' is not a valid integer value"}},
        {"an enumeration member that is none",
         [](QJsonObject& d) { ChangeEntry(d, {1}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Align"), QStringLiteral("alEverywhere")); }); },
         {}, {"at Panel1.Align", "alEverywhere"}},
        {"a nested value the setter refuses",
         [](QJsonObject& d) { ChangeEntry(d, {1, 0}, [](QJsonObject& e) { SetNested(e, QStringLiteral("Font"), QStringLiteral("Height"), QStringLiteral("tall")); }); },
         {}, {"at Button1.Font.Height", "'tall' is not a valid integer value"}},
        {"a value out of its type's range",
         [](QJsonObject& d) { ChangeEntry(d, {0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Cursor"), QStringLiteral("40000")); }); },
         {}, {"at Label1.Cursor", "40000 is not within the valid range"}},
        {"a number where a text belongs",
         [](QJsonObject& d) { ChangeEntry(d, {1, 0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Caption"), 5); }); },
         {}, {"at Button1.Caption", "not a text"}},
        {"absurd size",
         [](QJsonObject& d) { ChangeEntry(d, {1, 0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Width"), QStringLiteral("100000000")); }); },
         {}, {"at Button1.Width", "100000000 is not within the range"}},
        {"absurd form size",
         [](QJsonObject& d) { ChangeEntry(d, {}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("ClientHeight"), QStringLiteral("-5")); }); },
         {}, {"at fDesigner.ClientHeight", "-5 is not within the range"}},
        {"duplicate names, another letter case",
         [](QJsonObject& d) { ChangeEntry(d, {}, [](QJsonObject& e) { AddEntry(e, Entry(QStringLiteral("TEdit"), QStringLiteral("button1"))); }); },
         {}, {"at button1", "A component named button1 already exists"}},
        {"a container inside itself (a cycle)",
         [](QJsonObject& d) { ChangeEntry(d, {1}, [](QJsonObject& e) { AddEntry(e, Entry(QStringLiteral("TPanel"), QStringLiteral("Panel1"))); }); },
         {}, {"at Panel1", "already exists"}},
        {"an invalid name",
         [](QJsonObject& d) { ChangeEntry(d, {}, [](QJsonObject& e) { AddEntry(e, Entry(QStringLiteral("TEdit"), QStringLiteral("1st edit"))); }); },
         {}, {"subcomponent 4", "\"1st edit\" is not a valid component name"}},
        {"a reference to a missing component",
         [](QJsonObject& d) { ChangeEntry(d, {0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("FocusControl"), QStringLiteral("Edit9")); }); },
         {}, {"at Label1.FocusControl", "no component is named \"Edit9\""}},
        {"a reference to a component of another class",
         [](QJsonObject& d) { ChangeEntry(d, {1, 0}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("PopupMenu"), QStringLiteral("Panel1")); }); },
         {}, {"at Button1.PopupMenu", "Panel1 is a TPanel, not a TPopupMenu"}},
        {"a form's reference to a missing menu",
         [](QJsonObject& d) { ChangeEntry(d, {}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Menu"), QStringLiteral("MainMenu7")); }); },
         {}, {"at fDesigner.Menu", "no component is named \"MainMenu7\""}},
        {"a non-visual component inside a control",
         [](QJsonObject& d) { ChangeEntry(d, {1}, [](QJsonObject& e) { AddEntry(e, Entry(QStringLiteral("TMainMenu"), QStringLiteral("MainMenu1"))); }); },
         {}, {"at MainMenu1", "lies on the form"}},
        {"a menu item outside a menu",
         [](QJsonObject& d) { ChangeEntry(d, {}, [](QJsonObject& e) { AddEntry(e, Entry(QStringLiteral("TMenuItem"), QStringLiteral("N9"))); }); },
         {}, {"at N9", "belongs in a menu"}},
        {"a control among a menu's items",
         [](QJsonObject& d) {
             // Items is given as a property whose array holds a control entry, to test how entries
             // under a menu's items are checked.
             ChangeEntry(d, {2}, [](QJsonObject& e) {
                 SetProperty(e, QStringLiteral("Items"), QJsonArray{Entry(QStringLiteral("TButton"), QStringLiteral("Button7"))});
             });
         },
         {}, {"at Button7", "a menu holds menu items"}},
        {"a class no design holds",
         [](QJsonObject& d) { ChangeEntry(d, {}, [](QJsonObject& e) { AddEntry(e, Entry(QStringLiteral("TStretchHandle"), QStringLiteral("Handle1"))); }); },
         {}, {"at Handle1", "cannot be placed"}},
        {"a control inside a label",
         [](QJsonObject& d) { ChangeEntry(d, {0}, [](QJsonObject& e) { AddEntry(e, Entry(QStringLiteral("TButton"), QStringLiteral("Button8"))); }); },
         {}, {"at Label1", "holds no other components"}},
        {"a picture that is not base64",
         [](QJsonObject& d) {
             // The characters given are not base64 at all, so the picture fails before any image
             // decoding starts.
             ChangeEntry(d, {}, [](QJsonObject& e) { SetProperty(e, QStringLiteral("Icon"), QJsonObject{{kPng, QJsonArray{QStringLiteral("%%%")}}}); });
         },
         {}, {"at fDesigner.Icon", "not base64"}},
        {"a picture that is not PNG",
         [](QJsonObject& d) {
             ChangeEntry(d, {}, [](QJsonObject& e) {
                 // Valid base64 whose decoded bytes do not start as PNG data, so this case fails
                 // at the next check after the base64 one.
                 SetProperty(e, QStringLiteral("Icon"), QJsonObject{{kPng, QJsonArray{QString::fromLatin1(QByteArray("GIF89a....").toBase64())}}});
             });
         },
         {}, {"at fDesigner.Icon", "not PNG data"}},
        {"a PNG cut short",
         [](QJsonObject& d) {
             ChangeEntry(d, {}, [](QJsonObject& e) {
                 // The length of 20 is passed explicitly so that the zero bytes inside the literal
                 // are kept. Without it, the array would end at the first zero byte.
                 const QByteArray cut = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
                 SetProperty(e, QStringLiteral("Icon"), QJsonObject{{kPng, QJsonArray{QString::fromLatin1(cut.toBase64())}}});
             });
         },
         {}, {"at fDesigner.Icon", "cannot be read"}},
        {"an event bound to something that is no method name",
         [](QJsonObject& d) {
             // Event bindings sit in their own "events" object beside "properties", keyed by event
             // name.
             ChangeEntry(d, {1, 0}, [](QJsonObject& e) {
                 e.insert(QStringLiteral("events"), QJsonObject{{QStringLiteral("OnClick"), QStringLiteral("do it now")}});
             });
         },
         {}, {"at Button1.OnClick", "\"do it now\" is not a method name"}},
        {"an event the class has not",
         [](QJsonObject& d) {
             // A syntactically valid method name bound to an event that TButton lacks, so only the
             // event name is at fault.
             ChangeEntry(d, {1, 0}, [](QJsonObject& e) { e.insert(QStringLiteral("events"), QJsonObject{{QStringLiteral("OnFly"), QStringLiteral("Fly")}}); });
         },
         {}, {"at Button1.OnFly", "TButton has no event \"OnFly\""}},
        {"components nested too deep", {}, Chain(101), {"nested more than 100 deep"}},
        {"millions of components", {}, Crowd(100001), {"more than 100000 components"}},
    };
}

// Shares the good design between the tests. Each test places it on the designer surface through
// the fixture.
class BadFiles : public DesignFileTest {
protected:
    // The design the bad files start from.
    QByteArray GoodDesign()
    {
        // The panel is enlarged after placing so that the button placed at (20, 20) lands inside
        // it. The check that follows confirms the button's parent is the panel.
        auto* panel = Place<TPanel>(10, 10);
        panel->SetBounds(10, 10, 200, 120);
        auto* button = Place<TButton>(20, 20);
        EXPECT_EQ(button->Parent(), panel);
        auto* label = Place<TLabel>(300, 10);
        auto* menu = Place<TPopupMenu>(400, 10);
        // The item is owned by the designer but sits in the pop-up menu's item tree, giving the
        // nested entry N1 under PopupMenu1.
        auto* item = new TMenuItem(designer);
        item->SetName(QStringLiteral("N1"));
        menu->Items()->Add(item);
        button->SetPopupMenu(menu);
        (void)label;
        // The design is read back from text. The tests then parse it into JSON or cut it up to
        // make broken files.
        return DesignFile::DesignToText(designer);
    }
};

TEST_F(BadFiles, EachGetsOneMessageNamingTheFileAndThePlaceAndTheDesignStays)
{
    // The good design is kept as JSON, so every case can copy it and change one thing.
    const QJsonObject good = QJsonDocument::fromJson(GoodDesign()).object();
    ASSERT_FALSE(good.isEmpty());
    // The design the user has now: something else, with changes.
    while (designer->ControlCount() > 0 && designer->Controls(0)->Owner() == designer)
        designer->DeleteControl(designer->Controls(0));
    // The surface must be empty before the different current design is placed, or parts of the
    // good design would leak into the "before" dump.
    ASSERT_EQ(designer->ComponentCount(), 0);
    auto* kept = Place<TMemo>(50, 60);
    kept->Lines()->SetStrings({QStringLiteral("Kept")});
    const QString current = FilePath(QStringLiteral("current.fdesign"));
    // Saving sets the document's file name to current.fdesign. The later edit and the modified
    // flag then make a state that a failed open must not disturb.
    document->SaveTo(current);
    kept->SetLeft(70);
    document->SetModified(true);
    // Every case compares the design against this one dump. A failed open that leaves even part of
    // the bad design behind is therefore caught.
    const TDump before = DumpDesign(designer);

    // Each case runs on the same document without resetting it. Anything one case breaks therefore
    // also shows up in the checks of the cases after it.
    for (const TBadCase& bad : BadCases()) {
        SCOPED_TRACE(bad.Name);
        QByteArray text = bad.Text;
        if (bad.Change) {
            QJsonObject changed = good;
            bad.Change(changed);
            // Indented JSON output, so that parse positions in messages refer to a multi-line
            // text.
            text = QJsonDocument(changed).toJson();
        }
        const QString path = FilePath(QStringLiteral("bad.fdesign"));
        WriteFile(path, text);
        // Clearing the errors first makes the size check count only this case's messages.
        ReportedErrors().clear();
        Guard([&] { document->Open(path); });
        // The join puts every message on the failure line when there are none or more than one.
        ASSERT_EQ(ReportedErrors().size(), 1) << ReportedErrors().join(QStringLiteral(" | ")).toStdString();
        const QString message = ReportedErrors().first();
        // Paths in messages use the platform's separators, so the expected path is converted the
        // same way.
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        for (const char* part : bad.Expected)
            EXPECT_TRUE(message.contains(QString::fromUtf8(part))) << message.toStdString() << "\n  lacks: " << part;
        ExpectSameDesign(before, DumpDesign(designer));
        EXPECT_EQ(document->FileName(), QFileInfo(current).absoluteFilePath());
        EXPECT_TRUE(document->Modified());
        // The status text is the current file name followed by " *" for the modified mark, and it
        // must survive a failed open unchanged.
        EXPECT_EQ(StatusText(), QStringLiteral("current.fdesign *"));
    }
}

TEST_F(BadFiles, AFileThatCannotBeReadIsReportedByName)
{
    const QString missing = FilePath(QStringLiteral("missing.fdesign"));
    Guard([&] { document->Open(missing); });
    ASSERT_EQ(ReportedErrors().size(), 1);
    EXPECT_TRUE(ReportedErrors().first().startsWith(QStringLiteral("Cannot open the design \"%1\"").arg(QDir::toNativeSeparators(missing))));
    // No earlier file was open in this test, so the file name stays empty after the failed open.
    EXPECT_TRUE(document->FileName().isEmpty());
}

// Runs the real menu action: a file dialog picks the file, and the program's own error path shows
// the message in a box.
TEST_F(BadFiles, FileOpenThroughTheMenuShowsTheMessageAndKeepsTheDesign)
{
    const QByteArray good = GoodDesign();
    const TDump before = DumpDesign(designer);
    const QString path = FilePath(QStringLiteral("truncated.fdesign"));
    // The first half of valid JSON is a parse error. The check on the "line " text below relies on
    // this.
    WriteFile(path, good.left(good.size() / 2));
    document->SetModified(false);
    ScriptedModals modals;
    // Modals are answered in order. A widget that is not a file dialog gets 0, while the dialog
    // gets its mode and first filter checked, then the file chosen and accepted.
    modals.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return 0;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->nameFilters().first(), QStringLiteral("Form designs (*.fdesign)"));
        dialog->selectFile(path);
        return int(QDialog::Accepted);
    });
    QString shown;
    // Records the text of the message box, then closes it with OK.
    modals.Then([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            shown = box->text();
        return int(QMessageBox::Ok);
    });
    // The test's own handler collects the message; the program's shows it
    // in a message box through the same seam.
    const auto handler = Application->OnException;
    // With the test's handler removed, the error reaches the program's own handler, which shows
    // the message box. The handler is put back right after the action.
    Application->OnException = nullptr;
    pm->aOpen->trigger();
    Application->OnException = handler;
    // Done confirms both scripted modals were used, so the dialog and the message box both
    // appeared.
    EXPECT_TRUE(modals.Done());
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(path))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("line "))) << shown.toStdString();
    ExpectSameDesign(before, DumpDesign(designer));
    EXPECT_TRUE(document->FileName().isEmpty());
}

// A minor version above 1.0 with unknown keys at three levels: the document, a property and a
// field inside Font.
TEST_F(BadFiles, ANewerMinorVersionsUnknownPropertiesAreSkippedWithAWarning)
{
    QJsonObject doc = QJsonDocument::fromJson(GoodDesign()).object();
    const TDump written = DumpDesign(designer);
    doc.insert(QStringLiteral("version"), QStringLiteral("1.7"));
    // An unknown key at the top of the document, beside format, version and window.
    doc.insert(QStringLiteral("thumbnail"), QStringLiteral("..."));
    ChangeEntry(doc, {1, 0}, [](QJsonObject& e) {
        SetProperty(e, QStringLiteral("Glow"), QStringLiteral("soft"));
        SetNested(e, QStringLiteral("Font"), QStringLiteral("Kerning"), QStringLiteral("True"));
    });
    const QString path = FilePath(QStringLiteral("newer.fdesign"));
    WriteFile(path, QJsonDocument(doc).toJson());
    // The program is restarted so the design read is not already on the surface. What appears
    // afterwards comes only from the file.
    Stop();
    Start();
    ScriptedModals modals;
    QString warning;
    modals.Then([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            warning = box->text();
        return int(QMessageBox::Ok);
    });
    document->Open(path);
    EXPECT_TRUE(modals.Done());
    // Unknown properties in a newer minor version are not errors. The only report is the warning
    // box captured above.
    EXPECT_EQ(ReportedErrors(), QStringList());
    EXPECT_TRUE(warning.contains(QStringLiteral("newer version"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("Button1.Glow"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("Button1.Font.Kerning"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("thumbnail"))) << warning.toStdString();
    // Skipping the unknown keys leaves exactly the design that was written before they were added.
    ExpectSameDesign(written, DumpDesign(designer));
    EXPECT_EQ(document->FileName(), QFileInfo(path).absoluteFilePath());
}

}  // namespace

namespace {

// The seeds of the reader's fuzz target: the good ones read, the bad ones
// are refused with the message, nothing else. (The program running, its
// classes are known.)
TEST_F(DesignFileTest, TheReadersFuzzSeedsReadOrAreRefused)
{
    // The seed folder is found relative to the test's source folder, so it does not depend on the
    // working directory.
    const QDir seeds(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../fuzz/corpus/fuzz_design_reader"));
    const QStringList good{QStringLiteral("small"), QStringLiteral("icon"), QStringLiteral("newer-minor")};
    const QStringList names = seeds.entryList(QDir::Files);
    // At least six seeds, so that besides the three good ones at least three are refused.
    ASSERT_GE(names.size(), 6);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The reader is named after the seed file, the name its messages would carry.
        TDesignReader reader(name);
        if (good.contains(name)) {
            EXPECT_NO_THROW(reader.ReadDesign(file.readAll()));
            // Each good seed holds a component named N2, which proves the read built components
            // and did more than accept the text.
            EXPECT_NE(reader.Owner()->FindComponent(QStringLiteral("N2")), nullptr);
        } else {
            // A refused seed throws the design-file error and leaves the reader without an owner,
            // so no half-read design remains.
            EXPECT_THROW(reader.ReadDesign(file.readAll()), EDesignFileError);
            EXPECT_EQ(reader.Owner(), nullptr);
        }
    }
}

}  // namespace

// File ▸ Export as Qt Designer form: a design holding every palette class,
// exported, compiled with Qt's uic and loaded with QUiLoader, compared
// control by control with the design (class, name, place, texts, items,
// fonts, state, tool tips, the menu bar's menus and actions); the list of
// what was left out; a write that fails; and the command through the
// project manager with its file dialog scripted.
#include "designfixture.h"

#include "designer/UnUiExport.h"
#include "platform/menus.h"
#include "scriptedmodals.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QUiLoader>

#include <functional>
#include <memory>
#include <set>
#include <unistd.h>

namespace {

// Sets a property, or one of a nested object's ("Constraints.MinWidth").
void Set(TObject* object, const char* prop, const QString& text)
{
    // The path is split on dots, so "Constraints.MinWidth" gives two parts: the first names a
    // nested object and the last names the property that is set on it.
    const QStringList path = QString::fromLatin1(prop).split(u'.');
    // The loop stops one part short of the end. Each earlier part is read as an object property,
    // and that object is where the next part is looked up.
    for (qsizetype i = 0; i + 1 < path.size(); ++i)
        object = GetObjectProp(object, GetPropInfo(object, path[i]));
    const TPropInfo* info = GetPropInfo(object, path.last());
    // ASSERT_NE in a void helper returns from Set only. A property name that does not resolve
    // fails the test, but the calling code goes on with its next step.
    ASSERT_NE(info, nullptr) << prop;
    // The value is given as text, so enumeration names such as "taRightJustify", "True"/"False"
    // and plain numbers are all written the same way.
    DesignFile::SetPropertyText(object, info, text);
}

// Pairs are applied in list order, one Set call each. Every text is read as UTF-8 so that
// non-Latin captions survive.
void SetAll(TObject* object, std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [prop, text] : values)
        Set(object, prop, QString::fromUtf8(text));
}

void SetStrings(TObject* object, const char* prop, const QStringList& lines)
{
    // The property must hold a TStrings object. Its whole content is replaced by the given lines,
    // and an empty QString becomes an empty line.
    auto* strings = dynamic_cast<TStrings*>(GetObjectProp(object, GetPropInfo(object, QLatin1String(prop))));
    ASSERT_NE(strings, nullptr) << prop;
    strings->SetStrings(lines);
}

void SetReference(TObject* object, const char* prop, TObject* target)
{
    // Points an object property at another component, such as a label's FocusControl at an edit
    // box or the form's Menu at a main menu.
    SetObjectProp(object, GetPropInfo(object, QLatin1String(prop)), target);
}

// Returns the control's own Font object, so only use it on classes that publish a Font property.
TFont* FontOf(TObject* object) { return dynamic_cast<TFont*>(GetObjectProp(object, GetPropInfo(object, QStringLiteral("Font")))); }

// Builds the set text for a font's Style. Styles(false, true, true, false) gives
// "fsItalic,fsUnderline", and all false gives an empty set.
QString Styles(bool bold, bool italic, bool underline, bool strikeout)
{
    QStringList members;
    if (bold) members << QStringLiteral("fsBold");
    if (italic) members << QStringLiteral("fsItalic");
    if (underline) members << QStringLiteral("fsUnderline");
    if (strikeout) members << QStringLiteral("fsStrikeOut");
    return members.join(u',');
}

// Runs Qt's user interface compiler on a file: its exit code, and what it
// printed on both channels.
int RunUic(const QString& path, QString* output)
{
    // FD_UIC is a build-time macro holding the path of the uic program that is run on the exported
    // file.
    QProcess uic;
    uic.start(QStringLiteral(FD_UIC), {path});
    // A timeout of -1 waits without limit. A program that fails to start also makes
    // waitForFinished return false, which gives -1.
    if (!uic.waitForFinished(-1))
        return -1;
    *output = QString::fromUtf8(uic.readAllStandardOutput()) + QString::fromUtf8(uic.readAllStandardError());
    // A crash counts as -1, so only a normal exit with code 0 means uic accepted the file.
    return uic.exitStatus() == QProcess::NormalExit ? uic.exitCode() : -1;
}

std::unique_ptr<QWidget> LoadUi(const QString& path)
{
    // QUiLoader builds live widgets from the same XML at run time. It is a second, independent
    // reader besides uic.
    QUiLoader loader;
    QFile file(path);
    // A file that cannot be opened returns null without a failure of its own; the callers'
    // ASSERT_NE on the result reports it.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // The unique_ptr owns the loaded form, and the form's child widgets are destroyed with it.
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form)
        ADD_FAILURE() << "QUiLoader: " << loader.errorString().toStdString();
    return form;
}

// A menu tree as text: "-" a separator, a menu its title and its items in
// braces, an action its text, shortcut and states.
QString DesignMenuText(TMenuItem* parent)
{
    // Items are joined with "; ", and a submenu's items are nested in braces by recursion.
    QStringList items;
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        // Separators are tested first. Next, an item with children counts as a submenu whatever
        // its own check or shortcut. Everything else is a leaf.
        if (item->IsLine())
            items << QStringLiteral("-");
        else if (item->Count() > 0)
            items << item->Caption() + (item->Enabled() ? QString() : QStringLiteral(" disabled")) + QStringLiteral(" {") +
                         DesignMenuText(item) + u'}';
        else
            items << QStringLiteral("%1 [%2]%3%4%5%6")
                         .arg(item->Caption(), ShortCutToText(TShortCut(item->ShortCut())),
                              item->AutoCheck() || item->Checked() ? QStringLiteral(" checkable") : QString(),
                              item->Checked() ? QStringLiteral(" checked") : QString(),
                              item->Enabled() ? QString() : QStringLiteral(" disabled"),
                              item->Visible() ? QString() : QStringLiteral(" hidden"));
    }
    // An empty menu gives an empty string, so a menu without items shows as "Title {}".
    return items.join(QStringLiteral("; "));
}

// Builds the same text format from the Qt actions, so the two strings match only when every state
// survived the export.
QString QtMenuText(const QList<QAction*>& actions)
{
    QStringList items;
    for (QAction* a : actions) {
        // A Qt separator is an action of its own in the list, just as a "-" item is in the design.
        if (a->isSeparator())
            items << QStringLiteral("-");
        else if (a->menu())
            items << a->menu()->title() + (a->menu()->isEnabled() ? QString() : QStringLiteral(" disabled")) + QStringLiteral(" {") +
                         QtMenuText(a->menu()->actions()) + u'}';
        else
            items << QStringLiteral("%1 [%2]%3%4%5%6")
                         .arg(a->text(), a->shortcut().toString(QKeySequence::PortableText),
                              a->isCheckable() ? QStringLiteral(" checkable") : QString(),
                              a->isChecked() ? QStringLiteral(" checked") : QString(),
                              a->isEnabled() ? QString() : QStringLiteral(" disabled"),
                              a->isVisible() ? QString() : QStringLiteral(" hidden"));
    }
    return items.join(QStringLiteral("; "));
}

// Row texts in row order, for comparison with the design's Items joined by '|'.
QStringList ItemTexts(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The combo box's texts in index order; currentIndex is compared separately.
QStringList ItemTexts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

class UiExportTest : public DesignFileTest {
protected:
    // Exports to a file in the fixture's folder and keeps the returned list of what was left out
    // in leftOut; the path is returned for uic and QUiLoader.
    QString Export(const QString& name)
    {
        // FilePath puts the name inside the fixture's files folder, so repeated exports with the
        // same name overwrite one file.
        const QString path = FilePath(name);
        leftOut = UiExport::ExportDesignToFile(designer, path);
        return path;
    }

    // Every palette class with values other than its defaults, controls
    // inside a group box, a panel and a radio group, and the form's main
    // menu three levels deep.
    void BuildDesign()
    {
        // The form's client area is 640x420. The exported form is checked to be 420 plus the menu
        // bar's height tall.
        SetAll(designer, {{"Caption", "Order form"}, {"ClientWidth", "640"}, {"ClientHeight", "420"}});

        // The arguments are class, parent, left, top, width and height. Controls are found again
        // by names such as Label1.
        TControl* label = Add(TLabel::StaticClass(), designer, 8, 12, 60, 20);
        // The caption holds markup and an ampersand, so that plain-text format and literal text
        // can be checked on the label.
        SetAll(label, {{"Caption", "<b>Name</b> & more"}, {"Alignment", "taRightJustify"}, {"Layout", "tlCenter"}, {"AutoSize", "False"},
                       {"Hint", "Whom the order is for"}});
        FontOf(label)->SetName(QStringLiteral("DejaVu Serif"));
        FontOf(label)->SetSize(12);
        // Bold only. The font checks in the main test compare each of the four style flags.
        Set(FontOf(label), "Style", Styles(true, false, false, false));

        TControl* edit = Add(TEdit::StaticClass(), designer, 80, 8, 150, 24);
        // Read back by the edit box's row as "Ada Lovelace/40/True".
        SetAll(edit, {{"Text", "Ada Lovelace"}, {"MaxLength", "40"}, {"ReadOnly", "True"}});
        // Set after the edit box exists. In Qt it becomes the label's buddy, which is checked
        // further down.
        SetReference(label, "FocusControl", edit);

        TControl* memo = Add(TMemo::StaticClass(), designer, 8, 40, 220, 70);
        // Includes an empty line and non-Latin characters. The memo's row joins lines with '|', so
        // the empty line shows as "||" between its neighbours.
        SetStrings(memo, "Lines", {QStringLiteral("First line"), QStringLiteral("Ünïcödé ✓"), QString(), QStringLiteral("<i>not rich</i>")});
        // Disabled, so isEnabled is compared as false for this control.
        SetAll(memo, {{"ScrollBars", "ssVertical"}, {"Enabled", "False"}});

        TControl* button = Add(TButton::StaticClass(), designer, 250, 8, 90, 28);
        // ParentFont False keeps the button's own font. The ampersand stays in the compared text
        // as "&Send".
        SetAll(button, {{"Caption", "&Send"}, {"Default", "True"}, {"Hint", "Sends the order"}, {"ParentFont", "False"}});
        FontOf(button)->SetName(QStringLiteral("DejaVu Sans Mono"));
        FontOf(button)->SetSize(10);
        Set(FontOf(button), "Style", Styles(false, true, true, false));

        TControl* check = Add(TCheckBox::StaticClass(), designer, 250, 44, 120, 20);
        // Compared as "Gift wrap/True" through CaptionAndCheck and TextAndCheck.
        SetAll(check, {{"Caption", "Gift wrap"}, {"Checked", "True"}, {"Alignment", "taLeftJustify"}});

        TControl* radio = Add(TRadioButton::StaticClass(), designer, 250, 70, 120, 20);
        // Hidden, so isVisibleTo on the form must be false even though the radio button is
        // checked.
        SetAll(radio, {{"Caption", "Express"}, {"Checked", "True"}, {"Visible", "False"}});

        TControl* list = Add(TListBox::StaticClass(), designer, 380, 8, 120, 80);
        SetStrings(list, "Items", {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});
        // MultiSelect without ExtendedSelect; the loop does not compare the selection mode.
        Set(list, "MultiSelect", QStringLiteral("True"));

        TControl* combo = Add(TComboBox::StaticClass(), designer, 380, 100, 120, 24);
        SetStrings(combo, "Items", {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
        // csDropDownList makes ComboBox1 not editable. Index 1 is "Beta", so the row compares
        // "Alpha|Beta|Gamma/Beta/1".
        SetAll(combo, {{"Style", "csDropDownList"}, {"ItemIndex", "1"}, {"Hint", "Pick a letter"}});

        // The second combo box, ComboBox2. Its text "Seven" is no item: uic's output is searched
        // for setCurrentText, and the class row compares only its items.
        TControl* typed = Add(TComboBox::StaticClass(), designer, 380, 130, 120, 24);
        SetStrings(typed, "Items", {QStringLiteral("One"), QStringLiteral("Two")});
        SetAll(typed, {{"Style", "csDropDown"}, {"Text", "Seven"}});

        // Read back as "vertical 5..50 at 20 step 2 page 7". No PageSize is set, so the maximum
        // stays 50.
        TControl* scroll = Add(TScrollBar::StaticClass(), designer, 520, 8, 17, 160);
        SetAll(scroll,
               {{"Kind", "sbVertical"}, {"Max", "50"}, {"Min", "5"}, {"Position", "20"}, {"LargeChange", "7"}, {"SmallChange", "2"}});

        // The cast is there because Add returns a TControl, and only a TWinControl can be the
        // parent of further controls.
        auto* group = static_cast<TWinControl*>(Add(TGroupBox::StaticClass(), designer, 8, 130, 220, 100));
        Set(group, "Caption", QStringLiteral("Delivery"));
        // Coordinates are relative to the group box. Only the form's direct children are shifted
        // down by the menu bar's height.
        TControl* inGroup = Add(TCheckBox::StaticClass(), group, 10, 24, 150, 20);
        SetAll(inGroup, {{"Caption", "Leave at the door"}, {"ParentFont", "False"}});
        Set(FontOf(inGroup), "Style", Styles(false, false, false, true));

        // ItemIndex 2 marks the last item, so the row compares "Size:Small|Medium|Large*".
        TControl* radioGroup = Add(TRadioGroup::StaticClass(), designer, 250, 130, 200, 100);
        Set(radioGroup, "Caption", QStringLiteral("Size"));
        SetStrings(radioGroup, "Items", {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
        Set(radioGroup, "ItemIndex", QStringLiteral("2"));

        // The outer panel has an empty caption. Its row gives empty text whether or not a caption
        // label exists.
        auto* panel = static_cast<TWinControl*>(Add(TPanel::StaticClass(), designer, 8, 250, 400, 120));
        SetAll(panel, {{"BevelOuter", "bvLowered"}, {"Caption", ""}});
        // The second panel, Panel2. Its caption becomes the label Panel2Caption1, whose right
        // alignment is checked after the loop.
        auto* inner = static_cast<TWinControl*>(Add(TPanel::StaticClass(), panel, 10, 10, 200, 80));
        SetAll(inner, {{"Caption", "Drop here"}, {"Alignment", "taRightJustify"}});
        // A button inside the inner panel inside the outer panel: three levels of nesting.
        TControl* deep = Add(TButton::StaticClass(), inner, 8, 8, 100, 26);
        SetAll(deep, {{"Caption", "Deep"}, {"Hint", "Three levels down"}});

        // Place puts a component without a window on the surface at the given point.
        mainMenu = Place<TMainMenu>(560, 200);
        // Only the menu that the form's Menu points at becomes the menu bar; another main menu is
        // listed as left out.
        SetReference(designer, "Menu", mainMenu);
        TMenuItem* file = Item(mainMenu->Items(), QStringLiteral("&File"));
        TMenuItem* open = Item(file, QStringLiteral("&Open..."));
        // Shortcuts are set from text, which QtMenuText reads back through PortableText.
        open->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+O")));
        // A "-" caption makes a separator line, shown as "-" in both menu texts.
        Item(file, QStringLiteral("-"));
        TMenuItem* save = Item(file, QStringLiteral("&Save"));
        save->SetEnabled(false);
        TMenuItem* recent = Item(file, QStringLiteral("&Recent"));
        TMenuItem* wrap = Item(recent, QStringLiteral("&Wrap lines"));
        // AutoCheck together with Checked gives " checkable checked" on the leaf.
        wrap->SetAutoCheck(true);
        wrap->SetChecked(true);
        wrap->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+Shift+W")));
        // Named edit2 because edit already holds the TEdit.
        TMenuItem* edit2 = Item(mainMenu->Items(), QStringLiteral("&Edit"));
        // A disabled top-level menu reads "&Edit disabled {Cu&t []}": its child stays enabled.
        edit2->SetEnabled(false);
        Item(edit2, QStringLiteral("Cu&t"));
        Item(mainMenu->Items(), QStringLiteral("&About"));
    }

    // Set only by BuildDesign. Tests that do not call it leave it null.
    TMainMenu* mainMenu = nullptr;
    // Replaced by every Export call, so it always holds the latest export's list.
    QStringList leftOut;
};

// How each palette class shows in Qt: the widget class, and the text of
// the control and of the widget compared for it.
struct ClassCase {
    // Matched by identity against control->ClassInfo(), so a subclass would need a row of its own.
    const TClassInfo* cls;
    // Compared with the widget's exact metaObject class name, not a base class.
    const char* qtClass;
    // This and qtText must yield the same string for the export to count as faithful.
    std::function<QString(TControl*)> designText;
    std::function<QString(QWidget*)> qtText;
};

// The property's value as the same text that Set accepts.
QString PropText(TControl* c, const char* prop) { return GetPropValueText(c, QLatin1String(prop)); }

// Lines joined with '|'; an empty line becomes two '|' in a row.
QString Lines(TControl* c, const char* prop)
{
    return dynamic_cast<TStrings*>(GetObjectProp(c, GetPropInfo(c, QLatin1String(prop))))->ToStringList().join(u'|');
}

// For example "Gift wrap/True", which matches TextAndCheck for check boxes and radio buttons
// alike.
QString CaptionAndCheck(TControl* c) { return PropText(c, "Caption") + u'/' + PropText(c, "Checked"); }

QString TextAndCheck(QWidget* w)
{
    // QCheckBox and QRadioButton both derive from QAbstractButton, so one reader serves both rows.
    auto* b = static_cast<QAbstractButton*>(w);
    return b->text() + (b->isChecked() ? QStringLiteral("/True") : QStringLiteral("/False"));
}

const std::vector<ClassCase>& ClassCases()
{
    // The table is static, so it is built once and its elements keep their addresses; a later test
    // derives row indexes by pointer subtraction.
    static const std::vector<ClassCase> cases{
        {TLabel::StaticClass(), "QLabel", [](TControl* c) { return PropText(c, "Caption"); },
         [](QWidget* w) { return static_cast<QLabel*>(w)->text(); }},
        {TEdit::StaticClass(), "QLineEdit", [](TControl* c) { return PropText(c, "Text") + u'/' + PropText(c, "MaxLength") + u'/' + PropText(c, "ReadOnly"); },
         [](QWidget* w) {
             auto* e = static_cast<QLineEdit*>(w);
             return e->text() + u'/' + QString::number(e->maxLength()) + (e->isReadOnly() ? QStringLiteral("/True") : QStringLiteral("/False"));
         }},
        {TMemo::StaticClass(), "QPlainTextEdit", [](TControl* c) { return Lines(c, "Lines"); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText().replace(u'\n', u'|'); }},
        {TButton::StaticClass(), "QPushButton", [](TControl* c) { return PropText(c, "Caption"); },
         [](QWidget* w) { return static_cast<QAbstractButton*>(w)->text(); }},
        {TCheckBox::StaticClass(), "QCheckBox", CaptionAndCheck, TextAndCheck},
        {TRadioButton::StaticClass(), "QRadioButton", CaptionAndCheck, TextAndCheck},
        {TListBox::StaticClass(), "QListWidget", [](TControl* c) { return Lines(c, "Items"); },
         [](QWidget* w) { return ItemTexts(static_cast<QListWidget*>(w)).join(u'|'); }},
        // The items and the chosen one. (A typed text that is no item is
        // set after the items by uic's code, before them by QUiLoader, which
        // then shows the first item: it is checked in uic's output.)
        {TComboBox::StaticClass(), "QComboBox",
         [](TControl* c) {
             const QString index = PropText(c, "ItemIndex");
             // ItemIndex -1 means no item is chosen, and then only the items are compared.
             return Lines(c, "Items") + (index == QLatin1String("-1") ? QString() : u'/' + PropText(c, "Text") + u'/' + index);
         },
         [](QWidget* w) {
             auto* b = static_cast<QComboBox*>(w);
             // The combo box with a typed text is picked out by name, and only its items are
             // compared.
             const bool typed = b->objectName() == QLatin1String("ComboBox2");
             return ItemTexts(b).join(u'|') + (typed ? QString() : u'/' + b->currentText() + u'/' + QString::number(b->currentIndex()));
         }},
        {TScrollBar::StaticClass(), "QScrollBar",
         [](TControl* c) {
             // The same format is used on both sides: SmallChange is Qt's singleStep and
             // LargeChange its pageStep.
             return QStringLiteral("%1 %2..%3 at %4 step %5 page %6")
                 .arg(PropText(c, "Kind") == QLatin1String("sbVertical") ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                      PropText(c, "Min"), PropText(c, "Max"), PropText(c, "Position"), PropText(c, "SmallChange"), PropText(c, "LargeChange"));
         },
         [](QWidget* w) {
             auto* s = static_cast<QScrollBar*>(w);
             return QStringLiteral("%1 %2..%3 at %4 step %5 page %6")
                 .arg(s->orientation() == Qt::Vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"))
                 .arg(s->minimum())
                 .arg(s->maximum())
                 .arg(s->value())
                 .arg(s->singleStep())
                 .arg(s->pageStep());
         }},
        {TGroupBox::StaticClass(), "QGroupBox", [](TControl* c) { return PropText(c, "Caption"); },
         [](QWidget* w) { return static_cast<QGroupBox*>(w)->title(); }},
        // A radio group: its items as radio buttons, the checked one marked.
        {TRadioGroup::StaticClass(), "QGroupBox",
         [](TControl* c) {
             // A copy of the items, so adding the '*' mark leaves the design unchanged.
             QStringList items = dynamic_cast<TRadioGroup*>(c)->Items()->ToStringList();
             const int index = dynamic_cast<TRadioGroup*>(c)->ItemIndex();
             // No mark is added when ItemIndex is -1.
             if (index >= 0)
                 items[index] += u'*';
             return PropText(c, "Caption") + u':' + items.join(u'|');
         },
         [](QWidget* w) {
             QStringList items;
             // Only direct children are taken, in child order, which must follow the order of the
             // items.
             for (QRadioButton* b : w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                 items << b->text() + (b->isChecked() ? QStringLiteral("*") : QString());
             return static_cast<QGroupBox*>(w)->title() + u':' + items.join(u'|');
         }},
        // A panel's caption: a label of the frame's size, below its controls.
        {TPanel::StaticClass(), "QFrame", [](TControl* c) { return PropText(c, "Caption"); },
         [](QWidget* w) {
             // Looked up by the frame's name plus "Caption1", for example "Panel2Caption1". No
             // label means empty text.
             auto* caption = w->findChild<QLabel*>(w->objectName() + QStringLiteral("Caption1"), Qt::FindDirectChildrenOnly);
             if (!caption)
                 return QString();
             // The label must cover the whole frame.
             EXPECT_EQ(caption->geometry(), QRect(QPoint(0, 0), w->size()));
             // Index 0 makes it the first child, so it is drawn under the controls added after it.
             EXPECT_EQ(w->children().indexOf(caption), 0);
             return caption->text();
         }},
    };
    return cases;
}

TEST_F(UiExportTest, EveryPaletteClassComesBackFromUicAndQUiLoaderAsInTheDesign)
{
    // Builds the full design once, then exports it to order.ui.
    BuildDesign();
    const QString path = Export(QStringLiteral("order.ui"));

    QString uicOutput;
    // Exit code 0 means uic accepted the file; its output is printed on failure.
    EXPECT_EQ(RunUic(path, &uicOutput), 0) << uicOutput.toStdString();
    // uic names the class Ui_ followed by the form's object name, here fDesigner.
    EXPECT_TRUE(uicOutput.contains(QStringLiteral("class Ui_fDesigner"))) << uicOutput.toStdString();
    // This is where uic sets the typed text, after the items, which is why the combo box row
    // leaves ComboBox2's text out.
    EXPECT_TRUE(uicOutput.contains(QStringLiteral("ComboBox2->setCurrentText(QCoreApplication::translate(\"fDesigner\", \"Seven\", nullptr));")))
        << uicOutput.toStdString();

    const std::unique_ptr<QWidget> form = LoadUi(path);
    ASSERT_NE(form, nullptr);
    // The top level is a plain QWidget, not a QMainWindow.
    EXPECT_STREQ(form->metaObject()->className(), "QWidget");
    // The form keeps the design's name, which the parent-name check in the loop relies on for
    // top-level controls.
    EXPECT_EQ(form->objectName(), designer->Name());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Order form"));
    auto* bar = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    ASSERT_NE(bar, nullptr);
    const int barHeight = bar->geometry().height();
    EXPECT_GT(barHeight, 0);
    // The bar spans the full client width at the top of the form.
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 640, barHeight));
    // The client area keeps its size below the menu bar.
    EXPECT_EQ(form->size(), QSize(designer->ClientWidth(), designer->ClientHeight() + barHeight));
    // The form's font family comes from the design's own font.
    EXPECT_EQ(form->font().family(), FontOf(designer)->Name());

    int compared = 0;
    std::set<const TClassInfo*> seen;
    // Every component is visited. Non-controls such as the menu, and sub-components, are skipped.
    for (TComponent* component : designer->ComponentList()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control || dynamic_cast<TUnSubComponent*>(control))
            continue;
        const ClassCase* row = nullptr;
        // There is no break, so the last matching row wins; each class appears in only one row.
        for (const ClassCase& c : ClassCases())
            if (c.cls == control->ClassInfo())
                row = &c;
        ASSERT_NE(row, nullptr) << control->ClassName().toStdString();
        seen.insert(row->cls);
        SCOPED_TRACE(control->Name().toStdString());
        // findChild searches the whole tree, so nested controls are found by name alone.
        QWidget* widget = form->findChild<QWidget*>(control->Name());
        ASSERT_NE(widget, nullptr);
        ++compared;
        EXPECT_STREQ(widget->metaObject()->className(), row->qtClass);
        // Nested as in the design.
        EXPECT_EQ(widget->parentWidget()->objectName(), control->Parent()->Name());
        // Only direct children of the form move down by the bar's height; nested controls keep
        // coordinates relative to their parent.
        const int offset = control->Parent() == designer ? barHeight : 0;
        EXPECT_EQ(widget->geometry(), QRect(control->Left(), control->Top() + offset, control->Width(), control->Height()));
        EXPECT_EQ(row->qtText(widget), row->designText(control));
        // The design's "True"/"False" text is compared with the widget's state.
        EXPECT_EQ(widget->isEnabled(), PropText(control, "Enabled") == QLatin1String("True"));
        // isVisibleTo the form is used because the form itself is never shown.
        EXPECT_EQ(widget->isVisibleTo(form.get()), PropText(control, "Visible") == QLatin1String("True"));
        EXPECT_EQ(widget->toolTip(), PropText(control, "Hint"));
        // A control with a font of its own has it; the others take their
        // parent's, as in the design.
        const TFont* font = GetPropInfo(control, QStringLiteral("Font")) ? FontOf(control) : nullptr;
        // Classes without a Font property skip the font checks.
        if (!font)
            continue;
        const QFont qtFont = widget->font();
        // The design's Size is compared as Qt's pointSize.
        EXPECT_EQ(qtFont.family(), font->Name());
        EXPECT_EQ(qtFont.pointSize(), font->Size());
        EXPECT_EQ(qtFont.bold(), font->Style().Contains(fsBold));
        EXPECT_EQ(qtFont.italic(), font->Style().Contains(fsItalic));
        EXPECT_EQ(qtFont.underline(), font->Style().Contains(fsUnderline));
        EXPECT_EQ(qtFont.strikeOut(), font->Style().Contains(fsStrikeOut));
    }
    // Every row was matched by some control, so no palette class went unchecked.
    EXPECT_EQ(seen.size(), ClassCases().size());
    // BuildDesign adds sixteen controls; some nesting or skipping may leave fewer, but at least 14
    // must be compared.
    EXPECT_GE(compared, 14);

    // The label's caption is plain text, tied to the edit box; the combo
    // box cannot be typed into.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label1"))->textFormat(), Qt::PlainText);
    // The buddy comes from the label's FocusControl property.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label1"))->buddy(), form->findChild<QLineEdit*>(QStringLiteral("Edit1")));
    // taRightJustify with tlCenter gives right alignment that is also centred vertically.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label1"))->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The inner panel's taRightJustify is carried onto its caption label, again centred
    // vertically.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Panel2Caption1"))->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(form->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->isEditable());
    EXPECT_TRUE(form->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->isEditable());
    // Default True becomes QPushButton's default flag.
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("Button1"))->isDefault());

    // The menu bar: menus, actions with shortcuts and checks, separators.
    EXPECT_EQ(QtMenuText(bar->actions()), DesignMenuText(mainMenu->Items()));
    // The literal expected string pins the format, so the two helpers cannot agree on a wrong
    // reading.
    EXPECT_EQ(QtMenuText(bar->actions()),
              QStringLiteral("&File {&Open... [Ctrl+O]; -; &Save [] disabled; &Recent {&Wrap lines [Ctrl+Shift+W] checkable checked}}; "
                             "&Edit disabled {Cu&t []}; &About []"));
}

// One property of one control and what the Qt widget makes of it.
struct CarryCase {
    // The class of the single control each case adds.
    const TClassInfo* cls;
    // Property texts set in order through Set; dotted names reach nested objects.
    std::vector<std::pair<const char*, const char*>> values;
    // Reads the Qt widget's counterpart as short text.
    std::function<QString(QWidget*)> shown;
    // The text that shown must return.
    const char* expected;
};

// Short texts that make a mismatch readable in the failure output.
QString Yes(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

template <class W>
std::function<QString(QWidget*)> Shown(std::function<QString(W*)> read)
{
    return [read](QWidget* w) {
        auto* widget = qobject_cast<W*>(w);
        // A widget of the wrong class gives "(not a QLineEdit)" or similar, so the mismatch shows
        // in the failure instead of crashing.
        return widget ? read(widget) : QStringLiteral("(not a %1)").arg(QLatin1String(W::staticMetaObject.className()));
    };
}

TEST_F(UiExportTest, EachCarriedPropertyReachesItsQtCounterpartAndNothingIsListed)
{
    // Each case adds one control, exports, loads the form and reads one widget state.
    const std::vector<CarryCase> cases{
        {TEdit::StaticClass(), {{"PasswordChar", "42"}},
         Shown<QLineEdit>([](QLineEdit* e) { return Yes(e->echoMode() == QLineEdit::Password); }), "yes"},
        {TEdit::StaticClass(), {{"BorderStyle", "bsNone"}}, Shown<QLineEdit>([](QLineEdit* e) { return Yes(e->hasFrame()); }), "no"},
        {TMemo::StaticClass(), {{"WordWrap", "False"}},
         Shown<QPlainTextEdit>([](QPlainTextEdit* e) { return Yes(e->lineWrapMode() == QPlainTextEdit::NoWrap); }), "yes"},
        {TMemo::StaticClass(), {{"WantTabs", "True"}}, Shown<QPlainTextEdit>([](QPlainTextEdit* e) { return Yes(e->tabChangesFocus()); }),
         "no"},
        {TMemo::StaticClass(), {{"ScrollBars", "ssBoth"}},
         Shown<QPlainTextEdit>([](QPlainTextEdit* e) {
             // Both policies must be always-on for ssBoth.
             return Yes(e->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn && e->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
         }),
         "yes"},
        {TListBox::StaticClass(), {{"Sorted", "True"}}, Shown<QListWidget>([](QListWidget* l) { return Yes(l->isSortingEnabled()); }), "yes"},
        {TListBox::StaticClass(), {{"MultiSelect", "True"}, {"ExtendedSelect", "True"}},
         Shown<QListWidget>([](QListWidget* l) { return Yes(l->selectionMode() == QAbstractItemView::ExtendedSelection); }), "yes"},
        {TListBox::StaticClass(), {{"BorderStyle", "bsNone"}},
         Shown<QListWidget>([](QListWidget* l) { return Yes(l->frameShape() == QFrame::NoFrame); }), "yes"},
        {TCheckBox::StaticClass(), {{"AllowGrayed", "True"}}, Shown<QCheckBox>([](QCheckBox* c) { return Yes(c->isTristate()); }), "yes"},
        {TRadioButton::StaticClass(), {{"Alignment", "taLeftJustify"}},
         Shown<QRadioButton>([](QRadioButton* r) { return Yes(r->layoutDirection() == Qt::RightToLeft); }), "yes"},
        {TComboBox::StaticClass(), {{"DropDownCount", "3"}},
         Shown<QComboBox>([](QComboBox* c) { return QString::number(c->maxVisibleItems()); }), "3"},
        {TComboBox::StaticClass(), {{"Style", "csSimple"}}, Shown<QComboBox>([](QComboBox* c) { return Yes(c->isEditable()); }), "yes"},
        // With a page, the last position is Max - PageSize + 1, as on the surface.
        {TScrollBar::StaticClass(), {{"Max", "100"}, {"PageSize", "10"}},
         Shown<QScrollBar>([](QScrollBar* b) { return QString::number(b->maximum()); }), "91"},
        {TLabel::StaticClass(), {{"WordWrap", "True"}}, Shown<QLabel>([](QLabel* l) { return Yes(l->wordWrap()); }), "yes"},
        {TPanel::StaticClass(), {{"BevelOuter", "bvNone"}, {"BorderStyle", "bsSingle"}},
         Shown<QFrame>([](QFrame* f) { return Yes(f->frameShape() == QFrame::Box); }), "yes"},
        {TButton::StaticClass(), {{"Cursor", "crHandPoint"}},
         Shown<QPushButton>([](QPushButton* b) { return Yes(b->cursor().shape() == Qt::PointingHandCursor); }), "yes"},
        {TButton::StaticClass(), {{"TabStop", "False"}},
         Shown<QPushButton>([](QPushButton* b) { return Yes(b->focusPolicy() == Qt::ClickFocus); }), "yes"},
        {TButton::StaticClass(), {{"Constraints.MinWidth", "40"}, {"Constraints.MaxHeight", "50"}},
         Shown<QPushButton>([](QPushButton* b) {
             // An unset constraint keeps Qt's defaults: minimum height 0 and maximum width
             // QWIDGETSIZE_MAX, printed as "any", which gives "40x0 anyx50".
             return QStringLiteral("%1x%2 %3x%4")
                 .arg(b->minimumWidth())
                 .arg(b->minimumHeight())
                 .arg(b->maximumWidth() == QWIDGETSIZE_MAX ? QStringLiteral("any") : QString::number(b->maximumWidth()))
                 .arg(b->maximumHeight());
         }),
         "40x0 anyx50"},
        {TGroupBox::StaticClass(), {{"Enabled", "False"}}, Shown<QGroupBox>([](QGroupBox* g) { return Yes(g->isEnabled()); }), "no"},
    };
    for (const CarryCase& c : cases) {
        // Add without a size uses the class's default size.
        TControl* control = Add(c.cls, designer, 10, 10);
        // The trace names the class and the first property set, for example "TEdit PasswordChar".
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.cls->ClassName, QString::fromLatin1(c.values.front().first)).toStdString());
        for (const auto& [prop, text] : c.values)
            Set(control, prop, QString::fromUtf8(text));
        // Every case writes to the same carry.ui, so each load sees only the current export.
        const std::unique_ptr<QWidget> form = LoadUi(Export(QStringLiteral("carry.ui")));
        ASSERT_NE(form, nullptr);
        QWidget* widget = form->findChild<QWidget*>(control->Name());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(c.shown(widget), QString::fromLatin1(c.expected));
        // Every property in this table has a Qt counterpart, so nothing may be listed as left out.
        EXPECT_EQ(leftOut, QStringList());
        // Deleted so that the next export holds only the next case's control.
        designer->DeleteControl(control);
    }
}

TEST_F(UiExportTest, TheLeftOutMessageNamesTheFileAndKeepsToItsLength)
{
    struct Case {
        int lines;
        int shown;
        bool more;
    };
    // Up to 30 entries are shown. With 35 entries, 30 are shown and a final line reads "... and 5
    // more".
    for (const Case& c : {Case{0, 0, false}, Case{2, 2, false}, Case{30, 30, false}, Case{35, 30, true}}) {
        QStringList leftOut;
        for (int i = 1; i <= c.lines; ++i)
            leftOut << QStringLiteral("Button%1: Cancel").arg(i);
        const QString message = UiExport::LeftOutMessage(leftOut, QStringLiteral("/tmp/form.ui"));
        SCOPED_TRACE(c.lines);
        // An empty list gives an empty message.
        if (c.lines == 0) {
            EXPECT_EQ(message, QString());
            continue;
        }
        // The first line names the file, and each shown entry follows on a line of its own.
        const QStringList lines = message.split(u'\n');
        EXPECT_TRUE(lines.first().contains(QStringLiteral("\"/tmp/form.ui\""))) << lines.first().toStdString();
        // For 35 entries this is 1 + 30 + 1 = 32 lines.
        EXPECT_EQ(lines.size(), 1 + c.shown + (c.more ? 1 : 0));
        // The header at index 0 shifts entries by one, so lines[30] is Button30, the last one
        // shown.
        EXPECT_EQ(lines[c.shown], QStringLiteral("Button%1: Cancel").arg(c.shown));
        if (c.more) {
            EXPECT_EQ(lines.last(), QStringLiteral("... and %1 more").arg(c.lines - c.shown));
        }
    }
}

TEST_F(UiExportTest, TheFormsMenuBarSitsAboveTheClientAreaAlsoWhileTheSurfaceIsHidden)
{
    // A single button at 8,8, to check its offset below the bar.
    TControl* button = Add(TButton::StaticClass(), designer, 8, 8);
    auto* menu = Place<TMainMenu>(200, 8);
    Item(menu->Items(), QStringLiteral("&File"));
    SetReference(designer, "Menu", menu);
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "surface hidden" : "surface shown");
        // The surface is hidden in the second round: the export must take its sizes from the
        // design, not from widget geometry.
        designer->Widget()->setVisible(!hidden);
        const std::unique_ptr<QWidget> form = LoadUi(Export(QStringLiteral("bar.ui")));
        ASSERT_NE(form, nullptr);
        auto* bar = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        ASSERT_NE(bar, nullptr);
        // More than 10 pixels means a real bar, not an empty placeholder.
        EXPECT_GT(bar->height(), 10);
        EXPECT_EQ(form->size(), QSize(designer->ClientWidth(), designer->ClientHeight() + bar->height()));
        // The button's design position is shifted down by exactly the bar's height.
        EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("Button1"))->pos(), QPoint(button->Left(), button->Top() + bar->height()));
    }
    // The surface is shown again so that later tests find it visible.
    designer->Widget()->show();
}

TEST_F(UiExportTest, WhatHasNoQtCounterpartIsListedByComponent)
{
    TControl* button = Add(TButton::StaticClass(), designer, 8, 8);
    // Cancel, ModalResult and Tag have no Qt counterpart and appear on Button1's line.
    Set(button, "Cancel", QStringLiteral("True"));
    Set(button, "ModalResult", QStringLiteral("1"));
    Set(button, "Tag", QStringLiteral("7"));
    // An event handler name is listed too, after the properties.
    button->SetMethodName(QStringLiteral("OnClick"), QStringLiteral("Button1Click"));
    auto* popup = Place<TPopupMenu>(300, 8);
    SetReference(button, "PopupMenu", popup);
    // An edit box with defaults produces no line of its own.
    Add(TEdit::StaticClass(), designer, 8, 40);  // nothing of its own
    TControl* label = Add(TLabel::StaticClass(), designer, 8, 70);
    // The font colour has no counterpart.
    Set(FontOf(label), "Color", QStringLiteral("clRed"));
    // ParentFont False gives the label a font of its own, so its colour counts.
    Set(label, "ParentFont", QStringLiteral("False"));
    TControl* check = Add(TCheckBox::StaticClass(), designer, 8, 100);
    Set(check, "AllowGrayed", QStringLiteral("True"));
    // State cbGrayed is listed, while AllowGrayed is still carried as tristate.
    Set(check, "State", QStringLiteral("cbGrayed"));
    TControl* memo = Add(TMemo::StaticClass(), designer, 8, 130);
    Set(memo, "Alignment", QStringLiteral("taCenter"));
    // The form's own colour is listed under the form's name.
    Set(designer, "Color", QStringLiteral("clTeal"));
    // A second main menu that the form's Menu does not reference.
    Place<TMainMenu>(300, 40);  // not the form's menu
    TControl* keyword = Add(TPanel::StaticClass(), designer, 200, 100);
    // The panel gets the name "new", which the form cannot use.
    keyword->SetName(QStringLiteral("new"));

    const QString path = Export(QStringLiteral("left-out.ui"));
    // The whole list is compared in order, one line per component.
    EXPECT_EQ(leftOut, (QStringList{
                           QStringLiteral("fDesigner: Color"),
                           // Controls without a window lie below the others.
                           QStringLiteral("Label1: Font.Color"),
                           QStringLiteral("Button1: Cancel, ModalResult, PopupMenu, Tag, OnClick"),
                           QStringLiteral("PopupMenu1: the whole TPopupMenu (a Qt Designer form has no pop-up menus)"),
                           QStringLiteral("CheckBox1: State"),
                           QStringLiteral("Memo1: Alignment"),
                           QStringLiteral("MainMenu1: the whole TMainMenu (only the form's Menu becomes its menu bar)"),
                           QStringLiteral("new: named new_ in the form (\"new\" is reserved there)"),
                       }));
    const QString message = UiExport::LeftOutMessage(leftOut, path);
    // Entries are separated by newlines, so an entry in the middle has a newline on each side.
    EXPECT_TRUE(message.contains(QStringLiteral("\nButton1: Cancel, ModalResult, PopupMenu, Tag, OnClick\n"))) << message.toStdString();
    QString uicOutput;
    // The file with its renamed control must still compile with uic.
    EXPECT_EQ(RunUic(path, &uicOutput), 0) << uicOutput.toStdString();
    const std::unique_ptr<QWidget> form = LoadUi(path);
    ASSERT_NE(form, nullptr);
    // The renamed panel is found under new_.
    EXPECT_NE(form->findChild<QFrame*>(QStringLiteral("new_")), nullptr);
    // AllowGrayed still reaches Qt even though State was left out.
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isTristate());
}

TEST_F(UiExportTest, AFreshDesignAndOneOfPlacedControlsLoseNothing)
{
    // An empty design loses nothing.
    EXPECT_EQ(UiExport::ExportDesign(designer).LeftOut, QStringList());
    for (const ClassCase& row : ClassCases())
        Add(row.cls, designer, 8 + int(&row - &ClassCases()[0]) * 30, 8);
    // Controls placed with their defaults lose nothing.
    EXPECT_EQ(UiExport::ExportDesign(designer).LeftOut, QStringList());
}

TEST_F(UiExportTest, AFailedWriteSaysSoAndWritesNothing)
{
    Add(TButton::StaticClass(), designer, 8, 8);
    const QString aFile = FilePath(QStringLiteral("plain.txt"));
    // A regular file used as a folder in the target path.
    WriteFile(aFile, "a file, not a folder");
    // A folder stands where the file would be written.
    QDir(files.path()).mkdir(QStringLiteral("taken.ui"));
    const QString readOnly = FilePath(QStringLiteral("read-only"));
    QDir(files.path()).mkdir(QStringLiteral("read-only"));
    // Read and enter for the owner, but no write.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Case {
        QString path;
        bool applies;
    };
    const std::vector<Case> cases{
        {aFile + QStringLiteral("/form.ui"), true},
        {FilePath(QStringLiteral("taken.ui")), true},
        // The owner of every file ignores permissions.
        {readOnly + QStringLiteral("/form.ui"), access(readOnly.toLocal8Bit().constData(), W_OK) != 0},
    };
    for (const Case& c : cases) {
        if (!c.applies)
            continue;
        SCOPED_TRACE(c.path.toStdString());
        // Called twice: once to check the exception type, once to read its message.
        EXPECT_THROW(UiExport::ExportDesignToFile(designer, c.path), EDesignFileError);
        try {
            UiExport::ExportDesignToFile(designer, c.path);
        } catch (const EDesignFileError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot export the design to \"%1\"").arg(c.path))) << e.Message().toStdString();
        }
        // No file appears at the target path after the failure.
        EXPECT_FALSE(QFileInfo(c.path).isFile());
    }
    // The blocking file keeps its content.
    EXPECT_EQ(ReadFile(aFile), QByteArray("a file, not a folder"));
    // The folder in the way stays empty, so nothing was written into it.
    EXPECT_EQ(QDir(FilePath(QStringLiteral("taken.ui"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    // Write permission is restored so the fixture can remove the folder.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(UiExportTest, TextsXmlCannotHoldLoseThoseCharactersAndSaySo)
{
    TControl* button = Add(TButton::StaticClass(), designer, 8, 8);
    // BEL cannot appear in XML 1.0 but a tab can, so only the bell is dropped.
    Set(button, "Caption", QStringLiteral("Bell\u0007 and tab\tend"));
    TControl* memo = Add(TMemo::StaticClass(), designer, 8, 40);
    // The embedded NUL is part of the QStringLiteral's length, so the line really holds it.
    SetStrings(memo, "Lines", {QStringLiteral("nul\u0000here"), QStringLiteral("plain")});
    const QString path = Export(QStringLiteral("control.ui"));
    QString uicOutput;
    EXPECT_EQ(RunUic(path, &uicOutput), 0) << uicOutput.toStdString();
    const std::unique_ptr<QWidget> form = LoadUi(path);
    ASSERT_NE(form, nullptr);
    // The bell is gone and the tab kept.
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("Bell and tab\tend"));
    // The NUL is removed and the line break between the two lines survives.
    EXPECT_EQ(form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(), QStringLiteral("nulhere\nplain"));
    // One line per affected property.
    EXPECT_EQ(leftOut, (QStringList{QStringLiteral("Button1: Caption (characters a .ui file cannot hold)"),
                                    QStringLiteral("Memo1: Lines (characters a .ui file cannot hold)")}));
}

// A script step that picks a file in the export's file dialog.
ScriptedModals::Step PickUiFile(const QString& path)
{
    // The step returns the dialog's result code; 0 is the code for a rejected dialog.
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            ADD_FAILURE() << "expected a file dialog";
            return 0;
        }
        // A save dialog with a single .ui filter.
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Qt Designer form (*.ui)")});
        // The path is selected before the dialog is accepted.
        dialog->selectFile(path);
        return int(QDialog::Accepted);
    };
}

TEST_F(UiExportTest, TheFileMenuExportsThroughItsDialogAndShowsWhatWasLeftOut)
{
    // The File menu is the first action of the main menu bar; hidden actions are skipped.
    QStringList captions;
    for (QAction* a : pm->MainMenu1->actions().first()->menu()->actions())
        if (a->isVisible())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The export command sits between Save As and the project commands.
    EXPECT_EQ(captions, (QStringList{"&Open", "&Save", "Save &As...", "&Export as Qt Designer form...", "-", "Open P&roject", "Sa&ve Project"}));
    // UpdateActions recomputes which actions are enabled before the check.
    Application->UpdateActions();
    EXPECT_TRUE(document->aExportUi->isEnabled());

    // Nothing left out: the file dialog is the only dialog. A name typed
    // without the extension gets it.
    Add(TLabel::StaticClass(), designer, 8, 8);
    // Marked as modified so that the status text shows whether the export cleared the mark.
    document->SetModified(true);
    {
        ScriptedModals modals;
        // Given without an extension: the file is expected as plain.ui.
        modals.Then(PickUiFile(FilePath(QStringLiteral("plain"))));
        document->aExportUi->trigger();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
    // The file dialog is the only modal dialog recorded.
    EXPECT_EQ(ModalDialogs().size(), 1);
    ASSERT_NE(LoadUi(FilePath(QStringLiteral("plain.ui"))), nullptr);
    // Exporting is not saving: the design keeps its changes and has no
    // file of its own.
    EXPECT_EQ(StatusText(), QStringLiteral("Untitled *"));
    EXPECT_EQ(document->FileName(), QString());

    // Something left out: one message lists it.
    TControl* button = Add(TButton::StaticClass(), designer, 8, 40);
    // Cancel has no counterpart, so a message box follows the file dialog.
    Set(button, "Cancel", QStringLiteral("True"));
    QString message;
    {
        ScriptedModals modals;
        modals.Then(PickUiFile(FilePath(QStringLiteral("cancel.ui"))));
        modals.Then([&message](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                ADD_FAILURE() << "expected a message";
                return 0;
            }
            // The text is kept for the checks after the command returns.
            message = box->text();
            return int(QMessageBox::Ok);
        });
        document->aExportUi->trigger();
        EXPECT_TRUE(modals.Done());
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
    // The list comes last in the message, after the header.
    EXPECT_TRUE(message.endsWith(QStringLiteral("left out:\nButton1: Cancel"))) << message.toStdString();
    // The path appears with native separators.
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(FilePath(QStringLiteral("cancel.ui"))))) << message.toStdString();
    ASSERT_NE(LoadUi(FilePath(QStringLiteral("cancel.ui"))), nullptr);

    // A failed write: the message, no file, no list.
    ModalDialogs().clear();
    {
        ScriptedModals modals;
        // The folder does not exist, so the write fails.
        modals.Then(PickUiFile(FilePath(QStringLiteral("missing-folder/form.ui"))));
        document->aExportUi->trigger();
    }
    // The failure goes through the error report, not through a message box.
    ASSERT_EQ(ReportedErrors().size(), 1);
    EXPECT_TRUE(ReportedErrors().first().startsWith(QStringLiteral("Cannot export the design to"))) << ReportedErrors().first().toStdString();
    // Only the file dialog was shown; no left-out list followed.
    EXPECT_EQ(ModalDialogs().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(FilePath(QStringLiteral("missing-folder/form.ui"))));

    // Cancelled: nothing happens.
    ReportedErrors().clear();
    {
        ScriptedModals modals;
        // A rejected dialog means no export and no error.
        modals.Then([](QWidget*) { return int(QDialog::Rejected); });
        document->aExportUi->trigger();
    }
    EXPECT_EQ(ReportedErrors(), QStringList());
}

}  // namespace

// A small order form built on the designer's surface, exported with File ▸
// Export as Qt Designer form's writer to the file named on the command line,
// then loaded with Qt's QUiLoader and shown alone in a bare window at the
// top-left corner, for a screenshot of what Qt makes of the export.
// "--seconds N" ends the program after N seconds.
#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "designer/UnUiExport.h"
#include "inspector/UnObjectInspector.h"
#include "platform/extctrls.h"
#include "platform/menus.h"
#include "platform/stdctrls.h"

#include <QFile>
#include <QTimer>
#include <QUiLoader>
#include <cstdio>
#include <memory>

namespace {

// Creates a control of class cls owned by fDesigner, names it uniquely from its class name and
// parents it. Then it applies each property value as text through the designer's file writer, and
// only after that sets the bounds, so the rectangle given, such as 17 by 102 for the vertical
// scroll bar, is the final one.
TControl* Add(const TClassInfo* cls, TWinControl* parent, QRect bounds, std::initializer_list<std::pair<const char*, const char*>> values)
{
    auto* control = dynamic_cast<TControl*>(cls->Create(fDesigner));
    control->SetName(UniqueComponentName(cls->ClassName, fDesigner));
    control->SetParent(parent);
    // The values first: a scroll bar turned vertical swaps its sides.
    for (const auto& [prop, text] : values)
        DesignFile::SetPropertyText(control, GetPropInfo(control, QLatin1String(prop)), QString::fromUtf8(text));
    control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return control;
}

// Creates a menu item owned by fDesigner, named from the "TN" stem, and appends it to parent. Its
// shortcut text is parsed by TextToShortCut; by default it is the empty string.
TMenuItem* Item(TMenuItem* parent, const char* caption, const char* shortCut = "")
{
    auto* item = new TMenuItem(fDesigner);
    item->SetName(UniqueComponentName(QStringLiteral("TN"), fDesigner));
    item->SetCaption(QString::fromUtf8(caption));
    item->SetShortCut(TextToShortCut(QString::fromUtf8(shortCut)));
    parent->Add(item);
    return item;
}

// Fills the design form in place: caption and a 520 by 330 client area, then a main menu, then the
// controls. Coordinates are relative to each control's parent, so 12,22 inside the group box is
// near the group's own top-left corner.
void BuildOrderForm()
{
    fDesigner->SetCaption(QStringLiteral("Order"));
    fDesigner->SetClientWidth(520);
    fDesigner->SetClientHeight(330);
    // CreateComponentAt hands back the designer's placeholder at 480,290; the menu component
    // itself is its FPlacedComponent.
    auto* panel = dynamic_cast<TUnSubComponent*>(fDesigner->CreateComponentAt(TMainMenu::StaticClass(), 480, 290));
    auto* menu = dynamic_cast<TMainMenu*>(panel->FPlacedComponent);
    TMenuItem* file = Item(menu->Items(), "&File");
    Item(file, "&New order", "Ctrl+N");
    Item(file, "&Open...", "Ctrl+O");
    Item(file, "-");
    Item(file, "E&xit");
    TMenuItem* view = Item(menu->Items(), "&View");
    TMenuItem* wrap = Item(view, "&Wrap notes");
    // The item toggles itself when clicked and starts out checked.
    wrap->SetAutoCheck(true);
    wrap->SetChecked(true);
    Item(menu->Items(), "&Help");
    // Attaching the menu to the form is what gives the designed form its menu bar.
    fDesigner->SetMenu(menu);

    TWinControl* form = fDesigner;
    Add(TLabel::StaticClass(), form, {12, 14, 60, 16}, {{"Caption", "Customer:"}});
    Add(TEdit::StaticClass(), form, {80, 10, 200, 24}, {{"Text", "Ada Lovelace"}, {"Hint", "Whom the order is for"}});
    Add(TLabel::StaticClass(), form, {12, 46, 60, 16}, {{"Caption", "Notes:"}});
    auto* memo = Add(TMemo::StaticClass(), form, {80, 42, 200, 70}, {{"ScrollBars", "ssVertical"}});
    dynamic_cast<TMemo*>(memo)->Lines()->SetStrings({QStringLiteral("Deliver before noon."), QStringLiteral("Ring twice.")});
    auto* list = Add(TListBox::StaticClass(), form, {300, 10, 120, 102}, {{"MultiSelect", "True"}});
    dynamic_cast<TListBox*>(list)->Items()->SetStrings(
        {QStringLiteral("Analytical engine"), QStringLiteral("Punched cards"), QStringLiteral("Brass gears"), QStringLiteral("Steam")});
    Add(TScrollBar::StaticClass(), form, {430, 10, 17, 102}, {{"Kind", "sbVertical"}, {"Max", "50"}, {"Position", "20"}});
    auto* combo = Add(TComboBox::StaticClass(), form, {80, 124, 200, 24}, {{"Style", "csDropDownList"}});
    dynamic_cast<TComboBox*>(combo)->Items()->SetStrings({QStringLiteral("By post"), QStringLiteral("By courier"), QStringLiteral("Collect")});
    // Set after the three items exist, so index 1 selects "By courier".
    DesignFile::SetPropertyText(combo, GetPropInfo(combo, QStringLiteral("ItemIndex")), QStringLiteral("1"));

    // The group box is kept as a TWinControl so the check box and radio button below can be
    // parented to it.
    auto* group = dynamic_cast<TWinControl*>(Add(TGroupBox::StaticClass(), form, {12, 160, 268, 80}, {{"Caption", "Options"}}));
    Add(TCheckBox::StaticClass(), group, {12, 22, 200, 20}, {{"Caption", "Gift wrap"}, {"Checked", "True"}});
    Add(TRadioButton::StaticClass(), group, {12, 48, 200, 20}, {{"Caption", "Express delivery"}, {"Checked", "True"}});
    auto* sizes = Add(TRadioGroup::StaticClass(), form, {300, 124, 147, 116}, {{"Caption", "Size"}});
    dynamic_cast<TRadioGroup*>(sizes)->Items()->SetStrings({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    // Selects "Medium", the second of the three items.
    dynamic_cast<TRadioGroup*>(sizes)->SetItemIndex(1);

    // The panel holds the two buttons; their x positions of 254 and 344 are measured inside it.
    auto* buttons = dynamic_cast<TWinControl*>(Add(TPanel::StaticClass(), form, {12, 252, 435, 44}, {{"Caption", "  Three items, 42 shillings"}, {"Alignment", "taLeftJustify"}}));
    Add(TButton::StaticClass(), buttons, {254, 8, 84, 28}, {{"Caption", "&Send"}, {"Default", "True"}});
    Add(TButton::StaticClass(), buttons, {344, 8, 84, 28}, {{"Caption", "Cancel"}});
}

}  // namespace

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QStringList args = QCoreApplication::arguments();
    // The export path must come first; an option there, or no argument at all, ends with exit code
    // 2.
    if (args.size() < 2 || args[1].startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: ui_export_demo FILE.ui [--seconds N]\n");
        return 2;
    }
    const QString path = args[1];

    auto* projectManager = new TfUnProjectManager;
    // Closing the project manager ends the application's loop.
    QObject::connect(projectManager, &TfUnProjectManager::Closed, &qtApp, [&app] { app.Terminate(); });
    projectManager->show();
    std::unique_ptr<QWidget> loaded;
    // Deferred 300 ms so the export runs from inside the running event loop; Guard wraps the whole
    // step.
    QTimer::singleShot(300, &qtApp, [&] {
        Guard([&] {
            BuildOrderForm();
            // Each entry the writer reports it could not export is printed to stderr.
            const QStringList leftOut = UiExport::ExportDesignToFile(fDesigner, path);
            for (const QString& line : leftOut)
                std::fprintf(stderr, "left out: %s\n", qPrintable(line));
            // Only the loaded form shows.
            projectManager->hide();
            fDesigner->Widget()->hide();
            fUnObjectInspector->hide();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QUiLoader loader;
            // QUiLoader returns null on failure, which becomes an exception carrying its error
            // text.
            loaded.reset(loader.load(&file));
            if (!loaded)
                throw Exception(QStringLiteral("QUiLoader: ") + loader.errorString());
            loaded->move(0, 0);
            loaded->show();
        });
    });
    // The number after "--seconds" sets the delay; a missing number leaves the program running
    // until closed.
    const int seconds = args.indexOf(QStringLiteral("--seconds"));
    if (seconds >= 0 && seconds + 1 < args.size())
        QTimer::singleShot(args[seconds + 1].toInt() * 1000, &qtApp, [&app] { app.Terminate(); });
    app.Run();
    // The loaded form is freed first, then the project manager, after the loop returns.
    loaded.reset();
    delete projectManager;
    return 0;
}

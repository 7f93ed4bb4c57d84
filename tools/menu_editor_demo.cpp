// The form designer with a main menu on its surface and the menu editor
// open on it, until the inspector's "..." button opens the editor. The
// menu is built with the editor's own actions and captions are set as the
// inspector sets them, so what shows is what a user gets.
// "--file-menu" builds File (Open, Save, Exit) and Edit; "--glyphs" gives
// Edit and Cut a bitmap; "--scroll H V" gives the surface a scroll range of
// 2000 both ways, scrolled to H and V; "--seconds N" ends the program after
// N seconds.
#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "editors/TunMenuEditor.h"
#include "editors/UnMenuEditor.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"

#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Gives the selected item a caption the way the inspector commits one.
void SetSelectedCaption(TfUnMenuEditor* form, const char* caption)
{
    SetPropValueText(TfUnMenuEditor::NodeItem(form->Selected()), QStringLiteral("Caption"), QString::fromUtf8(caption));
    fDesigner->RefreshActiveEditor();
}

// A small glyph: a blue square on white, white being its transparent colour.
void GiveGlyph(TMenuItem* item)
{
    TBitmap glyph(16, 16);
    glyph.Canvas()->Brush()->SetColor(clWhite);
    glyph.Canvas()->FillRect(QRect(0, 0, 16, 16));
    glyph.Canvas()->Brush()->SetColor(clBlue);
    glyph.Canvas()->FillRect(QRect(2, 2, 12, 12));
    SetObjectProp(item, GetPropInfo(item, QStringLiteral("Bitmap")), &glyph);
}

void OpenMenuEditor(bool fileMenu, bool glyphs)
{
    auto* panel = dynamic_cast<TUnSubComponent*>(fDesigner->CreateComponentAt(TMainMenu::StaticClass(), 24, 24));
    auto* menu = dynamic_cast<TMainMenu*>(panel->FPlacedComponent);
    SetPropValueText(fDesigner, QStringLiteral("Menu"), ObjectToText(menu));

    TUnPropertyDesc desc;
    const TPropInfo* prop = GetPropInfo(menu, QStringLiteral("Items"));
    desc.PropName = prop->Name;
    desc.TypeName = prop->PropType->Name;
    desc.Kind = prop->PropType->Kind;
    desc.Value = GetPropValueText(menu, prop);
    desc.Instance = menu;
    desc.HasEditor = true;
    fDesigner->EditorEdit(&desc);
    if (!fileMenu)
        return;

    TfUnMenuEditor* form = static_cast<TunMenuEditor*>(fDesigner->FMenuEditor)->FForm;
    form->aAdd->trigger();
    SetSelectedCaption(form, "&File");
    form->aAddChilde->trigger();
    SetSelectedCaption(form, "&Open...");
    form->aAdd->trigger();
    SetSelectedCaption(form, "&Save");
    form->aAdd->trigger();
    SetSelectedCaption(form, "-");
    form->aAdd->trigger();
    SetSelectedCaption(form, "E&xit");
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    form->aAdd->trigger();
    SetSelectedCaption(form, "&Edit");
    form->aAddChilde->trigger();
    SetSelectedCaption(form, "Cu&t");
    form->aAdd->trigger();
    SetSelectedCaption(form, "&Copy");
    form->aAdd->trigger();
    SetSelectedCaption(form, "&Paste");
    for (QTreeWidgetItemIterator it(form->TreeView1); *it; ++it) {
        if (glyphs && ((*it)->text(0) == QStringLiteral("&Edit") || (*it)->text(0) == QStringLiteral("Cu&t")))
            GiveGlyph(TfUnMenuEditor::NodeItem(*it));
        if ((*it)->text(0) == QStringLiteral("&Save"))
            form->TreeView1->setCurrentItem(*it);
    }
    fDesigner->RefreshActiveEditor();
}

}  // namespace

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QStringList args = QCoreApplication::arguments();

    auto* projectManager = new TfUnProjectManager;
    QObject::connect(projectManager, &TfUnProjectManager::Closed, &qtApp, [&app] { app.Terminate(); });
    projectManager->show();
    const bool fileMenu = args.contains(QStringLiteral("--file-menu"));
    const bool glyphs = args.contains(QStringLiteral("--glyphs"));
    QTimer::singleShot(300, &qtApp, [fileMenu, glyphs] { Guard([fileMenu, glyphs] { OpenMenuEditor(fileMenu, glyphs); }); });
    const int scroll = args.indexOf(QStringLiteral("--scroll"));
    if (scroll >= 0 && scroll + 2 < args.size()) {
        const QString h = args[scroll + 1], v = args[scroll + 2];
        QTimer::singleShot(600, &qtApp, [h, v] {
            Guard([h, v] {
                SetPropValueText(fDesigner->HorzScrollBar(), QStringLiteral("Range"), QStringLiteral("2000"));
                SetPropValueText(fDesigner->HorzScrollBar(), QStringLiteral("Position"), h);
                SetPropValueText(fDesigner->VertScrollBar(), QStringLiteral("Range"), QStringLiteral("2000"));
                SetPropValueText(fDesigner->VertScrollBar(), QStringLiteral("Position"), v);
            });
        });
    }
    const int seconds = args.indexOf(QStringLiteral("--seconds"));
    if (seconds >= 0 && seconds + 1 < args.size())
        QTimer::singleShot(args[seconds + 1].toInt() * 1000, &qtApp, [&app] { app.Terminate(); });
    app.Run();
    delete projectManager;
    return 0;
}

// A form with one control of each class of the component library and a main
// menu, to see the controls as a person sees them. "--seconds N" closes it
// after N seconds; "--design" shows it in the design state.
#include "platform/extctrls.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"

#include <QTimer>

namespace {

// Creates a T owned by the form, puts it on the given parent, names it and places it; a negative
// width or height keeps the size the control already has after construction, so Place<TEdit>(form,
// form, "Edit1", 60, 12) moves the edit without resizing it.
template <class T>
T* Place(TForm* form, TWinControl* parent, const char* name, int left, int top, int width = -1, int height = -1)
{
    auto* c = new T(form);
    c->SetParent(parent);
    c->SetName(QString::fromLatin1(name));
    c->SetBounds(left, top, width < 0 ? c->Width() : width, height < 0 ? c->Height() : height);
    return c;
}

// Makes an item owned by the given component and appends it to the parent's item list, so items
// appear in call order.
TMenuItem* MenuItem(TComponent* owner, TMenuItem* parent, const char* caption)
{
    auto* item = new TMenuItem(owner);
    item->SetCaption(QString::fromUtf8(caption));
    parent->Add(item);
    return item;
}

}  // namespace

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QStringList args = QCoreApplication::arguments();

    TForm* form = nullptr;
    // CreateForm fills the null pointer through its reference; every later call relies on form
    // being set here.
    app.CreateForm(form);
    form->SetName(QStringLiteral("DemoForm"));
    form->SetCaption(QStringLiteral("Component library"));
    form->SetBounds(40, 40, 600, 440);

    auto* menu = new TMainMenu(form);
    menu->SetName(QStringLiteral("MainMenu1"));
    TMenuItem* file = MenuItem(form, menu->Items(), "&File");
    MenuItem(form, file, "&New");
    MenuItem(form, file, "&Open...");
    MenuItem(form, file, "-");
    TMenuItem* exitItem = MenuItem(form, file, "E&xit");
    // The lambda holds app by reference, which stays valid because app lives until main returns
    // after Run.
    exitItem->OnClick = [&app](TObject*) { app.Terminate(); };
    TMenuItem* edit = MenuItem(form, menu->Items(), "&Edit");
    MenuItem(form, edit, "Cu&t");
    MenuItem(form, edit, "&Copy");
    MenuItem(form, edit, "&Paste");
    MenuItem(form, menu->Items(), "&Help");
    // The menu is attached only after its whole tree of items is built.
    form->SetMenu(menu);

    auto* nameLabel = Place<TLabel>(form, form, "Label1", 12, 15);
    nameLabel->SetCaption(QStringLiteral("&Name:"));
    auto* nameEdit = Place<TEdit>(form, form, "Edit1", 60, 12);
    // Ties the label's accelerator in "&Name:" to the edit.
    nameLabel->SetFocusControl(nameEdit);
    auto* ok = Place<TButton>(form, form, "Button1", 196, 10);
    ok->SetCaption(QStringLiteral("OK"));
    ok->SetDefault(true);
    Place<TCheckBox>(form, form, "CheckBox1", 284, 14)->SetChecked(true);
    Place<TRadioButton>(form, form, "RadioButton1", 384, 14)->SetChecked(true);

    auto* memo = Place<TMemo>(form, form, "Memo1", 12, 44);
    memo->Lines()->SetStrings({QStringLiteral("Memo1"), QStringLiteral("A second line that is long enough to wrap."),
                               QStringLiteral("Third line")});
    memo->SetScrollBars(ssVertical);

    // Explicit width and height; with eight items, index 1 selects the second entry, "Item 2".
    auto* list = Place<TListBox>(form, form, "ListBox1", 206, 44, 121, 89);
    for (int i = 1; i <= 8; ++i)
        list->Items()->Add(QStringLiteral("Item %1").arg(i));
    list->SetItemIndex(1);

    auto* combo = Place<TComboBox>(form, form, "ComboBox1", 340, 44, 145);
    combo->Items()->SetStrings({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});

    Place<TScrollBar>(form, form, "ScrollBar1", 340, 76, 145)->SetPosition(30);
    // Left at its default size, which must suit the vertical kind set next.
    auto* vertical = Place<TScrollBar>(form, form, "ScrollBar2", 500, 44);
    vertical->SetKind(sbVertical);
    vertical->SetPageSize(25);

    auto* group = Place<TGroupBox>(form, form, "GroupBox1", 12, 144);
    // These coordinates are inside the group box, not the form.
    Place<TCheckBox>(form, group, "CheckBox2", 12, 24);
    Place<TEdit>(form, group, "Edit2", 12, 52, 150);

    auto* radios = Place<TRadioGroup>(form, form, "RadioGroup1", 206, 144, 279);
    radios->Items()->SetStrings({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                                 QStringLiteral("Fourth"), QStringLiteral("Fifth")});
    // Five items in two columns; index 0 selects "First".
    radios->SetColumns(2);
    radios->SetItemIndex(0);

    auto* note = Place<TLabel>(form, form, "Label2", 12, 262);
    note->SetCaption(QStringLiteral("A label with a colour of its own and a bold font"));
    note->SetColor(clInfoBk);
    note->Font()->SetStyle({fsBold});

    // The position 0, 0 is given up to the bottom alignment, which stretches the panel across the
    // form's foot.
    auto* panel = Place<TPanel>(form, form, "Panel1", 0, 0);
    panel->SetAlign(alBottom);
    panel->SetHeight(48);
    panel->SetBevelInner(bvLowered);
    auto* close = Place<TButton>(form, panel, "Button2", 0, 12);
    close->SetCaption(QStringLiteral("Close"));
    close->SetCancel(true);
    close->SetAnchors({akTop, akRight});
    // Puts the button 12 pixels from the panel's right edge; the top-right anchors keep that gap
    // when the panel is resized.
    close->SetLeft(panel->Width() - close->Width() - 12);
    close->OnClick = [&app](TObject*) { app.Terminate(); };

    if (args.contains(QStringLiteral("--design")))
        form->SetDesigning(true);
    const int seconds = args.indexOf(QStringLiteral("--seconds"));
    // The option counts only when a value follows it; a value that is not a number reads as 0 and
    // the timer ends the program on its first pass.
    if (seconds >= 0 && seconds + 1 < args.size())
        QTimer::singleShot(args[seconds + 1].toInt() * 1000, [&app] { app.Terminate(); });
    // Returns once either Terminate call or the timer stops the loop.
    app.Run();
    return 0;
}

// Opens one of the font, constraints and scroll bar dialogs on a live
// control, as the inspector's "..." button does, to look at it as a person
// sees it: editor_dialogs font|constraints|scrollbar. Whatever OK writes is
// printed, so a run shows the round trip too.
#include "editors/TunConstraintsEditor.h"
#include "editors/TunFontEditor.h"
#include "editors/TunScrollBarEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"

#include <QTextStream>

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication application;
    // The first argument picks the dialog; with no argument, or any word other than "constraints"
    // or "scrollbar", the font editor opens.
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("font");

    auto* form = new TForm(nullptr);
    form->SetBounds(40, 40, 320, 200);
    form->SetCaption(QStringLiteral("Form1"));
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(16, 16, 160, 40);
    button->SetCaption(QStringLiteral("Button1"));
    // The font name is set only when the screen lists that family, so on other systems the button
    // keeps its own font name while bold and navy still show.
    const QStringList fonts = Screen->Fonts();
    if (fonts.contains(QStringLiteral("DejaVu Sans")))
        button->Font()->SetName(QStringLiteral("DejaVu Sans"));
    button->Font()->SetStyle(TFontStyles{fsBold});
    button->Font()->SetColor(clNavy);
    button->Constraints()->SetMinWidth(80);
    button->Constraints()->SetMaxHeight(60);
    // A range of 600 on a form 200 pixels high gives the vertical scroll bar a range larger than
    // the form.
    form->VertScrollBar()->SetRange(600);

    // The description is filled as the inspector fills it: Value holds the object's text form, and
    // after Edit returns the same field is read back as the result.
    TUnPropertyDesc desc;
    desc.Kind = tkClass;
    desc.Instance = button;
    std::unique_ptr<TUnEditorProperty> editor;
    QTextStream out(stdout);
    if (which == QLatin1String("constraints")) {
        editor = std::make_unique<TunConstraintsEditor>();
        desc.PropName = QStringLiteral("Constraints");
        desc.TypeName = QStringLiteral("TSizeConstraints");
        desc.Value = ObjectToText(button->Constraints());
    } else if (which == QLatin1String("scrollbar")) {
        editor = std::make_unique<TunScrollBarEditor>();
        desc.PropName = QStringLiteral("VertScrollBar");
        desc.TypeName = QStringLiteral("TControlScrollBar");
        desc.Value = ObjectToText(form->VertScrollBar());
        // The scroll bar belongs to the form, so here Instance is switched from the button to the
        // form.
        desc.Instance = form;
    } else {
        editor = std::make_unique<TunFontEditor>();
        desc.PropName = QStringLiteral("Font");
        desc.TypeName = QStringLiteral("TFont");
        desc.Value = ObjectToText(button->Font());
    }
    // The form is completed and shown before Edit, so the dialog opens over a visible form and a
    // live control.
    form->AfterConstruction();
    form->Show();
    Guard([&] { editor->Edit(&desc); });
    // Each property of the object rebuilt from the returned text is printed as "name = value";
    // TextToObject is called again for each property's value.
    for (const TPropInfo* prop : TextToObject(desc.Value)->ClassInfo()->Properties())
        out << prop->Name << " = " << GetPropValueText(TextToObject(desc.Value), prop) << "\n";
    delete form;
    return 0;
}

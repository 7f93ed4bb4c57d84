#include "editors/TunColorEditor.h"

#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"
#include "platform/graphics.h"

#include <QColorDialog>
#include <memory>

TunColorEditor::TunColorEditor()
{
    for (const TIdentMapEntry& entry : ColorIdents())
        FColorNames.Add(QString::fromLatin1(entry.Name));
}

void TunColorEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Assign(&FColorNames); }

void TunColorEditor::GetText(TUnPropertyDesc* desc, QString& text) { text = ColorToString(StrToInt(desc->Value)); }

void TunColorEditor::SetValue(TUnPropertyDesc* desc, QVariant& v)
{
    const qint32 color = StringToColor(desc->Value);
    v = QVariant::fromValue(color);
    desc->Value = QString::number(color);
}

QColorDialog* TunColorEditor::NewDialog()
{
    auto* dialog = new QColorDialog;
    // The Qt dialog itself rather than a platform helper, so that it runs
    // through the modal seam like every other dialog; it always shows its
    // custom colours, and without ShowAlphaChannel it offers solid colours
    // only.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setOption(QColorDialog::ShowAlphaChannel, false);
    return dialog;
}

void TunColorEditor::Edit(TUnPropertyDesc* desc)
{
    const TColor color = StrToInt(desc->Value);
    const std::unique_ptr<QColorDialog> chooser(NewDialog());
    QColorDialog& dialog = *chooser;
    dialog.setCurrentColor(ColorToQColor(color));
    // As the dialog holds it, to tell a confirmed new choice from OK alone.
    const QColor initial = dialog.currentColor();
    if (Application->ExecuteModal(&dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.currentColor();
    if (chosen == initial)
        return;
    desc->Value = QString::number(QColorToColor(chosen));
}

/*
 * Edits the bitmap a row refers to in the bitmap dialog; the row's own value is never set.
 */
#include "editors/TunBitmapEditor.h"

#include "editors/EditedObject.h"
#include "editors/UnBitmapEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"
#include "platform/imageview.h"

void TunBitmapEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Clear(); }

void TunBitmapEditor::GetText(TUnPropertyDesc*, QString& text) { text = QStringLiteral("Bitmap"); }

void TunBitmapEditor::SetValue(TUnPropertyDesc*, QVariant&) {}

void TunBitmapEditor::Edit(TUnPropertyDesc* desc)
{
    // A bad value raises here, before the dialog exists; on Cancel the bitmap stays unchanged.
    TBitmap* bitmap = EditedObject<TBitmap>(desc->Value);
    TfUnBitmapEditor form;
    form.Image1->Picture()->Bitmap()->Assign(bitmap);
    if (Application->ExecuteModal(&form) == QDialog::Accepted)
        bitmap->Assign(form.Image1->Picture()->Bitmap());
}

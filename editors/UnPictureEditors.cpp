/*
 * Property editors for the icon and bitmap rows of the object inspector. Each one resolves the
 * row's value text to the object it names through EditedObject, then edits that object in place.
 * The icon editor loads the file chosen in an open dialog into the icon. The bitmap editor shows a
 * copy in the bitmap dialog and copies the result back only when the dialog is accepted, so Cancel
 * leaves the bitmap untouched.
 */
#include "editors/UnPictureEditors.h"

#include "editors/UnBitmapEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/filedialogs.h"
#include "platform/forms.h"
#include "platform/imageview.h"

namespace {

// The object the row's value refers to; nil for "0". Another class than
// the one the editor serves is a fault of the caller.
template <class T>
T* EditedObject(TUnPropertyDesc* desc)
{
    TObject* object = TextToObject(desc->Value);
    if (!object)
        return nullptr;
    // An object of another class throws EConvertError instead of returning nil, so a nil result
    // means only that the row holds no object.
    auto* typed = dynamic_cast<T*>(object);
    if (!typed)
        throw EConvertError(QStringLiteral("Invalid class typecast"));
    return typed;
}

}  // namespace

// ---------------------------------------------------------------- TunIconEditor

void TunIconEditor::GetValues(TUnPropertyDesc*) {}

void TunIconEditor::GetText(TUnPropertyDesc*, QString&) {}

void TunIconEditor::SetValue(TUnPropertyDesc*, QVariant&) {}

void TunIconEditor::Edit(TUnPropertyDesc* desc)
{
    TIcon* icon = EditedObject<TIcon>(desc);
    if (!icon)
        return;
    TOpenDialog dialog;
    dialog.Filter = QStringLiteral("Icons|*.ico|All|*.*");
    dialog.DefaultExt = QStringLiteral("*.ico");
    if (dialog.Execute())
        icon->LoadFromFile(dialog.FileName);
}

// ---------------------------------------------------------------- TunBitmapEditor

void TunBitmapEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Clear(); }

void TunBitmapEditor::GetText(TUnPropertyDesc*, QString& text) { text = QStringLiteral("Bitmap"); }

void TunBitmapEditor::SetValue(TUnPropertyDesc*, QVariant&) {}

void TunBitmapEditor::Edit(TUnPropertyDesc* desc)
{
    TBitmap* bitmap = EditedObject<TBitmap>(desc);
    if (!bitmap)
        return;
    TfUnBitmapEditor form;
    form.Image1->Picture()->Bitmap()->Assign(bitmap);
    if (Application->ExecuteModal(&form) == QDialog::Accepted)
        bitmap->Assign(form.Image1->Picture()->Bitmap());
}

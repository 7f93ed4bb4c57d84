/*
 * Takes the font and charset names once, then Edit fills the dialog's two combo boxes from them,
 * loads the current font and, on OK, assigns the preview font to the edited TFont.
 */
#include "editors/TunFontEditor.h"

#include "editors/EditedObject.h"
#include "editors/UnFontEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"

#include <QComboBox>

TunFontEditor::TunFontEditor()
{
    // With no Screen the font list starts empty.
    FFontNames.SetStrings(Screen ? Screen->Fonts() : QStringList());
    FCharsetNames.SetStrings(CharsetIdentList());
}

void TunFontEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Assign(&FFontNames); }

void TunFontEditor::Edit(TUnPropertyDesc* desc)
{
    auto form = std::make_unique<TfUnFontEditor>();
    ReplaceItems(form->ComboBox1, FFontNames.ToStringList());
    ReplaceItems(form->ComboBox2, FCharsetNames.ToStringList());
    form->LoadFont(desc->Value);
    TFont* font = EditedObject<TFont>(desc->Value);
    if (Application->ExecuteModal(form.get()) == QDialog::Accepted)
        font->Assign(form->PreviewFont());
}

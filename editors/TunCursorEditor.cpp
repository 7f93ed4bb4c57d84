/*
 * Builds the identifier list once from the cursor table; text goes through the cursor identifier
 * helpers, and Edit preselects the value's identifier in the dialog's combo box and reads the
 * choice back as a number.
 */
#include "editors/TunCursorEditor.h"

#include "editors/UnCursorEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/forms.h"
#include "platform/graphics.h"

#include <QComboBox>

TunCursorEditor::TunCursorEditor()
{
    for (const TIdentMapEntry& entry : CursorIdents())
        FCursorNames.Add(QString::fromLatin1(entry.Name));
}

void TunCursorEditor::GetValues(TUnPropertyDesc* desc) { desc->Values->Assign(&FCursorNames); }

void TunCursorEditor::GetText(TUnPropertyDesc* desc, QString& text)
{
    const int cursor = StrToInt(desc->Value);
    // When no identifier matches, the decimal text stands in.
    if (!CursorToIdent(cursor, text))
        text = QString::number(cursor);
}

void TunCursorEditor::SetValue(TUnPropertyDesc* desc, QVariant& v)
{
    const qint16 cursor = StringToCursor(desc->Value);
    v = QVariant::fromValue(cursor);
    desc->Value = QString::number(cursor);
}

void TunCursorEditor::Edit(TUnPropertyDesc* desc)
{
    const int value = StrToInt(desc->Value);
    TfUnCursorEditor dialog;
    // Refilled from FCursorNames, so the dialog lists exactly the identifiers GetValues offers.
    dialog.ComboBox1->clear();
    dialog.ComboBox1->addItems(FCursorNames.ToStringList());
    // A value without identifier selects no entry; the panel keeps the
    // default cursor.
    dialog.ComboBox1->setCurrentIndex(-1);
    QString ident;
    if (CursorToIdent(value, ident)) {
        // Matched exactly and case-sensitively, so only the identifier CursorToIdent returned
        // selects an entry; the panel's cursor is set only when one is found.
        const int index = dialog.ComboBox1->findText(ident, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            dialog.ComboBox1->setCurrentIndex(index);
            dialog.SetPanelCursor(TCursor(value));
        }
    }
    if (Application->ExecuteModal(&dialog) != QDialog::Accepted)
        return;
    int chosen = 0;
    if (dialog.ComboBox1->currentIndex() >= 0 && IdentToCursor(dialog.ComboBox1->currentText(), chosen))
        desc->Value = QString::number(chosen);
}

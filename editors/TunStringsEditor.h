// The property editor of string lists (TStrings: a memo's Lines, the Items
// of a list box, a combo box and a radio group). Its dialog edits the lines
// in a rich-text box; OK replaces the lines of the live list with the box's
// plain lines, anything else leaves them as they were.
#pragma once

#include "editors/UnEditorProperty.h"

class TunStringsEditor : public TUnEditorProperty {
public:
    QString GetTypeName() override;
    QString GetPropName() override;
    TTypeKind GetTypeKind() override;
    // Empties desc->Values: a string list offers no choices.
    void GetValues(TUnPropertyDesc* desc) override;
    void GetText(TUnPropertyDesc* desc, QString& text) override;
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override;
    // Runs the strings dialog on the list desc->Value refers to. Raises
    // EConvertError when desc->Value is not the address of a live string
    // list. desc->Value is never changed.
    void Edit(TUnPropertyDesc* desc) override;
};

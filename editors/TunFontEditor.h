// The editor of TFont properties (a control's Font): offers the screen font
// names as the row's choices and edits the font in the font dialog, copying
// the dialog's preview font into the property's font on OK.
#pragma once

#include "editors/UnEditorProperty.h"

class TunFontEditor : public TUnEditorProperty {
public:
    // Takes the screen font names now: fonts installed later are not listed.
    TunFontEditor();

    QString GetTypeName() override { return QStringLiteral("TFont"); }
    QString GetPropName() override { return {}; }
    TTypeKind GetTypeKind() override { return tkClass; }
    // Replaces Desc->Values with the screen font names.
    void GetValues(TUnPropertyDesc* desc) override;
    void GetText(TUnPropertyDesc*, QString&) override {}
    void SetValue(TUnPropertyDesc*, QVariant&) override {}
    // Runs the font dialog on the font Desc->Value refers to; OK copies every
    // attribute into it, anything else leaves it untouched. Desc->Value never
    // changes. Raises EConvertError, before any dialog, when Desc->Value does
    // not refer to a font.
    void Edit(TUnPropertyDesc* desc) override;

    TStringList FFontNames;
    // The character-set identifiers in table order.
    TStringList FCharsetNames;
};

// The cursor editor: serves every property of type TCursor. The row offers
// the cursor identifiers, shows a value by its identifier or in decimal,
// accepts an identifier or a number, and its "..." button opens the cursor
// dialog with its test panel.
#pragma once

#include "editors/UnEditorProperty.h"

class TunCursorEditor : public TUnEditorProperty {
public:
    TunCursorEditor();

    QString GetTypeName() override { return QStringLiteral("TCursor"); }
    QString GetPropName() override { return {}; }
    TTypeKind GetTypeKind() override { return tkInteger; }
    // Desc->Values := the cursor identifiers in table order.
    void GetValues(TUnPropertyDesc* desc) override;
    // "crHandPoint", else the value in decimal; raises EConvertError when
    // Value is no integer.
    void GetText(TUnPropertyDesc* desc, QString& text) override;
    // An identifier or an integer becomes a 16-bit value in v (a number is
    // cut to its low 16 bits as a signed value: 40000 is -25536) and its
    // decimal text in desc->Value; other text raises EConvertError and
    // changes neither.
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override;
    // The cursor dialog, opened on the value's identifier. OK with an entry
    // chosen puts its value into desc->Value; Cancel, or OK with none chosen
    // (a value without identifier), leaves desc->Value.
    void Edit(TUnPropertyDesc* desc) override;

    // Owned: the cursor identifiers in table order.
    TStringList FCursorNames;
};

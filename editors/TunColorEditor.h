// The colour editor: serves every property of type TColor. The row offers
// the colour identifiers, shows a value by its identifier or as "$" and
// eight hexadecimal digits, accepts an identifier or a number, and its
// "..." button opens the desktop's colour chooser.
#pragma once

#include "editors/UnEditorProperty.h"

class QColorDialog;

class TunColorEditor : public TUnEditorProperty {
public:
    TunColorEditor();

    QString GetTypeName() override { return QStringLiteral("TColor"); }
    QString GetPropName() override { return {}; }
    TTypeKind GetTypeKind() override { return tkInteger; }
    // Desc->Values := the colour identifiers in table order.
    void GetValues(TUnPropertyDesc* desc) override;
    // "clRed", else "$00123456"; raises EConvertError when Value is no integer.
    void GetText(TUnPropertyDesc* desc, QString& text) override;
    // An identifier or an integer ("clRed", "$FF", "255") becomes a 32-bit
    // value in v and its decimal text in desc->Value; other text raises
    // EConvertError and changes neither.
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override;
    // The colour chooser, solid colours only. OK puts the chosen colour into
    // desc->Value in decimal; Cancel leaves it. OK without a new choice
    // keeps the value as it was, so a system colour is not replaced by the
    // style's current shade of it.
    void Edit(TUnPropertyDesc* desc) override;

    // Owned: the colour identifiers in table order.
    TStringList FColorNames;

    // The colour chooser as Edit opens it, for the caller to own.
    static QColorDialog* NewDialog();
};

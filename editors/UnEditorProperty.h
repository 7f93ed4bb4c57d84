// The property editor interface: an editor serves one property type, named
// by its type kind and type name and optionally limited to one property
// name. It supplies the row's choices, turns the value text into display
// text and typed text into a value, opens its dialog or window, and brings
// an open window up to date. The designer's registry finds the editor of a
// row; the inspector reaches editors only through that registry.
#pragma once

#include "platform/classes.h"
#include "platform/typinfo.h"

#include <QVariant>

class TfDesigner;
class TUnPropertyDesc;

class TUnEditorProperty : public TObject {
public:
    TUnEditorProperty() = default;
    ~TUnEditorProperty() override = default;

    // The type name served, matched exactly ("TColor").
    virtual QString GetTypeName() = 0;
    // The one property served; empty text serves every property of the type.
    virtual QString GetPropName() = 0;
    virtual TTypeKind GetTypeKind() = 0;
    // Brings an open editing window up to date after a change made elsewhere.
    virtual void Refresh() {}
    // Fills or clears Desc->Values.
    virtual void GetValues(TUnPropertyDesc* desc) = 0;
    // Sets text to the display form of desc->Value; an editor without one
    // leaves text as passed.
    virtual void GetText(TUnPropertyDesc* desc, QString& text) = 0;
    // Converts desc->Value into the property's value, stores it in v and
    // rewrites desc->Value as the decimal text of v; raises EConvertError and
    // changes nothing when the text does not convert. An editor without a
    // conversion leaves both untouched.
    virtual void SetValue(TUnPropertyDesc* desc, QVariant& v) = 0;
    // Opens the editor's dialog or window for the property desc describes.
    virtual void Edit(TUnPropertyDesc* desc) = 0;

    // The designer whose registry accepted this editor; nil until then.
    TfDesigner* FDesigner = nullptr;
};

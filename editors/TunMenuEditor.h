// The editor of a menu's Items: it opens the menu editor window, which is
// not modal, on the menu of the row, and brings the window's captions up to
// date when the inspector changes a value.
#pragma once

#include "editors/UnEditorProperty.h"

class TfUnMenuEditor;

class TunMenuEditor : public TUnEditorProperty {
public:
    // Creates the window (hidden); it lives as long as the editor.
    TunMenuEditor();
    ~TunMenuEditor() override;

    QString GetTypeName() override;  // "TMenuItem"
    QString GetPropName() override;  // every property of the type
    TTypeKind GetTypeKind() override;  // class
    // Re-reads the captions of the items shown in the window.
    void Refresh() override;
    void GetValues(TUnPropertyDesc* desc) override;  // clears the list
    void GetText(TUnPropertyDesc* desc, QString& text) override;  // "Menu"
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override;  // nothing
    // Shows the window on the menu item desc->Value refers to and returns at
    // once. Raises EConvertError, before anything changes, when the value is
    // not a number or not the address of a live menu item.
    void Edit(TUnPropertyDesc* desc) override;

    TfUnMenuEditor* FForm;
};

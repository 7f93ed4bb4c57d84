// The property editor of icons: asks for an icon file and loads it straight
// into the property's icon. It changes the object the row's value refers to,
// never the value itself.
#pragma once

#include "editors/UnEditorProperty.h"

class TunIconEditor : public TUnEditorProperty {
public:
    QString GetTypeName() override { return QStringLiteral("TIcon"); }
    QString GetPropName() override { return QString(); }
    TTypeKind GetTypeKind() override { return tkClass; }
    // Leaves the list as it is.
    void GetValues(TUnPropertyDesc* desc) override;
    void GetText(TUnPropertyDesc* desc, QString& text) override;
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override;
    // The icon file dialog; a picked file replaces the icon's image at once.
    // Raises EConvertError for a value that refers to no icon, and the
    // loader's error (the icon unchanged) for a file that is no icon.
    void Edit(TUnPropertyDesc* desc) override;
};

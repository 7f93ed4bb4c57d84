// The property editor of bitmaps: edits a copy of the property's bitmap in
// the bitmap dialog and copies it back on OK. It changes the object the row's
// value refers to, never the value itself.
#pragma once

#include "editors/UnEditorProperty.h"

class TunBitmapEditor : public TUnEditorProperty {
public:
    QString GetTypeName() override { return QStringLiteral("TBitmap"); }
    QString GetPropName() override { return QString(); }
    TTypeKind GetTypeKind() override { return tkClass; }
    // Empties the list.
    void GetValues(TUnPropertyDesc* desc) override;
    // "Bitmap".
    void GetText(TUnPropertyDesc* desc, QString& text) override;
    void SetValue(TUnPropertyDesc* desc, QVariant& v) override;
    // The bitmap dialog on a copy of the bitmap, copied back on OK. Raises
    // EConvertError for a value that is no object reference.
    void Edit(TUnPropertyDesc* desc) override;
};

// The editor of TControlScrollBar properties (a form's HorzScrollBar and
// VertScrollBar): edits every field in the scroll bar dialog and writes them
// back on OK. While the dialog is open this editor is the designer's active
// editor.
#pragma once

#include "editors/UnEditorProperty.h"

class TControlScrollBar;
class TfUnScrollBarEditor;

class TunScrollBarEditor : public TUnEditorProperty {
public:
    QString GetTypeName() override { return QStringLiteral("TControlScrollBar"); }
    QString GetPropName() override { return {}; }
    TTypeKind GetTypeKind() override { return tkClass; }
    // Nothing in the dialog follows changes made elsewhere.
    void Refresh() override {}
    // Empties Desc->Values.
    void GetValues(TUnPropertyDesc* desc) override;
    void GetText(TUnPropertyDesc*, QString&) override {}
    void SetValue(TUnPropertyDesc*, QVariant&) override {}
    // Runs the dialog on the scroll bar Desc->Value refers to. OK writes, in
    // this order, ButtonSize, Increment (its low 16 bits), ParentColor,
    // Color (only when "ParentColor" is unticked; a colour the colour box
    // cannot show is kept), Margin (its low 16 bits, unsigned), Position,
    // Range, Smooth, Size, Style, ThumbSize, Tracking, Visible, each through
    // the object's own setter; one that raises stops the writing there. The
    // designer's active editor is this one while the dialog is open and nil
    // afterwards, whatever happened. Raises EConvertError when Desc->Value
    // does not refer to a scroll bar.
    void Edit(TUnPropertyDesc* desc) override;

    // Meaningful only while the dialog is open.
    TfUnScrollBarEditor* FForm = nullptr;
    TControlScrollBar* FScrollBar = nullptr;

private:
    void WriteFields();
};

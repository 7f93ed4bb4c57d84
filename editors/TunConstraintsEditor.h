// The editor of TSizeConstraints properties (a control's Constraints): edits
// the four limits in the constraints dialog and writes them back on OK.
#pragma once

#include "editors/UnEditorProperty.h"

class TunConstraintsEditor : public TUnEditorProperty {
public:
    QString GetTypeName() override { return QStringLiteral("TSizeConstraints"); }
    QString GetPropName() override { return {}; }
    TTypeKind GetTypeKind() override { return tkClass; }
    // Empties Desc->Values.
    void GetValues(TUnPropertyDesc* desc) override;
    void GetText(TUnPropertyDesc*, QString&) override {}
    void SetValue(TUnPropertyDesc*, QVariant&) override {}
    // Runs the dialog on the constraints Desc->Value refers to. OK writes
    // MaxHeight, MaxWidth, MinHeight, MinWidth in this order through the
    // object's own setters, so each minimum/maximum adjustment applies after
    // each step (50 then 100 as MaxHeight and MinHeight gives 100 and 100).
    // A setter that raises stops the writing there: earlier fields keep
    // their new values, later ones their old. Desc->Value never changes.
    // Raises EConvertError, before any dialog, when Desc->Value does not refer
    // to constraints.
    void Edit(TUnPropertyDesc* desc) override;
};

// The size-constraints dialog: the four limits of a control's Constraints,
// each in a spin edit without bounds (0 means no limit).
#pragma once

#include "editors/EditorDialog.h"

#include <QCoreApplication>

class QLabel;
class QPushButton;
class TSpinEdit;

class TfUnConstraintsEditor : public TEditorDialog {
    Q_DECLARE_TR_FUNCTIONS(TfUnConstraintsEditor)
public:
    TfUnConstraintsEditor();

    QLabel* Label1;
    TSpinEdit* SpinEdit1;  // MaxHeight
    QLabel* Label2;
    TSpinEdit* SpinEdit2;  // MaxWidth
    QLabel* Label3;
    TSpinEdit* SpinEdit3;  // MinHeight
    QLabel* Label4;
    TSpinEdit* SpinEdit4;  // MinWidth
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

// The scroll bar dialog: every field of a form's HorzScrollBar or
// VertScrollBar in its own control. Choosing in the colour box the colour
// the dialog opened with under "ParentColor" ticks that box again; any other
// colour unticks it.
#pragma once

#include "editors/EditorDialog.h"
#include "platform/graphics.h"

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TColorBox;
class TSpinEdit;

class TfUnScrollBarEditor : public TEditorDialog {
    Q_DECLARE_TR_FUNCTIONS(TfUnScrollBarEditor)
public:
    TfUnScrollBarEditor();

    // Remembers the colour shown when the dialog opens with "ParentColor"
    // ticked (0 otherwise).
    void FormShow(TObject* sender);
    // Ticks "ParentColor" when the chosen colour is that colour, unticks it
    // otherwise.
    void ColorBox1Change(TObject* sender);

    QLabel* Label1;
    TSpinEdit* SpinEdit1;  // ButtonSize
    QLabel* Label2;
    TColorBox* ColorBox1;  // Color
    QLabel* Label3;
    TSpinEdit* SpinEdit2;  // Increment
    QCheckBox* CheckBox1;  // ParentColor
    QLabel* Label4;
    TSpinEdit* SpinEdit3;  // Margin
    QLabel* Label5;
    TSpinEdit* SpinEdit4;  // Position
    QLabel* Label6;
    TSpinEdit* SpinEdit5;  // Range
    QCheckBox* CheckBox2;  // Smooth
    QLabel* Label7;
    TSpinEdit* SpinEdit7;  // Size
    QLabel* Label8;
    QComboBox* ComboBox1;  // Style
    QLabel* Label9;
    TSpinEdit* SpinEdit6;  // ThumbSize
    QCheckBox* CheckBox3;  // Tracking
    QCheckBox* CheckBox4;  // Visible
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    TColor FParentColorValue = 0;

protected:
    void showEvent(QShowEvent* event) override;
};

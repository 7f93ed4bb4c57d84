// The cursor dialog: a list of the cursor identifiers and a test panel that
// shows the chosen cursor while the mouse is over it, on a background colour
// chosen in a colour box. The cursor editor opens it modally and reads the
// chosen identifier when it closes with OK.
#pragma once

#include "platform/graphics.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TColorBox;

class TfUnCursorEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfUnCursorEditor(QWidget* parent = nullptr);

    // Selects the panel's background colour in the colour box.
    void FormShow(TObject* sender);
    // The panel takes the colour chosen in the colour box.
    void ColorBox1Change(TObject* sender);
    // The panel takes the cursor of the chosen identifier.
    void ComboBox1Change(TObject* sender);

    TColor PanelColor() const { return FPanelColor; }
    void SetPanelColor(TColor color);
    void SetPanelCursor(TCursor cursor);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    TColorBox* ColorBox1;
    QLabel* Panel1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TColor FPanelColor = clBtnFace;
};

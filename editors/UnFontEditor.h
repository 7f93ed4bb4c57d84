// The font dialog: every attribute of a font in its own control, each change
// applied at once to the preview memo, whose font is the working copy. The
// font editor copies the preview font into the property's font on OK.
#pragma once

#include "editors/EditorDialog.h"
#include "platform/graphics.h"

#include <QCoreApplication>

#include <memory>

class QCheckBox;
class QComboBox;
class TColorBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSpinEdit;

class TfUnFontEditor : public TEditorDialog {
    Q_DECLARE_TR_FUNCTIONS(TfUnFontEditor)
public:
    TfUnFontEditor();
    ~TfUnFontEditor() override;

    // Fills every control and the preview from the font whose reference text
    // (its address in decimal) is fontRef. Raises EConvertError when the text
    // is not a reference to a live font.
    void LoadFont(const QString& fontRef);
    // Memo1's font: the working copy the handlers change.
    TFont* PreviewFont() const { return FPreviewFont.get(); }

    // Each changes one attribute of the preview font.
    void ComboBox1Change(TObject* sender);
    void ComboBox2Change(TObject* sender);
    void ColorBox1Change(TObject* sender);
    void SpinEdit1Change(TObject* sender);
    void ComboBox3Change(TObject* sender);
    void SpinEdit2Change(TObject* sender);
    void CheckBox1Click(TObject* sender);
    void CheckBox2Click(TObject* sender);
    void CheckBox3Click(TObject* sender);
    void CheckBox4Click(TObject* sender);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label3;
    TColorBox* ColorBox1;
    QLabel* Label4;
    TSpinEdit* SpinEdit1;
    QLabel* Label5;
    QComboBox* ComboBox3;
    QLabel* Label6;
    TSpinEdit* SpinEdit2;
    QLabel* Label7;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QLabel* Label8;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

private:
    void StyleClick(QCheckBox* box, TFontStyleMember member);
    // Height and size are one quantity: the box not being edited follows
    // the font without firing its own handler.
    void ShowSizeAndHeight();
    void ApplyPreview();

    std::unique_ptr<TFont> FPreviewFont;
    bool FShowingSize = false;
};

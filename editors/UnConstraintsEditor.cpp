#include "editors/UnConstraintsEditor.h"

#include "platform/spinedit.h"

#include <QLabel>

TfUnConstraintsEditor::TfUnConstraintsEditor() : TEditorDialog(QStringLiteral("Constraints"), 347, 138)
{
    const int labelX = 8, labelW = 96, spinX = 112, spinW = 110, rowH = 23, rowStep = 31, top = 10;
    const auto row = [&](int index, const QString& caption, QLabel*& label, TSpinEdit*& spin) {
        label = MakeLabel(caption, QRect(labelX, top + index * rowStep, labelW, rowH), Qt::AlignRight);
        spin = new TSpinEdit(this);
        spin->setGeometry(spinX, top + index * rowStep, spinW, rowH);
        label->setBuddy(spin);
    };
    row(0, QStringLiteral("Max Height :"), Label1, SpinEdit1);
    row(1, QStringLiteral("Max Width :"), Label2, SpinEdit2);
    row(2, QStringLiteral("MinHeight :"), Label3, SpinEdit3);
    row(3, QStringLiteral("Min Width :"), Label4, SpinEdit4);

    BitBtn1 = MakeOkButton(QRect(347 - 96, top, 88, 29));
    BitBtn2 = MakeCancelButton(QRect(347 - 96, top + 37, 88, 29));
}

/*
 * Lays out the constraints dialog: four labelled spin edits, whose order fixes which SpinEdit
 * holds which limit, with the OK and Cancel column to their right.
 */
#include "editors/UnConstraintsEditor.h"

#include "platform/spinedit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TfUnConstraintsEditor::TfUnConstraintsEditor() : TEditorDialog(tr("Constraints"), 347, 138)
{
    // Four rows of a right-aligned label and its spin edit; OK and Cancel
    // stacked on the right.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const auto row = [&](int index, const QString& caption, QLabel*& label, TSpinEdit*& spin) {
        spin = new TSpinEdit(this);
        spin->setMinimumWidth(110);
        label = MakeLabel(caption, spin, Qt::AlignRight);
        grid->addWidget(label, index, 0);
        grid->addWidget(spin, index, 1, Qt::AlignLeft);
    };
    row(0, tr("Max Height :"), Label1, SpinEdit1);
    row(1, tr("Max Width :"), Label2, SpinEdit2);
    row(2, tr("MinHeight :"), Label3, SpinEdit3);
    row(3, tr("Min Width :"), Label4, SpinEdit4);
    // The empty row 4 and column 2 absorb spare space, so the rows stay packed at the top and the
    // buttons at the right edge.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);

    // Spans rows 0 to 4 of column 3.
    grid->addLayout(MakeButtonColumn(BitBtn1, BitBtn2), 0, 3, 5, 1);
}

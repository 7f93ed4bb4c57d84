/*
 * Lays out the scroll bar dialog as a two-column grid of labelled controls, with the OK and Cancel
 * column on the right, and keeps the ParentColor tick in step with the colour box. FormShow runs
 * from showEvent and stores in FParentColorValue the colour shown at opening when ParentColor is
 * ticked. ColorBox1Change then compares each newly chosen colour with it.
 */
#include "editors/UnScrollBarEditor.h"

#include "platform/colorbox.h"
#include "platform/controls.h"
#include "platform/spinedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfUnScrollBarEditor::TfUnScrollBarEditor() : TEditorDialog(tr("ScrollBar"), 418, 363)
{
    // Thirteen rows: a right-aligned label and its control, or a check box
    // in the control column. OK and Cancel stand on the right.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Returns the label so the caller can keep it in its LabelN field; the control is left-aligned
    // so it keeps its own width instead of filling the column.
    const auto label = [&](int row, const QString& caption, QWidget* control) {
        QLabel* l = MakeLabel(caption, control, Qt::AlignRight);
        grid->addWidget(l, row, 0);
        grid->addWidget(control, row, 1, Qt::AlignLeft);
        return l;
    };
    const auto spin = [&](int row, const QString& caption, QLabel*& l) {
        auto* edit = new TSpinEdit(this);
        edit->setMinimumWidth(110);
        l = label(row, caption, edit);
        return edit;
    };
    const auto check = [&](int row, const QString& caption) {
        auto* box = new QCheckBox(caption, this);
        // As wide as its caption: a press beside the caption does not tick it.
        grid->addWidget(box, row, 1, Qt::AlignLeft);
        return box;
    };

    SpinEdit1 = spin(0, tr("ButtonSize :"), Label1);
    ColorBox1 = new TColorBox(this);
    ColorBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ColorBox1->setMinimumContentsLength(16);
    Label2 = label(1, tr("Color :"), ColorBox1);
    SpinEdit2 = spin(2, tr("Increment :"), Label3);
    CheckBox1 = check(3, tr("ParentColor"));
    SpinEdit3 = spin(4, tr("Margin :"), Label4);
    SpinEdit4 = spin(5, tr("Position :"), Label5);
    SpinEdit5 = spin(6, tr("Range :"), Label6);
    CheckBox2 = check(7, tr("Smooth"));
    SpinEdit7 = spin(8, tr("Size :"), Label7);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({QStringLiteral("ssRegular"), QStringLiteral("ssFlat"), QStringLiteral("ssHotTrack")});
    // Index -1 shows an empty box until a style is set.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(120);
    Label8 = label(9, tr("Style :"), ComboBox1);
    SpinEdit6 = spin(10, tr("ThumbSize :"), Label9);
    CheckBox3 = check(11, tr("Tracking"));
    CheckBox4 = check(12, tr("Visible"));
    // The empty row 13 and column 2 take all spare space, so the controls stay at the top left
    // when the dialog grows; the button column spans all 14 rows.
    grid->setRowStretch(13, 1);
    grid->setColumnStretch(2, 1);

    grid->addLayout(MakeButtonColumn(BitBtn1, BitBtn2), 0, 3, 14, 1);

    connect(ColorBox1, &TColorBox::Changed, this, Guarded(this, &TfUnScrollBarEditor::ColorBox1Change));
}

void TfUnScrollBarEditor::showEvent(QShowEvent* event)
{
    TEditorDialog::showEvent(event);
    // A window system's show (after minimising) is not the dialog opening.
    if (!event->spontaneous())
        Guard([this] { FormShow(nullptr); });
}

void TfUnScrollBarEditor::FormShow(TObject*) { FParentColorValue = CheckBox1->isChecked() ? ColorBox1->Selected() : 0; }

// If ParentColor was ticked at opening with colour X, choosing X again ticks it; if it was
// unticked, the stored value is 0, so only colour 0 ticks it.
void TfUnScrollBarEditor::ColorBox1Change(TObject*) { CheckBox1->setChecked(ColorBox1->Selected() == FParentColorValue); }

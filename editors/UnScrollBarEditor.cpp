#include "editors/UnScrollBarEditor.h"

#include "platform/colorbox.h"
#include "platform/controls.h"
#include "platform/spinedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QShowEvent>

TfUnScrollBarEditor::TfUnScrollBarEditor() : TEditorDialog(QStringLiteral("ScrollBar"), 418, 363)
{
    // Thirteen rows: a right-aligned label and its control, or a check box
    // in the control column.
    const int labelX = 8, labelW = 92, controlX = 108, rowH = 23, rowStep = 27, top = 6;
    const auto rowRect = [&](int row, int x, int w) { return QRect(x, top + row * rowStep, w, rowH); };
    const auto label = [&](int row, const QString& caption) {
        return MakeLabel(caption, rowRect(row, labelX, labelW), Qt::AlignRight);
    };
    const auto spin = [&](int row, QLabel* caption) {
        auto* edit = new TSpinEdit(this);
        edit->setGeometry(rowRect(row, controlX, 110));
        caption->setBuddy(edit);
        return edit;
    };
    const auto check = [&](int row, const QString& caption) {
        auto* box = new QCheckBox(caption, this);
        // As wide as its caption: a press beside the caption does not tick it.
        box->setGeometry(rowRect(row, controlX, box->sizeHint().width()));
        return box;
    };

    Label1 = label(0, QStringLiteral("ButtonSize :"));
    SpinEdit1 = spin(0, Label1);
    Label2 = label(1, QStringLiteral("Color :"));
    ColorBox1 = new TColorBox(this);
    ColorBox1->setGeometry(rowRect(1, controlX, 190));
    Label2->setBuddy(ColorBox1);
    Label3 = label(2, QStringLiteral("Increment :"));
    SpinEdit2 = spin(2, Label3);
    CheckBox1 = check(3, QStringLiteral("ParentColor"));
    Label4 = label(4, QStringLiteral("Margin :"));
    SpinEdit3 = spin(4, Label4);
    Label5 = label(5, QStringLiteral("Position :"));
    SpinEdit4 = spin(5, Label5);
    Label6 = label(6, QStringLiteral("Range :"));
    SpinEdit5 = spin(6, Label6);
    CheckBox2 = check(7, QStringLiteral("Smooth"));
    Label7 = label(8, QStringLiteral("Size :"));
    SpinEdit7 = spin(8, Label7);
    Label8 = label(9, QStringLiteral("Style :"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({QStringLiteral("ssRegular"), QStringLiteral("ssFlat"), QStringLiteral("ssHotTrack")});
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setGeometry(rowRect(9, controlX, 120));
    Label8->setBuddy(ComboBox1);
    Label9 = label(10, QStringLiteral("ThumbSize :"));
    SpinEdit6 = spin(10, Label9);
    CheckBox3 = check(11, QStringLiteral("Tracking"));
    CheckBox4 = check(12, QStringLiteral("Visible"));

    BitBtn1 = MakeOkButton(QRect(418 - 96, top, 88, 29));
    BitBtn2 = MakeCancelButton(QRect(418 - 96, top + 37, 88, 29));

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

void TfUnScrollBarEditor::ColorBox1Change(TObject*) { CheckBox1->setChecked(ColorBox1->Selected() == FParentColorValue); }

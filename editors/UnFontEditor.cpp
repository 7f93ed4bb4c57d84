#include "editors/UnFontEditor.h"

#include "editors/EditedObject.h"
#include "platform/colorbox.h"
#include "platform/controls.h"
#include "platform/spinedit.h"
#include "platform/textbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfUnFontEditor::TfUnFontEditor()
    : TEditorDialog(tr("The are fonts"), 494, 257), FPreviewFont(std::make_unique<TFont>())
{
    // A drop-down as wide as a few characters whatever it lists, so that a
    // long font name does not widen the dialog.
    const auto narrowBox = [](QComboBox* box, int characters) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(characters);
    };

    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(16);
    narrowBox(ComboBox1, 16);
    ComboBox1->setEditText(QStringLiteral("ComboBox1"));
    Label1 = MakeLabel(tr("Name :"), ComboBox1);

    ComboBox2 = new QComboBox(this);
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setMaxVisibleItems(18);
    narrowBox(ComboBox2, 16);
    ComboBox2->setEditText(QStringLiteral("ComboBox2"));
    Label2 = MakeLabel(tr("Charset :"), ComboBox2);

    ColorBox1 = new TColorBox(this);
    narrowBox(ColorBox1, 14);
    Label3 = MakeLabel(tr("Color :"), ColorBox1);

    SpinEdit1 = new TSpinEdit(this);
    Label4 = MakeLabel(tr("Height :"), SpinEdit1);

    ComboBox3 = new QComboBox(this);
    ComboBox3->addItems({QStringLiteral("fpDefault"), QStringLiteral("fpVariable"), QStringLiteral("fpFixed")});
    ComboBox3->setCurrentIndex(-1);
    Label5 = MakeLabel(tr("Pitch :"), ComboBox3);

    SpinEdit2 = new TSpinEdit(this);
    Label6 = MakeLabel(tr("Size :"), SpinEdit2);

    CheckBox1 = new QCheckBox(tr("Bold"), this);
    CheckBox2 = new QCheckBox(tr("Italic"), this);
    CheckBox3 = new QCheckBox(tr("Underline"), this);
    CheckBox4 = new QCheckBox(tr("StrikeOut"), this);
    // Heads the check boxes; the first one takes its mnemonic.
    Label7 = MakeLabel(tr("Stype :"), CheckBox1);

    Memo1 = new TPlainTextBox(this);
    Memo1->setPlainText(tr("Only do not speak me about the French rolls and tea"));
    TabMovesFocus(Memo1);
    // The preview takes the room that is left; its own preferred size (a
    // scroll area's is large) does not size the dialog.
    Memo1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Memo1->setMinimumHeight(3 * fontMetrics().height());
    Label8 = MakeLabel(tr("Test :"), Memo1);

    BitBtn1 = MakeOkButton();
    BitBtn2 = MakeCancelButton();

    // Left: one row per attribute, label then control. Right: the style
    // check boxes in two columns, then the preview. Below: OK and Cancel.
    auto* attributes = new QGridLayout;
    attributes->setHorizontalSpacing(6);
    attributes->setVerticalSpacing(8);
    const std::pair<QLabel*, QWidget*> rows[] = {{Label1, ComboBox1}, {Label2, ComboBox2}, {Label3, ColorBox1},
                                                 {Label4, SpinEdit1}, {Label5, ComboBox3}, {Label6, SpinEdit2}};
    int row = 0;
    for (const auto& [label, control] : rows) {
        attributes->addWidget(label, row, 0);
        // The spin edits and the pitch list need no more than half the width.
        const bool narrow = control == SpinEdit1 || control == SpinEdit2 || control == ComboBox3;
        attributes->addWidget(control, row, 1, narrow ? Qt::AlignLeft : Qt::Alignment());
        ++row;
    }
    attributes->setColumnStretch(1, 1);
    attributes->setRowStretch(row, 1);
    SpinEdit1->setMinimumWidth(90);
    SpinEdit2->setMinimumWidth(90);
    ComboBox3->setMinimumWidth(120);

    auto* styles = new QGridLayout;
    styles->setContentsMargins(8, 0, 0, 0);
    styles->setVerticalSpacing(2);
    // As wide as their captions: a press beside a caption does not tick it.
    styles->addWidget(CheckBox1, 0, 0, Qt::AlignLeft);
    styles->addWidget(CheckBox2, 1, 0, Qt::AlignLeft);
    styles->addWidget(CheckBox3, 0, 1, Qt::AlignLeft);
    styles->addWidget(CheckBox4, 1, 1, Qt::AlignLeft);
    auto* preview = new QVBoxLayout;
    preview->setSpacing(4);
    preview->addWidget(Label7);
    preview->addLayout(styles);
    preview->addSpacing(4);
    preview->addWidget(Label8);
    preview->addWidget(Memo1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(8);
    grid->addLayout(attributes, 0, 0);
    grid->addLayout(preview, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(0, 48);
    grid->setColumnStretch(1, 45);
    grid->setRowStretch(0, 1);

    // Typing and choosing an entry both change the edit text.
    connect(ComboBox1, &QComboBox::editTextChanged, this, Guarded(this, &TfUnFontEditor::ComboBox1Change));
    connect(ComboBox2, &QComboBox::editTextChanged, this, Guarded(this, &TfUnFontEditor::ComboBox2Change));
    connect(ColorBox1, &TColorBox::Changed, this, Guarded(this, &TfUnFontEditor::ColorBox1Change));
    connect(SpinEdit1, &TSpinEdit::Changed, this, Guarded(this, &TfUnFontEditor::SpinEdit1Change));
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, Guarded(this, &TfUnFontEditor::ComboBox3Change));
    connect(SpinEdit2, &TSpinEdit::Changed, this, Guarded(this, &TfUnFontEditor::SpinEdit2Change));
    connect(CheckBox1, &QCheckBox::toggled, this, Guarded(this, &TfUnFontEditor::CheckBox1Click));
    connect(CheckBox2, &QCheckBox::toggled, this, Guarded(this, &TfUnFontEditor::CheckBox2Click));
    connect(CheckBox3, &QCheckBox::toggled, this, Guarded(this, &TfUnFontEditor::CheckBox3Click));
    connect(CheckBox4, &QCheckBox::toggled, this, Guarded(this, &TfUnFontEditor::CheckBox4Click));

    FPreviewFont->OnChange = [this](TObject*) { ApplyPreview(); };
    ApplyPreview();
}

TfUnFontEditor::~TfUnFontEditor() { FPreviewFont->OnChange = nullptr; }

void TfUnFontEditor::LoadFont(const QString& fontRef)
{
    TFont* font = EditedObject<TFont>(fontRef);

    // Only an exact entry is selected; otherwise the box keeps its text.
    const int nameIndex = ComboBox1->findText(font->Name(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nameIndex >= 0)
        ComboBox1->setCurrentIndex(nameIndex);

    QString charsetIdent;
    if (CharsetToIdent(font->Charset(), charsetIdent)) {
        const int charsetIndex = ComboBox2->findText(charsetIdent, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (charsetIndex >= 0)
            ComboBox2->setCurrentIndex(charsetIndex);
    }

    ColorBox1->SetSelected(font->Color());
    SpinEdit1->SetValue(font->Height());
    ComboBox3->setCurrentIndex(int(font->Pitch()));
    SpinEdit2->SetValue(font->Size());
    const TFontStyles style = font->Style();
    CheckBox1->setChecked(style.Contains(fsBold));
    CheckBox2->setChecked(style.Contains(fsItalic));
    CheckBox3->setChecked(style.Contains(fsUnderline));
    CheckBox4->setChecked(style.Contains(fsStrikeOut));

    // The handlers above changed the preview piece by piece; it ends an
    // exact copy of the font whatever they did.
    FPreviewFont->Assign(font);
    ShowSizeAndHeight();
}

void TfUnFontEditor::ComboBox1Change(TObject*)
{
    // A chosen entry, or typed text that names an installed family (in any
    // letter case), sets the name; other typed text changes nothing.
    const int index = ComboBox1->findText(ComboBox1->currentText(), Qt::MatchFixedString);
    if (index >= 0)
        FPreviewFont->SetName(ComboBox1->itemText(index));
}

void TfUnFontEditor::ComboBox2Change(TObject*)
{
    int charset = 0;
    if (IdentToCharset(ComboBox2->currentText(), charset))
        FPreviewFont->SetCharset(charset);
}

void TfUnFontEditor::ColorBox1Change(TObject*) { FPreviewFont->SetColor(ColorBox1->Selected()); }

void TfUnFontEditor::SpinEdit1Change(TObject*)
{
    if (FShowingSize)
        return;
    FPreviewFont->SetHeight(SpinEdit1->Value());
    ShowSizeAndHeight();
}

void TfUnFontEditor::ComboBox3Change(TObject*)
{
    const int index = ComboBox3->currentIndex();
    if (index >= fpDefault && index <= fpFixed)
        FPreviewFont->SetPitch(TFontPitch(index));
}

void TfUnFontEditor::SpinEdit2Change(TObject*)
{
    if (FShowingSize)
        return;
    FPreviewFont->SetSize(SpinEdit2->Value());
    ShowSizeAndHeight();
}

void TfUnFontEditor::CheckBox1Click(TObject*) { StyleClick(CheckBox1, fsBold); }
void TfUnFontEditor::CheckBox2Click(TObject*) { StyleClick(CheckBox2, fsItalic); }
void TfUnFontEditor::CheckBox3Click(TObject*) { StyleClick(CheckBox3, fsUnderline); }
void TfUnFontEditor::CheckBox4Click(TObject*) { StyleClick(CheckBox4, fsStrikeOut); }

void TfUnFontEditor::StyleClick(QCheckBox* box, TFontStyleMember member)
{
    TFontStyles style = FPreviewFont->Style();
    if (box->isChecked())
        style.Include(member);
    else
        style.Exclude(member);
    FPreviewFont->SetStyle(style);
}

void TfUnFontEditor::ShowSizeAndHeight()
{
    // The box the user is typing in keeps its text ("-" or "" read as 0
    // must not be rewritten under the cursor); only the other one follows.
    FShowingSize = true;
    if (SpinEdit1->Value() != FPreviewFont->Height())
        SpinEdit1->SetValue(FPreviewFont->Height());
    if (SpinEdit2->Value() != FPreviewFont->Size())
        SpinEdit2->SetValue(FPreviewFont->Size());
    FShowingSize = false;
}

void TfUnFontEditor::ApplyPreview()
{
    Memo1->setFont(FPreviewFont->ToQFont());
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, ColorToQColor(FPreviewFont->Color()));
    Memo1->setPalette(palette);
}

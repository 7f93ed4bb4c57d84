#include "editors/UnFontEditor.h"

#include "editors/EditedObject.h"
#include "platform/colorbox.h"
#include "platform/controls.h"
#include "platform/spinedit.h"
#include "platform/textbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TfUnFontEditor::TfUnFontEditor()
    : TEditorDialog(QStringLiteral("The are fonts"), 494, 257), FPreviewFont(std::make_unique<TFont>())
{
    // Left column: one row per attribute, label then control.
    const int labelX = 8, labelW = 60, boxX = 72, boxW = 185, rowH = 23, rowStep = 31, top = 10;
    const auto rowRect = [&](int row, int x, int w) { return QRect(x, top + row * rowStep, w, rowH); };

    Label1 = MakeLabel(QStringLiteral("Name :"), rowRect(0, labelX, labelW));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(16);
    ComboBox1->setGeometry(rowRect(0, boxX, boxW));
    ComboBox1->setEditText(QStringLiteral("ComboBox1"));

    Label2 = MakeLabel(QStringLiteral("Charset :"), rowRect(1, labelX, labelW));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setMaxVisibleItems(18);
    ComboBox2->setGeometry(rowRect(1, boxX, boxW));
    ComboBox2->setEditText(QStringLiteral("ComboBox2"));

    Label3 = MakeLabel(QStringLiteral("Color :"), rowRect(2, labelX, labelW));
    ColorBox1 = new TColorBox(this);
    ColorBox1->setGeometry(rowRect(2, boxX, boxW));

    Label4 = MakeLabel(QStringLiteral("Height :"), rowRect(3, labelX, labelW));
    SpinEdit1 = new TSpinEdit(this);
    SpinEdit1->setGeometry(rowRect(3, boxX, 90));

    Label5 = MakeLabel(QStringLiteral("Pitch :"), rowRect(4, labelX, labelW));
    ComboBox3 = new QComboBox(this);
    ComboBox3->addItems({QStringLiteral("fpDefault"), QStringLiteral("fpVariable"), QStringLiteral("fpFixed")});
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->setGeometry(rowRect(4, boxX, 120));

    Label6 = MakeLabel(QStringLiteral("Size :"), rowRect(5, labelX, labelW));
    SpinEdit2 = new TSpinEdit(this);
    SpinEdit2->setGeometry(rowRect(5, boxX, 90));

    // Right column: the style check boxes in two columns, then the preview.
    const int rightX = 272;
    Label7 = MakeLabel(QStringLiteral("Stype :"), QRect(rightX, top, 60, rowH));
    CheckBox1 = new QCheckBox(QStringLiteral("Bold"), this);
    CheckBox1->setGeometry(rightX + 8, top + 24, CheckBox1->sizeHint().width(), 22);
    CheckBox2 = new QCheckBox(QStringLiteral("Italic"), this);
    CheckBox2->setGeometry(rightX + 8, top + 48, CheckBox2->sizeHint().width(), 22);
    CheckBox3 = new QCheckBox(QStringLiteral("Underline"), this);
    CheckBox3->setGeometry(rightX + 112, top + 24, CheckBox3->sizeHint().width(), 22);
    CheckBox4 = new QCheckBox(QStringLiteral("StrikeOut"), this);
    CheckBox4->setGeometry(rightX + 112, top + 48, CheckBox4->sizeHint().width(), 22);

    Label8 = MakeLabel(QStringLiteral("Test :"), QRect(rightX, top + 78, 60, rowH));
    Memo1 = new TPlainTextBox(this);
    Memo1->setPlainText(QStringLiteral("Only do not speak me about the French rolls and tea"));
    Memo1->setGeometry(rightX, top + 102, 494 - rightX - 8, 98);
    TabMovesFocus(Memo1);

    BitBtn1 = MakeOkButton(QRect(494 - 2 * 96, 257 - 37, 88, 29));
    BitBtn2 = MakeCancelButton(QRect(494 - 96, 257 - 37, 88, 29));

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

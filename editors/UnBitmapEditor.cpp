#include "editors/UnBitmapEditor.h"

#include "editors/EditorDialog.h"

#include "platform/controls.h"
#include "platform/icons.h"
#include "platform/imageview.h"
#include "platform/picturedialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kBitmapFilter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
const QString kBitmapExt = QStringLiteral("*.bmp");

// A "description|patterns" pair of a dialog filter.
QString FilterPair(const QString& description, const QStringList& patterns)
{
    return description + QLatin1Char('|') + patterns.join(QLatin1Char(';'));
}

// The patterns of every format the picture reader decodes, bitmaps first.
QStringList PicturePatterns()
{
    QStringList patterns{QStringLiteral("*.bmp")};
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(format).toLower();
        if (!patterns.contains(pattern))
            patterns << pattern;
    }
    return patterns;
}

}  // namespace

// Load: bitmaps first, then every picture the reader decodes, then any
// file. Save writes a bitmap whatever the name, so it offers bitmaps and
// any file only.
QString TfUnBitmapEditor::LoadFilter()
{
    const QStringList pictures = PicturePatterns();
    return QStringList{FilterPair(tr("Bitmaps (*.bmp)"), {QStringLiteral("*.bmp")}),
                       FilterPair(tr("Pictures (%1)").arg(pictures.join(QLatin1Char(' '))), pictures),
                       FilterPair(tr("All files (*)"), {QStringLiteral("*")})}
        .join(QLatin1Char('|'));
}

QString TfUnBitmapEditor::SaveFilter()
{
    return QStringList{FilterPair(tr("Bitmaps (*.bmp)"), {QStringLiteral("*.bmp")}),
                       FilterPair(tr("All files (*)"), {QStringLiteral("*")})}
        .join(QLatin1Char('|'));
}

TfUnBitmapEditor::TfUnBitmapEditor(QWidget* parent)
    : QDialog(parent),
      OpenPictureDialog1(std::make_unique<TOpenPictureDialog>()),
      SavePictureDialog1(std::make_unique<TSavePictureDialog>())
{
    setWindowTitle(tr("Bitmap"));
    // A fixed dialog border: no sizing, no minimising or maximising.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(4);
    Panel1->setBackgroundRole(QPalette::Base);
    Panel1->setAutoFillBackground(true);
    // The view takes what the buttons leave; a large picture does not
    // widen the dialog.
    Panel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Panel1->setMinimumSize(64, 64);
    auto* frame = new QVBoxLayout(Panel1);
    frame->setContentsMargins(3, 3, 3, 3);
    Image1 = new TImageView(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetCenter(true);
    Image1->setAccessibleName(tr("Picture"));
    frame->addWidget(Image1);
    // The working copy is a bitmap from the start, even before anything is
    // loaded into it.
    Image1->Picture()->Bitmap();

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    const auto button = [this, column](const QString& text, const QString& glyph, const char* name) {
        auto* b = new QPushButton(ThemeIcon(glyph), text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(80, 28);
        b->setAutoDefault(false);
        column->addWidget(b);
        return b;
    };
    BitBtn1 = button(tr("OK"), QStringLiteral("dialog-ok"), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = button(tr("Cancel"), QStringLiteral("dialog-cancel"), "BitBtn2");
    column->addSpacing(20);
    BitBtn3 = button(tr("Load"), QStringLiteral("document-open"), "BitBtn3");
    BitBtn4 = button(tr("Save"), QStringLiteral("document-save"), "BitBtn4");
    BitBtn5 = button(tr("Clear"), QStringLiteral("edit-clear"), "BitBtn5");
    column->addSpacing(20);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(ThemeIcon(QStringLiteral("zoom-fit-best")));
    SpeedButton1->setCheckable(true);
    SpeedButton1->setAutoRaise(false);
    SpeedButton1->setToolTip(tr("Stretch the picture to the view"));
    // An image alone: its name is what its tool tip says.
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip());
    SpeedButton1->setMinimumSize(28, 28);
    column->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    column->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(Panel1, 1);
    layout->addLayout(column);
    KeepDesignSize(this, QSize(432, 380));

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    CtrlEnterAccepts(this, BitBtn1);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, Guarded(this, &TfUnBitmapEditor::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, Guarded(this, &TfUnBitmapEditor::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, Guarded(this, &TfUnBitmapEditor::BitBtn5Click));
    connect(SpeedButton1, &QToolButton::clicked, this, Guarded(this, &TfUnBitmapEditor::SpeedButton1Click));

    OpenPictureDialog1->Filter = LoadFilter();
    OpenPictureDialog1->DefaultExt = kBitmapExt;
    SavePictureDialog1->Filter = SaveFilter();
    SavePictureDialog1->DefaultExt = kBitmapExt;

    CentreOnScreen(this);
}

TfUnBitmapEditor::~TfUnBitmapEditor() = default;

void TfUnBitmapEditor::BitBtn3Click(TObject*)
{
    if (!OpenPictureDialog1->Execute())
        return;
    // Read aside, so that a bad file leaves the working copy as it was; a
    // picture of another kind becomes a bitmap, so OK gives the property
    // the very picture the user saw.
    TPicture loaded;
    loaded.LoadFromFile(OpenPictureDialog1->FileName);
    Image1->Picture()->Bitmap()->Assign(loaded.Bitmap());
}

void TfUnBitmapEditor::BitBtn4Click(TObject*)
{
    if (SavePictureDialog1->Execute())
        Image1->Picture()->SaveToFile(SavePictureDialog1->FileName);
}

void TfUnBitmapEditor::BitBtn5Click(TObject*)
{
    TBitmap* bitmap = Image1->Picture()->Bitmap();
    bitmap->SetHeight(0);
    bitmap->SetWidth(0);
}

void TfUnBitmapEditor::SpeedButton1Click(TObject*) { Image1->SetStretch(SpeedButton1->isChecked()); }

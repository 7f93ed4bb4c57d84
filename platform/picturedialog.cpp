/*
 * Adds a preview pane to Qt file dialogs. Whenever the dialog's current file changes, the pane
 * reads that file with the same picture reader the program uses to load pictures. It then shows a
 * scaled copy of the picture with its size, or a line giving why there is no picture.
 */
#include "platform/picturedialog.h"

#include "platform/controls.h"
#include "platform/picturereader.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Side of the square picture area, and width of the caption below it.
constexpr int kPreviewSide = 160;

}  // namespace

TPicturePreview::TPicturePreview(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PicturePreview"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    FImage = new QLabel(this);
    FImage->setAlignment(Qt::AlignCenter);
    FImage->setFixedSize(kPreviewSide, kPreviewSide);
    FImage->setBackgroundRole(QPalette::Base);
    FImage->setAutoFillBackground(true);
    FCaption = new QLabel(this);
    FCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FCaption->setWordWrap(true);
    FCaption->setFixedWidth(kPreviewSide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Preview"), this));
    layout->addWidget(FImage);
    layout->addWidget(FCaption);
    layout->addStretch();
}

void TPicturePreview::ShowFile(const QString& fileName)
{
    // Both labels are cleared first, so an empty name, a missing file or a folder leaves the pane
    // blank.
    FImage->clear();
    FCaption->clear();
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile())
        return;
    QImage image;
    try {
        const QByteArray data = ReadPictureFile(fileName);
        // The file's suffix serves as the format hint when the content names no format.
        image = ReadPictureData(data, info.suffix().toLatin1());
    } catch (const Exception& e) {
        // Browsing is no error: the pane says why and the dialog goes on.
        FCaption->setText(tr("No preview: %1").arg(e.Message()));
        return;
    }
    // Reached for pictures that decode to nothing, such as a 0 × 0 bitmap.
    if (image.isNull()) {
        FCaption->setText(tr("Empty picture"));
        return;
    }
    // The caption reports the file's own size, taken before any scaling.
    FCaption->setText(tr("%1 × %2 pixels").arg(image.width()).arg(image.height()));
    // Small pictures stay sharp at their own size; large ones shrink to fit.
    if (image.width() > kPreviewSide || image.height() > kPreviewSide)
        image = image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    FImage->setPixmap(QPixmap::fromImage(image));
}

QPixmap TPicturePreview::Shown() const { return FImage->pixmap(); }

QString TPicturePreview::Caption() const { return FCaption->text(); }

void AddPicturePreview(QFileDialog& dialog)
{
    auto* preview = new TPicturePreview(&dialog);
    // Only a dialog laid out on a grid gets the pane, in a new column spanning every row; in any
    // other dialog the pane stays hidden.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    else
        preview->hide();
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) { Guard([&] { preview->ShowFile(path); }); });
    // The file the dialog opens with is shown before the user moves.
    preview->ShowFile(dialog.selectedFiles().value(0));
    // Keeps the dialog at least 780 by 440, so the added column has room.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(780, 440)));
}

void TOpenPictureDialog::Prepare(QFileDialog& dialog) { AddPicturePreview(dialog); }

void TSavePictureDialog::Prepare(QFileDialog& dialog) { AddPicturePreview(dialog); }

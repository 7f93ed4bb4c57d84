// The open-picture and save-picture dialogs: the library's file dialogs
// with a preview pane that shows the picture under the cursor, its size,
// or why it cannot be shown. The preview reads files as the picture loader
// does, with the same checks, so browsing past a damaged or huge file is
// safe and quiet.
#pragma once

#include "platform/filedialogs.h"

#include <QFrame>

class QLabel;

// The pane beside the file list.
class TPicturePreview : public QFrame {
    Q_OBJECT
public:
    explicit TPicturePreview(QWidget* parent = nullptr);
    // Shows the picture of the file, or a line saying why there is none.
    void ShowFile(const QString& fileName);
    // The picture shown (scaled down to fit), null when there is none.
    QPixmap Shown() const;
    // The line under the picture: its size, or the reason there is none.
    QString Caption() const;

private:
    QLabel* FImage;
    QLabel* FCaption;
};

class TOpenPictureDialog : public TOpenDialog {
protected:
    void Prepare(QFileDialog& dialog) override;
};

class TSavePictureDialog : public TSaveDialog {
protected:
    void Prepare(QFileDialog& dialog) override;
};

// Adds the preview pane to a file dialog of Qt's own kind.
void AddPicturePreview(QFileDialog& dialog);

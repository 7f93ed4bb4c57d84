// The bitmap dialog: a working copy of a bitmap shown centred (or stretched
// by the toggle), which Load replaces from a picture file, Save writes to a
// .bmp file and Clear empties. The caller copies the working copy back when
// the dialog closes with OK; nothing else leaves the dialog.
#pragma once

#include <QDialog>
#include <memory>

class QFrame;
class QPushButton;
class QToolButton;
class TObject;
class TImageView;
class TOpenPictureDialog;
class TSavePictureDialog;

class TfUnBitmapEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfUnBitmapEditor(QWidget* parent = nullptr);
    ~TfUnBitmapEditor() override;

    // Load: a picture file of any format read into the working copy, which
    // stays a bitmap. A file that cannot be read is reported and the
    // working copy is kept.
    void BitBtn3Click(TObject* sender);
    // Save: the working copy written as a .bmp file; a place that cannot be
    // written is reported.
    void BitBtn4Click(TObject* sender);
    // Clear: the working copy becomes an empty bitmap.
    void BitBtn5Click(TObject* sender);
    // The toggle: stretched to the view when down, own size centred when up.
    void SpeedButton1Click(TObject* sender);

    // The filters of the Load and Save dialogs.
    static QString LoadFilter();
    static QString SaveFilter();

    QFrame* Panel1;
    // Its picture is the working copy, always a bitmap.
    TImageView* Image1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QToolButton* SpeedButton1;
    std::unique_ptr<TOpenPictureDialog> OpenPictureDialog1;
    std::unique_ptr<TSavePictureDialog> SavePictureDialog1;
};

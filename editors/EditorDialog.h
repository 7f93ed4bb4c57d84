// Parts the fixed-size editor dialogs share: the OK and Cancel buttons,
// right-aligned row labels, a drop-down whose entries are replaced while
// its text stays, and centring on the screen when shown.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// A dialog with a fixed client size that centres itself on the screen each
// time it is shown.
class TEditorDialog : public QDialog {
public:
    TEditorDialog(const QString& caption, int clientWidth, int clientHeight);

protected:
    void showEvent(QShowEvent* event) override;
    // The OK button accepts the dialog and is its default button; Cancel
    // rejects it.
    QPushButton* MakeOkButton(const QRect& bounds);
    QPushButton* MakeCancelButton(const QRect& bounds);
    QLabel* MakeLabel(const QString& caption, const QRect& bounds, Qt::Alignment alignment = Qt::AlignLeft);
};

// Replaces the entries of a drop-down, selecting none and keeping the text
// an editable box shows.
void ReplaceItems(QComboBox* box, const QStringList& items);

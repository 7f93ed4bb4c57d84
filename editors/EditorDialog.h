// Parts the fixed-size editor dialogs share: the OK and Cancel buttons,
// right-aligned row labels, a drop-down whose entries are replaced while
// its text stays, and centring on the screen when shown.
#pragma once

#include <QDialog>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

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

// Tab and Shift+Tab leave a multi-line box as they leave every other
// control, so that the keyboard reaches OK and Cancel; Ctrl+Tab still types
// a tab character.
void TabMovesFocus(QPlainTextEdit* box);
void TabMovesFocus(QTextEdit* box);

// Ctrl+Enter presses OK from any control of the dialog, also from a box in
// which Enter starts a new line.
void CtrlEnterAccepts(QDialog* dialog, QAbstractButton* ok);

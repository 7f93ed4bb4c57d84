// Parts the editor dialogs share: the OK and Cancel buttons, row labels
// named after their controls, a drop-down whose entries are replaced while
// its text stays, keys that every dialog answers alike, and a fixed size
// that grows with the font and centres on the screen when shown.
#pragma once

#include <QDialog>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

// A dialog of fixed size, laid out by its Qt layout, that centres itself on
// the screen each time it is shown. The size is the design's client size
// at the default font, or what the layout needs when a larger font or a
// longer translation needs more.
class TEditorDialog : public QDialog {
    Q_OBJECT
public:
    TEditorDialog(const QString& caption, int clientWidth, int clientHeight, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // The OK button accepts the dialog and is its default button; Cancel
    // rejects it.
    QPushButton* MakeOkButton();
    QPushButton* MakeCancelButton();
    // OK above Cancel in a column of their own, to the right of the rows.
    QLayout* MakeButtonColumn(QPushButton*& ok, QPushButton*& cancel);
    // A row label that names control: its buddy for the mnemonic and for
    // assistive technology.
    QLabel* MakeLabel(const QString& caption, QWidget* control, Qt::Alignment alignment = Qt::AlignLeft);
};

// Keeps the dialog at a fixed size: designSize, or what its layout needs
// when that is larger, again whenever the font or the layout changes.
void KeepDesignSize(QDialog* dialog, QSize designSize);

// Centres the window on its screen.
void CentreOnScreen(QWidget* window);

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

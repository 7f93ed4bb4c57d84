// Text boxes that take whatever the clipboard holds. Qt's text controls look
// at the first format of pasted data without asking whether it has one, and
// crash on data with none, which is what X11 shows while the clipboard has
// no owner (nothing copied since the display started, or the program that
// copied has quit). The program's text boxes refuse such data first.
#pragma once

#include <QPlainTextEdit>

class QMimeData;

// True when the data names at least one format: only then may Qt's text
// controls be handed it.
bool HasAnyFormat(const QMimeData* data);

// The plain text a paste or drop brings into a plain-text box: the data's
// text, else the text of its HTML, else that of its Markdown; empty for data
// without text (a picture, nothing, or an owner that hands over nothing).
QString PlainTextOf(const QMimeData* data);

// A multi-line plain-text box whose paste and drop take only text.
class TPlainTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TPlainTextBox(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

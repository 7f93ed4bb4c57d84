// The rich-text edit box: a QTextEdit whose lines are the paragraphs, that
// loads rich text (falling back to plain text) and saves rich text through
// the platform's RTF reader and writer, takes Ctrl+B, Ctrl+I and Ctrl+U for
// bold, italic and underline, and exchanges rich text with the clipboard.
#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QTextEdit>

// Files longer than this are not read into the box.
constexpr qint64 MaxRichTextFileSize = qint64(16) * 1024 * 1024;

class TRichEditBox : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEditBox(QWidget* parent = nullptr);

    // One line per paragraph (a line break inside a paragraph also starts a
    // line); an empty box has no lines.
    QStringList Lines() const;
    // Replaces the content with the lines as plain text; clears undo.
    void SetLines(const QStringList& lines);

    // Replaces the content with the bytes read as rich text, or, when they
    // are not rich text, as plain text: UTF-8, else Latin-1 byte for byte.
    // The replacement can be undone.
    void LoadFromBytes(QByteArrayView bytes);
    // As LoadFromBytes with the content of a file; raises EFOpenError with
    // the system's reason when it cannot be read, and nothing changes.
    void LoadFromFile(const QString& fileName);
    // Writes the content as rich text; raises EFCreateError with the
    // system's reason when the file cannot be written, leaving any file of
    // that name as it was.
    void SaveToFile(const QString& fileName) const;

    bool CanUndo() const;
    bool HasSelection() const;
    // Deletes the selection, as one step that can be undone.
    void ClearSelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};

// Plain text of a file that is not rich text: UTF-8 (a byte-order mark is
// dropped), and bytes that are not valid UTF-8 as Latin-1, byte for byte.
// Line ends become "\n".
QString DecodePlainText(QByteArrayView bytes);

/*
 * Converts pasted or dropped data to plain text before a QPlainTextEdit sees it, so data naming no
 * format never reaches Qt's own insertion code.
 */
#include "platform/textbox.h"

#include <QMimeData>
#include <QTextDocumentFragment>

bool HasAnyFormat(const QMimeData* data) { return data && !data->formats().isEmpty(); }

QString PlainTextOf(const QMimeData* data)
{
    if (!HasAnyFormat(data))
        return QString();
    // Text wins over HTML even when both are present; empty text falls through to the HTML and
    // Markdown.
    if (data->hasText()) {
        const QString text = data->text();
        if (!text.isEmpty())
            return text;
    }
    QString text;
    if (data->hasHtml())
        text = QTextDocumentFragment::fromHtml(data->html()).toPlainText();
#if QT_CONFIG(textmarkdownreader)
    const QString markdown = QStringLiteral("text/markdown");
    // Markdown is read only when the HTML gave no text.
    if (text.isEmpty() && data->hasFormat(markdown))
        text = QTextDocumentFragment::fromMarkdown(QString::fromUtf8(data->data(markdown))).toPlainText();
#endif
    // Pictures in rich text are no text.
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

TPlainTextBox::TPlainTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool TPlainTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // Asked on every move of a drag: the formats say enough.
    return !isReadOnly() && HasAnyFormat(source) &&
           (source->hasText() || source->hasHtml() || source->hasFormat(QStringLiteral("text/markdown")));
}

void TPlainTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly())
        return;
    const QString text = PlainTextOf(source);
    // Data with formats but no usable text inserts nothing and leaves the cursor where it was.
    if (text.isEmpty())
        return;
    insertPlainText(text);
    ensureCursorVisible();
}

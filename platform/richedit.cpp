#include "platform/richedit.h"

#include "platform/controls.h"
#include "platform/rtf.h"
#include "platform/textbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <memory>

namespace {

// The clipboard formats rich text travels in between desktop programs.
const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlt = QStringLiteral("application/rtf");

QByteArray RichTextOf(const QMimeData* source)
{
    if (source->hasFormat(kRtfMime))
        return source->data(kRtfMime);
    if (source->hasFormat(kRtfMimeAlt))
        return source->data(kRtfMimeAlt);
    return QByteArray();
}

}  // namespace

QString DecodePlainText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    else if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

TRichEditBox::TRichEditBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    // A line on the screen is a line of the list: no wrapping, a horizontal
    // scroll bar instead.
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QStringList TRichEditBox::Lines() const
{
    const QTextDocument* doc = document();
    if (doc->isEmpty())
        return {};
    QStringList lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Raw block text keeps no-break spaces as they are; embedded objects
        // (pasted pictures) are not text.
        QString text = block.text();
        text.remove(QChar::ObjectReplacementCharacter);
        lines += text.split(QChar::LineSeparator);
    }
    return lines;
}

void TRichEditBox::SetLines(const QStringList& lines)
{
    setPlainText(lines.join(u'\n'));
    document()->clearUndoRedoStacks();
}

void TRichEditBox::LoadFromBytes(QByteArrayView bytes)
{
    QTextDocument loaded;
    loaded.setDefaultFont(document()->defaultFont());
    try {
        ReadRichText(bytes, &loaded);
    } catch (const ERichTextError&) {
        loaded.setPlainText(DecodePlainText(bytes));
    }
    // Replacing through the cursor keeps the load on the undo stack.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    cursor.insertFragment(QTextDocumentFragment(&loaded));
    cursor.endEditBlock();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
}

void TRichEditBox::LoadFromFile(const QString& fileName) { LoadFromBytes(ReadRegularFile(fileName, MaxRichTextFileSize)); }

void TRichEditBox::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteRichText(document())) < 0 || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
}

bool TRichEditBox::CanUndo() const { return document()->isUndoAvailable(); }

bool TRichEditBox::HasSelection() const { return textCursor().hasSelection(); }

void TRichEditBox::ClearSelection()
{
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TRichEditBox::keyPressEvent(QKeyEvent* event)
{
    Guard([&] {
        if (event->modifiers() == Qt::ControlModifier &&
            (event->key() == Qt::Key_B || event->key() == Qt::Key_I || event->key() == Qt::Key_U)) {
            // The formatting keys of a rich-text box: toggle for the
            // selection, or for what is typed next.
            const QTextCharFormat current = currentCharFormat();
            QTextCharFormat change;
            if (event->key() == Qt::Key_B)
                change.setFontWeight(current.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
            else if (event->key() == Qt::Key_I)
                change.setFontItalic(!current.fontItalic());
            else
                change.setFontUnderline(!current.fontUnderline());
            mergeCurrentCharFormat(change);
            event->accept();
            return;
        }
        QTextEdit::keyPressEvent(event);
    });
}

bool TRichEditBox::canInsertFromMimeData(const QMimeData* source) const
{
    return HasAnyFormat(source) && (!RichTextOf(source).isEmpty() || QTextEdit::canInsertFromMimeData(source));
}

void TRichEditBox::insertFromMimeData(const QMimeData* source)
{
    // Qt's own paste takes the first format unasked: none means nothing to
    // paste.
    if (!HasAnyFormat(source))
        return;
    Guard([&] {
        const QByteArray rtf = RichTextOf(source);
        if (rtf.isEmpty() || !IsRichText(rtf)) {
            QTextEdit::insertFromMimeData(source);
            return;
        }
        QTextDocument pasted;
        ReadRichText(rtf, &pasted);
        QTextCursor cursor = textCursor();
        cursor.insertFragment(QTextDocumentFragment(&pasted));
        setTextCursor(cursor);
        ensureCursorVisible();
    });
}

QMimeData* TRichEditBox::createMimeDataFromSelection() const
{
    // Qt's own selection data lists only the formats it knows, so its
    // formats are copied into plain mime data that rich text can join.
    std::unique_ptr<QMimeData> base(QTextEdit::createMimeDataFromSelection());
    auto* data = new QMimeData;
    for (const QString& format : base->formats())
        data->setData(format, base->data(format));
    Guard([&] {
        QTextDocument selected;
        selected.setDefaultFont(document()->defaultFont());
        QTextCursor(&selected).insertFragment(textCursor().selection());
        data->setData(kRtfMime, WriteRichText(&selected));
    });
    return data;
}

// Rich text as the desktop's word processors exchange it (RTF): a reader
// that fills a QTextDocument and a writer that turns one into RTF. Both cover
// paragraphs, line breaks and tabs, Unicode text, font family and size, bold,
// italic, underline, strike-out and text colour. The reader skips control
// words it does not know and the groups of destinations it does not show.
#pragma once

#include "platform/sysutils.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

class QTextDocument;

FD_DECLARE_EXCEPTION(ERichTextError, Exception)

// True when the bytes open as rich text does: "{\rtf", after any blanks and
// a UTF-8 byte-order mark.
bool IsRichText(QByteArrayView bytes);

// Replaces the content of doc with the rich text. Damaged rich text
// (unbalanced braces, deep nesting, truncated escapes, absurd numbers, stray
// bytes) gives the text that can be read, never an error; the reader works
// without recursion and in time linear in the input. Raises ERichTextError
// and leaves doc as it was when the bytes are not rich text at all.
void ReadRichText(QByteArrayView bytes, QTextDocument* doc);

// The whole document as rich text; each paragraph ends with \par.
QByteArray WriteRichText(const QTextDocument* doc);

// Entry point for fuzzers: reads the bytes into a fresh document and then
// writes that document again. Never throws; returns 0.
int FuzzRichTextReader(const uint8_t* data, size_t size);

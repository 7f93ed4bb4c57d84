// The rich-text reader and writer on a document of 10,000 formatted lines
// (about 1 MB of rich text), and the reader on 1 MB of nesting.
#include "platform/rtf.h"

#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Builds the input outside the timed loops: 10,000 blocks, each a plain run and then a bold red
// run with characters beyond ASCII, written once to rich text.
QByteArray FormattedDocument()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(200, 0, 0));
    for (int i = 0; i < 10000; ++i) {
        c.insertText(QStringLiteral("Line %1 with some text, ").arg(i), plain);
        c.insertText(QString::fromUtf8("bold € café"), bold);
        c.insertBlock();
    }
    return WriteRichText(&doc);
}

void BM_ReadRichText(benchmark::State& state)
{
    const QByteArray rtf = FormattedDocument();
    for (auto _ : state) {
        QTextDocument doc;
        ReadRichText(rtf, &doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    // Throughput is the size of the rich text read in each iteration.
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRichText)->Unit(benchmark::kMillisecond);

void BM_WriteRichText(benchmark::State& state)
{
    QTextDocument doc;
    // The writer gets a document its own reader produced, not the cursor-built one.
    ReadRichText(FormattedDocument(), &doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRichText(&doc).size());
}
BENCHMARK(BM_WriteRichText)->Unit(benchmark::kMillisecond);

void BM_ReadDeepNesting(benchmark::State& state)
{
    // 1 << 20 is 1,048,576 opening braces, none closed and no final brace, so the reader meets
    // groups a million deep before its one character of text.
    const QByteArray rtf = "{\\rtf1 " + QByteArray(1 << 20, '{') + "x";
    for (auto _ : state) {
        QTextDocument doc;
        ReadRichText(rtf, &doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    // The size counts the header and the trailing character as well as the braces.
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadDeepNesting)->Unit(benchmark::kMillisecond);

}  // namespace

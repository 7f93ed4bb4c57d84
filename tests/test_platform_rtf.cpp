// The rich-text reader and writer and the rich-text edit box's files: a
// document written and read again comes back the same, text from a word
// processor opens with its formatting, damaged rich text gives its readable
// text without crash or hang, and text that is not rich text opens as
// plain text.
#include "testutil.h"

#include "platform/richedit.h"
#include "platform/rtf.h"

#include <QClipboard>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// One stretch of text with one format, as a reader of the document sees
// it; the family is empty when the format names none.
struct TextRun {
    // The characters of the run; within one paragraph, consecutive runs differ in some format
    // member, since Runs joins equal ones.
    QString Text;
    QString Family;
    // Size in points, as QFont::pointSizeF reports it after the document's default font has filled
    // in what the format leaves unset.
    double Points = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    QColor Color;  // invalid: the automatic colour
    // Compares every member, Text included, so Runs copies a run and swaps in the previous run's
    // text to compare formats alone.
    bool operator==(const TextRun&) const = default;
};

// Lets GoogleTest print a run in failure messages: the text in quotes, the family, the points, a
// letter for each of bold, italic, underline and strike that is set, then the colour's name or
// auto.
void PrintTo(const TextRun& r, std::ostream* os)
{
    *os << '"' << r.Text.toStdString() << "\" " << r.Family.toStdString() << ' ' << r.Points << (r.Bold ? " b" : "")
        << (r.Italic ? " i" : "") << (r.Underline ? " u" : "") << (r.Strike ? " s" : "") << ' '
        << (r.Color.isValid() ? r.Color.name().toStdString() : "auto");
}

// The runs of each paragraph, adjacent runs of equal format joined.
std::vector<std::vector<TextRun>> Runs(const QTextDocument& doc)
{
    std::vector<std::vector<TextRun>> paragraphs;
    // One entry per block, so an empty paragraph still counts as an entry with no runs.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        std::vector<TextRun> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Properties the fragment's format leaves unset are taken from the document's default
            // font, so the family and size reported are the ones the document would use.
            const QFont font = f.font().resolve(doc.defaultFont());
            // A foreground with no brush means no colour was set, and it becomes the invalid
            // colour that stands for automatic.
            TextRun run{QString(), font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(),
                    font.strikeOut(), f.foreground().style() == Qt::NoBrush ? QColor() : f.foreground().color()};
            run.Text = it.fragment().text();
            // The probe carries this run's format with the previous run's text, so the comparison
            // below is true only when the two formats are equal.
            TextRun probe = run;
            if (!runs.empty()) {
                probe.Text = runs.back().Text;
                // Joining makes the result independent of where the document splits equal-format
                // text into fragments: fragments "ab" and "c" with one format give the single run
                // "abc".
                if (probe == runs.back()) {
                    runs.back().Text += run.Text;
                    continue;
                }
            }
            runs.push_back(run);
        }
        paragraphs.push_back(runs);
    }
    return paragraphs;
}

// One string per block; a document has at least one block, so an empty document gives one empty
// line.
QStringList Lines(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// Reads into a fresh document; an ERichTextError from ReadRichText is not caught here and reaches
// the caller.
QStringList ReadLines(const QByteArray& rtf)
{
    QTextDocument doc;
    ReadRichText(rtf, &doc);
    return Lines(doc);
}

// Builds a format that sets every font property, so written and read documents are compared with
// nothing left to defaults.
QTextCharFormat Format(const QString& family, double points, bool bold, bool italic, bool underline, bool strike,
                       const QColor& color = QColor())
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    f.setFontStrikeOut(strike);
    // An invalid colour leaves the foreground unset, which Runs reports as automatic.
    if (color.isValid())
        f.setForeground(color);
    return f;
}

// A document with every kind of formatting the format carries.
void FillSample(QTextDocument& doc)
{
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Plain "), Format("Sans", 10, false, false, false, false));
    c.insertText(QStringLiteral("bold"), Format("Sans", 10, true, false, false, false));
    c.insertText(QStringLiteral(" italic"), Format("Serif", 13.5, false, true, false, false));
    // Each insertBlock ends the current paragraph; the two in a row below leave an empty third
    // paragraph between the second and the fourth.
    c.insertBlock();
    c.insertText(QStringLiteral("under"), Format("Mono", 8, false, false, true, false, QColor(200, 0, 0)));
    c.insertText(QStringLiteral("struck"), Format("Mono", 8, false, false, false, true, QColor(0, 0, 255)));
    c.insertBlock();
    c.insertBlock();
    // Characters the writer must escape or encode: non-ASCII letters, the euro sign, CJK, a
    // character outside the Basic Multilingual Plane, a backslash, braces, a tab and a
    // non-breaking space.
    c.insertText(QString::fromUtf8("Ünïcödé € 中文 😀 \\ { } tab\there\u00A0nbsp; semi"),
                 Format("Font With Spaces", 24, true, true, true, true, QColor(0, 128, 0)));
    // The final block makes the document end with an empty paragraph, which the round trip must
    // keep.
    c.insertBlock();
}

TEST(RichText, WrittenAndReadAgainGivesTheSameLinesAndFormatting)
{
    QTextDocument doc;
    FillSample(doc);
    const QByteArray rtf = WriteRichText(&doc);
    // The written bytes must begin as rich text does, or the reading below would be refused.
    ASSERT_TRUE(IsRichText(rtf));
    QTextDocument back;
    ReadRichText(rtf, &back);
    EXPECT_EQ(Lines(back), Lines(doc));
    // Formats are compared run by run after joining, so the reader may split fragments differently
    // from the sample and still pass.
    EXPECT_EQ(Runs(back), Runs(doc));
    // Writing what was read gives the same bytes: nothing drifts.
    EXPECT_EQ(WriteRichText(&back), rtf);
}

TEST(RichText, EmptyDocumentAndEmptyLinesSurvive)
{
    // toPlainText joins blocks with newlines, so "\n" is two empty paragraphs and "\n\na\n\n" is
    // five; comparing the plain text checks the count of empty paragraphs, the empty document
    // included.
    for (const QString& text : {QString(), QStringLiteral("\n"), QStringLiteral("a\n"), QStringLiteral("\n\na\n\n")}) {
        QTextDocument doc;
        doc.setPlainText(text);
        QTextDocument back;
        ReadRichText(WriteRichText(&doc), &back);
        EXPECT_EQ(back.toPlainText(), text);
    }
}

// What a desktop word processor writes: style sheet, document info,
// generator, revision tables, associated fonts, Unicode with code-page
// fallbacks, fields, pictures and a final paragraph mark.
const char kWordProcessorFile[] =
    "{\\rtf1\\ansi\\deff3\\adeflang1025\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}"
    "{\\f3\\froman\\fprq2\\fcharset0{\\*\\panose 02020603050405020304} Liberation Serif{\\*\\falt Times New Roman};}"
    "{\\f4\\fswiss\\fprq2\\fcharset0 Liberation Sans;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
    "{\\stylesheet{\\s0\\snext0\\hich\\af3\\dbch\\af5\\loch\\f3\\fs24 Normal;}{\\*\\cs15\\snext15 Strong;}}\n"
    "{\\*\\generator LibreOffice/7.4$Linux_X86_64}{\\info{\\title My title}{\\author Someone}"
    "{\\creatim\\yr2024\\mo1\\dy2\\hr3\\min4}}{\\*\\rsidtbl \\rsid123\\rsid456}\n"
    "\\deftab709\\viewscale100\\paperh15840\\paperw12240\\margl1134\n"
    "{\\*\\pgdsctbl{\\pgdsc0\\pgdscuse451\\pgwsxn12240\\pghsxn15840{\\*\\pgdscnxt0 Default Page Style;}}}\n"
    "\\formshade\\paperh15840\\sectd\\sbknone\\pgndec\\pard\\plain \\s0\\ql\\widctlpar\\hyphpar0\\ltrpar"
    "\\cf1\\kerning1\\dbch\\af5\\langfe2052\\dbch\\af6\\afs24\\alang1081\\loch\\f3\\hich\\af3\\fs24\\lang1031"
    "{\\rtlch \\ltrch\\loch Hello }{\\b\\rtlch \\ltrch\\loch bold}{\\rtlch \\ltrch\\loch  and }"
    "{\\i\\cf3\\rtlch \\ltrch\\loch blue italic}\n"
    "\\par \\pard\\plain \\s0\\ql\\widctlpar\\ltrpar\\cf1\\loch\\f4\\fs32\\ul "
    "{\\uc2 \\u8364\\'80\\'80 caf\\u233\\'e9\\'e9 \\'e9t\\'e9}\\ulnone {\\strike gone}"
    "{\\field{\\*\\fldinst HYPERLINK \"http://example.org\"}{\\fldrslt {\\cf2 link}}}\n"
    "\\par \\pard\\plain {\\*\\shppict{\\pict\\pngblip 89504e470d0a1a0a}}{\\nonshppict{\\pict\\wmetafile8 0100}}"
    "{\\*\\bkmkstart mark}end{\\*\\bkmkend mark}\\par }";

// Font names are read without the panose and alternative-name groups inside their entries; the
// field keeps only its result, and pictures and bookmarks add no text.
TEST(RichText, WordProcessorFileOpensWithTextAndBasicFormatting)
{
    QTextDocument doc;
    ReadRichText(QByteArray(kWordProcessorFile), &doc);
    EXPECT_EQ(Lines(doc), (QStringList{QStringLiteral("Hello bold and blue italic"),
                                       QString::fromUtf8("€ café étégonelink"), QStringLiteral("end")}));
    const auto runs = Runs(doc);
    ASSERT_EQ(runs.size(), 3u);
    // \cf1 selects colour-table entry 1, an explicit black and not the automatic colour.
    const QColor black(0, 0, 0);
    // \fs counts half points, so \fs24 gives 12 points here and \fs32 gives 16 in the second
    // paragraph; \deff3 and \f3 both select Liberation Serif.
    const std::vector<TextRun> first{{"Hello ", "Liberation Serif", 12, false, false, false, false, black},
                                 {"bold", "Liberation Serif", 12, true, false, false, false, black},
                                 {" and ", "Liberation Serif", 12, false, false, false, false, black},
                                 {"blue italic", "Liberation Serif", 12, false, true, false, false, QColor(0, 0, 255)}};
    EXPECT_EQ(runs[0], first);
    const std::vector<TextRun> second{
        {QString::fromUtf8("€ café été"), "Liberation Sans", 16, false, false, true, false, black},
        {"gone", "Liberation Sans", 16, false, false, false, true, black},
        {"link", "Liberation Sans", 16, false, false, false, false, QColor(255, 0, 0)}};
    // The last paragraph, "end", is checked only by its text above.
    EXPECT_EQ(runs[1], second);
}

TEST(RichText, CodePagesOfOlderFiles)
{
    // Windows-1252 is built in; a code page Qt cannot convert reads as it.
    EXPECT_EQ(ReadLines("{\\rtf1\\ansi \\'80\\'93q\\'94 \\'e4}"), QStringList{QString::fromUtf8("€“q” ä")});
    // An unknown code page number leaves Windows-1252 in use, so \'e4 still gives ä.
    EXPECT_EQ(ReadLines("{\\rtf1\\ansi\\ansicpg99999 \\'e4}"), QStringList{QString::fromUtf8("ä")});
    // Code page 65001 is UTF-8: the two escaped bytes together make one ä.
    EXPECT_EQ(ReadLines("{\\rtf1\\ansi\\ansicpg65001 \\'c3\\'a4}"), QStringList{QString::fromUtf8("ä")});
}

TEST(RichText, TextThatIsNotRichTextIsRefusedAndTheDocumentKept)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    // Refused inputs: nothing, plain words, a header cut short, a header that is not at the start
    // and one after a NUL byte; the explicit length keeps the NUL in the last array.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("plain text"), QByteArray("{\\rt"),
                                    QByteArray("x{\\rtf1 a}"), QByteArray("\0{\\rtf1 a}", 10)}) {
        EXPECT_FALSE(IsRichText(bytes));
        EXPECT_THROW(ReadRichText(bytes, &doc), ERichTextError);
        // A refused read leaves the target document as it was.
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("kept"));
    }
    // A UTF-8 byte order mark, spaces and a line break before the header are accepted.
    EXPECT_TRUE(IsRichText("\xEF\xBB\xBF \r\n{\\rtf1 a}"));
}

// One row of the table: a name for messages, the damaged input and the lines expected from it.
struct Damaged {
    const char* Name;
    QByteArray Input;
    QStringList Lines;
};

// Prints only the name, so a failing row is identified without dumping inputs hundreds of
// kilobytes long.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.Name; }

class DamagedRichText : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedRichText, GivesItsReadableText)
{
    QTextDocument doc;
    ReadRichText(GetParam().Input, &doc);
    EXPECT_EQ(Lines(doc), GetParam().Lines);
    // What was read can always be written.
    EXPECT_TRUE(IsRichText(WriteRichText(&doc)));
}

// Holds a NUL, 0x01, DEL and ESC among the letters, and the reader drops each, leaving "abc"; the
// literal is split so that "c" is not taken as another hex digit of \x7f.
const char kControlBytes[] = "{\\rtf1 a\0b\x01\x7f"
                             "c\x1b}";

// Wraps inner in depth opening braces inside a header group, adding the matching closing braces
// only when closed: Nested(2, "x", true) gives "{\rtf1 {{x}}}".
QByteArray Nested(int depth, const QByteArray& inner, bool closed)
{
    return "{\\rtf1 " + QByteArray(depth, '{') + inner + (closed ? QByteArray(depth, '}') : QByteArray()) + "}";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedRichText,
    ::testing::Values(
        Damaged{"unclosed groups", "{\\rtf1 Hello {\\b world", {"Hello world"}},
        Damaged{"extra closing braces", "{\\rtf1 Hello}} after}}}", {"Hello"}},
        Damaged{"closing brace first", "{\\rtf1 }text", {""}},
        Damaged{"deep nesting", Nested(200000, "deep", true), {"deep"}},
        Damaged{"deep nesting never closed", Nested(300000, "x", false), {"x"}},
        Damaged{"deep skipped destination", Nested(5000, "{\\*\\x " + QByteArray(5000, '{') + "hidden", true) + "y",
                {""}},
        Damaged{"lone backslash at the end", "{\\rtf1 abc\\", {"abc"}},
        Damaged{"truncated hex escape", "{\\rtf1 abc\\'4", {"abc"}},
        Damaged{"hex escape without digits", "{\\rtf1 a\\'zzb}", {"azzb"}},
        Damaged{"truncated control word", "{\\rtf1 abc\\u", {"abc"}},
        Damaged{"truncated negative number", "{\\rtf1 abc\\fs-", {"abc-"}},
        Damaged{"absurd numbers",
                "{\\rtf1\\fs99999999999999999999 big\\fs-5  neg\\cf4294967296 x\\uc99999999\\u65 BCDEFGHIJKLMNOPQRSTUVWXYZ}",
                {"big negxARSTUVWXYZ"}},
        Damaged{"absurd Unicode values", "{\\rtf1 a\\u99999999999?b\\u-99999999999?c\\u0?d}", {"abcd"}},
        Damaged{"huge binary length", "{\\rtf1 a\\bin99999999999 xyz}", {"a"}},
        Damaged{"braces inside binary data", "{\\rtf1 a\\bin3 {}\\x}", {"ax"}},
        Damaged{"control bytes", QByteArray(kControlBytes, sizeof kControlBytes - 1), {"abc"}},
        Damaged{"unknown words and destinations", "{\\rtf1\\foo12 a{\\*\\secret b}\\bar c{\\unknown d}}", {"acd"}},
        Damaged{"font table without semicolons", "{\\rtf1{\\fonttbl{\\f0 Arial}{\\f1 Courier}}\\f1 x\\f9 y}", {"xy"}},
        Damaged{"colour index outside the table", "{\\rtf1{\\colortbl;\\red999\\green-4;}\\cf7 x\\cf1 y}", {"xy"}},
        Damaged{"overlong control word", "{\\rtf1 " + QByteArray(100000, 'a').prepend('\\') + " z}", {"z"}},
        Damaged{"paragraphs only", "{\\rtf1\\par\\par\\par}", {"", "", ""}},
        Damaged{"empty document", "{\\rtf}", {""}}));

TEST(RichText, DamagedFormattingValuesAreKeptInRange)
{
    QTextDocument doc;
    // Colour components are held to 0..255, so 999 and -4 become 255 and 0; sizes are held between
    // 1 and 1638 points, so \fs1, half a point, reads as 1.
    ReadRichText("{\\rtf1{\\colortbl;\\red999\\green-4\\blue12;}\\fs99999999 a\\fs1 b\\cf1 c}", &doc);
    const auto runs = Runs(doc);
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[0][0].Points, 1638);
    EXPECT_EQ(runs[0][1].Points, 1);
    EXPECT_EQ(runs[0][2].Color, QColor(255, 0, 12));
}

TEST(RichText, RandomBytesNeverCrash)
{
    // Random bytes after the header and random damage to a real file.
    QRandomGenerator random(12345);
    const QByteArray sample(kWordProcessorFile);
    // The fixed seed makes every run try the same inputs, so a failure can be repeated.
    for (int round = 0; round < 400; ++round) {
        QByteArray junk = "{\\rtf1 ";
        for (int i = 0; i < 300; ++i)
            junk += char(random.bounded(256));
        // Only a crash or a hang fails this loop; FuzzRichTextReader takes the raw bytes and their
        // count, and nothing about its result is checked.
        FuzzRichTextReader(reinterpret_cast<const uint8_t*>(junk.constData()), size_t(junk.size()));
        QByteArray damaged = sample;
        for (int i = 0; i < 8; ++i)
            damaged[random.bounded(damaged.size())] = "{}\\'0123456789u-;\x80"[random.bounded(17)];
        // Keeps between one byte and the whole file, so the damage includes files cut short at any
        // point.
        damaged.truncate(random.bounded(damaged.size()) + 1);
        FuzzRichTextReader(reinterpret_cast<const uint8_t*>(damaged.constData()), size_t(damaged.size()));
    }
    QByteArray all = "{\\rtf1 ";
    // Every byte value once, in ascending order.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QTextDocument doc;
    ReadRichText(all, &doc);
    // Bytes 65 to 67 are the plain letters ABC, so they must come through beside the control
    // bytes, braces and backslash around them.
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("ABC")));
}

TEST(PlainText, Utf8ElseLatin1ByteForByte)
{
    // The byte order mark is dropped, and both CRLF and a lone CR become one newline.
    EXPECT_EQ(DecodePlainText("\xEF\xBB\xBFh\xC3\xA9llo\r\nworld\rend"), QString::fromUtf8("héllo\nworld\nend"));
    QByteArray latin1;
    // Every byte except NUL and CR, the one byte that would be turned into a newline; bytes above
    // 127 in this order are not valid UTF-8, so the whole input is read as Latin-1.
    for (int b = 1; b < 256; ++b)
        if (b != '\r')
            latin1 += char(b);
    EXPECT_EQ(DecodePlainText(latin1), QString::fromLatin1(latin1));
}

// Each test gets its own temporary folder, removed with the fixture, and its own edit box.
class RichEditBoxTest : public ::testing::Test {
protected:
    // Clears the error list so each test checks only its own reports.
    void SetUp() override { ReportedErrors().clear(); }
    QString Path(const QString& name) const { return FDir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes)
    {
        // The ASSERT returns from this helper only; the file is closed when the QFile goes out of
        // scope.
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir FDir;
    TRichEditBox Box;
};

TEST_F(RichEditBoxTest, LinesAreParagraphsAndAnEmptyBoxHasNone)
{
    // An empty box has no lines, not one empty line, and setting no lines keeps it so.
    EXPECT_TRUE(Box.Lines().isEmpty());
    Box.SetLines({});
    EXPECT_TRUE(Box.Lines().isEmpty());
    // A non-breaking space, a tab and a final empty line must all come back unchanged.
    const QStringList lines{"one", "", QString::fromUtf8("no\u00A0break"), "tab\there", ""};
    Box.SetLines(lines);
    EXPECT_EQ(Box.Lines(), lines);
    // SetLines leaves no undo step.
    EXPECT_FALSE(Box.CanUndo());
}

TEST_F(RichEditBoxTest, SavedAndOpenedAgain)
{
    FillSample(*Box.document());
    const QStringList lines = Box.Lines();
    const auto runs = Runs(*Box.document());
    // Saving and opening the file again must give the same lines and runs.
    Box.SaveToFile(Path("saved.rtf"));
    Box.SetLines({"other"});
    Box.LoadFromFile(Path("saved.rtf"));
    EXPECT_EQ(Box.Lines(), lines);
    EXPECT_EQ(Runs(*Box.document()), runs);
    // Opening a file is one step that can be undone.
    ASSERT_TRUE(Box.CanUndo());
    Box.undo();
    EXPECT_EQ(Box.Lines(), QStringList{"other"});
}

TEST_F(RichEditBoxTest, PlainTextFilesOpenAsPlainText)
{
    // Backslashes, \par and braces without a header must not be read as rich text; the final
    // newline gives a last empty line.
    Write("utf8.txt", "first \\par {x}\nsecond \xE2\x82\xAC\n");
    Box.LoadFromFile(Path("utf8.txt"));
    EXPECT_EQ(Box.Lines(), (QStringList{"first \\par {x}", QString::fromUtf8("second €"), ""}));
    // Byte E9 is not valid UTF-8, so the file is read as Latin-1, and its CRLF splits it into two
    // lines.
    Write("latin1.txt", "caf\xE9\r\n\xFF");
    Box.LoadFromFile(Path("latin1.txt"));
    EXPECT_EQ(Box.Lines(), (QStringList{QString::fromUtf8("café"), QString::fromUtf8("ÿ")}));
}

TEST_F(RichEditBoxTest, BinaryJunkOpensAndPaints)
{
    QRandomGenerator random(777);
    // 64 KiB of seeded random bytes, loaded once as they are and once behind a rich-text header,
    // so both the plain and the rich-text reader see them.
    QByteArray junk(1 << 16, '\0');
    for (char& b : junk)
        b = char(random.bounded(256));
    // Gives the box a size so grab has an area to paint.
    Box.resize(300, 200);
    for (const QByteArray& bytes : {junk, "{\\rtf1 " + junk}) {
        Write("junk.bin", bytes);
        Box.LoadFromFile(Path("junk.bin"));
        EXPECT_FALSE(Box.Lines().isEmpty());
        EXPECT_FALSE(Box.grab().isNull());
        // Saving what was read from junk must succeed too.
        Box.SaveToFile(Path("junk.rtf"));
    }
}

TEST_F(RichEditBoxTest, FilesThatCannotBeReadOrWrittenRaiseTheFileErrorAndChangeNothing)
{
    Box.SetLines({"kept"});
    try {
        Box.LoadFromFile(Path("missing.rtf"));
        FAIL() << "no error";
    } catch (const EFOpenError& e) {
        // The message starts with the path in quotes; what follows it is not checked.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(Path("missing.rtf"))))
            << e.Message().toStdString();
    }
    // A folder cannot be opened as a file either.
    EXPECT_THROW(Box.LoadFromFile(FDir.path()), EFOpenError);  // a folder
    const QString bad = Path("no/such/folder/out.rtf");
    try {
        Box.SaveToFile(bad);
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(bad)))
            << e.Message().toStdString();
    }
    // The failed loads and saves change neither the lines nor the undo history.
    EXPECT_EQ(Box.Lines(), QStringList{"kept"});
    EXPECT_FALSE(Box.CanUndo());
}

TEST_F(RichEditBoxTest, FormattingKeysAndRichTextOnTheClipboard)
{
    Box.SetLines({});
    QTest::keyClick(&Box, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(&Box, "bold");
    QTest::keyClick(&Box, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&Box, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&Box, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClicks(&Box, "iu");
    auto runs = Runs(*Box.document());
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].size(), 2u);
    EXPECT_TRUE(runs[0][0].Bold);
    EXPECT_FALSE(runs[0][0].Italic);
    EXPECT_FALSE(runs[0][1].Bold);
    EXPECT_TRUE(runs[0][1].Italic && runs[0][1].Underline);

    // Copying offers rich text to other programs; rich text pasted from
    // one keeps its formatting.
    Box.selectAll();
    Box.copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    // The copied selection is offered under text/rtf, and its bytes pass IsRichText.
    ASSERT_TRUE(copied && copied->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_TRUE(IsRichText(copied->data(QStringLiteral("text/rtf"))));
    // The clipboard takes ownership of the mime data set below.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\cf1\\strike red}}");
    // The plain text has no formatting, so strike and red in the result show that the rich text
    // was the one pasted.
    data->setText(QStringLiteral("red"));
    QGuiApplication::clipboard()->setMimeData(data);
    Box.SetLines({});
    Box.paste();
    runs = Runs(*Box.document());
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].size(), 1u);
    EXPECT_EQ(runs[0][0].Text, QStringLiteral("red"));
    EXPECT_TRUE(runs[0][0].Strike);
    EXPECT_EQ(runs[0][0].Color, QColor(255, 0, 0));
    // Clearing keeps this clipboard content from reaching other tests.
    QGuiApplication::clipboard()->clear();
}

}  // namespace

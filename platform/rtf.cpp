/*
 * Reads rich-text bytes into a QTextDocument and writes a document back as rich text.
 * RichTextReader makes one pass over the bytes, keeping a stack of group states that '{' copies
 * and '}' restores. Control words are found in the Words table. Plain characters gather into a run
 * that is inserted with one format whenever the character state changes. Bytes above 0x7F and \'hh
 * escapes are held until a different token arrives and are then decoded by the current code page.
 * Font and colour table destinations fill the lookups that Format uses. WriteRichText builds the
 * body first and then prefixes the font and colour tables it collected.
 */
#include "platform/rtf.h"

#include <QColor>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Deeper groups share the state of the deepest one kept, so a file nested a
// million levels deep costs a counter, not a million states.
constexpr size_t kMaxDepth = 256;
// Fallback characters after \u beyond this are not skipped: an absurd \uc
// would otherwise swallow the text that follows.
constexpr int kMaxUnicodeSkip = 16;
// Font sizes in half points, the range a word processor offers.
constexpr int kMinHalfPoints = 2;
// In half points, so the largest size is 1638 points; WriteRichText clamps to the same range.
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultHalfPoints = 24;

// Where a group's characters go: into the document, nowhere, into the font name being read, or
// into the colour table, where only ";" counts.
enum class Destination : quint8 { Text, Skip, FontTable, ColorTable };

// Compared as a whole in Character, so any change of a field ends the current run.
struct CharState {
    int font = -1;  // -1: the document's default font (\deff)
    int halfPoints = kDefaultHalfPoints;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool operator==(const CharState&) const = default;
};

// Copied on every '{' up to kMaxDepth, so a group inherits its parent's state and '}' restores the
// parent's state.
struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    bool hidden = false;
    int unicodeSkip = 1;
};

enum class Word : quint8 {
    Paragraph, Character, Bold, Italic, Underline, UnderlineNone, Strike, Hidden, Plain, Font, FontSize, Color,
    Unicode, UnicodeSkip, DefaultFont, CodePage, Binary, Red, Green, Blue, FontTable, ColorTable, SkipGroup
};

struct WordInfo {
    Word word;
    // For most words this stays 0. \ansicpg has value 0 and takes its code page from its parameter
    // instead.
    char16_t value = 0;  // the character of Word::Character, the code page of Word::CodePage
};

const std::unordered_map<std::string_view, WordInfo>& Words()
{
    // The table is built once on the first call. Keys are views of string literals, so lookups
    // with views into the input need no copies.
    static const std::unordered_map<std::string_view, WordInfo> words = [] {
        std::unordered_map<std::string_view, WordInfo> w{
            {"par", {Word::Paragraph}}, {"sect", {Word::Paragraph}}, {"page", {Word::Paragraph}},
            {"row", {Word::Paragraph}}, {"line", {Word::Character, 0x2028}}, {"tab", {Word::Character, u'\t'}},
            {"cell", {Word::Character, u'\t'}}, {"nestcell", {Word::Character, u'\t'}},
            {"emdash", {Word::Character, 0x2014}}, {"endash", {Word::Character, 0x2013}},
            {"emspace", {Word::Character, 0x2003}}, {"enspace", {Word::Character, 0x2002}},
            {"qmspace", {Word::Character, 0x2005}}, {"bullet", {Word::Character, 0x2022}},
            {"lquote", {Word::Character, 0x2018}}, {"rquote", {Word::Character, 0x2019}},
            {"ldblquote", {Word::Character, 0x201C}}, {"rdblquote", {Word::Character, 0x201D}},
            {"b", {Word::Bold}}, {"i", {Word::Italic}}, {"ulnone", {Word::UnderlineNone}},
            {"strike", {Word::Strike}}, {"striked", {Word::Strike}}, {"v", {Word::Hidden}}, {"plain", {Word::Plain}},
            {"f", {Word::Font}}, {"fs", {Word::FontSize}}, {"cf", {Word::Color}}, {"u", {Word::Unicode}},
            {"uc", {Word::UnicodeSkip}}, {"deff", {Word::DefaultFont}}, {"ansicpg", {Word::CodePage}},
            {"ansi", {Word::CodePage, 1252}}, {"mac", {Word::CodePage, 10000}}, {"pc", {Word::CodePage, 437}},
            {"pca", {Word::CodePage, 850}}, {"bin", {Word::Binary}}, {"red", {Word::Red}},
            {"green", {Word::Green}}, {"blue", {Word::Blue}}, {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColorTable}}};
        // Every underline style maps to plain underline, and any of them with parameter 0 turns
        // underline off.
        for (std::string_view underline : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                                           "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                                           "ululdbwave", "ulw", "ulwave"})
            w.emplace(underline, WordInfo{Word::Underline});
        // Destinations whose content is not text of the document.
        for (std::string_view skipped :
             {"stylesheet", "info", "pict", "object", "objdata", "header", "headerl", "headerr", "headerf", "footer",
              "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "listtable",
              "listoverridetable", "revtbl", "rsidtbl", "filetbl", "fldinst", "xe", "tc", "txe", "rxe", "nonshppict",
              "shpinst", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "mmathPr",
              "generator", "pgdsctbl", "author", "operator", "title", "subject", "keywords", "comment", "doccomm",
              "company", "category", "manager", "hlinkbase", "userprops", "template", "docvar", "bkmkstart", "bkmkend",
              "pn", "pntxta", "pntxtb", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "falt",
              "panose", "fname", "private"})
            w.emplace(skipped, WordInfo{Word::SkipGroup});
        return w;
    }();
    return words;
}

// Windows-1252, the code page of nearly every rich-text file, without
// relying on the converters Qt may have been built without.
char16_t FromCp1252(uchar b)
{
    static constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Only bytes 0x80 to 0x9F go through the table. Every other byte equals its Unicode code
    // point, as in Latin-1.
    return b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b);
}

bool IsLetter(uchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(uchar c) { return c >= '0' && c <= '9'; }
int HexValue(uchar c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Returns the offset of "{\rtf" after an optional UTF-8 byte-order mark and leading whitespace, or
// -1. For example, a mark, two spaces and "{\rtf1" give 5.
qsizetype RichTextStart(QByteArrayView bytes)
{
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith("{\\rtf") ? i : -1;
}

class RichTextReader {
public:
    RichTextReader(QByteArrayView in, qsizetype start, QTextDocument* doc) : FIn(in), FPos(start), FCursor(doc) {}
    void Read();

private:
    // The caller must check first that FStack is not empty; each user here does.
    GroupState& State() { return FStack.back(); }
    void ReadControl();
    void ControlWord(std::string_view word, bool hasParam, int param);
    void ControlSymbol(uchar c);
    void Character(char16_t c);
    void Byte(uchar b);
    void FlushBytes();
    void FlushRun();
    void Paragraph();
    void PushGroup();
    void PopGroup();
    void CommitFont();
    void CommitColor();
    void SetCodePage(int codePage);
    QTextCharFormat Format(const CharState& chars) const;

    QByteArrayView FIn;
    qsizetype FPos;
    QTextCursor FCursor;
    std::vector<GroupState> FStack;
    // Counts the open groups past kMaxDepth that have no state of their own.
    qsizetype FExtraDepth = 0;
    int FSkipChars = 0;
    // Set when the outermost group closes; Read stops there.
    bool FDone = false;
    // True while the last thing inserted is a paragraph break; any visible character clears it.
    bool FTrailingParagraph = false;

    QString FRun;
    CharState FRunChars;

    // Bytes held until a non-byte token arrives, so that multi-byte code pages such as UTF-8
    // decode a character written as several \' escapes.
    QByteArray FBytes;
    int FCodePage = 1252;
    // Empty for Windows-1252, which FromCp1252 handles without a Qt decoder.
    std::optional<QStringDecoder> FDecoder;

    QHash<int, QString> FFonts;
    int FDefaultFont = 0;
    // The number of the font table entry being read, or -1 between entries.
    int FDefiningFont = -1;
    QString FFontName;
    // Indexed by \cf; entry 0 comes from the first ";" of the table.
    QList<QColor> FColors;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorGiven = false;
};

// Every token that is not a byte first flushes the held bytes, so decoded text keeps its place
// relative to control words and plain characters.
void RichTextReader::Read()
{
    const qsizetype n = FIn.size();
    while (FPos < n && !FDone) {
        const uchar c = uchar(FIn[FPos]);
        switch (c) {
        case '{':
            ++FPos;
            FlushBytes();
            FSkipChars = 0;
            PushGroup();
            break;
        case '}':
            ++FPos;
            FlushBytes();
            FSkipChars = 0;
            PopGroup();
            break;
        case '\\':
            ReadControl();
            break;
        case '\r':
        case '\n':
            ++FPos;
            break;
        default:
            ++FPos;
            if (FSkipChars > 0) {
                --FSkipChars;
            } else if (c >= 0x80) {
                Byte(c);
            } else {
                FlushBytes();
                Character(c);
            }
        }
    }
    FlushBytes();
    FlushRun();
    // The paragraph mark of the last paragraph closes the document rather
    // than opening an empty line after it.
    if (FTrailingParagraph)
        FCursor.deletePreviousChar();
}

void RichTextReader::ReadControl()
{
    const qsizetype n = FIn.size();
    // FPos moves past the backslash. The code below leaves FPos after the whole control word or
    // symbol.
    ++FPos;
    if (FPos >= n)
        return;  // a lone backslash at the very end
    const uchar c = uchar(FIn[FPos]);
    if (!IsLetter(c)) {
        ++FPos;
        if (c == '\'') {
            // A byte in hexadecimal; a truncated or malformed one is dropped.
            const int high = FPos < n ? HexValue(uchar(FIn[FPos])) : -1;
            const int low = FPos + 1 < n ? HexValue(uchar(FIn[FPos + 1])) : -1;
            // A complete pair is one byte: \'e9 gives 0xE9, and it counts as one fallback
            // character when skipping. If the first digit is not hex, only the quote is consumed
            // and the digits are read as text.
            if (high >= 0 && low >= 0) {
                FPos += 2;
                if (FSkipChars > 0)
                    --FSkipChars;
                else
                    Byte(uchar(high * 16 + low));
            } else if (high >= 0 && FPos + 1 >= n) {
                ++FPos;  // the half of a byte the file ends with
            }
            return;
        }
        // A control symbol such as \~ also counts as a single fallback character.
        if (FSkipChars > 0) {
            --FSkipChars;
            return;
        }
        FlushBytes();
        ControlSymbol(c);
        return;
    }
    const qsizetype start = FPos;
    while (FPos < n && IsLetter(uchar(FIn[FPos])))
        ++FPos;
    const std::string_view word(FIn.data() + start, size_t(FPos - start));
    bool negative = false;
    // The minus sign belongs to the parameter only when a digit follows: in "\b-x" the '-' stays
    // as text.
    if (FPos + 1 < n && FIn[FPos] == '-' && IsDigit(uchar(FIn[FPos + 1]))) {
        negative = true;
        ++FPos;
    }
    bool hasParam = false;
    qint64 value = 0;
    // Absurdly long numbers saturate instead of overflowing.
    constexpr qint64 limit = std::numeric_limits<int>::max();
    while (FPos < n && IsDigit(uchar(FIn[FPos]))) {
        hasParam = true;
        // Clamped to the int maximum, so negating still fits in an int. "\fs99999999999" gives
        // 2147483647 before the size clamp.
        value = std::min(limit, value * 10 + (FIn[FPos] - '0'));
        ++FPos;
    }
    // A single space ends the control word and is not text. "\b bold" starts with "bold", not "
    // bold".
    if (FPos < n && FIn[FPos] == ' ')
        ++FPos;
    if (FSkipChars > 0) {
        --FSkipChars;
        return;
    }
    FlushBytes();
    ControlWord(word, hasParam, int(negative ? -value : value));
}

void RichTextReader::ControlWord(std::string_view word, bool hasParam, int param)
{
    const auto& words = Words();
    const auto it = words.find(word);
    // Unknown words are ignored, with their parameter already consumed, and so is a word before
    // the first group.
    if (it == words.end() || FStack.empty())
        return;
    GroupState& state = State();
    CharState& chars = state.chars;
    // With no parameter or a nonzero one the flag turns on: "\b" and "\b1" set bold, "\b0" clears
    // it.
    const bool on = !hasParam || param != 0;
    switch (it->second.word) {
    case Word::Paragraph:
        Paragraph();
        break;
    case Word::Character:
        Character(it->second.value);
        break;
    case Word::Bold:
        chars.bold = on;
        break;
    case Word::Italic:
        chars.italic = on;
        break;
    case Word::Underline:
        chars.underline = on;
        break;
    case Word::UnderlineNone:
        chars.underline = false;
        break;
    case Word::Strike:
        chars.strike = on;
        break;
    case Word::Hidden:
        state.hidden = on;
        break;
    case Word::Plain:
        chars = CharState();
        state.hidden = false;
        break;
    case Word::Font:
        if (!hasParam || param < 0)
            break;
        // Inside the font table \fN starts a new entry and commits the one before it. Elsewhere it
        // selects font N for the text.
        if (state.destination == Destination::FontTable) {
            CommitFont();
            FDefiningFont = param;
        } else {
            chars.font = param;
        }
        break;
    case Word::FontSize:
        if (hasParam && param > 0)
            chars.halfPoints = std::clamp(param, kMinHalfPoints, kMaxHalfPoints);
        break;
    case Word::Color:
        if (hasParam && param >= 0)
            chars.color = param;
        break;
    case Word::Unicode:
        if (hasParam) {
            const int code = param < 0 ? param + 65536 : param;
            if (code > 0 && code <= 0xFFFF)
                Character(char16_t(code));
            FSkipChars = state.unicodeSkip;
        }
        break;
    case Word::UnicodeSkip:
        if (hasParam)
            state.unicodeSkip = std::clamp(param, 0, kMaxUnicodeSkip);
        break;
    case Word::DefaultFont:
        if (hasParam && param >= 0)
            FDefaultFont = param;
        break;
    case Word::CodePage:
        // \ansicpg passes its parameter, while \ansi, \mac, \pc and \pca pass the code page stored
        // in the table.
        SetCodePage(hasParam ? param : it->second.value);
        break;
    case Word::Binary:
        // Binary data is never text; skip it, at most to the end.
        if (hasParam && param > 0)
            FPos += std::min<qsizetype>(param, FIn.size() - FPos);
        break;
    case Word::Red:
    case Word::Green:
    case Word::Blue:
        if (state.destination == Destination::ColorTable) {
            // Components outside the colour table are ignored. Inside it, a value missing or out
            // of range is clamped to 0–255.
            const int v = std::clamp(hasParam ? param : 0, 0, 255);
            (it->second.word == Word::Red ? FRed : it->second.word == Word::Green ? FGreen : FBlue) = v;
            FColorGiven = true;
        }
        break;
    case Word::FontTable:
        state.destination = Destination::FontTable;
        break;
    case Word::ColorTable:
        state.destination = Destination::ColorTable;
        break;
    case Word::SkipGroup:
        // Set on the group, so the skip ends when that group closes, and the groups nested inside
        // it inherit it.
        state.destination = Destination::Skip;
        break;
    }
}

void RichTextReader::ControlSymbol(uchar c)
{
    if (FStack.empty())
        return;
    switch (c) {
    // Escaped braces and backslashes are literal text.
    case '\\':
    case '{':
    case '}':
        Character(c);
        break;
    case '~':
        Character(0x00A0);
        break;
    case '_':
        // \_ is a non-breaking hyphen.
        Character(0x2011);
        break;
    case '*':
        // A destination a reader may ignore: this one shows none of them.
        State().destination = Destination::Skip;
        break;
    case '\r':
    // A backslash before a line end is a paragraph break.
    case '\n':
        Paragraph();
        break;
    case '\t':
        Character(u'\t');
        break;
    default:
        break;  // optional hyphen and the rest: nothing to show
    }
}

void RichTextReader::Character(char16_t c)
{
    // Control characters other than tab, and DEL, are never inserted.
    if (FStack.empty() || (c < 0x20 && c != u'\t') || c == 0x7F)
        return;
    GroupState& state = State();
    switch (state.destination) {
    case Destination::Text:
        // Hidden text (\v) is dropped here, though its bytes were still collected by Byte.
        if (state.hidden)
            return;
        // A change of any character attribute inserts the pending run with its own format before
        // starting a new one.
        if (!(state.chars == FRunChars)) {
            FlushRun();
            FRunChars = state.chars;
        }
        FRun += QChar(c);
        FTrailingParagraph = false;
        break;
    case Destination::FontTable:
        // In the font table a ";" ends the name of the current entry.
        if (c == u';')
            CommitFont();
        else
            FFontName += QChar(c);
        break;
    case Destination::ColorTable:
        if (c == u';')
            CommitColor();
        break;
    case Destination::Skip:
        break;
    }
}

void RichTextReader::Byte(uchar b)
{
    // Bytes in a skipped destination are dropped at once rather than decoded and then dropped.
    if (FStack.empty() || State().destination == Destination::Skip)
        return;
    FBytes += char(b);
}

void RichTextReader::FlushBytes()
{
    if (FBytes.isEmpty())
        return;
    // The buffer is emptied before decoding, so Character always sees an empty FBytes.
    const QByteArray bytes = std::exchange(FBytes, QByteArray());
    if (FDecoder) {
        const QString text = FDecoder->decode(bytes);
        for (QChar c : text)
            Character(c.unicode());
    } else {
        for (char b : bytes)
            Character(FromCp1252(uchar(b)));
    }
}

void RichTextReader::SetCodePage(int codePage)
{
    // Repeating the same code page keeps the current decoder.
    if (codePage == FCodePage)
        return;
    FCodePage = codePage;
    FDecoder.reset();
    if (codePage == 1252)
        return;
    // For example, 1251 becomes "windows-1251", 437 becomes "IBM437" and 65001 becomes "UTF-8".
    const QByteArray name = codePage == 65001   ? QByteArray("UTF-8")
                            : codePage == 10000 ? QByteArray("macintosh")
                            : codePage < 1000   ? "IBM" + QByteArray::number(codePage)
                                                : "windows-" + QByteArray::number(codePage);
    QStringDecoder decoder(name.constData());
    // A code page this Qt cannot convert is read as Windows-1252.
    if (decoder.isValid())
        FDecoder.emplace(std::move(decoder));
}

void RichTextReader::FlushRun()
{
    if (FRun.isEmpty())
        return;
    // The run is inserted with the format of the state it was collected under, not the current
    // state.
    FCursor.insertText(FRun, Format(FRunChars));
    FRun.clear();
}

void RichTextReader::Paragraph()
{
    // Paragraph marks inside tables or skipped groups are ignored.
    if (FStack.empty() || State().destination != Destination::Text)
        return;
    FlushRun();
    FCursor.insertBlock();
    FTrailingParagraph = true;
}

void RichTextReader::PushGroup()
{
    // The first group starts from a default state; later groups copy the current top.
    if (FStack.empty())
        FStack.emplace_back();
    else if (FStack.size() >= kMaxDepth)
        ++FExtraDepth;
    else
        FStack.push_back(FStack.back());
}

void RichTextReader::PopGroup()
{
    // Groups beyond kMaxDepth close first, so the kept states stay matched to their braces.
    if (FExtraDepth > 0) {
        --FExtraDepth;
        return;
    }
    if (FStack.empty())
        return;
    if (State().destination == Destination::FontTable)
        CommitFont();  // an entry without its closing ";"
    // Closing the outermost group ends the document, even when bytes remain after it.
    FStack.pop_back();
    // Whatever follows the document's closing brace is not part of it.
    if (FStack.empty())
        FDone = true;
}

void RichTextReader::CommitFont()
{
    const QString name = std::exchange(FFontName, QString()).trimmed();
    // An entry without a number or without a name is ignored. A second entry with the same number
    // replaces the first.
    if (FDefiningFont >= 0 && !name.isEmpty())
        FFonts.insert(FDefiningFont, name);
    FDefiningFont = -1;
}

void RichTextReader::CommitColor()
{
    // An entry without components is the automatic colour.
    FColors.append(FColorGiven ? QColor(FRed, FGreen, FBlue) : QColor());
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
}

QTextCharFormat RichTextReader::Format(const CharState& chars) const
{
    QTextCharFormat format;
    // Font -1 means the \deff font. A number missing from the table sets no family, so the
    // document's default applies.
    const QString family = FFonts.value(chars.font < 0 ? FDefaultFont : chars.font);
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    // Half points become points: \fs24 gives 12 pt.
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    // The colour index is never negative. An index beyond the table or the automatic colour sets
    // no foreground.
    const QColor color = chars.color < FColors.size() ? FColors.at(chars.color) : QColor();
    if (color.isValid())
        format.setForeground(color);
    return format;
}

// fontName drops ";" as well, so a name cannot end its table entry early.
void AppendEscaped(QByteArray& out, QStringView text, bool fontName)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Braces and backslashes are escaped so the reader takes them as text.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == 0x2028) {
            out += "\\line ";
        } else if (c == 0x00A0) {
            out += "\\~";
        } else if (c < 0x20 || c == 0xFFFC || (fontName && c == u';')) {
            // Control characters and embedded objects are not text; a ";"
            // would end a font name early.
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += "\\u";
            out += QByteArray::number(int(qint16(c)));
            out += '?';
        }
    }
}

}  // namespace

bool IsRichText(QByteArrayView bytes) { return RichTextStart(bytes) >= 0; }

void ReadRichText(QByteArrayView bytes, QTextDocument* doc)
{
    const qsizetype start = RichTextStart(bytes);
    // The document is left untouched when the bytes are not rich text.
    if (start < 0)
        throw ERichTextError(QStringLiteral("The text is not in rich-text format"));
    const bool undo = doc->isUndoRedoEnabled();
    // With undo off during reading, the load leaves no undo steps; the previous setting is
    // restored afterwards.
    doc->setUndoRedoEnabled(false);
    doc->clear();
    // One edit block: the cursor does not lay out its line after every
    // insertion.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    RichTextReader(bytes, start, doc).Read();
    edit.endEditBlock();
    doc->setUndoRedoEnabled(undo);
}

QByteArray WriteRichText(const QTextDocument* doc)
{
    // Filled while the body is written, because the tables list only the fonts and colours the
    // body uses.
    QStringList fonts;
    QList<QColor> colors;
    QByteArray body;
    const QFont defaultFont = doc->defaultFont();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Each paragraph starts from default formatting, and each fragment is its own group, so
        // formatting never leaks between them.
        body += "\\pard\\plain";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QFont font = format.font().resolve(defaultFont);
            // Fonts are numbered by family in order of first use, matching the \fN entries written
            // later.
            qsizetype fontIndex = fonts.indexOf(font.family());
            if (fontIndex < 0) {
                fontIndex = fonts.size();
                fonts.append(font.family());
            }
            // Without a point size, pixels are converted at 96 per inch: 16 px gives 12 pt,
            // written as \fs24.
            const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
            body += "{\\f" + QByteArray::number(fontIndex) + "\\fs" +
                    QByteArray::number(std::clamp(qRound(points * 2), kMinHalfPoints, kMaxHalfPoints));
            if (font.bold())
                body += "\\b";
            if (font.italic())
                body += "\\i";
            if (font.underline())
                body += "\\ul";
            if (font.strikeOut())
                body += "\\strike";
            if (format.foreground().style() != Qt::NoBrush) {
                const QColor color = format.foreground().color().toRgb();
                qsizetype colorIndex = colors.indexOf(color);
                if (colorIndex < 0) {
                    colorIndex = colors.size();
                    colors.append(color);
                }
                // Entry 0 of the table is the automatic colour.
                body += "\\cf" + QByteArray::number(colorIndex + 1);
            }
            // The space ends the last control word, so text that starts with a letter or digit is
            // not read as part of it.
            body += ' ';
            AppendEscaped(body, fragment.text(), false);
            body += '}';
        }
        // Every block ends with \par. The reader deletes the final trailing paragraph, so the
        // number of blocks is kept when the file is read back.
        body += "\\par\n";
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        // Each name is escaped with fontName set, and ";" ends each entry as CommitFont expects.
        out += "{\\f" + QByteArray::number(i) + "\\fnil ";
        AppendEscaped(out, fonts.at(i), true);
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (const QColor& color : colors)
        out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue" +
               QByteArray::number(color.blue()) + ';';
    out += "}\n";
    out += body;
    out += "}\n";
    return out;
}

// Reads arbitrary bytes into a document and writes it back, discarding the result. Exceptions of
// type Exception, such as bytes that are not rich text, are caught, and the result is always 0.
int FuzzRichTextReader(const uint8_t* data, size_t size)
{
    QTextDocument doc;
    try {
        ReadRichText(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &doc);
        (void)WriteRichText(&doc);
    } catch (const Exception&) {
    }
    return 0;
}

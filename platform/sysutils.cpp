/*
 * Parses integer text, decimal or hexadecimal after "$" or "0x", into 64- and 32-bit values,
 * compares ASCII text without regard to case, and reads a whole regular file under a size cap.
 * TryStrToInt64 is the only parser: the 32-bit, throwing, defaulting and decimal-only forms all
 * run through it and add their own range or character checks.
 */
#include "platform/sysutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

bool TryStrToInt64(const QString& text, qint64& value)
{
    const QString s = text.trimmed();
    int i = 0;
    bool negative = false;
    // The sign comes before any prefix: "-$10" gives -16, while "$-10" fails because '-' is no
    // digit.
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return false;
    // Accumulate as unsigned so that "$FFFFFFFF"-style values and the most
    // negative number both fit before the sign is applied.
    quint64 acc = 0;
    // The negative limit is 2^63 so that "-9223372036854775808" fits; unsigned hexadecimal may use
    // all 64 bits.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : (base == 16 ? std::numeric_limits<quint64>::max()
                                                 : quint64(std::numeric_limits<qint64>::max()));
    for (; i < s.size(); ++i) {
        const int d = QChar(s[i]).isDigit() ? s[i].unicode() - u'0'
                    : (base == 16 && s[i].toLower() >= u'a' && s[i].toLower() <= u'f') ? s[i].toLower().unicode() - u'a' + 10
                    : -1;
        // The test above 127 refuses non-ASCII digits that isDigit accepts.
        if (d < 0 || d >= base || s[i].unicode() > 127)
            return false;
        // Checked before multiplying, so acc * base + d never passes limit: in decimal, an acc of
        // 922337203685477580 takes a last digit of at most 7.
        if (acc > (limit - quint64(d)) / quint64(base))
            return false;
        acc = acc * quint64(base) + quint64(d);
    }
    // Negation is done on the unsigned value, so an acc of 2^63 becomes the most negative qint64.
    value = negative ? qint64(0 - acc) : qint64(acc);
    return true;
}

bool TryStrToInt(const QString& text, int& value)
{
    qint64 v = 0;
    if (!TryStrToInt64(text, v))
        return false;
    const bool hex = text.contains(u'$') || text.contains(u'x', Qt::CaseInsensitive);
    // Hexadecimal text names a bit pattern: "$FFFFFFFF" is -1 as in the
    // colour tables; decimal text must fit the signed range.
    if (hex && v >= 0 && v <= 0xFFFFFFFFLL) {
        // The low 32 bits taken as a pattern: "$80000000" gives INT_MIN.
        value = int(quint32(v));
        return true;
    }
    // Hexadecimal above $FFFFFFFF and negative hexadecimal also come here, so "-$1" is -1 and
    // "$100000000" fails.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

int StrToInt(const QString& text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

qint64 StrToInt64(const QString& text)
{
    qint64 v = 0;
    if (!TryStrToInt64(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

int StrToIntDef(const QString& text, int def)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : def;
}

bool TryDecimalToInt(const QString& text, int& value)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    for (int i = 0; i < s.size(); ++i) {
        // A sign counts only in first place and only with more after it, so "+" alone and "1-2"
        // fail; "$" and hexadecimal letters fail too.
        const bool sign = i == 0 && (s[i] == u'-' || s[i] == u'+') && s.size() > 1;
        if (!sign && (s[i] < u'0' || s[i] > u'9'))
            return false;
    }
    return TryStrToInt(s, value);
}

bool IsValidIdent(const QString& ident)
{
    if (ident.isEmpty())
        return false;
    for (int i = 0; i < ident.size(); ++i) {
        const char16_t c = ident[i].unicode();
        const bool alpha = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(alpha || (i > 0 && digit)))
            return false;
    }
    return true;
}

int CompareText(const QString& a, const QString& b)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        // Only a to z are folded, so other characters compare by their code: "_" (95) sorts after
        // "A" (65).
        if (x >= u'a' && x <= u'z') x -= 32;
        if (y >= u'a' && y <= u'z') y -= 32;
        if (x != y)
            return int(x) - int(y);
    }
    // With an equal common part the shorter text comes first: "ab" against "abc" gives -1.
    return int(a.size()) - int(b.size());
}

bool SameText(const QString& a, const QString& b)
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

namespace {

QString SizeText(qint64 bytes)
{
    const qint64 mb = qint64(1024) * 1024;
    // Whole mebibytes print as MB: 1048576 gives "1 MB", 1000000 gives "1000000 bytes".
    return bytes % mb == 0 ? QStringLiteral("%1 MB").arg(bytes / mb) : QStringLiteral("%1 bytes").arg(bytes);
}

}  // namespace

QByteArray ReadRegularFile(const QString& fileName, qint64 maxSize)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    const auto cannotOpen = [&](const QString& reason) {
        return QStringLiteral("Cannot open file \"%1\". %2").arg(shown, reason);
    };
    // Opening a pipe already waits for a writer: ask before opening.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile() && !info.isDir())
        throw EFOpenError(cannotOpen(QStringLiteral("It is not a regular file")));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(cannotOpen(file.errorString()));
    const QString tooLong =
        cannotOpen(QStringLiteral("It is longer than %1, the most this program reads").arg(SizeText(maxSize)));
    if (file.size() > maxSize)
        throw EFileTooLong(tooLong);
    // Read in pieces up to the limit: some files say nothing of their
    // length beforehand.
    QByteArray data;
    data.reserve(qsizetype(file.size()));
    const qint64 piece = qint64(1024) * 1024;
    for (QByteArray chunk = file.read(piece); !chunk.isEmpty(); chunk = file.read(piece)) {
        data += chunk;
        // Tested after each piece, so less than one 1 MiB piece beyond maxSize is held before the
        // throw.
        if (data.size() > maxSize)
            throw EFileTooLong(tooLong);
    }
    // A failing read also returns an empty chunk and ends the loop; the error state tells it apart
    // from the end of the file.
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("Cannot read file \"%1\". %2").arg(shown, file.errorString()));
    return data;
}

/*
 * Fills the clipboard with random content and sends clipboard keys to a text box, logging each
 * step through the session. PutRandomClipboard picks one kind of content with s.Below, logs it,
 * then hands a new QMimeData or text to the application clipboard. ClipboardGestures runs one to
 * three steps on one box, focusing it before each key. Its sixth choice refills the clipboard
 * through PutRandomClipboard and may paste at once. Each paste logs the formats it will meet,
 * since the content may have been set many actions earlier.
 */
#include "random/ClipboardInput.h"

#include "random/RandomInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

// Names formats but hands over nothing: an owner that quit while it was
// being asked.
class TGoneOwnerData : public QMimeData {
public:
    // Both formats are listed and reported as present, but retrieveData returns an empty QVariant,
    // so a reader told that text exists gets nothing.
    QStringList formats() const override { return {QStringLiteral("text/plain"), QStringLiteral("text/html")}; }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override { return QVariant(); }
};

// Nesting calls puts several formats on one object: the inner call creates the QMimeData, and the
// outer call adds its format to it. Once the result is passed to setMimeData, the clipboard owns
// it.
QMimeData* WithData(const char* format, const QByteArray& bytes, QMimeData* data = new QMimeData)
{
    data->setData(QString::fromLatin1(format), bytes);
    return data;
}

const QString& LargeText()
{
    // Built once, on first use, and then shared by every later call. Lines are appended until the
    // text reaches 150 × 1024 characters, so it ends slightly past that size.
    static const QString text = [] {
        QString t;
        for (int i = 0; t.size() < 150 * 1024; ++i)
            t += QStringLiteral("line %1 of a large text copied from elsewhere\n").arg(i);
        return t;
    }();
    return text;
}

// The box for the log: its name, else its class.
QString BoxName(const QWidget* box)
{
    return box->objectName().isEmpty() ? QString::fromLatin1(box->metaObject()->className()) : box->objectName();
}

// What a paste would meet, for the log: the clipboard may have been filled
// many actions before.
QString ClipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return QStringLiteral("empty");
    const QStringList formats = data->formats();
    // Only the first three formats are joined with commas, which keeps a log line short; no data
    // logs as "empty", an empty list as "no format".
    return formats.isEmpty() ? QStringLiteral("no format") : formats.mid(0, 3).join(u',');
}

}  // namespace

void PutRandomClipboard(TRandomSession& s)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // With the PasteNoFormat fault on, kinds grows from 9 to 10, which gives the default branch
    // (data with no format) a value of its own.
    const int kinds = s.FaultOn(TKnownFault::PasteNoFormat) ? 10 : 9;
    switch (s.Below(kinds)) {
    case 0:
        s.Log(QStringLiteral("  clipboard: a word"));
        clipboard->setText(s.Pick(std::vector<QString>{QStringLiteral("pasted"), QStringLiteral("12"),
                                                         QStringLiteral("-7"), QStringLiteral("Button1"),
                                                         QStringLiteral("two\nlines"), QStringLiteral("\u00e9\u4e2d")}));
        break;
    case 1: {
        s.Log(QStringLiteral("  clipboard: a picture"));
        // Each side is drawn from 1 to 64, so pictures range from a single pixel to 64 × 64.
        QImage image(s.Between(1, 64), s.Between(1, 64), QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        auto* data = new QMimeData;
        data->setImageData(image);
        clipboard->setMimeData(data);
        break;
    }
    case 2:
        s.Log(QStringLiteral("  clipboard: rich text with its plain text"));
        clipboard->setMimeData(WithData("text/plain", "bold cell",
                                        WithData("text/html", "<table><tr><td><b>bold</b> cell</td></tr></table>")));
        break;
    case 3:
        s.Log(QStringLiteral("  clipboard: HTML alone"));
        clipboard->setMimeData(WithData("text/html", "<p><i>html</i> only<img src=\"x.png\"></p>"));
        break;
    case 4:
        s.Log(QStringLiteral("  clipboard: RTF with its plain text"));
        clipboard->setMimeData(WithData("text/plain", "rtf words",
                                        WithData("text/rtf", "{\\rtf1\\ansi {\\b rtf} words\\par}")));
        break;
    case 5:
        s.Log(QStringLiteral("  clipboard: Markdown alone"));
        clipboard->setMimeData(WithData("text/markdown", "| a | b |\n|---|---|\n| 1 | 2 |\n\n- item\n"));
        break;
    case 6:
        s.Log(QStringLiteral("  clipboard: a large text"));
        clipboard->setText(LargeText());
        break;
    case 7:
        s.Log(QStringLiteral("  clipboard: cleared"));
        clipboard->clear();
        break;
    case 8:
        s.Log(QStringLiteral("  clipboard: data whose owner hands over nothing"));
        clipboard->setMimeData(new TGoneOwnerData);
        break;
    default:
        s.Log(QStringLiteral("  clipboard: data with no format at all"));
        clipboard->setMimeData(new QMimeData);
    }
}

void ClipboardGestures(TRandomSession& s, QWidget* box)
{
    // A key may close or delete the box, so the loop checks this guarded pointer and the box's
    // visibility before each step and stops early.
    QPointer<QWidget> alive(box);
    for (int i = s.Between(1, 3); i > 0 && alive && alive->isVisible(); --i) {
        box->setFocus();
        switch (s.Below(6)) {
        case 0:
            s.Log(QStringLiteral("  Ctrl+A in %1").arg(BoxName(box)));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            break;
        case 1:
            s.Log(QStringLiteral("  Ctrl+C in %1").arg(BoxName(box)));
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            break;
        case 2:
            s.Log(QStringLiteral("  Ctrl+X in %1").arg(BoxName(box)));
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
            break;
        case 3:
            // The formats are logged before the key is sent, because the paste may change or fail
            // on them.
            s.Log(QStringLiteral("  Ctrl+V in %1 (clipboard: %2)").arg(BoxName(box), ClipboardText()));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case 4:
            s.Log(QStringLiteral("  Shift+Insert in %1 (clipboard: %2)").arg(BoxName(box), ClipboardText()));
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        default:
            PutRandomClipboard(s);
            // The box is checked again after the clipboard changes; s.Chance(70) decides whether
            // the new content is pasted now or left for a later paste.
            if (alive && s.Chance(70)) {
                s.Log(QStringLiteral("  Ctrl+V in %1").arg(BoxName(box)));
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
        }
    }
}

// What the clipboard can hold when the user pastes into a text box: data
// with no format at all (what X11 shows while the clipboard has no owner,
// for example after the program that copied has quit), nothing, data whose
// owner went away between naming its formats and handing them over, a
// picture, rich text of several kinds and a large text. PasteEveryCase
// pastes each into a box with each paste key and checks what the box took.
#pragma once

#include "testutil.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <vector>

namespace clipboardcases {

// Names formats but hands over nothing, as an owner that quit while it
// was being asked.
class GoneOwnerData : public QMimeData {
public:
    QStringList formats() const override
    {
        return {QStringLiteral("text/plain"), QStringLiteral("text/html"), QStringLiteral("image/png")};
    }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override { return QVariant(); }
};

inline QMimeData* WithData(std::initializer_list<std::pair<const char*, QByteArray>> formats)
{
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : formats)
        data->setData(QString::fromLatin1(format), bytes);
    return data;
}

// The start of the large text: a single-line box keeps only the start.
inline const QString kLargeStart = QStringLiteral("start of the large text");

inline QString LargeText()
{
    QString text = kLargeStart + u'\n';
    for (int i = 0; text.size() < 700 * 1024; ++i)
        text += QStringLiteral("line %1 of a text pasted from somewhere else\n").arg(i);
    return text;
}

struct ClipboardCase {
    const char* Name;
    // The clipboard's new content; nullptr clears it.
    std::function<QMimeData*()> Make;
    // Text a paste brings into a box that takes rich or plain text; empty
    // when the box stays as it was.
    QString Marker;
    // Whether a single-line box (which takes only plain text) shows it.
    bool LineBoxTakesIt;
};

inline std::vector<ClipboardCase> Cases()
{
    return {
        {"no format at all", [] { return new QMimeData; }, QString(), false},
        {"cleared", [] { return nullptr; }, QString(), false},
        {"owner gone", [] { return new GoneOwnerData; }, QString(), false},
        {"image",
         [] {
             auto* data = new QMimeData;
             QImage image(64, 48, QImage::Format_ARGB32);
             image.fill(Qt::red);
             data->setImageData(image);
             return data;
         },
         QString(), false},
        {"plain text", [] { return WithData({{"text/plain", "pasted words"}}); }, QStringLiteral("pasted words"), true},
        {"rich text with its plain text",
         [] {
             return WithData({{"text/html", "<table><tr><td><b>cell text</b></td><td>two</td></tr></table><img src=\"x.png\">"},
                              {"text/plain", "cell text\ttwo"}});
         },
         QStringLiteral("cell text"), true},
        {"rich text alone", [] { return WithData({{"text/html", "<p><i>html only</i></p>"}}); }, QStringLiteral("html only"), false},
        {"markdown first",
         [] { return WithData({{"text/markdown", "| a | md cell |\n|---|---|\n| 1 | 2 |\n\n- item\n"}}); },
         QStringLiteral("md cell"), false},
        {"rtf with its plain text",
         [] { return WithData({{"text/rtf", "{\\rtf1\\ansi {\\b rtf words}\\par}"}, {"text/plain", "rtf words"}}); },
         QStringLiteral("rtf words"), true},
        {"large text",
         [] {
             auto* data = new QMimeData;
             data->setText(LargeText());
             return data;
         },
         kLargeStart, true},
    };
}

inline void PutOnClipboard(const ClipboardCase& c)
{
    if (QMimeData* data = c.Make())
        QGuiApplication::clipboard()->setMimeData(data);
    else
        QGuiApplication::clipboard()->clear();
}

// The keys that paste: Ctrl+V and Shift+Insert.
inline const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& PasteKeys()
{
    static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{{Qt::Key_V, Qt::ControlModifier},
                                                                                {Qt::Key_Insert, Qt::ShiftModifier}};
    return keys;
}

// For every case and paste key: the box is set to its start text, the case
// goes on the clipboard, the key is pressed in the box. The box must then
// hold the case's text (singleLine: only what a line box takes), or its
// start text unchanged.
inline void PasteEveryCase(QWidget* box, const std::function<QString()>& text,
                           const std::function<void(const QString&)>& setText, bool singleLine)
{
    const QString start = QStringLiteral("start");
    for (const ClipboardCase& c : Cases()) {
        for (const auto& [key, mods] : PasteKeys()) {
            SCOPED_TRACE(std::string(c.Name) + (key == Qt::Key_V ? ", Ctrl+V" : ", Shift+Insert"));
            setText(start);
            PutOnClipboard(c);
            box->setFocus();
            QTest::keyClick(box, key, mods);
            const bool takes = !c.Marker.isEmpty() && (!singleLine || c.LineBoxTakesIt);
            if (takes) {
                EXPECT_TRUE(text().contains(c.Marker)) << text().left(200).toStdString();
            } else {
                EXPECT_EQ(text(), start);
            }
        }
    }
    QGuiApplication::clipboard()->clear();
}

}  // namespace clipboardcases

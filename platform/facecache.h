// The faces of push buttons repainted as they were. The controls beside a
// moving one (under its grab squares) are repainted in part at every step
// though nothing of them changed, and laying a button's caption out again
// is most of what its paint costs. For the last few buttons so repainted,
// the pixels of the window beneath them and the pixels their paint left
// there are kept, with all they were painted from: a paint onto the same
// pixels beneath copies what the paint left, the very pixels it would
// leave again, without drawing.
#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

#include <vector>

class QPaintEvent;
class QStyleOptionButton;
class QWidget;

// All a button's face is painted from: its style, options and font.
struct TButtonFaceKey {
    const void* Style = nullptr;
    QSize Size;
    int State = 0;
    int Features = 0;
    int Direction = 0;
    qint64 Palette = 0;
    qint64 Icon = 0;
    QSize IconSize;
    QString Text;
    QFont Font;
    bool operator==(const TButtonFaceKey&) const = default;
};

class TButtonFaces {
public:
    // How many buttons are kept, and the largest kept (in pixels): the
    // neighbours of a selection a few times over, in a megabyte at most.
    static constexpr int Capacity = 32;
    static constexpr qint64 LargestArea = 128 * 64;

    // Paints the button's face as the style draws it from option, within
    // the event's region. A paint of part of the button keeps what it finds
    // beneath and what it leaves; a paint of the whole of a button not kept
    // (the button shown, moved or changed) keeps nothing, so that painting
    // a whole surface fills nothing.
    void Paint(QWidget* button, const QStyleOptionButton& option, const QPaintEvent* event);
    // What is kept of a button that goes away goes with it.
    void Forget(const QWidget* button);
    int Count() const { return int(FEntries.size()); }
    // The paints that copied what an earlier one left.
    int Copied() const { return FCopied; }

private:
    struct TEntry {
        const QWidget* Button = nullptr;
        TButtonFaceKey Key;
        // In the window's pixel format, the button's size.
        QImage Beneath, Left;
        // Where both were taken, in the button's coordinates.
        QRegion Known;
    };
    std::vector<TEntry> FEntries;  // the most recently used last
    int FCopied = 0;
};

// What is kept of every push button of the application.
TButtonFaces& ButtonFaces();

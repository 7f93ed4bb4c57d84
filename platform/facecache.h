// Pictures of buttons repainted as they were. The controls beside a moving
// one (under its grab squares) are repainted in part at every step though
// nothing of them changed, and laying a button's caption out again is most
// of what its paint costs. The last few such paints are kept, each with all
// it was painted from, and drawn again while that stays the same.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

class QPaintEvent;
class QStyleOptionButton;
class QWidget;

// All a button's face is painted from: its style, options, font and the
// device's pixel ratio.
struct TButtonFaceKey {
    const void* Style = nullptr;
    qreal Ratio = 1;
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
    // How many pictures are kept, and the largest kept (in pixels): the
    // neighbours of one selection, a few times over, in a few hundred
    // kilobytes at most.
    static constexpr int Capacity = 32;
    static constexpr qint64 LargestArea = 128 * 128;

    // Paints the button's face as the style draws it from option, from the
    // kept picture when one was painted from the same. A paint of only part
    // of the button keeps a picture for the next one; a whole paint (the
    // button shown, moved or changed) keeps none, so that painting a whole
    // surface fills no pictures.
    void Paint(QWidget* button, const QStyleOptionButton& option, const QPaintEvent* event);
    // The picture kept for a button that goes away goes with it.
    void Forget(const QWidget* button);
    int Count() const { return int(FEntries.size()); }

private:
    struct TEntry {
        const QWidget* Button = nullptr;
        TButtonFaceKey Key;
        QImage Face;
    };
    std::vector<TEntry> FEntries;  // the most recently used last
};

// The pictures of every push button of the application.
TButtonFaces& ButtonFaces();

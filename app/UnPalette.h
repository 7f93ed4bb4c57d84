// The component palette's buttons: the flat speed buttons that carry a
// glyph and are reached with the keyboard (Tab, the arrow keys, Enter), the
// generated button of a palette entry, and the page scroller that moves the
// strip of buttons sideways.
#pragma once

#include <QIcon>
#include <QScrollArea>
#include <QToolButton>
#include <functional>

class TBitmap;

// A flat speed button: its glyph is the one drawn for the screen's scale,
// centred on whole pixels, and shifted by one pixel while the button is down.
class TPaletteButton : public QToolButton {
    Q_OBJECT
public:
    explicit TPaletteButton(QWidget* parent);
    // The picture drawn on the button; the button keeps its own copy.
    void SetGlyph(TBitmap* glyph);
    // The picture at each size it is drawn in; size is the one at a scale
    // of 1. The button shows the one drawn for its screen's scale.
    void SetGlyph(const QIcon& glyph, const QSize& size);
    // The arrow keys: the palette moves the focus step buttons on (-1 back).
    std::function<void(TPaletteButton* from, int step)> OnStep;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter arms the button's class; the arrow keys move along the palette.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QIcon FGlyph;
    QSize FGlyphSize;
};

// A generated palette button; Tag is the index of its entry in FCreators
// (its place in the whole list, not on its page).
class TComponentButton : public TPaletteButton {
    Q_OBJECT
public:
    explicit TComponentButton(QWidget* parent) : TPaletteButton(parent) {}
    int Tag = 0;
};

// The page scroller: scrolls the strip of buttons sideways with two arrow
// buttons at its ends that show only while the strip is wider than the
// scroller, like a page scroller of the desktop; the mouse wheel scrolls
// too. An arrow button or a wheel notch moves the strip step pixels.
class TPageScroller : public QScrollArea {
public:
    TPageScroller(QWidget* parent, int step);
    // Called when the strip changed its width.
    void UpdateArrows();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int kArrowWidth = 12;

    QToolButton* MakeArrow(Qt::ArrowType arrow, int step);

    const int FStep;
    QToolButton* FLeft;
    QToolButton* FRight;
    bool FUpdating = false;
};

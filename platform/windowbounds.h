// The place of a top-level window as its user and its settings know it:
// the position of the window with its frame and its outer size. Without a
// window manager, or before the window system has framed the window, the
// frame is the client area.
#pragma once

#include <QRect>

class QWidget;

// The window's frame position and outer size. While a place set with
// SetWindowBounds waits for the window to be shown framed, that place: the
// frame goes there as soon as the window system has framed the window.
QRect WindowBounds(const QWidget* window);

// Puts the window's frame at bounds' top-left corner and gives the window
// the outer size of bounds, at least the outer minimum of
// SetWindowMinimumSize. A window not yet framed gets the frame taken off
// its client size as soon as the window system tells the frame, so that
// the outer size is the one asked for.
void SetWindowBounds(QWidget* window, const QRect& bounds);

// The smallest outer size of the window, its frame included: the client
// area's minimum follows the frame the window system gives the window.
void SetWindowMinimumSize(QWidget* window, const QSize& outer);

// The largest outer size of a top-level window: the available desktop, that
// is every screen's area without panels and docks (the bounding rectangle
// of the screens' available areas). Empty when there is no screen.
QSize MaxWindowSize();

// Bounds kept on the available screen: the screen whose available area the
// bounds overlap most (the primary screen when they overlap none); bounds
// larger than that area are made as large as the area, and bounds reaching
// past an edge are moved in, so that the whole window lies on the screen.
QRect KeptOnScreen(const QRect& bounds);

// The place of a top-level window as its user and its settings know it:
// the position of the window with its frame and its outer size. Without a
// window manager, or before the window system has framed the window, the
// frame is the client area.
#pragma once

#include <QRect>

class QWidget;

// The window's frame position and outer size. While a size set with
// SetWindowBounds waits for the window's frame, that size.
QRect WindowBounds(const QWidget* window);

// Puts the window's frame at bounds' top-left corner and gives the window
// the outer size of bounds. A window not yet framed gets the frame taken
// off its client size as soon as the window system tells the frame, so
// that the outer size is the one asked for.
void SetWindowBounds(QWidget* window, const QRect& bounds);

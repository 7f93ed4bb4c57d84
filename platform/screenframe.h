// Dotted frames drawn "on the screen": over everything in a top-level window,
// outside the platform's painting, without moving any control. Drawing the
// same frame again removes it, so a drag can erase its last frame by drawing
// it once more.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Toggles a dotted frame whose outer edge is screenRect (screen coordinates;
// right and bottom edges outside, as in a RECT). A frame that is on the
// screen now is taken away wherever it was drawn; otherwise it is drawn in
// the top-level window of `window`, or, without one, in the top-level window
// under the rectangle's centre. Only the frame's own pixels are repainted.
void DrawFocusRectOnScreen(const QRect& screenRect, QWidget* window = nullptr);

// The frames on the screen now, in screen coordinates, in drawing order.
QList<QRect> FocusRectsOnScreen();

// The input-transparent widget that carries the frames of a top-level
// window; nullptr while none was needed.
QWidget* ScreenFrameOverlay(QWidget* window);

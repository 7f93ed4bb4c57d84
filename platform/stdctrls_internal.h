// Helpers shared by the units of the standard controls (labels, edits,
// buttons, lists, group boxes); not for use outside them.
#pragma once

#include "platform/stdctrls.h"

class QPalette;
class QWidget;

// One palette for all equal ones, kept while it is in use: its cache key
// stays the same, so that what a style caches by palette is found again.
const QPalette& SharedPalette(const QPalette& palette);

namespace stdctrls_internal {
int EditLineHeight(const TFont* font, bool framed);
Qt::Alignment HorizontalAlignment(TAlignment a);
bool AutoHeightFor(TAlign align);
bool InsideShadedParent(const TControl* control);
// Covers the widget of a control with the colour of its background role,
// unless the control lies inside a shaded parent; the first thing its paint
// event does. Qt's own background fill would do the same, but keeps a block
// of extra data for every widget it fills.
void FillUnlessShaded(QWidget* widget);
// Gives a widget that keeps a palette of its own every colour of it as its
// own: Qt copies the colours of a palette with some roles of its own into a
// new set for each widget, while whole palettes of equal colours share one.
void KeepWholePalette(QWidget* widget);
}  // namespace stdctrls_internal

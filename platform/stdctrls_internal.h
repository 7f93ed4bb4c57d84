// Helpers shared by the units of the standard controls (labels, edits,
// buttons, lists, group boxes); not for use outside them.
#pragma once

#include "platform/stdctrls.h"

class QWidget;

namespace stdctrls_internal {
int EditLineHeight(const TFont* font, bool framed);
Qt::Alignment HorizontalAlignment(TAlignment a);
bool AutoHeightFor(TAlign align);
bool InsideShadedParent(const TControl* control);
void FillUnlessShaded(const TControl* control, QWidget* widget);
}  // namespace stdctrls_internal

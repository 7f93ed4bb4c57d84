// A window's place in the settings: the values "Left", "Top", "Width" and
// "Height" of a section, the frame's position and the outer size as
// WindowBounds gives them, read back with the same checks for every window.
#pragma once

#include <QRect>
#include <QString>

class QWidget;
class TRegIniFile;

// Stored values outside these ranges are damage, not a place a window can
// be: such a value yields its default, as a value that is missing or not a
// decimal integer does.
constexpr int kMaxWindowCoordinate = 32767;
constexpr int kMaxWindowExtent = 16384;

// The place stored in section, each value checked against its range, then
// kept on the available screen (KeptOnScreen).
QRect ReadWindowPlace(const TRegIniFile& reg, const QString& section, const QRect& defaults);

// Writes "Left", "Top", "Width" and "Height", in that order. Raises the
// store's error when the section cannot be written.
void WriteWindowPlace(TRegIniFile& reg, const QString& section, const QRect& place);

// Reads the window's place (ReadWindowPlace) and puts the window there
// (SetWindowBounds).
void RestoreWindowPlace(QWidget* window, const TRegIniFile& reg, const QString& section, const QRect& defaults);

// Writes the window's place (WindowBounds): where its frame is.
void SaveWindowPlace(const QWidget* window, TRegIniFile& reg, const QString& section);

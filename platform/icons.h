// Images by the desktop icon theme's standard names ("document-open",
// "list-add", ...), with the program's own drawings as the fallback, so that
// every button shows a clear image on a bare system too.
#pragma once

#include <QIcon>
#include <QString>

// The theme's image of that name when it paints, else the bundled one
// (":/icons/<name>-<size>.png" in every size there is); an empty icon for a
// name neither has.
QIcon ThemeIcon(const QString& themeName);

// The bundled pictures of a name alone (":/icons/<name>-<size>.png"), each
// size read when it is first drawn, without looking through the icon theme:
// for the program's own icon, which a theme holds only as the copy the
// program installed. An empty icon for a name there is no picture of.
QIcon BundledIcon(const QString& name);

// A glyph of the program's resources (":/glyphs/<name>") at its own size and
// at 1.5 and 2 times it where those are drawn (":/glyphs/<name>-<pixels>"),
// so that a scaled screen paints a picture made for it; an empty icon for a
// name there is no glyph of.
QIcon GlyphIcon(const QString& resourceName);

/*
 * Reads and writes a window's place as four integer values of one settings section, and applies a
 * place to a window or takes it from one. ReadWindowPlace range-checks each value on its own, so
 * one damaged value falls back to its own default while the others are kept, and then keeps the
 * result on screen. RestoreWindowPlace and SaveWindowPlace join these to SetWindowBounds and
 * WindowBounds.
 */
#include "platform/windowsettings.h"

#include "platform/registry.h"
#include "platform/windowbounds.h"

namespace {

int ReadBounded(const TRegIniFile& reg, const QString& section, const char* name, int def, int low, int high)
{
    const int v = reg.ReadInteger(section, QString::fromLatin1(name), def);
    // An out-of-range value yields def rather than being clamped to the nearer bound. For example,
    // a stored Width of 20000 against a high of 16384 gives the default width, not 16384.
    return v < low || v > high ? def : v;
}

}  // namespace

QRect ReadWindowPlace(const TRegIniFile& reg, const QString& section, const QRect& defaults)
{
    const int left = ReadBounded(reg, section, "Left", defaults.x(), -kMaxWindowCoordinate, kMaxWindowCoordinate);
    const int top = ReadBounded(reg, section, "Top", defaults.y(), -kMaxWindowCoordinate, kMaxWindowCoordinate);
    const int width = ReadBounded(reg, section, "Width", defaults.width(), 0, kMaxWindowExtent);
    const int height = ReadBounded(reg, section, "Height", defaults.height(), 0, kMaxWindowExtent);
    return KeptOnScreen(QRect(left, top, width, height));
}

void WriteWindowPlace(TRegIniFile& reg, const QString& section, const QRect& place)
{
    reg.WriteInteger(section, QStringLiteral("Left"), place.x());
    reg.WriteInteger(section, QStringLiteral("Top"), place.y());
    reg.WriteInteger(section, QStringLiteral("Width"), place.width());
    reg.WriteInteger(section, QStringLiteral("Height"), place.height());
}

void RestoreWindowPlace(QWidget* window, const TRegIniFile& reg, const QString& section, const QRect& defaults)
{
    SetWindowBounds(window, ReadWindowPlace(reg, section, defaults));
}

void SaveWindowPlace(const QWidget* window, TRegIniFile& reg, const QString& section)
{
    WriteWindowPlace(reg, section, WindowBounds(window));
}

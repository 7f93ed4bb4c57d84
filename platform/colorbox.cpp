/*
 * A combo box of colours, each item holding a painted swatch and the colour value in its user-role
 * data. The constructor walks the colour identifier table once, keeping the groups the style asks
 * for and putting none and default last. A colour not in the list is shown through one custom
 * item, made on first need and rewritten after that, which lookups skip.
 */
#include "platform/colorbox.h"

#include <QPainter>
#include <QPixmap>

namespace {
constexpr int ColorRole = Qt::UserRole;

bool IsExtendedColor(TColor color)
{
    return color == clMoneyGreen || color == clSkyBlue || color == clCream || color == clMedGray;
}

// Only the top byte decides: it must equal 0x80 exactly, whatever the lower three bytes hold.
bool IsSystemColor(TColor color) { return (quint32(color) & 0xFF000000u) == 0x80000000u; }
}  // namespace

QPixmap ColorSwatch(TColor color, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // One pixel smaller than the pixmap, because drawRect with a one-pixel pen reaches one pixel
    // past the right and bottom edges.
    const QRect box(0, 0, size.width() - 1, size.height() - 1);
    // clNone has no colour to fill, so it shows a white box crossed corner to corner.
    if (color == clNone) {
        p.fillRect(box, Qt::white);
        p.setPen(QColor(Qt::darkGray));
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.bottomLeft(), box.topRight());
    } else {
        p.fillRect(box, ColorToQColor(color));
    }
    p.setPen(QColor(Qt::darkGray));
    p.drawRect(box);
    return pixmap;
}

TColorBox::TColorBox(QWidget* parent, TColorBoxStyle style) : QComboBox(parent), FStyle(style)
{
    setEditable(false);
    setIconSize(QSize(24, 12));
    setMaxVisibleItems(16);
    bool hasNone = false;
    bool hasDefault = false;
    for (const TIdentMapEntry& entry : ColorIdents()) {
        const TColor color = entry.Value;
        const QString name = QString::fromLatin1(entry.Name);
        if (color == clNone)
            hasNone = style.Contains(cbIncludeNone);
        else if (color == clDefault)
            hasDefault = style.Contains(cbIncludeDefault);
        else if (IsSystemColor(color) ? style.Contains(cbSystemColors)
                 : IsExtendedColor(color) ? style.Contains(cbExtendedColors)
                                          : style.Contains(cbStandardColors))
            AddColor(color, name);
    }
    // The two that are not colours at all close the list.
    if (hasNone)
        AddColor(clNone, ColorToString(clNone));
    if (hasDefault)
        AddColor(clDefault, ColorToString(clDefault));
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes when the list empties; programmatic selections are silenced by the flag.
        if (!FSettingSelection && index >= 0)
            emit Changed(Colors(index));
    });
}

void TColorBox::AddColor(TColor color, const QString& name)
{
    addItem(QIcon(ColorSwatch(color, iconSize())), name, QVariant::fromValue(qint32(color)));
}

TColor TColorBox::Colors(int index) const { return TColor(itemData(index, ColorRole).value<qint32>()); }

int TColorBox::IndexOfColor(TColor color) const
{
    // Skipping the custom item keeps a listed colour found at its own entry, even after the custom
    // item once took the same value.
    for (int i = 0; i < count(); ++i)
        if (i != FCustomIndex && Colors(i) == color)
            return i;
    return -1;
}

bool TColorBox::Listed(TColor color) const { return IndexOfColor(color) >= 0; }

// An empty box reads as clBlack.
TColor TColorBox::Selected() const { return currentIndex() < 0 ? clBlack : Colors(currentIndex()); }

void TColorBox::SetSelected(TColor color)
{
    // Keeps the currentIndexChanged handler from emitting Changed for this selection.
    FSettingSelection = true;
    int index = IndexOfColor(color);
    if (index < 0) {
        if (FCustomIndex < 0) {
            AddColor(color, ColorToString(color));
            FCustomIndex = count() - 1;
        } else {
            setItemIcon(FCustomIndex, QIcon(ColorSwatch(color, iconSize())));
            setItemText(FCustomIndex, ColorToString(color));
            setItemData(FCustomIndex, QVariant::fromValue(qint32(color)), ColorRole);
        }
        index = FCustomIndex;
    }
    setCurrentIndex(index);
    FSettingSelection = false;
}

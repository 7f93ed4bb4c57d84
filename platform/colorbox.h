// The colour box: a drop-down list of colours, each entry a swatch of the
// colour and its identifier ("clRed"). It offers the standard, extended and
// system colours of the colour table, as the style asks, and is a plain Qt
// widget, so any dialog can hold one.
//
// A colour that the list does not hold can still be selected: the box then
// shows it in one extra entry at the end, named as the colour table writes
// an unnamed colour ("$00123456"), and Selected() answers exactly that
// colour. The entry stays until another unlisted colour replaces it.
#pragma once

#include "platform/classes.h"
#include "platform/graphics.h"

#include <QComboBox>

enum TColorBoxStyleMember {
    cbStandardColors,  // the sixteen plain colours, clBlack to clWhite
    cbExtendedColors,  // clMoneyGreen, clSkyBlue, clCream, clMedGray
    cbSystemColors,    // the colours of the running style, clScrollBar and on
    cbIncludeNone,     // clNone at the end
    cbIncludeDefault,  // clDefault at the end
};
using TColorBoxStyle = TSet<TColorBoxStyleMember>;

class TColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorBox(QWidget* parent = nullptr,
                       TColorBoxStyle style = {cbStandardColors, cbExtendedColors, cbSystemColors});

    TColorBoxStyle Style() const { return FStyle; }
    // The colour of the selected entry; clBlack while nothing is selected.
    TColor Selected() const;
    // Selects the entry of the colour, or shows an unlisted colour in the
    // extra entry. Does not emit Changed: only the user's choice does.
    void SetSelected(TColor color);
    // True when one of the style's entries holds the colour.
    bool Listed(TColor color) const;
    // The colour and the name of entry index.
    TColor Colors(int index) const;
    QString ColorNames(int index) const { return itemText(index); }

signals:
    // The user chose another entry.
    void Changed(TColor color);

private:
    void AddColor(TColor color, const QString& name);
    int IndexOfColor(TColor color) const;
    TColorBoxStyle FStyle;
    int FCustomIndex = -1;
    bool FSettingSelection = false;
};

// The swatch drawn before each name: the colour framed in dark grey, or a
// crossed white box for clNone.
QPixmap ColorSwatch(TColor color, const QSize& size);

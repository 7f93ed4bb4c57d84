// The spin edit without bounds: a line of integer text with up and down
// arrows. It holds any 32-bit integer; text that is not one reads as 0, so
// the user may type freely and the reader never fails.
#pragma once

#include <QAbstractSpinBox>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The text as an integer (decimal, or hexadecimal after "$"); 0 when the
    // text is not a 32-bit integer.
    int Value() const;
    // Shows the value in decimal; Changed fires when the text differs.
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString& text);

    // The arrows and the arrow keys step by Increment, stopping at the ends
    // of the integer range instead of wrapping round.
    int Increment() const { return FIncrement; }
    void SetIncrement(int increment) { FIncrement = increment; }
    void stepBy(int steps) override;

signals:
    // Every change of the text, typed or set.
    void Changed();

protected:
    StepEnabled stepEnabled() const override;

private:
    int FIncrement = 1;
};

/*
 * An unbounded integer spin box whose value lives only in the line edit's text: Value parses it on
 * each call, SetValue and stepping write decimal text back, and every text change emits Changed.
 */
#include "platform/spinedit.h"

#include "platform/sysutils.h"

#include <QLineEdit>
#include <climits>

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    // Every text is acceptable; nothing is corrected when focus leaves.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(); });
}

int TSpinEdit::Value() const
{
    int value = 0;
    return TryStrToInt(lineEdit()->text(), value) ? value : 0;
}

void TSpinEdit::SetValue(int value) { SetText(QString::number(value)); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text)
{
    // Equal text is not written again, so no Changed follows from it.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps)
{
    // Computed in 64 bits: at INT_MAX one step of 1 gives INT_MAX + 1, which qBound brings back to
    // INT_MAX instead of wrapping.
    const qint64 next = qint64(Value()) + qint64(steps) * qint64(FIncrement);
    SetValue(int(qBound(qint64(INT_MIN), next, qint64(INT_MAX))));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    const int value = Value();
    StepEnabled enabled = StepNone;
    if (value < INT_MAX)
        enabled |= StepUpEnabled;
    if (value > INT_MIN)
        enabled |= StepDownEnabled;
    return enabled;
}

// The spin edit without bounds: any 32-bit integer, typed text that is none
// reading as 0, arrows that stop at the ends of the range.
#include "testutil.h"

#include "platform/spinedit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <climits>

// Leading and trailing spaces are ignored and $ marks hexadecimal; text with anything after the
// number, a decimal point, or a value past INT_MAX reads as 0.
TEST(SpinEdit, ReadsAnyIntegerAndOtherTextAsZero)
{
    TSpinEdit spin;
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},           {"-11", -11},        {"70000", 70000}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {" 12 ", 12},       {"$FF", 255},        {"abc", 0},       {"", 0},                 {"-", 0},
        {"12abc", 0},       {"2147483648", 0},   {"1.5", 0},
    };
    for (const auto& c : cases) {
        spin.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(spin.Value(), c.value) << c.text;
    }
}

TEST(SpinEdit, TypingAnythingIsKeptAndEachChangeIsSignalled)
{
    TSpinEdit spin;
    spin.show();
    QSignalSpy changed(&spin, &TSpinEdit::Changed);
    // Ctrl+A selects the text so the typing replaces it; each of the three keys signals a change,
    // and setting text equal to the current text signals none.
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&spin, QStringLiteral("-4x"));
    EXPECT_EQ(spin.Text(), "-4x");
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(changed.count(), 3);
    spin.SetValue(99999);
    EXPECT_EQ(spin.Text(), "99999");
    EXPECT_EQ(changed.count(), 4);
    spin.SetValue(99999);
    EXPECT_EQ(changed.count(), 4) << "the same text is no change";
}

TEST(SpinEdit, ArrowsStepAndStopAtTheEndsOfTheRange)
{
    TSpinEdit spin;
    spin.show();
    spin.SetValue(-1);
    // Two steps up from -1 cross zero to 1; steps that would pass INT_MAX or INT_MIN stop at them.
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.Value(), 1);
    spin.SetValue(INT_MAX - 1);
    spin.stepBy(5);
    EXPECT_EQ(spin.Value(), INT_MAX);
    spin.SetValue(INT_MIN);
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(spin.Value(), INT_MIN);
    spin.SetText(QStringLiteral("junk"));
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.Value(), 1) << "text that is no integer steps from 0";
}

// Legal values at the ends of their types, set as the object inspector
// sets them: nothing overflows (the sanitizer build stops at any overflow
// of an int), nothing crashes, and the control still paints.
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>

namespace {

// A shown form holding one control of the class named.
struct Fixture {
    explicit Fixture(const QString& className)
    {
        for (auto info : {&TPanel::StaticClass, &TScrollBar::StaticClass, &TLabel::StaticClass, &TEdit::StaticClass,
                          &TButton::StaticClass})
            info();
        Form = Create<TForm>(nullptr);
        Form->SetBounds(20, 20, 480, 360);
        Control = static_cast<TControl*>(FindClassInfo(className)->Create(Form));
        Control->SetParent(Form);
        Control->SetBounds(8, 8, Control->Width(), Control->Height());
        Form->SetVisible(true);
    }
    ~Fixture() { delete Form; }

    TForm* Form;
    TControl* Control;
};

// Scroll bar ranges of the whole integer span are drawn; the values typed
// stay as they were typed.
TEST(ScrollBarParams, TheWidestRangesAreDrawn)
{
    struct Row {
        std::vector<std::pair<const char*, const char*>> Steps;
    };
    const Row rows[] = {
        {{{"Max", "2147483647"}, {"Min", "-2147483648"}, {"PageSize", "1"}}},
        {{{"PageSize", "1"}, {"Min", "-2147483648"}, {"Max", "2147483647"}}},
        {{{"Max", "2147483647"}, {"Min", "-2147483648"}, {"PageSize", "2147483647"}, {"Position", "5"}}},
        {{{"Max", "2147483647"}, {"Min", "-2147483648"}, {"PageSize", "1000"}, {"Position", "2147483647"}}},
        {{{"Min", "-2147483648"}, {"PageSize", "1"}, {"Max", "-2147483648"}}},
        {{{"Max", "2147483647"}, {"PageSize", "1"}, {"Min", "2147483647"}}},
    };
    for (const Row& row : rows) {
        Fixture f("TScrollBar");
        std::string trace;
        for (const auto& [prop, value] : row.Steps) {
            trace += std::string(prop) + "=" + value + " ";
            SetPropValueText(f.Control, prop, value);
            // The position is kept where the page fits.
            if (prop != std::string("Position")) {
                EXPECT_EQ(GetPropValueText(f.Control, prop), QString::fromLatin1(value)) << trace;
            }
        }
        SCOPED_TRACE(trace);
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            SetPropValueText(f.Control, "Kind", o == Qt::Horizontal ? "sbHorizontal" : "sbVertical");
            EXPECT_FALSE(f.Control->Widget()->grab().isNull());
            // The keys move the thumb within the range.
            f.Control->Widget()->setFocus();
            QTest::keyClick(f.Control->Widget(), Qt::Key_End);
            QTest::keyClick(f.Control->Widget(), Qt::Key_PageUp);
            EXPECT_FALSE(f.Control->Widget()->grab().isNull());
        }
        auto* bar = static_cast<TScrollBar*>(f.Control);
        EXPECT_GE(bar->Position(), bar->Min());
        EXPECT_LE(bar->Position(), bar->Max());
    }
    // The form's own scroll bars, at their widest.
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    form->SetVisible(true);
    for (TControlScrollBar* sb : {form->HorzScrollBar(), form->VertScrollBar()}) {
        SetPropValueText(sb, "Range", "2147483647");
        SetPropValueText(sb, "Position", "2147483647");
    }
    EXPECT_FALSE(form->Widget()->grab().isNull());
}

// Legal values at the ends of their types: arithmetic on them stays within
// an int (the sanitizer build stops at any overflow), and the control still
// paints and lays out.
TEST(ExtremeValues, ArithmeticOnLegalValuesNeverOverflows)
{
    struct Row {
        const char* ClassName;
        std::vector<std::pair<const char*, const char*>> Steps;
    };
    const Row rows[] = {
        {"TPanel", {{"BorderWidth", "2147483647"}}},
        {"TPanel", {{"BevelInner", "bvLowered"}, {"BevelWidth", "1073741824"}}},
        {"TPanel", {{"BevelWidth", "1073741824"}, {"BorderWidth", "1073741824"}}},
        {"TPanel", {{"BevelInner", "bvRaised"}, {"BorderStyle", "bsSingle"}, {"BevelWidth", "2147483647"}, {"BorderWidth", "2147483647"}}},
        {"TPanel", {{"AutoSize", "True"}, {"BevelWidth", "2147483647"}, {"BorderWidth", "2147483647"}}},
        {"TScrollBar", {{"PageSize", "1"}, {"Min", "-2147483648"}, {"Max", "-2147483648"}}},
        {"TScrollBar", {{"Min", "-2147483648"}, {"Max", "-2147483648"}, {"PageSize", "1"}}},
    };
    for (const Row& row : rows) {
        Fixture f(QString::fromLatin1(row.ClassName));
        // A control aligned inside shows that the inner rectangle is sane.
        TControl* inner = nullptr;
        if (auto* panel = dynamic_cast<TPanel*>(f.Control)) {
            inner = new TButton(f.Form);
            inner->SetParent(panel);
            inner->SetAlign(alClient);
        }
        std::string trace = row.ClassName;
        for (const auto& [prop, value] : row.Steps) {
            trace += std::string(" ") + prop + "=" + value;
            SetPropValueText(f.Control, prop, value);
            EXPECT_EQ(GetPropValueText(f.Control, prop), QString::fromLatin1(value)) << trace;
        }
        SCOPED_TRACE(trace);
        EXPECT_FALSE(f.Form->ClientWidget()->grab().isNull());
        if (inner) {
            EXPECT_GE(inner->Width(), 0);
            EXPECT_LE(inner->Width(), f.Control->Width());
            EXPECT_LE(inner->Height(), f.Control->Height());
        }
    }
}

TEST(ExtremeValues, FontHeightsAndSizesAtTheEndsOfTheirRange)
{
    struct Row {
        bool BySize;
        int Value;
        int Height;  // read back
    };
    const Row rows[] = {
        {false, INT32_MIN, INT32_MIN},
        {false, INT32_MAX, INT32_MAX},
        {true, 1610612736, INT32_MIN},
        {true, 2147483647, INT32_MIN},
        {true, -2147483647 - 1, INT32_MAX},
        {true, -1610612736, INT32_MAX},
    };
    for (const char* cls : {"TLabel", "TEdit", "TButton"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(cls) + (row.BySize ? " Size=" : " Height=") + std::to_string(row.Value));
            Fixture f(QString::fromLatin1(cls));
            TFont font;
            if (row.BySize)
                font.SetSize(row.Value);
            else
                font.SetHeight(row.Value);
            EXPECT_EQ(font.Height(), row.Height);
            const int size = font.Size();
            EXPECT_EQ(size, -int(std::lround(double(row.Height) * 72.0 / 96.0)));
            SetObjectProp(f.Control, GetPropInfo(f.Control, "Font"), &font);
            EXPECT_EQ(f.Control->Font()->Height(), row.Height);
            const QFont q = f.Control->Font()->ToQFont();
            EXPECT_GT(q.pixelSize(), 0);
            EXPECT_LE(q.pixelSize(), MaxControlExtent);
            // Qt measures the font: a line has a height, and an edit sized
            // by it is as tall as it may be at most.
            EXPECT_GT(QFontMetrics(q).height(), 0);
            EXPECT_GT(f.Control->Height(), 0);
            EXPECT_FALSE(f.Form->ClientWidget()->grab(QRect(0, 0, 200, 100)).isNull());
        }
    }
}

}  // namespace

// A control makes its own font, and a radio group its list of items, only
// when something asks for them: until then the control shows the font it
// follows (its parent's, or the default one) and the group has no items.
// What they show and report is the same either way.
#include "designfixture.h"

#include <QCheckBox>

#include <functional>
#include <vector>

namespace {

// A control that tells whether its font is made.
template <class C>
class TProbe : public C {
public:
    using C::C;
    bool FontMade() const { return this->FFont != nullptr; }
};

// What a control shows of its font: the values, ParentFont, the widget's
// font and text colour.
QString FontSeen(const TControl* c)
{
    const TFont& f = c->FontValue();
    const QFont w = c->Widget()->font();
    return QStringLiteral("%1 %2 %3 %4 %5 %6 parent=%7 widget=%8/%9 text=%10")
        .arg(f.Name())
        .arg(f.Height())
        .arg(f.Color())
        .arg(f.Style().Bits())
        .arg(int(f.Pitch()))
        .arg(f.Charset())
        .arg(c->ParentFont())
        .arg(w.family())
        .arg(w.pixelSize())
        .arg(c->Widget()->palette().color(QPalette::WindowText).name());
}

// A shown form with a panel and, beside it, another panel of another font.
struct TFontScene {
    TFontScene()
    {
        (void)TCheckBox::StaticClass();
        Form = Create<TForm>(nullptr);
        Form->SetBounds(30, 30, 500, 300);
        Form->SetVisible(true);
        const auto panelAt = [this](int left) {
            auto* panel = new TPanel(Form);
            panel->SetParent(Form);
            panel->SetBounds(left, 8, 200, 120);
            return panel;
        };
        Panel = panelAt(8);
        Other = panelAt(240);
        Other->Font()->SetSize(14);
        Other->Font()->SetName(QStringLiteral("Courier New"));
    }
    ~TFontScene() { delete Form; }
    TForm* Form;
    TPanel* Panel;
    TPanel* Other;
};

using TFontStep = std::function<void(TFontScene&, TControl*)>;

TFontStep PanelSize(int size)
{
    return [size](TFontScene& s, TControl*) { s.Panel->Font()->SetSize(size); };
}
TFontStep FormColor(TColor color)
{
    return [color](TFontScene& s, TControl*) { s.Form->Font()->SetColor(color); };
}
TFontStep ParentFont(bool on)
{
    return [on](TFontScene&, TControl* c) { c->SetParentFont(on); };
}
TFontStep MoveTo(TPanel* TFontScene::*parent)
{
    return [parent](TFontScene& s, TControl* c) { c->SetParent(s.*parent); };
}
TFontStep Detach()
{
    return [](TFontScene&, TControl* c) { c->SetParent(nullptr); };
}
TFontStep EqualFontSet()
{
    return [](TFontScene&, TControl* c) {
        TFont same;
        same.Assign(const_cast<TFont*>(&c->FontValue()));
        c->SetFont(&same);
    };
}
TFontStep OwnSize(int size)
{
    return [size](TFontScene&, TControl* c) { c->Font()->SetSize(size); };
}

struct TFontCase {
    const char* Name;
    std::vector<TFontStep> Steps;
    // After each step, whether the waiting control has made its font.
    std::vector<bool> Made;
};

const TFontCase kFontCases[] = {
    {"FollowsItsParents", {PanelSize(12), FormColor(clRed), PanelSize(8)}, {false, false, false}},
    {"StopsFollowing", {PanelSize(12), ParentFont(false), PanelSize(13), ParentFont(true), PanelSize(9)}, {false, true, true, true, true}},
    {"StopsFollowingTheDefault", {ParentFont(false), FormColor(clRed), ParentFont(true)}, {false, false, false}},
    {"MovesBetweenParents", {MoveTo(&TFontScene::Other), MoveTo(&TFontScene::Panel)}, {false, true}},
    {"LeavesItsParent", {PanelSize(12), Detach(), PanelSize(13), MoveTo(&TFontScene::Panel)}, {false, true, true, true}},
    {"LeavesAParentOfTheDefaultFont", {Detach(), FormColor(clRed), MoveTo(&TFontScene::Other)}, {false, false, false}},
    {"GivenItsOwn", {EqualFontSet(), OwnSize(20), PanelSize(12), ParentFont(true)}, {false, true, true, true}},
};

class FontOnNeed : public ::testing::TestWithParam<TFontCase> {};

// The same steps on a check box whose font was made at once and on one
// whose font waits: after each both show the same, and the waiting one
// made its font only where the case says.
TEST_P(FontOnNeed, ShowsWhatAControlWithItsFontShows)
{
    const TFontCase& t = GetParam();
    TFontScene made, waiting;
    auto* eager = new TProbe<TCheckBox>(made.Form);
    eager->SetParent(made.Panel);
    (void)eager->Font();
    auto* lazy = new TProbe<TCheckBox>(waiting.Form);
    lazy->SetParent(waiting.Panel);
    ASSERT_TRUE(eager->FontMade());
    ASSERT_FALSE(lazy->FontMade());
    EXPECT_EQ(FontSeen(lazy), FontSeen(eager));
    for (size_t i = 0; i < t.Steps.size(); ++i) {
        SCOPED_TRACE(i);
        t.Steps[i](made, eager);
        t.Steps[i](waiting, lazy);
        EXPECT_EQ(lazy->FontMade(), t.Made[i]);
        if (lazy->Parent())
            EXPECT_EQ(FontSeen(lazy), FontSeen(eager));
        else
            EXPECT_TRUE(lazy->FontValue().Equals(&eager->FontValue()));
    }
    // The font asked for last holds what was shown.
    const QString seen = FontSeen(lazy);
    EXPECT_TRUE(lazy->Font()->Equals(&eager->FontValue()));
    EXPECT_EQ(FontSeen(lazy), seen);
}

INSTANTIATE_TEST_SUITE_P(Steps, FontOnNeed, ::testing::ValuesIn(kFontCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The text of a check box waiting for its font is painted as one with it.
TEST(FontOnNeedLook, PaintsAsAControlWithItsFont)
{
    TFontScene made, waiting;
    for (TFontScene* s : {&made, &waiting}) {
        s->Panel->Font()->SetSize(13);
        s->Panel->Font()->SetColor(clBlue);
        auto* box = new TCheckBox(s->Form);
        box->SetParent(s->Panel);
        box->SetBounds(8, 8, 150, 24);
        box->SetCaption(QStringLiteral("Caption gjy"));
        if (s == &made)
            (void)box->Font();
    }
    QApplication::processEvents();
    EXPECT_EQ(made.Panel->Widget()->grab().toImage(), waiting.Panel->Widget()->grab().toImage());
}

// ---------------------------------------------------------------- on the designer

class WhatMakesThem : public DesignFileTest {};

// Placing, painting, saving, reopening, copying and pasting make neither a
// font nor a radio group's items; the inspector showing the properties, or
// the program asking, does. The values read before and after are the same.
TEST_F(WhatMakesThem, OnlyAskingForThem)
{
    auto* box = dynamic_cast<TCheckBox*>(Add(TCheckBox::StaticClass(), designer, 16, 16));
    auto* group = dynamic_cast<TRadioGroup*>(Add(TRadioGroup::StaticClass(), designer, 16, 60));
    ASSERT_TRUE(box && group);
    const auto fontMade = [](const TControl* c) {
        // A control without its font shows its parent's very object.
        return &c->FontValue() != &c->Parent()->FontValue();
    };
    const auto itemsMade = [](const TRadioGroup* g) {
        TRadioGroup fresh(nullptr);
        return &g->ItemsValue() != &fresh.ItemsValue();
    };
    const QJsonObject before = DesignFile::WriteComponent(box, designer);
    QApplication::processEvents();
    (void)designer->Widget()->grab();
    const QString file = FilePath(QStringLiteral("made.fdesign"));
    document->SaveTo(file);
    EXPECT_FALSE(fontMade(box));
    EXPECT_FALSE(fontMade(group));
    EXPECT_FALSE(itemsMade(group));

    document->Open(file);
    auto* read = dynamic_cast<TCheckBox*>(designer->FindComponent(QStringLiteral("CheckBox1")));
    auto* readGroup = dynamic_cast<TRadioGroup*>(designer->FindComponent(QStringLiteral("RadioGroup1")));
    ASSERT_TRUE(read && readGroup);
    EXPECT_FALSE(fontMade(read));
    EXPECT_FALSE(itemsMade(readGroup));
    EXPECT_EQ(DesignFile::WriteComponent(read, designer), before);

    // Asked for through the published properties, as the inspector asks.
    const QString shown = GetPropValueText(read, QStringLiteral("Font"));
    EXPECT_TRUE(fontMade(read));
    EXPECT_EQ(GetPropValueText(read, QStringLiteral("Font")), shown);
    EXPECT_EQ(DesignFile::WriteComponent(read, designer), before);
    readGroup->SetItemIndex(0);
    EXPECT_EQ(readGroup->ItemIndex(), -1);
    EXPECT_FALSE(itemsMade(readGroup));
    readGroup->Items()->SetStrings({QStringLiteral("a"), QStringLiteral("b")});
    readGroup->SetItemIndex(1);
    EXPECT_TRUE(itemsMade(readGroup));
    EXPECT_EQ(readGroup->ButtonCount(), 2);
    EXPECT_EQ(readGroup->ItemIndex(), 1);
}

}  // namespace

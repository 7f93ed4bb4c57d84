// Bringing a control to the front: the control list and the widgets' stacking
// agree afterwards, whether the control was in front already or not.
#include "testutil.h"

#include "platform/stdctrls.h"

#include <QRegularExpression>
#include <QTimer>

namespace {

struct TFrontCase {
    const char* What;
    // Which control is brought to the front: 0 and 1 are buttons, 2 a label.
    int Which;
    // A plain object made a child of the form's client after the controls.
    bool ObjectAfter;
    QStringList Order;
};

class BringToFront : public ::testing::TestWithParam<TFrontCase> {};

// The names of the controls whose widgets the form's client stacks, bottom
// first.
QStringList Stacking(TForm* form)
{
    QStringList names;
    for (QObject* child : HandleOf(form)->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            if (TControl* c = TControl::ControlOfWidget(w))
                names << c->Name();
    return names;
}

QStringList ControlOrder(TForm* form)
{
    QStringList names;
    for (int i = 0; i < form->ControlCount(); ++i)
        names << form->Controls(i)->Name();
    return names;
}

}  // namespace

TEST_P(BringToFront, TheListAndTheStackingAgree)
{
    const TFrontCase& c = GetParam();
    TForm* form = Create<TForm>(nullptr);
    form->SetBounds(30, 30, 300, 200);
    form->SetVisible(true);
    std::vector<TControl*> controls;
    for (const char* name : {"Button1", "Button2"}) {
        auto* b = new TButton(form);
        b->SetName(QString::fromLatin1(name));
        b->SetParent(form);
        controls.push_back(b);
    }
    auto* label = new TLabel(form);
    label->SetName(QStringLiteral("Label1"));
    label->SetParent(form);
    controls.push_back(label);
    if (c.ObjectAfter)
        new QTimer(HandleOf(form));
    controls[size_t(c.Which)]->BringToFront();
    EXPECT_EQ(ControlOrder(form), c.Order);
    // Controls without a window lie beneath the windowed ones.
    QStringList stacked = c.Order;
    stacked.removeAll(QStringLiteral("Label1"));
    stacked.prepend(QStringLiteral("Label1"));
    EXPECT_EQ(Stacking(form), stacked);
    delete form;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, BringToFront,
    ::testing::Values(TFrontCase{"in front already", 1, false, {"Label1", "Button1", "Button2"}},
                      TFrontCase{"in front, an object after it", 1, true, {"Label1", "Button1", "Button2"}},
                      TFrontCase{"behind another", 0, false, {"Label1", "Button2", "Button1"}},
                      TFrontCase{"behind another, an object after it", 0, true, {"Label1", "Button2", "Button1"}},
                      TFrontCase{"without a window", 2, false, {"Label1", "Button1", "Button2"}}),
    [](const auto& info) {
        QString name;
        for (const QString& word : QString::fromLatin1(info.param.What).split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
            name += word.left(1).toUpper() + word.mid(1);
        return name.toStdString();
    });

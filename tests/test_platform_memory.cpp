// Memory that controls keep after they are gone: made, painted and freed
// over and over, a control of each class leaves the heap as it found it
// (what the style caches for a look it painted before is found again, not
// kept once more for every new control).
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QPixmapCache>
#include <malloc.h>

namespace {

const TClassInfo* (*const kClasses[])() = {
    &TLabel::StaticClass,    &TEdit::StaticClass,        &TMemo::StaticClass,    &TButton::StaticClass,
    &TCheckBox::StaticClass, &TRadioButton::StaticClass, &TListBox::StaticClass, &TComboBox::StaticClass,
    &TScrollBar::StaticClass, &TGroupBox::StaticClass,   &TRadioGroup::StaticClass, &TPanel::StaticClass,
};

// Makes a control of the class on the form, paints it and frees it.
void Cycle(TForm* form, const TClassInfo* cls)
{
    auto* c = static_cast<TControl*>(cls->Create(form));
    c->SetParent(form);
    c->SetBounds(8, 8, 120, 40);
    (void)c->Widget()->grab();
    delete c;
}

TEST(ControlMemory, MakingPaintingAndFreeingAControlKeepsNothing)
{
    for (auto info : kClasses) {
        const TClassInfo* cls = info();
        auto* form = Create<TForm>(nullptr);
        form->SetBounds(30, 30, 300, 200);
        form->SetVisible(true);
        // The first ones set up what all later ones share.
        for (int i = 0; i < 50; ++i)
            Cycle(form, cls);
        constexpr int kCycles = 400;
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kCycles; ++i)
            Cycle(form, cls);
        const double perCycle = (double(mallinfo2().uordblks) - double(before)) / kCycles;
        EXPECT_LT(perCycle, 64.0) << cls->ClassName.toStdString() << " keeps bytes per cycle";
        delete form;
        QPixmapCache::clear();
    }
}

}  // namespace

// ParentShowHint: a control that follows its parent's ShowHint follows
// every later change of it too, down through nested containers, as a
// parent's colour and font are followed; one that has its own keeps it.
#include "testutil.h"

#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <memory>

TEST(ParentShowHint, ChildrenFollowTheirParentsLaterChanges)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* inner = new TButton(form.get());
    inner->SetParent(panel);
    auto* own = new TLabel(form.get());
    own->SetParent(panel);
    own->SetShowHint(false);
    ASSERT_TRUE(panel->ParentShowHint());
    ASSERT_TRUE(inner->ParentShowHint());
    ASSERT_FALSE(own->ParentShowHint());

    form->SetShowHint(true);
    EXPECT_TRUE(panel->ShowHint());
    EXPECT_TRUE(inner->ShowHint());
    EXPECT_TRUE(inner->ParentShowHint());
    EXPECT_FALSE(own->ShowHint());

    panel->SetShowHint(false);
    EXPECT_FALSE(panel->ParentShowHint());
    EXPECT_FALSE(inner->ShowHint());
    form->SetShowHint(true);
    EXPECT_FALSE(inner->ShowHint());

    // Following again takes the parent's value, and passes it on.
    panel->SetParentShowHint(true);
    EXPECT_TRUE(panel->ShowHint());
    EXPECT_TRUE(inner->ShowHint());
}

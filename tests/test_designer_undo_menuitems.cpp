// Undo and redo of the menu editor's changes and of what they leave behind:
// an item the menu editor adds is gone again once its step is undone, its
// name free as before, while an item it deletes lives on under its name (as
// the editor's own deletion leaves it) until that is undone.
#include "undofixture.h"

namespace {

// The names of the menu items the designer holds, in or out of a menu.
QStringList ItemNames(TfDesigner* designer)
{
    QStringList names;
    for (TComponent* c : designer->ComponentList())
        if (dynamic_cast<TMenuItem*>(c))
            names << c->Name();
    names.sort();
    return names;
}

// A menu deleted with its item N1 frees that name; another menu's item
// added after it takes it. Undoing everything gives the first menu its item
// back under that name.
TEST_F(UndoTest, AMenuDeletedWithItsItemsGetsThemBackWhenAnotherMenuTookTheirNames)
{
    std::vector<QByteArray> states{Text()};
    PlaceWithPalette(TPopupMenu::StaticClass(), 300, 40);
    states.push_back(Text());
    PlaceWithPalette(TPopupMenu::StaticClass(), 300, 120);
    states.push_back(Text());
    OpenMenuEditor(Named<TPopupMenu>(QStringLiteral("PopupMenu1")));
    MenuButton(MenuEditor()->aAdd);
    states.push_back(Text());
    MenuEditor()->close();
    PickInComponentList(QStringLiteral("PopupMenu1"));
    DeleteKey();
    ASSERT_EQ(Named<TPopupMenu>(QStringLiteral("PopupMenu1")), nullptr);
    ASSERT_EQ(ItemNames(designer), QStringList()) << "the item went with its menu";
    states.push_back(Text());
    OpenMenuEditor(Named<TPopupMenu>(QStringLiteral("PopupMenu2")));
    MenuButton(MenuEditor()->aAdd);
    ASSERT_EQ(Nodes(), QStringList{"N1"}) << "the name is free again";
    states.push_back(Text());
    MenuEditor()->close();
    ASSERT_EQ(ReportedErrors(), QStringList());

    UndoAndRedoAll(states);
    pm->aUndo->trigger();
    EXPECT_EQ(ItemNames(designer), QStringList()) << "undoing the add took the item away";
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// A menu editor button on a menu of items (N1 with N2 and N3 below it, N4),
// the step undone and redone: the items the designer then holds, in the menu
// or out of it, and the name the next Add gives.
struct TItemCase {
    const char* Name;
    const char* Node;  // clicked first, or none
    TAction* TfUnMenuEditor::*Button;
    QStringList AfterUndo, AfterRedo;
    const char* NextAfterUndo;
};

void PrintTo(const TItemCase& c, std::ostream* os) { *os << c.Name; }

class UndoMenuEditorItems : public UndoTest, public ::testing::WithParamInterface<TItemCase> {};

TEST_P(UndoMenuEditorItems, TheItemsHeldAreThoseOfTheState)
{
    const TItemCase& c = GetParam();
    MenuWithItems();
    const QByteArray before = Text();
    if (c.Node)
        ClickNode(QString::fromLatin1(c.Node));
    MenuButton(MenuEditor()->*c.Button);
    const QByteArray after = Text();
    ASSERT_NE(after, before);
    pm->aUndo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(before));
    EXPECT_EQ(ItemNames(designer), c.AfterUndo);
    pm->aRedo->trigger();
    EXPECT_EQ(QString::fromUtf8(Text()), QString::fromUtf8(after));
    EXPECT_EQ(ItemNames(designer), c.AfterRedo);
    pm->aUndo->trigger();
    ClickNode(QStringLiteral("N4"));
    MenuButton(MenuEditor()->aAdd);
    EXPECT_TRUE(Nodes().contains(QString::fromLatin1(c.NextAfterUndo))) << Nodes().join(u' ').toStdString();
    EXPECT_EQ(ReportedErrors(), QStringList());
}

const QStringList kFour{"N1", "N2", "N3", "N4"};
const QStringList kFive{"N1", "N2", "N3", "N4", "N5"};

INSTANTIATE_TEST_SUITE_P(
    Table, UndoMenuEditorItems,
    ::testing::Values(TItemCase{"Add", "N4", &TfUnMenuEditor::aAdd, kFour, kFive, "N5"},
                      TItemCase{"AddChild", "N2", &TfUnMenuEditor::aAddChilde, kFour, kFive, "N5"},
                      // The deleted item lives on under its name, below the
                      // menu or not: the name stays taken.
                      TItemCase{"Delete", "N1", &TfUnMenuEditor::aDelete, kFour, kFour, "N5"}),
    [](const ::testing::TestParamInfo<TItemCase>& info) { return std::string(info.param.Name); });

}  // namespace

// The inspector window: its frame, the "Propertys" settings, the context
// menu with its short cuts, stay-on-top, and the component list.
#include "inspectorfixture.h"

#include "platform/extctrls.h"
#include "platform/groupboxes.h"
#include "platform/menus.h"
#include "platform/windowbounds.h"

#include <QAbstractItemView>
#include <QFile>
#include <QMenu>
#include <QWindow>

namespace {

QStringList Entries(QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

// A standalone inspector over the settings folder of the test.
class InspectorWindowTest : public ::testing::Test {
protected:
    TempConfig config;
};

}  // namespace

TEST_F(InspectorWindowTest, FirstRunOpensWithTheDefaults)
{
    auto* oi = new TfUnObjectInspector;
    EXPECT_EQ(oi->windowTitle(), "Object Inspector");
    EXPECT_TRUE(oi->windowFlags() & Qt::Tool);
    EXPECT_EQ(oi->minimumSize(), QSize(180, 120));
    EXPECT_EQ(oi->pos(), QPoint(0, 0));
    EXPECT_EQ(oi->size(), QSize(250, 400));
    EXPECT_TRUE(oi->SortByName());
    EXPECT_TRUE(Parts(oi).nSortbyname->isChecked());
    EXPECT_FALSE(Parts(oi).nSortbyindex->isChecked());
    EXPECT_FALSE(Parts(oi).nStayontop->isChecked());
    EXPECT_TRUE(Parts(oi).nNormal->isChecked());
    EXPECT_FALSE(oi->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(oi->SplitterPos(), 119);
    EXPECT_EQ(oi->Component(), nullptr);
    EXPECT_EQ(Parts(oi).ScrollBox1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Parts(oi).tcPages->count(), 2);
    EXPECT_EQ(Parts(oi).tcPages->tabText(0), "Properties");
    EXPECT_EQ(Parts(oi).tcPages->tabText(1), "Events");
    EXPECT_EQ(oi->font().pixelSize(), 11);
    for (QWidget* b : {(QWidget*)Parts(oi).sbDown, (QWidget*)Parts(oi).sbSelect, (QWidget*)Parts(oi).spPlus, (QWidget*)Parts(oi).sbMinus, (QWidget*)Parts(oi).sbMetods}) {
        EXPECT_EQ(b->size(), QSize(15, 14));
        EXPECT_TRUE(b->isHidden());
    }
    oi->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oi));
    EXPECT_EQ(Parts(oi).ScrollBox1->mapTo(oi, QPoint(0, 0)), QPoint(0, 44));
    // The settings hold the window's outer bounds; the list spans the client area.
    EXPECT_EQ(WindowBounds(oi).size(), QSize(250, 400));
    EXPECT_EQ(Parts(oi).cbParentObjects->geometry(), QRect(0, 0, oi->width(), 21));
    SetWindowBounds(oi, QRect(30, 40, 300, 500));
    Parts(oi).nSortbyindex->trigger();
    delete oi;
    const QString ini = config.Read();
    EXPECT_TRUE(ini.contains("[Propertys]"));
    for (const char* line : {"Left=30", "Top=40", "Width=300", "Height=500", "StayOnTop=0", "SortByName=0"})
        EXPECT_TRUE(ini.contains(QString::fromLatin1(line))) << line;

    // Read back at the next start.
    auto* again = new TfUnObjectInspector;
    EXPECT_EQ(WindowBounds(again), QRect(30, 40, 300, 500));
    EXPECT_FALSE(again->SortByName());
    EXPECT_TRUE(Parts(again).nSortbyindex->isChecked());
    delete again;
}

TEST_F(InspectorWindowTest, StayOnTopSavedTrueOpensOnTop)
{
    config.Write("[Propertys]\nStayOnTop=1\n");
    auto* oi = new TfUnObjectInspector;
    EXPECT_TRUE(oi->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Parts(oi).nStayontop->isChecked());
    EXPECT_FALSE(Parts(oi).nNormal->isChecked());
    delete oi;
    EXPECT_TRUE(config.Read().contains("StayOnTop=1"));
}

TEST_F(InspectorWindowTest, BadSettingsYieldTheDefaults)
{
    config.Write("[Propertys]\nLeft=abc\nTop=99999999\nWidth=-5\nHeight=2147483647\nStayOnTop=maybe\nSortByName=x\n");
    auto* oi = new TfUnObjectInspector;
    EXPECT_EQ(oi->pos(), QPoint(0, 0));
    EXPECT_EQ(oi->size(), QSize(250, 400));
    EXPECT_FALSE(Parts(oi).nStayontop->isChecked());
    EXPECT_TRUE(oi->SortByName());
    delete oi;

    // A size below the minimum opens at the minimum.
    config.Write("[Propertys]\nWidth=50\nHeight=60\n");
    oi = new TfUnObjectInspector;
    EXPECT_EQ(oi->size(), QSize(180, 120));
    delete oi;
}

// The minimum size is the window's with its frame, as its other bounds
// are: settings asking for less open the window at the minimum, and its
// user cannot make it smaller.
TEST_F(InspectorWindowTest, TheMinimumSizeIsTheWindowsOuterSize)
{
    config.Write("[Propertys]\nLeft=20\nTop=30\nWidth=50\nHeight=60\n");
    auto* oi = new TfUnObjectInspector;
    EXPECT_EQ(WindowBounds(oi), QRect(20, 30, 180, 120));
    oi->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oi));
    QTest::qWait(1);
    ASSERT_FALSE(oi->windowHandle()->frameMargins().isNull()) << "the tests' window system draws frames";
    EXPECT_EQ(oi->frameGeometry(), QRect(20, 30, 180, 120));
    EXPECT_EQ(WindowBounds(oi), QRect(20, 30, 180, 120));
    oi->resize(10, 10);
    EXPECT_EQ(oi->frameGeometry().size(), QSize(180, 120));
    SetWindowBounds(oi, QRect(20, 30, 100, 100));
    QTest::qWait(1);
    EXPECT_EQ(oi->frameGeometry(), QRect(20, 30, 180, 120));
    delete oi;
    const QString ini = config.Read();
    for (const char* line : {"Left=20", "Top=30", "Width=180", "Height=120"})
        EXPECT_TRUE(ini.contains(QString::fromLatin1(line))) << line << "\n" << ini.toStdString();
}

// Stay on top switched on and off makes the window anew; what is saved is
// where the window's frame is, session after session, also when the window
// is made anew while hidden and the window system has not framed it again.
TEST_F(InspectorWindowTest, StayOnTopOnAndOffSavesWhereTheFrameIs)
{
    const QRect place(0, 0, 250, 400);
    for (int session = 0; session < 3; ++session) {
        SCOPED_TRACE(session);
        const bool hidden = session == 2;
        auto* oi = new TfUnObjectInspector;
        oi->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(oi));
        QTest::qWait(1);
        EXPECT_EQ(oi->frameGeometry(), place);
        if (hidden)
            oi->hide();
        for (QAction* item : {Parts(oi).nStayontop, Parts(oi).nNormal}) {
            item->trigger();
            EXPECT_EQ(WindowBounds(oi), place);
            QTest::qWait(1);
            EXPECT_EQ(WindowBounds(oi), place);
            if (!hidden) {
                EXPECT_EQ(oi->frameGeometry(), place);
            }
        }
        delete oi;
        const QString ini = config.Read();
        for (const char* line : {"Left=0", "Top=0", "Width=250", "Height=400"})
            EXPECT_TRUE(ini.contains(QString::fromLatin1(line))) << line << "\n" << ini.toStdString();
    }
}

TEST_F(InspectorWindowTest, TheContextMenuItems)
{
    auto* oi = new TfUnObjectInspector;
    struct Item {
        QAction* Action;
        int Tag;
        const char* Caption;
        const char* Hint;
        QKeySequence ShortCut;
    };
    const Item items[] = {
        {Parts(oi).nSortbyname, 1, "Sort by name", "|Sort by name propertys", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Parts(oi).nSortbyindex, 2, "Sort by index", "Sort by way of addition of properties in a tree of inheritance",
         QKeySequence(Qt::CTRL | Qt::Key_I)},
        {Parts(oi).N1, 0, "-", "", QKeySequence()},
        {Parts(oi).nStayontop, 1, "Stay on top", "", QKeySequence()},
        {Parts(oi).nNormal, 2, "Normal", "", QKeySequence()},
    };
    const QList<QAction*> actions = Parts(oi).PopupMenu1->actions();
    ASSERT_EQ(actions.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const Item& it = items[i];
        SCOPED_TRACE(it.Caption);
        EXPECT_EQ(actions[i], it.Action);
        EXPECT_EQ(it.Action->property("Tag").toInt(), it.Tag);
        // A "-" caption is a separator line, drawn without its text.
        EXPECT_EQ(it.Action->text(), it.Action->isSeparator() ? QString() : QString::fromLatin1(it.Caption));
        EXPECT_EQ(it.Action->property("Hint").toString(), QString::fromLatin1(it.Hint));
        EXPECT_EQ(it.Action->shortcut(), it.ShortCut);
    }
    EXPECT_TRUE(Parts(oi).N1->isSeparator());
    EXPECT_EQ(Parts(oi).nSortbyname->statusTip(), "Sort by name propertys");
    delete oi;
}

TEST_F(InspectorTest, CtrlNAndCtrlISwitchTheSortOrderWhileTheWindowHasTheFocus)
{
    auto* memo = Place<TMemo>();
    Inspect(memo);
    ClickRow("Align");
    QTest::keyClick(Parts(oi).eValue, Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(oi->SortByName());
    EXPECT_TRUE(Parts(oi).nSortbyindex->isChecked());
    EXPECT_FALSE(Parts(oi).nSortbyname->isChecked());
    EXPECT_EQ(oi->Rows().front()->PropName, "Name");
    // The selected row's controls move with it.
    EXPECT_EQ(Parts(oi).eValue->y(), oi->FindProp("Align")->Top + 1);
    QTest::keyClick(Parts(oi).eValue, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(oi->SortByName());
    EXPECT_TRUE(Parts(oi).nSortbyname->isChecked());
    EXPECT_EQ(oi->Rows().front()->PropName, "Align");
}

TEST_F(InspectorTest, StayOnTopSwitchesAtOnceAndKeepsThePlace)
{
    oi->move(40, 50);
    oi->resize(260, 420);
    Settle();
    const QRect before = oi->geometry();
    Parts(oi).nStayontop->trigger();
    EXPECT_TRUE(oi->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Parts(oi).nStayontop->isChecked());
    EXPECT_FALSE(Parts(oi).nNormal->isChecked());
    EXPECT_TRUE(oi->isVisible());
    EXPECT_EQ(oi->geometry(), before);
    Parts(oi).nNormal->trigger();
    EXPECT_FALSE(oi->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Parts(oi).nNormal->isChecked());
    EXPECT_FALSE(Parts(oi).nStayontop->isChecked());
    EXPECT_TRUE(oi->isVisible());
    EXPECT_EQ(oi->geometry(), before);
}

TEST_F(InspectorTest, TheComponentListShowsAndPicksTheDesignersComponents)
{
    auto* button = Place<TButton>(20, 20);
    TControl* menuPanel = designer->CreateComponentAt(TMainMenu::StaticClass(), 200, 20);
    auto* menu = static_cast<TMainMenu*>(static_cast<TUnSubComponent*>(menuPanel)->FPlacedComponent);
    auto* item = new TMenuItem(designer);
    item->SetName("File1");
    menu->Items()->Add(item);
    // The list is filled by each inspection.
    Inspect(nullptr);
    Inspect(designer);
    EXPECT_EQ(Entries(Parts(oi).cbParentObjects),
              QStringList({"fDesigner: TfDesigner", "Button1: TButton", "MainMenu1: TMainMenu", "File1: TMenuItem"}));
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), 0);

    // Picks an entry as a user does: open the list, click the entry.
    const auto pick = [&](int index) {
        Parts(oi).cbParentObjects->showPopup();
        QAbstractItemView* view = Parts(oi).cbParentObjects->view();
        const QRect r = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        Settle();
    };
    pick(2);
    EXPECT_EQ(oi->Component(), menu);
    ASSERT_TRUE(designer->FHandles->Attached());
    EXPECT_EQ(designer->FHandles->GetChild(0), menuPanel);
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), 2);
    pick(1);
    EXPECT_EQ(oi->Component(), button);
    EXPECT_EQ(designer->FHandles->GetChild(0), button);
    pick(3);
    EXPECT_EQ(oi->Component(), item);
    EXPECT_FALSE(designer->FHandles->Attached());
    pick(1);
    pick(0);
    EXPECT_EQ(oi->Component(), designer);
    EXPECT_FALSE(designer->FHandles->Attached());

    // A menu item inspected from the menu editor: selected in the list.
    Inspect(item);
    EXPECT_EQ(Parts(oi).cbParentObjects->currentText(), "File1: TMenuItem");

    // A stale entry (renamed since the list was filled) does nothing.
    button->SetName("OkButton");
    pick(1);
    EXPECT_EQ(oi->Component(), item);
    EXPECT_EQ(ReportedErrors(), QStringList());

    // The next inspection lists the names and components as they are now.
    Inspect(button);
    EXPECT_EQ(Parts(oi).cbParentObjects->itemText(1), "OkButton: TButton");
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), 1);
    delete item;
    Inspect(menu);
    EXPECT_EQ(Entries(Parts(oi).cbParentObjects), QStringList({"fDesigner: TfDesigner", "OkButton: TButton", "MainMenu1: TMainMenu"}));
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), 2);
}

TEST_F(InspectorTest, RenamingThroughTheInspectorUpdatesTheList)
{
    auto* button = Place<TButton>(20, 20);
    Inspect(button);
    ClickRow("Name");
    TypeAndEnter("OkButton");
    EXPECT_EQ(button->Name(), "OkButton");
    EXPECT_EQ(Parts(oi).cbParentObjects->currentText(), "OkButton: TButton");
}

TEST_F(InspectorTest, AComponentNotOwnedByTheDesignerSelectsNoEntry)
{
    TComponent stranger(nullptr);
    Inspect(&stranger);
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), -1);
    EXPECT_EQ(Parts(oi).cbParentObjects->itemText(0), "fDesigner: TfDesigner");
    Inspect(nullptr);
}

namespace {
// Picks an entry of the component list as a user does: open the list,
// click the entry.
void PickEntry(TfUnObjectInspector* oi, int index)
{
    Parts(oi).cbParentObjects->showPopup();
    QAbstractItemView* view = Parts(oi).cbParentObjects->view();
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
}
}  // namespace

TEST_F(InspectorTest, EntriesOfTheSameTextArePickedByTheComponentTheyStandFor)
{
    // Components without names (their code may leave them so) share an
    // entry text; each entry still stands for its own component.
    auto* first = Place<TButton>(20, 20);
    auto* second = Place<TButton>(120, 20);
    first->SetName("");
    second->SetName("");
    Inspect(nullptr);
    Inspect(designer);
    EXPECT_EQ(Entries(Parts(oi).cbParentObjects), QStringList({"fDesigner: TfDesigner", ": TButton", ": TButton"}));
    PickEntry(oi, 2);
    EXPECT_EQ(oi->Component(), second);
    ASSERT_TRUE(designer->FHandles->Attached());
    EXPECT_EQ(designer->FHandles->GetChild(0), second);
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), 2);
    PickEntry(oi, 1);
    EXPECT_EQ(oi->Component(), first);
    EXPECT_EQ(designer->FHandles->GetChild(0), first);
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), 1);
    EXPECT_EQ(ReportedErrors(), QStringList());
}

TEST_F(InspectorTest, TheComponentListFollowsDeletions)
{
    auto* button = Place<TButton>(20, 20);
    auto* group = Place<TGroupBox>(100, 100);
    Place<TCheckBox>(110, 120);  // inside the group box
    auto* edit = Place<TEdit>(300, 20);
    TControl* menuPanel = designer->CreateComponentAt(TMainMenu::StaticClass(), 300, 200);
    auto* menu = static_cast<TMainMenu*>(static_cast<TUnSubComponent*>(menuPanel)->FPlacedComponent);
    auto* item = new TMenuItem(designer);
    item->SetName("File1");
    menu->Items()->Add(item);
    Inspect(edit);
    ASSERT_EQ(Entries(Parts(oi).cbParentObjects),
              QStringList({"fDesigner: TfDesigner", "Button1: TButton", "GroupBox1: TGroupBox", "CheckBox1: TCheckBox",
                           "Edit1: TEdit", "MainMenu1: TMainMenu", "File1: TMenuItem"}));

    // Deleted on the surface: the group box takes its check box along; the
    // inspected edit keeps its entry selected.
    designer->FHandles->Attach(group);
    designer->DeleteControl(group);
    EXPECT_EQ(Entries(Parts(oi).cbParentObjects),
              QStringList({"fDesigner: TfDesigner", "Button1: TButton", "Edit1: TEdit", "MainMenu1: TMainMenu", "File1: TMenuItem"}));
    // A menu item deleted (as the menu editor deletes it).
    delete item;
    EXPECT_EQ(Entries(Parts(oi).cbParentObjects),
              QStringList({"fDesigner: TfDesigner", "Button1: TButton", "Edit1: TEdit", "MainMenu1: TMainMenu"}));
    // The inspected component deleted: nothing is selected in the list.
    Inspect(button);
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), 1);
    designer->DeleteControl(button);
    EXPECT_EQ(Entries(Parts(oi).cbParentObjects), QStringList({"fDesigner: TfDesigner", "Edit1: TEdit", "MainMenu1: TMainMenu"}));
    EXPECT_EQ(Parts(oi).cbParentObjects->currentIndex(), -1);
    // What is left picks as before.
    PickEntry(oi, 1);
    EXPECT_EQ(oi->Component(), edit);
    PickEntry(oi, 2);
    EXPECT_EQ(oi->Component(), menu);
    EXPECT_EQ(designer->FHandles->GetChild(0), menuPanel);
    designer->DeleteControl(menuPanel);
    EXPECT_EQ(Entries(Parts(oi).cbParentObjects), QStringList({"fDesigner: TfDesigner", "Edit1: TEdit"}));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The floating lists and the component list's pop-up are made when first
// needed: a fresh inspector holds no item view, and each first use makes
// the one it needs, which then works as it always did.
TEST_F(InspectorTest, TheHiddenListsAreMadeWhenFirstUsed)
{
    // The item views the inspector holds, by the part they belong to.
    const auto madeViews = [this] {
        QStringList made;
        for (QAbstractItemView* view : oi->findChildren<QAbstractItemView*>()) {
            QString part = view->objectName();
            // The pop-up is a window of its own, yet owned by the box.
            for (QObject* o = view; o; o = o->parent())
                if (o == Parts(oi).cbParentObjects)
                    part = QStringLiteral("cbParentObjects");
            made << part;
        }
        made.sort();
        return made;
    };
    const auto listItem = [this](const char* name, const QString& text) {
        auto* list = oi->findChild<QListWidget*>(QString::fromLatin1(name));
        EXPECT_NE(list, nullptr);
        QListWidgetItem* item = list ? list->findItems(text, Qt::MatchExactly).value(0) : nullptr;
        EXPECT_NE(item, nullptr);
        return std::pair(list, item);
    };

    struct FirstUse {
        const char* Name;
        const char* Made;
        std::function<void(TButton* button)> Use;
    };
    const FirstUse uses[] = {
        {"the drop-down picks by mouse", "lbEnumeration",
         [&](TButton* button) {
             ClickRow("Enabled");
             QTest::mouseClick(Parts(oi).sbDown, Qt::LeftButton);
             const auto [list, item] = listItem("lbEnumeration", "False");
             ASSERT_TRUE(item && list->isVisible());
             EXPECT_EQ(list->accessibleName(), "Values");
             EXPECT_EQ(QApplication::focusWidget(), list);
             EXPECT_EQ(list->x(), oi->SplitterPos());
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
             EXPECT_FALSE(button->Enabled());
             EXPECT_FALSE(list->isVisible());
             EXPECT_EQ(QApplication::focusWidget(), Parts(oi).eValue);
         }},
        {"the drop-down picks by keys", "lbEnumeration",
         [&](TButton* button) {
             ClickRow("Enabled");
             Key(Qt::Key_Down, Qt::AltModifier);
             const auto [list, item] = listItem("lbEnumeration", "False");
             ASSERT_TRUE(item && list->isVisible());
             ASSERT_EQ(QApplication::focusWidget(), list);
             Key(Qt::Key_Home);
             Key(Qt::Key_Return);
             EXPECT_FALSE(button->Enabled());
             EXPECT_FALSE(list->isVisible());
         }},
        {"\"+\" toggles a member", "clbSets",
         [&](TButton*) {
             ClickRow("Anchors");
             QTest::mouseClick(Parts(oi).spPlus, Qt::LeftButton);
             const auto [list, item] = listItem("clbSets", "akRight");
             ASSERT_TRUE(item && list->isVisible());
             EXPECT_EQ(list->accessibleName(), "Set members");
             EXPECT_EQ(item->checkState(), Qt::Unchecked);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
             QTest::keyClick(list, Qt::Key_Space);
             EXPECT_EQ(item->checkState(), Qt::Checked);
             EXPECT_TRUE(oi->FindProp("Anchors")->Value.split(u',').contains("akRight"));
             // "-" closes it and gives the value box the focus back.
             QTest::mouseClick(Parts(oi).sbMinus, Qt::LeftButton);
             EXPECT_FALSE(list->isVisible());
         }},
        {"the component list picks a component", "cbParentObjects",
         [&](TButton*) {
             // Entries and the current one are right while nothing opened.
             QComboBox* box = Parts(oi).cbParentObjects;
             EXPECT_EQ(box->count(), 2);
             EXPECT_EQ(box->currentText(), "Button1: TButton");
             EXPECT_EQ(madeViews(), QStringList());
             PickEntry(oi, 0);
             EXPECT_EQ(oi->Component(), designer);
             EXPECT_NE(dynamic_cast<TFixedRowDelegate*>(box->view()->itemDelegate()), nullptr);
         }},
    };
    for (const FirstUse& use : uses) {
        SCOPED_TRACE(use.Name);
        // Each use starts from a fresh program.
        TearDown();
        SetUp();
        EXPECT_EQ(madeViews(), QStringList());
        auto* button = Place<TButton>(20, 20);
        ASSERT_NE(button, nullptr);
        Inspect(button);
        EXPECT_EQ(madeViews(), QStringList());
        use.Use(button);
        EXPECT_EQ(madeViews(), QStringList({QString::fromLatin1(use.Made)}));
        EXPECT_EQ(ReportedErrors(), QStringList());
    }
}

// The project manager window: start-up and shutdown with the "Main"
// settings, the menu bar and its actions, the status bar, and the component
// palette driven through the real window.
#include "testutil.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnObjectInspector.h"
#include "platform/extctrls.h"
#include "platform/stdctrls.h"
#include "platform/windowbounds.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <map>
#include <optional>

namespace {

using Values = std::map<QString, QString>;

// Stores each value under the Main section, where the window reads its placement at start.
void WriteMain(const TempConfig& config, const Values& values)
{
    for (const auto& [name, value] : values)
        config.SetValue(QStringLiteral("Main/") + name, value);
}

// Reads only the four placement keys and leaves out those that are absent, so a test sees which
// keys were written.
Values ReadMain(const TempConfig& config)
{
    Values v;
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
        const QVariant value = config.Value(QStringLiteral("Main/") + QLatin1String(name));
        if (value.isValid())
            v[QLatin1String(name)] = value.toString();
    }
    return v;
}

// A 24 x 24 (or other size) picture for registrations.
std::unique_ptr<TBitmap> Glyph(int width, int height)
{
    auto b = std::make_unique<TBitmap>();
    b->SetSize(width, height);
    return b;
}

// A palette button's left edge in the strip and its tag.
struct TButtonPlace {
    int Left;
    int Tag;
    bool operator==(const TButtonPlace&) const = default;
};

// Prints a place in GoogleTest failure messages.
void PrintTo(const TButtonPlace& p, std::ostream* os) { *os << "{left " << p.Left << ", tag " << p.Tag << "}"; }

// The project manager as the program creates it, with its own settings
// folder; destroying it frees the designer and the inspector it made.
class ProjectManagerTest : public ::testing::Test {
protected:
    // Each test starts with an empty list of reported errors.
    void SetUp() override { ReportedErrors().clear(); }
    // Closing here frees the windows even when a test stops early at a failed ASSERT.
    void TearDown() override { Close(); }

    // Open(false) leaves the window hidden, so a test can look at its state before it is first
    // shown.
    void Open(bool show = true)
    {
        FPm = new TfUnProjectManager;
        if (show)
            FPm->show();
    }
    void Close()
    {
        // Deleting a null pointer does nothing, so Close may run again from TearDown after a test
        // has already closed.
        delete FPm;
        FPm = nullptr;
    }

    // Returns null when no button on the current page has the tag.
    TComponentButton* ButtonWithTag(int tag) const
    {
        for (TComponentButton* b : FPm->ComponentButtons())
            if (b->Tag == tag)
                return b;
        return nullptr;
    }
    // Lists the buttons of the current page in the order ComponentButtons gives them.
    std::vector<TButtonPlace> Places() const
    {
        std::vector<TButtonPlace> places;
        for (TComponentButton* b : FPm->ComponentButtons())
            places.push_back({b->x(), b->Tag});
        return places;
    }
    // Tags of the buttons shown pressed.
    std::vector<int> DownTags() const
    {
        std::vector<int> down;
        for (TComponentButton* b : FPm->ComponentButtons())
            if (b->isChecked())
                down.push_back(b->Tag);
        return down;
    }
    void ClickTab(const QString& text)
    {
        // Clicks the centre of the first tab with that caption, as a user would; without such a
        // tab the test is marked failed and goes on.
        for (int i = 0; i < FPm->tcPalette->count(); ++i)
            if (FPm->tcPalette->tabText(i) == text) {
                QTest::mouseClick(FPm->tcPalette, Qt::LeftButton, {}, FPm->tcPalette->tabRect(i).center());
                return;
            }
        ADD_FAILURE() << "no tab " << text.toStdString();
    }
    void ClickButton(int tag)
    {
        // The ASSERT returns from this helper only, so the caller carries on after a missing
        // button.
        TComponentButton* b = ButtonWithTag(tag);
        ASSERT_NE(b, nullptr) << "no button with tag " << tag;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QStringList Tabs() const
    {
        QStringList tabs;
        for (int i = 0; i < FPm->tcPalette->count(); ++i)
            tabs << FPm->tcPalette->tabText(i);
        return tabs;
    }

    TempConfig FConfig;
    // Null while no window is open.
    TfUnProjectManager* FPm = nullptr;
};

// ---------------------------------------------------------------- start-up

TEST_F(ProjectManagerTest, StartupLinksTheThreeWindows)
{
    // Constructing the window sets the three globals and links the designer to the inspector; the
    // inspector and designer show at once, while the manager stays hidden until shown.
    Open(false);
    EXPECT_EQ(fUnProjectManager, FPm);
    ASSERT_NE(fUnObjectInspector, nullptr);
    ASSERT_NE(fDesigner, nullptr);
    EXPECT_EQ(fDesigner->FInspector, fUnObjectInspector);
    EXPECT_TRUE(fUnObjectInspector->isVisible());
    EXPECT_TRUE(fDesigner->Showing());
    EXPECT_EQ(FPm->windowTitle(), QStringLiteral("Project manager"));
    EXPECT_EQ(FPm->SelectedClass(), nullptr);
    EXPECT_TRUE(FPm->sbCursor->isChecked());
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
    // Not shown before the message loop shows it; then the first page is
    // built.
    EXPECT_FALSE(FPm->isVisible());
    EXPECT_TRUE(FPm->ComponentButtons().empty());
    FPm->show();
    EXPECT_FALSE(FPm->ComponentButtons().empty());
    // Deleting the manager also clears all three globals.
    Close();
    EXPECT_EQ(fUnProjectManager, nullptr);
    EXPECT_EQ(fUnObjectInspector, nullptr);
    EXPECT_EQ(fDesigner, nullptr);
}

TEST_F(ProjectManagerTest, ClosingTheWindowEndsTheProgram)
{
    Open();
    QSignalSpy closed(FPm, &TfUnProjectManager::Closed);
    FPm->close();
    // The spy is checked without waiting, so Closed must be emitted during close() itself.
    EXPECT_FALSE(closed.isEmpty());
}

// ---------------------------------------------------------------- settings

struct SettingsCase {
    // One row: a name for the test, the values stored before start and the place expected.
    const char* Name;
    Values Stored;
    QRect Expected;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.Name; }

class ProjectManagerSettings : public ProjectManagerTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(ProjectManagerSettings, PlacementReadAtStartAndWrittenAtExit)
{
    const SettingsCase& c = GetParam();
    WriteMain(FConfig, c.Stored);
    Open(false);
    // Position and size as read, checked before the window is shown.
    EXPECT_EQ(QRect(FPm->x(), FPm->y(), FPm->width(), FPm->height()), c.Expected);
    Close();
    const Values expected{{QStringLiteral("Left"), QString::number(c.Expected.x())},
                          {QStringLiteral("Top"), QString::number(c.Expected.y())},
                          {QStringLiteral("Width"), QString::number(c.Expected.width())},
                          {QStringLiteral("Height"), QString::number(c.Expected.height())}};
    // Exit writes all four keys with the place applied, including those that were not stored.
    EXPECT_EQ(ReadMain(FConfig), expected);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// The defaults are left 0, top 0, width 125 and height 640; a value that is not a decimal number
// falls back to its own default only, so "abc" costs the width alone and "$100" the height.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectManagerSettings,
    ::testing::Values(
        SettingsCase{"FirstRun", {}, QRect(0, 0, 125, 640)},
        SettingsCase{"AllStored",
                     {{"Left", "40"}, {"Top", "30"}, {"Width", "700"}, {"Height", "200"}},
                     QRect(40, 30, 700, 200)},
        SettingsCase{"WidthNotANumber",
                     {{"Left", "40"}, {"Top", "30"}, {"Width", "abc"}, {"Height", "200"}},
                     QRect(40, 30, 125, 200)},
        SettingsCase{"HexIsNotDecimal", {{"Height", "$100"}, {"Left", "7"}}, QRect(7, 0, 125, 640)},
        SettingsCase{"OnlySomeStored", {{"Top", "12"}, {"Width", "300"}}, QRect(0, 12, 300, 640)}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.Name); });

// Damaged places: every window's place read from the settings is checked
// with the same ranges (a value outside them yields its default) and kept
// on the available screen; what is applied is what is written back.
struct DamagedPlaceCase {
    const char* Name;
    Values Stored;
    // The place expected of a window with these defaults on this screen.
    std::function<QRect(const QRect& defaults, const QRect& screen)> Expected;
};
void PrintTo(const DamagedPlaceCase& c, std::ostream* os) { *os << c.Name; }

class DamagedPlaces : public ProjectManagerTest, public ::testing::WithParamInterface<DamagedPlaceCase> {};

TEST_P(DamagedPlaces, AreCheckedAlikeAndKeptOnTheScreen)
{
    // The same damaged values go to both the manager's and the inspector's sections, whose
    // defaults differ: 125 by 640 and 250 by 400.
    const DamagedPlaceCase& c = GetParam();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The defaults must fit on the screen for the expected places below to hold.
    ASSERT_GE(screen.width(), 400);
    ASSERT_GE(screen.height(), 640);
    for (const char* section : {"Main", "Propertys"})
        for (const auto& [name, value] : c.Stored)
            FConfig.SetValue(QLatin1String(section) + u'/' + name, value);
    const QRect main = c.Expected(QRect(0, 0, 125, 640), screen);
    const QRect inspector = c.Expected(QRect(0, 0, 250, 400), screen);
    Open(false);
    // The place is checked before showing and again after, so the value applied and the frame on
    // screen must agree.
    EXPECT_EQ(WindowBounds(FPm), main);
    EXPECT_EQ(WindowBounds(fUnObjectInspector), inspector);
    FPm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FPm));
    // The short wait lets the events that follow the first show be handled before the frame is
    // read.
    QTest::qWait(1);
    EXPECT_EQ(FPm->frameGeometry(), main);
    EXPECT_EQ(fUnObjectInspector->frameGeometry(), inspector);
    Close();
    // What was applied is what exit writes to each section.
    for (const auto& [section, place] : {std::pair{"Main", main}, std::pair{"Propertys", inspector}}) {
        SCOPED_TRACE(section);
        const QString key = QLatin1String(section) + u'/';
        EXPECT_EQ(FConfig.Value(key + "Left").toString(), QString::number(place.x()));
        EXPECT_EQ(FConfig.Value(key + "Top").toString(), QString::number(place.y()));
        EXPECT_EQ(FConfig.Value(key + "Width").toString(), QString::number(place.width()));
        EXPECT_EQ(FConfig.Value(key + "Height").toString(), QString::number(place.height()));
    }
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// A place within the ranges but past the right and bottom edges is moved back so its frame ends at
// them, one whose title bar would lie above the screen moves to its top-left corner, and one
// larger than the screen becomes the screen.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPlaces,
    ::testing::Values(
        DamagedPlaceCase{"WidthPastTheRange", {{"Width", "20000000"}}, [](const QRect& d, const QRect&) { return d; }},
        DamagedPlaceCase{"NegativeSizes", {{"Width", "-5"}, {"Height", "-1"}}, [](const QRect& d, const QRect&) { return d; }},
        DamagedPlaceCase{"PositionsPastTheRange",
                         {{"Left", "99999999"}, {"Top", "-2147483648"}},
                         [](const QRect& d, const QRect&) { return d; }},
        DamagedPlaceCase{"PastTheRightAndBottomEdges",
                         {{"Left", "5000"}, {"Top", "4000"}},
                         [](const QRect& d, const QRect& screen) {
                             // QRect::right() is left + width - 1, hence the + 1: on a screen
                             // whose right edge is x 1919, a 125-wide frame starts at 1795, its
                             // right edge on the screen's.
                             return QRect(QPoint(screen.right() + 1 - d.width(), screen.bottom() + 1 - d.height()), d.size());
                         }},
        DamagedPlaceCase{"TitleBarAboveTheScreen",
                         {{"Left", "-1"}, {"Top", "-20"}},
                         [](const QRect& d, const QRect& screen) { return QRect(screen.topLeft(), d.size()); }},
        DamagedPlaceCase{"LargerThanTheScreen",
                         {{"Left", "30"}, {"Top", "40"}, {"Width", "16000"}, {"Height", "9000"}},
                         [](const QRect&, const QRect& screen) { return screen; }}),
    [](const ::testing::TestParamInfo<DamagedPlaceCase>& info) { return std::string(info.param.Name); });

TEST_F(ProjectManagerTest, PlacementAtExitIsTheWindowsCurrentOne)
{
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FPm));
    // Moved and sized by its user: the frame's place and the outer size.
    FPm->move(55, 66);
    FPm->resize(480, 210);
    // move() places the frame while resize() sets the inner size, so the width and height written
    // are the inner size plus the frame margins: 480 with margins of 4 on each side is written as
    // 488.
    const QMargins m = FPm->windowHandle()->frameMargins();
    Close();
    const Values expected{{QStringLiteral("Left"), QStringLiteral("55")},
                          {QStringLiteral("Top"), QStringLiteral("66")},
                          {QStringLiteral("Width"), QString::number(480 + m.left() + m.right())},
                          {QStringLiteral("Height"), QString::number(210 + m.top() + m.bottom())}};
    EXPECT_EQ(ReadMain(FConfig), expected);
}

// The window system's frame is part of each window's place: on a first
// run the frames, title bars included, lie at the top-left corner of the
// screen, and a restart puts the window back exactly.
TEST_F(ProjectManagerTest, WindowPlacesAreTheFramesAndComeBackExactly)
{
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FPm));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fUnObjectInspector));
    // The default sizes 125 by 640 and 250 by 400 are those of the frames, title bar included, not
    // of the inner areas.
    EXPECT_EQ(FPm->frameGeometry(), QRect(0, 0, 125, 640));
    EXPECT_EQ(fUnObjectInspector->frameGeometry(), QRect(0, 0, 250, 400));
    EXPECT_EQ(WindowBounds(fUnObjectInspector), QRect(0, 0, 250, 400));
    EXPECT_FALSE(FPm->windowHandle()->frameMargins().isNull()) << "the tests' window system draws frames";
    const QRect placed(90, 70, 520, 300);
    // SetWindowBounds takes a frame rectangle, which shows on screen once events are handled.
    SetWindowBounds(FPm, placed);
    QTest::qWait(1);
    EXPECT_EQ(FPm->frameGeometry(), placed);
    // Two restarts check that reading and writing the place do not drift by the frame margins.
    for (int run = 0; run < 2; ++run) {
        Close();
        Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FPm));
        EXPECT_EQ(FPm->frameGeometry(), placed) << "run " << run;
        EXPECT_EQ(WindowBounds(FPm), placed);
    }
}

TEST_F(ProjectManagerTest, SettingsThatCannotBeWrittenAreReportedAndTheDefaultsRead)
{
    // The configuration folder lies below a plain file: nothing can be
    // created there.
    QFile blocker(QDir(FConfig.Dir()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Kept so the folder setting can be put back after the window has written its settings.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (blocker.fileName() + QStringLiteral("/config")).toLocal8Bit());
    Open(false);
    // Reading still gives the defaults.
    EXPECT_EQ(QRect(FPm->x(), FPm->y(), FPm->width(), FPm->height()), QRect(0, 0, 125, 640));
    // Errors from start-up are dropped so that only those of writing at exit are checked.
    ReportedErrors().clear();
    Close();
    // Put back only after Close, because the window writes its settings while it is being deleted.
    qputenv("XDG_CONFIG_HOME", old);
    EXPECT_TRUE(ReportedErrors().contains(QStringLiteral("Failed to create key Main")))
        << ReportedErrors().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- menus and actions

TEST_F(ProjectManagerTest, MenuBarHasTheCaptionsAndEntries)
{
    Open();
    QStringList titles;
    std::map<QString, QStringList> entries;
    // Collects each top-level caption and, for each menu, its visible entries with separators
    // written as -.
    for (QAction* top : FPm->MainMenu1->actions()) {
        titles << top->text();
        // Titles are compared with their & marks but keyed without them.
        const QString title = QString(top->text()).remove(u'&');
        QStringList list;
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->isVisible())  // the recent files show once there are some
                    list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        entries[title] = list;
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Seach", "&View", "&Project", "&Test", "T&ools", "&Help"}));
    EXPECT_EQ(entries["File"], (QStringList{"&Open", "&Save", "Save &As...", "&Export as Qt Designer form...", "-", "Open P&roject", "Sa&ve Project"}));
    EXPECT_EQ(entries["Edit"],
              (QStringList{"Undo", "Redo", "-", "Cu&t", "&Copy", "&Paste", "-", "&Delete", "-", "&Bring To Fromt", "Send To Bac&k"}));
    EXPECT_EQ(entries["Seach"], QStringList{"&Find component..."});
    EXPECT_EQ(entries["View"], (QStringList{"Object &Inspector", "&Designer"}));
    EXPECT_EQ(entries["Test"], QStringList{"&Preview"});
    EXPECT_EQ(entries["Help"], (QStringList{"&Keyboard shortcuts", "&About"}));
    // Project and Tools have no entries.
    for (const char* empty : {"Project", "Tools"})
        EXPECT_EQ(entries[QLatin1String(empty)], QStringList()) << empty;
}

TEST_F(ProjectManagerTest, EmptyMenusOpenNothing)
{
    Open();
    for (QAction* top : FPm->MainMenu1->actions()) {
        // Only Project and Tools are tried.
        if (!QStringList{"Project", "Tools"}.contains(QString(top->text()).remove(u'&')))
            continue;
        // Each is disabled, so clicking its title must open no popup.
        EXPECT_FALSE(top->isEnabled());
        QTest::mouseClick(FPm->MainMenu1, Qt::LeftButton, {}, FPm->MainMenu1->actionGeometry(top).center());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << top->text().toStdString();
        // Closes a popup left open by a failed check, so it cannot catch the next click.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

struct ActionCase {
    const char* Name;
    // Pointer to the window's member that holds the action, so one table reaches each action by
    // field.
    TAction* TfUnProjectManager::*Field;
    const char* Category;
    const char* Caption;
    // Empty where the tooltip is expected to be the caption without its & marks.
    const char* Hint;
    bool EnabledAtIdle;
    // The shortcut in QKeySequence's portable text, empty for none.
    const char* Keys;
};
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.Name; }

class ProjectManagerActions : public ProjectManagerTest, public ::testing::WithParamInterface<ActionCase> {};

// With nothing selected on the designer: the commands on the selection
// (Copy, Cut, the z-order) are disabled with those that have no handler.
TEST_P(ProjectManagerActions, OnlyTheCommandsThatDoSomethingStayEnabledAfterAnIdleUpdate)
{
    const ActionCase& c = GetParam();
    Open();
    TAction* a = FPm->*c.Field;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Category, QLatin1String(c.Category));
    EXPECT_EQ(a->text(), QLatin1String(c.Caption));
    EXPECT_EQ(a->toolTip(), QString::fromLatin1(c.Hint[0] ? c.Hint : c.Caption).remove(u'&'));
    // PortableText gives the same names, such as Ctrl+O, on every platform.
    EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QLatin1String(c.Keys));
    // Enabled states are compared only after the idle update has run.
    Application->UpdateActions();
    EXPECT_EQ(a->isEnabled(), c.EnabledAtIdle);
}

// Open, Save, Paste and Delete stay enabled at idle; the project commands and the commands on a
// selection are disabled.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectManagerActions,
    ::testing::Values(ActionCase{"Open", &TfUnProjectManager::aOpen, "File", "&Open", "", true, "Ctrl+O"},
                      ActionCase{"Save", &TfUnProjectManager::aSave, "File", "&Save", "", true, "Ctrl+S"},
                      ActionCase{"OpenProject", &TfUnProjectManager::aOpenProject, "File", "Open P&roject", "", false, ""},
                      ActionCase{"SaveProject", &TfUnProjectManager::aSaveProject, "File", "Sa&ve Project", "", false, ""},
                      ActionCase{"Copy", &TfUnProjectManager::aCopy, "Edit", "&Copy", "Copy", false, "Ctrl+C"},
                      ActionCase{"Cut", &TfUnProjectManager::aCut, "Edit", "Cu&t", "Cut", false, "Ctrl+X"},
                      ActionCase{"Paste", &TfUnProjectManager::aPaste, "Edit", "&Paste", "Paste", true, "Ctrl+V"},
                      ActionCase{"BringToFromt", &TfUnProjectManager::aBringToFromt, "Edit", "&Bring To Fromt",
                                 "Bring To Fromt", false, ""},
                      ActionCase{"SendToBack", &TfUnProjectManager::aSendToBack, "Edit", "Send To Bac&k",
                                 "Send To Back", false, ""},
                      ActionCase{"Delete", &TfUnProjectManager::aDelete, "Edit", "&Delete", "", true, "Del"}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.Name); });

// Opens Edit in the menu bar and clicks Delete, as the user does.
void ClickDelete(TfUnProjectManager* pm)
{
    // Edit is the second title in the menu bar.
    QAction* editTitle = pm->MainMenu1->actions().at(1);
    QTest::mouseClick(pm->MainMenu1, Qt::LeftButton, {}, pm->MainMenu1->actionGeometry(editTitle).center());
    QMenu* edit = editTitle->menu();
    // The menu must be open before its entry can be clicked.
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(pm->aDelete).center());
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(ProjectManagerTest, DeleteWithNothingSelectedDoesNothing)
{
    Open();
    Application->UpdateActions();
    TControl* placed = fDesigner->CreateComponentAt(TButton::StaticClass(), 16, 16);
    ASSERT_NE(placed, nullptr);
    const QString name = placed->Name();
    // Detach clears the stretch handles, leaving nothing selected when Delete is clicked.
    fDesigner->FHandles->Detach();
    ClickDelete(FPm);
    // The button is still found by its name, and no error was reported.
    EXPECT_EQ(fDesigner->FindComponent(name), placed);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

TEST_F(ProjectManagerTest, DeleteRemovesTheFirstSelectedControl)
{
    Open();
    Application->UpdateActions();
    TControl* placed = fDesigner->CreateComponentAt(TButton::StaticClass(), 16, 16);
    ASSERT_NE(placed, nullptr);
    const QString name = placed->Name();
    fDesigner->FHandles->Detach();
    // Attaching the handles to the button selects it, so Delete removes it and its name no longer
    // finds a component.
    fDesigner->FHandles->Attach(placed);
    ClickDelete(FPm);
    EXPECT_EQ(fDesigner->FindComponent(name), nullptr);
    EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- status bar

TEST_F(ProjectManagerTest, StatusBarHasFourPanels)
{
    Open();
    // Text and width of each panel: the caption of the first, then three empty panels 50 wide.
    const std::vector<std::pair<QString, int>> expected{
        {QStringLiteral("Cursor :"), 45}, {QString(), 50}, {QString(), 50}, {QString(), 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FPm->PanelText(i), expected[size_t(i)].first) << i;
        // The panels are labels named sbHelpPanel0 to sbHelpPanel3 inside the status bar.
        auto* label = FPm->sbHelp->findChild<QLabel*>(QStringLiteral("sbHelpPanel%1").arg(i));
        ASSERT_NE(label, nullptr) << i;
        if (i == 0) {
            // 45 wide, or as wide as the caption needs in the running font.
            EXPECT_GE(label->width(), 45);
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        } else {
            EXPECT_EQ(label->width(), expected[size_t(i)].second) << i;
        }
    }
    // The first panel's caption is aligned to the right.
    EXPECT_TRUE(FPm->sbHelp->findChild<QLabel*>(QStringLiteral("sbHelpPanel0"))->alignment() & Qt::AlignRight);
    FPm->SetStatusPanel(1, QStringLiteral("120"));
    FPm->SetStatusPanel(2, QStringLiteral("45"));
    // A panel index past the four is ignored, and reading it gives an empty string.
    FPm->SetStatusPanel(7, QStringLiteral("ignored"));
    EXPECT_EQ(FPm->PanelText(1), QStringLiteral("120"));
    EXPECT_EQ(FPm->PanelText(2), QStringLiteral("45"));
    EXPECT_EQ(FPm->PanelText(7), QString());
}

// ---------------------------------------------------------------- palette pages

struct PageCase {
    // One row: the tab to click, the buttons expected on its page and the width of the strip
    // holding them.
    const char* Name;
    const char* Tab;
    std::vector<TButtonPlace> Buttons;
    int StripWidth;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.Name; }

class ProjectManagerPages : public ProjectManagerTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ProjectManagerPages, PageShowsItsButtonsInRegistrationOrder)
{
    const PageCase& c = GetParam();
    Open();
    EXPECT_EQ(Tabs(), (QStringList{"Standard", "Additional"}));
    ClickTab(QLatin1String(c.Tab));
    EXPECT_EQ(Places(), c.Buttons);
    // The strip is as wide as its buttons need, 10 + 28 x n: 374 for thirteen buttons and 38 for
    // one.
    EXPECT_EQ(FPm->pComponntsButton->width(), c.StripWidth);
    for (TComponentButton* b : FPm->ComponentButtons()) {
        // Each button is 26 square at y 2 and carries a 24 by 24 icon.
        EXPECT_EQ(b->geometry(), QRect(b->x(), 2, 26, 26)) << b->Tag;
        EXPECT_TRUE(b->autoRaise()) << b->Tag;
        EXPECT_EQ(b->parentWidget(), FPm->pComponntsButton);
        EXPECT_EQ(b->icon().pixmap(24, 24).size(), QSize(24, 24));
    }
}

// The Standard page: tags 0 to 12, the first at x 10 and each next 28 further, a 26-wide button
// and a gap of 2, so the last sits at 346.
std::vector<TButtonPlace> StandardPlaces()
{
    std::vector<TButtonPlace> places;
    for (int i = 0; i < 13; ++i)
        places.push_back({10 + 28 * i, i});
    return places;
}

// Tags follow registration order across pages, so the one Additional button carries tag 13.
INSTANTIATE_TEST_SUITE_P(Table, ProjectManagerPages,
                         ::testing::Values(PageCase{"Standard", "Standard", StandardPlaces(), 374},
                                           PageCase{"Additional", "Additional", {{10, 13}}, 38}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.Name); });

TEST_F(ProjectManagerTest, RegisteredClassesInPaletteOrder)
{
    Open();
    // The classes in the order they were registered, with their pages; the palette tags follow
    // this order, so tag 2 is TLabel, tag 3 TEdit and tag 5 TButton.
    const std::vector<std::pair<const TClassInfo*, QString>> expected{
        {TMainMenu::StaticClass(), "Standard"},   {TPopupMenu::StaticClass(), "Standard"},
        {TLabel::StaticClass(), "Standard"},      {TEdit::StaticClass(), "Standard"},
        {TMemo::StaticClass(), "Standard"},       {TButton::StaticClass(), "Standard"},
        {TCheckBox::StaticClass(), "Standard"},   {TRadioButton::StaticClass(), "Standard"},
        {TListBox::StaticClass(), "Standard"},    {TComboBox::StaticClass(), "Standard"},
        {TScrollBar::StaticClass(), "Standard"},  {TGroupBox::StaticClass(), "Standard"},
        {TRadioGroup::StaticClass(), "Standard"}, {TPanel::StaticClass(), "Additional"}};
    std::vector<std::pair<const TClassInfo*, QString>> actual;
    for (TComponentcreator* c : FPm->Creators()) {
        actual.emplace_back(c->ComponentClass, c->PageName);
        EXPECT_EQ(QSize(c->Glyph->Width(), c->Glyph->Height()), QSize(24, 24)) << c->PageName.toStdString();
        // The glyph looked up by class is the creator's own bitmap.
        EXPECT_EQ(FPm->GetClassGlyph(c->ComponentClass), c->Glyph.get());
    }
    EXPECT_EQ(actual, expected);
    // A class that was never registered has no glyph.
    EXPECT_EQ(FPm->GetClassGlyph(TForm::StaticClass()), nullptr);
}

TEST_F(ProjectManagerTest, PageNamesDifferingInCaseShareOneTab)
{
    Open();
    auto glyph = Glyph(24, 24);
    // A page name that differs from an existing one only by case shares its tab, which keeps the
    // caption given first.
    EXPECT_TRUE(FPm->RegisterComponentClass(TForm::StaticClass(), QStringLiteral("Extra"), glyph.get()));
    EXPECT_TRUE(FPm->RegisterComponentClass(TCustomControl::StaticClass(), QStringLiteral("EXTRA"), glyph.get()));
    EXPECT_EQ(Tabs(), (QStringList{"Standard", "Additional", "Extra"}));
    // A new tab changes neither the selected tab nor the buttons on screen.
    EXPECT_EQ(FPm->tcPalette->currentIndex(), 0);
    EXPECT_EQ(Places(), StandardPlaces());
    ClickTab(QStringLiteral("Extra"));
    // The two new buttons carry tags 14 and 15, continuing the registration order.
    EXPECT_EQ(Places(), (std::vector<TButtonPlace>{{10, 14}, {38, 15}}));
    // The creator keeps the page name exactly as it was registered.
    EXPECT_EQ(FPm->Creators().back()->PageName, QStringLiteral("EXTRA"));
}

TEST_F(ProjectManagerTest, RegistrationCopiesTheGlyph)
{
    Open();
    auto glyph = Glyph(24, 24);
    glyph->Canvas()->SetPixel(3, 4, clRed);
    ASSERT_TRUE(FPm->RegisterComponentClass(TForm::StaticClass(), QStringLiteral("Extra"), glyph.get()));
    // The pixel is changed after registration, to show whether the palette kept its own copy.
    glyph->Canvas()->SetPixel(3, 4, clBlue);
    TBitmap* own = FPm->GetClassGlyph(TForm::StaticClass());
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, glyph.get());
    // The stored copy still has the colour it had when registered.
    EXPECT_EQ(own->Canvas()->Pixel(3, 4), clRed);
}

struct GlyphCase {
    const char* Name;
    int Width;
    int Height;
};
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.Name; }

class ProjectManagerBadGlyphs : public ProjectManagerTest, public ::testing::WithParamInterface<GlyphCase> {};

// Each glyph that is not 24 by 24, the empty one included, raises Exception with the same message.
TEST_P(ProjectManagerBadGlyphs, GlyphNotTwentyFourSquareRaisesAndChangesNothing)
{
    const GlyphCase& c = GetParam();
    Open();
    auto glyph = Glyph(c.Width, c.Height);
    std::optional<QString> message;
    try {
        FPm->RegisterComponentClass(TForm::StaticClass(), QStringLiteral("Bad"), glyph.get());
    } catch (const Exception& e) {
        message = e.Message();
    }
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, QStringLiteral("Width or height of a picture of a component is not equal 24 points !"));
    // After the refusal the class has no glyph and no tab was added.
    EXPECT_EQ(FPm->GetClassGlyph(TForm::StaticClass()), nullptr);
    EXPECT_EQ(Tabs(), (QStringList{"Standard", "Additional"}));
}

INSTANTIATE_TEST_SUITE_P(Table, ProjectManagerBadGlyphs,
                         ::testing::Values(GlyphCase{"OneRowShort", 24, 23}, GlyphCase{"OneColumnShort", 23, 24},
                                           GlyphCase{"TooLarge", 25, 25}, GlyphCase{"Empty", 0, 0}),
                         [](const ::testing::TestParamInfo<GlyphCase>& info) { return std::string(info.param.Name); });

TEST_F(ProjectManagerTest, DuplicateIsRefusedBeforeTheGlyphIsLookedAt)
{
    Open();
    // TButton is registered at start; its glyph and picture are kept to compare after the refused
    // attempt.
    TBitmap* before = FPm->GetClassGlyph(TButton::StaticClass());
    ASSERT_NE(before, nullptr);
    const QImage picture = before->Image();
    auto wrong = Glyph(10, 30);
    bool result = true;
    // A 10 by 30 glyph would raise if it were checked; the call instead returns false without
    // throwing, which shows the duplicate is found first.
    EXPECT_NO_THROW(result = FPm->RegisterComponentClass(TButton::StaticClass(), QStringLiteral("Other"), wrong.get()));
    EXPECT_FALSE(result);
    EXPECT_EQ(FPm->GetClassGlyph(TButton::StaticClass()), before);
    EXPECT_EQ(before->Image(), picture);
    EXPECT_EQ(Tabs(), (QStringList{"Standard", "Additional"}));
    // The existing registration keeps its page.
    for (TComponentcreator* c : FPm->Creators()) {
        if (c->ComponentClass == TButton::StaticClass()) {
            EXPECT_EQ(c->PageName, QStringLiteral("Standard"));
        }
    }
}

TEST_F(ProjectManagerTest, NewEntryShowsAtTheNextRefresh)
{
    Open();
    auto glyph = Glyph(24, 24);
    // The new class lands on the existing Standard tab, but the buttons shown stay as they were
    // until RefreshPalette.
    ASSERT_TRUE(FPm->RegisterComponentClass(TForm::StaticClass(), QStringLiteral("standard"), glyph.get()));
    EXPECT_EQ(Places(), StandardPlaces());
    FPm->RefreshPalette();
    std::vector<TButtonPlace> expected = StandardPlaces();
    // After the refresh, tag 14 follows the thirteen Standard buttons at 10 + 28 x 13 = 374, and
    // the strip grows to 402.
    expected.push_back({10 + 28 * 13, 14});
    EXPECT_EQ(Places(), expected);
    EXPECT_EQ(FPm->pComponntsButton->width(), 10 + 28 * 14);
}

// ---------------------------------------------------------------- arming

constexpr int kCursor = -1;

struct ArmCase {
    const char* Name;
    std::vector<int> Clicks;  // tags of component buttons, kCursor for sbCursor
    // Returns the class expected to be armed, looked up when the test runs.
    const TClassInfo* (*Armed)();
    std::vector<int> Down;
    bool CursorDown;
};
void PrintTo(const ArmCase& c, std::ostream* os) { *os << c.Name; }

// Stands for no armed class in the table.
const TClassInfo* NoClass() { return nullptr; }

class ProjectManagerArming : public ProjectManagerTest, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(ProjectManagerArming, ClicksArmAndDisarm)
{
    const ArmCase& c = GetParam();
    Open();
    // Clicks are replayed in order, either on the cursor button or on the component button with
    // the tag.
    for (int tag : c.Clicks) {
        if (tag == kCursor)
            QTest::mouseClick(FPm->sbCursor, Qt::LeftButton);
        else
            ClickButton(tag);
    }
    EXPECT_EQ(FPm->SelectedClass(), c.Armed());
    EXPECT_EQ(DownTags(), c.Down);
    EXPECT_EQ(FPm->sbCursor->isChecked(), c.CursorDown);
}

// Clicking an armed button again pops it up yet leaves its class armed; the cursor button disarms,
// and clicked alone it toggles up and, a second time, down again.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectManagerArming,
    ::testing::Values(ArmCase{"NothingClicked", {}, &NoClass, {}, true},
                      ArmCase{"OneButton", {5}, &TButton::StaticClass, {5}, false},
                      ArmCase{"SecondButtonRearms", {5, 2}, &TLabel::StaticClass, {2}, false},
                      ArmCase{"SameButtonTwiceStaysArmedAllUp", {5, 5}, &TButton::StaticClass, {}, false},
                      ArmCase{"CursorDisarms", {5, kCursor}, &NoClass, {}, true},
                      ArmCase{"CursorAloneToggles", {kCursor}, &NoClass, {}, false},
                      ArmCase{"CursorTwiceTogglesBack", {kCursor, kCursor}, &NoClass, {}, true}),
    [](const ::testing::TestParamInfo<ArmCase>& info) { return std::string(info.param.Name); });

TEST_F(ProjectManagerTest, TakingTwiceGivesTheClassThenNil)
{
    Open();
    // Tag 3 arms TEdit.
    ClickButton(3);
    // Taking returns the armed class and disarms, so no button stays down and the cursor button
    // goes down; a second take returns null.
    EXPECT_EQ(FPm->TakeSelectedClass(), TEdit::StaticClass());
    EXPECT_TRUE(FPm->sbCursor->isChecked());
    EXPECT_EQ(DownTags(), std::vector<int>());
    EXPECT_EQ(FPm->TakeSelectedClass(), nullptr);
    EXPECT_TRUE(FPm->sbCursor->isChecked());
}

TEST_F(ProjectManagerTest, ArmingSurvivesAPageSwitch)
{
    Open();
    ClickButton(2);
    ClickTab(QStringLiteral("Additional"));
    // The other page's buttons show, none of them down, yet the class from the first page stays
    // armed and the cursor button stays up.
    EXPECT_EQ(FPm->SelectedClass(), TLabel::StaticClass());
    EXPECT_EQ(DownTags(), std::vector<int>());
    EXPECT_FALSE(FPm->sbCursor->isChecked());
    EXPECT_EQ(FPm->TakeSelectedClass(), TLabel::StaticClass());
}

TEST_F(ProjectManagerTest, ClickOnTheSurfaceCreatesTheClassArmedOnAnotherPage)
{
    Open();
    // TLabel is armed on the Standard page, and the Additional page is shown before the designer
    // is clicked.
    ClickButton(2);
    ClickTab(QStringLiteral("Additional"));
    fDesigner->Widget()->activateWindow();
    QWidget* surface = HandleOf(fDesigner);
    ASSERT_NE(surface, nullptr);
    // Clicking the design surface at 40, 40 places a TLabel and then disarms, the cursor button
    // going down again.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 40));
    bool labelPlaced = false;
    // labelPlaced becomes true once any component is a TLabel.
    for (TComponent* c : fDesigner->ComponentList())
        labelPlaced = labelPlaced || c->ClassInfo() == TLabel::StaticClass();
    EXPECT_TRUE(labelPlaced);
    EXPECT_EQ(FPm->SelectedClass(), nullptr);
    EXPECT_TRUE(FPm->sbCursor->isChecked());
}

TEST_F(ProjectManagerTest, PaletteAnswersWhileAControlIsSelected)
{
    // The stretch handle holds the mouse while it frames a control; the
    // palette in the other window must still take the click.
    Open();
    TControl* placed = fDesigner->CreateComponentAt(TButton::StaticClass(), 16, 16);
    ASSERT_NE(placed, nullptr);
    // Detach then Attach leaves the handles framing the button, the state in which the palette
    // must still answer.
    fDesigner->FHandles->Detach();
    fDesigner->FHandles->Attach(placed);
    ClickButton(2);
    EXPECT_EQ(FPm->SelectedClass(), TLabel::StaticClass());
    EXPECT_EQ(DownTags(), std::vector<int>{2});
}

TEST_F(ProjectManagerTest, SenderThatIsNoComponentButtonIsRefused)
{
    Open();
    // The sender must be a component button; the cursor button is refused with Exception and
    // nothing is armed.
    EXPECT_THROW(FPm->ComponentButtonClick(FPm->sbCursor), Exception);
    EXPECT_EQ(FPm->SelectedClass(), nullptr);
}

TEST_F(ProjectManagerTest, NarrowWindowScrollsTheStrip)
{
    Open();
    // The strip scrolls inside PageScroller1.
    auto* scroller = FPm->PageScroller1;
    EXPECT_EQ(scroller->widget(), FPm->pComponntsButton);
    // 125 wide: the strip of thirteen buttons does not fit, the last button
    // is reached by scrolling.
    EXPECT_LT(scroller->width(), FPm->pComponntsButton->width());
    TComponentButton* last = ButtonWithTag(12);
    ASSERT_NE(last, nullptr);
    // Scrolling to the last button, tag 12, moves the horizontal bar away from 0.
    scroller->ensureWidgetVisible(last, 0, 0);
    EXPECT_GT(scroller->horizontalScrollBar()->value(), 0);
}

}  // namespace

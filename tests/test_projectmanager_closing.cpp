// Closing the main window of the running program: the message loop ends
// and every window's settings are written, whatever order the toolkit
// visits the other windows in.
#include "testutil.h"

#include "app/UnProgectManager.h"
#include "app/startup.h"
#include "designer/UnDesugner.h"
#include "inspector/UnObjectInspector.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

struct TRun {
    bool Stuck = false;
    bool Closed = false;
    bool OthersShown = false;
};

// Runs the program's main window as main() does and closes it through its
// window, as the title-bar button and Alt+F4 do, after `delay` ms.
TRun RunAndClose(int delay)
{
    TRun run;
    run.Stuck = LoopStuck(
        5000, delay,
        [&] {
            if (!fUnProjectManager || !fUnProjectManager->windowHandle())
                return;
            run.OthersShown = fUnObjectInspector && fUnObjectInspector->isVisible() && fDesigner &&
                              fDesigner->Widget()->isVisible();
            run.Closed = fUnProjectManager->windowHandle()->close();
        },
        [] { RunMainWindow(*Application); });
    return run;
}

}  // namespace

TEST(ClosingTheMainWindow, EndsTheProgramAndWritesTheSettingsEveryTime)
{
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        TempConfig config;
        ReportedErrors().clear();
        const TRun run = RunAndClose(20 + 15 * (round % 4));
        EXPECT_FALSE(run.Stuck);
        EXPECT_TRUE(run.Closed);
        EXPECT_TRUE(run.OthersShown);
        // The main window went, and with it the two others.
        EXPECT_EQ(fUnProjectManager, nullptr);
        EXPECT_EQ(fUnObjectInspector, nullptr);
        EXPECT_EQ(fDesigner, nullptr);
        for (const char* name : {"Main/Left", "Main/Top", "Main/Width", "Main/Height", "Designer/ShowGrid",
                                 "Designer/GridWidth", "Designer/GridHeight"})
            EXPECT_TRUE(config.Value(QLatin1String(name)).isValid()) << name;
        EXPECT_EQ(ReportedErrors(), QStringList());
    }
}

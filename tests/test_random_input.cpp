// Random user input through the running windows, checked after every
// action (see tests/random/RandomInput.h). ctest runs a short sweep over a
// few fixed seeds; FD_RANDOM_SEEDS and FD_RANDOM_ACTIONS make it a long
// run (scripts/random-input.sh).
#include "testutil.h"

#include "random/RandomInput.h"

#include <cstdio>

TEST(RandomInput, Sweep)
{
    const TRandomOptions base = TRandomOptions::FromEnvironment();
    for (std::uint64_t seed : TRandomOptions::SeedsFromEnvironment({1, 2, 3, 4})) {
        TempConfig config;
        TRandomOptions options = base;
        options.Seed = seed;
        TRandomSession session(options);
        const QString report = session.Run();
        std::fprintf(stderr, "random input: seed %llu, %d actions%s\n", static_cast<unsigned long long>(seed),
                     session.ActionsRun(), report.isEmpty() ? ", every check held" : "");
        if (options.Verbose)
            std::fprintf(stderr, "%s\n", qPrintable(session.Statistics().join(u'\n')));
        EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    }
}

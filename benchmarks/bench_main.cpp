// Runs the benchmarks inside a headless application, as the tests do.
#include "platform/forms.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TQtApplication qtApp(argc, argv);
    TApplication app;
    app.OnException = [](TObject*, const Exception&) {};
    app.ModalRunner = [](QWidget*) { return 2; };
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

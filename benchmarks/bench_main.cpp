// Runs the benchmarks inside a headless application, as the tests do.
// With --fresh-process every benchmark the filter selects runs in a process
// of its own: what one leaves in the program (its heap, Qt's caches) then
// cannot slow or speed up the next, and a figure taken alone and in the
// suite agree.
#include "platform/forms.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr char kFreshProcess[] = "--fresh-process";

// The output of this program run again with args, or nothing when it fails.
QByteArray RunSelf(const QString& program, const QStringList& args, bool forward)
{
    QProcess child;
    child.setProcessChannelMode(forward ? QProcess::ForwardedChannels : QProcess::ForwardedErrorChannel);
    child.start(program, args);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return {};
    return forward ? QByteArray("ok") : child.readAllStandardOutput();
}

int RunEachInItsOwnProcess(int argc, char** argv)
{
    const QString program = QString::fromLocal8Bit(argv[0]);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) != kFreshProcess)
            args << QString::fromLocal8Bit(argv[i]);
    const QByteArray names = RunSelf(program, args + QStringList{QStringLiteral("--benchmark_list_tests=true")}, false);
    int failed = 0;
    for (const QByteArray& name : names.split('\n')) {
        if (name.trimmed().isEmpty())
            continue;
        // The filter is a regular expression; benchmark names hold none of
        // its special characters.
        QStringList one = args;
        one << QStringLiteral("--benchmark_filter=^%1$").arg(QString::fromLocal8Bit(name.trimmed()));
        std::fflush(stdout);
        if (RunSelf(program, one, true).isEmpty())
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == kFreshProcess)
            return RunEachInItsOwnProcess(argc, argv);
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

// Resident memory at start-up: the form designer showing its three windows
// against a bare Qt program showing three plain windows of the same sizes
// (the floor: Qt, the platform plugin, the fonts). Each runs in a process
// of its own, started by this tool, and is read once its resident size has
// stayed the same for a second. Prints both in KiB and their ratio.
//
//   startup_memory [path/to/formdesigner]
//   startup_memory --bare          the bare program itself
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// VmRSS of a process in KiB, 0 when it cannot be read.
long ResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Starts the program and reads its resident size once it settled: the
// same for a second (checked every 100 ms), at most 20 seconds.
long SettledResidentKiB(const QString& program, const QStringList& args, const QString& configDir)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, args);
    if (!child.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 0;
    }
    long last = 0;
    int steady = 0;
    QElapsedTimer clock;
    clock.start();
    while (steady < 10 && clock.elapsed() < 20000 && child.state() == QProcess::Running) {
        QThread::msleep(100);
        const long now = ResidentKiB(child.processId());
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    child.kill();
    child.waitForFinished();
    return last;
}

// Three plain windows where the program shows its own: the project manager,
// the object inspector and the designer, at their first-run places.
int RunBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget manager, inspector, designer;
    manager.setGeometry(0, 0, 125, 640);
    inspector.setGeometry(0, 0, 250, 400);
    designer.setGeometry(250, 150, 661, 494);
    for (QWidget* w : {&manager, &inspector, &designer})
        w->show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--bare")
            return RunBare(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString program = args.size() > 1 ? args[1] : QCoreApplication::applicationDirPath() + QStringLiteral("/../formdesigner");
    QTemporaryDir config;
    const long bare = SettledResidentKiB(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, config.path());
    const long designer = SettledResidentKiB(program, {}, config.path());
    std::printf("bare Qt, three windows: %ld KiB\n", bare);
    std::printf("formdesigner:           %ld KiB\n", designer);
    std::printf("ratio:                  %.3f\n", bare > 0 ? double(designer) / double(bare) : 0.0);
    return bare > 0 && designer > 0 ? 0 : 1;
}

/*
 * Sets up the whole test program: an offscreen Qt application, a temporary settings folder reached
 * through XDG_CONFIG_HOME, and a TApplication whose exception and modal-dialog hooks record into
 * process-wide lists. Tests read those lists through ReportedErrors and ModalDialogs and clear
 * them themselves. TempConfig points XDG_CONFIG_HOME at a folder of its own for one test and
 * restores the variable on destruction. LoopStuck runs an event loop under a watchdog timer.
 */
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

// FHadOld is taken before the variable is overwritten, so the destructor can tell an unset
// variable from an empty one.
TempConfig::TempConfig() : FHadOld(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    FOld = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit());
}

TempConfig::~TempConfig()
{
    if (FHadOld)
        qputenv("XDG_CONFIG_HOME", FOld);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TempConfig::IniPath() const { return QDir(FDir.path()).filePath(QStringLiteral("UnObjectInspectorIni.ini")); }

QString TempConfig::Read() const
{
    QFile f(IniPath());
    // A missing or unreadable file reads as an empty string, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void TempConfig::Write(const QByteArray& text) const
{
    QFile f(IniPath());
    // A short write counts as a failure too; ADD_FAILURE marks the test failed but lets it go on.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        ADD_FAILURE() << "cannot write " << IniPath().toStdString();
}

QVariant TempConfig::Value(const QString& key) const { return QSettings(IniPath(), QSettings::IniFormat).value(key); }

void TempConfig::SetValue(const QString& key, const QVariant& value) const
{
    QSettings settings(IniPath(), QSettings::IniFormat);
    settings.setValue(key, value);
    // sync writes the value to the file at once, so a second reader opened right after sees it.
    settings.sync();
}

// Returns true when loop() had to be ended by the watchdog after limitMs, which exits the loop
// with code 1. Example: LoopStuck(3000, 0, quit, exec) queues quit for the first pass of the loop
// and returns false if exec returns within 3 s.
bool LoopStuck(int limitMs, int delayMs, const std::function<void()>& action, const std::function<void()>& loop)
{
    bool stuck = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(limitMs);
    // The single shot only fires while an event loop runs, so action runs inside loop() and not
    // before it.
    QTimer::singleShot(delayMs, qApp, action);
    loop();
    // Stopping the watchdog keeps a late timeout from exiting some later loop.
    watchdog.stop();
    return stuck;
}

QStringList& ReportedErrors()
{
    static QStringList errors;
    return errors;
}

QList<QWidget*>& ModalDialogs()
{
    static QList<QWidget*> dialogs;
    return dialogs;
}

int main(int argc, char** argv)
{
    // Set before TQtApplication is constructed, so the offscreen platform is the one loaded.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test gets its own settings folder; nothing touches the user's.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TQtApplication qtApp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app;
    // Errors are recorded rather than shown, so tests can compare the messages.
    app.OnException = [](TObject*, const Exception& e) { ReportedErrors() << e.Message(); };
    // No test ever waits on a modal loop: an unscripted dialog is cancelled.
    app.ModalRunner = [](QWidget* dialog) {
        ModalDialogs() << dialog;
        return 2;
    };
    return RUN_ALL_TESTS();
}

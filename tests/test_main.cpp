#include "testutil.h"

#include <QDir>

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test gets its own settings folder; nothing touches the user's.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TQtApplication qtApp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app;
    app.OnException = [](TObject*, const Exception& e) { ReportedErrors() << e.Message(); };
    // No test ever waits on a modal loop: an unscripted dialog is cancelled.
    app.ModalRunner = [](QWidget* dialog) {
        ModalDialogs() << dialog;
        return 2;
    };
    return RUN_ALL_TESTS();
}

#include "app/startup.h"

#include "app/UnAppDialogs.h"
#include "app/UnDesignDocument.h"
#include "app/UnProgectManager.h"
#include "platform/forms.h"
#include "platform/icons.h"
#include "platform/registry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QIcon>
#include <QTimer>
#include <QSocketNotifier>
#include <memory>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The self-pipe: a signal handler may only write a byte; the message loop
// reads it and closes the project manager like the user would.
int gSignalPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

void SetSignalHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Every window writes its settings to the one store as it goes: when the
// store cannot be written, each would say so. The user hears once, at the
// end, which file it is and why.
void DestroySavingSettings(TApplication& app, TfUnProjectManager* projectManager)
{
    bool failed = false;
    const TExceptionEvent old = app.OnException;
    app.OnException = [&](TObject* sender, const Exception& e) {
        if (dynamic_cast<const ERegistryException*>(&e)) {
            failed = true;
            return;
        }
        if (old)
            old(sender, e);
        else
            app.ShowException(e);
    };
    delete projectManager;
    app.OnException = old;
    if (failed)
        app.MessageBox(SettingsNotSavedText(TRegIniFile(kSettingsKey).FileName()), app.Title);
}

}  // namespace

QString SettingsNotSavedText(const QString& fileName)
{
    const QFileInfo file(fileName);
    // The nearest folder on the way that exists says why the file cannot be
    // there.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    QString reason;
    if (file.exists() && !file.isFile())
        reason = QCoreApplication::translate("main", "it is not a file");
    else if (file.exists() && !file.isWritable())
        reason = QCoreApplication::translate("main", "the file is read-only");
    else if (!folder.isDir())
        reason = QCoreApplication::translate("main", "\"%1\" is not a folder").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (!folder.isWritable())
        reason = QCoreApplication::translate("main", "the folder \"%1\" is not writable").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else
        reason = QCoreApplication::translate("main", "it cannot be written");
    return QCoreApplication::translate("main", "The settings could not be saved to \"%1\": %2.\nThe windows will open where they did before.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

QIcon ProgramIcon()
{
    // Its own pictures: asking the icon theme would load the theme's index
    // at start-up (75 KiB) for the copy of them the program installed.
    return BundledIcon(QStringLiteral("formdesigner"));
}

QTranslator* LoadTranslations(QCoreApplication& app)
{
    // Qt's own texts (the standard dialogs' buttons and questions) in the
    // user's language.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

int RunFormDesigner(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("formdesigner"));
    QCoreApplication::setApplicationVersion(ProgramVersion());
    // Every window shows the program's icon; the desktop file of the same
    // name ties the running program to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("formdesigner"));
    QApplication::setWindowIcon(ProgramIcon());
    LoadTranslations(qtApp);
    TApplication app;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Form designer: a visual form designer for the Linux desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QCoreApplication::translate("main", "A design file (.fdesign) to open."),
                                 QStringLiteral("[file]"));
    parser.process(qtApp);
    const QStringList files = parser.positionalArguments();
    RunMainWindow(app, files.isEmpty() ? QString() : files.first());
    return 0;
}

void RunMainWindow(TApplication& app, const QString& designFile)
{
    bool quitRequested = false;
    TfUnProjectManager* projectManager = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, qApp, [&] {
            char buffer[64];
            while (::read(gSignalPipe[0], buffer, sizeof buffer) > 0) {
            }
            quitRequested = true;
            if (projectManager) {
                // Asked to end: no question the user is not there to answer.
                if (projectManager->FDocument)
                    projectManager->FDocument->FAskOnClose = false;
                projectManager->close();
            }
            // Also ends a dialog's loop that may be running.
            app.Terminate();
        });
        SetSignalHandler(SIGINT, OnTerminationSignal);
        SetSignalHandler(SIGTERM, OnTerminationSignal);
    }

    projectManager = new TfUnProjectManager;
    QObject::connect(projectManager, &TfUnProjectManager::Closed, qApp, [&app] { app.Terminate(); });
    if (!quitRequested) {
        if (!designFile.isEmpty())
            QTimer::singleShot(0, projectManager, [projectManager, designFile] {
                if (projectManager->FDocument)
                    Guard([&] { projectManager->FDocument->Open(designFile); });
            });
        // The message loop shows the main window as it starts.
        projectManager->show();
        app.Run();
    }
    // Destroying the window saves its placement and frees the designer and
    // the inspector, each of which writes its settings.
    DestroySavingSettings(app, projectManager);
    projectManager = nullptr;

    if (notifier) {
        SetSignalHandler(SIGINT, SIG_DFL);
        SetSignalHandler(SIGTERM, SIG_DFL);
        notifier.reset();
        ::close(gSignalPipe[0]);
        ::close(gSignalPipe[1]);
        gSignalPipe[0] = gSignalPipe[1] = -1;
    }
}

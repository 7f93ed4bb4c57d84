#include "app/startup.h"

#include "app/UnDesignDocument.h"
#include "app/UnProgectManager.h"
#include "platform/forms.h"
#include "platform/icons.h"

#include <QCommandLineParser>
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

}  // namespace

int RunFormDesigner(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    // Every window shows the program's icon; the desktop file of the same
    // name ties the running program to its menu entry.
    QApplication::setWindowIcon(ThemeIcon(QStringLiteral("formdesigner")));
    QGuiApplication::setDesktopFileName(QStringLiteral("formdesigner"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Form designer"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A design file (.fdesign) to open."),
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
    // the inspector.
    delete projectManager;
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

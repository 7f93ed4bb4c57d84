/*
 * Starts, once per process, a headless Qt application with its own temporary settings folder, and
 * the platform's application object with errors dropped and modal dialogs answered;
 * FuzzProjectManager builds and shows the windows at its first call and returns that same object
 * afterwards.
 */
#include "fuzz_common.h"

#include "app/UnProgectManager.h"
#include "platform/forms.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace {
// Never deleted, so the folder stays for the process's whole life.
QTemporaryDir* gConfig = nullptr;
QByteArray gConfigPath;
}  // namespace

void FuzzStartApplication()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    gConfig = new QTemporaryDir;
    gConfigPath = gConfig->path().toLocal8Bit();
    qputenv("XDG_CONFIG_HOME", gConfigPath);
    // Static: Qt keeps using argc and argv after construction, so they must outlive the
    // application.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new TQtApplication(argc, argv);
    auto* app = new TApplication;
    // Bad input is reported to the user; here the report is the expected
    // outcome and is dropped. Dialogs are cancelled.
    app->OnException = [](TObject*, const Exception&) {};
    app->ModalRunner = [](QWidget*) { return 2; };
}

const char* FuzzConfigDir() { return gConfigPath.constData(); }

TfUnProjectManager* FuzzProjectManager()
{
    static TfUnProjectManager* pm = [] {
        auto* manager = new TfUnProjectManager;
        manager->show();
        return manager;
    }();
    return pm;
}

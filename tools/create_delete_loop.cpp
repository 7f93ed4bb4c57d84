// Creates and deletes a control on the design surface the way a user does
// (palette button, press on the surface, Edit > Delete), over and over, and
// prints the resident size and the heap in use (KiB) now and then: a tool
// for looking for memory that a create/delete cycle keeps. "--cycles N"
// (default 750), "--class NAME" (default TButton), "--pixmap-cache KIB" (the
// style's pixmap cache limit, Qt's default when not given), "--no-teardown"
// (ends at once after the cycles, so that a heap profiler lists what is
// still held as leaked), "--keep" (places without deleting, each control
// moved aside for the next: with --no-teardown a heap profiler then lists
// what the placed controls hold).
#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"

#include <QFile>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTabBar>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace {

long ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void Press(QWidget* surface, const QPoint& p, QEvent::Type type)
{
    QMouseEvent e(type, p, surface->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &e);
}

}  // namespace

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QStringList args = QCoreApplication::arguments();
    int cycles = 750;
    QString className = QStringLiteral("TButton");
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--cycles"))
            cycles = args[i + 1].toInt();
        if (args[i] == QLatin1String("--class"))
            className = args[i + 1];
        if (args[i] == QLatin1String("--pixmap-cache"))
            QPixmapCache::setCacheLimit(args[i + 1].toInt());
    }

    auto* pm = new TfUnProjectManager;
    pm->show();
    QCoreApplication::processEvents();
    TComponentButton* button = nullptr;
    for (int page = 0; page < pm->tcPalette->count() && !button; ++page) {
        pm->tcPalette->setCurrentIndex(page);
        for (TComponentButton* b : pm->ComponentButtons())
            if (pm->Creators()[size_t(b->Tag)]->ComponentClass->ClassName == className)
                button = b;
    }
    const bool keep = args.contains(QLatin1String("--keep"));
    if (!button) {
        std::fprintf(stderr, "no palette button for %s\n", qPrintable(className));
        return 1;
    }
    // Kept controls lie at the top-left; the next is placed far from them.
    const QPoint at = keep ? QPoint(600, 400) : QPoint(40, 40);
    if (keep)
        fDesigner->SetBounds(0, 0, 760, 560);
    QWidget* surface = fDesigner->ClientWidget();
    fDesigner->Widget()->activateWindow();
    QApplication::setActiveWindow(fDesigner->Widget());
    QCoreApplication::processEvents();

    for (int i = 1; i <= cycles; ++i) {
        button->click();
        Press(surface, at, QEvent::MouseButtonPress);
        Press(surface, at, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
        if (!fDesigner->FHandles->Attached()) {
            std::fprintf(stderr, "cycle %d: nothing placed\n", i);
            return 1;
        }
        if (keep) {
            TControl* placed = fDesigner->FHandles->GetChild(0);
            placed->SetBounds(8 * (i % 60), 8 * (i / 60), placed->Width(), placed->Height());
        } else {
            pm->aDelete->trigger();
        }
        QCoreApplication::processEvents();
        if (i % 50 == 0 || i == 1)
            std::printf("%d %ld %zu\n", i, ResidentKiB(), mallinfo2().uordblks / 1024);
        std::fflush(stdout);
    }
    if (args.contains(QLatin1String("--no-teardown")))
        std::_Exit(0);
    delete pm;
    return 0;
}

// Takes the inspector's pictures for the documentation: the properties of
// a selected button, an open drop-down list and an open set list. Runs the
// program's windows, places the controls as the designer does and saves
// each picture of the inspector window to the folder given (default docs).
#include "app/UnProgectManager.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "inspector/UnInspectorWidgets.h"
#include "inspector/UnObjectInspector.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/extctrls.h"
#include "platform/stdctrls.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The inspector's controls, found by their object names as a user's tools
// (and the tests) find them.
template <class T>
T* Part(const TfUnObjectInspector* oi, const char* name)
{
    return oi->findChild<T*>(QString::fromLatin1(name));
}

void Settle(int ms = 300) { QTest::qWait(ms); }

void Save(QWidget* w, const QString& dir, const char* name)
{
    w->grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
}

void ClickRow(TfUnObjectInspector* oi, const char* prop)
{
    const int y = oi->FindProp(QString::fromLatin1(prop))->Top + 8;
    QTest::mouseClick(Part<QWidget>(oi, "pbInspector"), Qt::LeftButton, {}, QPoint(20, y));
    Settle(100);
}

}  // namespace

int main(int argc, char** argv)
{
    // The pictures are taken with the settings of a first run, and the
    // user's own settings stay as they are.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    auto* pm = new TfUnProjectManager;
    pm->show();
    Settle();
    TfUnObjectInspector* oi = fUnObjectInspector;
    oi->resize(260, 520);
    oi->raise();
    oi->activateWindow();
    Settle();

    auto* button = static_cast<TControl*>(fDesigner->CreateComponentAt(TButton::StaticClass(), 40, 40));
    fDesigner->FHandles->Attach(button);
    oi->InspectComponent(button);
    ClickRow(oi, "Caption");
    Settle();
    Save(oi, dir, "inspector-button.png");

    auto* panel = static_cast<TControl*>(fDesigner->CreateComponentAt(TPanel::StaticClass(), 40, 120));
    fDesigner->FHandles->Detach();
    fDesigner->FHandles->Attach(panel);
    oi->InspectComponent(panel);
    oi->activateWindow();
    Settle();
    ClickRow(oi, "Align");
    QTest::mouseClick(Part<QWidget>(oi, "sbDown"), Qt::LeftButton);
    Settle();
    Save(oi, dir, "inspector-dropdown.png");

    QTest::mouseClick(Part<QWidget>(oi, "sbDown"), Qt::LeftButton);
    ClickRow(oi, "Anchors");
    QTest::mouseClick(Part<QWidget>(oi, "spPlus"), Qt::LeftButton);
    Settle();
    Save(oi, dir, "inspector-set-list.png");

    QTest::mouseClick(Part<QWidget>(oi, "sbMinus"), Qt::LeftButton);
    Part<QTabBar>(oi, "tcPages")->setCurrentIndex(1);
    Settle(100);
    QTest::mouseClick(Part<QWidget>(oi, "pbInspector"), Qt::LeftButton, {}, QPoint(30, 16 * 1 + 5));
    Settle();
    Save(oi, dir, "inspector-events.png");

    delete pm;
    return 0;
}

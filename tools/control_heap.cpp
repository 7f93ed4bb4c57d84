// Makes N controls of one palette class on the designer as the component
// library makes them (owned by the form, named, put on it), or with --bare
// N of the plain Qt widgets a bare program would place, shown on a window
// of the designer's size, font and colours; then ends at once without
// freeing them, so that a heap profiler lists what they hold:
//   heaptrack --record-only build/tools/control_heap --class TButton --count 500
//   heaptrack --record-only build/tools/control_heap --class TButton --count 500 --bare
#include "app/UnProgectManager.h"
#include "benchmarks/barewidgets.h"
#include "designer/UnDesugner.h"

#include <QPixmapCache>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

QPoint CellOf(int i) { return QPoint(8 * (i % 60), 8 * (i / 60)); }

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QStringList args = QCoreApplication::arguments();
    int count = 500;
    QString className = QStringLiteral("TButton");
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--count"))
            count = args[i + 1].toInt();
        if (args[i] == QLatin1String("--class"))
            className = args[i + 1];
    }
    const bool bare = args.contains(QLatin1String("--bare"));

    auto* pm = new TfUnProjectManager;
    pm->show();
    fDesigner->SetBounds(0, 0, 1300, 1300);
    Settle();
    int kind = -1;
    const auto& creators = pm->Creators();
    for (size_t k = 0; k < creators.size(); ++k)
        if (creators[k]->ComponentClass->ClassName == className)
            kind = int(k);
    if (kind < 0) {
        std::fprintf(stderr, "no palette class %s\n", qPrintable(className));
        return 1;
    }
    const TClassInfo* cls = creators[size_t(kind)]->ComponentClass;
    auto makeOwn = [&](int i) {
        TComponent* created = cls->Create(fDesigner);
        created->SetName(UniqueComponentName(created->ClassName(), fDesigner));
        auto* control = dynamic_cast<TControl*>(created);
        if (control) {
            control->SetLeft(CellOf(i).x());
            control->SetTop(CellOf(i).y());
            control->SetParent(fDesigner);
        }
        return control;
    };
    // The size of the class's control, for the bare widgets.
    QSize size(100, 25);
    if (TControl* first = makeOwn(0)) {
        size = first->BoundsRect().size();
        delete first;
    }
    QWidget window;
    window.setFont(fDesigner->Font()->ToQFont());
    window.setPalette(fDesigner->Widget()->palette());
    window.resize(1300, 1300);
    if (bare) {
        window.show();
        // The first of a kind sets up what every later one shares.
        delete MakeBareWidget(kind, &window);
    }
    Settle();
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < count; ++i) {
        if (bare) {
            QWidget* w = MakeBareWidget(kind, &window);
            w->setGeometry(QRect(CellOf(i), size));
            w->show();
        } else {
            makeOwn(i);
        }
    }
    Settle();
    // The pictures the style keeps are shared by the program and limited
    // in size: not the widgets' own.
    QPixmapCache::clear();
    std::printf("%s %s: %.0f bytes each\n", bare ? "bare" : "own", qPrintable(className),
                double(mallinfo2().uordblks - before) / count);
    std::fflush(stdout);
    std::_Exit(0);
}

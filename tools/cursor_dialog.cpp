// Opens the cursor editor's dialog on a cursor value, to see it as a person
// sees it. "--value N" opens it on the cursor N (default crHandPoint),
// "--colorbox" opens the colour box's list, "--seconds N" closes it after N
// seconds. On OK the chosen value is printed.
#include "editors/TunCursorEditor.h"
#include "editors/UnCursorEditor.h"
#include "inspector/UnPropertyDesc.h"
#include "platform/colorbox.h"
#include "platform/forms.h"

#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    const QStringList args = QCoreApplication::arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const int i = args.indexOf(QLatin1String(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };

    TUnPropertyDesc desc;
    desc.TypeName = QStringLiteral("TCursor");
    desc.PropName = QStringLiteral("Cursor");
    desc.Kind = tkInteger;
    desc.Value = option("--value", QString::number(crHandPoint));

    const int seconds = option("--seconds", QStringLiteral("0")).toInt();
    const bool openColorBox = args.contains(QLatin1String("--colorbox"));
    app.ModalRunner = [&](QWidget* dialog) {
        auto* d = static_cast<TfUnCursorEditor*>(dialog);
        if (openColorBox)
            QTimer::singleShot(300, d, [d] { d->ColorBox1->showPopup(); });
        if (seconds > 0)
            QTimer::singleShot(seconds * 1000, d, [d] { d->reject(); });
        return d->exec();
    };
    TunCursorEditor editor;
    Guard([&] { editor.Edit(&desc); });
    std::printf("%s\n", qPrintable(desc.Value));
    return 0;
}

#include "app/startup.h"

#include "platform/forms.h"

#include <QLabel>
#include <csignal>

int RunFormDesigner(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    TForm* main = nullptr;
    app.CreateForm(main);
    main->SetCaption(QStringLiteral("Project manager"));
    main->SetBounds(0, 0, 400, 120);
    app.Run();
    return 0;
}

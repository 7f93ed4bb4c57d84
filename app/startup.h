#pragma once

#include <QString>

class QCoreApplication;
class QIcon;
class QTranslator;
class TApplication;

// Runs the whole program; returns the exit code. A design file named on
// the command line is opened once the message loop runs.
int RunFormDesigner(int argc, char** argv);

// The program's part after the application objects exist: creates the main
// window, runs the message loop until the main window is closed (or the
// process is asked to terminate), then destroys the main window, which
// saves every window's settings.
// designFile, when given, is opened as soon as the loop runs; a bad file is
// reported and the program goes on with an empty design.
void RunMainWindow(TApplication& app, const QString& designFile = QString());

// The one message given at exit when the settings store could not be
// written: names the file and the reason.
QString SettingsNotSavedText(const QString& fileName);

// The icon every window of the program shows: the program's own pictures.
QIcon ProgramIcon();

// Installs Qt's own translations (qtbase_<language>.qm from Qt's
// translations folder) for the user's language, so that Qt's standard
// dialogs speak it. Returns the translator installed (owned by app), nil
// when there is none for the language.
QTranslator* LoadTranslations(QCoreApplication& app);

#pragma once

class TApplication;

// Runs the whole program; returns the exit code.
int RunFormDesigner(int argc, char** argv);

// The program's part after the application objects exist: creates the main
// window, runs the message loop until the main window is closed (or the
// process is asked to terminate), then destroys the main window, which
// saves every window's settings.
void RunMainWindow(TApplication& app);

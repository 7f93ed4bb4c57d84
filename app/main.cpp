// The program: starts the application object, creates the main window and
// runs the message loop.
#include "app/startup.h"

int main(int argc, char** argv) { return RunFormDesigner(argc, argv); }

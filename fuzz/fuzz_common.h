// What every fuzz target needs before its first input: a headless Qt
// application, the platform's application object with errors and modal
// dialogs answered silently, and a settings folder of its own.
#pragma once

#include <cstddef>
#include <cstdint>

class TfUnProjectManager;

// Starts the application once; later calls do nothing.
void FuzzStartApplication();
// The program's windows, started (and shown) at the first call.
TfUnProjectManager* FuzzProjectManager();
// The settings folder of this process (XDG_CONFIG_HOME).
const char* FuzzConfigDir();

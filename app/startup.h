#pragma once

// Runs the whole program; returns the exit code.
int RunFormDesigner(int argc, char** argv);

#pragma once

namespace app {

// Starts the program: splash, then the main window. Returns the exit code.
int runProgram(int argc, char** argv);

} // namespace app

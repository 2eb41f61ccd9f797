// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy as a program: reads the command line, builds the application and the main window, runs the event loop.
#pragma once

namespace pictavo {

// Returns the program's exit status: 0 when the window was closed or --help or --version answered, 1 when the
// main window could not be built, 2 for a mistake on the command line.
int runPictavo(int argc, char *argv[]);

} // namespace pictavo

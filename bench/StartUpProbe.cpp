// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy itself with the first-paint probe linked in.
#include "Program.h"

int main(int argc, char *argv[])
{
    return pictavo::runPictavo(argc, argv);
}

// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry.
#include "Program.h"

int main(int argc, char *argv[])
{
    return pictavo::runPictavo(argc, argv);
}

// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the toy's application from its command line and prints, one a line, the arguments the application left
// over: those it did not take as its own.
#include "PictavoApplication.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    const PictavoApplication application(argc, argv);
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    return 0;
}

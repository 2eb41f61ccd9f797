// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program: Qt on two offscreen screens (device pixel ratio 1 and 2), Google Benchmark's command
// line, and the table of targets as its report.
#include "TargetTable.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The offscreen platform gives its windows ratio 1 whatever the screen says; Qt's own per-screen scaling
    // gives the second screen's windows ratio 2, with a backing store at twice the resolution.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PICTAVO_BENCH_SCREENS);
    qputenv("QT_SCREEN_SCALE_FACTORS", "ratio-1=1;ratio-2=2");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TargetTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}

// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real program against an empty Qt window: each repetition runs a probe program once and takes
// the time and peak memory it reports.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <optional>

namespace {

struct ProbeReport
{
    double firstPaintMilliseconds = 0;
    double peakKibibytes = 0;
};

// Runs one probe to its end and returns its figures, or nothing when any step fails, so a broken
// run can never pass as a fast one.
std::optional<ProbeReport> runProbe(const QString &program)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    // Keeps what the probe writes to standard error, such as Qt warnings, out of the text parsed
    // below.
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, {});
    // The wait gives up after 30 seconds. The exit code means something only after a normal exit,
    // so the status is tested first.
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    // "first-paint-ms <milliseconds> peak-kib <kibibytes>"
    const QList<QByteArray> fields = probe.readAllStandardOutput().simplified().split(' ');
    // Both labels count as fields: "first-paint-ms 120.5 peak-kib 30000" puts the values at 1 and
    // 3. Anything more on standard output makes the report unusable.
    if (fields.size() != 4 || fields[0] != "first-paint-ms" || fields[2] != "peak-kib")
        return std::nullopt;
    bool timeRead = false;
    bool memoryRead = false;
    ProbeReport report{fields[1].toDouble(&timeRead), fields[3].toDouble(&memoryRead)};
    if (!timeRead || !memoryRead)
        return std::nullopt;
    return report;
}

void StartUp(benchmark::State &state, const char *program)
{
    for (auto _ : state) {
        const auto report = runProbe(QString::fromLatin1(program));
        if (!report) {
            state.SkipWithError("the probe program did not report its first paint");
            return;
        }
        // Manual time is given in seconds, so 150 ms is passed as 0.15.
        state.SetIterationTime(report->firstPaintMilliseconds / 1000);
        state.counters["peak_kib"] = report->peakKibibytes;
    }
}

} // namespace

// One iteration per repetition yields 11 separate values. The captured name makes this
// "StartUp/pictavo", the key startUpRow looks up.
BENCHMARK_CAPTURE(StartUp, pictavo, "pictavo-startup-probe")
    ->UseManualTime()->Iterations(1)->Repetitions(11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, empty_window, "empty-window-startup-probe")
    ->UseManualTime()->Iterations(1)->Repetitions(11)->Unit(benchmark::kMillisecond);

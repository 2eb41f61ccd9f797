// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The targets the toy is held to, checked against the medians of the repetitions Google Benchmark ran.
#include "TargetTable.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr double SpeedUpOverQSvgRenderer = 3;
constexpr double StartUpFactor = 1.5;

// Builds the key that rows() asks for, from the function and its arguments alone: "FullScene" and
// "ratio:2" give "FullScene/ratio:2". Name parts for repetitions or timing mode are left out, so
// all repetitions of a benchmark share one entry.
std::string benchmarkName(const benchmark::BenchmarkReporter::Run &run)
{
    const benchmark::BenchmarkName &name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// Takes its own copy because it sorts. An odd count gives the middle value, an even count the mean
// of the middle two: 4, 1, 3 gives 3 and 4, 1, 3, 2 gives 2.5.
std::optional<double> median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A pattern may use fewer than three numbers, as surplus printf arguments are ignored, but each
// conversion must take a double. Text beyond 127 characters is cut off.
std::string format(const char *pattern, double a, double b = 0, double c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

std::string verdict(bool met)
{
    return met ? "yes" : "NO";
}

} // namespace

bool TargetTable::ReportContext(const Context &context)
{
    // Kept from before the first benchmark, so that the load printed in Finalize is not the load
    // the benchmarks caused.
    m_loadAverage = context.cpu_info.load_avg;
    // Standard error, so that standard output holds nothing but the table.
    std::fprintf(stderr, "Running the benchmarks; the table follows when all have finished.\n");
    return true;
}

// Gathers runs by name and judges nothing yet; medians are taken in Finalize, when every
// repetition is in.
void TargetTable::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // Creates the entry even for a run that failed, which lets failure() tell an error from a
        // benchmark that was not run.
        Measurements &measurements = m_measurements[benchmarkName(run)];
        // One failed repetition rules out the whole benchmark, since successful() refuses an entry
        // with an error whatever times it also holds.
        if (run.error_occurred) {
            measurements.error = run.error_message;
            continue;
        }
        // Aggregates stand in only when the individual repetitions were not reported.
        if (run.run_type == Run::RT_Aggregate
            && (run.aggregate_name != "median" || !measurements.milliseconds.empty()))
            continue;
        // The multiplier is the number of units in a second. For microseconds the factor is 1000 /
        // 1000000, so 250 us is stored as 0.25 ms; for milliseconds it is 1.
        const double toMilliseconds = 1000 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        measurements.milliseconds.push_back(run.GetAdjustedRealTime() * toMilliseconds);
        measurements.cpuMilliseconds.push_back(run.GetAdjustedCPUTime() * toMilliseconds);
        // Benchmarks without this counter leave the list empty, and medianPeak then returns
        // nothing.
        if (const auto peak = run.counters.find("peak_kib"); peak != run.counters.end())
            measurements.peakKibibytes.push_back(peak->second.value);
    }
}

// Null stands for both a missing entry and a failed one. The result points into m_measurements and
// is not owned by the caller.
const TargetTable::Measurements *TargetTable::successful(const std::string &name) const
{
    const auto found = m_measurements.find(name);
    return found == m_measurements.end() || !found->second.error.empty() ? nullptr : &found->second;
}

std::optional<double> TargetTable::medianTime(const std::string &name) const
{
    const Measurements *measurements = successful(name);
    return measurements ? median(measurements->milliseconds) : std::nullopt;
}

std::optional<double> TargetTable::medianCpuTime(const std::string &name) const
{
    const Measurements *measurements = successful(name);
    return measurements ? median(measurements->cpuMilliseconds) : std::nullopt;
}

std::optional<double> TargetTable::medianPeak(const std::string &name) const
{
    const Measurements *measurements = successful(name);
    return measurements ? median(measurements->peakKibibytes) : std::nullopt;
}

// Explains a missing median, in three cases: no entry under the name, an entry with an error, or
// an entry without values of the kind asked for.
std::string TargetTable::failure(const std::string &name) const
{
    const auto found = m_measurements.find(name);
    if (found == m_measurements.end())
        return "not run (" + name + ")";
    return found->second.error.empty() ? "no measurement (" + name + ")" : "error: " + found->second.error;
}

// Without a limit the time is shown but not judged. With one, a missing measurement counts as not
// met, so a skipped benchmark cannot look like a success.
TargetTable::Row TargetTable::timeRow(const std::string &target, const std::string &name,
                                      std::optional<double> limit) const
{
    const std::string limitText = limit ? format("<= %g ms", *limit) : "-";
    const auto time = medianTime(name);
    if (!time)
        return {target, failure(name), limitText, limit ? "NO" : "-"};
    // Processor time of all the program's threads beside the wall time: less of it than wall time is time other
    // programs took on a busy machine; more is Qt's helper threads at work.
    return {target, format("%.3f ms (cpu %.3f ms)", *time, medianCpuTime(name).value_or(0)), limitText,
            limit ? verdict(*time <= *limit) : "-"};
}

// The speed-up is their time over ours: 2 ms against 7 ms is 3.5x and meets the limit of 3.
TargetTable::Row TargetTable::speedUpRow(const std::string &target, const std::string &ours,
                                         const std::string &theirs) const
{
    const std::string limitText = format(">= %gx", SpeedUpOverQSvgRenderer);
    const auto oursTime = medianTime(ours);
    const auto theirsTime = medianTime(theirs);
    // Names one benchmark only; when both are missing it is ours.
    if (!oursTime || !theirsTime)
        return {target, failure(oursTime ? theirs : ours), limitText, "NO"};
    const double speedUp = *theirsTime / *oursTime;
    return {target, format("%.1fx (%.3f vs %.3f ms)", speedUp, *oursTime, *theirsTime), limitText,
            verdict(speedUp >= SpeedUpOverQSvgRenderer)};
}

// The member pointer picks time or peak memory for both programs alike. The scale changes only the
// figures shown: 1.0 / 1024 turns 61440 KiB into 60.0 MiB.
TargetTable::Row TargetTable::startUpRow(const std::string &target, Median median, const char *pattern,
                                         double scale) const
{
    const std::string limitText = format("<= %gx", StartUpFactor);
    const auto ours = (this->*median)("StartUp/pictavo");
    const auto empty = (this->*median)("StartUp/empty_window");
    if (!ours || !empty)
        return {target, failure(ours ? "StartUp/empty_window" : "StartUp/pictavo"), limitText, "NO"};
    // Taken from the unscaled medians, as the unit cancels out: 150 against 120 is 1.25x, within
    // the limit of 1.5.
    const double factor = *ours / *empty;
    return {target, format(pattern, factor, *ours * scale, *empty * scale), limitText,
            verdict(factor <= StartUpFactor)};
}

// Rows print in this order. Each name must equal a key made by benchmarkName, or its row reads
// "not run".
std::vector<TargetTable::Row> TargetTable::rows() const
{
    return {
        timeRow("Load and prepare all 58 stored pictures", "LoadAllPictures", 5),
        timeRow("Read the picture value of 1,000 saved PNG files", "ReadSavedPictures", 250),
        timeRow("Gallery over 1,000 saved pictures: Ctrl+O to its first screen", "GalleryFirstScreen", 100),
        timeRow("Full scene 829 x 578, ratio 1", "FullScene/ratio:1", 8),
        timeRow("Full scene 829 x 578, ratio 2", "FullScene/ratio:2", std::nullopt),
        timeRow("Drag step of Image6 by (3, 2), ratio 1", "DragStep/ratio:1", 1),
        timeRow("Drag step of Image6 by (3, 2), ratio 2", "DragStep/ratio:2", 3),
        speedUpRow("Player vs QSvgRenderer, background + Image6, ratio 1", "ArtOurPlayer/ratio:1",
                   "ArtQSvgRenderer/ratio:1"),
        speedUpRow("Player vs QSvgRenderer, background + Image6, ratio 2", "ArtOurPlayer/ratio:2",
                   "ArtQSvgRenderer/ratio:2"),
        timeRow("Blit of the same art from a cached raster, ratio 1", "ArtCachedRasterBlit/ratio:1", std::nullopt),
        timeRow("Blit of the same art from a cached raster, ratio 2", "ArtCachedRasterBlit/ratio:2", std::nullopt),
        startUpRow("Start-up to first painted scene vs empty window", &TargetTable::medianTime,
                   "%.2fx (%.1f vs %.1f ms)", 1),
        startUpRow("Peak memory vs empty window", &TargetTable::medianPeak, "%.2fx (%.1f vs %.1f MiB)", 1.0 / 1024),
    };
}

void TargetTable::Finalize()
{
    const Row header{"target", "measured median", "limit", "met?"};
    const std::vector<Row> table = rows();
    // Starting from the titles keeps a column at least as wide as its heading. All rows are
    // measured before the first is printed.
    std::array<std::size_t, 4> widths{header.target.size(), header.measured.size(), header.limit.size(),
                                      header.met.size()};
    for (const Row &row : table) {
        widths[0] = std::max(widths[0], row.target.size());
        widths[1] = std::max(widths[1], row.measured.size());
        widths[2] = std::max(widths[2], row.limit.size());
        widths[3] = std::max(widths[3], row.met.size());
    }
    // The star in the format takes an int, hence the casts from size_t.
    const auto print = [&widths](const Row &row) {
        std::printf("| %-*s | %-*s | %-*s | %-*s |\n", int(widths[0]), row.target.c_str(), int(widths[1]),
                    row.measured.c_str(), int(widths[2]), row.limit.c_str(), int(widths[3]), row.met.c_str());
    };
    print(header);
    // Dashes of full column width, printed as an ordinary row, form the rule below the heading.
    print({std::string(widths[0], '-'), std::string(widths[1], '-'), std::string(widths[2], '-'),
           std::string(widths[3], '-')});
    for (const Row &row : table)
        print(row);
    // The list can be empty where the system offers no load average; the line is then left out.
    if (m_loadAverage.size() == 3)
        std::printf("Wall-clock medians; load average at the start: %.2f %.2f %.2f on %d processors.\n",
                    m_loadAverage[0], m_loadAverage[1], m_loadAverage[2], benchmark::CPUInfo::Get().num_cpus);
}

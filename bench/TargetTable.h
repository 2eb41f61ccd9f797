// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A benchmark reporter that prints one table: each performance target, its measured median, its limit, and
// whether it is met.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class TargetTable final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    struct Measurements
    {
        std::vector<double> milliseconds;
        std::vector<double> cpuMilliseconds;
        std::vector<double> peakKibibytes;
        std::string error;
    };
    struct Row
    {
        std::string target;
        std::string measured;
        std::string limit;
        std::string met;
    };
    using Median = std::optional<double> (TargetTable::*)(const std::string &name) const;

    // Medians of a benchmark by name ("DragStep/ratio:1"); nothing when it did not run or failed.
    std::optional<double> medianTime(const std::string &name) const;
    std::optional<double> medianCpuTime(const std::string &name) const;
    std::optional<double> medianPeak(const std::string &name) const;
    const Measurements *successful(const std::string &name) const;
    std::string failure(const std::string &name) const;

    Row timeRow(const std::string &target, const std::string &name, std::optional<double> limit) const;
    Row speedUpRow(const std::string &target, const std::string &ours, const std::string &theirs) const;
    Row startUpRow(const std::string &target, Median median, const char *pattern, double scale) const;
    std::vector<Row> rows() const;

    std::map<std::string, Measurements> m_measurements;
    std::vector<double> m_loadAverage;
};

#pragma once

// Pieces the per-variation benchmarks share: the process's resident memory and a reporter that
// keeps one family's times for a median-and-slowest summary.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace BenchSupport {

inline long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// Keeps the time per iteration of every run whose name starts with `prefix`.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(std::string prefix) : prefix_(std::move(prefix)) {}

    // Times in the runs' unit, sorted: (time, name).
    std::vector<std::pair<double, std::string>> sortedTimes() const {
        auto times = times_;
        std::sort(times.begin(), times.end());
        return times;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_name.function_name.rfind(prefix_, 0) == 0 &&
                run.run_type == Run::RT_Iteration)
                times_.emplace_back(run.GetAdjustedRealTime(), run.run_name.function_name);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::string prefix_;
    std::vector<std::pair<double, std::string>> times_;
};

} // namespace BenchSupport

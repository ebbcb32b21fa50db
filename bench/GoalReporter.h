#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quorril::bench {

/// The console table, then one line per benchmark with its time beside its goal. The figure is
/// CPU time: the work is single-threaded, and on a shared machine wall time mostly measures the
/// wait for a core. The program exits with `exitStatus()`, so that a script sees a miss.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    /// Goals in milliseconds by benchmark name (without arguments).
    explicit GoalReporter(std::map<std::string, double> goalsMs);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;
    /// 1 once a benchmark with a goal missed it or failed to run; else 0.
    int exitStatus() const { return m_missed ? 1 : 0; }

private:
    std::map<std::string, double> m_goalsMs;
    struct Result {
        std::string function;
        std::string name;
        double cpuMs;
        double wallMs;
    };
    std::vector<Result> m_results;
    bool m_missed = false;
};

} // namespace quorril::bench

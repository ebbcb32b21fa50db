#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quorril::bench {

/// The console table, then one line per benchmark with its time beside its goal. The figure is
/// CPU time: the work is single-threaded, and on a shared machine wall time mostly measures the
/// wait for a core.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    /// Goals in milliseconds by benchmark name (without arguments).
    explicit GoalReporter(std::map<std::string, double> goalsMs);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> m_goalsMs;
    struct Result {
        std::string function;
        std::string name;
        double cpuMs;
        double wallMs;
    };
    std::vector<Result> m_results;
};

} // namespace quorril::bench

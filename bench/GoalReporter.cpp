#include "GoalReporter.h"

#include <cstdio>

namespace quorril::bench {

GoalReporter::GoalReporter(std::map<std::string, double> goalsMs)
    : m_goalsMs(std::move(goalsMs)) {}

void GoalReporter::ReportRuns(const std::vector<Run> &runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        // Real time per iteration in milliseconds, whatever unit the table uses.
        const double ms =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        m_results.push_back({run.run_name.function_name, run.benchmark_name(), ms});
    }
}

void GoalReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const Result &result : m_results) {
        const auto goal = m_goalsMs.find(result.function);
        if (goal == m_goalsMs.end())
            continue;
        const double ms = result.ms;
        std::printf("%-36s %9.3f ms   goal < %g ms   %s\n", result.name.c_str(), ms, goal->second,
                    ms < goal->second ? "met" : "MISSED");
    }
}

} // namespace quorril::bench

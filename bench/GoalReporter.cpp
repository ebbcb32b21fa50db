#include "GoalReporter.h"

#include <cstdio>

namespace quorril::bench {

GoalReporter::GoalReporter(std::map<std::string, double> goalsMs)
    : m_goalsMs(std::move(goalsMs)) {}

void GoalReporter::ReportRuns(const std::vector<Run> &runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // The median of the repetitions; a single run stands for itself.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred) {
            // The table shows the error; a benchmark that could not run has met nothing.
            m_missed = m_missed || m_goalsMs.contains(run.run_name.function_name);
            continue;
        }
        if (!(median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)))
            continue;
        const std::string args = run.run_name.args.empty() ? "" : "/" + run.run_name.args;
        // Milliseconds per iteration, whatever unit the table uses.
        const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_results.push_back({run.run_name.function_name, run.run_name.function_name + args,
                             run.GetAdjustedCPUTime() * toMs, run.GetAdjustedRealTime() * toMs});
    }
}

void GoalReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const Result &result : m_results) {
        const auto goal = m_goalsMs.find(result.function);
        if (goal == m_goalsMs.end())
            continue;
        const bool met = result.cpuMs < goal->second;
        m_missed = m_missed || !met;
        std::printf("%-28s %8.3f ms CPU   goal < %g ms   %-6s (wall %.3f ms)\n",
                    result.name.c_str(), result.cpuMs, goal->second, met ? "met" : "MISSED",
                    result.wallMs);
    }
}

} // namespace quorril::bench

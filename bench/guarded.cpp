// The guard around each benchmark, and the run's account of those that could not run.
#include "bench/guarded.h"

#include <ostream>
#include <set>

#include "platform/guard.h"

namespace benchrun {

void runGuarded(benchmark::State& state, const std::function<void(benchmark::State&)>& body) {
    // The program's own guard catches errors inside the events it is sent and only reports them:
    // a benchmark that measured an error's path has measured nothing.
    const int reportedBefore = plat::unhandledCount();
    std::string reason;
    try {
        body(state);
    } catch (const std::exception& e) {
        reason = e.what();
        if (reason.empty()) reason = "an error with no message";
    } catch (...) {
        reason = "an error of an unknown kind";
    }
    if (const int reported = plat::unhandledCount() - reportedBefore; reason.empty() && reported > 0)
        reason = "the program reported " + std::to_string(reported) + " unhandled error" + (reported > 1 ? "s" : "") +
                 " while it ran";
    if (reason.empty()) return;
    // The framework keeps the first reason only.
    if (state.error_occurred()) return;
    state.SkipWithError(reason.c_str());
}

void FailureRecorder::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs)
        if (r.error_occurred) failures_.push_back({r.benchmark_name(), r.error_message});
    display_.ReportRuns(runs);
}

int runSelected(benchmark::BenchmarkReporter& display, std::ostream& err, const std::string& filter) {
    FailureRecorder recorder(display);
    if (filter.empty()) benchmark::RunSpecifiedBenchmarks(&recorder);
    else benchmark::RunSpecifiedBenchmarks(&recorder, filter);
    if (recorder.failures().empty()) return 0;
    // Once per benchmark, however many repetitions failed.
    std::set<std::string> named;
    std::size_t count = 0;
    for (const Failure& f : recorder.failures()) count += named.insert(f.name).second;
    err << "\n" << count << (count > 1 ? " benchmarks" : " benchmark") << " could not run:\n";
    named.clear();
    for (const Failure& f : recorder.failures())
        if (named.insert(f.name).second) err << "  " << f.name << ": " << f.reason << "\n";
    err.flush();
    return 1;
}

}  // namespace benchrun

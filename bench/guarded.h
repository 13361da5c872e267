// Benchmarks that cannot run do not end the run: each is registered inside a guard, so an error
// that escapes it, or that the program reports while it runs, becomes that benchmark's error and
// the next one runs. The run then exits non-zero, naming every benchmark that could not run.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace benchrun {

// Runs one benchmark's body. Made for single-threaded benchmarks: an error that leaves the timed
// loop part way skips the framework's closing barrier, which only other threads would wait on.
void runGuarded(benchmark::State& state, const std::function<void(benchmark::State&)>& body);

// fn(state, args...) under `name`, inside the guard.
template <class... Params, class... Args>
benchmark::internal::Benchmark* add(const std::string& name, void (*fn)(benchmark::State&, Params...),
                                    Args&&... args) {
    return benchmark::RegisterBenchmark(name.c_str(), [fn, args...](benchmark::State& state) {
        runGuarded(state, [&](benchmark::State& s) { fn(s, args...); });
    });
}

struct Failure {
    std::string name, reason;
};

// Shows every result through `display` and keeps those of the benchmarks that could not run.
class FailureRecorder : public benchmark::BenchmarkReporter {
public:
    explicit FailureRecorder(benchmark::BenchmarkReporter& display) : display_(display) {}
    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override { display_.Finalize(); }
    const std::vector<Failure>& failures() const { return failures_; }

private:
    benchmark::BenchmarkReporter& display_;
    std::vector<Failure> failures_;
};

// Runs the benchmarks that `filter` selects (the command line's --benchmark_filter when empty),
// writes the ones that could not run to `err`, and answers the run's exit status: 0 when every
// one ran.
int runSelected(benchmark::BenchmarkReporter& display, std::ostream& err, const std::string& filter = {});

}  // namespace benchrun

#define LUDORIX_BENCH_CONCAT2(a, b) a##b
#define LUDORIX_BENCH_CONCAT(a, b) LUDORIX_BENCH_CONCAT2(a, b)
// BENCHMARK(fn), inside the guard; the result takes the same settings (->Arg(3)->Unit(...)).
#define GUARDED_BENCHMARK(fn)                                                                     \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* const LUDORIX_BENCH_CONCAT(         \
        guardedBenchmark_, __COUNTER__) = ::benchrun::add(#fn, fn)

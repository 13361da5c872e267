// A benchmark that cannot run, whatever stops it, is named with its reason, never enters or goes on
// with its timed loop, and leaves the others to run; the run's status then says that one could not.
// No time is judged here: every benchmark runs a fixed count of passes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/guarded.h"
#include "platform/exceptions.h"
#include "platform/guard.h"

namespace {

constexpr int kPasses = 10;

// Passes through each benchmark's timed loop.
std::map<std::string, int>& passes() {
    static std::map<std::string, int> p;
    return p;
}

void BM_ThrowsInSetUp(benchmark::State& state) {
    throw plat::RuntimeException("help document not found: AideHexas.rtf");
}

void BM_ThrowsInLoop(benchmark::State& state) {
    for (auto _ : state)
        if (++passes()["ThrowsInLoop"] == 3) throw std::out_of_range("no third point");
}

void BM_SkipsInSetUp(benchmark::State& state) {
    state.SkipWithError("the game shows no field to type into");
    for (auto _ : state) ++passes()["SkipsInSetUp"];
}

// Errors inside the program's events are caught by its own guard and only reported.
void BM_ReportedByTheProgram(benchmark::State& state) {
    for (auto _ : state) {
        ++passes()["ReportedByTheProgram"];
        plat::guard([] { throw plat::NilObjectException("no board"); });
    }
}

void BM_ThrowsAnythingElse(benchmark::State& state) { throw 7; }

void BM_SkipsThenThrows(benchmark::State& state) {
    state.SkipWithError("the factory built no puzzle");
    throw std::runtime_error("a later error");
}

void BM_Measures(benchmark::State& state) {
    for (auto _ : state) ++passes()["Measures"];
}

[[maybe_unused]] const bool registered = [] {
    benchrun::add("Fails/ThrowsInSetUp", BM_ThrowsInSetUp)->Iterations(kPasses);
    benchrun::add("Fails/ThrowsInLoop", BM_ThrowsInLoop)->Iterations(kPasses);
    benchrun::add("Fails/SkipsInSetUp", BM_SkipsInSetUp)->Iterations(kPasses);
    benchrun::add("Fails/ReportedByTheProgram", BM_ReportedByTheProgram)->Iterations(kPasses);
    benchrun::add("Fails/ThrowsAnythingElse", BM_ThrowsAnythingElse)->Iterations(kPasses);
    benchrun::add("Fails/SkipsThenThrows", BM_SkipsThenThrows)->Iterations(kPasses);
    // After the failing ones, so that it shows that the run went on.
    benchrun::add("Runs/Measures", BM_Measures)->Iterations(kPasses);
    return true;
}();

// Keeps every result, as the console would show it.
class Results : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { all.insert(all.end(), runs.begin(), runs.end()); }
    const Run* find(const std::string& prefix) const {
        for (const Run& r : all)
            if (r.benchmark_name().rfind(prefix, 0) == 0) return &r;
        return nullptr;
    }
    std::vector<Run> all;
};

}  // namespace

TEST(GuardedRun, EachFailureIsNamedWithItsReasonAndTheOthersStillRun) {
    passes().clear();
    Results results;
    std::ostringstream err;
    EXPECT_EQ(benchrun::runSelected(results, err, "^(Fails|Runs)/"), 1);

    struct Case {
        const char* name;
        std::string reason;
        int passes;
    };
    const Case cases[] = {
        {"ThrowsInSetUp", "help document not found: AideHexas.rtf", 0},
        {"ThrowsInLoop", "no third point", 3},
        {"SkipsInSetUp", "the game shows no field to type into", 0},
        {"ReportedByTheProgram", "the program reported 10 unhandled errors while it ran", kPasses},
        {"ThrowsAnythingElse", "an error of an unknown kind", 0},
        {"SkipsThenThrows", "the factory built no puzzle", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("Fails/") + c.name;
        const auto* run = results.find(name);
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->error_occurred);
        EXPECT_EQ(run->error_message, c.reason);
        EXPECT_EQ(passes()[c.name], c.passes);
        EXPECT_NE(err.str().find(name + "/iterations:10: " + c.reason + "\n"), std::string::npos) << err.str();
    }
    EXPECT_NE(err.str().find("6 benchmarks could not run"), std::string::npos) << err.str();

    const auto* measured = results.find("Runs/Measures");
    ASSERT_NE(measured, nullptr);
    EXPECT_FALSE(measured->error_occurred);
    EXPECT_EQ(measured->iterations, kPasses);
    EXPECT_EQ(passes()["Measures"], kPasses);
}

TEST(GuardedRun, StatusIsZeroWhenEveryOneRan) {
    Results results;
    std::ostringstream err;
    EXPECT_EQ(benchrun::runSelected(results, err, "^Runs/"), 0);
    ASSERT_EQ(results.all.size(), 1u);
    EXPECT_FALSE(results.all[0].error_occurred);
    EXPECT_EQ(err.str(), "");
}

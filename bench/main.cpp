// The benchmarks' program: Google Benchmark's usual command line; the exit status is non-zero when
// any selected benchmark could not run.
#include <iostream>

#include "bench/guarded.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The library keeps the default reporter (it honours --benchmark_format) for the whole run.
    const int status = benchrun::runSelected(*benchmark::CreateDefaultDisplayReporter(), std::cerr);
    benchmark::Shutdown();
    return status;
}

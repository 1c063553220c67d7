#pragma once
#include <string>
#include <vector>

namespace bench_support {

// A figure and the benchmark it is measured against, by function name (with "/<args>"
// when the benchmark has arguments).
struct RatioPair {
    std::string figure;
    std::string baseline;
};

// The main of a program whose figures cannot share a loop with their baseline (one engine
// runs at a time, so two worlds cannot take turns): runs the benchmarks as BENCHMARK_MAIN
// does, then prints each figure's time per iteration over its baseline's, both from this
// run (the medians when it has repetitions). Use the macro below instead of
// BENCHMARK_MAIN.
int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs);

}  // namespace bench_support

#define ESCAPE_BENCHMARK_MAIN_WITH_RATIOS(...) \
    int main(int argc, char** argv) { return bench_support::RunWithRatios(argc, argv, {__VA_ARGS__}); }

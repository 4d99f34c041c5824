/*
 * Runs the benchmarks chosen on the command line, then prints the peak resident memory; ru_maxrss
 * is read as kilobytes, so dividing by 1024 gives megabytes.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("peak memory: %.1f MB\n", static_cast<double>(uso.ru_maxrss) / 1024.0);
    return 0;
}

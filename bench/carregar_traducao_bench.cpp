/*
 * Times a fresh load of the King James translation on each iteration and reports the peak memory
 * as a counter.
 */
#include "bench/bench_traducao.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double picoDeMemoriaMb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// Loading the King James translation: the table and the composer's copy.
void BM_CarregarTraducao(benchmark::State& estado) {
    const std::string pasta = bench::pastaDoKjv();
    for (auto _ : estado) {
        Biblia biblia;
        const auto carga = biblia.carregar(pasta);
        benchmark::DoNotOptimize(carga);
        if (carga != Biblia::Carga::ok)
            estado.SkipWithError("the King James translation is missing: run ./run.sh first");
    }
    // ru_maxrss is the peak for the whole process, read after the loop, so it includes every
    // earlier benchmark run in the same process.
    estado.counters["pico_MB"] = picoDeMemoriaMb();
}
BENCHMARK(BM_CarregarTraducao)->Unit(benchmark::kMillisecond);

} // namespace

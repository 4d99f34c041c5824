#include "bench/bench_traducao.h"

#include <benchmark/benchmark.h>

namespace {

// Psalm 119, the longest chapter (176 verses).
void BM_TextoCapituloSalmo119(benchmark::State& estado) {
    const BibliaTools& ferramentas = bench::kjv().ferramentas;
    for (auto _ : estado) {
        std::string texto = ferramentas.textoCapitulo(18, 118);
        benchmark::DoNotOptimize(texto);
    }
}
BENCHMARK(BM_TextoCapituloSalmo119)->Unit(benchmark::kMicrosecond);

// Genesis 1:1 to Revelation 22:21 as one passage, with every heading and header.
void BM_TextoBibliaInteira(benchmark::State& estado) {
    const BibliaTools& ferramentas = bench::kjv().ferramentas;
    for (auto _ : estado) {
        std::string texto = ferramentas.textoTrechoEntreLivros(0, 0, 0, 65, 21, 20);
        benchmark::DoNotOptimize(texto);
    }
}
BENCHMARK(BM_TextoBibliaInteira)->Unit(benchmark::kMillisecond);

} // namespace

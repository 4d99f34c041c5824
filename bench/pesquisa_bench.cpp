/*
 * Times six search methods of Biblia over the whole King James text. Each method is passed as a
 * member-function pointer, which pesquisarNaBibliaInteira calls with the term and the verse range
 * from 0 to quantidade(). Four of the methods search "love" and two search "faith hope". Each
 * benchmark reports its hit count as a counter.
 */
#include "bench/bench_traducao.h"

#include <benchmark/benchmark.h>

namespace {

using Operacao = ResultadoPesquisa (Biblia::*)(std::string_view, int, int) const;

// One search over the whole King James translation. The first search builds the
// searchable forms of the table, so it runs before the timing starts.
void pesquisarNaBibliaInteira(benchmark::State& estado, Operacao operacao, const char* termo) {
    const Biblia& biblia = bench::kjv();
    const int total = biblia.lista.quantidade();
    // This untimed call sets the hit counter before the loop, so the counter never comes from a
    // timed iteration.
    estado.counters["acertos"] = (biblia.*operacao)(termo, 0, total).quantidade();
    for (auto _ : estado) {
        const ResultadoPesquisa resultado = (biblia.*operacao)(termo, 0, total);
        // DoNotOptimize keeps the hit count observable, so the compiler can't discard the search
        // call.
        benchmark::DoNotOptimize(resultado.quantidade());
    }
}

void BM_PesquisarExata(benchmark::State& estado) {
    pesquisarNaBibliaInteira(estado, &Biblia::pesquisarExata, "love");
}
void BM_PesquisarExataSemCaixa(benchmark::State& estado) {
    pesquisarNaBibliaInteira(estado, &Biblia::pesquisarExataSemCaixa, "love");
}
void BM_PesquisarPalavraInteira(benchmark::State& estado) {
    pesquisarNaBibliaInteira(estado, &Biblia::pesquisarPalavraInteira, "love");
}
void BM_PesquisarPalavraInteiraSemCaixa(benchmark::State& estado) {
    pesquisarNaBibliaInteira(estado, &Biblia::pesquisarPalavraInteiraSemCaixa, "love");
}
void BM_PesquisarTodasAsPalavras(benchmark::State& estado) {
    pesquisarNaBibliaInteira(estado, &Biblia::pesquisarTodasAsPalavras, "faith hope");
}
void BM_PesquisarQualquerPalavra(benchmark::State& estado) {
    pesquisarNaBibliaInteira(estado, &Biblia::pesquisarQualquerPalavra, "faith hope");
}

// All six are reported in microseconds.
BENCHMARK(BM_PesquisarExata)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PesquisarExataSemCaixa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PesquisarPalavraInteira)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PesquisarPalavraInteiraSemCaixa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PesquisarTodasAsPalavras)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PesquisarQualquerPalavra)->Unit(benchmark::kMicrosecond);

} // namespace

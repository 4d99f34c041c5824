/*
 * Times building one page of the King James text with TPaginaBiblica. The model is pointed once at
 * the translation's verse list, names and book titles, and montarPagina then rebuilds the same
 * page on each iteration.
 */
#include "bench/bench_traducao.h"
#include "engine/estado_pagina.h"
#include "engine/pagina_biblica.h"

#include <benchmark/benchmark.h>

namespace {

// Building the page where Psalm 119 opens, in the King James translation.
void BM_MontarPaginaSalmo119(benchmark::State& estado) {
    const Biblia& biblia = bench::kjv();
    TPaginaBiblica modelo;
    modelo.lista = &biblia.lista;
    modelo.nomes = &biblia.ferramentas.listaDeNomes();
    modelo.titulosDosLivros = &biblia.ferramentas.titulosDosLivros();
    const int pagina = pagina_do_versiculo(biblia.lista, 18, 118, 0);
    for (auto _ : estado) {
        modelo.montarPagina(pagina);
        benchmark::DoNotOptimize(modelo.pagina);
    }
}
BENCHMARK(BM_MontarPaginaSalmo119)->Unit(benchmark::kMicrosecond);

} // namespace

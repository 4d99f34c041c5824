// Turning the open book's page end to end (build, format, frame, history entry) on the
// densest pages of the King James text, under the offscreen platform.
#include "bench/livro_do_bench.h"
#include "reading/pag_aberta.h"

#include <benchmark/benchmark.h>

namespace {

using bench::livro;

// Turns to the page of the reference, then measures "next page" from the page before it.
void virarPara(benchmark::State& estado, const char* referencia) {
    Tfr_aberta& a = livro();
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, referencia);
    const int alvo = a.pagina_atual;
    const int livroAlvo = a.livro_atual;
    for (auto _ : estado) {
        a.livro_atual = livroAlvo;
        a.pagina_atual = alvo - 1;
        a.virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
    }
    if (a.pagina_atual != alvo)
        estado.SkipWithError("the turn did not reach the page");
}

void BM_VirarPaginaSalmo119(benchmark::State& estado) {
    virarPara(estado, "18 118 100");
}
void BM_VirarPaginaMalaquias1051(benchmark::State& estado) {
    virarPara(estado, "38 3 5");
}
// The opening of Psalms: a book heading, chapter headings and psalm titles.
void BM_VirarPaginaInicioDosSalmos(benchmark::State& estado) {
    virarPara(estado, "18 2 0");
}

BENCHMARK(BM_VirarPaginaSalmo119)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaMalaquias1051)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaInicioDosSalmos)->Unit(benchmark::kMillisecond);

} // namespace

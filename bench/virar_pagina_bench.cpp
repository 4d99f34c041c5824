// Turning the open book's page end to end (build, format, frame, history entry) on the
// densest pages of the King James text, under the offscreen platform.
#include "bench/livro_do_bench.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/marcas_de_texto.h"
#include "engine/protocolo.h"
#include "reading/kit_marca_textos.h"
#include "reading/pag_aberta.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <stdexcept>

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

// A store of 2 000 records whose first 50 lie on the given page, 25 a column; the store
// is saved into the benchmark's own folder, never into the translation's. It is saved at
// once, so that the kit, which reads a store again when the disk holds another one, keeps
// these records, however many times the benchmark runs.
TKitMarcaTextos& kitComMarcas(Tfr_aberta& a, int pagina) {
    TKitMarcaTextos& kit = *a.kit_marca_textos;
    const std::string pasta = Funclib::caminhoDados("marcas");
    Funclib::criarPastas(pasta);
    kit.loja = marcasDeTexto::Loja(pasta);
    kit.marcas.clear();
    constexpr int registros = 2000, naPagina = 50;
    const char letras[] = {'r', 'g', 'b', 'e'};
    for (int i = 0; i < registros; ++i) {
        const int p = i < naPagina ? pagina : (pagina + 1 + i) % 1414;
        marcasDeTexto::acrescentar(kit.marcas, p, i % 2 ? 'd' : 'e', 40 + (i / 2) * 20, 12,
                                   letras[i % 4]);
    }
    if (!kit.loja.gravar(kit.marcas))
        throw std::runtime_error("could not save the marks");
    return kit;
}

void BM_VirarPaginaComMarcas(benchmark::State& estado) {
    Tfr_aberta& a = livro();
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "18 118 100");
    const int alvo = a.pagina_atual, livroAlvo = a.livro_atual;
    kitComMarcas(a, alvo);
    for (auto _ : estado) {
        a.livro_atual = livroAlvo;
        a.pagina_atual = alvo - 1;
        a.virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
    }
    a.kit_marca_textos->marcas.clear();
}

// One pen stroke: the record, the store saved whole, the characters painted.
void BM_GravarMarca(benchmark::State& estado) {
    Tfr_aberta& a = livro();
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "18 118 100");
    TKitMarcaTextos& kit = kitComMarcas(a, a.pagina_atual);
    const std::size_t linhas = kit.marcas.size();
    kit.lapis_vermelhoClick();
    for (auto _ : estado) {
        QTextCursor c(a.col1->document());
        c.setPosition(60);
        c.setPosition(72, QTextCursor::KeepAnchor);
        a.col1->setTextCursor(c); // the selection change records the stroke
        estado.PauseTiming();
        if (kit.marcas.size() != linhas + 4) {
            // Timing may not be resumed after an error.
            estado.SkipWithError("the stroke was not recorded");
            break;
        }
        kit.marcas.resize(linhas);
        estado.ResumeTiming();
    }
    kit.ponteiroClick();
    kit.marcas.clear();
}

BENCHMARK(BM_VirarPaginaComMarcas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravarMarca)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaSalmo119)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaMalaquias1051)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaInicioDosSalmos)->Unit(benchmark::kMillisecond);

} // namespace

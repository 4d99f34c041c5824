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
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using bench::livro;

// Turns to the page of the reference, then measures "next page" from the page before it.
void virarPara(benchmark::State& estado, const char* referencia) {
    Tfr_aberta& a = livro();
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, referencia);
    const EstadoPagina alvo = a.estado();
    for (auto _ : estado) {
        a.definirEstado({alvo.livro_atual, alvo.pagina_atual - 1});
        a.virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
    }
    if (a.estado().pagina_atual != alvo.pagina_atual)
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

TKitMarcaTextos& kit(Tfr_aberta& a) {
    return *a.findChild<TKitMarcaTextos*>(QStringLiteral("kit_marca_textos"));
}

// A store of 2 000 records whose first 50 lie on the given page, 25 a column.
Funclib::ListaDeLinhas marcasDaPagina(int pagina) {
    Funclib::ListaDeLinhas marcas;
    constexpr int registros = 2000, naPagina = 50;
    const char letras[] = {'r', 'g', 'b', 'e'};
    for (int i = 0; i < registros; ++i) {
        const int p = i < naPagina ? pagina : (pagina + 1 + i) % 1414;
        marcasDeTexto::acrescentar(marcas, p, i % 2 ? 'd' : 'e', 40 + (i / 2) * 20, 12,
                                   letras[i % 4]);
    }
    return marcas;
}

// Gives the kit a store holding these records, saved into the benchmark's own folder,
// never into the translation's. It is saved before the kit reads it, so that the kit,
// which reads a store again when the disk holds another one, keeps these records.
void usarMarcas(TKitMarcaTextos& kit, const Funclib::ListaDeLinhas& marcas) {
    const std::string pasta = Funclib::caminhoDados("marcas");
    Funclib::criarPastas(pasta);
    marcasDeTexto::Loja loja(pasta);
    if (!loja.gravar(marcas))
        throw std::runtime_error("could not save the marks");
    kit.usarLoja(std::move(loja));
}

void BM_VirarPaginaComMarcas(benchmark::State& estado) {
    Tfr_aberta& a = livro();
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "18 118 100");
    const EstadoPagina alvo = a.estado();
    usarMarcas(kit(a), marcasDaPagina(alvo.pagina_atual));
    for (auto _ : estado) {
        a.definirEstado({alvo.livro_atual, alvo.pagina_atual - 1});
        a.virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
    }
    usarMarcas(kit(a), {});
}

// One pen stroke: the record, the store saved whole, the characters painted.
void BM_GravarMarca(benchmark::State& estado) {
    Tfr_aberta& a = livro();
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "18 118 100");
    TKitMarcaTextos& k = kit(a);
    const Funclib::ListaDeLinhas marcas = marcasDaPagina(a.estado().pagina_atual);
    usarMarcas(k, marcas);
    k.findChild<QToolButton*>(QStringLiteral("lapis_vermelho"))->click();
    QTextEdit* coluna = a.coluna(0);
    for (auto _ : estado) {
        QTextCursor c(coluna->document());
        c.setPosition(60);
        c.setPosition(72, QTextCursor::KeepAnchor);
        coluna->setTextCursor(c); // the selection change records the stroke
        estado.PauseTiming();
        if (k.marcas().size() != marcas.size() + 4) {
            // Timing may not be resumed after an error.
            estado.SkipWithError("the stroke was not recorded");
            break;
        }
        // The next stroke adds to the same records, not to this one's.
        usarMarcas(k, marcas);
        estado.ResumeTiming();
    }
    k.ponteiroClick();
    usarMarcas(k, {});
}

BENCHMARK(BM_VirarPaginaComMarcas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravarMarca)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaSalmo119)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaMalaquias1051)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirarPaginaInicioDosSalmos)->Unit(benchmark::kMillisecond);

} // namespace

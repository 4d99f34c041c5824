// The search panel end to end (a click on bt_procurar to a filled, painted grid), the
// verse box opened on a result with its occurrences marked, and the export of every book
// of the King James text as web pages, under the offscreen platform.
#include "bench/livro_do_bench.h"
#include "configuracao_build.h"
#include "engine/exportacao_html.h"
#include "platform/som.h"
#include "reading/caixa_versiculos.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Replaces sound with a no-op, turns the book to its index view, sets the options combo to its
// first item and returns the search panel. Each benchmark calls it so it starts from that state.
PainelBusca& painelMostrado() {
    Tfr_aberta& a = bench::livro();
    plataforma::substituirSom([](const std::string&) {});
    a.virar_pagina(ModoVirada::indice, protocolo::Som::silencio, "");
    a.findChild<QComboBox*>(QStringLiteral("cb_opcoes"))->setCurrentIndex(0);
    return a.busca();
}

// The panel's controls, found by name as a reader's tools would.
QPushButton& procurarCom(PainelBusca& b, const char* termo) {
    // Only sets the term; the button is returned unclicked, so the caller decides when the search
    // runs.
    b.findChild<QLineEdit*>(QStringLiteral("ed_busca"))->setText(QString::fromLatin1(termo));
    return *b.findChild<QPushButton*>(QStringLiteral("bt_procurar"));
}

void procurar(benchmark::State& estado, const char* termo) {
    PainelBusca& b = painelMostrado();
    QPushButton& procurar = procurarCom(b, termo);
    // The results grid's viewport. It is repainted after each click, so painting is part of the
    // timed work.
    QWidget* grade = bench::livro()
                         .findChild<QTableView*>(QStringLiteral("lista_de_referencias_encontradas"))
                         ->viewport();
    for (auto _ : estado) {
        procurar.click();
        grade->repaint();
    }
    // The hit count of the last search, taken after the loop.
    estado.counters["acertos"] = b.resultado().quantidade();
}

void BM_PainelBuscaPalavraFrequente(benchmark::State& estado) {
    procurar(estado, "the");
}
void BM_PainelBuscaAmor(benchmark::State& estado) {
    procurar(estado, "love");
}

void BM_CaixaVersiculoMarcada(benchmark::State& estado) {
    PainelBusca& b = painelMostrado();
    procurarCom(b, "love").click();
    // Static, so one verse box is kept across runs of this benchmark. The first result row is
    // selected and opened from the panel before timing starts.
    static Tcaixa_1 caixa;
    b.selecionarLinha(0);
    b.abrirOcorrencia();
    // Each iteration reopens the current occurrence in the same box.
    for (auto _ : estado)
        caixa.abrirOcorrencia(bench::livro());
}

void BM_ExportarBibliaInteira(benchmark::State& estado) {
    const Biblia& biblia = bench::livro().biblia();
    // The credits passed to every page; the author credit fills two of the four fields.
    const exportacaoHtml::Creditos creditos{configuracao::siteEditora, configuracao::creditosAutor,
                                            configuracao::creditosAutor, configuracao::versao};
    const std::string arquivo =
        (std::filesystem::temp_directory_path() / "korim-bench-exportacao.html").string();
    for (auto _ : estado)
        for (int livro = 0; livro <= protocolo::ultimoLivro; ++livro) {
            exportacaoHtml::Pedido pedido;
            pedido.livro = livro;
            // A failed write marks the run as errored, but the remaining books of this iteration
            // are still exported.
            if (!Funclib::gravarLinha(exportacaoHtml::documento(biblia, pedido, creditos), arquivo))
                estado.SkipWithError("the page could not be written");
        }
    // The temporary file is removed once timing ends.
    std::filesystem::remove(arquivo);
}

BENCHMARK(BM_PainelBuscaPalavraFrequente)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PainelBuscaAmor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaixaVersiculoMarcada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportarBibliaInteira)->Unit(benchmark::kMillisecond);

} // namespace

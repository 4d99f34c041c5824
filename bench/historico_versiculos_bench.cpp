// The history window with 1 000 entries: the history file read, every row built with its
// verse text from the King James translation, and the grid painted, as a tick of
// reloadTimer does after a change, under the offscreen platform.
#include "bench/livro_do_bench.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/linguagem_interface.h"
#include "reading/pag_aberta.h"
#include "tools/historico_versiculos.h"

#include <QTableView>
#include <benchmark/benchmark.h>
#include <random>
#include <stdexcept>

namespace {

constexpr int entradas = 1000;

Funclib::ListaDeLinhas historicoDeMil(const Biblia& biblia) {
    Funclib::ListaDeLinhas linhas{HistoricoVersiculos::cabecalho()};
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> posicao(0, biblia.lista.quantidade() - 1);
    std::uniform_int_distribution<int> ferramenta(-1, 8);
    for (int i = 0; i < entradas; ++i) {
        const Versiculo v = biblia.lista.versiculoNaPosicao(posicao(gerador));
        linhas.push_back("16/12/2026::10:" + std::to_string(10 + i % 50) + ":00;" +
                         std::to_string(v.livro) + ";" + std::to_string(v.capitulo) + ";" +
                         std::to_string(v.versiculo) + ";" + std::to_string(ferramenta(gerador)) +
                         ";");
    }
    return linhas;
}

void BM_HistoricoMil(benchmark::State& estado) {
    Tfr_aberta& livro = bench::livro();
    Tfr_historico_versiculos historico;
    historico.definirFonteDaBiblia([&livro] { return &livro.biblia(); });
    historico.aplicarLinguagem(TLinguagemInterface());
    const auto* grade = historico.findChild<QTableView*>(QStringLiteral("grid_actions"));
    // The folder is shared with the other benchmarks: its history comes back afterwards.
    const auto anterior = Funclib::lerArquivo(historico.arquivoHistorico());
    if (!Funclib::gravarLinhas(historicoDeMil(livro.biblia()), historico.arquivoHistorico()))
        throw std::runtime_error("could not write the history");
    historico.show();
    for (auto _ : estado) {
        historico.recarregar();
        grade->viewport()->repaint();
    }
    estado.counters["linhas"] = grade->model()->rowCount();
    if (!Funclib::gravarArquivo(anterior.value_or(HistoricoVersiculos::cabecalho() + "\r\n"),
                                historico.arquivoHistorico()))
        throw std::runtime_error("could not restore the history");
}
BENCHMARK(BM_HistoricoMil)->Unit(benchmark::kMillisecond);

} // namespace

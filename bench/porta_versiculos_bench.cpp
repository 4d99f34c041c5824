#include "bench/livro_do_bench.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/porta_versiculos.h"
#include "reading/pag_aberta.h"
#include "tools/porta_versiculos.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

namespace pv = porta_versiculos;

// Opening the verse holder with 500 verses as the tool-bar button does: the list of 500
// entries filled from the file, a random verse looked up and shown, and the window shown
// and painted, under the offscreen platform.
void BM_PortaVersiculos500(benchmark::State& estado) {
    Tfr_aberta& livro = bench::livro();
    pv::ArquivoPortaVersiculos colecao;
    for (int i = 0; i < 500; ++i)
        colecao.incluir(i % 66, 0, i % 10, std::string(static_cast<std::size_t>(i % 300), 'c'));
    if (!colecao.gravar(Funclib::caminhoDados("portavers.bbl")))
        throw std::runtime_error("could not write the verse holder");
    Tfr_porta_versiculos porta;
    porta.definirFonteDaBiblia([&livro] { return &livro.biblia(); });
    porta.aplicarLinguagem(TLinguagemInterface());
    for (auto _ : estado) {
        porta.carregarLista();
        porta.mostrarAleatorio();
        porta.show();
        porta.repaint();
        estado.PauseTiming();
        porta.hide();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_PortaVersiculos500)->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/bench_traducao.h"
#include "engine/biblia.h"
#include "engine/porta_versiculos.h"
#include "tests/support/pasta_temporaria.h"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>

namespace {

namespace pv = porta_versiculos;

// Opening the verse holder with 500 verses: the file read, the 500 list entries made
// and one verse looked up for display, as the tool-bar button does before the window
// shows.
void BM_PortaVersiculos500(benchmark::State& estado) {
    const Biblia& biblia = bench::kjv();
    PastaDoProgramaTemporaria pasta;
    const std::string arquivo = pasta.dados("portavers.bbl");
    pv::ArquivoPortaVersiculos colecao;
    for (int i = 0; i < 500; ++i)
        colecao.incluir(i % 66, 0, i % 10, std::string(static_cast<std::size_t>(i % 300), 'c'));
    if (!colecao.gravar(arquivo))
        throw std::runtime_error("could not write the verse holder");
    const auto& nomes = biblia.ferramentas.listaDeNomes();
    std::mt19937 gerador(1);
    for (auto _ : estado) {
        const auto lida = pv::ArquivoPortaVersiculos::ler(arquivo);
        std::vector<std::string> entradas;
        for (const int n : lida.registrosVivos()) {
            const auto registro = lida.registro(n);
            const auto livro = static_cast<std::size_t>(registro->livro);
            entradas.push_back(
                pv::textoDaEntrada(livro < nomes.size() ? nomes[livro] : "", *registro, n));
        }
        const int escolhida = pv::escolherAleatorio(static_cast<int>(entradas.size()), 0, gerador);
        const auto registro =
            lida.registro(*pv::numeroDaEntrada(entradas[static_cast<std::size_t>(escolhida)]));
        benchmark::DoNotOptimize(biblia.lista.procurarVersiculo(registro->livro, registro->capitulo,
                                                                registro->versiculo));
    }
}
BENCHMARK(BM_PortaVersiculos500)->Unit(benchmark::kMillisecond);

} // namespace

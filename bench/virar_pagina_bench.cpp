// Turning the open book's page end to end (build, format, frame, history entry) on the
// densest pages of the King James text, under the offscreen platform.
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "language/aplicadores.h"
#include "reading/pag_aberta.h"
#include "tests/support/pasta_temporaria.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// A program folder of its own whose translations, languages and pictures are those of
// build/korim, so the benchmark never writes into the reader's history.
class PastaDoBench {
public:
    PastaDoBench() {
        const fs::path raiz = pasta_.caminho();
        const fs::path origem = fs::path(KORIM_PASTA_DO_PROGRAMA) / "dados";
        fs::create_directories(raiz / "dados" / "cfg");
        for (const char* pasta : {"bbl", "linguagens", "img", "snd"})
            fs::create_directory_symlink(origem / pasta, raiz / "dados" / pasta);
        if (!Funclib::gravarLinha("100",
                                  (raiz / "dados/cfg/limite_historico_versiculos.var").string()))
            throw std::runtime_error("could not write the history limit");
    }

private:
    PastaDoProgramaTemporaria pasta_;
};

Tfr_aberta& livro() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "korim_bench";
        static char* argv[] = {nome, nullptr};
        return new QApplication(argc, argv);
    }();
    static PastaDoBench pasta;
    static Tfr_aberta* aberta = [] {
        auto* a = new Tfr_aberta;
        aplicadores::aplicarAberta(TLinguagemInterface(), *a);
        a->resize(1000, 700);
        a->show();
        return a;
    }();
    (void)app;
    return *aberta;
}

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

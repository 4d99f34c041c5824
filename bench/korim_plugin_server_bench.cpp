/*
 * Times one request scan by the plug-in server over 20 plug-ins laid out in a temporary program
 * folder. PastaComPlugins writes each plug-in's conf, program, flag and work files. The benchmark
 * points the program folder at that temporary folder only while the server is built, then restores
 * the previous one. AnfitriaoOcioso answers the host interface with empty or fixed values. The
 * plug-in count is checked against 20 before timing, and a mismatch skips the benchmark with an
 * error.
 */
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/korim_plugin_server.h"
#include "tests/support/pasta_temporaria.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// A host that the scan never asks anything, since no request is pending.
class AnfitriaoOcioso : public AnfitriaoPlugins {
public:
    const Biblia& biblia() const override { return biblia_; }
    bool livroAbertoVisivel() const override { return true; }
    int livroAtual() const override { return 0; }
    int paginaAtual() const override { return 0; }
    Funclib::ListaDeLinhas referenciasDaColuna(int) const override { return {}; }
    void fecharJanelasDeFerramentas() override {}
    bool capaExiste() const override { return false; }
    void abrirLivro() override {}
    void virarPagina(ModoVirada, protocolo::Som, const std::string&) override {}
    void destacarTexto(const std::string&, Funclib::Cor) override {}

private:
    // Default-constructed; biblia() hands out a reference to it that stays valid for the host's
    // lifetime.
    Biblia biblia_;
};

// A temporary program folder with complete plug-ins whose work folders hold the
// leftovers of earlier exchanges but no request.
class PastaComPlugins {
public:
    // Makes plugin0, plugin1 and so on under plugins/ in the temporary folder's data; a count of
    // zero makes none.
    explicit PastaComPlugins(int quantidade) {
        for (int i = 0; i < quantidade; ++i)
            criarPlugin(pasta_.dados("plugins/plugin" + std::to_string(i)));
    }

    const std::string& caminho() const { return pasta_.caminho(); }

private:
    static void criarPlugin(const std::string& pasta) {
        Funclib::criarPastas(pasta + "/work");
        Funclib::criarPastas(pasta + "/conf");
        const std::pair<const char*, const char*> arquivos[] = {
            {"/conf/info.txt", "[NAME]Plug-in"}, {"/conf/logo.jpg", "logo"},
            {"/programa.exe", "#!/bin/sh"},      {"/korimisrunning.flg", ""},
            {"/work/wasexecuted.flg", ""},       {"/work/a.res", "TRUE"},
            {"/work/b.req.ok", "BOOLQUESTION"}};
        // Any failed write throws and names the file, so a half-made plug-in folder never reaches
        // the timed loop.
        for (const auto& [arquivo, linha] : arquivos)
            if (!Funclib::gravarLinha(linha, pasta + arquivo))
                throw std::runtime_error(std::string("could not write ") + arquivo);
    }

    PastaDoProgramaTemporaria pasta_;
};

// One poll of the host: list the plug-ins and look for requests in 20 work folders.
void BM_ScanRequests20Plugins(benchmark::State& estado) {
    constexpr int quantidade = 20;
    // Saved so the global program folder can be put back as soon as the server has been built.
    const std::string anterior = Funclib::pastaDoPrograma();
    PastaComPlugins pasta(quantidade);
    Funclib::definirPastaDoProgramaParaTestes(pasta.caminho());
    AnfitriaoOcioso anfitriao;
    KORIMpluginServer servidor(anfitriao, [](const std::string&, const std::string&) {});
    Funclib::definirPastaDoProgramaParaTestes(anterior);
    // If the count differs, SkipWithError runs before the loop, and Google Benchmark then runs no
    // iterations.
    if (servidor.listPlugins().size() != quantidade)
        estado.SkipWithError("the plug-in folders could not be made");
    for (auto _ : estado)
        servidor.scanRequests();
}
// Five repetitions, with only the aggregate rows reported, in microseconds.
BENCHMARK(BM_ScanRequests20Plugins)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

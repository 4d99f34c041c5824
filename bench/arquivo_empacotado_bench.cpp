#include "engine/arquivo_empacotado.h"
#include "engine/funclib.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// A temporary folder with an annotation folder of 300 small notes, as a backup packs it.
class PastaDeNotas {
public:
    PastaDeNotas() {
        std::string modelo = (fs::temp_directory_path() / "korim-bench-XXXXXX").string();
        raiz = ::mkdtemp(modelo.data()) ? modelo : std::string();
        notas = raiz + "/notas";
        arquivo = raiz + "/notas.bka";
        destino = raiz + "/restaurado";
        fs::create_directories(notas);
        fs::create_directories(destino);
        std::string nota = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
        for (int i = 0; i < 40; ++i)
            nota += "Uma linha de anota\xE7\xE3o sobre a p\xE1gina.\\par ";
        nota += "}";
        for (int i = 0; i < 300; ++i)
            if (!Funclib::gravarArquivo(nota, notas + "/" + std::to_string(i / 2) +
                                                  (i % 2 ? "_dir.bbl" : "_esq.bbl")))
                throw std::runtime_error("could not write the notes");
    }
    ~PastaDeNotas() {
        std::error_code erro;
        fs::remove_all(raiz, erro);
    }
    PastaDeNotas(const PastaDeNotas&) = delete;
    PastaDeNotas& operator=(const PastaDeNotas&) = delete;

    std::string raiz, notas, arquivo, destino;
};

void BM_Empacotar300Notas(benchmark::State& estado) {
    const PastaDeNotas pasta;
    for (auto _ : estado)
        if (!Funclib::PackDirectoryIntoFile(pasta.notas, pasta.arquivo, false, {}))
            estado.SkipWithError("packing failed");
}
BENCHMARK(BM_Empacotar300Notas)->Unit(benchmark::kMillisecond);

void BM_Desempacotar300Notas(benchmark::State& estado) {
    const PastaDeNotas pasta;
    if (!Funclib::PackDirectoryIntoFile(pasta.notas, pasta.arquivo, false, {}))
        estado.SkipWithError("packing failed");
    for (auto _ : estado)
        if (!Funclib::UnPackFile(pasta.arquivo, pasta.destino, false, {}))
            estado.SkipWithError("unpacking failed");
}
BENCHMARK(BM_Desempacotar300Notas)->Unit(benchmark::kMillisecond);

} // namespace

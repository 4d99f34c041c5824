/*
 * Measures packing a folder of notes into one file and unpacking it again. Two benchmarks use 300
 * notes and two use 1 000 notes with the third argument set to true. Each benchmark builds its own
 * temporary folder of identical notes before timing. The unpacking benchmarks pack once outside
 * the loop, so only the unpacking is timed.
 */
#include "engine/arquivo_empacotado.h"
#include "engine/funclib.h"
#include "tests/support/pasta_temporaria.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// A temporary folder with an annotation folder of small notes, as a backup packs it.
class PastaDeNotas {
    PastaDoProgramaTemporaria pasta_;

public:
    // The three paths are built from pasta_, which works only because members are initialised in
    // declaration order and pasta_ is declared above them.
    const std::string notas = pasta_.caminho() + "/notas";
    const std::string arquivo = pasta_.caminho() + "/notas.bka";
    const std::string destino = pasta_.caminho() + "/restaurado";

    explicit PastaDeNotas(int quantidade) {
        fs::create_directories(notas);
        fs::create_directories(destino);
        // The same note, an RTF text of 40 repeated lines, is written to every file, so each run
        // packs the same bytes.
        std::string nota = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
        for (int i = 0; i < 40; ++i)
            nota += "Uma linha de anota\xE7\xE3o sobre a p\xE1gina.\\par ";
        nota += "}";
        // Files come in pairs per number: i / 2 with the _esq or _dir suffix. For example, i = 5
        // writes 2_dir.bbl, so 300 notes cover the numbers 0 to 149.
        for (int i = 0; i < quantidade; ++i)
            if (!Funclib::gravarArquivo(nota, notas + "/" + std::to_string(i / 2) +
                                                  (i % 2 ? "_dir.bbl" : "_esq.bbl")))
                throw std::runtime_error("could not write the notes");
    }
};

void BM_Empacotar300Notas(benchmark::State& estado) {
    const PastaDeNotas pasta(300);
    for (auto _ : estado)
        if (!Funclib::PackDirectoryIntoFile(pasta.notas, pasta.arquivo, false, {}))
            estado.SkipWithError("packing failed");
}
BENCHMARK(BM_Empacotar300Notas)->Unit(benchmark::kMillisecond);

void BM_Desempacotar300Notas(benchmark::State& estado) {
    const PastaDeNotas pasta(300);
    // If this pack fails, the error is flagged before the loop, and Google Benchmark then runs no
    // iteration.
    if (!Funclib::PackDirectoryIntoFile(pasta.notas, pasta.arquivo, false, {}))
        estado.SkipWithError("packing failed");
    for (auto _ : estado)
        if (!Funclib::UnPackFile(pasta.arquivo, pasta.destino, false, {}))
            estado.SkipWithError("unpacking failed");
}
BENCHMARK(BM_Desempacotar300Notas)->Unit(benchmark::kMillisecond);

// The backup of a reader's thousand notes, and its restore over them.
void BM_BackupMilNotas(benchmark::State& estado) {
    const PastaDeNotas pasta(1000);
    for (auto _ : estado)
        if (!Funclib::PackDirectoryIntoFile(pasta.notas, pasta.arquivo, true, {}))
            estado.SkipWithError("packing failed");
}
BENCHMARK(BM_BackupMilNotas)->Unit(benchmark::kMillisecond);

void BM_RestaurarMilNotas(benchmark::State& estado) {
    const PastaDeNotas pasta(1000);
    if (!Funclib::PackDirectoryIntoFile(pasta.notas, pasta.arquivo, true, {}))
        estado.SkipWithError("packing failed");
    for (auto _ : estado)
        if (!Funclib::UnPackFile(pasta.arquivo, pasta.notas, true, {}))
            estado.SkipWithError("unpacking failed");
}
BENCHMARK(BM_RestaurarMilNotas)->Unit(benchmark::kMillisecond);

} // namespace

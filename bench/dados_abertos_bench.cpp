// The reader's data exported to open files and imported back, at the sizes of a reader of
// many years: 1 000 notes, 10 000 marks, 500 held verses and 10 000 history entries, in a
// program folder of the benchmark's own over the King James translation.
#include "bench/livro_do_bench.h"
#include "engine/dados_abertos.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/linguagem_interface.h"
#include "engine/marcas_de_texto.h"
#include "engine/notas.h"
#include "engine/porta_versiculos.h"
#include "platform/notas_em_markdown.h"
#include "tests/support/pasta_temporaria.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Throws, naming the item, when a fixture write fails, so the benchmark stops instead of measuring
// incomplete data.
void exigir(bool feito, const char* oQue) {
    if (!feito)
        throw std::runtime_error(std::string("could not write ") + oQue);
}

class DadosDoBench {
public:
    // Builds a program folder whose King James files and language folder are symbolic links into
    // the build's folder, so the translation is not copied. The current-language file names that
    // translation, and the stores are written next. The texts are read only after usar(), so they
    // come from this folder's language files.
    DadosDoBench() {
        const fs::path programa = KORIM_PASTA_DO_PROGRAMA;
        const fs::path kjv = programa / "dados/bbl/English/KJV";
        fs::create_directories(pasta_.dados("bbl/English/KJV"));
        for (const char* arquivo : {"bible.bbl", "titulos.bbl"})
            fs::create_symlink(kjv / arquivo, pasta_.dados("bbl/English/KJV/") + arquivo);
        fs::create_directory_symlink(programa / "dados/linguagens", pasta_.dados("linguagens"));
        pasta_.escrever("dados/bbl/diretorio_idioma_atual.bbl", "English\r\nKJV\r\n");
        escreverLojas();
        exportada_ = pasta_.dados("exportados");
        usar();
        textos_ = dadosAbertos::textosDoIdioma(TLinguagemInterface());
    }

    // The other benchmarks point the engine at other folders.
    void usar() const { Funclib::definirPastaDoProgramaParaTestes(pasta_.caminho()); }
    const std::string& exportada() const { return exportada_; }
    const dadosAbertos::Textos& textos() const { return textos_; }

private:
    // Fills the four stores at the benchmark's sizes using arithmetic on the loop index, so every
    // run writes identical data. usar() comes first because the store paths are resolved through
    // the engine's program folder.
    void escreverLojas() const {
        usar();
        Funclib::ListaDeLinhas marcas;
        const char letras[] = {'r', 'g', 'b', 'e'};
        // Positions spread by multiplying modulo 1414 and 900. For example, i = 203 gives 1421 %
        // 1414 = 7 and 6293 % 900 = 893. The length 5 + i % 60 runs from 5 to 64, and the four
        // letters cycle.
        for (int i = 0; i < 10000; ++i)
            marcasDeTexto::acrescentar(marcas, i * 7 % 1414, i % 2 ? 'd' : 'e', i * 31 % 900,
                                       5 + i % 60, letras[i % 4]);
        exigir(marcasDeTexto::Loja(pasta_.dados("bbl/English/KJV")).gravar(marcas), "the marks");

        exigir(Funclib::criarPastas(notas::pastaDasNotas()), "the notes folder");
        for (int i = 0; i < 1000; ++i) {
            // Because 3 and 1414 share no factor, i * 3 % 1414 differs for every i below 1414, so
            // the 1 000 notes get 1 000 distinct keys and files. For example, i = 500 gives 86.
            const notas::ChaveDeNota nota{i * 3 % 1414,
                                          i % 2 ? notas::Lado::direito : notas::Lado::esquerdo};
            exigir(
                Funclib::gravarArquivo("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs20 "
                                       "Nota {\\b importante} sobre {\\i gra\\'e7a}, n\\'ba " +
                                           std::to_string(i) + ".\\par Segunda linha.\\par}",
                                       notas::caminhoDoArquivo(nota)),
                "a note");
        }

        porta_versiculos::ArquivoPortaVersiculos colecao;
        for (int i = 0; i < 500; ++i)
            colecao.incluir(i % 66, i % 3, i % 9,
                            "Coment\xE1rio, com \"aspas\" " + std::to_string(i));
        exigir(colecao.gravar(Funclib::caminhoDados("portavers.bbl")), "the verse holder");

        // Starts with the header line, then adds 10 000 entries of a timestamp and four
        // semicolon-separated numbers; the last number, i % 9 - 1, runs from -1 to 7.
        Funclib::ListaDeLinhas historico = {HistoricoVersiculos::cabecalho()};
        for (int i = 0; i < 10000; ++i)
            historico.push_back("17/12/2026::10:" + std::to_string(10 + i % 50) + ":00;" +
                                std::to_string(i % 66) + ";" + std::to_string(i % 3) + ";" +
                                std::to_string(i % 9) + ";" + std::to_string(i % 9 - 1) + ";");
        exigir(Funclib::gravarLinhas(historico, HistoricoVersiculos().arquivoHistorico()),
               "the history");
    }

    PastaDoProgramaTemporaria pasta_;
    std::string exportada_;
    dadosAbertos::Textos textos_;
};

// The Qt application the notes' conversion needs comes with the benchmarks' open book.
const DadosDoBench& dados() {
    bench::livro();
    // Built once, on the first call, and then shared by every benchmark in this file.
    static const DadosDoBench d;
    return d;
}

void exportar(const DadosDoBench& d) {
    dadosAbertos::Contagem contagem;
    std::string erro;
    if (!dadosAbertos::exportar(d.exportada(), d.textos(), plataforma::conversorDeNotas(), contagem,
                                erro))
        throw std::runtime_error(erro);
}

void BM_ExportarDados(benchmark::State& estado) {
    const DadosDoBench& d = dados();
    d.usar();
    for (auto _ : estado)
        exportar(d);
}
BENCHMARK(BM_ExportarDados)->Unit(benchmark::kMillisecond);

// The folder imported into a data folder without the reader's data, as on a new machine, and
// over the same data again, which the import backs up first and replaces.
void importar(const DadosDoBench& d) {
    dadosAbertos::ResultadoDaImportacao resultado;
    std::string erro;
    if (!dadosAbertos::importar(d.exportada(), dadosAbertos::Modo::substituir, d.textos(),
                                plataforma::conversorDeNotas(), resultado, erro))
        throw std::runtime_error(erro);
}

// Deletes the backups, the notes folder and the three store files, so the next import finds no
// reader data. fs::remove simply returns false for a file that is already gone.
void esvaziar() {
    fs::remove_all(Funclib::caminhoDados("backups"));
    fs::remove_all(notas::pastaDasNotas());
    for (const std::string& loja :
         {Funclib::caminhoDados("bbl/English/KJV/sublinhados.bbl"),
          Funclib::caminhoDados("portavers.bbl"), HistoricoVersiculos().arquivoHistorico()})
        fs::remove(loja);
}

void BM_ImportarDadosNumaPastaVazia(benchmark::State& estado) {
    const DadosDoBench& d = dados();
    d.usar();
    // One untimed export creates the folder that every timed import reads.
    exportar(d);
    for (auto _ : estado) {
        // The emptying is kept out of the timing, so only the import is measured.
        estado.PauseTiming();
        esvaziar();
        estado.ResumeTiming();
        importar(d);
    }
}
BENCHMARK(BM_ImportarDadosNumaPastaVazia)->Unit(benchmark::kMillisecond);

void BM_ImportarDadosSobreOsMesmos(benchmark::State& estado) {
    const DadosDoBench& d = dados();
    d.usar();
    exportar(d);
    // One import before the loop puts the same data in place, so every timed import replaces data
    // that is already present.
    importar(d);
    for (auto _ : estado) {
        importar(d);
        estado.PauseTiming();
        // Each replacing import leaves a backup; deleting it outside the timing keeps backups from
        // piling up across iterations.
        fs::remove_all(Funclib::caminhoDados("backups"));
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ImportarDadosSobreOsMesmos)->Unit(benchmark::kMillisecond);

} // namespace

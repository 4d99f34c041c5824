// A folder of the reader's data in open formats, as a reader's editing may leave it: the four
// CSV files are cut from the input and imported, merged or replacing, into the made-up
// program folder. The CSV reader gives back what its writer wrote; every row read lands in
// its store, and every store reads back.

#include "engine/biblia.h"
#include "engine/dados_abertos.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/marcadores.h"
#include "engine/marcas_de_texto.h"
#include "engine/porta_versiculos.h"
#include "tests/fuzz/apoio_fuzz.h"

#include <array>
#include <filesystem>

namespace {

using apoioFuzz::exigir;

// The four file names of the folder, in the order the input's parts are cut: part i is written
// under planilhas[i], so the count of names also sets how many parts are cut.
constexpr std::array<const char*, 4> planilhas = {"marcas.csv", "marcadores.csv",
                                                  "porta_versiculos.csv", "historico.csv"};

// Reads a CSV text, rewrites each record's fields with linhaCsv and reads the result again. The
// rewritten text must have no unclosed quote and must give back the same number of records with
// the same fields in the same order.
void conferirCsv(std::string_view texto) {
    const auto tabela = dadosAbertos::lerCsv(texto);
    int anterior = 0;
    std::string reescrito;
    for (const auto& r : tabela.registros) {
        // anterior starts at 0, so the first record must be numbered at least 1, and no two
        // records may share a line.
        exigir(r.linha > anterior, "records start on later and later lines");
        anterior = r.linha;
        reescrito += dadosAbertos::linhaCsv(r.campos);
    }
    const auto relida = dadosAbertos::lerCsv(reescrito);
    exigir(!relida.linhaSemFim, "what the writer wrote has every quote closed");
    exigir(relida.registros.size() == tabela.registros.size(), "the records read back");
    for (std::size_t i = 0; i < relida.registros.size(); ++i)
        exigir(relida.registros[i].campos == tabela.registros[i].campos,
               "each record's fields read back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    apoioFuzz::bibliaFicticia();
    const std::string_view texto = apoioFuzz::texto(dados, tamanho);
    apoioFuzz::Sorteio sorteio(texto);
    // The input is cut at "\n@@\n" into one part per file name; each part is checked as CSV on its
    // own before it is written.
    const auto partes = apoioFuzz::partes(texto, "\n@@\n", planilhas.size());
    for (const auto parte : partes)
        conferirCsv(parte);

    // Both are static, so the folder is made once per process; later runs overwrite the same files
    // in it.
    static const std::string pasta = Funclib::caminhoDados("../importada");
    static const bool criada = Funclib::criarPastas(pasta);
    exigir(criada, "the folder to import is made");
    const HistoricoVersiculos historico;
    // One guard for each store the import can write: this translation's marks, both bookmark
    // files, the verse holder and the history file.
    const apoioFuzz::ArquivoDaRodada lojas[] = {
        apoioFuzz::ArquivoDaRodada(Biblia::pastaDaTraducaoAtual() + "/sublinhados.bbl"),
        apoioFuzz::ArquivoDaRodada(marcadores::arquivo(0)),
        apoioFuzz::ArquivoDaRodada(marcadores::arquivo(1)),
        apoioFuzz::ArquivoDaRodada(Funclib::caminhoDados("portavers.bbl")),
        apoioFuzz::ArquivoDaRodada(historico.arquivoHistorico()),
    };
    // The manifest is written before the CSV files, since the import is required to succeed only
    // for a folder that has one.
    exigir(
        Funclib::gravarArquivo("{\n  \"formato\": \"korim-dados\"\n}\n", pasta + "/manifesto.json"),
        "the manifest is written");
    for (std::size_t i = 0; i < planilhas.size(); ++i)
        exigir(Funclib::gravarArquivo(partes[i], pasta + "/" + planilhas[i]),
               "a CSV file is written");

    // A single drawn value picks the mode; the counts further down are compared only when
    // replacing.
    const auto modo =
        sorteio.entre(0, 1) ? dadosAbertos::Modo::substituir : dadosAbertos::Modo::juntar;
    dadosAbertos::ResultadoDaImportacao resultado;
    std::string erro;
    const bool feito =
        dadosAbertos::importar(pasta, modo, dadosAbertos::Textos{}, {}, resultado, erro);
    // The backups folder under the data path is removed after each import, before feito is
    // checked, so a failing run leaves none behind.
    std::filesystem::remove_all(Funclib::caminhoDados("backups"));
    exigir(feito, "a folder with its manifest is imported");

    if (modo == dadosAbertos::Modo::substituir) {
        Funclib::ListaDeLinhas marcas;
        exigir(marcasDeTexto::Loja(Biblia::pastaDaTraducaoAtual()).carregar(marcas),
               "the marks read back");
        exigir(static_cast<int>(marcasDeTexto::todasAsMarcas(marcas).size()) ==
                   resultado.contagem.marcas,
               "every mark read is in the store");
        const auto colecao =
            porta_versiculos::ArquivoPortaVersiculos::ler(Funclib::caminhoDados("portavers.bbl"));
        exigir(static_cast<int>(colecao.registrosVivos().size()) ==
                   resultado.contagem.portaVersiculos,
               "every held verse read is in the holder");
        // The loaded history has one line more than the entries imported: its header.
        exigir(static_cast<int>(historico.carregar().size()) == resultado.contagem.historico + 1,
               "every history entry read is in the history, under its header");
    }
    // Every bookmark slot is read after the import; the results are dropped, only the reading is
    // exercised.
    for (int i = 0; i < marcadores::quantidade; ++i)
        static_cast<void>(marcadores::ler(i));
    return 0;
}

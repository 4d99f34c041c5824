/*
 * Tests the verse history store on files in a temporary program folder: appending an entry,
 * trimming to the limit read from the limit file, writing a new limit, clearing, and failing when
 * a path can't be written or the history can't be read. Each test writes its files first, then
 * builds a HistoricoVersiculos, which with no arguments uses the two relative paths below inside
 * that folder. The file's bytes or lines are compared afterwards.
 */
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <optional>
#include <string>
#include <vector>

namespace {

const char* const arquivoHistorico = "dados/ultimos_versiculos_acessados.bbl";
const char* const arquivoLimite = "dados/cfg/limite_historico_versiculos.var";

// Entry n holds n as its verse field, so a test can tell which entries trimming dropped.
std::string entrada(int n) {
    return "dia " + std::to_string(n) + ";0;0;" + std::to_string(n) + ";1;";
}

// A history file of the header and entries 0..n-1.
std::string historicoCom(int n) {
    // Written with CR LF line ends, as the store writes them.
    std::string texto = HistoricoVersiculos::cabecalho() + "\r\n";
    for (int i = 0; i < n; ++i)
        texto += entrada(i) + "\r\n";
    return texto;
}

std::vector<std::string> linhasDoHistorico(const PastaDoProgramaTemporaria& pasta) {
    return Funclib::carregarLinhas(pasta.caminho() + "/" + arquivoHistorico)
        .value_or(Funclib::ListaDeLinhas{});
}

TEST(HistoricoVersiculos, AppendsOneEntryWithVerseAndCode) {
    PastaDoProgramaTemporaria pasta;
    pasta.escrever(arquivoHistorico, historicoCom(0));
    pasta.escrever(arquivoLimite, "100\r\n");
    const HistoricoVersiculos historico;
    ASSERT_TRUE(
        historico.registrar(42, 2, 15, 1, HistoricoVersiculos::dataHora("01/02/2024", "10:11:12")));
    // The free text's ";" and line break are expected to become spaces, "a;b\r\nc" giving "a b
    // c", so the entry stays one line of five fields.
    ASSERT_TRUE(historico.registrar(0, 0, 0, -1, "a;b\r\nc"));
    EXPECT_EQ(Funclib::lerArquivo(pasta.caminho() + "/" + arquivoHistorico),
              "date_time;idlivro;idcapitulo.idversiculo;ferramenta utilizada;\r\n"
              "01/02/2024::10:11:12;42;2;15;1;\r\n"
              "a b  c;0;0;0;-1;\r\n");
}

TEST(HistoricoVersiculos, KeepsTheLimitWhenItCanReadIt) {
    struct Caso {
        const char* nome;
        std::optional<std::string> limite; // nullopt: no limit file
        int antes, depois;
    };
    // Limit 5 with 5 entries: the new one pushes out the oldest, leaving 5. With 7 entries over
    // limit 5 the count stays 7, one old entry dropped for each new one. A limit that can't be
    // read trims nothing, so 7 grows to 8.
    const Caso casos[] = {
        {"full at the limit", "5\r\n", 5, 5},
        {"below the limit", "5\r\n", 4, 5},
        {"over the limit loses one a turn", "5\r\n", 7, 7},
        {"blanks around the number", " 12 \r\n", 12, 12},
        {"letters", "doze\r\n", 7, 8},
        {"empty", "", 7, 8},
        {"missing", std::nullopt, 7, 8},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaDoProgramaTemporaria pasta;
        pasta.escrever(arquivoHistorico, historicoCom(caso.antes));
        if (caso.limite)
            pasta.escrever(arquivoLimite, *caso.limite);
        ASSERT_TRUE(HistoricoVersiculos().registrar(1, 2, 3, 8, "hoje"));
        const auto linhas = linhasDoHistorico(pasta);
        ASSERT_EQ(static_cast<int>(linhas.size()), caso.depois + 1);
        EXPECT_EQ(linhas.front(), HistoricoVersiculos::cabecalho());
        EXPECT_EQ(linhas.back(), "hoje;1;2;3;8;");
        // For limit 5 and 5 entries before: 5 + 1 - 5 = 1 removed, so entry 1 must be the oldest
        // one left.
        const int removidas = caso.antes + 1 - caso.depois;
        // With depois of 1 the second line would be the new entry, not an old one.
        if (caso.depois > 1) {
            EXPECT_EQ(linhas[1], entrada(removidas)); // the oldest kept
        }
    }
}

TEST(HistoricoVersiculos, MissingFileIsMadeAnewWithItsHeader) {
    // A missing file and an empty one must both come back as the header plus the new entry.
    for (const bool vazio : {false, true}) {
        PastaDoProgramaTemporaria pasta;
        if (vazio)
            pasta.escrever(arquivoHistorico, "");
        pasta.escrever(arquivoLimite, "5\r\n");
        ASSERT_TRUE(HistoricoVersiculos().registrar(18, 22, 0, 8, "hoje"));
        EXPECT_EQ(linhasDoHistorico(pasta),
                  (std::vector<std::string>{HistoricoVersiculos::cabecalho(), "hoje;18;22;0;8;"}))
            << (vazio ? "empty file" : "missing file");
    }
}

TEST(HistoricoVersiculos, NewLimitKeepsTheNewestEntries) {
    struct Caso {
        const char* nome;
        int antes, limite;
        std::vector<std::string> depois;
    };
    const Caso casos[] = {
        {"8 entries, limit 5",
         8,
         5,
         {HistoricoVersiculos::cabecalho(), entrada(3), entrada(4), entrada(5), entrada(6),
          entrada(7)}},
        {"8 entries, limit 8", 8, 8, {}},
        {"8 entries, limit 20", 8, 20, {}},
        {"empty history", 0, 5, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaDoProgramaTemporaria pasta;
        // Lone LF line ends: a file that is rewritten comes back with CR LF.
        std::string antes = historicoCom(caso.antes);
        std::erase(antes, '\r');
        pasta.escrever(arquivoHistorico, antes);
        pasta.escrever(arquivoLimite, "100\r\n");
        const HistoricoVersiculos historico;
        // gravarLimite writes the number followed by CR LF; manterUltimas then trims to it.
        ASSERT_TRUE(historico.gravarLimite(caso.limite));
        EXPECT_EQ(Funclib::lerArquivo(pasta.caminho() + "/" + arquivoLimite),
                  std::to_string(caso.limite) + "\r\n");
        ASSERT_TRUE(historico.manterUltimas(caso.limite));
        // An empty expectation means nothing to remove: the file must stay byte for byte, LF ends
        // included, which shows it was not rewritten.
        if (caso.depois.empty()) {
            EXPECT_EQ(Funclib::lerArquivo(pasta.caminho() + "/" + arquivoHistorico), antes);
        } else {
            EXPECT_EQ(linhasDoHistorico(pasta), caso.depois);
        }
    }
}

TEST(HistoricoVersiculos, ClearingLeavesTheHeaderAlone) {
    PastaDoProgramaTemporaria pasta;
    pasta.escrever(arquivoHistorico, historicoCom(3));
    const HistoricoVersiculos historico;
    ASSERT_TRUE(historico.limpar());
    EXPECT_EQ(Funclib::lerArquivo(pasta.caminho() + "/" + arquivoHistorico),
              HistoricoVersiculos::cabecalho() + "\r\n");
    EXPECT_EQ(historico.carregar(), std::vector<std::string>{HistoricoVersiculos::cabecalho()});
}

TEST(HistoricoVersiculos, AFileThatCannotBeWrittenIsReported) {
    PastaDoProgramaTemporaria pasta;
    // A regular file stands where a folder is needed, so no path below it can be created.
    pasta.escrever("dados/arquivo", "x");
    const std::string abaixoDeArquivo = pasta.dados("arquivo/historico.bbl");
    const HistoricoVersiculos historico(abaixoDeArquivo, pasta.dados("limite.var"));
    EXPECT_EQ(historico.arquivoHistorico(), abaixoDeArquivo);
    EXPECT_FALSE(historico.registrar(0, 0, 0, 1, "hoje"));
    EXPECT_FALSE(historico.limpar());
    // Arguments swapped, so here the limit path is the one below the file.
    const HistoricoVersiculos semPastaDoLimite(pasta.dados("limite.var"), abaixoDeArquivo);
    EXPECT_FALSE(semPastaDoLimite.gravarLimite(5));
}

// A history file that is there but gives a read error (a link to /proc/self/mem, whose
// first page is never mapped, fails every read even for root): no page turn and no limit
// writes over it, and the window shows only the header.
TEST(HistoricoVersiculos, AFileThatCannotBeReadIsNeverWrittenOver) {
    PastaDoProgramaTemporaria pasta;
    pasta.escrever(arquivoLimite, "1\r\n");
    const std::string arquivo = pasta.caminho() + "/" + arquivoHistorico;
    std::filesystem::create_symlink("/proc/self/mem", arquivo);
    ASSERT_TRUE(Funclib::arquivoExiste(arquivo));
    const HistoricoVersiculos historico;
    EXPECT_FALSE(historico.registrar(0, 0, 0, 1, "hoje"));
    // Both calls fail, and the link is still a link afterwards rather than a new file written in
    // its place.
    EXPECT_FALSE(historico.manterUltimas(1));
    EXPECT_TRUE(std::filesystem::is_symlink(arquivo));
    EXPECT_EQ(historico.carregar(), std::vector<std::string>{HistoricoVersiculos::cabecalho()});
}

} // namespace

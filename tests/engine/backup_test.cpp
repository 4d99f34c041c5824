/*
 * Tests the backup module, which copies the program's data files to files the reader chooses and
 * restores them back. Each test builds files in a temporary program folder and calls
 * backup::fazerCopia or backup::restaurarCopia. It then checks the returned Resultado and reads
 * the files back with Funclib::lerArquivo. The cases cover how a chosen name gets its kind's
 * extension and that a copy leaves other files alone. They also check that refused, malformed or
 * interrupted restores keep the existing file byte for byte, and that a marks restore takes only
 * complete records.
 */
#include "engine/backup.h"
#include "engine/funclib.h"
#include "engine/porta_versiculos.h"
#include "tests/support/limite_de_gravacao.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using backup::Resultado;
using backup::Tipo;

// The extension check ignores case, so ".BKA" and ".Bks" are kept as they are. Another kind's
// extension does not count: "notas.bks" chosen for annotations becomes "notas.bks.bka".
TEST(Backup, TargetNamesTakeTheKindsExtension) {
    struct Caso {
        const char* escolhido;
        Tipo tipo;
        const char* alvo;
    };
    const Caso casos[] = {
        {"/b/notas", Tipo::anotacoes, "/b/notas.bka"},
        {"/b/notas.BKA", Tipo::anotacoes, "/b/notas.BKA"},
        {"/b/notas.bks", Tipo::anotacoes, "/b/notas.bks.bka"},
        {"/b/marcas.Bks", Tipo::sublinhados, "/b/marcas.Bks"},
        {"/b/porta", Tipo::portaVersiculos, "/b/porta.bpv"},
    };
    // Streaming the chosen name tells which row failed.
    for (const auto& c : casos)
        EXPECT_EQ(backup::alvoDoBackup(c.escolhido, c.tipo), c.alvo) << c.escolhido;
}

TEST(Backup, CopiesGoBothWaysAndTouchNoOtherFile) {
    PastaDoProgramaTemporaria pasta;
    porta_versiculos::ArquivoPortaVersiculos colecao;
    colecao.definirExibirNaInicializacao(true);
    colecao.incluir(1, 2, 3, "nota");
    pasta.escrever("dados/portavers.bbl", colecao.bytes());
    // A file already sits at the chosen name without the extension. The copy goes to that name
    // plus ".bpv", so this file must come through unchanged.
    pasta.escrever("copias/porta", "outro arquivo do leitor");
    const std::string origem = pasta.dados("portavers.bbl");
    const std::string escolhido = pasta.caminho() + "/copias/porta";
    ASSERT_EQ(backup::fazerCopia(origem, escolhido, Tipo::portaVersiculos), Resultado::feito);
    EXPECT_EQ(Funclib::lerArquivo(escolhido), "outro arquivo do leitor");
    EXPECT_EQ(Funclib::lerArquivo(escolhido + ".bpv"), colecao.bytes());

    // The data file is overwritten with eight zero bytes, so a restore that did nothing would fail
    // the final check.
    pasta.escrever("dados/portavers.bbl", std::string(8, '\0'));
    ASSERT_EQ(backup::restaurarCopia(escolhido + ".bpv", origem, Tipo::portaVersiculos),
              Resultado::feito);
    EXPECT_EQ(Funclib::lerArquivo(origem), colecao.bytes()); // header included
}

TEST(Backup, RefusedOrFailedRestoresLeaveTheReadersFile) {
    PastaDoProgramaTemporaria pasta;
    porta_versiculos::ArquivoPortaVersiculos colecao;
    colecao.incluir(4, 5, 6, "");
    const std::string antigo = colecao.bytes();
    pasta.escrever("dados/portavers.bbl", antigo);
    // Three bad backups: a 500-byte prefix of a valid collection, three bytes too short for any
    // header, and valid content under a ".txt" name, which is refused by its extension alone.
    pasta.escrever("b/truncado.bpv", antigo.substr(0, 500));
    pasta.escrever("b/curto.bpv", "abc");
    pasta.escrever("b/certo.txt", antigo);
    const std::string destino = pasta.dados("portavers.bbl");
    const std::string b = pasta.caminho() + "/b/";
    struct Caso {
        const char* nome;
        std::string escolhido;
        std::string destino;
        Resultado esperado;
    };
    const Caso casos[] = {
        {"wrong extension", b + "certo.txt", destino, Resultado::extensaoErrada},
        {"truncated", b + "truncado.bpv", destino, Resultado::conteudoInvalido},
        {"shorter than a header", b + "curto.bpv", destino, Resultado::conteudoInvalido},
        {"missing", b + "nenhum.bpv", destino, Resultado::falhou},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(backup::restaurarCopia(c.escolhido, c.destino, Tipo::portaVersiculos),
                  c.esperado);
        // Every refused restore must leave the destination holding exactly its original bytes.
        EXPECT_EQ(Funclib::lerArquivo(destino), antigo);
    }
    // A copy that cannot be written fails and says so.
    pasta.escrever("b/bom.bks", "1e\r\n0\r\n1\r\nr\r\n");
    // Every write to /dev/full fails for lack of space. A valid marks backup restored there must
    // therefore report falhou rather than feito.
    EXPECT_EQ(backup::restaurarCopia(b + "bom.bks", "/dev/full", Tipo::sublinhados),
              Resultado::falhou);
    // The copy target's folders do not exist, so the write cannot start.
    EXPECT_EQ(backup::fazerCopia(destino, b + "sem/pasta/copia", Tipo::sublinhados),
              Resultado::falhou);
    // The source data file does not exist, so there is nothing to copy.
    EXPECT_EQ(backup::fazerCopia(b + "nenhum.bbl", b + "copia", Tipo::sublinhados),
              Resultado::falhou);
}

// In these cases a marks record is four CRLF-ended lines: a number followed by a letter, two
// numbers, and a letter. An empty file is zero records and is accepted. Anything that stops
// partway through a record, lacks the letter, or has a non-numeric length is refused.
TEST(Backup, AMarksRestoreTakesOnlyWholeRecords) {
    PastaDoProgramaTemporaria pasta;
    const std::string antigo = "12e\r\n5\r\n7\r\nr\r\n";
    const std::string destino = pasta.caminho() + "/traducao/sublinhados.bbl";
    const std::string escolhido = pasta.caminho() + "/b/marcas.bks";
    struct Caso {
        const char* nome;
        std::string conteudo;
        Resultado esperado;
    };
    const Caso casos[] = {
        {"two records", "1052d\r\n0\r\n14\r\ng\r\n3e\r\n2\r\n9\r\ne\r\n", Resultado::feito},
        {"no marks", "", Resultado::feito},
        {"cut inside a line", "1052d\r\n0\r\n14\r\ng\r\n3e\r\n2", Resultado::conteudoInvalido},
        {"cut between lines", "1052d\r\n0\r\n14\r\ng\r\n3e\r\n", Resultado::conteudoInvalido},
        {"a key without its column", "1052\r\n0\r\n14\r\ng\r\n", Resultado::conteudoInvalido},
        {"a length that is no number", "1052d\r\n0\r\nx\r\ng\r\n", Resultado::conteudoInvalido},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0", 10), Resultado::conteudoInvalido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both files are rewritten on each pass, so each case starts from the same old marks.
        pasta.escrever("traducao/sublinhados.bbl", antigo);
        pasta.escrever("b/marcas.bks", c.conteudo);
        EXPECT_EQ(backup::restaurarCopia(escolhido, destino, Tipo::sublinhados), c.esperado);
        // On success the destination equals the backup byte for byte; on refusal it still holds
        // antigo.
        EXPECT_EQ(Funclib::lerArquivo(destino),
                  c.esperado == Resultado::feito ? c.conteudo : antigo);
    }
}

// The copy is cut short part-way, as on a full disk: the reader's verse holder and marks
// stay whole and the restore says it failed.
TEST(Backup, AnInterruptedRestoreLeavesTheOldFile) {
    PastaDoProgramaTemporaria pasta;
    porta_versiculos::ArquivoPortaVersiculos antiga;
    antiga.incluir(1, 1, 1, "antigo");
    porta_versiculos::ArquivoPortaVersiculos nova;
    for (int i = 0; i < 3; ++i)
        nova.incluir(i, 2, 3, "novo");
    std::string marcasNovas;
    // Forty records make the marks backup long enough that half its size cuts it in the middle of
    // the data.
    for (int i = 0; i < 40; ++i)
        marcasNovas += std::to_string(i) + "e\r\n1\r\n2\r\ng\r\n";
    struct Caso {
        const char* nome;
        Tipo tipo;
        const char* destino;
        std::string antigo;
        const char* backup;
        std::string novo;
    };
    const Caso casos[] = {
        {"verse holder", Tipo::portaVersiculos, "dados/portavers.bbl", antiga.bytes(),
         "b/porta.bpv", nova.bytes()},
        {"marks", Tipo::sublinhados, "t/sublinhados.bbl", "9d\r\n1\r\n2\r\nr\r\n", "b/marcas.bks",
         marcasNovas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        pasta.escrever(c.destino, c.antigo);
        pasta.escrever(c.backup, c.novo);
        const std::string destino = pasta.caminho() + "/" + c.destino;
        {
            // The limit is half the backup's size, so the write stops partway through. It is
            // scoped to this block, so the checks below and the next case run without it.
            const LimiteDeGravacao limite(c.novo.size() / 2);
            EXPECT_EQ(backup::restaurarCopia(pasta.caminho() + "/" + c.backup, destino, c.tipo),
                      Resultado::falhou);
        }
        // After the failed restore the destination must still hold the old content.
        EXPECT_EQ(Funclib::lerArquivo(destino), c.antigo);
        // Nor is a piece of the copy left beside it.
        EXPECT_EQ(Funclib::listarArquivos(destino.substr(0, destino.rfind('/')), "*.tmp-*"),
                  Funclib::ListaDeLinhas{});
    }
}

} // namespace

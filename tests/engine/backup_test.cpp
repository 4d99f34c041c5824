#include "engine/backup.h"
#include "engine/funclib.h"
#include "engine/porta_versiculos.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using backup::Resultado;
using backup::Tipo;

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
    for (const auto& c : casos)
        EXPECT_EQ(backup::alvoDoBackup(c.escolhido, c.tipo), c.alvo) << c.escolhido;
}

TEST(Backup, CopiesGoBothWaysAndTouchNoOtherFile) {
    PastaDoProgramaTemporaria pasta;
    porta_versiculos::ArquivoPortaVersiculos colecao;
    colecao.definirExibirNaInicializacao(true);
    colecao.incluir(1, 2, 3, "nota");
    pasta.escrever("dados/portavers.bbl", colecao.bytes());
    pasta.escrever("copias/porta", "outro arquivo do leitor");
    const std::string origem = pasta.dados("portavers.bbl");
    const std::string escolhido = pasta.caminho() + "/copias/porta";
    ASSERT_EQ(backup::fazerCopia(origem, escolhido, Tipo::portaVersiculos), Resultado::feito);
    EXPECT_EQ(Funclib::lerArquivo(escolhido), "outro arquivo do leitor");
    EXPECT_EQ(Funclib::lerArquivo(escolhido + ".bpv"), colecao.bytes());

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
        EXPECT_EQ(Funclib::lerArquivo(destino), antigo);
    }
    // A copy that cannot be written fails and says so.
    pasta.escrever("b/bom.bks", "marcas");
    EXPECT_EQ(backup::restaurarCopia(b + "bom.bks", "/dev/full", Tipo::sublinhados),
              Resultado::falhou);
    EXPECT_EQ(backup::fazerCopia(destino, b + "sem/pasta/copia", Tipo::sublinhados),
              Resultado::falhou);
    EXPECT_EQ(backup::fazerCopia(b + "nenhum.bbl", b + "copia", Tipo::sublinhados),
              Resultado::falhou);
}

} // namespace

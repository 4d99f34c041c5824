#include "engine/funclib.h"
#include "tests/support/lojas_do_leitor.h"
#include "tests/support/pasta_temporaria.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace fs = std::filesystem;
using Funclib::EtapaDaGravacao;

namespace {

// Every file under the folder with its bytes: a changed, added or left-behind file shows.
std::map<std::string, std::string> arquivosDaPasta(const std::string& pasta) {
    std::map<std::string, std::string> arquivos;
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        if (entrada.is_regular_file())
            arquivos[entrada.path().string()] =
                Funclib::lerArquivo(entrada.path().string()).value_or("(unreadable)");
    return arquivos;
}

const char* nomeDaEtapa(EtapaDaGravacao etapa) {
    switch (etapa) {
    case EtapaDaGravacao::abrir:
        return "abrir";
    case EtapaDaGravacao::escrever:
        return "escrever";
    case EtapaDaGravacao::descarregar:
        return "descarregar";
    case EtapaDaGravacao::fechar:
        return "fechar";
    case EtapaDaGravacao::renomear:
        return "renomear";
    }
    return "";
}

class GravacaoQueFalha : public ::testing::TestWithParam<EtapaDaGravacao> {};

// Each store's save fails at the step: the save says so, every file of the program folder
// is as it was byte for byte (the old store, no temporary file beside it), and the next
// save that does not fail takes.
TEST_P(GravacaoQueFalha, EveryStoreReportsItAndKeepsItsOldFile) {
    const PastaDoProgramaTemporaria pasta;
    for (const LojaDoLeitor& loja : lojasDoLeitor()) {
        SCOPED_TRACE(loja.nome);
        if (loja.preparar)
            loja.preparar(0);
        ASSERT_TRUE(loja.gravar(0));
        const std::string antigo = Funclib::lerArquivo(loja.arquivo).value_or("");
        ASSERT_FALSE(antigo.empty());
        if (loja.preparar)
            loja.preparar(1);
        const auto antes = arquivosDaPasta(pasta.caminho());
        {
            const Funclib::FalhaDeGravacao falha(GetParam());
            EXPECT_FALSE(loja.gravar(1));
            EXPECT_TRUE(falha.disparou());
        }
        EXPECT_EQ(Funclib::lerArquivo(loja.arquivo), antigo);
        EXPECT_EQ(arquivosDaPasta(pasta.caminho()), antes);
        EXPECT_TRUE(loja.confere(0));
        ASSERT_TRUE(loja.gravar(1));
        EXPECT_TRUE(loja.confere(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Etapas, GravacaoQueFalha,
                         ::testing::Values(EtapaDaGravacao::abrir, EtapaDaGravacao::escrever,
                                           EtapaDaGravacao::descarregar, EtapaDaGravacao::fechar,
                                           EtapaDaGravacao::renomear),
                         [](const auto& caso) { return nomeDaEtapa(caso.param); });

// Only the n-th pass through the step fails; the writes before and after it take.
TEST(FalhaDeGravacao, FailsOnlyTheNthPass) {
    const PastaDoProgramaTemporaria pasta;
    const std::string arquivo = pasta.dados("um.bbl");
    const Funclib::FalhaDeGravacao falha(EtapaDaGravacao::renomear, 2);
    EXPECT_TRUE(Funclib::gravarLinha("1", arquivo));
    EXPECT_FALSE(falha.disparou());
    EXPECT_FALSE(Funclib::gravarLinha("2", arquivo));
    EXPECT_TRUE(falha.disparou());
    EXPECT_EQ(Funclib::lerLinha(0, arquivo), "1");
    EXPECT_TRUE(Funclib::gravarLinha("3", arquivo));
    EXPECT_EQ(Funclib::lerLinha(0, arquivo), "3");
}

} // namespace

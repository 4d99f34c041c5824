// Outsized inputs: each is refused or handled in a child process whose peak resident memory
// stays within a stated allowance above the test's own, and which a watchdog would end after
// 60 seconds (the test then fails: no endless wait).
#include "engine/anfitriao_plugins.h"
#include "engine/arquivo_empacotado.h"
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/korim_plugin_server.h"
#include "engine/marcas_de_texto.h"
#include "engine/notas.h"
#include "engine/texto_1252.h"
#include "tests/support/anfitriao_ficticio.h"
#include "tests/support/pasta_temporaria.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr long mebibyte = 1024; // ru_maxrss counts kibibytes

// Runs the step in a child process; true when it ended by itself within the watchdog's
// time, succeeded, and its peak resident memory stayed within `folgaEmMiB` above the
// test's own.
::testing::AssertionResult limitado(const std::function<bool()>& passo, long folgaEmMiB) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        ::_exit(passo() ? 0 : 1);
    }
    int estado = 0;
    struct rusage filho {};
    ::wait4(pid, &estado, 0, &filho);
    struct rusage proprio {};
    ::getrusage(RUSAGE_SELF, &proprio);
    if (!WIFEXITED(estado))
        return ::testing::AssertionFailure() << "the step was ended by signal " << WTERMSIG(estado);
    if (WEXITSTATUS(estado) != 0)
        return ::testing::AssertionFailure() << "the step's checks failed";
    const long acrescimo = (filho.ru_maxrss - proprio.ru_maxrss) / mebibyte;
    if (acrescimo > folgaEmMiB)
        return ::testing::AssertionFailure()
               << "the step took " << acrescimo << " MiB, more than " << folgaEmMiB;
    return ::testing::AssertionSuccess() << acrescimo << " MiB";
}

// A file of `tamanho` bytes that takes no room: a hole the file system reads as zeros.
void arquivoEsparso(const std::string& arquivo, std::uintmax_t tamanho) {
    fs::create_directories(fs::path(arquivo).parent_path());
    std::ofstream(arquivo, std::ios::binary).put('x');
    fs::resize_file(arquivo, tamanho);
}

// Writes `vezes` copies of the line after `cabecalho`, streamed.
void arquivoDeLinhas(const std::string& arquivo, const std::string& cabecalho,
                     const std::function<std::string(long)>& linha, long vezes) {
    fs::create_directories(fs::path(arquivo).parent_path());
    std::ofstream saida(arquivo, std::ios::binary);
    saida << cabecalho;
    for (long i = 0; i < vezes; ++i)
        saida << linha(i);
}

class EntradaLimitada : public ::testing::Test {
protected:
    PastaDoProgramaTemporaria pasta;
};

// 200 MB is refused before it is read, with the invalid-translation message.
TEST_F(EntradaLimitada, TranslationFileOf200MegabytesIsRefusedUnread) {
    const std::string traducao = pasta.dados("bbl/English/Huge");
    arquivoEsparso(traducao + "/bible.bbl", std::uintmax_t{200} << 20);
    EXPECT_TRUE(limitado(
        [&traducao] {
            Biblia biblia;
            return biblia.carregar(traducao) == Biblia::Carga::invalido &&
                   biblia.mensagemDeErro() ==
                       texto1252::deUtf8("Arquivo Bíblico inválido [") + traducao +
                           texto1252::deUtf8("/bible.bbl]\n\nKORIM irá finalizar");
        },
        16));
}

// Under the size limit, 60 million empty lines are refused without splitting them.
TEST_F(EntradaLimitada, TranslationFileOfEndlessLinesIsRefused) {
    const std::string traducao = pasta.dados("bbl/English/Lines");
    arquivoDeLinhas(
        traducao + "/bible.bbl", "[INFO]\r\n", [](long) { return std::string(1000, '\n'); }, 60000);
    EXPECT_TRUE(limitado(
        [&traducao] {
            Biblia biblia;
            return biblia.carregar(traducao) == Biblia::Carga::invalido;
        },
        96));
}

// A million entries: the newest are read (up to the size read) and kept, at most the
// history's maximum, the new one last.
TEST_F(EntradaLimitada, HistoryOfAMillionLinesKeepsItsNewestEntries) {
    const HistoricoVersiculos historico(pasta.dados("ultimos_versiculos_acessados.bbl"),
                                        pasta.dados("cfg/limite.var"));
    arquivoDeLinhas(
        historico.arquivoHistorico(), HistoricoVersiculos::cabecalho() + "\r\n",
        [](long i) { return "01/01/2026::10:00:00;0;" + std::to_string(i) + ";0;0;\r\n"; },
        1000000);
    EXPECT_TRUE(limitado(
        [&historico] {
            if (!historico.registrar(1, 2, 3, 0, "agora"))
                return false;
            const auto linhas = Funclib::carregarLinhas(historico.arquivoHistorico());
            return linhas &&
                   linhas->size() ==
                       1 + static_cast<std::size_t>(HistoricoVersiculos::maximoDeEntradas) &&
                   linhas->front() == HistoricoVersiculos::cabecalho() &&
                   (*linhas)[linhas->size() - 2] == "01/01/2026::10:00:00;0;999999;0;0;" &&
                   linhas->back() == "agora;1;2;3;0;";
        },
        160));
}

// A million records (four million lines, some 20 MB, under the store's size limit) are read
// whole: memory grows with the store, within the stated allowance.
TEST_F(EntradaLimitada, MarksStoreOfAMillionRecordsIsReadWhole) {
    const marcasDeTexto::Loja loja(pasta.dados("bbl/English/KJV"));
    arquivoDeLinhas(
        loja.arquivo(), "",
        [](long i) {
            return std::to_string(i % 1414) + "e\r\n" + std::to_string(i) + "\r\n5\r\nr\r\n";
        },
        1000000);
    EXPECT_TRUE(limitado(
        [&loja] {
            Funclib::ListaDeLinhas marcas;
            return loja.carregar(marcas) && marcas.size() == 4000000 &&
                   marcasDeTexto::marcasDaChave(marcas, "1e").size() == 708;
        },
        320));
}

// 10 000 files in the notes folder: the ones naming pages of the book are listed.
TEST_F(EntradaLimitada, TenThousandNoteFilesAreListed) {
    const std::string pastaDasNotas = notas::pastaDasNotas();
    fs::create_directories(pastaDasNotas);
    for (int i = 0; i < 10000; ++i)
        std::ofstream(
            pastaDasNotas + "/" +
            notas::nomeDoArquivo({i / 2, i % 2 ? notas::Lado::direito : notas::Lado::esquerdo}));
    EXPECT_TRUE(limitado(
        [&pastaDasNotas] {
            const auto nomes = Funclib::listarArquivosComuns(pastaDasNotas, "*.bbl");
            const auto entradas = notas::entradasDaLista(
                nomes, [](const notas::ChaveDeNota&) { return std::string("Livro"); },
                {"direita", "esquerda"});
            return nomes.size() == 10000 && entradas.size() == 2 * 1414;
        },
        32));
}

// A request of 100 MB is never read nor answered, and stays where the plug-in put it.
TEST_F(EntradaLimitada, PluginRequestOf100MegabytesIsNotRead) {
    const std::string trabalho = pasta.dados("plugins/grande/work/");
    arquivoEsparso(trabalho + "a.req", std::uintmax_t{100} << 20);
    EXPECT_TRUE(limitado(
        [&trabalho] {
            Biblia biblia;
            AnfitriaoFicticio anfitriao(biblia);
            KORIMpluginServer servidor(anfitriao, [](const std::string&, const std::string&) {});
            servidor.handleRequest("grande", "a.req");
            return Funclib::arquivoExiste(trabalho + "a.req") &&
                   !Funclib::arquivoExiste(trabalho + "a.res");
        },
        16));
}

// Length fields that claim a terabyte of bytes and more files than exist: the restore stops
// with its message and writes nothing.
TEST_F(EntradaLimitada, ArchiveClaimingTerabytesRestoresNothing) {
    const auto registro = [](const char* marca, const std::string& id, const std::string& tamanho,
                             const std::string& conteudo) {
        return std::string(marca) + id + ";" + tamanho + ";" + conteudo;
    };
    const std::string arquivo = pasta.dados("copia.bka");
    pasta.escrever(
        "dados/copia.bka",
        "\r\n" + registro("[STRID]=", "nome_fileid0", "13", "/origem/a.bbl") +
            registro("[STRID]=", "levelInfoPath", "7", "/origem") +
            registro("[STRID]=", "number__of__files__packed", "18", "999999999999999999") +
            registro("[FILEID]=", "dados_fileid0", "1099511627776", "abc"));
    const std::string destino = pasta.dados("destino");
    fs::create_directories(destino);
    EXPECT_TRUE(limitado(
        [&arquivo, &destino] {
            std::string mensagem;
            const bool restaurou = Funclib::UnPackFile(
                arquivo, destino, true, [&mensagem](const std::string& m) { mensagem = m; });
            bool algumArquivo = false;
            for (const auto& e : fs::recursive_directory_iterator(destino))
                algumArquivo = algumArquivo || e.is_regular_file();
            return !restaurou && mensagem.starts_with("UnPackFile :: ERRO") && !algumArquivo &&
                   Funclib::getStringFromBinaryFile(arquivo, "dados_fileid0").empty();
        },
        16));
}

} // namespace

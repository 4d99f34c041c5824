// The block of bytes: its room and the large pages it lies in; reading a file into it; and
// every file reader when the memory for the file cannot be had.
#include "engine/bloco_de_bytes.h"

#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "tests/support/pasta_temporaria.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;
constexpr std::size_t paginaGrande = 2 * mebibyte;

std::size_t arquivosAbertos() {
    const auto entradas = fs::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(fs::begin(entradas), fs::end(entradas)));
}

std::string conteudoDe(const std::string& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Whether the mapping that holds the address is marked for large pages; none when no mapping
// holds it.
std::optional<bool> marcadoParaPaginasGrandes(const char* endereco) {
    const auto alvo = reinterpret_cast<std::uintmax_t>(endereco);
    std::ifstream smaps("/proc/self/smaps");
    bool dentro = false;
    for (std::string linha; std::getline(smaps, linha);) {
        std::uintmax_t inicio = 0, fim = 0;
        if (std::sscanf(linha.c_str(), "%jx-%jx ", &inicio, &fim) == 2)
            dentro = inicio <= alvo && alvo < fim;
        else if (dentro && linha.rfind("VmFlags:", 0) == 0)
            return (linha + " ").find(" hg ") != std::string::npos;
    }
    return std::nullopt;
}

// ---- Room ----

TEST(BlocoDeBytes, RoomIsWritableZeroAtFirstAndWholeLargePagesAreMarked) {
    struct Caso {
        const char* nome;
        std::size_t pedida;
        std::size_t capacidade;
        // The bytes from the start that lie in large pages.
        std::size_t grandes;
    };
    const Caso casos[] = {
        {"nothing", 0, 1, 0},
        {"one small page", 4096, 4096, 0},
        {"just under 2 MB", paginaGrande - 1, paginaGrande - 1, 0},
        {"exactly 2 MB", paginaGrande, paginaGrande, paginaGrande},
        {"2 MB and a bit", paginaGrande + 4096, paginaGrande + 4096, paginaGrande},
        {"2 MB and exactly half", 3 * mebibyte, 3 * mebibyte, paginaGrande},
        {"2 MB and more than half", 3 * mebibyte + 1, 3 * mebibyte + 1, 2 * paginaGrande},
        {"6 MB and three quarters", 7 * mebibyte + mebibyte / 2, 7 * mebibyte + mebibyte / 2,
         4 * paginaGrande},
    };
    const bool marcasVisiveis = fs::exists("/sys/kernel/mm/transparent_hugepage");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BlocoDeBytes bloco(caso.pedida);
        ASSERT_EQ(bloco.capacidade(), caso.capacidade);
        EXPECT_TRUE(bloco.texto().empty());
        char* const dados = bloco.dados();
        EXPECT_TRUE(std::all_of(dados, dados + caso.capacidade, [](char c) { return c == 0; }));
        std::memset(dados, 0x5A, caso.capacidade);
        EXPECT_EQ(dados[caso.capacidade - 1], 0x5A);
        if (caso.grandes > 0) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dados) % paginaGrande, 0U);
        }
        if (!marcasVisiveis)
            continue;
        EXPECT_EQ(marcadoParaPaginasGrandes(dados), caso.grandes > 0);
        if (caso.grandes > 0) {
            EXPECT_EQ(marcadoParaPaginasGrandes(dados + caso.grandes - 1), true);
        }
        if (caso.grandes > 0 && caso.grandes < caso.capacidade) {
            EXPECT_EQ(marcadoParaPaginasGrandes(dados + caso.grandes), false);
        }
    }
}

// ---- Reading a file ----

class LeituraDeBloco : public ::testing::Test {
protected:
    void SetUp() override {
        pasta.escrever("dados/mil.bbl", mil);
        pasta.escrever("dados/vazio.bbl", "");
        pasta.escrever("dados/grande.bbl", grande);
        fs::create_directories(pasta.dados("pasta"));
        ASSERT_EQ(::mkfifo(pasta.dados("cano").c_str(), 0600), 0);
    }

    PastaDoProgramaTemporaria pasta;
    const std::string mil = padrao(1000);
    // Past a large page, and past the half of the next.
    const std::string grande = padrao(3 * mebibyte + 12345);

private:
    static std::string padrao(std::size_t tamanho) {
        std::string texto(tamanho, '\0');
        for (std::size_t i = 0; i < tamanho; ++i)
            texto[i] = static_cast<char>('a' + i % 23);
        return texto;
    }
};

TEST_F(LeituraDeBloco, ReadsRegularFilesWithinTheLimitToTheirEnd) {
    // Files under /proc tell a size of 0 and hold more: the block grows as they are read.
    const std::string versao = "/proc/version";
    struct stat info {};
    ASSERT_EQ(::stat(versao.c_str(), &info), 0);
    ASSERT_TRUE(S_ISREG(info.st_mode));
    ASSERT_EQ(info.st_size, 0);
    const std::string textoDaVersao = conteudoDe(versao);
    ASSERT_GT(textoDaVersao.size(), 2U);

    struct Caso {
        const char* nome;
        std::string arquivo;
        std::size_t limite;
        std::optional<std::string> lido;
    };
    const Caso casos[] = {
        {"exactly the limit", pasta.dados("mil.bbl"), 1000, mil},
        {"one byte over the limit", pasta.dados("mil.bbl"), 999, std::nullopt},
        {"empty", pasta.dados("vazio.bbl"), 0, ""},
        {"larger than a large page", pasta.dados("grande.bbl"), grande.size(), grande},
        {"a size of 0 that grows", versao, mebibyte, textoDaVersao},
        {"a size of 0 that grows past the limit", versao, textoDaVersao.size() - 1, std::nullopt},
        {"missing", pasta.dados("nenhum.bbl"), mebibyte, std::nullopt},
        {"a folder", pasta.dados("pasta"), mebibyte, std::nullopt},
        {"a named pipe", pasta.dados("cano"), mebibyte, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::size_t abertos = arquivosAbertos();
        const auto bloco = BlocoDeBytes::lerArquivo(caso.arquivo, caso.limite);
        EXPECT_EQ(arquivosAbertos(), abertos);
        ASSERT_EQ(bloco != nullptr, caso.lido.has_value());
        if (bloco) {
            EXPECT_EQ(bloco->texto(), *caso.lido);
        }
    }
}

// ---- Without memory ----

// The address sanitizer ends a process whose allocation fails instead of failing it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool alocacaoPodeFalhar = false;
#else
constexpr bool alocacaoPodeFalhar = true;
#endif

// Caps the address space of this process at what it uses now and `folga` more.
void limitarMemoria(std::size_t folga) {
    std::ifstream status("/proc/self/status");
    std::size_t emUsoKiB = 0;
    for (std::string linha; std::getline(status, linha);)
        if (std::sscanf(linha.c_str(), "VmSize: %zu kB", &emUsoKiB) == 1)
            break;
    const rlim_t teto = emUsoKiB * 1024 + folga;
    const struct rlimit limite { teto, teto };
    ::setrlimit(RLIMIT_AS, &limite);
}

// The readers, each true when it answered as a file that cannot be read, given the folder
// of a translation whose bible.bbl is far larger than the memory left.
using Leitura = std::function<bool(const std::string& traducao)>;
const std::pair<const char*, Leitura> leiturasSemMemoria[] = {
    {"a block",
     [](const std::string& t) {
         return BlocoDeBytes::lerArquivo(t + "/bible.bbl", Biblia::tamanhoMaximoDoArquivo) ==
                nullptr;
     }},
    {"a text", [](const std::string& t) { return !Funclib::lerArquivo(t + "/bible.bbl"); }},
    {"the end of a text",
     [](const std::string& t) {
         return !Funclib::lerFimDoArquivo(t + "/bible.bbl", 64 * mebibyte).has_value();
     }},
    {"lines",
     [](const std::string& t) { return !Funclib::carregarLinhas(t + "/bible.bbl").has_value(); }},
    {"a translation, with its invalid-file message",
     [](const std::string& t) {
         Biblia biblia;
         return biblia.carregar(t) == Biblia::Carga::invalido &&
                biblia.mensagemDeErro() ==
                    texto1252::deUtf8("Arquivo Bíblico inválido [") + t +
                        texto1252::deUtf8("/bible.bbl]\n\nKORIM irá finalizar");
     }},
};

// What went wrong in a read, one bit each, as the exit status of the process that ran it.
enum Falha { errado = 1, excecao = 2, arquivoAberto = 4 };

// The variable that makes this test program a child that runs one read ("n:folder").
constexpr const char* variavelDoFilho = "KORIM_LEITURA_SEM_MEMORIA";

// In the child: the read runs in a fresh process, whose memory holds none of what the
// other tests left behind, with its address space capped short of the file.
TEST(LeituraSemMemoria, OneReadInAProcessOfItsOwn) {
    const char* pedido = std::getenv(variavelDoFilho);
    if (!pedido)
        GTEST_SKIP() << "run by AFileTheMemoryCannotHoldCannotBeRead in a process of its own";
    const std::string texto = pedido;
    const std::size_t n = std::stoul(texto.substr(0, texto.find(':')));
    const std::string traducao = texto.substr(texto.find(':') + 1);
    const std::size_t abertos = arquivosAbertos();
    limitarMemoria(16 * mebibyte);
    int falhas = 0;
    try {
        if (!leiturasSemMemoria[n].second(traducao))
            falhas |= errado;
    } catch (...) {
        falhas |= excecao;
    }
    if (arquivosAbertos() != abertos)
        falhas |= arquivoAberto;
    std::fflush(nullptr);
    ::_exit(falhas);
}

// Runs read n in a fresh process of this test program; describes what went wrong in it: a
// wrong answer, an exception let through, a file left open. Empty when nothing did.
std::string lerSemMemoria(std::size_t n, const std::string& traducao) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        const std::string pedido = std::to_string(n) + ":" + traducao;
        ::setenv(variavelDoFilho, pedido.c_str(), 1);
        ::execl("/proc/self/exe", "korim_engine_tests",
                "--gtest_filter=LeituraSemMemoria.OneReadInAProcessOfItsOwn", "--gtest_brief=1",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    if (!WIFEXITED(estado))
        return "ended by signal " + std::to_string(WTERMSIG(estado));
    const int falhas = WEXITSTATUS(estado);
    if (falhas == 127)
        return "the child could not start";
    std::string descricao;
    for (const auto& [falha, texto] :
         {std::pair{errado, "wrong answer; "}, std::pair{excecao, "exception let through; "},
          std::pair{arquivoAberto, "file left open; "}})
        if (falhas & falha)
            descricao += texto;
    return descricao;
}

TEST(LeituraSemMemoria, AFileTheMemoryCannotHoldCannotBeRead) {
    if (!alocacaoPodeFalhar)
        GTEST_SKIP() << "allocations cannot fail under the address sanitizer";
    PastaDoProgramaTemporaria pasta;
    // Under the translation's size limit, far over the memory left: a hole the file system
    // reads as zeros, taking no room.
    const std::string traducao = pasta.dados("bbl/English/Huge");
    const std::string arquivo = traducao + "/bible.bbl";
    fs::create_directories(traducao);
    std::ofstream(arquivo, std::ios::binary).put('x');
    fs::resize_file(arquivo, 48 * mebibyte);
    for (std::size_t n = 0; n < std::size(leiturasSemMemoria); ++n) {
        SCOPED_TRACE(leiturasSemMemoria[n].first);
        EXPECT_EQ(lerSemMemoria(n, traducao), "");
    }
}

} // namespace

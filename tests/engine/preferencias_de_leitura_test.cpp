/*
 * Tests the reading preferences kept in small files under the temporary program folder's dados
 * directory: the owner's name, the page colour, the owner-name colour rule, zoom steps and column
 * widths. Each case creates a fresh PastaDoProgramaTemporaria and writes the raw bytes that
 * lerNomeDoDono or lerCorDasPaginas will find there. A folder made at a file's path stands in for
 * a file that cannot be read or written. Byte strings here are Windows-1252, converted from UTF-8
 * where needed with texto1252::deUtf8.
 */
#include "engine/funclib.h"
#include "engine/preferencias_de_leitura.h"
#include "engine/texto_1252.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace pl = preferenciasDeLeitura;
using Estado = pl::NomeDoDono::Estado;

TEST(PreferenciasDeLeitura, OwnerNameFile) {
    const struct {
        const char* nome;
        std::string conteudo;
        Estado estado;
        std::string lido;
    } casos[] = {
        {"name and zero", std::string("Maria\0", 6), Estado::lido, "Maria"},
        {"only a zero byte", std::string(1, '\0'), Estado::lido, ""},
        {"no zero byte", "Jo\xE3o", Estado::lido, "Jo\xE3o"},
        {"bytes after the zero", std::string("Ana\0lixo", 8), Estado::lido, "Ana"},
        {"longer than 51 bytes", std::string(80, 'x'), Estado::lido, std::string(51, 'x')},
        {"empty file", "", Estado::lido, ""},
    };
    // The name stops at the first zero byte and is at most 51 bytes long. A file with no zero byte
    // is taken whole, and an empty file still counts as read, with an empty name.
    for (const auto& c : casos) {
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/nome.bbl", c.conteudo);
        const auto nome = pl::lerNomeDoDono();
        EXPECT_EQ(nome.estado, c.estado) << c.nome;
        EXPECT_EQ(nome.nome, c.lido) << c.nome;
    }
    // The read state tells a missing file (ausente) from a path that exists but cannot be read
    // (ilegivel).
    PastaDoProgramaTemporaria semArquivo;
    EXPECT_EQ(pl::lerNomeDoDono().estado, Estado::ausente);
    Funclib::criarPastas(semArquivo.dados("nome.bbl")); // a folder cannot be read
    EXPECT_EQ(pl::lerNomeDoDono().estado, Estado::ilegivel);
    EXPECT_EQ(pl::mensagemDeErroDoNome(),
              texto1252::deUtf8("Erro de acesso a arquivo! É possível continuar normalmente!"));
}

// The bytes this process has taken in through read calls so far; none where the system
// does not count them.
std::optional<long long> bytesLidosPeloProcesso() {
    // On Linux, /proc/self/io's "rchar" line counts the bytes this process has read. Elsewhere the
    // file is absent and the function gives nullopt.
    std::ifstream contas("/proc/self/io");
    for (std::string linha; std::getline(contas, linha);)
        if (linha.starts_with("rchar: "))
            return std::stoll(linha.substr(7));
    return std::nullopt;
}

TEST(PreferenciasDeLeitura, AHugeOwnerNameFileIsReadOnlyAtItsStart) {
    PastaDoProgramaTemporaria pasta;
    std::string conteudo("Maria\0", 6);
    // Pads the 6-byte name-plus-zero to 8 MiB, so a reader that took the whole file would read far
    // more than 64 KiB.
    conteudo.resize(std::size_t{8} << 20, 'x');
    pasta.escrever("dados/nome.bbl", conteudo);
    const auto antes = bytesLidosPeloProcesso();
    const auto nome = pl::lerNomeDoDono();
    const auto depois = bytesLidosPeloProcesso();
    EXPECT_EQ(nome.estado, Estado::lido);
    EXPECT_EQ(nome.nome, "Maria");
    if (!antes || !depois)
        GTEST_SKIP() << "the system does not count the bytes a process reads";
    // Reading under 64 KiB shows the reader stops near the start of the file. Reads made by other
    // code between the two samples would also count here.
    EXPECT_LT(*depois - *antes, 64 * 1024);
}

TEST(PreferenciasDeLeitura, OwnerNameRoundTripsAtMostFiftyCharacters) {
    PastaDoProgramaTemporaria pasta;
    const std::string cinquenta(50, 'a');
    // Writing stores the name plus a terminating zero byte.
    ASSERT_TRUE(pl::gravarNomeDoDono(cinquenta));
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("nome.bbl")), cinquenta + '\0');
    EXPECT_EQ(pl::lerNomeDoDono().nome, cinquenta);
    // 53 characters are cut to 50 on writing.
    ASSERT_TRUE(pl::gravarNomeDoDono(cinquenta + "bcd"));
    EXPECT_EQ(pl::lerNomeDoDono().nome, cinquenta);
    ASSERT_TRUE(pl::gravarNomeDoDono("Jos\xE9"));
    // The Windows-1252 byte 0xE9 is written as it stands, with no conversion.
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("nome.bbl")), std::string("Jos\xE9\0", 5));
    std::filesystem::remove(pasta.dados("nome.bbl"));
    Funclib::criarPastas(pasta.dados("nome.bbl"));
    // A folder in the file's place makes the write fail.
    EXPECT_FALSE(pl::gravarNomeDoDono("Ana"));
}

TEST(PreferenciasDeLeitura, PageColour) {
    const struct {
        const char* conteudo;
        Funclib::Cor cor;
    } casos[] = {
        {"", pl::branco},
        {"\r\n", pl::branco},
        {"clWhite\r\n", pl::branco},
        {"clBlack\r\n", Funclib::corRGB(0, 0, 0)},
        {"$00C0FFEE\r\n", 0x00C0FFEEu},
        {"nonsense\r\n", pl::branco},
    };
    for (const auto& c : casos) {
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/corcols.bbl", c.conteudo);
        EXPECT_EQ(pl::lerCorDasPaginas(), c.cor) << c.conteudo;
    }
    PastaDoProgramaTemporaria pasta;
    EXPECT_EQ(pl::lerCorDasPaginas(), pl::branco);
    for (Funclib::Cor cor : {Funclib::corRGB(12, 200, 7), pl::branco}) {
        // Each colour written reads back as itself. White is stored as the name clWhite followed
        // by CRLF, as the final check shows.
        ASSERT_TRUE(pl::gravarCorDasPaginas(cor));
        EXPECT_EQ(pl::lerCorDasPaginas(), cor);
    }
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("corcols.bbl")), std::string("clWhite\r\n"));
}

TEST(PreferenciasDeLeitura, OwnerNameColourRule) {
    const Funclib::Cor texto = Funclib::corRGB(0, 0, 0);
    const Funclib::Cor pagina = Funclib::corRGB(255, 255, 200);
    const Funclib::Cor complemento = Funclib::corRGB(0, 0, 55);
    // A name colour equal to the text colour, or the value 0x80000005, gives the page's
    // complement: 255-255, 255-255, 255-200 is 0, 0, 55. Any other name colour is kept.
    EXPECT_EQ(pl::corDoNomeDoDono(texto, texto, pagina), complemento);
    EXPECT_EQ(pl::corDoNomeDoDono(0x80000005u, texto, pagina), complemento);
    EXPECT_EQ(pl::corDoNomeDoDono(Funclib::corRGB(1, 2, 3), texto, pagina),
              Funclib::corRGB(1, 2, 3));
    // The complement of white is black, so on a white page the result equals the text colour.
    EXPECT_EQ(pl::corDoNomeDoDono(texto, texto, pl::branco), texto); // black on white
}

TEST(PreferenciasDeLeitura, ZoomStaysBetweenFiveAndTwenty) {
    // A step is refused only when it would go above 20 or below 5. Values already out of range
    // still move by one toward it, as 40 to 39 and 2 to 3 show.
    EXPECT_EQ(pl::passoDeZoom(20, +1), std::nullopt);
    EXPECT_EQ(pl::passoDeZoom(19, +1), 20);
    EXPECT_EQ(pl::passoDeZoom(6, -1), 5);
    EXPECT_EQ(pl::passoDeZoom(5, -1), std::nullopt);
    EXPECT_EQ(pl::passoDeZoom(40, -1), 39);
    EXPECT_EQ(pl::passoDeZoom(2, +1), 3);
}

TEST(PreferenciasDeLeitura, ColumnWidths) {
    const struct {
        bool largo, estreitas;
        int esquerda, largura;
    } casos[] = {{false, true, 400, 290},
                 {false, false, 360, 320},
                 {true, true, 540, 430},
                 {true, false, 510, 450}};
    for (const auto& c : casos) {
        // For a width of 1000, the table gives the right column's left edge and the column width
        // for each mix of the largo and estreitas flags.
        const auto col = pl::colunas(c.largo, c.estreitas, 1000);
        EXPECT_EQ(col.esquerdaDaDireita, c.esquerda);
        EXPECT_EQ(col.largura, c.largura);
    }
}

} // namespace

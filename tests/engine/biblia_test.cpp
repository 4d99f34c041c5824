/*
 * Tests loading a translation into Biblia. One group uses a full made-up translation that the
 * SuiteBibliaFicticia fixture loads once, checking counts, lookups, the fixed error texts for bad
 * references, and out-of-range positions. The other group writes small bible.bbl and titulos.bbl
 * files per test through ArquivoBiblico. It checks the size, header and marker rules, the invalid
 * and not-found messages, the CargaAntecipada background load, and how title lines are matched.
 * Book, chapter and verse arguments are zero-based indices into one table kept in book, chapter,
 * verse order.
 */
#include "engine/biblia.h"
#include "engine/texto_1252.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/suite_biblia_ficticia.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

namespace {

// The whole made-up translation, loaded once for the lookup tests.
class BibliaCarregada : public SuiteBibliaFicticia {};

// Book 18 has 150 chapters, and the last book's 404 verses end the 31102-entry table, so it starts
// at 30698. A book out of range gives -1. A chapter past a valid book's end gives 1, not -1.
TEST_F(BibliaCarregada, CountsOfTheKingJamesShape) {
    const Biblia& b = *biblia_;
    EXPECT_EQ(b.lista.quantidade(), 31102);
    EXPECT_EQ(b.info[0], "Tradu\xE7\xE3o de teste");
    EXPECT_EQ(b.inicioDoNovoTestamento(), 23145);
    EXPECT_EQ(b.qtdCapitulos(18), 150);
    EXPECT_EQ(b.qtdCapitulos(0), 50);
    EXPECT_EQ(b.qtdCapitulos(66), -1);
    EXPECT_EQ(b.qtdCapitulos(-1), -1);
    EXPECT_EQ(b.qtdVersiculos(18, 118), 176);
    EXPECT_EQ(b.qtdVersiculos(18, 500), 1);
    EXPECT_EQ(b.qtdVersiculos(70, 0), -1);
    EXPECT_EQ(b.inicioDoLivro(0), 0);
    EXPECT_EQ(b.inicioDoLivro(1), 1533);
    EXPECT_EQ(b.inicioDoLivro(65), 31102 - 404);
    EXPECT_EQ(b.qtdVersiculosDoLivro(65), 404);
    EXPECT_EQ(b.qtdVersiculosDoLivro(-3), -1);
    // The composer in ferramentas holds its own verse table of the same size.
    EXPECT_EQ(b.ferramentas.versiculos().quantidade(), 31102);
}

TEST_F(BibliaCarregada, LookupByNumbersWithTitles) {
    const Versiculo salmo = biblia_->lista.procurarVersiculo(18, 22, 0);
    EXPECT_EQ(salmo.texto, traducaoFicticia::texto(18, 22, 0));
    EXPECT_TRUE(salmo.temTitulo);
    // Title fields are trimmed. A field written as "@" comes back empty, and a line of three "@"
    // means no title at all.
    EXPECT_EQ(salmo.titulo1, "O bom pastor");
    EXPECT_EQ(salmo.titulo2, "Salmo de Davi");
    EXPECT_EQ(salmo.titulo3, "");
    const Versiculo mateus = biblia_->lista.procurarVersiculo(39, 4, 0);
    // The literal is split so the \xE7 escape ends before "as"; otherwise the hex escape would
    // also take in the hex digit 'a'.
    EXPECT_EQ(mateus.titulo3, "Bem-aventuran\xE7"
                              "as");
    EXPECT_FALSE(biblia_->lista.procurarVersiculo(42, 0, 0).temTitulo); // "@;@;@"
    const Versiculo joao = biblia_->lista.procurarVersiculo(42, 2, 15);
    EXPECT_EQ(joao.livro, 42);
    EXPECT_EQ(joao.capitulo, 2);
    EXPECT_EQ(joao.versiculo, 15);
}

TEST_F(BibliaCarregada, LookupErrorsCarryFixedTexts) {
    using texto1252::deUtf8;
    struct Caso {
        int livro, capitulo, versiculo;
        std::string texto;
    };
    // An out-of-range book gives one fixed text. A missing chapter or verse is named one-based, so
    // chapter index 50 appears as 51. These texts use CRLF. A negative chapter or verse gives a
    // different text with bare LF line ends.
    const Caso casos[] = {
        {66, 0, 0, deUtf8("#ERROR\r\nLIVRO INVÁLIDO\r\nINVALID BOOK")},
        {-1, 0, 0, deUtf8("#ERROR\r\nLIVRO INVÁLIDO\r\nINVALID BOOK")},
        {0, 50, 0,
         deUtf8("#ERROR\r\nGenesis NÃO POSSUI CAPÍTULO 51\r\nGenesis DON´T HAVE CHAPTER 51")},
        {42, 2, 36,
         deUtf8("#ERROR\r\nO CAPÍTULO 3 DO LIVRO John NÃO POSSUI O VERSÍCULO 37\r\n"
                "THE CHAPTER 3 OF THE BOOK John DON´T HAVE VERSE 37")},
        {0, -1, 0, deUtf8("#ERROR\nVERSÍCULO NÃO EXISTENTE\nVERSE DOES NOT EXISTS")},
        {0, 0, -5, deUtf8("#ERROR\nVERSÍCULO NÃO EXISTENTE\nVERSE DOES NOT EXISTS")},
    };
    for (const Caso& c : casos) {
        const Versiculo v = biblia_->lista.procurarVersiculo(c.livro, c.capitulo, c.versiculo);
        EXPECT_EQ(v.texto, c.texto) << c.livro << " " << c.capitulo << " " << c.versiculo;
        // Every error verse carries numbers and a prefix that add up to zero.
        EXPECT_EQ(v.livro + v.capitulo + v.versiculo + v.prefixo, 0);
    }
}

TEST_F(BibliaCarregada, PositionsOutsideTheTableGiveEmptyVerses) {
    // Checked positions: one before the table, one past its end, and far past it.
    for (int indice : {-1, 31102, 40000}) {
        const Versiculo v = biblia_->lista.versiculoNaPosicao(indice);
        EXPECT_EQ(v.livro, -1);
        EXPECT_EQ(v.capitulo, -1);
        EXPECT_EQ(v.versiculo, -1);
        EXPECT_TRUE(v.texto.empty());
        EXPECT_FALSE(v.temTitulo);
    }
    // Position 31101 is the last entry: book 65, chapter 21, verse 20 as zero-based numbers.
    EXPECT_EQ(biblia_->lista.versiculoNaPosicao(31101).texto, traducaoFicticia::texto(65, 21, 20));
}

// Small translation files written by each test.
class ArquivoBiblico : public ::testing::Test {
protected:
    PastaDoProgramaTemporaria pasta;
    // Biblia::carregar reads bible.bbl from this folder, and the ArquivoBiblico messages name it.
    std::string pastaDaTraducao = pasta.dados("bbl/X/Y");

    static std::string linhaDeVersiculo(int i) {
        char cab[32];
        // The header is prefix 0, book 1 + i / 10000, chapter (i / 100) % 100 and verse i % 100.
        // For example i = 1234 gives "0 01 012 034 texto 1234  ".
        std::snprintf(cab, sizeof cab, "0 %02d %03d %03d", 1 + i / 10000, (i / 100) % 100, i % 100);
        return std::string(cab) + " texto " + std::to_string(i) + "  ";
    }

    // A file with the header, the marker, the skipped line and n verse lines.
    static std::string arquivo(int n, const std::string& primeira = "[INFO]",
                               const std::string& depoisDoMarcador = "ignorada") {
        // Seven lines come before the verses: the header, four description lines, the marker, and
        // one line that is skipped. This is why the size tests subtract 7.
        std::string s =
            primeira + "\r\nI1 \r\nI2\r\nI3\r\nlivre\r\n[TEXT]\r\n" + depoisDoMarcador + "\r\n";
        for (int i = 0; i < n; ++i)
            s += linhaDeVersiculo(i) + "\r\n";
        return s;
    }

    Biblia::Carga carregar(const std::string& conteudo, Biblia& b) {
        pasta.escrever("dados/bbl/X/Y/bible.bbl", conteudo);
        return b.carregar(pastaDaTraducao);
    }
};

TEST_F(ArquivoBiblico, SizeHeaderAndMarkerRules) {
    Biblia curta;
    // 7 + 4992 = 4999 lines is one too few, so the file is refused and the table stays empty.
    EXPECT_EQ(carregar(arquivo(4999 - 7), curta), Biblia::Carga::invalido);
    EXPECT_EQ(curta.lista.quantidade(), 0);
    Biblia justa;
    // With 5000 lines the file loads even though the header is surrounded by blanks. The line
    // after the marker is skipped even when it looks like a verse, so 4993 verses are counted, not
    // 4994.
    ASSERT_EQ(carregar(arquivo(5000 - 7, "  [INFO]\t", linhaDeVersiculo(9999)), justa),
              Biblia::Carga::ok);
    EXPECT_EQ(justa.lista.quantidade(), 4993);
    EXPECT_EQ(justa.info[0], "I1 "); // description lines are kept untrimmed
    EXPECT_EQ(justa.lista.versiculoNaPosicao(0).texto, "texto 0");
    // The largest written verse is i = 4992, which is chapter 49, verse 92. Chapter 99 verse 99
    // does not exist and gives an error text.
    EXPECT_EQ(justa.lista.procurarVersiculo(1, 99, 99).texto.substr(0, 6), "#ERROR");
    Biblia minuscula;
    // A lower-case header is refused even when there are enough lines.
    EXPECT_EQ(carregar(arquivo(5000, "[info]"), minuscula), Biblia::Carga::invalido);
}

TEST_F(ArquivoBiblico, BadFilesAreRefusedWithTheInvalidMessage) {
    // Most cases append one bad line to a valid file, so a single bad line anywhere refuses the
    // whole file.
    const std::string valido = arquivo(5000);
    const struct {
        const char* nome;
        std::string conteudo;
    } casos[] = {
        {"empty", ""},
        {"binary", std::string(70000, '\0')},
        {"short verse line", valido + "0 01 000\r\n"},
        {"letter in a number", valido + "0 01 0a0 000 x\r\n"},
        {"book past Revelation", valido + "0 70 000 000 x\r\n"},
        {"no marker", "[INFO]\r\n" + std::string(5000, '\n')},
        {"marker on the last line", "[INFO]\r\n" + std::string(5000, '\n') + "[TEXT]\r\n"},
        {"more verses than the table holds", arquivo(31201)},
        {"blank line among verses", valido + "\r\n0 01 000 000 x\r\n"},
    };
    for (const auto& c : casos) {
        Biblia b;
        EXPECT_EQ(carregar(c.conteudo, b), Biblia::Carga::invalido) << c.nome;
        // The message names the translation folder followed by "/bible.bbl".
        EXPECT_EQ(b.mensagemDeErro(), texto1252::deUtf8("Arquivo Bíblico inválido [") +
                                          pastaDaTraducao +
                                          texto1252::deUtf8("/bible.bbl]\n\nKORIM irá finalizar"))
            << c.nome;
        EXPECT_EQ(b.lista.quantidade(), 0) << c.nome;
    }
}

TEST_F(ArquivoBiblico, MissingFileOrPointerGivesTheNotFoundMessage) {
    Biblia b;
    // No pointer file exists, so the current translation folder resolves to bbl// with nothing
    // between the slashes.
    EXPECT_EQ(b.carregar(Biblia::pastaDaTraducaoAtual()), Biblia::Carga::naoEncontrado);
    EXPECT_EQ(b.mensagemDeErro(), texto1252::deUtf8("Arquivo Bíblico não encontrado [") +
                                      pasta.dados("bbl///bible.bbl") +
                                      texto1252::deUtf8("]\n\nKORIM irá finalizar"));
}

// The start-up load runs on its own thread: a good translation comes whole with its
// folder, a bad one as nothing and the message to show before any window.
TEST_F(ArquivoBiblico, TheLoadAheadGivesTheTranslationOrItsMessage) {
    {
        CargaAntecipada semTraducao;
        // Without a pointer file the background load yields nullptr and the not-found message.
        EXPECT_EQ(semTraducao.tomar(), nullptr);
        EXPECT_EQ(semTraducao.mensagemDeErro().substr(0, 17), "Arquivo B\xED"
                                                              "blico n");
    }
    // The pointer file names the folders X and Y on two lines, which leads the load to bbl/X/Y.
    pasta.escrever("dados/bbl/diretorio_idioma_atual.bbl", "X\r\nY\r\n");
    pasta.escrever("dados/bbl/X/Y/bible.bbl", arquivo(5000));
    CargaAntecipada carga;
    const auto biblia = carga.tomar();
    ASSERT_NE(biblia, nullptr);
    EXPECT_EQ(biblia->pasta(), pastaDaTraducao);
    EXPECT_EQ(biblia->lista.quantidade(), 5000);
    // tomar hands the loaded Biblia over once; a second call returns nullptr.
    EXPECT_EQ(carga.tomar(), nullptr);

    // The data folder readied first: its failure is the message, and nothing is loaded.
    bool preparou = false;
    // The constructor's function runs before anything is loaded. Returning a message stops the
    // load, and that message becomes the error.
    CargaAntecipada semPasta([&] {
        preparou = true;
        return std::optional<std::string>("sem pasta de dados");
    });
    EXPECT_EQ(semPasta.tomar(), nullptr);
    EXPECT_TRUE(preparou);
    EXPECT_EQ(semPasta.mensagemDeErro(), "sem pasta de dados");
}

TEST_F(ArquivoBiblico, TitleLinesApplyByAllFourNumbers) {
    // Expected outcomes: fields are trimmed and "@" becomes empty. A later line for the same verse
    // replaces the earlier one. All three fields "@" means no title. The other lines cannot apply:
    // a different prefix, a short line, a non-numeric prefix, or a verse that does not exist. None
    // of them stops the load.
    pasta.escrever("dados/bbl/X/Y/titulos.bbl",
                   "cabecalho 0 01 000 000 ignorado;@;@\r\n"
                   "0 01 000 000  Primeiro ; @ ;Terceiro \r\n"
                   "0 01 000 001 Um;Dois;Tres\r\n"
                   "0 01 000 001 Depois\r\n" // the later line wins; missing fields are empty
                   "0 01 000 002 @;@;@\r\n"
                   "1 01 000 003 Outro prefixo\r\n"
                   "0 01 000\r\n"
                   "x 01 000 004 Nada\r\n"
                   "0 01 099 099 Sem versiculo\r\n");
    Biblia b;
    ASSERT_EQ(carregar(arquivo(5000), b), Biblia::Carga::ok);
    const Versiculo v0 = b.lista.procurarVersiculo(1, 0, 0);
    EXPECT_TRUE(v0.temTitulo);
    EXPECT_EQ(v0.titulo1, "Primeiro");
    EXPECT_EQ(v0.titulo2, "");
    EXPECT_EQ(v0.titulo3, "Terceiro");
    const Versiculo v1 = b.lista.procurarVersiculo(1, 0, 1);
    EXPECT_EQ(v1.titulo1, "Depois");
    EXPECT_EQ(v1.titulo2, "");
    EXPECT_FALSE(b.lista.procurarVersiculo(1, 0, 2).temTitulo);
    // Verse 3's line carries prefix 1, but the verses are written with prefix 0, so all four
    // numbers must match.
    EXPECT_FALSE(b.lista.procurarVersiculo(1, 0, 3).temTitulo);
    EXPECT_FALSE(b.lista.procurarVersiculo(1, 0, 4).temTitulo);
    // The composer's copy has the titles too.
    EXPECT_EQ(b.ferramentas.versiculos().procurarVersiculo(1, 0, 0).titulo1, "Primeiro");
}

// All 5000 verses are written as book 1, so book 30 has none. It counts one chapter and zero
// verses, and its start is the table's end.
TEST_F(ArquivoBiblico, BookWithoutVersesCountsOneChapter) {
    Biblia b;
    ASSERT_EQ(carregar(arquivo(5000), b), Biblia::Carga::ok);
    EXPECT_EQ(b.qtdCapitulos(30), 1);
    EXPECT_EQ(b.qtdVersiculosDoLivro(30), 0);
    EXPECT_EQ(b.inicioDoLivro(30), 5000);
    EXPECT_EQ(b.inicioDoLivro(0), 0);
}

} // namespace

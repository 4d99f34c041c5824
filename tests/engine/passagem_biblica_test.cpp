/*
 * Tests interpretarReferencia, which reads a typed Bible reference into an st_passagem: its kind
 * (verse, range, chapter or invalid) and its zero-based book, chapter and verse numbers. The table
 * covers Portuguese and English names and abbreviations, numeral and roman prefixes, ":" and "."
 * separators, loose spacing, and malformed or overflowing numbers. Further tests parse every
 * shipped book name back and feed the parser random bytes.
 */
#include "engine/passagem_biblica.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr int invalido = st_passagem::tipoInvalido;
constexpr int versiculo = st_passagem::tipoVersiculo;
constexpr int trecho = st_passagem::tipoTrecho;
constexpr int capitulo = st_passagem::tipoCapitulo;

// de and ate are the zero-based first and last verse; each is checked only for the kinds that
// carry it.
struct Caso {
    const char* texto; // UTF-8 here, read as Windows-1252
    int tipo, livro, capitulo, de, ate;
};

// The kind is checked first and ends the check on a mismatch. A chapter compares no verse, and
// only a range compares its last verse.
void conferir(const Caso& c) {
    const st_passagem p = interpretarReferencia(texto1252::deUtf8(c.texto));
    ASSERT_EQ(p.tipo, c.tipo) << c.texto;
    if (p.tipo == invalido)
        return;
    EXPECT_EQ(p.livro, c.livro) << c.texto;
    EXPECT_EQ(p.capitulo, c.capitulo) << c.texto;
    if (p.tipo != capitulo) {
        EXPECT_EQ(p.versiculo_de, c.de) << c.texto;
    }
    if (p.tipo == trecho) {
        EXPECT_EQ(p.versiculo_ate, c.ate) << c.texto;
    }
}

TEST(InterpretarReferencia, ReadsReferencesAsPeopleWriteThem) {
    // Numbers come back one lower: "João 3:16" gives chapter 2, verse 15, and "Gn 0:0" gives -1
    // for both. "Gn 2147483647" fits in an int and gives 2147483646, while 2147483648 does not fit
    // and is invalid. A trailing "-" still reads as one verse, and "Gn 1:" reads as a chapter. A
    // reversed range such as 5:3-1 is kept as a range. Spaces may fall inside a name, but a tab
    // makes the reference invalid.
    const Caso casos[] = {
        {"João 3:16", versiculo, 42, 2, 15, 0},
        {"jo 3.16", versiculo, 42, 2, 15, 0},
        {"JOÃO 3:16", versiculo, 42, 2, 15, 0},
        {"Jó 1:1", versiculo, 17, 0, 0, 0},
        {"JÓ 1:1", versiculo, 17, 0, 0, 0},
        {"Job 1:1", versiculo, 17, 0, 0, 0},
        {"John 1:1", versiculo, 42, 0, 0, 0},
        {"1 Coríntios 13", capitulo, 45, 12, 0, 0},
        {"I Co 13:4-7", trecho, 45, 12, 3, 6},
        {"II Reis 2", capitulo, 11, 1, 0, 0},
        {"2 Kings 2", capitulo, 11, 1, 0, 0},
        {"III João 1:2", versiculo, 63, 0, 1, 0},
        {"3jo 1", capitulo, 63, 0, 0, 0},
        {"1 Jo 4:8", versiculo, 61, 3, 7, 0},
        {"Sl 23", capitulo, 18, 22, 0, 0},
        {"Sl 23.1-6", trecho, 18, 22, 0, 5},
        {"Psalm 119:176", versiculo, 18, 118, 175, 0},
        {"Cântico dos Cânticos 2:1", versiculo, 21, 1, 0, 0},
        {"Song of Solomon 2:1", versiculo, 21, 1, 0, 0},
        {"2PET 1:1", versiculo, 60, 0, 0, 0},
        {"IIPET 1:1", versiculo, 60, 0, 0, 0},
        {"FIL 4:13", versiculo, 49, 3, 12, 0},
        {"Filemon 1:1", versiculo, 56, 0, 0, 0},
        {"Filêmon 1", capitulo, 56, 0, 0, 0},
        {"Philem 1", capitulo, 56, 0, 0, 0},
        {"fm 1:25", versiculo, 56, 0, 24, 0},
        {"Gen 1:1", versiculo, 0, 0, 0, 0},
        {"Gênesis 50", capitulo, 0, 49, 0, 0},
        {"Êxodo 20:1-17", trecho, 1, 19, 0, 16},
        {"Lamentações 3:22", versiculo, 24, 2, 21, 0},
        {"Jonas 1:17", versiculo, 31, 0, 16, 0},
        {"Jonah 1:17", versiculo, 31, 0, 16, 0},
        {"Ap 22:21", versiculo, 65, 21, 20, 0},
        {"Revelation 22", capitulo, 65, 21, 0, 0},
        {"  g n  1 : 1 ", versiculo, 0, 0, 0, 0},
        {"Gn 1:1-", versiculo, 0, 0, 0, 0},
        {"Gn 1:", capitulo, 0, 0, 0, 0},
        {"Gn 0:0", versiculo, 0, -1, -1, 0},
        {"Gn 007:010", versiculo, 0, 6, 9, 0},
        {"Gn 5:3-1", trecho, 0, 4, 2, 0},
        {"Gn 2147483647", capitulo, 0, 2147483646, 0, 0},
        {"Gn", invalido, 0, 0, 0, 0},
        {"Gn 1a", invalido, 0, 0, 0, 0},
        {"Gn 1:2:3", invalido, 0, 0, 0, 0},
        {"Gn 1.2.3", invalido, 0, 0, 0, 0},
        {"Gn 1:-3", invalido, 0, 0, 0, 0},
        {"Gn 1-3", invalido, 0, 0, 0, 0},
        {"Gn 1:1-2x", invalido, 0, 0, 0, 0},
        {"3:16", invalido, 0, 0, 0, 0},
        {"Xyz 1:1", invalido, 0, 0, 0, 0},
        {"Cânticos dos Cânticos 2:1", invalido, 0, 0, 0, 0},
        {"", invalido, 0, 0, 0, 0},
        {"   ", invalido, 0, 0, 0, 0},
        {"Gn 2147483648", invalido, 0, 0, 0, 0},
        {"Gn 1:99999999999", invalido, 0, 0, 0, 0},
        {"Gn 1:1-99999999999999999999999", invalido, 0, 0, 0, 0},
        {"Gn\t1:1", invalido, 0, 0, 0, 0},
    };
    for (const Caso& c : casos)
        conferir(c);
}

// Even when the result is invalid, the book already recognised stays set: "Ex" gives 1.
TEST(InterpretarReferencia, LastVerseWithoutFirstStaysInvalidWithTheBookSet) {
    const st_passagem p = interpretarReferencia("Ex 1:-3");
    EXPECT_EQ(p.tipo, invalido);
    EXPECT_EQ(p.livro, 1);
}

// Every book name of every shipped interface language reads back as its own book.
TEST(InterpretarReferencia, EveryShippedBookNameParsesBack) {
    // The macro names the folder of interface languages. Each language must ship a livros.bbl of
    // 66 lines, and the second ";" field of each line is the name tested.
    const std::string raiz = KORIM_PASTA_LINGUAGENS;
    const Funclib::ListaDeLinhas linguagens = Funclib::listarPastas(raiz, "*");
    ASSERT_GE(linguagens.size(), 2u);
    for (const auto& linguagem : linguagens) {
        const auto linhas = Funclib::carregarLinhas(raiz + "/" + linguagem + "/livros.bbl");
        ASSERT_TRUE(linhas) << linguagem;
        ASSERT_EQ(linhas->size(), 66u) << linguagem;
        for (int livro = 0; livro < 66; ++livro) {
            const std::string nome =
                Funclib::campo((*linhas)[static_cast<std::size_t>(livro)], 1, ';');
            const st_passagem p = interpretarReferencia(nome + " 2:3");
            EXPECT_EQ(p.tipo, versiculo) << linguagem << ": " << texto1252::paraUtf8(nome);
            EXPECT_EQ(p.livro, livro) << linguagem << ": " << texto1252::paraUtf8(nome);
            EXPECT_EQ(p.capitulo, 1);
            EXPECT_EQ(p.versiculo_de, 2);
        }
    }
}

// Random bytes, biased towards the characters the parser looks at, never break it.
TEST(InterpretarReferencia, HostileTextNeverBreaksIt) {
    // A fixed seed makes every run parse the same texts. About two bytes in three are drawn from
    // the characters the parser looks at, the rest from any byte.
    std::mt19937 gerador(20240611);
    const std::string especiais = "0123456789:.-  IJOGNAC\xD3\xF3\xE3";
    std::uniform_int_distribution<int> tamanho(0, 40), byte(0, 255), escolha(0, 2);
    for (int n = 0; n < 20000; ++n) {
        std::string texto;
        for (int i = tamanho(gerador); i > 0; --i)
            texto += escolha(gerador) == 0
                         ? static_cast<char>(byte(gerador))
                         : especiais[static_cast<std::size_t>(byte(gerador)) % especiais.size()];
        const st_passagem p = interpretarReferencia(texto);
        // Only valid results are checked: the kind is one of the three, the book is in 0 to 65,
        // and the chapter is at least -1, as "Gn 0:0" gives.
        if (p.tipo == invalido)
            continue;
        EXPECT_TRUE(p.tipo == versiculo || p.tipo == trecho || p.tipo == capitulo);
        EXPECT_GE(p.livro, 0);
        EXPECT_LT(p.livro, 66);
        EXPECT_GE(p.capitulo, -1);
    }
    // Digit runs of 100000 characters must be rejected as invalid.
    EXPECT_EQ(interpretarReferencia(std::string(100000, '9')).tipo, invalido);
    EXPECT_EQ(interpretarReferencia("Gn " + std::string(100000, '1') + ":1").tipo, invalido);
}

} // namespace

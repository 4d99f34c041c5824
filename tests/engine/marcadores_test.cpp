/*
 * Tests the two bookmark slots. Each slot is a four-line CR LF text file in the program's data
 * folder: an on flag, then two numbers, then a reference text. Reading a file that is short, empty
 * or holds a non-numeric number fills in defaults field by field. A book value of -1, or 100 and
 * above, marks a page that cannot hold a bookmark, so the bookmark reads as off. Each case makes
 * its own temporary program folder, so no file carries over from one case to the next.
 */
#include "engine/funclib.h"
#include "engine/marcadores.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Slot 0 maps to marcador.bbl and slot 1 to marcador2.bbl. Any other slot gives an empty path, and
// gravar to such a slot returns false.
TEST(Marcadores, FilesOfTheTwoBookmarks) {
    PastaDoProgramaTemporaria pasta;
    EXPECT_EQ(marcadores::arquivo(0), pasta.dados("marcador.bbl"));
    EXPECT_EQ(marcadores::arquivo(1), pasta.dados("marcador2.bbl"));
    for (int invalido : {-1, 2})
        EXPECT_EQ(marcadores::arquivo(invalido), "");
    EXPECT_FALSE(marcadores::gravar(2, Marcador{true, 1, 2, "x"}));
}

TEST(Marcadores, Reading) {
    const struct {
        const char* nome;
        const char* conteudo;
        Marcador esperado;
    } casos[] = {
        {"on", "1\r\n0\r\n10\r\nGenesis 1:5\r\n", {true, 0, 10, "Genesis 1:5"}},
        {"off keeps the lines", "0\r\n3\r\n70\r\nExodus 2:1\r\n", {false, 3, 70, "Exodus 2:1"}},
        {"empty reference", "1\r\n39\r\n1052\r\n\r\n", {true, 39, 1052, ""}},
        {"any non-zero is on", "7\r\n1\r\n2\r\nr\r\n", {true, 1, 2, "r"}},
        {"short file", "1\r\n5\r\n200\r\n", {false, 5, 200, ""}},
        {"empty file", "", {false, 0, 0, ""}},
        {"page no number", "1\r\n5\r\nxx\r\nr\r\n", {false, 5, 0, "r"}},
        // Opening pages and the testaments' title pages hold no verse to mark.
        {"opening page", "1\r\n-1\r\n1\r\n\r\n", {false, -1, 1, ""}},
        {"title page", "1\r\n100\r\n1052\r\n\r\n", {false, 100, 1052, ""}},
    };
    // Each case gets a fresh folder and writes slot 1's file, marcador2.bbl, so every read sees
    // only that case's content.
    for (const auto& c : casos) {
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/marcador2.bbl", c.conteudo);
        EXPECT_EQ(marcadores::ler(1), c.esperado) << c.nome;
    }
    // With no file at all, reading slot 0 gives a default-constructed Marcador.
    PastaDoProgramaTemporaria semArquivo;
    EXPECT_EQ(marcadores::ler(0), Marcador{});
}

TEST(Marcadores, SetSaveAndSwitchOffKeepingLinesTwoToFour) {
    PastaDoProgramaTemporaria pasta;
    Marcador m = marcadores::definir({}, 0, 10, "Genesis 1:3");
    ASSERT_TRUE(marcadores::gravar(0, m));
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("marcador.bbl")),
              std::string("1\r\n0\r\n10\r\nGenesis 1:3\r\n"));
    EXPECT_EQ(marcadores::ler(0), m);
    // Book -1 switches the bookmark off. The saved file then changes only its first line to 0 and
    // keeps the earlier numbers and reference; the "ignored" text is not stored.
    m = marcadores::definir(m, -1, -1, "ignored");
    ASSERT_TRUE(marcadores::gravar(0, m));
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("marcador.bbl")),
              std::string("0\r\n0\r\n10\r\nGenesis 1:3\r\n"));
    EXPECT_EQ(marcadores::definir(m, 4, 300, ""), (Marcador{true, 4, 300, ""}));
    // An opening or title page cannot be marked: the bookmark goes off, and reads back so.
    const Marcador ligado{true, 4, 300, "r"};
    // Books -1, 100 and 200 all switch an on bookmark off and leave its stored fields as they
    // were.
    for (const int livro : {-1, 100, 200})
        EXPECT_EQ(marcadores::definir(ligado, livro, 5, ""), (Marcador{false, 4, 300, "r"}))
            << livro;
}

} // namespace

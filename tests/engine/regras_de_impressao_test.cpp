/*
 * Checks the printing rules. These cover the heading for each kind of portion, the hooks that keep
 * a passage's chapter and verse choices in order after one of them changes, the choice of a file
 * name no earlier file holds, and the whole printed document. Most tests are tables of cases run
 * through one function, with each case's name streamed into the failure message so a failing row
 * can be told apart. The document test runs on the fictional Bible fixture and builds its expected
 * text with that Bible's own text tools, so it checks the heading and the joining, not the verse
 * text.
 */
#include "engine/regras_de_impressao.h"

#include "engine/biblia.h"
#include "tests/support/suite_biblia_ficticia.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace regrasDeImpressao;

// The six values of each choice are, in order: the portion kind, book, from-chapter, from-verse,
// to-chapter and to-verse, all zero-based. The heading shows them one-based, so chapter 2 verse 4
// prints as 3 : 5. A part of a chapter spaces its colon and dash, while a passage within one
// chapter does not. A single verse prints with no range, and a whole book ignores its four
// numbers.
TEST(CabecalhoDaImpressao, EachChoiceHasItsHeading) {
    struct Caso {
        const char* nome;
        Escolha escolha;
        std::string esperado;
    };
    // Worked: {trecho, 0, 1, 3, 4, 0} spans from chapter 1 verse 3 to chapter 4 verse 0, which
    // prints one-based as 2:4 - 5:1.
    const std::vector<Caso> casos{
        {"whole book", {Porcao::livroInteiro, 0, 4, 4, 9, 9}, "N"},
        {"whole chapter", {Porcao::capituloInteiro, 0, 2, 0, 0, 0}, "N 3"},
        {"part of a chapter, one verse", {Porcao::trechoDoCapitulo, 0, 2, 4, 0, 4}, "N 3 : 5"},
        {"part of a chapter, verses", {Porcao::trechoDoCapitulo, 0, 2, 4, 0, 8}, "N 3 : 5 - 9"},
        {"passage, one verse", {Porcao::trecho, 0, 1, 3, 1, 3}, "N 2:4"},
        {"passage inside a chapter", {Porcao::trecho, 0, 1, 3, 1, 8}, "N 2:4-9"},
        {"passage across chapters", {Porcao::trecho, 0, 1, 3, 4, 0}, "N 2:4 - 5:1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(cabecalho("N", c.escolha), c.esperado) << c.nome;
}

// Chapter k of the made-up book has 10 + k verses.
int versiculos(int capitulo) {
    return 10 + capitulo;
}

// The six numbers of a Trecho are, in order: from-chapter, from-verse, to-chapter, to-verse, and
// the verse counts of the from- and to-chapters. Each case calls one hook after one choice has
// changed and checks all six numbers, so a hook that touches a field it should leave alone also
// fails. Worked: from-chapter 3 after to-chapter 1 pulls the end to 3:5 and sets both counts to
// versiculos(3) = 13.
TEST(RegrasDoTrecho, ListsStayConsistent) {
    struct Caso {
        const char* nome;
        Trecho antes;
        // The hook under test; it changes the copy made in the loop in place.
        void (*mudar)(Trecho&);
        Trecho esperado;
    };
    const std::vector<Caso> casos{
        {"from-chapter after the to-chapter pulls the end to the start",
         {3, 5, 1, 2, 11, 11},
         [](Trecho& t) { aoMudarCapituloDe(t, versiculos); },
         {3, 5, 3, 5, 13, 13}},
        {"from-chapter before the to-chapter keeps the end",
         {0, 4, 2, 1, 12, 12},
         [](Trecho& t) { aoMudarCapituloDe(t, versiculos); },
         {0, 4, 2, 1, 10, 12}},
        {"from-verse beyond the new chapter's verses falls to the first",
         {0, 11, 2, 1, 12, 12},
         [](Trecho& t) { aoMudarCapituloDe(t, versiculos); },
         {0, 0, 2, 1, 10, 12}},
        {"to-chapter before the from-chapter moves the start to the end",
         {4, 6, 1, 2, 14, 14},
         [](Trecho& t) { aoMudarCapituloAte(t, versiculos); },
         {1, 2, 1, 2, 11, 11}},
        {"to-chapter after the from-chapter keeps the start",
         {1, 6, 3, 2, 11, 11},
         [](Trecho& t) { aoMudarCapituloAte(t, versiculos); },
         {1, 6, 3, 2, 11, 13}},
        {"from-verse after the to-verse in one chapter moves the end",
         {2, 7, 2, 3, 12, 12},
         [](Trecho& t) { aoMudarVersiculoDe(t); },
         {2, 7, 2, 7, 12, 12}},
        {"from-verse after the to-verse across chapters changes nothing",
         {1, 7, 2, 3, 11, 12},
         [](Trecho& t) { aoMudarVersiculoDe(t); },
         {1, 7, 2, 3, 11, 12}},
        {"to-verse before the from-verse in one chapter moves the start",
         {2, 7, 2, 3, 12, 12},
         [](Trecho& t) { aoMudarVersiculoAte(t); },
         {2, 3, 2, 3, 12, 12}},
        {"an unselected end becomes the first",
         {0, 0, 1, -1, 10, 11},
         [](Trecho& t) { aoMudarVersiculoDe(t); },
         {0, 0, 1, 0, 10, 11}},
    };
    for (const Caso& c : casos) {
        // A copy, since the cases are const and each hook writes into its argument.
        Trecho t = c.antes;
        c.mudar(t);
        const Trecho& e = c.esperado;
        // Comparing two vectors prints all six fields of both sides when a case fails.
        EXPECT_EQ(
            (std::vector<int>{t.capDe, t.versDe, t.capAte, t.versAte, t.qtdVersDe, t.qtdVersAte}),
            (std::vector<int>{e.capDe, e.versDe, e.capAte, e.versAte, e.qtdVersDe, e.qtdVersAte}))
            << c.nome;
    }
}

TEST(RegrasDoTrechoDoCapitulo, ChoosingOneEndMovesTheOther) {
    // The fields are the first verse, then the last; 6 before 2 is out of order, so choosing the
    // first verse drags the last up to 6.
    TrechoDoCapitulo t{6, 2};
    aoMudarPrimeiroVersiculo(t);
    EXPECT_EQ(t.ate, 6);
    // The same out-of-order pair; choosing the last verse drags the first down to 2.
    t = {6, 2};
    aoMudarUltimoVersiculo(t);
    EXPECT_EQ(t.de, 2);
    // An ordered pair goes through both hooks unchanged.
    t = {2, 6};
    aoMudarPrimeiroVersiculo(t);
    aoMudarUltimoVersiculo(t);
    EXPECT_EQ(t.de, 2);
    EXPECT_EQ(t.ate, 6);
}

// arquivoNovo gets a base, an extension and a predicate telling whether a path exists, so no disk
// is touched. It takes the plain name if it is free, otherwise the first free number from (2)
// upward. A file with another extension does not block the name, and a lone numbered file leaves
// the plain name free.
TEST(ArquivoNovoDaImpressao, AnEarlierFileIsNeverTheNewOne) {
    struct Caso {
        const char* nome;
        std::set<std::string> existentes;
        std::string esperado;
    };
    const std::vector<Caso> casos{
        {"no earlier file", {}, "p/Gênesis.pdf"},
        {"an earlier file", {"p/Gênesis.pdf"}, "p/Gênesis (2).pdf"},
        {"two earlier files", {"p/Gênesis.pdf", "p/Gênesis (2).pdf"}, "p/Gênesis (3).pdf"},
        {"a numbered file without the first", {"p/Gênesis (2).pdf"}, "p/Gênesis.pdf"},
        {"a file of another extension", {"p/Gênesis.txt"}, "p/Gênesis.pdf"},
    };
    // The lambda answers existence from the case's set alone.
    for (const Caso& c : casos)
        EXPECT_EQ(arquivoNovo("p/Gênesis", ".pdf",
                              [&](const std::string& a) { return c.existentes.contains(a); }),
                  c.esperado)
            << c.nome;
}

// Runs on the fictional Bible of SuiteBibliaFicticia, reached through biblia_.
class DocumentoDeImpressao : public SuiteBibliaFicticia {};

// Each expected text is the heading, two line feeds, then the portion's text from the Bible's
// tools. Book names here come from the Bible itself, unlike the fixed "N" of the heading test.
TEST_F(DocumentoDeImpressao, HeadingTwoLineFeedsThenThePortion) {
    const BibliaTools& f = biblia_->ferramentas;
    struct Caso {
        const char* nome;
        Escolha escolha;
        std::string esperado;
    };
    // The whole-book case asks textoDoLivro for every verse of book 30 by passing that book's
    // verse count.
    const std::vector<Caso> casos{
        {"whole book",
         {Porcao::livroInteiro, 30, 0, 0, 0, 0},
         "Obadiah\n\n" + f.textoDoLivro(30, 0, biblia_->qtdVersiculosDoLivro(30))},
        {"whole chapter",
         {Porcao::capituloInteiro, 0, 1, 0, 0, 0},
         "Genesis 2\n\n" + f.textoCapitulo(0, 1)},
        {"part of a chapter",
         {Porcao::trechoDoCapitulo, 0, 2, 4, 0, 8},
         "Genesis 3 : 5 - 9\n\n" + f.textoTrechoDoCapitulo(0, 2, 4, 8)},
        {"passage",
         {Porcao::trecho, 0, 1, 3, 4, 0},
         "Genesis 2:4 - 5:1\n\n" + f.textoTrecho(0, 1, 3, 4, 0)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(documento(*biblia_, c.escolha), c.esperado) << c.nome;
}

} // namespace

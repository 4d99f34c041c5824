/*
 * Tests the page model of the two-column Bible view over the fictitious translation from
 * SuiteBibliaFicticia. montarPagina(n) fills two columns. Each column holds its display lines, the
 * "book chapter verse" references of its verses (zero-based) and the offsets of the book heading,
 * chapter headings, section titles and verses. All offsets count into the column's lines joined
 * with CR LF. The tests check the verses of each page, the running headers, every offset against
 * the joined text, page numbers out of range, and a short verse table supplied through lista.
 */
#include "engine/pagina_biblica.h"
#include "engine/texto_1252.h"
#include "tests/support/suite_biblia_ficticia.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using texto1252::deUtf8;
using Coluna = TPaginaBiblica::st_coluna;

// The right column's running header carries this 18-space indent.
const std::string recuo(18, ' ');

// Rebuilds the text the column offsets refer to: every line, the last included, is followed by CR
// LF.
std::string juntarComCrLf(const Coluna& coluna) {
    std::string texto;
    for (const auto& linha : coluna.linhas)
        texto += linha + "\r\n";
    return texto;
}

// Builds the expected verse line for a "l c v" reference: the one-based verse number, two spaces,
// then the fictitious text. For example, "0 0 0" gives "1  " followed by Genesis 1:1's text.
std::string versoDaReferencia(const std::string& referencia) {
    const int l = std::stoi(Funclib::campo(referencia, 0, ' '));
    const int c = std::stoi(Funclib::campo(referencia, 1, ' '));
    const int v = std::stoi(Funclib::campo(referencia, 2, ' '));
    return std::to_string(v + 1) + "  " + traducaoFicticia::texto(l, c, v);
}

class PaginaBiblica : public SuiteBibliaFicticia {
protected:
    // Each test starts from a fresh model over the fixture's translation.
    void SetUp() override { modelo_ = ficticia_->paginaNova(); }

    // The returned reference points into modelo_, so the next montar overwrites it; each test
    // reads a column before building another page.
    const Coluna& montar(int pagina, int coluna) {
        modelo_.montarPagina(pagina);
        return modelo_.pagina.coluna[static_cast<std::size_t>(coluna)];
    }

    TPaginaBiblica modelo_;
};

// Most columns hold 11 verses. Page 1051's right column closes the first testament with 12, page
// 1052's left column holds 10 below the new book's heading, and the last page's right column holds
// the final 5.
TEST_F(PaginaBiblica, PagesHoldTheirVersesAndMeetAtTheTestaments) {
    struct Caso {
        int pagina, coluna;
        const char* primeira;
        int quantidade;
        const char* ultima;
    };
    const Caso casos[] = {
        {0, 0, "0 0 0", 11, "0 0 10"},        {0, 1, "0 0 11", 11, "0 0 21"},
        {1, 0, "0 0 22", 11, "0 1 1"},        {722, 1, "18 117 25", 11, "18 118 6"},
        {1051, 0, "38 2 1", 11, "38 2 11"},   {1051, 1, "38 2 12", 12, "38 3 5"},
        {1052, 0, "39 0 0", 10, "39 0 9"},    {1052, 1, "39 0 10", 11, "39 0 20"},
        {1053, 0, "39 0 21", 11, "39 1 6"},   {1413, 0, "65 21 5", 11, "65 21 15"},
        {1413, 1, "65 21 16", 5, "65 21 20"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE("page " + std::to_string(caso.pagina) + " column " +
                     std::to_string(caso.coluna));
        const Coluna& c = montar(caso.pagina, caso.coluna);
        ASSERT_EQ(c.qtdVersiculos, caso.quantidade);
        ASSERT_EQ(static_cast<int>(c.referencias.size()), caso.quantidade);
        EXPECT_EQ(c.referencias.front(), caso.primeira);
        EXPECT_EQ(c.referencias.back(), caso.ultima);
    }
}

// Each column's first line names the book in capitals and the one-based chapter of that column's
// first verse. On page 797 the two columns fall in different books.
TEST_F(PaginaBiblica, RunningHeadersNameTheFirstVerseOfEachColumn) {
    struct Caso {
        int pagina;
        std::string esquerda, direita;
    };
    const Caso casos[] = {
        {0, "GENESIS 1", recuo + "GENESIS 1"},
        {722, "PSALMS 118", recuo + "PSALMS 118"},
        {797, "ECCLESIASTES 12", recuo + "SONG OF SOLOMON 1"},
        {1051, "MALACHI 3", recuo + "MALACHI 3"},
        // The page opens on Malachi's last verse, which it skips.
        {1052, "MATTHEW 1", recuo + "MATTHEW 1"},
        {1413, "REVELATION 22", recuo + "REVELATION 22"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE("page " + std::to_string(caso.pagina));
        modelo_.montarPagina(caso.pagina);
        EXPECT_EQ(modelo_.pagina.coluna[0].linhas.front(), caso.esquerda);
        EXPECT_EQ(modelo_.pagina.coluna[1].linhas.front(), caso.direita);
    }
}

// Offsets traced: "GENESIS 1" is 9 bytes plus CR LF, so the book heading starts at 11, and
// "Genesis\n" plus CR LF is 10 long. The chapter line then starts at 21 and its 10 bytes plus CR
// LF put the title at 33. The title's 9 bytes plus CR LF put verse 1 at 44.
TEST_F(PaginaBiblica, GenesisOpensWithHeadingChapterAndTitleAtTheirOffsets) {
    const Coluna& c = montar(0, 0);
    using traducaoFicticia::texto;
    const std::vector<std::string> inicio{"GENESIS 1",
                                          "Genesis\n",
                                          deUtf8("CAPÍTULO 1"),
                                          deUtf8("A criação"),
                                          "1  " + texto(0, 0, 0),
                                          "2  " + texto(0, 0, 1)};
    ASSERT_GE(c.linhas.size(), inicio.size());
    EXPECT_EQ(std::vector<std::string>(c.linhas.begin(), c.linhas.begin() + 6), inicio);
    // The four heading lines plus the column's 11 verse lines.
    EXPECT_EQ(c.linhas.size(), 4u + 11u);
    EXPECT_EQ(c.inicioTituloLivro, 11);
    EXPECT_EQ(c.tamanhoTituloLivro, 10);
    EXPECT_EQ(c.qtdCapitulos, 1);
    EXPECT_EQ(c.inicioCapitulo[0], 21);
    ASSERT_EQ(c.qtdTitulos, 1);
    EXPECT_EQ(c.titulos[0].inicio1, 33);
    EXPECT_EQ(c.titulos[0].tamanho1, 9);
    EXPECT_EQ(c.titulos[0].tamanho2 + c.titulos[0].tamanho3, 0);
    EXPECT_EQ(c.inicioVersiculo[0], 44);
    EXPECT_EQ(c.fimVersiculo[0], 44 + static_cast<int>(inicio[4].size()) + 2);
    EXPECT_EQ(c.inicioVersiculo[1], c.fimVersiculo[0]);
    EXPECT_EQ(c.livro, 0);
    EXPECT_EQ(c.capitulo, 0);
}

// Psalms chapters are headed "  SALMO  n" and other books "CAPÍTULO n". A column where no chapter
// starts reports no chapter headings.
TEST_F(PaginaBiblica, PsalmsAndOtherBooksHeadTheirChapters) {
    const Coluna& salmos = montar(647, 0);
    ASSERT_EQ(salmos.qtdCapitulos, 2);
    const std::string texto = juntarComCrLf(salmos);
    EXPECT_EQ(texto.substr(static_cast<std::size_t>(salmos.inicioCapitulo[0]), 13),
              "  SALMO  23\r\n");
    EXPECT_EQ(texto.substr(static_cast<std::size_t>(salmos.inicioCapitulo[1]), 13),
              "  SALMO  24\r\n");
    const Coluna& mateus = montar(1053, 1);
    ASSERT_EQ(mateus.qtdCapitulos, 0);
    const Coluna& mateus2 = montar(1053, 0);
    ASSERT_EQ(mateus2.qtdCapitulos, 1);
    EXPECT_EQ(
        juntarComCrLf(mateus2).substr(static_cast<std::size_t>(mateus2.inicioCapitulo[0]), 12),
        deUtf8("CAPÍTULO 2\r\n"));
}

// A section title has up to three parts. A missing part keeps start and length at 0 rather than an
// offset, and the length of a present part leaves out its CR LF.
TEST_F(PaginaBiblica, SectionTitlesKeepEmptyPartsAtZero) {
    struct Caso {
        int pagina, coluna;
        std::vector<std::string> partes; // empty = no title there
    };
    const Caso casos[] = {
        {647, 0, {"O bom pastor", "Salmo de Davi", ""}},
        {1056, 0, {deUtf8("O sermão do monte"), "", deUtf8("Bem-aventuranças")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE("page " + std::to_string(caso.pagina));
        const Coluna& c = montar(caso.pagina, caso.coluna);
        ASSERT_EQ(c.qtdTitulos, 1);
        const std::string texto = juntarComCrLf(c);
        const auto& t = c.titulos[0];
        const std::pair<int, int> partes[] = {
            {t.inicio1, t.tamanho1}, {t.inicio2, t.tamanho2}, {t.inicio3, t.tamanho3}};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto [inicio, tamanho] = partes[i];
            if (caso.partes[i].empty()) {
                EXPECT_EQ(inicio, 0);
                EXPECT_EQ(tamanho, 0);
            } else {
                EXPECT_EQ(texto.substr(static_cast<std::size_t>(inicio),
                                       static_cast<std::size_t>(tamanho) + 2),
                          caso.partes[i] + "\r\n");
            }
        }
    }
    // "@;@;@" gives John 1:1 no title.
    EXPECT_EQ(montar(1183, 1).qtdTitulos, 0);
}

// The book heading keeps its "\n" breaks inside one line, and its length counts the text plus CR
// LF; "Genesis\n" gives 10. A column without a heading keeps its start at 0.
TEST_F(PaginaBiblica, BookHeadingsKeepTheirLineBreaks) {
    struct Caso {
        int pagina, coluna;
        std::string titulo; // empty = no heading in the column
    };
    const Caso casos[] = {
        {0, 0, "Genesis\n"}, {69, 1, "Exodus\n"},    {797, 0, "Song\nof\nSolomon\n"},
        {1051, 1, ""},       {1052, 0, "Matthew\n"}, {1183, 1, "John\n"},
        {722, 0, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE("page " + std::to_string(caso.pagina));
        const Coluna& c = montar(caso.pagina, caso.coluna);
        if (caso.titulo.empty()) {
            EXPECT_EQ(c.inicioTituloLivro, 0);
            continue;
        }
        EXPECT_EQ(c.tamanhoTituloLivro, static_cast<int>(caso.titulo.size()) + 2);
        EXPECT_EQ(juntarComCrLf(c).substr(static_cast<std::size_t>(c.inicioTituloLivro),
                                          static_cast<std::size_t>(c.tamanhoTituloLivro)),
                  caso.titulo + "\r\n");
    }
    EXPECT_EQ(montar(1052, 0).inicioTituloLivro, 11); // right after "MATTHEW 1"
}

// Every recorded verse offset points at its verse line in the CR LF-joined column text.
TEST_F(PaginaBiblica, VerseOffsetsMatchTheJoinedText) {
    // These pages cover book starts, chapter headings, the testament boundary and the last page.
    for (const int pagina : {0, 1, 69, 647, 722, 797, 1051, 1052, 1056, 1183, 1413}) {
        modelo_.montarPagina(pagina);
        for (const Coluna& c : modelo_.pagina.coluna) {
            SCOPED_TRACE("page " + std::to_string(pagina));
            const std::string texto = juntarComCrLf(c);
            for (int i = 0; i < c.qtdVersiculos; ++i) {
                const auto inicio = static_cast<std::size_t>(c.inicioVersiculo[i]);
                const std::string linha =
                    versoDaReferencia(c.referencias[static_cast<std::size_t>(i)]) + "\r\n";
                EXPECT_EQ(texto.substr(inicio, linha.size()), linha);
                EXPECT_EQ(c.fimVersiculo[i], static_cast<int>(inicio + linha.size()));
            }
            // The last verse ends exactly at the end of the joined text, so nothing follows it in
            // the column; an empty column compares 0 with 0.
            EXPECT_EQ(c.qtdVersiculos == 0 ? 0 : c.fimVersiculo[c.qtdVersiculos - 1],
                      static_cast<int>(texto.size()));
        }
    }
}

// Page numbers out of range change nothing, so page 1052 stays built. A model that has built no
// page has no first verse, and after page 1052 the first verse is book 39, chapter 0, verse 0.
TEST_F(PaginaBiblica, PagesOutsideTheBookLeaveTheLastPage) {
    modelo_.montarPagina(1052);
    for (const int pagina : {1414, -1}) {
        modelo_.montarPagina(pagina);
        EXPECT_EQ(modelo_.pagina.coluna[0].referencias.front(), "39 0 0");
    }
    EXPECT_EQ(TPaginaBiblica().primeiroVersiculo(), std::nullopt);
    const auto primeiro = modelo_.primeiroVersiculo();
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->livro, 39);
    EXPECT_EQ(primeiro->capitulo, 0);
    EXPECT_EQ(primeiro->versiculo, 0);
}

// A table of n verses of Genesis 1, with no names or headings given.
ListaVersiculos tabelaCurta(int n) {
    std::vector<std::string> linhas;
    for (int v = 0; v < n; ++v) {
        char cabecalho[32];
        std::snprintf(cabecalho, sizeof cabecalho, "0 00 000 %03d ", v);
        linhas.push_back(cabecalho + std::string("texto"));
    }
    const std::vector<std::string_view> vistas(linhas.begin(), linhas.end());
    ListaVersiculos lista;
    EXPECT_TRUE(lista.lerTexto(vistas));
    return lista;
}

// With 30 verses, page 5 lies past the end and shows the last 22: verses 8 to 18 on the left and
// 19 to 29 on the right. Page 1 shows the 8 that follow page 0's 22. With only 10 verses, all of
// them go in the left column.
TEST(PaginaBiblicaCurta, PagesPastTheEndShowTheLastTwentyTwoVerses) {
    struct Caso {
        int versiculos, pagina;
        const char *primeiraEsquerda, *primeiraDireita;
        int esquerda, direita;
    };
    const Caso casos[] = {
        {30, 5, "0 0 8", "0 0 19", 11, 11},
        {30, 1, "0 0 22", nullptr, 8, 0},
        {10, 2, "0 0 0", nullptr, 10, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.versiculos) + " verses, page " +
                     std::to_string(caso.pagina));
        const ListaVersiculos lista = tabelaCurta(caso.versiculos);
        TPaginaBiblica modelo;
        // lista is only pointed at, so the local table must outlive every use of the model.
        modelo.lista = &lista;
        modelo.montarPagina(caso.pagina);
        const auto& esquerda = modelo.pagina.coluna[0];
        const auto& direita = modelo.pagina.coluna[1];
        EXPECT_EQ(esquerda.referencias.front(), caso.primeiraEsquerda);
        EXPECT_EQ(esquerda.qtdVersiculos, caso.esquerda);
        EXPECT_EQ(direita.qtdVersiculos, caso.direita);
        if (caso.primeiraDireita) {
            EXPECT_EQ(direita.referencias.front(), caso.primeiraDireita);
        } else {
            EXPECT_TRUE(direita.linhas.empty());
        }
        EXPECT_EQ(esquerda.linhas.front(), "0 1"); // a missing name reads "0"
    }
    const ListaVersiculos lista = tabelaCurta(3);
    TPaginaBiblica modelo;
    modelo.lista = &lista;
    modelo.montarPagina(0);
    EXPECT_EQ(modelo.pagina.coluna[0].linhas[1], "0\n"); // and a missing heading too
}

} // namespace

/*
 * Tests the six Biblia searches. PesquisaPequena builds a small translation once per suite: 22
 * written verses, some with titles, plus 5000 filler verses. It loads the file and checks each
 * search's rules on case, accents, titles, word edges, long terms, ranges and empty terms.
 * PesquisaCompleta runs on the shared made-up full translation and compares each search, over
 * fixed and random terms, with its reference rule from definicoesDeBusca; it also checks hit
 * order, capacity and the split between testaments. All searches are called through member
 * pointers in the Busca table, so one loop can drive all six.
 */
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "tests/support/definicoes_de_busca.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/suite_biblia_ficticia.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using texto1252::deUtf8;
using Operacao = ResultadoPesquisa (Biblia::*)(std::string_view, int, int) const;

struct Busca {
    const char* nome;
    Operacao operacao;
};

constexpr Busca exata{"pesquisarExata", &Biblia::pesquisarExata};
constexpr Busca exataSemCaixa{"pesquisarExataSemCaixa", &Biblia::pesquisarExataSemCaixa};
constexpr Busca palavra{"pesquisarPalavraInteira", &Biblia::pesquisarPalavraInteira};
constexpr Busca palavraSemCaixa{"pesquisarPalavraInteiraSemCaixa",
                                &Biblia::pesquisarPalavraInteiraSemCaixa};
constexpr Busca todas{"pesquisarTodasAsPalavras", &Biblia::pesquisarTodasAsPalavras};
constexpr Busca qualquer{"pesquisarQualquerPalavra", &Biblia::pesquisarQualquerPalavra};
// conferirComAsDefinicoes passes a position in this array as the rule number to Definicao, so this
// order has to match the order of those definitions.
constexpr Busca seis[] = {exata, exataSemCaixa, palavra, palavraSemCaixa, todas, qualquer};

// ---- The rules of each search, on a few verses written for them ----

struct VersoDeTeste {
    std::string texto;  // UTF-8
    std::string campos; // titles as in titulos.bbl, UTF-8; empty for none
};

// Position k is the verse number that achados reports for book 0. Verses 17 and 18 are longer than
// 255 characters, to test the flexible searches' limit.
const std::vector<VersoDeTeste>& versosDeTeste() {
    static const std::vector<VersoDeTeste> v{
        /* 0 */ {"No princípio criou Deus os céus e a terra.", ""},
        /* 1 */ {"E disse deus: Haja luz; e houve luz.", ""},
        /* 2 */ {"Luz do mundo, a luz, e o caminho.", ""},
        /* 3 */ {"as luzes do céu", ""},
        /* 4 */ {"tudo termina em luz", ""},
        /* 5 */ {"a luz! e a luz? e luz:", ""},
        /* 6 */ {"(luz) e [luz]", ""},
        /* 7 */ {"O coração limpo é bom.", ""},
        /* 8 */ {"limpo está o CORAÇÃO", ""},
        /* 9 */ {"Fé e esperança.", ""},
        /* 10 */ {"fe e esperanca", ""},
        /* 11 */ {"A ESPERANÇA não falha", ""},
        /* 12 */ {"texto simples", "O DEUS vivo;@;luz eterna"},
        /* 13 */ {"outro texto", "@;Deus segredo limpo;@"},
        /* 14 */ {"coração sem o resto", "limpo por dentro;@;@"},
        /* 15 */ {"luz que brilha", ""},
        /* 16 */ {"nada aqui", "Fé viva;@;@"},
        /* 17 */ {std::string(300, 'k'), ""},
        /* 18 */ {"um " + std::string(280, 'q') + " e mais", ""},
        /* 19 */ {"Da rocha saiu ÁGUA, e beberam.", ""},
        /* 20 */ {"a água do rio", ""},
        /* 21 */ {"as ÁGUAS do mar", ""},
    };
    return v;
}

class PesquisaPequena : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new PastaDoProgramaTemporaria;
        // A fixed header comes first, then one line per verse.
        std::string biblia = "[INFO]\r\nI1\r\nI2\r\nI3\r\n[TEXT]\r\nignorada\r\n";
        std::string titulos = "cabecalho\r\n";
        const auto& versos = versosDeTeste();
        for (std::size_t k = 0; k < versos.size(); ++k) {
            char cab[32];
            // The same prefix starts the verse line and its title line, which ties the titles to
            // the verse; for example, k = 7 gives "0 00 000 007 ".
            std::snprintf(cab, sizeof cab, "0 00 000 %03zu ", k);
            // Texts and titles are written in the single-byte form deUtf8 produces, the same form
            // the search terms take.
            biblia += cab + deUtf8(versos[k].texto) + "\r\n";
            if (!versos[k].campos.empty())
                titulos += cab + deUtf8(versos[k].campos) + "\r\n";
        }
        // Filler verses in the next book, so the file has the size of a translation.
        for (int i = 0; i < 5000; ++i) {
            char linha[32];
            // Filler numbering splits i into thousands and remainder; for example, i = 1234 writes
            // "0 01 001 234 x".
            std::snprintf(linha, sizeof linha, "0 01 %03d %03d x\r\n", i / 1000, i % 1000);
            biblia += linha;
        }
        pasta_->escrever("dados/bbl/X/Y/bible.bbl", biblia);
        pasta_->escrever("dados/bbl/X/Y/titulos.bbl", titulos);
        // The Biblia is shared by all tests of the suite and deleted in TearDownTestSuite.
        biblia_ = new Biblia;
        ASSERT_EQ(biblia_->carregar(pasta_->dados("bbl/X/Y")), Biblia::Carga::ok);
    }
    static void TearDownTestSuite() {
        delete biblia_;
        delete pasta_;
    }

    // Table indexes of the verses found in [de, ate).
    static std::vector<int> achados(const Busca& busca, const std::string& termo, int de = 0,
                                    int ate = 100000) {
        // Runs the chosen search through its member pointer.
        const ResultadoPesquisa r = (biblia_->*busca.operacao)(termo, de, ate);
        std::vector<int> v;
        for (int i = 0; i < r.quantidade(); ++i)
            v.push_back(r.versiculo(i).livro == 0 ? r.versiculo(i).versiculo : -1);
        return v;
    }

    static PastaDoProgramaTemporaria* pasta_;
    static Biblia* biblia_;
};

PastaDoProgramaTemporaria* PesquisaPequena::pasta_ = nullptr;
Biblia* PesquisaPequena::biblia_ = nullptr;

TEST_F(PesquisaPequena, CaseAccentsTitlesAndWordBoundaries) {
    struct Caso {
        Busca busca;
        std::string termo; // UTF-8
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        // Case: only the exact search without "SemCaixa" tells Deus from deus.
        {exata, "Deus", {0}},
        {exataSemCaixa, "Deus", {0, 1, 12}}, // 12 by its first title "O DEUS vivo"
        {exataSemCaixa, "CORAÇÃO", {7, 8, 14}},
        {exataSemCaixa, "ESPERANÇA", {9, 11}},
        {exata, "coracao", {}},
        // Capital accented letters: with case, the capital and small forms find each other's
        // verses only; without it, both find all; the accent counts either way.
        {exata, "CORAÇÃO", {8}},
        {exata, "coração", {7, 14}},
        {exata, "ÁGUA", {19, 21}},
        {exata, "água", {20}},
        {exataSemCaixa, "água", {19, 20, 21}},
        {exataSemCaixa, "AGUA", {}},
        {palavra, "ÁGUA", {19}},
        {palavra, "água", {20}},
        {palavra, "ÁGUAS", {21}},
        {palavra, "Água", {}},
        {palavraSemCaixa, "água", {19, 20}},
        {palavraSemCaixa, "ÁGUA", {19, 20}},
        {palavraSemCaixa, "AGUA", {}},
        // The exact searches look in the text alone, not in " " + text.
        {exata, " luz", {1, 2, 3, 4, 5}},
        {exata, "luz", {1, 2, 3, 4, 5, 6, 15}},
        // Whole words: after a space or at the start, before " , ; ) ." only.
        {palavra, "luz", {1, 2, 12, 15}}, // 12 by its third title
        {palavra, "Luz", {2}},
        {palavra, "deus", {}}, // followed by ":"
        {palavraSemCaixa, "LUZ", {1, 2, 12, 15}},
        {palavraSemCaixa, "DEUS", {0, 12}},
        // Flexible: words in any order, case and accents ignored; only the all-words
        // search looks at titles.
        {todas, "coracao limpo", {7, 8, 14}},
        {todas, "CORAÇÃO   LIMPO", {7, 8, 14}},
        {todas, "fé", {9, 10, 16}},
        {qualquer, "fé esperança", {9, 10, 11}},
        {qualquer, "luz", {1, 2, 3, 4, 5, 6, 15}},
        {todas, "AGUA", {19, 20, 21}},
        // The exact and whole-word searches use the whole term, however long; the
        // flexible ones read its first 255 characters.
        {exata, std::string(300, 'k'), {17}},
        {exata, std::string(255, 'k') + "Z", {}},
        {exataSemCaixa, std::string(255, 'K') + "Z", {}},
        {palavra, std::string(280, 'q'), {18}},
        {palavraSemCaixa, std::string(280, 'Q'), {18}},
        {palavra, std::string(279, 'q'), {}},
        {todas, "luz" + std::string(260, ' ') + "inexistente", {1, 2, 3, 4, 5, 6, 12, 15}},
        {qualquer, "inexistente" + std::string(260, ' ') + "luz", {}},
    };
    // Terms are converted before the call; on failure, the message shows the search's name and the
    // term in UTF-8.
    for (const Caso& c : casos)
        EXPECT_EQ(achados(c.busca, deUtf8(c.termo)), c.esperado) << c.busca.nome << " " << c.termo;
}

// The searchable forms built on the preparation thread, while the searches run, give
// the hits the forms built by the searches themselves give; a book that is loaded again
// while its preparation runs, or destroyed, waits for it.
TEST_F(PesquisaPequena, SearchesDuringThePreparationFindWhatTheyFindWithoutIt) {
    // A mix of single words and pairs, with and without accents.
    const std::string termos[] = {"luz", "Deus", deUtf8("coração limpo"), deUtf8("fé esperança"),
                                  "limpo"};
    Biblia preparada;
    ASSERT_EQ(preparada.carregar(pasta_->dados("bbl/X/Y")), Biblia::Carga::ok);
    // Preparation starts before the loop, so the first searches run while it may still be
    // building.
    preparada.prepararPesquisa();
    for (const Busca& busca : seis)
        for (const std::string& termo : termos) {
            const auto hits = [&](const Biblia& b) {
                const ResultadoPesquisa r = (b.*busca.operacao)(termo, 0, 100000);
                std::vector<int> v;
                for (int i = 0; i < r.quantidade(); ++i)
                    v.push_back(r.versiculo(i).versiculo);
                return v;
            };
            EXPECT_EQ(hits(preparada), hits(*biblia_))
                << busca.nome << " [" << texto1252::paraUtf8(termo) << "]";
        }
    // A second preparation, a reload while it may still run, and another preparation after the
    // reload must leave the search results unchanged; the object's end of scope then waits for any
    // preparation left running.
    preparada.prepararPesquisa();
    ASSERT_EQ(preparada.carregar(pasta_->dados("bbl/X/Y")), Biblia::Carga::ok);
    preparada.prepararPesquisa();
    EXPECT_EQ(preparada.pesquisarExata("luz", 0, 100000).quantidade(),
              biblia_->pesquisarExata("luz", 0, 100000).quantidade());
}

TEST_F(PesquisaPequena, TheSecondTitleAndEmptyTermsFindNothing) {
    for (const Busca& busca : seis) {
        // "segredo" appears only in verse 13's second title, and an empty term finds nothing in
        // any of the six searches.
        EXPECT_TRUE(achados(busca, "segredo").empty()) << busca.nome;
        EXPECT_TRUE(achados(busca, "").empty()) << busca.nome;
    }
}

TEST_F(PesquisaPequena, RangesAreHalfOpenAndCutToTheTable) {
    // The exact "luz" hits are 1, 2, 3, 4, 5, 6 and 15, so [5, 10) keeps only 5 and 6, and 10
    // itself is outside the range.
    EXPECT_EQ(achados(exata, "luz", 5, 10), (std::vector<int>{5, 6}));
    // A negative start is cut to 0: [-5, 3) gives 1 and 2.
    EXPECT_EQ(achados(exata, "luz", -5, 3), (std::vector<int>{1, 2}));
    // An end far past the table is cut to its size.
    EXPECT_EQ(achados(exata, "luz", 15, 1 << 30), (std::vector<int>{15}));
    // Empty and reversed ranges give no hits.
    EXPECT_TRUE(achados(exata, "luz", 0, 0).empty());
    EXPECT_TRUE(achados(exata, "luz", 10, 5).empty());
}

TEST_F(PesquisaPequena, HitsCarryTheirTitles) {
    // The range [12, 13) holds only verse 12, which is found through its third title.
    const ResultadoPesquisa r = biblia_->pesquisarPalavraInteira("luz", 12, 13);
    ASSERT_EQ(r.quantidade(), 1);
    const Versiculo v = r.versiculo(0);
    EXPECT_TRUE(v.temTitulo);
    EXPECT_EQ(v.titulo1, "O DEUS vivo");
    EXPECT_EQ(v.titulo3, "luz eterna");
    // Reading past the count gives a verse whose book is -1.
    EXPECT_EQ(r.versiculo(1).livro, -1);
}

// ---- The fast searches against their definitions, on the full made-up translation ----

class PesquisaCompleta : public SuiteBibliaFicticia {
protected:
    // Starts at the book's first index and adds the verse count of each earlier chapter; for
    // example, a book starting at 100 with chapters of 10 and 12 verses puts (livro, 2, 3) at 100
    // + 10 + 12 + 3 = 125.
    static int indiceDe(int livro, int capitulo, int versiculo) {
        int i = biblia_->inicioDoLivro(livro);
        for (int c = 0; c < capitulo; ++c)
            i += biblia_->qtdVersiculos(livro, c);
        return i + versiculo;
    }
    static int indiceDoVersiculo(const Versiculo& v) {
        return indiceDe(v.livro, v.capitulo, v.versiculo);
    }
};

// Random terms: bytes of any value, and pieces of verse texts with their case and accents
// changed and spaces added.
std::vector<std::string> termosAleatorios(const Biblia& b, int de, int ate, std::mt19937& gerador) {
    const auto sorteio = [&gerador](int n) {
        // Draws a value in [0, n) by modulo, so n must be positive.
        return static_cast<int>(gerador() % static_cast<unsigned>(n));
    };
    const std::string acentuadas = deUtf8("áÁéÊíÓõÇçÃ^~");
    std::vector<std::string> termos;
    for (int k = 0; k < 12; ++k) {
        // The first 10 byte terms are 1 to 6 bytes long and the last 2 up to 300, enough to pass
        // the flexible searches' 255-character limit.
        std::string bytes(static_cast<std::size_t>(1 + sorteio(k < 10 ? 6 : 300)), ' ');
        for (char& c : bytes)
            c = static_cast<char>(sorteio(256));
        termos.push_back(bytes);
    }
    for (int k = 0; k < 30; ++k) {
        // A piece of up to 20 characters from a random verse in [de, ate), so most of these terms
        // occur in the range.
        const std::string texto = b.lista.versiculoNaPosicao(de + sorteio(ate - de)).texto;
        const int inicio = sorteio(static_cast<int>(texto.size()));
        std::string pedaco = texto.substr(static_cast<std::size_t>(inicio),
                                          static_cast<std::size_t>(1 + sorteio(20)));
        for (char& c : pedaco) {
            // About one character in ten becomes a capital, and another one in ten becomes an
            // accented letter or a symbol from acentuadas.
            const int sorte = sorteio(10);
            if (sorte == 0)
                c = texto1252::maiuscula(c);
            else if (sorte == 1)
                c = acentuadas[static_cast<std::size_t>(
                    sorteio(static_cast<int>(acentuadas.size())))];
        }
        // One term in three gets three spaces inserted at any position, both ends included.
        if (sorteio(3) == 0)
            pedaco.insert(static_cast<std::size_t>(sorteio(static_cast<int>(pedaco.size()) + 1)),
                          "   ");
        termos.push_back(pedaco);
    }
    return termos;
}

// Each of the six searches of each term over [de, ate) finds exactly the verses that its
// definition accepts.
void conferirComAsDefinicoes(const Biblia& biblia, const std::vector<std::string>& termos, int de,
                             int ate, const std::function<int(const Versiculo&)>& indiceDe) {
    // Each verse's reference forms are built once and reused for every term and rule; i - de maps
    // a table index to its form.
    std::vector<definicoesDeBusca::FormasDoVersiculo> formas;
    for (int i = de; i < ate; ++i)
        formas.emplace_back(biblia.lista.versiculoNaPosicao(i));
    for (const std::string& termo : termos)
        for (std::size_t regra = 0; regra < std::size(seis); ++regra) {
            const definicoesDeBusca::Definicao definicao(regra, termo);
            std::vector<int> esperado;
            for (int i = de; i < ate; ++i)
                if (definicao.casa(formas[static_cast<std::size_t>(i - de)]))
                    esperado.push_back(i);
            // Through a reference: GCC 12's bounds sanitizer misreads an indexed
            // member-function pointer call.
            const Busca& busca = seis[regra];
            const ResultadoPesquisa r = (biblia.*busca.operacao)(termo, de, ate);
            std::vector<int> achado;
            for (int h = 0; h < r.quantidade(); ++h)
                achado.push_back(indiceDe(r.versiculo(h)));
            EXPECT_EQ(achado, esperado)
                << busca.nome << " [" << texto1252::paraUtf8(termo) << "] " << de;
        }
}

TEST_F(PesquisaCompleta, EverySearchAgreesWithItsDefinition) {
    // A fixed seed gives the same random terms in every run; the generator keeps running from one
    // range to the next, so the terms also depend on the order of the ranges.
    std::mt19937 gerador(20240601);
    // Three ranges of 300 verses: the start of the table, and ranges centred on book 18 chapter 22
    // and on book 39 chapter 4.
    const int faixas[][2] = {{0, 300},
                             {indiceDe(18, 22, 0) - 150, indiceDe(18, 22, 0) + 150},
                             {indiceDe(39, 4, 0) - 150, indiceDe(39, 4, 0) + 150}};
    for (const auto& [de, ate] : faixas) {
        // Fixed terms cover case, accents, leading and trailing spaces, a trailing period, runs of
        // spaces, a lone "~" and a one-letter term.
        std::vector<std::string> termos{"Livro",
                                        "livro 1 ",
                                        "LUZ",
                                        deUtf8("coração"),
                                        "coracao luz",
                                        "terra.",
                                        "terra",
                                        " povo",
                                        " Livro 1",
                                        "sal.",
                                        deUtf8("Fé   esperança"),
                                        "~",
                                        deUtf8("bom pastor"),
                                        "bem-aventurancas",
                                        deUtf8("CRIAÇÃO"),
                                        "a"};
        const auto aleatorios = termosAleatorios(*biblia_, de, ate, gerador);
        termos.insert(termos.end(), aleatorios.begin(), aleatorios.end());
        conferirComAsDefinicoes(*biblia_, termos, de, ate, indiceDoVersiculo);
    }
}

TEST_F(PesquisaCompleta, RandomTermsOverTheWholeBibleAgreeWithTheDefinitions) {
    std::mt19937 gerador(7);
    const int total = biblia_->lista.quantidade();
    // Every third term (a long run of bytes among them) keeps the whole-table pass quick.
    const auto todos = termosAleatorios(*biblia_, 0, total, gerador);
    std::vector<std::string> termos;
    // Of the 42 terms, positions 1, 4, ..., 40 are kept, 14 in all; position 10 is one of the two
    // long byte runs.
    for (std::size_t i = 1; i < todos.size(); i += 3)
        termos.push_back(todos[i]);
    conferirComAsDefinicoes(*biblia_, termos, 0, total, indiceDoVersiculo);
}

TEST_F(PesquisaCompleta, AListOf2500HitsInTableOrder) {
    // All 2500 verses of [0, 2500) contain "Livro", so the hit list must equal that slice of the
    // table.
    const ResultadoPesquisa r = biblia_->pesquisarExata("Livro", 0, 2500);
    ASSERT_EQ(r.quantidade(), 2500);
    EXPECT_EQ(r.capacidade(), 4000);
    for (int i = 0; i < r.quantidade(); ++i) {
        const Versiculo hit = r.versiculo(i);
        const Versiculo tabela = biblia_->lista.versiculoNaPosicao(i);
        // Book, chapter, verse and text are compared as one tuple, and the index is printed on
        // failure.
        ASSERT_EQ(std::tie(hit.livro, hit.capitulo, hit.versiculo, hit.texto),
                  std::tie(tabela.livro, tabela.capitulo, tabela.versiculo, tabela.texto))
            << i;
    }
}

TEST_F(PesquisaCompleta, TestamentRangesSplitTheWholeBible) {
    // The testaments are split at inicioDoNovoTestamento: hits before it are in books below 39,
    // hits from it on in book 39 or later. The two counts add up to the whole-table count, so the
    // border loses or duplicates nothing.
    const int nt = biblia_->inicioDoNovoTestamento();
    const int total = biblia_->lista.quantidade();
    const ResultadoPesquisa antigo = biblia_->pesquisarTodasAsPalavras("luz", 0, nt);
    const ResultadoPesquisa novo = biblia_->pesquisarTodasAsPalavras("luz", nt, total);
    ASSERT_GT(antigo.quantidade(), 0);
    ASSERT_GT(novo.quantidade(), 0);
    for (int i = 0; i < antigo.quantidade(); ++i)
        EXPECT_LT(antigo.versiculo(i).livro, 39);
    for (int i = 0; i < novo.quantidade(); ++i)
        EXPECT_GE(novo.versiculo(i).livro, 39);
    EXPECT_EQ(antigo.quantidade() + novo.quantidade(),
              biblia_->pesquisarTodasAsPalavras("luz", 0, total).quantidade());
}

} // namespace

/*
 * Tests the search rules: which search each option set selects, the book range and verse ranges of
 * each scope, splitting the term into words, the result, hint and print texts, the online search
 * address, case-insensitive occurrence finding, and the dispatch from a Variante to its Biblia
 * method. Pure functions are checked against tables. The tests that need books, names and verse
 * texts use the fixture translation through SuiteBibliaFicticia. Strings are Windows-1252, built
 * with deUtf8 where accents are involved.
 */
#include "engine/regras_de_busca.h"

#include "engine/biblia.h"
#include "engine/texto_1252.h"
#include "tests/support/suite_biblia_ficticia.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace regrasDeBusca;
using texto1252::deUtf8;

TEST(VarianteDaBusca, EachOptionSetSelectsItsSearch) {
    struct Caso {
        const char* nome;
        Opcoes opcoes;
        Variante esperada;
    };
    // Opcoes reads as: exact, whole word, case, item. Exact mode ignores the item, as exact with
    // no case and item 1 shows. Flexible mode uses only the item and ignores the whole-word and
    // case flags.
    const std::vector<Caso> casos{
        {"exact, whole word, case", {true, true, true, 0}, Variante::palavraInteira},
        {"exact, whole word, no case", {true, true, false, 0}, Variante::palavraInteiraSemCaixa},
        {"exact, case", {true, false, true, 0}, Variante::exata},
        {"exact, no case", {true, false, false, 1}, Variante::exataSemCaixa},
        {"flexible, item 0", {false, false, true, 0}, Variante::todasAsPalavras},
        {"flexible, item 1", {false, false, true, 1}, Variante::qualquerPalavra},
        {"flexible ignores the exact sub-options",
         {false, true, false, 0},
         Variante::todasAsPalavras},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(variante(c.opcoes), c.esperada) << c.nome;
}

TEST(IntervaloDeLivros, ALastBookBeforeTheFirstFollowsOrSwaps) {
    struct Caso {
        const char* nome;
        std::pair<int, int> obtido, esperado;
    };
    const std::vector<Caso> casos{
        {"first chosen after the last", aposEscolherPrimeiroLivro(5, 2), {5, 5}},
        {"first chosen before the last", aposEscolherPrimeiroLivro(1, 2), {1, 2}},
        {"last chosen before the first", aposEscolherUltimoLivro(1, 0), {0, 1}},
        {"last chosen after the first", aposEscolherUltimoLivro(1, 3), {1, 3}},
        {"the same book", aposEscolherUltimoLivro(4, 4), {4, 4}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.nome;
}

TEST(PalavrasDoTermo, CutAtSpacesWithoutEmptyWordsAndBounded) {
    // Runs of spaces and leading or trailing spaces make no empty words.
    EXPECT_EQ(palavrasDoTermo("  amor   de  Deus "),
              (std::vector<std::string>{"amor", "de", "Deus"}));
    EXPECT_TRUE(palavrasDoTermo("     ").empty());
    std::string longo;
    for (int i = 0; i < 225; ++i)
        longo += "a ";
    // 225 one-letter words come back as exactly maximoDePalavras, so extra words past the cap are
    // dropped.
    EXPECT_EQ(palavrasDoTermo(longo).size(), maximoDePalavras);
}

TEST(TextosDaBusca, ResultLineHintAndPrintedList) {
    EXPECT_EQ(linhaDeResultado(12, "resultados"), "12 resultados.");
    // A term of only spaces gives just the first hint. Otherwise the hint is action, the quoted
    // term, the scope and a full stop.
    EXPECT_EQ(dicaDoProcurar("  ", "Digite", "Procurar", "na Bíblia"), "Digite");
    EXPECT_EQ(dicaDoProcurar("luz", "Digite", "Clique para procurar", "Na Biblia toda"),
              "Clique para procurar \"luz\" Na Biblia toda.");
    // Each printed line is reference, " : ", text and a newline, with the text's bytes kept as
    // they are.
    EXPECT_EQ(listaParaImpressao({{"Genesis 1:1", "No princ\xEDpio"}, {"Exodus 2:3", "x"}}),
              "Genesis 1:1 : No princ\xEDpio\nExodus 2:3 : x\n");
}

TEST(EnderecoOnline, TheTermIsPercentEncodedAsUtf8) {
    struct Caso {
        const char* nome;
        std::string termo, esperado;
    };
    // The term is converted from Windows-1252 to UTF-8 and percent-encoded, so é becomes %C3%A9
    // and a space becomes %20. &, =, #, /, ?, quote and backslash are also encoded so they cannot
    // change the address.
    const std::vector<Caso> casos{
        {"plain word", "amor", "https://b/korim/buscaonline/index.php?query=amor"},
        {"spaces and accents", deUtf8("fé e ação"),
         "https://b/korim/buscaonline/index.php?query=f%C3%A9%20e%20a%C3%A7%C3%A3o"},
        {"characters that would change the address", "a&b=c#d/e?\"\\",
         "https://b/korim/buscaonline/index.php?query=a%26b%3Dc%23d%2Fe%3F%22%5C"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(enderecoOnline("https://b/korim/buscaonline", c.termo), c.esperado) << c.nome;
}

TEST(Ocorrencias, CaseInsensitiveOverlappingAndNeverOneLetter) {
    struct Caso {
        const char* nome;
        std::string texto, palavra;
        std::vector<std::size_t> esperado;
    };
    // Results are byte offsets in the text. In "Fé e FÉ", F is at 0 and the second F at 5. Matches
    // may overlap, and one-letter, empty or too-long words find nothing.
    const std::vector<Caso> casos{
        {"case folded", "Luz e luz e LUZ", "luz", {0, 6, 12}},
        {"accented upper case", deUtf8("Fé e FÉ"), deUtf8("fé"), {0, 5}},
        {"overlapping", "aaa", "aa", {0, 1}},
        {"one letter", "a casa", "a", {}},
        {"no word", "casa", "", {}},
        {"longer than the text", "ab", "abc", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ocorrencias(c.texto, c.palavra), c.esperado) << c.nome;
}

class RegrasDeBuscaNaBiblia : public SuiteBibliaFicticia {};

TEST_F(RegrasDeBuscaNaBiblia, ScopesCoverTheirVerses) {
    const Biblia& b = *biblia_;
    const int total = b.lista.quantidade();
    const int nt = b.inicioDoNovoTestamento();
    // Each range is a half-open range of verse indices from the first verse to one past the last,
    // and the New Testament range starts at inicioDoNovoTestamento.
    EXPECT_EQ(faixa(b, Escopo::bibliaToda, 0, 0), std::make_pair(0, total));
    EXPECT_EQ(faixa(b, Escopo::antigoTestamento, 0, 0), std::make_pair(0, nt));
    EXPECT_EQ(faixa(b, Escopo::novoTestamento, 0, 0), std::make_pair(nt, total));
    // The interval 1..2 runs from the start of book 1 to the start of book 3. A last book past the
    // end, 99, ends at the total verse count.
    EXPECT_EQ(faixa(b, Escopo::intervalo, 1, 2),
              std::make_pair(b.inicioDoLivro(1), b.inicioDoLivro(3)));
    EXPECT_EQ(faixa(b, Escopo::intervalo, 65, 99), std::make_pair(b.inicioDoLivro(65), total));
}

TEST_F(RegrasDeBuscaNaBiblia, ReferencesVerseTextsAndTheBoxText) {
    const BibliaTools& f = biblia_->ferramentas;
    // Book, chapter and verse are zero-based and shown 1-based: 18, 22, 5 gives Psalms 23:6.
    EXPECT_EQ(referencia(f, 0, 0, 0), "Genesis 1:1");
    EXPECT_EQ(referencia(f, 18, 22, 5), "Psalms 23:6");
    // A verse with an empty text: livro 1, capitulo 2, versiculo 3, shown as Exodus 3:4.
    const Versiculo semTexto{-1, 1, 2, 3, "", false, "", "", ""};
    // With no text stored, the text is fetched from the translation for those numbers.
    EXPECT_EQ(textoDaOcorrencia(*biblia_, semTexto), traducaoFicticia::texto(1, 2, 3));
    // The given separator goes between chapter and verse inside the parentheses, after the quoted
    // term and two spaces.
    EXPECT_EQ(textoDaCaixa(f, semTexto, "abc", " : "), "\"abc\"  (Exodus 3 : 4)");
    EXPECT_EQ(textoDaCaixa(f, semTexto, "abc", ":"), "\"abc\"  (Exodus 3:4)");
    // The verse term puts backslash-escaped quotes around a reference that uses " : ".
    EXPECT_EQ(termoDoVersiculo(f, 1, 2, 3), "\\\"Exodus 3 : 4\\\"");
}

TEST_F(RegrasDeBuscaNaBiblia, EachVariantRunsItsSearch) {
    const Biblia& b = *biblia_;
    const int total = b.lista.quantidade();
    const std::string termo = "Livro 2 cap";
    const std::vector<
        std::pair<Variante, ResultadoPesquisa (Biblia::*)(std::string_view, int, int) const>>
        pares{{Variante::palavraInteira, &Biblia::pesquisarPalavraInteira},
              {Variante::palavraInteiraSemCaixa, &Biblia::pesquisarPalavraInteiraSemCaixa},
              {Variante::exata, &Biblia::pesquisarExata},
              {Variante::exataSemCaixa, &Biblia::pesquisarExataSemCaixa},
              {Variante::todasAsPalavras, &Biblia::pesquisarTodasAsPalavras},
              {Variante::qualquerPalavra, &Biblia::pesquisarQualquerPalavra}};
    // For each variant, pesquisar over the whole Bible must find as many results as calling the
    // matching Biblia method directly.
    for (const auto& [v, operacao] : pares)
        EXPECT_EQ(pesquisar(b, v, termo, 0, total).quantidade(),
                  (b.*operacao)(termo, 0, total).quantidade())
            << static_cast<int>(v);
}

} // namespace

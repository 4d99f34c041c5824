/*
 * Tests the text-mark store and the helpers around it. The store is a flat list of lines in groups
 * of four: a key made of a page number and a column letter, then a start offset, a length and a
 * colour letter. marcasDaChave collects one key's records in file order and skips broken ones.
 * acrescentar appends records and apagarChave removes them by key. Loja loads and saves the list
 * as sublinhados.bbl under a translation folder, refuses files over a size limit, and lets a test
 * replace its writer. The last tests cover the word under the pointer, the search address and
 * where a floating label goes.
 */
#include "engine/funclib.h"
#include "engine/marcas_de_texto.h"
#include "tests/support/pasta_temporaria.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Funclib::ListaDeLinhas;
using marcasDeTexto::Marca;

// One parameterised case: its name becomes the test-name suffix, the lines are the whole store,
// and the expected marks are those of key "5e".
struct CasoDeLeitura {
    const char* nome;
    ListaDeLinhas linhas;
    std::vector<Marca> esperadas; // of the key "5e"
};

// Fixture type only; the cases come from the instantiation below.
class MarcasDaChave : public testing::TestWithParam<CasoDeLeitura> {};

TEST_P(MarcasDaChave, GoodRecordsInFileOrderBrokenOnesSkipped) {
    EXPECT_EQ(marcasDeTexto::marcasDaChave(GetParam().linhas, "5e"), GetParam().esperadas);
}

// A record is taken only when its start and length read as whole numbers and its length is above
// zero. "EndPastTheLargestInt" checks the end: 2147483000 + 1000 is past 2147483647 and is
// dropped, while 2147483000 + 647 equals 2147483647 exactly and is kept. In "MissingMiddleLine"
// the broken record's third line is the next key, which is still read as a key.
INSTANTIATE_TEST_SUITE_P(
    Loja, MarcasDaChave,
    testing::Values(
        CasoDeLeitura{"Empty", {}, {}},
        CasoDeLeitura{"OneRecord", {"5e", "40", "12", "r"}, {{40, 12, 'r'}}},
        CasoDeLeitura{"LaterRecordsFollow",
                      {"5e", "40", "12", "r", "5d", "1", "2", "g", "5e", "44", "3", "e"},
                      {{40, 12, 'r'}, {44, 3, 'e'}}},
        // Keys are whole lines: page 50 and page 5 never mix.
        CasoDeLeitura{"WholeLineKeys", {"50e", "1", "2", "b", "5e1", "3", "4", "b"}, {}},
        CasoDeLeitura{
            "TruncatedLastRecord", {"5e", "40", "12", "r", "5e", "50", "3"}, {{40, 12, 'r'}}},
        CasoDeLeitura{
            "NonNumericStart", {"5e", "x", "12", "r", "5e", "8", "2", "b"}, {{8, 2, 'b'}}},
        CasoDeLeitura{
            "NonNumericLength", {"5e", "3", "12a", "r", "5e", "8", "2", "g"}, {{8, 2, 'g'}}},
        CasoDeLeitura{"ZeroOrNegative", {"5e", "3", "0", "r", "5e", "-1", "2", "g"}, {}},
        // A record missing a line in the middle: the next key is still found.
        CasoDeLeitura{"MissingMiddleLine", {"5e", "3", "r", "5e", "8", "2", "b"}, {{8, 2, 'b'}}},
        CasoDeLeitura{"HugeNumber", {"5e", "99999999999", "2", "r"}, {}},
        // Start plus length past the largest int: the record's end cannot be painted.
        CasoDeLeitura{"EndPastTheLargestInt",
                      {"5e", "2147483000", "1000", "r", "5e", "2147483000", "647", "b"},
                      {{2147483000, 647, 'b'}}}),
    [](const testing::TestParamInfo<CasoDeLeitura>& i) { return std::string(i.param.nome); });

// Each pen colour maps to its letter and back. Any other colour, including pure green (0,255,0),
// which differs from the pen's (0,128,0), gives 'e'. 'e' maps back to whatever text colour is
// passed in, and an unknown letter gives nullopt.
TEST(MarcasDeTexto, ColourLettersAndPens) {
    using namespace marcasDeTexto;
    const Funclib::Cor texto = Funclib::corRGB(10, 20, 30);
    const struct {
        Funclib::Cor cor;
        char letra;
    } casos[] = {{canetaVermelha, 'r'}, {canetaVerde, 'g'}, {canetaAzul, 'b'}};
    for (const auto& c : casos) {
        EXPECT_EQ(letraDaCor(c.cor), c.letra);
        EXPECT_EQ(corDaLetra(c.letra, texto), c.cor);
    }
    EXPECT_EQ(canetaVerde, Funclib::corRGB(0, 128, 0));
    EXPECT_EQ(letraDaCor(texto), 'e');
    EXPECT_EQ(letraDaCor(Funclib::corRGB(0, 255, 0)), 'e');
    EXPECT_EQ(corDaLetra('e', texto), texto);
    EXPECT_EQ(corDaLetra('x', texto), std::nullopt);
}

// acrescentar builds the key from the page number and the column letter: page 0 with 'e' gives
// "0e", after which come start, length and colour. Appending page 5 later makes a second "5e"
// record, so deleting "5e" removes 2 records. "50e" stays because keys match whole lines.
TEST(MarcasDeTexto, AppendAndDeleteByKey) {
    ListaDeLinhas marcas{"5e", "1", "2", "r", "50e", "3", "4", "g"};
    marcasDeTexto::acrescentar(marcas, 0, 'e', 17, 12, 'r');
    EXPECT_EQ(marcas.size(), 12u);
    EXPECT_EQ(ListaDeLinhas(marcas.end() - 4, marcas.end()),
              (ListaDeLinhas{"0e", "17", "12", "r"}));
    marcasDeTexto::acrescentar(marcas, 5, 'e', 9, 1, 'e');
    EXPECT_TRUE(marcasDeTexto::temChave(marcas, "5e"));
    EXPECT_FALSE(marcasDeTexto::temChave(marcas, "5d"));
    EXPECT_EQ(marcasDeTexto::apagarChave(marcas, "5e"), 2);
    EXPECT_EQ(marcas, (ListaDeLinhas{"50e", "3", "4", "g", "0e", "17", "12", "r"}));
    EXPECT_EQ(marcasDeTexto::apagarChave(marcas, "5d"), 0);

    // An incomplete record of the key at the end still counts as one deletion and takes its
    // remaining lines with it, which empties this list.
    ListaDeLinhas truncada{"7d", "1", "2", "r", "7d", "1"};
    EXPECT_EQ(marcasDeTexto::apagarChave(truncada, "7d"), 2);
    EXPECT_TRUE(truncada.empty());
}

// A record missing its length line in the middle of the store: deleting its column keeps
// the next column's good record whole, as the painting does.
TEST(MarcasDeTexto, DeletingPassesOverABrokenRecordAsThePaintingDoes) {
    // The first "7e" has only two lines before the key "8d", so only its key line goes and "30"
    // and "r" stay behind. The whole "7e" record at the end is removed, for a count of 2, and "8d"
    // is still read as one mark.
    ListaDeLinhas marcas{"7e", "30", "r", "8d", "10", "5", "g", "7e", "40", "2", "b"};
    EXPECT_EQ(marcasDeTexto::apagarChave(marcas, "7e"), 2);
    EXPECT_EQ(marcas, (ListaDeLinhas{"30", "r", "8d", "10", "5", "g"}));
    EXPECT_EQ(marcasDeTexto::marcasDaChave(marcas, "8d"), (std::vector<Marca>{{10, 5, 'g'}}));
    EXPECT_FALSE(marcasDeTexto::temChave(marcas, "7e"));
}

// Loading a missing store creates an empty sublinhados.bbl and clears the list it is given, so
// "lixo" is gone. Saving ends every line with CR LF.
TEST(MarcasDeTexto, StoreIsCreatedWhenMissingAndRoundTrips) {
    PastaDoProgramaTemporaria pasta;
    const std::string traducao = pasta.dados("bbl/Teste/KJV");
    Funclib::criarPastas(traducao);
    const marcasDeTexto::Loja loja(traducao);
    ListaDeLinhas marcas{"lixo"};
    ASSERT_TRUE(loja.carregar(marcas));
    EXPECT_TRUE(marcas.empty());
    EXPECT_EQ(Funclib::lerArquivo(traducao + "/sublinhados.bbl"), std::string());

    marcasDeTexto::acrescentar(marcas, 1052, 'd', 100, 7, 'b');
    ASSERT_TRUE(loja.gravar(marcas));
    EXPECT_EQ(Funclib::lerArquivo(loja.arquivo()), std::string("1052d\r\n100\r\n7\r\nb\r\n"));
    ListaDeLinhas lidas;
    ASSERT_TRUE(loja.carregar(lidas));
    EXPECT_EQ(lidas, marcas);
}

// The replaced writer always fails, so gravar returns false and the file on disk keeps its old
// content.
TEST(MarcasDeTexto, AFailedSaveLeavesTheFileAsItWas) {
    PastaDoProgramaTemporaria pasta;
    pasta.escrever("dados/t/sublinhados.bbl", "0e\r\n1\r\n2\r\nr\r\n");
    marcasDeTexto::Loja loja(pasta.dados("t"));
    loja.substituirGravador([](const ListaDeLinhas&, const std::string&) { return false; });
    EXPECT_FALSE(loja.gravar({"9e", "1", "1", "g"}));
    EXPECT_EQ(Funclib::lerArquivo(loja.arquivo()), std::string("0e\r\n1\r\n2\r\nr\r\n"));
}

// The translation path here is a regular file, so no store can be created under it. carregar
// returns false and the list stays empty.
TEST(MarcasDeTexto, AStoreThatCannotBeCreatedIsReported) {
    PastaDoProgramaTemporaria pasta;
    pasta.escrever("dados/arquivo", "x");
    ListaDeLinhas marcas;
    EXPECT_FALSE(marcasDeTexto::Loja(pasta.dados("arquivo")).carregar(marcas));
    EXPECT_TRUE(marcas.empty());
}

// A store over the size read (a hole of zeros here) shows no marks, and no stroke made
// meanwhile replaces it by the empty list.
TEST(MarcasDeTexto, AStoreThatCannotBeReadRefusesEverySave) {
    // resize_file pads the 13-byte store with zero bytes to one byte past tamanhoMaximoDoArquivo.
    // Loading then fails and clears the list, and saving is refused without touching the file.
    // Once the file is cut back to its original 13 bytes (4 + 3 + 3 + 3), both loading and saving
    // work again.
    PastaDoProgramaTemporaria pasta;
    const marcasDeTexto::Loja loja(pasta.dados("t"));
    pasta.escrever("dados/t/sublinhados.bbl", "0e\r\n1\r\n2\r\nr\r\n");
    const auto tamanho = marcasDeTexto::Loja::tamanhoMaximoDoArquivo + 1;
    std::filesystem::resize_file(loja.arquivo(), tamanho);
    ListaDeLinhas marcas{"lixo"};
    EXPECT_FALSE(loja.carregar(marcas));
    EXPECT_TRUE(marcas.empty());
    EXPECT_FALSE(loja.gravar({"9e", "1", "1", "g"}));
    EXPECT_EQ(std::filesystem::file_size(loja.arquivo()), tamanho);

    std::filesystem::resize_file(loja.arquivo(), 13);
    ASSERT_TRUE(loja.carregar(marcas));
    EXPECT_EQ(marcas, (ListaDeLinhas{"0e", "1", "2", "r"}));
    EXPECT_TRUE(loja.gravar({"9e", "1", "1", "g"}));
}

// The position indexes into the line: 10 is the "b" of "beginning" and 18 its last "g". Index 19
// (comma), 20 (space) and the final period give an empty term, as do positions outside the line.
// Digits count as word characters, as "1" at 0 shows.
TEST(MarcasDeTexto, WordUnderThePointer) {
    const struct {
        const char* linha;
        int posicao;
        const char* termo;
    } casos[] = {
        {"1  In the beginning, God", 10, "beginning"},
        {"1  In the beginning, God", 18, "beginning"},
        {"1  In the beginning, God", 19, ""}, // the comma
        {"1  In the beginning, God", 20, ""}, // the space
        {"1  In the beginning, God", 22, "God"},
        {"1  In the beginning, God", 0, "1"},
        {"wow! yes", 1, "wow"},
        {"end.", 3, ""},
        {"x", 5, ""},
        {"x", -1, ""},
        {"", 0, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(marcasDeTexto::palavraNaPosicao(c.linha, c.posicao), c.termo)
            << c.linha << " @" << c.posicao;
}

// The term is appended after "/index.php?query=". Space, &, =, #, / and ? are percent-encoded and
// "." is kept. A byte above 127 in the term is first written as its UTF-8 bytes and those bytes
// are then escaped; an empty term leaves an empty query.
TEST(MarcasDeTexto, SearchAddressEncodesTheTerm) {
    const std::string base = "https://busca.example/korim/buscaonline";
    const struct {
        const char* termo;
        const char* cauda;
    } casos[] = {
        {"beginning", "beginning"},
        {"a b&c=d#e", "a%20b%26c%3Dd%23e"},
        {"princ\xEDpio", "princ%C3%ADpio"},
        {"../x?y", "..%2Fx%3Fy"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(marcasDeTexto::enderecoDaBusca(base, c.termo),
                  base + "/index.php?query=" + c.cauda);
}

// A label that fits keeps its left edge. 900 + 200 overruns 1000, so it moves to 795, which is
// 1000 − 200 − 5. A label wider than the window starts at 0.
TEST(MarcasDeTexto, FloatingLabelStaysInsideTheWindow) {
    EXPECT_EQ(marcasDeTexto::esquerdaDoRotulo(100, 200, 1000), 100);
    EXPECT_EQ(marcasDeTexto::esquerdaDoRotulo(900, 200, 1000), 795);
    EXPECT_EQ(marcasDeTexto::esquerdaDoRotulo(10, 2000, 1000), 0);
}

} // namespace

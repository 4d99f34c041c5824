/*
 * Tests TLinguagemInterface, which reads book, testament and month names from the language folder
 * named in diretorio_linguagem_atual.bbl. The fixture writes a complete folder A and a
 * deliberately incomplete folder B into a temporary program folder. The tests cover filtered book
 * lists, title lists and single names, switching folders through definirLinguagem, the shipped
 * folders, and the mapping from folder name to locale.
 */
#include "engine/linguagem_interface.h"
#include "tests/support/pasta_temporaria.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class Linguagem : public ::testing::Test {
protected:
    void SetUp() override {
        // The pointer file names folder A, so a freshly built TLinguagemInterface reads from A.
        pasta.escrever("dados/linguagens/diretorio_linguagem_atual.bbl", "A\r\n");
        std::string livros;
        // Each line has three fields split by ';'. For i = 66 the line is "L*66;Nome66;ab", which
        // gives the name "Nome66" and, as checked below, the title "L\n66", so '*' in the first
        // field becomes a line break.
        for (int i = 1; i <= 66; ++i)
            livros += "L*" + std::to_string(i) + ";Nome" + std::to_string(i) + ";ab\r\n";
        pasta.escrever("dados/linguagens/A/livros.bbl", livros);
        pasta.escrever("dados/linguagens/A/testamentos.bbl", "Antigo\r\nNovo\r\n");
        // The test expects mesAtual to return the fifth line, "Maio".
        pasta.escrever("dados/linguagens/A/meses.bbl", "1\r\n2\r\n3\r\n4\r\nMaio\r\n");
        // B is deliberately incomplete: its single book line has no separators, testamentos.bbl
        // has one line and meses.bbl is absent.
        pasta.escrever("dados/linguagens/B/livros.bbl", "sem separadores\r\n");
        pasta.escrever("dados/linguagens/B/testamentos.bbl", "Old\r\n");
    }
    // Owned by the fixture, so the written files exist for the whole test.
    PastaDoProgramaTemporaria pasta;
};

TEST_F(Linguagem, BookListsByFilter) {
    const TLinguagemInterface lingua;
    // Starting with a stale entry shows that nomesDosLivros replaces the list rather than
    // appending, because the size must equal quantos.
    Funclib::ListaDeLinhas lista{"lixo"};
    // "AT" and "at" give the same 39 books, so the filter ignores case. "NT" starts at book 40,
    // and "TUDO" gives all 66.
    for (const auto& [filtro, quantos, primeiro] :
         {std::tuple{"AT", 39u, "Nome1"}, std::tuple{"at", 39u, "Nome1"},
          std::tuple{"NT", 27u, "Nome40"}, std::tuple{"TUDO", 66u, "Nome1"}}) {
        lingua.nomesDosLivros(lista, filtro);
        ASSERT_EQ(lista.size(), quantos) << filtro;
        EXPECT_EQ(lista.front(), primeiro) << filtro;
    }
    // The same list is reused. Index 65 is the 66th book.
    lingua.titulosDosLivros(lista);
    EXPECT_EQ(lista[65], "L\n66");
    EXPECT_EQ(lingua.mesAtual(), "Maio");
    EXPECT_EQ(lingua.nomeAntigoTestamento(), "Antigo");
}

TEST_F(Linguagem, SwitchingTheFolderRewritesThePointerAndRereadsNames) {
    TLinguagemInterface lingua;
    // Switching succeeds even though B's files are incomplete.
    ASSERT_TRUE(lingua.definirLinguagem("B"));
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("linguagens/diretorio_linguagem_atual.bbl")),
              "B\r\n");
    EXPECT_EQ(lingua.nomeAntigoTestamento(), "Old");
    // Absent lines and files give empty strings rather than failures.
    EXPECT_EQ(lingua.nomeNovoTestamento(), "");
    EXPECT_EQ(lingua.mesAtual(), ""); // missing meses.bbl
    Funclib::ListaDeLinhas lista;
    lingua.nomesDosLivros(lista, "TUDO");
    // A line without separators still yields one entry, with an empty name field.
    EXPECT_EQ(lista, Funclib::ListaDeLinhas{""}); // a line without separators has empty fields
    lingua.titulosDosLivros(lista);
    // The title of a separator-less line is the whole line.
    EXPECT_EQ(lista, Funclib::ListaDeLinhas{"sem separadores"});
}

} // namespace

namespace {

// The shipped folders: switching the pointer changes every name the engine hands out.
TEST(LinguagensDistribuidas, SwitchingFoldersChangesEveryName) {
    PastaDoProgramaTemporaria pasta;
    // Copies the shipped language folders into the temporary data folder so the real files are
    // read.
    std::filesystem::copy(KORIM_PASTA_LINGUAGENS, pasta.dados("linguagens"),
                          std::filesystem::copy_options::recursive);
    TLinguagemInterface lingua;
    // The shipped pointer file names "Portugues".
    ASSERT_EQ(lingua.pasta, "Portugues");
    Funclib::ListaDeLinhas portugues, ingles, titulosPt, titulosEn;
    lingua.nomesDosLivros(portugues, "TUDO");
    lingua.titulosDosLivros(titulosPt);
    const std::string antigoPt = lingua.nomeAntigoTestamento(), mesPt = lingua.mesAtual();
    ASSERT_TRUE(lingua.definirLinguagem("English"));
    lingua.nomesDosLivros(ingles, "TUDO");
    lingua.titulosDosLivros(titulosEn);
    ASSERT_EQ(portugues.size(), 66u);
    ASSERT_EQ(ingles.size(), 66u);
    EXPECT_EQ(portugues[0], "G\xEAnesis");
    EXPECT_EQ(ingles[0], "Genesis");
    EXPECT_NE(titulosPt[0], titulosEn[0]);
    EXPECT_NE(lingua.nomeAntigoTestamento(), antigoPt);
    EXPECT_NE(lingua.mesAtual(), mesPt);
    int iguais = 0;
    for (std::size_t i = 0; i < 66; ++i)
        iguais += portugues[i] == ingles[i];
    // Out of 66 books, fewer than 10 names may match between the two languages.
    EXPECT_LT(iguais, 10); // a few names are spelled alike in both languages
}

} // namespace

// The platform's own windows speak the interface language: the folder name gives the
// locale whatever its case or accents; an unknown language gives none.
TEST(LocalidadeDaLinguagem, FromTheFolderName) {
    // localidadeDaPasta is static, so no files are needed. The cases show that case and accented
    // bytes do not matter, and that unknown or empty names give "".
    const struct {
        const char* pasta;
        const char* localidade;
    } casos[] = {
        {"Portugues", "pt_BR"}, {"Portugu\xEAs", "pt_BR"}, {"English", "en"}, {"ENGLISH", "en"},
        {"Espa\xF1ol", "es"},   {"Espanol", "es"},         {"Klingon", ""},   {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TLinguagemInterface::localidadeDaPasta(c.pasta), c.localidade) << c.pasta;
}

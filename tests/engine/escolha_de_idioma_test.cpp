/*
 * Tests the language-choice functions against the folders that escreverPastasDeIdiomas writes into
 * a temporary program folder. Two groups are covered: the listings (interface languages,
 * translation languages, versions of one language) with the description and information lines read
 * from a version's bible file, and gravarEscolha, which writes only the pointer files whose choice
 * changed and reports any it could not write. Each test builds its own folder first, because every
 * function reads from it.
 */
#include "engine/escolha_de_idioma.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/pastas_de_idiomas.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace escolhaDeIdioma;

TEST(EscolhaDeIdioma, FoldersAreSortedWithoutRegardToCase) {
    PastaDoProgramaTemporaria pasta;
    escreverPastasDeIdiomas(pasta);
    EXPECT_EQ(linguagensDaInterface(), (Funclib::ListaDeLinhas{"English", "Portugues"}));
    EXPECT_EQ(linguagensDaTraducao(), (Funclib::ListaDeLinhas{"English", "Greek", "Portugues"}));
    EXPECT_EQ(versoes("English"), (Funclib::ListaDeLinhas{"KJV", "Vazia", "web"}));
    // A language with no folder gives an empty list rather than a failure.
    EXPECT_TRUE(versoes("Nenhuma").empty());
}

TEST(EscolhaDeIdioma, DescriptionIsBetweenTheFirstLineAndText) {
    PastaDoProgramaTemporaria pasta;
    escreverPastasDeIdiomas(pasta);
    // The description is every line after the first up to the text, here two lines.
    EXPECT_EQ(descricaoDaBiblia("Portugues", "ARC"),
              (Funclib::ListaDeLinhas{"Almeida", "Revista"}));
    // A version whose file gives no description yields nullopt, not an empty list.
    EXPECT_EQ(descricaoDaBiblia("English", "Vazia"), std::nullopt);
    // With no line ending the description, every line after the first is taken as description.
    pasta.escrever("dados/bbl/English/web/bible.bbl", "[INFO]\r\nsem marcador\r\n");
    EXPECT_EQ(descricaoDaBiblia("English", "web"), (Funclib::ListaDeLinhas{"sem marcador"}));
    EXPECT_EQ(informacoes("Portugues", "ARC"),
              (Funclib::ListaDeLinhas{"Almeida Revista e Corrigida"}));
    // informacoes reads a different line from descricaoDaBiblia; KJV has none, so nullopt.
    EXPECT_EQ(informacoes("English", "KJV"), std::nullopt);
}

TEST(EscolhaDeIdioma, OnlyWhatChangedIsWritten) {
    struct Caso {
        const char* nome;
        const char *linguagem, *traducao, *versao;
        bool linguagemMudou, traducaoMudou;
    };
    for (const Caso& c :
         {Caso{"nothing", "Portugues", "Portugues", "ARC", false, false},
          Caso{"language", "English", "Portugues", "ARC", true, false},
          Caso{"version", "Portugues", "English", "ARC", false, true},
          Caso{"same language other version", "Portugues", "Portugues", "NVI", false, true},
          Caso{"both", "English", "English", "KJV", true, true}}) {
        // Each case gets a fresh folder, so no case sees what an earlier case wrote.
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        const auto linguagem = pasta.dados("linguagens/diretorio_linguagem_atual.bbl");
        const auto traducao = pasta.dados("bbl/diretorio_idioma_atual.bbl");
        // Both pointer files are set to the clock's zero time, so a rewritten file shows only as a
        // changed time.
        std::filesystem::last_write_time(linguagem, std::filesystem::file_time_type{});
        std::filesystem::last_write_time(traducao, std::filesystem::file_time_type{});

        const Resultado r = gravarEscolha(c.linguagem, c.traducao, c.versao);
        EXPECT_EQ(r.linguagemMudou, c.linguagemMudou) << c.nome;
        EXPECT_EQ(r.traducaoMudou, c.traducaoMudou) << c.nome;
        // novaLinguagem is filled only when the language file was written, else it stays empty.
        EXPECT_EQ(r.novaLinguagem, c.linguagemMudou ? c.linguagem : "") << c.nome;
        EXPECT_EQ(std::filesystem::last_write_time(linguagem) != std::filesystem::file_time_type{},
                  c.linguagemMudou)
            << c.nome;
        EXPECT_EQ(std::filesystem::last_write_time(traducao) != std::filesystem::file_time_type{},
                  c.traducaoMudou)
            << c.nome;
        // Whether a file was written or already held the choice, the readers return what was
        // passed.
        EXPECT_EQ(linguagemAtual(), *c.linguagem ? c.linguagem : "Portugues") << c.nome;
        EXPECT_EQ(linguagemDaTraducaoAtual(), *c.traducao ? c.traducao : "Portugues") << c.nome;
        EXPECT_EQ(versaoAtual(), *c.versao ? c.versao : "ARC") << c.nome;
    }
}

TEST(EscolhaDeIdioma, APointerThatCannotBeWrittenIsReportedAndItsChoiceNotTaken) {
    PastaDoProgramaTemporaria pasta;
    escreverPastasDeIdiomas(pasta);
    const auto linguagem = pasta.dados("linguagens/diretorio_linguagem_atual.bbl");
    const auto traducao = pasta.dados("bbl/diretorio_idioma_atual.bbl");
    // Both pointer files become folders, so each write must fail.
    for (const auto& ponteiro : {linguagem, traducao}) {
        // A folder in the file's place can never be written over.
        std::filesystem::remove(ponteiro);
        std::filesystem::create_directory(ponteiro);
    }
    // Both choices differ from the preset ones, so both writes are attempted.
    const Resultado r = gravarEscolha("English", "English", "KJV");
    EXPECT_FALSE(r.linguagemMudou);
    EXPECT_EQ(r.novaLinguagem, "");
    EXPECT_FALSE(r.traducaoMudou);
    // Each unwritten pointer is reported by its full path, the language's first, and neither flag
    // is set.
    EXPECT_EQ(r.naoGravados, (std::vector<std::string>{linguagem, traducao}));
}

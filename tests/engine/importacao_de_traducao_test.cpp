/*
 * Checks the helpers that drive an external importer program without running it. They cover where
 * the program sits, the argument lists for an import and for a module listing, and how the
 * importer's output and error text become modules, a result folder, a translation and an error
 * message. Each helper gets plain strings and is compared with expected values. Only the
 * program-location and link tests touch the disk, through a temporary program folder. The last
 * test checks that the importer's English lines are swapped for a language file's phrases by
 * pattern.
 */
#include "engine/importacao_de_traducao.h"
#include "tests/support/pasta_temporaria.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace importacaoDeTraducao;

TEST(ImportacaoDeTraducao, TheImporterIsBesideTheProgram) {
    // programa() must name korim_importer directly inside this temporary folder's path while the
    // object exists.
    const PastaDoProgramaTemporaria pasta;
    EXPECT_EQ(programa(), pasta.caminho() + "/korim_importer");
}

TEST(ImportacaoDeTraducao, EachSourceIsOneArgumentBeforeTheTranslationsFolder) {
    struct Caso {
        const char* fonte;
        std::vector<std::string> esperados;
    };
    // Each source stays a single argument even with spaces or accents, and is followed by the
    // option and the translations folder, in that order.
    for (const Caso& c : {
             Caso{"/home/leitor/Bíblia nova.usfm",
                  {"/home/leitor/Bíblia nova.usfm", "--em", "/dados/bbl"}},
             Caso{"/home/leitor/usfm", {"/home/leitor/usfm", "--em", "/dados/bbl"}},
             Caso{"KJV", {"KJV", "--em", "/dados/bbl"}},
             // A file whose name looks like an option is still the source: the importer
             // reads its arguments by position.
             Caso{"--list", {"--list", "--em", "/dados/bbl"}},
         })
        EXPECT_EQ(argumentos(c.fonte, "/dados/bbl"), c.esperados) << c.fonte;
    // Listing modules passes the one option alone, with no translations folder.
    EXPECT_EQ(argumentosDaLista(), std::vector<std::string>{"--list"});
}

TEST(ImportacaoDeTraducao, TheModuleListIsReadLineByLine) {
    struct Caso {
        const char* nome;
        const char* saida;
        std::vector<Modulo> modulos;
    };
    // Each line is split at its first tab into name and description, and later tabs stay in the
    // description. A missing tab gives an empty description, and empty lines or lines with an
    // empty name are dropped. A trailing CR is stripped, so "KJV\tKing James\r" gives {"KJV",
    // "King James"}.
    for (const Caso& c : {
             Caso{"none", "", {}},
             Caso{"two",
                  "KJV\tKing James Version (1769)\nAlmeida\tJoão Ferreira de Almeida\n",
                  {{"KJV", "King James Version (1769)"}, {"Almeida", "João Ferreira de Almeida"}}},
             Caso{"CR LF and no final break",
                  "KJV\tKing James\r\nWEB\tWorld",
                  {{"KJV", "King James"}, {"WEB", "World"}}},
             Caso{"blank lines skipped", "\nKJV\tKing James\n\n", {{"KJV", "King James"}}},
             Caso{"a tab in the description stays", "KJV\tKing\tJames\n", {{"KJV", "King\tJames"}}},
             Caso{"no tab", "KJV\n", {{"KJV", ""}}},
             Caso{"no name", "\tsem nome\nKJV\tKing James\n", {{"KJV", "King James"}}},
         })
        EXPECT_EQ(lerModulos(c.saida), c.modulos) << c.nome;
}

TEST(ImportacaoDeTraducao, TheFolderLineIsTakenOutOfTheReport) {
    struct Caso {
        const char* nome;
        const char* saida;
        Resultado resultado;
    };
    // The line starting with "pasta: " gives the folder wherever it appears, and every other line
    // forms the report. Blank or space-only lines at the end are dropped while inner ones stay, so
    // "a\n\nb\npasta: /x/y/z\n\n  \n" gives {"/x/y/z", {"a", "", "b"}}.
    for (const Caso& c : {
             Caso{"report then folder",
                  "66 books\n31102 verses\npasta: /dados/bbl/English/KJV\n",
                  {"/dados/bbl/English/KJV", {"66 books", "31102 verses"}}},
             Caso{"folder first, CR LF",
                  "pasta: /dados/bbl/Portugues/Nova Versão\r\n3 verses joined\r\n",
                  {"/dados/bbl/Portugues/Nova Versão", {"3 verses joined"}}},
             Caso{"blank lines at the end dropped, inner ones kept",
                  "a\n\nb\npasta: /x/y/z\n\n  \n",
                  {"/x/y/z", {"a", "", "b"}}},
             Caso{"no folder named", "written\n", {"", {"written"}}},
             // Only the line that starts with it names the folder.
             Caso{"the word inside a line", "a pasta: /x\n", {"", {"a pasta: /x"}}},
             Caso{"nothing", "", {"", {}}},
         })
        EXPECT_EQ(lerResultado(c.saida), c.resultado) << c.nome;
}

TEST(ImportacaoDeTraducao, TheNewTranslationIsTheFolderTwoLevelsUnderTheTranslations) {
    struct Caso {
        const char* pasta;
        const char* traducoes;
        std::optional<Traducao> traducao;
    };
    // Both paths are normalised before comparing, which folds trailing and doubled slashes, "."
    // and "..". So "/d/outra/../bbl/English/KJV" lands two levels under "/d/bbl" and gives English
    // and KJV, while "/d/bbl/../English/KJV" falls outside. Exactly two levels are required; zero,
    // one or three levels, a relative path or an empty one give nullopt.
    for (const Caso& c : {
             Caso{"/d/bbl/English/KJV", "/d/bbl", Traducao{"English", "KJV"}},
             Caso{"/d/bbl/English/KJV/", "/d/bbl/", Traducao{"English", "KJV"}},
             Caso{"/d/bbl//Portugues/./Nova Versão", "/d/bbl",
                  Traducao{"Portugues", "Nova Versão"}},
             Caso{"/d/outra/../bbl/English/KJV", "/d/bbl", Traducao{"English", "KJV"}},
             Caso{"/d/bbl/English", "/d/bbl", std::nullopt},
             Caso{"/d/bbl", "/d/bbl", std::nullopt},
             Caso{"/d/bbl/English/KJV/texto", "/d/bbl", std::nullopt},
             Caso{"/d/outra/English/KJV", "/d/bbl", std::nullopt},
             Caso{"/d/bbl/../English/KJV", "/d/bbl", std::nullopt},
             Caso{"English/KJV", "/d/bbl", std::nullopt},
             Caso{"", "/d/bbl", std::nullopt},
         })
        EXPECT_EQ(traducaoDaPasta(c.pasta, c.traducoes), c.traducao) << c.pasta;
}

// The translations folder reached through a link is the same folder.
TEST(ImportacaoDeTraducao, ALinkToTheTranslationsFolderIsFollowed) {
    const PastaDoProgramaTemporaria pasta;
    pasta.escrever("dados/bbl/English/KJV/bible.bbl", "");
    const std::string link = pasta.caminho() + "/atalho";
    // The folder tree must really exist for the link to resolve; writing bible.bbl is what creates
    // it.
    std::filesystem::create_directory_symlink(pasta.dados("bbl"), link);
    // Both directions are checked: the link standing for the translations folder, and the link
    // inside the translation's own path.
    EXPECT_EQ(traducaoDaPasta(pasta.dados("bbl/English/KJV"), link), (Traducao{"English", "KJV"}));
    EXPECT_EQ(traducaoDaPasta(link + "/English/KJV", pasta.dados("bbl")),
              (Traducao{"English", "KJV"}));
}

TEST(ImportacaoDeTraducao, TheErrorIsTheLastLineAfterTheSteps) {
    struct Caso {
        const char* nome;
        const char* erros;
        const char* mensagem;
    };
    // The message is the last non-blank line with any CR removed, and the lines before it are
    // progress steps. Empty input gives an empty message.
    for (const Caso& c : {
             Caso{"after the steps",
                  "reading /l/a.usfm\nplacing verses\n/l/a.usfm:12: \\v without a number\n",
                  "/l/a.usfm:12: \\v without a number"},
             Caso{"CR LF and blank lines after it", "reading\r\nerro: x.xml:3\r\n\r\n  \r\n",
                  "erro: x.xml:3"},
             Caso{"alone without a line break", "no such module: ABC", "no such module: ABC"},
             Caso{"nothing written", "", ""},
         })
        EXPECT_EQ(mensagemDeErro(c.erros), c.mensagem) << c.nome;
}

// The importer's steps and report shown in the reader's language, from what it printed.
TEST(ImportacaoDeTraducao, TheImportersLinesAreShownInTheReadersLanguage) {
    // Each entry marks with {} where the value taken from the importer's line is placed.
    const std::vector<std::string> portugues = {
        "lendo o módulo SWORD {}",
        "lendo {}",
        "encaixando {} versículos na grade",
        "gravando {}",
        "versículos gravados: {}",
        "livros encontrados ({}): {}",
        "livros ausentes ({}): {}",
        "livros ignorados (outro cânon): {}",
        "versículos juntados ao lugar anterior: {}",
        "lugares vazios nos livros encontrados: {}",
        "nenhum",
    };
    struct Caso {
        std::string linha;
        std::string mostrada;
    };
    // frase() builds the importer's own English line for each phrase. The "/l/reading {}.xml"
    // value holds a {} of its own, which checks that values are not re-read as patterns. Lines
    // matching no phrase pass through unchanged.
    for (const Caso& c : {
             Caso{frase(Frase::lendoModulo, {"spaRV1909eb"}), "lendo o módulo SWORD spaRV1909eb"},
             Caso{frase(Frase::lendo, {"/l/reading {}.xml"}), "lendo /l/reading {}.xml"},
             Caso{frase(Frase::encaixando, {"31102"}), "encaixando 31102 versículos na grade"},
             Caso{frase(Frase::versiculosGravados, {"12"}), "versículos gravados: 12"},
             Caso{frase(Frase::livrosEncontrados, {"2", "Genesis, Song of Songs"}),
                  "livros encontrados (2): Genesis, Song of Songs"},
             Caso{frase(Frase::livrosAusentes, {"0", frase(Frase::nenhum, {})}),
                  "livros ausentes (0): nenhum"},
             Caso{frase(Frase::livrosIgnorados, {"Tobit, Judith"}),
                  "livros ignorados (outro cânon): Tobit, Judith"},
             Caso{frase(Frase::versiculosJuntados, {"3"}),
                  "versículos juntados ao lugar anterior: 3"},
             Caso{frase(Frase::lugaresVazios, {"0"}), "lugares vazios nos livros encontrados: 0"},
             Caso{"/l/a.usfm:12: \\v without a number", "/l/a.usfm:12: \\v without a number"},
             Caso{"books found (2) without its list", "books found (2) without its list"},
             Caso{"", ""},
         }) {
        // In the livrosAusentes case the nested nenhum word is shown in the reader's language too,
        // giving "livros ausentes (0): nenhum".
        EXPECT_EQ(noIdioma(c.linha, portugues), c.mostrada) << c.linha;
        // A language file without the phrases shows the importer's own words.
        EXPECT_EQ(noIdioma(c.linha, {"lendo {}"}), c.linha);
    }
}

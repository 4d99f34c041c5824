/*
 * Tests importing Bible sources into a translation folder. encaixarNaGrade is first checked alone
 * on small in-memory sources: each source verse lands in its slot of a fixed grid, or is joined,
 * with its number in brackets, to an earlier slot. USFM, Zefania and OSIS fixtures are then
 * imported with importarArquivos and read back through Biblia to check text, titles, info and the
 * report. Last, each malformed input must fail with an error naming the file and line, leave the
 * old translation as it was and leave no hidden entry beside it.
 */
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "importer/encaixe_na_grade.h"
#include "importer/importacao.h"
#include "importer/traducao_gravada.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Finds the imported verse at slot book, chapter, verse, all from 0; a missing slot fails the test
// and yields an empty verse.
VersiculoImportado lugar(const ModuloImportado& m, int livro, int capitulo, int versiculo) {
    for (const auto& v : m.versiculos)
        if (v.livro == livro && v.capitulo == capitulo && v.versiculo == versiculo)
            return v;
    ADD_FAILURE() << "no slot " << livro << " " << capitulo << " " << versiculo;
    return {};
}

// What an import stopped midway would leave beside its target: hidden folders.
std::vector<std::string> sobras(const std::string& pasta) {
    // Only the folder's own entries whose names start with "." are listed, not what lies inside
    // its subfolders.
    std::vector<std::string> ocultos;
    for (const auto& entrada : fs::directory_iterator(pasta))
        if (entrada.path().filename().string().starts_with("."))
            ocultos.push_back(entrada.path().filename().string());
    return ocultos;
}

struct CasoDeEncaixe {
    const char* nome;
    // Source verses as book from 0, chapter and verse from 1, then text and titles: {0, 1, 1}
    // lands in slot 0, 0, 0.
    std::vector<VersiculoDaFonte> versiculos;
    int livro, capitulo, versiculo; // the slot looked at, from 0
    const char* texto;
    // How many verses the report says were joined to another slot.
    int juntados;
};

class EncaixeNaGrade : public ::testing::TestWithParam<CasoDeEncaixe> {};

TEST_P(EncaixeNaGrade, PutsEveryVerseInItsSlotOrJoinsItToTheSlotBefore) {
    const auto& caso = GetParam();
    TextoDaFonte fonte;
    fonte.versiculos = caso.versiculos;
    RelatorioDaGrade relatorio;
    const ModuloImportado m = encaixarNaGrade(fonte, relatorio);
    // Every case expects the full grid of 31102 slots, however few verses the source holds.
    EXPECT_EQ(m.versiculos.size(), 31102u);
    EXPECT_EQ(lugar(m, caso.livro, caso.capitulo, caso.versiculo).texto, caso.texto);
    EXPECT_EQ(relatorio.versiculosJuntados, caso.juntados);
}

// Slot 30 is the last of Genesis 1, so verse 32 joins it as "a [32] b" and verse 33 alone fills
// the empty slot as "[33] c". Out-of-order verses join in number order, a chapter past the end of
// book 7 joins its last slot with "[5:1]", and a duplicate joins with its verse number. A chapter
// past Genesis counts as joined but never reaches book 1, and an empty verse joins nothing and is
// not counted.
INSTANTIATE_TEST_SUITE_P(
    Casos, EncaixeNaGrade,
    ::testing::Values(
        CasoDeEncaixe{"OwnSlot", {{0, 1, 1, "a", {}}}, 0, 0, 0, "a", 0},
        CasoDeEncaixe{"BeyondTheChapter",
                      {{0, 1, 31, "a", {}}, {0, 1, 32, "b", {}}},
                      0,
                      0,
                      30,
                      "a [32] b",
                      1},
        CasoDeEncaixe{
            "BeyondTheChapterIntoAnEmptySlot", {{0, 1, 33, "c", {}}}, 0, 0, 30, "[33] c", 1},
        // A versification's place the source left empty has nothing to keep.
        CasoDeEncaixe{"AnEmptyVerseBeyondTheChapterLeavesNoMark",
                      {{0, 1, 31, "a", {}}, {0, 1, 32, "", {}}},
                      0,
                      0,
                      30,
                      "a",
                      0},
        CasoDeEncaixe{"OutOfOrderJoinsInNumberOrder",
                      {{0, 1, 33, "c", {}}, {0, 1, 31, "a", {}}, {0, 1, 32, "b", {}}},
                      0,
                      0,
                      30,
                      "a [32] b [33] c",
                      2},
        CasoDeEncaixe{"ChapterBeyondTheBook", {{7, 5, 1, "x", {}}}, 7, 3, 21, "[5:1] x", 1},
        CasoDeEncaixe{"SameNumbersTwice",
                      {{42, 3, 16, "a", {}}, {42, 3, 16, "b", {}}},
                      42,
                      2,
                      15,
                      "a [16] b",
                      1},
        CasoDeEncaixe{"NeverIntoAnotherBook", {{0, 51, 1, "x", {}}}, 1, 0, 0, "", 1},
        CasoDeEncaixe{"NoVerseLeavesTheSlotEmpty", {{0, 1, 1, "a", {}}}, 0, 0, 1, "", 0}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(EncaixeNaGrade, ReportsBooksByNameAndTheEmptySlotsOfTheBooksFound) {
    TextoDaFonte fonte;
    // One verse in Genesis with a title and one in book 7; the skipped book list should pass
    // straight through to the report.
    fonte.versiculos = {{0, 1, 1, "a", {"Title"}}, {7, 1, 1, "b", {}}};
    fonte.livrosIgnorados = {"TOB"};
    RelatorioDaGrade r;
    const ModuloImportado m = encaixarNaGrade(fonte, r);
    // Found books are named in grid order; the other 64 of the grid's 66 are reported absent, from
    // Exodus to Revelation.
    EXPECT_EQ(r.livrosEncontrados, (std::vector<std::string>{"Genesis", "Ruth"}));
    ASSERT_EQ(r.livrosAusentes.size(), 64u);
    EXPECT_EQ(r.livrosAusentes.front(), "Exodus");
    EXPECT_EQ(r.livrosAusentes.back(), "Revelation");
    EXPECT_EQ(r.livrosIgnorados, fonte.livrosIgnorados);
    // Empty slots are counted only inside the found books: every slot of Genesis and of Ruth but
    // the one filled in each, 1533 - 1 + 85 - 1.
    EXPECT_EQ(r.lugaresVazios, 1533 - 1 + 85 - 1);
    EXPECT_EQ(lugar(m, 0, 0, 0).titulos, (std::vector<std::string>{"Title"}));
}

// An imported folder read back through the program's own loader.
class FonteImportada : public ::testing::Test {
protected:
    // Imports into alvo with the source type guessed from the path and a progress callback that
    // does nothing; the error text goes to erro and the summary to relatorio.
    bool importar(const std::string& fonte) {
        return importarArquivos(fonte, tipoDaFonte(fonte), alvo, relatorio, erro,
                                [](const std::string&) {});
    }

    // ASSERT_EQ inside a helper returns only from the helper, so a test that calls it goes on
    // running after a failed load, with the failure recorded.
    void carregar() {
        ASSERT_EQ(biblia.carregar(alvo), Biblia::Carga::ok) << biblia.mensagemDeErro();
    }

    // Text of the loaded translation at book, chapter, verse, all from 0.
    std::string texto(int livro, int capitulo, int versiculo) {
        return biblia.lista.procurarVersiculo(livro, capitulo, versiculo).texto;
    }

    // The same small Bible comes from both fixtures: a title, a note, a cross-reference or
    // word attributes, a verse beyond the grid and a book of another canon.
    void conferirBibliaDeTeste() {
        carregar();
        EXPECT_EQ(biblia.lista.quantidade(), 31102);
        EXPECT_EQ(texto(0, 0, 0), "In the beginning God created the heaven and the earth.");
        EXPECT_EQ(biblia.lista.procurarVersiculo(0, 0, 0).titulo1, "The Creation");
        EXPECT_EQ(texto(0, 0, 1), "And the earth was without form, and void.");
        // Verse 32 of Genesis 1 has no slot and is joined to slot 30; slot 3 of Genesis 1 and the
        // first slot of Exodus stay empty, and only Genesis and John count as found.
        EXPECT_EQ(texto(0, 0, 30),
                  "And God saw every thing that he had made. [32] A verse the grid has no "
                  "slot for.");
        EXPECT_EQ(texto(0, 0, 3), "");
        EXPECT_EQ(texto(1, 0, 0), "");
        EXPECT_EQ(relatorio.livrosEncontrados, (std::vector<std::string>{"Genesis", "John"}));
        EXPECT_EQ(relatorio.livrosAusentes.size(), 64u);
    }

    PastaDoProgramaTemporaria programa;
    // KORIM_FIXTURES is a path fixed when the tests are built.
    const std::string fixtures = KORIM_FIXTURES;
    // Each test imports into its own temporary program folder, so the imports never share a
    // target.
    const std::string alvo = programa.caminho() + "/traducao";
    RelatorioDaGrade relatorio;
    std::string erro;
    Biblia biblia;
};

TEST_F(FonteImportada, UsfmFolderBecomesATranslationFolder) {
    ASSERT_TRUE(importar(fixtures + "/usfm")) << erro;
    conferirBibliaDeTeste();
    EXPECT_EQ(texto(0, 0, 2), "And God said, Let there be light: and there was light.");
    // Chapter 51 of Genesis goes past the book and joins its last slot, chapter 50 verse 26.
    EXPECT_EQ(texto(0, 49, 25), "[51:1] A chapter beyond the book.");
    EXPECT_EQ(texto(42, 2, 15),
              "For God so loved the world, that he gave his only begotten Son, that whosoever "
              "believeth in him should not perish, but have EVERLASTING life.");
    EXPECT_EQ(biblia.lista.procurarVersiculo(42, 2, 15).titulo1, "God's love");
    EXPECT_EQ(relatorio.livrosIgnorados, (std::vector<std::string>{"TOB"}));
    // Two joins: the verse past Genesis 1 and the chapter past Genesis.
    EXPECT_EQ(relatorio.versiculosJuntados, 2);
    EXPECT_EQ(biblia.info[0], "Test Bible");
}

TEST_F(FonteImportada, OneUsfmFileIsOneBook) {
    // A single .sfm file is imported as that one book.
    ASSERT_TRUE(importar(fixtures + "/usfm/43-jhn.sfm")) << erro;
    carregar();
    EXPECT_EQ(relatorio.livrosEncontrados, (std::vector<std::string>{"John"}));
    EXPECT_EQ(relatorio.lugaresVazios, 878);
}

TEST_F(FonteImportada, ZefaniaFileBecomesATranslationFolder) {
    ASSERT_TRUE(importar(fixtures + "/zefania.xml")) << erro;
    conferirBibliaDeTeste();
    EXPECT_EQ(texto(42, 2, 15),
              "For God so loved the world, that he gave his only begotten Son, that whosoever "
              "believeth in him should not perish, but have everlasting life.");
    EXPECT_EQ(relatorio.livrosIgnorados, (std::vector<std::string>{"Tobit"}));
    // Only the verse past Genesis 1 is joined in this fixture.
    EXPECT_EQ(relatorio.versiculosJuntados, 1);
    EXPECT_EQ(biblia.info[0], "Zefania Test Bible");
    EXPECT_EQ(biblia.info[1], "English");
}

// Milestone and container verses, a heading with a note of its own, a book's introduction
// title, and a verse listing two osisIDs; found as OSIS by its root, though named .xml.
TEST_F(FonteImportada, OsisFileBecomesATranslationFolder) {
    ASSERT_TRUE(importar(fixtures + "/osis.xml")) << erro;
    conferirBibliaDeTeste();
    EXPECT_EQ(texto(0, 0, 2), "And God said, Let there be light: and there was light.");
    EXPECT_EQ(biblia.lista.procurarVersiculo(0, 0, 0).titulo2, "");
    EXPECT_EQ(texto(42, 2, 15),
              "For God so loved the world, that he gave his only begotten Son, that whosoever "
              "believeth in him should not perish, but have EVERLASTING life.");
    EXPECT_EQ(biblia.lista.procurarVersiculo(42, 2, 15).titulo1, "God's love");
    EXPECT_EQ(relatorio.livrosIgnorados, (std::vector<std::string>{"Tob"}));
    EXPECT_EQ(relatorio.versiculosJuntados, 1);
    // All three info strings are filled from the OSIS header.
    EXPECT_EQ(biblia.info,
              (std::array<std::string, 3>{"OSIS Test Bible", "English", "Public domain"}));
}

// A translation imported from the program gets its folder from its own language and title,
// never one that is taken.
TEST_F(FonteImportada, ANewTranslationIsNamedFromItsLanguageAndTitle) {
    // Candidate folders go under bbl as language/title.
    const std::string bbl = programa.caminho() + "/bbl";
    struct Caso {
        std::string idioma, titulo, pasta;
    } casos[] = {
        {"English", "King James Version", "English/King James Version"},
        {texto1252::deUtf8("Português"), texto1252::deUtf8("Almeida Revista e Corrigida (1911)"),
         "Portugues/Almeida Revista e Corrigida (1911)"},
        {"", "../../etc/passwd", "Outros/etc passwd"},
        {"English", "", "English/Traducao"},
        {"English", "A/very:long*title that goes on and on and on past the limit",
         "English/A very long title that goes on and on and on pas"},
    };
    // The Portuguese text is given in Windows-1252 and comes out without its accent. No language
    // gives "Outros" and no title gives "Traducao". '/', ':' and '*' become spaces, and
    // "../../etc/passwd" gives "etc passwd" under Outros. A long title is cut to 48 characters.
    for (const Caso& c : casos) {
        ModuloImportado modulo;
        modulo.idioma = c.idioma;
        modulo.descricao = c.titulo;
        EXPECT_EQ(pastaDaTraducaoNova(bbl, modulo), bbl + "/" + c.pasta) << c.titulo;
    }
    ModuloImportado modulo;
    modulo.idioma = "English";
    modulo.descricao = "KJV";
    // KJV and KJV 2 are taken, so the next number, 3, is added.
    std::filesystem::create_directories(bbl + "/English/KJV");
    std::filesystem::create_directories(bbl + "/English/KJV 2");
    EXPECT_EQ(pastaDaTraducaoNova(bbl, modulo), bbl + "/English/KJV 3");
}

TEST_F(FonteImportada, ReplacingAFolderKeepsTheReadersMarks) {
    // The reader's marks file must survive the import that replaces the folder, while the old
    // bible.bbl gives way to a translation carregar can load.
    programa.escrever("traducao/sublinhados.bbl", "marks of the reader\r\n");
    programa.escrever("traducao/bible.bbl", "old");
    ASSERT_TRUE(importar(fixtures + "/zefania.xml")) << erro;
    carregar();
    EXPECT_EQ(Funclib::lerArquivo(alvo + "/sublinhados.bbl"), "marks of the reader\r\n");
    // Nothing hidden is left beside the target once the import ends.
    EXPECT_TRUE(sobras(programa.caminho()).empty());
}

struct EntradaRuim {
    const char* nome;
    const char* arquivo;
    std::string conteudo;
    const char* mensagem; // after "<file>:"
};

class EntradaMalFormada : public ::testing::TestWithParam<EntradaRuim> {};

TEST_P(EntradaMalFormada, NamesTheFileAndTheLineAndWritesNothing) {
    const auto& caso = GetParam();
    PastaDoProgramaTemporaria programa;
    programa.escrever(std::string("fonte/") + caso.arquivo, caso.conteudo);
    programa.escrever("traducao/bible.bbl", "old");
    // Each case writes its file under fonte/ and puts an old translation at the target, so a
    // failed import can be seen to leave it alone.
    const std::string fonte = programa.caminho() + "/fonte/" + caso.arquivo;
    const std::string alvo = programa.caminho() + "/traducao";
    RelatorioDaGrade relatorio;
    std::string erro;
    EXPECT_FALSE(importarArquivos(fonte, tipoDaFonte(fonte), alvo, relatorio, erro,
                                  [](const std::string&) {}));
    // The error must start with the full source path, a colon and the case's message; what follows
    // is not checked.
    EXPECT_EQ(erro.rfind(fonte + ":" + caso.mensagem, 0), 0u) << erro;
    // The old translation is untouched and no hidden entry remains.
    EXPECT_EQ(Funclib::lerArquivo(alvo + "/bible.bbl"), "old");
    EXPECT_TRUE(sobras(programa.caminho()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaMalFormada,
    ::testing::Values(
        EntradaRuim{"UsfmNotUtf8", "a.usfm", "\\id GEN\n\\c 1\n\\v 1 caf\xE9\n", "3: not UTF-8"},
        EntradaRuim{"UsfmWithoutId", "a.usfm", "\\c 1\n\\v 1 text\n", "1: \\id expected"},
        EntradaRuim{"UsfmEmpty", "a.usfm", "", "1: no \\id line"},
        EntradaRuim{"UsfmIdWithoutCode", "a.usfm", "\\id\n\\c 1\n", "1: \\id without a book"},
        EntradaRuim{"UsfmUnknownMarker", "a.usfm", "\\id GEN\n\\c 1\n\\v 1 a \\qqq b\n",
                    "3: unknown marker \\qqq"},
        EntradaRuim{"UsfmNoteNeverClosed", "a.usfm",
                    "\\id GEN\n\\c 1\n\\v 1 a\\f + \\ft note\n\\v 2 b\n",
                    "4: note opened at line 3 is not closed"},
        EntradaRuim{"UsfmClosingWithoutOpening", "a.usfm", "\\id GEN\n\\c 1\n\\v 1 a\\wj* b\n",
                    "3: \\wj* closes nothing open"},
        EntradaRuim{"UsfmVerseBeforeChapter", "a.usfm", "\\id GEN\n\\p\n\\v 1 a\n",
                    "3: \\v before any \\c"},
        EntradaRuim{"UsfmVerseWithoutNumber", "a.usfm", "\\id GEN\n\\c 1\n\\v a\n",
                    "3: \\v without a verse number"},
        EntradaRuim{"UsfmOnlyAnotherCanon", "a.usfm", "\\id TOB\n\\c 1\n\\v 1 a\n",
                    " no verse of a book of the grid"},
        EntradaRuim{"ZefaniaUnclosedElement", "a.xml",
                    "<XMLBIBLE>\n<BIBLEBOOK bnumber=\"1\">\n<CHAPTER cnumber=\"1\">\n<VERS "
                    "vnumber=\"1\">a</VERS>\n</BIBLEBOOK>\n</XMLBIBLE>\n",
                    "5: "},
        EntradaRuim{"ZefaniaOtherRoot", "a.xml", "<?xml version=\"1.0\"?>\n<bible>\n</bible>\n",
                    "2: the root element is <bible>"},
        EntradaRuim{"ZefaniaEmpty", "a.xml", "", "1: "},
        EntradaRuim{"ZefaniaBookNotANumber", "a.xml",
                    "<XMLBIBLE>\n<BIBLEBOOK bnumber=\"Gen\">\n</BIBLEBOOK>\n</XMLBIBLE>\n",
                    "2: bnumber is not a number"},
        EntradaRuim{"ZefaniaVerseNotANumber", "a.xml",
                    "<XMLBIBLE>\n<BIBLEBOOK bnumber=\"1\">\n<CHAPTER cnumber=\"1\">\n<VERS "
                    "vnumber=\"x\">a</VERS>\n</CHAPTER>\n</BIBLEBOOK>\n</XMLBIBLE>\n",
                    "4: vnumber is not a number"},
        EntradaRuim{"ZefaniaNotUtf8", "a.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XMLBIBLE>\n<BIBLEBOOK "
                    "bnumber=\"1\">\n<CHAPTER cnumber=\"1\">\n<VERS vnumber=\"1\">caf\xE9</"
                    "VERS>\n</CHAPTER>\n</BIBLEBOOK>\n</XMLBIBLE>\n",
                    "5: not UTF-8"},
        EntradaRuim{"OsisUnclosedElement", "a.osis",
                    "<osis>\n<osisText>\n<div type=\"book\" osisID=\"Gen\">\n<chapter "
                    "osisID=\"Gen.1\">\n<verse osisID=\"Gen.1.1\">a</verse>\n</div>\n</"
                    "osisText>\n</osis>\n",
                    "6: "},
        EntradaRuim{"OsisOtherRoot", "a.osis", "<?xml version=\"1.0\"?>\n<XMLBIBLE>\n</XMLBIBLE>\n",
                    "2: the root element is <XMLBIBLE>, not <osis>"},
        EntradaRuim{"OsisEmpty", "a.osis", "", "1: "},
        EntradaRuim{"OsisVerseWithoutVerseNumber", "a.osis",
                    "<osis>\n<chapter osisID=\"Gen.1\">\n<verse osisID=\"Gen.1\">a</verse>\n</"
                    "chapter>\n</osis>\n",
                    "3: the verse's osisID \"Gen.1\" is not book.chapter.verse"},
        EntradaRuim{"OsisVerseNumberNotANumber", "a.osis",
                    "<osis>\n<verse sID=\"x\" osisID=\"Gen.1.one\"/>a<verse eID=\"x\"/>\n</"
                    "osis>\n",
                    "2: the verse's osisID \"Gen.1.one\" is not book.chapter.verse"},
        EntradaRuim{"OsisVerseWithoutOsisId", "a.osis", "<osis>\n<verse>a</verse>\n</osis>\n",
                    "2: the verse's osisID \"\" is not book.chapter.verse"},
        EntradaRuim{"OsisVerseInsideAVerse", "a.osis",
                    "<osis>\n<verse osisID=\"Gen.1.1\">a\n<verse osisID=\"Gen.1.2\">b</verse>\n</"
                    "verse>\n</osis>\n",
                    "3: a verse inside another verse"},
        EntradaRuim{"OsisOnlyAnotherCanon", "a.osis",
                    "<osis>\n<verse osisID=\"Tob.1.1\">a</verse>\n</osis>\n",
                    " no verse of a book of the grid"},
        EntradaRuim{"OsisNotUtf8", "a.osis",
                    "<osis>\n<verse osisID=\"Gen.1.1\">caf\xE9</verse>\n</osis>\n", "2: not UTF-8"},
        EntradaRuim{"XmlWithAnOsisRootIsReadAsOsis", "a.xml",
                    "<?xml version=\"1.0\"?>\n<osis>\n<verse osisID=\"Gen\">a</verse>\n</osis>\n",
                    "3: the verse's osisID \"Gen\" is not book.chapter.verse"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace

/*
 * Tests the Funclib helpers: field splitting, file-name parts, accent folding and small string
 * operations, line files written with CRLF through temporary files, folder creation and listings,
 * mask matching, refusal of pipes, devices and links to them, colour text and the font file. File
 * tests run in a temporary program folder from the ArquivosDeLinhas fixture; ArquivosEspeciais
 * adds a named pipe and links to it in SetUp.
 */
#include "engine/funclib.h"
#include "tests/support/pasta_temporaria.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Funclib;

TEST(Campo, SplitsAtEverySeparator) {
    struct Caso {
        const char* texto;
        int indice;
        const char* esperado;
    };
    // The index counts separators; an index past the last field or below zero gives an empty
    // string, and so does an empty field between two separators.
    for (const Caso& c :
         {Caso{"A;B;C", 1, "B"}, Caso{"A;;C", 1, ""}, Caso{"A;;C", 2, "C"}, Caso{"ABC", 0, "ABC"},
          Caso{"ABC", 1, ""}, Caso{"ABC", 2, ""}, Caso{";", 0, ""}, Caso{";", 1, ""},
          Caso{"A;B", -1, ""}, Caso{"", 0, ""}}) {
        EXPECT_EQ(campo(c.texto, c.indice, ';'), c.esperado) << c.texto << " #" << c.indice;
    }
}

TEST(NomesDeArquivo, ExtensionAndNameWithoutExtension) {
    // The extension follows the last dot; a name with no dot, or only a leading one, gives
    // ".erro", and a trailing dot gives an empty extension.
    EXPECT_EQ(extensao("musica.mp3"), "mp3");
    EXPECT_EQ(extensao("semponto"), ".erro");
    EXPECT_EQ(extensao(".oculto"), ".erro");
    EXPECT_EQ(extensao("a.b.wav"), "wav");
    EXPECT_EQ(extensao("fim."), "");
    // The name without extension is cut at the first dot, not the last.
    EXPECT_EQ(nomeSemExtensao("a.b.req"), "a");
    EXPECT_EQ(nomeSemExtensao("semponto"), "semponto");
}

TEST(Texto, AccentFoldingKeepsLength) {
    // Each accented byte becomes one plain byte, so the length never changes; the standalone
    // accent marks become spaces, and the bytes in the last case are left as they are.
    EXPECT_EQ(semAcentos("G\xEAnesis"), "Genesis");
    EXPECT_EQ(semAcentos("\xCAxodo"), "Exodo");
    EXPECT_EQ(semAcentos("Jo\xE3o"), "Joao");
    EXPECT_EQ(semAcentos("\xC0\xC1\xC2\xC3\xC4\xC7\xD1\xFC\xF1"), "AAAAACNun");
    EXPECT_EQ(semAcentos("a^b`c~d\xA8"
                         "e\xB4"),
              "a b c d e ");
    EXPECT_EQ(semAcentos("\xC5\xC6\xDD\xFD plain"), "\xC5\xC6\xDD\xFD plain");
}

TEST(Texto, SmallOperations) {
    // Only spaces are dropped; the tab stays.
    EXPECT_EQ(semEspacos(" a b\tc "), "ab\tc");
    EXPECT_FALSE(soDigitos(""));
    EXPECT_FALSE(soDigitos("12a"));
    EXPECT_TRUE(soDigitos("0123"));
    EXPECT_EQ(trocarCaractere("G*nesis*x", '*', '\n'), "G\nnesis\nx");
    EXPECT_EQ(substituirTudo("aXbXXc", "X", "--"), "a--b----c");
    // An empty pattern leaves the text as it is.
    EXPECT_EQ(substituirTudo("abc", "", "z"), "abc");
    std::string a = "um", b = "dois";
    trocarTextos(a, b);
    EXPECT_EQ(a + b, "doisum");
    EXPECT_EQ(lerInteiro("-42"), -42);
    // lerInteiro gives nullopt for a value too large and for any trailing character, a space
    // included.
    EXPECT_EQ(lerInteiro("99999999999"), std::nullopt);
    EXPECT_EQ(lerInteiro("1 "), std::nullopt);
}

class ArquivosDeLinhas : public ::testing::Test {
protected:
    PastaDoProgramaTemporaria pasta;
};

TEST_F(ArquivosDeLinhas, LinesEndInCrLfAndReadAnyLineBreak) {
    const std::string arquivo = pasta.dados("flag.bbl");
    // Each line written ends in CRLF.
    ASSERT_TRUE(gravarLinha("sim", arquivo));
    EXPECT_EQ(lerArquivo(arquivo), "sim\r\n");
    EXPECT_EQ(lerLinha(0, arquivo), "sim");
    // A missing line or missing file reads as an empty string, while carregarLinhas tells a
    // missing file (nullopt) from an empty one (empty list).
    EXPECT_EQ(lerLinha(1, arquivo), "");
    EXPECT_EQ(lerLinha(0, pasta.dados("nada.bbl")), "");
    EXPECT_FALSE(carregarLinhas(pasta.dados("nada.bbl")).has_value());

    // CRLF, CR alone and LF alone each end a line; the doubled CRLF gives one empty line, and the
    // final unterminated "e" is still a line.
    pasta.escrever("dados/mista.bbl", "a\r\nb\rc\nd\r\n\r\ne");
    EXPECT_EQ(carregarLinhas(pasta.dados("mista.bbl")),
              (ListaDeLinhas{"a", "b", "c", "d", "", "e"}));
    pasta.escrever("dados/vazia.bbl", "");
    EXPECT_EQ(carregarLinhas(pasta.dados("vazia.bbl")), ListaDeLinhas{});
}

TEST_F(ArquivosDeLinhas, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string arquivo = pasta.dados("dois.bbl");
    ASSERT_TRUE(gravarDuasLinhas("English", "KJV", arquivo));
    EXPECT_EQ(lerArquivo(arquivo), "English\r\nKJV\r\n");
    // A path below a regular file can never be written.
    EXPECT_FALSE(gravarLinha("x", arquivo + "/filho.bbl"));
    EXPECT_FALSE(gravarLinha("x", "/dev/full"));
    EXPECT_EQ(lerArquivo(arquivo), "English\r\nKJV\r\n");
    EXPECT_EQ(listarArquivos(pasta.dados(""), "*.tmp*"), ListaDeLinhas{});
}

TEST_F(ArquivosDeLinhas, CreatesFolderTrees) {
    // A blank path is refused, an existing folder counts as success, and a path under a regular
    // file fails.
    EXPECT_FALSE(criarPastas("  "));
    EXPECT_TRUE(criarPastas(pasta.dados("a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(pasta.dados("a/b/c")));
    EXPECT_TRUE(criarPastas(pasta.dados("a/b/c")));
    ASSERT_TRUE(gravarLinha("x", pasta.dados("arquivo")));
    EXPECT_FALSE(criarPastas(pasta.dados("arquivo/sub")));
}

TEST_F(ArquivosDeLinhas, FolderListingsFilterByKind) {
    for (const char* nome : {"a.wav", "b.WAV", "c.mp3", "d.mid", "e.txt", ".oculto.wav", "f"})
        pasta.escrever(std::string("dados/lista/") + nome, "x");
    criarPastas(pasta.dados("lista/pasta.wav"));
    criarPastas(pasta.dados("lista/.pasta_oculta"));
    auto ordenada = [](ListaDeLinhas l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    const std::string lista = pasta.dados("lista");
    // listarSons keeps the sound files by lower-case extension only, so b.WAV is left out, while
    // the mask in listarArquivosComuns matches it; hidden names and folders are left out of both.
    EXPECT_EQ(ordenada(listarSons(lista, "*.*")), (ListaDeLinhas{"a.wav", "c.mp3", "d.mid"}));
    EXPECT_EQ(ordenada(listarArquivosComuns(lista, "*.wav")), (ListaDeLinhas{"a.wav", "b.WAV"}));
    EXPECT_EQ(ordenada(listarPastas(lista, "*.*")), (ListaDeLinhas{"pasta.wav"}));
    // listarArquivos returns every entry, "." and ".." and hidden ones included, and a missing
    // folder gives an empty list.
    EXPECT_EQ(ordenada(listarArquivos(lista, "*.*")),
              (ListaDeLinhas{".", "..", ".oculto.wav", ".pasta_oculta", "a.wav", "b.WAV", "c.mp3",
                             "d.mid", "e.txt", "f", "pasta.wav"}));
    EXPECT_EQ(listarArquivos(pasta.dados("nao_existe"), "*.*"), ListaDeLinhas{});
}

// A save killed midway leaves its temporary file beside the store: no listing of the
// reader's files shows it (so no note list nor backup takes it), and the start-up sweep
// removes the old ones, in subfolders too, but not one a save under way may still own.
TEST_F(ArquivosDeLinhas, TemporaryFilesAreHiddenFromListingsAndOldOnesRemoved) {
    // A temporary name is a non-empty name followed by ".tmp-" and exactly six letters or digits;
    // three or seven characters, punctuation, nothing before the dot, or no dot all fail.
    const struct {
        const char* nome;
        bool temporario;
    } nomes[] = {{".sublinhados.bbl.tmp-a1B2c3", true},
                 {"1_esq.bbl.tmp-Zz09aa", true},
                 {"nota.tmp-abc", false},
                 {"nota.tmp-abcdefg", false},
                 {"nota.tmp-ab_cd!", false},
                 {".tmp-abcdef", false},
                 {"tmp-abcdef", false},
                 {"1_esq.bbl", false}};
    for (const auto& n : nomes)
        EXPECT_EQ(ehTemporario(n.nome), n.temporario) << n.nome;

    const std::string notas = pasta.dados("notas");
    for (const char* nome : {"1_esq.bbl", "1_esq.bbl.tmp-Zz09aa", "nota.tmp-abc"})
        pasta.escrever(std::string("dados/notas/") + nome, "x");
    // A file written by gravarLinha leaves no temporary, so the listing holds only real names and
    // nota.tmp-abc, which is not temporary.
    ASSERT_TRUE(gravarLinha("x", notas + "/2_dir.bbl"));
    auto ordenada = [](ListaDeLinhas l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    EXPECT_EQ(ordenada(listarArquivosComuns(notas, "*")),
              (ListaDeLinhas{"1_esq.bbl", "2_dir.bbl", "nota.tmp-abc"}));

    pasta.escrever("dados/notas/sub/.marcas.bbl.tmp-q1w2e3", "x");
    pasta.escrever("dados/.recente.bbl.tmp-r4t5y6", "x");
    // Three files are made an hour old, older than the age the sweep is given; the two that
    // ehTemporario accepts are removed, even in a subfolder, while nota.tmp-abc and the fresh
    // temporary stay.
    const auto antiga = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* velho :
         {"notas/1_esq.bbl.tmp-Zz09aa", "notas/sub/.marcas.bbl.tmp-q1w2e3", "notas/nota.tmp-abc"})
        std::filesystem::last_write_time(pasta.dados(velho), antiga);
    removerTemporariosAntigos(pasta.dados(""), 600);
    std::vector<std::string> restantes;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.dados("")))
        if (e.is_regular_file())
            restantes.push_back(std::filesystem::relative(e.path(), pasta.dados("")).string());
    EXPECT_EQ(ordenada(restantes), (ListaDeLinhas{".recente.bbl.tmp-r4t5y6", "notas/1_esq.bbl",
                                                  "notas/2_dir.bbl", "notas/nota.tmp-abc"}));
}

TEST(Mascaras, StarAndQuestionMarkAreAlwaysWildcards) {
    struct Caso {
        const char* nome;
        const char* mascara;
        bool confere;
    };
    // Star and question mark in a name match only as ordinary characters of a mask; brackets are
    // literal, case is ignored, "*" matches an empty name while "?" needs one character, and "*.*"
    // matches a name with no dot.
    for (const Caso& c : {
             Caso{"*l", "*", true},
             Caso{"*l", "*l", true},
             Caso{"*l", "?l", true},
             Caso{"*l", "*x", false},
             Caso{"*x.exe", "*.exe", true},
             Caso{"?x", "?x", true},
             Caso{"ax", "?x", true},
             Caso{"?x", "??", true},
             Caso{"?", "*?", true},
             Caso{"", "?", false},
             Caso{"", "*", true},
             Caso{"[a]", "[a]", true},
             Caso{"a", "[a]", false},
             Caso{"[b].txt", "[*", true},
             Caso{"nota com espa\xE7o.bbl", "* *.bbl", true},
             Caso{"nota.bbl", "* *.bbl", false},
             Caso{"ABC", "*c", true},
             Caso{"semponto", "*.*", true},
         }) {
        EXPECT_EQ(confereMascara(c.nome, c.mascara), c.confere)
            << "name \"" << c.nome << "\" mask \"" << c.mascara << "\"";
    }
}

TEST_F(ArquivosDeLinhas, ListingsSeeNamesWithWildcardCharacters) {
    const ListaDeLinhas nomes{"*l", "?x", "[b]", "com espa\xE7o"};
    // Names holding wildcard characters or a space must each be listed exactly once.
    for (const auto& nome : nomes)
        pasta.escrever("dados/lista/" + nome, "x");
    auto lista = listarArquivosComuns(pasta.dados("lista"), "*");
    std::sort(lista.begin(), lista.end());
    auto esperada = nomes;
    std::sort(esperada.begin(), esperada.end());
    EXPECT_EQ(lista, esperada);
}

// A named pipe, a device and links to them are never opened: a read or a write through
// them would block or never end.
class ArquivosEspeciais : public ArquivosDeLinhas {
protected:
    void SetUp() override {
        // SetUp makes a named pipe, a link to /dev/zero, a link to the pipe, and a regular file
        // with a link to it.
        ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", zero);
        std::filesystem::create_symlink(cano, linkParaCano);
        pasta.escrever("dados/comum.bbl", "a\r\n");
        std::filesystem::create_symlink(pasta.dados("comum.bbl"), linkParaComum);
    }

    const std::string cano = pasta.dados("cano");
    const std::string zero = pasta.dados("zero");
    const std::string linkParaCano = pasta.dados("link_cano");
    const std::string linkParaComum = pasta.dados("link_comum");
};

TEST_F(ArquivosEspeciais, OnlyRegularFilesExistAndAreRead) {
    // The folder itself is also refused; none of these exists as a file, and every read returns
    // nothing instead of blocking.
    for (const std::string& especial : {cano, zero, linkParaCano, pasta.dados("")}) {
        SCOPED_TRACE(especial);
        EXPECT_FALSE(arquivoExiste(especial));
        EXPECT_EQ(lerArquivo(especial), std::nullopt);
        EXPECT_EQ(carregarLinhas(especial), std::nullopt);
        EXPECT_EQ(lerLinha(0, especial), "");
    }
    // A link to a regular file is followed and read like the file.
    EXPECT_TRUE(arquivoExiste(linkParaComum));
    EXPECT_EQ(lerArquivo(linkParaComum), "a\r\n");
}

TEST_F(ArquivosEspeciais, ASizeLimitRefusesLargerFiles) {
    pasta.escrever("dados/grande.bbl", std::string(100, 'x'));
    // The size limit includes its value: 100 bytes pass at 100 and are refused at 99.
    EXPECT_EQ(lerArquivo(pasta.dados("grande.bbl"), 100), std::string(100, 'x'));
    EXPECT_EQ(lerArquivo(pasta.dados("grande.bbl"), 99), std::nullopt);
    EXPECT_EQ(carregarLinhas(pasta.dados("grande.bbl"), 99), std::nullopt);
}

TEST_F(ArquivosEspeciais, WritingReplacesPipesAndLinksAndRefusesDevices) {
    for (const std::string& especial : {cano, zero, linkParaCano, linkParaComum}) {
        SCOPED_TRACE(especial);
        // The path itself becomes a regular file holding the new line, as symlink_status checks,
        // and a link's target is left as it was.
        ASSERT_TRUE(gravarLinha("novo", especial));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(especial)));
        EXPECT_EQ(lerArquivo(especial), "novo\r\n");
    }
    EXPECT_EQ(lerArquivo(pasta.dados("comum.bbl")), "a\r\n");
    // A device path and a folder are refused, and no temporary file is left behind.
    EXPECT_FALSE(gravarLinha("x", "/dev/null"));
    EXPECT_FALSE(gravarLinha("x", pasta.dados("")));
    EXPECT_EQ(listarArquivos(pasta.dados(""), "*.tmp*"), ListaDeLinhas{});
}

TEST(Cores, InverseAndColourText) {
    // The inverse flips each of the low three bytes and clears the top one, so 0x12345678 gives
    // 0x00CBA987; red sits in the low byte.
    EXPECT_EQ(corInversa(corRGB(255, 255, 255)), corRGB(0, 0, 0));
    EXPECT_EQ(corInversa(corRGB(255, 0, 0)), corRGB(0, 255, 255));
    EXPECT_EQ(corInversa(0x12345678u), 0x00CBA987u);
    struct Caso {
        Cor cor;
        const char* texto;
    };
    // Named colours are written by name, others as "$" and eight hex digits; each text reads back
    // to the same colour.
    for (const Caso& c : {Caso{0x000000, "clBlack"}, Caso{0x0000FF, "clRed"},
                          Caso{0xFFFFFF, "clWhite"}, Caso{0xFF00000F, "clBtnFace"},
                          Caso{0x00F0FBFF, "$00F0FBFF"}, Caso{0x00B5F8F9, "$00B5F8F9"}}) {
        EXPECT_EQ(textoDaCor(c.cor), c.texto);
        EXPECT_EQ(corDoTexto(c.texto), c.cor);
    }
    // Names are read ignoring case, plain decimal numbers are accepted, and unknown text or a bare
    // "$" gives nullopt.
    EXPECT_EQ(corDoTexto("clred"), 0x0000FFu);
    EXPECT_EQ(corDoTexto("11925497"), 11925497u);
    EXPECT_EQ(corDoTexto("azul"), std::nullopt);
    EXPECT_EQ(corDoTexto("$"), std::nullopt);
}

TEST_F(ArquivosDeLinhas, FontFileRoundTripAndDamagedFiles) {
    const Fonte fonte{"Liberation Serif", corRGB(128, 0, 0), 12, true, false, false, true};
    const std::string arquivo = pasta.dados("fontes.bbl");
    ASSERT_TRUE(gravarFonte(arquivo, fonte));
    // The file holds the name, the colour text, the size, then four style lines, each the style's
    // name or empty.
    EXPECT_EQ(lerArquivo(arquivo),
              "Liberation Serif\r\nclMaroon\r\n12\r\nfsBold\r\n\r\n\r\nfsStrikeOut\r\n");
    // Every style is as the file says, an empty line switching it off.
    Fonte lida{"Arial", 0, 10, true, true, true, true};
    ASSERT_TRUE(lerFonte(arquivo, lida));
    EXPECT_EQ(lida, fonte);

    // A size that is not a number, too few lines or an unknown colour each fail, and the Fonte
    // passed is left at its default.
    for (const char* conteudo :
         {"Arial\r\nclBlack\r\ndoze\r\n\r\n\r\n\r\n\r\n", "Arial\r\nclBlack\r\n12\r\n",
          "Arial\r\n???\r\n12\r\n\r\n\r\n\r\n\r\n"}) {
        pasta.escrever("dados/ruim.bbl", conteudo);
        Fonte intacta;
        EXPECT_FALSE(lerFonte(pasta.dados("ruim.bbl"), intacta)) << conteudo;
        EXPECT_EQ(intacta, Fonte{});
    }
}

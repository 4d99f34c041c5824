/*
 * Tests the background-music settings and list helpers. The settings file has three CR LF lines:
 * the last file played, "repetir=" and "tocar na inicializacao=", each switch followed by "sim" or
 * its negative. Loading returns the parsed settings and, through an optional flag, reports when it
 * had to write the file. The helpers turn a list item into a path and pick the item that follows.
 */
#include "engine/funclib.h"
#include "engine/musica_fundo.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const char* const arquivoRelativo = "dados/musicas/cfgmusica.bbl";
// The defaults file: an empty first line and both switches off.
const std::string padrao = "\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n";

// A missing file, an empty file and a file with fewer than three lines all give the defaults and
// are rewritten. The two-line case shows that its "repetir=sim" is discarded rather than merged.
TEST(ConfiguracaoMusica, MissingOrShortFilesGiveTheDefaultsAndAreWritten) {
    struct Caso {
        const char* nome;
        std::optional<std::string> conteudo;
    };
    const Caso casos[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"two lines", "/x.wav\r\nrepetir=sim\r\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/musicas/outra.wav", "");
        if (caso.conteudo)
            pasta.escrever(arquivoRelativo, *caso.conteudo);
        bool gravou = false;
        const auto c = ConfiguracaoMusica::carregar(ConfiguracaoMusica::arquivoPadrao(), &gravou);
        EXPECT_TRUE(gravou);
        EXPECT_EQ(c.ultimoArquivo(), "");
        EXPECT_FALSE(c.repetir());
        EXPECT_FALSE(c.tocarNaInicializacao());
        EXPECT_EQ(Funclib::lerArquivo(ConfiguracaoMusica::arquivoPadrao()), padrao);
    }
}

TEST(ConfiguracaoMusica, SwitchesRewriteTheirLinesOnly) {
    PastaDoProgramaTemporaria pasta;
    pasta.escrever(arquivoRelativo, "/m/a.mp3\r\nrepetir=sim\r\ntocar na inicializacao=sim\r\n");
    auto c = ConfiguracaoMusica::carregar(ConfiguracaoMusica::arquivoPadrao());
    EXPECT_EQ(c.ultimoArquivo(), "/m/a.mp3");
    EXPECT_TRUE(c.repetir());
    EXPECT_TRUE(c.tocarNaInicializacao());
    // The toggle flips the switch and returns its new state; it was on here, so it returns false.
    EXPECT_FALSE(c.alternarTocarNaInicializacao());
    c.definirRepetir(false);
    c.definirUltimoArquivo("/m/b.wav");
    ASSERT_TRUE(c.gravar(ConfiguracaoMusica::arquivoPadrao()));
    EXPECT_EQ(Funclib::lerArquivo(ConfiguracaoMusica::arquivoPadrao()),
              "/m/b.wav\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
    // /dev/full opens but every write to it fails, so gravar must return false.
    EXPECT_FALSE(c.gravar("/dev/full"));
}

// A plain item name is joined to the music folder, and an absolute path is used as it is.
TEST(MusicaFundo, ItemsNameFilesOfTheMusicFolderAndTheListWraps) {
    const Funclib::ListaDeLinhas itens = {"a.wav", "b.mp3", "c.mid"};
    EXPECT_EQ(musica_fundo::caminhoDaMusica("b.mp3", itens, "/p/m"), "/p/m/b.mp3");
    EXPECT_EQ(musica_fundo::caminhoDaMusica("/x/b.mp3", itens, "/p/m"), "/x/b.mp3");
    // proximoItem gives the index after the item matching the text, and the last item wraps to 0.
    // Text that matches no item, or is empty, also gives 0, and an empty list gives an empty
    // result.
    const std::pair<const char*, int> casos[] = {
        {"a.wav", 1}, {"b.mp3", 2}, {"c.mid", 0}, {"/outro.wav", 0}, {"", 0}};
    for (const auto& [texto, proximo] : casos)
        EXPECT_EQ(musica_fundo::proximoItem(itens, texto), proximo) << texto;
    EXPECT_FALSE(musica_fundo::proximoItem({}, "a.wav"));
}

} // namespace

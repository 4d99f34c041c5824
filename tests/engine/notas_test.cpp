/*
 * Tests the notes helpers: listing note files as readable entries, getting a file name back from
 * an entry, and the notebook colour kept in an eight-byte configuration record.
 */
#include "engine/notas.h"
#include "engine/texto_1252.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Only names of a number, "_esq" or "_dir" and ".bbl" make entries, so "lixo_dir.bbl" and
// "sem.bbl" are skipped. The page shown is the file's number plus one (9 gives 10, 500 gives 501),
// and the side word comes from PalavrasDaLista.
TEST(Notas, ListEntriesNameTheBookOfTheNotesOwnPageAndSortAsText) {
    const notas::PalavrasDaLista palavras{"direita", "esquerda"};
    // "7_esq 120_dir.bbl" would give an entry whose file name reads "120_dir.bbl".
    const Funclib::ListaDeLinhas nomes = {"8_esq.bbl",        "9_dir.bbl",   "lixo_dir.bbl",
                                          "sem.bbl",          "500_esq.bbl", "120_dir.bbl",
                                          "7_esq 120_dir.bbl"};
    // Any page below 100 is named Gênesis, so both book names appear in the list.
    const auto livro = [](const notas::ChaveDeNota& n) {
        return n.pagina < 100 ? std::string("Gênesis") : std::string("Salmos");
    };
    const std::string pag = texto1252::deUtf8(" Página Nº ");
    const std::string blanks(25, ' ');
    // Each entry is the book, the page text, the shown page and side word, 25 blanks, then the
    // file name.
    const std::vector<std::string> esperado = {
        // Page 10 sorts before page 9, as text.
        "Gênesis" + pag + "10 (direita)" + blanks + "9_dir.bbl",
        "Gênesis" + pag + "9 (esquerda)" + blanks + "8_esq.bbl",
        "Salmos" + pag + "121 (direita)" + blanks + "120_dir.bbl",
        "Salmos" + pag + "501 (esquerda)" + blanks + "500_esq.bbl",
    };
    EXPECT_EQ(notas::entradasDaLista(nomes, livro, palavras), esperado);
    // arquivoDaEntrada takes what follows the blanks, and text with no blanks comes back whole.
    EXPECT_EQ(notas::arquivoDaEntrada(esperado[0]), "9_dir.bbl");
    EXPECT_EQ(notas::arquivoDaEntrada("sem_brancos.bbl"), "sem_brancos.bbl");
}

// The colour is the little-endian 32-bit value in bytes 4 to 7: bytes 11 22 33 00 read as
// 0x00332211. A file shorter than eight bytes gives the initial colour, and bytes after the first
// record are ignored.
TEST(Notas, NotebookColourRecord) {
    struct Caso {
        const char* nome;
        std::optional<std::string> conteudo; // nullopt: no file
        Funclib::Cor cor;
    };
    const Caso casos[] = {
        {"first run", std::nullopt, notas::corInicialDoBlocoDeNotas},
        {"short file", std::string("\0\0\0", 3), notas::corInicialDoBlocoDeNotas},
        {"stored colour", std::string("\0\0\0\0\x11\x22\x33\x00", 8), 0x00332211},
        {"longer file keeps its first record", std::string("\0\0\0\0\x01\x02\x03\x00xyz", 11),
         0x00030201},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaDoProgramaTemporaria pasta;
        if (caso.conteudo)
            pasta.escrever("dados/cfgnotas.bbl", *caso.conteudo);
        EXPECT_EQ(notas::carregarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao()), caso.cor);
    }
}

// Saving writes four zero bytes and then the colour low byte first. A save to /dev/full must
// report failure.
TEST(Notas, ChosenColourIsStoredInEightBytes) {
    PastaDoProgramaTemporaria pasta;
    ASSERT_TRUE(notas::gravarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao(), 0x00A1B2C3));
    EXPECT_EQ(Funclib::lerArquivo(notas::arquivoDeConfiguracao()),
              std::string("\0\0\0\0\xC3\xB2\xA1\x00", 8));
    EXPECT_EQ(notas::carregarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao()), 0x00A1B2C3u);
    EXPECT_FALSE(notas::gravarCorDoBlocoDeNotas("/dev/full", 1));
}

} // namespace

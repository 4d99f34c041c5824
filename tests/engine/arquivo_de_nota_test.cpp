/*
 * Tests the mapping between a note's key (a page number and a side) and its file name
 * "<page>_esq.bbl" or "<page>_dir.bbl" under dados/notas. The mapping is checked both ways, along
 * with which names found in the notes folder are taken as notes. Reading names is looser than
 * writing them.
 */
#include "engine/arquivo_de_nota.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using notas::ChaveDeNota;
using notas::Lado;

// Each key must give its name and its path under the temporary folder's dados/notas, and the name
// must parse back to the same key. Page 1413 is the highest page used here.
TEST(ArquivoDeNota, NamesOfPageSidesRoundTrip) {
    const PastaDoProgramaTemporaria pasta;
    const struct {
        ChaveDeNota chave;
        const char* nome;
    } casos[] = {
        {{0, Lado::esquerdo}, "0_esq.bbl"},
        {{120, Lado::direito}, "120_dir.bbl"},
        {{1051, Lado::esquerdo}, "1051_esq.bbl"},
        {{1413, Lado::direito}, "1413_dir.bbl"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(notas::nomeDoArquivo(c.chave), c.nome);
        EXPECT_EQ(notas::caminhoDoArquivo(c.chave), pasta.dados(std::string("notas/") + c.nome));
        EXPECT_EQ(notas::chaveDoArquivo(c.nome), c.chave);
    }
}

// Accepted names may have a leading '+', no extension or extra text after the side. A 'd' after
// the first '_' means right and anything else means left. Refused names lack digits, have text
// between the digits and '_', a leading space or a minus sign, a page above 1413, or a number that
// overflows.
TEST(ArquivoDeNota, NamesFoundInTheFolderAreReadOrRefused) {
    const struct {
        const char* nome;
        std::optional<ChaveDeNota> chave;
    } casos[] = {
        // Only the character after the first "_" tells the side.
        {"12_x.bbl", ChaveDeNota{12, Lado::esquerdo}},
        {"12_d", ChaveDeNota{12, Lado::direito}},
        {"12_", ChaveDeNota{12, Lado::esquerdo}},
        {"7_dir_copia.bbl", ChaveDeNota{7, Lado::direito}},
        {"+7_dir.bbl", ChaveDeNota{7, Lado::direito}},
        // Not a note of a page.
        {"leiame.txt", std::nullopt},
        {"", std::nullopt},
        {"_dir.bbl", std::nullopt},
        {"abc_dir.bbl", std::nullopt},
        {"12abc_dir.bbl", std::nullopt},
        {" 12_dir.bbl", std::nullopt},
        {"-1_esq.bbl", std::nullopt},
        {"1414_dir.bbl", std::nullopt},
        {"99999999999_dir.bbl", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(notas::chaveDoArquivo(c.nome), c.chave) << "[" << c.nome << "]";
}

} // namespace

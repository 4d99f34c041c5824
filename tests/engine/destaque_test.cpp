/*
 * Checks destaque::trechosDestacados, which marks each occurrence of a text in a column as a
 * range. The range begins destaque::antesDoTexto characters before the occurrence, clipped at 0,
 * and ends where the occurrence ends.
 */
#include "engine/destaque.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using destaque::Trecho;

// A column as the page model writes it: a running header, then "number  text" lines
// ending in CR LF.
const std::string coluna = "Genesis 1\r\n"
                           "1  No principio\r\n"
                           "2  E a terra\r\n"
                           "12  No principio\r\n";

TEST(Destaque, EveryOccurrenceWithTheFiveCharactersBeforeIt) {
    const struct {
        const char* nome;
        std::string coluna, texto;
        std::vector<Trecho> trechos;
    } casos[] = {
        {"a verse text", coluna, "E a terra", {{26, 40}}},
        {"a text found twice", coluna, "No principio", {{9, 26}, {41, 58}}},
        {"case counts", coluna, "no principio", {}},
        {"at the start of the column the range begins at 0", "ab", "b", {{0, 2}}},
        {"overlapping occurrences", "aaaa", "aa", {{0, 2}, {0, 3}, {0, 4}}},
        {"an empty text paints nothing", coluna, "", {}},
        {"an empty column", "", "x", {}},
        {"a text longer than the column", "abc", "abcd", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(destaque::trechosDestacados(c.coluna, c.texto), c.trechos) << c.nome;
}

TEST(Destaque, EachRangeHoldsTheVerseNumberAndTheText) {
    for (const std::string texto : {"No principio", "E a terra"}) {
        const auto trechos = destaque::trechosDestacados(coluna, texto);
        ASSERT_FALSE(trechos.empty()) << texto;
        for (const Trecho& t : trechos) {
            const auto inicio = static_cast<std::size_t>(t.inicio);
            const std::string pintado =
                coluna.substr(inicio, static_cast<std::size_t>(t.fim) - inicio);
            // Past its leading part the range holds exactly the text, so the range ends where the
            // text ends.
            EXPECT_EQ(pintado.substr(destaque::antesDoTexto), texto);
            // The verse number and its two spaces are painted with the text.
            const std::string antes = pintado.substr(0, destaque::antesDoTexto);
            // The match on the line numbered 12 has "\n12  " before it, which ends in "2  ".
            EXPECT_TRUE(antes.ends_with("1  ") || antes.ends_with("2  ")) << antes;
        }
    }
}

} // namespace

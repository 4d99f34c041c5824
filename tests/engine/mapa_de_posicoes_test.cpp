#include "engine/mapa_de_posicoes.h"

#include <gtest/gtest.h>

namespace {

// Builds the document text the way the window does: one paragraph per line.
std::string documento(const std::vector<std::string>& linhas) {
    std::string d;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        d += (i ? "\n" : "") + linhas[i];
    return d;
}

std::string coluna(const std::vector<std::string>& linhas) {
    std::string c;
    for (const auto& l : linhas)
        c += l + "\r\n";
    return c;
}

TEST(MapaDePosicoes, EveryCharacterKeepsItsPlace) {
    const std::vector<std::vector<std::string>> casos{
        {"GENESIS 1", "O LIVRO\nDE MOISES", "CAP\xCDTULO 1", "1  No princ\xEDpio", "2  E a terra"},
        {"", "", "x"},
        {"unica"},
    };
    for (const auto& linhas : casos) {
        const MapaDePosicoes mapa(linhas);
        const std::string c = coluna(linhas), d = documento(linhas);
        for (int o = 0; o < static_cast<int>(c.size()); ++o) {
            if (c[static_cast<std::size_t>(o)] == '\n' && o > 0 &&
                c[static_cast<std::size_t>(o) - 1] == '\r')
                continue; // the LF of a CR LF has no document position of its own
            const int p = mapa.paraDocumento(o);
            const char esperado =
                c[static_cast<std::size_t>(o)] == '\r' ? '\n' : c[static_cast<std::size_t>(o)];
            ASSERT_LT(p, static_cast<int>(d.size()) + 1) << o;
            if (p < static_cast<int>(d.size())) {
                EXPECT_EQ(d[static_cast<std::size_t>(p)], esperado) << "offset " << o;
            }
            EXPECT_EQ(mapa.paraColuna(p), o) << "offset " << o;
        }
    }
}

TEST(MapaDePosicoes, OffsetsOfVerseLinesAndLineBreaks) {
    const MapaDePosicoes mapa({"ab", "cde", "f"});
    // column: a b CR LF c d e CR LF f CR LF
    EXPECT_EQ(mapa.paraDocumento(0), 0);
    EXPECT_EQ(mapa.paraDocumento(4), 3);  // c
    EXPECT_EQ(mapa.paraDocumento(3), 2);  // between CR and LF: end of "ab"
    EXPECT_EQ(mapa.paraDocumento(9), 7);  // f
    EXPECT_EQ(mapa.paraDocumento(12), 9); // one past the text
    EXPECT_EQ(mapa.paraColuna(7), 9);
}

} // namespace

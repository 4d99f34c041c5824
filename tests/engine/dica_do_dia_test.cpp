/*
 * Checks dicaDoDia::escolherDica, which picks a tip index from a draw source. While the drawn tip
 * equals the shown one, it calls its second callback before each new draw.
 */
#include "engine/dica_do_dia.h"

#include <gtest/gtest.h>

using dicaDoDia::escolherDica;

namespace {

// A source that gives the listed values in turn, then repeats the last one.
Sorteio sequencia(std::vector<std::uint32_t> valores) {
    // The counter is shared, so every copy of the source keeps one position.
    auto i = std::make_shared<std::size_t>(0);
    return [valores, i] {
        const std::uint32_t v = valores[std::min(*i, valores.size() - 1)];
        ++*i;
        return v;
    };
}

} // namespace

TEST(DicaDoDia, DrawsAgainWhileTheTipIsTheShownOne) {
    const Funclib::ListaDeLinhas dicas{"a", "b", "c"};
    int sementes = 0;
    const auto escolhida = escolherDica(dicas, "a", sequencia({0, 3, 6, 2}), [&] { ++sementes; });
    // Read modulo three, the draws 0, 3 and 6 all give "a", so three reseeds come before 2 gives
    // "c".
    EXPECT_EQ(escolhida, 2u);
    EXPECT_EQ(sementes, 3);
}

TEST(DicaDoDia, WithTwoTipsAlwaysTheOther) {
    const Funclib::ListaDeLinhas dicas{"a", "b"};
    std::uint32_t v = 0;
    const Sorteio qualquer = [&v] { return v++ * 7919u; };
    std::string mostrada = "a";
    for (int i = 0; i < 20; ++i) {
        const auto escolhida = escolherDica(dicas, mostrada, qualquer, [] {});
        ASSERT_TRUE(escolhida);
        EXPECT_NE(dicas[*escolhida], mostrada);
        mostrada = dicas[*escolhida];
    }
}

TEST(DicaDoDia, NoOtherTipGivesTheSameOneAndEnds) {
    for (const Funclib::ListaDeLinhas& dicas :
         {Funclib::ListaDeLinhas{"a"}, Funclib::ListaDeLinhas{"a", "a", "a"}}) {
        int sementes = 0;
        // With no tip unlike the shown one, the first draw stands without a reseed: 1 % 1 = 0 and
        // 1 % 3 = 1.
        EXPECT_EQ(escolherDica(dicas, "a", sequencia({1}), [&] { ++sementes; }), 1u % dicas.size());
        EXPECT_EQ(sementes, 0);
    }
}

TEST(DicaDoDia, EmptyListGivesNone) {
    EXPECT_EQ(escolherDica({}, "", sequencia({0}), [] {}), std::nullopt);
}

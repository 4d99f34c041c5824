/*
 * Checks BuscaDeTexto against std::string_view::find. Thousands of random texts and needles are
 * searched from a random start, and both must give the same list of occurrences, with a uniform
 * and with a skewed byte-frequency table. An empty needle is never found.
 */
#include "engine/busca_de_texto.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Every occurrence, as std::string_view::find gives them.
std::vector<std::size_t> todasPorFind(std::string_view texto, std::string_view agulha,
                                      std::size_t desde) {
    std::vector<std::size_t> r;
    // Resuming at p + 1 rather than past the match keeps overlapping occurrences, so "aa" in "aaa"
    // gives 0 and 1.
    for (std::size_t p = texto.find(agulha, desde); p != std::string_view::npos;
         p = texto.find(agulha, p + 1))
        r.push_back(p);
    return r;
}

std::vector<std::size_t> todas(const BuscaDeTexto& busca, std::string_view texto,
                               std::size_t desde) {
    std::vector<std::size_t> r;
    // Walks procurar the same way, so the two lists can be compared whole.
    for (std::size_t p = busca.procurar(texto, desde); p != std::string_view::npos;
         p = busca.procurar(texto, p + 1))
        r.push_back(p);
    return r;
}

TEST(BuscaDeTexto, FindsWhatFindFindsWhateverTheFrequencies) {
    // A fixed seed makes every round, and any failure, repeat from run to run.
    std::mt19937 gerador(31);
    BuscaDeTexto::Frequencias uniformes{};
    BuscaDeTexto::Frequencias inclinadas{};
    // Uneven weights from 0 to 100; entry 1, for instance, gets 7919 % 101 = 41.
    for (std::size_t i = 0; i < inclinadas.size(); ++i)
        inclinadas[i] = static_cast<std::uint32_t>((i * 7919) % 101);
    for (int rodada = 0; rodada < 3000; ++rodada) {
        // Small alphabets give many partial matches; a few rounds use every byte.
        const unsigned alfabeto = rodada % 10 == 0 ? 256 : 2 + rodada % 4;
        std::string texto(gerador() % 200, ' ');
        for (char& c : texto)
            c = static_cast<char>('a' + gerador() % alfabeto);
        std::string agulha(1 + gerador() % 6, ' ');
        for (char& c : agulha)
            c = static_cast<char>('a' + gerador() % alfabeto);
        // The start runs up to one past the end of the text, so starts beyond it, where nothing
        // may be found, are covered too.
        const std::size_t desde = gerador() % (texto.size() + 2);
        for (const auto* frequencias : {&uniformes, &inclinadas}) {
            const BuscaDeTexto busca(agulha, *frequencias);
            ASSERT_EQ(todas(busca, texto, desde), todasPorFind(texto, agulha, desde))
                << texto << " / " << agulha << " from " << desde;
        }
    }
}

TEST(BuscaDeTexto, AnEmptyNeedleIsNeverFound) {
    const BuscaDeTexto busca("", BuscaDeTexto::Frequencias{});
    EXPECT_EQ(busca.procurar("abc", 0), std::string_view::npos);
    EXPECT_EQ(busca.procurar("", 0), std::string_view::npos);
}

} // namespace

#pragma once

#include "engine/versiculo.h"

#include <cstddef>
#include <string>
#include <vector>

// The six searches of Biblia read straight from their definitions and applied verse by
// verse, to check the fast searches against. Searches are numbered in the order
// pesquisarExata, pesquisarExataSemCaixa, pesquisarPalavraInteira,
// pesquisarPalavraInteiraSemCaixa, pesquisarTodasAsPalavras, pesquisarQualquerPalavra.
namespace definicoesDeBusca {

inline constexpr std::size_t quantidadeDeBuscas = 6;

// A verse's texts in the forms the definitions read: its text first, then, for a verse
// with titles, its first and third titles.
struct FormasDoVersiculo {
    std::vector<std::string> original;
    std::vector<std::string> minusculo;
    // The same with one space before, as the whole-word searches look at them.
    std::vector<std::string> originalComEspaco;
    std::vector<std::string> minusculoComEspaco;
    // folded with semAcentos, lower-cased, one space before
    std::vector<std::string> flexivel;

    explicit FormasDoVersiculo(const Versiculo& v);
};

// Search number `regra` for one term.
class Definicao {
public:
    Definicao(std::size_t regra, const std::string& termo);
    bool casa(const FormasDoVersiculo& f) const;

private:
    std::size_t regra_;
    std::string termo_;
    std::vector<std::string> padroes_;
    std::vector<std::string> palavras_;
};

} // namespace definicoesDeBusca

#pragma once

#include "engine/versiculo.h"

#include <vector>

// The verses found by a search, in the order found. The list owns its hits; it moves
// from the search to its caller and is never copied.
class ResultadoPesquisa {
public:
    static constexpr int capacidadeInicial = 1000;

    ResultadoPesquisa();
    ResultadoPesquisa(ResultadoPesquisa&&) noexcept = default;
    ResultadoPesquisa& operator=(ResultadoPesquisa&&) noexcept = default;
    ResultadoPesquisa(const ResultadoPesquisa&) = delete;
    ResultadoPesquisa& operator=(const ResultadoPesquisa&) = delete;

    void adicionar(Versiculo versiculo);
    int quantidade() const { return static_cast<int>(versiculos_.size()); }
    // Hit slots held; the list doubles them when a hit leaves only one free.
    int capacidade() const { return capacidade_; }
    // A copy of hit i; an empty verse outside 0..quantidade()-1.
    Versiculo versiculo(int i) const;

private:
    std::vector<Versiculo> versiculos_;
    int capacidade_ = capacidadeInicial;
};

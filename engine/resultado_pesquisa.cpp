/*
 * Holds search hits in a vector that reserves 1000 slots up front and grows by doubling, and hands
 * out copies of hits by index.
 */
#include "engine/resultado_pesquisa.h"

#include <utility>

ResultadoPesquisa::ResultadoPesquisa() {
    versiculos_.reserve(capacidadeInicial);
}

void ResultadoPesquisa::adicionar(Versiculo versiculo) {
    versiculos_.push_back(std::move(versiculo));
    if (quantidade() + 1 >= capacidade_) {
        capacidade_ *= 2;
        versiculos_.reserve(static_cast<std::size_t>(capacidade_));
    }
}

Versiculo ResultadoPesquisa::versiculo(int i) const {
    // An index out of range gives a default Versiculo rather than failing.
    if (i < 0 || i >= quantidade())
        return {};
    return versiculos_[static_cast<std::size_t>(i)];
}

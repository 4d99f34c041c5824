/*
 * Draws an index as sorteio() modulo the list size. After calling semear, it draws again while
 * that index names the shown tip. The any_of test runs first, so a list holding only that tip
 * cannot redraw forever.
 */
#include "engine/dica_do_dia.h"

#include <algorithm>

namespace dicaDoDia {

std::optional<std::size_t> escolherDica(const Funclib::ListaDeLinhas& dicas,
                                        const std::string& mostrada, const Sorteio& sorteio,
                                        const std::function<void()>& semear) {
    if (dicas.empty())
        return std::nullopt;
    const auto sortear = [&] { return static_cast<std::size_t>(sorteio() % dicas.size()); };
    std::size_t escolhida = sortear();
    const bool haOutra =
        std::any_of(dicas.begin(), dicas.end(), [&](const auto& d) { return d != mostrada; });
    while (haOutra && dicas[escolhida] == mostrada) {
        semear();
        escolhida = sortear();
    }
    return escolhida;
}

} // namespace dicaDoDia

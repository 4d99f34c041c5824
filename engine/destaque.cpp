/*
 * Finds each occurrence by searching again from one past the previous start, so overlapping ones
 * count, and widens each range back by antesDoTexto, clamped at 0: "aaa" in "aaaa" gives {0,3} and
 * {0,4}.
 */
#include "engine/destaque.h"

#include <algorithm>

namespace destaque {

std::vector<Trecho> trechosDestacados(std::string_view coluna, std::string_view texto) {
    std::vector<Trecho> trechos;
    if (texto.empty())
        return trechos;
    for (std::size_t i = coluna.find(texto); i != std::string_view::npos;
         i = coluna.find(texto, i + 1)) {
        const int inicio = static_cast<int>(i);
        trechos.push_back(
            {std::max(inicio - antesDoTexto, 0), inicio + static_cast<int>(texto.size())});
    }
    return trechos;
}

} // namespace destaque

#pragma once

#include <string_view>
#include <vector>

// The ranges the open book paints when it highlights a verse text in a column.
namespace destaque {

// A range of a column's text, as the page model counts it: [inicio, fim).
struct Trecho {
    int inicio = 0;
    int fim = 0;

    bool operator==(const Trecho&) const = default;
};

// Five characters before a verse text: its number and the two spaces after it.
inline constexpr int antesDoTexto = 5;

// One range for every occurrence of `texto` in `coluna` (exact, case-sensitive, repeated
// and overlapping ones included), in order: from antesDoTexto characters before the
// occurrence to its end; a range that would begin before the column begins at 0.
// Nothing for an empty `texto`.
std::vector<Trecho> trechosDestacados(std::string_view coluna, std::string_view texto);

} // namespace destaque

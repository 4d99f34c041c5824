#pragma once

#include <optional>
#include <string>
#include <string_view>

// The 66 books of the grid, by the three-letter codes USFM files use and by English name.
namespace livrosDaGrade {

// The book (0..65) of a code such as "GEN" or "1CO"; none for a code outside the grid.
std::optional<int> livroDoCodigo(std::string_view codigo);
const std::string& nome(int livro);

} // namespace livrosDaGrade

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The 66 books of the grid, by the three-letter codes USFM files use, by the abbreviations
// of OSIS and by English name.
namespace livrosDaGrade {

// The book (0..65) of a code such as "GEN" or "1CO"; none for a code outside the grid.
std::optional<int> livroDoCodigo(std::string_view codigo);
// The book (0..65) of an OSIS abbreviation such as "Gen" or "1Cor"; none outside the grid.
std::optional<int> livroDoOsis(std::string_view osis);
const std::string& nome(int livro);
std::string_view codigo(int livro);
std::string_view osis(int livro);

} // namespace livrosDaGrade

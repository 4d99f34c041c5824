#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turns one raw OSIS entry of a SWORD module into plain verse text and the titles that
// stand before the verse, both in Windows-1252.
struct EntradaLimpa {
    std::string texto;
    std::vector<std::string> titulos;
};

EntradaLimpa limparEntradaOsis(std::string_view osis);

// The nearest Windows-1252 text for a UTF-8 text: letters outside the code page lose
// their marks, typographic spaces and dashes become their plain forms, the rest is dropped.
std::string aproximar1252(std::string_view utf8);

// Collapses blanks into single spaces and trims; a "\x01" left where a note was dropped
// between two words leaves one space.
std::string arrumarEspacos(std::string_view bruto);

// The line (from 1) of the first byte of the text that is not UTF-8, if any.
std::optional<int> linhaNaoUtf8(std::string_view texto);

#pragma once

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

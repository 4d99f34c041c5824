#pragma once

#include <string>
#include <vector>

// A Bible as a file source numbers it, before it is placed on the King James grid.
// Texts are Windows-1252.
struct VersiculoDaFonte {
    int livro = 0;    // 0..65, in the grid's book order
    int capitulo = 0; // from 1, as the source numbers it
    int versiculo = 0;
    std::string texto;
    std::vector<std::string> titulos; // the headings that stand before the verse
};

struct TextoDaFonte {
    std::string titulo;
    std::string idioma;
    std::string direitos;
    std::vector<VersiculoDaFonte> versiculos;
    // Books of another canon the source holds and the grid has no place for.
    std::vector<std::string> livrosIgnorados;
};

#pragma once

#include "engine/funclib.h"

#include <string>

// The two bookmarks: dados/marcador.bbl (bookmark 1, index 0) and dados/marcador2.bbl
// (bookmark 2, index 1), four lines each: "1" or "0" (on or off), the book, the page and
// the resume verse as the panel shows it. One pair serves every translation.
struct Marcador {
    bool ativo = false;
    int livro = 0;
    int pagina = 0;
    std::string referencia;

    bool operator==(const Marcador&) const = default;
};

namespace marcadores {

inline constexpr int quantidade = 2;

bool indiceValido(int indice);
// Empty for an index other than 0 and 1.
std::string arquivo(int indice);

// A missing file, one of fewer than four lines, or a book or page that is no number is a
// switched-off bookmark; the lines that can be read are kept.
Marcador ler(int indice);
[[nodiscard]] bool gravar(int indice, const Marcador& marcador);

// The bookmark after setting it: book and page both -1, or a book that is no Bible book
// (an opening or title page), switch it off and keep the rest.
Marcador definir(Marcador marcador, int livro, int pagina, const std::string& referencia);

} // namespace marcadores

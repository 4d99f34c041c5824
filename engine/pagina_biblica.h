#pragma once

#include "engine/funclib.h"
#include "engine/lista_versiculos.h"

#include <array>
#include <optional>
#include <string>

// The open book's page model. The Bible is cut by count into 1414 pages of 22 verse
// table entries, 11 a column; the Old and New Testaments meet at pages 1051 and 1052.
// Offsets in a column count characters of its lines joined with CR LF, each line
// followed by its CR LF; the stored pen marks use the same offsets.
class TPaginaBiblica {
public:
    static constexpr int versiculosPorPagina = 22;
    static constexpr int versiculosPorColuna = 11;
    static constexpr int ultimaPagina = 1413;
    static constexpr int ultimaPaginaDoAntigoTestamento = 1051;
    static constexpr int primeiraPaginaDoNovoTestamento = 1052;
    static constexpr int livroDeMalaquias = 38;
    static constexpr int livroDeMateus = 39;

    // Start offsets and lengths (line breaks excluded) of the three title lines of one
    // verse; an empty title keeps 0 and 0.
    struct st_titulo {
        int inicio1 = 0;
        int tamanho1 = 0;
        int inicio2 = 0;
        int tamanho2 = 0;
        int inicio3 = 0;
        int tamanho3 = 0;
    };

    struct st_coluna {
        // Book and chapter of the last verse taken for the column.
        int livro = 0;
        int capitulo = 0;
        std::array<int, 20> inicioVersiculo{};
        // Offset just past the verse line's CR LF.
        std::array<int, 20> fimVersiculo{};
        int qtdVersiculos = 0;
        std::array<int, 5> inicioCapitulo{};
        int qtdCapitulos = 0;
        // 0 when the column has no book heading.
        int inicioTituloLivro = 0;
        // The heading's length, its line feed and CR LF included.
        int tamanhoTituloLivro = 0;
        int qtdTitulos = 0;
        std::array<st_titulo, 100> titulos{};
        // One "book chapter verse" line (numbers from 0) per verse placed.
        Funclib::ListaDeLinhas referencias;
        Funclib::ListaDeLinhas linhas;
    };

    struct st_pagina {
        // 0 = left page, 1 = right page.
        std::array<st_coluna, 2> coluna;
    };

    struct Referencia {
        int livro;
        int capitulo;
        int versiculo;
    };

    // The table being paged and the interface language's book names and headings;
    // none is owned. A missing name or heading reads as "0".
    const ListaVersiculos* lista = nullptr;
    const Funclib::ListaDeLinhas* nomes = nullptr;
    const Funclib::ListaDeLinhas* titulosDosLivros = nullptr;

    // The page last built.
    st_pagina pagina;

    // Builds page p into `pagina`; a number outside 0..1413 leaves the last page as it was.
    void montarPagina(int p);

    // The first verse of the left column, which the history of accessed verses records.
    std::optional<Referencia> primeiroVersiculo() const;

    // Table position of a page's first entry: 22·p, or the last 22 entries when that
    // lies past the end of a table of `quantidade` entries.
    static int inicioDaPagina(int p, int quantidade);

private:
    class Montagem;
};

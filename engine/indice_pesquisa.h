#pragma once

#include "engine/busca_de_texto.h"
#include "engine/lista_versiculos.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The searchable forms of a verse table, built once, so that a search is one pass over
// contiguous bytes instead of a conversion of every verse on every request. Each form
// joins the verse texts in one block, every text preceded by one space and followed by
// a line feed; the first and third titles of the verses form a second block the same
// way. Matches are checked against the boundaries of the texts, so none runs from one
// text into the next.
class IndicePesquisa {
public:
    enum Forma {
        original,
        minusculas,
        // folded with Funclib::semAcentos, then lower-cased
        semAcentos,
    };

    // What to look for and where a match counts.
    struct Agulha {
        std::string_view texto;
        // The space put before each text may begin a match (the whole-word and
        // flexible searches look in " " + text; the exact ones in the text alone).
        bool comEspacoInicial = false;
        // The byte after the match must end a word: space, comma, semicolon, closing
        // parenthesis or full stop.
        bool terminaPalavra = false;
    };

    explicit IndicePesquisa(const ListaVersiculos& lista);

    // Sets marcas[v - de] for every verse v of [de, ate) whose text, or with comTitulos
    // whose first or third title, holds a match. An empty needle is never found.
    void marcar(Forma forma, bool comTitulos, const Agulha& agulha, int de, int ate,
                std::vector<char>& marcas) const;
    // Whether the text of one verse, or with comTitulos its first or third title, holds
    // a match.
    bool contem(Forma forma, bool comTitulos, const Agulha& agulha, int versiculo) const;

private:
    struct Bloco {
        std::array<std::string, 3> formas;
        std::array<BuscaDeTexto::Frequencias, 3> frequencias{};
        // Where each text begins (at its leading space), then the end of the block.
        std::vector<std::uint32_t> inicios{0};
        // The verse of each text, ascending.
        std::vector<int> donos;

        // Adds a text to the original form; converter() then makes the other forms.
        void anexar(std::string_view texto, int dono);
        void converter();
        // The texts of the verses in [de, ate), as a range of text numbers.
        std::pair<std::size_t, std::size_t> textosDe(int de, int ate) const;
        // The text number that holds a byte of the block.
        std::size_t textoNaPosicao(std::size_t posicao) const;
        // The first match that begins at or after byte desde and ends before byte fim.
        std::size_t proxima(Forma forma, const Agulha& agulha, const BuscaDeTexto& busca,
                            std::size_t desde, std::size_t fim) const;
        void marcar(Forma forma, const Agulha& agulha, int de, int ate,
                    std::vector<char>& marcas) const;
        bool contem(Forma forma, const Agulha& agulha, int versiculo) const;
    };

    Bloco versos_;
    Bloco titulos_;
};

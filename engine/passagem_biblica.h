#pragma once

#include <string_view>

// A Bible reference as read from text. Numbers count from 0; the fields a kind does
// not use keep their initial values, so callers read `tipo` first.
struct st_passagem {
    static constexpr int tipoVersiculo = 0;
    static constexpr int tipoTrecho = 1; // a range of verses in one chapter
    static constexpr int tipoCapitulo = 2;
    static constexpr int tipoInvalido = 255;

    int tipo = tipoInvalido;
    int livro = 0;
    int capitulo = 0;
    int versiculo_de = 0;
    int versiculo_ate = 0;
};

// Reads references as people write them: «João 3:16», «1 Co 13», «Sl 23.1-6», «II Reis
// 2». Spaces, letter case and accents do not matter; the book is known by its Portuguese
// or English name or a common abbreviation, with Arabic or Roman ordinals. The numbers
// are not checked against any translation; a number too large for an int makes the
// reference invalid.
st_passagem interpretarReferencia(std::string_view texto);

/*
 * Maps a two- or three-letter code, compared in lower case, to a name from a three-entry table;
 * any other code comes back unchanged, in its original case.
 */
#include "importer/nome_do_idioma.h"

#include "engine/texto_1252.h"

#include <array>

std::string nomeDoIdioma(const std::string& codigo) {
    struct Idioma {
        const char* duasLetras;
        const char* tresLetras;
        const char* nome;
    };
    static constexpr std::array<Idioma, 3> idiomas{{
        {"en", "eng", "English"},
        {"es", "spa", "Espa\xF1ol"},
        {"pt", "por", "Portugu\xEAs"},
    }};
    const std::string minusculo = texto1252::minusculas(codigo);
    for (const auto& i : idiomas)
        if (minusculo == i.duasLetras || minusculo == i.tresLetras)
            return i.nome;
    return codigo;
}

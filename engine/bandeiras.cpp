/*
 * Reads and writes three one-line setting files in the data folder. Each flag is the first line
 * compared with a fixed word, and writing replaces that line with the word or its opposite.
 */
#include "engine/bandeiras.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <string>

namespace bandeiras {
namespace {

bool primeiraLinhaAparadaE(const std::string& arquivo, std::string_view texto) {
    // The line is trimmed before the compare, so surrounding spaces do not unset the tip flags.
    return texto1252::aparar(Funclib::lerLinha(0, arquivo)) == texto;
}

} // namespace

std::string arquivoDoDesktop() {
    return Funclib::caminhoDados("cfg/showdesktop_flag.bbl");
}
std::string arquivoDaDica() {
    return Funclib::caminhoDados("cfg/showtips.flag");
}
std::string arquivoDasDicasRapidas() {
    return Funclib::caminhoDados("help_flag.bbl");
}

bool mostrarDesktop() {
    // Unlike the two tip flags this is not trimmed, so " sim" reads as false.
    return Funclib::lerLinha(0, arquivoDoDesktop()) == "sim";
}

bool gravarMostrarDesktop(bool mostrar) {
    return Funclib::gravarLinha(mostrar ? "sim" : "n\xE3o", arquivoDoDesktop());
}

bool mostrarDicaAoIniciar() {
    return primeiraLinhaAparadaE(arquivoDaDica(), "1");
}

bool gravarMostrarDicaAoIniciar(bool mostrar) {
    return Funclib::gravarLinha(mostrar ? "1" : "0", arquivoDaDica());
}

bool dicasRapidasDispensadas() {
    return primeiraLinhaAparadaE(arquivoDasDicasRapidas(), "OK");
}

bool gravarDicasRapidasDispensadas(bool dispensadas) {
    // An empty line never equals "OK", so the quick tips show again.
    return Funclib::gravarLinha(dispensadas ? "OK" : "", arquivoDasDicasRapidas());
}

} // namespace bandeiras

#pragma once

#include <string>
#include <vector>

// A full-size made-up translation in the King James versification, so that tests of
// pages, ranges and counts run on a table of the real shape without SWORD.
namespace traducaoFicticia {

// Made-up text of a verse (numbers from 0); deterministic, with a few accented words.
std::string texto(int livro, int capitulo, int versiculo);

// All bible.bbl lines: header, description, marker and one line per verse.
std::vector<std::string> linhasDaBiblia();

struct Titulo {
    int livro, capitulo, versiculo;
    const char* campos; // as in titulos.bbl, Windows-1252
};
const std::vector<Titulo>& titulos();

// English book names used by the test language folder "Teste".
const std::vector<std::string>& nomesDosLivros();

// Writes dados/bbl/Teste/KJV (bible.bbl, titulos.bbl), the translation pointer, and
// the interface-language folder "Teste" with its pointer, under the program folder.
void escrever(const std::string& pastaDoPrograma);

} // namespace traducaoFicticia

#pragma once

#include "importer/modulo_sword.h"
#include "importer/texto_da_fonte.h"

#include <string>
#include <vector>

// What placing a source on the grid did.
struct RelatorioDaGrade {
    std::vector<std::string> livrosEncontrados; // by name, in grid order
    std::vector<std::string> livrosAusentes;
    std::vector<std::string> livrosIgnorados; // of another canon, as the source names them
    int versiculosJuntados = 0;               // verses with no slot of their own
    int lugaresVazios = 0;                    // empty slots of the books found
};

// Places the source's verses in the King James grid. A verse whose numbers have a slot
// goes there; any other verse (beyond the chapter's count, in a chapter beyond the book's,
// or a second verse with the same numbers) is joined to the nearest slot before it in its
// book, after its number in brackets, so no text is lost. Books are 0..65 and chapter and
// verse numbers from 1.
ModuloImportado encaixarNaGrade(const TextoDaFonte& fonte, RelatorioDaGrade& relatorio);

#pragma once

#include "importer/modulo_sword.h"

#include <string>

// Writes a translation folder (bible.bbl, titulos.bbl, info.bbl and, when missing, an
// empty sublinhados.bbl) from an imported module.
bool gravarTraducao(const ModuloImportado& modulo, const std::string& nomeDoModulo,
                    const std::string& pasta);

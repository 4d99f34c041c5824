#pragma once

#include "importer/modulo_sword.h"

#include <string>

// Writes a translation folder (bible.bbl, titulos.bbl, info.bbl and sublinhados.bbl)
// from an imported module. The folder is built under a hidden name beside it and renamed
// into place only when complete, so the folder is either the old one or the new one; the
// reader's marks (sublinhados.bbl) of an old folder carry over, and a new folder starts
// with none. False, with the reason, when the folder could not be written.
bool gravarTraducao(const ModuloImportado& modulo, const std::string& pasta, std::string& erro);

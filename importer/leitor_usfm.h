#pragma once

#include "importer/texto_da_fonte.h"

#include <string>
#include <vector>

// Reads USFM files, one book each, into the source model. A book of another canon is
// listed as ignored. False, with a message naming the file and the line, for a file that
// is not UTF-8, has no \id, names a book twice, or holds a marker that is unknown or out of
// place.
bool lerUsfm(const std::vector<std::string>& arquivos, TextoDaFonte& fonte, std::string& erro);

// The .usfm and .sfm files of a folder, sorted by name.
std::vector<std::string> arquivosUsfmDaPasta(const std::string& pasta);

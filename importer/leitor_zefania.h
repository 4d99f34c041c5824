#pragma once

#include "importer/texto_da_fonte.h"

#include <string>

// Reads a Zefania XML Bible into the source model. Books numbered above 66 (the
// deuterocanonical ones) are listed as ignored. False, with a message naming the file and
// the line, for XML that is not well formed, a root other than XMLBIBLE, or a book,
// chapter or verse number that is not a number in range.
bool lerZefania(const std::string& arquivo, TextoDaFonte& fonte, std::string& erro);

#pragma once

#include "importer/texto_da_fonte.h"

#include <string>

// Reads an OSIS XML Bible into the source model. Verses are found by their osisID
// ("Gen.1.1"; of a list, the first), as containers or as sID/eID milestones; each verse's
// markup is cleaned by the same rules as a SWORD module's entries, so both give the same
// text. A title between verses stands before the next verse; titles of a book's
// introduction, before its first chapter, are left out, as the module import leaves out
// introductions. Books outside the grid are listed as ignored. False, with a message
// naming the file and the line, for XML that is not well formed, a root other than osis,
// or a verse osisID that is not book.chapter.verse.
bool lerOsis(const std::string& arquivo, TextoDaFonte& fonte, std::string& erro);

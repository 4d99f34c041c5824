#pragma once

#include <string>

// The language name a translation folder shows, in Windows-1252, for a two- or
// three-letter ISO 639 code in either case; any other text is kept as it is.
std::string nomeDoIdioma(const std::string& codigo);

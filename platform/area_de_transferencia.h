#pragma once

#include <string_view>

// The system clipboard.
namespace plataforma {

// Puts engine text on the clipboard as plain text, replacing what it held.
void copiarTexto(std::string_view texto);

} // namespace plataforma

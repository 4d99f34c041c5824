#pragma once

#include "engine/dados_abertos.h"

// The notes' RTF as Markdown and back, through Qt's rich text document: bold, italic,
// headings and lists survive the way; fonts and colours, which Markdown has no words for,
// do not.
namespace plataforma {

dadosAbertos::Conversor conversorDeNotas();

} // namespace plataforma

#pragma once

#include <string>

// Qt's own windows (file, font, colour and print choosers, standard buttons) in the
// interface language.
namespace plataforma {

// Installs Qt's translations for a locale ("pt_BR", "es"), in place of the ones installed
// before; an empty locale, English, or a locale Qt has no translation for leaves Qt's own
// English. False when a translation was wanted and not found.
bool carregarTraducoesDoQt(const std::string& localidade);

} // namespace plataforma

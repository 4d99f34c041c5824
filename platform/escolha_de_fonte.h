#pragma once

#include <QFont>
#include <functional>
#include <optional>

class QWidget;

namespace plataforma {

// The font chooser, opened on `fonte`; the chosen font, or none on cancel.
std::optional<QFont> escolherFonte(const QFont& fonte, QWidget* pai = nullptr);

// Tests answer the chooser; an empty function restores it.
// Gives back the function it replaces (tests use plataforma::Substituicao).
std::function<std::optional<QFont>(const QFont&)>
substituirEscolherFonteQt(std::function<std::optional<QFont>(const QFont&)> substituto);

} // namespace plataforma

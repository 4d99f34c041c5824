#pragma once

#include <QFont>
#include <functional>
#include <optional>

class QWidget;

namespace plataforma {

// The font chooser, opened on `fonte`; no value on cancel.
std::optional<QFont> escolherFonte(const QFont& fonte, QWidget* pai = nullptr);

// Tests answer the chooser; an empty function restores it.
void substituirEscolherFonte(std::function<std::optional<QFont>(const QFont&)> substituto);

} // namespace plataforma

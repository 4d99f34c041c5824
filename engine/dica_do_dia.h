#pragma once

#include "engine/estado_pagina.h"
#include "engine/funclib.h"

#include <functional>
#include <optional>
#include <string>

namespace dicaDoDia {

// The next tip: a random line of `dicas` that differs from the one shown, drawing again
// (after `semear` has seeded the source from the clock) while it does not. When no tip
// differs from the shown one, the first one drawn is given. None for an empty list.
std::optional<std::size_t> escolherDica(const Funclib::ListaDeLinhas& dicas,
                                        const std::string& mostrada, const Sorteio& sorteio,
                                        const std::function<void()>& semear);

} // namespace dicaDoDia

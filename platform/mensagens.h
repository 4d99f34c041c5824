#pragma once

#include <functional>
#include <string>

// Plain message boxes for the start-up failures that happen before the program's own
// message box exists.
namespace plataforma {

void mostrarErroFatal(const std::string& texto);

// Tests replace the box by a recorder; an empty function restores the box. Gives back
// the function it replaces (tests use plataforma::Substituicao).
std::function<void(const std::string&)>
substituirErroFatal(std::function<void(const std::string&)> substituto);

} // namespace plataforma

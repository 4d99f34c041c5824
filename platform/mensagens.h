#pragma once

#include <functional>
#include <string>

// Plain message boxes for the start-up failures that happen before the program's own
// message box exists.
namespace plataforma {

void mostrarErroFatal(const std::string& texto);

// Tests replace the box by a recorder; an empty function restores the box.
void substituirErroFatal(std::function<void(const std::string&)> substituto);

} // namespace plataforma

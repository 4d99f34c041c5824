#pragma once

#include <functional>
#include <string>

// The platform's standard error box, titled with the application title ("Korim" and the
// version): the start-up failures that happen before the program's own message box
// exists, and the errors that escape an event handler.
namespace plataforma {

void mostrarErroFatal(const std::string& texto);
// The description of an exception, in the system's encoding.
void mostrarExcecao(const char* descricao);

// Tests replace the box by a recorder; an empty function restores the box. Gives back
// the function it replaces (tests use plataforma::Substituicao).
std::function<void(const std::string&)>
substituirErroFatal(std::function<void(const std::string&)> substituto);

} // namespace plataforma

#pragma once

#include <functional>
#include <string>

class QWidget;

// The desktop shell: opening addresses and documents, starting programs.
namespace plataforma {

// Opens a web or mail address, or a document, with the desktop's handler; a program
// (an executable file) is started without a shell and without arguments. Nothing is
// reported on failure.
void executar(const std::string& caminho);

// Starts a program by its full path as a separate process: no arguments, no shell, the
// given working folder, nothing waited for.
void iniciarPrograma(const std::string& programa, const std::string& pastaDeTrabalho);

// Tests record what would be opened; an empty function restores the shell. Gives back
// the function it replaces (tests use plataforma::Substituicao).
std::function<void(const std::string&)>
substituirExecutar(std::function<void(const std::string&)> substituto);

} // namespace plataforma

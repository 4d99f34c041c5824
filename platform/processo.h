#pragma once

#include <functional>
#include <string>
#include <vector>

class QObject;

// Other programs run by this one (the translation importer), without a shell. What they
// write is kept as bytes, as they wrote it.
namespace plataforma {

struct FimDoProcesso {
    // The exit code; -1 when the program could not be started, crashed or did not end.
    int codigo = -1;
    std::string saida;
    std::string erros;
};

struct AvisosDoProcesso {
    // Each line of the standard error as it comes, without its line break.
    std::function<void(const std::string& linha)> linhaDeErro;
    std::function<void(const FimDoProcesso& fim)> fim;
};

// Starts a program and returns at once; the notices come from the event loop. A program
// still running when `dono` is destroyed is ended with it, and sends no notice.
void iniciarProcesso(const std::string& programa, const std::vector<std::string>& argumentos,
                     QObject& dono, AvisosDoProcesso avisos);

// Runs a program that answers at once to its end, for at most ten seconds.
FimDoProcesso executarProcesso(const std::string& programa,
                               const std::vector<std::string>& argumentos);

// Tests run fakes in their place; an empty function restores the real ones. Each gives
// back the function it replaces (tests use plataforma::Substituicao).
using InicioDeProcesso = std::function<void(
    const std::string& programa, const std::vector<std::string>& argumentos, AvisosDoProcesso)>;
InicioDeProcesso substituirIniciarProcesso(InicioDeProcesso substituto);
using ExecucaoDeProcesso = std::function<FimDoProcesso(const std::string& programa,
                                                       const std::vector<std::string>& argumentos)>;
ExecucaoDeProcesso substituirExecutarProcesso(ExecucaoDeProcesso substituto);

} // namespace plataforma

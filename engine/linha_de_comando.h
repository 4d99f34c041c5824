#pragma once

#include <string>
#include <vector>

// The program's command line, read before any window exists, so that --help and
// --version work without a display. Qt's own options pass through to Qt.
namespace linhaDeComando {

enum class Acao { executar, ajuda, versao, erro, exportarDados, importarDados };

struct Resultado {
    Acao acao = Acao::executar;
    // What to print: the help or the version on the standard output, an error on the
    // standard error.
    std::string texto;
    // The folder of --exportar-dados and --importar-dados.
    std::string pasta;
    // --substituir: the import replaces the reader's data instead of merging with it.
    bool substituir = false;
};

// The arguments after the program's name.
Resultado interpretar(const std::vector<std::string>& argumentos, const std::string& versao);

// 0 after the help or the version, 2 after a wrong command line (as Linux programs do).
int codigoDeSaida(Acao acao);

} // namespace linhaDeComando

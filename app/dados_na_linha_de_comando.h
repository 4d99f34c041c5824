#pragma once

namespace linhaDeComando {
struct Resultado;
}

// korim --exportar-dados FOLDER and korim --importar-dados FOLDER [--substituir]: the reader's
// data written out or brought back with no window, the counts and skipped rows on the
// standard output, a failure on the standard error. Gives the exit code: 0 done, 1 failed.
int executarDadosAbertos(const linhaDeComando::Resultado& linha, int& argc, char** argv);

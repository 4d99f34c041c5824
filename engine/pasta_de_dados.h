#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the program's data lives, decided in this one place.
//
// A portable program keeps a writable dados/ beside its executable and reads and writes
// everything there. An installed program (its executable in <prefix>/bin) ships its data
// read-only in <prefix>/share/korim/dados and keeps each reader's data in
// $XDG_DATA_HOME/korim/dados (~/.local/share/korim/dados), made from the shipped files at
// the first start and refreshed from them at every start.
namespace pastaDeDados {

struct Local {
    bool instalado = false;
    // The folder that holds dados/: the relative paths the data files name
    // ("dados/snd/bip1.wav") resolve against it, and plug-ins run in it.
    std::string base;
    // The reader's data folder, base + "/dados".
    std::string dados;
    // The shipped data an installed program copies from; empty for a portable one.
    std::string enviados;
    // The folder of the read-me, and the folder of the sound module.
    std::string recursos;
    std::string modulos;
};

// What the decision reads from the process's environment.
struct Ambiente {
    std::string xdgDataHome;
    std::string home;
};
Ambiente ambienteDoProcesso();

// The portable layout of a program folder.
Local portatil(const std::string& pastaDoPrograma);

// Decides from the executable's folder and the environment; touches nothing. A writable
// dados/ beside the executable makes the program portable. Otherwise the shipped data is
// <folder>/../share/korim/dados, or a read-only dados/ beside the executable, and the
// reader's folder is under $XDG_DATA_HOME (an absolute path) or $HOME/.local/share.
Local decidir(const std::string& pastaDoPrograma, const Ambiente& ambiente);

// The decision of this run: made once from the running executable, or the tests' folder.
const Local& atual();
// Replaces the decision, for tests and benchmarks; a local without a base restores the
// program's own.
void usar(const Local& local);

// True for the reader's own files (settings, marks, notes...), given by their path inside
// dados/ with '/' separators.
bool ehDoLeitor(std::string_view relativo);

// Makes or refreshes an installed program's data folder from the shipped files: a shipped
// file is put in place when the reader's folder lacks it or holds another size or date of
// it; a reader's file only when it is missing, so nothing the reader made is ever replaced.
// The reader's files and the plug-ins are copied, the other files linked to.
// Nothing to do for a portable program. The message to show when the folder cannot be
// made or a file cannot be copied; the files already in place are left as they were.
[[nodiscard]] std::optional<std::string> preparar(const Local& local);

} // namespace pastaDeDados

#pragma once

#include <string>

// The yes/no setting files of the desktop, the tip of the day and the quick tips.
namespace bandeiras {

// dados/cfg/showdesktop_flag.bbl: the desktop shows only when line 1 is exactly "sim".
bool mostrarDesktop();
// Writes "sim" or "não"; false when the file could not be written.
[[nodiscard]] bool gravarMostrarDesktop(bool mostrar);
std::string arquivoDoDesktop();

// dados/cfg/showtips.flag: the tip of the day at start when line 1, trimmed, is "1".
bool mostrarDicaAoIniciar();
// Writes "1" or "0".
[[nodiscard]] bool gravarMostrarDicaAoIniciar(bool mostrar);
std::string arquivoDaDica();

// dados/help_flag.bbl: the quick tips stop showing by themselves when line 1, trimmed,
// is "OK".
bool dicasRapidasDispensadas();
// Writes "OK" or an empty line.
[[nodiscard]] bool gravarDicasRapidasDispensadas(bool dispensadas);
std::string arquivoDasDicasRapidas();

} // namespace bandeiras

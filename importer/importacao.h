#pragma once

#include "importer/encaixe_na_grade.h"

#include <functional>
#include <optional>
#include <string>

// What the importer's first argument names.
enum class TipoDeFonte { pastaUsfm, arquivoUsfm, zefania, osis, moduloSword };

// A folder holds USFM files; a file is USFM by its .usfm or .sfm name and OSIS by .osis; a
// .xml file is OSIS when its root element is osis and Zefania otherwise; anything else is
// the name of a SWORD module.
TipoDeFonte tipoDaFonte(const std::string& fonte);

using Progresso = std::function<void(const std::string&)>;

// Reads a USFM, Zefania or OSIS source, places it on the grid and writes the translation folder.
// False, with the message, when the source cannot be read or holds no book of the grid,
// or the folder cannot be written; the folder is then left as it was.
bool importarArquivos(const std::string& fonte, TipoDeFonte tipo, const std::string& pasta,
                      RelatorioDaGrade& relatorio, std::string& erro, const Progresso& progresso);

// Reads a USFM, OSIS or Zefania source and places it on the grid; none, with the message,
// when it cannot be read or holds no book of the grid.
std::optional<ModuloImportado> lerArquivos(const std::string& fonte, TipoDeFonte tipo,
                                           RelatorioDaGrade& relatorio, std::string& erro,
                                           const Progresso& progresso);

// The folder a translation gets under the translations folder, named from its own
// language and title: "<language>/<title>", both reduced to letters without accents,
// digits, blanks and "()-" ("Outros" without a language); a name already taken gets
// " 2", " 3"...
std::string pastaDaTraducaoNova(const std::string& pastaDasTraducoes,
                                const ModuloImportado& modulo);

// The report as lines for the reader of the importer's output.
std::string textoDoRelatorio(const RelatorioDaGrade& relatorio);

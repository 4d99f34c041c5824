#pragma once

#include <string>

// The file rules of backup and restore. A backup kind is known by its file's extension:
// ".bka" annotations (a packed archive of dados/notas), ".bks" the marks of the current
// translation, ".bpv" the verse holder (plain copies of their files).
namespace backup {

enum class Tipo { anotacoes, sublinhados, portaVersiculos };

// "bka", "bks" or "bpv".
const char* extensaoDe(Tipo tipo);
// The characters after the last "." of the name, compared without regard to case.
bool extensaoCorreta(const std::string& arquivo, Tipo tipo);
// The chosen name, with "." and the kind's extension appended when it has another one.
std::string alvoDoBackup(const std::string& escolhido, Tipo tipo);

enum class Resultado { feito, extensaoErrada, conteudoInvalido, falhou };

// Copies the reader's file to the chosen backup name (the extension appended when
// needed). The target is replaced whole through a temporary file; no other file is
// touched, so a name the reader picked that differs from the target stays.
Resultado fazerCopia(const std::string& origem, const std::string& escolhido, Tipo tipo);

// Puts a backup file back over the reader's file: refused when the extension is not the
// kind's one or the content cannot be such a file (a verse holder must be a header and
// whole records, marks whole four-line records ended by CR LF); the reader's file is replaced whole
// through a temporary file and a rename, so a failed copy leaves it as it was.
Resultado restaurarCopia(const std::string& escolhido, const std::string& destino, Tipo tipo);

} // namespace backup

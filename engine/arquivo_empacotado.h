#pragma once

#include <functional>
#include <string>
#include <string_view>

// The packed folder archive: one flat file of tagged records that holds a whole folder
// tree (backups of the annotations). A text record is "[STRID]=" id ";" length ";" text,
// a data record "[FILEID]=" id ";" length ";" bytes; lengths are decimal byte counts.
// Lookups take the first record of an id in byte order.
namespace Funclib {

// Shows one message to the reader; the forms pass the program's message box.
using Relator = std::function<void(const std::string& mensagem)>;

// Append one record; false when a reserved word is refused (reported through relatar,
// when given) or the write fails.
[[nodiscard]] bool addStringToBinaryFile(const std::string& arquivo, std::string_view id,
                                         std::string_view texto, const Relator& relatar = {});
[[nodiscard]] bool addFileToBinaryFile(const std::string& arquivo, std::string_view id,
                                       const std::string& origem, const Relator& relatar = {});

// The text of the first text record with that id, up to its first zero byte; the empty
// text when there is none or its length field is broken.
std::string getStringFromBinaryFile(const std::string& arquivo, std::string_view id);
// Replaces destino by the bytes of the first data record with that id; false when there
// is none, its length field is broken, or the write fails.
[[nodiscard]] bool extractFileFromBinaryFile(const std::string& arquivo, std::string_view id,
                                             const std::string& destino);

// Packs every ordinary file below pasta into a new archive; a failed packing leaves no
// archive. Messages go to relatar only when mostrarErros.
[[nodiscard]] bool PackDirectoryIntoFile(const std::string& pasta, const std::string& arquivo,
                                         bool mostrarErros, const Relator& relatar);
// Restores the files of an archive below destino, stopping at the first failure. A
// stored path is rewritten from the packed folder to destino, with "/" for the "\" of
// archives made on Windows; one that would lead outside destino is never written.
[[nodiscard]] bool UnPackFile(const std::string& arquivo, const std::string& destino,
                              bool mostrarErros, const Relator& relatar);

} // namespace Funclib

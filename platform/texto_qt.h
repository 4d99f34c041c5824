#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one crossing between engine text (Windows-1252 bytes) and Qt text.
namespace plataforma {

QString paraQString(std::string_view texto);
// Characters without a Windows-1252 byte become "?".
std::string deQString(const QString& texto);

// File paths are native bytes, not engine text.
QString caminhoParaQString(const std::string& caminho);
std::string caminhoDeQString(const QString& caminho);

} // namespace plataforma

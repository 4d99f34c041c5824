#pragma once

#include <string>
#include <string_view>

// Text in the engine is Windows-1252 bytes. Case and blanks are handled by our own
// tables, never by the C locale, so results are the same on every machine.
namespace texto1252 {

char maiuscula(char c);
char minuscula(char c);
std::string maiusculas(std::string_view texto);
std::string minusculas(std::string_view texto);

// A blank in the sense of trimming: space and every control character.
inline bool ehBranco(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view aparar(std::string_view texto);
std::string_view apararInicio(std::string_view texto);
std::string_view apararFim(std::string_view texto);

// Conversions between Windows-1252 and UTF-8. A character that Windows-1252 lacks
// becomes "?"; invalid UTF-8 bytes become "?" too.
int codigo1252(char32_t caractere);
char32_t caractereUnicode(char c);
std::string deUtf8(std::string_view utf8);
std::string paraUtf8(std::string_view texto);

// Decodes one UTF-8 character at pos and advances pos; invalid bytes give U+FFFD.
char32_t proximoUtf8(std::string_view utf8, std::size_t& pos);

} // namespace texto1252

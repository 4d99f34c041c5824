#pragma once

#include <string>

// The fixed error texts of verse lookups and passages: "#ERROR", CR LF, a Portuguese
// sentence, CR LF and the English one. They are not translated. Numbers are given as
// table numbers (from 0) and written plus 1, computed wide so that no argument overflows.
namespace textosDeErro {

std::string livroInvalido();
std::string capituloInexistente(const std::string& nomeDoLivro, int capitulo);
std::string versiculoInexistente(const std::string& nomeDoLivro, int capitulo, int versiculo);

} // namespace textosDeErro

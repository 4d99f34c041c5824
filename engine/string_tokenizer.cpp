/*
 * Splits the text once, in the constructor; nextToken then walks the stored pieces with a cursor
 * that only moves forward.
 */
#include "engine/string_tokenizer.h"

TStringTokenizer::TStringTokenizer(std::string_view texto, char delimitador) {
    std::size_t inicio = 0;
    for (std::size_t fim = texto.find(delimitador); fim != std::string_view::npos;
         fim = texto.find(delimitador, inicio)) {
        tokens_.emplace_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    // The rest after the last delimiter is always a token: "a,b," gives "a", "b", "".
    tokens_.emplace_back(texto.substr(inicio));
}

int TStringTokenizer::countTokens() const {
    return static_cast<int>(tokens_.size());
}

std::string TStringTokenizer::nextToken() {
    return proximo_ < tokens_.size() ? tokens_[proximo_++] : std::string();
}

#pragma once

#include "engine/funclib.h"

#include <string>
#include <string_view>

// Splits a text at every occurrence of one delimiter character and hands the pieces
// out in order. Every delimiter ends a token, so adjacent delimiters and delimiters at
// either end give empty tokens, and the empty text gives one empty token. Tokens are
// not trimmed.
class TStringTokenizer {
public:
    TStringTokenizer(std::string_view texto, char delimitador);

    int countTokens() const;
    // The next token; the empty text once every token has been handed out.
    std::string nextToken();

private:
    Funclib::ListaDeLinhas tokens_;
    std::size_t proximo_ = 0;
};

#pragma once

#include <string>
#include <vector>

// A page column is counted on its lines joined with CR LF (every line followed by
// CR LF); the text document that shows it has one position per paragraph break. This
// map turns offsets of the one into positions of the other.
class MapaDePosicoes {
public:
    MapaDePosicoes() = default;
    explicit MapaDePosicoes(const std::vector<std::string>& linhas);

    // Document position of a column offset; an offset inside a line break maps to the
    // end of its paragraph, one past the text maps to the document's end.
    int paraDocumento(int deslocamento) const;
    // Column offset of a document position.
    int paraColuna(int posicao) const;

private:
    // Column offset where each line's CR LF starts.
    std::vector<int> finsDeLinha_;
};

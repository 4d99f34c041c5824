/*
 * Converts between offsets in a page column's text, where every line is followed by CR LF, and
 * positions in a document that counts each break as one. The constructor records where each line's
 * CR LF starts. paraDocumento finds the breaks before an offset by binary search, while paraColuna
 * walks the lines in order.
 */
#include "engine/mapa_de_posicoes.h"

#include <algorithm>

MapaDePosicoes::MapaDePosicoes(const std::vector<std::string>& linhas) {
    finsDeLinha_.reserve(linhas.size());
    int deslocamento = 0;
    for (const auto& l : linhas) {
        deslocamento += static_cast<int>(l.size());
        finsDeLinha_.push_back(deslocamento);
        // The extra 2 passes over the CR LF: lines "ab" and "c" give ends 2 and 5.
        deslocamento += 2;
    }
}

int MapaDePosicoes::paraDocumento(int deslocamento) const {
    // Each complete CR LF before the offset is one position in the document, not two.
    const auto seguinte =
        std::upper_bound(finsDeLinha_.begin(), finsDeLinha_.end(), deslocamento - 2);
    const int quebras = static_cast<int>(seguinte - finsDeLinha_.begin());
    // With ends 2 and 5: offset 3, the LF after "ab", gives 3 - 0 - 1 = 2, the end of "ab". Offset
    // 4, the "c", gives 4 - 1 = 3.
    const bool dentroDaQuebra = seguinte != finsDeLinha_.end() && *seguinte == deslocamento - 1;
    return deslocamento - quebras - (dentroDaQuebra ? 1 : 0);
}

int MapaDePosicoes::paraColuna(int posicao) const {
    // Line i ends at document position finsDeLinha_[i] - i.
    int inicioNoDocumento = 0;
    int inicioNaColuna = 0;
    for (const int fim : finsDeLinha_) {
        const int tamanho = fim - inicioNaColuna;
        if (posicao <= inicioNoDocumento + tamanho)
            return inicioNaColuna + (posicao - inicioNoDocumento);
        inicioNoDocumento += tamanho + 1;
        inicioNaColuna = fim + 2;
    }
    return inicioNaColuna + (posicao - inicioNoDocumento);
}

/*
 * Implements the search declared with BuscaDeTexto. The constructor uses the frequency table to
 * pick the positions of the needle's two least frequent bytes. procurar tests those two positions
 * 16 text places at a time, then finishes byte by byte, checking the rarest byte before the whole
 * needle.
 */
#include "engine/busca_de_texto.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

BuscaDeTexto::BuscaDeTexto(std::string_view agulha, const Frequencias& frequencias)
    : agulha_(agulha) {
    const auto frequencia = [&](std::size_t i) {
        return frequencias[static_cast<unsigned char>(agulha[i])];
    };
    // raro1_ starts at position 0, and only a strictly lower frequency replaces it, so on a tie
    // the earlier position is kept.
    for (std::size_t i = 1; i < agulha.size(); ++i)
        if (frequencia(i) < frequencia(raro1_))
            raro1_ = i;
    // raro2_ must start at a position other than raro1_ when the needle has two bytes or more. For
    // a one-byte needle both stay 0, so the scan compares the same byte twice.
    raro2_ = raro1_ == 0 && agulha.size() > 1 ? 1 : 0;
    for (std::size_t i = 0; i < agulha.size(); ++i)
        if (i != raro1_ && frequencia(i) < frequencia(raro2_))
            raro2_ = i;
}

bool BuscaDeTexto::confere(const char* inicio) const {
    return inicio[raro1_] == agulha_[raro1_] &&
           std::memcmp(inicio, agulha_.data(), agulha_.size()) == 0;
}

std::size_t BuscaDeTexto::procurar(std::string_view texto, std::size_t desde) const {
    const std::size_t n = agulha_.size();
    if (n == 0 || desde > texto.size() || texto.size() - desde < n)
        return std::string_view::npos;
    // Occurrences begin before fim.
    const std::size_t fim = texto.size() - n + 1;
    const char* d = texto.data();
    std::size_t i = desde;
#if defined(__SSE2__)
    const __m128i byte1 = _mm_set1_epi8(agulha_[raro1_]);
    const __m128i byte2 = _mm_set1_epi8(agulha_[raro2_]);
    // Each load reads bytes i+raro through i+15+raro. Since i+16 <= fim and raro is below n, the
    // last byte read is at most texto.size() - 1.
    for (; i + 16 <= fim; i += 16) {
        const __m128i em1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + raro1_));
        const __m128i em2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + raro2_));
        auto candidatos = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(em1, byte1), _mm_cmpeq_epi8(em2, byte2))));
        // candidatos &= candidatos - 1 clears the lowest set bit. Candidates are therefore tried
        // from the lowest position up, and the first occurrence is returned first.
        for (; candidatos != 0; candidatos &= candidatos - 1) {
            const std::size_t p = i + static_cast<std::size_t>(std::countr_zero(candidatos));
            if (std::memcmp(d + p, agulha_.data(), n) == 0)
                return p;
        }
    }
#endif
    // This loop covers whatever the 16-wide loop left, which is fewer than 16 places when that
    // loop ran, and the whole text when SSE2 is absent.
    for (; i < fim; ++i)
        if (confere(d + i))
            return i;
    return std::string_view::npos;
}

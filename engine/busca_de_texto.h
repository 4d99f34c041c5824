#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Finds a needle in a long text. Where the processor compares 16 bytes at once, the
// candidates are the places where the needle's two rarest bytes (by a frequency table of
// the texts searched) both match, so a common first byte does not slow the scan; each
// candidate is then compared whole.
class BuscaDeTexto {
public:
    using Frequencias = std::array<std::uint32_t, 256>;

    // The needle must outlive the search.
    BuscaDeTexto(std::string_view agulha, const Frequencias& frequencias);

    // The first occurrence that begins at or after desde; npos when none, and always for
    // an empty needle.
    std::size_t procurar(std::string_view texto, std::size_t desde) const;

private:
    bool confere(const char* inicio) const;

    std::string_view agulha_;
    std::size_t raro1_ = 0;
    std::size_t raro2_ = 0;
};

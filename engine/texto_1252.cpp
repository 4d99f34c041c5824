/*
 * Provides Windows-1252 case mapping, trimming, and conversion to and from UTF-8. Case goes
 * through two 256-entry tables built once, on first use, so each call maps a byte by lookup. Bytes
 * with no pair map to themselves. Both conversions pass through a Unicode code point: deUtf8
 * decodes one UTF-8 character at a time and looks up its byte, and paraUtf8 widens each byte and
 * encodes it.
 */
#include "engine/texto_1252.h"

#include <array>

namespace texto1252 {
namespace {

struct TabelasDeCaixa {
    std::array<unsigned char, 256> paraMaiuscula{};
    std::array<unsigned char, 256> paraMinuscula{};

    TabelasDeCaixa() {
        // Every byte starts as its own case, so digits, signs and unpaired letters pass through
        // both tables unchanged.
        for (int i = 0; i < 256; ++i) {
            paraMaiuscula[i] = static_cast<unsigned char>(i);
            paraMinuscula[i] = static_cast<unsigned char>(i);
        }
        // ASCII letters sit 32 apart: 'a' (0x61) pairs with 'A' (0x41).
        for (int c = 'a'; c <= 'z'; ++c)
            par(c - 32, c);
        // Accented letters: À..Þ pair with à..þ, except the multiplication and division signs.
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7)
                par(c - 32, c);
        par(0x8A, 0x9A); // Š š
        par(0x8C, 0x9C); // Œ œ
        par(0x8E, 0x9E); // Ž ž
        par(0x9F, 0xFF); // Ÿ ÿ
    }

    // Writes both directions, so the two tables stay inverse for each pair.
    void par(int maiusculo, int minusculo) {
        paraMaiuscula[minusculo] = static_cast<unsigned char>(maiusculo);
        paraMinuscula[maiusculo] = static_cast<unsigned char>(minusculo);
    }
};

const TabelasDeCaixa& tabelas() {
    // A function-local static is built on the first call, thread-safely since C++11, and never
    // rebuilt.
    static const TabelasDeCaixa t;
    return t;
}

} // namespace

char maiuscula(char c) {
    return static_cast<char>(tabelas().paraMaiuscula[static_cast<unsigned char>(c)]);
}

char minuscula(char c) {
    return static_cast<char>(tabelas().paraMinuscula[static_cast<unsigned char>(c)]);
}

std::string maiusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r)
        c = maiuscula(c);
    return r;
}

std::string minusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r)
        c = minuscula(c);
    return r;
}

std::string_view apararInicio(std::string_view texto) {
    std::size_t i = 0;
    // Stops at the first byte above space; a text made only of blanks gives an empty view.
    while (i < texto.size() && ehBranco(texto[i]))
        ++i;
    return texto.substr(i);
}

std::string_view apararFim(std::string_view texto) {
    std::size_t n = texto.size();
    while (n > 0 && ehBranco(texto[n - 1]))
        --n;
    return texto.substr(0, n);
}

// The returned views point into the caller's text, which must stay alive while they are used.
std::string_view aparar(std::string_view texto) {
    return apararFim(apararInicio(texto));
}

} // namespace texto1252

namespace texto1252 {
namespace {

// The 0x80-0x9F block of Windows-1252; 0 marks the five unassigned bytes.
constexpr char32_t bloco80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void anexarUtf8(std::string& saida, char32_t c) {
    // Needs one byte below 0x80, two below 0x800, three below 0x10000 and four above; U+00E9 gives
    // C3 A9.
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (c >> 18));
        saida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

int codigo1252(char32_t caractere) {
    // ASCII and 0xA0-0xFF map to the same byte. Only the 0x80-0x9F block is searched, skipping its
    // unassigned zeros. Anything not found gives -1.
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<int>(caractere);
    for (int i = 0; i < 32; ++i)
        if (bloco80[i] != 0 && bloco80[i] == caractere)
            return 0x80 + i;
    return -1;
}

char32_t caractereUnicode(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xA0)
        return bloco80[b - 0x80] != 0 ? bloco80[b - 0x80] : b;
    return b;
}

char32_t proximoUtf8(std::string_view utf8, std::size_t& pos) {
    // Precondition: pos < utf8.size(); the loop in deUtf8 keeps it.
    const auto b0 = static_cast<unsigned char>(utf8[pos++]);
    if (b0 < 0x80)
        return b0;
    int extras = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extras = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extras = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extras = 3;
        c = b0 & 0x07;
    } else {
        // A continuation byte, or a byte from 0xF8 up, in a lead position gives U+FFFD with pos
        // already past it.
        return 0xFFFD;
    }
    for (int i = 0; i < extras; ++i) {
        // On a missing or wrong continuation byte pos stays on that byte, so the next call starts
        // a fresh character there.
        if (pos >= utf8.size() || (static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    return c;
}

std::string deUtf8(std::string_view utf8) {
    std::string saida;
    saida.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // U+FFFD has no Windows-1252 byte, so invalid input becomes '?', like any unmapped
        // character.
        const int codigo = codigo1252(proximoUtf8(utf8, pos));
        saida += codigo < 0 ? '?' : static_cast<char>(codigo);
    }
    return saida;
}

std::string paraUtf8(std::string_view texto) {
    std::string saida;
    // Reserves an extra eighth for multi-byte characters; the string still grows if more are
    // needed.
    saida.reserve(texto.size() + texto.size() / 8);
    for (char c : texto)
        anexarUtf8(saida, caractereUnicode(c));
    return saida;
}

} // namespace texto1252

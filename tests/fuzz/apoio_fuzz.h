#pragma once

#include "tests/support/biblia_ficticia.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: the input as text, cut into parts, a made-up translation in
// a temporary program folder, and numbers drawn from the input.
namespace apoioFuzz {

std::string_view texto(const std::uint8_t* dados, std::size_t tamanho);

// The text cut at each separador into exactly n parts: the last part keeps the rest, and
// parts past the end of the text are empty.
std::vector<std::string_view> partes(std::string_view texto, std::string_view separador,
                                     std::size_t n);

// The made-up full-size translation and its interface language in a temporary program
// folder, made at the first call and kept for the whole run; the engine points at it.
const BibliaFicticia& bibliaFicticia();

// Stops the run with a message when a property of the target does not hold, so libFuzzer
// keeps the input that broke it.
void exigir(bool condicao, const char* propriedade);

// Numbers drawn from the input, so that the same input always makes the same calls.
class Sorteio {
public:
    explicit Sorteio(std::string_view texto);
    // A number from de to ate, both included.
    int entre(int de, int ate);

private:
    std::minstd_rand gerador_;
};

// Keeps a file of the program folder for one run: what stood at the path (or its absence)
// is put back at the end, so that every run starts from the same folder.
class ArquivoDaRodada {
public:
    explicit ArquivoDaRodada(std::string caminho);
    // Puts the bytes at the path for the run.
    ArquivoDaRodada(std::string caminho, std::string_view conteudo);
    ~ArquivoDaRodada();
    ArquivoDaRodada(const ArquivoDaRodada&) = delete;
    ArquivoDaRodada& operator=(const ArquivoDaRodada&) = delete;

    const std::string& caminho() const { return caminho_; }

private:
    std::string caminho_;
    std::optional<std::string> anterior_;
};

} // namespace apoioFuzz

/*
 * Implements the fuzz helpers: the raw input seen as text and split, one shared made-up
 * translation built at the first call, a check that aborts on a broken property, a generator
 * seeded by the input, and a file guard. ArquivoDaRodada saves what a path held when it is built
 * and, when it is destroyed, writes that back or removes the file.
 */
#include "tests/fuzz/apoio_fuzz.h"

#include "engine/funclib.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace apoioFuzz {

std::string_view texto(const std::uint8_t* dados, std::size_t tamanho) {
    // A size of zero gives a default view and never reads dados.
    return tamanho == 0 ? std::string_view()
                        : std::string_view(reinterpret_cast<const char*>(dados), tamanho);
}

std::vector<std::string_view> partes(std::string_view texto, std::string_view separador,
                                     std::size_t n) {
    std::vector<std::string_view> resultado;
    // Stops one short of n so the last slot keeps the rest: "a|b|c" with "|" and n=2 gives "a" and
    // "b|c".
    while (resultado.size() + 1 < n) {
        const std::size_t fim = texto.find(separador);
        if (fim == std::string_view::npos)
            break;
        resultado.push_back(texto.substr(0, fim));
        texto.remove_prefix(fim + separador.size());
    }
    resultado.push_back(texto);
    // Pads with empty views when separators run out ("a" with n=3 gives "a", "", ""); with n of
    // zero it drops even the rest.
    resultado.resize(n);
    return resultado;
}

const BibliaFicticia& bibliaFicticia() {
    static const BibliaFicticia ficticia;
    return ficticia;
}

void exigir(bool condicao, const char* propriedade) {
    if (condicao)
        return;
    std::fprintf(stderr, "property broken: %s\n", propriedade);
    std::abort();
}

Sorteio::Sorteio(std::string_view texto)
    : gerador_(static_cast<std::minstd_rand::result_type>(std::hash<std::string_view>{}(texto) %
                                                          2147483646u) +
               1u) {}

int Sorteio::entre(int de, int ate) {
    return std::uniform_int_distribution<int>(de, ate)(gerador_);
}

ArquivoDaRodada::ArquivoDaRodada(std::string caminho)
    : caminho_(std::move(caminho)), anterior_(Funclib::lerArquivo(caminho_)) {}

ArquivoDaRodada::ArquivoDaRodada(std::string caminho, std::string_view conteudo)
    : ArquivoDaRodada(std::move(caminho)) {
    // The folders are made first so a path under a new folder can be written.
    std::filesystem::create_directories(std::filesystem::path(caminho_).parent_path());
    exigir(Funclib::gravarArquivo(conteudo, caminho_), "the input file can be written");
}

ArquivoDaRodada::~ArquivoDaRodada() {
    if (anterior_) {
        // The result is dropped because a destructor has no way to report it.
        static_cast<void>(Funclib::gravarArquivo(*anterior_, caminho_));
    } else {
        std::error_code erro;
        // The error_code overload keeps remove from throwing inside the destructor.
        std::filesystem::remove(caminho_, erro);
    }
}

} // namespace apoioFuzz

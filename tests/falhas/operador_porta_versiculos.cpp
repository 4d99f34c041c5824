// Works on a verse holder's file the way the verse holder does (read the file, change one
// record, write the file back), so that a script can kill it at any moment and then check
// what is left on disk.
//
//   operador_porta_versiculos semear ARQUIVO N
//       writes a holder of N verses with comments;
//   operador_porta_versiculos operar ARQUIVO SEMENTE QUANTIDADE
//       runs QUANTIDADE random operations, each one written before the next, and prints the
//       number of each operation once its file has been written;
//   operador_porta_versiculos conferir ARQUIVO ANTES SEMENTE K
//       succeeds when ARQUIVO reads back whole and holds exactly the set of records after
//       K or K + 1 of those operations run from the file ANTES.
#include "engine/funclib.h"
#include "engine/porta_versiculos.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

namespace {

namespace pv = porta_versiculos;

int sortear(std::mt19937& gerador, int de, int ate) {
    return std::uniform_int_distribution<int>(de, ate)(gerador);
}

std::string comentario(std::mt19937& gerador) {
    // Past 999 characters now and then, so that the cut is part of the run.
    return std::string(static_cast<std::size_t>(sortear(gerador, 0, 1100)),
                       static_cast<char>('a' + sortear(gerador, 0, 25)));
}

// One operation of the holder: add, delete, change a comment or the start-up box.
void operar(pv::ArquivoPortaVersiculos& arquivo, std::mt19937& gerador) {
    const auto vivos = arquivo.registrosVivos();
    const int tipo = sortear(gerador, 0, 9);
    if (tipo < 3 || vivos.empty()) {
        const int livro = sortear(gerador, 0, 65);
        const int capitulo = sortear(gerador, 0, 9);
        const int versiculo = sortear(gerador, 0, 20);
        arquivo.incluir(livro, capitulo, versiculo, comentario(gerador));
    } else if (tipo < 6) {
        arquivo.excluir(vivos[static_cast<std::size_t>(
            sortear(gerador, 0, static_cast<int>(vivos.size()) - 1))]);
    } else if (tipo < 9) {
        const int n = vivos[static_cast<std::size_t>(
            sortear(gerador, 0, static_cast<int>(vivos.size()) - 1))];
        arquivo.trocarComentario(n, comentario(gerador));
    } else {
        arquivo.definirExibirNaInicializacao(!arquivo.exibirNaInicializacao());
    }
}

int semear(const std::string& caminho, int quantidade) {
    std::mt19937 gerador(1);
    pv::ArquivoPortaVersiculos arquivo;
    for (int i = 0; i < quantidade; ++i)
        arquivo.incluir(i % 66, i % 10, i % 20, comentario(gerador));
    return arquivo.gravar(caminho) ? 0 : 1;
}

int executar(const std::string& caminho, unsigned semente, int quantidade) {
    std::mt19937 gerador(semente);
    for (int i = 1; i <= quantidade; ++i) {
        auto arquivo = pv::ArquivoPortaVersiculos::ler(caminho);
        operar(arquivo, gerador);
        if (!arquivo.gravar(caminho))
            return 1;
        // Unbuffered: the number is out as soon as the file has been replaced.
        const std::string feito = std::to_string(i) + "\n";
        if (::write(STDOUT_FILENO, feito.data(), feito.size()) < 0)
            return 1;
    }
    return 0;
}

int conferir(const std::string& caminho, const std::string& antes, unsigned semente, int k) {
    const auto bytes = Funclib::lerArquivo(caminho);
    if (!bytes) {
        std::fprintf(stderr, "%s cannot be read\n", caminho.c_str());
        return 1;
    }
    const pv::ArquivoPortaVersiculos lido(*bytes);
    if (lido.bytes() != *bytes ||
        lido.quantidadeNoCabecalho() != static_cast<int>(lido.registrosVivos().size())) {
        std::fprintf(stderr, "%s is torn or its count disagrees with its records\n",
                     caminho.c_str());
        return 1;
    }
    std::mt19937 gerador(semente);
    auto estado = pv::ArquivoPortaVersiculos::ler(antes);
    for (int i = 0; i < k; ++i)
        operar(estado, gerador);
    if (estado.bytes() == *bytes)
        return 0;
    operar(estado, gerador);
    if (estado.bytes() == *bytes)
        return 0;
    std::fprintf(stderr, "%s holds neither the set after operation %d nor the one after %d\n",
                 caminho.c_str(), k, k + 1);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "semear" && argc == 4)
        return semear(argv[2], std::atoi(argv[3]));
    if (modo == "operar" && argc == 5)
        return executar(argv[2], static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)),
                        std::atoi(argv[4]));
    if (modo == "conferir" && argc == 6)
        return conferir(argv[2], argv[3], static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)),
                        std::atoi(argv[5]));
    std::fprintf(stderr, "usage: %s semear|operar|conferir ...\n", argv[0]);
    return 2;
}

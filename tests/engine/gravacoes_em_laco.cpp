// Saves every store of the reader's files over and over through the program's own writers,
// for the test that kills it at random moments:
//   korim_gravacoes_em_laco gravar PASTA    completes the generation the program folder
//       holds, prints "pronto" and it, then saves generation after generation until killed;
//   korim_gravacoes_em_laco conferir PASTA  succeeds when every store reads back whole and
//       the stores hold generation g up to the one whose save was running and g - 1 after it.
#include "engine/funclib.h"
#include "tests/support/lojas_do_leitor.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Lojas = std::vector<LojaDoLeitor>;

bool salvar(const LojaDoLeitor& loja, int geracao) {
    if (loja.preparar)
        loja.preparar(geracao);
    if (loja.gravar(geracao))
        return true;
    std::fprintf(stderr, "the save of %s failed\n", loja.nome.c_str());
    return false;
}

int gravarEmLaco(const Lojas& lojas) {
    const int inicial = geracaoDaPrimeira().value_or(0);
    for (const auto& loja : lojas)
        if (!loja.confere(inicial) && !salvar(loja, inicial))
            return 1;
    std::printf("pronto %d\n", inicial);
    std::fflush(stdout);
    for (int geracao = inicial + 1;; ++geracao)
        for (const auto& loja : lojas)
            if (!salvar(loja, geracao))
                return 1;
}

// The stores before some point hold the generation, the rest the one before it.
bool coerente(const Lojas& lojas, int geracao) {
    std::size_t k = 0;
    while (k < lojas.size() && lojas[k].confere(geracao))
        ++k;
    for (std::size_t i = k; i < lojas.size(); ++i)
        if (geracao == 0 || !lojas[i].confere(geracao - 1))
            return false;
    return true;
}

int conferir(const Lojas& lojas) {
    const auto primeira = geracaoDaPrimeira();
    if (primeira && (coerente(lojas, *primeira) || coerente(lojas, *primeira + 1)))
        return 0;
    const int g = primeira.value_or(0);
    std::fprintf(stderr, "the first store holds generation %d%s\n", g, primeira ? "" : " (none)");
    for (const auto& loja : lojas)
        std::fprintf(stderr, "  %-24s holds %d: %d, holds %d: %d\n", loja.nome.c_str(), g,
                     loja.confere(g), g - 1, g > 0 && loja.confere(g - 1));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s gravar|conferir PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string modo = argv[1];
    const std::string pasta = argv[2];
    Funclib::definirPastaDoProgramaParaTestes(pasta);
    Funclib::criarPastas(Funclib::caminhoDados(""));
    const Lojas lojas = lojasDoLeitor();
    if (modo == "gravar")
        return gravarEmLaco(lojas);
    if (modo == "conferir")
        return conferir(lojas);
    return 2;
}

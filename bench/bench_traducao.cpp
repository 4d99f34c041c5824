/*
 * Points the engine at the build's program folder and loads the King James translation only once,
 * into a static that is never freed; a failed load prints a hint and exits with code 1.
 */
#include "bench/bench_traducao.h"

#include "engine/funclib.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

std::string pastaDoKjv() {
    Funclib::definirPastaDoProgramaParaTestes(KORIM_PASTA_DO_PROGRAMA);
    return Funclib::caminhoDados("bbl/English/KJV");
}

const Biblia& kjv() {
    static const Biblia* biblia = [] {
        auto* b = new Biblia;
        if (b->carregar(pastaDoKjv()) != Biblia::Carga::ok) {
            std::fprintf(stderr, "the King James translation is missing: run ./run.sh first\n");
            std::exit(1);
        }
        return b;
    }();
    return *biblia;
}

} // namespace bench

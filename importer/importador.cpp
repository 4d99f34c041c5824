// korim_importer <SWORD module> <translation folder>
// Turns an installed SWORD module into a translation folder of the program.
#include "importer/modulo_sword.h"
#include "importer/traducao_gravada.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <SWORD module> <translation folder>\n", argv[0]);
        return 2;
    }
    ModuloImportado modulo;
    std::string erro;
    if (!lerModuloSword(argv[1], modulo, erro)) {
        std::fprintf(stderr, "%s\n", erro.c_str());
        return 1;
    }
    if (!gravarTraducao(modulo, argv[1], argv[2])) {
        std::fprintf(stderr, "cannot write the translation into %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu verses written into %s\n", argv[1], modulo.versiculos.size(), argv[2]);
    return 0;
}

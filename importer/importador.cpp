// korim_importer <source> <translation folder>
// korim_importer --list
// Turns a folder of USFM files, a USFM file, a Zefania or OSIS XML file or an installed
// SWORD module into a translation folder of the program.
#include "importer/importacao.h"
#include "importer/modulo_sword.h"
#include "importer/traducao_gravada.h"

#include <cstdio>
#include <string>

namespace {

int listarModulos() {
    for (const auto& m : modulosBiblicosInstalados())
        std::printf("%s\t%s\n", m.nome.c_str(), m.descricao.c_str());
    return 0;
}

int falhar(const std::string& erro) {
    std::fprintf(stderr, "%s\n", erro.c_str());
    return 1;
}

int importarModulo(const std::string& nome, const std::string& pasta) {
    std::fprintf(stderr, "reading the SWORD module %s\n", nome.c_str());
    ModuloImportado modulo;
    std::string erro;
    if (!lerModuloSword(nome, modulo, erro))
        return falhar(erro);
    std::fprintf(stderr, "writing %s\n", pasta.c_str());
    if (!gravarTraducao(modulo, pasta, erro))
        return falhar(erro);
    std::printf("%s: %zu verses written into %s\n", nome.c_str(), modulo.versiculos.size(),
                pasta.c_str());
    return 0;
}

int importarDeArquivos(const std::string& fonte, TipoDeFonte tipo, const std::string& pasta) {
    RelatorioDaGrade relatorio;
    std::string erro;
    const auto progresso = [](const std::string& etapa) {
        std::fprintf(stderr, "%s\n", etapa.c_str());
    };
    if (!importarArquivos(fonte, tipo, pasta, relatorio, erro, progresso))
        return falhar(erro);
    std::printf("%s written into %s\n%s", fonte.c_str(), pasta.c_str(),
                textoDoRelatorio(relatorio).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list")
        return listarModulos();
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s <USFM folder | .usfm/.sfm file | Zefania or OSIS .xml file | "
                     ".osis file | SWORD module> <translation folder>\n       %s --list\n",
                     argv[0], argv[0]);
        return 2;
    }
    const TipoDeFonte tipo = tipoDaFonte(argv[1]);
    return tipo == TipoDeFonte::moduloSword ? importarModulo(argv[1], argv[2])
                                            : importarDeArquivos(argv[1], tipo, argv[2]);
}

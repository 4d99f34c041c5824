// korim_importer <source> <translation folder>
// korim_importer <source> --em <translations folder>
// korim_importer --list
// Turns a folder of USFM files, a USFM file, a Zefania or OSIS XML file or an installed
// SWORD module into a translation folder of the program.
#include "engine/importacao_de_traducao.h"
#include "importer/importacao.h"
#include "importer/modulo_sword.h"
#include "importer/traducao_gravada.h"

#include <cstdio>
#include <optional>
#include <string>

using importacaoDeTraducao::Frase;
using importacaoDeTraducao::frase;

namespace {

// Where the translation goes: the folder named, or with --em a new folder under the
// translations folder named from the source's own language and title.
struct Destino {
    std::string pasta;
    bool nova = false;

    std::string para(const ModuloImportado& modulo) const {
        return nova ? pastaDaTraducaoNova(pasta, modulo) : pasta;
    }
};

int listarModulos() {
    for (const auto& m : modulosBiblicosInstalados())
        std::printf("%s\t%s\n", m.nome.c_str(), m.descricao.c_str());
    return 0;
}

int falhar(const std::string& erro) {
    std::fprintf(stderr, "%s\n", erro.c_str());
    return 1;
}

void progresso(const std::string& etapa) {
    std::fprintf(stderr, "%s\n", etapa.c_str());
}

// Writes the translation and tells where; the last line names the folder for a caller.
int gravar(const ModuloImportado& modulo, const Destino& destino, const std::string& relatorio) {
    const std::string pasta = destino.para(modulo);
    progresso(frase(Frase::gravando, {pasta}));
    std::string erro;
    if (!gravarTraducao(modulo, pasta, erro))
        return falhar(erro);
    std::printf(
        "%s\n%spasta: %s\n",
        frase(Frase::versiculosGravados, {std::to_string(modulo.versiculos.size())}).c_str(),
        relatorio.c_str(), pasta.c_str());
    return 0;
}

int importarModulo(const std::string& nome, const Destino& destino) {
    progresso(frase(Frase::lendoModulo, {nome}));
    ModuloImportado modulo;
    RelatorioDaGrade relatorio;
    std::string erro;
    if (!lerModuloSword(nome, modulo, relatorio, erro))
        return falhar(erro);
    return gravar(modulo, destino, textoDoRelatorio(relatorio));
}

int importarDeArquivos(const std::string& fonte, TipoDeFonte tipo, const Destino& destino) {
    RelatorioDaGrade relatorio;
    std::string erro;
    const auto modulo = lerArquivos(fonte, tipo, relatorio, erro, progresso);
    if (!modulo)
        return falhar(erro);
    return gravar(*modulo, destino, textoDoRelatorio(relatorio));
}

std::optional<Destino> destinoDaLinha(int argc, char** argv) {
    if (argc == 3 && std::string(argv[2]) != "--em")
        return Destino{argv[2], false};
    if (argc == 4 && std::string(argv[2]) == "--em")
        return Destino{argv[3], true};
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list")
        return listarModulos();
    const auto destino = destinoDaLinha(argc, argv);
    if (!destino) {
        std::fprintf(stderr,
                     "usage: %s SOURCE <translation folder>\n"
                     "       %s SOURCE --em <translations folder>\n"
                     "       %s --list\n"
                     "SOURCE: a USFM folder, a .usfm/.sfm file, a Zefania or OSIS .xml file, "
                     "an .osis file or a SWORD module\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    const TipoDeFonte tipo = tipoDaFonte(argv[1]);
    return tipo == TipoDeFonte::moduloSword ? importarModulo(argv[1], *destino)
                                            : importarDeArquivos(argv[1], tipo, *destino);
}

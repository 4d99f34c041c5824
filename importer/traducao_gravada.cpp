#include "importer/traducao_gravada.h"

#include "engine/funclib.h"

#include <cstdio>

namespace {

std::string cabecalho(const VersiculoImportado& v) {
    char c[32];
    std::snprintf(c, sizeof c, "0 %02d %03d %03d ", v.livro, v.capitulo, v.versiculo);
    return c;
}

// A title field never holds the field separator; "@" stands for an empty title.
std::string campoDeTitulo(const std::vector<std::string>& titulos, std::size_t i) {
    return i < titulos.size() ? Funclib::trocarCaractere(titulos[i], ';', ',') : "@";
}

Funclib::ListaDeLinhas linhasDaBiblia(const ModuloImportado& m) {
    Funclib::ListaDeLinhas linhas{"[INFO]",   m.descricao, m.idioma,
                                  m.direitos, "[TEXT]",    "0 LL CCC VVV TEXTO"};
    for (const auto& v : m.versiculos)
        linhas.push_back(cabecalho(v) + v.texto);
    return linhas;
}

Funclib::ListaDeLinhas linhasDosTitulos(const ModuloImportado& m) {
    Funclib::ListaDeLinhas linhas{"0 LL CCC VVV TITULO1;TITULO2;TITULO3"};
    for (const auto& v : m.versiculos)
        if (!v.titulos.empty())
            linhas.push_back(cabecalho(v) + campoDeTitulo(v.titulos, 0) + ";" +
                             campoDeTitulo(v.titulos, 1) + ";" + campoDeTitulo(v.titulos, 2));
    return linhas;
}

Funclib::ListaDeLinhas linhasDeInformacao(const ModuloImportado& m, const std::string& nome) {
    Funclib::ListaDeLinhas linhas{m.descricao, "Idioma: " + m.idioma, "Direitos: " + m.direitos,
                                  "M\xF3"
                                  "dulo SWORD " +
                                      nome + " " + m.versaoDoModulo};
    if (!m.sobre.empty())
        linhas.push_back(Funclib::substituirTudo(m.sobre, "\\par", " "));
    return linhas;
}

} // namespace

bool gravarTraducao(const ModuloImportado& modulo, const std::string& nomeDoModulo,
                    const std::string& pasta) {
    if (!Funclib::criarPastas(pasta))
        return false;
    const auto titulos = linhasDosTitulos(modulo);
    bool ok = Funclib::gravarLinhas(linhasDaBiblia(modulo), pasta + "/bible.bbl") &&
              Funclib::gravarLinhas(linhasDeInformacao(modulo, nomeDoModulo), pasta + "/info.bbl");
    if (titulos.size() > 1)
        ok = ok && Funclib::gravarLinhas(titulos, pasta + "/titulos.bbl");
    // The reader's pen marks live here: never replace them.
    const std::string marcas = pasta + "/sublinhados.bbl";
    if (!Funclib::arquivoExiste(marcas))
        ok = ok && Funclib::gravarArquivo("", marcas);
    return ok;
}

#include "engine/importacao_de_traducao.h"

#include "engine/funclib.h"

#include <filesystem>
#include <system_error>

namespace importacaoDeTraducao {
namespace {

constexpr std::string_view prefixoDaPasta = "pasta: ";

// The path as its folder is reached: "." and ".." resolved, links followed where they
// exist, no separator at the end.
std::filesystem::path normalizado(const std::string& caminho) {
    std::error_code erro;
    std::filesystem::path p = std::filesystem::weakly_canonical(caminho, erro);
    if (erro)
        p = caminho;
    p = p.lexically_normal();
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path())
        p = p.parent_path();
    return p;
}

bool nomeDePasta(const std::filesystem::path& parte) {
    return !parte.empty() && parte != "." && parte != "..";
}

bool embranco(const std::string& linha) {
    return linha.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::string programa() {
    return Funclib::pastaDoPrograma() + "/korim_importer";
}

std::vector<std::string> argumentos(const std::string& fonte,
                                    const std::string& pastaDasTraducoes) {
    return {fonte, "--em", pastaDasTraducoes};
}

std::vector<std::string> argumentosDaLista() {
    return {"--list"};
}

std::vector<Modulo> lerModulos(std::string_view saida) {
    std::vector<Modulo> modulos;
    for (const std::string& linha : Funclib::separarLinhas(saida)) {
        const auto tab = linha.find('\t');
        Modulo m{linha.substr(0, tab), tab == std::string::npos ? "" : linha.substr(tab + 1)};
        if (!m.nome.empty())
            modulos.push_back(std::move(m));
    }
    return modulos;
}

Resultado lerResultado(std::string_view saida) {
    Resultado r;
    for (const std::string& linha : Funclib::separarLinhas(saida)) {
        if (linha.starts_with(prefixoDaPasta))
            r.pasta = linha.substr(prefixoDaPasta.size());
        else
            r.relatorio.push_back(linha);
    }
    while (!r.relatorio.empty() && embranco(r.relatorio.back()))
        r.relatorio.pop_back();
    return r;
}

std::string mensagemDeErro(std::string_view erros) {
    const auto linhas = Funclib::separarLinhas(erros);
    for (auto linha = linhas.rbegin(); linha != linhas.rend(); ++linha)
        if (!embranco(*linha))
            return *linha;
    return {};
}

std::optional<Traducao> traducaoDaPasta(const std::string& pasta,
                                        const std::string& pastaDasTraducoes) {
    if (pasta.empty() || pastaDasTraducoes.empty())
        return std::nullopt;
    const std::filesystem::path relativo =
        normalizado(pasta).lexically_relative(normalizado(pastaDasTraducoes));
    std::vector<std::filesystem::path> partes(relativo.begin(), relativo.end());
    if (partes.size() != 2 || !nomeDePasta(partes[0]) || !nomeDePasta(partes[1]))
        return std::nullopt;
    return Traducao{partes[0].string(), partes[1].string()};
}

} // namespace importacaoDeTraducao

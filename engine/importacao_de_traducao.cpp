/*
 * Drives the separate importer program and reads its answers. It builds the importer's argument
 * lists, parses the module list, the result folder and report from standard output, and the last
 * error line from standard error. traducaoDaPasta maps a made folder back to its language and
 * version through normalized relative paths. Report lines are translated in two steps. pedacos
 * splits a phrase at its "{}" marks. valoresDaFrase uses those pieces to pull the values out of an
 * English line, and preencher uses them to put the values into the reader's phrase.
 */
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
    // When the path cannot be resolved against the file system, it is only tidied lexically.
    if (erro)
        p = caminho;
    p = p.lexically_normal();
    // A path such as "/d/trad/" keeps an empty last part after lexically_normal; taking the parent
    // gives "/d/trad". A bare root is kept as it is.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path())
        p = p.parent_path();
    return p;
}

bool nomeDePasta(const std::filesystem::path& parte) {
    // A "." or ".." part means the folder is the translations folder itself or lies outside it.
    return !parte.empty() && parte != "." && parte != "..";
}

bool embranco(const std::string& linha) {
    return linha.find_first_not_of(" \t") == std::string::npos;
}

constexpr std::string_view lacuna = "{}";

// The words of a phrase around its "{}": one more piece than there are values.
std::vector<std::string_view> pedacos(std::string_view modelo) {
    std::vector<std::string_view> r;
    std::size_t inicio = 0;
    // "books found ({}): {}" gives "books found (", "): " and "", which is three pieces for two
    // values.
    for (std::size_t marca = modelo.find(lacuna); marca != std::string_view::npos;
         marca = modelo.find(lacuna, inicio)) {
        r.push_back(modelo.substr(inicio, marca - inicio));
        inicio = marca + lacuna.size();
    }
    r.push_back(modelo.substr(inicio));
    return r;
}

std::string preencher(std::string_view modelo, const std::vector<std::string>& valores) {
    const auto p = pedacos(modelo);
    std::string r(p.front());
    for (std::size_t i = 1; i < p.size(); ++i)
        r.append(i <= valores.size() ? valores[i - 1] : std::string()).append(p[i]);
    return r;
}

// The values a line holds where the phrase has its "{}"; none when the line is not that
// phrase. A value runs up to the first place where the phrase's next words follow; the last
// one up to the phrase's closing words.
std::optional<std::vector<std::string>> valoresDaFrase(std::string_view modelo,
                                                       std::string_view linha) {
    const auto p = pedacos(modelo);
    // The size check keeps the opening and closing words from overlapping. A phrase without "{}"
    // matches only itself.
    if (!linha.starts_with(p.front()) || !linha.ends_with(p.back()) ||
        linha.size() < p.front().size() + p.back().size() || (p.size() == 1 && linha != modelo))
        return std::nullopt;
    const std::size_t fim = linha.size() - p.back().size();
    std::vector<std::string> valores;
    std::size_t pos = p.front().size();
    // Only middle pieces are searched for, and each value stops at the first occurrence of the
    // next piece. "books found (3): Gen, Exo" gives "3" and then "Gen, Exo".
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const std::size_t achado = linha.find(p[i], pos);
        // The next words must end before the closing words begin, or the line is not this phrase.
        if (achado == std::string_view::npos || achado + p[i].size() > fim)
            return std::nullopt;
        valores.emplace_back(linha.substr(pos, achado - pos));
        pos = achado + p[i].size();
    }
    if (p.size() > 1)
        valores.emplace_back(linha.substr(pos, fim - pos));
    return valores;
}

} // namespace

std::string frase(Frase qual, std::initializer_list<std::string_view> valores) {
    return preencher(frasesDoImportador[static_cast<std::size_t>(qual)],
                     std::vector<std::string>(valores.begin(), valores.end()));
}

std::string noIdioma(std::string_view linha, const std::vector<std::string>& frases) {
    const auto nenhum = static_cast<std::size_t>(Frase::nenhum);
    if (frases.size() < frasesDoImportador.size())
        return std::string(linha);
    // The first phrase that matches wins, so "reading the SWORD module {}" has to come before
    // "reading {}", which would also match its lines.
    for (std::size_t i = 0; i < nenhum; ++i) {
        auto valores = valoresDaFrase(frasesDoImportador[i], linha);
        if (!valores)
            continue;
        for (auto& v : *valores)
            if (v == frasesDoImportador[nenhum])
                v = frases[nenhum];
        return preencher(frases[i], *valores);
    }
    return std::string(linha);
}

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
        // Without a tab, substr(0, npos) takes the whole line as the name.
        Modulo m{linha.substr(0, tab), tab == std::string::npos ? "" : linha.substr(tab + 1)};
        if (!m.nome.empty())
            modulos.push_back(std::move(m));
    }
    return modulos;
}

Resultado lerResultado(std::string_view saida) {
    Resultado r;
    for (const std::string& linha : Funclib::separarLinhas(saida)) {
        // If several lines name a folder, the last one is kept.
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
    // For "/d/trad/pt/ARA" under "/d/trad", the parts are "pt" and "ARA". A folder deeper down,
    // outside ("..") or on another root gives a different count or is rejected.
    std::vector<std::filesystem::path> partes(relativo.begin(), relativo.end());
    if (partes.size() != 2 || !nomeDePasta(partes[0]) || !nomeDePasta(partes[1]))
        return std::nullopt;
    return Traducao{partes[0].string(), partes[1].string()};
}

} // namespace importacaoDeTraducao

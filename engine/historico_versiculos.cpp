/*
 * Keeps the history of accessed verses as a text file: a header line followed by one entry per
 * line. A separate one-line file holds the limit on how many entries are kept. Every change goes
 * through lerParaGravar, which reads the whole file, or only its newest tail when the file is
 * oversized. When the file exists but cannot be read, lerParaGravar yields no value, so registrar
 * and manterUltimas refuse to write rather than overwrite entries they never saw. registrar
 * appends an entry, then drops the oldest entries for the typed limit and for maximoDeEntradas,
 * and rewrites the whole file.
 */
#include "engine/historico_versiculos.h"

#include "engine/funclib.h"
#include "engine/grade_do_historico.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

// A ";" or line break coming from the locale's date text would split the entry into extra fields
// or lines, so each becomes a space.
std::string campoDaDataHora(std::string_view dataHora) {
    std::string campo(dataHora);
    std::replace_if(
        campo.begin(), campo.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
    return campo;
}

std::string linhaDaEntrada(int livro, int capitulo, int versiculo, int ferramenta,
                           std::string_view dataHora) {
    std::string linha = campoDaDataHora(dataHora) + ";";
    for (const int numero : {livro, capitulo, versiculo, ferramenta})
        linha += std::to_string(numero) + ";";
    return linha;
}

// The history's lines; of a file above the size read, its newest whole entries under the
// header; none for a file that is there but cannot be read.
std::optional<Funclib::ListaDeLinhas> lerLinhas(const std::string& arquivo) {
    if (auto conteudo = Funclib::lerArquivo(arquivo, HistoricoVersiculos::tamanhoMaximoLido))
        return Funclib::separarLinhas(*conteudo);
    const auto fim = Funclib::lerFimDoArquivo(arquivo, HistoricoVersiculos::tamanhoMaximoLido);
    // With no tail either, a missing file counts as an empty history, while one that exists but
    // cannot be read gives no value.
    if (!fim)
        return Funclib::arquivoExiste(arquivo) ? std::nullopt
                                               : std::optional(Funclib::ListaDeLinhas{});
    auto linhas = Funclib::separarLinhas(*fim);
    // The cut falls inside an entry (or just after one): that line gives way to the header.
    if (!linhas.empty())
        linhas.front() = HistoricoVersiculos::cabecalho();
    return linhas;
}

std::optional<int> lerLimite(const std::string& arquivo) {
    return Funclib::lerInteiro(texto1252::aparar(Funclib::lerLinha(0, arquivo)));
}

} // namespace

HistoricoVersiculos::HistoricoVersiculos()
    : HistoricoVersiculos(Funclib::caminhoDados("ultimos_versiculos_acessados.bbl"),
                          Funclib::caminhoDados("cfg/limite_historico_versiculos.var")) {}

HistoricoVersiculos::HistoricoVersiculos(std::string arquivoHistorico, std::string arquivoLimite)
    : arquivoHistorico_(std::move(arquivoHistorico)), arquivoLimite_(std::move(arquivoLimite)) {}

const std::string& HistoricoVersiculos::cabecalho() {
    static const std::string texto =
        "date_time;idlivro;idcapitulo.idversiculo;ferramenta utilizada;";
    return texto;
}

std::string HistoricoVersiculos::dataHora(std::string_view dataCurta, std::string_view horaLonga) {
    return std::string(dataCurta) + "::" + std::string(horaLonga);
}

std::optional<Funclib::ListaDeLinhas> HistoricoVersiculos::lerParaGravar() const {
    auto linhas = lerLinhas(arquivoHistorico_);
    // A missing or empty history is given its header here, so the first entry written lands after
    // it.
    if (linhas && linhas->empty())
        linhas->push_back(cabecalho());
    return linhas;
}

Funclib::ListaDeLinhas HistoricoVersiculos::carregar() const {
    // An unreadable history is shown as its header alone, but the file itself is left as it is.
    return lerParaGravar().value_or(Funclib::ListaDeLinhas{cabecalho()});
}

bool HistoricoVersiculos::registrar(int livro, int capitulo, int versiculo, int ferramenta,
                                    std::string_view dataHora) const {
    auto lidas = lerParaGravar();
    if (!lidas)
        return false;
    auto& linhas = *lidas;
    // Entries are counted before the append, header excluded. With limit 5 and 5 entries: 5 >= 5,
    // the new line is pushed, then the oldest (index 1) is erased, leaving the header and 5
    // entries.
    const auto entradas = static_cast<int>(linhas.size()) - 1;
    linhas.push_back(linhaDaEntrada(livro, capitulo, versiculo, ferramenta, dataHora));
    if (const auto limite = lerLimite(arquivoLimite_); limite && entradas >= *limite)
        linhas.erase(linhas.begin() + 1);
    // The count excludes the header line. With 100002 lines there are 100001 entries, so excesso
    // is 1 and the single oldest entry after the header goes.
    const auto excesso = static_cast<std::ptrdiff_t>(linhas.size()) - 1 - maximoDeEntradas;
    if (excesso > 0)
        linhas.erase(linhas.begin() + 1, linhas.begin() + 1 + excesso);
    return Funclib::gravarLinhas(linhas, arquivoHistorico_);
}

bool HistoricoVersiculos::limpar() const {
    return Funclib::gravarLinha(cabecalho(), arquivoHistorico_);
}

bool HistoricoVersiculos::gravarLimite(int limite) const {
    return Funclib::gravarLinha(std::to_string(limite), arquivoLimite_);
}

bool HistoricoVersiculos::manterUltimas(int limite) const {
    const auto lidas = lerParaGravar();
    if (!lidas)
        return false;
    const auto& linhas = *lidas;
    const auto aparadas = gradeDoHistorico::aparar(linhas, limite);
    // When trimming changes nothing, the short-circuit returns true without rewriting the file.
    return aparadas == linhas || Funclib::gravarLinhas(aparadas, arquivoHistorico_);
}

/*
 * Turns saved history lines of the form "date;book;chapter;verse;tool" into grid rows, newest
 * first, reads the limit the user types, and trims a history to its latest entries under a fresh
 * header. Each grid row keeps its parsed entry next to its four display cells (date, reference,
 * verse text, tool name).
 */
#include "engine/grade_do_historico.h"

#include "engine/historico_versiculos.h"
#include "engine/texto_1252.h"

#include <algorithm>

namespace gradeDoHistorico {
namespace {

// Tool codes start at -1, so code -1 names nomes[0].
constexpr int menorCodigo = -1;
constexpr int codigoSemNome = -2;

std::optional<int> numero(std::string_view linha, int campo) {
    const std::string texto = Funclib::campo(linha, campo, ';');
    const std::string_view aparado = texto1252::aparar(texto);
    const bool negativo = !aparado.empty() && aparado.front() == '-';
    const std::string_view digitos = negativo ? aparado.substr(1) : aparado;
    // Nine digits at most keeps the value within 32 bits; a lone "-" or "--5" is rejected here.
    if (digitos.empty() || digitos.size() > 9 || !Funclib::soDigitos(digitos))
        return std::nullopt;
    return Funclib::lerInteiro(aparado);
}

} // namespace

std::optional<Entrada> lerEntrada(std::string_view linha) {
    const auto livro = numero(linha, 1);
    const auto capitulo = numero(linha, 2);
    const auto versiculo = numero(linha, 3);
    const auto ferramenta = numero(linha, 4);
    if (!livro || !capitulo || !versiculo || !ferramenta)
        return std::nullopt;
    return Entrada{Funclib::campo(linha, 0, ';'), *livro, *capitulo, *versiculo, *ferramenta};
}

std::string nomeDaFerramenta(int codigo, const NomesDasFerramentas& nomes) {
    // For example, code 0 reads nomes[1]; -2 outside the list shows "-2", any other unknown code
    // "?".
    if (codigo >= menorCodigo && codigo < menorCodigo + static_cast<int>(nomes.size()))
        return nomes[static_cast<std::size_t>(codigo - menorCodigo)];
    return codigo == codigoSemNome ? "-2" : "?";
}

std::vector<Linha> linhas(const Funclib::ListaDeLinhas& arquivo, const ListaVersiculos& lista,
                          const NomeDoLivro& nomeDoLivro, const NomesDasFerramentas& nomes) {
    std::vector<Linha> r;
    r.reserve(arquivo.size());
    // Walks from the last line back, giving newest first, and stops at the first line, the header;
    // an empty file never enters the loop.
    for (auto it = arquivo.rbegin(); it != arquivo.rend(); ++it) {
        if (it == std::prev(arquivo.rend()))
            break; // the header
        const auto e = lerEntrada(*it);
        if (!e)
            continue;
        // Chapter and verse are stored from zero and shown from one.
        Linha l{{e->dataHora,
                 nomeDoLivro(e->livro) + " " + std::to_string(e->capitulo + 1) + " : " +
                     std::to_string(e->versiculo + 1),
                 lista.procurarVersiculo(e->livro, e->capitulo, e->versiculo).texto,
                 nomeDaFerramenta(e->ferramenta, nomes)},
                *e};
        r.push_back(std::move(l));
    }
    return r;
}

LimiteDigitado lerLimiteDigitado(std::string_view texto) {
    const std::string_view aparado = texto1252::aparar(texto);
    if (aparado.empty() || !Funclib::soDigitos(aparado))
        return {LimiteDigitado::Tipo::invalido, 0};
    // Leading zeros aside, more than nine digits is past any useful limit.
    const std::string_view significativo =
        aparado.substr(std::min(aparado.find_first_not_of('0'), aparado.size() - 1));
    if (significativo.size() > 9)
        return {LimiteDigitado::Tipo::valido, 999999999};
    const int valor = Funclib::lerInteiro(significativo).value_or(0);
    if (valor <= 4)
        return {LimiteDigitado::Tipo::pequeno, valor};
    return {LimiteDigitado::Tipo::valido, valor};
}

Funclib::ListaDeLinhas aparar(const Funclib::ListaDeLinhas& arquivo, int limite) {
    Funclib::ListaDeLinhas r{HistoricoVersiculos::cabecalho()};
    // The header is not counted; a negative limit keeps nothing. With 10 lines and limit 4, the
    // last 4 lines follow the new header.
    const auto entradas = static_cast<std::ptrdiff_t>(arquivo.empty() ? 0 : arquivo.size() - 1);
    const auto manter = std::min<std::ptrdiff_t>(std::max(limite, 0), entradas);
    r.insert(r.end(), arquivo.end() - manter, arquivo.end());
    // A history shorter than the limit would bring its header along: it is not an entry.
    while (r.size() > 1 && r[1] == HistoricoVersiculos::cabecalho())
        r.erase(r.begin() + 1);
    return r;
}

std::string textoCopiado(const Linha& linha) {
    // Verse text, then its reference in parentheses.
    return linha.celulas[2] + " (" + linha.celulas[1] + ")";
}

} // namespace gradeDoHistorico

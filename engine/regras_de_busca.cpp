/*
 * Turns the search panel's options into one of six searches on Biblia, maps a scope to a half-open
 * range of verse-table positions, and builds the texts around the hits. The path runs from
 * variante, which picks the search, to faixa, which gives de and ate, to pesquisar, which runs it.
 * A hit's text then comes from textoDaOcorrencia and its reference from referencia. ocorrencias
 * finds where to mark a word in a shown verse. No function keeps state between calls.
 */
#include "engine/regras_de_busca.h"

#include "engine/biblia.h"
#include "engine/protocolo.h"
#include "engine/texto_1252.h"

#include <algorithm>

namespace regrasDeBusca {

Variante variante(const Opcoes& o) {
    // Flexible mode ignores the exact sub-options; itemFlexivel 0 is all words, any other value
    // any word.
    if (!o.exata)
        return o.itemFlexivel == 0 ? Variante::todasAsPalavras : Variante::qualquerPalavra;
    if (o.palavraInteira)
        return o.diferenciarMaiusculas ? Variante::palavraInteira
                                       : Variante::palavraInteiraSemCaixa;
    return o.diferenciarMaiusculas ? Variante::exata : Variante::exataSemCaixa;
}

ResultadoPesquisa pesquisar(const Biblia& b, Variante v, std::string_view termo, int de, int ate) {
    switch (v) {
    case Variante::palavraInteira:
        return b.pesquisarPalavraInteira(termo, de, ate);
    case Variante::palavraInteiraSemCaixa:
        return b.pesquisarPalavraInteiraSemCaixa(termo, de, ate);
    case Variante::exata:
        return b.pesquisarExata(termo, de, ate);
    case Variante::exataSemCaixa:
        return b.pesquisarExataSemCaixa(termo, de, ate);
    case Variante::todasAsPalavras:
        return b.pesquisarTodasAsPalavras(termo, de, ate);
    case Variante::qualquerPalavra:
        // qualquerPalavra leaves the switch so that every path returns; a value outside the enum
        // also gets the any-word search.
        break;
    }
    return b.pesquisarQualquerPalavra(termo, de, ate);
}

std::pair<int, int> faixa(const Biblia& b, Escopo escopo, int primeiroLivro, int ultimoLivro) {
    const int total = b.lista.quantidade();
    switch (escopo) {
    case Escopo::antigoTestamento:
        return {0, b.inicioDoNovoTestamento()};
    case Escopo::novoTestamento:
        return {b.inicioDoNovoTestamento(), total};
    case Escopo::intervalo: {
        // Both book numbers are clamped before lookup, so -3 becomes 0 and 70 becomes 65. The end
        // is the first position after the last book's verses, which keeps that whole book inside
        // the range.
        const int primeiro = std::clamp(primeiroLivro, 0, protocolo::ultimoLivro);
        const int ultimo = std::clamp(ultimoLivro, 0, protocolo::ultimoLivro);
        return {b.inicioDoLivro(primeiro),
                b.inicioDoLivro(ultimo) + b.qtdVersiculosDoLivro(ultimo)};
    }
    case Escopo::bibliaToda:
        break;
    }
    // bibliaToda, like any value not listed, spans the whole table.
    return {0, total};
}

std::pair<int, int> aposEscolherPrimeiroLivro(int primeiro, int ultimo) {
    // Example: first 10 and last 5 gives (10, 10).
    return {primeiro, ultimo < primeiro ? primeiro : ultimo};
}

std::pair<int, int> aposEscolherUltimoLivro(int primeiro, int ultimo) {
    // Example: first 10 and last 5 gives (5, 10).
    if (ultimo < primeiro)
        return {ultimo, primeiro};
    return {primeiro, ultimo};
}

std::vector<std::string> palavrasDoTermo(std::string_view termo) {
    std::vector<std::string> palavras;
    // The whole term is trimmed first. Stepping to fim + 1 past each space makes runs of spaces
    // give empty pieces, which are skipped, so "  luz   vida " gives {"luz", "vida"}. The limit
    // counts kept words.
    termo = texto1252::aparar(termo);
    std::size_t i = 0;
    while (i < termo.size() && palavras.size() < maximoDePalavras) {
        const std::size_t fim = std::min(termo.find(' ', i), termo.size());
        const std::string_view palavra = texto1252::aparar(termo.substr(i, fim - i));
        if (!palavra.empty())
            palavras.emplace_back(palavra);
        i = fim + 1;
    }
    return palavras;
}

std::string referencia(const BibliaTools& tools, int livro, int capitulo, int versiculo) {
    return tools.nomeLivro(livro) + " " + std::to_string(capitulo + 1) + ":" +
           std::to_string(versiculo + 1);
}

std::string textoDaOcorrencia(const Biblia& b, const Versiculo& o) {
    // A hit that carries its own text is used as it is; otherwise the verse is looked up in the
    // table by book, chapter and verse.
    if (!o.texto.empty())
        return o.texto;
    return b.lista.procurarVersiculo(o.livro, o.capitulo, o.versiculo).texto;
}

std::string linhaDeResultado(int quantidade, std::string_view palavra) {
    return std::to_string(quantidade) + " " + std::string(palavra) + ".";
}

std::string dicaDoProcurar(std::string_view termo, std::string_view textoVazio,
                           std::string_view abertura, std::string_view escopo) {
    const std::string_view aparado = texto1252::aparar(termo);
    // Only the emptiness test uses the trimmed term; the hint quotes the term as typed, blanks
    // included.
    if (aparado.empty())
        return std::string(textoVazio);
    std::string dica(abertura);
    dica += " \"";
    dica += termo;
    dica += "\" ";
    dica += escopo;
    dica += ".";
    return dica;
}

std::string listaParaImpressao(const std::vector<std::pair<std::string, std::string>>& linhas) {
    std::string lista;
    for (const auto& [ref, texto] : linhas)
        lista += ref + " : " + texto + "\n";
    return lista;
}

std::string enderecoOnline(std::string_view base, std::string_view termo) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string endereco(base);
    endereco += "/index.php?query=";
    // The term is converted to UTF-8 first, so a Windows-1252 "ê" becomes two bytes, %C3%AA. Every
    // byte other than letters, digits and - _ . ~ becomes "%" and two upper-case hex digits; a
    // space gives %20.
    for (const char c : texto1252::paraUtf8(termo)) {
        const auto byte = static_cast<unsigned char>(c);
        const bool livre = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                           byte == '.' || byte == '~';
        if (livre) {
            endereco += c;
        } else {
            endereco += '%';
            endereco += hex[byte >> 4];
            endereco += hex[byte & 0x0F];
        }
    }
    return endereco;
}

std::string termoDoVersiculo(const BibliaTools& tools, int livro, int capitulo, int versiculo) {
    // The backslashes and quotes are literal characters of the term, which enderecoOnline later
    // encodes as %5C%22. Book 0, chapter 0, verse 0 gives \"Name 1 : 1\".
    return "\\\"" + tools.nomeLivro(livro) + " " + std::to_string(capitulo + 1) + " : " +
           std::to_string(versiculo + 1) + "\\\"";
}

std::string textoDaCaixa(const BibliaTools& tools, const Versiculo& v, std::string_view texto,
                         std::string_view separador) {
    std::string caixa = "\"";
    caixa += texto;
    caixa += "\"  (";
    caixa += tools.nomeLivro(v.livro);
    caixa += " " + std::to_string(v.capitulo + 1);
    caixa += separador;
    caixa += std::to_string(v.versiculo + 1) + ")";
    return caixa;
}

std::vector<std::size_t> ocorrencias(std::string_view texto, std::string_view palavra) {
    std::vector<std::size_t> posicoes;
    // A word longer than the text cannot match. Both texts are upper-cased by the same function,
    // so case is ignored.
    if (palavra.size() < 2 || palavra.size() > texto.size())
        return posicoes;
    const std::string alvo = texto1252::maiusculas(palavra);
    const std::string maiusculo = texto1252::maiusculas(texto);
    // Resuming one position past each match start keeps overlapping matches: "AA" in "AAA" gives 0
    // and 1.
    for (std::size_t i = maiusculo.find(alvo); i != std::string::npos;
         i = maiusculo.find(alvo, i + 1))
        posicoes.push_back(i);
    return posicoes;
}

} // namespace regrasDeBusca

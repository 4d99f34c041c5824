// The six searches of Biblia, over the searchable forms of its verse table.

#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/indice_pesquisa.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A flexible search reads at most this much of its term, which bounds its words: 255
// characters hold at most 128. The exact and whole-word searches use the whole term.
constexpr std::size_t tamanhoMaximoDoTermoFlexivel = 255;

using Agulha = IndicePesquisa::Agulha;
using Marcas = std::vector<char>;

// The words of a flexible search: split at runs of spaces, each trimmed, lower-cased
// and folded; words that end up empty are dropped.
std::vector<std::string> palavrasDoTermo(std::string_view termo) {
    termo = termo.substr(0, tamanhoMaximoDoTermoFlexivel);
    std::vector<std::string> palavras;
    for (std::size_t i = termo.find_first_not_of(' '); i != std::string_view::npos;
         i = termo.find_first_not_of(' ', i)) {
        const std::size_t fim = std::min(termo.find(' ', i), termo.size());
        std::string palavra =
            Funclib::semAcentos(texto1252::minusculas(texto1252::aparar(termo.substr(i, fim - i))));
        if (!palavra.empty())
            palavras.push_back(std::move(palavra));
        i = fim;
    }
    return palavras;
}

// Runs one search over [de, ate) cut to the table: marcar sets marcas[v - de] for each
// verse v found; the hits are then copied out in table order.
template <typename Marcar>
ResultadoPesquisa pesquisar(const ListaVersiculos& lista, std::string_view termo, int de, int ate,
                            Marcar marcar) {
    de = std::max(de, 0);
    ate = std::min(ate, lista.quantidade());
    ResultadoPesquisa resultado;
    if (de >= ate || termo.empty())
        return resultado;
    Marcas marcas(static_cast<std::size_t>(ate - de));
    marcar(de, ate, marcas);
    for (int i = de; i < ate; ++i)
        if (marcas[static_cast<std::size_t>(i - de)])
            resultado.adicionar(lista.versiculoNaPosicao(i));
    return resultado;
}

// The whole-word patterns " w " " w," " w;" " w)" " w." as one needle: " w" followed
// by one of the five bytes.
Agulha palavraInteira(const std::string& espacoEPalavra) {
    return {espacoEPalavra, true, true};
}

Agulha palavraFlexivel(const std::string& palavra) {
    return {palavra, true, false};
}

} // namespace

ResultadoPesquisa Biblia::pesquisarExata(std::string_view termo, int de, int ate) const {
    return pesquisar(lista, termo, de, ate, [&](int d, int a, Marcas& marcas) {
        indicePesquisa_->marcar(IndicePesquisa::original, false, {termo}, d, a, marcas);
    });
}

ResultadoPesquisa Biblia::pesquisarExataSemCaixa(std::string_view termo, int de, int ate) const {
    const std::string minusculo = texto1252::minusculas(termo);
    return pesquisar(lista, termo, de, ate, [&](int d, int a, Marcas& marcas) {
        indicePesquisa_->marcar(IndicePesquisa::minusculas, true, {minusculo}, d, a, marcas);
    });
}

ResultadoPesquisa Biblia::pesquisarPalavraInteira(std::string_view termo, int de, int ate) const {
    const std::string agulha = " " + std::string(termo);
    return pesquisar(lista, termo, de, ate, [&](int d, int a, Marcas& marcas) {
        indicePesquisa_->marcar(IndicePesquisa::original, true, palavraInteira(agulha), d, a,
                                marcas);
    });
}

ResultadoPesquisa Biblia::pesquisarPalavraInteiraSemCaixa(std::string_view termo, int de,
                                                          int ate) const {
    const std::string agulha = " " + texto1252::minusculas(termo);
    return pesquisar(lista, termo, de, ate, [&](int d, int a, Marcas& marcas) {
        indicePesquisa_->marcar(IndicePesquisa::minusculas, true, palavraInteira(agulha), d, a,
                                marcas);
    });
}

ResultadoPesquisa Biblia::pesquisarTodasAsPalavras(std::string_view termo, int de, int ate) const {
    const std::vector<std::string> palavras = palavrasDoTermo(termo);
    return pesquisar(lista, termo, de, ate, [&](int d, int a, Marcas& marcas) {
        if (palavras.empty())
            return;
        const IndicePesquisa& indice = *indicePesquisa_;
        // The verses holding the first word, then each of them checked for the others.
        indice.marcar(IndicePesquisa::semAcentos, true, palavraFlexivel(palavras[0]), d, a, marcas);
        for (int v = d; v < a; ++v) {
            char& marca = marcas[static_cast<std::size_t>(v - d)];
            for (std::size_t p = 1; marca && p < palavras.size(); ++p)
                marca = indice.contem(IndicePesquisa::semAcentos, true,
                                      palavraFlexivel(palavras[p]), v);
        }
    });
}

ResultadoPesquisa Biblia::pesquisarQualquerPalavra(std::string_view termo, int de, int ate) const {
    const std::vector<std::string> palavras = palavrasDoTermo(termo);
    return pesquisar(lista, termo, de, ate, [&](int d, int a, Marcas& marcas) {
        for (const std::string& palavra : palavras)
            indicePesquisa_->marcar(IndicePesquisa::semAcentos, false, palavraFlexivel(palavra), d,
                                    a, marcas);
    });
}

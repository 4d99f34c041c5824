#include "engine/indice_pesquisa.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <algorithm>

namespace {

using Tabela = std::array<char, 256>;

const Tabela& tabelaDaForma(IndicePesquisa::Forma forma) {
    static const std::array<Tabela, 3> tabelas = [] {
        std::array<Tabela, 3> t{};
        for (int i = 0; i < 256; ++i) {
            const char c = static_cast<char>(i);
            t[IndicePesquisa::original][static_cast<std::size_t>(i)] = c;
            t[IndicePesquisa::minusculas][static_cast<std::size_t>(i)] = texto1252::minuscula(c);
            t[IndicePesquisa::semAcentos][static_cast<std::size_t>(i)] =
                texto1252::minuscula(Funclib::semAcentos(std::string(1, c))[0]);
        }
        return t;
    }();
    return tabelas[forma];
}

bool terminaPalavra(char c) {
    return c == ' ' || c == ',' || c == ';' || c == ')' || c == '.';
}

constexpr std::size_t nenhuma = std::string_view::npos;

} // namespace

IndicePesquisa::IndicePesquisa(const ListaVersiculos& lista) {
    std::size_t tamanho = 0;
    for (int i = 0; i < lista.quantidade(); ++i)
        tamanho += lista.textoEm(i).size() + 2;
    versos_.formas[original].reserve(tamanho);
    for (int i = 0; i < lista.quantidade(); ++i) {
        versos_.anexar(lista.textoEm(i), i);
        // An empty title could only match what the verse's own text matches.
        for (int titulo : {0, 2})
            if (!lista.tituloEm(i, titulo).empty())
                titulos_.anexar(lista.tituloEm(i, titulo), i);
    }
    versos_.converter();
    titulos_.converter();
}

void IndicePesquisa::Bloco::anexar(std::string_view texto, int dono) {
    std::string& forma = formas[original];
    forma += ' ';
    forma += texto;
    forma += '\n';
    inicios.push_back(static_cast<std::uint32_t>(forma.size()));
    donos.push_back(dono);
}

void IndicePesquisa::Bloco::converter() {
    for (int f = original; f <= semAcentos; ++f) {
        const Tabela& tabela = tabelaDaForma(static_cast<Forma>(f));
        std::string& forma = formas[static_cast<std::size_t>(f)];
        auto& frequencia = frequencias[static_cast<std::size_t>(f)];
        if (f != original) {
            forma.resize(formas[original].size());
            std::transform(formas[original].begin(), formas[original].end(), forma.begin(),
                           [&tabela](char c) { return tabela[static_cast<unsigned char>(c)]; });
        }
        for (char c : forma)
            ++frequencia[static_cast<unsigned char>(c)];
    }
}

std::pair<std::size_t, std::size_t> IndicePesquisa::Bloco::textosDe(int de, int ate) const {
    const auto primeiro = std::lower_bound(donos.begin(), donos.end(), de);
    const auto fim = std::lower_bound(primeiro, donos.end(), ate);
    return {static_cast<std::size_t>(primeiro - donos.begin()),
            static_cast<std::size_t>(fim - donos.begin())};
}

std::size_t IndicePesquisa::Bloco::textoNaPosicao(std::size_t posicao) const {
    return static_cast<std::size_t>(std::upper_bound(inicios.begin(), inicios.end(), posicao) -
                                    inicios.begin() - 1);
}

std::size_t IndicePesquisa::Bloco::proxima(Forma forma, const Agulha& agulha,
                                           const BuscaDeTexto& busca, std::size_t desde,
                                           std::size_t fim) const {
    const std::string_view regiao = std::string_view(formas[forma]).substr(0, fim);
    const std::size_t n = agulha.texto.size();
    for (std::size_t p = desde; (p = busca.procurar(regiao, p)) != nenhuma; ++p) {
        const std::size_t texto = textoNaPosicao(p);
        // The last byte of each text's span is its line feed, never part of the text.
        if (p + n >= inicios[texto + 1])
            continue;
        if (!agulha.comEspacoInicial && p == inicios[texto])
            continue;
        if (agulha.terminaPalavra && !terminaPalavra(regiao[p + n]))
            continue;
        return p;
    }
    return nenhuma;
}

void IndicePesquisa::Bloco::marcar(Forma forma, const Agulha& agulha, int de, int ate,
                                   std::vector<char>& marcas) const {
    const auto [primeiro, fim] = textosDe(de, ate);
    if (primeiro >= fim)
        return;
    const BuscaDeTexto busca(agulha.texto, frequencias[forma]);
    for (std::size_t p = inicios[primeiro];
         (p = proxima(forma, agulha, busca, p, inicios[fim])) != nenhuma;) {
        const std::size_t texto = textoNaPosicao(p);
        marcas[static_cast<std::size_t>(donos[texto] - de)] = 1;
        p = inicios[texto + 1];
    }
}

bool IndicePesquisa::Bloco::contem(Forma forma, const Agulha& agulha, int versiculo) const {
    const auto [primeiro, fim] = textosDe(versiculo, versiculo + 1);
    return primeiro < fim && proxima(forma, agulha, BuscaDeTexto(agulha.texto, frequencias[forma]),
                                     inicios[primeiro], inicios[fim]) != nenhuma;
}

void IndicePesquisa::marcar(Forma forma, bool comTitulos, const Agulha& agulha, int de, int ate,
                            std::vector<char>& marcas) const {
    if (agulha.texto.empty())
        return;
    versos_.marcar(forma, agulha, de, ate, marcas);
    if (comTitulos)
        titulos_.marcar(forma, agulha, de, ate, marcas);
}

bool IndicePesquisa::contem(Forma forma, bool comTitulos, const Agulha& agulha,
                            int versiculo) const {
    if (agulha.texto.empty())
        return false;
    return versos_.contem(forma, agulha, versiculo) ||
           (comTitulos && titulos_.contem(forma, agulha, versiculo));
}

#include "engine/indice_pesquisa.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Tabela = std::array<char, 256>;

// The ASCII bytes that keep a run of 16 bytes off the fast path (which takes runs of
// ASCII bytes without them). The fast path compares each run with each of them, so with
// more than a few it would cost more than the byte-by-byte way.
struct AsciiEspeciais {
    std::vector<char> bytes;
    bool caminhoRapido() const { return bytes.size() <= 4; }
};

// How the bytes of the table become the bytes of a form.
struct Conversao {
    Tabela tabela{};
    // The ASCII bytes the table does anything to but lower-case; a run of 16 bytes with
    // none of them and no byte above 0x7F is lower-cased all at once.
    AsciiEspeciais excecoes;
};

char minusculaAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

Conversao conversaoDe(char (*converter)(char)) {
    Conversao c;
    for (int i = 0; i < 256; ++i) {
        const char byte = static_cast<char>(i);
        c.tabela[static_cast<std::size_t>(i)] = converter(byte);
        if (i < 0x80 && converter(byte) != minusculaAscii(byte))
            c.excecoes.bytes.push_back(byte);
    }
    return c;
}

// The conversion of a kept form (the original one is not kept).
const Conversao& conversaoDaForma(IndicePesquisa::Forma forma) {
    static const Conversao minusculas = conversaoDe([](char c) { return texto1252::minuscula(c); });
    static const Conversao semAcentos = conversaoDe(
        [](char c) { return texto1252::minuscula(Funclib::semAcentos(std::string(1, c))[0]); });
    return forma == IndicePesquisa::semAcentos ? semAcentos : minusculas;
}

#if defined(__SSE2__)
// Whether 16 bytes are all ASCII and none of them one of `especiais`.
bool blocoSimples(__m128i v, const AsciiEspeciais& especiais) {
    // Bytes above 0x7F have the high bit set; the special ones get it from the compare.
    __m128i fora = v;
    for (char e : especiais.bytes)
        fora = _mm_or_si128(fora, _mm_cmpeq_epi8(v, _mm_set1_epi8(e)));
    return _mm_movemask_epi8(fora) == 0;
}
#endif

// Writes the text converted at saida and returns the end of what it wrote. Building a
// form is what a reader's first search waits for, and the texts are mostly ASCII: 16 bytes
// at a time where the table would only lower-case them, byte by byte elsewhere.
char* converter(std::string_view texto, char* saida, const Conversao& conversao) {
    std::size_t i = 0;
    const auto porTabela = [&](std::size_t ate) {
        for (; i < ate; ++i)
            saida[i] = conversao.tabela[static_cast<unsigned char>(texto[i])];
    };
#if defined(__SSE2__)
    if (conversao.excecoes.caminhoRapido()) {
        const __m128i antesDoA = _mm_set1_epi8('A' - 1);
        const __m128i depoisDoZ = _mm_set1_epi8('Z' + 1);
        const __m128i distancia = _mm_set1_epi8('a' - 'A');
        while (i + 16 <= texto.size()) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto.data() + i));
            if (!blocoSimples(v, conversao.excecoes)) {
                porTabela(i + 16);
                continue;
            }
            const __m128i maiuscula =
                _mm_and_si128(_mm_cmpgt_epi8(v, antesDoA), _mm_cmplt_epi8(v, depoisDoZ));
            v = _mm_add_epi8(v, _mm_and_si128(maiuscula, distancia));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(saida + i), v);
            i += 16;
        }
    }
#endif
    porTabela(texto.size());
    return saida + texto.size();
}

// The bytes two forms turn into different bytes.
struct Diferencas {
    std::array<bool, 256> difere{};
    AsciiEspeciais ascii;
};

Diferencas diferencasEntre(const Conversao& a, const Conversao& b) {
    Diferencas d;
    for (std::size_t i = 0; i < 256; ++i) {
        d.difere[i] = a.tabela[i] != b.tabela[i];
        if (d.difere[i] && i < 0x80)
            d.ascii.bytes.push_back(static_cast<char>(i));
    }
    return d;
}

// Whether the text holds a byte the two forms turn into different bytes; 16 bytes at a
// time where they are ASCII and none of those.
bool temDiferenca(std::string_view texto, const Diferencas& d) {
    std::size_t i = 0;
#if defined(__SSE2__)
    if (d.ascii.caminhoRapido())
        for (; i + 16 <= texto.size(); i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto.data() + i));
            if (blocoSimples(v, d.ascii))
                continue;
            for (std::size_t j = i; j < i + 16; ++j)
                if (d.difere[static_cast<unsigned char>(texto[j])])
                    return true;
        }
#endif
    for (; i < texto.size(); ++i)
        if (d.difere[static_cast<unsigned char>(texto[i])])
            return true;
    return false;
}

bool terminaPalavra(char c) {
    return c == ' ' || c == ',' || c == ';' || c == ')' || c == '.';
}

constexpr std::size_t nenhuma = std::string_view::npos;

// The byte frequencies that choose which bytes of a needle to look for first are taken
// from one stretch in every few of the block: enough to rank the bytes, at a fraction
// of a count of the whole.
constexpr std::size_t trecho = 64;
constexpr std::size_t intervaloDaAmostra = 8 * trecho;

BuscaDeTexto::Frequencias frequenciasDe(std::string_view texto) {
    BuscaDeTexto::Frequencias f{};
    for (std::size_t i = 0; i < texto.size(); i += intervaloDaAmostra)
        for (char c : texto.substr(i, trecho))
            ++f[static_cast<unsigned char>(c)];
    return f;
}

} // namespace

IndicePesquisa::IndicePesquisa(const ListaVersiculos& lista) : lista_(lista.copiar()) {}

void IndicePesquisa::dispor() const {
    std::call_once(disposta_, [this] {
        const int n = lista_.quantidade();
        versos_.inicios.reserve(static_cast<std::size_t>(n) + 1);
        versos_.donos.reserve(static_cast<std::size_t>(n));
        const auto anexar = [](Disposicao& d, std::string_view texto, int dono) {
            d.inicios.push_back(d.inicios.back() + static_cast<std::uint32_t>(texto.size()) + 2);
            d.donos.push_back(dono);
        };
        for (int i = 0; i < n; ++i) {
            anexar(versos_, lista_.textoEm(i), i);
            // An empty title could only match what the verse's own text matches.
            for (int titulo : {0, 2})
                if (!lista_.tituloEm(i, titulo).empty()) {
                    anexar(titulos_, lista_.tituloEm(i, titulo), i);
                    tituloDoTexto_.push_back(static_cast<std::int8_t>(titulo));
                }
        }
    });
}

void IndicePesquisa::construir(Forma forma, FormaPronta& destino) const {
    const Conversao& conversao = conversaoDaForma(forma);
    // " " + the text in the form + "\n", for every text of a block, in one pass.
    const auto montar = [&conversao](const Disposicao& d, auto&& textoDe) {
        auto bytes = std::make_unique<BlocoDeBytes>(d.inicios.back());
        char* saida = bytes->dados();
        for (std::size_t t = 0; t < d.donos.size(); ++t) {
            *saida++ = ' ';
            saida = converter(textoDe(t), saida, conversao);
            *saida++ = '\n';
        }
        bytes->definirTamanho(d.inicios.back());
        Texto texto;
        texto.frequencias = frequenciasDe(bytes->texto());
        texto.bytes = std::move(bytes);
        return texto;
    };
    destino.versos =
        montar(versos_, [this](std::size_t t) { return lista_.textoEm(static_cast<int>(t)); });
    destino.titulos = montar(titulos_, [this](std::size_t t) {
        return lista_.tituloEm(titulos_.donos[t], tituloDoTexto_[t]);
    });
}

bool IndicePesquisa::dobrarMudaAlemDasMinusculas() const {
    static const Diferencas diferencas =
        diferencasEntre(conversaoDaForma(minusculas), conversaoDaForma(semAcentos));
    for (int i = 0; i < lista_.quantidade(); ++i)
        if (temDiferenca(lista_.textoEm(i), diferencas) ||
            temDiferenca(lista_.tituloEm(i, 0), diferencas) ||
            temDiferenca(lista_.tituloEm(i, 2), diferencas))
            return true;
    return false;
}

const IndicePesquisa::FormaPronta& IndicePesquisa::forma(Forma forma) const {
    dispor();
    FormaPronta& f = formas_[forma];
    std::call_once(f.feita, [&] {
        // A text with no accent nor sign that folding drops (an English one, say) folds to
        // its lower-cased form, which is then kept once for both.
        if (forma == semAcentos && !dobrarMudaAlemDasMinusculas()) {
            const FormaPronta& m = this->forma(minusculas);
            f.versos = m.versos;
            f.titulos = m.titulos;
            return;
        }
        construir(forma, f);
    });
    return f;
}

void IndicePesquisa::preparar() const {
    forma(minusculas);
    forma(semAcentos);
}

std::string_view IndicePesquisa::textoProprio(bool titulos, std::size_t t) const {
    return titulos ? lista_.tituloEm(titulos_.donos[t], tituloDoTexto_[t])
                   : lista_.textoEm(versos_.donos[t]);
}

bool IndicePesquisa::Conferencia::confere(const Disposicao& d, std::size_t t, std::size_t p) const {
    if (original.empty())
        return true;
    const std::size_t inicio = d.inicios[t];
    const std::string_view proprio = indice->textoProprio(titulos, t);
    // Byte inicio is the space put before the text; the text follows it.
    for (std::size_t k = 0; k < original.size(); ++k) {
        const std::size_t q = p + k;
        if ((q == inicio ? ' ' : proprio[q - inicio - 1]) != original[k])
            return false;
    }
    return true;
}

std::pair<std::size_t, std::size_t> IndicePesquisa::Disposicao::textosDe(int de, int ate) const {
    const auto primeiro = std::lower_bound(donos.begin(), donos.end(), de);
    const auto fim = std::lower_bound(primeiro, donos.end(), ate);
    return {static_cast<std::size_t>(primeiro - donos.begin()),
            static_cast<std::size_t>(fim - donos.begin())};
}

std::size_t IndicePesquisa::Disposicao::textoNaPosicao(std::size_t posicao) const {
    return static_cast<std::size_t>(std::upper_bound(inicios.begin(), inicios.end(), posicao) -
                                    inicios.begin() - 1);
}

std::size_t IndicePesquisa::Texto::proxima(const Disposicao& d, const Agulha& agulha,
                                           const Conferencia& conferencia,
                                           const BuscaDeTexto& busca, std::size_t desde,
                                           std::size_t fim) const {
    const std::string_view regiao = texto().substr(0, fim);
    const std::size_t n = agulha.texto.size();
    for (std::size_t p = desde; (p = busca.procurar(regiao, p)) != nenhuma; ++p) {
        const std::size_t t = d.textoNaPosicao(p);
        // The last byte of each text's span is its line feed, never part of the text.
        if (p + n >= d.inicios[t + 1])
            continue;
        if (!agulha.comEspacoInicial && p == d.inicios[t])
            continue;
        if (agulha.terminaPalavra && !terminaPalavra(regiao[p + n]))
            continue;
        if (!conferencia.confere(d, t, p))
            continue;
        return p;
    }
    return nenhuma;
}

void IndicePesquisa::Texto::marcar(const Disposicao& d, const Agulha& agulha,
                                   const Conferencia& conferencia, int de, int ate,
                                   std::vector<char>& marcas) const {
    const auto [primeiro, fim] = d.textosDe(de, ate);
    if (primeiro >= fim)
        return;
    const BuscaDeTexto busca(agulha.texto, frequencias);
    for (std::size_t p = d.inicios[primeiro];
         (p = proxima(d, agulha, conferencia, busca, p, d.inicios[fim])) != nenhuma;) {
        const std::size_t t = d.textoNaPosicao(p);
        marcas[static_cast<std::size_t>(d.donos[t] - de)] = 1;
        p = d.inicios[t + 1];
    }
}

bool IndicePesquisa::Texto::contem(const Disposicao& d, const Agulha& agulha,
                                   const Conferencia& conferencia, int versiculo) const {
    const auto [primeiro, fim] = d.textosDe(versiculo, versiculo + 1);
    return primeiro < fim &&
           proxima(d, agulha, conferencia, BuscaDeTexto(agulha.texto, frequencias),
                   d.inicios[primeiro], d.inicios[fim]) != nenhuma;
}

namespace {

// The form a search reads and the needle as that form holds it: a search of the original
// form reads the lower-cased one, then checks each match against the needle as given.
struct Procura {
    IndicePesquisa::Forma forma;
    std::string minusculo;
    IndicePesquisa::Agulha agulha;
    // Empty unless the search is of the original form.
    std::string_view original;

    Procura(IndicePesquisa::Forma f, const IndicePesquisa::Agulha& a) : forma(f), agulha(a) {
        if (f != IndicePesquisa::original)
            return;
        forma = IndicePesquisa::minusculas;
        minusculo = texto1252::minusculas(a.texto);
        agulha.texto = minusculo;
        original = a.texto;
    }
};

} // namespace

void IndicePesquisa::marcar(Forma forma, bool comTitulos, const Agulha& agulha, int de, int ate,
                            std::vector<char>& marcas) const {
    if (agulha.texto.empty())
        return;
    const Procura p(forma, agulha);
    const FormaPronta& f = this->forma(p.forma);
    f.versos.marcar(versos_, p.agulha, {this, false, p.original}, de, ate, marcas);
    if (comTitulos)
        f.titulos.marcar(titulos_, p.agulha, {this, true, p.original}, de, ate, marcas);
}

bool IndicePesquisa::contem(Forma forma, bool comTitulos, const Agulha& agulha,
                            int versiculo) const {
    if (agulha.texto.empty())
        return false;
    const Procura p(forma, agulha);
    const FormaPronta& f = this->forma(p.forma);
    return f.versos.contem(versos_, p.agulha, {this, false, p.original}, versiculo) ||
           (comTitulos &&
            f.titulos.contem(titulos_, p.agulha, {this, true, p.original}, versiculo));
}

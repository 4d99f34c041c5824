#include "engine/lista_versiculos.h"

#include "engine/texto_1252.h"
#include "engine/textos_de_erro.h"

#include <algorithm>

namespace {

// Reads a fixed-width decimal field; -1 when a character is not a digit.
int numeroFixo(std::string_view linha, std::size_t inicio, std::size_t largura) {
    int valor = 0;
    for (std::size_t i = inicio; i < inicio + largura; ++i) {
        if (!Funclib::ehDigito(linha[i]))
            return -1;
        valor = valor * 10 + (linha[i] - '0');
    }
    return valor;
}

constexpr std::size_t larguraDoCabecalho = 13;

struct Cabecalho {
    int prefixo, livro, capitulo, versiculo;
};

// Reads positions 1-13 of a verse or title line; false when they break the grammar.
bool lerCabecalho(std::string_view linha, Cabecalho& v) {
    if (linha.size() < larguraDoCabecalho)
        return false;
    v.prefixo = numeroFixo(linha, 0, 1);
    v.livro = numeroFixo(linha, 2, 2);
    v.capitulo = numeroFixo(linha, 5, 3);
    v.versiculo = numeroFixo(linha, 9, 3);
    return v.prefixo >= 0 && v.livro >= 0 && v.livro < ListaVersiculos::livros && v.capitulo >= 0 &&
           v.versiculo >= 0;
}

std::string_view textoDaLinha(std::string_view linha) {
    return texto1252::aparar(linha.substr(larguraDoCabecalho));
}

std::string tituloDoCampo(std::string_view texto, int indice) {
    std::string titulo(texto1252::aparar(Funclib::campo(texto, indice, ';')));
    return titulo == "@" ? std::string() : titulo;
}

bool livroValido(int livro) {
    return livro >= 0 && livro < ListaVersiculos::livros;
}

Versiculo versiculoDeErro(std::string texto) {
    Versiculo v;
    v.prefixo = v.livro = v.capitulo = v.versiculo = 0;
    v.texto = std::move(texto);
    return v;
}

} // namespace

ListaVersiculos::ListaVersiculos()
    : tabela_(capacidade), textos_(std::make_shared<const std::string>()) {
    indexar();
}

bool ListaVersiculos::lerTexto(std::span<const std::string_view> linhas) {
    limpar();
    if (linhas.size() > static_cast<std::size_t>(capacidade)) {
        indexar();
        return false;
    }
    std::size_t total = 0;
    for (const auto& l : linhas)
        total += l.size();
    auto textos = std::make_shared<std::string>();
    textos->reserve(total);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        Cabecalho c{};
        if (!lerCabecalho(linhas[i], c)) {
            quantidade_ = static_cast<int>(i);
            limpar();
            indexar();
            return false;
        }
        const std::string_view texto = textoDaLinha(linhas[i]);
        tabela_[i] = Entrada{static_cast<std::uint32_t>(textos->size()),
                             static_cast<std::uint32_t>(texto.size()),
                             -1,
                             static_cast<std::int16_t>(c.capitulo),
                             static_cast<std::int16_t>(c.versiculo),
                             static_cast<std::int8_t>(c.prefixo),
                             static_cast<std::int8_t>(c.livro)};
        textos->append(texto);
    }
    textos_ = std::move(textos);
    quantidade_ = static_cast<int>(linhas.size());
    indexar();
    return true;
}

void ListaVersiculos::aplicarTitulos(std::span<const std::string_view> linhas) {
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        Cabecalho alvo{};
        if (!lerCabecalho(linhas[i], alvo))
            continue;
        const std::string_view texto = textoDaLinha(linhas[i]);
        const Titulos titulos{tituloDoCampo(texto, 0), tituloDoCampo(texto, 1),
                              tituloDoCampo(texto, 2)};
        const bool temTitulo = !titulos[0].empty() || !titulos[1].empty() || !titulos[2].empty();
        const Chave k = chave(alvo.livro, alvo.capitulo, alvo.versiculo);
        auto it = std::lower_bound(indice_.begin(), indice_.end(), std::pair{k, 0});
        for (; it != indice_.end() && it->first == k; ++it) {
            Entrada& e = tabela_[static_cast<std::size_t>(it->second)];
            if (e.prefixo != alvo.prefixo)
                continue;
            if (!temTitulo) {
                e.titulos = -1;
            } else if (e.titulos >= 0) {
                titulos_[static_cast<std::size_t>(e.titulos)] = titulos;
            } else {
                e.titulos = static_cast<std::int32_t>(titulos_.size());
                titulos_.push_back(titulos);
            }
        }
    }
}

void ListaVersiculos::limpar() {
    std::fill(tabela_.begin(), tabela_.begin() + quantidade_, Entrada{});
    quantidade_ = 0;
    textos_ = std::make_shared<const std::string>();
    titulos_.clear();
}

ListaVersiculos::Chave ListaVersiculos::chave(int livro, int capitulo, int versiculo) {
    return (static_cast<Chave>(livro) * 1000 + capitulo) * 1000 + versiculo;
}

void ListaVersiculos::indexar() {
    indice_.clear();
    indice_.reserve(static_cast<std::size_t>(quantidade_));
    capitulos_.fill(1);
    primeiro_.fill(quantidade_);
    consecutivos_.fill(0);
    for (auto& v : versiculosPorCapitulo_)
        v.clear();
    int proximoSemPrimeiro = 0;
    std::array<int, livros> primeiroProprio;
    primeiroProprio.fill(-1);
    for (int i = 0; i < quantidade_; ++i) {
        const Entrada& v = entrada(i);
        indice_.emplace_back(chave(v.livro, v.capitulo, v.versiculo), i);
        capitulos_[v.livro] = std::max(capitulos_[v.livro], v.capitulo + 1);
        auto& porCapitulo = versiculosPorCapitulo_[v.livro];
        if (porCapitulo.size() <= static_cast<std::size_t>(v.capitulo))
            porCapitulo.resize(static_cast<std::size_t>(v.capitulo) + 1, 1);
        porCapitulo[v.capitulo] = std::max(porCapitulo[v.capitulo], v.versiculo + 1);
        if (primeiroProprio[v.livro] < 0)
            primeiroProprio[v.livro] = i;
        while (proximoSemPrimeiro <= v.livro)
            primeiro_[proximoSemPrimeiro++] = i;
    }
    std::sort(indice_.begin(), indice_.end());
    // Consecutive verses of each book, counted from its first verse.
    for (int livro = 0; livro < livros; ++livro)
        for (int i = primeiroProprio[livro]; i >= 0 && i < quantidade_ && entrada(i).livro == livro;
             ++i)
            ++consecutivos_[livro];
}

int ListaVersiculos::primeiroIndice(int livro, int capitulo, int versiculo) const {
    const Chave k = chave(livro, capitulo, versiculo);
    auto it = std::lower_bound(indice_.begin(), indice_.end(), std::pair{k, 0});
    return it != indice_.end() && it->first == k ? it->second : -1;
}

std::string_view ListaVersiculos::textoEm(int indice) const {
    const Entrada& e = entrada(indice);
    return std::string_view(*textos_).substr(e.inicio, e.tamanho);
}

std::string_view ListaVersiculos::tituloEm(int indice, int titulo) const {
    const Entrada& e = entrada(indice);
    if (e.titulos < 0 || titulo < 0 || titulo > 2)
        return {};
    return titulos_[static_cast<std::size_t>(e.titulos)][static_cast<std::size_t>(titulo)];
}

Versiculo ListaVersiculos::versiculoNaPosicao(int indice) const {
    if (indice < 0 || indice >= quantidade_)
        return {};
    const Entrada& e = entrada(indice);
    Versiculo v;
    v.prefixo = e.prefixo;
    v.livro = e.livro;
    v.capitulo = e.capitulo;
    v.versiculo = e.versiculo;
    v.texto = textoEm(indice);
    v.temTitulo = e.titulos >= 0;
    v.titulo1 = tituloEm(indice, 0);
    v.titulo2 = tituloEm(indice, 1);
    v.titulo3 = tituloEm(indice, 2);
    return v;
}

int ListaVersiculos::capitulosDoLivro(int livro) const {
    return livroValido(livro) ? capitulos_[livro] : 1;
}

int ListaVersiculos::versiculosDoCapitulo(int livro, int capitulo) const {
    if (!livroValido(livro) || capitulo < 0)
        return 1;
    const auto& porCapitulo = versiculosPorCapitulo_[livro];
    return static_cast<std::size_t>(capitulo) < porCapitulo.size() ? porCapitulo[capitulo] : 1;
}

int ListaVersiculos::primeiroDoLivro(int livro) const {
    if (livro <= 0)
        return 0;
    return livro < livros ? primeiro_[livro] : quantidade_;
}

int ListaVersiculos::versiculosDoLivro(int livro) const {
    return livroValido(livro) ? consecutivos_[livro] : 0;
}

std::string ListaVersiculos::nomeDoLivro(int livro) const {
    if (!listaDeNomes || livro < 0 || static_cast<std::size_t>(livro) >= listaDeNomes->size())
        return {};
    return (*listaDeNomes)[static_cast<std::size_t>(livro)];
}

Versiculo ListaVersiculos::procurarVersiculo(int livro, int capitulo, int versiculo) const {
    if (quantidade_ == 0)
        return {};
    if (!livroValido(livro))
        return versiculoDeErro(textosDeErro::livroInvalido());
    if (capitulo >= capitulosDoLivro(livro))
        return versiculoDeErro(textosDeErro::capituloInexistente(nomeDoLivro(livro), capitulo));
    if (versiculo >= versiculosDoCapitulo(livro, capitulo))
        return versiculoDeErro(
            textosDeErro::versiculoInexistente(nomeDoLivro(livro), capitulo, versiculo));
    // Negative numbers pass the count checks but name no verse.
    const int i = capitulo < 0 || versiculo < 0 ? -1 : primeiroIndice(livro, capitulo, versiculo);
    if (i < 0)
        return versiculoDeErro(
            texto1252::deUtf8("#ERROR\nVERSÍCULO NÃO EXISTENTE\nVERSE DOES NOT EXISTS"));
    return versiculoNaPosicao(i);
}

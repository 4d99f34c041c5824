/*
 * Loads a translation's verse lines into the copy-on-write table of ListaVersiculos and answers
 * lookups from indexes rebuilt after each load. Both lerTexto overloads feed lerLinhas, which
 * parses each line's 13-character header and records where the trimmed text lies; they differ only
 * in where lines come from and how a text's offset is found. indexar then rebuilds the sorted key
 * index, the chapter and verse counts, and each book's first position. aplicarTitulos attaches
 * titles through that same key index. Changes go through mudar or limpar, so a copy sharing the
 * old Dados never sees them.
 */
#include "engine/lista_versiculos.h"

#include "engine/texto_1252.h"
#include "engine/textos_de_erro.h"

#include <algorithm>
#include <cstdint>

namespace {

// Reads a fixed-width decimal field; -1 when a character is not a digit.
int numeroFixo(std::string_view linha, std::size_t inicio, std::size_t largura) {
    int valor = 0;
    // The caller must already know the line holds inicio + largura characters; lerCabecalho checks
    // this once with the 13-character test.
    for (std::size_t i = inicio; i < inicio + largura; ++i) {
        if (!Funclib::ehDigito(linha[i]))
            return -1;
        valor = valor * 10 + (linha[i] - '0');
    }
    return valor;
}

// Header layout by offset: prefix digit at 0, book at 2-3, chapter at 5-7, verse at 9-11. The
// characters at 1, 4, 8 and 12 are never checked.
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
    // The book must be 0-65 because it indexes the per-book arrays. Chapter and verse have three
    // digits, at most 999, so they fit the int16 fields and never spill into the neighbouring slot
    // of the key.
    return v.prefixo >= 0 && v.livro >= 0 && v.livro < ListaVersiculos::livros && v.capitulo >= 0 &&
           v.versiculo >= 0;
}

std::string_view textoDaLinha(std::string_view linha) {
    // lerTexto for a block takes the text's offset from this view's data pointer, measured from
    // the block's start.
    return texto1252::aparar(linha.substr(larguraDoCabecalho));
}

std::string tituloDoCampo(std::string_view texto, int indice) {
    std::string titulo(texto1252::aparar(Funclib::campo(texto, indice, ';')));
    // A field holding only "@" stands for no title.
    return titulo == "@" ? std::string() : titulo;
}

bool livroValido(int livro) {
    return livro >= 0 && livro < ListaVersiculos::livros;
}

Versiculo versiculoDeErro(std::string texto) {
    Versiculo v;
    // Error messages come back as a verse numbered 0 everywhere, with the message as its text.
    v.prefixo = v.livro = v.capitulo = v.versiculo = 0;
    v.texto = std::move(texto);
    return v;
}

} // namespace

ListaVersiculos::ListaVersiculos() : dados_(std::make_shared<Dados>()) {
    // indexar fills the per-book arrays even for an empty table, so the counts answer at once.
    indexar();
}

ListaVersiculos::Dados& ListaVersiculos::mudar() {
    // Copies share dados_, so a use count above one means another ListaVersiculos sees this Dados;
    // it is duplicated before being changed. A sole owner changes it in place.
    if (dados_.use_count() > 1)
        dados_ = std::make_shared<Dados>(*dados_);
    return *dados_;
}

template <typename Fonte, typename Guardar>
bool ListaVersiculos::lerLinhas(Fonte proxima, Guardar guardar) {
    // limpar gives a fresh Dados, so nothing from an earlier load survives, and the mudar below
    // never has to copy.
    limpar();
    Dados& d = mudar();
    // Reserving the whole capacity up front keeps the table in one allocation while it fills.
    d.tabela.reserve(capacidade);
    for (std::string_view linha; proxima(linha);) {
        Cabecalho c{};
        // Checked before each push: a line beyond 31200, like a line with a broken header, fails
        // the whole load and leaves the table empty.
        if (d.tabela.size() == static_cast<std::size_t>(capacidade) || !lerCabecalho(linha, c)) {
            limpar();
            return false;
        }
        const std::string_view texto = textoDaLinha(linha);
        // Titles start unset (-1). The narrowing casts hold because lerCabecalho keeps the book to
        // 0-65, the prefix to one digit, and chapter and verse to three digits.
        d.tabela.push_back(
            Entrada{guardar(texto), static_cast<std::uint32_t>(texto.size()), -1,
                    static_cast<std::int16_t>(c.capitulo), static_cast<std::int16_t>(c.versiculo),
                    static_cast<std::int8_t>(c.prefixo), static_cast<std::int8_t>(c.livro)});
    }
    d.quantidade = static_cast<int>(d.tabela.size());
    // The indexes are rebuilt only after a load that succeeds; the failure paths rebuild them
    // through limpar.
    indexar();
    return true;
}

bool ListaVersiculos::lerTexto(std::span<const std::string_view> linhas) {
    std::size_t total = 0;
    for (const auto& l : linhas)
        total += l.size();
    // Entrada stores offsets and sizes as uint32, so text totalling more than UINT32_MAX could not
    // be addressed.
    if (total > UINT32_MAX) {
        limpar();
        return false;
    }
    // The texts are appended one after another to a single new string, and each text's offset is
    // the string's length just before its append.
    auto textos = std::make_shared<std::string>();
    textos->reserve(total);
    std::size_t i = 0;
    const auto proxima = [&](std::string_view& linha) {
        if (i == linhas.size())
            return false;
        linha = linhas[i++];
        return true;
    };
    const bool lido = lerLinhas(proxima, [&textos](std::string_view texto) {
        const auto inicio = static_cast<std::uint32_t>(textos->size());
        textos->append(texto);
        return inicio;
    });
    if (lido) {
        // The view points into the heap string, and donoDosTextos keeps that string alive for as
        // long as the Dados lives.
        dados_->textos = *textos;
        dados_->donoDosTextos = std::move(textos);
    }
    return lido;
}

bool ListaVersiculos::lerTexto(std::shared_ptr<const BlocoDeBytes> bloco,
                               Funclib::LeitorDeLinhas linhas) {
    // The texts stay in the block and are not copied; an offset is the distance of the text's
    // first character from the block's start.
    const std::string_view base = bloco->texto();
    if (base.size() > UINT32_MAX) {
        limpar();
        return false;
    }
    const bool lido =
        lerLinhas([&linhas](std::string_view& linha) { return linhas.proxima(linha); },
                  [base](std::string_view texto) {
                      return static_cast<std::uint32_t>(texto.data() - base.data());
                  });
    if (lido) {
        dados_->textos = base;
        dados_->donoDosTextos = std::move(bloco);
    }
    return lido;
}

void ListaVersiculos::aplicarTitulos(std::span<const std::string_view> linhas) {
    Dados& d = mudar();
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        Cabecalho alvo{};
        if (!lerCabecalho(linhas[i], alvo))
            continue;
        const std::string_view texto = textoDaLinha(linhas[i]);
        const Titulos titulos{tituloDoCampo(texto, 0), tituloDoCampo(texto, 1),
                              tituloDoCampo(texto, 2)};
        // All three fields empty clears the verse's titles; otherwise existing titles are
        // overwritten in place, or new ones are appended to d.titulos.
        const bool temTitulo = !titulos[0].empty() || !titulos[1].empty() || !titulos[2].empty();
        const Chave k = chave(alvo.livro, alvo.capitulo, alvo.versiculo);
        // Indexes are never negative, so pairing the key with 0 finds the first entry of that key.
        // Several entries can share a key, and only those whose prefix digit matches the line are
        // changed.
        auto it = std::lower_bound(d.indice.begin(), d.indice.end(), std::pair{k, 0});
        for (; it != d.indice.end() && it->first == k; ++it) {
            Entrada& e = d.tabela[static_cast<std::size_t>(it->second)];
            if (e.prefixo != alvo.prefixo)
                continue;
            if (!temTitulo) {
                e.titulos = -1;
            } else if (e.titulos >= 0) {
                d.titulos[static_cast<std::size_t>(e.titulos)] = titulos;
            } else {
                e.titulos = static_cast<std::int32_t>(d.titulos.size());
                d.titulos.push_back(titulos);
            }
        }
    }
}

void ListaVersiculos::limpar() {
    // A new Dados is assigned rather than the old one cleared, so copies still sharing the old one
    // keep it.
    dados_ = std::make_shared<Dados>();
    indexar();
}

ListaVersiculos::Chave ListaVersiculos::chave(int livro, int capitulo, int versiculo) {
    // Book 1, chapter 3, verse 16 gives (1*1000 + 3)*1000 + 16 = 1003016. Keys sort in book,
    // chapter, verse order.
    return (static_cast<Chave>(livro) * 1000 + capitulo) * 1000 + versiculo;
}

void ListaVersiculos::indexar() {
    Dados& d = mudar();
    d.indice.clear();
    d.indice.reserve(static_cast<std::size_t>(d.quantidade));
    // A book with no verses reports one chapter. Otherwise the count is its highest chapter number
    // + 1.
    d.capitulos.fill(1);
    // Books after the last one present keep quantidade, the position just past the table.
    d.primeiro.fill(d.quantidade);
    d.consecutivos.fill(0);
    for (auto& v : d.versiculosPorCapitulo)
        v.clear();
    int proximoSemPrimeiro = 0;
    std::array<int, livros> primeiroProprio;
    primeiroProprio.fill(-1);
    for (int i = 0; i < d.quantidade; ++i) {
        const Entrada& v = entrada(i);
        d.indice.emplace_back(chave(v.livro, v.capitulo, v.versiculo), i);
        d.capitulos[v.livro] = std::max(d.capitulos[v.livro], v.capitulo + 1);
        auto& porCapitulo = d.versiculosPorCapitulo[v.livro];
        if (porCapitulo.size() <= static_cast<std::size_t>(v.capitulo))
            porCapitulo.resize(static_cast<std::size_t>(v.capitulo) + 1, 1);
        porCapitulo[v.capitulo] = std::max(porCapitulo[v.capitulo], v.versiculo + 1);
        if (primeiroProprio[v.livro] < 0)
            primeiroProprio[v.livro] = i;
        // Every book up to this one that still lacks a start gets i, so a missing book starts
        // where the next present book does. Example: book 0 at indexes 0-9 and book 2 from 10 give
        // primeiro[1] = primeiro[2] = 10.
        while (proximoSemPrimeiro <= v.livro)
            d.primeiro[proximoSemPrimeiro++] = i;
    }
    // A translation file lists its verses in order, so the sort is rarely needed.
    if (!std::is_sorted(d.indice.begin(), d.indice.end()))
        std::sort(d.indice.begin(), d.indice.end());
    // Consecutive verses of each book, counted from its first verse.
    for (int livro = 0; livro < livros; ++livro)
        for (int i = primeiroProprio[livro];
             i >= 0 && i < d.quantidade && entrada(i).livro == livro; ++i)
            ++d.consecutivos[livro];
}

int ListaVersiculos::primeiroIndice(int livro, int capitulo, int versiculo) const {
    const Chave k = chave(livro, capitulo, versiculo);
    // For a key held by several entries, this gives the lowest table index.
    auto it = std::lower_bound(dados_->indice.begin(), dados_->indice.end(), std::pair{k, 0});
    return it != dados_->indice.end() && it->first == k ? it->second : -1;
}

std::string_view ListaVersiculos::textoEm(int indice) const {
    const Entrada& e = entrada(indice);
    return dados_->textos.substr(e.inicio, e.tamanho);
}

std::string_view ListaVersiculos::tituloEm(int indice, int titulo) const {
    const Entrada& e = entrada(indice);
    // A verse without titles, or a title number outside 0-2, gives an empty view.
    if (e.titulos < 0 || titulo < 0 || titulo > 2)
        return {};
    return dados_->titulos[static_cast<std::size_t>(e.titulos)][static_cast<std::size_t>(titulo)];
}

Versiculo ListaVersiculos::versiculoNaPosicao(int indice) const {
    // An index outside the table gives a default-constructed Versiculo instead of reading past the
    // end.
    if (indice < 0 || indice >= dados_->quantidade)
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
    // An unknown book answers one chapter, the same as a book with no verses.
    return livroValido(livro) ? dados_->capitulos[livro] : 1;
}

int ListaVersiculos::versiculosDoCapitulo(int livro, int capitulo) const {
    if (!livroValido(livro) || capitulo < 0)
        return 1;
    const auto& porCapitulo = dados_->versiculosPorCapitulo[livro];
    return static_cast<std::size_t>(capitulo) < porCapitulo.size() ? porCapitulo[capitulo] : 1;
}

int ListaVersiculos::primeiroDoLivro(int livro) const {
    // Book 0 and any negative book start at 0; books past the last give quantidade.
    if (livro <= 0)
        return 0;
    return livro < livros ? dados_->primeiro[livro] : dados_->quantidade;
}

int ListaVersiculos::versiculosDoLivro(int livro) const {
    return livroValido(livro) ? dados_->consecutivos[livro] : 0;
}

std::string ListaVersiculos::nomeDoLivro(int livro) const {
    // With no name list, or for a book past its end, the error texts get an empty name.
    if (!listaDeNomes || livro < 0 || static_cast<std::size_t>(livro) >= listaDeNomes->size())
        return {};
    return (*listaDeNomes)[static_cast<std::size_t>(livro)];
}

Versiculo ListaVersiculos::procurarVersiculo(int livro, int capitulo, int versiculo) const {
    // An empty table answers a default Versiculo, not an error text.
    if (dados_->quantidade == 0)
        return {};
    if (!livroValido(livro))
        return versiculoDeErro(textosDeErro::livroInvalido());
    // The book is checked first, then the chapter, then the verse, so the message names the first
    // number out of range. A number within range can still be missing when the numbering has gaps,
    // and primeiroIndice catches that below.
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

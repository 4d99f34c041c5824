#pragma once

#include "engine/bloco_de_bytes.h"
#include "engine/funclib.h"
#include "engine/versiculo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The verse table of a translation, in file order (canonical order). The table has
// room for 31200 verses, reserved in one piece when it is filled; verse texts live in
// one shared, immutable block. Copies share the whole table until one of them is
// changed, so they are cheap and stay identical. Every count and lookup answers as a
// scan from the start of the table would, from indexes built once per load.
class ListaVersiculos {
public:
    static constexpr int capacidade = 31200;
    static constexpr int livros = 66;

    ListaVersiculos();

    // Parses verse lines into the table. False when a line breaks the verse grammar or
    // there are more lines than the table holds; the table is then left empty.
    bool lerTexto(std::span<const std::string_view> linhas);
    // The same for the lines that `linhas` gives, which lie inside `bloco`: their texts
    // are not copied, the table keeps the block instead.
    bool lerTexto(std::shared_ptr<const BlocoDeBytes> bloco, Funclib::LeitorDeLinhas linhas);
    // Applies the lines of a titles file (the first line is a header).
    void aplicarTitulos(std::span<const std::string_view> linhas);

    int quantidade() const { return dados_->quantidade; }
    Versiculo versiculoNaPosicao(int indice) const;
    Versiculo procurarVersiculo(int livro, int capitulo, int versiculo) const;
    int capitulosDoLivro(int livro) const;
    int versiculosDoCapitulo(int livro, int capitulo) const;
    int primeiroDoLivro(int livro) const;
    int versiculosDoLivro(int livro) const;
    ListaVersiculos copiar() const { return *this; }

    // Fast reads of the verse at a table index, for code that walks the whole table;
    // the caller keeps 0 <= indice < quantidade().
    int livroEm(int indice) const { return entrada(indice).livro; }
    int capituloEm(int indice) const { return entrada(indice).capitulo; }
    int versiculoEm(int indice) const { return entrada(indice).versiculo; }
    std::string_view textoEm(int indice) const;
    // Title 0, 1 or 2 of the verse; empty when it has none.
    std::string_view tituloEm(int indice, int titulo) const;

    // The book names used by error texts; not owned.
    const Funclib::ListaDeLinhas* listaDeNomes = nullptr;

private:
    struct Entrada {
        std::uint32_t inicio = 0;
        std::uint32_t tamanho = 0;
        std::int32_t titulos = -1;
        std::int16_t capitulo = -1;
        std::int16_t versiculo = -1;
        std::int8_t prefixo = -1;
        std::int8_t livro = -1;
    };
    using Titulos = std::array<std::string, 3>;
    using Chave = std::int64_t;

    // What a load builds; copies of the table share it until one of them changes it.
    struct Dados {
        int quantidade = 0;
        std::vector<Entrada> tabela;
        // The verse texts: a view of a block kept alive by its owner.
        std::shared_ptr<const void> donoDosTextos;
        std::string_view textos;
        std::vector<Titulos> titulos;
        // (key, index) sorted by key, then index: every verse with given numbers.
        std::vector<std::pair<Chave, int>> indice;
        std::array<int, livros> capitulos{};
        std::array<int, livros> primeiro{};
        std::array<int, livros> consecutivos{};
        // Highest verse number + 1 of each chapter of each book.
        std::array<std::vector<int>, livros> versiculosPorCapitulo;
    };

    const Entrada& entrada(int indice) const {
        return dados_->tabela[static_cast<std::size_t>(indice)];
    }
    // The table's own data, unshared first when a copy shares it.
    Dados& mudar();
    static Chave chave(int livro, int capitulo, int versiculo);
    void limpar();
    // Parses the lines proxima(linha) gives; guardar(texto) gives where the text starts
    // in the block of texts.
    template <typename Fonte, typename Guardar> bool lerLinhas(Fonte proxima, Guardar guardar);
    void indexar();
    int primeiroIndice(int livro, int capitulo, int versiculo) const;
    std::string nomeDoLivro(int livro) const;

    std::shared_ptr<Dados> dados_;
};

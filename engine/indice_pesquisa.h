#pragma once

#include "engine/bloco_de_bytes.h"
#include "engine/busca_de_texto.h"
#include "engine/lista_versiculos.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

// The searchable forms of a verse table, so that a search is one pass over contiguous
// bytes instead of a conversion of every verse on every request. Each form joins the
// verse texts in one block, every text preceded by one space and followed by a line
// feed; the first and third titles of the verses form a second block the same way.
// Matches are checked against the boundaries of the texts, so none runs from one text
// into the next.
//
// Each form is built once, when a search first needs it or when preparar() reaches it,
// whichever comes first; a search that needs a form being built waits for that form
// alone. Any thread may build and search: the index keeps its own copy of the table,
// and a built form never changes.
class IndicePesquisa {
public:
    enum Forma {
        // Not kept: read in the lower-cased form, each match then checked against the texts
        // themselves, which saves a copy of the whole text.
        original,
        minusculas,
        // folded with Funclib::semAcentos, then lower-cased
        semAcentos,
    };

    // What to look for and where a match counts.
    struct Agulha {
        std::string_view texto;
        // The space put before each text may begin a match (the whole-word and
        // flexible searches look in " " + text; the exact ones in the text alone).
        bool comEspacoInicial = false;
        // The byte after the match must end a word: space, comma, semicolon, closing
        // parenthesis or full stop.
        bool terminaPalavra = false;
    };

    static constexpr int formas = 3;

    explicit IndicePesquisa(const ListaVersiculos& lista);

    // Builds every form it keeps that is not built yet.
    void preparar() const;

    // Sets marcas[v - de] for every verse v of [de, ate) whose text, or with comTitulos
    // whose first or third title, holds a match. An empty needle is never found.
    void marcar(Forma forma, bool comTitulos, const Agulha& agulha, int de, int ate,
                std::vector<char>& marcas) const;
    // Whether the text of one verse, or with comTitulos its first or third title, holds
    // a match.
    bool contem(Forma forma, bool comTitulos, const Agulha& agulha, int versiculo) const;

private:
    // Where the texts of one block lie; the same in every form.
    struct Disposicao {
        // Where each text begins (at its leading space), then the end of the block.
        std::vector<std::uint32_t> inicios{0};
        // The verse of each text, ascending.
        std::vector<int> donos;

        // The texts of the verses in [de, ate), as a range of text numbers.
        std::pair<std::size_t, std::size_t> textosDe(int de, int ate) const;
        // The text number that holds a byte of the block.
        std::size_t textoNaPosicao(std::size_t posicao) const;
    };

    // For a search of the original form, read in the lower-cased one: the needle as the
    // texts themselves must hold it. Empty: every match of the form counts.
    struct Conferencia {
        const IndicePesquisa* indice = nullptr;
        bool titulos = false;
        std::string_view original;

        // Whether the texts hold `original` at byte p of text t of the block.
        bool confere(const Disposicao& disposicao, std::size_t t, std::size_t p) const;
    };

    // One form of one block: its bytes and how often each byte occurs in them.
    struct Texto {
        // Shared between two forms that are the same.
        std::shared_ptr<const BlocoDeBytes> bytes;
        BuscaDeTexto::Frequencias frequencias{};

        std::string_view texto() const { return bytes->texto(); }
        // The first match that begins at or after byte desde and ends before byte fim.
        std::size_t proxima(const Disposicao& disposicao, const Agulha& agulha,
                            const Conferencia& conferencia, const BuscaDeTexto& busca,
                            std::size_t desde, std::size_t fim) const;
        void marcar(const Disposicao& disposicao, const Agulha& agulha,
                    const Conferencia& conferencia, int de, int ate,
                    std::vector<char>& marcas) const;
        bool contem(const Disposicao& disposicao, const Agulha& agulha,
                    const Conferencia& conferencia, int versiculo) const;
    };

    struct FormaPronta {
        std::once_flag feita;
        Texto versos;
        Texto titulos;
    };

    // The block of the verse texts and the block of the titles, read from the table.
    void dispor() const;
    const FormaPronta& forma(Forma forma) const;
    // Whether some verse text or title folds to other bytes than it lower-cases to.
    bool dobrarMudaAlemDasMinusculas() const;
    void construir(Forma forma, FormaPronta& destino) const;
    // Verse text or title number t of a block.
    std::string_view textoProprio(bool titulos, std::size_t t) const;

    ListaVersiculos lista_;
    mutable std::once_flag disposta_;
    mutable Disposicao versos_;
    mutable Disposicao titulos_;
    // Which title of its verse each text of the titles block is: 0 or 2.
    mutable std::vector<std::int8_t> tituloDoTexto_;
    mutable std::array<FormaPronta, formas> formas_;
};

/*
 * Builds one page of two columns from the verse table. `Montagem` walks table entries from the
 * page's start and appends running-header, book-title, chapter-heading, title and verse lines to a
 * column. It keeps the CR LF-joined length as it goes and records the offsets in the column's
 * arrays. `montarPagina` clears the page and fills columns 0 and 1 with one `Montagem`, so the
 * right column starts where the left stopped. `primeiroVersiculo` later parses the left column's
 * first reference line.
 */
#include "engine/pagina_biblica.h"

#include "engine/texto_1252.h"

#include <algorithm>

namespace {

constexpr int livroDosSalmos = 18;
// From Malachi 4 on a column takes 15 places, so that the Old Testament ends on page 1051.
constexpr int colunaDeMalaquias = 15;
// Chapter indexes 0 to 2 of Malachi keep the usual 11 places; from index 3 on, the wider limit
// applies.
constexpr int ultimoCapituloCurto = 2;
constexpr const char* recuoDaColunaDireita = "                  "; // eighteen spaces

std::string entradaOuZero(const Funclib::ListaDeLinhas* lista, int indice) {
    // A null list or an index outside it yields "0" instead of failing.
    if (!lista || indice < 0 || static_cast<std::size_t>(indice) >= lista->size())
        return "0";
    return (*lista)[static_cast<std::size_t>(indice)];
}

const std::string& cabecalhoDeCapitulo(int livro) {
    static const std::string salmo = "  SALMO  ";
    static const std::string capitulo = texto1252::deUtf8("CAPÍTULO ");
    // Book 18 gets the padded psalm heading; every other book gets the chapter word.
    return livro == livroDosSalmos ? salmo : capitulo;
}

} // namespace

// Fills one page: the columns' lines with their CR LF-joined length kept alongside.
class TPaginaBiblica::Montagem {
public:
    Montagem(const TPaginaBiblica& modelo, int pagina)
        : modelo_(modelo), lista_(*modelo.lista), pagina_(pagina),
          posicao_(inicioDaPagina(pagina, lista_.quantidade())) {}

    void encherColuna(st_coluna& coluna, int indiceDaColuna) {
        coluna_ = &coluna;
        comprimento_ = 0;
        limite_ = versiculosPorColuna;
        // `lugar` counts table entries, not lines. `limite_` can rise to 15 partway through when a
        // late Malachi entry is placed, and it is reset for each column. The loop also stops at
        // the table's end.
        for (int lugar = 0; lugar < limite_ && posicao_ < lista_.quantidade(); ++lugar, ++posicao_)
            colocar(indiceDaColuna, lugar == 0);
    }

private:
    // Adds one line and gives its start offset.
    int adicionar(std::string linha) {
        const int inicio = comprimento_;
        // Lines "A" and "BC" get starts 0 and 3 and leave a length of 7, each line counted with
        // its CR LF.
        comprimento_ += static_cast<int>(linha.size()) + 2;
        coluna_->linhas.push_back(std::move(linha));
        return inicio;
    }

    void colocar(int indiceDaColuna, bool primeiroLugar) {
        const int livro = lista_.livroEm(posicao_);
        const int capitulo = lista_.capituloEm(posicao_);
        const int versiculo = lista_.versiculoEm(posicao_);
        coluna_->livro = livro;
        coluna_->capitulo = capitulo;
        if (primeiroLugar)
            adicionarCabecalhoCorrente(indiceDaColuna, livro, capitulo);
        // On page 1051, Matthew entries still use up places and set the column's book and chapter
        // (and the header, when first), but add no text or reference.
        if (pagina_ == ultimaPaginaDoAntigoTestamento && livro == livroDeMateus)
            return;
        if (capitulo == 0 && versiculo == 0)
            adicionarTituloDoLivro(livro);
        if (livro == livroDeMalaquias) {
            // Likewise, Malachi entries on page 1052 use up places and add no text.
            if (pagina_ == primeiraPaginaDoNovoTestamento)
                return;
            // Raises the limit for the rest of this column only.
            if (capitulo > ultimoCapituloCurto)
                limite_ = colunaDeMalaquias;
        }
        if (versiculo == 0)
            adicionarCabecalhoDeCapitulo(livro, capitulo);
        adicionarTitulos();
        adicionarVersiculo(versiculo);
        // Numbers from 0, e.g. "38 3 0" for the first verse of chapter index 3 of book 38.
        coluna_->referencias.push_back(std::to_string(livro) + " " + std::to_string(capitulo) +
                                       " " + std::to_string(versiculo));
    }

    void adicionarCabecalhoCorrente(int indiceDaColuna, int livro, int capitulo) {
        // Page 1052 is always headed as Matthew 1, even when its first entries are Malachi.
        if (pagina_ == primeiraPaginaDoNovoTestamento) {
            livro = livroDeMateus;
            capitulo = 0;
        }
        // The right column's header is indented.
        std::string linha = indiceDaColuna == 1 ? recuoDaColunaDireita : "";
        linha += texto1252::maiusculas(entradaOuZero(modelo_.nomes, livro));
        linha += " " + std::to_string(capitulo + 1);
        adicionar(std::move(linha));
    }

    void adicionarTituloDoLivro(int livro) {
        coluna_->inicioTituloLivro =
            adicionar(entradaOuZero(modelo_.titulosDosLivros, livro) + "\n");
        coluna_->tamanhoTituloLivro = comprimento_ - coluna_->inicioTituloLivro;
    }

    void adicionarCabecalhoDeCapitulo(int livro, int capitulo) {
        // Chapter index 0 of book 18 gives the psalm heading followed by "1".
        const int inicio = adicionar(cabecalhoDeCapitulo(livro) + std::to_string(capitulo + 1));
        // More headings than the record holds stay in the text, unrecorded.
        if (coluna_->qtdCapitulos < static_cast<int>(coluna_->inicioCapitulo.size()))
            coluna_->inicioCapitulo[static_cast<std::size_t>(coluna_->qtdCapitulos++)] = inicio;
    }

    void adicionarTitulos() {
        std::array<std::pair<int, int>, 3> partes{}; // start offset and length
        bool temTitulo = false;
        for (std::size_t parte = 0; parte < partes.size(); ++parte) {
            const std::string_view titulo = lista_.tituloEm(posicao_, static_cast<int>(parte));
            if (titulo.empty())
                continue;
            temTitulo = true;
            // Empty slots keep 0 and 0, so a verse with only a second title fills only inicio2 and
            // tamanho2; lengths exclude the CR LF.
            partes[parte] = {adicionar(std::string(titulo)), static_cast<int>(titulo.size())};
        }
        // An entry is recorded only for verses with at least one title, and only up to 100 per
        // column.
        if (!temTitulo || coluna_->qtdTitulos >= static_cast<int>(coluna_->titulos.size()))
            return;
        coluna_->titulos[static_cast<std::size_t>(coluna_->qtdTitulos++)] =
            st_titulo{partes[0].first,  partes[0].second, partes[1].first,
                      partes[1].second, partes[2].first,  partes[2].second};
    }

    void adicionarVersiculo(int versiculo) {
        const int inicio =
            adicionar(std::to_string(versiculo + 1) + "  " + std::string(lista_.textoEm(posicao_)));
        // Columns hold at most 15 verses, within the 20 offsets recorded.
        const auto i = static_cast<std::size_t>(coluna_->qtdVersiculos++);
        // Verse index 0 with text "Ab" makes the line "1  Ab": start 0, end 7 (past its CR LF).
        coluna_->inicioVersiculo[i] = inicio;
        coluna_->fimVersiculo[i] = comprimento_;
    }

    const TPaginaBiblica& modelo_;
    const ListaVersiculos& lista_;
    const int pagina_;
    int posicao_;
    st_coluna* coluna_ = nullptr;
    int comprimento_ = 0;
    int limite_ = versiculosPorColuna;
};

int TPaginaBiblica::inicioDaPagina(int p, int quantidade) {
    const int inicio = p * versiculosPorPagina;
    // With 30000 entries, page 2 starts at 44. Past the end, the start falls back to the last 22
    // entries, or to 0 when the table holds fewer than 22.
    return inicio < quantidade ? inicio : std::max(0, quantidade - versiculosPorPagina);
}

void TPaginaBiblica::montarPagina(int p) {
    // An out-of-range page changes nothing; a null list leaves the page cleared.
    if (p < 0 || p > ultimaPagina)
        return;
    pagina = st_pagina{};
    if (!lista)
        return;
    Montagem montagem(*this, p);
    for (int c = 0; c < 2; ++c)
        montagem.encherColuna(pagina.coluna[static_cast<std::size_t>(c)], c);
}

std::optional<TPaginaBiblica::Referencia> TPaginaBiblica::primeiroVersiculo() const {
    const auto& referencias = pagina.coluna[0].referencias;
    if (referencias.empty())
        return std::nullopt;
    const std::string& linha = referencias.front();
    // A missing or non-numeric field reads as -1.
    const auto numero = [&linha](int i) {
        return Funclib::lerInteiro(Funclib::campo(linha, i, ' ')).value_or(-1);
    };
    return Referencia{numero(0), numero(1), numero(2)};
}

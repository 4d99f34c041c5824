/*
 * Keeps a book list and four chapter and verse lists of a passage consistent. Each choice the
 * reader makes in a list runs one handler, which reads the four current indices and the two verse
 * counts into a Trecho, lets a passage rule adjust it, and writes the result back with signals
 * blocked. A book change refills both chapter lists and then runs both chapter changes, so the
 * verse lists always follow the chapters now chosen.
 */
#include "reading/listas_de_trecho.h"

#include "engine/biblia.h"
#include "engine/regras_de_impressao.h"

#include <QComboBox>
#include <QSignalBlocker>

using regrasDeImpressao::Trecho;

// Earlier items are dropped. A quantity of zero or less leaves the list empty; otherwise item i
// holds the text of i + 1.
void numerar(QComboBox* lista, int quantidade) {
    lista->clear();
    for (int i = 1; i <= quantidade; ++i)
        lista->addItem(QString::number(i));
}

ListasDeTrecho::ListasDeTrecho(const Biblia& biblia, QComboBox* livro, QComboBox* capDe,
                               QComboBox* versDe, QComboBox* capAte, QComboBox* versAte,
                               QObject* pai)
    : QObject(pai), biblia_(biblia), livro_(livro), capDe_(capDe), versDe_(versDe), capAte_(capAte),
      versAte_(versAte) {
    // Only activated is connected, which Qt emits on the reader's choice and not on
    // setCurrentIndex, so the programmatic changes below never re-enter these handlers.
    connect(livro_, &QComboBox::activated, this, &ListasDeTrecho::livroAlterado);
    connect(capDe_, &QComboBox::activated, this, &ListasDeTrecho::capituloDeAlterado);
    connect(capAte_, &QComboBox::activated, this, &ListasDeTrecho::capituloAteAlterado);
    connect(versDe_, &QComboBox::activated, this, &ListasDeTrecho::versiculoDeAlterado);
    connect(versAte_, &QComboBox::activated, this, &ListasDeTrecho::versiculoAteAlterado);
}

template <typename Regra> void ListasDeTrecho::aplicar(Regra regra) {
    Trecho t{capDe_->currentIndex(),   versDe_->currentIndex(), capAte_->currentIndex(),
             versAte_->currentIndex(), versDe_->count(),        versAte_->count()};
    regra(t);
    // The blockers keep the refills and index changes from signalling any other listener of the
    // four lists.
    const QSignalBlocker b1(capDe_), b2(versDe_), b3(capAte_), b4(versAte_);
    // A verse list is refilled only when the rule changed its count, so an unchanged list keeps
    // its items.
    if (versDe_->count() != t.qtdVersDe)
        numerar(versDe_, t.qtdVersDe);
    if (versAte_->count() != t.qtdVersAte)
        numerar(versAte_, t.qtdVersAte);
    capDe_->setCurrentIndex(t.capDe);
    versDe_->setCurrentIndex(t.versDe);
    capAte_->setCurrentIndex(t.capAte);
    versAte_->setCurrentIndex(t.versAte);
}

void ListasDeTrecho::livroAlterado() {
    // With no book selected (index -1), the chapters of the first book are used.
    const int livro = std::max(livro_->currentIndex(), 0);
    for (QComboBox* lista : {capDe_, capAte_}) {
        const QSignalBlocker bloqueio(lista);
        numerar(lista, biblia_.qtdCapitulos(livro));
        lista->setCurrentIndex(0);
    }
    // Both chapter changes run after the refill, so each verse list is sized for the first chapter
    // of the new book.
    capituloDeAlterado();
    capituloAteAlterado();
}

bool ListasDeTrecho::escolherPrimeiroLivro() {
    // There is nothing to pick when a book is already selected or the list is empty.
    if (livro_->currentIndex() >= 0 || livro_->count() == 0)
        return false;
    const QSignalBlocker bloqueio(livro_);
    livro_->setCurrentIndex(0);
    return true;
}

void ListasDeTrecho::voltarAoInicio() {
    for (QComboBox* lista : {capDe_, versDe_, capAte_, versAte_}) {
        const QSignalBlocker bloqueio(lista);
        lista->setCurrentIndex(0);
    }
    // The chapter changes resize the verse lists for the first chapters now selected.
    capituloDeAlterado();
    capituloAteAlterado();
}

void ListasDeTrecho::capituloDeAlterado() {
    const int livro = std::max(livro_->currentIndex(), 0);
    aplicar([&](Trecho& t) {
        // The rule reaches the verse count of any chapter of the chosen book through this lambda.
        regrasDeImpressao::aoMudarCapituloDe(
            t, [&](int capitulo) { return biblia_.qtdVersiculos(livro, capitulo); });
    });
}

void ListasDeTrecho::capituloAteAlterado() {
    const int livro = std::max(livro_->currentIndex(), 0);
    aplicar([&](Trecho& t) {
        regrasDeImpressao::aoMudarCapituloAte(
            t, [&](int capitulo) { return biblia_.qtdVersiculos(livro, capitulo); });
    });
}

void ListasDeTrecho::versiculoDeAlterado() {
    aplicar(&regrasDeImpressao::aoMudarVersiculoDe);
}

void ListasDeTrecho::versiculoAteAlterado() {
    aplicar(&regrasDeImpressao::aoMudarVersiculoAte);
}

// The book list is left as it is; only the four passage lists follow sim.
void ListasDeTrecho::habilitar(bool sim) {
    for (QComboBox* lista : {capDe_, versDe_, capAte_, versAte_})
        lista->setEnabled(sim);
}

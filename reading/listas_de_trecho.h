#pragma once

#include <QObject>

class Biblia;
class QComboBox;

// Fills a chapter or verse list with "1" to "quantidade".
void numerar(QComboBox* lista, int quantidade);

// The book list and the four chapter and verse lists of a passage, kept consistent by the
// passage rules; the print panel and the export panel each hold one.
class ListasDeTrecho : public QObject {
    Q_OBJECT

public:
    ListasDeTrecho(const Biblia& biblia, QComboBox* livro, QComboBox* capDe, QComboBox* versDe,
                   QComboBox* capAte, QComboBox* versAte, QObject* pai);

    // Refills both chapter lists for the chosen book, selects the first chapters and runs
    // both chapter changes.
    void livroAlterado();
    void capituloDeAlterado();
    void capituloAteAlterado();
    void versiculoDeAlterado();
    void versiculoAteAlterado();
    void habilitar(bool sim);
    // Selects the first book when none is selected; true when it did, and the caller then
    // runs its own book change.
    bool escolherPrimeiroLivro();
    // Puts the passage back at its start: the first chapter and verse at both ends.
    void voltarAoInicio();

private:
    template <typename Regra> void aplicar(Regra regra);

    const Biblia& biblia_;
    QComboBox* livro_;
    QComboBox* capDe_;
    QComboBox* versDe_;
    QComboBox* capAte_;
    QComboBox* versAte_;
};

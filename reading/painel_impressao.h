#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;
class LivroDosPaineis;
class ListasDeTrecho;
class TLinguagemInterface;

// The print panel of the index page (a whole book, a chapter, part of a chapter or a
// passage), and the printing of the book's columns as shown.
class PainelImpressao : public QGroupBox {
    Q_OBJECT

public:
    explicit PainelImpressao(LivroDosPaineis& livro);

    // Its book list receives every book.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // The index page is shown: a book is chosen and the passage starts at its beginning.
    void aoMostrarOIndice();
    // Copies the column to the clipboard and prints it at once in the text font and colour.
    void imprimirColuna(QTextEdit* coluna);

private:
    void cb_livro_a_imprimirChange();
    void radio_trechoClick();
    void cb_capitulo_imprimir_trecho_de_um_capituloChange();
    void bt_imprimir_especialClick();
    void dispor();

    QLabel* lb_imprimir;
    QComboBox* cb_livro_a_imprimir;
    QRadioButton* radio_livro_inteiro;
    QRadioButton* radio_imprimir_capitulo_inteiro;
    QComboBox* cb_imprimir_capitulo_inteiro;
    QRadioButton* radio_imprimir_trecho_de_um_capitulo;
    QLabel* lb_imprimir_cap;
    QComboBox* cb_capitulo_imprimir_trecho_de_um_capitulo;
    QLabel* lb_imprimir_cap_de;
    QComboBox* cb_vers_de_imprimir_trecho_de_um_capitulo;
    QLabel* lb_imprimir_cap_ate;
    QComboBox* cb_vers_ate_imprimir_trecho_de_um_capitulo;
    QRadioButton* radio_trecho;
    QLabel* lb_imprimir_de;
    QComboBox* cb_cap_de;
    QLabel* Label4;
    QComboBox* cb_vers_de;
    QLabel* lb_imprimir_ate;
    QComboBox* cb_cap_ate;
    QLabel* Label3;
    QComboBox* cb_vers_ate;
    QPushButton* bt_imprimir_especial;
    ListasDeTrecho* listas;

    LivroDosPaineis& livro_;
};

#pragma once

#include <QGroupBox>
#include <QString>
#include <string>

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class LivroDosPaineis;
class TLinguagemInterface;

// The open book's preferences panel (option 3 of the index): the text font, the page
// colour, the language choice and the owner's name with its font.
class TPainelPreferencias : public QGroupBox {
    Q_OBJECT

public:
    explicit TPainelPreferencias(LivroDosPaineis& livro);

    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // The owner-name font's family on the panel's label, which takes the given colour.
    void mostrarFonteDoDono(const QColor& cor);
    // The name typed on the owner page, in the panel's box.
    void mostrarNomeDoDono(const QString& nome);

private:
    void bt_definir_fonteClick();
    void bt_definir_cor_de_fundo_das_paginasClick();
    void bt_definir_idiomaClick();
    void bt_fonte_pertence_aClick();
    // Saves the name typed in the panel and says so.
    void bt_gravar_pretence_a1Click();

    QPushButton* bt_definir_fonte;
    QPushButton* bt_definir_cor_de_fundo_das_paginas;
    QPushButton* bt_definir_idioma;
    QLabel* label_mini_pertence_a;
    QLineEdit* ed_pertence_a1;
    QPushButton* bt_gravar_pretence_a1;
    QPushButton* bt_fonte_pertence_a;

    LivroDosPaineis& livro_;
};

#pragma once

#include <QGroupBox>
#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class Tfr_aberta;

// The open book's preferences panel (option 3 of the index): the text font, the page
// colour, the language choice and the owner's name with its font. It also carries out
// the owner page's save button and the zoom buttons, which change the same settings.
class TPainelPreferencias : public QGroupBox {
    Q_OBJECT

public:
    explicit TPainelPreferencias(Tfr_aberta& livro);

    void bt_definir_fonteClick();
    void bt_definir_cor_de_fundo_das_paginasClick();
    void bt_definir_idiomaClick();
    void bt_fonte_pertence_aClick();
    // Saves the name typed on the owner page.
    void bt_gravar_pertence_aClick();
    // Saves the name typed in the panel and says so.
    void bt_gravar_pretence_a1Click();
    // One point down (-1) or up (+1), between 5 and 20; a step puts the pen kit back on the
    // pointer, and a refused one changes nothing at all.
    void zoom(int passo);
    // The owner-name font on the owner page's label, and its name and colour on the panel's.
    void mostrarFonteDoDono();

    QPushButton* bt_definir_fonte;
    QPushButton* bt_definir_cor_de_fundo_das_paginas;
    QPushButton* bt_definir_idioma;
    QLabel* label_mini_pertence_a;
    QLineEdit* ed_pertence_a1;
    QPushButton* bt_gravar_pretence_a1;
    QPushButton* bt_fonte_pertence_a;

private:
    bool gravarNome(const std::string& nome);

    Tfr_aberta& livro_;
};

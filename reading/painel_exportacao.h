#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class LivroDosPaineis;
class ListasDeTrecho;
class TLinguagemInterface;

// The export panel of the index page: a whole book or a passage saved as a web page.
class PainelExportacao : public QGroupBox {
    Q_OBJECT

public:
    explicit PainelExportacao(LivroDosPaineis& livro);

    // Its book list receives every book.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // The installed fonts, sorted; refilled each time the export option is chosen.
    void preencherFontes();
    // The index page is shown: a book is chosen.
    void aoMostrarOIndice();

private:
    void radio_trecho_blb2htmlClick();
    void bt_exportar_para_htmlClick();
    void dispor();

    QLabel* lb_exp_html;
    QComboBox* cb_livro_a_exportar_para_html;
    QRadioButton* radio_livro_inteiro_blb2html;
    QRadioButton* radio_trecho_blb2html;
    QLabel* lb_exp_html_de;
    QComboBox* cb_cap_de_blb2html;
    QLabel* Label9;
    QComboBox* cb_vers_de_blb2html;
    QLabel* lb_exp_html_ate;
    QComboBox* cb_cap_ate_blb2html;
    QLabel* Label8;
    QComboBox* cb_vers_ate_blb2html;
    QLabel* lb_exp_html_fonte;
    QComboBox* FontName;
    QComboBox* cb_font_size;
    QLabel* lb_exp_html_cor_fundo;
    QComboBox* ed_cor_fundo;
    QPushButton* bt_exportar_para_html;
    ListasDeTrecho* listas;

    LivroDosPaineis& livro_;
};

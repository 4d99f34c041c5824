#pragma once

#include "engine/protocolo.h"

#include <QDialog>
#include <QString>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QToolButton;
class PainelBusca;
class TLinguagemInterface;
class Tfr_aberta;
struct Versiculo;

// The verse box: one search result with the occurrences of the search term marked. Its
// buttons only leave a request, which the desktop's timer takes with tomarPedido and
// carries out through atenderPedido.
class Tcaixa_1 : public QDialog {
    Q_OBJECT

public:
    explicit Tcaixa_1(QWidget* pai = nullptr);

    // The applier of the box, and its caption "KORIM v 6.7 Freeware".
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // The request a button left (nenhum when none), cleared as it is taken.
    protocolo::PedidoDaCaixa tomarPedido();
    // Fills the box with the hit the search panel left for it.
    void abrirOcorrencia(Tfr_aberta& aberta);
    // Carries out a request taken from the box.
    void atenderPedido(protocolo::PedidoDaCaixa p, Tfr_aberta& aberta);
    // Colours green, two points larger, every occurrence of the word (not of one letter).
    void marcar_ocorrencias(const std::string& palavra);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void bt_copiarClick();
    void bt_printClick();
    void bt_alinhar_menuClick();

    void criarBotoes();
    void criarMenu();
    // Lays the text and the button bar out; gives the width the bar needs.
    int dispor();
    void pedir(protocolo::PedidoDaCaixa p);
    // The verse of the grid's selected row.
    static Versiculo ocorrenciaSelecionada(const PainelBusca& busca);
    void mostrarTexto(const std::string& texto, const PainelBusca& busca);
    void marcarTermo(const PainelBusca& busca);
    void restaurarFormato();

    protocolo::PedidoDaCaixa pedido = protocolo::PedidoDaCaixa::nenhum;
    std::string endereco_busca_online;
    // The program's caption and the other hint of bt_alinhar_menu.
    QString legendaDoPrograma;
    QString dicaAlternativa;

    QTextEdit* re_versiculo;
    QLabel* Panel1;
    QFrame* gb_menu;
    QMenu* pop_re_versiculo;
    QPushButton* bt_vers_anterior;
    QPushButton* bt_prox_versiculo;
    QPushButton* bt_ver_capitulo;
    QPushButton* bt_Abrir_na_pagina;
    QPushButton* bt_copiar_porta_versiculo;
    QPushButton* bt_fundo;
    QPushButton* bt_fonte;
    QPushButton* bt_copiar;
    QPushButton* bt_print;
    QPushButton* bt_pesquisar_online;
    QToolButton* bt_alinhar_menu;
    QPushButton* bt_fechar;
    QAction* it_cor_do_fundo;
    QAction* it_fonte;
    QAction* it_copiar_versiculo;
    QAction* it_copiar_selecao;
    QAction* it_imprimir;
    QAction* it_pesquisar_online;

    bool barraEmCima_ = false;
    // Until the reader chooses the box's own font, stepping through the hits shows them in
    // the book's text font; a chosen one stays.
    bool fonteEscolhida_ = false;
};

#pragma once

#include "engine/estado_pagina.h"
#include "engine/funclib.h"
#include "platform/janelas.h"

#include <QDialog>
#include <random>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TLinguagemInterface;

// The tip of the day: one random tip of the language file at a time, and the switch
// that shows it at start-up. Created at start and kept for the whole run.
class TDicaDoDia : public QDialog {
    Q_OBJECT

public:
    // The tips are drawn with `sorteio` (tests make it predictable), or with a generator
    // of the window's own.
    explicit TDicaDoDia(Sorteio sorteio = {}, QWidget* pai = nullptr);

    // The captions and, from line 6 on, the tips of linguagem_dica_do_dia.bbl; the tips
    // held before are dropped.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // Ticks the start-up switch, as the start-up file says it is, without writing it.
    void marcarMostrarNaInicializacao();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    // Shows another tip than the one in memo_dica.
    void bt_proxima_dicaClick();
    void check_mostrar_na_inicilizacaoClick(bool marcado);
    void semearDoRelogio();

    Funclib::ListaDeLinhas dicas_;
    Sorteio sorteio_;
    std::mt19937 gerador_;
    plataforma::AberturaDeJanela abertura_;

    QLabel* Image1;
    QLabel* Image2;
    QLabel* lb_voce_sabia;
    QPlainTextEdit* memo_dica;
    QCheckBox* check_mostrar_na_inicilizacao;
    QPushButton* bt_proxima_dica;
    QPushButton* bt_fechar;
};

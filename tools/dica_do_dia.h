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

// The tip of the day: one random tip of the language file at a time, and the switch
// that shows it at start-up. Created at start and kept for the whole run.
class TDicaDoDia : public QDialog {
    Q_OBJECT

public:
    explicit TDicaDoDia(QWidget* pai = nullptr);

    // The tips, filled by the language pass.
    Funclib::ListaDeLinhas dicas;
    // The source of the random tips; tests make it predictable.
    Sorteio sorteio;

    // Shows another tip than the one in memo_dica.
    void bt_proxima_dicaClick();

    QLabel* Image1;
    QLabel* Image2;
    QLabel* lb_voce_sabia;
    QPlainTextEdit* memo_dica;
    QCheckBox* check_mostrar_na_inicilizacao;
    QPushButton* bt_proxima_dica;
    QPushButton* bt_fechar;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void check_mostrar_na_inicilizacaoClick(bool marcado);
    void semearDoRelogio();

    std::mt19937 gerador_;
    plataforma::AberturaDeJanela abertura_;
};

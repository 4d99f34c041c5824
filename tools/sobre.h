#pragma once

#include "engine/protocolo.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

// The about box: the version, a short message and the read-me viewer, whose text the
// desktop loads when it sees the request in leiameCarregar.
class Tfr_sobre : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_sobre(QWidget* pai = nullptr);

    // The read-me window's caption; every "[sVersion]" is replaced by the version.
    QString tituloLeiame;
    protocolo::PedidoDoSobre leiameCarregar = protocolo::PedidoDoSobre::nenhum;
    // The read-me viewer while its window is open.
    QPointer<QTextEdit> memo_leiame;

    void bt_leiameClick();

    QLabel* lb_titulo;
    QLabel* label_versao;
    QPlainTextEdit* memo_mensagem;
    QPushButton* bt_leiame;
    QPushButton* bt_ok;
    QLabel* img_sobre;
    QLabel* lb_creditos;
    QLabel* lb_contato;
};

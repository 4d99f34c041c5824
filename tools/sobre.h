#pragma once

#include "engine/protocolo.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class TLinguagemInterface;

// The about box: the version, a short message and the read-me viewer, whose text the
// desktop loads when it takes the box's request.
class Tfr_sobre : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_sobre(QWidget* pai = nullptr);

    // The captions, the message and the read-me caption of linguagem_sobre.bbl.
    void aplicarLinguagem(const TLinguagemInterface& lingua);

    // The request the read-me button left, which is then forgotten.
    protocolo::PedidoDoSobre tomarPedidoDoLeiame();
    // Shows the read-me text in the viewer, when its window is open.
    void mostrarLeiame(const QString& texto);

private:
    void bt_leiameClick();

    // The read-me window's caption; every "[sVersion]" is replaced by the version.
    QString tituloLeiame_;
    protocolo::PedidoDoSobre leiameCarregar_ = protocolo::PedidoDoSobre::nenhum;
    // The read-me viewer while its window is open.
    QPointer<QTextEdit> memo_leiame;

    QLabel* lb_titulo;
    QLabel* label_versao;
    QPlainTextEdit* memo_mensagem;
    QPushButton* bt_leiame;
    QPushButton* bt_ok;
    QLabel* img_sobre;
    QLabel* lb_creditos;
    QLabel* lb_contato;
};

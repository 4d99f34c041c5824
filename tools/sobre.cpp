/*
 * Builds the about box as a fixed-size modal dialog with a picture, title, version, message,
 * credits and a contact link that opens a mail address. The read-me button builds a second dialog
 * that fills the screen below a small top margin, places the viewer in it, leaves a load request
 * and runs that dialog modally. While it runs, the desktop's timer can take the request through
 * tomarPedidoDoLeiame and pass the text to mostrarLeiame. The viewer is the dialog's child, so it
 * is destroyed when the dialog goes out of scope, and the QPointer then reads null.
 */
#include "tools/sobre.h"

#include "configuracao_build.h"
#include "platform/controles.h"
#include "platform/imagens.h"
#include "platform/shell.h"
#include "platform/texto_qt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

using plataforma::criarControle;

namespace {

// Pixels left free above the read-me window: on a 1080-pixel screen whose top is 0, the window
// starts at y 20 and is 1060 high.
constexpr int topoDoLeiame = 20;

// Turns the build configuration's C strings into QStrings for the labels and captions.
QString configurado(const char* valor) {
    return plataforma::paraQString(valor);
}

} // namespace

Tfr_sobre::Tfr_sobre(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("fr_sobre"));
    setModal(true);
    setFixedSize(400, 300);

    img_sobre = criarControle<QLabel>(this, "img_sobre");
    img_sobre->setGeometry(12, 12, 96, 128);
    img_sobre->setPixmap(plataforma::figura(QStringLiteral("sobre.png")));
    img_sobre->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lb_titulo = criarControle<QLabel>(this, "lb_titulo");
    lb_titulo->setText(QString::fromUtf8("A Bíblia Sagrada"));
    lb_titulo->setGeometry(120, 12, 268, 30);
    lb_titulo->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));

    label_versao = criarControle<QLabel>(this, "label_versao");
    label_versao->setText(QStringLiteral("Korim ") + configurado(configuracao::versao));
    label_versao->setGeometry(120, 44, 268, 22);

    memo_mensagem = criarControle<QPlainTextEdit>(this, "memo_mensagem");
    memo_mensagem->setReadOnly(true);
    memo_mensagem->setGeometry(120, 70, 268, 110);

    lb_creditos = criarControle<QLabel>(this, "lb_creditos");
    lb_creditos->setText(configurado(configuracao::creditosAutor));
    lb_creditos->setGeometry(12, 190, 376, 22);

    lb_contato = criarControle<QLabel>(this, "lb_contato");
    // The link target is only "#" so that clicking raises linkActivated; the handler ignores the
    // target and builds a mailto from the configured contact.
    lb_contato->setText(QStringLiteral("<a href=\"#\">") + configurado(configuracao::contatoAutor) +
                        QStringLiteral("</a>"));
    lb_contato->setGeometry(12, 214, 376, 22);
    lb_contato->setCursor(Qt::PointingHandCursor);
    connect(lb_contato, &QLabel::linkActivated, this,
            [] { plataforma::executar(std::string("mailto:") + configuracao::contatoAutor); });

    bt_leiame = criarControle<QPushButton>(this, "bt_leiame");
    bt_leiame->setGeometry(196, 256, 96, 30);
    bt_leiame->setAutoDefault(false);
    connect(bt_leiame, &QPushButton::clicked, this, &Tfr_sobre::bt_leiameClick);
    bt_ok = criarControle<QPushButton>(this, "bt_ok");
    bt_ok->setGeometry(300, 256, 88, 30);
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Tfr_sobre::bt_leiameClick() {
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("fr_leiame"));
    // Works on a copy because QString::replace changes its string in place, and tituloLeiame_ must
    // keep its placeholder for the next opening.
    QString titulo = tituloLeiame_;
    janela.setWindowTitle(
        titulo.replace(QStringLiteral("[sVersion]"), configurado(configuracao::versao)));
    // screen() can be null before the box is placed on a screen, so the primary screen is used
    // then.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = tela->geometry();
    janela.setGeometry(area.left(), area.top() + topoDoLeiame, area.width(),
                       area.height() - topoDoLeiame);
    auto* disposicao = new QVBoxLayout(&janela);
    disposicao->setContentsMargins(0, 0, 0, 0);
    memo_leiame = criarControle<QTextEdit>(&janela, "memo_leiame");
    memo_leiame->setReadOnly(true);
    memo_leiame->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_leiame->setFont(QFont(QStringLiteral("Comic Sans MS"), 9));
    disposicao->addWidget(memo_leiame);
    // The request is left before exec, which blocks until the window closes; the desktop takes it
    // while that loop runs.
    leiameCarregar_ = protocolo::PedidoDoSobre::carregarLeiame;
    janela.exec();
}

protocolo::PedidoDoSobre Tfr_sobre::tomarPedidoDoLeiame() {
    // Hands back the request and resets it to nenhum, so each click is taken once.
    return std::exchange(leiameCarregar_, protocolo::PedidoDoSobre::nenhum);
}

void Tfr_sobre::mostrarLeiame(const QString& texto) {
    // Null once the read-me window has closed, so text that arrives late is dropped.
    if (memo_leiame)
        memo_leiame->setPlainText(texto);
}

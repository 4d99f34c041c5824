/*
 * The closed book's cover is a frameless, always-on-top picture with three small buttons; it is
 * dragged by its picture and opened by keys or clicks. Its buttons, keys, mouse and close only
 * store a request in comandoPendente_, which the desktop collects through tomarPedido. Every
 * window the cover opens runs through esperarJanela, which counts the waits so the desktop can
 * call descartar while one is open. A discarded cover hides at once, deletes itself when the last
 * wait ends, and its handlers then leave no request.
 */
#include "desktop/capa.h"

#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/texto_qt.h"
#include "tools/dicas_rapidas.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <utility>

using plataforma::criarControle;

namespace {

// The constructor's button coordinates are laid out for this width; usarTamanhoGrande moves them
// for the large size.
constexpr QSize tamanhoDeProjeto(357, 498);

// Only the text and the hover colour differ between buttons. NoFocus keeps keys such as Space with
// the cover's keyReleaseEvent instead of clicking a button.
QPushButton* criarCapsula(QWidget* pai, const char* nome, const QString& texto,
                          const char* corSobOPonteiro) {
    auto* bt = criarControle<QPushButton>(pai, nome);
    bt->setText(texto);
    bt->setFocusPolicy(Qt::NoFocus);
    bt->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid #555; border-radius: 6px; "
                       "background: #f0f0f0; font-size: 9px; font-weight: bold; padding: 0; }"
                       "QPushButton:hover { color: ") +
        QString::fromLatin1(corSobOPonteiro) + QStringLiteral("; }"));
    return bt;
}

} // namespace

Tfr_capa::Tfr_capa(QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fr_capa"));
    // The desktop owns the cover through a unique_ptr, so Qt must not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setStyleSheet(QStringLiteral("QWidget#fr_capa { background: white; }"));
    setFocusPolicy(Qt::StrongFocus);
    resize(tamanhoDeProjeto);

    shape_capa = criarControle<QLabel>(this, "shape_capa");
    shape_capa->setScaledContents(true);
    // Mouse events on the picture go to eventoDoMouse, so the picture both drags the window and
    // opens the book.
    shape_capa->installEventFilter(this);

    bt_sobre = criarControle<QToolButton>(this, "bt_sobre");
    bt_sobre->setArrowType(Qt::UpArrow);
    bt_sobre->setFocusPolicy(Qt::NoFocus);
    bt_sobre->setGeometry(313, 15, 19, 16);
    connect(bt_sobre, &QToolButton::clicked, this,
            [this] { comandoPendente_ = protocolo::PedidoDaCapa::sobre; });

    bt_fechar = criarCapsula(this, "bt_fechar", QStringLiteral("X"), "red");
    // The close button is 22 px wide at x 330, so it ends at 352, which is 5 px inside the 357 px
    // width.
    bt_fechar->setGeometry(330, 17, 22, 13);
    connect(bt_fechar, &QPushButton::clicked, this,
            [this] { comandoPendente_ = protocolo::PedidoDaCapa::sair; });

    bt_verDesktop = criarCapsula(this, "bt_verDesktop", QStringLiteral("dsk"), "blue");
    bt_verDesktop->setGeometry(290, 17, 22, 13);
    bt_verDesktop->hide();
    connect(bt_verDesktop, &QPushButton::clicked, this,
            [this] { comandoPendente_ = protocolo::PedidoDaCapa::mostrarDesktop; });

    // If there is no screen, the cover stays where Qt put it; the desktop later centres it with
    // centralizarCapa.
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (tela)
        move(tela->geometry().center() - rect().center());
}

std::uint8_t Tfr_capa::mostrarDicasRapidas(bool sempre) {
    return ::mostrarDicasRapidas(sempre);
}

protocolo::PedidoDaCapa Tfr_capa::tomarPedido() {
    // Taking the request resets it to nenhum, so the desktop acts on each request once.
    return std::exchange(comandoPendente_, protocolo::PedidoDaCapa::nenhum);
}

void Tfr_capa::mostrarBotaoDoDesktop() {
    bt_verDesktop->show();
    // The about button goes just left of the desktop button: 290 − 19 = 271.
    bt_sobre->move(bt_verDesktop->x() - bt_sobre->width(), bt_sobre->y());
}

void Tfr_capa::mostrarFigura(const QPixmap& figura) {
    shape_capa->setPixmap(figura);
}

// Only x changes; every button keeps its row.
void Tfr_capa::usarTamanhoGrande(const QSize& tamanho) {
    resize(tamanho);
    bt_fechar->move(415, bt_fechar->y());
    bt_sobre->move(400, bt_sobre->y());
    bt_verDesktop->move(385, bt_verDesktop->y());
}

QPixmap Tfr_capa::figura() const {
    return shape_capa->pixmap();
}

void Tfr_capa::colorirBotaoSobre(const QColor& cor) {
    QPalette paleta = bt_sobre->palette();
    paleta.setColor(QPalette::Button, cor);
    bt_sobre->setPalette(paleta);
    bt_sobre->setAutoFillBackground(true);
}

void Tfr_capa::descartar() {
    // The desktop has already released ownership, so the cover now owns itself, and esperarJanela
    // deletes it.
    descartada_ = true;
    hide();
}

bool Tfr_capa::esperarJanela(const std::function<void()>& janela) {
    // The counter wraps the call so stacked waits are counted. With two waits open, the inner one
    // returns at 1 and leaves the object alive; only the outer one, at 0, schedules the deletion.
    ++janelasAbertas_;
    janela();
    --janelasAbertas_;
    if (!descartada_)
        return true;
    // Posted from this handler, the deletion waits until the handler has returned.
    if (janelasAbertas_ == 0)
        deleteLater();
    return false;
}

// The quick tips unless the reader turned them off; true when they were closed with
// their open-the-Bible button and the cover is still there.
bool Tfr_capa::abrirDicasRapidas() {
    std::uint8_t resultado = 0;
    // `&&` reads resultado only when the cover survived the wait, and the book opens only on a
    // result of 1 from the open-the-Bible button.
    return esperarJanela([&resultado] { resultado = mostrarDicasRapidas(false); }) &&
           resultado != 0;
}

void Tfr_capa::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    shape_capa->setGeometry(rect());
    // The picture fills the window and stays beneath the buttons.
    shape_capa->lower();
}

void Tfr_capa::keyReleaseEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Right:
        // Enter, Space and Right ask for the book however the tips were closed, unlike a mouse
        // release.
        if (esperarJanela([] { mostrarDicasRapidas(false); }))
            comandoPendente_ = protocolo::PedidoDaCapa::abrirLivro;
        break;
    case Qt::Key_Left:
    case Qt::Key_Backspace: {
        bool sair = false;
        const std::string pergunta = plataforma::deQString(perguntaSair_);
        // Asks to quit only if the cover still exists and the reader said yes.
        if (esperarJanela([&] { sair = caixaDeMensagem::perguntar(this, pergunta); }) && sair)
            comandoPendente_ = protocolo::PedidoDaCapa::sair;
        break;
    }
    default:
        QWidget::keyReleaseEvent(evento);
    }
}

// The picture's events are watched but never consumed.
bool Tfr_capa::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == shape_capa)
        eventoDoMouse(evento);
    return QWidget::eventFilter(alvo, evento);
}

void Tfr_capa::eventoDoMouse(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        arrastando_ = true;
        // The picture covers the window from (0,0), so this point is also window-local.
        arrasteX_ = mouse->position().toPoint().x();
        arrasteY_ = mouse->position().toPoint().y();
        break;
    }
    case QEvent::MouseMove:
        if (arrastando_) {
            const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
            // The position is relative to the moving window, so the delta keeps the grab point
            // under the pointer. For example, a window at (100,100) grabbed at (10,10) with the
            // pointer now at (15,12) moves to (105,102).
            move(x() + ponto.x() - arrasteX_, y() + ponto.y() - arrasteY_);
        }
        break;
    case QEvent::MouseButtonRelease:
        arrastando_ = false;
        // Every release, including the end of a drag, offers the tips.
        if (abrirDicasRapidas())
            comandoPendente_ = protocolo::PedidoDaCapa::abrirLivro;
        break;
    case QEvent::MouseButtonDblClick:
        // A double-click asks for the book whatever button closed the tips.
        if (esperarJanela([] { mostrarDicasRapidas(false); }))
            comandoPendente_ = protocolo::PedidoDaCapa::abrirLivro;
        break;
    default:
        break;
    }
}

void Tfr_capa::closeEvent(QCloseEvent* evento) {
    // Closing the cover quits the program, through the desktop.
    evento->ignore();
    // The window stays, and the request lets the desktop quit.
    comandoPendente_ = protocolo::PedidoDaCapa::sair;
}

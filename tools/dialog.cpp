/*
 * Builds and shows the program's own message box, a fixed-size modal dialog holding two panels.
 * The white message panel has an information or error picture and an OK button; the question panel
 * has SIM, NÃO and, when asked for, CANCELAR. mostrarCaixa makes a box for a single call, lays out
 * the panel for the type, centres the box on its screen and runs it with exec. The question
 * buttons store the answer in resposta_ and cancelado_ before closing, and the asking method reads
 * them after exec returns.
 */
#include "tools/dialog.h"

#include "engine/texto_1252.h"
#include "platform/controles.h"
#include "platform/imagens.h"
#include "platform/janelas.h"
#include "platform/texto_qt.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Height shared by both layouts; only the width differs between them.
constexpr int alturaDaJanela = 153;
constexpr int tamanhoDaFigura = 48;

// A read-only, frameless text area with a transparent background and bold 13-pixel Tahoma in the
// given colour; it scrolls when the text is longer than its area.
QPlainTextEdit* criarMemo(QWidget* pai, const char* nome, const char* cor) {
    auto* memo = plataforma::criarControle<QPlainTextEdit>(pai, nome);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { font-family: Tahoma; font-size: 13px; "
                                       "font-weight: bold; background: transparent; color: ") +
                        QString::fromLatin1(cor) + QStringLiteral("; }"));
    return memo;
}

QPushButton* criarBotao(QWidget* pai, const char* nome, const QString& texto) {
    auto* bt = plataforma::criarControle<QPushButton>(pai, nome);
    bt->setText(texto);
    bt->setAutoDefault(false);
    return bt;
}

} // namespace

// Both panels are made once here; each show call hides one panel and lays out the other.
TDialog001::TDialog001(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Dialog001"));
    setWindowTitle(QStringLiteral("KORIM Dialog"));
    setModal(true);
    setFixedSize(310, alturaDaJanela);

    panel_message = plataforma::criarControle<QFrame>(this, "panel_message");
    panel_message->setStyleSheet(QStringLiteral("QFrame#panel_message { background: white; }"));
    img_message = plataforma::criarControle<QLabel>(panel_message, "img_message");
    img_error = plataforma::criarControle<QLabel>(panel_message, "img_error");
    img_message->setPixmap(
        plataforma::figuraDoIcone(QStringLiteral("mensagem_informacao"), tamanhoDaFigura));
    img_error->setPixmap(
        plataforma::figuraDoIcone(QStringLiteral("mensagem_erro"), tamanhoDaFigura));
    // #8404992 is 0x804000 as 00BBGGRR: a dark teal blue.
    re_message = criarMemo(panel_message, "re_message", "#004080");
    re_message->setAccessibleName(QStringLiteral("Mensagem"));
    bt_ok = criarBotao(panel_message, "bt_ok", QStringLiteral("OK"));

    panel_question = plataforma::criarControle<QFrame>(this, "panel_question");
    // 15133420 is 0xE6E9EC as 00BBGGRR.
    panel_question->setStyleSheet(QStringLiteral("QFrame#panel_question { background: #ECE9E6; }"));
    Image2 = plataforma::criarControle<QLabel>(panel_question, "Image2");
    Image2->setPixmap(
        plataforma::figuraDoIcone(QStringLiteral("mensagem_pergunta"), tamanhoDaFigura));
    // 33023 is 0x0080FF as 00BBGGRR: orange.
    re_question = criarMemo(panel_question, "re_question", "#FF8000");
    re_question->setAccessibleName(QStringLiteral("Pergunta"));
    bevel_buttons = plataforma::criarControle<QFrame>(panel_question, "bevel_buttons");
    bevel_buttons->setFrameShape(QFrame::StyledPanel);
    bevel_buttons->setFrameShadow(QFrame::Sunken);
    bt_ok_question = criarBotao(bevel_buttons, "bt_ok_question", QStringLiteral("SIM"));
    bt_nao = criarBotao(bevel_buttons, "bt_nao", plataforma::paraQString(texto1252::deUtf8("NÃO")));
    bt_cancelar = criarBotao(bevel_buttons, "bt_cancelar", QStringLiteral("CANCELAR"));
    // Hidden until perguntarComCancelar shows it.
    bt_cancelar->hide();

    // OK only accepts, while the question buttons go through responder so that the answer is
    // stored before the dialog closes.
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_ok_question, &QPushButton::clicked, this, [this] { responder(true, false); });
    connect(bt_nao, &QPushButton::clicked, this, [this] { responder(false, false); });
    connect(bt_cancelar, &QPushButton::clicked, this, [this] { responder(false, true); });
}

// Message and error boxes always give sim once closed. With an owner, the box is tied to the
// owner's top-level window.
TDialog001::Resposta TDialog001::mostrarCaixa(const QWidget* dono, Tipo tipo,
                                              const std::string& texto) {
    TDialog001 caixa;
    if (dono)
        plataforma::definirDono(caixa, *dono->window());
    switch (tipo) {
    case Tipo::mensagem:
        caixa.mostrarMensagem(texto);
        return Resposta::sim;
    case Tipo::erro:
        caixa.mostrarErro(texto);
        return Resposta::sim;
    case Tipo::pergunta:
        return caixa.perguntar(texto) ? Resposta::sim : Resposta::nao;
    case Tipo::perguntaComCancelar:
        return caixa.perguntarComCancelar(texto);
    }
    // Reached only for a Tipo value outside the four cases.
    return Resposta::cancelar;
}

// Stores the answer, then accepts; exec returns and the asking method reads both fields.
void TDialog001::responder(bool sim, bool cancelou) {
    cancelado_ = cancelou;
    resposta_ = sim;
    accept();
}

void TDialog001::mostrarPainelDeMensagem(Tipo tipo, const std::string& texto) {
    panel_question->hide();
    // The message layout is 319 pixels wide, the question layout 320.
    setFixedSize(319, alturaDaJanela);
    bevel_buttons->resize(318, bevel_buttons->height());
    panel_message->setGeometry(0, 0, width(), height());
    img_message->setGeometry(10, 12, tamanhoDaFigura, tamanhoDaFigura);
    img_error->setGeometry(10, 12, tamanhoDaFigura, tamanhoDaFigura);
    // Only the picture for this type is shown: information for mensagem, error for erro.
    img_message->setVisible(tipo == Tipo::mensagem);
    img_error->setVisible(tipo == Tipo::erro);
    // The text starts right of the 48-pixel picture, at x 68, and stops above the OK strip: 319 -
    // 76 = 243 wide and 153 - 52 = 101 high.
    re_message->setGeometry(68, 8, width() - 76, height() - 52);
    // OK spans the bottom of the box: y = 153 - 38 = 115, width 319 - 16 = 303.
    bt_ok->setGeometry(8, height() - 38, width() - 16, 30);
    const QString q = plataforma::paraQString(texto);
    re_message->setPlainText(q);
    re_message->setToolTip(q);
    panel_message->show();
}

void TDialog001::mostrarMensagem(const std::string& texto) {
    mostrarPainelDeMensagem(Tipo::mensagem, texto);
    executar();
}

void TDialog001::mostrarErro(const std::string& texto) {
    mostrarPainelDeMensagem(Tipo::erro, texto);
    executar();
}

bool TDialog001::perguntar(const std::string& texto) {
    // Two 100-pixel buttons at x 40 and 155 of the button strip; CANCELAR is hidden in case an
    // earlier call on this box showed it.
    bt_ok_question->setGeometry(40, 8, 100, 28);
    bt_nao->setGeometry(155, 8, 100, 28);
    bt_cancelar->hide();
    mostrarPergunta(texto);
    // Stays false unless SIM was pressed, because mostrarPergunta clears it before exec; Esc or
    // the close box read as no.
    return resposta_;
}

TDialog001::Resposta TDialog001::perguntarComCancelar(const std::string& texto) {
    // Three 96-pixel buttons at x 8, 112 and 216, 8 pixels apart.
    bt_ok_question->setGeometry(8, 8, 96, 28);
    bt_nao->setGeometry(112, 8, 96, 28);
    bt_cancelar->setGeometry(216, 8, 96, 28);
    bt_cancelar->show();
    // Esc or the close box keep things as they are, as CANCELAR does.
    cancelado_ = true;
    mostrarPergunta(texto);
    // Hidden again so that a later perguntar on the same box shows only two buttons.
    bt_cancelar->hide();
    // cancelado_ is checked first: CANCELAR, Esc and the close box all give cancelar, and only SIM
    // or NÃO clear it through responder.
    return cancelado_ ? Resposta::cancelar : resposta_ ? Resposta::sim : Resposta::nao;
}

void TDialog001::mostrarPergunta(const std::string& texto) {
    panel_message->hide();
    setFixedSize(320, alturaDaJanela);
    bevel_buttons->setGeometry(1, height() - 46, 318, 44);
    Image2->setGeometry(10, 12, tamanhoDaFigura, tamanhoDaFigura);
    const int esquerda = 68;
    // Width 318 - 68 = 250 and height 153 - 60 = 93, so the text ends at y 101, above the button
    // strip at y 107.
    re_question->setGeometry(esquerda, 8, bevel_buttons->width() - esquerda, height() - 60);
    panel_question->setGeometry(0, 0, width(), height());
    const QString q = plataforma::paraQString(texto);
    re_question->setPlainText(q);
    re_question->setToolTip(q);
    panel_question->show();
    // Cleared before exec so that a box closed without SIM reads as no.
    resposta_ = false;
    executar();
}

void TDialog001::centralizar() {
    // Uses the dialog's own screen, or the primary one if it has none yet; with neither, the box
    // stays where it is.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect r = tela->geometry();
    // On a 1920 by 1080 screen at the origin, a 320 by 153 box moves to (960 - 160, 540 - 76) =
    // (800, 464).
    move(r.x() + r.width() / 2 - width() / 2, r.y() + r.height() / 2 - height() / 2);
}

void TDialog001::executar() {
    centralizar();
    exec();
}

void TDialog001::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    (panel_question->isHidden() ? bt_ok : bt_ok_question)->setFocus();
}

/*
 * Builds the tip-of-the-day dialog and fills its memo with one tip from dicas_ at a time. Each
 * fresh opening swaps which of the two pictures is visible and shows a new tip; a restore from
 * minimised changes neither. The tip is chosen by dicaDoDia::escolherDica, which gets the tip now
 * showing so it can pick another. It draws with sorteio_: a function from the caller, or by
 * default the window's own mt19937. The start-up checkbox writes its flag file as soon as it is
 * clicked.
 */
#include "tools/dica_do_dia.h"

#include "engine/bandeiras.h"
#include "engine/dica_do_dia.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/imagens.h"
#include "platform/texto_qt.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <stdexcept>
#include <utility>

using plataforma::criarControle;

namespace {

// Turns this file's UTF-8 literals into Qt text; engine text goes through plataforma::paraQString
// instead.
QString texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// gerador_ is seeded once from std::random_device; semearDoRelogio can reseed it later.
TDicaDoDia::TDicaDoDia(Sorteio sorteio, QWidget* pai)
    : QDialog(pai), sorteio_(std::move(sorteio)), gerador_(std::random_device{}()) {
    setObjectName(QStringLiteral("DicaDoDia"));
    setWindowTitle(texto("Dica do Dia"));
    setModal(true);
    setFixedSize(430, 250);
    // The default draw captures this, so it is valid only while the window lives; each call
    // returns the generator's next 32-bit value.
    if (!sorteio_)
        sorteio_ = [this] { return static_cast<std::uint32_t>(gerador_()); };

    Image1 = criarControle<QLabel>(this, "Image1");
    Image2 = criarControle<QLabel>(this, "Image2");
    Image1->setPixmap(plataforma::figura(QStringLiteral("dica_do_dia_1.png")));
    Image2->setPixmap(plataforma::figura(QStringLiteral("dica_do_dia_2.png")));
    // Both pictures share one place, so only one of them may be visible at a time.
    for (QLabel* figura : {Image1, Image2}) {
        figura->setGeometry(12, 12, 96, 180);
        figura->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    }
    // Image1 starts visible, so the first showEvent flips to Image2; openings then alternate
    // Image2, Image1, Image2 and so on.
    Image2->hide();

    lb_voce_sabia = criarControle<QLabel>(this, "lb_voce_sabia");
    lb_voce_sabia->setText(texto("Você Sabia..."));
    lb_voce_sabia->setGeometry(120, 12, 300, 28);
    lb_voce_sabia->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));

    memo_dica = criarControle<QPlainTextEdit>(this, "memo_dica");
    memo_dica->setReadOnly(true);
    memo_dica->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_dica->setGeometry(120, 44, 298, 148);

    check_mostrar_na_inicilizacao = criarControle<QCheckBox>(this, "check_mostrar_na_inicilizacao");
    check_mostrar_na_inicilizacao->setText(texto("Mostrar dicas na inicialização"));
    check_mostrar_na_inicilizacao->setGeometry(12, 210, 200, 24);
    // clicked fires only for the reader's clicks, so marcarMostrarNaInicializacao's setChecked
    // does not write the flag file.
    connect(check_mostrar_na_inicilizacao, &QCheckBox::clicked, this,
            &TDicaDoDia::check_mostrar_na_inicilizacaoClick);

    bt_proxima_dica = criarControle<QPushButton>(this, "bt_proxima_dica");
    bt_proxima_dica->setText(texto("Próxima Dica"));
    bt_proxima_dica->setGeometry(222, 206, 100, 30);
    bt_proxima_dica->setAutoDefault(false);
    connect(bt_proxima_dica, &QPushButton::clicked, this, &TDicaDoDia::bt_proxima_dicaClick);

    bt_fechar = criarControle<QPushButton>(this, "bt_fechar");
    bt_fechar->setText(texto("Fechar"));
    bt_fechar->setGeometry(330, 206, 88, 30);
    connect(bt_fechar, &QPushButton::clicked, this, &QDialog::close);
}

void TDicaDoDia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A restore from minimised keeps the tip that is showing.
    if (!abertura_.aoMostrar(*evento))
        return;
    // The picture that was hidden at the last opening is the one shown now.
    const bool primeiraVisivel = Image1->isVisibleTo(this);
    Image1->setVisible(!primeiraVisivel);
    Image2->setVisible(primeiraVisivel);
    bt_proxima_dicaClick();
}

void TDicaDoDia::hideEvent(QHideEvent* evento) {
    QDialog::hideEvent(evento);
    // abertura_ records the hide so it can tell the next show's kind.
    abertura_.aoEsconder(*evento);
}

void TDicaDoDia::bt_proxima_dicaClick() {
    // The chooser is also given a way to reseed gerador_ from the clock.
    const auto escolhida =
        dicaDoDia::escolherDica(dicas_, plataforma::deQString(memo_dica->toPlainText()), sorteio_,
                                [this] { semearDoRelogio(); });
    if (!escolhida)
        throw std::out_of_range("Lista de dicas vazia");
    memo_dica->setPlainText(plataforma::paraQString(dicas_[*escolhida]));
}

void TDicaDoDia::marcarMostrarNaInicializacao() {
    check_mostrar_na_inicilizacao->setChecked(true);
}

void TDicaDoDia::check_mostrar_na_inicilizacaoClick(bool marcado) {
    if (!bandeiras::gravarMostrarDicaAoIniciar(marcado))
        caixaDeMensagem::avisarFalhaAoGravar(this, bandeiras::arquivoDaDica());
}

// Only the low 32 bits of the millisecond count are kept by the cast.
void TDicaDoDia::semearDoRelogio() {
    const auto agora = std::chrono::system_clock::now().time_since_epoch();
    gerador_.seed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(agora).count()));
}

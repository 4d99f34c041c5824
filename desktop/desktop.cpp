#include "desktop/desktop.h"

#include "platform/som.h"
#include "reading/pag_aberta.h"

#include <QTimer>

namespace {

constexpr int intervaloDoDespachante = 5;

} // namespace

Tfr_KORIMdesktop::Tfr_KORIMdesktop(QWidget* pai) : QMainWindow(pai) {
    setObjectName(QStringLiteral("fr_KORIMdesktop"));
    resize(800, 600);
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    timer->setInterval(intervaloDoDespachante);
    connect(timer, &QTimer::timeout, this, &Tfr_KORIMdesktop::timerTimer);
    timer->start();
}

void Tfr_KORIMdesktop::abrirLivro() {
    if (!aberta_)
        return;
    aberta_->show();
    aberta_->raise();
    aberta_->activateWindow();
}

void Tfr_KORIMdesktop::fecharLivro() {
    if (!aberta_)
        return;
    aberta_->hide();
    plataforma::tocarSom("dados/snd/fechar_capa.wav");
}

void Tfr_KORIMdesktop::timerTimer() {
    if (!aberta_)
        return;
    const auto pedido = aberta_->pedido_ao_desktop[0];
    aberta_->pedido_ao_desktop[0] = 0;
    switch (pedido) {
    case 1:
        fecharLivro();
        break;
    case 4:
        showNormal();
        raise();
        break;
    default:
        break;
    }
}

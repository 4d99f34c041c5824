#include "reading/pag_aberta.h"

#include "platform/mensagens.h"

Tfr_aberta::Tfr_aberta(QWidget* pai)
    : QWidget(pai, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      biblia_(std::make_unique<Biblia>()) {
    setObjectName(QStringLiteral("fr_aberta"));
    carregada_ = biblia_->carregar(Biblia::pastaDaTraducaoAtual()) == Biblia::Carga::ok;
    if (!carregada_)
        plataforma::mostrarErroFatal(biblia_->mensagemDeErro());
}

Tfr_aberta::~Tfr_aberta() = default;

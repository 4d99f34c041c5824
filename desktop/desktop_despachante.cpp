#include "desktop/capa.h"
#include "desktop/desktop.h"
#include "engine/bandeiras.h"
#include "engine/estado_pagina.h"
#include "platform/data_e_hora.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tools/dica_do_dia.h"
#include "tools/sobre.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <string>

namespace {

// The colour that marks a verse the book was opened at: red 200, green 130, blue 0.
const QColor corDoVersiculoPedido(200, 130, 0);
// The book has three opening pages before the first Bible page.
constexpr int paginasDeAbertura = 3;
constexpr int mudancasEntreRepinturas = 60;

template <typename T> T tomar(T& pedido, T vazio) {
    const T valor = pedido;
    pedido = vazio;
    return valor;
}

} // namespace

void Tfr_KORIMdesktop::foraDoTique(std::function<void()> acao) {
    QTimer::singleShot(0, this, std::move(acao));
}

void Tfr_KORIMdesktop::timerTimer() {
    // Nothing is carried out before the desktop has been painted the first time.
    if (primeiraPintura)
        return;
    primeiroTiqueDoTimer();
    atualizarRelogio();
    ajustarBorda();
    atenderDesktop();
    atenderCapa();
    atenderAberta();
    atenderSobre();
    atenderHistorico();
}

void Tfr_KORIMdesktop::primeiroTiqueDoTimer() {
    if (!primeiroTique)
        return;
    primeiroTique = false;
    if (dicaDoDia_ && bandeiras::mostrarDicaAoIniciar()) {
        dicaDoDia_->check_mostrar_na_inicilizacao->setChecked(true);
        foraDoTique([this] { dicaDoDia_->exec(); });
    }
}

void Tfr_KORIMdesktop::atualizarRelogio() {
    const QString hora = plataforma::horaLonga(horaDoRelogio());
    if (hora == relogio->text())
        return;
    relogio->setText(hora);
    if (contadorRelogio > mudancasEntreRepinturas) {
        menu_superior->repaint();
        contadorRelogio = 0;
    } else {
        ++contadorRelogio;
    }
}

void Tfr_KORIMdesktop::ajustarBorda() {
    if (isMaximized() && !windowFlags().testFlag(Qt::FramelessWindowHint))
        mostrarSemBordas(true);
}

void Tfr_KORIMdesktop::abrirNaBiblia() {
    abrirLivro();
    if (!aberta_)
        return;
    for (int i = 0; i <= paginasDeAbertura && aberta_->livro_atual == -1; ++i)
        aberta_->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
}

void Tfr_KORIMdesktop::atenderDesktop() {
    switch (tomar(comandoPendente, protocolo::PedidoDoDesktop::nenhum)) {
    case protocolo::PedidoDoDesktop::paginaAleatoria:
        abrirNaBiblia();
        if (!aberta_)
            return;
        aberta_->virar_pagina(ModoVirada::paginaAleatoria, protocolo::Som::virarPagina, "");
        aberta_->col1->show();
        aberta_->col2->show();
        break;
    case protocolo::PedidoDoDesktop::paginaDoIndice:
        abrirLivro();
        if (aberta_)
            aberta_->virar_pagina(ModoVirada::indice, protocolo::Som::virarPagina, "");
        break;
    default:
        break;
    }
}

void Tfr_KORIMdesktop::atenderCapa() {
    if (!capa_ || capa_->comandoPendente == protocolo::PedidoDaCapa::nenhum)
        return;
    switch (tomar(capa_->comandoPendente, protocolo::PedidoDaCapa::nenhum)) {
    case protocolo::PedidoDaCapa::abrirLivro:
        abrirLivro();
        break;
    case protocolo::PedidoDaCapa::sobre:
        foraDoTique([this] { mostrarSobre(); });
        break;
    case protocolo::PedidoDaCapa::mostrarDesktop:
        mostrarDesktop();
        break;
    case protocolo::PedidoDaCapa::sair:
        sair();
        break;
    default:
        break;
    }
}

void Tfr_KORIMdesktop::atenderAberta() {
    if (!aberta_ || aberta_->pedido_ao_desktop[0] == protocolo::PedidoAoDesktop::nenhum)
        return;
    switch (tomar(aberta_->pedido_ao_desktop[0], protocolo::PedidoAoDesktop::nenhum)) {
    case protocolo::PedidoAoDesktop::fecharLivro:
        fecharLivro();
        break;
    case protocolo::PedidoAoDesktop::mostrarDesktop:
        mostrarDesktop();
        break;
    case protocolo::PedidoAoDesktop::escolherIdioma:
        foraDoTique([this] { bt_idiomaClick(); });
        break;
    default:
        break;
    }
}

void Tfr_KORIMdesktop::atenderSobre() {
    if (!sobre_ || tomar(sobre_->leiameCarregar, protocolo::PedidoDoSobre::nenhum) !=
                       protocolo::PedidoDoSobre::carregarLeiame)
        return;
    const auto texto = Funclib::lerArquivo(Funclib::pastaDoPrograma() + "/leiame.txt");
    if (!texto) {
        sair();
        return;
    }
    if (sobre_->memo_leiame)
        sobre_->memo_leiame->setPlainText(plataforma::paraQString(*texto));
}

void Tfr_KORIMdesktop::atenderHistorico() {
    if (!pedidoDoHistorico_ || pedidoDoHistorico_->livroPedido < 0)
        return;
    abrirNaBiblia();
    const int livro = tomar(pedidoDoHistorico_->livroPedido, -1);
    const int capitulo = tomar(pedidoDoHistorico_->capituloPedido, -1);
    const int versiculo = tomar(pedidoDoHistorico_->versiculoPedido, -1);
    if (aberta_)
        aberta_->irParaReferencia(livro, capitulo, versiculo, corDoVersiculoPedido);
}

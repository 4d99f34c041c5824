/*
 * Drives the desktop window from a periodic timer: each tick after the first paint runs a fixed
 * series of handlers that read requests posted by the cover, the open book, the about box, the
 * verse box, the verse holder and the history, and act on them. comandoPendente and the history
 * fields are read with tomar, which resets them as it reads; the other sources are asked through
 * their own tomar methods. Actions that open modal windows are queued through foraDoTique to run
 * after the tick and are dropped once closing has begun. The clock label, window border,
 * background music and the periodic verse display are also refreshed on each tick.
 */
#include "desktop/capa.h"
#include "desktop/desktop.h"
#include "engine/bandeiras.h"
#include "engine/estado_pagina.h"
#include "engine/pasta_de_dados.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/data_e_hora.h"
#include "platform/texto_qt.h"
#include "reading/caixa_versiculos.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "tools/dica_do_dia.h"
#include "tools/musica_fundo.h"
#include "tools/porta_versiculos.h"
#include "tools/sobre.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>
#include <string>

namespace {

// The colour that marks a verse the book was opened at: red 200, green 130, blue 0.
const QColor corDoVersiculoPedido(200, 130, 0);
// The book has three opening pages before the first Bible page.
constexpr int paginasDeAbertura = 3;
// Clock text changes counted before the top menu is repainted; atualizarRelogio repaints once its
// count is above this value.
constexpr int mudancasEntreRepinturas = 60;

// Reads a request slot and resets it to vazio in one step, so a request seen on one tick is not
// acted on again on the next. Example: with comandoPendente at paginaAleatoria, tomar returns
// paginaAleatoria and leaves nenhum behind.
template <typename T> T tomar(T& pedido, T vazio) {
    const T valor = pedido;
    pedido = vazio;
    return valor;
}

} // namespace

// The action runs from a zero-delay single shot on this object, so it starts only after the
// current tick has returned to the event loop, and a modal exec inside it does not hold up the
// tick's later handlers.
void Tfr_KORIMdesktop::foraDoTique(std::function<void()> acao) {
    // Closing runs the event loop while it waits for the plug-in thread: an action asked
    // for just before must not open its modal window then, which would hold the close up.
    QTimer::singleShot(0, this, [this, acao = std::move(acao)] {
        // Checked when the action runs, not when it is queued, so a close started in between still
        // drops it.
        if (!fechando)
            acao();
    });
}

void Tfr_KORIMdesktop::timerTimer() {
    // Nothing is carried out before the desktop has been painted the first time.
    if (primeiraPintura)
        return;
    // The handlers run in this order on every tick; one that opens the book may leave aberta_ set
    // for the handlers after it in the same tick.
    primeiroTiqueDoTimer();
    atualizarRelogio();
    ajustarBorda();
    atenderMusica();
    atenderDesktop();
    atenderCapa();
    atenderAberta();
    atenderSobre();
    atenderCaixa();
    atenderPortaVersiculos();
    atenderHistorico();
    exibicaoPeriodica();
}

void Tfr_KORIMdesktop::primeiroTiqueDoTimer() {
    if (!primeiroTique)
        return;
    // Cleared first, so the tip of the day is offered only on the first tick that gets past the
    // paint check.
    primeiroTique = false;
    if (dicaDoDia_ && bandeiras::mostrarDicaAoIniciar()) {
        dicaDoDia_->marcarMostrarNaInicializacao();
        foraDoTique([this] { dicaDoDia_->exec(); });
    }
}

void Tfr_KORIMdesktop::atualizarRelogio() {
    const QString hora = plataforma::horaLonga(horaDoRelogio());
    // Nothing is touched while the formatted time is unchanged, so the counter below counts text
    // changes, not ticks.
    if (hora == relogio->text())
        return;
    relogio->setText(hora);
    // Starting from 0 the counter climbs to 61 over 61 changes; the 62nd change repaints the top
    // menu and resets the counter to 0.
    if (contadorRelogio > mudancasEntreRepinturas) {
        menu_superior->repaint();
        contadorRelogio = 0;
    } else {
        ++contadorRelogio;
    }
}

void Tfr_KORIMdesktop::ajustarBorda() {
    // A maximized window that still has its frame is switched to the frameless look; a window that
    // is not maximized, or is already frameless, is left alone.
    if (isMaximized() && !windowFlags().testFlag(Qt::FramelessWindowHint))
        mostrarSemBordas(true);
}

void Tfr_KORIMdesktop::abrirNaBiblia() {
    abrirLivro();
    // abrirLivro can leave no open book, and then there is nothing to turn.
    if (!aberta_)
        return;
    // Turns at most paginasDeAbertura + 1 = 4 pages, silently, and stops as soon as livro_atual is
    // no longer -1, that is once a Bible page is showing.
    for (int i = 0; i <= paginasDeAbertura && aberta_->estado().livro_atual == -1; ++i)
        aberta_->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
}

void Tfr_KORIMdesktop::atenderMusica() {
    if (!musicaFundo_)
        return;
    // Started on the first tick that has the music tool, then restarted by repetirSeParado
    // whenever it has stopped.
    if (!musicaFundo_->iniciada())
        musicaFundo_->iniciarMusica();
    musicaFundo_->repetirSeParado();
    // Polled on every tick; the error box appears on each tick where tomarArquivoInvalido reports
    // true.
    if (musicaFundo_->tomarArquivoInvalido())
        caixaDeMensagem::mostrarErro(this,
                                     "Arquivo de M\xFAsica Inv\xE1lido\n\nInvalid Audio File");
}

void Tfr_KORIMdesktop::atenderDesktop() {
    // The pending command is cleared as it is read, even when the book cannot be opened and the
    // command is dropped.
    switch (tomar(comandoPendente, protocolo::PedidoDoDesktop::nenhum)) {
    // The random turn starts only after the book has been moved past its opening pages.
    case protocolo::PedidoDoDesktop::paginaAleatoria:
        abrirNaBiblia();
        if (!aberta_)
            return;
        aberta_->virar_pagina(ModoVirada::paginaAleatoria, protocolo::Som::virarPagina, "");
        break;
    // The index is reached from wherever the book opens, without first moving past the opening
    // pages.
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
    if (!capa_)
        return;
    switch (capa_->tomarPedido()) {
    case protocolo::PedidoDaCapa::abrirLivro:
        abrirLivro();
        break;
    case protocolo::PedidoDaCapa::sobre:
        // Only the about box is deferred; opening the book, showing the desktop and quitting run
        // within the tick.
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
    using protocolo::PedidoAoDesktop;
    if (!aberta_)
        return;
    switch (aberta_->tomarPedidoAoDesktop()) {
    case PedidoAoDesktop::fecharLivro:
        fecharLivro();
        break;
    case PedidoAoDesktop::mostrarCaixaDeVersiculos:
        // The occurrence is loaded into the verse box during the tick; only the modal exec waits.
        caixaDeVersiculos().abrirOcorrencia(*aberta_);
        foraDoTique([this] {
            // The box may already be open when the deferred action runs, and exec is then not
            // called a second time.
            if (!caixaDeVersiculos().isVisible())
                caixa_->exec();
        });
        break;
    case PedidoAoDesktop::esconderCaixaDeVersiculos:
        // The box is closed, and the book's index hidden with it, only when the box exists and is
        // visible; otherwise the request is dropped.
        if (caixa_ && caixa_->isVisible()) {
            caixa_->close();
            aberta_->esconder_indice();
        }
        break;
    case PedidoAoDesktop::mostrarDesktop:
        mostrarDesktop();
        break;
    case PedidoAoDesktop::escolherIdioma:
        foraDoTique([this] { bt_idiomaClick(); });
        break;
    case PedidoAoDesktop::nenhum:
        break;
    }
}

void Tfr_KORIMdesktop::atenderSobre() {
    // Only the request to load the readme does anything; any other answer is ignored.
    if (!sobre_ || sobre_->tomarPedidoDoLeiame() != protocolo::PedidoDoSobre::carregarLeiame)
        return;
    const auto texto = Funclib::lerArquivo(pastaDeDados::atual().recursos + "/leiame.txt");
    // When leiame.txt cannot be read, the program ends through sair instead of showing a text.
    if (!texto) {
        sair();
        return;
    }
    sobre_->mostrarLeiame(plataforma::paraQString(*texto));
}

void Tfr_KORIMdesktop::atenderCaixa() {
    if (!caixa_)
        return;
    // The request is taken before the book is checked, so with no open book it is discarded rather
    // than kept for later.
    const auto pedido = caixa_->tomarPedido();
    if (!aberta_ || pedido == protocolo::PedidoDaCaixa::nenhum)
        return;
    // Every request other than copying is handed to the verse box together with the open book.
    if (pedido != protocolo::PedidoDaCaixa::copiarParaPortaVersiculos) {
        caixa_->atenderPedido(pedido, *aberta_);
        return;
    }
    const auto [livro, capitulo, versiculo] = aberta_->busca().ocorrencia();
    // A negative book index means the search has no current occurrence, and nothing is copied.
    if (!portaVersiculos_ || livro < 0)
        return;
    portaVersiculos_->copiarVersiculo(livro, capitulo, versiculo);
    // The holder opens as from the tool bar, modal over the book the verse box has left,
    // once the verse box's own loop is over.
    foraDoTique([this] {
        if (portaVersiculos_->isVisible())
            portaVersiculos_->raise();
        else
            portaVersiculos_->exec();
    });
}

void Tfr_KORIMdesktop::atenderHistorico() {
    // livroPedido at -1 means there is no history request; the three fields are reset to -1 as
    // they are read, so each request opens its reference once.
    if (!pedidoDoHistorico_ || pedidoDoHistorico_->livroPedido < 0)
        return;
    abrirNaBiblia();
    const int livro = tomar(pedidoDoHistorico_->livroPedido, -1);
    const int capitulo = tomar(pedidoDoHistorico_->capituloPedido, -1);
    const int versiculo = tomar(pedidoDoHistorico_->versiculoPedido, -1);
    if (aberta_)
        aberta_->irParaReferencia(livro, capitulo, versiculo, corDoVersiculoPedido);
}

void Tfr_KORIMdesktop::atenderPortaVersiculos() {
    using Pedido = protocolo::PedidoDoPortaVersiculos;
    if (!portaVersiculos_)
        return;
    Tfr_porta_versiculos& porta = *portaVersiculos_;
    switch (porta.tomarPedido()) {
    case Pedido::aleatorio:
        porta.mostrarAleatorio();
        break;
    case Pedido::anterior:
        porta.mostrarAnterior();
        break;
    case Pedido::proximo:
        porta.mostrarProximo();
        break;
    case Pedido::mostrarSelecionado:
        porta.mostrarSelecionado();
        break;
    case Pedido::incluir:
        // A failed inclusion shows the message padded with 11 spaces before it and 16 after it,
        // then returns at once.
        if (!porta.incluirVersiculo()) {
            caixaDeMensagem::mostrarErro(this, std::string(11, ' ') +
                                                   porta.mensagemVersiculoInexistente() +
                                                   std::string(16, ' '));
            return;
        }
        break;
    case Pedido::imprimirLista:
        porta.imprimirLista();
        break;
    case Pedido::nenhum:
        break;
    }
}

void Tfr_KORIMdesktop::exibicaoPeriodica() {
    // passoPeriodico decides from the current time and the ocupado flag; every answer other than
    // exibir leaves the desktop as it is.
    if (!portaVersiculos_ || portaVersiculos_->passoPeriodico(
                                 porta_versiculos::AgendaPeriodica::Relogio::now(), ocupado) !=
                                 porta_versiculos::AgendaPeriodica::Passo::exibir)
        return;
    trazerParaFrente();
    // An open holder only gets a random-verse request; a closed one is opened as by its tool-bar
    // button, deferred through foraDoTique.
    if (portaVersiculos_->isVisible())
        portaVersiculos_->pedirAleatorio();
    else
        foraDoTique([this] { bt_porta_versiculosClick(); });
}

void Tfr_KORIMdesktop::trazerParaFrente() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (!janela->isVisible())
            continue;
        // Each visible top-level window is set minimized and then restored with WindowActive
        // added; its other state flags, such as maximized, are kept.
        janela->setWindowState(janela->windowState() | Qt::WindowMinimized);
        janela->setWindowState((janela->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
}

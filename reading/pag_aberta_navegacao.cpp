// Turning the book, the keys, the index selectors and the go-to-book list.
#include "reading/pag_aberta.h"

#include "engine/teclas_do_livro.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/data_e_hora.h"
#include "platform/shell.h"
#include "platform/som.h"
#include "platform/texto_qt.h"
#include "reading/kit_marca_textos.h"
#include "reading/listas_de_trecho.h"
#include "reading/marcadores.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"
#include "reading/painel_preferencias.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <utility>

namespace {

// The colour that paints a verse reached through the index selectors, given by irParaEscolhido.
const QColor corDoIndice(200, 130, 0);
const char* const somDeFolha = "dados/snd/flip1.wav";

// The book's key for a Qt key. Held with Shift, the arrows select text instead.
TeclaDoLivro teclaDoLivro(int tecla, Qt::KeyboardModifiers modificadores) {
    // With Shift held, the four arrows map to outra, so the column keeps them for selecting text.
    // Space, Esc and Enter map the same with or without Shift.
    const bool selecao = modificadores & Qt::ShiftModifier;
    switch (tecla) {
    case Qt::Key_I:
        return modificadores & Qt::ControlModifier ? TeclaDoLivro::indice : TeclaDoLivro::outra;
    case Qt::Key_Up:
        return selecao ? TeclaDoLivro::outra : TeclaDoLivro::cima;
    case Qt::Key_Down:
        return selecao ? TeclaDoLivro::outra : TeclaDoLivro::baixo;
    case Qt::Key_Space:
        return TeclaDoLivro::espaco;
    case Qt::Key_Right:
        return selecao ? TeclaDoLivro::outra : TeclaDoLivro::direita;
    case Qt::Key_Left:
        return selecao ? TeclaDoLivro::outra : TeclaDoLivro::esquerda;
    case Qt::Key_Escape:
        return TeclaDoLivro::esc;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TeclaDoLivro::enter;
    default:
        return TeclaDoLivro::outra;
    }
}

} // namespace

// The translation's list, the active bookmarks and the random source, which calcular_virada needs
// to work out any turn.
ContextoDaVirada Tfr_aberta::contexto() const {
    return ContextoDaVirada{biblia_->lista, ferramenta_marcador->ativos(), sorteio};
}

// Only the two fields change; nothing is redrawn until the next turn starts from them.
void Tfr_aberta::definirEstado(EstadoPagina novo) {
    livro_atual = novo.livro_atual;
    pagina_atual = novo.pagina_atual;
}

void Tfr_aberta::virar_pagina(ModoVirada modo, protocolo::Som som, const std::string& referencia) {
    // The pen kit goes back to the pointer before the page changes. calcular_virada then decides
    // the whole turn from the current state, and the rest of this method only carries out what the
    // Virada asks for.
    kit_marca_textos->ponteiroClick();
    const EstadoPagina atual{livro_atual, pagina_atual};
    const Virada v = calcular_virada(atual, modo, som, referencia, contexto());
    if (v.tocarSom)
        plataforma::tocarSom(somDeFolha);
    switch (v.tela) {
    case TelaDaVirada::erro:
        // On an error, the state is left as it was; only an opening page being shown loses its
        // controls before the message.
        if (atual.livro_atual == EstadoPagina::livroDeAbertura)
            tirarPaginaDeAbertura(atual.pagina_atual);
        caixaDeMensagem::mostrarErro(this, mensagemDeErroDaVirada());
        return;
    case TelaDaVirada::tituloDoAntigoTestamento:
    case TelaDaVirada::tituloDoNovoTestamento: {
        // A title turn changes only livro_atual; pagina_atual is kept. The left column is cleared
        // and the title goes into the right column. Only the Old Testament title hides the index
        // controls.
        const bool antigo = v.tela == TelaDaVirada::tituloDoAntigoTestamento;
        livro_atual = v.estado.livro_atual;
        col1->clear();
        col1->show();
        antigo ? mostrar_titulo_at() : mostrar_titulo_nt();
        atualizar_moldura();
        if (antigo)
            esconder_indice();
        return;
    }
    default:
        break;
    }
    // The opening page being left loses its controls before the state moves on, since
    // tirarPaginaDeAbertura works from the page number it is given.
    if (v.paginaDeixada)
        tirarPaginaDeAbertura(*v.paginaDeixada);
    livro_atual = v.estado.livro_atual;
    pagina_atual = v.estado.pagina_atual;
    // Bible pages show both columns; any other screen hides them and shows the controls of opening
    // page pagina_atual.
    if (v.tela == TelaDaVirada::paginaBiblica) {
        col1->show();
        col2->show();
    } else {
        col1->hide();
        col2->hide();
        porPaginaDeAbertura(pagina_atual);
    }
    // The page is built only when asked. exibir_pagina formats it only while col1 is not hidden,
    // which is why the columns are shown first.
    if (v.paginaParaMontar)
        exibir_pagina();
    if (v.pedirFechamento)
        pedirAoDesktop(protocolo::PedidoAoDesktop::fecharLivro);
    // The frame comes after the page is built, so the clip and pencil buttons and the zoom match
    // the new pagina_atual.
    atualizar_moldura();
    if (v.registrarHistorico)
        registrarHistorico(v.codigoDoHistorico);
}

void Tfr_aberta::registrarHistorico(int modo) {
    // The history stores the first verse of the page just built; a page without verses records
    // nothing.
    const auto primeiro = pagina().primeiroVersiculo();
    if (!primeiro)
        return;
    const QDateTime agora = QDateTime::currentDateTime();
    if (!historico_.registrar(primeiro->livro, primeiro->capitulo, primeiro->versiculo, modo,
                              HistoricoVersiculos::dataHora(
                                  plataforma::deQString(plataforma::dataCurta(agora.date())),
                                  plataforma::deQString(plataforma::horaLonga(agora.time()))))) {
        // Every page turn tries again; the reader is told once, not at every turn.
        if (!historicoFalhou_)
            caixaDeMensagem::avisarFalhaAoGravar(this, historico_.arquivoHistorico());
        historicoFalhou_ = true;
        return;
    }
    // A success clears the flag, so a later failure is reported again.
    historicoFalhou_ = false;
    if (aoRegistrarHistorico)
        aoRegistrarHistorico();
}

// ---- Keys ----

void Tfr_aberta::keyPressEvent(QKeyEvent* evento) {
    // Key presses reach the book here when the book itself has focus; presses inside the columns
    // arrive through eventFilter.
    teclaPressionada(evento->key(), evento->modifiers());
}

void Tfr_aberta::keyReleaseEvent(QKeyEvent* evento) {
    // Releases from auto-repeat are dropped, so a held key is released only once, at the end.
    if (!evento->isAutoRepeat())
        teclaSolta(evento->key(), evento->modifiers());
}

bool Tfr_aberta::eventFilter(QObject* alvo, QEvent* evento) {
    // Keys typed in either column go through the same press and release handling as keys sent to
    // the book.
    const bool coluna = alvo == col1 || alvo == col2;
    const bool pressionada = evento->type() == QEvent::KeyPress;
    if (coluna && (pressionada || evento->type() == QEvent::KeyRelease)) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (pressionada)
            teclaPressionada(tecla->key(), tecla->modifiers());
        else if (!tecla->isAutoRepeat())
            teclaSolta(tecla->key(), tecla->modifiers());
        // The keys the book does not use scroll, select and copy inside the column.
        return teclaDoLivro(tecla->key(), tecla->modifiers()) != TeclaDoLivro::outra;
    }
    // Esc, Return or Enter in the go-to list close it. The event is still passed on, so the combo
    // box handles it too.
    if (alvo == cb_ir_para && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape || tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            cb_ir_para->hide();
    }
    // A click on the site label runs its own text through plataforma::executar.
    if (alvo == label_pag2d_link_site && evento->type() == QEvent::MouseButtonRelease)
        plataforma::executar(plataforma::deQString(label_pag2d_link_site->text()));
    return QWidget::eventFilter(alvo, evento);
}

// Carries out what the page-independent key rules asked for. The nada case does nothing.
void Tfr_aberta::atenderTecla(const PedidoDeTecla& pedido) {
    switch (pedido.tipo) {
    case PedidoDeTecla::Tipo::virar:
        virar_pagina(pedido.modo, pedido.som, "");
        break;
    case PedidoDeTecla::Tipo::irParaLivro:
        irParaPaginaDoLivro(pedido.livro, pedido.modo, pedido.som);
        break;
    case PedidoDeTecla::Tipo::fecharLivro:
        pedirAoDesktop(protocolo::PedidoAoDesktop::fecharLivro);
        break;
    case PedidoDeTecla::Tipo::nada:
        break;
    }
}

void Tfr_aberta::teclaPressionada(int tecla, Qt::KeyboardModifiers modificadores) {
    // The key is remembered so teclaSolta can match its release to this press.
    teclaEmCurso_ = tecla;
    atenderTecla(::teclaPressionada(teclaDoLivro(tecla, modificadores),
                                    EstadoPagina{livro_atual, pagina_atual}));
}

// The state is set to the book's first page, and virar_pagina then works out the turn from there
// with the given mode.
void Tfr_aberta::irParaPaginaDoLivro(int livro, ModoVirada modo, protocolo::Som som) {
    livro_atual = livro;
    pagina_atual = primeira_pagina_do_livro(biblia_->lista, livro);
    virar_pagina(modo, som, "");
}

void Tfr_aberta::teclaSolta(int tecla, Qt::KeyboardModifiers modificadores) {
    // The release of a key pressed in another window (Esc or Enter that closed a box over
    // the book) reaches the book once that window is gone: it is not the book's.
    if (std::exchange(teclaEmCurso_, 0) != tecla)
        return;
    // Esc acts only while the go-to list is hidden, so an Esc released while the list is open just
    // closes the list. Enter acts after the list is hidden.
    const TeclaDoLivro t = teclaDoLivro(tecla, modificadores);
    const EstadoPagina estado{livro_atual, pagina_atual};
    if (t == TeclaDoLivro::esc && cb_ir_para->isHidden())
        atenderTecla(::teclaSolta(t, estado));
    if (!cb_ir_para->isHidden())
        cb_ir_para->hide();
    if (t == TeclaDoLivro::enter)
        atenderTecla(::teclaSolta(t, estado));
    // Space and the side arrows play the page sound on release.
    if (t == TeclaDoLivro::espaco || t == TeclaDoLivro::esquerda || t == TeclaDoLivro::direita)
        plataforma::tocarSom(somDeFolha);
}

// ---- Index selectors ----

void Tfr_aberta::livroAlterado(QComboBox* livros, QComboBox* capitulos, QComboBox* versiculos,
                               int primeiroLivro) {
    // An index of -1 means no book is selected, for example while the list is empty.
    if (livros->currentIndex() < 0)
        return;
    // The tooltip joins the chapters word and the book name with a space.
    capitulos->setToolTip(palavraCapitulos + QLatin1Char(' ') + livros->currentText());
    {
        // Signals are blocked while the chapters are renumbered, so capituloAlterado does not run
        // on a half-filled list. It is then called once below, for chapter index 0.
        const QSignalBlocker bloqueio(capitulos);
        // Each book list starts at book primeiroLivro, so combo index 2 means book primeiroLivro +
        // 2.
        numerar(capitulos, biblia_->qtdCapitulos(livros->currentIndex() + primeiroLivro));
        capitulos->setCurrentIndex(0);
    }
    capituloAlterado(livros, capitulos, versiculos, primeiroLivro);
}

void Tfr_aberta::capituloAlterado(QComboBox* livros, QComboBox* capitulos, QComboBox* versiculos,
                                  int primeiroLivro) {
    if (capitulos->currentIndex() < 0)
        return;
    // The tooltip reads: first verse word, chapter, second verse word, book name, separated by
    // spaces.
    versiculos->setToolTip(palavraVersiculo1 + QLatin1Char(' ') + capitulos->currentText() +
                           QLatin1Char(' ') + palavraVersiculo2 + QLatin1Char(' ') +
                           livros->currentText());
    // The blocker lasts to the end of the method and covers both the renumbering and the choice of
    // the first verse.
    const QSignalBlocker bloqueio(versiculos);
    numerar(versiculos, biblia_->qtdVersiculos(livros->currentIndex() + primeiroLivro,
                                               capitulos->currentIndex()));
    versiculos->setCurrentIndex(0);
}

void Tfr_aberta::irParaEscolhido(QComboBox* livros, QComboBox* capitulos, QComboBox* versiculos,
                                 int primeiroLivro) {
    // The chapter and verse are passed as their combo indices, which count from 0.
    irParaReferencia(livros->currentIndex() + primeiroLivro, capitulos->currentIndex(),
                     versiculos->currentIndex(), corDoIndice);
}

void Tfr_aberta::irParaReferencia(int livro, int capitulo, int versiculo, const QColor& cor) {
    // The reference is the three numbers separated by spaces; book 5, chapter 2, verse 15 gives "5
    // 2 15".
    virar_pagina(ModoVirada::referencia, protocolo::Som::virarPagina,
                 std::to_string(livro) + " " + std::to_string(capitulo) + " " +
                     std::to_string(versiculo));
    // The verse may be on either page, so both columns are painted. destacar_texto does nothing
    // for an empty text.
    const std::string texto = biblia_->lista.procurarVersiculo(livro, capitulo, versiculo).texto;
    destacar_texto(col1, texto, cor);
    destacar_texto(col2, texto, cor);
    // The index's controls that had the keyboard are hidden now: the page takes it, so the
    // arrow keys turn pages at once.
    (col1->isVisible() ? static_cast<QWidget*>(col1) : this)->setFocus(Qt::OtherFocusReason);
}

void Tfr_aberta::mostrarOpcao(int opcao) {
    // Option 0 is search, 1 export, 2 print and 3 preferences; any other value, such as -1, hides
    // all four.
    gb_busca->mostrarPainel(opcao == 0);
    if (opcao == 1)
        gb_exportar2html->preencherFontes();
    gb_exportar2html->setVisible(opcao == 1);
    gb_impressao->setVisible(opcao == 2);
    gb_preferencias->setVisible(opcao == 3);
    if (opcao == 3)
        gb_preferencias->mostrarNomeDoDono(ed_pertence_a->text());
}

// ---- Go-to-book list ----

void Tfr_aberta::mostrarListaIrPara() {
    // The list opens near the pointer, 195 pixels to its left and 45 above, clamped to x 5 and y
    // 0. A pointer at (100, 30) gives (5, 0).
    const QPoint ponteiro = mapFromGlobal(QCursor::pos());
    cb_ir_para->move(std::max(5, ponteiro.x() - 195), std::max(0, ponteiro.y() - 45));
    // Item 0 is the hyphen line, so picking any book is a change and reaches cb_ir_paraChange.
    cb_ir_para->setCurrentIndex(0);
    cb_ir_para->show();
    cb_ir_para->raise();
    cb_ir_para->setFocus();
    cb_ir_para->showPopup();
}

void Tfr_aberta::cb_ir_paraChange(int item) {
    cb_ir_para->hide();
    // The hyphen line does nothing; item n is book n - 1.
    if (item >= 1)
        irParaPaginaDoLivro(item - 1, ModoVirada::mostrar, protocolo::Som::virarPagina);
}

/*
 * Shows one verse from the search results, with the search words coloured, in a dialog that has a
 * button bar and a context menu. Most buttons and menu items only record a PedidoDaCaixa through
 * pedir. tomarPedido hands that request out once, and atenderPedido carries it out against the
 * open book and its search panel. Copy, print, online search, bar alignment and close act at once.
 * dispor places the text area and the bar, which can sit at the top or the bottom. Every text
 * change resets the formatting before the occurrences are coloured again.
 */
#include "reading/caixa_versiculos.h"

#include "configuracao_build.h"
#include "engine/biblia.h"
#include "engine/regras_de_busca.h"
#include "forms/impressao_avisada.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/escolha_de_fonte.h"
#include "platform/escolhas.h"
#include "platform/imagens.h"
#include "platform/shell.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

namespace {

using protocolo::PedidoDaCaixa;

// The colour of each marked occurrence of a search word.
const QColor corDasOcorrencias(0, 128, 0);
// The colour that marks the verse the book is opened at: red 200, green 130, blue 0.
const QColor corDoVersiculoAberto(200, 130, 0);
// The button bar's height in pixels. The text area takes the rest of the dialog, and the buttons
// are 6 pixels shorter, placed 3 pixels down.
constexpr int alturaDaBarra = 32;
// Pixel size of the text area's starting font.
constexpr int alturaDaFonte = 19;

// Grows the font by 2 in the unit it was set in: a pixel size of 19 becomes 21, and a font of 10
// points becomes 12 points.
QFont maior(QFont fonte) {
    if (fonte.pixelSize() > 0)
        fonte.setPixelSize(fonte.pixelSize() + 2);
    else
        fonte.setPointSizeF(fonte.pointSizeF() + 2);
    return fonte;
}

} // namespace

// Panel1 is created before re_versiculo so the text area, as the later sibling, covers it. The
// text area and gb_menu must exist before criarBotoes and criarMenu, which parent buttons to
// gb_menu and connect to re_versiculo. dispor then places them all.
Tcaixa_1::Tcaixa_1(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("caixa_1"));
    // The box opens over the open book, which stays on top.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(600, 260);
    Panel1 = plataforma::criarControle<QLabel>(this, "Panel1");
    Panel1->setText(QStringLiteral("Marcando ocorrências..."));
    Panel1->setAlignment(Qt::AlignCenter);
    re_versiculo = plataforma::criarControle<QTextEdit>(this, "re_versiculo");
    re_versiculo->setReadOnly(true);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(alturaDaFonte);
    re_versiculo->setFont(fonte);
    // A custom policy turns off the edit's standard menu, so only pop_re_versiculo from criarMenu
    // opens on a right click.
    re_versiculo->setContextMenuPolicy(Qt::CustomContextMenu);
    gb_menu = plataforma::criarControle<QFrame>(this, "gb_menu");
    criarBotoes();
    criarMenu();
    dispor();
}

// Most buttons start without a caption here and receive one later, so their widths are measured
// only when dispor runs.
void Tcaixa_1::criarBotoes() {
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* bt = plataforma::criarControle<QPushButton>(gb_menu, nome);
        bt->setText(texto);
        return bt;
    };
    // The ampersand makes the following character the button's mnemonic: the first < on the
    // previous button, the second > on the next one.
    bt_vers_anterior = botao("bt_vers_anterior", QStringLiteral("&<<"));
    bt_prox_versiculo = botao("bt_prox_versiculo", QStringLiteral(">&>"));
    bt_ver_capitulo = botao("bt_ver_capitulo", {});
    bt_Abrir_na_pagina = botao("bt_Abrir_na_pagina", {});
    bt_copiar_porta_versiculo = botao("bt_copiar_porta_versiculo", {});
    bt_fundo = botao("bt_fundo", {});
    bt_fonte = botao("bt_fonte", {});
    bt_copiar = botao("bt_copiar", {});
    bt_print = botao("bt_print", {});
    bt_pesquisar_online = botao("bt_pesquisar_online", {});
    bt_pesquisar_online->setIcon(plataforma::icone(QStringLiteral("pesquisa_online")));
    bt_pesquisar_online->setToolTip(QStringLiteral("Pesquisar On-Line"));
    bt_pesquisar_online->setAccessibleName(QStringLiteral("Pesquisar On-Line"));
    bt_alinhar_menu = plataforma::criarControle<QToolButton>(gb_menu, "bt_alinhar_menu");
    bt_alinhar_menu->setArrowType(Qt::UpArrow);
    bt_fechar = botao("bt_fechar", {});

    connect(bt_vers_anterior, &QPushButton::clicked, this,
            [this] { pedir(PedidoDaCaixa::ocorrenciaAnterior); });
    connect(bt_prox_versiculo, &QPushButton::clicked, this,
            [this] { pedir(PedidoDaCaixa::proximaOcorrencia); });
    connect(bt_ver_capitulo, &QPushButton::clicked, this,
            [this] { pedir(PedidoDaCaixa::capituloInteiro); });
    // Opening the book at the verse and copying to the verse holder both record the request and
    // then close the box.
    connect(bt_Abrir_na_pagina, &QPushButton::clicked, this, [this] {
        pedir(PedidoDaCaixa::abrirNoVersiculo);
        close();
    });
    connect(bt_copiar_porta_versiculo, &QPushButton::clicked, this, [this] {
        pedir(PedidoDaCaixa::copiarParaPortaVersiculos);
        close();
    });
    connect(bt_fundo, &QPushButton::clicked, this, [this] { pedir(PedidoDaCaixa::corDeFundo); });
    connect(bt_fonte, &QPushButton::clicked, this, [this] { pedir(PedidoDaCaixa::fonte); });
    connect(bt_copiar, &QPushButton::clicked, this, &Tcaixa_1::bt_copiarClick);
    connect(bt_print, &QPushButton::clicked, this, &Tcaixa_1::bt_printClick);
    connect(bt_pesquisar_online, &QPushButton::clicked, this,
            [this] { plataforma::executar(endereco_busca_online); });
    connect(bt_alinhar_menu, &QToolButton::clicked, this, &Tcaixa_1::bt_alinhar_menuClick);
    connect(bt_fechar, &QPushButton::clicked, this, &QDialog::close);
}

// Each action is added to the popup and also to the dialog itself with a window shortcut context,
// so its shortcut works whenever the box is active, even with the menu closed.
void Tcaixa_1::criarMenu() {
    pop_re_versiculo = new QMenu(this);
    pop_re_versiculo->setObjectName(QStringLiteral("pop_re_versiculo"));
    const auto item = [this](const char* nome, const QString& texto, const QKeySequence& atalho) {
        QAction* acao = pop_re_versiculo->addAction(texto);
        acao->setObjectName(QString::fromLatin1(nome));
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WindowShortcut);
        addAction(acao);
        return acao;
    };
    it_cor_do_fundo = item("it_cor_do_fundo", QStringLiteral("Cor do F&undo"),
                           QKeySequence(Qt::CTRL | Qt::Key_U));
    it_fonte = item("it_fonte", QStringLiteral("&Fonte"), QKeySequence(Qt::CTRL | Qt::Key_F));
    pop_re_versiculo->addSeparator();
    it_copiar_versiculo = item("it_copiar_versiculo", QStringLiteral("&Copiar Versículo"),
                               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    it_copiar_selecao = item("it_copiar_selecao", QStringLiteral("Copiar &Seleção"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    pop_re_versiculo->addSeparator();
    it_imprimir =
        item("it_imprimir", QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P));
    it_pesquisar_online = item("it_pesquisar_online", QStringLiteral("Pesquisar &On-Line"),
                               QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(it_cor_do_fundo, &QAction::triggered, this,
            [this] { pedir(PedidoDaCaixa::corDeFundo); });
    connect(it_fonte, &QAction::triggered, this, [this] { pedir(PedidoDaCaixa::fonte); });
    connect(it_copiar_versiculo, &QAction::triggered, this, &Tcaixa_1::bt_copiarClick);
    // Copying the selection goes straight to the text edit, with no request recorded.
    connect(it_copiar_selecao, &QAction::triggered, re_versiculo, &QTextEdit::copy);
    connect(it_imprimir, &QAction::triggered, this, &Tcaixa_1::bt_printClick);
    connect(it_pesquisar_online, &QAction::triggered, this,
            [this] { plataforma::executar(endereco_busca_online); });
    // A text edit reports the request position in its viewport's coordinates, so it is mapped from
    // the viewport to global coordinates for popup.
    connect(re_versiculo, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& p) {
        pop_re_versiculo->popup(re_versiculo->viewport()->mapToGlobal(p));
    });
}

// The base handler runs first, so dispor reads the new width and height.
void Tcaixa_1::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    dispor();
}

void Tcaixa_1::showEvent(QShowEvent* evento) {
    // The captions come from the language file: the box is as wide as its bar needs, so
    // every button is whole and reachable.
    setMinimumWidth(dispor());
    QDialog::showEvent(evento);
}

// With a height of 260 and the bar at the bottom, the text takes y 0 with height 228 and the bar
// takes y 228. With the bar on top, the bar is at y 0 and the text starts at y 32. Buttons go left
// to right from x 2, each at least 28 wide and followed by a 2-pixel gap. If all twelve were 28
// wide, the returned width would be 2 + 12 × 30 = 362.
int Tcaixa_1::dispor() {
    const int w = width(), h = height();
    const int topoDoTexto = barraEmCima_ ? alturaDaBarra : 0;
    re_versiculo->setGeometry(0, topoDoTexto, w, h - alturaDaBarra);
    Panel1->setGeometry(re_versiculo->geometry());
    gb_menu->setGeometry(0, barraEmCima_ ? 0 : h - alturaDaBarra, w, alturaDaBarra);
    int x = 2;
    for (QWidget* bt : std::initializer_list<QWidget*>{
             bt_vers_anterior, bt_prox_versiculo, bt_ver_capitulo, bt_Abrir_na_pagina,
             bt_copiar_porta_versiculo, bt_copiar, bt_print, bt_fundo, bt_fonte,
             bt_pesquisar_online, bt_alinhar_menu, bt_fechar}) {
        const int largura = std::max(28, bt->sizeHint().width());
        bt->setGeometry(x, 3, largura, alturaDaBarra - 6);
        x += largura + 2;
    }
    return x;
}

// Only one request is held: a second click before the first is taken replaces it.
void Tcaixa_1::pedir(PedidoDaCaixa p) {
    pedido = p;
}

// The request is reset to nenhum as it is returned, so each request is handed out once.
PedidoDaCaixa Tcaixa_1::tomarPedido() {
    return std::exchange(pedido, PedidoDaCaixa::nenhum);
}

// ---- Showing and marking ----

Versiculo Tcaixa_1::ocorrenciaSelecionada(const PainelBusca& busca) {
    // The verse of the grid's selected row in the search result. A negative livro means there is
    // no verse, and callers check for it.
    return busca.resultado().versiculo(busca.linhaSelecionada());
}

// Sets the whole document back to the widget's font and text colour. This clears earlier marks
// before new ones are applied, so colours and enlarged fonts from another text or search do not
// remain.
void Tcaixa_1::restaurarFormato() {
    QTextCharFormat formato;
    formato.setFont(re_versiculo->font());
    formato.setForeground(re_versiculo->palette().text());
    QTextCursor cursor(re_versiculo->document());
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(formato);
}

// When tipoDaBusca is 1, only the first search word is marked; otherwise every search word is
// marked in turn. An empty word list marks nothing.
void Tcaixa_1::marcarTermo(const PainelBusca& busca) {
    restaurarFormato();
    if (busca.tipoDaBusca() == 1) {
        if (!busca.palavrasDaBusca().empty())
            marcar_ocorrencias(busca.palavrasDaBusca().front());
        return;
    }
    for (const std::string& palavra : busca.palavrasDaBusca())
        marcar_ocorrencias(palavra);
}

void Tcaixa_1::mostrarTexto(const std::string& texto, const PainelBusca& busca) {
    re_versiculo->setPlainText(plataforma::paraQString(texto));
    marcarTermo(busca);
}

// Words shorter than two characters are skipped. The text is hidden while marking runs so that
// Panel1's message shows through, and repaint draws that message at once because the loop runs
// without returning to the event loop. The edit block groups all the format changes. Afterwards
// the selection is collapsed, the text is shown again and focus is taken off the focused widget.
void Tcaixa_1::marcar_ocorrencias(const std::string& palavra) {
    if (palavra.size() < 2)
        return;
    re_versiculo->hide();
    Panel1->repaint();
    const std::string texto = plataforma::deQString(re_versiculo->toPlainText());
    QTextCharFormat formato;
    formato.setForeground(corDasOcorrencias);
    formato.setFont(maior(re_versiculo->font()));
    QTextCursor cursor(re_versiculo->document());
    cursor.beginEditBlock();
    for (const std::size_t inicio : regrasDeBusca::ocorrencias(texto, palavra)) {
        cursor.setPosition(static_cast<int>(inicio));
        cursor.setPosition(static_cast<int>(inicio + palavra.size()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formato);
    }
    cursor.endEditBlock();
    QTextCursor semSelecao = re_versiculo->textCursor();
    semSelecao.clearSelection();
    re_versiculo->setTextCursor(semSelecao);
    re_versiculo->show();
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
}

// Uses the hit stored in the search panel rather than the grid's selected row. The title becomes
// legendaDoPrograma, and the online address is built from the configured search service and the
// verse's term. The verse text is joined with " : ", while stepping through hits uses ":".
void Tcaixa_1::abrirOcorrencia(Tfr_aberta& aberta) {
    const PainelBusca& busca = aberta.busca();
    const BibliaTools& tools = aberta.biblia().ferramentas;
    const auto [livro, capitulo, versiculo] = busca.ocorrencia();
    setWindowTitle(legendaDoPrograma);
    endereco_busca_online = regrasDeBusca::enderecoOnline(
        configuracao::servicoBusca,
        regrasDeBusca::termoDoVersiculo(tools, livro, capitulo, versiculo));
    const Versiculo v = aberta.biblia().lista.procurarVersiculo(livro, capitulo, versiculo);
    mostrarTexto(regrasDeBusca::textoDaCaixa(
                     tools, v, regrasDeBusca::textoDaOcorrencia(aberta.biblia(), v), " : "),
                 busca);
}

void Tcaixa_1::atenderPedido(PedidoDaCaixa p, Tfr_aberta& aberta) {
    PainelBusca& busca = aberta.busca();
    const Biblia& biblia = aberta.biblia();
    const LivroDosPaineis& livro = aberta;
    switch (p) {
    case PedidoDaCaixa::proximaOcorrencia:
    case PedidoDaCaixa::ocorrenciaAnterior: {
        // When the new row falls outside the result, the selection stays where it is and the same
        // verse is shown again. For example, asking for the previous hit on row 0 gives -1, which
        // is out of range, so row 0 stays.
        const int passo = p == PedidoDaCaixa::proximaOcorrencia ? 1 : -1;
        const int nova = busca.linhaSelecionada() + passo;
        if (nova >= 0 && nova < busca.resultado().quantidade())
            busca.selecionarLinha(nova);
        const Versiculo v = ocorrenciaSelecionada(busca);
        if (v.livro < 0)
            return;
        busca.definirOcorrencia(v.livro, v.capitulo, v.versiculo);
        // Chapter and verse are stored from 0 and shown from 1: capitulo 2 with versiculo 15 gives
        // the title name 3 : 16.
        setWindowTitle(plataforma::paraQString(biblia.ferramentas.nomeLivro(v.livro) + " " +
                                               std::to_string(v.capitulo + 1) + " : " +
                                               std::to_string(v.versiculo + 1)));
        // Until the reader chooses a font in this box, each step takes the book's current text
        // font.
        if (!fonteEscolhida_)
            re_versiculo->setFont(plataforma::paraQFont(livro.fonteDoTexto()));
        mostrarTexto(regrasDeBusca::textoDaCaixa(biblia.ferramentas, v,
                                                 regrasDeBusca::textoDaOcorrencia(biblia, v), ":"),
                     busca);
        break;
    }
    case PedidoDaCaixa::capituloInteiro: {
        const Versiculo v = ocorrenciaSelecionada(busca);
        if (v.livro >= 0)
            mostrarTexto(biblia.ferramentas.textoCapitulo(v.livro, v.capitulo), busca);
        break;
    }
    case PedidoDaCaixa::abrirNoVersiculo: {
        const Versiculo v = ocorrenciaSelecionada(busca);
        if (v.livro < 0)
            return;
        busca.definirOcorrencia(v.livro, v.capitulo, v.versiculo);
        // Moves the open book to the verse and highlights it in corDoVersiculoAberto.
        aberta.irParaReferencia(v.livro, v.capitulo, v.versiculo, corDoVersiculoAberto);
        break;
    }
    case PedidoDaCaixa::corDeFundo: {
        QPalette paleta = re_versiculo->palette();
        // The Base role is the text area's background. The colour chooser opens on the current
        // colour.
        paleta.setColor(QPalette::Base,
                        plataforma::escolherCor(paleta.color(QPalette::Base), this));
        re_versiculo->setPalette(paleta);
        break;
    }
    case PedidoDaCaixa::fonte:
        // Nothing changes unless a font is chosen. A chosen font is set as the box's own, so later
        // steps keep it. The document is then reset to that font and the caret moved to the start.
        // Only the first search word is marked here, whatever the search type.
        if (const auto fonte = plataforma::escolherFonte(re_versiculo->font(), this)) {
            fonteEscolhida_ = true;
            re_versiculo->setFont(*fonte);
            restaurarFormato();
            re_versiculo->moveCursor(QTextCursor::Start);
            if (!busca.palavrasDaBusca().empty())
                marcar_ocorrencias(busca.palavrasDaBusca().front());
        }
        break;
    case PedidoDaCaixa::copiarParaPortaVersiculos:
    case PedidoDaCaixa::nenhum:
        // The desktop hands the verse to the verse holder.
        break;
    }
}

// ---- Buttons carried out by the box itself ----

void Tcaixa_1::bt_copiarClick() {
    plataforma::copiarTudo(re_versiculo);
}

void Tcaixa_1::bt_printClick() {
    // The verse prints as it is shown, with its marked occurrences.
    plataforma::TrabalhoDeImpressao trabalho;
    // The window title, which is the verse reference after a step, becomes the print job's title.
    trabalho.titulo = windowTitle();
    trabalho.texto = re_versiculo->toPlainText();
    trabalho.documento = re_versiculo->document();
    imprimirEAvisar(trabalho, this);
}

// The bar starts at the bottom with an up arrow. The first click turns the arrow down and moves
// the bar to the top, and the next click reverses both. The hint swaps with dicaAlternativa, so
// each click shows the other of the two hints.
void Tcaixa_1::bt_alinhar_menuClick() {
    const bool apontaParaBaixo = bt_alinhar_menu->arrowType() == Qt::DownArrow;
    bt_alinhar_menu->setArrowType(apontaParaBaixo ? Qt::UpArrow : Qt::DownArrow);
    barraEmCima_ = !apontaParaBaixo;
    dispor();
    const QString dica = bt_alinhar_menu->toolTip();
    bt_alinhar_menu->setToolTip(dicaAlternativa);
    bt_alinhar_menu->setAccessibleName(dicaAlternativa);
    dicaAlternativa = dica;
}

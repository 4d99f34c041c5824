/*
 * Provides the open book's marking kit: three coloured pens, an eraser, a pointer, an online word
 * search and a delete button for each of the two text columns. The marks are lines in marcas_,
 * loaded from and saved to a store opened on the translation's folder. Before each read or write,
 * the store is reloaded if its file changed on disk. In pen or eraser mode, a finished selection
 * in a column becomes a mark: its document positions are converted to column positions through
 * that column's map, then the mark is appended, saved and painted. An event filter on both
 * columns' viewports and on the book window tracks drags, follows the pointer for the online
 * search and reloads the marks when the window is activated.
 */
#include "reading/kit_marca_textos.h"

#include "configuracao_build.h"
#include "engine/estado_pagina.h"
#include "engine/mapa_de_posicoes.h"
#include "engine/protocolo.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/imagens.h"
#include "platform/shell.h"
#include "platform/texto_qt.h"
#include "reading/livro_dos_paineis.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

namespace {

namespace modo = marcasDeTexto::modoCursor;

// Side of each square tool button and height of the whole kit, in pixels.
constexpr int ladoDoBotao = 20;

// The delete buttons show their whole caption, and are never narrower than designed.
int larguraDoApagar(const QPushButton& bt) {
    constexpr int larguraDesenhada = 40;
    constexpr int folga = 8;
    // A caption 50 pixels wide gives a button width of 58; a caption 20 pixels wide gives the
    // designed minimum of 40.
    return std::max(larguraDesenhada, bt.fontMetrics().horizontalAdvance(bt.text()) + folga);
}

// NoFocus means clicking a tool leaves the keyboard focus, and so the selection, in the text
// column.
QToolButton* criarBotaoDoKit(QWidget* pai, const char* nome, const char* icone) {
    auto* bt = plataforma::criarControle<QToolButton>(pai, nome);
    bt->setIcon(plataforma::icone(QString::fromLatin1(icone)));
    bt->setIconSize(QSize(16, 16));
    bt->setAutoRaise(true);
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}

QPushButton* criarApagar(QWidget* pai, const char* nome, const char* texto) {
    auto* bt = plataforma::criarControle<QPushButton>(pai, nome);
    bt->setText(QString::fromLatin1(texto));
    bt->setFlat(true);
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}

} // namespace

TKitMarcaTextos::TKitMarcaTextos(LivroDosPaineis& livro, const std::string& pastaDaTraducao)
    : QFrame(&livro.janela()), loja(pastaDaTraducao), livro_(livro) {
    setObjectName(QStringLiteral("kit_marca_textos"));
    bt_del_marcas_esq = criarApagar(this, "bt_del_marcas_esq", "<< del");
    lapis_vermelho = criarBotaoDoKit(this, "lapis_vermelho", "lapis_vermelho");
    lapis_verde = criarBotaoDoKit(this, "lapis_verde", "lapis_verde");
    lapis_azul = criarBotaoDoKit(this, "lapis_azul", "lapis_azul");
    borracha = criarBotaoDoKit(this, "borracha", "borracha");
    ponteiro = criarBotaoDoKit(this, "ponteiro", "ponteiro");
    bt_clique_pesquisa_online =
        criarBotaoDoKit(this, "bt_clique_pesquisa_online", "pesquisa_online");
    bt_clique_pesquisa_online->setToolTip(QStringLiteral("Pesquisa da palavra  On-Line"));
    bt_clique_pesquisa_online->setAccessibleName(bt_clique_pesquisa_online->toolTip());
    bt_del_marcas_dir = criarApagar(this, "bt_del_marcas_dir", "del >>");

    // Lays the kit out in one row: the left delete button, six 20-pixel tools, then the right
    // delete button. With both delete buttons 40 wide, the kit is 40 + 120 + 40 = 200 pixels wide
    // and 20 high.
    int x = 0;
    bt_del_marcas_esq->setGeometry(x, 0, larguraDoApagar(*bt_del_marcas_esq), ladoDoBotao);
    x += bt_del_marcas_esq->width();
    for (QToolButton* bt :
         {lapis_vermelho, lapis_verde, lapis_azul, borracha, ponteiro, bt_clique_pesquisa_online}) {
        bt->setGeometry(x, 0, ladoDoBotao, ladoDoBotao);
        x += ladoDoBotao;
    }
    bt_del_marcas_dir->setGeometry(x, 0, larguraDoApagar(*bt_del_marcas_dir), ladoDoBotao);
    resize(x + bt_del_marcas_dir->width(), ladoDoBotao);

    // The search hint is a disabled button on the book window rather than inside the kit, so it
    // can be placed anywhere over the columns. It ignores the mouse, so it never blocks the
    // pointer it follows.
    bt_lb_pesquisa_hint =
        plataforma::criarControle<QPushButton>(&livro.janela(), "bt_lb_pesquisa_hint");
    bt_lb_pesquisa_hint->setEnabled(false);
    bt_lb_pesquisa_hint->setFocusPolicy(Qt::NoFocus);
    bt_lb_pesquisa_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    bt_lb_pesquisa_hint->hide();

    connect(lapis_vermelho, &QToolButton::clicked, this, &TKitMarcaTextos::lapis_vermelhoClick);
    connect(lapis_verde, &QToolButton::clicked, this, &TKitMarcaTextos::lapis_verdeClick);
    connect(lapis_azul, &QToolButton::clicked, this, &TKitMarcaTextos::lapis_azulClick);
    connect(borracha, &QToolButton::clicked, this, &TKitMarcaTextos::borrachaClick);
    connect(ponteiro, &QToolButton::clicked, this, &TKitMarcaTextos::ponteiroClick);
    connect(bt_clique_pesquisa_online, &QToolButton::clicked, this,
            &TKitMarcaTextos::bt_clique_pesquisa_onlineClick);
    connect(bt_del_marcas_esq, &QPushButton::clicked, this, [this] { apagar_marcas("esquerda"); });
    connect(bt_del_marcas_dir, &QPushButton::clicked, this, [this] { apagar_marcas("direita"); });
    // Mouse events of a text edit reach its viewport, so the filter is installed there and not on
    // the edit itself.
    for (QTextEdit* coluna : {livro.coluna(0), livro.coluna(1)}) {
        coluna->viewport()->installEventFilter(this);
        // A keyboard selection is recorded as it changes; a drag when the button is released.
        connect(coluna, &QTextEdit::selectionChanged, this, [this, coluna] {
            // While the mouse button is held in this column, selection changes are skipped; the
            // release records the drag once.
            if (!arrastando_[indiceDaColuna(coluna)])
                gravar_marca(coluna, letraDaColuna(coluna));
        });
    }
    // Coming back to the book after a restore of the marks shows the restored ones.
    livro.janela().installEventFilter(this);
    loja.carregar(marcas_);
}

// Replaces the store and reloads the marks from it, discarding the ones held in memory.
void TKitMarcaTextos::usarLoja(marcasDeTexto::Loja outra) {
    loja = std::move(outra);
    loja.carregar(marcas_);
}

// Returns true only when the file changed and was reloaded. Callers use this to decide whether to
// redraw the page.
bool TKitMarcaTextos::recarregarSeMudou() {
    if (!loja.mudouNoDisco())
        return false;
    loja.carregar(marcas_);
    return true;
}

// ---- Modes ----

void TKitMarcaTextos::escolherModo(int novo, const QCursor& cursor) {
    modo_cursor = novo;
    for (QTextEdit* coluna : {livro_.coluna(0), livro_.coluna(1)}) {
        coluna->viewport()->setCursor(cursor);
        coluna->viewport()->setMouseTracking(novo == modo::pesquisaOnline);
    }
    bt_lb_pesquisa_hint->hide();
}

void TKitMarcaTextos::escolherCaneta(Funclib::Cor cor) {
    cor_marca = cor;
    escolherModo(modo::caneta,
                 plataforma::cursorDoPrograma(QStringLiteral("MARCA_TEXTO"), Qt::IBeamCursor));
}

void TKitMarcaTextos::lapis_vermelhoClick() {
    escolherCaneta(marcasDeTexto::canetaVermelha);
}

void TKitMarcaTextos::lapis_verdeClick() {
    escolherCaneta(marcasDeTexto::canetaVerde);
}

void TKitMarcaTextos::lapis_azulClick() {
    escolherCaneta(marcasDeTexto::canetaAzul);
}

// The eraser is a pen in the book text's colour: its marks are recorded and painted like the other
// pens' marks.
void TKitMarcaTextos::borrachaClick() {
    cor_marca = livro_.fonteDoTexto().cor;
    escolherModo(modo::borracha,
                 plataforma::cursorDoPrograma(QStringLiteral("BORRACHA"), Qt::CrossCursor));
}

void TKitMarcaTextos::ponteiroClick() {
    escolherModo(modo::ponteiro, QCursor(Qt::ArrowCursor));
}

// The online button toggles: a second click returns to the pointer. Otherwise the hint is shown at
// once at the pointer's current position.
void TKitMarcaTextos::bt_clique_pesquisa_onlineClick() {
    if (modo_cursor == modo::pesquisaOnline) {
        ponteiroClick();
        return;
    }
    escolherModo(modo::pesquisaOnline, QCursor(Qt::PointingHandCursor));
    bt_lb_pesquisa_hint->setText(QStringLiteral("Busca On-Line!"));
    mostrarRotulo(livro_.janela().mapFromGlobal(QCursor::pos()));
}

// ---- Marks ----

int TKitMarcaTextos::indiceDaColuna(const QTextEdit* coluna) const {
    return coluna == livro_.coluna(0) ? 0 : 1;
}

char TKitMarcaTextos::letraDaColuna(const QTextEdit* coluna) const {
    return indiceDaColuna(coluna) == 0 ? marcasDeTexto::colunaEsquerda
                                       : marcasDeTexto::colunaDireita;
}

// Only the pen and eraser modes record marks, and never while the book reports it is busy.
bool TKitMarcaTextos::marcando() const {
    return (modo_cursor == modo::caneta || modo_cursor == modo::borracha) && !livro_.ocupado();
}

// On a failed save the reader is warned with the store's file. The caller gets false and puts its
// marks back as they were.
bool TKitMarcaTextos::gravarOuAvisar() {
    if (loja.gravar(marcas_))
        return true;
    caixaDeMensagem::avisarFalhaAoGravar(this, loja.arquivo());
    return false;
}

// Column positions become document positions through the column's map. They are clamped to the
// last position, which is characterCount minus 1 because the count includes the closing paragraph
// separator. For example, in a document of 101 characters a mapped position of 130 becomes 100.
void TKitMarcaTextos::pintar(QTextEdit* coluna, int inicio, int fim, const QColor& cor) {
    const MapaDePosicoes& mapa = livro_.mapaDaColuna(indiceDaColuna(coluna));
    const int ultima = coluna->document()->characterCount() - 1;
    QTextCursor c(coluna->document());
    c.setPosition(std::clamp(mapa.paraDocumento(inicio), 0, ultima));
    c.setPosition(std::clamp(mapa.paraDocumento(fim), 0, ultima), QTextCursor::KeepAnchor);
    QTextCharFormat formato;
    formato.setForeground(cor);
    c.mergeCharFormat(formato);
}

void TKitMarcaTextos::gravar_marca(QTextEdit* coluna, char letra) {
    if (!marcando())
        return;
    const QTextCursor selecao = coluna->textCursor();
    if (!selecao.hasSelection())
        return;
    const MapaDePosicoes& mapa = livro_.mapaDaColuna(indiceDaColuna(coluna));
    // The stored mark uses column positions: a selection the map turns into 8 and 23 starts at 8
    // with size 15. An empty or reversed result records nothing.
    const int inicio = mapa.paraColuna(selecao.selectionStart());
    const int tamanho = mapa.paraColuna(selecao.selectionEnd()) - inicio;
    if (tamanho <= 0)
        return;
    // Reloading before appending keeps marks written to the file since the last load.
    recarregarSeMudou();
    marcasDeTexto::acrescentar(marcas_, livro_.estado().pagina_atual, letra, inicio, tamanho,
                               marcasDeTexto::letraDaCor(cor_marca));
    const bool gravou = gravarOuAvisar();
    // When the save fails, the last four lines are dropped from marcas_ and nothing is painted,
    // but the selection is still collapsed.
    if (!gravou)
        marcas_.resize(marcas_.size() - 4);
    livro_.executarOcupado([&] {
        if (gravou)
            pintar(coluna, inicio, inicio + tamanho, plataforma::paraQColor(cor_marca));
        // The selection is collapsed to its start inside executarOcupado, together with the
        // painting.
        QTextCursor recolhido = coluna->textCursor();
        recolhido.setPosition(selecao.selectionStart());
        coluna->setTextCursor(recolhido);
    });
}

// Looks up the marks of the current page and this column. Each mark is painted in the colour of
// its letter, given the text colour; a letter with no colour is skipped. All painting falls in one
// edit block.
void TKitMarcaTextos::aplicar_marcas(QTextEdit* coluna, char letra) {
    recarregarSeMudou();
    const auto lista = marcasDeTexto::marcasDaChave(
        marcas_, marcasDeTexto::chave(livro_.estado().pagina_atual, letra));
    if (lista.empty())
        return;
    QTextCursor bloco(coluna->document());
    bloco.beginEditBlock();
    for (const marcasDeTexto::Marca& m : lista)
        if (const auto cor = marcasDeTexto::corDaLetra(m.letra, livro_.fonteDoTexto().cor))
            pintar(coluna, m.inicio, m.fim(), plataforma::paraQColor(*cor));
    bloco.endEditBlock();
}

// Switches to the pointer first. Nothing is asked when the side has no marks. A copy of marcas_ is
// kept, so a failed save restores the marks. After a successful save the page is shown again
// without sound, so the deleted marks disappear.
void TKitMarcaTextos::apagar_marcas(const std::string& lado) {
    ponteiroClick();
    recarregarSeMudou();
    const std::string chave = marcasDeTexto::chave(livro_.estado().pagina_atual, lado.at(0));
    if (!marcasDeTexto::temChave(marcas_, chave))
        return;
    if (!caixaDeMensagem::perguntar(this, pergunta_apagar_marcas + " " + lado + "?"))
        return;
    const Funclib::ListaDeLinhas antes = marcas_;
    marcasDeTexto::apagarChave(marcas_, chave);
    if (!gravarOuAvisar()) {
        marcas_ = antes;
        return;
    }
    livro_.virar_pagina(ModoVirada::mostrar, protocolo::Som::silencio, "");
}

// ---- The online word search ----

QTextEdit* TKitMarcaTextos::colunaDoViewport(const QObject* alvo) const {
    for (int i : {0, 1})
        if (alvo == livro_.coluna(i)->viewport())
            return livro_.coluna(i);
    return nullptr;
}

void TKitMarcaTextos::mostrarRotulo(QPoint pontoNaJanela) {
    // The hint is sized to its new text first, so esquerdaDoRotulo places it by its real width
    // within the book window's width.
    bt_lb_pesquisa_hint->adjustSize();
    const int x = marcasDeTexto::esquerdaDoRotulo(pontoNaJanela.x(), bt_lb_pesquisa_hint->width(),
                                                  livro_.janela().width());
    bt_lb_pesquisa_hint->move(x, pontoNaJanela.y());
    bt_lb_pesquisa_hint->show();
    bt_lb_pesquisa_hint->raise();
}

void TKitMarcaTextos::seguirPonteiro(QTextEdit* coluna, QPoint ponto) {
    QToolTip::hideText();
    QTextCursor c = coluna->cursorForPosition(ponto);
    // The caret nearest the pointer may stand after the character under it.
    if (c.positionInBlock() > 0 && coluna->cursorRect(c).left() > ponto.x())
        c.movePosition(QTextCursor::PreviousCharacter);
    // The word is taken from the line's text at the caret's position in that line. An invalid line
    // gives an empty term, and the hint then asks the reader to choose a term.
    const QTextBlock linha = c.block();
    termo_pesquisa = linha.isValid() ? marcasDeTexto::palavraNaPosicao(
                                           plataforma::deQString(linha.text()), c.positionInBlock())
                                     : std::string();
    bt_lb_pesquisa_hint->setText(termo_pesquisa.empty()
                                     ? QStringLiteral("Escolha um termo para busca On-Line")
                                     : QStringLiteral("Pesquisar por \"") +
                                           plataforma::paraQString(termo_pesquisa) +
                                           QStringLiteral("\" On-Line"));
    mostrarRotulo(coluna->viewport()->mapTo(&livro_.janela(), ponto));
}

void TKitMarcaTextos::abrirPesquisaOnline() {
    plataforma::executar(
        marcasDeTexto::enderecoDaBusca(configuracao::servicoBusca, termo_pesquisa));
}

bool TKitMarcaTextos::eventFilter(QObject* alvo, QEvent* evento) {
    // The mark file is checked each time the book window is activated, and the page is redrawn
    // only if it was reloaded.
    if (alvo == &livro_.janela() && evento->type() == QEvent::WindowActivate && recarregarSeMudou())
        livro_.virar_pagina(ModoVirada::mostrar, protocolo::Som::silencio, "");
    QTextEdit* coluna = colunaDoViewport(alvo);
    if (!coluna)
        return QFrame::eventFilter(alvo, evento);
    auto& arrastando = arrastando_[indiceDaColuna(coluna)];
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        // A press marks a drag in this column, so selectionChanged records nothing until the
        // release.
        arrastando = true;
        break;
    case QEvent::MouseMove:
        if (modo_cursor == modo::pesquisaOnline)
            seguirPonteiro(coluna, static_cast<QMouseEvent*>(evento)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        if (modo_cursor == modo::pesquisaOnline) {
            // In online search mode a release opens the search for the word last under the
            // pointer, with no mark recorded.
            arrastando = false;
            abrirPesquisaOnline();
        } else {
            // The column finishes its selection first; the drag is then recorded once.
            QMetaObject::invokeMethod(
                this,
                [this, coluna] {
                    arrastando_[indiceDaColuna(coluna)] = false;
                    gravar_marca(coluna, letraDaColuna(coluna));
                },
                Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    // Events are handed to QFrame's filter, which does not consume them, so the columns still
    // receive every event.
    return QFrame::eventFilter(alvo, evento);
}

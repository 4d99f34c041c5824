/*
 * Manages the two bookmarks of the open book. The red and green "M" buttons record the current
 * Bible page, big ribbons in the fold show a bookmark that lies on the page shown, and small
 * ribbons on the top edge turn to a bookmark kept elsewhere. A "VOCÊ PAROU EM" panel lets the
 * reader pick the verse where the reading stopped. Each record lives in the marcadores array, is
 * read from and written to its file through the marcadores namespace, and changes in memory only
 * after a write succeeds. atualizar lays out and shows or hides every control for the page shown,
 * narrows the columns for the second bookmark and refills the panel; the click handlers save, turn
 * or highlight through LivroDosPaineis.
 */
#include "reading/marcadores.h"

#include "engine/biblia.h"
#include "engine/pagina_biblica.h"
#include "engine/preferencias_de_leitura.h"
#include "engine/protocolo.h"
#include "engine/string_tokenizer.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/imagens.h"
#include "platform/texto_qt.h"
#include "reading/livro_dos_paineis.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The colour that highlights the chosen verse in both columns.
const QColor corDoVersiculoRetomado(104, 194, 0);
// The gap in pixels between a ribbon and the "op" button beside it.
constexpr int espacoDoBotaoOp = 5;

// Flat buttons take no focus, so clicking one leaves the keyboard focus where it was; the style
// sheet is set only when one is given.
QPushButton* criarBotao(QWidget* pai, const char* nome, const QString& texto,
                        const QString& estilo = {}) {
    auto* bt = plataforma::criarControle<QPushButton>(pai, nome);
    bt->setText(texto);
    bt->setFocusPolicy(Qt::NoFocus);
    bt->setFlat(true);
    if (!estilo.isEmpty())
        bt->setStyleSheet(estilo);
    return bt;
}

QLabel* criarFita(QWidget* pai, const char* nome, const char* figura) {
    auto* fita = plataforma::criarControle<QLabel>(pai, nome);
    const QPixmap p = plataforma::figura(QString::fromLatin1(figura));
    fita->setPixmap(p);
    // When the image is missing, the ribbon still gets a 19 by 360 size and keeps its place.
    fita->resize(p.isNull() ? QSize(19, 360) : p.size());
    return fita;
}

QToolButton* criarMiniFita(QWidget* pai, const char* nome, const char* figura) {
    auto* fita = plataforma::criarControle<QToolButton>(pai, nome);
    const QPixmap p = plataforma::figura(QString::fromLatin1(figura));
    fita->setIcon(QIcon(p));
    // A missing image falls back to a 16 by 40 icon size, and the button is sized to its icon.
    fita->setIconSize(p.isNull() ? QSize(16, 40) : p.size());
    fita->setAutoRaise(true);
    fita->setFocusPolicy(Qt::NoFocus);
    fita->resize(fita->iconSize());
    return fita;
}

} // namespace

// The window is the QObject parent, so this object is destroyed together with the book's window.
TMarcadores::TMarcadores(LivroDosPaineis& livro) : QObject(&livro.janela()), livro_(livro) {
    setObjectName(QStringLiteral("ferramenta_marcador"));
    criarControles();
    dispor();
    // Everything except the two "M" buttons starts hidden; atualizar decides what the page shows.
    for (QWidget* w : std::initializer_list<QWidget*>{
             img_marcador, img_marcador2, img_mini_marcador, img_mini_marcador2,
             bt_desativar_marcador, panel_marcador_voceparou, bt_voceparou_onde_parei})
        w->hide();
}

void TMarcadores::criarControles() {
    QWidget* pai = &livro_.janela();
    bt_marcador = criarBotao(pai, "bt_marcador", QStringLiteral("M"),
                             QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    bt_marcador2 = criarBotao(pai, "bt_marcador2", QStringLiteral("M"),
                              QStringLiteral("color: rgb(0, 140, 0); font-weight: bold;"));
    img_marcador = criarFita(pai, "img_marcador", "marcador.png");
    img_marcador2 = criarFita(pai, "img_marcador2", "marcador2.png");
    img_mini_marcador = criarMiniFita(pai, "img_mini_marcador", "mini_marcador.png");
    img_mini_marcador2 = criarMiniFita(pai, "img_mini_marcador2", "mini_marcador2.png");
    bt_desativar_marcador = criarBotao(pai, "bt_desativar_marcador", QStringLiteral("d"));

    panel_marcador_voceparou = plataforma::criarControle<QFrame>(pai, "panel_marcador_voceparou");
    panel_marcador_voceparou->setFrameShape(QFrame::StyledPanel);
    panel_marcador_voceparou->setAutoFillBackground(true);
    lb_panel_marcador_voceparou_titulo = plataforma::criarControle<QLabel>(
        panel_marcador_voceparou, "lb_panel_marcador_voceparou_titulo");
    lb_panel_marcador_voceparou_titulo->setText(QStringLiteral("VOCÊ PAROU EM"));
    cb_voceparou_refs =
        plataforma::criarControle<QComboBox>(panel_marcador_voceparou, "cb_voceparou_refs");
    cb_voceparou_refs->setToolTip(QStringLiteral(
        "Não se esqueça de marcar qual o versículo que você parou em sua leitura bíblica"));
    bt_voceparou_ok =
        plataforma::criarControle<QPushButton>(panel_marcador_voceparou, "bt_voceparou_ok");
    bt_voceparou_ok->setText(QStringLiteral("ok"));
    bt_voceparou_onde_parei = criarBotao(pai, "bt_voceparou_onde_parei", QStringLiteral("op"));
    bt_voceparou_onde_parei->setToolTip(
        QStringLiteral("OP = Onde Parei? - Não se esqueça de marcar qual foi o versículo em que "
                       "você parou na leitura bíblica"));
    // The geometry inside the 216 by 54 panel is fixed: the title sits above, with the list and
    // the ok button side by side below it.
    lb_panel_marcador_voceparou_titulo->setGeometry(6, 4, 200, 18);
    cb_voceparou_refs->setGeometry(6, 24, 160, 24);
    bt_voceparou_ok->setGeometry(170, 24, 40, 24);
    panel_marcador_voceparou->resize(216, 54);
    // The list and the "op" button get their accessible names from their tooltips, and the ok
    // button from its text.
    for (QWidget* w :
         {static_cast<QWidget*>(cb_voceparou_refs), static_cast<QWidget*>(bt_voceparou_onde_parei)})
        w->setAccessibleName(w->toolTip());
    bt_voceparou_ok->setAccessibleName(bt_voceparou_ok->text());

    connect(bt_marcador, &QPushButton::clicked, this, [this] { bt_marcadorClick(0); });
    connect(bt_marcador2, &QPushButton::clicked, this, [this] { bt_marcadorClick(1); });
    connect(img_mini_marcador, &QToolButton::clicked, this, [this] { img_mini_marcadorClick(0); });
    connect(img_mini_marcador2, &QToolButton::clicked, this, [this] { img_mini_marcadorClick(1); });
    connect(bt_desativar_marcador, &QPushButton::clicked, this,
            &TMarcadores::bt_desativar_marcadorClick);
    connect(cb_voceparou_refs, &QComboBox::activated, this, &TMarcadores::cb_voceparou_refsChange);
    connect(bt_voceparou_ok, &QPushButton::clicked, this, &TMarcadores::bt_voceparou_okClick);
    connect(bt_voceparou_onde_parei, &QPushButton::clicked, this,
            &TMarcadores::bt_voceparou_onde_pareiClick);
}

// The big ribbons lie in the fold of the book, the small ones on its top edge, the
// buttons along the bottom beside the zoom kit.
void TMarcadores::dispor() {
    // Positions follow the window size. For an 800 by 600 window the ribbons sit at x 378 and 403,
    // the small ones at 670 and 690, and the buttons at x 500, 522 and 544 with y 575.
    const int w = livro_.janela().width(), h = livro_.janela().height();
    img_marcador->move(w / 2 - 22, 0);
    img_marcador2->move(w / 2 + 3, 0);
    img_mini_marcador->move(w - 130, 0);
    img_mini_marcador2->move(w - 110, 0);
    const int base = h - 5 - 20;
    bt_marcador->setGeometry(w / 2 + 100, base, 20, 20);
    bt_marcador2->setGeometry(w / 2 + 122, base, 20, 20);
    bt_desativar_marcador->setGeometry(w / 2 + 144, base, 20, 20);
    bt_voceparou_onde_parei->resize(26, 20);
}

// ---- Files ----

int TMarcadores::gravar_marcador(int indice, int livro, int pagina, const std::string& referencia) {
    // An invalid index is reported as a programming error and returns -1 without touching
    // anything.
    if (!marcadores::indiceValido(indice)) {
        caixaDeMensagem::mostrarErro(&livro_.janela(), "Erro do Programador!");
        return -1;
    }
    // The new record is derived from the stored one. The array is updated only after the file
    // write succeeds, so a failed write leaves memory matching the file.
    const Marcador novo = marcadores::definir(marcadores[static_cast<std::size_t>(indice)], livro,
                                              pagina, referencia);
    if (!marcadores::gravar(indice, novo)) {
        caixaDeMensagem::avisarFalhaAoGravar(&livro_.janela(), marcadores::arquivo(indice));
        return -1;
    }
    marcadores[static_cast<std::size_t>(indice)] = novo;
    return 0;
}

int TMarcadores::ler_marcador(int indice) {
    if (!marcadores::indiceValido(indice)) {
        caixaDeMensagem::mostrarErro(&livro_.janela(), "Erro do Programador!");
        return -1;
    }
    // Replaces the copy in memory with what the file holds now.
    marcadores[static_cast<std::size_t>(indice)] = marcadores::ler(indice);
    return 0;
}

void TMarcadores::lerMarcadores() {
    ler_marcador(0);
    ler_marcador(1);
}

// Gives the book and page of each active bookmark and an empty value for an inactive one, indexed
// like the array.
std::array<std::optional<EstadoPagina>, 2> TMarcadores::ativos() const {
    std::array<std::optional<EstadoPagina>, 2> resultado;
    for (std::size_t i = 0; i < 2; ++i)
        if (marcadores[i].ativo)
            resultado[i] = EstadoPagina{marcadores[i].livro, marcadores[i].pagina};
    return resultado;
}

// ---- The frame ----

bool TMarcadores::naPagina(int indice) const {
    // indice is not checked here; the callers pass 0 or 1.
    const Marcador& m = marcadores[static_cast<std::size_t>(indice)];
    const EstadoPagina estado = livro_.estado();
    return m.ativo && m.livro == estado.livro_atual && m.pagina == estado.pagina_atual;
}

void TMarcadores::estreitarColunas(bool estreitas) {
    // The preferences give the column width and the left edge of the right column for this layout
    // and window width; the left column keeps its position and its height.
    const auto c =
        preferenciasDeLeitura::colunas(livro_.layoutLargo(), estreitas, livro_.janela().width());
    QTextEdit* esquerda = livro_.coluna(0);
    QTextEdit* direita = livro_.coluna(1);
    esquerda->resize(c.largura, esquerda->height());
    direita->setGeometry(c.esquerdaDaDireita, direita->y(), c.largura, direita->height());
}

void TMarcadores::atualizar() {
    dispor();
    // Only a page of Bible text can be marked.
    const bool biblica = ehPaginaBiblica(livro_.estado().livro_atual);
    bt_marcador->setVisible(biblica);
    bt_marcador2->setVisible(biblica);
    // The second bookmark is handled first, so that when both lie on the same page, the first
    // one's block below takes the panel and the "op" button.
    const bool segundo = naPagina(1);
    bt_desativar_marcador->setVisible(segundo);
    img_marcador2->setVisible(segundo);
    // A small ribbon shows only for an active bookmark that lies on another page.
    img_mini_marcador2->setVisible(!segundo && marcadores[1].ativo);
    // The columns are narrowed only while the second bookmark is on the page, and widened again
    // otherwise.
    estreitarColunas(segundo);
    if (segundo) {
        bt_voceparou_onde_parei->move(img_marcador2->x() - espacoDoBotaoOp -
                                          bt_voceparou_onde_parei->width(),
                                      img_marcador2->y());
        panel_marcador_voceparou->move(img_marcador2->x(), img_marcador2->geometry().bottom());
    }
    const bool primeiro = naPagina(0);
    img_marcador->setVisible(primeiro);
    img_mini_marcador->setVisible(!primeiro && marcadores[0].ativo);
    if (primeiro) {
        // The deactivate button shows when either bookmark is on the page.
        bt_desativar_marcador->show();
        panel_marcador_voceparou->move(img_marcador->x(), img_marcador->geometry().bottom());
        bt_voceparou_onde_parei->move(img_marcador->x(), panel_marcador_voceparou->y());
    }
    // The panel needs a bookmark on this page and a book index of 0 or more.
    const bool painel = (primeiro || segundo) && livro_.estado().livro_atual >= 0;
    panel_marcador_voceparou->setVisible(painel);
    // The "op" button is always hidden here; it shows again only after ok is pressed.
    bt_voceparou_onde_parei->hide();
    if (painel) {
        // raise keeps the panel above the columns.
        panel_marcador_voceparou->raise();
        preencherPainel();
    }
}

void TMarcadores::preencherPainel() {
    const TPaginaBiblica& pagina = livro_.pagina();
    referenciasDoPainel_.clear();
    cb_voceparou_refs->clear();
    // referenciasDoPainel_ keeps the raw references in the same order as the list items, so an
    // item index picks its reference, while the list shows them formatted.
    for (const auto& coluna : pagina.pagina.coluna)
        for (const auto& r : coluna.referencias) {
            referenciasDoPainel_.push_back(r);
            cb_voceparou_refs->addItem(
                plataforma::paraQString(livro_.biblia().ferramentas.formatarReferencia(r)));
        }
    // isHidden reads the ribbon's own shown or hidden state rather than the window's visibility.
    // The first bookmark wins when both are on the page.
    indiceDoPainel = !img_marcador->isHidden() ? 0 : 1;
    const QString guardado =
        plataforma::paraQString(marcadores[static_cast<std::size_t>(indiceDoPainel)].referencia);
    // The stored reference is the formatted text taken from the list, so it is found again by its
    // text. An empty or unmatched reference selects nothing (-1).
    const int item = guardado.isEmpty() ? -1 : cb_voceparou_refs->findText(guardado);
    cb_voceparou_refs->setCurrentIndex(item);
    // setCurrentIndex does not emit activated, so the change is run here directly; with -1 it does
    // nothing.
    cb_voceparou_refsChange(item);
}

// ---- Events ----

void TMarcadores::bt_marcadorClick(int indice) {
    const EstadoPagina estado = livro_.estado();
    // Only a Bible page is recorded, with the list's current text as its verse. The frame is
    // redrawn only after the write has succeeded.
    if (!ehPaginaBiblica(estado.livro_atual) ||
        gravar_marcador(indice, estado.livro_atual, estado.pagina_atual,
                        plataforma::deQString(cb_voceparou_refs->currentText())) != 0)
        return;
    livro_.atualizar_moldura();
}

void TMarcadores::img_mini_marcadorClick(int indice) {
    // The bookmark is read again from its file before turning, so the turn follows the file and
    // not the copy in memory. An inactive bookmark turns nothing.
    ler_marcador(indice);
    if (marcadores[static_cast<std::size_t>(indice)].ativo)
        livro_.virar_pagina(indice == 0 ? ModoVirada::marcador1 : ModoVirada::marcador2,
                            protocolo::Som::virarPagina, "");
}

void TMarcadores::bt_desativar_marcadorClick() {
    if (!caixaDeMensagem::perguntar(&livro_.janela(), pergunta_desativar))
        return;
    // The bookmark deactivated is the one shown on this page, or the first when both are shown.
    const int indice = !img_marcador->isHidden() ? 0 : 1;
    // Book and page -1 and an empty reference are written. If the write fails, nothing is hidden.
    if (gravar_marcador(indice, -1, -1, "") != 0)
        return;
    (indice == 0 ? img_marcador : img_marcador2)->hide();
    (indice == 0 ? img_mini_marcador : img_mini_marcador2)->hide();
    for (QWidget* w : {static_cast<QWidget*>(bt_desativar_marcador),
                       static_cast<QWidget*>(panel_marcador_voceparou),
                       static_cast<QWidget*>(bt_voceparou_onde_parei)})
        w->hide();
    // The columns narrowed for the second bookmark are widened back.
    if (indice == 1)
        estreitarColunas(false);
}

void TMarcadores::cb_voceparou_refsChange(int item) {
    // Items out of range, including -1 from an unmatched reference, are ignored, as is a negative
    // book index.
    if (item < 0 || static_cast<std::size_t>(item) >= referenciasDoPainel_.size() ||
        livro_.estado().livro_atual < 0)
        return;
    // This runs with the book marked busy, so the selections made by the highlighting are not
    // taken for the reader's strokes.
    livro_.executarOcupado([this, item] {
        // The item's own verse triple: the same verse whatever language wrote its name.
        TStringTokenizer campos(referenciasDoPainel_[static_cast<std::size_t>(item)], ' ');
        // The reference holds book, chapter and verse separated by spaces. If any field fails to
        // read, the page is rebuilt without a highlight.
        const auto livro = Funclib::lerInteiro(campos.nextToken());
        const auto capitulo = Funclib::lerInteiro(campos.nextToken());
        const auto versiculo = Funclib::lerInteiro(campos.nextToken());
        livro_.janela().repaint();
        // The page is rebuilt before painting, which replaces any earlier highlight in the
        // columns.
        livro_.exibir_pagina();
        if (livro && capitulo && versiculo) {
            const std::string texto =
                livro_.biblia().lista.procurarVersiculo(*livro, *capitulo, *versiculo).texto;
            // The verse may lie in either column, so both are searched.
            for (int coluna : {0, 1})
                livro_.destacar_texto(livro_.coluna(coluna), texto, corDoVersiculoRetomado);
        }
    });
}

void TMarcadores::bt_voceparou_okClick() {
    // Saves the bookmark the panel was filled for, with the current page and the chosen verse. A
    // failed write keeps the panel open.
    if (gravar_marcador(indiceDoPainel, livro_.estado().livro_atual, livro_.estado().pagina_atual,
                        plataforma::deQString(cb_voceparou_refs->currentText())) != 0)
        return;
    const int topo = panel_marcador_voceparou->y();
    const int largura = bt_voceparou_onde_parei->width();
    // For the first ribbon the "op" button goes to its left: a ribbon at x 378 and a button 26
    // wide give x 347. For the second ribbon it goes to that ribbon's left edge plus 5.
    if (!img_marcador->isHidden())
        bt_voceparou_onde_parei->move(img_marcador->x() - espacoDoBotaoOp - largura, topo);
    else
        bt_voceparou_onde_parei->move(img_marcador2->x() + espacoDoBotaoOp, topo);
    panel_marcador_voceparou->hide();
    bt_voceparou_onde_parei->show();
    bt_voceparou_onde_parei->raise();
}

void TMarcadores::bt_voceparou_onde_pareiClick() {
    // Reopens the panel and hides the "op" button, reversing what ok does.
    panel_marcador_voceparou->show();
    panel_marcador_voceparou->raise();
    bt_voceparou_onde_parei->hide();
}

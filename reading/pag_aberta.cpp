/*
 * Builds and lays out the open book's window around a Bible that is either handed in or loaded
 * from the current translation's folder. The constructor creates the two text columns, the
 * buttons, the opening pages, the index with its selectors and option panels, the column menus,
 * the pen kit and the bookmarks. It then loads the fonts and places everything, and hides the
 * opening pages and columns until a show turns to the book. dispor sets every position from the
 * window's size and from layoutLargo_, which primeiraExibicao chooses once from the screen width.
 * The window never acts on the desktop itself: it stores a request that tomarPedidoAoDesktop hands
 * out once and then clears.
 */
#include "reading/pag_aberta.h"

#include "configuracao_build.h"
#include "engine/preferencias_de_leitura.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/imagens.h"
#include "platform/mensagens.h"
#include "platform/shell.h"
#include "platform/texto_qt.h"
#include "reading/kit_marca_textos.h"
#include "reading/listas_de_trecho.h"
#include "reading/marcadores.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"
#include "reading/painel_preferencias.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

namespace {

// The design size, and the wide layout used on screens wider than 800 pixels.
constexpr QSize tamanhoDeProjeto(703, 532);
// Window size for the wide layout, which replaces tamanhoDeProjeto on the first show when the
// screen qualifies.
constexpr QSize tamanhoLargo(1000, 700);
// The test is strictly greater: a screen exactly 800 pixels wide keeps the 703x532 design layout.
constexpr int larguraMinimaDaTelaParaLayoutLargo = 800;
// In the wide layout the option panels take the right column's place, below the
// selectors of the index.
constexpr int alturaDosPaineisLargos = 530;

// A flat arrow button that takes no keyboard focus, so clicking it leaves the focus where it was,
// for example in a column.
QToolButton* criarSeta(QWidget* pai, const char* nome, Qt::ArrowType seta) {
    auto* bt = plataforma::criarControle<QToolButton>(pai, nome);
    bt->setArrowType(seta);
    bt->setAutoRaise(true);
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}

// A flat text button that takes no focus; used for the window, print, index and zoom buttons.
QPushButton* criarBotao(QWidget* pai, const char* nome, const QString& texto) {
    auto* bt = plataforma::criarControle<QPushButton>(pai, nome);
    bt->setText(texto);
    bt->setFocusPolicy(Qt::NoFocus);
    bt->setFlat(true);
    return bt;
}

// A flat 24x24 icon button with no focus, taking its image by name from the platform's icons.
QToolButton* criarBotaoDeFigura(QWidget* pai, const char* nome, const char* icone) {
    auto* bt = plataforma::criarControle<QToolButton>(pai, nome);
    bt->setIcon(plataforma::icone(QString::fromLatin1(icone)));
    bt->setIconSize(QSize(24, 24));
    bt->setAutoRaise(true);
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}

// A combo box given to numerar with the starting count, which shows up to 20 items before it
// scrolls.
QComboBox* criarLista(QWidget* pai, const char* nome, int quantidade) {
    auto* cb = plataforma::criarControle<QComboBox>(pai, nome);
    numerar(cb, quantidade);
    cb->setMaxVisibleItems(20);
    return cb;
}

} // namespace

// Delegates with no Bible, so the full constructor loads the current translation itself.
Tfr_aberta::Tfr_aberta(QWidget* pai) : Tfr_aberta(nullptr, pai) {}

// The window owns the Bible. A null argument is replaced by a new, empty Bible, which is then
// loaded below. If loading fails, the constructor shows a fatal error and returns before any
// control is created.
Tfr_aberta::Tfr_aberta(std::unique_ptr<Biblia> carregada, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      sorteio(sorteioDoSistema()),
      biblia_(carregada ? std::move(carregada) : std::make_unique<Biblia>()) {
    setObjectName(QStringLiteral("fr_aberta"));
    // A Bible that already has a folder counts as loaded and carregar is not called; otherwise the
    // current translation's folder is loaded and only Carga::ok counts as success.
    carregada_ = !biblia_->pasta().empty() ||
                 biblia_->carregar(Biblia::pastaDaTraducaoAtual()) == Biblia::Carga::ok;
    if (!carregada_) {
        plataforma::mostrarErroFatal(biblia_->mensagemDeErro());
        return;
    }
    // A reference into the Bible the window owns, so it stays valid while biblia_ lives; the pen
    // kit gets its translation folder from it.
    const std::string& pastaDaTraducao = biblia_->pasta();

    // The design size is set first, so that the first dispor below places the controls for
    // 703x532.
    resize(tamanhoDeProjeto);
    img_aberta = plataforma::criarControle<QLabel>(this, "img_aberta");
    img_aberta->setScaledContents(true);
    criarColunas();
    criarBotoes();
    criarPaginasDeAbertura();
    criarIndice();
    criarMenus();
    // The pen kit comes after the columns and menus exist. Opening either column's menu switches
    // the pen back to the pointer.
    kit_marca_textos = new TKitMarcaTextos(*this, pastaDaTraducao);
    for (QMenu* menu : {popup_col1, popup_col2})
        connect(menu, &QMenu::aboutToShow, kit_marca_textos, &TKitMarcaTextos::ponteiroClick);
    // The bookmarks are built from the finished window, since their controls are placed on it.
    ferramenta_marcador = new TMarcadores(*this);
    // The fonts come after criarIndice, because carregarFontes also updates the preferences panel
    // created there.
    carregarFontes();
    dispor();
    // Nothing is on the pages until the book is opened.
    for (int pagina : {1, 2, EstadoPagina::paginaDoIndice})
        tirarPaginaDeAbertura(pagina);
    // The columns stay hidden until a page turn shows them.
    col1->hide();
    col2->hide();
}

Tfr_aberta::~Tfr_aberta() {
    // The pen kit watches the columns' viewports: it goes first, so that destroying the
    // columns never reaches it while the book is half destroyed.
    delete kit_marca_textos;
}

// Two read-only text columns. The horizontal scroll bar is off so lines wrap within the page
// width. The custom context menu policy lets criarMenuDeColuna pop its own menu, and the event
// filter routes the columns' events through this window.
void Tfr_aberta::criarColunas() {
    for (auto [coluna, nome] : {std::pair{&col1, "col1"}, std::pair{&col2, "col2"}}) {
        *coluna = plataforma::criarControle<QTextEdit>(this, nome);
        (*coluna)->setReadOnly(true);
        (*coluna)->setFrameShape(QFrame::NoFrame);
        (*coluna)->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        (*coluna)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        (*coluna)->setContextMenuPolicy(Qt::CustomContextMenu);
        (*coluna)->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
        (*coluna)->installEventFilter(this);
    }
}

// Window buttons, page and book arrows, the index button, the print, pencil and clip buttons, and
// the font zoom kit.
void Tfr_aberta::criarBotoes() {
    bt_fechar = criarBotao(this, "bt_fechar", QStringLiteral("X"));
    bt_minimizar = criarBotao(this, "bt_minimizar", QStringLiteral("-"));
    bt_verDesktop = criarBotao(this, "bt_verDesktop", QStringLiteral("dsk"));
    // The window buttons stand on the dark border of the book.
    for (QPushButton* bt : {bt_fechar, bt_minimizar, bt_verDesktop})
        bt->setStyleSheet(QStringLiteral("QPushButton { color: #f3e6c4; background: #3a2618; "
                                         "font-weight: bold; border-radius: 3px; }"));
    // Closing only records a request for the desktop, the same way closeEvent does.
    connect(bt_fechar, &QPushButton::clicked, this,
            [this] { pedirAoDesktop(protocolo::PedidoAoDesktop::fecharLivro); });
    // Minimises every visible top-level window of the application, not just the book.
    connect(bt_minimizar, &QPushButton::clicked, this, [] {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->isVisible())
                janela->showMinimized();
    });
    connect(bt_verDesktop, &QPushButton::clicked, this,
            [this] { pedirAoDesktop(protocolo::PedidoAoDesktop::mostrarDesktop); });

    bot_seta_esquerda = criarSeta(this, "bot_seta_esquerda", Qt::LeftArrow);
    bot_seta_direita = criarSeta(this, "bot_seta_direita", Qt::RightArrow);
    bt_livro_a_esquerda = criarSeta(this, "bt_livro_a_esquerda", Qt::DownArrow);
    bt_livro_a_direita = criarSeta(this, "bt_livro_a_direita", Qt::UpArrow);
    bt_ir_para_o_indice = criarBotao(this, "bt_ir_para_o_indice", QStringLiteral("I"));
    // Each arrow first asks the desktop to hide the verse box, then turns one page back or forward
    // with the page-turn sound.
    connect(bot_seta_esquerda, &QToolButton::clicked, this, [this] {
        pedirAoDesktop(protocolo::PedidoAoDesktop::esconderCaixaDeVersiculos);
        virar_pagina(ModoVirada::paginaAnterior, protocolo::Som::virarPagina, "");
    });
    connect(bot_seta_direita, &QToolButton::clicked, this, [this] {
        pedirAoDesktop(protocolo::PedidoAoDesktop::esconderCaixaDeVersiculos);
        virar_pagina(ModoVirada::proximaPagina, protocolo::Som::virarPagina, "");
    });
    // The book arrows feed Down and Up into the key handler, so they follow the same path as those
    // keys.
    connect(bt_livro_a_esquerda, &QToolButton::clicked, this,
            [this] { teclaPressionada(Qt::Key_Down, Qt::NoModifier); });
    connect(bt_livro_a_direita, &QToolButton::clicked, this,
            [this] { teclaPressionada(Qt::Key_Up, Qt::NoModifier); });
    connect(bt_ir_para_o_indice, &QPushButton::clicked, this,
            [this] { virar_pagina(ModoVirada::indice, protocolo::Som::virarPagina, ""); });

    bt_print_left = criarBotao(this, "bt_print_left", QStringLiteral("P"));
    bt_print_right = criarBotao(this, "bt_print_right", QStringLiteral("P"));
    bt_lapis_esq = criarBotaoDeFigura(this, "bt_lapis_esq", "lapis");
    bt_clip_esq = criarBotaoDeFigura(this, "bt_clip_esq", "clip");
    bt_lapis_dir = criarBotaoDeFigura(this, "bt_lapis_dir", "lapis");
    bt_clip_dir = criarBotaoDeFigura(this, "bt_clip_dir", "clip");
    criarAnotacoes();

    // The zoom kit is laid out by hand: minus at 0, the size label at 26, plus at 50, for 26+24+26
    // = 76 pixels wide.
    kit_zoom_fonte = plataforma::criarControle<QFrame>(this, "kit_zoom_fonte");
    bt_zoom_fonte_menos = criarBotao(kit_zoom_fonte, "bt_zoom_fonte_menos", QStringLiteral("f-"));
    bt_zoom_fonte_mais = criarBotao(kit_zoom_fonte, "bt_zoom_fonte_mais", QStringLiteral("f+"));
    lb_zoom_fonte = plataforma::criarControle<QLabel>(kit_zoom_fonte, "lb_zoom_fonte");
    lb_zoom_fonte->setAlignment(Qt::AlignCenter);
    bt_zoom_fonte_menos->setGeometry(0, 0, 26, 22);
    lb_zoom_fonte->setGeometry(26, 0, 24, 22);
    bt_zoom_fonte_mais->setGeometry(50, 0, 26, 22);
    kit_zoom_fonte->resize(76, 22);
    // Each click steps the text font by one size.
    connect(bt_zoom_fonte_menos, &QPushButton::clicked, this, [this] { zoom(-1); });
    connect(bt_zoom_fonte_mais, &QPushButton::clicked, this, [this] { zoom(+1); });
}

// Controls of the opening pages: the owner's name page, the title page with its credits and site
// link, and the text on the left page.
void Tfr_aberta::criarPaginasDeAbertura() {
    label_titulo_pertence_a = plataforma::criarControle<QLabel>(this, "label_titulo_pertence_a");
    label_titulo_pertence_a->setText(QStringLiteral("Pertence A"));
    label_titulo_pertence_a->setAlignment(Qt::AlignCenter);
    label_titulo_pertence_a->setStyleSheet(QStringLiteral("font-size: 14pt; font-style: italic;"));
    label_pertence_a = plataforma::criarControle<QLabel>(this, "label_pertence_a");
    label_pertence_a->setAlignment(Qt::AlignCenter);
    ed_pertence_a = plataforma::criarControle<QLineEdit>(this, "ed_pertence_a");
    // The owner's name is limited to 50 characters.
    ed_pertence_a->setMaxLength(50);
    bt_gravar_pertence_a = criarBotao(this, "bt_gravar_pertence_a", QStringLiteral("OK"));
    // Both the OK button and Return in the field save the owner's name.
    connect(bt_gravar_pertence_a, &QPushButton::clicked, this,
            &Tfr_aberta::bt_gravar_pertence_aClick);
    connect(ed_pertence_a, &QLineEdit::returnPressed, this, &Tfr_aberta::bt_gravar_pertence_aClick);
    // Each pointer-to-member pair is filled with a centred label of that object name.
    for (auto [rotulo, nome] :
         {std::pair{&label_pag2d_abibliasagrada, "label_pag2d_abibliasagrada"},
          std::pair{&label_pag2d_antigoenovotestamento, "label_pag2d_antigoenovotestamento"},
          std::pair{&label_pag2d_versao, "label_pag2d_versao"},
          std::pair{&label_pag2d_traducao1, "label_pag2d_traducao1"},
          std::pair{&label_pag2d_traducao2, "label_pag2d_traducao2"},
          std::pair{&label_pag2d_traducao3, "label_pag2d_traducao3"},
          std::pair{&label_pag2d_data, "label_pag2d_data"},
          std::pair{&label_pag2d_programadapor, "label_pag2d_programadapor"},
          std::pair{&label_pag2d_link_site, "label_pag2d_link_site"},
          std::pair{&lb_nao_esqueca_de_orar_antes_de_ler_a_biblia,
                    "lb_nao_esqueca_de_orar_antes_de_ler_a_biblia"}}) {
        *rotulo = plataforma::criarControle<QLabel>(this, nome);
        (*rotulo)->setAlignment(Qt::AlignCenter);
    }
    label_pag2d_abibliasagrada->setStyleSheet(
        QStringLiteral("font-size: 26pt; font-weight: bold;"));
    label_pag2d_antigoenovotestamento->setStyleSheet(QStringLiteral("font-size: 13pt;"));
    label_pag2d_versao->setStyleSheet(QStringLiteral("font-size: 11pt; font-style: italic;"));
    // The site label shows configuracao::siteEditora. A QLabel has no click signal, so the
    // window's event filter handles its clicks.
    label_pag2d_link_site->setText(plataforma::paraQString(configuracao::siteEditora));
    label_pag2d_link_site->setCursor(Qt::PointingHandCursor);
    label_pag2d_link_site->setStyleSheet(
        QStringLiteral("color: #1a4d8f; text-decoration: underline;"));
    label_pag2d_link_site->installEventFilter(this);
    memo_pag3e = plataforma::criarControle<QPlainTextEdit>(this, "memo_pag3e");
    memo_pag3e->setReadOnly(true);
    memo_pag3e->setFrameShape(QFrame::NoFrame);
    memo_pag3e->setStyleSheet(QStringLiteral("background: transparent;"));
}

// The index page: a book, chapter and verse selector row for each testament, the options list with
// its four panels, and the hidden Go-to list.
void Tfr_aberta::criarIndice() {
    label_titulo_do_indice = plataforma::criarControle<QLabel>(this, "label_titulo_do_indice");
    label_titulo_do_indice->setAlignment(Qt::AlignCenter);
    label_titulo_do_indice->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    label_at = plataforma::criarControle<QLabel>(this, "label_at");
    label_nt = plataforma::criarControle<QLabel>(this, "label_nt");
    cb_livro_at = plataforma::criarControle<QComboBox>(this, "cb_livro_at");
    cb_livro_nt = plataforma::criarControle<QComboBox>(this, "cb_livro_nt");
    // Starting item counts for the chapter and verse lists, before any book is chosen.
    cb_cap_at = criarLista(this, "cb_cap_at", 50);
    cb_vers_at = criarLista(this, "cb_vers_at", 31);
    cb_cap_nt = criarLista(this, "cb_cap_nt", 28);
    cb_vers_nt = criarLista(this, "cb_vers_nt", 25);
    label_2pontos_at = plataforma::criarControle<QLabel>(this, "label_2pontos_at");
    label_2pontos_nt = plataforma::criarControle<QLabel>(this, "label_2pontos_nt");
    label_2pontos_at->setText(QStringLiteral(":"));
    label_2pontos_nt->setText(QStringLiteral(":"));
    bt_ok_do_at = plataforma::criarControle<QPushButton>(this, "bt_ok_do_at");
    bt_ok_do_nt = plataforma::criarControle<QPushButton>(this, "bt_ok_do_nt");
    bt_ok_do_at->setText(QStringLiteral("OK"));
    bt_ok_do_nt->setText(QStringLiteral("OK"));
    label_opcoes = plataforma::criarControle<QLabel>(this, "label_opcoes");
    cb_opcoes = plataforma::criarControle<QComboBox>(this, "cb_opcoes");

    // The panels are made after criarBotoes, because the print buttons created there are connected
    // to the print panel here.
    gb_busca = new PainelBusca(*this);
    gb_exportar2html = new PainelExportacao(*this);
    gb_impressao = new PainelImpressao(*this);
    connect(bt_print_left, &QPushButton::clicked, gb_impressao,
            [this] { gb_impressao->imprimirColuna(col1); });
    connect(bt_print_right, &QPushButton::clicked, gb_impressao,
            [this] { gb_impressao->imprimirColuna(col2); });
    gb_preferencias = new TPainelPreferencias(*this);

    // Wires one testament's row. primeiro is that testament's first book index: 0 for the Old
    // Testament and primeiroLivroDoNovoTestamento for the New. The lambdas copy the widget
    // pointers, so each row keeps its own set.
    const auto ligarTestamento = [this](QComboBox* livros, QComboBox* caps, QComboBox* vers,
                                        QPushButton* ok, int primeiro) {
        connect(livros, &QComboBox::currentIndexChanged, this,
                [=, this] { livroAlterado(livros, caps, vers, primeiro); });
        connect(caps, &QComboBox::currentIndexChanged, this,
                [=, this] { capituloAlterado(livros, caps, vers, primeiro); });
        connect(ok, &QPushButton::clicked, this,
                [=, this] { irParaEscolhido(livros, caps, vers, primeiro); });
    };
    ligarTestamento(cb_livro_at, cb_cap_at, cb_vers_at, bt_ok_do_at, 0);
    ligarTestamento(cb_livro_nt, cb_cap_nt, cb_vers_nt, bt_ok_do_nt,
                    protocolo::primeiroLivroDoNovoTestamento);
    // Choosing an option shows its panel.
    connect(cb_opcoes, &QComboBox::currentIndexChanged, this, &Tfr_aberta::mostrarOpcao);

    // The Go-to list starts hidden. activated fires only on a user's choice, not when the code
    // sets the index.
    cb_ir_para = plataforma::criarControle<QComboBox>(this, "cb_ir_para");
    cb_ir_para->hide();
    cb_ir_para->setMaxVisibleItems(30);
    cb_ir_para->installEventFilter(this);
    connect(cb_ir_para, &QComboBox::activated, this, &Tfr_aberta::cb_ir_paraChange);
}

// The actions of one column menu that criarMenus keeps in named members.
struct Tfr_aberta::ItensDoMenuDeColuna {
    QAction* irPara;
    QAction* copiar;
    QAction* selecionarTudo;
    QAction* imprimir;
};

// Builds one column's context menu: Go to, Copy, Select all and copy, Annotate, Print and Close
// book. It fills itens with the actions the window keeps and pops the menu up at the click.
QMenu* Tfr_aberta::criarMenuDeColuna(QTextEdit* coluna, const char* nome, notas::Lado lado,
                                     ItensDoMenuDeColuna& itens) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(nome));
    // The shortcuts also work in the focused column while its menu is closed.
    const auto item = [menu, coluna](const QKeySequence& atalho) {
        QAction* acao = menu->addAction(QString());
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WidgetShortcut);
        coluna->addAction(acao);
        return acao;
    };
    itens.irPara = menu->addAction(QString());
    menu->addSeparator();
    // The column copies its selection itself on Ctrl+C; the item shows the key.
    itens.copiar = menu->addAction(QString());
    itens.copiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    itens.selecionarTudo = item(QKeySequence(Qt::CTRL | Qt::Key_T));
    menu->addSeparator();
    QAction* anotar = item(QKeySequence(Qt::CTRL | Qt::Key_A));
    itens.imprimir = item(QKeySequence(Qt::CTRL | Qt::Key_P));
    menu->addSeparator();
    QAction* fecharLivro = menu->addAction(QString());
    connect(itens.irPara, &QAction::triggered, this, &Tfr_aberta::mostrarListaIrPara);
    connect(itens.copiar, &QAction::triggered, coluna, &QTextEdit::copy);
    connect(itens.selecionarTudo, &QAction::triggered, this,
            [this, coluna] { selecionarTudoECopiar(coluna); });
    // Annotate opens the note for this menu's side, esquerdo or direito.
    connect(anotar, &QAction::triggered, this, [this, lado] { abrirAnotacao(lado); });
    connect(itens.imprimir, &QAction::triggered, this,
            [this, coluna] { gb_impressao->imprimirColuna(coluna); });
    connect(fecharLivro, &QAction::triggered, this,
            [this] { pedirAoDesktop(protocolo::PedidoAoDesktop::fecharLivro); });
    // The request gives a point in viewport coordinates, so the position is mapped from the
    // viewport, not from the column.
    connect(coluna, &QTextEdit::customContextMenuRequested, menu,
            [menu, coluna](const QPoint& p) { menu->popup(coluna->viewport()->mapToGlobal(p)); });
    return menu;
}

// Builds both menus and stores their actions under the object names the rest of the program uses.
void Tfr_aberta::criarMenus() {
    ItensDoMenuDeColuna esquerda{}, direita{};
    popup_col1 = criarMenuDeColuna(col1, "popup_col1", notas::Lado::esquerdo, esquerda);
    popup_col2 = criarMenuDeColuna(col2, "popup_col2", notas::Lado::direito, direita);
    MenuItem1 = esquerda.irPara;
    Irpara2 = direita.irPara;
    it_popup_col1__copiar = esquerda.copiar;
    it_popup_col2__copiar = direita.copiar;
    it_popup_col1__selecionar_tudo_e_copiar = esquerda.selecionarTudo;
    it_popup_col2__selecionar_tudo_e_copiar = direita.selecionarTudo;
    MenuItem7 = esquerda.imprimir;
    Imprimir2 = direita.imprimir;
    for (auto [acao, nome] : {std::pair{MenuItem1, "MenuItem1"}, std::pair{Irpara2, "Irpara2"},
                              std::pair{it_popup_col1__copiar, "it_popup_col1__copiar"},
                              std::pair{it_popup_col2__copiar, "it_popup_col2__copiar"},
                              std::pair{it_popup_col1__selecionar_tudo_e_copiar,
                                        "it_popup_col1__selecionar_tudo_e_copiar"},
                              std::pair{it_popup_col2__selecionar_tudo_e_copiar,
                                        "it_popup_col2__selecionar_tudo_e_copiar"},
                              std::pair{MenuItem7, "MenuItem7"}, std::pair{Imprimir2, "Imprimir2"}})
        acao->setObjectName(QString::fromLatin1(nome));
}

// Sets the pen back to the pointer first, then selects the whole column and copies it to the
// clipboard.
void Tfr_aberta::selecionarTudoECopiar(QTextEdit* coluna) {
    kit_marca_textos->ponteiroClick();
    coluna->selectAll();
    coluna->copy();
}

// The text font starts as Liberation Serif at 11 and is then read from fontes.bbl. The owner's
// font starts as a copy of the result and is read from its own file.
void Tfr_aberta::carregarFontes() {
    fonte_texto = Funclib::Fonte{"Liberation Serif", 0, 11};
    Funclib::lerFonte(Funclib::caminhoDados("fontes.bbl"), fonte_texto);
    fonte_pertence_a = fonte_texto;
    Funclib::lerFonte(Funclib::caminhoDados("fonte_pertence_a.bbl"), fonte_pertence_a);
    const QFont fonte = plataforma::paraQFont(fonte_texto);
    col1->setFont(fonte);
    col2->setFont(fonte);
    lb_zoom_fonte->setText(QString::number(fonte_texto.tamanho));
    mostrarFonteDoDono();
    // The owner's colour rule needs the page colour, which the first show reads and applies.
    if (jaExibida_)
        darCorAoNomeDoDono();
    // Labels drawn on the page take the text font's colour.
    const QColor corDoTexto = plataforma::paraQColor(fonte_texto.cor);
    for (QLabel* rotulo : {label_2pontos_at, label_2pontos_nt, label_at, label_nt,
                           label_pag2d_programadapor, lb_zoom_fonte, label_pag2d_data, label_opcoes,
                           lb_nao_esqueca_de_orar_antes_de_ler_a_biblia, label_pag2d_abibliasagrada,
                           label_pag2d_antigoenovotestamento, label_pag2d_versao,
                           label_pag2d_traducao1, label_pag2d_traducao2, label_pag2d_traducao3})
        plataforma::usarCorDoTexto(rotulo, corDoTexto);
    gb_preferencias->mostrarFonteDoDono(corDoTexto);
}

// Places every control from the current size. Example in the design layout, w=703: the right
// column starts at 703/2+10 = 361 and ends at 361+320 = 681, so the right arrow sits at 657. In
// the wide layout, w=1000, the right column spans 510 to 960.
void Tfr_aberta::dispor() {
    const int w = width(), h = height();
    img_aberta->setGeometry(0, 0, w, h);
    const QString figura =
        layoutLargo_ ? QStringLiteral("aberta.png") : QStringLiteral("aberta_703x532.png");
    // The book image is reloaded only when the layout changes its file.
    if (figura != figuraDoLivro_) {
        img_aberta->setPixmap(plataforma::figura(figura));
        figuraDoLivro_ = figura;
    }
    const int margem = layoutLargo_ ? 40 : 23;
    const int topo = layoutLargo_ ? 24 : 18;
    const int larguraColuna = layoutLargo_ ? 450 : 320;
    const int alturaColuna = layoutLargo_ ? 650 : 460;
    col1->setGeometry(margem, topo, larguraColuna, alturaColuna);
    col2->setGeometry(w / 2 + 10, topo, larguraColuna, alturaColuna);
    bt_fechar->setGeometry(w - 20, 2, 18, 16);
    bt_minimizar->setGeometry(w - 45, 2, 18, 16);
    bt_verDesktop->setGeometry(w - 70, 2, 24, 16);

    // The bottom button row sits 25 pixels above the bottom edge: 507 for h=532.
    const int base = h - 5 - 20;
    bot_seta_esquerda->setGeometry(margem, base, 24, 20);
    bt_livro_a_esquerda->setGeometry(margem + 26, base, 24, 20);
    bt_print_left->setGeometry(margem + 52, base, 24, 20);
    // The pencil and clip buttons on each side get the same spot, stacked.
    bt_lapis_esq->setGeometry(margem + 78, base - 4, 28, 24);
    bt_clip_esq->setGeometry(margem + 78, base - 4, 28, 24);
    // The pen kit's right edge ends 15 pixels left of the centre, whatever its width.
    kit_marca_textos->move(w / 2 - 15 - kit_marca_textos->width(), base);
    bt_ir_para_o_indice->setGeometry(w / 2 - 10, base, 20, 20);
    kit_zoom_fonte->move(w / 2 + 20, base);
    const int direita = w / 2 + 10 + larguraColuna;
    bot_seta_direita->setGeometry(direita - 24, base, 24, 20);
    bt_livro_a_direita->setGeometry(direita - 50, base, 24, 20);
    bt_print_right->setGeometry(direita - 76, base, 24, 20);
    bt_lapis_dir->setGeometry(direita - 106, base - 4, 28, 24);
    bt_clip_dir->setGeometry(direita - 106, base - 4, 28, 24);

    // Opening pages: the owner on the right-hand page, the title page centred at three
    // quarters of the width, the credits of the index at a quarter.
    const int centroDireita = w * 3 / 4, centroEsquerda = w / 4;
    const auto centrar = [](QWidget* c, int x, int y, int largura, int altura) {
        c->setGeometry(x - largura / 2, y, largura, altura);
    };
    centrar(label_titulo_pertence_a, centroDireita, h / 3, larguraColuna, 30);
    centrar(label_pertence_a, centroDireita, h / 3 + 40, larguraColuna, 40);
    // The name field lies over the name label's row, narrower by 120 and shifted 20 to the left.
    // The OK button's x is centroDireita+160-90, which is 597 in the design layout.
    centrar(ed_pertence_a, centroDireita - 20, h / 3 + 40, larguraColuna - 120, 26);
    bt_gravar_pertence_a->setGeometry(centroDireita + larguraColuna / 2 - 90, h / 3 + 40, 40, 26);
    centrar(label_pag2d_abibliasagrada, centroDireita, h / 6, larguraColuna, 100);
    centrar(label_pag2d_antigoenovotestamento, centroDireita, h / 6 + 110, larguraColuna, 30);
    centrar(label_pag2d_versao, centroDireita, h / 6 + 150, larguraColuna, 44);
    centrar(label_pag2d_traducao1, centroDireita, h / 2 + 20, larguraColuna, 22);
    centrar(label_pag2d_traducao2, centroDireita, h / 2 + 44, larguraColuna, 22);
    centrar(label_pag2d_traducao3, centroDireita, h / 2 + 68, larguraColuna, 22);
    centrar(label_pag2d_data, centroDireita, h - 90, larguraColuna, 20);
    centrar(label_pag2d_programadapor, centroDireita, h - 50, larguraColuna, 20);
    centrar(label_pag2d_link_site, centroDireita, h - 40, larguraColuna, 20);
    centrar(memo_pag3e, centroEsquerda, h / 4, larguraColuna - 40, h / 3);
    centrar(lb_nao_esqueca_de_orar_antes_de_ler_a_biblia, centroEsquerda, h / 4 + h / 3 + 20,
            larguraColuna, 40);
    lb_nao_esqueca_de_orar_antes_de_ler_a_biblia->setWordWrap(true);

    // The index is placed last, from the right column's new geometry.
    disporIndice();
}

// The index on the right-hand page: the title, a row of selectors for each testament and
// the options list, then the option panels below them. In the wide layout the rows are
// tight, with each testament's caption beside its lists, so that the panels keep the
// right column's place down to its bottom.
void Tfr_aberta::disporIndice() {
    // Example in the design layout: the right column at x=361, width 320 gives x=371 and
    // largura=300. With no caption column the book list is 110 wide, and chapters start at 486.
    // Wide: x=520, largura=430, and the book list sits at 650 with a width of 430-130-190 = 110.
    const QRect direita = col2->geometry();
    const int x = direita.x() + 10, largura = direita.width() - 20, topo = direita.y();
    const int linha = layoutLargo_ ? 28 : 52;
    const int rotulo = layoutLargo_ ? 130 : 0;
    label_titulo_do_indice->setGeometry(x, topo + (layoutLargo_ ? 0 : 4), largura, 28);
    const auto linhaDeSeletores = [&](QLabel* legenda, QComboBox* livro, QComboBox* cap,
                                      QLabel* doisPontos, QComboBox* vers, QPushButton* ok, int y) {
        legenda->setGeometry(x, y, layoutLargo_ ? rotulo - 4 : largura, layoutLargo_ ? 24 : 20);
        const int yListas = layoutLargo_ ? y : y + 22;
        livro->setGeometry(x + rotulo, yListas, largura - rotulo - 190, 24);
        cap->setGeometry(x + largura - 185, yListas, 55, 24);
        doisPontos->setGeometry(x + largura - 128, yListas, 8, 24);
        vers->setGeometry(x + largura - 118, yListas, 55, 24);
        ok->setGeometry(x + largura - 58, yListas, 50, 24);
    };
    // Design rows: selectors at 62 and 114, options at 168, panels from 198 with height h-238 (294
    // at h=532). Wide rows: 56 and 84, options at 112. The panels run 530 high up to the column's
    // bottom at 673, so they start at 144, just below the options row.
    const int primeira = topo + (layoutLargo_ ? 32 : 44);
    linhaDeSeletores(label_at, cb_livro_at, cb_cap_at, label_2pontos_at, cb_vers_at, bt_ok_do_at,
                     primeira);
    linhaDeSeletores(label_nt, cb_livro_nt, cb_cap_nt, label_2pontos_nt, cb_vers_nt, bt_ok_do_nt,
                     primeira + linha);
    const int yOpcoes = primeira + 2 * linha + (layoutLargo_ ? 0 : 2);
    label_opcoes->setGeometry(x, yOpcoes, 120, 24);
    cb_opcoes->setGeometry(x + 120, yOpcoes, largura - 120, 24);
    const int topoDosPaineis =
        layoutLargo_ ? direita.bottom() + 1 - alturaDosPaineisLargos : yOpcoes + 30;
    const int alturaDosPaineis =
        layoutLargo_ ? alturaDosPaineisLargos : height() - topoDosPaineis - 40;
    for (QWidget* painel :
         {static_cast<QWidget*>(gb_busca), static_cast<QWidget*>(gb_exportar2html),
          static_cast<QWidget*>(gb_impressao), static_cast<QWidget*>(gb_preferencias)})
        painel->setGeometry(direita.x(), topoDosPaineis, direita.width(), alturaDosPaineis);
    // The search panel sizes its results over the left column.
    gb_busca->disporResultados(col1->geometry());
}

// Each resize lays everything out again.
void Tfr_aberta::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    dispor();
}

// Opens the book again on each real show: the first show sets colours and the layout, then the
// page is reset to the opening book's page 0 and turned forward.
void Tfr_aberta::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // A restore from minimised or from the notification area leaves the page as it is.
    if (!abertura_.aoMostrar(*evento))
        return;
    if (!jaExibida_) {
        jaExibida_ = true;
        primeiraExibicao();
    }
    livro_atual = EstadoPagina::livroDeAbertura;
    pagina_atual = 0;
    virar_pagina(ModoVirada::proximaPagina, protocolo::Som::virarPagina, "");
    // That turn showed the owner's page, which read the name; the bookmarks are not read
    // when it could not be.
    if (!nomeDoDonoIlegivel_)
        ferramenta_marcador->lerMarcadores();
}

// abertura_ learns about each hide so it can tell the next show apart from a restore.
void Tfr_aberta::hideEvent(QHideEvent* evento) {
    QWidget::hideEvent(evento);
    abertura_.aoEsconder(*evento);
}

// Runs once. A screen wider than 800 picks the wide size. When the size does not change, resize
// sends no resize event, so dispor is called directly.
void Tfr_aberta::primeiraExibicao() {
    formatando = false;
    destacando = false;
    aplicarCorDasPaginas(preferenciasDeLeitura::lerCorDasPaginas());
    // Falls back to the primary screen. With no screen at all, the design layout is kept.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    layoutLargo_ = tela && tela->geometry().width() > larguraMinimaDaTelaParaLayoutLargo;
    resize(layoutLargo_ ? tamanhoLargo : tamanhoDeProjeto);
    dispor();
}

// The colour goes to the columns' Base role and to the Window role of the image and the window,
// and the owner's name colour is recomputed against it.
void Tfr_aberta::aplicarCorDasPaginas(Funclib::Cor cor) {
    cor_das_paginas = cor;
    darCorAoNomeDoDono();
    const QColor qcor = plataforma::paraQColor(cor_das_paginas);
    for (QWidget* w : {static_cast<QWidget*>(col1), static_cast<QWidget*>(col2),
                       static_cast<QWidget*>(img_aberta), static_cast<QWidget*>(this)}) {
        QPalette paleta = w->palette();
        paleta.setColor(w == col1 || w == col2 ? QPalette::Base : QPalette::Window, qcor);
        w->setPalette(paleta);
    }
}

// The owner's name colour comes from its current colour, the text colour and the page colour
// together.
void Tfr_aberta::darCorAoNomeDoDono() {
    fonte_pertence_a.cor = preferenciasDeLeitura::corDoNomeDoDono(fonte_pertence_a.cor,
                                                                  fonte_texto.cor, cor_das_paginas);
    plataforma::usarCorDoTexto(label_pertence_a, plataforma::paraQColor(fonte_pertence_a.cor));
}

void Tfr_aberta::closeEvent(QCloseEvent* evento) {
    // The desktop closes the book: the window only asks for it.
    evento->ignore();
    pedirAoDesktop(protocolo::PedidoAoDesktop::fecharLivro);
}

// Only one request is held: a later request replaces an earlier one that has not yet been taken.
void Tfr_aberta::pedirAoDesktop(protocolo::PedidoAoDesktop pedido) {
    pedido_ao_desktop = pedido;
}

// Taking the request resets it to nenhum, so each request is handed out once.
protocolo::PedidoAoDesktop Tfr_aberta::tomarPedidoAoDesktop() {
    return std::exchange(pedido_ao_desktop, protocolo::PedidoAoDesktop::nenhum);
}

// Shows or hides the show-desktop button.
void Tfr_aberta::mostrarBotaoDoDesktop(bool mostrar) {
    bt_verDesktop->setVisible(mostrar);
}

// Stores the callback kept in aoRegistrarHistorico.
void Tfr_aberta::definirAoRegistrarHistorico(std::function<void()> aviso) {
    aoRegistrarHistorico = std::move(aviso);
}

// Replaces the random draw set at construction from sorteioDoSistema.
void Tfr_aberta::definirSorteio(Sorteio novo) {
    sorteio = std::move(novo);
}

// Keeps destacando true while acao runs and then restores the earlier value, so a nested call
// leaves an outer true in place.
void Tfr_aberta::executarOcupado(const std::function<void()>& acao) {
    const bool antes = std::exchange(destacando, true);
    acao();
    destacando = antes;
}

// Sets the pen kit back to the pointer.
void Tfr_aberta::voltarAoPonteiro() {
    kit_marca_textos->ponteiroClick();
}

// Setting the index emits currentIndexChanged only when the index changes, and that signal shows
// the option's panel through mostrarOpcao.
void Tfr_aberta::escolherOpcao(int opcao) {
    cb_opcoes->setCurrentIndex(opcao);
}

/*
 * The main window holds a folding tool bar, window buttons, background menus, and the coordination
 * of the cover, the open book, the tool windows and the plug-in server. Buttons either open modal
 * tools directly or leave a request in comandoPendente, and a 5 ms timer calls timerTimer. A
 * one-time startup sequence waits for both a paint and janelasCriadas, then maximises the window,
 * applies the language, creates the cover and starts the plug-in thread. Tool windows are kept
 * through QPointer in janelasDeFerramentas_, so fecharJanelasDeFerramentas, which plug-ins reach
 * through AnfitriaoDoDesktop, closes only windows still alive. The cover and the book take turns:
 * abrirLivro destroys the cover and puts the book in its place, and fecharLivro hides the book and
 * brings a cover back.
 */
#include "desktop/desktop.h"

#include "desktop/aplicadores_do_desktop.h"
#include "desktop/bloco_de_notas_do_livro.h"
#include "desktop/capa.h"
#include "engine/bandeiras.h"
#include "forms/caixa_de_mensagem.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "language/idioma.h"
#include "platform/bandeja.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/imagens.h"
#include "platform/janelas.h"
#include "platform/shell.h"
#include "platform/som.h"
#include "plugins/anfitriao_do_desktop.h"
#include "plugins/korim_plugin_server_thread.h"
#include "plugins/painel_plugins.h"
#include "plugins/plugin_mais_info.h"
#include "reading/caixa_versiculos.h"
#include "reading/pag_aberta.h"
#include "tools/anotacoes.h"
#include "tools/backup.h"
#include "tools/dica_do_dia.h"
#include "tools/dicas_rapidas.h"
#include "tools/historico_versiculos.h"
#include "tools/musica_fundo.h"
#include "tools/notas.h"
#include "tools/porta_versiculos.h"
#include "tools/sobre.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>
#include <ctime>

using plataforma::criarControle;
using plataforma::criarItem;

namespace {

// This is timerTimer's period in milliseconds.
constexpr int intervaloDoDespachante = 5;
// The verse-door timer fires once, 20 ms after the startup sequence starts it.
constexpr int intervaloDoPortaVersiculos = 20;
constexpr QSize tamanhoDeProjeto(798, 568);
constexpr int alturaDaBarra = 37;
// The bar is 37 px tall: at −10 it shows 27 px, and folded at −35 only 2 px show.
constexpr int topoDaBarraMostrada = -10;
constexpr int topoDaBarraRecolhida = -35;
// maximizar leaves this much of the screen's height free at the bottom.
constexpr int alturaDaBarraDeTarefas = 33;
constexpr int tamanhoDoBotao = 28;
// The open book stands this much higher than the cover it replaces.
constexpr int elevacaoDoLivro = 6;
// The history window opens under its button, this much to the left of it.
constexpr int recuoDoHistorico = 50;

QToolButton* criarBotaoDeFerramenta(QWidget* pai, const char* nome, const char* icone,
                                    int posicao) {
    auto* bt = criarControle<QToolButton>(pai, nome);
    bt->setIcon(plataforma::icone(QString::fromLatin1(icone)));
    bt->setIconSize(QSize(22, 22));
    bt->setAutoRaise(true);
    // Reached with Tab, never by a click: the mouse leaves the keyboard where it was.
    bt->setFocusPolicy(Qt::TabFocus);
    // Button n sits at x = 6 + n·30; for example, n = 12 gives 366.
    bt->setGeometry(6 + posicao * (tamanhoDoBotao + 2), 11, tamanhoDoBotao, 24);
    return bt;
}

QToolButton* criarBotaoDeJanela(QWidget* pai, const char* nome, const QString& legenda,
                                int largura) {
    auto* bt = criarControle<QToolButton>(pai, nome);
    bt->setText(legenda);
    bt->setAutoRaise(true);
    // Reached with Tab, never by a click: the mouse leaves the keyboard where it was.
    bt->setFocusPolicy(Qt::TabFocus);
    // x is 0 here; arrumarBotoes places these buttons from the right edge.
    bt->setGeometry(0, 12, largura, 22);
    plataforma::usarCorDoTexto(bt, Qt::black);
    plataforma::usarNegrito(bt);
    return bt;
}

} // namespace

// Order in this table is order on the bar, and each pointer-to-member receives its button in
// criarBarra. A new entry is placed and named by the table, but its click still needs a connect.
const Tfr_KORIMdesktop::BotaoDeFerramenta Tfr_KORIMdesktop::botoesDeFerramenta[] = {
    {&Tfr_KORIMdesktop::bt_dicas_rapidas, "bt_dicas_rapidas", "dicas_rapidas"},
    {&Tfr_KORIMdesktop::bt_dica_do_dia, "bt_dica_do_dia", "dica_do_dia"},
    {&Tfr_KORIMdesktop::bt_idioma, "bt_idioma", "idioma"},
    {&Tfr_KORIMdesktop::bt_backup, "bt_backup", "backup"},
    {&Tfr_KORIMdesktop::bt_cor_do_fundo, "bt_cor_do_fundo", "cor_do_fundo"},
    {&Tfr_KORIMdesktop::bt_imagem_de_fundo, "bt_imagem_de_fundo", "imagem_de_fundo"},
    {&Tfr_KORIMdesktop::bt_fundo_musical, "bt_fundo_musical", "fundo_musical"},
    {&Tfr_KORIMdesktop::bt_skin, "bt_skin", "capa"},
    {&Tfr_KORIMdesktop::bt_bloco_de_notas, "bt_bloco_de_notas", "bloco_de_notas"},
    {&Tfr_KORIMdesktop::bt_historico_ultimas_acoes, "bt_historico_ultimas_acoes", "historico"},
    {&Tfr_KORIMdesktop::bt_porta_versiculos, "bt_porta_versiculos", "porta_versiculos"},
    {&Tfr_KORIMdesktop::bt_pag_aleatoria, "bt_pag_aleatoria", "pag_aleatoria"},
    {&Tfr_KORIMdesktop::bt_indice_digital, "bt_indice_digital", "indice_digital"},
};

Tfr_KORIMdesktop::Tfr_KORIMdesktop(QWidget* pai)
    : QWidget(pai, Qt::Window), gerador_(static_cast<std::uint32_t>(std::time(nullptr))) {
    setObjectName(QStringLiteral("fr_KORIMdesktop"));
    setWindowTitle(QStringLiteral("KORIM"));
    setWindowIcon(plataforma::icone(QStringLiteral("korim")));
    resize(tamanhoDeProjeto);
    setAutoFillBackground(true);

    img_fundo = criarControle<QLabel>(this, "img_fundo");
    img_fundo->hide();
    criarBarra();
    criarBotoesDeJanela();
    criarSeta();
    criarHostDePlugins();
    // The menus come after the bar because criarMenus connects bt_cor_do_fundo and
    // bt_imagem_de_fundo, which criarBarra creates.
    criarMenus();
    aplicarCor(cor_);
    criarTemporizadores();
}

Tfr_KORIMdesktop::~Tfr_KORIMdesktop() {
    // The thread's scans reach the open book: they end before it goes.
    if (threadPlugins_)
        threadPlugins_->parar();
}

void Tfr_KORIMdesktop::criarHostDePlugins() {
    // Plug-ins get only these four actions: the book, which may be null, closing tool windows,
    // whether a cover exists, and opening the book.
    anfitriaoPlugins_ = std::make_unique<AnfitriaoDoDesktop>(AnfitriaoDoDesktop::Acoes{
        [this] { return aberta_.get(); }, [this] { fecharJanelasDeFerramentas(); },
        [this] { return capa_ != nullptr; }, [this] { abrirLivro(); }});
    // The thread is created here but started only in executarPrimeiraPintura.
    threadPlugins_ = std::make_unique<KORIMpluginServerThread>(
        *anfitriaoPlugins_, &plataforma::iniciarPrograma, fechando, this);
    menu_plugin = new PainelDePlugins(
        threadPlugins_->servidorDoPainel(),
        [this]() -> Tfr_plugin_mais_info& { return pluginMaisInfo(); }, this);
    // The panel sits just under the shown bar: −10 + 37 − 3 = 24.
    menu_plugin->move(0, topoDaBarraMostrada + alturaDaBarra - 3);
}

Tcaixa_1& Tfr_KORIMdesktop::caixaDeVersiculos() {
    // The verse box is created once, on first use, and registered then.
    if (!caixa_) {
        caixa_ = std::make_unique<Tcaixa_1>();
        registrarJanelaDeFerramenta(caixa_.get());
    }
    return *caixa_;
}

Tfr_plugin_mais_info& Tfr_KORIMdesktop::pluginMaisInfo() {
    if (!pluginMaisInfo_)
        pluginMaisInfo_ = std::make_unique<Tfr_plugin_mais_info>(this);
    return *pluginMaisInfo_;
}

void Tfr_KORIMdesktop::registrarJanelaDeFerramenta(QWidget* janela) {
    // Destroyed dialogs, such as the ones on the stack, are dropped before adding, so the list
    // does not grow. Duplicates are not checked.
    std::erase_if(janelasDeFerramentas_, [](const QPointer<QWidget>& j) { return j.isNull(); });
    janelasDeFerramentas_.emplace_back(janela);
}

void Tfr_KORIMdesktop::fecharJanelasDeFerramentas() {
    for (const QPointer<QWidget>& janela : janelasDeFerramentas_)
        if (janela && janela->isVisible())
            janela->close();
}

void Tfr_KORIMdesktop::criarBarra() {
    menu_superior = criarControle<QGroupBox>(this, "menu_superior");
    // The width 928 is temporary; arrumarBotoes gives the bar the window's width.
    menu_superior->setGeometry(0, topoDaBarraMostrada, 928, alturaDaBarra);
    plataforma::pintarCom(menu_superior, [](QPainter& pintor, const QWidget& barra) {
        pintor.fillRect(barra.rect(), QColor(0xec, 0xe9, 0xd8));
        pintor.setPen(QColor(0x8a, 0x8a, 0x8a));
        pintor.drawRect(barra.rect().adjusted(0, 0, -1, -1));
    });
    menu_superior->installEventFilter(this);
    QWidget* barra = menu_superior;
    int posicao = 0;
    for (const BotaoDeFerramenta& botao : botoesDeFerramenta)
        this->*botao.membro = criarBotaoDeFerramenta(barra, botao.nome, botao.icone, posicao++);

    relogio = criarControle<QLabel>(barra, "relogio");
    relogio->setText(QStringLiteral("00:00:00"));
    // The clock follows the last of the 13 buttons: 6 + 13·30 + 10 = 406.
    relogio->setGeometry(
        6 + static_cast<int>(std::size(botoesDeFerramenta)) * (tamanhoDoBotao + 2) + 10, 13, 90,
        20);
    plataforma::usarNegrito(relogio);

    connect(bt_dicas_rapidas, &QToolButton::clicked, this,
            &Tfr_KORIMdesktop::bt_dicas_rapidasClick);
    connect(bt_dica_do_dia, &QToolButton::clicked, this, &Tfr_KORIMdesktop::bt_dica_do_diaClick);
    connect(bt_idioma, &QToolButton::clicked, this, &Tfr_KORIMdesktop::bt_idiomaClick);
    connect(bt_backup, &QToolButton::clicked, this, &Tfr_KORIMdesktop::bt_backupClick);
    connect(bt_skin, &QToolButton::clicked, this, &Tfr_KORIMdesktop::bt_skinClick);
    connect(bt_fundo_musical, &QToolButton::clicked, this,
            &Tfr_KORIMdesktop::bt_fundo_musicalClick);
    connect(bt_historico_ultimas_acoes, &QToolButton::clicked, this,
            &Tfr_KORIMdesktop::bt_historico_ultimas_acoesClick);
    connect(bt_porta_versiculos, &QToolButton::clicked, this,
            &Tfr_KORIMdesktop::bt_porta_versiculosClick);
    connect(bt_bloco_de_notas, &QToolButton::clicked, this,
            &Tfr_KORIMdesktop::bt_bloco_de_notasClick);
    // These two buttons only leave a request for timerTimer.
    connect(bt_pag_aleatoria, &QToolButton::clicked, this,
            [this] { comandoPendente = protocolo::PedidoDoDesktop::paginaAleatoria; });
    connect(bt_indice_digital, &QToolButton::clicked, this,
            [this] { comandoPendente = protocolo::PedidoDoDesktop::paginaDoIndice; });
}

void Tfr_KORIMdesktop::criarBotoesDeJanela() {
    QWidget* barra = menu_superior;
    bt_esconderDesktop =
        criarBotaoDeJanela(barra, "bt_esconderDesktop", QStringLiteral("nodsk"), 40);
    bt_trayIcon = criarBotaoDeJanela(barra, "bt_trayIcon", QStringLiteral("  ."), 22);
    bt_minimizar = criarBotaoDeJanela(barra, "bt_minimizar", QStringLiteral("_"), 22);
    bt_maximizar_restaurar =
        criarBotaoDeJanela(barra, "bt_maximizar_restaurar", QStringLiteral("[   ]"), 30);
    bt_fechar = criarBotaoDeJanela(barra, "bt_fechar", QStringLiteral("X"), 22);
    for (QToolButton* bt :
         {bt_esconderDesktop, bt_trayIcon, bt_minimizar, bt_maximizar_restaurar, bt_fechar})
        bt->installEventFilter(this);
    connect(bt_esconderDesktop, &QToolButton::clicked, this, &Tfr_KORIMdesktop::esconderDesktop);
    connect(bt_trayIcon, &QToolButton::clicked, this, &Tfr_KORIMdesktop::bt_trayIconClick);
    connect(bt_minimizar, &QToolButton::clicked, this, &Tfr_KORIMdesktop::minimizarAplicacao);
    connect(bt_maximizar_restaurar, &QToolButton::clicked, this,
            &Tfr_KORIMdesktop::bt_maximizar_restaurarClick);
    connect(bt_fechar, &QToolButton::clicked, this, &Tfr_KORIMdesktop::sair);
}

void Tfr_KORIMdesktop::criarSeta() {
    gb_click = criarControle<QGroupBox>(this, "gb_click");
    // The arrow's box hangs below the shown bar: −10 + 37 − 10 = 17.
    gb_click->setGeometry(0, topoDaBarraMostrada + alturaDaBarra - 10, 20, 22);
    // Only the arrow shows, on the desktop's colour.
    plataforma::pintarCom(gb_click, [](QPainter&, const QWidget&) {});
    click = criarControle<QToolButton>(gb_click, "click");
    click->setArrowType(Qt::UpArrow);
    click->setGeometry(2, 10, 16, 12);
    click->setFocusPolicy(Qt::NoFocus);
    // The button is painted in the desktop's window colour, with the arrow matching arrowType,
    // which clickClick switches.
    plataforma::pintarCom(click, [this](QPainter& pintor, const QWidget& seta) {
        pintor.fillRect(seta.rect(), palette().color(QPalette::Window));
        QStyleOption opcao;
        opcao.initFrom(&seta);
        seta.style()->drawPrimitive(click->arrowType() == Qt::UpArrow
                                        ? QStyle::PE_IndicatorArrowUp
                                        : QStyle::PE_IndicatorArrowDown,
                                    &opcao, &pintor, &seta);
    });
    connect(click, &QToolButton::clicked, this, &Tfr_KORIMdesktop::clickClick);
}

void Tfr_KORIMdesktop::criarMenus() {
    pop_cor_fundo = criarControle<QMenu>(this, "pop_cor_fundo");
    menu_cor_do_fundo__escolher_cor = criarItem(pop_cor_fundo, "menu_cor_do_fundo__escolher_cor");
    menu_cor_do_fundo__cor_aleatoria = criarItem(pop_cor_fundo, "menu_cor_do_fundo__cor_aleatoria");
    menu_cor_do_fundo__cor_pela_capa = criarItem(pop_cor_fundo, "menu_cor_do_fundo__cor_pela_capa");
    connect(menu_cor_do_fundo__escolher_cor, &QAction::triggered, this,
            &Tfr_KORIMdesktop::menu_cor_do_fundo__escolher_corClick);
    connect(menu_cor_do_fundo__cor_aleatoria, &QAction::triggered, this,
            &Tfr_KORIMdesktop::menu_cor_do_fundo__cor_aleatoriaClick);
    connect(menu_cor_do_fundo__cor_pela_capa, &QAction::triggered, this,
            &Tfr_KORIMdesktop::menu_cor_do_fundo__cor_pela_capaClick);
    connect(bt_cor_do_fundo, &QToolButton::clicked, this,
            [this] { pop_cor_fundo->popup(QCursor::pos()); });

    pop_imagem_de_fundo = criarControle<QMenu>(this, "pop_imagem_de_fundo");
    it_abrir_imagem_de_fundo = criarItem(pop_imagem_de_fundo, "it_abrir_imagem_de_fundo");
    pop_imagem_de_fundo->addSeparator();
    it_img_fundo_centralizado = criarItem(pop_imagem_de_fundo, "it_img_fundo_centralizado");
    it_img_fundoLadoalado1 = criarItem(pop_imagem_de_fundo, "it_img_fundoLadoalado1");
    it_img_fundo_Expandido1 = criarItem(pop_imagem_de_fundo, "it_img_fundo_Expandido1");
    pop_imagem_de_fundo->addSeparator();
    it_img_fundo_Limpar1 = criarItem(pop_imagem_de_fundo, "it_img_fundo_Limpar1");
    connect(it_abrir_imagem_de_fundo, &QAction::triggered, this,
            &Tfr_KORIMdesktop::it_abrir_imagem_de_fundoClick);
    for (auto [item, posicao] :
         {std::pair{it_img_fundo_centralizado, 2}, std::pair{it_img_fundoLadoalado1, 3},
          std::pair{it_img_fundo_Expandido1, 4}}) {
        item->setCheckable(true);
        // Values 2, 3 and 4 choose the wallpaper layout in aplicarPapelDeParede.
        connect(item, &QAction::triggered, this, [this, n = posicao] { aplicarPapelDeParede(n); });
    }
    connect(it_img_fundo_Limpar1, &QAction::triggered, this,
            &Tfr_KORIMdesktop::it_img_fundo_Limpar1Click);
    connect(bt_imagem_de_fundo, &QToolButton::clicked, this,
            [this] { pop_imagem_de_fundo->popup(QCursor::pos()); });

    popTray = criarControle<QMenu>(this, "popTray");
    MenuItem1 = criarItem(popTray, "MenuItem1");
    popTray->addSeparator();
    MenuItem3 = criarItem(popTray, "MenuItem3");
    connect(MenuItem1, &QAction::triggered, this, &Tfr_KORIMdesktop::restaurarDaBandeja);
    connect(MenuItem3, &QAction::triggered, this, &Tfr_KORIMdesktop::sair);
}

void Tfr_KORIMdesktop::criarTemporizadores() {
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    timer->setInterval(intervaloDoDespachante);
    connect(timer, &QTimer::timeout, this, &Tfr_KORIMdesktop::timerTimer);
    timer_porta_versiculos = new QTimer(this);
    timer_porta_versiculos->setObjectName(QStringLiteral("timer_porta_versiculos"));
    timer_porta_versiculos->setInterval(intervaloDoPortaVersiculos);
    connect(timer_porta_versiculos, &QTimer::timeout, this,
            &Tfr_KORIMdesktop::timer_porta_versiculosTimer);
    // Only the dispatcher starts now; the verse-door timer starts at the first paint.
    timer->start();
}

bool Tfr_KORIMdesktop::criarAberta() {
    return criarAberta(nullptr);
}

bool Tfr_KORIMdesktop::criarAberta(std::unique_ptr<Biblia> carregada) {
    // The notebook is parented to the old book window, so it goes before that window is replaced.
    blocoDeNotas_.reset();
    aberta_ = std::make_unique<Tfr_aberta>(std::move(carregada));
    if (aberta_->traducaoCarregada()) {
        // The program has shown itself by now; the first search will find its forms ready.
        aberta_->biblia().prepararPesquisa();
        blocoDeNotas_ = std::make_unique<BlocoDeNotasDoLivro>(*aberta_);
        // The book asks for its notebook through this object.
        aberta_->definirJanelas(blocoDeNotas_.get());
        registrarJanelaDeFerramenta(&blocoDeNotas_->bloco());
        registrarJanelaDeFerramenta(&blocoDeNotas_->menu());
        aberta_->definirAoRegistrarHistorico([this] {
            if (historico_)
                historico_->pedirRecarga();
        });
        // The book's desktop button shows only while the desktop is hidden.
        aberta_->mostrarBotaoDoDesktop(!isVisible() && !primeiraPintura);
        return true;
    }
    // Without a loaded translation there is no book; depoisDoIdioma then quits.
    aberta_.reset();
    return false;
}

// ---- First paint ----

void Tfr_KORIMdesktop::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    pintado_ = true;
    agendarPrimeiraPintura();
}

void Tfr_KORIMdesktop::janelasCriadas() {
    janelasProntas_ = true;
    agendarPrimeiraPintura();
}

void Tfr_KORIMdesktop::agendarPrimeiraPintura() {
    // Paint and janelasCriadas can arrive in either order; only the second of them, once,
    // schedules the sequence.
    if (!primeiraPintura || !pintado_ || !janelasProntas_ || primeiraPinturaAgendada_)
        return;
    primeiraPinturaAgendada_ = true;
    // The sequence changes the window's frame, which must not happen while it paints.
    QTimer::singleShot(0, this, &Tfr_KORIMdesktop::executarPrimeiraPintura);
}

void Tfr_KORIMdesktop::executarPrimeiraPintura() {
    // The sequence runs at most once.
    if (!primeiraPintura)
        return;
    primeiraPintura = false;
    timer_porta_versiculos->start();
    // The window is maximised before it may be hidden, so the desktop keeps its full size when
    // shown later.
    maximizar();
    if (!bandeiras::mostrarDesktop())
        esconderDesktop();
    // Never on the first paint; made here so that the language reaches it with the rest.
    caixaDeVersiculos();
    aplicadores::aplicarTudo(lingua_, *this);
    criarCapa();
    // The thread starts after the cover exists, so the plug-ins' cover query already finds it.
    threadPlugins_->start();
    menu_plugin->bt_pluginsClick();
    fechando = false;
}

void Tfr_KORIMdesktop::timer_porta_versiculosTimer() {
    // The timer stops itself at once, so its body runs once.
    timer_porta_versiculos->stop();
    if (!portaVersiculos_)
        return;
    portaVersiculos_->carregarPeriodicidade();
    if (portaVersiculos_->carregarExibirNaInicializacao())
        bt_porta_versiculosClick();
}

void Tfr_KORIMdesktop::definirPortaVersiculos(Tfr_porta_versiculos* porta) {
    portaVersiculos_ = porta;
    if (!porta)
        return;
    porta->definirFonteDaBiblia(
        [this]() -> const Biblia* { return aberta_ ? &aberta_->biblia() : nullptr; });
    registrarJanelaDeFerramenta(porta);
}

void Tfr_KORIMdesktop::definirMusicaFundo(Tfr_musica_fundo* musica) {
    musicaFundo_ = musica;
    if (musica)
        registrarJanelaDeFerramenta(musica);
}

void Tfr_KORIMdesktop::definirHistorico(Tfr_historico_versiculos* historico) {
    historico_ = historico;
    definirPedidoDoHistorico(historico);
    if (!historico)
        return;
    historico->definirFonteDaBiblia(
        [this]() -> const Biblia* { return aberta_ ? &aberta_->biblia() : nullptr; });
    registrarJanelaDeFerramenta(historico);
}

Tfr_historico_versiculos* Tfr_KORIMdesktop::historico() const {
    return historico_;
}

void Tfr_KORIMdesktop::bt_historico_ultimas_acoesClick() {
    if (!historico_)
        return;
    QToolButton* bt = bt_historico_ultimas_acoes;
    // The history window is top-level, so the bar coordinates are mapped to global ones. Button n
    // = 9 is at x 276, so the window goes to x 226 and y −10 + 24 + 1 = 15 while the bar is shown.
    historico_->move(mapToGlobal(QPoint(menu_superior->x() + bt->x() - recuoDoHistorico,
                                        menu_superior->y() + bt->height() + 1)));
    historico_->exec();
}

void Tfr_KORIMdesktop::bt_fundo_musicalClick() {
    if (!musicaFundo_)
        return;
    // The language is applied again before each showing.
    musicaFundo_->aplicarLinguagem(lingua_);
    musicaFundo_->exec();
}

void Tfr_KORIMdesktop::bt_porta_versiculosClick() {
    if (!portaVersiculos_)
        return;
    portaVersiculos_->carregarLista();
    portaVersiculos_->mostrarAleatorio();
    portaVersiculos_->exec();
    // With a tray icon present the program was hidden, so it is hidden again once the window
    // closes.
    if (trayIcon)
        plataforma::esconderAplicacao();
}

void Tfr_KORIMdesktop::bt_bloco_de_notasClick() {
    if (!aberta_)
        return;
    // The list lives on the stack; its QPointer entry becomes null when this function returns.
    Tfr_notas lista(this);
    lista.aplicarLinguagem(lingua_);
    registrarJanelaDeFerramenta(&lista);
    if (!lista.preencherLista(notas::livroDaPaginaDaNota(aberta_->biblia().ferramentas))) {
        // The message is padded with 11 spaces on each side.
        const std::string margem(11, ' ');
        caixaDeMensagem::mostrarMensagem(this, margem + lista.mensagemSemNotas() + margem);
        return;
    }
    lista.exec();
}

// ---- Cover and book ----

QRect Tfr_KORIMdesktop::areaDaTela() const {
    // This falls back to the primary screen, and then to the window's own size.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    return tela ? tela->geometry() : QRect(QPoint(), size());
}

bool Tfr_KORIMdesktop::livroVisivel() const {
    return aberta_ && aberta_->isVisible();
}

void Tfr_KORIMdesktop::criarCapa() {
    if (capa_)
        return;
    capa_ = std::make_unique<Tfr_capa>();
    // A hidden desktop means the cover offers its show-desktop button.
    if (!isVisible())
        capa_->mostrarBotaoDoDesktop();
    capa_->aplicarLinguagem(lingua_);
    carregarFundo();
    carregarCapa();
    if (capa_)
        capa_->show();
}

void Tfr_KORIMdesktop::destruirCapa() {
    // A cover whose handler waits on a window it opened is on the stack below a plug-in
    // request: it goes once that window closes.
    if (capa_ && capa_->esperandoJanela())
        capa_.release()->descartar();
    capa_.reset();
}

void Tfr_KORIMdesktop::centralizarCapa() {
    if (!capa_)
        criarCapa();
    if (!capa_)
        return;
    // The cover is centred on the desktop: a 1366×735 desktop at (0,0) and a 357×498 cover give
    // (505,118).
    capa_->move(width() / 2 + x() - capa_->width() / 2, height() / 2 + y() - capa_->height() / 2);
}

void Tfr_KORIMdesktop::abrirLivro() {
    if (!aberta_)
        return;
    // The cover's place is saved before the cover is destroyed.
    std::optional<QRect> lugarDaCapa;
    if (capa_) {
        lugarDaCapa = capa_->geometry();
        destruirCapa();
    }
    aberta_->show();
    // The book takes its final size when first shown, so it is placed afterwards.
    if (lugarDaCapa)
        aberta_->move(lugarDaCapa->x() + lugarDaCapa->width() / 2 - aberta_->width() / 2,
                      lugarDaCapa->y() - elevacaoDoLivro);
    aberta_->raise();
    aberta_->activateWindow();
}

void Tfr_KORIMdesktop::fecharLivro() {
    if (aberta_) {
        aberta_->esconder_indice();
        aberta_->hide();
    }
    plataforma::tocarSom("dados/snd/fechar_capa.wav");
    criarCapa();
    centralizarCapa();
}

void Tfr_KORIMdesktop::mostrarDesktop() {
    // The old cover goes before show(), so a new cover made below sees a visible desktop and has
    // no desktop button.
    destruirCapa();
    if (aberta_)
        aberta_->mostrarBotaoDoDesktop(false);
    show();
    if (livroVisivel()) {
        aberta_->show();
        aberta_->raise();
        aberta_->activateWindow();
    } else {
        criarCapa();
        centralizarCapa();
    }
    // The flag is saved for the next start; a failure only warns.
    if (!bandeiras::gravarMostrarDesktop(true))
        caixaDeMensagem::avisarFalhaAoGravar(this, bandeiras::arquivoDoDesktop());
}

void Tfr_KORIMdesktop::esconderDesktop() {
    // When the cover is showing, the book is hidden and the cover offers its button instead.
    if (capa_) {
        if (aberta_)
            aberta_->hide();
        capa_->mostrarBotaoDoDesktop();
    }
    if (aberta_)
        aberta_->mostrarBotaoDoDesktop(true);
    hide();
    if (!bandeiras::gravarMostrarDesktop(false))
        caixaDeMensagem::avisarFalhaAoGravar(this, bandeiras::arquivoDoDesktop());
}

void Tfr_KORIMdesktop::mostrarSobre() {
    Tfr_sobre sobre(this);
    sobre.aplicarLinguagem(lingua_);
    registrarJanelaDeFerramenta(&sobre);
    // sobre_ points at the stack dialog only while exec runs.
    sobre_ = &sobre;
    sobre.exec();
    sobre_ = nullptr;
}

void Tfr_KORIMdesktop::sair() {
    // Shutdown order: mark closing, end the plug-ins, stop their thread and the dispatcher, then
    // end the application.
    fechando = true;
    threadPlugins_->servidorDoPainel().finalizeAll();
    threadPlugins_->parar();
    timer->stop();
    try {
        plataforma::encerrarAplicacao();
    } catch (...) {
        // Whatever fails while the program ends is of no concern any more.
    }
}

void Tfr_KORIMdesktop::closeEvent(QCloseEvent* evento) {
    evento->accept();
    sair();
}

// ---- Window buttons ----

void Tfr_KORIMdesktop::arrumarBotoes() {
    const int w = width();
    menu_superior->resize(w, menu_superior->height());
    // Buttons are placed from the right. At w 1366 the close button is at 1336, maximise at 1314,
    // minimise at 1283, tray at 1261 and hide-desktop at 1239. The arrow goes at 1345.
    bt_fechar->move(w - 30, bt_fechar->y());
    bt_maximizar_restaurar->move(w - bt_fechar->width() - 30, bt_maximizar_restaurar->y());
    bt_minimizar->move(w - bt_maximizar_restaurar->width() - bt_fechar->width() - 31,
                       bt_minimizar->y());
    bt_trayIcon->move(w - bt_fechar->width() - bt_maximizar_restaurar->width() -
                          bt_minimizar->width() - 31,
                      bt_trayIcon->y());
    bt_esconderDesktop->move(w - bt_fechar->width() - bt_maximizar_restaurar->width() -
                                 bt_minimizar->width() - bt_trayIcon->width() - 31,
                             bt_esconderDesktop->y());
    gb_click->move(bt_fechar->x() + 9, gb_click->y());
}

void Tfr_KORIMdesktop::mostrarSemBordas(bool semBordas) {
    const bool visivel = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, semBordas);
    // Changing the frame hides the window; it comes back only if it was shown.
    if (visivel)
        show();
}

void Tfr_KORIMdesktop::bt_maximizar_restaurarClick() {
    // The button toggles: a maximised window goes back to a framed window at its current size.
    if (!maximizado) {
        maximizar();
        return;
    }
    maximizado = false;
    mostrarSemBordas(false);
    arrumarDepoisDoTamanho();
}

void Tfr_KORIMdesktop::maximizar() {
    maximizado = true;
    const QRect tela = areaDaTela();
    move(0, 0);
    // Maximising is done by hand: the window fills the screen minus 33 px and loses its frame.
    resize(tela.width(), tela.height() - alturaDaBarraDeTarefas);
    mostrarSemBordas(true);
    arrumarDepoisDoTamanho();
}

void Tfr_KORIMdesktop::arrumarDepoisDoTamanho() {
    arrumarBotoes();
    if (!livroVisivel())
        centralizarCapa();
}

void Tfr_KORIMdesktop::clickClick() {
    const int alturaBarra = menu_superior->height();
    // The bar and the plug-in panel switch between the shown positions (17 and 24) and the folded
    // ones (−10 and −5).
    if (click->arrowType() == Qt::DownArrow) {
        menu_superior->move(menu_superior->x(), topoDaBarraMostrada);
        click->setArrowType(Qt::UpArrow);
        gb_click->move(gb_click->x(), topoDaBarraMostrada + alturaBarra - 10);
        menu_plugin->move(menu_plugin->x(), topoDaBarraMostrada + alturaBarra - 3);
    } else {
        menu_superior->move(menu_superior->x(), topoDaBarraRecolhida);
        click->setArrowType(Qt::DownArrow);
        gb_click->move(gb_click->x(), -10);
        menu_plugin->move(menu_plugin->x(), topoDaBarraRecolhida + 30);
    }
    aplicador::trocarDica(click, dicaAlternativa);
}

void Tfr_KORIMdesktop::minimizarAplicacao() {
    // Every visible top-level window is minimised, so the cover and the book go too.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible())
            janela->showMinimized();
}

void Tfr_KORIMdesktop::bt_trayIconClick() {
    minimizarAplicacao();
    // Without a notification area the button only minimises.
    if (!plataforma::bandejaDisponivel())
        return;
    plataforma::esconderAplicacao();
    // The tray icon is made after hiding; a click on it or MenuItem1 calls restaurarDaBandeja.
    trayIcon = plataforma::criarIconeDaBandeja(this, windowIcon(), QStringLiteral("Korim"), popTray,
                                               [this] { restaurarDaBandeja(); });
}

void Tfr_KORIMdesktop::restaurarDaBandeja() {
    if (trayIcon) {
        plataforma::removerIconeDaBandeja(trayIcon);
        trayIcon = nullptr;
    }
    // The icon is removed before the program shows, and every minimised window comes back.
    plataforma::mostrarAplicacao();
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isMinimized())
            janela->showNormal();
}

void Tfr_KORIMdesktop::destacarBotaoDeJanela(QToolButton* sobOPonteiro) {
    for (QToolButton* bt :
         {bt_esconderDesktop, bt_trayIcon, bt_minimizar, bt_maximizar_restaurar, bt_fechar}) {
        plataforma::usarCorDoTexto(bt, bt == sobOPonteiro ? Qt::blue : Qt::black);
    }
}

bool Tfr_KORIMdesktop::eventFilter(QObject* alvo, QEvent* evento) {
    // Only Enter is handled, so the last window button entered stays blue until another one is
    // entered.
    if (alvo == menu_superior)
        arrastarPelaBarra(evento);
    else if (evento->type() == QEvent::Enter)
        if (auto* bt = qobject_cast<QToolButton*>(alvo))
            destacarBotaoDeJanela(bt);
    return QWidget::eventFilter(alvo, evento);
}

void Tfr_KORIMdesktop::arrastarPelaBarra(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        arrastando = true;
        arrasteX = ponto.x();
        arrasteY = ponto.y();
        break;
    }
    case QEvent::MouseMove:
        if (arrastando) {
            const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
            move(x() + ponto.x() - arrasteX, y() + ponto.y() - arrasteY);
            // While no book is shown, the cover follows the dragged desktop.
            if (!livroVisivel())
                centralizarCapa();
        }
        break;
    case QEvent::MouseButtonRelease:
        arrastando = false;
        break;
    default:
        break;
    }
}

// ---- Tool bar ----

void Tfr_KORIMdesktop::bt_dicas_rapidasClick() {
    if (!livroVisivel() && !capa_)
        criarCapa();
    // `true` shows the tips even when the reader turned them off. The cover created above is where
    // the open request goes.
    const bool abrir = mostrarDicasRapidas(true) != 0;
    if (abrir && !livroVisivel() && capa_)
        capa_->pedir(protocolo::PedidoDaCapa::abrirLivro);
}

void Tfr_KORIMdesktop::bt_dica_do_diaClick() {
    if (dicaDoDia_)
        dicaDoDia_->exec();
}

void Tfr_KORIMdesktop::bt_idiomaClick() {
    Tfr_idioma idioma(this);
    idioma.aplicarLinguagem(lingua_);
    registrarJanelaDeFerramenta(&idioma);
    idioma.exec();
    depoisDoIdioma(idioma.escolha().linguagemMudou, idioma.escolha().novaLinguagem,
                   idioma.escolha().traducaoMudou);
}

void Tfr_KORIMdesktop::bt_backupClick() {
    Tfr_backup backup(this);
    backup.aplicarLinguagem(lingua_);
    registrarJanelaDeFerramenta(&backup);
    backup.exec();
}

void Tfr_KORIMdesktop::depoisDoIdioma(bool linguagemMudou, const std::string& novaLinguagem,
                                      bool traducaoMudou) {
    // A failure to save the language only warns; the new texts are still applied.
    if (linguagemMudou && !lingua_.definirLinguagem(novaLinguagem))
        caixaDeMensagem::avisarFalhaAoGravar(this, TLinguagemInterface::arquivoPonteiro());
    if (traducaoMudou) {
        // A new translation rebuilds the book; if it fails, the program quits. Otherwise the texts
        // reach the new book and the book closes to the cover.
        if (!criarAberta()) {
            sair();
            return;
        }
        aplicadores::aplicarTudo(lingua_, *this);
        fecharLivro();
    } else if (linguagemMudou) {
        aplicadores::aplicarTudo(lingua_, *this);
    }
}

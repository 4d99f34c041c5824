#pragma once

#include "engine/aparencia.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/protocolo.h"
#include "forms/pedido_de_versiculo.h"

#include <QPointer>
#include <QString>
#include <QTime>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BlocoDeNotasDoLivro;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class AnfitriaoDoDesktop;
class Biblia;
class KORIMpluginServerThread;
class PainelDePlugins;
class TDicaDoDia;
class Tcaixa_1;
class Tfr_aberta;
class Tfr_capa;
class Tfr_historico_versiculos;
class Tfr_plugin_mais_info;
class Tfr_musica_fundo;
class Tfr_porta_versiculos;
class Tfr_sobre;

// The main window: it fills the screen behind the other windows, carries the tool bar
// that opens every tool, owns the open book and the closed book's cover, and carries
// out, in its fast timer, the requests the other windows leave for it.
// Its member functions are spread over desktop.cpp (creation, first paint, book and
// window actions, tool bar), desktop_aparencia.cpp (colour, wallpaper, cover picture)
// and desktop_despachante.cpp (the timer's tick).
class Tfr_KORIMdesktop : public QWidget {
    Q_OBJECT

public:
    explicit Tfr_KORIMdesktop(QWidget* pai = nullptr);
    ~Tfr_KORIMdesktop() override;

    // ---- The windows it works with ----
    // Creates the open book, which loads the current translation; false when that
    // failed (the reason has been shown) and the program must end.
    bool criarAberta();
    // Creates the open book on a translation loaded beforehand.
    bool criarAberta(std::unique_ptr<Biblia> carregada);
    Tfr_aberta* aberta() const { return aberta_.get(); }
    // The notebook the book opens; null until the book is made.
    BlocoDeNotasDoLivro* blocoDeNotas() const { return blocoDeNotas_.get(); }
    Tfr_capa* capa() const { return capa_.get(); }
    // The verse box, made after the first paint.
    Tcaixa_1* caixa() const { return caixa_.get(); }
    TDicaDoDia* dicaDoDia() const { return dicaDoDia_; }
    void definirDicaDoDia(TDicaDoDia* dica) { dicaDoDia_ = dica; }
    // The about box while it is open.
    Tfr_sobre* sobre() const { return sobre_; }
    // Where the verse history leaves the verse to open the book at.
    void definirPedidoDoHistorico(PedidoDeVersiculo* pedido) { pedidoDoHistorico_ = pedido; }
    // The history window, created at start for the whole run; it reaches the text through
    // the open book and leaves its verse requests to the timer.
    void definirHistorico(Tfr_historico_versiculos* historico);
    Tfr_historico_versiculos* historico() const;
    // The verse holder, created at start for the whole run; it reaches the text through
    // the open book.
    void definirPortaVersiculos(Tfr_porta_versiculos* porta);
    Tfr_porta_versiculos* portaVersiculos() const { return portaVersiculos_; }
    // The background music, created at start for the whole run.
    void definirMusicaFundo(Tfr_musica_fundo* musica);
    Tfr_musica_fundo* musicaFundo() const { return musicaFundo_; }
    TLinguagemInterface& lingua() { return lingua_; }
    KORIMpluginServerThread& hostDePlugins() { return *threadPlugins_; }
    // The plug-in details window, made the first time it is needed: it is never on the first
    // paint, and its text fields are the first to lay out text, which loads the fonts.
    Tfr_plugin_mais_info& pluginMaisInfo();
    // The verse box, made the first time it is needed.
    Tcaixa_1& caixaDeVersiculos();
    // Every tool window joins this list once, when it is created; a plug-in's COMMAND
    // closes every window of the list that is open. A window that is destroyed leaves
    // the list by itself.
    void registrarJanelaDeFerramenta(QWidget* janela);

    // ---- Actions ----
    void criarCapa();
    void centralizarCapa();
    void abrirLivro();
    void fecharLivro();
    void mostrarDesktop();
    void esconderDesktop();
    void arrumarBotoes();
    void mostrarSobre();
    void sair();

    // The sequence of the first paint; runs once, after the desktop has been painted and
    // the windows of the whole run exist (janelasCriadas).
    void executarPrimeiraPintura();
    void janelasCriadas();
    bool foiPintado() const { return pintado_; }

    Funclib::Cor corDoFundo() const { return cor_; }

    // ---- Dispatcher ----
    void timerTimer();

    // ---- State ----
    // Read by the plug-in host thread between its scans.
    std::atomic<bool> fechando = false;
    protocolo::PedidoDoDesktop comandoPendente = protocolo::PedidoDoDesktop::nenhum;
    bool primeiraPintura = true;
    bool primeiroTique = true;
    bool maximizado = false;
    int contadorRelogio = 60;
    // The time the clock shows; tests set their own.
    std::function<QTime()> horaDoRelogio = &QTime::currentTime;
    bool arrastando = false;
    int arrasteX = 0;
    int arrasteY = 0;
    QString dicaAlternativa;
    // Set while a picture chooser is open; the verse holder postpones its display.
    bool ocupado = false;

    // The interface-language files of the desktop: its own, and the picture chooser's.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    void aplicarDialogos(const TLinguagemInterface& lingua);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // ---- Tool bar and window buttons ----
    void bt_maximizar_restaurarClick();
    // Fills the screen without a frame (the first paint does so, and the button).
    void maximizar();
    void clickClick();
    void bt_trayIconClick();
    void restaurarDaBandeja();
    void bt_dicas_rapidasClick();
    void bt_dica_do_diaClick();
    void bt_idiomaClick();
    void bt_backupClick();
    void bt_porta_versiculosClick();
    void bt_fundo_musicalClick();
    // The notes list, or the message that there is no note.
    void bt_bloco_de_notasClick();
    void bt_historico_ultimas_acoesClick();

    // ---- Appearance ----
    void carregarFundo();
    void gravarCor(Funclib::Cor cor);
    void aplicarPapelDeParede(int n);
    void carregarCapa();
    void menu_cor_do_fundo__escolher_corClick();
    void menu_cor_do_fundo__cor_aleatoriaClick();
    void menu_cor_do_fundo__cor_pela_capaClick();
    void it_abrir_imagem_de_fundoClick();
    void it_img_fundo_Limpar1Click();
    void bt_skinClick();

    // The cover picture chooser's filter and title, from the language file of dialogs.
    struct DialogoDeFigura {
        QString filtro;
        QString titulo;
    } AbrirFiguraDialog;

    // The bar's tool buttons in their order, with the icon each shows.
    struct BotaoDeFerramenta {
        QToolButton* Tfr_KORIMdesktop::*membro;
        const char* nome;
        const char* icone;
    };
    static const BotaoDeFerramenta botoesDeFerramenta[];

    // ---- Controls ----
    QGroupBox* menu_superior;
    QToolButton* bt_dicas_rapidas;
    QToolButton* bt_dica_do_dia;
    QToolButton* bt_idioma;
    QToolButton* bt_backup;
    QToolButton* bt_cor_do_fundo;
    QToolButton* bt_imagem_de_fundo;
    QToolButton* bt_fundo_musical;
    QToolButton* bt_skin;
    QToolButton* bt_bloco_de_notas;
    QToolButton* bt_historico_ultimas_acoes;
    QToolButton* bt_porta_versiculos;
    QToolButton* bt_pag_aleatoria;
    QToolButton* bt_indice_digital;
    QToolButton* bt_esconderDesktop;
    QToolButton* bt_trayIcon;
    QToolButton* bt_minimizar;
    QToolButton* bt_maximizar_restaurar;
    QToolButton* bt_fechar;
    QLabel* relogio;
    QGroupBox* gb_click;
    QToolButton* click;
    PainelDePlugins* menu_plugin;
    QLabel* img_fundo;
    QTimer* timer;
    QTimer* timer_porta_versiculos;
    QMenu* pop_cor_fundo;
    QAction* menu_cor_do_fundo__escolher_cor;
    QAction* menu_cor_do_fundo__cor_aleatoria;
    QAction* menu_cor_do_fundo__cor_pela_capa;
    QMenu* pop_imagem_de_fundo;
    QAction* it_abrir_imagem_de_fundo;
    QAction* it_img_fundo_centralizado;
    QAction* it_img_fundoLadoalado1;
    QAction* it_img_fundo_Expandido1;
    QAction* it_img_fundo_Limpar1;
    QMenu* popTray;
    QAction* MenuItem1;
    QAction* MenuItem3;
    // The notification-area icon while the program sits there.
    QObject* trayIcon = nullptr;

    // Creation, one group of controls each.
    void criarBarra();
    void criarBotoesDeJanela();
    void criarSeta();
    void criarMenus();
    void criarHostDePlugins();
    void fecharJanelasDeFerramentas();
    void criarTemporizadores();

    void agendarPrimeiraPintura();
    void arrastarPelaBarra(QEvent* evento);
    void destacarBotaoDeJanela(QToolButton* sobOPonteiro);
    void timer_porta_versiculosTimer();
    bool livroVisivel() const;
    QRect areaDaTela() const;
    void destruirCapa();
    void arrumarDepoisDoTamanho();
    void mostrarSemBordas(bool semBordas);
    void minimizarAplicacao();

    // Appearance.
    void aplicarCor(Funclib::Cor cor);
    void trocarCor(Funclib::Cor cor);
    int posicaoMarcada() const;
    void marcarPosicao(int n);
    void colocarPapelDeParede(const QPixmap& figura);
    void colorirBotaoSobre();

    // Runs an action that opens a modal window just after the current tick: a timer does
    // not fire again while its own tick waits, and further ticks must keep running inside
    // the modal window.
    void foraDoTique(std::function<void()> acao);
    // The tick's steps, in their order.
    void primeiroTiqueDoTimer();
    void atualizarRelogio();
    void ajustarBorda();
    void atenderDesktop();
    void atenderCapa();
    void atenderAberta();
    void atenderSobre();
    void atenderCaixa();
    void atenderHistorico();
    void atenderPortaVersiculos();
    void atenderMusica();
    void exibicaoPeriodica();
    // Minimises and restores every window, which brings the program to the front.
    void trazerParaFrente();
    // Opens the book past its opening pages.
    void abrirNaBiblia();
    void depoisDoIdioma(bool linguagemMudou, const std::string& novaLinguagem, bool traducaoMudou);

    bool pintado_ = false;
    bool janelasProntas_ = false;
    bool primeiraPinturaAgendada_ = false;
    TLinguagemInterface lingua_;
    std::unique_ptr<Tfr_aberta> aberta_;
    // After the book, whose window owns the notebook: it goes first.
    std::unique_ptr<BlocoDeNotasDoLivro> blocoDeNotas_;
    std::unique_ptr<Tfr_capa> capa_;
    std::unique_ptr<Tcaixa_1> caixa_;
    // The plug-in host: the desktop's view for it, its thread (which owns the two host
    // objects) and the details form of the panel.
    std::unique_ptr<AnfitriaoDoDesktop> anfitriaoPlugins_;
    std::unique_ptr<KORIMpluginServerThread> threadPlugins_;
    std::unique_ptr<Tfr_plugin_mais_info> pluginMaisInfo_;
    TDicaDoDia* dicaDoDia_ = nullptr;
    Tfr_sobre* sobre_ = nullptr;
    Tfr_porta_versiculos* portaVersiculos_ = nullptr;
    Tfr_musica_fundo* musicaFundo_ = nullptr;
    std::vector<QPointer<QWidget>> janelasDeFerramentas_;
    PedidoDeVersiculo* pedidoDoHistorico_ = nullptr;
    QPointer<Tfr_historico_versiculos> historico_;
    Funclib::Cor cor_ = 0x808040;
    aparencia::GeradorAleatorio gerador_;
};

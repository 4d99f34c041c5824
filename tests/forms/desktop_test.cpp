/*
 * Drives the program's main desktop window through Qt Test. Each slot builds a fresh
 * Tfr_KORIMdesktop over a temporary program folder, then acts on it through named controls, menu
 * actions, mouse events or replaced platform hooks. It checks the windows, files, sounds and
 * recorded application actions that result. init and cleanup bracket every test with a new
 * AmbienteDeFormulario and a hook that collects each application action the desktop asks for into
 * acoes, so tests compare that list directly. Tests that open modal windows register a handler
 * with quandoAbrirModal before the triggering call, since the handler has to act inside the modal
 * loop and close the window before that call returns.
 */
#include "configuracao_build.h"
#include "desktop/aplicadores_do_desktop.h"
#include "desktop/capa.h"
#include "desktop/desktop.h"
#include "engine/funclib.h"
#include "engine/porta_versiculos.h"
#include "language/idioma.h"
#include "platform/data_e_hora.h"
#include "platform/escolhas.h"
#include "platform/janelas.h"
#include "platform/som.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "plugins/korim_plugin_server_thread.h"
#include "plugins/painel_plugins.h"
#include "reading/caixa_versiculos.h"
#include "reading/kit_marca_textos.h"
#include "reading/marcadores.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "reading/painel_preferencias.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/tocador_ficticio.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/backup.h"
#include "tools/dica_do_dia.h"
#include "tools/historico_versiculos.h"
#include "tools/musica_fundo.h"
#include "tools/porta_versiculos.h"
#include "tools/sobre.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <functional>

namespace {

// Pure colours used both to paint test pictures and to recognise them again in pixels and
// palettes; the standard cover is painted verde, so verde marks it wherever it shows up.
const QColor verde(0, 160, 0);
const QColor azul(0, 0, 200);

// Writes a solid PNG of the given size, creating any missing parent folders first so callers can
// name paths under folders that do not exist yet.
void escreverFigura(const std::string& arquivo, QSize tamanho, const QColor& cor) {
    std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
    QImage figura(tamanho, QImage::Format_RGB32);
    figura.fill(cor);
    // QVERIFY returns only from this helper when the save fails; the failure is still recorded
    // against the running test, which goes on.
    QVERIFY(figura.save(plataforma::caminhoParaQString(arquivo), "PNG"));
}

// A program folder with the made-up translation, the standard cover and the quick tips
// switched off, so a click on the cover shows nothing.
void prepararPasta(const PastaDoProgramaTemporaria& pasta) {
    traducaoFicticia::escrever(pasta.caminho());
    // Created up front so the flag and config files the tests expect under cfg have a folder to
    // land in.
    std::filesystem::create_directories(pasta.dados("cfg"));
    // A 450 by 640 green picture at the standard cover's path; tests read pixel (200, 300) of the
    // shown cover and expect verde from this file.
    escreverFigura(pasta.dados("capas/original.jpg"), {450, 640}, verde);
    // The quick-tips test overwrites this file with an empty line, which makes a cover click show
    // the tips.
    pasta.escrever("dados/help_flag.bbl", "OK\r\n");
}

// Tests compare the result against an optional holding the exact expected text, CRLF line ends
// included.
std::optional<std::string> conteudo(const std::string& arquivo) {
    return Funclib::lerArquivo(arquivo);
}

// Counts the paint events a widget receives.
class ContadorDePinturas : public QObject {
public:
    // Hooks in at construction, so only paints after this line are counted.
    explicit ContadorDePinturas(QWidget* alvo) { alvo->installEventFilter(this); }
    int quantidade = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // Adds one per Paint event (the bool converts to 0 or 1) and returns false so the widget
        // still receives and draws it.
        quantidade += evento->type() == QEvent::Paint;
        return false;
    }
};

// A plug-in with one request waiting in its work folder.
void escreverPedidoDePlugin(const PastaDoProgramaTemporaria& pasta, const std::string& pedido) {
    // The info, type and logo files and the script lay out a plug-in folder named teste; a.req in
    // its work folder carries the request that the host's scan picks up.
    pasta.escrever("dados/plugins/teste/conf/info.txt", "[NAME]teste\r\n");
    pasta.escrever("dados/plugins/teste/conf/plugintype.txt", "EXECUTAVEL\r\n");
    pasta.escrever("dados/plugins/teste/conf/logo.jpg", "");
    pasta.escrever("dados/plugins/teste/teste.exe", "#!/bin/sh\n");
    pasta.escrever("dados/plugins/teste/work/a.req", pedido);
}

// The tip of the day's language file: five captions, then the tips.
void darDicas(const PastaDoProgramaTemporaria& pasta, TDicaDoDia& dica, const std::string& dicas) {
    // Five caption lines come first, so with "uma\r\noutra\r\n" appended the file holds two tips
    // after them.
    pasta.escrever("dados/linguagens/Teste/linguagem_dica_do_dia.bbl",
                   "Dica\r\nVoc\xEA sabia?\r\nMostrar\r\nPr\xF3xima\r\nFechar\r\n" + dicas);
    // aplicarLinguagem reads the language file, so it has to run after the file is written.
    dica.aplicarLinguagem(TLinguagemInterface());
}

// Plug-in request body: a COMMAND line, then 0, then a verse reference; every test that sends it
// expects the book open at livro_atual 18 afterwards.
const std::string comandoSalmo23 = "COMMAND\r\n0\r\nSl 23:1\r\n";

// Screen position that puts the cover's centre on the desktop's centre: half the desktop size plus
// its position, minus half the cover size, in integer division. For a desktop at x 10, 800 wide,
// with a 400 wide cover, x is 400 + 10 - 200 = 210.
QPoint centroDaCapa(const Tfr_KORIMdesktop& d) {
    const Tfr_capa& c = *d.capa();
    return {d.width() / 2 + d.x() - c.width() / 2, d.height() / 2 + d.y() - c.height() / 2};
}

} // namespace

// Qt Test object: each private slot is one test, and Qt Test calls init before and cleanup after
// every one of them.
class DesktopTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;
    // Names of the application actions the desktop requested during the current test, in order;
    // cleared in init.
    std::vector<std::string> acoes;
    // Holds the replacement of plataforma::substituirAcoesDaAplicacao while a test runs; reset in
    // cleanup.
    std::optional<plataforma::Substituicao> acoesGravadas;

private Q_SLOTS:
    void init() {
        // A fresh environment per test, so temporary folders, recorded sounds, opened addresses
        // and message boxes start empty each time.
        ambiente.emplace();
        acoes.clear();
        // Each action the desktop asks for lands in acoes instead of acting on the real
        // application, for example "encerrar" when the program quits or "minimizarERestaurar"
        // after a colour change.
        acoesGravadas.emplace(plataforma::substituirAcoesDaAplicacao,
                              [this](std::string_view a) { acoes.emplace_back(a); });
    }
    void cleanup() {
        acoesGravadas.reset();
        // terminar must report success; a false result fails the test that just ran.
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the desktop, its menus and tray menu included, found by its name,
    // with its class; with the shipped language applied, a screen reader can name each
    // one a reader acts on.
    void controlsOfTheDesktop_data() {
        // Qt Test runs controlsOfTheDesktop once per row given here; each row pairs an object name
        // with the class the found control must have, covering the bar buttons, the clock, both
        // timers and the colour, wallpaper and tray menus with their actions.
        controlesDaJanela::linhas({
            {"menu_superior", "QGroupBox"},
            {"bt_dicas_rapidas", "QToolButton"},
            {"bt_dica_do_dia", "QToolButton"},
            {"bt_idioma", "QToolButton"},
            {"bt_backup", "QToolButton"},
            {"bt_cor_do_fundo", "QToolButton"},
            {"bt_imagem_de_fundo", "QToolButton"},
            {"bt_fundo_musical", "QToolButton"},
            {"bt_skin", "QToolButton"},
            {"bt_bloco_de_notas", "QToolButton"},
            {"bt_historico_ultimas_acoes", "QToolButton"},
            {"bt_porta_versiculos", "QToolButton"},
            {"bt_pag_aleatoria", "QToolButton"},
            {"bt_indice_digital", "QToolButton"},
            {"bt_esconderDesktop", "QToolButton"},
            {"bt_trayIcon", "QToolButton"},
            {"bt_minimizar", "QToolButton"},
            {"bt_maximizar_restaurar", "QToolButton"},
            {"bt_fechar", "QToolButton"},
            {"relogio", "QLabel"},
            {"gb_click", "QGroupBox"},
            {"click", "QToolButton"},
            {"menu_plugin", "PainelDePlugins"},
            {"img_fundo", "QLabel"},
            {"timer", "QTimer"},
            {"timer_porta_versiculos", "QTimer"},
            {"pop_cor_fundo", "QMenu"},
            {"menu_cor_do_fundo__escolher_cor", "QAction"},
            {"menu_cor_do_fundo__cor_aleatoria", "QAction"},
            {"menu_cor_do_fundo__cor_pela_capa", "QAction"},
            {"pop_imagem_de_fundo", "QMenu"},
            {"it_abrir_imagem_de_fundo", "QAction"},
            {"it_img_fundo_centralizado", "QAction"},
            {"it_img_fundoLadoalado1", "QAction"},
            {"it_img_fundo_Expandido1", "QAction"},
            {"it_img_fundo_Limpar1", "QAction"},
            {"popTray", "QMenu"},
            {"MenuItem1", "QAction"},
            {"MenuItem3", "QAction"},
        });
    }
    void controlsOfTheDesktop() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // Installs the shipped Portuguese language files in the temporary folder, so the
        // accessible names checked come from real texts.
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_KORIMdesktop desktop;
        // Applies the language the desktop loaded; verificar then checks the control of the
        // current row.
        desktop.aplicarLinguagem(desktop.lingua());
        controlesDaJanela::verificar(&desktop);
    }

    // The picture-only buttons are named by their hints, in the language of the moment,
    // and the arrow's name follows its toggling hint.
    void aLanguageChangeRenamesThePictureButtons() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // Both languages are installed before the desktop is built so that definirLinguagem can
        // switch between them in the loop.
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        controlesDaJanela::usarLinguagem(pasta, "English");
        Tfr_KORIMdesktop desktop;
        for (const char* lingua : {"Portugues", "English"}) {
            QVERIFY(desktop.lingua().definirLinguagem(lingua));
            desktop.aplicarLinguagem(desktop.lingua());
            const auto linha = [&](int n) {
                return plataforma::paraQString(Funclib::lerLinha(
                    n - 1, pasta.dados("linguagens/") + lingua + "/linguagem_desktop.bbl"));
            };
            QCOMPARE(controle<QToolButton>(desktop, "bt_skin").accessibleName(), linha(9));
            QCOMPARE(controle<QToolButton>(desktop, "bt_skin").accessibleDescription(), linha(9));
            QCOMPARE(controle<QToolButton>(desktop, "bt_fechar").accessibleName(), linha(15));
            QCOMPARE(controle<QToolButton>(desktop, "click").accessibleName(), linha(16));
            controle<QToolButton>(desktop, "click").click();
            QCOMPARE(controle<QToolButton>(desktop, "click").accessibleName(), linha(17));
            controle<QToolButton>(desktop, "click").click();
        }
    }

    void firstStartWithoutFlagHidesTheDesktopAndItsCoverButtonBringsItBack() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        // janelasCriadas and show run the real start-up; QTRY_VERIFY waits until the first paint
        // has been handled before the visibility checks.
        desktop.janelasCriadas();
        desktop.show();
        QTRY_VERIFY(!desktop.primeiraPintura);
        // Without showdesktop_flag.bbl the desktop stays hidden and only the cover shows, with its
        // see-desktop button.
        QVERIFY(!desktop.isVisible());
        QVERIFY(desktop.capa());
        QVERIFY(desktop.capa()->isVisible());
        QVERIFY(controle<QPushButton>(*desktop.capa(), "bt_verDesktop").isVisible());
        // The about button sits flush against the left edge of the see-desktop button: its x plus
        // its width equals that button's x.
        QCOMPARE(controle<QToolButton>(*desktop.capa(), "bt_sobre").x(),
                 controle<QPushButton>(*desktop.capa(), "bt_verDesktop").x() -
                     controle<QToolButton>(*desktop.capa(), "bt_sobre").width());
        // The hidden start is written to the flag file as a line other than the "sim" written
        // after the click below.
        QCOMPARE(conteudo(pasta.dados("cfg/showdesktop_flag.bbl")),
                 std::optional<std::string>("n\xE3o\r\n"));

        // The click shows the desktop, writes "sim", hides the button and centres the cover on the
        // now visible desktop.
        controle<QPushButton>(*desktop.capa(), "bt_verDesktop").click();
        QTRY_VERIFY(desktop.isVisible());
        QCOMPARE(conteudo(pasta.dados("cfg/showdesktop_flag.bbl")),
                 std::optional<std::string>("sim\r\n"));
        QVERIFY(desktop.capa());
        QVERIFY(controle<QPushButton>(*desktop.capa(), "bt_verDesktop").isHidden());
        QCOMPARE(desktop.capa()->pos(), centroDaCapa(desktop));
    }

    void withTheFlagTheDesktopShowsFilledAndTheCoverCentred() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // With "sim" in the flag the desktop starts maximised and filled, with the book hidden and
        // the cover centred.
        pasta.escrever("dados/cfg/showdesktop_flag.bbl", "sim\r\n");
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.janelasCriadas();
        desktop.show();
        QTRY_VERIFY(!desktop.primeiraPintura);
        QVERIFY(desktop.isVisible());
        QVERIFY(desktop.maximizado);
        QVERIFY(!desktop.aberta()->isVisible());
        QCOMPARE(desktop.capa()->pos(), centroDaCapa(desktop));
        QVERIFY(controle<QPushButton>(*desktop.capa(), "bt_verDesktop").isHidden());
    }

    void maximiseThenRestoreKeepsTheSizeAndOnlyRegainsTheBorder() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        Tfr_KORIMdesktop desktop;
        // A non-zero start position shows that maximising moves the window to the origin.
        desktop.move(40, 30);
        const QRect tela = desktop.screen()->geometry();
        controle<QToolButton>(desktop, "bt_maximizar_restaurar").click();
        QVERIFY(desktop.maximizado);
        QCOMPARE(desktop.pos(), QPoint(0, 0));
        // The maximised height leaves 33 pixels of the screen free: on a 1920 by 1080 screen the
        // window is 1920 by 1047.
        QCOMPARE(desktop.size(), QSize(tela.width(), tela.height() - 33));
        QVERIFY(desktop.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Maximised, the window has no frame and the close button sits 30 pixels from the right
        // screen edge.
        QCOMPARE(controle<QToolButton>(desktop, "bt_fechar").x(), tela.width() - 30);
        QVERIFY(desktop.capa());

        controle<QToolButton>(desktop, "bt_maximizar_restaurar").click();
        QVERIFY(!desktop.maximizado);
        // Restoring keeps the maximised size and only brings the frame back.
        QCOMPARE(desktop.size(), QSize(tela.width(), tela.height() - 33));
        QVERIFY(!desktop.windowFlags().testFlag(Qt::FramelessWindowHint));

        // Moved away again, a further maximise still lands at (0, 0).
        desktop.move(25, 25);
        controle<QToolButton>(desktop, "bt_maximizar_restaurar").click();
        QCOMPARE(desktop.pos(), QPoint(0, 0));
    }

    void draggingTheBarKeepsTheCoverCentred() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        Tfr_KORIMdesktop desktop;
        desktop.move(10, 10);
        // A cover must exist so its position can be checked after the drag.
        desktop.criarCapa();
        // Press at (100, 20) and move to (130, 45) inside the bar: the pointer moves by (30, 25),
        // so the window at (10, 10) ends at (40, 35).
        enviarMouse(&controle<QGroupBox>(desktop, "menu_superior"), QEvent::MouseButtonPress,
                    {100, 20});
        enviarMouse(&controle<QGroupBox>(desktop, "menu_superior"), QEvent::MouseMove, {130, 45});
        enviarMouse(&controle<QGroupBox>(desktop, "menu_superior"), QEvent::MouseButtonRelease,
                    {130, 45});
        QCOMPARE(desktop.pos(), QPoint(40, 35));
        // The cover follows the window and stays centred, and the release ends the drag state.
        QCOMPARE(desktop.capa()->pos(), centroDaCapa(desktop));
        QVERIFY(!desktop.arrastando);
    }

    void theArrowPressedTwiceRestoresPositionsAndHint() {
        Tfr_KORIMdesktop desktop;
        // Hint and alternative hint are set by hand so the swap can be checked without language
        // files.
        controle<QToolButton>(desktop, "click").setToolTip(QStringLiteral("Esconder"));
        desktop.dicaAlternativa = QStringLiteral("Mostrar");
        const auto posicoes = [&] {
            return std::vector<int>{controle<QGroupBox>(desktop, "menu_superior").y(),
                                    controle<QGroupBox>(desktop, "gb_click").y(),
                                    controle<PainelDePlugins>(desktop, "menu_plugin").y()};
        };
        // Positions before the first click, compared again after the second.
        const auto antes = posicoes();
        controle<QToolButton>(desktop, "click").click();
        // Hiding moves the bar up to y -35, the arrow's group to -10 and the plug-in panel to -5;
        // the arrow then points down and shows the alternative hint.
        QCOMPARE(controle<QGroupBox>(desktop, "menu_superior").y(), -35);
        QCOMPARE(controle<QGroupBox>(desktop, "gb_click").y(), -10);
        QCOMPARE(controle<PainelDePlugins>(desktop, "menu_plugin").y(), -5);
        QCOMPARE(controle<QToolButton>(desktop, "click").arrowType(), Qt::DownArrow);
        QCOMPARE(controle<QToolButton>(desktop, "click").toolTip(), QStringLiteral("Mostrar"));
        controle<QToolButton>(desktop, "click").click();
        QCOMPARE(posicoes(), antes);
        QCOMPARE(controle<QToolButton>(desktop, "click").arrowType(), Qt::UpArrow);
        QCOMPARE(controle<QToolButton>(desktop, "click").toolTip(), QStringLiteral("Esconder"));
    }

    void randomPageFromTheClosedBookLandsOnABiblePageWithTheFlipSound() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        // Runs the first-paint work directly, giving a desktop with its cover without waiting for
        // a real paint.
        desktop.executarPrimeiraPintura();
        QVERIFY(desktop.capa());
        // Start-up sounds are dropped so that sons.back() below is the one the click played.
        ambiente->sons.clear();
        controle<QToolButton>(desktop, "bt_pag_aleatoria").click();
        QTRY_VERIFY(desktop.aberta()->isVisible());
        QVERIFY(!desktop.capa());
        // The random page is a real book page: a book index from 0 and a page from 1, with both
        // text columns shown.
        QVERIFY(desktop.aberta()->estado().livro_atual >= 0);
        QVERIFY(desktop.aberta()->estado().pagina_atual >= 1);
        QVERIFY(desktop.aberta()->coluna(0)->isVisible());
        QVERIFY(desktop.aberta()->coluna(1)->isVisible());
        QCOMPARE(ambiente->sons.back(), std::string("dados/snd/flip1.wav"));
        // No desktop request is left pending once the page has been turned.
        QCOMPARE(desktop.comandoPendente, protocolo::PedidoDoDesktop::nenhum);

        // The book's close request brings the cover back, with its sound.
        desktop.aberta()->findChild<QPushButton*>(QStringLiteral("bt_fechar"))->click();
        // QTRY waits because the cover comes back after the close click returns, not during it.
        QTRY_VERIFY(desktop.capa());
        QVERIFY(!desktop.aberta()->isVisible());
        QCOMPARE(ambiente->sons.back(), std::string("dados/snd/fechar_capa.wav"));
    }

    void coverRequestFourQuitsAsTheCloseButton() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // Builds a desktop, runs one way of closing and waits for fechando; the tuple copies acoes
        // at that moment, so the second run, after acoes.clear, can be compared with the first.
        const auto estadoAoSair = [this](const std::function<void(Tfr_KORIMdesktop&)>& acao) {
            Tfr_KORIMdesktop desktop;
            desktop.executarPrimeiraPintura();
            acao(desktop);
            const bool fechou = QTest::qWaitFor([&] { return desktop.fechando.load(); });
            return std::tuple{fechou, controle<QTimer>(desktop, "timer").isActive(), acoes};
        };
        const auto pelaCapa = estadoAoSair(
            [](Tfr_KORIMdesktop& d) { controle<QPushButton>(*d.capa(), "bt_fechar").click(); });
        acoes.clear();
        const auto peloBotao = estadoAoSair(
            [](Tfr_KORIMdesktop& d) { controle<QToolButton>(d, "bt_fechar").click(); });
        QCOMPARE(pelaCapa, peloBotao);
        // Both paths end the same way: closing started, the timer named "timer" stopped, and
        // exactly one "encerrar" asked for.
        QCOMPARE(pelaCapa, (std::tuple{true, false, std::vector<std::string>{"encerrar"}}));
    }

    void theClockShowsItsTimeAndRepaintsTheBarAtTheSecondChangeThenEvery62() {
        Tfr_KORIMdesktop desktop;
        // Both start-up flags are cleared so the ticks below run as ordinary ticks.
        desktop.primeiraPintura = false;
        desktop.primeiroTique = false;
        const QTime inicio(10, 0, 0);
        QTime agora = inicio;
        // The clock reads this injected time, so the test steps the seconds itself.
        desktop.horaDoRelogio = [&agora] { return agora; };
        // The test runs the ticks itself.
        controle<QTimer>(desktop, "timer").stop();
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));
        // Counting starts after the window is exposed, so the first show's paints are not counted.
        ContadorDePinturas pinturas(&controle<QGroupBox>(desktop, "menu_superior"));
        std::vector<int> repintadaNaMudanca;
        // 130 one-second steps, each ticked twice: once at the change and once more in the same
        // second.
        for (int mudanca = 1; mudanca <= 130; ++mudanca) {
            agora = inicio.addSecs(mudanca);
            const int antes = pinturas.quantidade;
            desktop.timerTimer();
            // At the first tick after each change of second the label shows the long form of the
            // new time.
            QCOMPARE(controle<QLabel>(desktop, "relogio").text(), plataforma::horaLonga(agora));
            // Ticks within the same second change nothing.
            desktop.timerTimer();
            // A repaint of the bar during this step marks the change number.
            if (pinturas.quantidade != antes)
                repintadaNaMudanca.push_back(mudanca);
        }
        // The bar repaints at the second change and then every 62 changes: 2, 64 and 126.
        QCOMPARE(repintadaNaMudanca, (std::vector<int>{2, 64, 126}));
    }

    void sameColourWritesNothingAnotherIsWrittenAsColourText() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        Tfr_KORIMdesktop desktop;
        QColor proposta;
        const plataforma::Substituicao mesmaCor(plataforma::substituirEscolherCor,
                                                [&](const QColor& c) {
                                                    proposta = c;
                                                    return c;
                                                });
        controle<QAction>(desktop, "menu_cor_do_fundo__escolher_cor").trigger();
        // With no fundo.bbl the chooser is offered 0x40, 0x80, 0x80; returning that same colour
        // writes no file and asks for no application action.
        QCOMPARE(proposta, QColor(0x40, 0x80, 0x80));
        QVERIFY(!Funclib::arquivoExiste(pasta.dados("fundo.bbl")));
        QVERIFY(acoes.empty());

        // Declared while mesmaCor still lives, and the action below gets red, so the newer
        // replacement is the one called.
        const plataforma::Substituicao vermelho(plataforma::substituirEscolherCor,
                                                [](const QColor&) { return QColor(255, 0, 0); });
        controle<QAction>(desktop, "menu_cor_do_fundo__escolher_cor").trigger();
        // A named colour is written by its name, red as clRed; a changed colour also asks for one
        // minimise-and-restore and becomes the window background.
        QCOMPARE(conteudo(pasta.dados("fundo.bbl")), std::optional<std::string>("clRed\r\n"));
        QCOMPARE(acoes, std::vector<std::string>{"minimizarERestaurar"});
        QCOMPARE(desktop.palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    void randomColourIsWrittenAndShown() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        Tfr_KORIMdesktop desktop;
        controle<QAction>(desktop, "menu_cor_do_fundo__cor_aleatoria").trigger();
        // The written line parses back to the colour now shown; the random value itself is not
        // predicted.
        const auto escrita = Funclib::corDoTexto(Funclib::lerLinha(0, pasta.dados("fundo.bbl")));
        QVERIFY(escrita);
        QCOMPARE(*escrita, desktop.corDoFundo());
        QCOMPARE(acoes, std::vector<std::string>{"minimizarERestaurar"});
    }

    void colourFromTheCoverClosesTheOpenBookFirst() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.criarCapa();
        // Opening the book removes the cover.
        desktop.abrirLivro();
        QVERIFY(!desktop.capa());
        // Taking the colour from the cover first closes the book and brings the cover back, then
        // writes the cover's colour: verde, 0, 160, 0, comes out as $0000A000, with A0 = 160 in
        // the middle pair.
        controle<QAction>(desktop, "menu_cor_do_fundo__cor_pela_capa").trigger();
        QVERIFY(desktop.capa());
        QVERIFY(!desktop.aberta()->isVisible());
        QCOMPARE(conteudo(pasta.dados("fundo.bbl")), std::optional<std::string>("$0000A000\r\n"));
    }

    void missingColourFileGetsTheDesignColour() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        Tfr_KORIMdesktop desktop;
        desktop.criarCapa();
        // With no colour file, building the cover writes the design colour $00808040; it is the
        // 0x40, 0x80, 0x80 offered to the chooser elsewhere, with the pairs after $00 read as
        // blue, green, red.
        QCOMPARE(conteudo(pasta.dados("fundo.bbl")), std::optional<std::string>("$00808040\r\n"));
    }

    void tilingAHundredPixelPictureDrawsEightBySix() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        QImage ladrilho(100, 100, QImage::Format_RGB32);
        ladrilho.fill(azul);
        // Only each tile's top-left pixel is green, so counting green pixels counts the tiles
        // drawn.
        ladrilho.setPixelColor(0, 0, verde);
        const std::string arquivo = pasta.dados("wallpaper/ladrilho.png");
        std::filesystem::create_directories(pasta.dados("wallpaper"));
        QVERIFY(ladrilho.save(plataforma::caminhoParaQString(arquivo), "PNG"));
        // imgfundo.var names the current wallpaper, which the action below redraws tiled.
        QVERIFY(Funclib::gravarLinha(arquivo, pasta.dados("cfg/imgfundo.var")));

        Tfr_KORIMdesktop desktop;
        // 798 by 568 takes 8 columns (7 whole tiles plus 98 pixels) and 6 rows (5 whole plus 68),
        // with the last column and row cut.
        desktop.resize(798, 568);
        controle<QAction>(desktop, "it_img_fundoLadoalado1").trigger();
        QVERIFY(controle<QAction>(desktop, "it_img_fundoLadoalado1").isChecked());
        // Tiled placement is stored as index 3.
        QCOMPARE(conteudo(pasta.dados("cfg/idximgfundo.var")), std::optional<std::string>("3\r\n"));
        const QImage mosaico = controle<QLabel>(desktop, "img_fundo").pixmap().toImage();
        QCOMPARE(mosaico.size(), QSize(798, 568));
        int cantos = 0;
        for (int y = 0; y < mosaico.height(); ++y)
            for (int x = 0; x < mosaico.width(); ++x)
                cantos += mosaico.pixelColor(x, y) == verde;
        // 8 times 6 is 48 green pixels, one per tile, the cut ones included.
        QCOMPARE(cantos, 8 * 6);
        // (700, 500) is the corner of the tile in the 8th column and 6th row; (797, 567) lies
        // inside that cut tile and stays blue.
        QCOMPARE(mosaico.pixelColor(700, 500), verde);
        QCOMPARE(mosaico.pixelColor(797, 567), azul);
    }

    void choosingAWallpaperWithoutPlacementStretchesItAndCancelChangesNothing() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        const std::string arquivo = pasta.dados("wallpaper/azul.png");
        escreverFigura(arquivo, {50, 40}, azul);
        Tfr_KORIMdesktop desktop;
        bool ocupadoNaEscolha = false;
        QString pastaOferecida;
        // Cancelling returns an empty path; while the chooser is open the desktop must be busy,
        // and it must be offered the wallpaper folder.
        const plataforma::Substituicao cancelada(
            plataforma::substituirEscolherImagem,
            [&](const QString&, const QString& p, const QString&) {
                ocupadoNaEscolha = desktop.ocupado;
                pastaOferecida = p;
                return QString();
            });
        controle<QAction>(desktop, "it_abrir_imagem_de_fundo").trigger();
        QVERIFY(ocupadoNaEscolha);
        QCOMPARE(pastaOferecida, plataforma::caminhoParaQString(pasta.dados("wallpaper")));
        // Busy is cleared after the cancel, and no wallpaper file is written.
        QVERIFY(!desktop.ocupado);
        QVERIFY(!Funclib::arquivoExiste(pasta.dados("cfg/imgfundo.var")));

        const plataforma::Substituicao escolhida(
            plataforma::substituirEscolherImagem,
            [&](const QString&, const QString&, const QString&) {
                return plataforma::caminhoParaQString(arquivo);
            });
        controle<QAction>(desktop, "it_abrir_imagem_de_fundo").trigger();
        // The chosen path is stored; with no placement chosen the index is 4, the picture
        // stretched over the whole window.
        QCOMPARE(conteudo(pasta.dados("cfg/imgfundo.var")),
                 std::optional<std::string>(arquivo + "\r\n"));
        QCOMPARE(conteudo(pasta.dados("cfg/idximgfundo.var")), std::optional<std::string>("4\r\n"));
        QVERIFY(controle<QLabel>(desktop, "img_fundo").hasScaledContents());
        QCOMPARE(controle<QLabel>(desktop, "img_fundo").geometry(), desktop.rect());

        // Clearing writes an empty line, hides the picture and leaves stretch checked.
        controle<QAction>(desktop, "it_img_fundo_Limpar1").trigger();
        QCOMPARE(conteudo(pasta.dados("cfg/imgfundo.var")), std::optional<std::string>("\r\n"));
        QVERIFY(controle<QLabel>(desktop, "img_fundo").isHidden());
        QVERIFY(controle<QAction>(desktop, "it_img_fundo_Expandido1").isChecked());
    }

    void staleCoverPathShowsTheStandardCoverAndKeepsThePath() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // A stored path to a file that does not exist.
        const std::string velha = pasta.dados("capas/apagada.jpg") + "\r\n";
        pasta.escrever("dados/capas/capa_atual.bbl", velha);
        Tfr_KORIMdesktop desktop;
        desktop.criarCapa();
        const QImage figura = controle<QLabel>(*desktop.capa(), "shape_capa").pixmap().toImage();
        // The standard verde cover shows instead, the stale path stays in the file, the about
        // button takes the cover colour, and no message box is raised.
        QCOMPARE(figura.pixelColor(200, 300), verde);
        QCOMPARE(conteudo(pasta.dados("capas/capa_atual.bbl")), std::optional<std::string>(velha));
        QCOMPARE(
            controle<QToolButton>(*desktop.capa(), "bt_sobre").palette().color(QPalette::Button),
            verde);
        QVERIFY(ambiente->caixa.vazio());
    }

    void choosingACoverStoresItsPathAndColoursTheAboutButton() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        const std::string vinho = pasta.dados("capas/vinho.png");
        escreverFigura(vinho, {450, 640}, azul);
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.criarCapa();
        // The cover is chosen while the book is open; the choice brings the cover back.
        desktop.abrirLivro();
        const plataforma::Substituicao escolhida(
            plataforma::substituirEscolherImagem,
            [&](const QString&, const QString&, const QString&) {
                return plataforma::caminhoParaQString(vinho);
            });
        controle<QToolButton>(desktop, "bt_skin").click();
        QVERIFY(desktop.capa());
        // The chosen path is stored and the about button takes the new cover's colour, azul; busy
        // is cleared afterwards.
        QCOMPARE(conteudo(pasta.dados("capas/capa_atual.bbl")),
                 std::optional<std::string>(vinho + "\r\n"));
        QCOMPARE(
            controle<QToolButton>(*desktop.capa(), "bt_sobre").palette().color(QPalette::Button),
            azul);
        QVERIFY(!desktop.ocupado);
    }

    void aCoverFileThatIsNoPictureChangesNothing() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        const std::string quebrada = pasta.dados("capas/quebrada.jpg");
        // Text in a .jpg, so the picture cannot be loaded.
        pasta.escrever("dados/capas/quebrada.jpg", "not a picture");
        pasta.escrever("dados/capas/capa_atual.bbl", "\r\n");
        Tfr_KORIMdesktop desktop;
        desktop.criarCapa();
        const plataforma::Substituicao figura(plataforma::substituirEscolherImagem,
                                              [&](const QString&, const QString&, const QString&) {
                                                  return plataforma::caminhoParaQString(quebrada);
                                              });
        controle<QToolButton>(desktop, "bt_skin").click();
        // Nothing changes: the stored path, the shown standard cover and the button colour stay as
        // they were, and busy is cleared.
        QCOMPARE(conteudo(pasta.dados("capas/capa_atual.bbl")), std::optional<std::string>("\r\n"));
        QCOMPARE(
            controle<QLabel>(*desktop.capa(), "shape_capa").pixmap().toImage().pixelColor(200, 300),
            verde);
        QCOMPARE(
            controle<QToolButton>(*desktop.capa(), "bt_sobre").palette().color(QPalette::Button),
            verde);
        QVERIFY(!desktop.ocupado);
    }

    // The host hands a plug-in's scan to the main thread also while a modal window is
    // open; a COMMAND then opens the book under the cover's own handler.
    void aCommandWhileTheCoverWaitsOnItsQuickTipsOpensTheBookSafely() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        pasta.escrever("dados/help_flag.bbl", "\r\n"); // a click shows the quick tips
        escreverPedidoDePlugin(pasta, comandoSalmo23);
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.criarCapa();
        // QPointer turns null once the cover object is deleted, so it can still be checked after
        // the desktop drops the cover.
        const QPointer<Tfr_capa> capa = desktop.capa();
        bool escondidaEViva = false;
        // Runs inside the quick tips' modal loop: the plug-in scan happens while the tips are
        // open, the cover must at that moment be hidden but not deleted, and the tips' open-Bible
        // button then ends the modal.
        quandoAbrirModal([&](QWidget* dicas) {
            desktop.hostDePlugins().servidorDaThread().scanRequests();
            escondidaEViva = capa && capa->isHidden();
            dicas->findChild<QPushButton*>(QStringLiteral("bt_abrir_biblia"))->click();
        });
        QLabel* figura = &controle<QLabel>(*capa, "shape_capa");
        // A press and release on the cover picture is the cover click that opens the quick tips.
        enviarMouse(figura, QEvent::MouseButtonPress, {50, 50});
        enviarMouse(figura, QEvent::MouseButtonRelease, {50, 50});
        QVERIFY(escondidaEViva);
        QVERIFY(!desktop.capa());
        QVERIFY(desktop.aberta()->isVisible());
        // The COMMAND opened the book at livro_atual 18 and the desktop dropped the cover; its
        // deletion comes later, so QTRY waits for the pointer to clear.
        QCOMPARE(desktop.aberta()->estado().livro_atual, 18);
        QTRY_VERIFY(capa.isNull());
    }

    // Every tool window the desktop opens is closed by a plug-in's COMMAND, which then
    // turns the book.
    void aCommandClosesTheToolWindows() {
        // These tool windows live outside the desktops built in the loop and are attached only by
        // the openers that need them.
        Tfr_porta_versiculos porta;
        Tfr_musica_fundo musica(std::make_unique<TocadorFicticio>());
        Tfr_historico_versiculos historico;
        const struct {
            const char* nome;
            std::function<void(Tfr_KORIMdesktop&)> abrir;
        } janelas[] = {
            {"language choice",
             [](Tfr_KORIMdesktop& d) { controle<QToolButton>(d, "bt_idioma").click(); }},
            {"about box", [](Tfr_KORIMdesktop& d) { d.mostrarSobre(); }},
            {"backup", [](Tfr_KORIMdesktop& d) { controle<QToolButton>(d, "bt_backup").click(); }},
            {"notes list",
             [](Tfr_KORIMdesktop& d) { controle<QToolButton>(d, "bt_bloco_de_notas").click(); }},
            {"verse holder",
             [&](Tfr_KORIMdesktop& d) {
                 d.definirPortaVersiculos(&porta);
                 controle<QToolButton>(d, "bt_porta_versiculos").click();
             }},
            {"background music",
             [&](Tfr_KORIMdesktop& d) {
                 d.definirMusicaFundo(&musica);
                 controle<QToolButton>(d, "bt_fundo_musical").click();
             }},
            {"history",
             [&](Tfr_KORIMdesktop& d) {
                 d.definirHistorico(&historico);
                 controle<QToolButton>(d, "bt_historico_ultimas_acoes").click();
             }},
            {"notebook",
             [](Tfr_KORIMdesktop& d) {
                 // The notebook opens from the book: page state {0, 0} is shown silently, then the
                 // left pencil button opens it.
                 Tfr_aberta& a = *d.aberta();
                 a.definirEstado({0, 0});
                 a.virar_pagina(ModoVirada::mostrar, protocolo::Som::silencio, "");
                 a.findChild<QToolButton*>(QStringLiteral("bt_lapis_esq"))->click();
             }},
        };
        for (const auto& j : janelas) {
            // The same temporary folder is prepared again for each window, with a note file and a
            // fresh plug-in request.
            const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
            prepararPasta(pasta);
            pasta.escrever("dados/notas/3_esq.bbl", "nota");
            escreverPedidoDePlugin(pasta, comandoSalmo23);
            Tfr_KORIMdesktop desktop;
            QVERIFY(desktop.criarAberta());
            desktop.criarCapa();
            bool fechada = false;
            // Inside each tool window's modal loop the plug-in scan runs; its COMMAND must already
            // have closed the window when the handler checks it.
            quandoAbrirModal([&](QWidget* janela) {
                desktop.hostDePlugins().servidorDaThread().scanRequests();
                fechada = !janela->isVisible();
                janela->close(); // so that a window left open cannot hold the test
            });
            // Opening returns once the modal ends; by then fechada holds the result.
            j.abrir(desktop);
            // QVERIFY2 names the window on failure: it must be closed, and the book visible at
            // livro_atual 18.
            QVERIFY2(fechada, j.nome);
            QVERIFY2(desktop.aberta()->isVisible(), j.nome);
            QCOMPARE(desktop.aberta()->estado().livro_atual, 18);
            // Detaches the shared tool windows before this round's desktop is destroyed, so the
            // next round starts unattached.
            desktop.definirPortaVersiculos(nullptr);
            desktop.definirMusicaFundo(nullptr);
            desktop.definirHistorico(nullptr);
        }
    }

    void readMeIsLoadedByTheDispatcherAndItsLossEndsTheProgram() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // A readme with a CRLF line end; the text box shows it ending in a plain line feed.
        pasta.escrever("leiame.txt", "Bem-vindo ao Korim\r\n");
        Tfr_KORIMdesktop desktop;
        desktop.primeiraPintura = false;
        desktop.primeiroTique = false;
        QString lido;
        // The about box opens modally; its handler registers a second handler, given sobre, for
        // the readme window, then clicks the readme button.
        quandoAbrirModal([&](QWidget* sobre) {
            quandoAbrirModal(
                [&](QWidget* leiame) {
                    const auto& texto = controle<QTextEdit>(*leiame, "memo_leiame");
                    // The text arrives after the window opens, so QTRY waits for it to fill.
                    QTRY_VERIFY(!texto.toPlainText().isEmpty());
                    lido = texto.toPlainText();
                    leiame->close();
                    sobre->close();
                },
                sobre);
            controle<QPushButton>(*desktop.sobre(), "bt_leiame").click();
        });
        desktop.mostrarSobre();
        QCOMPARE(lido, QStringLiteral("Bem-vindo ao Korim\n"));
        // Closing the about box clears the desktop's pointer to it.
        QVERIFY(!desktop.sobre());

        // Without the readme file the same path sets fechando and asks the application for one
        // "encerrar".
        std::filesystem::remove(pasta.caminho() + "/leiame.txt");
        quandoAbrirModal([&](QWidget* sobre) {
            quandoAbrirModal(
                [&](QWidget* leiame) {
                    QTRY_VERIFY(desktop.fechando);
                    leiame->close();
                    sobre->close();
                },
                sobre);
            controle<QPushButton>(*desktop.sobre(), "bt_leiame").click();
        });
        desktop.mostrarSobre();
        QVERIFY(desktop.fechando);
        QCOMPARE(acoes, std::vector<std::string>{"encerrar"});
    }

    // Music set to play at start begins at the dispatcher's first tick, which comes only
    // after the desktop's first paint.
    void musicSetToPlayAtStartBeginsAfterTheFirstPaint() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        pasta.escrever("dados/musicas/hino.wav", "x");
        // Music settings: the file path, then the repeat line and the play-at-start line set to
        // sim.
        pasta.escrever("dados/musicas/cfgmusica.bbl", pasta.dados("musicas/hino.wav") +
                                                          "\r\nrepetir=n\xE3o\r\n"
                                                          "tocar na inicializacao=sim\r\n");
        struct TocadorQueVePintura : TocadorFicticio {
            std::function<void()> aoTocar;
            void tocar(const std::string& caminho) override {
                aoTocar();
                TocadorFicticio::tocar(caminho);
            }
        };
        auto fake = std::make_unique<TocadorQueVePintura>();
        TocadorQueVePintura* tocador = fake.get();
        Tfr_musica_fundo musica(std::move(fake));
        Tfr_KORIMdesktop desktop;
        std::vector<bool> pintadoAoTocar;
        // Records for each play whether the desktop had already been painted.
        tocador->aoTocar = [&] { pintadoAoTocar.push_back(desktop.foiPintado()); };
        QVERIFY(desktop.criarAberta());
        desktop.definirMusicaFundo(&musica);
        // With the music window attached and 50 ms passed before any paint, nothing has played
        // yet.
        QTest::qWait(50); // the timer runs, the desktop is not painted yet
        QVERIFY(tocador->tocados.empty());
        desktop.janelasCriadas();
        desktop.show();
        // After show the hymn plays exactly once, and the desktop was already painted when it
        // started.
        QTRY_COMPARE(tocador->tocados, std::vector<std::string>{pasta.dados("musicas/hino.wav")});
        QCOMPARE(pintadoAoTocar, std::vector<bool>{true});
        // The play-at-start line read from the file checks the box.
        QVERIFY(controle<QCheckBox>(musica, "check_tocar_na_inicializacao").isChecked());
    }

    // The backup button opens the backup window modally with its language file applied.
    void backupButtonOpensTheBackupWindow() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        pasta.escrever("dados/linguagens/Teste/linguagem_backup.bbl", "C\xF3pia\r\nNotas\r\n");
        Tfr_KORIMdesktop desktop;
        desktop.primeiraPintura = false;
        desktop.primeiroTique = false;
        QString titulo;
        QString legenda;
        quandoAbrirModal([&](QWidget* janela) {
            auto* backup = qobject_cast<Tfr_backup*>(janela);
            QVERIFY(backup);
            titulo = backup->windowTitle();
            legenda = controle<QPushButton>(*backup, "bt_realizar_backup_anotacoes").text();
            janela->close();
        });
        controle<QToolButton>(desktop, "bt_backup").click();
        QCOMPARE(titulo, QString::fromUtf8("Cópia"));
        QCOMPARE(legenda, QStringLiteral("Notas"));
        // Once closed, no backup window is left among the desktop's children.
        QVERIFY(!desktop.findChild<Tfr_backup*>());
    }

    void historyRequestOpensTheBookAtTheVerse() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.executarPrimeiraPintura();
        PedidoDeVersiculo pedido;
        // The request is made by setting the three fields; the desktop consumes it and resets each
        // field to -1.
        desktop.definirPedidoDoHistorico(&pedido);
        pedido.capituloPedido = 22;
        pedido.versiculoPedido = 0;
        // Book 18 at chapter index 22, verse index 0, the same verse the verse-box test shows as
        // 23:1.
        pedido.livroPedido = 18;
        QTRY_COMPARE(pedido.livroPedido, -1);
        QCOMPARE(pedido.capituloPedido, -1);
        QCOMPARE(pedido.versiculoPedido, -1);
        QVERIFY(desktop.aberta()->isVisible());
        QCOMPARE(desktop.aberta()->estado().livro_atual, 18);
    }

    // Request 7 of the verse box goes through the dispatcher to the verse holder, which
    // adds the verse on a later tick; a second copy of the same verse is refused with its
    // message and adds nothing.
    // Qt's own windows (choosers, standard buttons) speak the interface language, and
    // change with it.
    void qtsOwnWindowsSpeakTheInterfaceLanguage() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        controlesDaJanela::usarLinguagem(pasta, "English");
        // With Portugues installed last, the first check expects Qt's Portuguese Cancel text.
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.executarPrimeiraPintura();
        const auto cancelar = [] {
            // A fresh button box takes whatever Qt translation is installed at that moment; the
            // mnemonic ampersand is removed before comparing.
            QDialogButtonBox botoes(QDialogButtonBox::Cancel);
            return botoes.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        };
        QCOMPARE(cancelar(), QStringLiteral("Cancelar"));
        desktop.lingua().pasta = "English";
        // Switching the folder and running every applier changes Qt's installed translation, so a
        // new box reads Cancel.
        aplicadores::aplicarTudo(desktop.lingua(), desktop);
        QCOMPARE(cancelar(), QStringLiteral("Cancel"));
    }

    void verseBoxCopyAddsTheVerseToTheHolder() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        Tfr_porta_versiculos porta;
        desktop.definirPortaVersiculos(&porta);
        desktop.executarPrimeiraPintura();
        // Sets the verse box's current find to book 18, chapter index 22, verse index 0.
        desktop.aberta()->busca().definirOcorrencia(18, 22, 0);
        // The holder opens modally, as from the tool bar, with the new verse shown.
        const auto copiar = [&] {
            // Each copy must open the holder modally; the handler checks that the modal is the
            // holder and closes it.
            bool abriu = false;
            quandoAbrirModal([&](QWidget* modal) {
                abriu = modal == &porta;
                porta.close();
            });
            desktop.caixa()
                ->findChild<QPushButton*>(QStringLiteral("bt_copiar_porta_versiculo"))
                ->click();
            QTRY_VERIFY(abriu);
        };
        copiar();
        // One entry, shown ending in 23:1): the stored indices 22 and 0 display one higher.
        QCOMPARE(controle<QListWidget>(porta, "lista_porta_versiculos").count(), 1);
        QVERIFY(controle<QPlainTextEdit>(porta, "view")
                    .toPlainText()
                    .endsWith(QStringLiteral(" 23:1)")));
        // Record 1 of the holder file keeps the zero-based 18, 22, 0.
        const auto registro =
            porta_versiculos::ArquivoPortaVersiculos::ler(pasta.dados("portavers.bbl")).registro(1);
        QVERIFY(registro);
        QCOMPARE((std::array{registro->livro, registro->capitulo, registro->versiculo}),
                 (std::array{18, 22, 0}));
        copiar();
        QTRY_COMPARE(ambiente->caixa.mensagens().size(), std::size_t{1});
        QVERIFY(ambiente->caixa.mensagens()[0].texto.find(Funclib::lerLinha(
                    37, pasta.dados("linguagens/Portugues/linguagem_porta_versiculos.bbl"))) !=
                std::string::npos);
        QCOMPARE(controle<QListWidget>(porta, "lista_porta_versiculos").count(), 1);
        // The holder searches online at the service the first paint gave it.
        quandoAbrirModal([&](QWidget*) {
            controle<QToolButton>(porta, "bt_pesquisar_online").click();
            porta.close();
        });
        controle<QToolButton>(desktop, "bt_porta_versiculos").click();
        QVERIFY(!ambiente->abertos.empty());
        QVERIFY(ambiente->abertos.back().starts_with(configuracao::servicoBusca));
        desktop.definirPortaVersiculos(nullptr);
    }

    void versionChangeRebuildsTheBookAndClosesIt() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // A copy of the KJV folder gives the language window a second version to pick.
        std::filesystem::copy(pasta.dados("bbl/Teste/KJV"), pasta.dados("bbl/Teste/KJV2"));
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.executarPrimeiraPintura();
        desktop.abrirLivro();
        const Tfr_aberta* antiga = desktop.aberta();
        // In the language window the version combo is set to KJV2 and OK is pressed.
        quandoAbrirModal([](QWidget* janela) {
            auto* idioma = qobject_cast<Tfr_idioma*>(janela);
            controle<QComboBox>(*idioma, "cb_versao_traducao")
                .setCurrentText(QStringLiteral("KJV2"));
            controle<QPushButton>(*idioma, "bt_ok").click();
        });
        controle<QToolButton>(desktop, "bt_idioma").click();
        QVERIFY(desktop.aberta() != antiga);
        QVERIFY(!desktop.aberta()->isVisible());
        QVERIFY(desktop.capa());
        QCOMPARE(desktop.aberta()->findChild<QComboBox*>(QStringLiteral("cb_ir_para"))->count(),
                 67);
        QCOMPARE(Funclib::lerLinha(1, pasta.dados("bbl/diretorio_idioma_atual.bbl")),
                 std::string("KJV2"));
    }

    void languageChangeRereadsTheTestamentsWithoutRebuildingTheBook() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // A copy of the test language whose testament names differ from the original.
        std::filesystem::copy(pasta.dados("linguagens/Teste"), pasta.dados("linguagens/Outra"));
        pasta.escrever("dados/linguagens/Outra/testamentos.bbl", "Velho\r\nNovo\r\n");
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.executarPrimeiraPintura();
        const Tfr_aberta* antiga = desktop.aberta();
        quandoAbrirModal([](QWidget* janela) {
            auto* idioma = qobject_cast<Tfr_idioma*>(janela);
            controle<QComboBox>(*idioma, "cb_idioma_da_interface")
                .setCurrentText(QStringLiteral("Outra"));
            controle<QPushButton>(*idioma, "bt_ok").click();
        });
        // Opened from the book's preferences button this time, so the change is applied after the
        // click returns and QTRY waits for it.
        desktop.aberta()->findChild<QPushButton*>(QStringLiteral("bt_definir_idioma"))->click();
        QTRY_COMPARE(desktop.lingua().pasta, std::string("Outra"));
        // The interface language change keeps the same book object, rereads the testament names
        // and leaves no request for the desktop pending.
        QCOMPARE(desktop.aberta(), antiga);
        QCOMPARE(desktop.lingua().nomeAntigoTestamento(), std::string("Velho"));
        QCOMPARE(desktop.aberta()->tomarPedidoAoDesktop(), protocolo::PedidoAoDesktop::nenhum);
        // The book's title of the Old Testament, turned to from the index, has the new name.
        desktop.aberta()->definirEstado(
            {EstadoPagina::livroDeAbertura, EstadoPagina::paginaDoIndice});
        desktop.aberta()->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QVERIFY(desktop.aberta()->coluna(1)->toPlainText().endsWith(QStringLiteral("Velho")));
    }

    // The first paint's language pass reaches every panel of the open book, the pen kit,
    // the bookmarks and the preferences included.
    void theFirstPaintGivesEveryPanelOfTheBookItsTexts() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        // The first paint's language pass is what sets the accessible names checked below.
        desktop.executarPrimeiraPintura();
        const auto linha = [&](const std::string& arquivo, int n) {
            return plataforma::paraQString(
                Funclib::lerLinha(n - 1, pasta.dados("linguagens/Portugues/") + arquivo));
        };
        const Tfr_aberta& a = *desktop.aberta();
        // Each accessible name equals the given line, counted from one, of that panel's own
        // language file.
        QCOMPARE(a.findChild<QToolButton*>(QStringLiteral("lapis_vermelho"))->accessibleName(),
                 linha("linguagem_kit_marca_textos.bbl", 2));
        QCOMPARE(a.findChild<QPushButton*>(QStringLiteral("bt_marcador"))->accessibleName(),
                 linha("linguagem_ferramenta_marcador.bbl", 1));
        QCOMPARE(a.findChild<QPushButton*>(QStringLiteral("bt_definir_idioma"))->accessibleName(),
                 linha("linguagem_opcao_preferencias.bbl", 6));
    }

    void firstTickShowsTheTipOfTheDayWhenAsked() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        // Flag asking for the tip of the day at start.
        pasta.escrever("dados/cfg/showtips.flag", " 1\r\n");
        Tfr_KORIMdesktop desktop;
        TDicaDoDia dica;
        // The tip window gets its language file with two tips.
        darDicas(pasta, dica, "uma\r\noutra\r\n");
        desktop.definirDicaDoDia(&dica);
        // Only primeiroTique stays set, so the next tick of the running timer is the first one.
        desktop.primeiraPintura = false;
        QString mostrada;
        quandoAbrirModal([&](QWidget* janela) {
            // The shown tip comes from the tips written above, and the show-at-start box reflects
            // the flag.
            mostrada = controle<QPlainTextEdit>(dica, "memo_dica").toPlainText();
            QVERIFY(controle<QCheckBox>(dica, "check_mostrar_na_inicilizacao").isChecked());
            // The dispatcher keeps running while the tip is open.
            QTRY_VERIFY(controle<QLabel>(desktop, "relogio").text() != QStringLiteral("00:00:00"));
            janela->close();
        });
        // The first tick clears primeiroTique; the tip window it asks for opens after that tick.
        QTRY_VERIFY(!desktop.primeiroTique);
        QTRY_VERIFY(!mostrada.isEmpty());
    }

    // The tip asked for by the first tick opens after the tick; when the program closes in
    // between, it no longer opens (it would hold the close up).
    void aWindowAskedForJustBeforeClosingDoesNotOpen() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        prepararPasta(pasta);
        pasta.escrever("dados/cfg/showtips.flag", " 1\r\n");
        Tfr_KORIMdesktop desktop;
        TDicaDoDia dica;
        darDicas(pasta, dica, "uma\r\n");
        desktop.definirDicaDoDia(&dica);
        desktop.primeiraPintura = false;
        // One tick by hand, the first one, which asks for the tip.
        desktop.timerTimer();
        QVERIFY(!desktop.primeiroTique);
        // Quitting right after the tick asks the application to end once; the tip asked for must
        // then not open.
        desktop.sair();
        QCOMPARE(acoes, std::vector<std::string>{"encerrar"});
        bool abriu = false;
        quandoAbrirModal([&](QWidget* janela) {
            abriu = true;
            janela->close();
        });
        // 100 ms lets any queued opening run before checking that none happened.
        QTest::qWait(100);
        QVERIFY(!abriu);
    }
};

KORIM_TESTE_QT_MAIN(DesktopTest)
#include "desktop_test.moc"

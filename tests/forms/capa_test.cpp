/*
 * Drives the cover window Tfr_capa with mouse and key events and checks the request each event
 * leaves, read back with tomarPedido. Each test gets a fresh AmbienteDeFormulario from init. Its
 * temporary program folder decides whether the quick tips are on and which language file is read.
 * Its message box answers the quit question. Tips windows open modally, so a handler armed with
 * quandoAbrirModal must be in place before the event that opens them.
 */
#include "desktop/capa.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tools/dicas_rapidas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

using Pedido = protocolo::PedidoDaCapa;

// A press and release at the same point with no move between, so the cover sees a click and not a
// drag.
void clicar(QWidget* alvo) {
    enviarMouse(alvo, QEvent::MouseButtonPress, {50, 50});
    enviarMouse(alvo, QEvent::MouseButtonRelease, {50, 50});
}

// Arms a handler for the next modal window that presses that window's push button with the given
// object name. It must be armed before the event that opens the window.
void fecharDicasCom(const char* botao) {
    quandoAbrirModal([botao](QWidget* janela) {
        janela->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
    });
}

} // namespace

class CapaTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

private Q_SLOTS:
    // Each test starts from a fresh environment, so files one test writes never reach the next.
    void init() { ambiente.emplace(); }
    // If terminar reports false, QVERIFY returns before reset; the next init's emplace replaces
    // the environment anyway.
    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the cover, found by its name, with its class; with the shipped
    // language applied, a screen reader can name each button.
    void controlsOfTheCover_data() {
        controlesDaJanela::linhas({{"shape_capa", "QLabel"},
                                   {"bt_sobre", "QToolButton"},
                                   {"bt_fechar", "QPushButton"},
                                   {"bt_verDesktop", "QPushButton"}});
    }
    void controlsOfTheCover() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // The language is chosen in the program folder first; the cover reads it only when
        // aplicarLinguagem runs.
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_capa capa;
        capa.aplicarLinguagem(TLinguagemInterface());
        controlesDaJanela::verificar(&capa);
    }

    void withQuickTipsOffAClickDoesNothingADoubleClickOrEnterOpens() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // A help flag file holding OK turns the quick tips off. The next test runs without this
        // file.
        pasta.escrever("dados/help_flag.bbl", "OK\r\n");
        Tfr_capa capa;
        clicar(&controle<QLabel>(capa, "shape_capa"));
        // A single click leaves no request.
        QCOMPARE(capa.tomarPedido(), Pedido::nenhum);
        enviarMouse(&controle<QLabel>(capa, "shape_capa"), QEvent::MouseButtonDblClick, {50, 50});
        QCOMPARE(capa.tomarPedido(), Pedido::abrirLivro);
        // Enter opens the book too, with the same request as the double click.
        QTest::keyRelease(&capa, Qt::Key_Return);
        QCOMPARE(capa.tomarPedido(), Pedido::abrirLivro);
    }

    void withQuickTipsOnAClickShowsThemAndTheirAnswerDecides() {
        Tfr_capa capa;
        // The first tips window is closed with bt_fechar, so the click leaves nothing. The second
        // is answered with bt_abrir_biblia, which leaves abrirLivro.
        fecharDicasCom("bt_fechar");
        clicar(&controle<QLabel>(capa, "shape_capa"));
        QCOMPARE(capa.tomarPedido(), Pedido::nenhum);
        fecharDicasCom("bt_abrir_biblia");
        clicar(&controle<QLabel>(capa, "shape_capa"));
        QCOMPARE(capa.tomarPedido(), Pedido::abrirLivro);
    }

    void enterOpensEvenWhenTheTipsAreClosedOtherwise() {
        Tfr_capa capa;
        // With the tips on, each key is released with a handler armed to close any tips window.
        // Each key must still leave abrirLivro.
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Right}) {
            fecharDicasCom("bt_fechar");
            QTest::keyRelease(&capa, tecla);
            QCOMPARE(capa.tomarPedido(), Pedido::abrirLivro);
        }
    }

    void backspaceAsksBeforeQuitting() {
        // A test language whose third line is the quit question the message box must show.
        ambiente->pasta.escrever("dados/linguagens/Teste/linguagem_capa_biblica.bbl",
                                 "Sobre\r\nFechar\r\nDeseja sair?\r\nDesktop\r\n");
        Tfr_capa capa;
        capa.aplicarLinguagem(TLinguagemInterface());
        // Answered no, Backspace leaves no request; the box's text and its owner, the cover, are
        // then checked.
        ambiente->caixa.responder(false);
        QTest::keyRelease(&capa, Qt::Key_Backspace);
        QCOMPARE(capa.tomarPedido(), Pedido::nenhum);
        QCOMPARE(ambiente->caixa.textos(), std::vector<std::string>{"Deseja sair?"});
        QCOMPARE(ambiente->caixa.mensagens()[0].dono, &capa);
        // Answered yes, Left ends in sair.
        ambiente->caixa.responder(true);
        QTest::keyRelease(&capa, Qt::Key_Left);
        QCOMPARE(capa.tomarPedido(), Pedido::sair);
    }

    void buttonsAndClosingLeaveTheirRequests() {
        Tfr_capa capa;
        // Each case pairs an action with the request it must leave. Closing the window itself
        // counts as sair, like bt_fechar.
        struct Caso {
            std::function<void()> acao;
            Pedido pedido;
        };
        for (const Caso& c :
             {Caso{[&] { controle<QToolButton>(capa, "bt_sobre").click(); }, Pedido::sobre},
              Caso{[&] { controle<QPushButton>(capa, "bt_verDesktop").click(); },
                   Pedido::mostrarDesktop},
              Caso{[&] { controle<QPushButton>(capa, "bt_fechar").click(); }, Pedido::sair},
              Caso{[&] { capa.close(); }, Pedido::sair}}) {
            c.acao();
            QCOMPARE(capa.tomarPedido(), c.pedido);
        }
    }

    void draggingMovesTheCover() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // Tips are off, so the press and release open no modal window.
        pasta.escrever("dados/help_flag.bbl", "OK\r\n");
        Tfr_capa capa;
        capa.move(100, 100);
        // The pointer moves from (10,10) to (40,25), a step of (30,15), so the cover at (100,100)
        // must end at (130,115).
        enviarMouse(&controle<QLabel>(capa, "shape_capa"), QEvent::MouseButtonPress, {10, 10});
        enviarMouse(&controle<QLabel>(capa, "shape_capa"), QEvent::MouseMove, {40, 25});
        enviarMouse(&controle<QLabel>(capa, "shape_capa"), QEvent::MouseButtonRelease, {40, 25});
        QCOMPARE(capa.pos(), QPoint(130, 115));
        // Released, the pointer no longer carries the cover.
        enviarMouse(&controle<QLabel>(capa, "shape_capa"), QEvent::MouseMove, {80, 60});
        QCOMPARE(capa.pos(), QPoint(130, 115));
    }
};

KORIM_TESTE_QT_MAIN(CapaTest)
#include "capa_test.moc"

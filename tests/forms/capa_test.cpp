#include "desktop/aplicadores_do_desktop.h"
#include "desktop/capa.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tools/dialog.h"
#include "tools/dicas_rapidas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

using Pedido = protocolo::PedidoDaCapa;

void clicar(QWidget* alvo) {
    enviarMouse(alvo, QEvent::MouseButtonPress, {50, 50});
    enviarMouse(alvo, QEvent::MouseButtonRelease, {50, 50});
}

void fecharDicasCom(const char* botao) {
    quandoAbrirModal([botao](QWidget* janela) {
        janela->findChild<QPushButton*>(QString::fromLatin1(botao))->click();
    });
}

} // namespace

class CapaTest : public QObject {
    Q_OBJECT

    TDialog001 dialogo;
    std::vector<std::string> perguntas;
    bool resposta = false;

private Q_SLOTS:
    void init() {
        perguntas.clear();
        dialogo.definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            perguntas.push_back(t);
            return resposta;
        });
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
        PastaDoProgramaTemporaria pasta;
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_capa capa;
        aplicadores::aplicarCapa(TLinguagemInterface(), capa);
        controlesDaJanela::verificar(&capa);
    }

    void withQuickTipsOffAClickDoesNothingADoubleClickOrEnterOpens() {
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/help_flag.bbl", "OK\r\n");
        Tfr_capa capa;
        clicar(capa.shape_capa);
        QCOMPARE(capa.comandoPendente, Pedido::nenhum);
        enviarMouse(capa.shape_capa, QEvent::MouseButtonDblClick, {50, 50});
        QCOMPARE(capa.comandoPendente, Pedido::abrirLivro);
        capa.comandoPendente = Pedido::nenhum;
        QTest::keyRelease(&capa, Qt::Key_Return);
        QCOMPARE(capa.comandoPendente, Pedido::abrirLivro);
    }

    void withQuickTipsOnAClickShowsThemAndTheirAnswerDecides() {
        PastaDoProgramaTemporaria pasta;
        Tfr_capa capa;
        fecharDicasCom("bt_fechar");
        clicar(capa.shape_capa);
        QCOMPARE(capa.comandoPendente, Pedido::nenhum);
        fecharDicasCom("bt_abrir_biblia");
        clicar(capa.shape_capa);
        QCOMPARE(capa.comandoPendente, Pedido::abrirLivro);
    }

    void enterOpensEvenWhenTheTipsAreClosedOtherwise() {
        PastaDoProgramaTemporaria pasta;
        Tfr_capa capa;
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Right}) {
            capa.comandoPendente = Pedido::nenhum;
            fecharDicasCom("bt_fechar");
            QTest::keyRelease(&capa, tecla);
            QCOMPARE(capa.comandoPendente, Pedido::abrirLivro);
        }
    }

    void backspaceAsksBeforeQuitting() {
        PastaDoProgramaTemporaria pasta;
        Tfr_capa capa;
        capa.perguntaSair = QStringLiteral("Deseja sair?");
        resposta = false;
        QTest::keyRelease(&capa, Qt::Key_Backspace);
        QCOMPARE(capa.comandoPendente, Pedido::nenhum);
        QCOMPARE(perguntas, std::vector<std::string>{"Deseja sair?"});
        resposta = true;
        QTest::keyRelease(&capa, Qt::Key_Left);
        QCOMPARE(capa.comandoPendente, Pedido::sair);
    }

    void buttonsAndClosingLeaveTheirRequests() {
        Tfr_capa capa;
        struct Caso {
            std::function<void()> acao;
            Pedido pedido;
        };
        for (const Caso& c : {Caso{[&] { capa.bt_sobre->click(); }, Pedido::sobre},
                              Caso{[&] { capa.bt_verDesktop->click(); }, Pedido::mostrarDesktop},
                              Caso{[&] { capa.bt_fechar->click(); }, Pedido::sair},
                              Caso{[&] { capa.close(); }, Pedido::sair}}) {
            capa.comandoPendente = Pedido::nenhum;
            c.acao();
            QCOMPARE(capa.comandoPendente, c.pedido);
        }
    }

    void draggingMovesTheCover() {
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/help_flag.bbl", "OK\r\n");
        Tfr_capa capa;
        capa.move(100, 100);
        enviarMouse(capa.shape_capa, QEvent::MouseButtonPress, {10, 10});
        enviarMouse(capa.shape_capa, QEvent::MouseMove, {40, 25});
        enviarMouse(capa.shape_capa, QEvent::MouseButtonRelease, {40, 25});
        QCOMPARE(capa.pos(), QPoint(130, 115));
        QVERIFY(!capa.arrastando);
    }
};

KORIM_TESTE_QT_MAIN(CapaTest)
#include "capa_test.moc"

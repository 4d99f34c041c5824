#include "engine/linguagem_interface.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/teste_qt.h"
#include "tools/sobre.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <optional>

class SobreTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

private Q_SLOTS:
    void init() { ambiente.emplace(); }

    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the about box, found by its name, with its class; with the shipped
    // language applied, a screen reader can name each button.
    void controlsOfTheAboutBox_data() {
        controlesDaJanela::linhas({{"lb_titulo", "QLabel"},
                                   {"label_versao", "QLabel"},
                                   {"memo_mensagem", "QPlainTextEdit"},
                                   {"bt_leiame", "QPushButton"},
                                   {"bt_ok", "QPushButton"},
                                   {"img_sobre", "QLabel"},
                                   {"lb_creditos", "QLabel"},
                                   {"lb_contato", "QLabel"}});
    }
    void controlsOfTheAboutBox() {
        controlesDaJanela::usarLinguagem(ambiente->pasta, "Portugues");
        Tfr_sobre sobre;
        sobre.aplicarLinguagem(TLinguagemInterface());
        controlesDaJanela::verificar(&sobre);
    }

    // The read-me button opens the viewer under the caption of the language file, with
    // the version everywhere it is asked for, and leaves the request for the text, taken
    // once; the text reaches the viewer while its window is open, and nowhere after.
    void readMeCaptionTakesTheVersionEverywhereAndAsksForTheText() {
        ambiente->pasta.escrever("dados/linguagens/Teste/linguagem_sobre.bbl",
                                 "Sobre\r\nLeia-me\r\nOK\r\nKorim [sVersion] - Leia-me ([sVersion])"
                                 "\r\nMensagem\r\n");
        Tfr_sobre sobre;
        sobre.aplicarLinguagem(TLinguagemInterface());
        sobre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sobre));
        QString titulo;
        protocolo::PedidoDoSobre pedido = protocolo::PedidoDoSobre::nenhum;
        protocolo::PedidoDoSobre outroPedido = protocolo::PedidoDoSobre::carregarLeiame;
        QString texto;
        quandoAbrirModal([&](QWidget* janela) {
            titulo = janela->windowTitle();
            pedido = sobre.tomarPedidoDoLeiame();
            outroPedido = sobre.tomarPedidoDoLeiame();
            sobre.mostrarLeiame(QStringLiteral("Bem-vindo"));
            texto = controle<QTextEdit>(*janela, "memo_leiame").toPlainText();
            janela->close();
        });
        clicar(sobre, "bt_leiame");
        QCOMPARE(titulo, QStringLiteral("Korim 6.7 - Leia-me (6.7)"));
        QCOMPARE(pedido, protocolo::PedidoDoSobre::carregarLeiame);
        QCOMPARE(outroPedido, protocolo::PedidoDoSobre::nenhum);
        QCOMPARE(texto, QStringLiteral("Bem-vindo"));
        QVERIFY(!sobre.findChild<QTextEdit*>(QStringLiteral("memo_leiame")));
        sobre.mostrarLeiame(QStringLiteral("tarde demais"));
    }

    // A click on the contact address opens a new mail to it.
    void contactOpensANewMail() {
        Tfr_sobre sobre;
        sobre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sobre));
        auto& contato = controle<QLabel>(sobre, "lb_contato");
        QTest::mouseClick(&contato, Qt::LeftButton, {}, QPoint(4, contato.height() / 2));
        QCOMPARE(ambiente->abertos.size(), std::size_t{1});
        QVERIFY(ambiente->abertos[0].rfind("mailto:", 0) == 0);
    }
};

KORIM_TESTE_QT_MAIN(SobreTest)
#include "sobre_test.moc"

#include "engine/linguagem_interface.h"
#include "platform/shell.h"
#include "platform/substituicao.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/sobre.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

class SobreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        PastaDoProgramaTemporaria pasta;
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_sobre sobre;
        aplicadores::aplicarSobre(TLinguagemInterface(), sobre);
        controlesDaJanela::verificar(&sobre);
    }

    void readMeCaptionTakesTheVersionEverywhereAndAsksForTheText() {
        Tfr_sobre sobre;
        sobre.tituloLeiame = QStringLiteral("Korim [sVersion] - Leia-me ([sVersion])");
        QString titulo;
        bool viewerWaiting = false;
        quandoAbrirModal([&](QWidget* janela) {
            titulo = janela->windowTitle();
            viewerWaiting = sobre.leiameCarregar == protocolo::PedidoDoSobre::carregarLeiame &&
                            sobre.memo_leiame;
            janela->close();
        });
        sobre.bt_leiame->click();
        QCOMPARE(titulo, QStringLiteral("Korim 6.7 - Leia-me (6.7)"));
        QVERIFY(viewerWaiting);
        QVERIFY(!sobre.memo_leiame);
    }

    void contactOpensANewMail() {
        std::vector<std::string> abertos;
        const plataforma::Substituicao aberturaGravada(
            plataforma::substituirExecutar, [&](const std::string& c) { abertos.push_back(c); });
        Tfr_sobre sobre;
        Q_EMIT sobre.lb_contato->linkActivated(QStringLiteral("#"));
        QCOMPARE(abertos.size(), std::size_t{1});
        QVERIFY(abertos[0].rfind("mailto:", 0) == 0);
    }
};

KORIM_TESTE_QT_MAIN(SobreTest)
#include "sobre_test.moc"

#include "platform/shell.h"
#include "platform/substituicao.h"
#include "tests/support/janela_modal.h"
#include "tests/support/teste_qt.h"
#include "tools/sobre.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

class SobreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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

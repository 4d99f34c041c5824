#include "engine/texto_1252.h"
#include "tests/support/teste_qt.h"
#include "tools/dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <functional>

class DialogTest : public QObject {
    Q_OBJECT

    // Runs an action on the box once it is showing, then lets the call return.
    static void quandoAberto(TDialog001& d, std::function<void()> acao) {
        QTimer::singleShot(0, &d, [&d, acao] {
            QTRY_VERIFY(d.isVisible());
            acao();
        });
    }

private Q_SLOTS:
    void questionAnswersByButtonAndCloseBox() {
        TDialog001 d;
        quandoAberto(d, [&] { d.bt_ok_question->click(); });
        QVERIFY(d.perguntar("Apagar?"));
        quandoAberto(d, [&] { d.bt_nao->click(); });
        QVERIFY(!d.perguntar("Apagar?"));
        quandoAberto(d, [&] { d.close(); });
        QVERIFY(!d.perguntar("Apagar?"));
        QCOMPARE(d.re_question->toPlainText(), QStringLiteral("Apagar?"));
        QVERIFY(d.bt_cancelar->isHidden());
        QCOMPARE(d.bt_nao->text(), QStringLiteral("NÃO"));
    }

    void eachCallRebuildsItsPanelAndPicture() {
        TDialog001 d;
        quandoAberto(d, [&] {
            QVERIFY(d.panel_question->isVisible());
            d.bt_nao->click();
        });
        d.perguntar("?");
        quandoAberto(d, [&] {
            QVERIFY(d.panel_message->isVisible());
            QVERIFY(!d.panel_question->isVisible());
            QVERIFY(d.bt_ok->isVisible());
            QVERIFY(d.img_message->isVisible());
            QVERIFY(!d.img_error->isVisible());
            d.bt_ok->click();
        });
        d.mostrarMensagem("Pronto.");
        quandoAberto(d, [&] {
            QVERIFY(d.img_error->isVisible());
            QVERIFY(!d.img_message->isVisible());
            QCOMPARE(d.re_message->toolTip(), QStringLiteral("Falhou ç"));
            d.bt_ok->click();
        });
        d.mostrarErro(texto1252::deUtf8("Falhou ç"));
        QCOMPARE(d.windowTitle(), QStringLiteral("KORIM Dialog"));
    }

    void longTextScrollsAndTheBoxIsCentred() {
        TDialog001 d;
        std::string longo;
        for (int i = 0; i < 60; ++i)
            longo += "linha " + std::to_string(i) + "\r\n";
        quandoAberto(d, [&] {
            QVERIFY(d.re_message->verticalScrollBar()->maximum() > 0);
            const QRect tela = d.screen()->geometry();
            QCOMPARE(d.x(), tela.width() / 2 - d.width() / 2);
            QCOMPARE(d.y(), tela.height() / 2 - d.height() / 2);
            d.bt_ok->click();
        });
        d.mostrarMensagem(longo);
        QVERIFY(d.re_message->toPlainText().contains(QStringLiteral("linha 59\n")));
    }

    void responderAnswersWithoutShowing() {
        TDialog001 d;
        std::vector<std::pair<TDialog001::Tipo, std::string>> vistos;
        d.definirRespondedor([&](TDialog001::Tipo t, const std::string& texto) {
            vistos.emplace_back(t, texto);
            return true;
        });
        d.mostrarErro("e");
        QVERIFY(d.perguntar("p"));
        QCOMPARE(vistos.size(), size_t{2});
        QVERIFY(vistos[0].first == TDialog001::Tipo::erro);
        QVERIFY(!d.isVisible());
    }

    // Under test a box that nobody answers reaches the reserve at once, opening nothing.
    void theInstanceWithoutAResponderUsesTheReserve() {
        std::vector<std::string> semResposta;
        TDialog001::definirRespondedorDeReserva([&](TDialog001::Tipo, const std::string& t) {
            semResposta.push_back(t);
            return false;
        });
        TDialog001 d;
        QVERIFY(!TDialog001::instancia().perguntar("Sair?"));
        TDialog001::instancia().mostrarErro("Falhou");
        TDialog001::definirRespondedorDeReserva(&falharCaixaSemResposta);
        QCOMPARE(semResposta, (std::vector<std::string>{"Sair?", "Falhou"}));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

KORIM_TESTE_QT_MAIN(DialogTest)
#include "dialog_test.moc"

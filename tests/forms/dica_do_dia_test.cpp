#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/dialog.h"
#include "tools/dica_do_dia.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

class DicaDoDiaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every control of the tip of the day, found by its name, with its class; with the
    // shipped language applied, a screen reader can name each button.
    void controlsOfTheTipOfTheDay_data() {
        controlesDaJanela::linhas({{"Image1", "QLabel"},
                                   {"Image2", "QLabel"},
                                   {"lb_voce_sabia", "QLabel"},
                                   {"memo_dica", "QPlainTextEdit"},
                                   {"check_mostrar_na_inicilizacao", "QCheckBox"},
                                   {"bt_proxima_dica", "QPushButton"},
                                   {"bt_fechar", "QPushButton"}});
    }
    void controlsOfTheTipOfTheDay() {
        PastaDoProgramaTemporaria pasta;
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        TDicaDoDia dica;
        aplicadores::aplicarDicaDoDia(TLinguagemInterface(), dica);
        controlesDaJanela::verificar(&dica);
    }

    void twoTipsAlternate() {
        TDicaDoDia dica;
        dica.dicas = {"primeira", "segunda"};
        std::uint32_t valor = 0;
        dica.sorteio = [&valor] { return valor++ * 2654435761u; };
        QString anterior = dica.memo_dica->toPlainText();
        for (int i = 0; i < 10; ++i) {
            dica.bt_proxima_dica->click();
            const QString atual = dica.memo_dica->toPlainText();
            QVERIFY(atual == QStringLiteral("primeira") || atual == QStringLiteral("segunda"));
            QVERIFY(atual != anterior);
            anterior = atual;
        }
    }

    void oneTipShowsItAgain() {
        TDicaDoDia dica;
        dica.dicas = {"\xFAnica"};
        dica.bt_proxima_dica->click();
        dica.bt_proxima_dica->click();
        QCOMPARE(dica.memo_dica->toPlainText(), QStringLiteral("única"));
    }

    void eachShowingSwapsThePicturesAndShowsATip() {
        TDicaDoDia dica;
        dica.dicas = {"a", "b"};
        QVERIFY(dica.Image1->isVisibleTo(&dica));
        dica.show();
        QVERIFY(dica.Image2->isVisible());
        QVERIFY(!dica.Image1->isVisible());
        QVERIFY(!dica.memo_dica->toPlainText().isEmpty());
        dica.hide();
        dica.show();
        QVERIFY(dica.Image1->isVisible());
        QVERIFY(!dica.Image2->isVisible());
    }

    void restoringFromMinimisedKeepsTheTipAndPictures() {
        TDicaDoDia dica;
        dica.dicas = {"a", "b"};
        dica.show();
        const QString mostrada = dica.memo_dica->toPlainText();
        dica.showMinimized();
        dica.showNormal();
        QCOMPARE(dica.memo_dica->toPlainText(), mostrada);
        QVERIFY(dica.Image2->isVisible());
        QVERIFY(!dica.Image1->isVisible());
    }

    void startUpBoxWritesOneThenZero() {
        PastaDoProgramaTemporaria pasta;
        std::filesystem::create_directories(pasta.dados("cfg"));
        TDicaDoDia dica;
        const auto flag = pasta.dados("cfg/showtips.flag");
        dica.check_mostrar_na_inicilizacao->click();
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("1\r\n"));
        dica.check_mostrar_na_inicilizacao->click();
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("0\r\n"));
    }

    void aStartUpBoxThatCannotBeSavedSaysSo() {
        PastaDoProgramaTemporaria pasta;
        const auto flag = pasta.dados("cfg/showtips.flag");
        // A folder in the file's place can never be written over.
        std::filesystem::create_directories(flag);
        std::vector<std::string> erros;
        TDialog001 dialogo;
        dialogo.definirRespondedor([&erros](TDialog001::Tipo tipo, const std::string& t) {
            if (tipo == TDialog001::Tipo::erro)
                erros.push_back(t);
            return true;
        });
        TDicaDoDia dica;
        dica.check_mostrar_na_inicilizacao->click();
        QCOMPARE(erros.size(), std::size_t{1});
        QVERIFY(erros[0].find(flag) != std::string::npos);
    }
};

KORIM_TESTE_QT_MAIN(DicaDoDiaTest)
#include "dica_do_dia_test.moc"

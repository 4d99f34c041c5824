#include "engine/funclib.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tools/dicas_rapidas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// An interface-language folder whose quick-tips file numbers its lines.
void escreverLinguagem(const PastaDoProgramaTemporaria& pasta) {
    std::string linhas;
    for (int i = 1; i <= 21; ++i)
        linhas += "linha " + std::to_string(i) + "\r\n";
    pasta.escrever("dados/linguagens/Teste/linguagem_dicas_rapidas.bbl", linhas);
    pasta.escrever("dados/linguagens/diretorio_linguagem_atual.bbl", "Teste\r\n");
}

} // namespace

class DicasRapidasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every control of the quick tips, found by its name, with its class; with the shipped
    // language, which the form applies itself, a screen reader can name each one a reader
    // acts on (the grid by its title).
    void controlsOfTheQuickTips_data() {
        controlesDaJanela::linhas({{"lb_titulo", "QLabel"},
                                   {"grid_help", "QTableWidget"},
                                   {"bt_abrir_biblia", "QPushButton"},
                                   {"bt_fechar", "QPushButton"},
                                   {"cb_nao_mostrar_mais", "QCheckBox"}});
    }
    void controlsOfTheQuickTips() {
        PastaDoProgramaTemporaria pasta;
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_dicas_rapidas dicas;
        controlesDaJanela::verificar(&dicas);
    }

    void languageFileFillsTheGridRowByRow() {
        PastaDoProgramaTemporaria pasta;
        escreverLinguagem(pasta);
        Tfr_dicas_rapidas dicas;
        QCOMPARE(dicas.windowTitle(), QStringLiteral("linha 1"));
        QCOMPARE(dicas.lb_titulo->text(), QStringLiteral("linha 2"));
        QCOMPARE(dicas.grid_help->item(0, 0)->text(), QStringLiteral("linha 3"));
        QCOMPARE(dicas.grid_help->item(0, 1)->text(), QStringLiteral("linha 4"));
        QCOMPARE(dicas.grid_help->item(7, 1)->text(), QStringLiteral("linha 18"));
        QCOMPARE(dicas.bt_abrir_biblia->text(), QStringLiteral("linha 19"));
        QCOMPARE(dicas.cb_nao_mostrar_mais->text(), QStringLiteral("linha 21"));
    }

    void closingAnswersWhetherToOpenTheBible() {
        PastaDoProgramaTemporaria pasta;
        escreverLinguagem(pasta);
        struct Caso {
            const char* nome;
            std::function<void(Tfr_dicas_rapidas*)> fechar;
            std::uint8_t resposta;
        };
        for (const Caso& c :
             {Caso{"open", [](Tfr_dicas_rapidas* d) { d->bt_abrir_biblia->click(); }, 1},
              Caso{"close button", [](Tfr_dicas_rapidas* d) { d->bt_fechar->click(); }, 0},
              Caso{"close box", [](Tfr_dicas_rapidas* d) { d->close(); }, 0}}) {
            quandoAbrirModal(
                [&c](QWidget* janela) { c.fechar(qobject_cast<Tfr_dicas_rapidas*>(janela)); });
            QCOMPARE(mostrarDicasRapidas(true), c.resposta);
        }
    }

    void switchWritesOkAndStopsTheCoverShowingThem() {
        PastaDoProgramaTemporaria pasta;
        escreverLinguagem(pasta);
        const auto flag = pasta.dados("help_flag.bbl");
        quandoAbrirModal([](QWidget* janela) {
            auto* d = qobject_cast<Tfr_dicas_rapidas*>(janela);
            QVERIFY(!d->cb_nao_mostrar_mais->isChecked());
            d->cb_nao_mostrar_mais->click();
            d->bt_fechar->click();
        });
        QCOMPARE(mostrarDicasRapidas(false), std::uint8_t{0});
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("OK\r\n"));

        // Switched off, they no longer show by themselves; the button still shows them.
        QCOMPARE(mostrarDicasRapidas(false), std::uint8_t{0});
        quandoAbrirModal([](QWidget* janela) {
            auto* d = qobject_cast<Tfr_dicas_rapidas*>(janela);
            QVERIFY(d->cb_nao_mostrar_mais->isChecked());
            d->cb_nao_mostrar_mais->click();
            d->bt_abrir_biblia->click();
        });
        QCOMPARE(mostrarDicasRapidas(true), std::uint8_t{1});
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("\r\n"));
    }
};

KORIM_TESTE_QT_MAIN(DicasRapidasTest)
#include "dicas_rapidas_test.moc"

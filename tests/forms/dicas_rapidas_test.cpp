/*
 * Checks the quick-tips form and mostrarDicasRapidas against a language file whose lines read
 * "linha 1" to "linha 21". This makes it plain which line fills which caption or grid cell. The
 * form loads the current language itself when it is built, so no apply call is needed. Tests that
 * open the modal form register a handler with quandoAbrirModal before each call, because the call
 * blocks until the form closes. The call returns 1 when the Bible button closed the form and 0
 * otherwise. Its checkbox writes help_flag.bbl, which decides whether a call with false shows
 * anything.
 */
#include "engine/funclib.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/teste_qt.h"
#include "tools/dicas_rapidas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>

namespace {

// An interface-language folder whose quick-tips file numbers its lines.
void escreverLinguagem(const PastaDoProgramaTemporaria& pasta) {
    // Twenty-one lines: the title, the heading, sixteen grid cells, then the two buttons and the
    // checkbox.
    std::string linhas;
    for (int i = 1; i <= 21; ++i)
        linhas += "linha " + std::to_string(i) + "\r\n";
    pasta.escrever("dados/linguagens/Teste/linguagem_dicas_rapidas.bbl", linhas);
    // Makes Teste the current interface language, so the form reads the file above.
    pasta.escrever("dados/linguagens/diretorio_linguagem_atual.bbl", "Teste\r\n");
}

} // namespace

class DicasRapidasTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

private Q_SLOTS:
    void init() { ambiente.emplace(); }

    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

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
        controlesDaJanela::usarLinguagem(ambiente->pasta, "Portugues");
        Tfr_dicas_rapidas dicas;
        controlesDaJanela::verificar(&dicas);
    }

    void languageFileFillsTheGridRowByRow() {
        escreverLinguagem(ambiente->pasta);
        Tfr_dicas_rapidas dicas;
        const auto& grade = controle<QTableWidget>(dicas, "grid_help");
        QCOMPARE(dicas.windowTitle(), QStringLiteral("linha 1"));
        QCOMPARE(controle<QLabel>(dicas, "lb_titulo").text(), QStringLiteral("linha 2"));
        QCOMPARE(grade.item(0, 0)->text(), QStringLiteral("linha 3"));
        QCOMPARE(grade.item(0, 1)->text(), QStringLiteral("linha 4"));
        QCOMPARE(grade.item(7, 1)->text(), QStringLiteral("linha 18"));
        QCOMPARE(controle<QPushButton>(dicas, "bt_abrir_biblia").text(),
                 QStringLiteral("linha 19"));
        QCOMPARE(controle<QPushButton>(dicas, "bt_fechar").text(), QStringLiteral("linha 20"));
        QCOMPARE(controle<QCheckBox>(dicas, "cb_nao_mostrar_mais").text(),
                 QStringLiteral("linha 21"));
    }

    void closingAnswersWhetherToOpenTheBible() {
        escreverLinguagem(ambiente->pasta);
        // Each case pairs a way of closing the form with the value the call must return.
        struct Caso {
            const char* nome;
            std::function<void(QWidget&)> fechar;
            std::uint8_t resposta;
        };
        for (const Caso& c : {Caso{"open", [](QWidget& d) { clicar(d, "bt_abrir_biblia"); }, 1},
                              Caso{"close button", [](QWidget& d) { clicar(d, "bt_fechar"); }, 0},
                              Caso{"close box", [](QWidget& d) { d.close(); }, 0}}) {
            bool eramAsDicas = false;
            // Registered afresh for each case, before the blocking call.
            quandoAbrirModal([&](QWidget* janela) {
                eramAsDicas = qobject_cast<Tfr_dicas_rapidas*>(janela);
                c.fechar(*janela);
            });
            QCOMPARE(mostrarDicasRapidas(true), c.resposta);
            QVERIFY(eramAsDicas);
        }
    }

    // A call with false means the tips are showing by themselves.
    void switchWritesOkAndStopsTheCoverShowingThem() {
        escreverLinguagem(ambiente->pasta);
        const auto flag = ambiente->pasta.dados("help_flag.bbl");
        bool marcadoAoAbrir = true;
        quandoAbrirModal([&](QWidget* janela) {
            // The box starts unticked while no flag file exists. Ticking it and then closing
            // writes OK.
            marcadoAoAbrir = controle<QCheckBox>(*janela, "cb_nao_mostrar_mais").isChecked();
            clicar(*janela, "cb_nao_mostrar_mais");
            clicar(*janela, "bt_fechar");
        });
        QCOMPARE(mostrarDicasRapidas(false), std::uint8_t{0});
        QVERIFY(!marcadoAoAbrir);
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("OK\r\n"));

        // Switched off, they no longer show by themselves; the button still shows them.
        QCOMPARE(mostrarDicasRapidas(false), std::uint8_t{0});
        quandoAbrirModal([&](QWidget* janela) {
            marcadoAoAbrir = controle<QCheckBox>(*janela, "cb_nao_mostrar_mais").isChecked();
            clicar(*janela, "cb_nao_mostrar_mais");
            clicar(*janela, "bt_abrir_biblia");
        });
        // A call with true still shows the tips. The box reads back as ticked, unticking it writes
        // an empty line, and the Bible button makes the call return 1.
        QCOMPARE(mostrarDicasRapidas(true), std::uint8_t{1});
        QVERIFY(marcadoAoAbrir);
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("\r\n"));
        // No error box was raised by any of these writes.
        QVERIFY(ambiente->caixa.vazio());
    }
};

KORIM_TESTE_QT_MAIN(DicasRapidasTest)
#include "dicas_rapidas_test.moc"

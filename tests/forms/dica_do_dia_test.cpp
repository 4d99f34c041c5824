/*
 * Checks the tip-of-the-day form against a language file that each test writes into the
 * environment's temporary program folder. Lines one to five of the file are captions, and every
 * later line is a tip. The form reads the file when aplicarLinguagem runs, which mostrar does
 * before showing and waiting for exposure. Other tests follow the two pictures swapping on each
 * showing, the tip kept across minimising, and the start-up checkbox. Ticking that box writes a
 * flag file under cfg, and a write failure is reported to the environment's message box with the
 * form as owner.
 */
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/teste_qt.h"
#include "tools/dica_do_dia.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

class DicaDoDiaTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    // The test language's tip file: its five captions, then the tips.
    void escreverDicas(std::initializer_list<const char*> dicas) const {
        // The order is window title, the "did you know" label, the checkbox, the next button and
        // the close button, which is the order the captions test checks. The bytes are written as
        // they stand in the literal, without conversion.
        std::string linhas = "Dica\r\nVoc\xEA sabia\r\nMostrar\r\nPr\xF3xima\r\nFechar\r\n";
        for (const char* dica : dicas)
            linhas += std::string(dica) + "\r\n";
        // Written under the Teste language folder.
        ambiente->pasta.escrever("dados/linguagens/Teste/linguagem_dica_do_dia.bbl", linhas);
    }

    static void mostrar(TDicaDoDia& dica) {
        // The language is applied before showing, so the captions and the first tip are in place
        // when the form first appears. The wait makes the later visibility checks meaningful.
        dica.aplicarLinguagem(TLinguagemInterface());
        dica.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dica));
    }

    static QString mostrada(const TDicaDoDia& dica) {
        return controle<QPlainTextEdit>(dica, "memo_dica").toPlainText();
    }

    static bool visivel(const TDicaDoDia& dica, const char* nome) {
        return controle(dica, nome).isVisible();
    }

private Q_SLOTS:
    void init() { ambiente.emplace(); }

    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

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
        // Uses the shipped Portuguese language, so the buttons get real captions.
        controlesDaJanela::usarLinguagem(ambiente->pasta, "Portugues");
        TDicaDoDia dica;
        dica.aplicarLinguagem(TLinguagemInterface());
        controlesDaJanela::verificar(&dica);
    }

    // The language file gives the captions, and its lines from the sixth on are the tips.
    void theLanguageFileGivesTheCaptionsAndTheTips() {
        // A single tip, the sixth line of the file, must be the one shown.
        escreverDicas({"a \xFAnica"});
        TDicaDoDia dica;
        mostrar(dica);
        QCOMPARE(dica.windowTitle(), QStringLiteral("Dica"));
        QCOMPARE(controle<QLabel>(dica, "lb_voce_sabia").text(), QStringLiteral("Você sabia"));
        QCOMPARE(controle<QCheckBox>(dica, "check_mostrar_na_inicilizacao").text(),
                 QStringLiteral("Mostrar"));
        QCOMPARE(controle<QPushButton>(dica, "bt_proxima_dica").text(), QStringLiteral("Próxima"));
        QCOMPARE(controle<QPushButton>(dica, "bt_fechar").text(), QStringLiteral("Fechar"));
        QCOMPARE(mostrada(dica), QStringLiteral("a única"));
    }

    void twoTipsAlternate() {
        escreverDicas({"primeira", "segunda"});
        std::uint32_t valor = 0;
        // The injected source returns the counter times a fixed constant, modulo 2^32: 0, then
        // 2654435761, and so on. The sequence is the same on every run, yet the test still
        // requires each click to switch between the two tips.
        TDicaDoDia dica([&valor] { return valor++ * 2654435761u; });
        mostrar(dica);
        QString anterior = mostrada(dica);
        for (int i = 0; i < 10; ++i) {
            clicar(dica, "bt_proxima_dica");
            const QString atual = mostrada(dica);
            QVERIFY(atual == QStringLiteral("primeira") || atual == QStringLiteral("segunda"));
            QVERIFY(atual != anterior);
            anterior = atual;
        }
    }

    void oneTipShowsItAgain() {
        // With one tip, asking for the next one keeps showing it rather than emptying the memo.
        escreverDicas({"\xFAnica"});
        TDicaDoDia dica;
        mostrar(dica);
        clicar(dica, "bt_proxima_dica");
        clicar(dica, "bt_proxima_dica");
        QCOMPARE(mostrada(dica), QStringLiteral("única"));
    }

    void eachShowingSwapsThePicturesAndShowsATip() {
        escreverDicas({"a", "b"});
        TDicaDoDia dica;
        // Before any showing, Image1 is set visible relative to the form, even though the form
        // itself is hidden.
        QVERIFY(controle(dica, "Image1").isVisibleTo(&dica));
        mostrar(dica);
        QVERIFY(visivel(dica, "Image2"));
        QVERIFY(!visivel(dica, "Image1"));
        QVERIFY(!mostrada(dica).isEmpty());
        dica.hide();
        // A second showing swaps the pictures back, so they alternate with each show.
        dica.show();
        QVERIFY(visivel(dica, "Image1"));
        QVERIFY(!visivel(dica, "Image2"));
    }

    void restoringFromMinimisedKeepsTheTipAndPictures() {
        escreverDicas({"a", "b"});
        TDicaDoDia dica;
        mostrar(dica);
        const QString antes = mostrada(dica);
        // Minimising and restoring is not a new showing, so neither the tip nor the pictures
        // change.
        dica.showMinimized();
        dica.showNormal();
        QCOMPARE(mostrada(dica), antes);
        QVERIFY(visivel(dica, "Image2"));
        QVERIFY(!visivel(dica, "Image1"));
    }

    void startUpBoxWritesOneThenZero() {
        escreverDicas({"a"});
        // The cfg folder must exist for the flag file to be written.
        std::filesystem::create_directories(ambiente->pasta.dados("cfg"));
        TDicaDoDia dica;
        mostrar(dica);
        const auto flag = ambiente->pasta.dados("cfg/showtips.flag");
        // The box starts unticked, so the first click ticks it and writes 1, and the second click
        // writes 0.
        clicar(dica, "check_mostrar_na_inicilizacao");
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("1\r\n"));
        clicar(dica, "check_mostrar_na_inicilizacao");
        QCOMPARE(Funclib::lerArquivo(flag), std::optional<std::string>("0\r\n"));
    }

    // The desktop ticks the box when the start-up file asks for the tip; that writes nothing.
    void tickingTheBoxFromTheStartUpFileWritesNothing() {
        TDicaDoDia dica;
        // No cfg folder is created here, and the flag file must still be absent afterwards.
        dica.marcarMostrarNaInicializacao();
        QVERIFY(controle<QCheckBox>(dica, "check_mostrar_na_inicilizacao").isChecked());
        QVERIFY(!Funclib::arquivoExiste(ambiente->pasta.dados("cfg/showtips.flag")));
    }

    void aStartUpBoxThatCannotBeSavedSaysSo() {
        escreverDicas({"a"});
        const auto flag = ambiente->pasta.dados("cfg/showtips.flag");
        // A folder in the file's place can never be written over.
        std::filesystem::create_directories(flag);
        TDicaDoDia dica;
        mostrar(dica);
        clicar(dica, "check_mostrar_na_inicilizacao");
        // Exactly one error is reported. Its text names the flag path, and it is owned by the
        // form.
        const auto& mensagens = ambiente->caixa.mensagens();
        QCOMPARE(mensagens.size(), std::size_t{1});
        QVERIFY(mensagens[0].tipo == caixaDeMensagem::Tipo::erro);
        QVERIFY(mensagens[0].texto.find(flag) != std::string::npos);
        QCOMPARE(mensagens[0].dono, static_cast<const QWidget*>(&dica));
    }
};

KORIM_TESTE_QT_MAIN(DicaDoDiaTest)
#include "dica_do_dia_test.moc"

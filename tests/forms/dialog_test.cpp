/*
 * Checks the forms' message box, TDialog001, in two modes: as the program's own box, which opens a
 * real modal window, and through the test environment's responder, which answers without showing
 * anything. Each test that needs a real box holds a CaixaDoPrograma for its whole body. comACaixa
 * registers a handler with quandoAbrirModal before calling mostrar, and mostrar blocks until the
 * box closes. The handler reads the box's state and then closes it, because the controls are gone
 * once the call returns. init builds a window whose button owns each box, and cleanup removes that
 * window before the environment is ended.
 */
#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/substituicao.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/teste_qt.h"
#include "tools/dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

namespace {

using Resposta = caixaDeMensagem::Resposta;
using Tipo = caixaDeMensagem::Tipo;

// The program's own box in place of the test's responder, for as long as it lives.
class CaixaDoPrograma : public plataforma::Substituicao {
public:
    // Installs TDialog001::mostrarCaixa through substituirCaixa for this object's lifetime, so
    // each test declares it as a local before asking for a box.
    CaixaDoPrograma()
        : plataforma::Substituicao(caixaDeMensagem::substituirCaixa, &TDialog001::mostrarCaixa) {}
};

// Sends one kind of box to the matching public call and turns its result into a Resposta, so every
// kind can be driven from the same data rows.
Resposta mostrar(const QWidget* dono, Tipo tipo, const std::string& texto) {
    switch (tipo) {
    // Plain messages and errors have no real answer, so closing them by any means counts as sim.
    case Tipo::mensagem:
        caixaDeMensagem::mostrarMensagem(dono, texto);
        return Resposta::sim;
    case Tipo::erro:
        caixaDeMensagem::mostrarErro(dono, texto);
        return Resposta::sim;
    case Tipo::pergunta:
        // A two-button question only reports yes or no, so Esc or the close box must come back as
        // nao here.
        return caixaDeMensagem::perguntar(dono, texto) ? Resposta::sim : Resposta::nao;
    case Tipo::perguntaComCancelar:
        return caixaDeMensagem::perguntarComCancelar(dono, texto);
    }
    // Reached only for a value outside the four enumerators.
    return Resposta::cancelar;
}

// Shows a box through the forms' message box and runs `acao` on it once it is shown and
// active; `acao` must close it. Gives the answer.
Resposta comACaixa(const QWidget* dono, Tipo tipo, const std::string& texto,
                   const std::function<void(QWidget&)>& acao) {
    // The handler must be registered before mostrar, because mostrar does not return until the box
    // is closed. acao is captured by copy, so the handler keeps its own copy of it.
    quandoAbrirModal([acao](QWidget* caixa) { acao(*caixa); });
    return mostrar(dono, tipo, texto);
}

// isVisible is true only when the control and all its ancestors are shown, so a control on a
// hidden panel reads false even though it exists.
bool visivel(const QWidget& caixa, const char* nome) {
    return controle(caixa, nome).isVisible();
}

} // namespace

// Lets Tipo and Resposta be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Tipo)
Q_DECLARE_METATYPE(Resposta)

class DialogTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;
    // The window that asks; its button is the control a box is asked from.
    std::unique_ptr<QWidget> janela;
    // Parented to janela, so it lives exactly as long as janela and must not be used after cleanup
    // resets it.
    QPushButton* dono = nullptr;

private Q_SLOTS:
    // A fresh environment and owner window for each test. Waiting for exposure gives janela a
    // native window handle, which the transient-parent check compares against.
    void init() {
        ambiente.emplace();
        janela = std::make_unique<QWidget>();
        janela->setObjectName(QStringLiteral("janela"));
        dono = new QPushButton(QStringLiteral("Apagar"), janela.get());
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }

    // The window is destroyed before the environment is ended. A false result from terminar fails
    // the test.
    void cleanup() {
        janela.reset();
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the message box, found by its name, with its class; its fixed
    // captions name its buttons for a screen reader.
    void controlsOfTheMessageBox_data() {
        // Each pair is a control's object name and the class it must have. verificar then checks
        // the constructed form against these rows.
        controlesDaJanela::linhas({{"panel_message", "QFrame"},
                                   {"img_message", "QLabel"},
                                   {"img_error", "QLabel"},
                                   {"re_message", "QPlainTextEdit"},
                                   {"bt_ok", "QPushButton"},
                                   {"panel_question", "QFrame"},
                                   {"Image2", "QLabel"},
                                   {"re_question", "QPlainTextEdit"},
                                   {"bevel_buttons", "QFrame"},
                                   {"bt_ok_question", "QPushButton"},
                                   {"bt_nao", "QPushButton"},
                                   {"bt_cancelar", "QPushButton"}});
    }
    void controlsOfTheMessageBox() {
        // Built without being shown, since only the controls' existence and classes are checked.
        TDialog001 d;
        controlesDaJanela::verificar(&d);
    }

    // A box asked for from a control stands above the control's window (it is transient
    // for it), and the button a mouse click presses, or Esc, or the close box, gives the
    // answer.
    void aClickAnswersAboveTheOwnersWindow_data() {
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("como");
        QTest::addColumn<Resposta>("resposta");
        // A como value is either one of these two words or the object name of the button to click.
        const QString esc = QStringLiteral("Esc");
        const QString fechar = QStringLiteral("close box");
        QTest::newRow("message, OK") << Tipo::mensagem << QStringLiteral("bt_ok") << Resposta::sim;
        QTest::newRow("error, OK") << Tipo::erro << QStringLiteral("bt_ok") << Resposta::sim;
        QTest::newRow("question, SIM")
            << Tipo::pergunta << QStringLiteral("bt_ok_question") << Resposta::sim;
        QTest::newRow("question, NÃO")
            << Tipo::pergunta << QStringLiteral("bt_nao") << Resposta::nao;
        // Esc and the close box give nao for a two-button question but cancelar for three buttons,
        // as the later rows show.
        QTest::newRow("question, Esc") << Tipo::pergunta << esc << Resposta::nao;
        QTest::newRow("question, close box") << Tipo::pergunta << fechar << Resposta::nao;
        QTest::newRow("three buttons, SIM")
            << Tipo::perguntaComCancelar << QStringLiteral("bt_ok_question") << Resposta::sim;
        QTest::newRow("three buttons, NÃO")
            << Tipo::perguntaComCancelar << QStringLiteral("bt_nao") << Resposta::nao;
        QTest::newRow("three buttons, CANCELAR")
            << Tipo::perguntaComCancelar << QStringLiteral("bt_cancelar") << Resposta::cancelar;
        QTest::newRow("three buttons, Esc")
            << Tipo::perguntaComCancelar << esc << Resposta::cancelar;
        QTest::newRow("three buttons, close box")
            << Tipo::perguntaComCancelar << fechar << Resposta::cancelar;
    }
    void aClickAnswersAboveTheOwnersWindow() {
        QFETCH(Tipo, tipo);
        QFETCH(QString, como);
        QFETCH(Resposta, resposta);
        // Without this the environment's responder would answer, and no window would open to
        // click.
        const CaixaDoPrograma programa;
        const QWindow* acima = nullptr;
        const Resposta dada = comACaixa(dono, tipo, "Apagar?", [&](QWidget& caixa) {
            // Read inside the handler, while the box still has a native window.
            acima = caixa.windowHandle()->transientParent();
            if (como == QStringLiteral("Esc"))
                QTest::keyClick(&caixa, Qt::Key_Escape);
            else if (como == QStringLiteral("close box"))
                caixa.close();
            else
                clicar(caixa, como.toLatin1().constData());
        });
        QCOMPARE(dada, resposta);
        // Checked apart from the comparison, so that a box with no transient parent fails on its
        // own line.
        QVERIFY(acima);
        QCOMPARE(acima, static_cast<const QWindow*>(janela->windowHandle()));
        // Once the answer is given, no modal widget may be left active.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Each kind of box shows its own panel and picture, its text in full as the hint, and
    // the box's caption; only the three-button question shows CANCELAR.
    void eachKindShowsItsPanelAndPicture_data() {
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("figuraDeErro");
        QTest::addColumn<bool>("cancelar");
        // Columns: whether the question panel shows, whether the error picture shows, and whether
        // CANCELAR shows.
        QTest::newRow("message") << Tipo::mensagem << false << false << false;
        QTest::newRow("error") << Tipo::erro << false << true << false;
        QTest::newRow("question") << Tipo::pergunta << true << false << false;
        QTest::newRow("three buttons") << Tipo::perguntaComCancelar << true << false << true;
    }
    void eachKindShowsItsPanelAndPicture() {
        QFETCH(Tipo, tipo);
        QFETCH(bool, pergunta);
        QFETCH(bool, figuraDeErro);
        QFETCH(bool, cancelar);
        const CaixaDoPrograma programa;
        // Everything is copied out inside the handler, because the box and its controls no longer
        // exist after comACaixa returns. The braces value-initialise every field.
        struct {
            bool painelDeMensagem, painelDePergunta, figuraDeMensagem, figuraDeErro, cancelar;
            QString texto, dica, nao, titulo;
        } visto{};
        // The text goes through texto1252::deUtf8 before it reaches the box. Both the memo and its
        // hint must still read back as the original characters.
        comACaixa(dono, tipo, texto1252::deUtf8("Falhou ç"), [&](QWidget& caixa) {
            // Questions and plain boxes have separate memos, one on each panel.
            const char* memo = pergunta ? "re_question" : "re_message";
            visto = {visivel(caixa, "panel_message"),
                     visivel(caixa, "panel_question"),
                     visivel(caixa, "img_message"),
                     visivel(caixa, "img_error"),
                     visivel(caixa, "bt_cancelar"),
                     controle<QPlainTextEdit>(caixa, memo).toPlainText(),
                     controle(caixa, memo).toolTip(),
                     controle<QPushButton>(caixa, "bt_nao").text(),
                     caixa.windowTitle()};
            // The answer is not checked here, so any button that closes the box will do.
            clicar(caixa, pergunta ? "bt_nao" : "bt_ok");
        });
        QCOMPARE(visto.painelDeMensagem, !pergunta);
        QCOMPARE(visto.painelDePergunta, pergunta);
        // The message picture shows only for a plain message. Errors use the error picture, and
        // questions use neither.
        QCOMPARE(visto.figuraDeMensagem, !pergunta && !figuraDeErro);
        QCOMPARE(visto.figuraDeErro, figuraDeErro);
        QCOMPARE(visto.cancelar, cancelar);
        QCOMPARE(visto.texto, QStringLiteral("Falhou ç"));
        QCOMPARE(visto.dica, QStringLiteral("Falhou ç"));
        // bt_nao is read in every row. It can be hidden, but its caption must still be set.
        QCOMPARE(visto.nao, QStringLiteral("NÃO"));
        QCOMPARE(visto.titulo, QStringLiteral("KORIM Dialog"));
    }

    void longTextScrollsAndTheBoxIsCentred() {
        const CaixaDoPrograma programa;
        std::string longo;
        // Sixty lines, each ending in a carriage return and line feed, are far taller than the
        // memo, so the memo must be able to scroll.
        for (int i = 0; i < 60; ++i)
            longo += "linha " + std::to_string(i) + "\r\n";
        bool rola = false;
        QPoint lugar;
        QPoint centrado;
        QString texto;
        comACaixa(dono, Tipo::mensagem, longo, [&](QWidget& caixa) {
            const auto& memo = controle<QPlainTextEdit>(caixa, "re_message");
            // A maximum above zero means the text is taller than the visible area.
            rola = memo.verticalScrollBar()->maximum() > 0;
            texto = memo.toPlainText();
            const QRect tela = caixa.screen()->geometry();
            lugar = caixa.pos();
            // Integer centre of the screen's geometry. For example, a 1920×1080 screen and a
            // 400×300 box give (760, 390).
            centrado = {tela.width() / 2 - caixa.width() / 2,
                        tela.height() / 2 - caixa.height() / 2};
            clicar(caixa, "bt_ok");
        });
        QVERIFY(rola);
        QCOMPARE(lugar, centrado);
        // The last line must arrive whole and be followed by a plain line feed in the memo's text.
        QVERIFY(texto.contains(QStringLiteral("linha 59\n")));
    }

    // The test's responder answers every box without showing one, and records its kind,
    // text and owner.
    void theResponderAnswersWithoutShowing() {
        // From here on the responder answers true to every question.
        ambiente->caixa.responder(true);
        caixaDeMensagem::mostrarErro(dono, "e");
        QVERIFY(caixaDeMensagem::perguntar(dono, "p"));
        const auto& vistas = ambiente->caixa.mensagens();
        // Only the two calls above are recorded. The question's own recorded text and owner are
        // not checked beyond its kind.
        QCOMPARE(vistas.size(), std::size_t{2});
        QVERIFY(vistas[0].tipo == Tipo::erro);
        QCOMPARE(vistas[0].texto, std::string("e"));
        QCOMPARE(vistas[0].dono, static_cast<const QWidget*>(dono));
        QVERIFY(vistas[1].tipo == Tipo::pergunta);
        // No TDialog001 was created under the window, which confirms that nothing was shown.
        QVERIFY(!janela->findChild<TDialog001*>());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // With no box installed (before the program installs its own), a box opens nothing and
    // a question is answered "não".
    void withoutABoxNothingOpensAndTheAnswerIsNo() {
        // Installs an empty Caixa for this scope, in place of the responder.
        const plataforma::Substituicao nenhuma(caixaDeMensagem::substituirCaixa,
                                               caixaDeMensagem::Caixa{});
        // With nothing installed, even the three-button question answers nao rather than cancelar.
        QCOMPARE(caixaDeMensagem::perguntarComCancelar(dono, "Sair?"), Resposta::nao);
        QVERIFY(!caixaDeMensagem::perguntar(dono, "Sair?"));
        caixaDeMensagem::mostrarErro(dono, "Falhou");
        QVERIFY(!QApplication::activeModalWidget());
        // The responder was replaced, so it recorded none of these calls.
        QVERIFY(ambiente->caixa.vazio());
    }
};

// Supplies this test's main.
KORIM_TESTE_QT_MAIN(DialogTest)
#include "dialog_test.moc"

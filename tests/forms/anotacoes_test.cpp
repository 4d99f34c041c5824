/*
 * Drives a page's note window, Tfr_anotacoes, and its floating menu through the Qt event loop,
 * checking what reaches the screen, the message box and the notes folder. init gives each test a
 * fresh AmbienteDeFormulario, whose message box records every message and answers from a queue,
 * and cleanup requires terminar() to succeed. The Bloco helper prepares the note for page 120 of
 * Salmos and runs a test's steps through quandoAbrirModal while exec runs. The steps must leave
 * the window closed or hidden, or exec would not return. Several tests replace the colour chooser,
 * the font chooser or printing with plataforma::Substituicao, for that test's scope only.
 */
#include "desktop/bloco_de_notas_do_livro.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/notas.h"
#include "platform/cores_e_fontes.h"
#include "platform/data_e_hora.h"
#include "platform/escolha_de_fonte.h"
#include "platform/escolhas.h"
#include "platform/impressao.h"
#include "platform/rtf.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/limite_de_gravacao.h"
#include "tests/support/teste_qt.h"
#include "tools/anotacoes.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace {

using notas::Lado;
using Resposta = caixaDeMensagem::Resposta;

// The notebook and its menu.
struct Bloco {
    // Declared before bloco, which is built with a reference to it; members are constructed in
    // declaration order.
    Tfr_sub_menu_do_bloco_de_notas menu;
    Tfr_anotacoes bloco{menu};

    // Opens the notebook for page 120, runs `acao` inside it and gives exec's result.
    int abrir(Lado lado, const std::function<void()>& acao) {
        // preparar refuses a note it cannot read; -1 lets a test tell that apart from exec's
        // Accepted or Rejected.
        if (!bloco.preparar(18, 120, lado, "Salmos"))
            return -1;
        // Registered before exec, so the steps run once the modal window is up.
        quandoAbrirModal([acao](QWidget*) { acao(); });
        return bloco.exec();
    }

    QTextEdit& editor() { return controle<QTextEdit>(bloco, "bloco_de_notas"); }
    QString texto() { return editor().toPlainText(); }
    // Clicks a control of the floating menu, not of the note window, through the global helper.
    void clicar(const char* nome) { ::clicar(menu, nome); }
    // Types over the whole note.
    void digitarPorCima(const QString& novo) {
        // Selecting everything first makes the typed text replace the whole note, date line
        // included.
        editor().selectAll();
        teclar(editor(), novo);
    }

    // The note file for page 120, the same page abrir prepares, on the given side.
    static std::string arquivo(Lado lado = Lado::esquerdo) {
        return notas::caminhoDoArquivo({120, lado});
    }
};

// Reads a saved RTF note back as plain text; a missing file is read as no bytes.
QString textoDoArquivo(const std::string& arquivo) {
    QTextDocument d;
    plataforma::lerRtf(QByteArray::fromStdString(Funclib::lerArquivo(arquivo).value_or("")), d);
    return d.toPlainText();
}

} // namespace

// Lets the data tables and QFETCH carry Resposta values.
Q_DECLARE_METATYPE(Resposta)

class AnotacoesTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    const std::vector<RespondedorDeMensagens::Mensagem>& mensagens() const {
        return ambiente->caixa.mensagens();
    }

private Q_SLOTS:
    // A new environment per test, so recorded messages and queued answers never carry over.
    void init() { ambiente.emplace(); }

    // Reset after the check, so the next init starts from nothing.
    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // A new note starts as one paragraph with the date and time. The check wants the time right
    // after "Hora:" with no space. Once the window is closed, its menu is hidden too.
    void newNoteHoldsOneDateAndTimeParagraph() {
        Bloco b;
        QString titulo;
        int blocos = 0;
        QString texto;
        b.abrir(Lado::direito, [&] {
            titulo = controle<QLabel>(b.bloco, "label_titulo").text();
            blocos = b.editor().document()->blockCount();
            texto = b.texto();
            b.clicar("bt_cancelar");
        });
        // The title names the book, the page and the side passed to preparar.
        QCOMPARE(titulo, QStringLiteral("Anotação - Salmos Página 120 (Coluna Direita)."));
        QCOMPARE(blocos, 1);
        QVERIFY2(texto.startsWith(QStringLiteral("Data: ")) &&
                     texto.contains(QStringLiteral(" - Hora:")) &&
                     !texto.contains(QStringLiteral("Hora: ")),
                 qPrintable(texto));
        QVERIFY(!b.menu.isVisible());
    }

    // The date line is written as the interface language writes dates and times, with no
    // time-zone name, whatever the system's own language.
    void theDateLineFollowsTheInterfaceLanguage() {
        const struct {
            const char* localidade;
            const char* padrao;
        } casos[] = {
            {"pt_BR", R"(^Data: \d\d/\d\d/\d{4} - Hora:\d\d:\d\d:\d\d$)"},
            {"en", R"(^Data: \d{1,2}/\d{1,2}/\d\d - Hora:\d{1,2}:\d\d:\d\d [AP]M$)"},
        };
        // Each case sets the interface locale, opens a note, and resets the locale before
        // matching, so a failed match never leaves the locale set for later cases.
        for (const auto& c : casos) {
            plataforma::usarLocalidadeDaInterface(c.localidade);
            Bloco b;
            QString texto;
            b.abrir(Lado::esquerdo, [&] {
                texto = b.texto();
                b.clicar("bt_cancelar");
            });
            plataforma::usarLocalidadeDaInterface("");
            QVERIFY2(QRegularExpression(QString::fromLatin1(c.padrao)).match(texto).hasMatch(),
                     qPrintable(texto));
        }
    }

    // Saving accepts the dialog and writes the left side's file under the data folder.
    void saveWritesTheNoteOfThePageSide() {
        Bloco b;
        const int resultado = b.abrir(Lado::esquerdo, [&] {
            b.digitarPorCima(QStringLiteral("Minha nota é esta"));
            b.clicar("bt_gravar");
        });
        QCOMPARE(resultado, int(QDialog::Accepted));
        QVERIFY(Funclib::arquivoExiste(ambiente->pasta.dados("notas/120_esq.bbl")));
        QCOMPARE(textoDoArquivo(Bloco::arquivo()), QStringLiteral("Minha nota é esta"));
        // Opened again, the note is there and no date is added.
        QString denovo;
        // Reopened over an existing note, the editor shows only the saved text.
        b.abrir(Lado::esquerdo, [&] {
            denovo = b.texto();
            b.clicar("bt_cancelar");
        });
        QCOMPARE(denovo, QStringLiteral("Minha nota é esta"));
    }

    // Every way of closing the notebook with typed text asks whether to save it: "SIM"
    // saves and closes, "NÃO" closes and writes nothing, "CANCELAR" keeps the notebook
    // open with the text (it is then closed with "NÃO").
    void closingWithTypedTextAsksWhetherToSave_data() {
        // Twelve rows: four ways of closing times three answers.
        QTest::addColumn<QString>("como");
        QTest::addColumn<Resposta>("resposta");
        for (const char* como : {"cancel button", "menu close box", "Esc", "close box"})
            for (const auto& [nome, resposta] :
                 {std::pair{"sim", Resposta::sim}, std::pair{"nao", Resposta::nao},
                  std::pair{"cancelar", Resposta::cancelar}})
                QTest::addRow("%s, %s", como, nome) << QString::fromLatin1(como) << resposta;
    }

    void closingWithTypedTextAsksWhetherToSave() {
        QFETCH(QString, como);
        QFETCH(Resposta, resposta);
        Bloco b;
        // After CANCELAR the window stays open, so a second answer, false, is queued for the
        // question asked when the steps close it again.
        const bool cancelar = resposta == Resposta::cancelar;
        ambiente->caixa.responder(resposta);
        if (cancelar)
            ambiente->caixa.responder(false);
        const auto fechar = [&] {
            // The cancel button and the menu's close box go through the menu; Esc and the close
            // box act on the note window.
            if (como == QStringLiteral("cancel button"))
                b.clicar("bt_cancelar");
            else if (como == QStringLiteral("menu close box"))
                b.menu.close();
            else if (como == QStringLiteral("Esc"))
                QTest::keyClick(&b.editor(), Qt::Key_Escape);
            else
                b.bloco.close();
        };
        bool perguntou = true;
        bool abertoDepoisDoCancelar = false;
        QString textoDepoisDoCancelar;
        const int resultado = b.abrir(Lado::esquerdo, [&] {
            // Typing marks the note as changed, which is what makes closing ask.
            QTest::keyClicks(&b.editor(), QStringLiteral("rascunho"));
            fechar();
            // With SIM or NÃO the window has closed and exec returns, so nothing more runs here.
            if (!cancelar)
                return;
            // The menu's buttons are run by the notebook's timer: the question comes then.
            perguntou = QTest::qWaitFor([&] { return !mensagens().empty(); });
            abertoDepoisDoCancelar = b.bloco.isVisible() && b.menu.isVisible();
            textoDepoisDoCancelar = b.texto();
            b.clicar("bt_cancelar");
        });
        const bool salvo = resposta == Resposta::sim;
        QVERIFY(perguntou);
        QCOMPARE(resultado, int(salvo ? QDialog::Accepted : QDialog::Rejected));
        // One question, or two when the first was cancelled and the window was closed again.
        QCOMPARE(mensagens().size(), std::size_t(cancelar ? 2 : 1));
        QCOMPARE(mensagens()[0].texto,
                 plataforma::deQString(
                     QStringLiteral("A anotação foi alterada. Deseja gravar as alterações?")));
        // The note window owns this question, while the delete question below is owned by the
        // menu.
        QCOMPARE(mensagens()[0].dono, static_cast<const QWidget*>(&b.bloco));
        QCOMPARE(Funclib::arquivoExiste(Bloco::arquivo()), salvo);
        if (salvo)
            QVERIFY(textoDoArquivo(Bloco::arquivo()).endsWith(QStringLiteral("rascunho")));
        if (cancelar) {
            QVERIFY(abertoDepoisDoCancelar);
            QVERIFY(textoDepoisDoCancelar.endsWith(QStringLiteral("rascunho")));
        }
        // Whatever the route and answer, the menu's timer must be stopped once the window is gone.
        QVERIFY(!controle<QTimer>(b.bloco, "timer_sub_menu").isActive());
    }

    // Minimised and restored (as the periodic verse display does to the program), the
    // notebook keeps what was typed.
    void showingAgainKeepsTheTypedText() {
        Bloco b;
        // An old note is present, so the typed text could replace it only through a save.
        ambiente->pasta.escrever("dados/notas/120_esq.bbl", "nota antiga");
        QString depois;
        // Hidden, the notebook leaves its modal run; shown again, it stays open.
        b.abrir(Lado::esquerdo, [&] {
            b.digitarPorCima(QStringLiteral("digitado agora"));
            b.bloco.hide();
            b.bloco.show();
            depois = b.texto();
        });
        // The text survives, and the file still holds the old note because nothing was saved.
        QCOMPARE(depois, QStringLiteral("digitado agora"));
        QCOMPARE(Funclib::lerArquivo(Bloco::arquivo()), std::string("nota antiga"));
    }

    // A note that is there but gives read errors is told and the notebook is not opened,
    // so nothing can be saved over it; from the book too.
    void aNoteThatCannotBeReadIsNeverOfferedForSaving() {
        Bloco b;
        Funclib::criarPastas(ambiente->pasta.dados("notas"));
        // A link to /proc/self/mem stands where the note file should be, so reading the note
        // fails.
        std::filesystem::create_symlink("/proc/self/mem", Bloco::arquivo());
        // The step fails the test if the window ever opens; -1 is abrir's result when preparar
        // refuses.
        QCOMPARE(b.abrir(Lado::esquerdo, [] { QFAIL("the notebook opened"); }), -1);
        QCOMPARE(mensagens().size(), std::size_t{1});
        // The only message is the notice that the note could not be read.
        QVERIFY(mensagens()[0].texto.starts_with("N\xE3o foi poss\xEDvel ler a anota\xE7\xE3o"));

        // Second part: the same check through the open book, whose left pencil button opens the
        // note.
        BlocoDeNotasDoLivro janelas(ambiente->livro());
        Tfr_aberta& aberta = ambiente->livroComBloco(janelas);
        // The note of the page's left side, learnt from the notebook and put out of reach.
        std::string nota;
        // The first opening only learns the note's path, then cancels.
        quandoAbrirModal([&](QWidget*) {
            nota = janelas.bloco().arquivoDaNota();
            clicar(janelas.menu(), "bt_cancelar");
        });
        clicar(aberta, "bt_lapis_esq");
        // The learnt note file is then made unreadable in the same way.
        std::filesystem::create_symlink("/proc/self/mem", nota);
        bool abriu = false;
        // Polls every 5 ms and rejects the note window if it ever shows, so the test neither hangs
        // in exec nor misses an opening.
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, &vigia, [&] {
            if (janelas.bloco().isVisible()) {
                abriu = true;
                janelas.bloco().reject();
            }
        });
        vigia.start();
        clicar(aberta, "bt_lapis_esq");
        // The window never opened, one more notice was given, and the link is still in place, so
        // nothing was written over it.
        QVERIFY(!abriu);
        QCOMPARE(mensagens().size(), std::size_t{2});
        QVERIFY(std::filesystem::is_symlink(nota));
    }

    void deleteAfterYesRemovesTheNote_data() {
        QTest::addColumn<bool>("sim");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    // The delete question comes from the menu; after "no" the window stays open, so the steps
    // close it.
    void deleteAfterYesRemovesTheNote() {
        QFETCH(bool, sim);
        Bloco b;
        ambiente->pasta.escrever("dados/notas/120_dir.bbl", "nota antiga");
        ambiente->caixa.responder(sim);
        b.abrir(Lado::direito, [&] {
            b.clicar("bt_excluir");
            if (!sim)
                b.clicar("bt_cancelar");
        });
        QCOMPARE(mensagens().size(), std::size_t{1});
        QCOMPARE(mensagens()[0].dono, static_cast<const QWidget*>(&b.menu));
        // The right side's file remains only when the answer was "no".
        QCOMPARE(Funclib::arquivoExiste(Bloco::arquivo(Lado::direito)), !sim);
    }

    // A save cut short, as on a full disk, is told; the notebook stays open with the text.
    void failedSaveKeepsTheOldNoteAndTheText() {
        Bloco b;
        ambiente->pasta.escrever("dados/notas/120_esq.bbl", "nota antiga");
        QString naTela;
        bool avisou = false;
        b.abrir(Lado::esquerdo, [&] {
            b.digitarPorCima(QStringLiteral("nova"));
            {
                // Writes are cut short only while limite lives, so only this save fails.
                const LimiteDeGravacao limite(16);
                b.clicar("bt_gravar");
                // The buttons run from the window's timer, so the steps wait for the failure
                // notice.
                avisou = QTest::qWaitFor([&] { return !mensagens().empty(); });
            }
            naTela = b.texto();
            // The text is still unsaved, so closing asks; false answers that question.
            ambiente->caixa.responder(false);
            b.clicar("bt_cancelar");
        });
        QVERIFY(avisou);
        QCOMPARE(naTela, QStringLiteral("nova"));
        QCOMPARE(Funclib::lerArquivo(Bloco::arquivo()), std::string("nota antiga"));
        // The failed save, then the question on closing with the text unsaved.
        QCOMPARE(mensagens().size(), std::size_t{2});
        // The failure notice names the note's file.
        QVERIFY(mensagens()[0].texto.find("120_esq.bbl") != std::string::npos);
    }

    void backgroundColourSurvivesARestart() {
        const QColor escolhida(10, 20, 30);
        // The colour chooser is replaced for this test and always returns escolhida.
        const plataforma::Substituicao cor(plataforma::substituirEscolherCor,
                                           [&](const QColor&) { return escolhida; });
        bool mudou = false;
        {
            Bloco b;
            b.abrir(Lado::esquerdo, [&] {
                b.clicar("bt_cor_de_fundo");
                mudou = QTest::qWaitFor(
                    [&] { return b.editor().palette().color(QPalette::Base) == escolhida; });
                b.clicar("bt_cancelar");
            });
        }
        QVERIFY(mudou);
        // The chosen colour is written to the notes configuration file.
        QCOMPARE(notas::lerCorDoBlocoDeNotas(notas::arquivoDeConfiguracao()),
                 plataforma::deQColor(escolhida));
        Bloco outro;
        QColor fundo;
        // Another book and page, showing that the background colour is not tied to one note.
        QVERIFY(outro.bloco.preparar(0, 1, Lado::esquerdo, "x"));
        quandoAbrirModal([&](QWidget*) {
            fundo = outro.editor().palette().color(QPalette::Base);
            outro.clicar("bt_cancelar");
        });
        outro.bloco.exec();
        QCOMPARE(fundo, escolhida);
    }

    // With no saved configuration, the background is the notes module's initial colour and the
    // font is Times New Roman at 10 points.
    void firstRunColourAndFont() {
        Bloco b;
        QColor fundo;
        QFont fonte;
        b.abrir(Lado::esquerdo, [&] {
            fundo = b.editor().palette().color(QPalette::Base);
            fonte = b.editor().document()->defaultFont();
            b.clicar("bt_cancelar");
        });
        QCOMPARE(plataforma::deQColor(fundo), notas::corInicialDoBlocoDeNotas);
        QCOMPARE(fonte.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(fonte.pointSize(), 10);
    }

    void fontWithoutSelectionAppliesToWhatIsTypedNext() {
        // The font chooser always answers Arial 20 bold.
        const plataforma::Substituicao fonte(plataforma::substituirEscolherFonteQt,
                                             [](const QFont&) {
                                                 QFont f(QStringLiteral("Arial"), 20);
                                                 f.setBold(true);
                                                 return std::optional<QFont>(f);
                                             });
        Bloco b;
        QTextCharFormat digitado;
        bool aplicada = false;
        b.abrir(Lado::esquerdo, [&] {
            b.clicar("bt_fonte");
            aplicada = QTest::qWaitFor(
                [&] { return b.editor().currentCharFormat().fontPointSize() == 20; });
            QTest::keyClicks(&b.editor(), QStringLiteral("xy"));
            // The format at the end of the text is that of the last typed character.
            QTextCursor c = b.editor().textCursor();
            c.movePosition(QTextCursor::End);
            digitado = c.charFormat();
            // The typed text makes closing ask; false answers that question.
            ambiente->caixa.responder(false);
            b.clicar("bt_cancelar");
        });
        QVERIFY(aplicada);
        QCOMPARE(digitado.fontPointSize(), 20.0);
        QCOMPARE(digitado.fontWeight(), int(QFont::Bold));
    }

    // Printing is replaced: each job's title is recorded and the default result is reported. With
    // the new note untouched, printing closes the window as Rejected and saves nothing.
    void printSendsTheNoteWithItsJobTitle() {
        std::vector<QString> titulos;
        const plataforma::Substituicao impressao(plataforma::substituirImpressao,
                                                 [&](const plataforma::TrabalhoDeImpressao& t) {
                                                     titulos.push_back(t.titulo);
                                                     return plataforma::ResultadoDaImpressao{};
                                                 });
        Bloco b;
        const int resultado = b.abrir(Lado::esquerdo, [&] { b.clicar("bt_imprimir"); });
        QCOMPARE(resultado, int(QDialog::Rejected));
        QCOMPARE(titulos, std::vector<QString>{QStringLiteral("Anotação Bíblica")});
        QVERIFY(!Funclib::arquivoExiste(Bloco::arquivo()));
    }

    // A cancelled print leaves the notebook open with its text.
    void aCancelledPrintKeepsTheNotebookOpen() {
        bool pedida = false;
        // Printing is replaced by a job that reports itself cancelled.
        const plataforma::Substituicao impressao(
            plataforma::substituirImpressao, [&](const plataforma::TrabalhoDeImpressao&) {
                pedida = true;
                return plataforma::ResultadoDaImpressao{
                    plataforma::ResultadoDaImpressao::Como::cancelado, {}};
            });
        Bloco b;
        bool aberto = false;
        bool pediu = false;
        QString texto;
        b.abrir(Lado::esquerdo, [&] {
            QTest::keyClicks(&b.editor(), QStringLiteral("para imprimir"));
            b.clicar("bt_imprimir");
            // The print runs later from the timer, so the steps wait until it has been asked for.
            pediu = QTest::qWaitFor([&] { return pedida; });
            aberto = b.bloco.isVisible();
            texto = b.texto();
            ambiente->caixa.responder(false);
            b.clicar("bt_cancelar");
        });
        QVERIFY(pediu);
        QVERIFY(aberto);
        QVERIFY(texto.endsWith(QStringLiteral("para imprimir")));
    }

    // Saving from the book's left pencil swaps the pencil for a clip, and deleting after "yes"
    // swaps it back.
    void bookShowsTheClipAfterSavingAndThePencilAfterDeleting() {
        BlocoDeNotasDoLivro janelas(ambiente->livro());
        Tfr_aberta& aberta = ambiente->livroComBloco(janelas);
        // The note is saved at once, holding just its date line.
        quandoAbrirModal([&](QWidget*) { clicar(janelas.menu(), "bt_gravar"); });
        clicar(aberta, "bt_lapis_esq");
        const std::string nota = janelas.bloco().arquivoDaNota();
        QVERIFY(nota.ends_with("_esq.bbl"));
        QVERIFY(Funclib::arquivoExiste(nota));
        QVERIFY(controle(aberta, "bt_clip_esq").isVisible());
        QVERIFY(!controle(aberta, "bt_lapis_esq").isVisible());
        // Queued for the delete question, which the menu asks.
        ambiente->caixa.responder(true);
        quandoAbrirModal([&](QWidget*) { clicar(janelas.menu(), "bt_excluir"); });
        clicar(aberta, "bt_clip_esq");
        QVERIFY(!Funclib::arquivoExiste(nota));
        QVERIFY(controle(aberta, "bt_lapis_esq").isVisible());
        QVERIFY(!controle(aberta, "bt_clip_esq").isVisible());
    }

    // Every control of the notebook and its floating menu, found by its name, with its
    // class; with the shipped language applied, a screen reader can name each one a
    // reader acts on.
    void controlsHaveTheirNames_data() {
        // Each row names a control and its class; some belong to the note window and the rest to
        // the menu.
        controlesDaJanela::linhas(
            {{"bt_limpar", "QPushButton"},   {"bt_gravar", "QPushButton"},
             {"bt_cancelar", "QPushButton"}, {"bt_excluir", "QPushButton"},
             {"bt_imprimir", "QPushButton"}, {"bt_cor_de_fundo", "QPushButton"},
             {"bt_fonte", "QPushButton"},    {"bt_copiar", "QPushButton"},
             {"bt_colar", "QPushButton"},    {"bt_data_e_hora", "QPushButton"},
             {"label_titulo", "QLabel"},     {"bloco_de_notas", "QTextEdit"},
             {"timer_sub_menu", "QTimer"},   {"pop_anotacoes", "QMenu"},
             {"Desfazer1", "QAction"},       {"Recortar1", "QAction"},
             {"Copiar1", "QAction"},         {"colar1", "QAction"},
             {"Excluir1", "QAction"},        {"Selecionartudo1", "QAction"},
             {"Imprimir1", "QAction"}});
    }

    // The named control is looked up on the note window first and on the menu otherwise, then
    // checked there under the Portuguese language.
    void controlsHaveTheirNames() {
        QFETCH(QString, nome);
        controlesDaJanela::usarLinguagem(ambiente->pasta, "Portugues");
        Bloco b;
        b.bloco.aplicarLinguagem(TLinguagemInterface());
        controlesDaJanela::verificar(
            b.bloco.findChild<QObject*>(nome) ? static_cast<QObject*>(&b.bloco) : &b.menu);
    }

    // The editor is named by the window's caption, and the menu asks its question before
    // the note is deleted.
    void theLanguageFileNamesTheNotebookAndItsMenu() {
        controlesDaJanela::usarLinguagem(ambiente->pasta, "English");
        Bloco b;
        b.bloco.aplicarLinguagem(TLinguagemInterface());
        const std::string arquivo =
            ambiente->pasta.dados("linguagens/English/linguagem_bloco_de_notas.bbl");
        // linha takes one-based line numbers, while lerLinha counts from zero.
        const auto linha = [&](int n) {
            return plataforma::paraQString(Funclib::lerLinha(n - 1, arquivo));
        };
        QCOMPARE(b.bloco.windowTitle(), linha(1));
        QCOMPARE(b.editor().accessibleName(), linha(1));
        QCOMPARE(controle<QAction>(b.bloco, "Selecionartudo1").text(), linha(7));
        QCOMPARE(b.menu.windowTitle(), linha(9));
        QCOMPARE(controle<QPushButton>(b.menu, "bt_gravar").text(), linha(26));
        QCOMPARE(controle<QPushButton>(b.menu, "bt_gravar").toolTip(), linha(27));
        // Answers the delete question with "no", so the steps then close the window.
        ambiente->caixa.responder(false);
        b.abrir(Lado::esquerdo, [&] {
            b.clicar("bt_excluir");
            b.clicar("bt_cancelar");
        });
        QCOMPARE(ambiente->caixa.textos(),
                 std::vector<std::string>{Funclib::lerLinha(29, arquivo)});
    }
};

// Test entry point for the AnotacoesTest object.
KORIM_TESTE_QT_MAIN(AnotacoesTest)
#include "anotacoes_test.moc"

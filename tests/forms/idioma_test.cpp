/*
 * Drives the translation-language dialog and its import window inside a form environment built on
 * an empty temporary program folder. Each test writes the test language and translation folders.
 * It then either runs the dialog modally through abrir, whose callback acts inside and must close
 * it, or shows the dialog and opens the import window through abrirImportacao. ImportadorFicticio
 * replaces both running and starting the importer process. The module list is answered at once,
 * while a started import stays pending until the test plays its progress lines and end through the
 * notices it captured. Messages land in the environment's box, and choices are read back from the
 * pointer files.
 */
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/texto_1252.h"
#include "language/idioma.h"
#include "platform/escolhas.h"
#include "platform/processo.h"
#include "platform/substituicao.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/pastas_de_idiomas.h"
#include "tests/support/teste_qt.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <filesystem>
#include <functional>

namespace {

// Item texts in list order, so a comparison with an expected list also checks the sorting.
QStringList itens(const QComboBox* lista) {
    QStringList todos;
    for (int i = 0; i < lista->count(); ++i)
        todos.append(lista->itemText(i));
    return todos;
}

// korim_importer as the language window reaches it: "--list" answers with two modules; an
// import is recorded and answered by the test through the notices it was given.
struct ImportadorFicticio {
    // Program path of the last started import.
    std::string programa;
    std::vector<std::string> argumentos;
    // Notices the window handed over with the start; the test calls linhaDeErro and fim on them to
    // play the importer's progress lines and its end.
    plataforma::AvisosDoProcesso avisos;
    // How many imports were started; a cancelled chooser leaves it at 0.
    int importacoes = 0;

    // Synchronous run: only the exact argument list {"--list"} gets an answer, with exit 0. Each
    // output line then holds a tab-separated code and name in UTF-8, which the window lists as
    // "KJV - King James Version". Any other arguments get exit 2, with "usage" as the error text.
    plataforma::Substituicao lista{
        plataforma::substituirExecutarProcesso,
        [](const std::string&, const std::vector<std::string>& argumentos) {
            if (argumentos != std::vector<std::string>{"--list"})
                return plataforma::FimDoProcesso{2, {}, "usage"};
            return plataforma::FimDoProcesso{
                0, "KJV\tKing James Version\nAlmeida\tJo\xc3\xa3o Ferreira de Almeida\n", {}};
        }};
    // Asynchronous start: nothing runs, and the call is only recorded, so the import stays in
    // progress until the test ends it through avisos.
    plataforma::Substituicao inicio{plataforma::substituirIniciarProcesso,
                                    [this](const std::string& p, const std::vector<std::string>& a,
                                           plataforma::AvisosDoProcesso av) {
                                        programa = p;
                                        argumentos = a;
                                        avisos = std::move(av);
                                        ++importacoes;
                                    }};
};

// Which button starts an import, and what the choosers answer.
struct Fonte {
    const char* botao;
    QString escolhida;
    std::string argumento;
};

} // namespace

// QTest data columns need a registered metatype, and the failure rows carry a whole FimDoProcesso.
Q_DECLARE_METATYPE(plataforma::FimDoProcesso)

class IdiomaTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    // Opens the dialog, runs `escolher` inside it, and gives whether it was accepted.
    bool abrir(Tfr_idioma& idioma, const std::function<void(Tfr_idioma&)>& escolher) {
        // exec blocks until the dialog closes, so the callback has to click OK or Cancel; each
        // caller here does one or the other.
        quandoAbrirModal([&](QWidget*) { escolher(idioma); });
        return idioma.exec() == QDialog::Accepted;
    }

    // The import window is a child dialog of the translation window, named fr_importar_traducao.
    // It exists before it is opened, so the control tests inspect it without a click.
    static QWidget& janelaDeImportacao(const Tfr_idioma& idioma) {
        return controle<QDialog>(idioma, "fr_importar_traducao");
    }

    // Shows the translation window on the test's languages and opens the import window with
    // a click on its button.
    QWidget& abrirImportacao(Tfr_idioma& idioma) {
        // Writes the test folders and makes Portugues the interface language before the texts are
        // applied.
        escreverPastasDeIdiomas(ambiente->pasta);
        controlesDaJanela::usarLinguagem(ambiente->pasta, "Portugues");
        idioma.aplicarLinguagem(TLinguagemInterface());
        idioma.show();
        if (!QTest::qWaitForWindowExposed(&idioma))
            qFatal("the translation window was not shown");
        clicar(idioma, "bt_importar_traducao");
        QWidget& importacao = janelaDeImportacao(idioma);
        if (!QTest::qWaitForWindowExposed(&importacao))
            qFatal("the import window was not shown");
        return importacao;
    }

private Q_SLOTS:
    // Each test gets its own environment on an empty folder; the tests that need language folders
    // write them themselves.
    void init() { ambiente.emplace(AmbienteDeFormulario::Pasta::vazia); }
    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the language dialog, found by its name, with its class; with the
    // shipped language applied, a screen reader can name each one a reader acts on (the
    // lists by their group's title).
    void controlsOfTheLanguageDialog_data() {
        // Rows of object name and class, one per control, for controlesDaJanela::verificar.
        controlesDaJanela::linhas({{"gb_interface", "QGroupBox"},
                                   {"cb_idioma_da_interface", "QComboBox"},
                                   {"gb_traducao", "QGroupBox"},
                                   {"cb_traducao_biblica_atual", "QComboBox"},
                                   {"cb_versao_traducao", "QComboBox"},
                                   {"memo_versao_traducao", "QPlainTextEdit"},
                                   {"bt_importar_traducao", "QPushButton"},
                                   {"bt_ok", "QPushButton"},
                                   {"bt_cancelar", "QPushButton"}});
    }
    void controlsOfTheLanguageDialog() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_idioma idioma;
        idioma.aplicarLinguagem(TLinguagemInterface());
        // verificar checks the dialog against the current data row, after the Portuguese texts are
        // applied.
        controlesDaJanela::verificar(&idioma);
    }

    // Every control of the import window, named for a screen reader from the shipped language.
    void controlsOfTheImportWindow_data() {
        controlesDaJanela::linhas({{"bt_arquivo", "QPushButton"},
                                   {"bt_pasta", "QPushButton"},
                                   {"lb_modulo", "QLabel"},
                                   {"cb_modulo", "QComboBox"},
                                   {"bt_importar_modulo", "QPushButton"},
                                   {"pb_progresso", "QProgressBar"},
                                   {"lb_etapa", "QLabel"},
                                   {"memo_relatorio", "QPlainTextEdit"},
                                   {"bt_fechar", "QPushButton"}});
    }
    void controlsOfTheImportWindow() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_idioma idioma;
        idioma.aplicarLinguagem(TLinguagemInterface());
        // The import window is checked in place, without being opened.
        controlesDaJanela::verificar(&janelaDeImportacao(idioma));
        // The controls no reader acts on are named too: what the bar and the lines are.
        QFETCH(QString, nome);
        QVERIFY(
            !controlesDaJanela::nomeAcessivel(janelaDeImportacao(idioma).findChild<QObject*>(nome))
                 .isEmpty());
    }

    // The import button and window, captioned and named from each shipped language's
    // translation-window file.
    void theImportIsCaptionedInEachLanguage_data() {
        QTest::addColumn<QString>("linguagem");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("janela");
        QTest::newRow("Portugues") << "Portugues" << QString::fromUtf8("Importar tradução…")
                                   << QString::fromUtf8("Importar Tradução");
        QTest::newRow("English") << "English" << QString::fromUtf8("Import translation…")
                                 << QString::fromUtf8("Import Translation");
        QTest::newRow("Espanol") << "Espanol" << QString::fromUtf8("Importar traducción…")
                                 << QString::fromUtf8("Importar Traducción");
    }
    void theImportIsCaptionedInEachLanguage() {
        QFETCH(QString, linguagem);
        QFETCH(QString, botao);
        QFETCH(QString, janela);
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        // The row's language becomes the current one before the texts are applied; its name is
        // plain ASCII, so toLatin1 keeps it intact.
        controlesDaJanela::usarLinguagem(pasta, linguagem.toLatin1().constData());
        Tfr_idioma idioma;
        idioma.aplicarLinguagem(TLinguagemInterface());
        QCOMPARE(controle<QPushButton>(idioma, "bt_importar_traducao").text(), botao);
        // The button's visible text doubles as its accessible name.
        QCOMPARE(controle<QPushButton>(idioma, "bt_importar_traducao").accessibleName(), botao);
        QCOMPARE(janelaDeImportacao(idioma).windowTitle(), janela);
    }

    void theImportWindowStandsAboveTheTranslationWindowAndBlocksIt() {
        // Needed only for its replacements: the module list answered by it fills cb_modulo, as
        // checked below.
        const ImportadorFicticio importador;
        Tfr_idioma idioma;
        QWidget& importacao = abrirImportacao(idioma);
        QCOMPARE(importacao.parentWidget(), &idioma);
        // WindowModal, with the translation window as transient parent, keeps the import window
        // above that window and blocks input to it.
        QCOMPARE(importacao.windowModality(), Qt::WindowModal);
        QVERIFY(importacao.windowHandle()->transientParent());
        QCOMPARE(importacao.windowHandle()->transientParent(), idioma.windowHandle());
        QCOMPARE(itens(&controle<QComboBox>(importacao, "cb_modulo")),
                 QStringList({QStringLiteral("KJV - King James Version"),
                              QString::fromUtf8("Almeida - João Ferreira de Almeida")}));
        // A click on the translation window below, as the window system brings it, does
        // nothing while the import window is up.
        QWidget& cancelar = controle(idioma, "bt_cancelar");
        // The click goes to the translation window's native window at the Cancel button's centre,
        // as a window system would deliver it, rather than to the button widget.
        QTest::mouseClick(idioma.windowHandle(), Qt::LeftButton, {},
                          cancelar.mapTo(&idioma, cancelar.rect().center()));
        // Had the click reached Cancel, the dialog would have hidden.
        QVERIFY(idioma.isVisible());
        clicar(importacao, "bt_fechar");
        QVERIFY(!importacao.isVisible());
        // The same click, with the import window closed, reaches the button.
        QTest::mouseClick(idioma.windowHandle(), Qt::LeftButton, {},
                          cancelar.mapTo(&idioma, cancelar.rect().center()));
        // Now Cancel received the click and hid the dialog.
        QVERIFY(!idioma.isVisible());
    }

    // A successful import from a SWORD module: its steps are shown under a busy bar while the
    // window stays open with its buttons off; then the report, both in the reader's language,
    // and the new translation is offered in the translation window, where OK makes it the
    // current one.
    void anImportedTranslationIsSelectedAndOkTakesIt() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        ImportadorFicticio importador;
        Tfr_idioma idioma;
        QWidget& importacao = abrirImportacao(idioma);
        // Import module starts the importer from the program folder with the first listed module,
        // KJV, and the dados/bbl folder after --em.
        clicar(importacao, "bt_importar_modulo");
        QCOMPARE(importador.importacoes, 1);
        QCOMPARE(importador.programa, pasta.caminho() + "/korim_importer");
        QCOMPARE(importador.argumentos,
                 (std::vector<std::string>{"KJV", "--em", pasta.dados("bbl")}));
        // Progress arrives as error-stream lines; the label shows the latest step translated, so
        // "writing Latina/Vulgata" reads "gravando Latina/Vulgata".
        importador.avisos.linhaDeErro("reading the SWORD module KJV");
        importador.avisos.linhaDeErro("writing Latina/Vulgata");
        QCOMPARE(controle<QLabel>(importacao, "lb_etapa").text(),
                 QStringLiteral("gravando Latina/Vulgata"));
        // A range ending at 0 turns the bar into a busy indicator with no percentage.
        QCOMPARE(controle<QProgressBar>(importacao, "pb_progresso").maximum(), 0);
        // Every button and the module list stay off while the import runs.
        for (const char* nome :
             {"bt_arquivo", "bt_pasta", "cb_modulo", "bt_importar_modulo", "bt_fechar"})
            QVERIFY2(!controle(importacao, nome).isEnabled(), nome);
        // Neither closing nor Escape may dismiss the window in the middle of an import.
        importacao.close();
        QTest::keyClick(&importacao, Qt::Key_Escape);
        QVERIFY(importacao.isVisible());

        // The translation is written before the end is reported, so the lists refreshed then can
        // find Latina with its Vulgata version.
        pasta.escrever("dados/bbl/Latina/Vulgata/bible.bbl",
                       "[INFO]\r\nVulgata Clementina\r\n[TEXT]\r\n");
        // Exit 0 with the report on the output stream; its last line names the created folder.
        importador.avisos.fim(
            {0,
             "verses written: 31102\nbooks missing (0): none\nverses joined to the slot before "
             "them: 3\na line of another importer\npasta: " +
                 pasta.dados("bbl/Latina/Vulgata") + "\n",
             "reading the SWORD module KJV\nwriting Latina/Vulgata\n"});
        // Known report lines are translated, and the unknown line passes unchanged. The pasta line
        // is left out of the report.
        QCOMPARE(controle<QPlainTextEdit>(importacao, "memo_relatorio").toPlainText(),
                 QString::fromUtf8("versículos gravados: 31102\nlivros ausentes (0): nenhum\n"
                                   "versículos juntados ao lugar anterior: 3\n"
                                   "a line of another importer"));
        QVERIFY(controle(importacao, "bt_fechar").isEnabled());
        // A successful import raises no message.
        QVERIFY(ambiente->caixa.vazio());
        // Latina now appears in its sorted place and is selected with Vulgata; the description
        // shown is the line under [INFO] in its bible.bbl.
        QCOMPARE(itens(&controle<QComboBox>(idioma, "cb_traducao_biblica_atual")),
                 QStringList({QStringLiteral("English"), QStringLiteral("Greek"),
                              QStringLiteral("Latina"), QStringLiteral("Portugues")}));
        QCOMPARE(controle<QComboBox>(idioma, "cb_traducao_biblica_atual").currentText(),
                 QStringLiteral("Latina"));
        QCOMPARE(controle<QComboBox>(idioma, "cb_versao_traducao").currentText(),
                 QStringLiteral("Vulgata"));
        QCOMPARE(controle<QPlainTextEdit>(idioma, "memo_versao_traducao").toPlainText(),
                 QStringLiteral("Vulgata Clementina"));

        clicar(importacao, "bt_fechar");
        QVERIFY(!importacao.isVisible());
        // Only OK makes the import current: the pointer file then names the language folder and
        // the version on two CRLF lines.
        clicar(idioma, "bt_ok");
        QCOMPARE(idioma.result(), int(QDialog::Accepted));
        QVERIFY(idioma.escolha().traducaoMudou);
        QCOMPARE(Funclib::lerArquivo(pasta.dados("bbl/diretorio_idioma_atual.bbl")),
                 std::optional<std::string>("Latina\r\nVulgata\r\n"));
    }

    // Each source reaches the importer as its first argument: a file chosen with the
    // translation formats offered, a folder, a module of the list. A failure is told above
    // the import window, in the importer's own words, and the lists stay as they were.
    void eachSourceIsImportedAndAFailureLeavesTheListsAlone_data() {
        // Columns are the button clicked, what the choosers return, the first argument expected,
        // how the importer ends, and a piece of the message expected.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QString>("argumento");
        QTest::addColumn<plataforma::FimDoProcesso>("fim");
        QTest::addColumn<QString>("mensagem");
        // Exit 1 with the failing line last on the error stream; the file row expects that whole
        // line, and the folder row only its location.
        const plataforma::FimDoProcesso erroNaLinha{
            1, {}, "reading /l/biblia.usfm\n/l/biblia.usfm:12: \\v without a number\n"};
        QTest::newRow("file, error at a line")
            << "bt_arquivo"
            << "/l/biblia.usfm"
            << "/l/biblia.usfm" << erroNaLinha << "/l/biblia.usfm:12: \\v without a number";
        QTest::newRow("folder, error at a line")
            << "bt_pasta"
            << "/l/usfm"
            << "/l/usfm" << erroNaLinha << "/l/biblia.usfm:12:";
        // Exit -1 with the start error; no chooser is used for a module, and the message names the
        // importer before giving its error.
        QTest::newRow("module, importer not found")
            << "bt_importar_modulo"
            << ""
            << "KJV" << plataforma::FimDoProcesso{-1, {}, "execvp: No such file or directory"}
            << "korim_importer\nexecvp: No such file or directory";
        // Exit 0, but the folder reported lies outside the program's dados/bbl, so the window
        // treats it as a failure that names that folder.
        QTest::newRow("file, folder made elsewhere")
            << "bt_arquivo"
            << "/l/biblia.xml"
            << "/l/biblia.xml" << plataforma::FimDoProcesso{0, "pasta: /l/Latina/Vulgata\n", {}}
            << "/l/Latina/Vulgata";
    }
    void eachSourceIsImportedAndAFailureLeavesTheListsAlone() {
        QFETCH(QString, botao);
        QFETCH(QString, escolhida);
        QFETCH(QString, argumento);
        QFETCH(plataforma::FimDoProcesso, fim);
        QFETCH(QString, mensagem);
        ImportadorFicticio importador;
        QString filtro;
        // The comma operator stores the filter the chooser was offered, then returns the chosen
        // path.
        const plataforma::Substituicao arquivo(
            plataforma::substituirEscolherArquivoParaAbrir,
            [&](const QString& f, const QString&) { return filtro = f, escolhida; });
        const plataforma::Substituicao pasta(plataforma::substituirEscolherPasta,
                                             [&](const QString&) { return escolhida; });
        Tfr_idioma idioma;
        QWidget& importacao = abrirImportacao(idioma);
        clicar(importacao, botao.toLatin1().constData());
        QCOMPARE(importador.importacoes, 1);
        QCOMPARE(QString::fromStdString(importador.argumentos.front()), argumento);
        // The file chooser's filter ends with the pattern list for XML, OSIS, USFM and SFM files.
        if (botao == QStringLiteral("bt_arquivo"))
            QVERIFY2(filtro.endsWith(QStringLiteral("|*.xml;*.osis;*.usfm;*.sfm")),
                     qPrintable(filtro));
        importador.avisos.fim(fim);

        // Exactly one error, owned by the import window so it shows above it.
        QCOMPARE(ambiente->caixa.mensagens().size(), std::size_t{1});
        const auto& aviso = ambiente->caixa.mensagens().front();
        QCOMPARE(aviso.tipo, caixaDeMensagem::Tipo::erro);
        QCOMPARE(aviso.dono, &importacao);
        QVERIFY2(QString::fromStdString(aviso.texto).contains(mensagem), aviso.texto.c_str());
        // The lists are as before the import: no new language, and the version is still ARC.
        QCOMPARE(itens(&controle<QComboBox>(idioma, "cb_traducao_biblica_atual")),
                 QStringList({QStringLiteral("English"), QStringLiteral("Greek"),
                              QStringLiteral("Portugues")}));
        QCOMPARE(controle<QComboBox>(idioma, "cb_versao_traducao").currentText(),
                 QStringLiteral("ARC"));
        QVERIFY(controle(importacao, "bt_fechar").isEnabled());
        QVERIFY(importacao.isVisible());
        // The import window is closed and the dialog rejected, so nothing is left open for
        // cleanup.
        clicar(importacao, "bt_fechar");
        idioma.reject();
    }

    // A chooser closed without a choice starts nothing.
    void aCancelledChooserImportsNothing() {
        ImportadorFicticio importador;
        // Both choosers return an empty path, as they do when closed without a choice.
        const plataforma::Substituicao arquivo(
            plataforma::substituirEscolherArquivoParaAbrir,
            [](const QString&, const QString&) { return QString(); });
        const plataforma::Substituicao pasta(plataforma::substituirEscolherPasta,
                                             [](const QString&) { return QString(); });
        Tfr_idioma idioma;
        QWidget& importacao = abrirImportacao(idioma);
        clicar(importacao, "bt_arquivo");
        clicar(importacao, "bt_pasta");
        QCOMPARE(importador.importacoes, 0);
        QVERIFY(controle(importacao, "bt_fechar").isEnabled());
        clicar(importacao, "bt_fechar");
        idioma.reject();
    }

    void opensOnTheCurrentChoicesWithSortedLists() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // The written folders give English and Portugues interfaces, and Portugues as the current
        // translation with versions AA, ARC and NVI, ARC current.
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        abrir(idioma, [](Tfr_idioma& i) {
            QCOMPARE(itens(&controle<QComboBox>(i, "cb_idioma_da_interface")),
                     QStringList({QStringLiteral("English"), QStringLiteral("Portugues")}));
            QCOMPARE(controle<QComboBox>(i, "cb_idioma_da_interface").currentText(),
                     QStringLiteral("Portugues"));
            QCOMPARE(controle<QComboBox>(i, "cb_traducao_biblica_atual").currentText(),
                     QStringLiteral("Portugues"));
            QCOMPARE(
                itens(&controle<QComboBox>(i, "cb_versao_traducao")),
                QStringList({QStringLiteral("AA"), QStringLiteral("ARC"), QStringLiteral("NVI")}));
            QCOMPARE(controle<QComboBox>(i, "cb_versao_traducao").currentText(),
                     QStringLiteral("ARC"));
            QCOMPARE(controle<QPlainTextEdit>(i, "memo_versao_traducao").toPlainText(),
                     QStringLiteral("Almeida\nRevista"));
            // A version picked from the list shows its info.bbl, which may be missing.
            controle<QComboBox>(i, "cb_versao_traducao").setCurrentIndex(0);
            // AA has no info.bbl, so its description is empty.
            QCOMPARE(controle<QPlainTextEdit>(i, "memo_versao_traducao").toPlainText(), QString());
            controle<QComboBox>(i, "cb_versao_traducao").setCurrentIndex(1);
            QCOMPARE(controle<QPlainTextEdit>(i, "memo_versao_traducao").toPlainText(),
                     QStringLiteral("Almeida Revista e Corrigida"));
            controle<QPushButton>(i, "bt_cancelar").click();
        });
        // Even the version without info.bbl raises no message.
        QVERIFY(ambiente->caixa.vazio());
    }

    void restoringFromMinimisedKeepsThePendingChoices() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        abrir(idioma, [](Tfr_idioma& i) {
            controle<QComboBox>(i, "cb_idioma_da_interface")
                .setCurrentText(QStringLiteral("English"));
            controle<QComboBox>(i, "cb_versao_traducao").setCurrentText(QStringLiteral("NVI"));
            // Minimising and restoring the modal dialog must keep the unconfirmed choices in
            // place.
            i.showMinimized();
            i.showNormal();
            QCOMPARE(controle<QComboBox>(i, "cb_idioma_da_interface").currentText(),
                     QStringLiteral("English"));
            QCOMPARE(controle<QComboBox>(i, "cb_versao_traducao").currentText(),
                     QStringLiteral("NVI"));
            controle<QPushButton>(i, "bt_cancelar").click();
        });
    }

    void okWithoutChangesWritesNoPointerFile() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        const auto linguagem = pasta.dados("linguagens/diretorio_linguagem_atual.bbl");
        const auto traducao = pasta.dados("bbl/diretorio_idioma_atual.bbl");
        // Both pointer files get the clock's epoch as their write time. Any write by OK, even of
        // the same content, would move it.
        std::filesystem::last_write_time(linguagem, std::filesystem::file_time_type{});
        std::filesystem::last_write_time(traducao, std::filesystem::file_time_type{});
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [](Tfr_idioma& i) { controle<QPushButton>(i, "bt_ok").click(); }));
        // OK on unchanged choices reports no change of either kind.
        QVERIFY(!idioma.escolha().linguagemMudou);
        QVERIFY(!idioma.escolha().traducaoMudou);
        QCOMPARE(std::filesystem::last_write_time(linguagem), std::filesystem::file_time_type{});
        QCOMPARE(std::filesystem::last_write_time(traducao), std::filesystem::file_time_type{});
    }

    void cancelAfterChangingEveryListWritesNothing() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        QVERIFY(!abrir(idioma, [](Tfr_idioma& i) {
            controle<QComboBox>(i, "cb_idioma_da_interface")
                .setCurrentText(QStringLiteral("English"));
            controle<QComboBox>(i, "cb_traducao_biblica_atual")
                .setCurrentText(QStringLiteral("English"));
            controle<QPushButton>(i, "bt_cancelar").click();
        }));
        // Cancel leaves both pointer files with their original contents, however many lists were
        // changed.
        QCOMPARE(Funclib::lerArquivo(pasta.dados("linguagens/diretorio_linguagem_atual.bbl")),
                 std::optional<std::string>("Portugues\r\n"));
        QCOMPARE(Funclib::lerArquivo(pasta.dados("bbl/diretorio_idioma_atual.bbl")),
                 std::optional<std::string>("Portugues\r\nARC\r\n"));
    }

    void otherTranslationLanguageOffersItsFirstVersion() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [](Tfr_idioma& i) {
            // A different translation language selects its first version, KJV, and shows its
            // description; OK then changes only the translation.
            controle<QComboBox>(i, "cb_traducao_biblica_atual")
                .setCurrentText(QStringLiteral("English"));
            QCOMPARE(controle<QComboBox>(i, "cb_versao_traducao").currentText(),
                     QStringLiteral("KJV"));
            QCOMPARE(controle<QPlainTextEdit>(i, "memo_versao_traducao").toPlainText(),
                     QStringLiteral("King James"));
            controle<QPushButton>(i, "bt_ok").click();
        }));
        QVERIFY(idioma.escolha().traducaoMudou);
        QVERIFY(!idioma.escolha().linguagemMudou);
        QCOMPARE(Funclib::lerArquivo(pasta.dados("bbl/diretorio_idioma_atual.bbl")),
                 std::optional<std::string>("English\r\nKJV\r\n"));
    }

    void versionWithoutTranslationFileCannotBeConfirmed() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        abrir(idioma, [](Tfr_idioma& i) {
            controle<QComboBox>(i, "cb_traducao_biblica_atual")
                .setCurrentText(QStringLiteral("Greek"));
            QVERIFY(!controle<QPushButton>(i, "bt_ok").isEnabled());
            controle<QComboBox>(i, "cb_traducao_biblica_atual")
                .setCurrentText(QStringLiteral("English"));
            QVERIFY(controle<QPushButton>(i, "bt_ok").isEnabled());
            controle<QPushButton>(i, "bt_cancelar").click();
        });
        QCOMPARE(ambiente->caixa.mensagens().size(), std::size_t{1});
        // rfind at position 0 is a starts-with check. The text must begin with the Windows-1252
        // form of the first sentence, then 21 spaces, then the start of the next.
        QVERIFY(ambiente->caixa.mensagens()[0].texto.rfind(
                    texto1252::deUtf8("A Tradução solicitada é inválida ou não é mais "
                                      "compatível com esta versão.") +
                        std::string(21, ' ') + texto1252::deUtf8("Será necessário reinstalar"),
                    0) == 0);
    }

    void languageChangeAlone() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [](Tfr_idioma& i) {
            controle<QComboBox>(i, "cb_idioma_da_interface")
                .setCurrentText(QStringLiteral("English"));
            controle<QPushButton>(i, "bt_ok").click();
        }));
        // Changing only the interface language reports it with its new name and rewrites its
        // pointer file.
        QVERIFY(idioma.escolha().linguagemMudou);
        QCOMPARE(idioma.escolha().novaLinguagem, std::string("English"));
        QVERIFY(!idioma.escolha().traducaoMudou);
        QCOMPARE(Funclib::lerArquivo(pasta.dados("linguagens/diretorio_linguagem_atual.bbl")),
                 std::optional<std::string>("English\r\n"));
    }

    void aPointerThatCannotBeSavedIsReportedAndNotTaken() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        const auto linguagem = pasta.dados("linguagens/diretorio_linguagem_atual.bbl");
        Tfr_idioma idioma;
        // The dialog still closes as accepted, but the language change is dropped, and the single
        // message names the pointer file's path.
        QVERIFY(abrir(idioma, [&linguagem](Tfr_idioma& i) {
            // A folder in the file's place can never be written over.
            std::filesystem::remove(linguagem);
            std::filesystem::create_directory(linguagem);
            controle<QComboBox>(i, "cb_idioma_da_interface")
                .setCurrentText(QStringLiteral("English"));
            controle<QPushButton>(i, "bt_ok").click();
        }));
        QVERIFY(!idioma.escolha().linguagemMudou);
        QCOMPARE(ambiente->caixa.mensagens().size(), std::size_t{1});
        QVERIFY(ambiente->caixa.mensagens()[0].texto.find(linguagem) != std::string::npos);
    }
};

// Main for this test class; the moc include compiles the Q_OBJECT code of a class defined in this
// .cpp file.
KORIM_TESTE_QT_MAIN(IdiomaTest)
#include "idioma_test.moc"

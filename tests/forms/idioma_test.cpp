#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/texto_1252.h"
#include "language/idioma.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/pastas_de_idiomas.h"
#include "tests/support/teste_qt.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>

namespace {

QStringList itens(const QComboBox* lista) {
    QStringList todos;
    for (int i = 0; i < lista->count(); ++i)
        todos.append(lista->itemText(i));
    return todos;
}

} // namespace

class IdiomaTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    // Opens the dialog, runs `escolher` inside it, and gives whether it was accepted.
    bool abrir(Tfr_idioma& idioma, const std::function<void(Tfr_idioma&)>& escolher) {
        quandoAbrirModal([&](QWidget*) { escolher(idioma); });
        return idioma.exec() == QDialog::Accepted;
    }

private Q_SLOTS:
    void init() { ambiente.emplace(AmbienteDeFormulario::Pasta::vazia); }
    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the language dialog, found by its name, with its class; with the
    // shipped language applied, a screen reader can name each one a reader acts on (the
    // lists by their group's title).
    void controlsOfTheLanguageDialog_data() {
        controlesDaJanela::linhas({{"gb_interface", "QGroupBox"},
                                   {"cb_idioma_da_interface", "QComboBox"},
                                   {"gb_traducao", "QGroupBox"},
                                   {"cb_traducao_biblica_atual", "QComboBox"},
                                   {"cb_versao_traducao", "QComboBox"},
                                   {"memo_versao_traducao", "QPlainTextEdit"},
                                   {"bt_ok", "QPushButton"},
                                   {"bt_cancelar", "QPushButton"}});
    }
    void controlsOfTheLanguageDialog() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        escreverPastasDeIdiomas(pasta);
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_idioma idioma;
        idioma.aplicarLinguagem(TLinguagemInterface());
        controlesDaJanela::verificar(&idioma);
    }

    void opensOnTheCurrentChoicesWithSortedLists() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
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
            QCOMPARE(controle<QPlainTextEdit>(i, "memo_versao_traducao").toPlainText(), QString());
            controle<QComboBox>(i, "cb_versao_traducao").setCurrentIndex(1);
            QCOMPARE(controle<QPlainTextEdit>(i, "memo_versao_traducao").toPlainText(),
                     QStringLiteral("Almeida Revista e Corrigida"));
            controle<QPushButton>(i, "bt_cancelar").click();
        });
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
        std::filesystem::last_write_time(linguagem, std::filesystem::file_time_type{});
        std::filesystem::last_write_time(traducao, std::filesystem::file_time_type{});
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [](Tfr_idioma& i) { controle<QPushButton>(i, "bt_ok").click(); }));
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

KORIM_TESTE_QT_MAIN(IdiomaTest)
#include "idioma_test.moc"

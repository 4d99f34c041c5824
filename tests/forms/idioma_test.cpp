#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "language/idioma.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/pastas_de_idiomas.h"
#include "tests/support/teste_qt.h"
#include "tools/dialog.h"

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

    TDialog001 dialogo;
    std::vector<std::string> erros;

    // Opens the dialog, runs `escolher` inside it, and gives whether it was accepted.
    bool abrir(Tfr_idioma& idioma, const std::function<void(Tfr_idioma&)>& escolher) {
        quandoAbrirModal([&](QWidget*) { escolher(idioma); });
        return idioma.exec() == QDialog::Accepted;
    }

private Q_SLOTS:
    void init() {
        erros.clear();
        dialogo.definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            erros.push_back(t);
            return true;
        });
    }

    void opensOnTheCurrentChoicesWithSortedLists() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        abrir(idioma, [](Tfr_idioma& i) {
            QCOMPARE(itens(i.cb_idioma_da_interface),
                     QStringList({QStringLiteral("English"), QStringLiteral("Portugues")}));
            QCOMPARE(i.cb_idioma_da_interface->currentText(), QStringLiteral("Portugues"));
            QCOMPARE(i.cb_traducao_biblica_atual->currentText(), QStringLiteral("Portugues"));
            QCOMPARE(
                itens(i.cb_versao_traducao),
                QStringList({QStringLiteral("AA"), QStringLiteral("ARC"), QStringLiteral("NVI")}));
            QCOMPARE(i.cb_versao_traducao->currentText(), QStringLiteral("ARC"));
            QCOMPARE(i.memo_versao_traducao->toPlainText(), QStringLiteral("Almeida\nRevista"));
            // A version picked from the list shows its info.bbl, which may be missing.
            i.cb_versao_traducao->setCurrentIndex(0);
            QCOMPARE(i.memo_versao_traducao->toPlainText(), QString());
            i.cb_versao_traducao->setCurrentIndex(1);
            QCOMPARE(i.memo_versao_traducao->toPlainText(),
                     QStringLiteral("Almeida Revista e Corrigida"));
            i.bt_cancelar->click();
        });
        QVERIFY(erros.empty());
    }

    void restoringFromMinimisedKeepsThePendingChoices() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        abrir(idioma, [](Tfr_idioma& i) {
            i.cb_idioma_da_interface->setCurrentText(QStringLiteral("English"));
            i.cb_versao_traducao->setCurrentText(QStringLiteral("NVI"));
            i.showMinimized();
            i.showNormal();
            QCOMPARE(i.cb_idioma_da_interface->currentText(), QStringLiteral("English"));
            QCOMPARE(i.cb_versao_traducao->currentText(), QStringLiteral("NVI"));
            i.bt_cancelar->click();
        });
    }

    void okWithoutChangesWritesNoPointerFile() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        const auto linguagem = pasta.dados("linguagens/diretorio_linguagem_atual.bbl");
        const auto traducao = pasta.dados("bbl/diretorio_idioma_atual.bbl");
        std::filesystem::last_write_time(linguagem, std::filesystem::file_time_type{});
        std::filesystem::last_write_time(traducao, std::filesystem::file_time_type{});
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [](Tfr_idioma& i) { i.bt_ok->click(); }));
        QVERIFY(!idioma.linguagemMudou);
        QVERIFY(!idioma.traducaoMudou);
        QCOMPARE(std::filesystem::last_write_time(linguagem), std::filesystem::file_time_type{});
        QCOMPARE(std::filesystem::last_write_time(traducao), std::filesystem::file_time_type{});
    }

    void cancelAfterChangingEveryListWritesNothing() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        QVERIFY(!abrir(idioma, [](Tfr_idioma& i) {
            i.cb_idioma_da_interface->setCurrentText(QStringLiteral("English"));
            i.cb_traducao_biblica_atual->setCurrentText(QStringLiteral("English"));
            i.bt_cancelar->click();
        }));
        QCOMPARE(Funclib::lerArquivo(pasta.dados("linguagens/diretorio_linguagem_atual.bbl")),
                 std::optional<std::string>("Portugues\r\n"));
        QCOMPARE(Funclib::lerArquivo(pasta.dados("bbl/diretorio_idioma_atual.bbl")),
                 std::optional<std::string>("Portugues\r\nARC\r\n"));
    }

    void otherTranslationLanguageOffersItsFirstVersion() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [](Tfr_idioma& i) {
            i.cb_traducao_biblica_atual->setCurrentText(QStringLiteral("English"));
            QCOMPARE(i.cb_versao_traducao->currentText(), QStringLiteral("KJV"));
            QCOMPARE(i.memo_versao_traducao->toPlainText(), QStringLiteral("King James"));
            i.bt_ok->click();
        }));
        QVERIFY(idioma.traducaoMudou);
        QVERIFY(!idioma.linguagemMudou);
        QCOMPARE(Funclib::lerArquivo(pasta.dados("bbl/diretorio_idioma_atual.bbl")),
                 std::optional<std::string>("English\r\nKJV\r\n"));
    }

    void versionWithoutTranslationFileCannotBeConfirmed() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        abrir(idioma, [](Tfr_idioma& i) {
            i.cb_traducao_biblica_atual->setCurrentText(QStringLiteral("Greek"));
            QVERIFY(!i.bt_ok->isEnabled());
            i.cb_traducao_biblica_atual->setCurrentText(QStringLiteral("English"));
            QVERIFY(i.bt_ok->isEnabled());
            i.bt_cancelar->click();
        });
        QCOMPARE(erros.size(), std::size_t{1});
        QVERIFY(erros[0].rfind(texto1252::deUtf8("A Tradução solicitada é inválida ou não é mais "
                                                 "compatível com esta versão.") +
                                   std::string(21, ' ') +
                                   texto1252::deUtf8("Será necessário reinstalar"),
                               0) == 0);
    }

    void languageChangeAlone() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [](Tfr_idioma& i) {
            i.cb_idioma_da_interface->setCurrentText(QStringLiteral("English"));
            i.bt_ok->click();
        }));
        QVERIFY(idioma.linguagemMudou);
        QCOMPARE(idioma.novaLinguagem, std::string("English"));
        QVERIFY(!idioma.traducaoMudou);
        QCOMPARE(Funclib::lerArquivo(pasta.dados("linguagens/diretorio_linguagem_atual.bbl")),
                 std::optional<std::string>("English\r\n"));
    }

    void aPointerThatCannotBeSavedIsReportedAndNotTaken() {
        PastaDoProgramaTemporaria pasta;
        escreverPastasDeIdiomas(pasta);
        const auto linguagem = pasta.dados("linguagens/diretorio_linguagem_atual.bbl");
        Tfr_idioma idioma;
        QVERIFY(abrir(idioma, [&linguagem](Tfr_idioma& i) {
            // A folder in the file's place can never be written over.
            std::filesystem::remove(linguagem);
            std::filesystem::create_directory(linguagem);
            i.cb_idioma_da_interface->setCurrentText(QStringLiteral("English"));
            i.bt_ok->click();
        }));
        QVERIFY(!idioma.linguagemMudou);
        QCOMPARE(erros.size(), std::size_t{1});
        QVERIFY(erros[0].find(linguagem) != std::string::npos);
    }
};

KORIM_TESTE_QT_MAIN(IdiomaTest)
#include "idioma_test.moc"

#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/texto_1252.h"
#include "language/aplicadores.h"
#include "language/idioma.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tools/dialog.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>

namespace {

void escreverPastas(const PastaDoProgramaTemporaria& p) {
    p.escrever("dados/linguagens/Portugues/livros.bbl", "");
    p.escrever("dados/linguagens/English/livros.bbl", "");
    p.escrever("dados/linguagens/diretorio_linguagem_atual.bbl", "Portugues\r\n");
    p.escrever("dados/bbl/diretorio_idioma_atual.bbl", "Portugues\r\nARC\r\n");
    p.escrever("dados/bbl/Portugues/ARC/bible.bbl", "[INFO]\r\nAlmeida\r\nRevista\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/Portugues/ARC/info.bbl", "Almeida Revista e Corrigida\r\n");
    p.escrever("dados/bbl/Portugues/NVI/bible.bbl", "[INFO]\r\nNova\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/Portugues/AA/bible.bbl", "[INFO]\r\nAtualizada\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/English/web/bible.bbl", "[INFO]\r\nWorld\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/English/KJV/bible.bbl", "[INFO]\r\nKing James\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/Greek/Vazia/info.bbl", "sem texto\r\n");
}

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
        PastaDoProgramaTemporaria pasta;
        escreverPastas(pasta);
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_idioma idioma;
        aplicadores::aplicarIdioma(TLinguagemInterface(), idioma);
        controlesDaJanela::verificar(&idioma);
    }

    void opensOnTheCurrentChoicesWithSortedLists() {
        PastaDoProgramaTemporaria pasta;
        escreverPastas(pasta);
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

    void okWithoutChangesWritesNoPointerFile() {
        PastaDoProgramaTemporaria pasta;
        escreverPastas(pasta);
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
        escreverPastas(pasta);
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
        escreverPastas(pasta);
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
        escreverPastas(pasta);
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
        escreverPastas(pasta);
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
};

KORIM_TESTE_QT_MAIN(IdiomaTest)
#include "idioma_test.moc"

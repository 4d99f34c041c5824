#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/notas.h"
#include "platform/cores_e_fontes.h"
#include "platform/data_e_hora.h"
#include "platform/escolha_de_fonte.h"
#include "platform/escolhas.h"
#include "platform/impressao.h"
#include "platform/rtf.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/anotacoes.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/dialog.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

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
#include <vector>

namespace {

using notas::Lado;

// The notebook and its menu, with the message box answering and recording.
struct Bloco {
    PastaDoProgramaTemporaria pasta;
    TDialog001 dialogo;
    Tfr_sub_menu_do_bloco_de_notas menu;
    Tfr_anotacoes bloco{menu};
    std::vector<std::string> mensagens;
    bool respostaDaPergunta = true;

    Bloco() {
        dialogo.definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            mensagens.push_back(t);
            return respostaDaPergunta;
        });
    }

    // Opens the notebook for page 120, runs `acao` inside it and gives exec's result.
    int abrir(Lado lado, const std::function<void()>& acao) {
        if (!bloco.preparar(18, 120, lado, "Salmos"))
            return -1;
        quandoAbrirModal([acao](QWidget*) { acao(); });
        return bloco.exec();
    }

    std::string arquivo(Lado lado = Lado::esquerdo) const {
        return notas::caminhoDoArquivo({120, lado});
    }
};

QString textoDoArquivo(const std::string& arquivo) {
    QTextDocument d;
    plataforma::lerRtf(QByteArray::fromStdString(Funclib::lerArquivo(arquivo).value_or("")), d);
    return d.toPlainText();
}

} // namespace

class AnotacoesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newNoteHoldsOneDateAndTimeParagraph() {
        Bloco b;
        QString titulo;
        int blocos = 0;
        QString texto;
        b.abrir(Lado::direito, [&] {
            titulo = b.bloco.label_titulo->text();
            blocos = b.bloco.bloco_de_notas->document()->blockCount();
            texto = b.bloco.bloco_de_notas->toPlainText();
            b.menu.bt_cancelar->click();
        });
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
        for (const auto& c : casos) {
            plataforma::usarLocalidadeDaInterface(c.localidade);
            Bloco b;
            QString texto;
            b.abrir(Lado::esquerdo, [&] {
                texto = b.bloco.bloco_de_notas->toPlainText();
                b.menu.bt_cancelar->click();
            });
            plataforma::usarLocalidadeDaInterface("");
            QVERIFY2(QRegularExpression(QString::fromLatin1(c.padrao)).match(texto).hasMatch(),
                     qPrintable(texto));
        }
    }

    void saveWritesTheNoteOfThePageSide() {
        Bloco b;
        const int resultado = b.abrir(Lado::esquerdo, [&] {
            b.bloco.bloco_de_notas->clear();
            b.bloco.bloco_de_notas->insertPlainText(QStringLiteral("Minha nota é esta"));
            b.menu.bt_gravar->click();
        });
        QCOMPARE(resultado, int(QDialog::Accepted));
        QVERIFY(Funclib::arquivoExiste(b.pasta.dados("notas/120_esq.bbl")));
        QCOMPARE(textoDoArquivo(b.arquivo()), QStringLiteral("Minha nota é esta"));
        // Opened again, the note is there and no date is added.
        QString denovo;
        b.abrir(Lado::esquerdo, [&] {
            denovo = b.bloco.bloco_de_notas->toPlainText();
            b.menu.bt_cancelar->click();
        });
        QCOMPARE(denovo, QStringLiteral("Minha nota é esta"));
    }

    // Every way of closing the notebook with typed text asks whether to save it: "SIM"
    // saves and closes, "NÃO" closes and writes nothing, "CANCELAR" keeps the notebook
    // open with the text (it is then closed with "NÃO").
    void closingWithTypedTextAsksWhetherToSave_data() {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("resposta");
        for (const char* como : {"cancel button", "menu close box", "Esc", "close box"})
            for (const char* resposta : {"sim", "nao", "cancelar"})
                QTest::addRow("%s, %s", como, resposta)
                    << QString::fromLatin1(como) << QString::fromLatin1(resposta);
    }

    void closingWithTypedTextAsksWhetherToSave() {
        QFETCH(QString, como);
        QFETCH(QString, resposta);
        Bloco b;
        bool abertoDepoisDoCancelar = false;
        QString textoDepoisDoCancelar;
        b.dialogo.definirRespondedor([&](TDialog001::Tipo, const std::string& t) {
            b.mensagens.push_back(t);
            b.dialogo.cancelado = resposta == QStringLiteral("cancelar") && b.mensagens.size() == 1;
            if (b.dialogo.cancelado)
                QTimer::singleShot(50, &b.bloco, [&] {
                    abertoDepoisDoCancelar = b.bloco.isVisible() && b.menu.isVisible();
                    textoDepoisDoCancelar = b.bloco.bloco_de_notas->toPlainText();
                    b.menu.bt_cancelar->click();
                });
            return resposta == QStringLiteral("sim");
        });
        const auto fechar = [&] {
            if (como == QStringLiteral("cancel button"))
                b.menu.bt_cancelar->click();
            else if (como == QStringLiteral("menu close box"))
                b.menu.close();
            else if (como == QStringLiteral("Esc"))
                QTest::keyClick(b.bloco.bloco_de_notas, Qt::Key_Escape);
            else
                b.bloco.close();
        };
        const int resultado = b.abrir(Lado::esquerdo, [&] {
            QTest::keyClicks(b.bloco.bloco_de_notas, QStringLiteral("rascunho"));
            fechar();
        });
        const bool salvo = resposta == QStringLiteral("sim");
        QCOMPARE(resultado, int(salvo ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(b.mensagens.size(), std::size_t(resposta == QStringLiteral("cancelar") ? 2 : 1));
        QCOMPARE(b.mensagens[0], plataforma::deQString(QStringLiteral(
                                     "A anotação foi alterada. Deseja gravar as alterações?")));
        QCOMPARE(Funclib::arquivoExiste(b.arquivo()), salvo);
        if (salvo)
            QVERIFY(textoDoArquivo(b.arquivo()).endsWith(QStringLiteral("rascunho")));
        if (resposta == QStringLiteral("cancelar")) {
            QVERIFY(abertoDepoisDoCancelar);
            QVERIFY(textoDepoisDoCancelar.endsWith(QStringLiteral("rascunho")));
        }
        QVERIFY(!b.bloco.timer_sub_menu->isActive());
    }

    // Minimised and restored (as the periodic verse display does to the program), the
    // notebook keeps what was typed.
    void showingAgainKeepsTheTypedText() {
        Bloco b;
        b.pasta.escrever("dados/notas/120_esq.bbl", "nota antiga");
        QString depois;
        b.abrir(Lado::esquerdo, [&] {
            b.bloco.bloco_de_notas->selectAll();
            QTest::keyClicks(b.bloco.bloco_de_notas, QStringLiteral("digitado agora"));
            b.bloco.hide();
            b.bloco.show();
            depois = b.bloco.bloco_de_notas->toPlainText();
            b.respostaDaPergunta = false;
            b.menu.bt_cancelar->click();
        });
        QCOMPARE(depois, QStringLiteral("digitado agora"));
        QCOMPARE(Funclib::lerArquivo(b.arquivo()), std::string("nota antiga"));
    }

    // A note that is there but gives read errors is told and the notebook is not opened,
    // so nothing can be saved over it; from the book too.
    void aNoteThatCannotBeReadIsNeverOfferedForSaving() {
        Bloco b;
        traducaoFicticia::escrever(b.pasta.caminho());
        Funclib::criarPastas(b.pasta.dados("notas"));
        std::filesystem::create_symlink("/proc/self/mem", b.arquivo());
        QCOMPARE(b.abrir(Lado::esquerdo, [] { QFAIL("the notebook opened"); }), -1);
        QCOMPARE(b.mensagens.size(), std::size_t{1});
        QVERIFY(b.mensagens[0].starts_with("N\xE3o foi poss\xEDvel ler a anota\xE7\xE3o"));

        Tfr_aberta aberta;
        QVERIFY(aberta.traducaoCarregada());
        aberta.show();
        aberta.definirEstado({18, 120});
        bool abriu = false;
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, &vigia, [&] {
            if (aberta.fr_anotacoes->isVisible()) {
                abriu = true;
                aberta.fr_anotacoes->reject();
            }
        });
        vigia.start();
        aberta.findChild<QToolButton*>(QStringLiteral("bt_lapis_esq"))->click();
        QVERIFY(!abriu);
        QCOMPARE(b.mensagens.size(), std::size_t{2});
        QVERIFY(std::filesystem::is_symlink(b.arquivo()));
    }

    void deleteAfterYesRemovesTheNote_data() {
        QTest::addColumn<bool>("sim");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void deleteAfterYesRemovesTheNote() {
        QFETCH(bool, sim);
        Bloco b;
        b.pasta.escrever("dados/notas/120_dir.bbl", "nota antiga");
        b.respostaDaPergunta = sim;
        b.abrir(Lado::direito, [&] {
            b.menu.bt_excluir->click();
            if (!sim)
                QTimer::singleShot(50, b.menu.bt_cancelar, &QPushButton::click);
        });
        QCOMPARE(b.mensagens.size(), std::size_t{1});
        QCOMPARE(Funclib::arquivoExiste(b.arquivo(Lado::direito)), !sim);
    }

    void failedSaveKeepsTheOldNoteAndTheText() {
        Bloco b;
        b.pasta.escrever("dados/notas/120_esq.bbl", "nota antiga");
        b.bloco.gravadorDaNota = [](std::string_view, const std::string&) { return false; };
        QString naTela;
        b.abrir(Lado::esquerdo, [&] {
            b.bloco.bloco_de_notas->selectAll();
            QTest::keyClicks(b.bloco.bloco_de_notas, QStringLiteral("nova"));
            b.menu.bt_gravar->click();
            QTimer::singleShot(50, &b.bloco, [&] {
                naTela = b.bloco.bloco_de_notas->toPlainText();
                b.respostaDaPergunta = false;
                b.menu.bt_cancelar->click();
            });
        });
        QCOMPARE(naTela, QStringLiteral("nova"));
        QCOMPARE(Funclib::lerArquivo(b.arquivo()), std::string("nota antiga"));
        // The failed save, then the question on closing with the text unsaved.
        QCOMPARE(b.mensagens.size(), std::size_t{2});
    }

    void backgroundColourSurvivesARestart() {
        Bloco b;
        plataforma::substituirEscolherCor([](const QColor&) { return QColor(10, 20, 30); });
        b.abrir(Lado::esquerdo, [&] {
            b.menu.bt_cor_de_fundo->click();
            QTimer::singleShot(50, b.menu.bt_cancelar, &QPushButton::click);
        });
        plataforma::substituirEscolherCor({});
        QCOMPARE(notas::lerCorDoBlocoDeNotas(notas::arquivoDeConfiguracao()),
                 plataforma::deQColor(QColor(10, 20, 30)));
        Tfr_sub_menu_do_bloco_de_notas outroMenu;
        Tfr_anotacoes outro(outroMenu);
        QColor fundo;
        QVERIFY(outro.preparar(0, 1, Lado::esquerdo, "x"));
        quandoAbrirModal([&](QWidget*) {
            fundo = outro.bloco_de_notas->palette().color(QPalette::Base);
            outroMenu.bt_cancelar->click();
        });
        outro.exec();
        QCOMPARE(fundo, QColor(10, 20, 30));
    }

    void firstRunColourAndFont() {
        Bloco b;
        QColor fundo;
        QFont fonte;
        b.abrir(Lado::esquerdo, [&] {
            fundo = b.bloco.bloco_de_notas->palette().color(QPalette::Base);
            fonte = b.bloco.bloco_de_notas->document()->defaultFont();
            b.menu.bt_cancelar->click();
        });
        QCOMPARE(plataforma::deQColor(fundo), notas::corInicialDoBlocoDeNotas);
        QCOMPARE(fonte.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(fonte.pointSize(), 10);
    }

    void fontWithoutSelectionAppliesToWhatIsTypedNext() {
        Bloco b;
        plataforma::substituirEscolherFonteQt([](const QFont&) {
            QFont f(QStringLiteral("Arial"), 20);
            f.setBold(true);
            return std::optional<QFont>(f);
        });
        QTextCharFormat digitado;
        b.abrir(Lado::esquerdo, [&] {
            b.menu.bt_fonte->click();
            QTimer::singleShot(50, &b.bloco, [&] {
                QTest::keyClicks(b.bloco.bloco_de_notas, QStringLiteral("xy"));
                QTextCursor c = b.bloco.bloco_de_notas->textCursor();
                c.movePosition(QTextCursor::End);
                digitado = c.charFormat();
                b.menu.bt_cancelar->click();
            });
        });
        plataforma::substituirEscolherFonteQt({});
        QCOMPARE(digitado.fontPointSize(), 20.0);
        QCOMPARE(digitado.fontWeight(), int(QFont::Bold));
    }

    void printSendsTheNoteWithItsJobTitle() {
        Bloco b;
        std::vector<QString> titulos;
        plataforma::substituirImpressao([&](const plataforma::TrabalhoDeImpressao& t) {
            titulos.push_back(t.titulo);
            return plataforma::ResultadoDaImpressao{};
        });
        const int resultado = b.abrir(Lado::esquerdo, [&] { b.menu.bt_imprimir->click(); });
        plataforma::substituirImpressao({});
        QCOMPARE(resultado, int(QDialog::Rejected));
        QCOMPARE(titulos, std::vector<QString>{QStringLiteral("Anotação Bíblica")});
        QVERIFY(!Funclib::arquivoExiste(b.arquivo()));
    }

    // A cancelled print leaves the notebook open with its text.
    void aCancelledPrintKeepsTheNotebookOpen() {
        Bloco b;
        plataforma::substituirImpressao([](const plataforma::TrabalhoDeImpressao&) {
            return plataforma::ResultadoDaImpressao{
                plataforma::ResultadoDaImpressao::Como::cancelado, {}};
        });
        bool aberto = false;
        QString texto;
        b.abrir(Lado::esquerdo, [&] {
            QTest::keyClicks(b.bloco.bloco_de_notas, QStringLiteral("para imprimir"));
            b.menu.bt_imprimir->click();
            QTimer::singleShot(50, &b.bloco, [&] {
                aberto = b.bloco.isVisible();
                texto = b.bloco.bloco_de_notas->toPlainText();
                b.respostaDaPergunta = false;
                b.menu.bt_cancelar->click();
            });
        });
        plataforma::substituirImpressao({});
        QVERIFY(aberto);
        QVERIFY(texto.endsWith(QStringLiteral("para imprimir")));
    }

    void bookShowsTheClipAfterSavingAndThePencilAfterDeleting() {
        Bloco b;
        traducaoFicticia::escrever(b.pasta.caminho());
        Tfr_aberta aberta;
        QVERIFY(aberta.traducaoCarregada());
        aberta.show();
        aberta.definirEstado({18, 120});
        Tfr_sub_menu_do_bloco_de_notas& menu = *aberta.sub_menu_do_bloco_de_notas;
        quandoAbrirModal([&](QWidget*) { menu.bt_gravar->click(); });
        aberta.findChild<QToolButton*>(QStringLiteral("bt_lapis_esq"))->click();
        QVERIFY(Funclib::arquivoExiste(b.pasta.dados("notas/120_esq.bbl")));
        QVERIFY(aberta.findChild<QToolButton*>(QStringLiteral("bt_clip_esq"))->isVisible());
        QVERIFY(!aberta.findChild<QToolButton*>(QStringLiteral("bt_lapis_esq"))->isVisible());
        quandoAbrirModal([&](QWidget*) { menu.bt_excluir->click(); });
        aberta.findChild<QToolButton*>(QStringLiteral("bt_clip_esq"))->click();
        QVERIFY(!Funclib::arquivoExiste(b.pasta.dados("notas/120_esq.bbl")));
        QVERIFY(aberta.findChild<QToolButton*>(QStringLiteral("bt_lapis_esq"))->isVisible());
        QVERIFY(!aberta.findChild<QToolButton*>(QStringLiteral("bt_clip_esq"))->isVisible());
    }

    // Every control of the notebook and its floating menu, found by its name, with its
    // class; with the shipped language applied, a screen reader can name each one a
    // reader acts on.
    void controlsHaveTheirNames_data() {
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

    void controlsHaveTheirNames() {
        QFETCH(QString, nome);
        PastaDoProgramaTemporaria pasta;
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        Tfr_sub_menu_do_bloco_de_notas menu;
        Tfr_anotacoes bloco(menu);
        aplicadores::aplicarBlocoDeNotas(TLinguagemInterface(), bloco);
        controlesDaJanela::verificar(bloco.findChild<QObject*>(nome) ? static_cast<QObject*>(&bloco)
                                                                     : &menu);
    }

    // The editor is named by the window's caption, and the menu takes its question.
    void theLanguageFileNamesTheNotebookAndItsMenu() {
        PastaDoProgramaTemporaria pasta;
        controlesDaJanela::usarLinguagem(pasta, "English");
        Tfr_sub_menu_do_bloco_de_notas menu;
        Tfr_anotacoes bloco(menu);
        aplicadores::aplicarBlocoDeNotas(TLinguagemInterface(), bloco);
        const auto linha = [&](int n) {
            return plataforma::paraQString(Funclib::lerLinha(
                n - 1, pasta.dados("linguagens/English/linguagem_bloco_de_notas.bbl")));
        };
        QCOMPARE(bloco.windowTitle(), linha(1));
        QCOMPARE(bloco.bloco_de_notas->accessibleName(), linha(1));
        QCOMPARE(bloco.Selecionartudo1->text(), linha(7));
        QCOMPARE(menu.windowTitle(), linha(9));
        QCOMPARE(menu.bt_gravar->text(), linha(26));
        QCOMPARE(menu.bt_gravar->toolTip(), linha(27));
        QCOMPARE(menu.perguntaExcluir, linha(30));
    }
};

KORIM_TESTE_QT_MAIN(AnotacoesTest)
#include "anotacoes_test.moc"

#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/porta_versiculos.h"
#include "platform/impressao.h"
#include "platform/shell.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "tests/support/biblia_ficticia.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/dialog.h"
#include "tools/porta_versiculos.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using Pedido = protocolo::PedidoDoPortaVersiculos;

namespace {

std::string linhaDoIdioma(int numero) {
    const auto linhas = Funclib::carregarLinhas(std::string(KORIM_PASTA_LINGUAGENS) +
                                                "/Portugues/linguagem_porta_versiculos.bbl");
    return linhas && numero <= static_cast<int>(linhas->size()) ? (*linhas)[numero - 1]
                                                                : std::string();
}

} // namespace

class PortaVersiculosTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BibliaFicticia> ficticia;
    std::unique_ptr<TDialog001> dialogo;
    std::unique_ptr<Tfr_porta_versiculos> porta;
    std::vector<std::string> mensagens;
    bool respostaSim = true;

    std::string arquivo() const { return ficticia->pasta().dados("portavers.bbl"); }

    // Chooses a book, types chapter and verse and lets the desktop's step run.
    void incluir(int livro, const char* capitulo, const char* versiculo) {
        porta->bt_incluir->click();
        porta->cb_livro->setCurrentIndex(livro);
        porta->ed_cap->setText(QString::fromLatin1(capitulo));
        porta->ed_vers->setText(QString::fromLatin1(versiculo));
        porta->bt_gravar_versiculo->click();
    }

    void executarPedido() {
        switch (std::exchange(porta->comandoPendente, Pedido::nenhum)) {
        case Pedido::incluir:
            QVERIFY(porta->incluirVersiculo());
            porta->lista_porta_versiculos->setCurrentRow(porta->lista_porta_versiculos->count() -
                                                         1);
            porta->mostrarSelecionado();
            break;
        case Pedido::mostrarSelecionado:
            porta->mostrarSelecionado();
            break;
        default:
            QFAIL("unexpected request");
        }
    }

private Q_SLOTS:
    void init() {
        ficticia = std::make_unique<BibliaFicticia>();
        std::filesystem::copy_file(std::string(KORIM_PASTA_LINGUAGENS) +
                                       "/Portugues/linguagem_porta_versiculos.bbl",
                                   ficticia->pasta().dados("linguagens/Teste/"
                                                           "linguagem_porta_versiculos.bbl"));
        mensagens.clear();
        respostaSim = true;
        dialogo = std::make_unique<TDialog001>();
        dialogo->definirRespondedor([this](TDialog001::Tipo, const std::string& texto) {
            mensagens.push_back(texto);
            return respostaSim;
        });
        porta = std::make_unique<Tfr_porta_versiculos>();
        porta->fonteDaBiblia = [this] { return &ficticia->biblia(); };
        aplicadores::aplicarPortaVersiculos(TLinguagemInterface(), *porta);
    }

    void cleanup() {
        porta.reset();
        dialogo.reset();
        ficticia.reset();
    }

    void controles_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("acessivel");
        const struct {
            const char* nome;
            const char* classe;
            int linha;
        } linhas[] = {
            {"view", "QPlainTextEdit", 41},
            {"check_exibir_na_inicializacao", "QCheckBox", 2},
            {"bt_anterior", "QPushButton", 3},
            {"bt_proximo", "QPushButton", 4},
            {"bt_aleatorio", "QPushButton", 5},
            {"bt_copiar", "QPushButton", 7},
            {"bt_imprimir_versiculo", "QPushButton", 9},
            {"bt_fechar", "QPushButton", 11},
            {"bt_click", "QToolButton", 13},
            {"memo_comentario", "QPlainTextEdit", 15},
            {"lista_porta_versiculos", "QListWidget", 16},
            {"bt_gravar_comentario", "QPushButton", 18},
            {"bt_clear", "QPushButton", 19},
            {"bt_incluir", "QPushButton", 21},
            {"cb_livro", "QComboBox", 22},
            {"ed_cap", "QLineEdit", 36},
            {"ed_vers", "QLineEdit", 36},
            {"bt_gravar_versiculo", "QPushButton", 24},
            {"bt_delete", "QToolButton", 25},
            {"bt_imprimir_lista", "QToolButton", 39},
            {"cb_periodicidade", "QComboBox", 27},
        };
        for (const auto& l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.nome) << QString::fromLatin1(l.classe)
                                  << plataforma::paraQString(linhaDoIdioma(l.linha));
        // Its hint is the same in every language.
        QTest::newRow("bt_pesquisar_online")
            << QStringLiteral("bt_pesquisar_online") << QStringLiteral("QToolButton")
            << QStringLiteral("Pesquisar On-Line");
    }

    void controles() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, acessivel);
        auto* controle = porta->findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        QCOMPARE(controle->accessibleName(), acessivel);
    }

    void languageFillsTheListsAndKeepsTheChoice() {
        QCOMPARE(porta->cb_periodicidade->count(), 8);
        QCOMPARE(porta->cb_livro->count(), 66);
        porta->cb_periodicidade->setCurrentIndex(3);
        aplicadores::aplicarPortaVersiculos(TLinguagemInterface(), *porta);
        QCOMPARE(porta->cb_periodicidade->count(), 8);
        QCOMPARE(porta->cb_periodicidade->currentIndex(), 3);
    }

    void addShowsTheNewVerseAndRefusesADuplicate() {
        incluir(18, "23", "1");
        QCOMPARE(porta->comandoPendente, Pedido::incluir);
        executarPedido();
        QCOMPARE(porta->lista_porta_versiculos->count(), 1);
        const QString nome = plataforma::paraQString(traducaoFicticia::nomesDosLivros()[18]);
        QVERIFY(porta->view->toPlainText().endsWith(QStringLiteral("(") + nome +
                                                    QStringLiteral(" 23:1)")));
        QVERIFY(porta->bt_incluir->isEnabled());
        QVERIFY(!porta->ed_cap->isEnabled());

        incluir(18, "23", "1");
        QCOMPARE(porta->comandoPendente, Pedido::nenhum);
        QCOMPARE(mensagens.size(), std::size_t{1});
        QCOMPARE(mensagens[0],
                 std::string(9, ' ') + linhaDoIdioma(38) + "!" + std::string(10, ' '));

        incluir(18, "023", "1"); // another text: the desktop adds it
        QCOMPARE(porta->comandoPendente, Pedido::incluir);
    }

    // A holder file too large to read: each add is refused with the save message, the
    // reader is told once that the file cannot be read, and the file stays as it was.
    void anUnreadableFileIsToldOnceAndNeverWrittenOver() {
        {
            std::ofstream grande(arquivo(), std::ios::binary);
            grande.seekp((std::streamoff{65} << 20) - 1);
            grande.put('x');
        }
        for (const char* versiculo : {"1", "2"}) {
            incluir(18, "23", versiculo);
            executarPedido();
        }
        QCOMPARE(std::filesystem::file_size(arquivo()), std::uintmax_t{65} << 20);
        const auto comecaCom = [this](const char* inicio) {
            return std::count_if(mensagens.begin(), mensagens.end(),
                                 [inicio](const auto& m) { return m.starts_with(inicio); });
        };
        QCOMPARE(comecaCom("N\xE3o foi poss\xEDvel gravar"), 2);
        QCOMPARE(comecaCom("N\xE3o foi poss\xEDvel ler"), 1);
        QCOMPARE(porta->lista_porta_versiculos->count(), 0);
    }

    void emptyFieldsAndMissingVersesAreRefused() {
        incluir(18, "", "1");
        QCOMPARE(porta->comandoPendente, Pedido::nenhum);
        QCOMPARE(mensagens.size(), std::size_t{1});
        QVERIFY(mensagens[0].find(linhaDoIdioma(36)) != std::string::npos);
        incluir(18, "0", "1");
        QCOMPARE(porta->comandoPendente, Pedido::incluir);
        QVERIFY(!porta->incluirVersiculo());
        QCOMPARE(Funclib::lerArquivo(arquivo()).value_or("").size(), std::size_t{0});
    }

    void aLetterInTheChapterBecomesOne() {
        porta->bt_incluir->click();
        porta->ed_cap->clear();
        QTest::keyClick(porta->ed_cap, Qt::Key_A);
        QCOMPARE(porta->ed_cap->text(), QStringLiteral("1"));
    }

    void deletingTheLastVerseCutsTheFileAfterTheQuestion() {
        incluir(0, "1", "1");
        executarPedido();
        respostaSim = false;
        porta->bt_delete->click();
        QCOMPARE(porta->lista_porta_versiculos->count(), 1);
        respostaSim = true;
        porta->bt_delete->click();
        QCOMPARE(mensagens.back(), linhaDoIdioma(26));
        QCOMPARE(porta->lista_porta_versiculos->count(), 0);
        QCOMPARE(Funclib::lerArquivo(arquivo())->size(), std::size_t{8});
        QCOMPARE(porta->comandoPendente, Pedido::mostrarSelecionado);
    }

    void stepsWrapAndTheCommentIsSaved() {
        for (const char* capitulo : {"1", "2", "3"}) {
            incluir(0, capitulo, "1");
            executarPedido();
        }
        porta->lista_porta_versiculos->setCurrentRow(0);
        porta->mostrarAnterior();
        QCOMPARE(porta->lista_porta_versiculos->currentRow(), 2);
        porta->mostrarProximo();
        QCOMPARE(porta->lista_porta_versiculos->currentRow(), 0);
        porta->memo_comentario->setPlainText(QString(1200, QLatin1Char('c')));
        porta->bt_gravar_comentario->click();
        const auto registro = porta_versiculos::ArquivoPortaVersiculos::ler(arquivo()).registro(1);
        QVERIFY(registro);
        QCOMPARE(registro->comentario, std::string(999, 'c'));
        QCOMPARE(registro->capitulo, 0);
    }

    void startUpBoxWritesTheHeader() {
        porta->check_exibir_na_inicializacao->click();
        QVERIFY(porta->exibirNaInicializacao());
        porta->check_exibir_na_inicializacao->click();
        QVERIFY(!porta->exibirNaInicializacao());
    }

    void expandingSwapsTheHintAndEnablesTheList() {
        QVERIFY(!porta->lista_porta_versiculos->isEnabled());
        porta->bt_click->click();
        QVERIFY(porta->expandido());
        QCOMPARE(porta->bt_click->toolTip(), plataforma::paraQString(linhaDoIdioma(14)));
        QVERIFY(porta->lista_porta_versiculos->isEnabled());
        QTRY_COMPARE(porta->height(), 291 + 195);
        porta->bt_click->click();
        QCOMPARE(porta->bt_click->toolTip(), plataforma::paraQString(linhaDoIdioma(13)));
        QVERIFY(!porta->memo_comentario->isEnabled());
        QTRY_COMPARE(porta->height(), 291);
    }

    void copyPutsTheShownVerseOnTheClipboardAndKeepsTheView() {
        incluir(18, "23", "1");
        executarPedido();
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        const QString mostrado = porta->view->toPlainText();
        porta->bt_copiar->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), mostrado);
        QCOMPARE(porta->view->toPlainText(), mostrado);
        QVERIFY(!porta->view->textCursor().hasSelection());
    }

    void printingTheVerseUsesTheCaptionAndTheListAsksFirst() {
        std::vector<plataforma::TrabalhoDeImpressao> trabalhos;
        plataforma::substituirImpressao([&](const plataforma::TrabalhoDeImpressao& t) {
            trabalhos.push_back(t);
            return plataforma::ResultadoDaImpressao{};
        });
        incluir(0, "1", "1");
        executarPedido();
        incluir(18, "23", "1");
        executarPedido();
        porta->bt_imprimir_versiculo->click();
        QCOMPARE(trabalhos.size(), std::size_t{1});
        QCOMPARE(trabalhos[0].titulo, plataforma::paraQString(linhaDoIdioma(1)));
        QCOMPARE(trabalhos[0].texto, porta->view->toPlainText());

        respostaSim = false;
        porta->bt_imprimir_lista->click();
        QCOMPARE(mensagens.back(), porta_versiculos::perguntaDeImpressao(linhaDoIdioma(40), 2));
        QVERIFY(mensagens.back().find("2") != std::string::npos);
        QCOMPARE(porta->comandoPendente, Pedido::nenhum);
        respostaSim = true;
        porta->bt_imprimir_lista->click();
        QCOMPARE(porta->comandoPendente, Pedido::imprimirLista);
        porta->imprimirLista();
        plataforma::substituirImpressao({});
        QCOMPARE(trabalhos.size(), std::size_t{2});
        QCOMPARE(trabalhos[1].titulo, QStringLiteral("KORIM PRINT JOB"));
        const auto& nomes = traducaoFicticia::nomesDosLivros();
        const Biblia& biblia = ficticia->biblia();
        QCOMPARE(trabalhos[1].texto,
                 plataforma::paraQString(nomes[0] + " 1:1 " +
                                         biblia.lista.procurarVersiculo(0, 0, 0).texto + "\n" +
                                         nomes[18] + " 23:1 " +
                                         biblia.lista.procurarVersiculo(18, 22, 0).texto + "\n"));
    }

    void emptyListAsksNothingAndPrintsNothing() {
        porta->bt_imprimir_lista->click();
        QVERIFY(mensagens.empty());
        QCOMPARE(porta->comandoPendente, Pedido::nenhum);
    }

    void onlineSearchOpensTheEncodedReferenceThroughTheShell() {
        std::vector<std::string> abertos;
        const plataforma::Substituicao shell(plataforma::substituirExecutar,
                                             [&](const std::string& a) { abertos.push_back(a); });
        porta->enderecoBuscaOnline = "https://busca.exemplo/korim/buscaonline";
        porta->view->setPlainText(QStringLiteral("uma linha"));
        porta->bt_pesquisar_online->click();
        QVERIFY(abertos.empty());
        porta->view->setPlainText(
            QStringLiteral("\"In the beginning\"\n(1 John 3:16); rm -rf ~ & a=b?)"));
        porta->bt_pesquisar_online->click();
        QCOMPARE(abertos, std::vector<std::string>{
                              "https://busca.exemplo/korim/buscaonline/index.php?query="
                              "%5C%221%20John%203%3A16%3B%20rm%20-rf%20~%20%26%20a%3Db%3F%5C%22"});
    }

    // The verse box's copy to the holder: the holder is expanded with the verse typed in
    // and asks the desktop to add it; a verse already in the file is
    // refused even when the holder's list was never loaded.
    void copyFromTheVerseBoxTypesTheVerseAndAsksToAddIt() {
        porta->copiarVersiculo(18, 22, 0);
        QVERIFY(porta->expandido());
        QCOMPARE(porta->cb_livro->currentIndex(), 18);
        QCOMPARE(porta->ed_cap->text(), QStringLiteral("23"));
        QCOMPARE(porta->ed_vers->text(), QStringLiteral("1"));
        QCOMPARE(porta->comandoPendente, Pedido::incluir);
        executarPedido();
        QCOMPARE(porta->lista_porta_versiculos->count(), 1);
        porta->hide();
        porta->lista_porta_versiculos->clear();
        porta->copiarVersiculo(18, 22, 0);
        QCOMPARE(porta->comandoPendente, Pedido::nenhum);
        QCOMPARE(mensagens.back(),
                 std::string(9, ' ') + linhaDoIdioma(38) + "!" + std::string(10, ' '));
        QCOMPARE(porta_versiculos::ArquivoPortaVersiculos::ler(arquivo()).registrosVivos().size(),
                 std::size_t{1});
    }

    void missingIntervalFileMeansNoneAndIsWritten() {
        porta->carregarPeriodicidade();
        QCOMPARE(porta->cb_periodicidade->currentIndex(), 0);
        QCOMPARE(porta->agenda.intervalo(), std::chrono::seconds(0));
        QCOMPARE(Funclib::lerLinha(0, ficticia->pasta().dados("periodico.bbl")), std::string("0"));
        porta->cb_periodicidade->setCurrentIndex(5);
        porta->cb_periodicidadeChange(5);
        QCOMPARE(porta->agenda.intervalo(), std::chrono::seconds(15 * 60));
    }
};

KORIM_TESTE_QT_MAIN(PortaVersiculosTest)
#include "porta_versiculos_test.moc"

/*
 * Tests the verse-holder window Tfr_porta_versiculos through real clicks and key presses, with a
 * form environment that records message boxes, answers questions as told and keeps the holder's
 * file in a temporary folder. Before each test, the Portuguese interface file is copied into a
 * Teste language folder, and a new window is created and given that language. The window takes its
 * Bible from the environment's book and is shown and exposed before the test runs. Many actions
 * work in two steps: the window leaves a request that tomarPedido hands over, and the test then
 * calls the matching method itself. The private helpers choose, type and click the way a reader
 * does.
 */
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/porta_versiculos.h"
#include "platform/impressao.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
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
#include <optional>
#include <string>
#include <vector>

using Pedido = protocolo::PedidoDoPortaVersiculos;
using Passo = porta_versiculos::AgendaPeriodica::Passo;
using Relogio = porta_versiculos::AgendaPeriodica::Relogio;

namespace {

// Returns the given 1-based line of the Portuguese interface file from the source tree, or an
// empty string if the file cannot be loaded or the number is past its end.
std::string linhaDoIdioma(int numero) {
    const auto linhas = Funclib::carregarLinhas(std::string(KORIM_PASTA_LINGUAGENS) +
                                                "/Portugues/linguagem_porta_versiculos.bbl");
    return linhas && numero <= static_cast<int>(linhas->size()) ? (*linhas)[numero - 1]
                                                                : std::string();
}

} // namespace

class PortaVersiculosTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;
    // The window is owned here so cleanup can destroy it before the environment ends.
    std::unique_ptr<Tfr_porta_versiculos> porta;

    // The holder's file, portavers.bbl, in the environment's data folder.
    std::string arquivo() const { return ambiente->pasta.dados("portavers.bbl"); }
    // Every message shown so far, in the order it was shown.
    std::vector<std::string> mensagens() const { return ambiente->caixa.textos(); }
    // Finds a control by name in the current window; Controle defaults to QWidget for checks that
    // need no subclass.
    template <typename Controle = QWidget> Controle& controle(const char* nome) const {
        return ::controle<Controle>(*porta, nome);
    }
    QListWidget& lista() const { return controle<QListWidget>("lista_porta_versiculos"); }
    QString vista() const { return controle<QPlainTextEdit>("view").toPlainText(); }
    void clicar(const char* nome) const { ::clicar(*porta, nome); }

    // bt_click is clicked only while the window is folded, so calling this twice never folds it
    // again.
    void expandir() {
        if (!porta->expandido())
            clicar("bt_click");
        QVERIFY(porta->expandido());
    }

    // Moves through a list with the arrow keys to the entry.
    static void escolher(QComboBox& cb, int indice) {
        // Steps one row at a time toward the index. Each key press must change the selection, so a
        // box that does not move fails the test instead of looping forever.
        while (cb.currentIndex() != indice) {
            const int antes = cb.currentIndex();
            QTest::keyClick(&cb, antes < indice ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(cb.currentIndex() != antes);
        }
    }

    // Types over a field's text.
    static void digitar(QWidget& campo, const QString& texto) {
        // Ctrl+A and then Delete empty the field first, so the typed text replaces the old text
        // instead of being added to it.
        QTest::keyClick(&campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&campo, Qt::Key_Delete);
        QTest::keyClicks(&campo, texto);
    }

    // The holder expanded, a book chosen, chapter and verse typed, and the save button.
    void incluir(int livro, const char* capitulo, const char* versiculo) {
        // The book is picked by its list index, which is its 0-based book number: 18 below, and 0
        // for the first book.
        expandir();
        clicar("bt_incluir");
        escolher(controle<QComboBox>("cb_livro"), livro);
        digitar(controle("ed_cap"), QString::fromLatin1(capitulo));
        digitar(controle("ed_vers"), QString::fromLatin1(versiculo));
        clicar("bt_gravar_versiculo");
    }

    // A verse typed in and added by the desktop's step, which takes the holder's request.
    void incluirNaLista(int livro, const char* capitulo, const char* versiculo) {
        // tomarPedido must return incluir, and incluirVersiculo must then succeed.
        incluir(livro, capitulo, versiculo);
        QCOMPARE(porta->tomarPedido(), Pedido::incluir);
        QVERIFY(porta->incluirVersiculo());
    }

    // Clicks the centre of the given row inside the list's viewport, as a mouse would.
    void clicarNaEntrada(int linha) {
        QListWidget& l = lista();
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {},
                          l.visualItemRect(l.item(linha)).center());
    }

private Q_SLOTS:
    void init() {
        // The copied file under linguagens/Teste gives the window its Portuguese texts, the same
        // texts linhaDoIdioma reads.
        ambiente.emplace();
        std::filesystem::copy_file(std::string(KORIM_PASTA_LINGUAGENS) +
                                       "/Portugues/linguagem_porta_versiculos.bbl",
                                   ambiente->pasta.dados("linguagens/Teste/"
                                                         "linguagem_porta_versiculos.bbl"));
        porta = std::make_unique<Tfr_porta_versiculos>();
        porta->definirFonteDaBiblia([this] { return &ambiente->livro().biblia(); });
        porta->aplicarLinguagem(TLinguagemInterface());
        porta->show();
        // The test waits for the window to be exposed, because the key and mouse events that
        // follow need a visible window.
        QVERIFY(QTest::qWaitForWindowExposed(porta.get()));
    }

    void cleanup() {
        // The window is destroyed before the environment is checked and ended.
        porta.reset();
        QVERIFY(ambiente->terminar());
        ambiente.reset();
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
        // The expected accessible name is read from the same file the window was given.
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
        // The control is found by object name anywhere under the window; className gives its exact
        // class, not a base class.
        auto* achado = porta->findChild<QWidget*>(nome);
        QVERIFY(achado);
        QCOMPARE(QString::fromLatin1(achado->metaObject()->className()), classe);
        QCOMPARE(achado->accessibleName(), acessivel);
    }

    void languageFillsTheListsAndKeepsTheChoice() {
        auto& periodicidade = controle<QComboBox>("cb_periodicidade");
        // After the first language is applied, there are 8 intervals and 66 books.
        QCOMPARE(periodicidade.count(), 8);
        QCOMPARE(controle<QComboBox>("cb_livro").count(), 66);
        // Applying the language again refills the lists; the count and the chosen index, 3, must
        // survive it.
        escolher(periodicidade, 3);
        porta->aplicarLinguagem(TLinguagemInterface());
        QCOMPARE(periodicidade.count(), 8);
        QCOMPARE(periodicidade.currentIndex(), 3);
    }

    void addShowsTheNewVerseAndRefusesADuplicate() {
        // Book index 18, chapter 23, verse 1 gives one entry, and the view ends with the book's
        // name from the fictional translation followed by 23:1 in brackets.
        incluirNaLista(18, "23", "1");
        QCOMPARE(lista().count(), 1);
        const QString nome = plataforma::paraQString(traducaoFicticia::nomesDosLivros()[18]);
        QVERIFY(vista().endsWith(QStringLiteral("(") + nome + QStringLiteral(" 23:1)")));
        // After saving, the add button is enabled again and the chapter field is locked.
        QVERIFY(controle("bt_incluir").isEnabled());
        QVERIFY(!controle("ed_cap").isEnabled());

        incluir(18, "23", "1");
        QCOMPARE(porta->tomarPedido(), Pedido::nenhum);
        QCOMPARE(mensagens(), std::vector<std::string>{std::string(9, ' ') + linhaDoIdioma(38) +
                                                       "!" + std::string(10, ' ')});

        // "023" is a different text from "23", so the window's duplicate check lets it through.
        incluir(18, "023", "1"); // another text: the desktop adds it
        QCOMPARE(porta->tomarPedido(), Pedido::incluir);
    }

    // A holder file too large to read: each add is refused with the save message, the
    // reader is told once that the file cannot be read, and the file stays as it was.
    void anUnreadableFileIsToldOnceAndNeverWrittenOver() {
        {
            // Makes a sparse file of exactly 65 << 20 = 68157440 bytes by seeking to one byte
            // before that size and writing a single byte.
            std::ofstream grande(arquivo(), std::ios::binary);
            grande.seekp((std::streamoff{65} << 20) - 1);
            grande.put('x');
        }
        // Two adds, and the window refuses both.
        for (const char* versiculo : {"1", "2"})
            incluirNaLista(18, "23", versiculo);
        // The size is unchanged, so nothing was written over the file.
        QCOMPARE(std::filesystem::file_size(arquivo()), std::uintmax_t{65} << 20);
        const auto todas = mensagens();
        // Counts the messages that begin with a prefix: two save-failure messages, one per add,
        // and a single read-failure message across both adds.
        const auto comecaCom = [&todas](const char* inicio) {
            return std::count_if(todas.begin(), todas.end(),
                                 [inicio](const auto& m) { return m.starts_with(inicio); });
        };
        QCOMPARE(comecaCom("N\xE3o foi poss\xEDvel gravar"), 2);
        QCOMPARE(comecaCom("N\xE3o foi poss\xEDvel ler"), 1);
        QCOMPARE(lista().count(), 0);
    }

    void emptyFieldsAndMissingVersesAreRefused() {
        incluir(18, "", "1");
        QCOMPARE(porta->tomarPedido(), Pedido::nenhum);
        QCOMPARE(mensagens().size(), std::size_t{1});
        QVERIFY(mensagens()[0].find(linhaDoIdioma(36)) != std::string::npos);
        // Chapter 0 passes the window's check and becomes a request, but the add fails. The file
        // is left empty or absent, and value_or treats absent as empty.
        incluir(18, "0", "1");
        QCOMPARE(porta->tomarPedido(), Pedido::incluir);
        QVERIFY(!porta->incluirVersiculo());
        QCOMPARE(Funclib::lerArquivo(arquivo()).value_or("").size(), std::size_t{0});
    }

    void aLetterInTheChapterBecomesOne() {
        // A typed letter in the chapter field is replaced by 1.
        expandir();
        clicar("bt_incluir");
        auto& capitulo = controle<QLineEdit>("ed_cap");
        digitar(capitulo, QStringLiteral("a"));
        QCOMPARE(capitulo.text(), QStringLiteral("1"));
    }

    void deletingTheLastVerseCutsTheFileAfterTheQuestion() {
        incluirNaLista(0, "1", "1");
        ambiente->caixa.responder(false);
        clicar("bt_delete");
        QCOMPARE(lista().count(), 1);
        ambiente->caixa.responder(true);
        clicar("bt_delete");
        QCOMPARE(mensagens().back(), linhaDoIdioma(26));
        QCOMPARE(lista().count(), 0);
        QCOMPARE(Funclib::lerArquivo(arquivo())->size(), std::size_t{8});
        QCOMPARE(porta->tomarPedido(), Pedido::mostrarSelecionado);
    }

    void stepsWrapAndTheCommentIsSaved() {
        // Three entries: chapters 1, 2 and 3 of the first book.
        for (const char* capitulo : {"1", "2", "3"})
            incluirNaLista(0, capitulo, "1");
        // Clicking row 0 leaves a request to show it, which the test then carries out.
        clicarNaEntrada(0);
        QCOMPARE(porta->tomarPedido(), Pedido::mostrarSelecionado);
        porta->mostrarSelecionado();
        // Previous from row 0 wraps to row 2, and next from row 2 wraps back to row 0.
        clicar("bt_anterior");
        QCOMPARE(porta->tomarPedido(), Pedido::anterior);
        porta->mostrarAnterior();
        QCOMPARE(lista().currentRow(), 2);
        clicar("bt_proximo");
        QCOMPARE(porta->tomarPedido(), Pedido::proximo);
        porta->mostrarProximo();
        QCOMPARE(lista().currentRow(), 0);
        // 1200 characters are typed, but only 999 are kept in the saved comment.
        QTest::keyClicks(&controle("memo_comentario"), QString(1200, QLatin1Char('c')));
        clicar("bt_gravar_comentario");
        // The record read at 1 has capitulo 0, the chapter typed as 1, so it is the row 0 entry
        // that was current when the comment was saved.
        const auto registro = porta_versiculos::ArquivoPortaVersiculos::ler(arquivo()).registro(1);
        QVERIFY(registro);
        QCOMPARE(registro->comentario, std::string(999, 'c'));
        QCOMPARE(registro->capitulo, 0);
    }

    // The start-up switch writes the file's header; a holder made afterwards reads it into
    // its box.
    void startUpBoxWritesTheHeader() {
        // Ticking the box writes the flag to the file's header at once. A second window built
        // afterwards reads it back and ticks its own box, and unticking is read back the same way.
        clicar("check_exibir_na_inicializacao");
        QVERIFY(porta->exibirNaInicializacao());
        Tfr_porta_versiculos outra;
        QVERIFY(outra.carregarExibirNaInicializacao());
        QVERIFY(::controle<QCheckBox>(outra, "check_exibir_na_inicializacao").isChecked());
        clicar("check_exibir_na_inicializacao");
        QVERIFY(!porta->exibirNaInicializacao());
        QVERIFY(!outra.carregarExibirNaInicializacao());
        QVERIFY(!::controle<QCheckBox>(outra, "check_exibir_na_inicializacao").isChecked());
    }

    void expandingSwapsTheHintAndEnablesTheList() {
        QVERIFY(!lista().isEnabled());
        clicar("bt_click");
        QVERIFY(porta->expandido());
        QCOMPARE(controle("bt_click").toolTip(), plataforma::paraQString(linhaDoIdioma(14)));
        QVERIFY(lista().isEnabled());
        QTRY_COMPARE(porta->height(), 291 + 195);
        clicar("bt_click");
        QCOMPARE(controle("bt_click").toolTip(), plataforma::paraQString(linhaDoIdioma(13)));
        QVERIFY(!controle("memo_comentario").isEnabled());
        QTRY_COMPARE(porta->height(), 291);
    }

    void copyPutsTheShownVerseOnTheClipboardAndKeepsTheView() {
        incluirNaLista(18, "23", "1");
        // The clipboard is seeded first so the compare proves that the copy wrote to it;
        // afterwards the view keeps its text and has no selection left.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        const QString mostrado = vista();
        clicar("bt_copiar");
        QCOMPARE(QGuiApplication::clipboard()->text(), mostrado);
        QCOMPARE(vista(), mostrado);
        QVERIFY(!controle<QPlainTextEdit>("view").textCursor().hasSelection());
    }

    void printingTheVerseUsesTheCaptionAndTheListAsksFirst() {
        std::vector<plataforma::TrabalhoDeImpressao> trabalhos;
        // Print jobs go to this recorder through substituirImpressao, which returns a default
        // result for each job.
        const plataforma::Substituicao impressao(plataforma::substituirImpressao,
                                                 [&](const plataforma::TrabalhoDeImpressao& t) {
                                                     trabalhos.push_back(t);
                                                     return plataforma::ResultadoDaImpressao{};
                                                 });
        incluirNaLista(0, "1", "1");
        incluirNaLista(18, "23", "1");
        clicar("bt_imprimir_versiculo");
        QCOMPARE(trabalhos.size(), std::size_t{1});
        QCOMPARE(trabalhos[0].titulo, plataforma::paraQString(linhaDoIdioma(1)));
        QCOMPARE(trabalhos[0].texto, vista());

        ambiente->caixa.responder(false);
        clicar("bt_imprimir_lista");
        QCOMPARE(mensagens().back(), porta_versiculos::perguntaDeImpressao(linhaDoIdioma(40), 2));
        QVERIFY(mensagens().back().find("2") != std::string::npos);
        QCOMPARE(porta->tomarPedido(), Pedido::nenhum);
        ambiente->caixa.responder(true);
        clicar("bt_imprimir_lista");
        QCOMPARE(porta->tomarPedido(), Pedido::imprimirLista);
        porta->imprimirLista();
        QCOMPARE(trabalhos.size(), std::size_t{2});
        // The list job has a fixed title and one line per entry: book name, chapter:verse, the
        // verse text and a newline. procurarVersiculo takes 0-based indices, so 18, 22, 0 is 23:1.
        QCOMPARE(trabalhos[1].titulo, QStringLiteral("KORIM PRINT JOB"));
        const auto& nomes = traducaoFicticia::nomesDosLivros();
        const Biblia& biblia = ambiente->livro().biblia();
        QCOMPARE(trabalhos[1].texto,
                 plataforma::paraQString(nomes[0] + " 1:1 " +
                                         biblia.lista.procurarVersiculo(0, 0, 0).texto + "\n" +
                                         nomes[18] + " 23:1 " +
                                         biblia.lista.procurarVersiculo(18, 22, 0).texto + "\n"));
    }

    void emptyListAsksNothingAndPrintsNothing() {
        // The window is expanded but its list is empty, so there is no question and no request.
        expandir();
        clicar("bt_imprimir_lista");
        QVERIFY(mensagens().empty());
        QCOMPARE(porta->tomarPedido(), Pedido::nenhum);
    }

    void onlineSearchOpensTheEncodedReferenceThroughTheShell() {
        // The search address is set directly, so only the view's text decides what is sent.
        porta->definirEnderecoBuscaOnline("https://busca.exemplo/korim/buscaonline");
        auto& vista = controle<QPlainTextEdit>("view");
        // A view of a single line opens nothing.
        vista.setPlainText(QStringLiteral("uma linha"));
        clicar("bt_pesquisar_online");
        QVERIFY(ambiente->abertos.empty());
        // From a two-line view, only the second line is sent, with its brackets removed and
        // wrapped in backslash-quote pairs. It is percent-encoded: space as %20, : as %3A, ; as
        // %3B, & as %26, = as %3D, ? as %3F, backslash as %5C and quote as %22, while - and ~ stay
        // as they are.
        vista.setPlainText(QStringLiteral("\"In the beginning\"\n(1 John 3:16); rm -rf ~ & a=b?)"));
        clicar("bt_pesquisar_online");
        QCOMPARE(ambiente->abertos,
                 std::vector<std::string>{
                     "https://busca.exemplo/korim/buscaonline/index.php?query="
                     "%5C%221%20John%203%3A16%3B%20rm%20-rf%20~%20%26%20a%3Db%3F%5C%22"});
    }

    // The verse box's copy to the holder: the holder is expanded with the verse typed in
    // and asks the desktop to add it; a verse already in the file is
    // refused even when the holder's list was never loaded.
    void copyFromTheVerseBoxTypesTheVerseAndAsksToAddIt() {
        // The indices are 0-based, so 18, 22, 0 types chapter 23 and verse 1 and leaves an incluir
        // request.
        porta->copiarVersiculo(18, 22, 0);
        QVERIFY(porta->expandido());
        QCOMPARE(controle<QComboBox>("cb_livro").currentIndex(), 18);
        QCOMPARE(controle<QLineEdit>("ed_cap").text(), QStringLiteral("23"));
        QCOMPARE(controle<QLineEdit>("ed_vers").text(), QStringLiteral("1"));
        QCOMPARE(porta->tomarPedido(), Pedido::incluir);
        QVERIFY(porta->incluirVersiculo());
        QCOMPARE(lista().count(), 1);
        // With the window hidden and its list emptied, the same verse is still refused by checking
        // the file: a duplicate message, no request, and still one live record.
        porta->hide();
        lista().clear();
        porta->copiarVersiculo(18, 22, 0);
        QCOMPARE(porta->tomarPedido(), Pedido::nenhum);
        QCOMPARE(mensagens().back(),
                 std::string(9, ' ') + linhaDoIdioma(38) + "!" + std::string(10, ' '));
        QCOMPARE(porta_versiculos::ArquivoPortaVersiculos::ler(arquivo()).registrosVivos().size(),
                 std::size_t{1});
    }

    // Without the interval file the periodic display is off, and the file is written; an
    // interval chosen in the list takes effect at once.
    void missingIntervalFileMeansNoneAndIsWritten() {
        using namespace std::chrono_literals;
        // With no periodico.bbl, the index is 0, a step taken a day later does nothing, and the
        // file is written with 0.
        porta->carregarPeriodicidade();
        auto& periodicidade = controle<QComboBox>("cb_periodicidade");
        QCOMPARE(periodicidade.currentIndex(), 0);
        QCOMPARE(porta->passoPeriodico(Relogio::now() + 24h, false), Passo::nada);
        QCOMPARE(Funclib::lerLinha(0, ambiente->pasta.dados("periodico.bbl")), std::string("0"));
        // With index 5, a step 14 minutes later does nothing and one 15 minutes and a second later
        // returns exibir; 5 is saved at once.
        escolher(periodicidade, 5);
        const auto agora = Relogio::now();
        QCOMPARE(porta->passoPeriodico(agora + 14min, false), Passo::nada);
        QCOMPARE(porta->passoPeriodico(agora + 15min + 1s, false), Passo::exibir);
        QCOMPARE(Funclib::lerLinha(0, ambiente->pasta.dados("periodico.bbl")), std::string("5"));
    }
};

// The .moc include that follows is needed because Q_OBJECT is declared inside this .cpp file.
KORIM_TESTE_QT_MAIN(PortaVersiculosTest)
#include "porta_versiculos_test.moc"

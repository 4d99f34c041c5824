/*
 * Drives the verse-history window against a temporary program folder that holds a fictitious
 * Bible. It checks the window's controls, captions, grid, history limit, clearing, copying, and
 * opening an entry through the desktop. Before each test the fixture makes a fresh dialog, whose
 * answerer records every message and replies with respostaSim. It also makes a fresh window loaded
 * from a history file of a header and three entries, with a limit of 100. escreverHistorico writes
 * both files and runs the window's reload at once; recarregada waits for the window's timer after
 * changes made elsewhere. Grid row 0 is the newest entry, the file's last line.
 */
#include "desktop/desktop.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/linguagem_interface.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tests/support/biblia_ficticia.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tests/support/volta_da_janela.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/dialog.h"
#include "tools/historico_versiculos.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tipo = TDialog001::Tipo;

// Text expected, with Tipo::erro, when the typed limit is letters, empty or negative; the accents
// are written as single escaped bytes to match the byte strings the answerer receives.
const std::string mensagemInvalido =
    "Informe um valor v\xE1lido para a quantidade de linhas do hist\xF3rico.";
// Text expected, with Tipo::mensagem, for a number below the accepted minimum: 4 is refused with
// it while 5 is stored.
const std::string mensagemPequeno =
    "Informe um valor maior para a quantidade de linhas do hist\xF3rico.";

// Reads line numero, counted from 1, of the shipped Portuguese history language file; a file that
// cannot be loaded or a number past the last line gives an empty string.
std::string linhaDoIdioma(int numero) {
    const auto linhas = Funclib::carregarLinhas(std::string(KORIM_PASTA_LINGUAGENS) +
                                                "/Portugues/linguagem_historico_versiculos.bbl");
    return linhas && numero <= static_cast<int>(linhas->size()) ? (*linhas)[numero - 1]
                                                                : std::string();
}

// The same language line as a QString, for comparing with captions, headers and grid cells.
QString qLinhaDoIdioma(int numero) {
    return plataforma::paraQString(linhaDoIdioma(numero));
}

// One history line in the field order date;book;chapter;verse;tool; with book, chapter and verse
// counted from 0. For example, entrada(2) is "dia 2;0;0;2;1;", which is Genesis 1:3 opened with
// tool code 1. The "dia n" date is what the grid's first column shows.
std::string entrada(int n, int ferramenta = 1) {
    return "dia " + std::to_string(n) + ";0;0;" + std::to_string(n) + ";" +
           std::to_string(ferramenta) + ";";
}

// The header and entries 0..n-1 (entry n is Genesis 1:n+1).
std::string historicoCom(int n) {
    // The header comes first and lines end in CRLF, so historicoCom(3) gives a file of 4 lines:
    // the count the tests expect when nothing should change.
    std::string texto = HistoricoVersiculos::cabecalho() + "\r\n";
    for (int i = 0; i < n; ++i)
        texto += entrada(i) + "\r\n";
    return texto;
}

} // namespace

// One fixture for all tests: the fictitious Bible and its folder live for the whole run, while the
// dialog, the window and the recorded messages are made again before each test.
class HistoricoVersiculosTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BibliaFicticia> ficticia;
    std::unique_ptr<TDialog001> dialogo;
    std::unique_ptr<Tfr_historico_versiculos> historico;
    // Each message the dialog was asked to show, in order, with its kind; cleared in init.
    std::vector<std::pair<Tipo, std::string>> mensagens;
    // Answer the recorder gives to every question; reset to yes before each test.
    bool respostaSim = true;

    const PastaDoProgramaTemporaria& pasta() const { return ficticia->pasta(); }
    std::string arquivoHistorico() const {
        return pasta().dados("ultimos_versiculos_acessados.bbl");
    }
    std::string arquivoLimite() const {
        return pasta().dados("cfg/limite_historico_versiculos.var");
    }
    // A file that cannot be read gives an empty list, so size checks fail instead of touching a
    // missing value.
    Funclib::ListaDeLinhas linhasDoHistorico() const {
        return Funclib::carregarLinhas(arquivoHistorico()).value_or(Funclib::ListaDeLinhas{});
    }

    // Text of a cell as the grid's model holds it; rows run newest first, and the columns are
    // date, reference, verse text and tool.
    QString celula(int linha, int coluna) const {
        const QAbstractItemModel* m = historico->grid_actions->model();
        return m->data(m->index(linha, coluna)).toString();
    }
    int linhasDaGrade() const { return historico->grid_actions->model()->rowCount(); }

    // The grid as the timer leaves it after a change.
    void recarregada() { QTRY_VERIFY(!historico->recarregar); }

    // Writes the history and the raw limit file content, such as 100 followed by CRLF. It then
    // sets recarregar and calls the timer's handler directly, so the grid reflects the files
    // before the next line runs. escrever takes paths from the program folder itself, hence the
    // "dados/" prefix that dados() already includes.
    void escreverHistorico(const std::string& conteudo, const char* limite) {
        pasta().escrever("dados/ultimos_versiculos_acessados.bbl", conteudo);
        pasta().escrever("dados/cfg/limite_historico_versiculos.var", limite);
        historico->recarregar = true;
        historico->reloadTimerTimer();
    }

private Q_SLOTS:
    // Copies the shipped Portuguese history file under the temporary folder's Teste language
    // folder, so the window shows the same lines that qLinhaDoIdioma reads from the shipped file.
    void initTestCase() {
        ficticia = std::make_unique<BibliaFicticia>();
        std::filesystem::copy_file(std::string(KORIM_PASTA_LINGUAGENS) +
                                       "/Portugues/linguagem_historico_versiculos.bbl",
                                   pasta().dados("linguagens/Teste/"
                                                 "linguagem_historico_versiculos.bbl"));
    }

    void cleanupTestCase() { ficticia.reset(); }

    void init() {
        mensagens.clear();
        respostaSim = true;
        dialogo = std::make_unique<TDialog001>();
        dialogo->definirRespondedor([this](Tipo tipo, const std::string& texto) {
            mensagens.emplace_back(tipo, texto);
            return respostaSim;
        });
        historico = std::make_unique<Tfr_historico_versiculos>();
        historico->fonteDaBiblia = [this] { return &ficticia->biblia(); };
        aplicadores::aplicarHistoricoVersiculos(TLinguagemInterface(), *historico);
        // Baseline for every test: header plus dia 0, dia 1 and dia 2, with limit 100; tests that
        // expect nothing changed compare against its 4 file lines.
        escreverHistorico(historicoCom(3), "100\r\n");
    }

    void cleanup() {
        historico.reset();
        dialogo.reset();
    }

    // Captions are fixed Portuguese texts and a screen reader reads them; the grid is
    // named by the window's caption from the language file.
    void controles_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeAcessivel");
        // The group box and the edit inside it carry the same accessible name.
        const QString quantidade = QString::fromUtf8("Quantidade de Linhas do Histórico");
        const struct {
            const char* nome;
            const char* classe;
            QString nomeAcessivel;
        } linhas[] = {
            {"gb_qtd_linhas", "QGroupBox", quantidade},
            {"ed_qtd_linhas", "QLineEdit", quantidade},
            {"bt_ok_qtd_linhas", "QPushButton", QStringLiteral("OK")},
            {"bt_abrir_no_versiculo", "QPushButton",
             QString::fromUtf8("Abrir Bíblia no versículo selecionado")},
            {"bt_copiar", "QPushButton", QString::fromUtf8("Copiar Versículo Selecionado")},
            {"bt_limpar_historico", "QPushButton", QString::fromUtf8("Limpar Histórico")},
            {"grid_actions", "QTableView", qLinhaDoIdioma(1)},
        };
        // Each row is named after the control's object name, which controles then looks up.
        for (const auto& l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.nome) << QString::fromLatin1(l.classe)
                                  << l.nomeAcessivel;
    }

    // Finds the control by object name among the window's children, then requires its exact class
    // name, not a subclass, and its accessible name.
    void controles() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, nomeAcessivel);
        auto* controle = historico->findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        QCOMPARE(controlesDaJanela::nomeAcessivel(controle), nomeAcessivel);
    }

    void languageGivesTheCaptionAndColumnTitles() {
        QCOMPARE(historico->windowTitle(), qLinhaDoIdioma(1));
        const QAbstractItemModel* m = historico->grid_actions->model();
        QCOMPARE(m->columnCount(), 4);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), qLinhaDoIdioma(2 + c));
        QVERIFY(historico->bt_limpar_historico->font().bold());
        QCOMPARE(historico->bt_limpar_historico->palette().color(QPalette::ButtonText),
                 QColor(Qt::red));
    }

    void newestEntryComesFirstWithItsVerseAndTool_data() {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("ferramenta");
        QTest::newRow("code 8: go to verse") << 8 << qLinhaDoIdioma(16);
        QTest::newRow("code -1: previous page") << -1 << qLinhaDoIdioma(7);
        QTest::newRow("code -2") << -2 << QStringLiteral("-2");
        QTest::newRow("code 11") << 11 << QStringLiteral("?");
    }

    // Back in front without being opened again, the window keeps a limit being typed;
    // closed and opened, it shows the stored one.
    void aTypedLimitSurvivesARestore_data() { voltaDaJanela::linhas(); }
    // voltaDaJanela supplies, as data rows, the ways of leaving the window and bringing it back.
    void aTypedLimitSurvivesARestore() {
        QFETCH(Volta, volta);
        historico->show();
        QCOMPARE(historico->ed_qtd_linhas->text(), QStringLiteral("100"));
        historico->ed_qtd_linhas->selectAll();
        QTest::keyClicks(historico->ed_qtd_linhas, QStringLiteral("42"));
        // 42 is typed over the selected 100 but never confirmed with OK, so the limit file still
        // holds 100.
        voltaDaJanela::sairEVoltar(*historico, volta);
        QCOMPARE(historico->ed_qtd_linhas->text(), QStringLiteral("42"));
        historico->close();
        // Showing the window again after closing it reloads the edit from the file, dropping the
        // unconfirmed 42.
        historico->show();
        QCOMPARE(historico->ed_qtd_linhas->text(), QStringLiteral("100"));
    }

    void newestEntryComesFirstWithItsVerseAndTool() {
        QFETCH(int, codigo);
        QFETCH(QString, ferramenta);
        // The new last line has book 42, chapter 2 and verse 15 counted from 0, after dia 0 and
        // dia 1. The grid therefore has 3 rows with it on top, and the reference shows chapter and
        // verse from 1, as "3 : 16".
        escreverHistorico(historicoCom(2) + "hoje::10:00:00;42;2;15;" + std::to_string(codigo) +
                              ";\r\n",
                          "100\r\n");
        QCOMPARE(linhasDaGrade(), 3);
        QCOMPARE(celula(0, 0), QStringLiteral("hoje::10:00:00"));
        QCOMPARE(celula(0, 1), plataforma::paraQString(traducaoFicticia::nomesDosLivros()[42]) +
                                   QStringLiteral(" 3 : 16"));
        QCOMPARE(celula(0, 2), plataforma::paraQString(traducaoFicticia::texto(42, 2, 15)));
        QCOMPARE(celula(0, 3), ferramenta);
        // The oldest entry sinks to the last row.
        QCOMPARE(celula(2, 0), QStringLiteral("dia 0"));
    }

    void clearingLeavesTheHeaderAndOneEmptyRow() {
        // The first click is answered no and must leave the header and three entries; the second
        // is answered yes.
        respostaSim = false;
        historico->bt_limpar_historico->click();
        QCOMPARE(linhasDoHistorico().size(), std::size_t{4});
        respostaSim = true;
        historico->bt_limpar_historico->click();
        // Both clicks asked the question, so two messages were recorded; the second is the
        // confirmation text.
        QCOMPARE(mensagens.size(), std::size_t{2});
        QCOMPARE(mensagens[1].second,
                 std::string("Voc\xEA realmente deseja limpar o hist\xF3rico?"));
        // Clearing leaves just the header line with its CRLF.
        QCOMPARE(Funclib::lerArquivo(arquivoHistorico()),
                 HistoricoVersiculos::cabecalho() + "\r\n");
        recarregada();
        // The grid still shows one row, with all four cells empty.
        QCOMPARE(linhasDaGrade(), 1);
        for (int c = 0; c < 4; ++c)
            QVERIFY(celula(0, c).isEmpty());
        // The empty row is no entry: nothing to copy or open.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        historico->grid_actions->selectRow(0);
        historico->bt_copiar->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        historico->bt_abrir_no_versiculo->click();
        // -1 is the value livroPedido holds when no request is pending, as the opening test also
        // waits for.
        QCOMPARE(historico->livroPedido, -1);
    }

    void aSixthEntryUnderTheLimitFiveDropsTheOldest() {
        // Five entries with a limit of 5, so registering a sixth from outside the window must push
        // out dia 0.
        escreverHistorico(historicoCom(5), "5\r\n");
        QCOMPARE(linhasDaGrade(), 5);
        // As the open book registers a page it shows.
        QVERIFY(HistoricoVersiculos().registrar(18, 22, 0, 1, "agora"));
        // Raising recarregar by hand and waiting lets the window's own timer reload the file.
        historico->recarregar = true;
        recarregada();
        const auto linhas = linhasDoHistorico();
        // Header plus five entries shows the file itself was trimmed; linhas[1] being dia 1 shows
        // dia 0 was the one dropped.
        QCOMPARE(linhas.size(), std::size_t{6});
        QCOMPARE(linhas[1], entrada(1));
        QCOMPARE(linhasDaGrade(), 5);
        QCOMPARE(celula(0, 0), QStringLiteral("agora"));
        // Newest on top, so the oldest entry kept, dia 1, is row 4.
        QCOMPARE(celula(4, 0), QStringLiteral("dia 1"));
    }

    // Columns are the typed text, the limit expected in the file, and how many of eight entries
    // remain. A larger limit keeps all 8, and blanks around a number are trimmed before it is
    // stored.
    void aNewLimitKeepsTheNewestEntries_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<int>("entradas");
        QTest::newRow("5 over 8") << QStringLiteral("5") << QStringLiteral("5") << 5;
        QTest::newRow("20 over 8") << QStringLiteral("20") << QStringLiteral("20") << 8;
        QTest::newRow("blanks around 6") << QStringLiteral(" 6 ") << QStringLiteral("6") << 6;
    }

    void aNewLimitKeepsTheNewestEntries() {
        QFETCH(QString, texto);
        QFETCH(QString, limite);
        QFETCH(int, entradas);
        // Eight entries under a high limit, so only the new limit trims them; for limit 5,
        // linhas[1] is entrada(8 - 5), and dia 3 to dia 7 remain.
        escreverHistorico(historicoCom(8), "100\r\n");
        historico->ed_qtd_linhas->setText(texto);
        historico->bt_ok_qtd_linhas->click();
        // A valid limit asks nothing and reports nothing.
        QVERIFY(mensagens.empty());
        QCOMPARE(plataforma::paraQString(Funclib::lerLinha(0, arquivoLimite())), limite);
        const auto linhas = linhasDoHistorico();
        QCOMPARE(static_cast<int>(linhas.size()), entradas + 1);
        QCOMPARE(linhas.front(), HistoricoVersiculos::cabecalho());
        QCOMPARE(linhas.back(), entrada(7));
        QCOMPARE(linhas[1], entrada(8 - entradas));
        recarregada();
        QCOMPARE(linhasDaGrade(), entradas);
        QCOMPARE(celula(0, 0), QStringLiteral("dia 7"));
    }

    // Columns are the refused input, the message kind expected, and the edit's text afterwards.
    // Letters, empty or negative input resets the edit to 5, while 4 stays as typed.
    void invalidAndTooSmallLimitsAreRefused_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("depois");
        // The enum is carried as an int in the data column and cast back for comparison.
        const auto erro = static_cast<int>(Tipo::erro);
        QTest::newRow("letters") << QStringLiteral("doze") << erro << QStringLiteral("5");
        QTest::newRow("empty") << QString() << erro << QStringLiteral("5");
        QTest::newRow("negative") << QStringLiteral("-7") << erro << QStringLiteral("5");
        QTest::newRow("4") << QStringLiteral("4") << static_cast<int>(Tipo::mensagem)
                           << QStringLiteral("4");
    }

    void invalidAndTooSmallLimitsAreRefused() {
        QFETCH(QString, texto);
        QFETCH(int, tipo);
        QFETCH(QString, depois);
        historico->ed_qtd_linhas->setText(texto);
        historico->bt_ok_qtd_linhas->click();
        QCOMPARE(mensagens.size(), std::size_t{1});
        QCOMPARE(static_cast<int>(mensagens[0].first), tipo);
        QCOMPARE(mensagens[0].second,
                 tipo == static_cast<int>(Tipo::erro) ? mensagemInvalido : mensagemPequeno);
        QCOMPARE(historico->ed_qtd_linhas->text(), depois);
        // Whatever is refused, the limit file keeps its 100 and the history keeps its header and
        // three entries.
        QCOMPARE(Funclib::lerArquivo(arquivoLimite()), std::string("100\r\n"));
        QCOMPARE(linhasDoHistorico().size(), std::size_t{4});
    }

    void copyingGivesTheVerseAndItsReference() {
        // Row 1 is the second newest entry, dia 1: Genesis chapter 0, verse 1, counted from 0. The
        // clipboard therefore gets that verse's text followed by " (book 1 : 2)".
        historico->grid_actions->selectRow(1);
        historico->bt_copiar->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 plataforma::paraQString(traducaoFicticia::texto(0, 0, 1)) + QStringLiteral(" (") +
                     plataforma::paraQString(traducaoFicticia::nomesDosLivros()[0]) +
                     QStringLiteral(" 1 : 2)"));
    }

    // The desktop's button opens the window under itself; opening an entry closes it, the
    // desktop's timer turns the book to the verse, and the book adds a code 8 entry.
    void openingAnEntryTurnsTheBookAndAddsACodeEightEntry() {
        // A plain 450 by 640 image written into the folder's capas directory before the desktop is
        // built.
        QImage capa(QSize(450, 640), QImage::Format_RGB32);
        capa.fill(Qt::darkGreen);
        std::filesystem::create_directories(pasta().dados("capas"));
        QVERIFY(
            capa.save(plataforma::caminhoParaQString(pasta().dados("capas/original.jpg")), "PNG"));
        pasta().escrever("dados/help_flag.bbl", "OK\r\n");
        // The only entry, "ontem", is book 18, chapter 22, verse 0 counted from 0: the Psalm 23:1
        // of the comment further down.
        escreverHistorico(historicoCom(0) + "ontem;18;22;0;1;\r\n", "100\r\n");

        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.definirHistorico(historico.get());
        desktop.executarPrimeiraPintura();
        desktop.primeiroTique = false;
        QPoint posicao;
        // Runs when the window opens modally from the desktop's button. It records where the
        // window appeared, checks the entry loaded, and then opens it. That closes the window, so
        // the click handler below can return.
        quandoAbrirModal([&](QWidget* janela) {
            QCOMPARE(janela, historico.get());
            posicao = janela->pos();
            QCOMPARE(celula(0, 0), QStringLiteral("ontem"));
            historico->grid_actions->selectRow(0);
            historico->bt_abrir_no_versiculo->click();
        });
        desktop.bt_historico_ultimas_acoesClick();
        const QToolButton* bt = desktop.bt_historico_ultimas_acoes;
        // The window sits 50 pixels left of the button and one pixel below its bottom. Both are
        // taken inside menu_superior and mapped to screen coordinates.
        QCOMPARE(posicao,
                 desktop.mapToGlobal(QPoint(desktop.menu_superior->x() + bt->x() - 50,
                                            desktop.menu_superior->y() + bt->height() + 1)));
        QVERIFY(!historico->isVisible());
        // The desktop's timer takes the request and sets livroPedido back to -1; QTRY keeps
        // polling until it does.
        QTRY_COMPARE(historico->livroPedido, -1);
        QCOMPARE(desktop.aberta()->estado().livro_atual, 18);
        // The entry names the first verse of the page that shows Psalm 23:1.
        const auto linhas = linhasDoHistorico();
        QVERIFY(linhas.size() > 2);
        const std::string& nova = linhas.back();
        // Fields counted from 0: field 1 is the book, 18, and field 4 is the tool code, 8. The
        // verse fields are not checked, since the entry names the page's first verse.
        QVERIFY2(Funclib::campo(nova, 1, ';') == "18" && Funclib::campo(nova, 4, ';') == "8",
                 nova.c_str());
        recarregada();
        QCOMPARE(celula(0, 3), qLinhaDoIdioma(16));
        // The window belongs to the fixture and outlives this local desktop, so it is detached
        // before the desktop is destroyed.
        desktop.definirHistorico(nullptr);
    }
};

// Expands to the test program's main for this class; the moc include supplies the Q_OBJECT code of
// a class defined in a .cpp file.
KORIM_TESTE_QT_MAIN(HistoricoVersiculosTest)
#include "historico_versiculos_test.moc"

#include "desktop/desktop.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/linguagem_interface.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tests/support/volta_da_janela.h"
#include "tools/historico_versiculos.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tipo = caixaDeMensagem::Tipo;

const std::string mensagemInvalido =
    "Informe um valor v\xE1lido para a quantidade de linhas do hist\xF3rico.";
const std::string mensagemPequeno =
    "Informe um valor maior para a quantidade de linhas do hist\xF3rico.";

std::string linhaDoIdioma(int numero) {
    const auto linhas = Funclib::carregarLinhas(std::string(KORIM_PASTA_LINGUAGENS) +
                                                "/Portugues/linguagem_historico_versiculos.bbl");
    return linhas && numero <= static_cast<int>(linhas->size()) ? (*linhas)[numero - 1]
                                                                : std::string();
}

QString qLinhaDoIdioma(int numero) {
    return plataforma::paraQString(linhaDoIdioma(numero));
}

std::string entrada(int n, int ferramenta = 1) {
    return "dia " + std::to_string(n) + ";0;0;" + std::to_string(n) + ";" +
           std::to_string(ferramenta) + ";";
}

// The header and entries 0..n-1 (entry n is Genesis 1:n+1).
std::string historicoCom(int n) {
    std::string texto = HistoricoVersiculos::cabecalho() + "\r\n";
    for (int i = 0; i < n; ++i)
        texto += entrada(i) + "\r\n";
    return texto;
}

} // namespace

class HistoricoVersiculosTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;
    std::unique_ptr<Tfr_historico_versiculos> historico;
    // Every rebuild of the grid.
    std::optional<QSignalSpy> recargas;

    const PastaDoProgramaTemporaria& pasta() const { return ambiente->pasta; }
    const std::vector<RespondedorDeMensagens::Mensagem>& mensagens() const {
        return ambiente->caixa.mensagens();
    }
    QTableView& grade() const { return controle<QTableView>(*historico, "grid_actions"); }
    QLineEdit& limite() const { return controle<QLineEdit>(*historico, "ed_qtd_linhas"); }
    void clicar(const char* nome) const { ::clicar(*historico, nome); }
    std::string arquivoHistorico() const {
        return pasta().dados("ultimos_versiculos_acessados.bbl");
    }
    std::string arquivoLimite() const {
        return pasta().dados("cfg/limite_historico_versiculos.var");
    }
    Funclib::ListaDeLinhas linhasDoHistorico() const {
        return Funclib::carregarLinhas(arquivoHistorico()).value_or(Funclib::ListaDeLinhas{});
    }

    QString celula(int linha, int coluna) const {
        const QAbstractItemModel* m = grade().model();
        return m->data(m->index(linha, coluna)).toString();
    }
    int linhasDaGrade() const { return grade().model()->rowCount(); }

    // The grid as the timer leaves it after a change.
    void recarregada() {
        QTRY_VERIFY(!recargas->isEmpty());
        recargas->clear();
    }

    void escreverHistorico(const std::string& conteudo, const char* limite) {
        pasta().escrever("dados/ultimos_versiculos_acessados.bbl", conteudo);
        pasta().escrever("dados/cfg/limite_historico_versiculos.var", limite);
        historico->recarregar();
        recargas->clear();
    }

    // A click on a row of the grid.
    void selecionarLinha(int linha) {
        QTableView& g = grade();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                          g.visualRect(g.model()->index(linha, 0)).center());
        QCOMPARE(g.currentIndex().row(), linha);
    }

    // Types the limit over the edit's text and presses its OK button.
    void definirLimite(const QString& texto) {
        limite().selectAll();
        QTest::keyClick(&limite(), Qt::Key_Delete);
        QTest::keyClicks(&limite(), texto);
        clicar("bt_ok_qtd_linhas");
    }

private Q_SLOTS:
    void init() {
        ambiente.emplace();
        std::filesystem::copy_file(std::string(KORIM_PASTA_LINGUAGENS) +
                                       "/Portugues/linguagem_historico_versiculos.bbl",
                                   pasta().dados("linguagens/Teste/"
                                                 "linguagem_historico_versiculos.bbl"));
        historico = std::make_unique<Tfr_historico_versiculos>();
        recargas.emplace(grade().model(), &QAbstractItemModel::modelReset);
        // The book is looked for at each use: the desktop's, once a test makes it.
        historico->definirFonteDaBiblia([this] { return &ambiente->livro().biblia(); });
        historico->aplicarLinguagem(TLinguagemInterface());
        escreverHistorico(historicoCom(3), "100\r\n");
        historico->show();
        QVERIFY(QTest::qWaitForWindowExposed(historico.get()));
    }

    void cleanup() {
        recargas.reset();
        historico.reset();
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Captions are fixed Portuguese texts and a screen reader reads them; the grid is
    // named by the window's caption from the language file.
    void controles_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeAcessivel");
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
        for (const auto& l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.nome) << QString::fromLatin1(l.classe)
                                  << l.nomeAcessivel;
    }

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
        const QAbstractItemModel* m = grade().model();
        QCOMPARE(m->columnCount(), 4);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), qLinhaDoIdioma(2 + c));
        const auto& limpar = controle(*historico, "bt_limpar_historico");
        QVERIFY(limpar.font().bold());
        QCOMPARE(limpar.palette().color(QPalette::ButtonText), QColor(Qt::red));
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
    void aTypedLimitSurvivesARestore() {
        QFETCH(Volta, volta);
        QCOMPARE(limite().text(), QStringLiteral("100"));
        limite().selectAll();
        QTest::keyClicks(&limite(), QStringLiteral("42"));
        voltaDaJanela::sairEVoltar(*historico, volta);
        QCOMPARE(limite().text(), QStringLiteral("42"));
        historico->close();
        historico->show();
        QCOMPARE(limite().text(), QStringLiteral("100"));
    }

    void newestEntryComesFirstWithItsVerseAndTool() {
        QFETCH(int, codigo);
        QFETCH(QString, ferramenta);
        escreverHistorico(historicoCom(2) + "hoje::10:00:00;42;2;15;" + std::to_string(codigo) +
                              ";\r\n",
                          "100\r\n");
        QCOMPARE(linhasDaGrade(), 3);
        QCOMPARE(celula(0, 0), QStringLiteral("hoje::10:00:00"));
        QCOMPARE(celula(0, 1), plataforma::paraQString(traducaoFicticia::nomesDosLivros()[42]) +
                                   QStringLiteral(" 3 : 16"));
        QCOMPARE(celula(0, 2), plataforma::paraQString(traducaoFicticia::texto(42, 2, 15)));
        QCOMPARE(celula(0, 3), ferramenta);
        QCOMPARE(celula(2, 0), QStringLiteral("dia 0"));
    }

    void clearingLeavesTheHeaderAndOneEmptyRow() {
        ambiente->caixa.responder(false);
        clicar("bt_limpar_historico");
        QCOMPARE(linhasDoHistorico().size(), std::size_t{4});
        ambiente->caixa.responder(true);
        clicar("bt_limpar_historico");
        QCOMPARE(mensagens().size(), std::size_t{2});
        QCOMPARE(mensagens()[1].texto,
                 std::string("Voc\xEA realmente deseja limpar o hist\xF3rico?"));
        QCOMPARE(mensagens()[1].dono, static_cast<const QWidget*>(historico.get()));
        QCOMPARE(Funclib::lerArquivo(arquivoHistorico()),
                 HistoricoVersiculos::cabecalho() + "\r\n");
        recarregada();
        QCOMPARE(linhasDaGrade(), 1);
        for (int c = 0; c < 4; ++c)
            QVERIFY(celula(0, c).isEmpty());
        // The empty row is no entry: nothing to copy or open.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        selecionarLinha(0);
        clicar("bt_copiar");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        clicar("bt_abrir_no_versiculo");
        QCOMPARE(historico->livroPedido, -1);
        QVERIFY(historico->isVisible());
    }

    void aSixthEntryUnderTheLimitFiveDropsTheOldest() {
        escreverHistorico(historicoCom(5), "5\r\n");
        QCOMPARE(linhasDaGrade(), 5);
        // As the open book registers a page it shows.
        QVERIFY(HistoricoVersiculos().registrar(18, 22, 0, 1, "agora"));
        historico->pedirRecarga();
        recarregada();
        const auto linhas = linhasDoHistorico();
        QCOMPARE(linhas.size(), std::size_t{6});
        QCOMPARE(linhas[1], entrada(1));
        QCOMPARE(linhasDaGrade(), 5);
        QCOMPARE(celula(0, 0), QStringLiteral("agora"));
        QCOMPARE(celula(4, 0), QStringLiteral("dia 1"));
    }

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
        escreverHistorico(historicoCom(8), "100\r\n");
        definirLimite(texto);
        QVERIFY(mensagens().empty());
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

    void invalidAndTooSmallLimitsAreRefused_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("depois");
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
        definirLimite(texto);
        QCOMPARE(mensagens().size(), std::size_t{1});
        QCOMPARE(static_cast<int>(mensagens()[0].tipo), tipo);
        QCOMPARE(mensagens()[0].texto,
                 tipo == static_cast<int>(Tipo::erro) ? mensagemInvalido : mensagemPequeno);
        QCOMPARE(limite().text(), depois);
        QCOMPARE(Funclib::lerArquivo(arquivoLimite()), std::string("100\r\n"));
        QCOMPARE(linhasDoHistorico().size(), std::size_t{4});
    }

    void copyingGivesTheVerseAndItsReference() {
        selecionarLinha(1);
        clicar("bt_copiar");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 plataforma::paraQString(traducaoFicticia::texto(0, 0, 1)) + QStringLiteral(" (") +
                     plataforma::paraQString(traducaoFicticia::nomesDosLivros()[0]) +
                     QStringLiteral(" 1 : 2)"));
    }

    // The desktop's button opens the window under itself; opening an entry closes it, the
    // desktop's timer turns the book to the verse, and the book adds a code 8 entry.
    void openingAnEntryTurnsTheBookAndAddsACodeEightEntry() {
        QImage capa(QSize(450, 640), QImage::Format_RGB32);
        capa.fill(Qt::darkGreen);
        std::filesystem::create_directories(pasta().dados("capas"));
        QVERIFY(
            capa.save(plataforma::caminhoParaQString(pasta().dados("capas/original.jpg")), "PNG"));
        pasta().escrever("dados/help_flag.bbl", "OK\r\n");
        escreverHistorico(historicoCom(0) + "ontem;18;22;0;1;\r\n", "100\r\n");

        historico->close();
        Tfr_KORIMdesktop& desktop = ambiente->desktop();
        desktop.definirHistorico(historico.get());
        desktop.executarPrimeiraPintura();
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));
        QPoint posicao;
        bool eraOHistorico = false;
        QString primeira;
        quandoAbrirModal([&](QWidget* janela) {
            eraOHistorico = janela == historico.get();
            posicao = janela->pos();
            primeira = celula(0, 0);
            selecionarLinha(0);
            clicar("bt_abrir_no_versiculo");
        });
        auto& bt = controle<QToolButton>(desktop, "bt_historico_ultimas_acoes");
        ::clicar(bt);
        QVERIFY(eraOHistorico);
        QCOMPARE(primeira, QStringLiteral("ontem"));
        const QWidget& menu = controle(desktop, "menu_superior");
        QCOMPARE(posicao,
                 desktop.mapToGlobal(QPoint(menu.x() + bt.x() - 50, menu.y() + bt.height() + 1)));
        QVERIFY(!historico->isVisible());
        QTRY_COMPARE(historico->livroPedido, -1);
        QVERIFY(desktop.aberta()->isVisible());
        // The book turned to the verse: its new entry names the first verse of the page that
        // shows Psalm 23:1.
        const auto linhas = linhasDoHistorico();
        QVERIFY(linhas.size() > 2);
        const std::string& nova = linhas.back();
        QVERIFY2(Funclib::campo(nova, 1, ';') == "18" && Funclib::campo(nova, 4, ';') == "8",
                 nova.c_str());
        // The grid is rebuilt with it.
        QTRY_COMPARE(celula(0, 3), qLinhaDoIdioma(16));
        desktop.definirHistorico(nullptr);
    }
};

KORIM_TESTE_QT_MAIN(HistoricoVersiculosTest)
#include "historico_versiculos_test.moc"

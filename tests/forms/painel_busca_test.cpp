/*
 * Qt Test suite that drives the book window's search panel, its verse box and its print and export
 * panels the way a reader would: key clicks, button clicks, list steps and mouse moves. Then it
 * checks widget states, the grid, sounds, shown messages, recorded print jobs and written files.
 * Each test gets a fresh form environment and verse box from init, with printing replaced by a
 * recorder that fills impressoes. Some tests restore the real print path and inspect the resulting
 * PDFs with the pdftotext, pdftoppm and pdfinfo command-line tools. No desktop timer runs here, so
 * requests that the book or the box leave are taken and served by hand through
 * tomarPedidoAoDesktop and atenderCaixa.
 */
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/protocolo.h"
#include "engine/texto_1252.h"
#include "platform/cores_e_fontes.h"
#include "platform/dicas.h"
#include "platform/escolha_de_arquivo.h"
#include "platform/escolha_de_fonte.h"
#include "platform/escolhas.h"
#include "platform/impressao.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "reading/caixa_versiculos.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/janela_modal.h"
#include "tests/support/limite_de_gravacao.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The language files init copies from the Portuguese folder into the environment's "Teste"
// language folder, so the panels find their words there.
const char* const arquivosDeLingua[] = {"linguagem_ferramenta_busca.bbl", "linguagem_caixa1.bbl",
                                        "linguagem_ferramenta_impressao.bbl",
                                        "linguagem_ferramenta_biblia2html.bbl"};

// Source literals hold accented text as UTF-8; reading them as Latin-1 would garble every accented
// character.
QString deUtf8(const char* texto) {
    return QString::fromUtf8(texto);
}

// The colour of the character at a position of a text field.
QColor corEm(QTextEdit* campo, int posicao) {
    // charFormat reports the character just before the cursor, so the cursor goes one past
    // posicao; position 0 thus reads the first character.
    QTextCursor cursor(campo->document());
    cursor.setPosition(posicao + 1);
    return cursor.charFormat().foreground().color();
}

// What a program writes to its output.
QString saidaDe(const QString& programa, const QStringList& argumentos) {
    // Standard error is discarded. If the program cannot start, the result is an empty string,
    // which makes the callers' checks fail rather than crash.
    QProcess processo;
    processo.start(programa, argumentos);
    // Blocks until the program exits or waitForFinished's default 30-second timeout passes.
    processo.waitForFinished();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The height in points the PDF's first word holding `palavra` takes on the page: its
// font's size and a little more.
double alturaNoPdf(const QString& pdf, const QString& palavra) {
    // Matches each word of pdftotext's -bbox XHTML output: capture 1 is the box's top, capture 2
    // its bottom and capture 3 the word's text. It is static, so it is compiled once for all
    // calls.
    static const QRegularExpression palavraDoPdf(
        QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\" [^>]*yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QString caixas =
        saidaDe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Only the first matching word counts. For example, yMin 12.0 and yMax 52.5 give 40.5 points.
    for (const QRegularExpressionMatch& m : palavraDoPdf.globalMatch(caixas))
        if (m.captured(3).contains(palavra))
            return m.captured(2).toDouble() - m.captured(1).toDouble();
    // Zero when no word matches or the tool wrote nothing, which fails every caller's lower bound.
    return 0;
}

// The PDF's first page as a picture.
QImage paginaDoPdf(const QString& pdf) {
    // With -singlefile, pdftoppm renders only the first page and names it base plus ".png", at 100
    // dots per inch.
    const QString base = pdf + QStringLiteral(".pagina");
    saidaDe(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, base});
    // The image is null if the file was not written; the caller checks for that.
    return QImage(base + QStringLiteral(".png"));
}

// Answers the next file chooser with a key, as a reader would: Enter takes the name it
// offers, Esc cancels.
void responderAoEscolhedor(Qt::Key tecla) {
    // The callback runs once the next modal window opens. The key goes to whatever widget then
    // holds the focus, so the chooser's own default or cancel handling answers it.
    quandoAbrirModal([tecla](QWidget*) { QTest::keyClick(QApplication::focusWidget(), tecla); });
}

// Steps a list to an item with the arrow keys, as the reader does, from the item beside it;
// the list's own rules may then move it or its partner.
void escolher(QComboBox* lista, int item) {
    // The list starts one item away so that the arrow key really changes the index, as a reader's
    // key would. Item 0 starts at 1 and goes Up; item 4 starts at 3 and goes Down.
    const bool primeiro = item == 0;
    lista->setCurrentIndex(primeiro ? 1 : item - 1);
    QTest::keyClick(lista, primeiro ? Qt::Key_Up : Qt::Key_Down);
}

// The file chooser of a PDF or an export answered with a file.
plataforma::Substituicao gravarEm(const QString& arquivo) {
    // The chooser hook is replaced for as long as the returned value lives. The offered name is
    // ignored and arquivo returned as is; the export test passes an empty name to make the chooser
    // come back with nothing.
    return {plataforma::substituirEscolherArquivoParaGravar,
            [arquivo](const QString&) { return arquivo; }};
}

// Printing through the real printer path (a PDF without a printer).
plataforma::Substituicao impressaoReal() {
    // The print hook is replaced with an empty function. The tests that use this expect a real
    // PDF, the path printing takes with no printer.
    return {plataforma::substituirImpressao, {}};
}

} // namespace

// Test object whose fields are rebuilt in init and torn down in cleanup, so no state passes from
// one test to the next.
class PainelBuscaTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;
    // The recording print replacement from init; a test's own replacement overrides it while that
    // replacement lives.
    std::optional<plataforma::Substituicao> impressao;
    // The verse box under test, owned here and created after the book's translation is confirmed
    // loaded.
    std::unique_ptr<Tcaixa_1> caixa;
    // Jobs the recording replacement received in the current test; init clears it.
    std::vector<plataforma::TrabalhoDeImpressao> impressoes;

    // The book window the environment owns; every panel lookup below goes through it.
    Tfr_aberta& aberta() { return ambiente->livro(); }
    // The book's view as its panels have it: its text font.
    const LivroDosPaineis& livro() { return aberta(); }
    // The search panel of the book window.
    PainelBusca& busca() { return aberta().busca(); }
    // Looks a control of the book window up by its object name; a null result means the name is
    // missing.
    template <typename T> T* controle(const char* nome) { return ambiente->doLivro<T>(nome); }
    // Like controle, but searches the verse box instead of the book window.
    template <typename T> T* daCaixa(const char* nome) {
        return AmbienteDeFormulario::controle<T>(*caixa, nome);
    }
    // Goes through the free clicar helper on the named button of the book window.
    void clicar(const char* nome) { ::clicar(*controle<QAbstractButton>(nome)); }
    // The grid of hits the search panel fills.
    QTableView* grade() { return controle<QTableView>("lista_de_referencias_encontradas"); }
    // The line under the search that reports the count of hits or the empty-term hint.
    QString resultado() { return controle<QLabel>("label_referencias_encontradas")->text(); }
    // The term typed over whatever the box held, and Enter.
    void procurar(const char* termo) {
        // Each call looks the field up again, so it keeps working even if the panel rebuilt it.
        auto* campo = controle<QLineEdit>("ed_busca");
        // Ctrl+A selects the old text, so the typed term replaces it instead of being appended.
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, QString::fromLatin1(termo));
        // Return is what starts the search when immediate search is off.
        QTest::keyClick(campo, Qt::Key_Return);
    }
    // The hit of a row opened from the grid with Enter: the verse is left for the box.
    void abrirOcorrencia(int linha) {
        // The row is selected first so that Enter in the grid acts on that row.
        busca().selecionarLinha(linha);
        QTest::keyClick(grade(), Qt::Key_Return);
    }
    // The box shown with the hit of the search's given row.
    void mostrarCaixa(const char* termo, int linha) {
        // Exact search starts off, so this one click turns it on; a test that also clicks cb_exata
        // itself would turn it off again.
        clicar("cb_exata");
        procurar(termo);
        abrirOcorrencia(linha);
        // The box reads the hit the book left before it is shown, so it opens already filled.
        caixa->abrirOcorrencia(aberta());
        caixa->show();
        // On failure this QVERIFY returns only from this helper; the calling test carries on and
        // fails later on its own checks.
        QVERIFY(QTest::qWaitForWindowExposed(caixa.get()));
    }
    // What the desktop's timer does with a request the box left.
    void atenderCaixa() { caixa->atenderPedido(caixa->tomarPedido(), aberta()); }
    QString pastaDeImpressoes() const {
        // The folder where the real print path writes PDFs; its name is accented, hence deUtf8.
        return plataforma::caminhoParaQString(ambiente->pasta.caminho()) + deUtf8("/Impressões");
    }
    // The texts the environment's message box was asked to show during the test.
    std::vector<std::string> mensagens() const { return ambiente->caixa.textos(); }

private Q_SLOTS:
    // The environment comes first, because the language files must be in its folder before the
    // book is asked whether its translation loaded. The print recorder is installed before any
    // test can print.
    void init() {
        ambiente.emplace();
        impressoes.clear();
        // value_or("") writes an empty language file when the source cannot be read, so the run
        // continues and the language checks fail instead.
        for (const char* arquivo : arquivosDeLingua)
            ambiente->pasta.escrever(
                std::string("dados/linguagens/Teste/") + arquivo,
                Funclib::lerArquivo(std::string(KORIM_PASTA_LINGUAGENS) + "/Portugues/" + arquivo)
                    .value_or(""));
        // Every job is kept, and a default result is returned so the caller goes on as after a
        // normal print.
        impressao.emplace(plataforma::substituirImpressao,
                          [this](const plataforma::TrabalhoDeImpressao& t) {
                              impressoes.push_back(t);
                              return plataforma::ResultadoDaImpressao{};
                          });
        // The translation must be loaded before the box is built and the panels receive their
        // language.
        QVERIFY(aberta().traducaoCarregada());
        caixa = std::make_unique<Tcaixa_1>();
        // Each panel and the box receive the same language object, so their captions come from one
        // source.
        const TLinguagemInterface lingua;
        busca().aplicarLinguagem(lingua);
        controle<PainelImpressao>("gb_impressao")->aplicarLinguagem(lingua);
        controle<PainelExportacao>("gb_exportar2html")->aplicarLinguagem(lingua);
        caixa->aplicarLinguagem(lingua);
    }
    // Teardown runs in the reverse order of init: the box first, then the print replacement, then
    // the environment, whose terminar must succeed.
    void cleanup() {
        caixa.reset();
        impressao.reset();
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Rows prefixed with "caixa:" name controls of the verse box; all others belong to the book
    // window.
    void controlsHaveTheirNamesClassesAndAccessibleNames_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("acessivel");
        // Each row is named after the control, so a failure reports which one.
        const auto linha = [](const char* nome, const char* classe, const char* acessivel) {
            QTest::newRow(nome) << QString::fromLatin1(nome) << QString::fromLatin1(classe)
                                << deUtf8(acessivel);
        };
        linha("ed_busca", "QLineEdit", "Procurar:");
        linha("bt_procurar", "QPushButton", "Procurar a palavra ou frase digitada");
        linha("bt_procurar_korim_buscaonline", "QPushButton", "Pesquisar On-Line");
        linha("cb_exata", "QCheckBox", "Busca exata");
        linha("cb_busca_flex", "QCheckBox", "Busca flexível");
        linha("rd_busca_flex_item0", "QRadioButton", "Todas as palavras");
        linha("rd_busca_flex_item1", "QRadioButton", "Qualquer palavra");
        linha("cb_imediata", "QCheckBox", "Busca imediata");
        linha("cb_palavra_inteira", "QCheckBox", "Palavra inteira");
        linha("cb_diferenciar_maiusculas_de_minusculas", "QCheckBox", "Diferenciar maiúsculas");
        linha("radio_busca_biblia_toda", "QRadioButton", "Na Bíblia toda");
        linha("radio_busca_at", "QRadioButton", "No Antigo Testamento");
        linha("radio_busca_nt", "QRadioButton", "No Novo Testamento");
        linha("radio_busca_int", "QRadioButton", "De");
        linha("cb_busca_intervalo_de", "QComboBox", "De");
        linha("cb_busca_intervalo_ate", "QComboBox", "até");
        linha("bt_imprimir_lista_de_ocorrencias", "QPushButton", "Imprimir lista de ocorrências");
        linha("bt_expandir_lista_de_referencias_encontradas", "QToolButton",
              "Ampliar a lista de ocorrências");
        linha("lista_de_referencias_encontradas", "QTableView", "Versículos encontrados");
        linha("cb_livro_a_imprimir", "QComboBox", "Escolha o livro a imprimir");
        linha("radio_imprimir_trecho_de_um_capitulo", "QRadioButton", "Trecho de um capítulo");
        // Each passage list is named by its row and side (the index page's words for a
        // chapter or a verse follow when that file is there).
        linha("cb_cap_de", "QComboBox", "Trecho entre capítulos, de");
        linha("cb_vers_ate", "QComboBox", "Trecho entre capítulos, até");
        linha("bt_imprimir_especial", "QPushButton", "Imprimir");
        linha("cb_livro_a_exportar_para_html", "QComboBox", "Escolha o livro a exportar");
        linha("radio_trecho_blb2html", "QRadioButton", "Trecho");
        linha("FontName", "QComboBox", "Fonte:");
        linha("ed_cor_fundo", "QComboBox", "Cor de fundo:");
        linha("bt_exportar_para_html", "QPushButton", "Exportar");
        linha("caixa:bt_vers_anterior", "QPushButton", "Ocorrência anterior");
        linha("caixa:bt_prox_versiculo", "QPushButton", "Próxima ocorrência");
        linha("caixa:bt_ver_capitulo", "QPushButton", "Ver Capítulo");
        linha("caixa:bt_Abrir_na_pagina", "QPushButton", "Abrir na Bíblia");
        linha("caixa:bt_copiar_porta_versiculo", "QPushButton", "Porta Versículos");
        linha("caixa:bt_copiar", "QPushButton", "Copiar Versículo");
        linha("caixa:bt_print", "QPushButton", "Imprimir");
        linha("caixa:bt_fundo", "QPushButton", "Cor do Fundo");
        linha("caixa:bt_fonte", "QPushButton", "Fonte");
        linha("caixa:bt_pesquisar_online", "QPushButton", "Pesquisar On-Line");
        linha("caixa:bt_alinhar_menu", "QToolButton", "Levar os botões para o alto da janela");
        linha("caixa:bt_fechar", "QPushButton", "Fechar");
        linha("caixa:re_versiculo", "QTextEdit", "KORIM v 6.7 Freeware");
    }
    // Checks that each control exists under its object name, with its exact class and the
    // accessible name a screen reader announces.
    void controlsHaveTheirNamesClassesAndAccessibleNames() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, acessivel);
        QWidget* dono = &aberta();
        if (nome.startsWith(QStringLiteral("caixa:"))) {
            dono = caixa.get();
            // Drops the six characters of "caixa:" to leave the object name.
            nome.remove(0, 6);
        }
        auto* controle = dono->findChild<QWidget*>(nome);
        QVERIFY2(controle, qPrintable(nome));
        // className is the most-derived class, so a subclass of the expected widget would not pass
        // this check.
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        QCOMPARE(controle->accessibleName(), acessivel);
    }

    // Exact and flexible search exclude each other and one of them is always on: exact shows
    // whole-word and checks case-sensitive and disables the flexible choices; turning exact off
    // brings flexible back, and turning flexible off brings exact back. The book-range lists stay
    // hidden until the range option is picked.
    void initialStatesAndExclusiveOptions() {
        const auto* exata = controle<QCheckBox>("cb_exata");
        const auto* flexivel = controle<QCheckBox>("cb_busca_flex");
        const auto* palavraInteira = controle<QCheckBox>("cb_palavra_inteira");
        const auto* intervalo = controle<QComboBox>("cb_busca_intervalo_de");
        QVERIFY(flexivel->isChecked());
        QVERIFY(!exata->isChecked());
        QVERIFY(palavraInteira->isHidden());
        QVERIFY(intervalo->isHidden());
        clicar("cb_exata");
        QVERIFY(!flexivel->isChecked());
        QVERIFY(!controle<QGroupBox>("rd_busca_flex")->isEnabled());
        QVERIFY(!palavraInteira->isHidden());
        QVERIFY(controle<QCheckBox>("cb_diferenciar_maiusculas_de_minusculas")->isChecked());
        clicar("cb_exata");
        QVERIFY(flexivel->isChecked());
        clicar("cb_busca_flex");
        QVERIFY(exata->isChecked());
        clicar("radio_busca_int");
        QVERIFY(!intervalo->isHidden());
    }

    // Five spaces count as an empty term: the hint is shown in the result line and the button's
    // tooltip, no sound plays and nothing is searched.
    void aBlankTermShowsTheEmptyTextAndDoesNotSearch() {
        procurar("     ");
        QCOMPARE(resultado(), deUtf8("Digite uma palavra ou frase para procurar."));
        QVERIFY(ambiente->sons.empty());
        QCOMPARE(busca().resultado().quantidade(), 0);
        QCOMPARE(controle<QPushButton>("bt_procurar")->toolTip(),
                 deUtf8("Digite uma palavra ou frase para procurar."));
    }

    // An exact search for "Livro 1 cap" is search type 1. Row 0 holds Genesis 1:1 beside the fake
    // translation's first verse; the result line counts the grid's rows. The hit sound plays, the
    // print-list button appears and the tooltip quotes the term and its scope.
    void aSearchFillsTheGridAndTheResultLine() {
        clicar("cb_exata");
        procurar("Livro 1 cap");
        QCOMPARE(busca().tipoDaBusca(), std::uint8_t{1});
        const QAbstractItemModel* m = grade()->model();
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Genesis 1:1"));
        QCOMPARE(m->index(0, 1).data().toString(),
                 plataforma::paraQString(traducaoFicticia::texto(0, 0, 0)));
        QCOMPARE(resultado(),
                 QString::number(m->rowCount()) + deUtf8(" versículo(s) encontrado(s)."));
        QCOMPARE(ambiente->sons, std::vector<std::string>{"dados/snd/bip2.wav"});
        QVERIFY(!controle<QPushButton>("bt_imprimir_lista_de_ocorrencias")->isHidden());
        QCOMPARE(controle<QPushButton>("bt_procurar")->toolTip(),
                 deUtf8("Clique para procurar \"Livro 1 cap\" Na Bíblia toda."));
    }

    // Every reference of the grid is whole in its column, the longest book names included.
    void theReferenceColumnHoldsEveryReferenceWhole() {
        // "Livro" fills the grid with more than 30,000 hits, enough to include the longest book
        // names.
        procurar("Livro");
        const QTableView* grade = this->grade();
        const QAbstractItemModel* m = grade->model();
        QVERIFY(m->rowCount() > 30000);
        const QFontMetrics medida = grade->fontMetrics();
        int maior = 0;
        for (int linha = 0; linha < m->rowCount(); ++linha)
            maior = std::max(maior, medida.horizontalAdvance(m->index(linha, 0).data().toString()));
        // Strictly less, so even the widest reference fits with room to spare.
        QVERIFY2(maior < grade->columnWidth(0),
                 qPrintable(QStringLiteral("%1 >= %2").arg(maior).arg(grade->columnWidth(0))));
    }

    // No hits plays the other sound, leaves one empty row and hides the print-list button. Enter
    // on that empty row must leave no request for the desktop.
    void aSearchWithoutHitsKeepsOneEmptyRowAndDoubleClickDoesNothing() {
        procurar("zzzqqq");
        QCOMPARE(resultado(), deUtf8("Nenhum versículo encontrado."));
        QCOMPARE(ambiente->sons, std::vector<std::string>{"dados/snd/bip1.wav"});
        QCOMPARE(grade()->model()->rowCount(), 1);
        QVERIFY(controle<QPushButton>("bt_imprimir_lista_de_ocorrencias")->isHidden());
        abrirOcorrencia(0);
        QCOMPARE(aberta().tomarPedidoAoDesktop(), protocolo::PedidoAoDesktop::nenhum);
    }

    // The range lists keep "from" at or before "to". With "from" at 1, moving "to" to 0 swaps them
    // (0 and 1); moving "from" to 3 then pulls "to" up to 3. The search then finds exactly the
    // verses of book 3.
    void theBookRangeSwapsAndLimitsTheSearch() {
        auto* de = controle<QComboBox>("cb_busca_intervalo_de");
        auto* ate = controle<QComboBox>("cb_busca_intervalo_ate");
        clicar("radio_busca_int");
        de->setCurrentIndex(1);
        escolher(ate, 0);
        QCOMPARE(de->currentIndex(), 0);
        QCOMPARE(ate->currentIndex(), 1);
        escolher(de, 3);
        QCOMPARE(ate->currentIndex(), 3);
        procurar("Livro");
        QCOMPARE(busca().resultado().quantidade(), aberta().biblia().qtdVersiculosDoLivro(3));
    }

    // The immediate-search timer restarts on every key, so five quick keys give one search with
    // the whole term. QTRY_COMPARE waits up to its default five seconds for that one sound.
    void searchWhileTypingSearchesOnceAfterTheFirstKey() {
        const QTimer* espera = controle<QTimer>("timer_busca_imediata");
        clicar("cb_imediata");
        for (const char tecla : {'L', 'i', 'v', 'r', 'o'})
            QTest::keyClick(controle<QLineEdit>("ed_busca"), tecla);
        QVERIFY(espera->isActive());
        QVERIFY(ambiente->sons.empty());
        QTRY_COMPARE(ambiente->sons.size(), std::size_t{1});
        QVERIFY(!espera->isActive());
        QCOMPARE(busca().termoDaBusca(), std::string("Livro"));
    }

    // Opens the last hit of "Livro 66 cap". The box text opens with a quote followed by the
    // 12-character term, so index 1 is green and index 14 lies past the term in the normal text
    // colour. Next at the last hit keeps row n-1 and redraws the reference as "22:21", while the
    // title keeps the spaced form. Previous then selects n-2.
    void theVerseBoxMarksStepsAndStopsAtTheLastHit() {
        clicar("cb_exata");
        procurar("Livro 66 cap");
        const int n = busca().resultado().quantidade();
        QVERIFY(n > 1);
        abrirOcorrencia(n - 1);
        QCOMPARE(aberta().tomarPedidoAoDesktop(),
                 protocolo::PedidoAoDesktop::mostrarCaixaDeVersiculos);
        caixa->abrirOcorrencia(aberta());
        QTextEdit* versiculo = daCaixa<QTextEdit>("re_versiculo");
        const QString texto = versiculo->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("\"Livro 66 cap")));
        QVERIFY(texto.endsWith(QStringLiteral("(Revelation 22 : 21)")));
        QCOMPARE(corEm(versiculo, 1), QColor(0, 128, 0));
        QCOMPARE(corEm(versiculo, 14), versiculo->palette().text().color());
        ::clicar(*daCaixa<QPushButton>("bt_prox_versiculo"));
        atenderCaixa();
        QCOMPARE(busca().linhaSelecionada(), n - 1);
        QVERIFY(versiculo->toPlainText().endsWith(QStringLiteral("(Revelation 22:21)")));
        QCOMPARE(caixa->windowTitle(), QStringLiteral("Revelation 22 : 21"));
        ::clicar(*daCaixa<QPushButton>("bt_vers_anterior"));
        atenderCaixa();
        QCOMPARE(busca().linhaSelecionada(), n - 2);
    }

    // A one-letter term leaves the word "a" unmarked, while the two-letter "ca" marks the "ca" of
    // "casa" at index 2.
    void aOneLetterWordIsNotMarked() {
        QTextEdit* versiculo = daCaixa<QTextEdit>("re_versiculo");
        versiculo->setPlainText(QStringLiteral("a casa"));
        caixa->marcar_ocorrencias("a");
        QVERIFY(corEm(versiculo, 0) != QColor(0, 128, 0));
        caixa->marcar_ocorrencias("ca");
        QCOMPARE(corEm(versiculo, 2), QColor(0, 128, 0));
    }

    // An exact search for "Livro 31 cap" hits the 21 verses of Obadiah (book index 30). The list
    // prints without a dialog, one "reference : text" line per hit; SkipEmptyParts drops any blank
    // lines between them.
    void theResultsPrintHasReferenceAndTextLines() {
        clicar("cb_exata");
        procurar("Livro 31 cap");
        clicar("bt_imprimir_lista_de_ocorrencias");
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, deUtf8("Lista de Ocorrências"));
        QVERIFY(!impressoes[0].comDialogo);
        const QStringList linhas = impressoes[0].texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 21);
        QCOMPARE(linhas[0], QStringLiteral("Obadiah 1:1 : ") +
                                plataforma::paraQString(traducaoFicticia::texto(30, 0, 0)));
    }

    // Items are zero-based, so chapter item 2 and verse items 4 to 8 print Genesis 3:5 to 9. The
    // heading and a blank line come first, and this print goes through the dialog.
    void printingPartOfAChapterPrintsItsHeadingAfterTheDialog() {
        clicar("radio_imprimir_trecho_de_um_capitulo");
        escolher(controle<QComboBox>("cb_capitulo_imprimir_trecho_de_um_capitulo"), 2);
        escolher(controle<QComboBox>("cb_vers_de_imprimir_trecho_de_um_capitulo"), 4);
        escolher(controle<QComboBox>("cb_vers_ate_imprimir_trecho_de_um_capitulo"), 8);
        clicar("bt_imprimir_especial");
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, QStringLiteral("Genesis"));
        QVERIFY(impressoes[0].comDialogo);
        QVERIFY(impressoes[0].texto.startsWith(QStringLiteral("Genesis 3 : 5 - 9\n\n")));
    }

    // Each time the index page is shown, the print passage starts again at chapter 1
    // verse 1 at both ends, and a book is chosen in the print and export lists.
    void theIndexPageStartsThePrintPassageAgain() {
        // Both book lists are cleared to -1, so index 0 afterwards proves the index page picked a
        // book.
        auto* livroAImprimir = controle<QComboBox>("cb_livro_a_imprimir");
        auto* livroAExportar = controle<QComboBox>("cb_livro_a_exportar_para_html");
        for (QComboBox* livros : {livroAImprimir, livroAExportar})
            livros->setCurrentIndex(-1);
        // The book is placed one page before the index page, so a single forward turn lands on it.
        ambiente->irPara(-1, EstadoPagina::paginaDoIndice - 1);
        aberta().virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QCOMPARE(aberta().estado().pagina_atual, EstadoPagina::paginaDoIndice);
        QCOMPARE(livroAImprimir->currentIndex(), 0);
        QCOMPARE(livroAExportar->currentIndex(), 0);
        // The export's chapter list is filled for the chosen first book.
        QCOMPARE(controle<QComboBox>("cb_cap_de_blb2html")->count(),
                 aberta().biblia().qtdCapitulos(0));

        auto* capDe = controle<QComboBox>("cb_cap_de");
        auto* versDe = controle<QComboBox>("cb_vers_de");
        auto* capAte = controle<QComboBox>("cb_cap_ate");
        auto* versAte = controle<QComboBox>("cb_vers_ate");
        // A passage is chosen, then the page is left and shown again; all four lists must be back
        // at chapter 1 verse 1, with both verse lists sized for book 0 chapter 1.
        clicar("radio_trecho");
        escolher(capDe, 4);
        escolher(versDe, 6);
        escolher(capAte, 9);
        escolher(versAte, 3);
        aberta().virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        aberta().virar_pagina(ModoVirada::paginaAnterior, protocolo::Som::silencio, "");
        QCOMPARE(aberta().estado().pagina_atual, EstadoPagina::paginaDoIndice);
        for (const QComboBox* lista : {capDe, versDe, capAte, versAte})
            QCOMPARE(lista->currentIndex(), 0);
        QCOMPARE(versDe->count(), aberta().biblia().qtdVersiculos(0, 0));
        QCOMPARE(versAte->count(), aberta().biblia().qtdVersiculos(0, 0));
    }

    // With the passage starting at chapter 5 verse 7, choosing "to" chapter 2 pulls the start back
    // to chapter 2. The two verse lists then agree, and the verse list holds that chapter's
    // verses.
    void aToChapterBeforeTheFromChapterMovesTheStart() {
        auto* capDe = controle<QComboBox>("cb_cap_de");
        auto* versDe = controle<QComboBox>("cb_vers_de");
        auto* versAte = controle<QComboBox>("cb_vers_ate");
        clicar("radio_trecho");
        escolher(capDe, 4);
        escolher(versDe, 6);
        escolher(controle<QComboBox>("cb_cap_ate"), 1);
        QCOMPARE(capDe->currentIndex(), 1);
        QCOMPARE(versDe->currentIndex(), versAte->currentIndex());
        QCOMPARE(versDe->count(), aberta().biblia().qtdVersiculos(0, 1));
    }

    // The left column's print button copies its text over the earlier clipboard text and prints it
    // in the text font, with the fixed title and no dialog.
    void printingAColumnReplacesTheClipboardAndUsesTheTextFont() {
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        aberta().coluna(0)->setPlainText(QStringLiteral("coluna da esquerda"));
        clicar("bt_print_left");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("coluna da esquerda"));
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, QStringLiteral("KORIM V6.7"));
        QVERIFY(impressoes[0].fonte.has_value());
        QVERIFY(!impressoes[0].comDialogo);
    }

    // The column menus' print items (Ctrl+P in the focused column) print that column as
    // the print buttons do: clipboard replaced, text font, "KORIM V6.7", no dialog.
    void theColumnMenusPrintTheirColumn_data() {
        // Each column's action is tested twice: triggered directly, and through Ctrl+P with the
        // focus in that column.
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("esquerda");
        QTest::addColumn<bool>("pelaTecla");
        QTest::newRow("MenuItem7") << QStringLiteral("MenuItem7") << true << false;
        QTest::newRow("Imprimir2") << QStringLiteral("Imprimir2") << false << false;
        QTest::newRow("Ctrl+P left") << QStringLiteral("MenuItem7") << true << true;
        QTest::newRow("Ctrl+P right") << QStringLiteral("Imprimir2") << false << true;
    }
    void theColumnMenusPrintTheirColumn() {
        QFETCH(QString, item);
        QFETCH(bool, esquerda);
        QFETCH(bool, pelaTecla);
        // The action is found by object name among the book window's children; the data rows name
        // one for each column.
        auto* acao = aberta().findChild<QAction*>(item);
        QVERIFY(acao);
        QCOMPARE(acao->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QTextEdit* coluna = aberta().coluna(esquerda ? 0 : 1);
        aberta().coluna(0)->setPlainText(QStringLiteral("coluna da esquerda"));
        aberta().coluna(1)->setPlainText(QStringLiteral("coluna da direita"));
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        // A key shortcut needs a shown, active window and focus in the column; since both actions
        // share Ctrl+P, the focused column decides which one runs.
        if (pelaTecla) {
            aberta().show();
            coluna->show();
            aberta().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&aberta()));
            coluna->setFocus();
            QTest::keyClick(coluna, Qt::Key_P, Qt::ControlModifier);
        } else {
            acao->trigger();
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), coluna->toPlainText());
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, QStringLiteral("KORIM V6.7"));
        QCOMPARE(impressoes[0].texto, coluna->toPlainText());
        QCOMPARE(impressoes[0].fonte, plataforma::paraQFont(livro().fonteDoTexto()));
        QVERIFY(!impressoes[0].comDialogo);
    }

    // The verse box prints the verse as shown: its document keeps the marked occurrences.
    void theVerseBoxPrintsTheMarkedOccurrences() {
        clicar("cb_exata");
        procurar("Livro 66 cap");
        abrirOcorrencia(0);
        caixa->abrirOcorrencia(aberta());
        const QTextEdit* versiculo = daCaixa<QTextEdit>("re_versiculo");
        const QString texto = versiculo->toPlainText();
        const int ocorrencia = texto.indexOf(QStringLiteral("Livro 66 cap"));
        // Greater than zero because the box text opens with a quote before the term.
        QVERIFY(ocorrencia > 0);
        QColor corImpressa, corForaDaMarca;
        const plataforma::Substituicao impressora(
            plataforma::substituirImpressao, [&](const plataforma::TrabalhoDeImpressao& t) {
                impressoes.push_back(t);
                if (t.documento) {
                    // The job holds a const document pointer, while QTextCursor needs a non-const
                    // one; the cursor only reads.
                    QTextCursor c(const_cast<QTextDocument*>(t.documento));
                    c.setPosition(ocorrencia + 1);
                    corImpressa = c.charFormat().foreground().color();
                    c.setPosition(1);
                    corForaDaMarca = c.charFormat().foreground().color();
                }
                return plataforma::ResultadoDaImpressao{};
            });
        ::clicar(*daCaixa<QPushButton>("bt_print"));
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, caixa->windowTitle());
        QVERIFY(!impressoes[0].comDialogo);
        // The job points at the box's own document, so the printed page carries the box's marks.
        QCOMPARE(impressoes[0].documento, versiculo->document());
        QCOMPARE(corImpressa, QColor(0, 128, 0));
        QVERIFY(corForaDaMarca != QColor(0, 128, 0));
    }

    // The box prints at the size it shows, in its own pixel-sized font or in one chosen.
    void theVerseBoxPrintsAtTheSizeItShows_data() {
        QTest::addColumn<bool>("escolherFonte");
        QTest::newRow("the box's font") << false;
        QTest::newRow("a chosen font") << true;
    }
    // Real printing with the chooser answered by a path under the prints folder. Afterwards
    // exactly one message names the file, and the height of "Revelation" in the PDF lies between
    // the box font's point size and 1.35 times it.
    void theVerseBoxPrintsAtTheSizeItShows() {
        QFETCH(bool, escolherFonte);
        const auto impressora = impressaoReal();
        const QString arquivo = pastaDeImpressoes() + QStringLiteral("/caixa.pdf");
        QDir().mkpath(pastaDeImpressoes());
        const auto escolha = gravarEm(arquivo);
        // The font chooser always answers with 24-point Liberation Serif; only the second data row
        // opens it.
        const plataforma::Substituicao fonte(
            plataforma::substituirEscolherFonteQt, [](const QFont&) {
                return std::optional<QFont>(QFont(QStringLiteral("Liberation Serif"), 24));
            });
        mostrarCaixa("Livro 66 cap", 0);
        if (escolherFonte) {
            QTest::mouseClick(daCaixa<QPushButton>("bt_fonte"), Qt::LeftButton);
            atenderCaixa();
        }
        QTest::mouseClick(daCaixa<QPushButton>("bt_print"), Qt::LeftButton);
        QCOMPARE(mensagens().size(), std::size_t{1});
        QVERIFY(mensagens()[0].find(plataforma::deQString(arquivo)) != std::string::npos);
        // QFontInfo gives a resolved point size even for a pixel-sized font, whose own pointSize
        // would be -1.
        const double tamanho = QFontInfo(daCaixa<QTextEdit>("re_versiculo")->font()).pointSizeF();
        const double altura = alturaNoPdf(arquivo, QStringLiteral("Revelation"));
        QVERIFY2(altura >= tamanho && altura <= tamanho * 1.35,
                 qPrintable(QStringLiteral("%1 pt high for %2 pt").arg(altura).arg(tamanho)));
    }

    // A font chosen for the box stays when the box steps to the next or previous hit.
    void theVerseBoxKeepsItsChosenFontWhenStepping_data() {
        QTest::addColumn<bool>("proximo");
        QTest::newRow("next") << true;
        QTest::newRow("previous") << false;
    }
    void theVerseBoxKeepsItsChosenFontWhenStepping() {
        QFETCH(bool, proximo);
        // Starting at row 1 leaves both a previous hit and a next hit to step to.
        const QFont escolhida(QStringLiteral("Liberation Mono"), 23);
        const plataforma::Substituicao fonte(
            plataforma::substituirEscolherFonteQt,
            [&](const QFont&) { return std::optional<QFont>(escolhida); });
        mostrarCaixa("Livro 66 cap", 1);
        QTest::mouseClick(daCaixa<QPushButton>("bt_fonte"), Qt::LeftButton);
        atenderCaixa();
        const QTextEdit* versiculo = daCaixa<QTextEdit>("re_versiculo");
        const QString antes = versiculo->toPlainText();
        QTest::mouseClick(daCaixa<QPushButton>(proximo ? "bt_prox_versiculo" : "bt_vers_anterior"),
                          Qt::LeftButton);
        atenderCaixa();
        // The text must change, so that the font check below covers a redrawn verse and not the
        // same one.
        QVERIFY(versiculo->toPlainText() != antes);
        QCOMPARE(versiculo->font(), escolhida);
        QTextCursor fim(versiculo->document());
        fim.movePosition(QTextCursor::End);
        // The last character's format is checked too, because redrawn text carries its own
        // character format.
        QCOMPARE(fim.charFormat().font().family(), escolhida.family());
        QCOMPARE(fim.charFormat().font().pointSize(), escolhida.pointSize());
    }

    // A page column prints in the text colour the book gives its text.
    void aColumnPrintsInTheTextColour_data() {
        QTest::addColumn<bool>("esquerda");
        QTest::newRow("left") << true;
        QTest::newRow("right") << false;
    }
    // A blue text colour is chosen through the preferences font button. The replacement is scoped
    // to the block, so only that one click sees it. The job from either column's print button must
    // carry that colour.
    void aColumnPrintsInTheTextColour() {
        QFETCH(bool, esquerda);
        const QColor cor(0, 90, 160);
        Funclib::Fonte fonte = livro().fonteDoTexto();
        fonte.cor = plataforma::deQColor(cor);
        {
            // The text font chosen in the preferences panel, in that colour.
            const plataforma::Substituicao escolha(
                plataforma::substituirEscolherFonte,
                [fonte](const Funclib::Fonte&) { return std::optional<Funclib::Fonte>(fonte); });
            clicar("bt_definir_fonte");
        }
        aberta().show();
        QVERIFY(QTest::qWaitForWindowExposed(&aberta()));
        // Opens the first page so the columns hold text before printing.
        ambiente->irPara(0, 0);
        QTest::mouseClick(controle<QPushButton>(esquerda ? "bt_print_left" : "bt_print_right"),
                          Qt::LeftButton);
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].cor, std::optional<QColor>(cor));
    }

    // Over a grid with hits the verse under the pointer becomes the selected row and the
    // grid's tooltip, shown after 30 ms for 10 s; leaving the grid gives 500 ms and 2.5 s.
    void theGridTooltipFollowsThePointerQuicklyUntilThePointerLeaves() {
        // Moves are sent straight to the grid's viewport at x 20, two pixels below each row's top.
        // With no hits, the tooltip timing stays at the usual values and no tooltip is set. With
        // hits, entering speeds the timing up, and each move to another row selects it and sets
        // the tooltip to that row's verse; a move to the row already selected sets none. Leave
        // restores the usual timing.
        PainelBusca& b = busca();
        QTableView* grade = this->grade();
        const auto mover = [grade](int linha) {
            const QPoint ponto(20, grade->rowViewportPosition(linha) + 2);
            QMouseEvent movimento(QEvent::MouseMove, ponto, grade->viewport()->mapToGlobal(ponto),
                                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grade->viewport(), &movimento);
        };
        // Show delay and duration in milliseconds: 500 and 2500 normally, 30 and 10000 over a grid
        // with hits.
        const plataforma::TempoDasDicas comum{500, 2500}, rapido{30, 10000};
        plataforma::mudarTempoDasDicas(comum);
        procurar("nenhumapalavraassim");
        mover(0);
        QCOMPARE(plataforma::tempoDasDicas(), comum);
        QVERIFY(grade->toolTip().isEmpty());

        clicar("cb_exata");
        procurar("Livro 66 cap");
        QVERIFY(b.resultado().quantidade() > 2);
        QCOMPARE(b.linhaSelecionada(), 0);
        mover(0);
        QCOMPARE(plataforma::tempoDasDicas(), rapido);
        QCOMPARE(b.linhaSelecionada(), 0);
        QVERIFY(grade->toolTip().isEmpty());
        mover(2);
        QCOMPARE(b.linhaSelecionada(), 2);
        const auto texto = [grade](int linha) {
            return grade->model()->index(linha, 1).data().toString();
        };
        QCOMPARE(grade->toolTip(), texto(2));
        mover(1);
        QCOMPARE(b.linhaSelecionada(), 1);
        QCOMPARE(grade->toolTip(), texto(1));

        QEvent saida(QEvent::Leave);
        QCoreApplication::sendEvent(grade, &saida);
        QCOMPARE(plataforma::tempoDasDicas(), comum);
    }

    // Book item 30 is Obadiah. A chooser that returns an empty name must write nothing and show no
    // message. A chosen file gets the whole page: it opens with "<html>", ends with "</html>" and
    // CRLF, uses the background colour and heading, uses Arial size 3, and shows one message in
    // Windows-1252 bytes.
    void exportWritesThePageAndCancelWritesNothing() {
        const std::string arquivo = ambiente->pasta.caminho() + "/obadias.html";
        escolher(controle<QComboBox>("cb_livro_a_exportar_para_html"), 30);
        {
            const auto cancelada = gravarEm(QString());
            // The empty-name replacement is scoped to this block, so the second export uses a real
            // path.
            clicar("bt_exportar_para_html");
        }
        QVERIFY(!Funclib::arquivoExiste(arquivo));
        QVERIFY(mensagens().empty());
        const auto escolha = gravarEm(plataforma::caminhoParaQString(arquivo));
        clicar("bt_exportar_para_html");
        const std::string pagina = Funclib::lerArquivo(arquivo).value_or("");
        QVERIFY(pagina.starts_with("<html>\n"));
        QVERIFY(pagina.ends_with("</html>\r\n"));
        QVERIFY(pagina.find("bgcolor=#AFD7E0><center><h1>Obadiah</h1>") != std::string::npos);
        QVERIFY(pagina.find("<font face=\"Arial\" size=\"3\">\n\n") != std::string::npos);
        QCOMPARE(mensagens(), std::vector<std::string>{texto1252::deUtf8("Exportação Concluída!")});
    }

    // The path passes through an ordinary file, so its folder cannot exist. The export must leave
    // no file and report once, naming the path.
    void anExportThatCannotBeWrittenIsReportedAndLeavesNoFile() {
        ambiente->pasta.escrever("arquivo_comum", "x");
        const std::string arquivo = ambiente->pasta.caminho() + "/arquivo_comum/pagina.html";
        const auto escolha = gravarEm(plataforma::caminhoParaQString(arquivo));
        clicar("bt_exportar_para_html");
        QVERIFY(!Funclib::arquivoExiste(arquivo));
        QCOMPARE(mensagens().size(), std::size_t{1});
        QVERIFY(mensagens()[0].find(arquivo) != std::string::npos);
    }

    // With no printer, Enter accepts the offered name, the title plus ".pdf" in the Impressões
    // folder. pdftotext finds the job's text and pdfinfo finds the title in the PDF's details.
    void withoutAPrinterTheJobBecomesAPdfNamedAfterItsTitle() {
        const auto impressora = impressaoReal();
        responderAoEscolhedor(Qt::Key_Return);
        const auto r = plataforma::imprimir(
            {deUtf8("Gênesis 1"), deUtf8("No princípio criou Deus"), std::nullopt, true});
        QCOMPARE(r.como, plataforma::ResultadoDaImpressao::Como::pdf);
        QCOMPARE(r.arquivo, plataforma::caminhoParaQString(ambiente->pasta.caminho()) +
                                deUtf8("/Impressões/Gênesis 1.pdf"));
        QVERIFY(saidaDe(QStringLiteral("pdftotext"), {r.arquivo, QStringLiteral("-")})
                    .contains(deUtf8("No princípio criou Deus")));
        QVERIFY(saidaDe(QStringLiteral("pdfinfo"), {r.arquivo}).contains(deUtf8("Gênesis 1")));
    }

    // The chooser offers a new name beside the earlier prints of the title, which stay as
    // they were; Esc writes nothing.
    void withoutAPrinterTheReaderWritesANewPdfOrCancels_data() {
        // With earlier PDFs of the title, Enter takes the next free numbered name and Esc cancels.
        // Counting hidden files too proves that no leftover file stays behind and that the earlier
        // PDFs are unchanged.
        QTest::addColumn<QStringList>("anteriores");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("novo");
        const QString g = deUtf8("Gênesis.pdf"), g2 = deUtf8("Gênesis (2).pdf");
        QTest::newRow("one earlier") << QStringList{g} << int(Qt::Key_Return) << g2;
        QTest::newRow("two earlier")
            << QStringList{g, g2} << int(Qt::Key_Return) << deUtf8("Gênesis (3).pdf");
        QTest::newRow("cancelled") << QStringList{g} << int(Qt::Key_Escape) << QString();
    }
    void withoutAPrinterTheReaderWritesANewPdfOrCancels() {
        QFETCH(QStringList, anteriores);
        QFETCH(int, tecla);
        QFETCH(QString, novo);
        const auto impressora = impressaoReal();
        for (const QString& anterior : anteriores)
            ambiente->pasta.escrever(plataforma::caminhoDeQString(deUtf8("Impressões/") + anterior),
                                     "antigo");
        responderAoEscolhedor(static_cast<Qt::Key>(tecla));
        const auto r =
            plataforma::imprimir({deUtf8("Gênesis"), QStringLiteral("texto"), std::nullopt});
        using Como = plataforma::ResultadoDaImpressao::Como;
        QCOMPARE(r.como, novo.isEmpty() ? Como::cancelado : Como::pdf);
        const QDir impressoes(pastaDeImpressoes());
        if (!novo.isEmpty())
            QCOMPARE(r.arquivo, impressoes.filePath(novo));
        for (const QString& anterior : anteriores)
            QCOMPARE(
                Funclib::lerArquivo(plataforma::caminhoDeQString(impressoes.filePath(anterior))),
                std::optional<std::string>("antigo"));
        // Earlier files plus one new PDF, or none when cancelled.
        QCOMPARE(impressoes.entryList(QDir::Files | QDir::Hidden).size(),
                 anteriores.size() + (novo.isEmpty() ? 0 : 1));
    }

    // The reader chose to replace an earlier PDF: a write that fails part-way leaves it whole
    // and leaves no other file behind.
    void aPdfThatCannotBeWrittenLeavesTheFileItWouldReplace() {
        // The chooser names the existing PDF, and writes are limited to 200 bytes during the call.
        // The result must be a failure for that path, with the old content intact and the folder
        // holding that file alone, hidden files included.
        const auto impressora = impressaoReal();
        ambiente->pasta.escrever(plataforma::caminhoDeQString(deUtf8("Impressões/Gênesis.pdf")),
                                 "antigo");
        const QDir impressoes(pastaDeImpressoes());
        const QString anterior = impressoes.filePath(deUtf8("Gênesis.pdf"));
        const auto escolha = gravarEm(anterior);
        plataforma::ResultadoDaImpressao r;
        {
            // The limit ends with this block, so the reads below are not affected.
            const LimiteDeGravacao limite(200);
            r = plataforma::imprimir({deUtf8("Gênesis"), QStringLiteral("texto"), std::nullopt});
        }
        QCOMPARE(r.como, plataforma::ResultadoDaImpressao::Como::falhou);
        QCOMPARE(r.arquivo, anterior);
        QCOMPARE(Funclib::lerArquivo(plataforma::caminhoDeQString(anterior)),
                 std::optional<std::string>("antigo"));
        QCOMPARE(impressoes.entryList(QDir::Files | QDir::Hidden),
                 QStringList{deUtf8("Gênesis.pdf")});
    }

    // A PDF holds the job's text alone, no page number, at its font's size and in its colour.
    void aPdfHoldsTheTextAloneAtItsSizeAndInItsColour() {
        // A 40-point red word printed to a PDF: the extracted text must be the word alone, so no
        // page number is added, and its box must be 40 to 54 points high. The page rendered at 100
        // dpi must show more than 20 pixels of that red and no dark pixel at all.
        const auto impressora = impressaoReal();
        const QString arquivo = pastaDeImpressoes() + QStringLiteral("/cor.pdf");
        QDir().mkpath(pastaDeImpressoes());
        const auto escolha = gravarEm(arquivo);
        const QColor vermelho(200, 0, 0);
        QFont fonte(QStringLiteral("Liberation Sans"));
        fonte.setPointSize(40);
        const auto r = plataforma::imprimir({.titulo = QStringLiteral("cor"),
                                             .texto = QStringLiteral("Firmamento"),
                                             .fonte = fonte,
                                             .cor = vermelho});
        QCOMPARE(r.como, plataforma::ResultadoDaImpressao::Como::pdf);
        QCOMPARE(saidaDe(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")}).trimmed(),
                 QStringLiteral("Firmamento"));
        const double altura = alturaNoPdf(arquivo, QStringLiteral("Firmamento"));
        QVERIFY2(altura >= 40 && altura <= 40 * 1.35, qPrintable(QString::number(altura)));
        const QImage pagina = paginaDoPdf(arquivo);
        QVERIFY(!pagina.isNull());
        int vermelhos = 0, escuros = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x) {
                const QColor c = pagina.pixelColor(x, y);
                // A pixel counts as red within 10 of the job's red value of 200, with green and
                // blue under 15; the comparisons add 0 or 1.
                vermelhos += c.red() > 190 && c.red() < 210 && c.green() < 15 && c.blue() < 15;
                // Any text drawn in a dark default colour, a page number for instance, would show
                // here as red below 100.
                escuros += c.red() < 100;
            }
        QVERIFY(vermelhos > 20);
        QCOMPARE(escuros, 0);
    }
};

// The macro supplies main for this test object. The moc include is needed because a Q_OBJECT class
// is declared in this .cpp file.
KORIM_TESTE_QT_MAIN(PainelBuscaTest)
#include "painel_busca_test.moc"

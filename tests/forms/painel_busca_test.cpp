#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/protocolo.h"
#include "engine/texto_1252.h"
#include "platform/cores_e_fontes.h"
#include "platform/dicas.h"
#include "platform/escolha_de_arquivo.h"
#include "platform/escolha_de_fonte.h"
#include "platform/impressao.h"
#include "platform/som.h"
#include "platform/texto_qt.h"
#include "reading/aplicadores_do_livro.h"
#include "reading/caixa_versiculos.h"
#include "reading/listas_de_trecho.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"
#include "tests/support/janela_modal.h"
#include "tests/support/limite_de_gravacao.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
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
#include <vector>

namespace {

const char* const arquivosDeLingua[] = {"linguagem_ferramenta_busca.bbl", "linguagem_caixa1.bbl",
                                        "linguagem_ferramenta_impressao.bbl",
                                        "linguagem_ferramenta_biblia2html.bbl"};

QString deUtf8(const char* texto) {
    return QString::fromUtf8(texto);
}

// The colour of the character at a position of a text field.
QColor corEm(QTextEdit* campo, int posicao) {
    QTextCursor cursor(campo->document());
    cursor.setPosition(posicao + 1);
    return cursor.charFormat().foreground().color();
}

// What a program writes to its output.
QString saidaDe(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    processo.waitForFinished();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The height in points the PDF's first word holding `palavra` takes on the page: its
// font's size and a little more.
double alturaNoPdf(const QString& pdf, const QString& palavra) {
    static const QRegularExpression palavraDoPdf(
        QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\" [^>]*yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QString caixas =
        saidaDe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QRegularExpressionMatch& m : palavraDoPdf.globalMatch(caixas))
        if (m.captured(3).contains(palavra))
            return m.captured(2).toDouble() - m.captured(1).toDouble();
    return 0;
}

// The PDF's first page as a picture.
QImage paginaDoPdf(const QString& pdf) {
    const QString base = pdf + QStringLiteral(".pagina");
    saidaDe(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// Answers the next file chooser with a key, as a reader would: Enter takes the name it
// offers, Esc cancels.
void responderAoEscolhedor(Qt::Key tecla) {
    quandoAbrirModal([tecla](QWidget*) { QTest::keyClick(QApplication::focusWidget(), tecla); });
}

} // namespace

class PainelBuscaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDoProgramaTemporaria> pasta;
    std::unique_ptr<TDialog001> dialogo;
    std::unique_ptr<Tfr_aberta> aberta;
    std::unique_ptr<Tcaixa_1> caixa;
    std::vector<std::string> mensagens;
    std::vector<std::string> sons;
    std::vector<plataforma::TrabalhoDeImpressao> impressoes;

    PainelBusca& busca() { return *aberta->gb_busca; }
    void procurar(const char* termo) {
        busca().ed_busca->setText(QString::fromLatin1(termo));
        QTest::keyClick(busca().ed_busca, Qt::Key_Return);
    }
    // The box shown with the hit of the search's given row.
    void mostrarCaixa(const char* termo, int linha) {
        busca().cb_exata->click();
        procurar(termo);
        busca().selecionarLinha(linha);
        busca().abrirOcorrencia();
        caixa->abrirOcorrencia(*aberta);
        caixa->show();
        QVERIFY(QTest::qWaitForWindowExposed(caixa.get()));
    }
    // What the desktop's timer does with a request the box left.
    void atenderCaixa() {
        const auto pedido = static_cast<protocolo::PedidoDaCaixa>(caixa->pedido);
        caixa->pedido = 0;
        caixa->atenderPedido(pedido, *aberta);
    }
    QString pastaDeImpressoes() const {
        return plataforma::caminhoParaQString(pasta->caminho()) + deUtf8("/Impressões");
    }

private Q_SLOTS:
    void init() {
        mensagens.clear();
        sons.clear();
        impressoes.clear();
        pasta = std::make_unique<PastaDoProgramaTemporaria>();
        traducaoFicticia::escrever(pasta->caminho());
        for (const char* arquivo : arquivosDeLingua)
            pasta->escrever(
                std::string("dados/linguagens/Teste/") + arquivo,
                Funclib::lerArquivo(std::string(KORIM_PASTA_LINGUAGENS) + "/Portugues/" + arquivo)
                    .value_or(""));
        plataforma::substituirSom([this](const std::string& s) { sons.push_back(s); });
        plataforma::substituirImpressao([this](const plataforma::TrabalhoDeImpressao& t) {
            impressoes.push_back(t);
            return plataforma::ResultadoDaImpressao{};
        });
        dialogo = std::make_unique<TDialog001>();
        dialogo->definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            mensagens.push_back(t);
            return false;
        });
        aberta = std::make_unique<Tfr_aberta>();
        QVERIFY(aberta->traducaoCarregada());
        caixa = std::make_unique<Tcaixa_1>();
        const TLinguagemInterface lingua;
        aplicadores::aplicarFerramentaBusca(lingua, busca());
        aplicadores::aplicarFerramentaImpressao(lingua, *aberta->gb_impressao);
        aplicadores::aplicarFerramentaBiblia2html(lingua, *aberta->gb_exportar2html);
        aplicadores::aplicarCaixa1(lingua, *caixa);
    }
    void cleanup() {
        caixa.reset();
        aberta.reset();
        dialogo.reset();
        pasta.reset();
        plataforma::substituirSom({});
        plataforma::substituirImpressao({});
        plataforma::substituirEscolherArquivoParaGravar({});
        plataforma::substituirEscolherFonteQt({});
    }

    void controlsHaveTheirNamesClassesAndAccessibleNames_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("acessivel");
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
    void controlsHaveTheirNamesClassesAndAccessibleNames() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, acessivel);
        QWidget* dono = aberta.get();
        if (nome.startsWith(QStringLiteral("caixa:"))) {
            dono = caixa.get();
            nome.remove(0, 6);
        }
        auto* controle = dono->findChild<QWidget*>(nome);
        QVERIFY2(controle, qPrintable(nome));
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        QCOMPARE(controle->accessibleName(), acessivel);
    }

    void initialStatesAndExclusiveOptions() {
        PainelBusca& b = busca();
        QVERIFY(b.cb_busca_flex->isChecked());
        QVERIFY(!b.cb_exata->isChecked());
        QVERIFY(b.cb_palavra_inteira->isHidden());
        QVERIFY(b.cb_busca_intervalo_de->isHidden());
        b.cb_exata->click();
        QVERIFY(!b.cb_busca_flex->isChecked());
        QVERIFY(!b.rd_busca_flex->isEnabled());
        QVERIFY(!b.cb_palavra_inteira->isHidden());
        QVERIFY(b.cb_diferenciar_maiusculas_de_minusculas->isChecked());
        b.cb_exata->click();
        QVERIFY(b.cb_busca_flex->isChecked());
        b.cb_busca_flex->click();
        QVERIFY(b.cb_exata->isChecked());
        b.radio_busca_int->click();
        QVERIFY(!b.cb_busca_intervalo_de->isHidden());
    }

    void aBlankTermShowsTheEmptyTextAndDoesNotSearch() {
        procurar("     ");
        QCOMPARE(busca().label_referencias_encontradas->text(),
                 deUtf8("Digite uma palavra ou frase para procurar."));
        QVERIFY(sons.empty());
        QVERIFY(!busca().modelo->temOcorrencias());
        QCOMPARE(busca().bt_procurar->toolTip(),
                 deUtf8("Digite uma palavra ou frase para procurar."));
    }

    void aSearchFillsTheGridAndTheResultLine() {
        PainelBusca& b = busca();
        b.cb_exata->click();
        procurar("Livro 1 cap");
        QCOMPARE(b.tipo_busca, std::uint8_t{1});
        const QAbstractItemModel* m = b.lista_de_referencias_encontradas->model();
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Genesis 1:1"));
        QCOMPARE(m->index(0, 1).data().toString(),
                 plataforma::paraQString(traducaoFicticia::texto(0, 0, 0)));
        QCOMPARE(b.label_referencias_encontradas->text(),
                 QString::number(m->rowCount()) + deUtf8(" versículo(s) encontrado(s)."));
        QCOMPARE(sons, std::vector<std::string>{"dados/snd/bip2.wav"});
        QVERIFY(!b.bt_imprimir_lista_de_ocorrencias->isHidden());
        QCOMPARE(b.bt_procurar->toolTip(),
                 deUtf8("Clique para procurar \"Livro 1 cap\" Na Bíblia toda."));
    }

    // Every reference of the grid is whole in its column, the longest book names included.
    void theReferenceColumnHoldsEveryReferenceWhole() {
        procurar("Livro");
        const QTableView* grade = busca().lista_de_referencias_encontradas;
        const QAbstractItemModel* m = grade->model();
        QVERIFY(m->rowCount() > 30000);
        const QFontMetrics medida = grade->fontMetrics();
        int maior = 0;
        for (int linha = 0; linha < m->rowCount(); ++linha)
            maior = std::max(maior, medida.horizontalAdvance(m->index(linha, 0).data().toString()));
        QVERIFY2(maior < grade->columnWidth(0),
                 qPrintable(QStringLiteral("%1 >= %2").arg(maior).arg(grade->columnWidth(0))));
    }

    void aSearchWithoutHitsKeepsOneEmptyRowAndDoubleClickDoesNothing() {
        procurar("zzzqqq");
        PainelBusca& b = busca();
        QCOMPARE(b.label_referencias_encontradas->text(), deUtf8("Nenhum versículo encontrado."));
        QCOMPARE(sons, std::vector<std::string>{"dados/snd/bip1.wav"});
        QCOMPARE(b.lista_de_referencias_encontradas->model()->rowCount(), 1);
        QVERIFY(b.bt_imprimir_lista_de_ocorrencias->isHidden());
        b.abrirOcorrencia();
        QCOMPARE(aberta->pedido_ao_desktop[0], protocolo::PedidoAoDesktop::nenhum);
    }

    void theBookRangeSwapsAndLimitsTheSearch() {
        PainelBusca& b = busca();
        b.radio_busca_int->click();
        b.cb_busca_intervalo_de->setCurrentIndex(1);
        b.cb_busca_intervalo_ate->setCurrentIndex(0);
        b.cb_busca_intervalo_ateChange();
        QCOMPARE(b.cb_busca_intervalo_de->currentIndex(), 0);
        QCOMPARE(b.cb_busca_intervalo_ate->currentIndex(), 1);
        b.cb_busca_intervalo_de->setCurrentIndex(3);
        b.cb_busca_intervalo_deChange();
        QCOMPARE(b.cb_busca_intervalo_ate->currentIndex(), 3);
        procurar("Livro");
        QCOMPARE(b.resultado.quantidade(), aberta->biblia().qtdVersiculosDoLivro(3));
    }

    void searchWhileTypingSearchesOnceAfterTheFirstKey() {
        PainelBusca& b = busca();
        b.cb_imediata->click();
        for (const char tecla : {'L', 'i', 'v', 'r', 'o'})
            QTest::keyClick(b.ed_busca, tecla);
        QVERIFY(b.timer_busca_imediata->isActive());
        QVERIFY(sons.empty());
        QTRY_COMPARE(sons.size(), std::size_t{1});
        QVERIFY(!b.timer_busca_imediata->isActive());
        QCOMPARE(b.termo_busca, std::string("Livro"));
    }

    void theVerseBoxMarksStepsAndStopsAtTheLastHit() {
        PainelBusca& b = busca();
        b.cb_exata->click();
        procurar("Livro 66 cap");
        const int n = b.resultado.quantidade();
        QVERIFY(n > 1);
        b.selecionarLinha(n - 1);
        b.abrirOcorrencia();
        QCOMPARE(aberta->pedido_ao_desktop[0],
                 protocolo::PedidoAoDesktop::mostrarCaixaDeVersiculos);
        caixa->abrirOcorrencia(*aberta);
        const QString texto = caixa->re_versiculo->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("\"Livro 66 cap")));
        QVERIFY(texto.endsWith(QStringLiteral("(Revelation 22 : 21)")));
        QCOMPARE(corEm(caixa->re_versiculo, 1), QColor(0, 128, 0));
        QCOMPARE(corEm(caixa->re_versiculo, 14), caixa->re_versiculo->palette().text().color());
        caixa->atenderPedido(protocolo::PedidoDaCaixa::proximaOcorrencia, *aberta);
        QCOMPARE(b.linhaSelecionada(), n - 1);
        QVERIFY(caixa->re_versiculo->toPlainText().endsWith(QStringLiteral("(Revelation 22:21)")));
        QCOMPARE(caixa->windowTitle(), QStringLiteral("Revelation 22 : 21"));
        caixa->atenderPedido(protocolo::PedidoDaCaixa::ocorrenciaAnterior, *aberta);
        QCOMPARE(b.linhaSelecionada(), n - 2);
    }

    void aOneLetterWordIsNotMarked() {
        caixa->re_versiculo->setPlainText(QStringLiteral("a casa"));
        caixa->marcar_ocorrencias("a");
        QVERIFY(corEm(caixa->re_versiculo, 0) != QColor(0, 128, 0));
        caixa->marcar_ocorrencias("ca");
        QCOMPARE(corEm(caixa->re_versiculo, 2), QColor(0, 128, 0));
    }

    void theResultsPrintHasReferenceAndTextLines() {
        busca().cb_exata->click();
        procurar("Livro 31 cap");
        busca().bt_imprimir_lista_de_ocorrencias->click();
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, deUtf8("Lista de Ocorrências"));
        QVERIFY(!impressoes[0].comDialogo);
        const QStringList linhas = impressoes[0].texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 21);
        QCOMPARE(linhas[0], QStringLiteral("Obadiah 1:1 : ") +
                                plataforma::paraQString(traducaoFicticia::texto(30, 0, 0)));
    }

    void printingPartOfAChapterPrintsItsHeadingAfterTheDialog() {
        PainelImpressao& p = *aberta->gb_impressao;
        p.radio_imprimir_trecho_de_um_capitulo->click();
        p.cb_capitulo_imprimir_trecho_de_um_capitulo->setCurrentIndex(2);
        p.cb_capitulo_imprimir_trecho_de_um_capituloChange();
        p.cb_vers_de_imprimir_trecho_de_um_capitulo->setCurrentIndex(4);
        p.cb_vers_ate_imprimir_trecho_de_um_capitulo->setCurrentIndex(8);
        p.bt_imprimir_especial->click();
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, QStringLiteral("Genesis"));
        QVERIFY(impressoes[0].comDialogo);
        QVERIFY(impressoes[0].texto.startsWith(QStringLiteral("Genesis 3 : 5 - 9\n\n")));
    }

    // Each time the index page is shown, the print passage starts again at chapter 1
    // verse 1 at both ends, and a book is chosen in the print and export lists.
    void theIndexPageStartsThePrintPassageAgain() {
        PainelImpressao& p = *aberta->gb_impressao;
        PainelExportacao& e = *aberta->gb_exportar2html;
        for (QComboBox* livros : {p.cb_livro_a_imprimir, e.cb_livro_a_exportar_para_html})
            livros->setCurrentIndex(-1);
        aberta->livro_atual = -1;
        aberta->pagina_atual = EstadoPagina::paginaDoIndice - 1;
        aberta->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QCOMPARE(aberta->pagina_atual, EstadoPagina::paginaDoIndice);
        QCOMPARE(p.cb_livro_a_imprimir->currentIndex(), 0);
        QCOMPARE(e.cb_livro_a_exportar_para_html->currentIndex(), 0);
        QCOMPARE(e.cb_cap_de_blb2html->count(), aberta->biblia().qtdCapitulos(0));

        p.radio_trecho->click();
        p.cb_cap_de->setCurrentIndex(4);
        p.listas->capituloDeAlterado();
        p.cb_vers_de->setCurrentIndex(6);
        p.cb_cap_ate->setCurrentIndex(9);
        p.listas->capituloAteAlterado();
        p.cb_vers_ate->setCurrentIndex(3);
        aberta->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        aberta->virar_pagina(ModoVirada::paginaAnterior, protocolo::Som::silencio, "");
        QCOMPARE(aberta->pagina_atual, EstadoPagina::paginaDoIndice);
        for (const QComboBox* lista : {p.cb_cap_de, p.cb_vers_de, p.cb_cap_ate, p.cb_vers_ate})
            QCOMPARE(lista->currentIndex(), 0);
        QCOMPARE(p.cb_vers_de->count(), aberta->biblia().qtdVersiculos(0, 0));
        QCOMPARE(p.cb_vers_ate->count(), aberta->biblia().qtdVersiculos(0, 0));
    }

    void aToChapterBeforeTheFromChapterMovesTheStart() {
        PainelImpressao& p = *aberta->gb_impressao;
        p.radio_trecho->click();
        p.cb_cap_de->setCurrentIndex(4);
        p.listas->capituloDeAlterado();
        p.cb_vers_de->setCurrentIndex(6);
        p.cb_cap_ate->setCurrentIndex(1);
        p.listas->capituloAteAlterado();
        QCOMPARE(p.cb_cap_de->currentIndex(), 1);
        QCOMPARE(p.cb_vers_de->currentIndex(), p.cb_vers_ate->currentIndex());
        QCOMPARE(p.cb_vers_de->count(), aberta->biblia().qtdVersiculos(0, 1));
    }

    void printingAColumnReplacesTheClipboardAndUsesTheTextFont() {
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        aberta->col1->setPlainText(QStringLiteral("coluna da esquerda"));
        aberta->bt_print_left->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("coluna da esquerda"));
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, QStringLiteral("KORIM V6.7"));
        QVERIFY(impressoes[0].fonte.has_value());
        QVERIFY(!impressoes[0].comDialogo);
    }

    // The column menus' print items (Ctrl+P in the focused column) print that column as
    // the print buttons do: clipboard replaced, text font, "KORIM V6.7", no dialog.
    void theColumnMenusPrintTheirColumn_data() {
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
        auto* acao = aberta->findChild<QAction*>(item);
        QVERIFY(acao);
        QCOMPARE(acao->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QTextEdit* coluna = esquerda ? aberta->col1 : aberta->col2;
        aberta->col1->setPlainText(QStringLiteral("coluna da esquerda"));
        aberta->col2->setPlainText(QStringLiteral("coluna da direita"));
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        if (pelaTecla) {
            aberta->show();
            coluna->show();
            aberta->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(aberta.get()));
            coluna->setFocus();
            QTest::keyClick(coluna, Qt::Key_P, Qt::ControlModifier);
        } else {
            acao->trigger();
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), coluna->toPlainText());
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, QStringLiteral("KORIM V6.7"));
        QCOMPARE(impressoes[0].texto, coluna->toPlainText());
        QCOMPARE(impressoes[0].fonte, plataforma::paraQFont(aberta->fonte_texto));
        QVERIFY(!impressoes[0].comDialogo);
    }

    // The verse box prints the verse as shown: its document keeps the marked occurrences.
    void theVerseBoxPrintsTheMarkedOccurrences() {
        PainelBusca& b = busca();
        b.cb_exata->click();
        procurar("Livro 66 cap");
        b.selecionarLinha(0);
        b.abrirOcorrencia();
        caixa->abrirOcorrencia(*aberta);
        const QString texto = caixa->re_versiculo->toPlainText();
        const int ocorrencia = texto.indexOf(QStringLiteral("Livro 66 cap"));
        QVERIFY(ocorrencia > 0);
        QColor corImpressa, corForaDaMarca;
        plataforma::substituirImpressao([&](const plataforma::TrabalhoDeImpressao& t) {
            impressoes.push_back(t);
            if (t.documento) {
                QTextCursor c(const_cast<QTextDocument*>(t.documento));
                c.setPosition(ocorrencia + 1);
                corImpressa = c.charFormat().foreground().color();
                c.setPosition(1);
                corForaDaMarca = c.charFormat().foreground().color();
            }
            return plataforma::ResultadoDaImpressao{};
        });
        caixa->bt_print->click();
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].titulo, caixa->windowTitle());
        QVERIFY(!impressoes[0].comDialogo);
        QCOMPARE(impressoes[0].documento, caixa->re_versiculo->document());
        QCOMPARE(corImpressa, QColor(0, 128, 0));
        QVERIFY(corForaDaMarca != QColor(0, 128, 0));
    }

    // The box prints at the size it shows, in its own pixel-sized font or in one chosen.
    void theVerseBoxPrintsAtTheSizeItShows_data() {
        QTest::addColumn<bool>("escolherFonte");
        QTest::newRow("the box's font") << false;
        QTest::newRow("a chosen font") << true;
    }
    void theVerseBoxPrintsAtTheSizeItShows() {
        QFETCH(bool, escolherFonte);
        plataforma::substituirImpressao({});
        const QString arquivo = pastaDeImpressoes() + QStringLiteral("/caixa.pdf");
        QDir().mkpath(pastaDeImpressoes());
        plataforma::substituirEscolherArquivoParaGravar([&](const QString&) { return arquivo; });
        plataforma::substituirEscolherFonteQt(
            [](const QFont&) { return QFont(QStringLiteral("Liberation Serif"), 24); });
        mostrarCaixa("Livro 66 cap", 0);
        if (escolherFonte) {
            QTest::mouseClick(caixa->bt_fonte, Qt::LeftButton);
            atenderCaixa();
        }
        QTest::mouseClick(caixa->bt_print, Qt::LeftButton);
        QCOMPARE(mensagens.size(), std::size_t{1});
        QVERIFY(mensagens[0].find(plataforma::deQString(arquivo)) != std::string::npos);
        const double tamanho = QFontInfo(caixa->re_versiculo->font()).pointSizeF();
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
        const QFont escolhida(QStringLiteral("Liberation Mono"), 23);
        plataforma::substituirEscolherFonteQt([&](const QFont&) { return escolhida; });
        mostrarCaixa("Livro 66 cap", 1);
        QTest::mouseClick(caixa->bt_fonte, Qt::LeftButton);
        atenderCaixa();
        const QString antes = caixa->re_versiculo->toPlainText();
        QTest::mouseClick(proximo ? caixa->bt_prox_versiculo : caixa->bt_vers_anterior,
                          Qt::LeftButton);
        atenderCaixa();
        QVERIFY(caixa->re_versiculo->toPlainText() != antes);
        QCOMPARE(caixa->re_versiculo->font(), escolhida);
        QTextCursor fim(caixa->re_versiculo->document());
        fim.movePosition(QTextCursor::End);
        QCOMPARE(fim.charFormat().font().family(), escolhida.family());
        QCOMPARE(fim.charFormat().font().pointSize(), escolhida.pointSize());
    }

    // A page column prints in the text colour the book gives its text.
    void aColumnPrintsInTheTextColour_data() {
        QTest::addColumn<bool>("esquerda");
        QTest::newRow("left") << true;
        QTest::newRow("right") << false;
    }
    void aColumnPrintsInTheTextColour() {
        QFETCH(bool, esquerda);
        const QColor cor(0, 90, 160);
        aberta->fonte_texto.cor = plataforma::deQColor(cor);
        aberta->show();
        QVERIFY(QTest::qWaitForWindowExposed(aberta.get()));
        QTest::mouseClick(esquerda ? aberta->bt_print_left : aberta->bt_print_right,
                          Qt::LeftButton);
        QCOMPARE(impressoes.size(), std::size_t{1});
        QCOMPARE(impressoes[0].cor, std::optional<QColor>(cor));
    }

    // Over a grid with hits the verse under the pointer becomes the selected row and the
    // grid's tooltip, shown after 30 ms for 10 s; leaving the grid gives 500 ms and 2.5 s.
    void theGridTooltipFollowsThePointerQuicklyUntilThePointerLeaves() {
        PainelBusca& b = busca();
        QTableView* grade = b.lista_de_referencias_encontradas;
        const auto mover = [grade](int linha) {
            const QPoint ponto(20, grade->rowViewportPosition(linha) + 2);
            QMouseEvent movimento(QEvent::MouseMove, ponto, grade->viewport()->mapToGlobal(ponto),
                                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grade->viewport(), &movimento);
        };
        const plataforma::TempoDasDicas comum{500, 2500}, rapido{30, 10000};
        plataforma::mudarTempoDasDicas(comum);
        procurar("nenhumapalavraassim");
        mover(0);
        QCOMPARE(plataforma::tempoDasDicas(), comum);
        QVERIFY(grade->toolTip().isEmpty());

        b.cb_exata->click();
        procurar("Livro 66 cap");
        QVERIFY(b.resultado.quantidade() > 2);
        QCOMPARE(b.linhaSelecionada(), 0);
        mover(0);
        QCOMPARE(plataforma::tempoDasDicas(), rapido);
        QCOMPARE(b.linhaSelecionada(), 0);
        QVERIFY(grade->toolTip().isEmpty());
        mover(2);
        QCOMPARE(b.linhaSelecionada(), 2);
        QCOMPARE(grade->toolTip(), plataforma::paraQString(b.modelo->texto(2)));
        mover(1);
        QCOMPARE(b.linhaSelecionada(), 1);
        QCOMPARE(grade->toolTip(), plataforma::paraQString(b.modelo->texto(1)));

        QEvent saida(QEvent::Leave);
        QCoreApplication::sendEvent(grade, &saida);
        QCOMPARE(plataforma::tempoDasDicas(), comum);
    }

    void exportWritesThePageAndCancelWritesNothing() {
        PainelExportacao& e = *aberta->gb_exportar2html;
        const std::string arquivo = pasta->caminho() + "/obadias.html";
        e.cb_livro_a_exportar_para_html->setCurrentIndex(30);
        plataforma::substituirEscolherArquivoParaGravar([](const QString&) { return QString(); });
        e.bt_exportar_para_html->click();
        QVERIFY(!Funclib::arquivoExiste(arquivo));
        QVERIFY(mensagens.empty());
        plataforma::substituirEscolherArquivoParaGravar(
            [&](const QString&) { return plataforma::caminhoParaQString(arquivo); });
        e.bt_exportar_para_html->click();
        const std::string pagina = Funclib::lerArquivo(arquivo).value_or("");
        QVERIFY(pagina.starts_with("<html>\n"));
        QVERIFY(pagina.ends_with("</html>\r\n"));
        QVERIFY(pagina.find("bgcolor=#AFD7E0><center><h1>Obadiah</h1>") != std::string::npos);
        QVERIFY(pagina.find("<font face=\"Arial\" size=\"3\">\n\n") != std::string::npos);
        QCOMPARE(mensagens, std::vector<std::string>{texto1252::deUtf8("Exportação Concluída!")});
    }

    void anExportThatCannotBeWrittenIsReportedAndLeavesNoFile() {
        pasta->escrever("arquivo_comum", "x");
        const std::string arquivo = pasta->caminho() + "/arquivo_comum/pagina.html";
        plataforma::substituirEscolherArquivoParaGravar(
            [&](const QString&) { return plataforma::caminhoParaQString(arquivo); });
        aberta->gb_exportar2html->bt_exportar_para_html->click();
        QVERIFY(!Funclib::arquivoExiste(arquivo));
        QCOMPARE(mensagens.size(), std::size_t{1});
        QVERIFY(mensagens[0].find(arquivo) != std::string::npos);
    }

    void withoutAPrinterTheJobBecomesAPdfNamedAfterItsTitle() {
        plataforma::substituirImpressao({});
        responderAoEscolhedor(Qt::Key_Return);
        const auto r = plataforma::imprimir(
            {deUtf8("Gênesis 1"), deUtf8("No princípio criou Deus"), std::nullopt, true});
        QCOMPARE(r.como, plataforma::ResultadoDaImpressao::Como::pdf);
        QCOMPARE(r.arquivo, plataforma::caminhoParaQString(pasta->caminho()) +
                                deUtf8("/Impressões/Gênesis 1.pdf"));
        QVERIFY(saidaDe(QStringLiteral("pdftotext"), {r.arquivo, QStringLiteral("-")})
                    .contains(deUtf8("No princípio criou Deus")));
        QVERIFY(saidaDe(QStringLiteral("pdfinfo"), {r.arquivo}).contains(deUtf8("Gênesis 1")));
    }

    // The chooser offers a new name beside the earlier prints of the title, which stay as
    // they were; Esc writes nothing.
    void withoutAPrinterTheReaderWritesANewPdfOrCancels_data() {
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
        plataforma::substituirImpressao({});
        for (const QString& anterior : anteriores)
            pasta->escrever(plataforma::caminhoDeQString(deUtf8("Impressões/") + anterior),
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
        QCOMPARE(impressoes.entryList(QDir::Files | QDir::Hidden).size(),
                 anteriores.size() + (novo.isEmpty() ? 0 : 1));
    }

    // The reader chose to replace an earlier PDF: a write that fails part-way leaves it whole
    // and leaves no other file behind.
    void aPdfThatCannotBeWrittenLeavesTheFileItWouldReplace() {
        plataforma::substituirImpressao({});
        pasta->escrever(plataforma::caminhoDeQString(deUtf8("Impressões/Gênesis.pdf")), "antigo");
        const QDir impressoes(pastaDeImpressoes());
        const QString anterior = impressoes.filePath(deUtf8("Gênesis.pdf"));
        plataforma::substituirEscolherArquivoParaGravar([&](const QString&) { return anterior; });
        plataforma::ResultadoDaImpressao r;
        {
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
        plataforma::substituirImpressao({});
        const QString arquivo = pastaDeImpressoes() + QStringLiteral("/cor.pdf");
        QDir().mkpath(pastaDeImpressoes());
        plataforma::substituirEscolherArquivoParaGravar([&](const QString&) { return arquivo; });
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
                vermelhos += c.red() > 190 && c.red() < 210 && c.green() < 15 && c.blue() < 15;
                escuros += c.red() < 100;
            }
        QVERIFY(vermelhos > 20);
        QCOMPARE(escuros, 0);
    }
};

KORIM_TESTE_QT_MAIN(PainelBuscaTest)
#include "painel_busca_test.moc"

#include "engine/backup.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/marcas_de_texto.h"
#include "engine/protocolo.h"
#include "platform/cores_e_fontes.h"
#include "platform/shell.h"
#include "platform/som.h"
#include "reading/aplicadores_do_livro.h"
#include "reading/kit_marca_textos.h"
#include "reading/pag_aberta.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string arquivoDasMarcas = "bbl/Teste/KJV/sublinhados.bbl";

// Offset of the verse text (after the number and its two spaces) of a column's first verse.
int inicioDoPrimeiroVersiculo(Tfr_aberta& aberta, int coluna) {
    return aberta.pagina().pagina.coluna[static_cast<std::size_t>(coluna)].inicioVersiculo[0] + 3;
}

} // namespace

class KitMarcaTextosTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDoProgramaTemporaria> pasta;
    std::unique_ptr<TDialog001> dialogo;
    std::unique_ptr<Tfr_aberta> aberta;
    std::vector<std::string> mensagens;
    std::vector<std::string> abertos;
    bool respostaSim = true;

    TKitMarcaTextos& kit() { return *aberta->kit_marca_textos; }

    std::unique_ptr<Tfr_aberta> abrirLivro() {
        auto livro = std::make_unique<Tfr_aberta>();
        livro->resize(703, 532);
        aplicadores::aplicarKitMarcaTextos(TLinguagemInterface(), *livro);
        livro->col1->show();
        livro->col2->show();
        return livro;
    }
    void irPara(int livro, int pagina) {
        aberta->livro_atual = livro;
        aberta->pagina_atual = pagina;
        aberta->virar_pagina(ModoVirada::mostrar, protocolo::Som::silencio, "");
    }
    // Selects a range of a column given in column offsets, as the keyboard would.
    void selecionar(QTextEdit* coluna, int inicio, int tamanho) {
        const MapaDePosicoes& mapa = aberta->mapaDaColuna(coluna == aberta->col1 ? 0 : 1);
        QTextCursor c(coluna->document());
        c.setPosition(mapa.paraDocumento(inicio));
        c.setPosition(mapa.paraDocumento(inicio + tamanho), QTextCursor::KeepAnchor);
        coluna->setTextCursor(c);
    }
    static QColor corEm(const Tfr_aberta& livro, QTextEdit* coluna, int deslocamento) {
        const MapaDePosicoes& mapa = livro.mapaDaColuna(coluna == livro.col1 ? 0 : 1);
        QTextCursor c(coluna->document());
        c.setPosition(mapa.paraDocumento(deslocamento) + 1);
        return c.charFormat().foreground().color();
    }
    QColor corDoTexto() const { return plataforma::paraQColor(aberta->fonte_texto.cor); }
    Funclib::ListaDeLinhas linhasDoArquivo() const {
        return Funclib::carregarLinhas(pasta->dados(arquivoDasMarcas))
            .value_or(Funclib::ListaDeLinhas{"(missing)"});
    }

private Q_SLOTS:
    void init() {
        mensagens.clear();
        abertos.clear();
        respostaSim = true;
        pasta = std::make_unique<PastaDoProgramaTemporaria>();
        traducaoFicticia::escrever(pasta->caminho());
        pasta->escrever("dados/cfg/limite_historico_versiculos.var", "5\r\n");
        pasta->escrever("dados/linguagens/Teste/linguagem_kit_marca_textos.bbl",
                        "Eraser\r\nRed\r\nGreen\r\nBlue\r\nPointer\r\nDel left\r\n"
                        "Del right\r\nDelete all pen marks of the page\r\n");
        plataforma::substituirSom([](const std::string&) {});
        plataforma::substituirExecutar([this](const std::string& e) { abertos.push_back(e); });
        dialogo = std::make_unique<TDialog001>();
        dialogo->definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            mensagens.push_back(t);
            return respostaSim;
        });
        aberta = abrirLivro();
        QVERIFY(aberta->traducaoCarregada());
    }
    void cleanup() {
        aberta.reset();
        dialogo.reset();
        pasta.reset();
        plataforma::substituirSom({});
        plataforma::substituirExecutar({});
    }

    void controlsHaveTheirNamesClassesAndAccessibleNames_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        const char* const botoes[] = {"lapis_vermelho", "lapis_verde", "lapis_azul",
                                      "borracha",       "ponteiro",    "bt_clique_pesquisa_online"};
        for (const char* nome : botoes)
            QTest::newRow(nome) << QString::fromLatin1(nome) << QStringLiteral("QToolButton");
        for (const char* nome : {"bt_del_marcas_esq", "bt_del_marcas_dir"})
            QTest::newRow(nome) << QString::fromLatin1(nome) << QStringLiteral("QPushButton");
        QTest::newRow("kit_marca_textos")
            << QStringLiteral("kit_marca_textos") << QStringLiteral("TKitMarcaTextos");
    }
    void controlsHaveTheirNamesClassesAndAccessibleNames() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        auto* controle = aberta->findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        if (classe != QStringLiteral("TKitMarcaTextos")) {
            QVERIFY(!controle->accessibleName().isEmpty());
            QCOMPARE(controle->accessibleName(), controle->toolTip());
        }
    }

    void redPenMarksTwelveCharactersAtOnceAndAfterARestart() {
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(*aberta, 0);
        kit().lapis_vermelho->click();
        QCOMPARE(kit().modo_cursor, marcasDeTexto::modoCursor::caneta);
        selecionar(aberta->col1, inicio, 12);
        QCOMPARE(linhasDoArquivo(),
                 (Funclib::ListaDeLinhas{"0e", std::to_string(inicio), "12", "r"}));
        QVERIFY(!aberta->col1->textCursor().hasSelection());
        for (int i : {0, 11})
            QCOMPARE(corEm(*aberta, aberta->col1, inicio + i), QColor(255, 0, 0));
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 12), corDoTexto());

        aberta.reset();
        aberta = abrirLivro();
        irPara(0, 0);
        for (int i : {0, 11})
            QCOMPARE(corEm(*aberta, aberta->col1, inicio + i), QColor(255, 0, 0));
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 12), corDoTexto());
    }

    void eraserOverPartOfARedMarkKeepsTheRedRecord() {
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(*aberta, 0);
        kit().lapis_vermelho->click();
        selecionar(aberta->col1, inicio, 12);
        kit().borracha->click();
        selecionar(aberta->col1, inicio + 4, 3);
        QCOMPARE(linhasDoArquivo(),
                 (Funclib::ListaDeLinhas{"0e", std::to_string(inicio), "12", "r", "0e",
                                         std::to_string(inicio + 4), "3", "e"}));
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 3), QColor(255, 0, 0));
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 5), corDoTexto());
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 7), QColor(255, 0, 0));
        irPara(0, 0); // painted again in file order: the later record wins
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 5), corDoTexto());
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 7), QColor(255, 0, 0));
    }

    void nothingSelectedOrThePointerWritesNothing() {
        irPara(0, 0);
        kit().lapis_azul->click();
        selecionar(aberta->col1, 40, 0);
        kit().ponteiro->click();
        selecionar(aberta->col1, 40, 5);
        QCOMPARE(linhasDoArquivo(), Funclib::ListaDeLinhas{});
        QVERIFY(kit().marcas.empty());
    }

    // Ctrl+T in a column (its menu's select-all-and-copy item) copies the whole column;
    // with a pen in hand the selection is not a stroke: the item takes the pointer first.
    void ctrlTCopiesTheWholeColumnAndMarksNothing() {
        aberta->show();
        aberta->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(aberta.get()));
        irPara(0, 0);
        const std::pair<QTextEdit*, QAction*> colunas[] = {
            {aberta->col1, aberta->it_popup_col1__selecionar_tudo_e_copiar},
            {aberta->col2, aberta->it_popup_col2__selecionar_tudo_e_copiar}};
        for (auto [coluna, item] : colunas) {
            QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
            kit().lapis_vermelho->click();
            QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
            coluna->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(coluna));
            QTest::keyClick(coluna, Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), coluna->toPlainText());
            QCOMPARE(kit().modo_cursor, marcasDeTexto::modoCursor::ponteiro);
        }
        QVERIFY(kit().marcas.empty());
        QCOMPARE(linhasDoArquivo(), Funclib::ListaDeLinhas{});
    }

    void aDragIsRecordedOnceWhenTheButtonIsReleased() {
        irPara(0, 0);
        kit().lapis_verde->click();
        QWidget* vista = aberta->col2->viewport();
        QTest::mousePress(vista, Qt::LeftButton, {}, QPoint(5, 40));
        for (int x : {40, 80, 120})
            QTest::mouseMove(vista, QPoint(x, 40));
        selecionar(aberta->col2, 60, 9); // what the drag selected
        QCOMPARE(linhasDoArquivo(), Funclib::ListaDeLinhas{});
        QTest::mouseRelease(vista, Qt::LeftButton, {}, QPoint(120, 40));
        QTRY_COMPARE(linhasDoArquivo().size(), size_t{4});
        QCOMPARE(linhasDoArquivo()[0], std::string("0d"));
        QCOMPARE(linhasDoArquivo()[3], std::string("g"));
    }

    // The delete buttons show their whole captions, and the kit stays clear of the index
    // button beside it.
    void theDeleteButtonsShowTheirWholeCaptions() {
        TKitMarcaTextos& k = kit();
        for (const QPushButton* bt : {k.bt_del_marcas_esq, k.bt_del_marcas_dir})
            QVERIFY2(bt->fontMetrics().horizontalAdvance(bt->text()) < bt->width(),
                     qPrintable(bt->objectName()));
        QVERIFY(k.bt_del_marcas_dir->x() >= k.bt_clique_pesquisa_online->geometry().right());
        QVERIFY(k.geometry().right() < aberta->bt_ir_para_o_indice->x());
    }

    void deleteAsksOnlyWhenTheColumnHasMarks() {
        irPara(0, 7);
        kit().bt_del_marcas_dir->click();
        QVERIFY(mensagens.empty());
        pasta->escrever("dados/" + arquivoDasMarcas,
                        "7d\r\n30\r\n5\r\nb\r\n7e\r\n30\r\n5\r\nr\r\n7d\r\n50\r\n2\r\ng\r\n");
        aberta = abrirLivro();
        irPara(0, 7);
        QCOMPARE(corEm(*aberta, aberta->col2, 31), QColor(0, 0, 255));
        respostaSim = false;
        aberta->kit_marca_textos->bt_del_marcas_dir->click();
        QCOMPARE(mensagens.size(), size_t{1});
        QCOMPARE(linhasDoArquivo().size(), size_t{12});
        respostaSim = true;
        aberta->kit_marca_textos->bt_del_marcas_dir->click();
        QCOMPARE(mensagens.back(), std::string("Delete all pen marks of the page direita?"));
        QCOMPARE(linhasDoArquivo(), (Funclib::ListaDeLinhas{"7e", "30", "5", "r"}));
        QCOMPARE(corEm(*aberta, aberta->col2, 31), corDoTexto());
        QCOMPARE(corEm(*aberta, aberta->col1, 31), QColor(255, 0, 0));
    }

    void keysAreWholeLinesAndTitlePagesSkipTheRightColumn() {
        pasta->escrever("dados/" + arquivoDasMarcas,
                        "5e\r\n30\r\n5\r\nr\r\n5d\r\n30\r\n5\r\ng\r\n");
        aberta = abrirLivro();
        irPara(0, 50);
        QCOMPARE(corEm(*aberta, aberta->col1, 31), corDoTexto());
        irPara(0, 5);
        QCOMPARE(corEm(*aberta, aberta->col1, 31), QColor(255, 0, 0));
        QCOMPARE(corEm(*aberta, aberta->col2, 31), QColor(0, 128, 0));
        aberta->livro_atual = 100;
        aberta->exibir_pagina();
        QCOMPARE(corEm(*aberta, aberta->col1, 31), QColor(255, 0, 0));
        QCOMPARE(corEm(*aberta, aberta->col2, 31), corDoTexto());
    }

    void brokenRecordsAreSkippedAndGoodOnesStillPaint() {
        pasta->escrever("dados/" + arquivoDasMarcas,
                        "2e\r\nxx\r\n5\r\nr\r\n2e\r\n30\r\n5\r\nb\r\n2e\r\n40\r\n");
        aberta = abrirLivro();
        irPara(0, 2);
        QCOMPARE(corEm(*aberta, aberta->col1, 31), QColor(0, 0, 255));
        QCOMPARE(corEm(*aberta, aberta->col1, 41), corDoTexto());
    }

    // A restore of the marks while the book is open: coming back to the book shows the
    // restored marks, and the next stroke adds to them instead of writing the old list back.
    void aRestoreOfTheMarksIsShownAndKeptByTheNextStroke() {
        aberta->show();
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(*aberta, 0);
        kit().lapis_vermelho->click();
        selecionar(aberta->col1, inicio, 12);
        pasta->escrever("copia.bks", "0e\r\n" + std::to_string(inicio + 20) + "\r\n4\r\nb\r\n");
        QCOMPARE(backup::restaurarCopia(pasta->caminho() + "/copia.bks",
                                        pasta->dados(arquivoDasMarcas), backup::Tipo::sublinhados),
                 backup::Resultado::feito);
        QWidget outra;
        outra.show();
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        aberta->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(aberta.get()));
        QCOMPARE(corEm(*aberta, aberta->col1, inicio), corDoTexto());
        QCOMPARE(corEm(*aberta, aberta->col1, inicio + 20), QColor(0, 0, 255));
        kit().lapis_verde->click();
        selecionar(aberta->col1, inicio + 30, 2);
        QCOMPARE(linhasDoArquivo(),
                 (Funclib::ListaDeLinhas{"0e", std::to_string(inicio + 20), "4", "b", "0e",
                                         std::to_string(inicio + 30), "2", "g"}));
    }

    void aFailedSaveIsToldAndKeepsTheStoreAsItWas() {
        pasta->escrever("dados/" + arquivoDasMarcas, "3e\r\n30\r\n5\r\nr\r\n");
        aberta = abrirLivro();
        aberta->kit_marca_textos->loja.substituirGravador(
            [](const Funclib::ListaDeLinhas&, const std::string&) { return false; });
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(*aberta, 0);
        aberta->kit_marca_textos->lapis_vermelho->click();
        selecionar(aberta->col1, inicio, 12);
        QCOMPARE(mensagens.size(), size_t{1});
        QVERIFY(mensagens[0].find("sublinhados.bbl") != std::string::npos);
        QCOMPARE(linhasDoArquivo(), (Funclib::ListaDeLinhas{"3e", "30", "5", "r"}));
        QCOMPARE(aberta->kit_marca_textos->marcas, linhasDoArquivo());
        QCOMPARE(corEm(*aberta, aberta->col1, inicio), corDoTexto());
    }

    void onlineWordSearch() {
        aberta->show(); // the pointer needs laid-out columns
        QVERIFY(QTest::qWaitForWindowExposed(aberta.get()));
        irPara(0, 0);
        kit().bt_clique_pesquisa_online->click();
        QCOMPARE(kit().modo_cursor, marcasDeTexto::modoCursor::pesquisaOnline);
        QVERIFY(kit().bt_lb_pesquisa_hint->isVisible());
        QCOMPARE(kit().bt_lb_pesquisa_hint->text(), QStringLiteral("Busca On-Line!"));
        aberta->col1->setPlainText(QStringLiteral("In the beginning, God"));
        const auto apontar = [this](int posicao) {
            QTextCursor c(aberta->col1->document());
            c.setPosition(posicao);
            const QRect r = aberta->col1->cursorRect(c);
            kit().seguirPonteiro(aberta->col1, QPoint(r.left() + 2, r.center().y()));
        };
        apontar(10);
        QCOMPARE(kit().termo_pesquisa, std::string("beginning"));
        QCOMPARE(kit().bt_lb_pesquisa_hint->text(),
                 QStringLiteral("Pesquisar por \"beginning\" On-Line"));
        QTest::mouseRelease(aberta->col1->viewport(), Qt::LeftButton);
        QCOMPARE(abertos.size(), size_t{1});
        QVERIFY(QString::fromStdString(abertos[0])
                    .endsWith(QStringLiteral("/korim/buscaonline/index.php?query=beginning")));
        apontar(16); // the space after the comma
        QCOMPARE(kit().termo_pesquisa, std::string());
        QCOMPARE(kit().bt_lb_pesquisa_hint->text(),
                 QStringLiteral("Escolha um termo para busca On-Line"));
        kit().bt_clique_pesquisa_online->click();
        QCOMPARE(kit().modo_cursor, marcasDeTexto::modoCursor::ponteiro);
        QVERIFY(kit().bt_lb_pesquisa_hint->isHidden());
    }

    void everyTurnFallsBackToThePointer() {
        irPara(0, 0);
        kit().lapis_verde->click();
        aberta->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QCOMPARE(kit().modo_cursor, marcasDeTexto::modoCursor::ponteiro);
    }
};

KORIM_TESTE_QT_MAIN(KitMarcaTextosTest)
#include "kit_marca_textos_test.moc"

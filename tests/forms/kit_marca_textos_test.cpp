/*
 * Drives the highlighter kit of the open book through its buttons, keyboard and mouse, and checks
 * what it paints in the two text columns and what it writes to the marks file. Each case gets a
 * fresh AmbienteDeFormulario from init. init seeds a history limit and the kit's captions and
 * reopens the book, and cleanup checks that the environment ends as expected. The helpers turn
 * column offsets into document positions through each column's MapaDePosicoes, so selections and
 * colour checks use the same offsets the file records. Each record in the file has four lines: a
 * page key ending in e for the left column or d for the right, the offset, the length and a colour
 * letter.
 */
#include "engine/backup.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/marcas_de_texto.h"
#include "engine/protocolo.h"
#include "platform/cores_e_fontes.h"
#include "reading/kit_marca_textos.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/teste_qt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <optional>
#include <string>
#include <vector>

namespace {

// Relative to the data folder: the helpers read it through pasta.dados, and the tests that seed it
// write it under "dados/".
const std::string arquivoDasMarcas = "bbl/Teste/KJV/sublinhados.bbl";

// Offset of the verse text (after the number and its two spaces) of a column's first verse.
int inicioDoPrimeiroVersiculo(const Tfr_aberta& aberta, int coluna) {
    // Adding 3 skips the verse number, so the result is the offset the stroke tests pass to
    // selecionar and expect as the record's offset line.
    return aberta.pagina().pagina.coluna[static_cast<std::size_t>(coluna)].inicioVersiculo[0] + 3;
}

// The pointer moved over a widget with no button held.
void moverSobre(QWidget* alvo, QPoint ponto) {
    QMouseEvent movimento(QEvent::MouseMove, ponto, alvo->mapToGlobal(ponto), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move at once, so a hint that depends on hovering can be checked on
    // the next line.
    QApplication::sendEvent(alvo, &movimento);
}

// The colour of the character at a column offset.
QColor corEm(const LivroDosPaineis& livro, int coluna, int deslocamento) {
    const MapaDePosicoes& mapa = livro.mapaDaColuna(coluna);
    QTextCursor c(livro.coluna(coluna)->document());
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // is set one past the mapped position to read the character at the offset.
    c.setPosition(mapa.paraDocumento(deslocamento) + 1);
    return c.charFormat().foreground().color();
}

} // namespace

// Each private slot is one Qt Test case; the optional environment is emplaced in init and reset in
// cleanup, so no state passes from one case to the next.
class KitMarcaTextosTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    Tfr_aberta& aberta() { return ambiente->livro(); }
    // The book's view as its panels have it: the maps of its columns.
    const LivroDosPaineis& livro() { return aberta(); }
    // Looked up by object name on every call rather than kept, so it always refers to the kit of
    // the book as it stands after abrirLivro.
    TKitMarcaTextos& kit() { return *ambiente->doLivro<TKitMarcaTextos>("kit_marca_textos"); }
    // A button of the kit, clicked as the reader clicks it.
    void clicar(const char* nome) {
        QTest::mouseClick(ambiente->doLivro<QAbstractButton>(nome), Qt::LeftButton);
    }
    QTextEdit* col1() { return aberta().coluna(0); }
    QTextEdit* col2() { return aberta().coluna(1); }

    // The book as the program makes it at start, with the kit's language and its columns
    // shown as on a page of text.
    void abrirLivro() {
        Tfr_aberta& livro = ambiente->reabrirLivro();
        kit().aplicarLinguagem(TLinguagemInterface());
        livro.coluna(0)->show();
        livro.coluna(1)->show();
    }
    void irPara(int livro, int pagina) { ambiente->irPara(livro, pagina); }
    // Selects a range of a column given in column offsets, as the keyboard would.
    void selecionar(int coluna, int inicio, int tamanho) {
        // Anchors at the mapped start and extends with KeepAnchor to the mapped end. With a pen
        // chosen, setting the control's cursor is enough to make a stroke. For example,
        // selecionar(0, inicio, 12) covers offsets inicio to inicio+11.
        const MapaDePosicoes& mapa = livro().mapaDaColuna(coluna);
        QTextEdit* controle = aberta().coluna(coluna);
        QTextCursor c(controle->document());
        c.setPosition(mapa.paraDocumento(inicio));
        c.setPosition(mapa.paraDocumento(inicio + tamanho), QTextCursor::KeepAnchor);
        controle->setTextCursor(c);
    }
    QColor corEm(int coluna, int deslocamento) { return ::corEm(aberta(), coluna, deslocamento); }
    // The font colour of the text, which an unmarked or erased character shows.
    QColor corDoTexto() { return plataforma::paraQColor(livro().fonteDoTexto().cor); }
    Funclib::ListaDeLinhas linhasDoArquivo() const {
        // A missing file reads as the single line "(missing)", so it never equals the empty list
        // the tests expect of a file with no records.
        return Funclib::carregarLinhas(ambiente->pasta.dados(arquivoDasMarcas))
            .value_or(Funclib::ListaDeLinhas{"(missing)"});
    }

private Q_SLOTS:
    void init() {
        ambiente.emplace();
        // Both files are written before abrirLivro, so the reopened book reads them.
        ambiente->pasta.escrever("dados/cfg/limite_historico_versiculos.var", "5\r\n");
        // Eight captions in the kit's order; the last one is the delete question, which
        // deleteAsksOnlyWhenTheColumnHasMarks sees with the side's name appended.
        ambiente->pasta.escrever("dados/linguagens/Teste/linguagem_kit_marca_textos.bbl",
                                 "Eraser\r\nRed\r\nGreen\r\nBlue\r\nPointer\r\nDel left\r\n"
                                 "Del right\r\nDelete all pen marks of the page\r\n");
        abrirLivro();
        // Every case needs the test translation loaded, since the marks are placed on its text.
        QVERIFY(aberta().traducaoCarregada());
    }
    void cleanup() {
        // terminar reports whether the environment shut down as expected, so a bad shutdown fails
        // the case before the environment is destroyed.
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Six tool buttons, the two delete push buttons and the kit itself, each found by object name
    // and checked by exact class name.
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
        auto* controle = aberta().findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        // The kit has no caption of its own, so only the buttons must carry an accessible name,
        // and it must match their tooltip.
        if (classe != QStringLiteral("TKitMarcaTextos")) {
            QVERIFY(!controle->accessibleName().isEmpty());
            QCOMPARE(controle->accessibleName(), controle->toolTip());
        }
    }

    void redPenMarksTwelveCharactersAtOnceAndAfterARestart() {
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(aberta(), 0);
        clicar("lapis_vermelho");
        // Clicking the red pen switches the cursor mode to pen.
        QCOMPARE(kit().modoDoCursor(), marcasDeTexto::modoCursor::caneta);
        selecionar(0, inicio, 12);
        // The stroke is saved at once as a single four-line record: key, offset, length 12 and r.
        QCOMPARE(linhasDoArquivo(),
                 (Funclib::ListaDeLinhas{"0e", std::to_string(inicio), "12", "r"}));
        // The stroke consumes the selection.
        QVERIFY(!col1()->textCursor().hasSelection());
        // Offsets 0 and 11 are the first and last marked characters; offset 12 is the first
        // character after the stroke and keeps the text colour.
        for (int i : {0, 11})
            QCOMPARE(corEm(0, inicio + i), QColor(255, 0, 0));
        QCOMPARE(corEm(0, inicio + 12), corDoTexto());

        // Reopening reads the marks back from the file, so the same colours prove the record alone
        // is enough to repaint.
        abrirLivro();
        irPara(0, 0);
        for (int i : {0, 11})
            QCOMPARE(corEm(0, inicio + i), QColor(255, 0, 0));
        QCOMPARE(corEm(0, inicio + 12), corDoTexto());
    }

    void eraserOverPartOfARedMarkKeepsTheRedRecord() {
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(aberta(), 0);
        clicar("lapis_vermelho");
        selecionar(0, inicio, 12);
        clicar("borracha");
        // The eraser adds its own record, with e as the colour letter, covering inicio+4 to
        // inicio+6, and does not shorten the red record.
        selecionar(0, inicio + 4, 3);
        QCOMPARE(linhasDoArquivo(),
                 (Funclib::ListaDeLinhas{"0e", std::to_string(inicio), "12", "r", "0e",
                                         std::to_string(inicio + 4), "3", "e"}));
        // Both sides of the erased span stay red, and inicio+5 inside it takes the text colour.
        QCOMPARE(corEm(0, inicio + 3), QColor(255, 0, 0));
        QCOMPARE(corEm(0, inicio + 5), corDoTexto());
        QCOMPARE(corEm(0, inicio + 7), QColor(255, 0, 0));
        irPara(0, 0); // painted again in file order: the later record wins
        QCOMPARE(corEm(0, inicio + 5), corDoTexto());
        QCOMPARE(corEm(0, inicio + 7), QColor(255, 0, 0));
    }

    void nothingSelectedOrThePointerWritesNothing() {
        irPara(0, 0);
        clicar("lapis_azul");
        // A zero-length selection with the blue pen and any selection with the pointer both leave
        // the file and the kit's in-memory list empty.
        selecionar(0, 40, 0);
        clicar("ponteiro");
        selecionar(0, 40, 5);
        QCOMPARE(linhasDoArquivo(), Funclib::ListaDeLinhas{});
        QVERIFY(kit().marcas().empty());
    }

    // Ctrl+T in a column (its menu's select-all-and-copy item) copies the whole column;
    // with a pen in hand the selection is not a stroke: the item takes the pointer first.
    void ctrlTCopiesTheWholeColumnAndMarksNothing() {
        // The shortcut reaches the column only once the book's window is active.
        aberta().show();
        aberta().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&aberta()));
        irPara(0, 0);
        const std::pair<QTextEdit*, const char*> colunas[] = {
            {col1(), "it_popup_col1__selecionar_tudo_e_copiar"},
            {col2(), "it_popup_col2__selecionar_tudo_e_copiar"}};
        for (auto [coluna, item] : colunas) {
            QCOMPARE(ambiente->doLivro<QAction>(item)->shortcut(),
                     QKeySequence(Qt::CTRL | Qt::Key_T));
            // The pen is taken up again on each pass because the item drops the kit back to the
            // pointer.
            clicar("lapis_vermelho");
            // Filling the clipboard with other text first proves that the comparison below sees a
            // new copy.
            QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
            coluna->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(coluna));
            QTest::keyClick(coluna, Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), coluna->toPlainText());
            QCOMPARE(kit().modoDoCursor(), marcasDeTexto::modoCursor::ponteiro);
        }
        QVERIFY(kit().marcas().empty());
        QCOMPARE(linhasDoArquivo(), Funclib::ListaDeLinhas{});
    }

    void aDragIsRecordedOnceWhenTheButtonIsReleased() {
        irPara(0, 0);
        clicar("lapis_verde");
        QWidget* vista = col2()->viewport();
        // The button stays held until the release below. The selection is set directly while it is
        // held, and the file must still be empty at that point.
        QTest::mousePress(vista, Qt::LeftButton, {}, QPoint(5, 40));
        for (int x : {40, 80, 120})
            QTest::mouseMove(vista, QPoint(x, 40));
        selecionar(1, 60, 9); // what the drag selected
        QCOMPARE(linhasDoArquivo(), Funclib::ListaDeLinhas{});
        QTest::mouseRelease(vista, Qt::LeftButton, {}, QPoint(120, 40));
        // QTRY_COMPARE waits, so the record may be written after the release returns; 0d is the
        // right column of page 0 and g is the green pen.
        QTRY_COMPARE(linhasDoArquivo().size(), size_t{4});
        QCOMPARE(linhasDoArquivo()[0], std::string("0d"));
        QCOMPARE(linhasDoArquivo()[3], std::string("g"));
    }

    // The delete buttons show their whole captions, and the kit stays clear of the index
    // button beside it.
    void theDeleteButtonsShowTheirWholeCaptions() {
        const auto* esquerda = ambiente->doLivro<QPushButton>("bt_del_marcas_esq");
        const auto* direita = ambiente->doLivro<QPushButton>("bt_del_marcas_dir");
        // Each caption's text width must fit inside its button; the button is named in the failure
        // message.
        for (const QPushButton* bt : {esquerda, direita})
            QVERIFY2(bt->fontMetrics().horizontalAdvance(bt->text()) < bt->width(),
                     qPrintable(bt->objectName()));
        // The right-hand delete button starts at or past the search button's right edge, and the
        // kit ends before the index button.
        QVERIFY(direita->x() >=
                ambiente->doLivro<QToolButton>("bt_clique_pesquisa_online")->geometry().right());
        QVERIFY(kit().geometry().right() <
                ambiente->doLivro<QPushButton>("bt_ir_para_o_indice")->x());
    }

    void deleteAsksOnlyWhenTheColumnHasMarks() {
        irPara(0, 7);
        // On page 7, with no marks, the delete button asks nothing.
        clicar("bt_del_marcas_dir");
        QVERIFY(ambiente->caixa.vazio());
        // Three records for page 7: blue and then green on the right column, with red on the left
        // between them.
        ambiente->pasta.escrever(
            "dados/" + arquivoDasMarcas,
            "7d\r\n30\r\n5\r\nb\r\n7e\r\n30\r\n5\r\nr\r\n7d\r\n50\r\n2\r\ng\r\n");
        abrirLivro();
        irPara(0, 7);
        // Offset 31 lies inside the blue span of offsets 30 to 34; the green record at offset 50
        // does not reach it.
        QCOMPARE(corEm(1, 31), QColor(0, 0, 255));
        // Declining leaves all twelve lines of the file in place after one question.
        ambiente->caixa.responder(false);
        clicar("bt_del_marcas_dir");
        QCOMPARE(ambiente->caixa.mensagens().size(), size_t{1});
        QCOMPARE(linhasDoArquivo().size(), size_t{12});
        ambiente->caixa.responder(true);
        clicar("bt_del_marcas_dir");
        // The question is the eighth caption followed by the side's name.
        QCOMPARE(ambiente->caixa.ultimo(),
                 std::string("Delete all pen marks of the page direita?"));
        // Only the right column's records go. The file keeps the 7e record, the right column
        // returns to the text colour and the left column stays red.
        QCOMPARE(linhasDoArquivo(), (Funclib::ListaDeLinhas{"7e", "30", "5", "r"}));
        QCOMPARE(corEm(1, 31), corDoTexto());
        QCOMPARE(corEm(0, 31), QColor(255, 0, 0));
    }

    void keysAreWholeLinesAndTitlePagesSkipTheRightColumn() {
        // A red record for the left column and a green one for the right, both keyed to page 5.
        ambiente->pasta.escrever("dados/" + arquivoDasMarcas,
                                 "5e\r\n30\r\n5\r\nr\r\n5d\r\n30\r\n5\r\ng\r\n");
        abrirLivro();
        irPara(0, 50);
        // On page 50 the 5e record is not applied, so keys match only as whole lines, not as
        // prefixes.
        QCOMPARE(corEm(0, 31), corDoTexto());
        irPara(0, 5);
        QCOMPARE(corEm(0, 31), QColor(255, 0, 0));
        // g paints (0,128,0), as r paints (255,0,0) and b paints (0,0,255).
        QCOMPARE(corEm(1, 31), QColor(0, 128, 0));
        // The page of text built again while the book stands on the title of the Old
        // Testament.
        aberta().definirEstado({100, 5});
        LivroDosPaineis& paineis = aberta();
        // exibir_pagina is called through the LivroDosPaineis reference. With the state on book
        // 100, the left column keeps its red but the right column's record is no longer painted.
        paineis.exibir_pagina();
        QCOMPARE(corEm(0, 31), QColor(255, 0, 0));
        QCOMPARE(corEm(1, 31), corDoTexto());
    }

    void brokenRecordsAreSkippedAndGoodOnesStillPaint() {
        // The first record's offset is not a number and the third stops after two lines, so only
        // the middle, blue record is whole.
        ambiente->pasta.escrever("dados/" + arquivoDasMarcas,
                                 "2e\r\nxx\r\n5\r\nr\r\n2e\r\n30\r\n5\r\nb\r\n2e\r\n40\r\n");
        abrirLivro();
        irPara(0, 2);
        // Offset 31 is inside the blue span; offset 41, just past the truncated record's offset,
        // stays plain.
        QCOMPARE(corEm(0, 31), QColor(0, 0, 255));
        QCOMPARE(corEm(0, 41), corDoTexto());
    }

    // A restore of the marks while the book is open: coming back to the book shows the
    // restored marks, and the next stroke adds to them instead of writing the old list back.
    void aRestoreOfTheMarksIsShownAndKeptByTheNextStroke() {
        aberta().show();
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(aberta(), 0);
        clicar("lapis_vermelho");
        selecionar(0, inicio, 12);
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // The backup holds one blue record at inicio+20 and nothing of the red stroke just
        // written.
        pasta.escrever("copia.bks", "0e\r\n" + std::to_string(inicio + 20) + "\r\n4\r\nb\r\n");
        // restaurarCopia writes the backup over the marks file while the book is still open.
        QCOMPARE(backup::restaurarCopia(pasta.caminho() + "/copia.bks",
                                        pasta.dados(arquivoDasMarcas), backup::Tipo::sublinhados),
                 backup::Resultado::feito);
        // Moving activation to another window and back is the step after which the book shows the
        // restored file.
        QWidget outra;
        outra.show();
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        aberta().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&aberta()));
        // The red stroke is gone and the restored blue mark shows.
        QCOMPARE(corEm(0, inicio), corDoTexto());
        QCOMPARE(corEm(0, inicio + 20), QColor(0, 0, 255));
        clicar("lapis_verde");
        selecionar(0, inicio + 30, 2);
        // The new green record follows the restored one, and the red record does not come back.
        QCOMPARE(linhasDoArquivo(),
                 (Funclib::ListaDeLinhas{"0e", std::to_string(inicio + 20), "4", "b", "0e",
                                         std::to_string(inicio + 30), "2", "g"}));
    }

    void aFailedSaveIsToldAndKeepsTheStoreAsItWas() {
        ambiente->pasta.escrever("dados/" + arquivoDasMarcas, "3e\r\n30\r\n5\r\nr\r\n");
        abrirLivro();
        marcasDeTexto::Loja semGravar(aberta().biblia().pasta());
        // The recorder always returns false, so every save through this store fails.
        semGravar.substituirGravador(
            [](const Funclib::ListaDeLinhas&, const std::string&) { return false; });
        kit().usarLoja(std::move(semGravar));
        irPara(0, 0);
        const int inicio = inicioDoPrimeiroVersiculo(aberta(), 0);
        clicar("lapis_vermelho");
        selecionar(0, inicio, 12);
        const auto& mensagens = ambiente->caixa.textos();
        // Exactly one message is shown, and it names the marks file.
        QCOMPARE(mensagens.size(), size_t{1});
        QVERIFY(mensagens[0].find("sublinhados.bbl") != std::string::npos);
        // The file keeps its seeded record, the kit's list matches it, and the stroke is not
        // painted.
        QCOMPARE(linhasDoArquivo(), (Funclib::ListaDeLinhas{"3e", "30", "5", "r"}));
        QCOMPARE(kit().marcas(), linhasDoArquivo());
        QCOMPARE(corEm(0, inicio), corDoTexto());
    }

    // The word under the pointer is the term: the hint names it, and a click searches for
    // it; between words there is no term, and a click would search for nothing.
    void onlineWordSearch() {
        aberta().show(); // the pointer needs laid-out columns
        QVERIFY(QTest::qWaitForWindowExposed(&aberta()));
        irPara(0, 0);
        const QPushButton* dica = ambiente->doLivro<QPushButton>("bt_lb_pesquisa_hint");
        // Choosing search mode shows the hint button with its idle text.
        clicar("bt_clique_pesquisa_online");
        QCOMPARE(kit().modoDoCursor(), marcasDeTexto::modoCursor::pesquisaOnline);
        QVERIFY(dica->isVisible());
        QCOMPARE(dica->text(), QStringLiteral("Busca On-Line!"));
        QTextEdit* coluna = col1();
        // Replacing the column's text gives known offsets: position 10 lies inside "beginning",
        // which runs from 7 to 15.
        coluna->setPlainText(QStringLiteral("In the beginning, God"));
        const auto apontar = [coluna](int posicao) {
            QTextCursor c(coluna->document());
            c.setPosition(posicao);
            // cursorRect is the thin rectangle at the position; two pixels to its right, at its
            // vertical middle, the pointer lies over the character that starts there.
            const QRect r = coluna->cursorRect(c);
            moverSobre(coluna->viewport(), QPoint(r.left() + 2, r.center().y()));
        };
        apontar(10);
        QCOMPARE(dica->text(), QStringLiteral("Pesquisar por \"beginning\" On-Line"));
        // A release in the column runs the search, and the environment records each opened address
        // in abertos.
        QTest::mouseRelease(coluna->viewport(), Qt::LeftButton);
        QCOMPARE(ambiente->abertos.size(), size_t{1});
        // The address ends with the hovered word as the query.
        QVERIFY(QString::fromStdString(ambiente->abertos[0])
                    .endsWith(QStringLiteral("/korim/buscaonline/index.php?query=beginning")));
        apontar(16); // the space after the comma
        QCOMPARE(dica->text(), QStringLiteral("Escolha um termo para busca On-Line"));
        // Clicking the search button again returns to the pointer and hides the hint.
        clicar("bt_clique_pesquisa_online");
        QCOMPARE(kit().modoDoCursor(), marcasDeTexto::modoCursor::ponteiro);
        QVERIFY(dica->isHidden());
    }

    void everyTurnFallsBackToThePointer() {
        irPara(0, 0);
        clicar("lapis_verde");
        // Turning to the next page with the green pen in hand leaves the kit on the pointer.
        aberta().virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QCOMPARE(kit().modoDoCursor(), marcasDeTexto::modoCursor::ponteiro);
    }
};

// Defines the test program's main for this class; the moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
KORIM_TESTE_QT_MAIN(KitMarcaTextosTest)
#include "kit_marca_textos_test.moc"

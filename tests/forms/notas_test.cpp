/*
 * Tests the notes list window Tfr_notas, which lists the note files of the notes folder by page
 * and column, shows, edits, saves and deletes them, and is reached from the desktop's button and
 * the open book's column menus. The Lista helper makes a shown window with the shipped Portuguese
 * texts, writes plain-text notes and fills the list with a function that names the book of each
 * note. The tests then drive the window with clicks and keys. They check the list, the view, the
 * files on disk, the sounds played and the message box. An entry reads "<book> Página Nº <page
 * index + 1> (Coluna Esquerda|Direita)", 25 spaces, then the file name, and entries sort as text.
 */
#include "desktop/bloco_de_notas_do_livro.h"
#include "desktop/desktop.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/notas.h"
#include "engine/texto_1252.h"
#include "platform/rtf.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/janela_modal.h"
#include "tests/support/limite_de_gravacao.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/notas.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <optional>
#include <string>
#include <vector>

namespace {

// A notes list over the test translation with the shipped Portuguese texts, shown.
struct Lista {
    // The environment's folder, message box and sounds are read by the tests through this
    // reference, so the environment must outlive the Lista.
    AmbienteDeFormulario& ambiente;
    Tfr_notas notas;

    explicit Lista(AmbienteDeFormulario& a) : ambiente(a) {
        controlesDaJanela::usarLinguagem(ambiente.pasta, "Portugues");
        notas.aplicarLinguagem(TLinguagemInterface());
        // Written after the texts are applied, so the window already carries the Portuguese texts.
        ambiente.pasta.escrever("dados/linguagens/diretorio_linguagem_atual.bbl", "Teste\r\n");
        notas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notas));
    }

    // Writes plain-text notes named by their files, then fills the list.
    bool com(std::initializer_list<const char*> arquivos) {
        for (const char* arquivo : arquivos)
            ambiente.pasta.escrever(std::string("dados/notas/") + arquivo,
                                    std::string("nota ") + arquivo);
        return notas.preencherLista(
            [](const notas::ChaveDeNota&) { return std::string("Salmos"); });
    }

    QListWidget& lista() const { return controle<QListWidget>(notas, "lista"); }
    QTextEdit& vistaDaNota() const { return controle<QTextEdit>(notas, "re_view"); }
    QString vista() const { return vistaDaNota().toPlainText(); }
    // The view being visible means a note is being viewed; hidden means the list is showing.
    bool vendo() const { return vistaDaNota().isVisibleTo(&notas); }
    // The save button is visible only while editing, which is what this tests.
    bool editando() const { return controle(notas, "bt_gravar").isVisibleTo(&notas); }
    QString entrada(int linha) const { return lista().item(linha)->text(); }
    void clicar(const char* nome) const { ::clicar(notas, nome); }

    void clicarNaEntrada(int linha) const {
        QListWidget& l = lista();
        // Clicks the centre of the entry's rectangle in the viewport, then confirms the click made
        // it current.
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {},
                          l.visualItemRect(l.item(linha)).center());
        QCOMPARE(l.currentRow(), linha);
    }

    // The entry clicked and opened with Enter.
    void verEntrada(int linha) const {
        clicarNaEntrada(linha);
        QTest::keyClick(&lista(), Qt::Key_Return);
        QVERIFY(vendo());
    }

    // Types over the note's text.
    void digitar(const QString& texto) const {
        // Selecting all first makes the typed text replace the note's text.
        vistaDaNota().selectAll();
        teclar(vistaDaNota(), texto);
    }
};

// The notes made in the notes folder.
Funclib::ListaDeLinhas notasGravadas() {
    // Every plain file in the notes folder, whatever its name, so stray files count too.
    return Funclib::listarArquivosComuns(notas::pastaDasNotas(), "*");
}

} // namespace

class NotasTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

private Q_SLOTS:
    void init() { ambiente.emplace(); }

    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the notes list, found by its name, with its class; with the
    // shipped language applied, a screen reader can name each one a reader acts on.
    void controlsOfTheNotesList_data() {
        // One row per control; verificar checks each name's class and, for controls the reader
        // acts on, an accessible name.
        controlesDaJanela::linhas({{"Image1", "QLabel"},
                                   {"lista", "QListWidget"},
                                   {"re_view", "QTextEdit"},
                                   {"bt_edit", "QPushButton"},
                                   {"bt_del", "QPushButton"},
                                   {"bt_gravar", "QPushButton"},
                                   {"bt_back_to_menu", "QPushButton"},
                                   {"bt_esq", "QToolButton"},
                                   {"bt_dir", "QToolButton"},
                                   {"bt_fechar", "QToolButton"}});
    }
    void controlsOfTheNotesList() {
        Lista l(*ambiente);
        controlesDaJanela::verificar(&l.notas);
    }

    // The notebook shows the page index as stored, the list the same note one higher;
    // the list names the book its column shows on the note's own page.
    void titleShowsThePageIndexAndTheListOneMore() {
        Lista l(*ambiente);
        BlocoDeNotasDoLivro janelas(ambiente->livro());
        // The open book wired to the notebook windows, whose menu holds the notebook's save
        // button.
        Tfr_aberta& aberta = ambiente->livroComBloco(janelas);
        QString titulo;
        // Runs when the notebook opens modally: it reads the title, then saves through the menu,
        // which writes one note file.
        quandoAbrirModal([&](QWidget* bloco) {
            titulo = controle<QLabel>(*bloco, "label_titulo").text();
            clicar(janelas.menu(), "bt_gravar");
        });
        clicar(aberta, "bt_lapis_esq");
        const auto gravadas = notasGravadas();
        QCOMPARE(gravadas.size(), std::size_t{1});
        // The page index is the file name up to the underscore, e.g. "120" from "120_esq.bbl".
        const std::string pagina = gravadas[0].substr(0, gravadas[0].find('_'));
        QCOMPARE(gravadas[0], pagina + "_esq.bbl");
        QVERIFY(titulo.contains(
            QStringLiteral(" Página %1 (Coluna Esquerda).").arg(QString::fromStdString(pagina))));
        // Page index 120 shows Exodus in its left column.
        ambiente->pasta.escrever("dados/notas/120_esq.bbl", "nota");
        // The book is now looked up from the note's page in the open book's tools.
        QVERIFY(l.notas.preencherLista(notas::livroDaPaginaDaNota(aberta.biblia().ferramentas)));
        QCOMPARE(l.lista().count(), 2);
        // The file 120_esq.bbl gives "Nº 121"; Exodus sorts before Psalms, so it is entry 0.
        QCOMPARE(l.entrada(0), QStringLiteral("Exodus Página Nº 121 (Coluna Esquerda)") +
                                   QString(25, u' ') + QStringLiteral("120_esq.bbl"));
        QCOMPARE(
            l.entrada(1),
            QStringLiteral("Psalms Página Nº %1 (Coluna Esquerda)").arg(std::stoi(pagina) + 1) +
                QString(25, u' ') + QString::fromStdString(gravadas[0]));
    }

    void entriesSortAsTextAndStrayFilesAreSkipped() {
        Lista l(*ambiente);
        // Neither a name without a numeric page (leiame_dir.bbl) nor one without a side suffix
        // (sem_nota) makes an entry.
        QVERIFY(l.com({"8_esq.bbl", "9_dir.bbl", "leiame_dir.bbl", "sem_nota"}));
        QCOMPARE(l.lista().count(), 2);
        // Page index 9 is "Nº 10", which sorts before "Nº 9" of page index 8.
        QVERIFY(l.entrada(0).startsWith(QStringLiteral("Salmos Página Nº 10 (Coluna Direita)")));
        QVERIFY(l.entrada(0).endsWith(QStringLiteral(" 9_dir.bbl")));
        QVERIFY(l.entrada(1).endsWith(QStringLiteral(" 8_esq.bbl")));
    }

    void viewingShowsTheNoteReadOnlyOverADisabledList() {
        Lista l(*ambiente);
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl"}));
        l.verEntrada(1);
        // Viewing makes the note read-only and disables the list under it.
        QVERIFY(l.vistaDaNota().isReadOnly());
        QVERIFY(!l.lista().isEnabled());
        QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
        l.clicar("bt_back_to_menu");
        QVERIFY(!l.vendo());
        QVERIFY(l.lista().isEnabled());
        // Going back re-enables the list with row 0 current, not the row that was viewed.
        QCOMPARE(l.lista().currentRow(), 0);
    }

    // bt_dir on the last entry stays there; bt_esq on the first goes back to the list.
    void arrowButtonsAtTheEnds_data() {
        QTest::addColumn<bool>("direita");
        QTest::addColumn<bool>("teclado");
        QTest::newRow("bt_dir on the last") << true << false;
        QTest::newRow("bt_esq on the first") << false << false;
        QTest::newRow("Right key on the last") << true << true;
        QTest::newRow("Left key on the first") << false << true;
    }
    void arrowButtonsAtTheEnds() {
        QFETCH(bool, direita);
        QFETCH(bool, teclado);
        Lista l(*ambiente);
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl"}));
        l.verEntrada(direita ? 1 : 0);
        if (teclado)
            QTest::keyClick(&l.vistaDaNota(), direita ? Qt::Key_Right : Qt::Key_Left);
        else
            l.clicar(direita ? "bt_dir" : "bt_esq");
        // At either end the window plays the closing sound once.
        QCOMPARE(ambiente->sons, std::vector<std::string>{"dados/snd/fechar1.wav"});
        // At the last entry the view stays on it; at the first, the view closes and the list
        // returns with row 0 current.
        QCOMPARE(l.vendo(), direita);
        QCOMPARE(l.lista().currentRow(), direita ? 1 : 0);
        if (direita)
            QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
    }

    void arrowsMoveThroughTheNotesButNotWhileEditing() {
        Lista l(*ambiente);
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl", "3_esq.bbl"}));
        l.clicarNaEntrada(0);
        // Right in the list opens the entry after the current one, here row 1.
        QTest::keyClick(&l.lista(), Qt::Key_Right);
        QVERIFY(l.vendo());
        QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
        l.clicar("bt_dir");
        QCOMPARE(l.vista(), QStringLiteral("nota 3_esq.bbl"));
        l.clicar("bt_esq");
        QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
        l.clicar("bt_edit");
        // While editing, Right moves the text cursor only: still editing and still on row 1.
        QTest::keyClick(&l.vistaDaNota(), Qt::Key_Right);
        QVERIFY(l.editando());
        QCOMPARE(l.lista().currentRow(), 1);
    }

    void editingAndSavingWritesTheNote() {
        Lista l(*ambiente);
        QVERIFY(l.com({"5_dir.bbl"}));
        l.clicar("bt_edit");
        QVERIFY(!l.vistaDaNota().isReadOnly());
        QVERIFY(l.editando());
        l.digitar(QStringLiteral("nova anotação"));
        l.clicar("bt_gravar");
        QVERIFY(!l.editando());
        QVERIFY(l.vistaDaNota().isReadOnly());
        const auto gravado = Funclib::lerArquivo(ambiente->pasta.dados("notas/5_dir.bbl"));
        // The note was written as plain text but is saved as RTF; reading it back yields the typed
        // text.
        QVERIFY(gravado && plataforma::ehRtf(QByteArray::fromStdString(*gravado)));
        QTextDocument lido;
        plataforma::lerRtf(QByteArray::fromStdString(*gravado), lido);
        QCOMPARE(lido.toPlainText(), QStringLiteral("nova anotação"));
    }

    // Going back while editing writes nothing.
    void leavingTheEditorUnsavedWritesNothing() {
        Lista l(*ambiente);
        QVERIFY(l.com({"5_dir.bbl"}));
        l.clicar("bt_edit");
        l.digitar(QStringLiteral("rascunho"));
        l.clicar("bt_back_to_menu");
        // The file keeps the text Lista wrote.
        QCOMPARE(Funclib::lerArquivo(ambiente->pasta.dados("notas/5_dir.bbl")),
                 std::optional<std::string>("nota 5_dir.bbl"));
    }

    // A save cut short, as on a full disk.
    void aFailedSaveKeepsTheOldNoteAndTheTextAndSaysSo() {
        Lista l(*ambiente);
        QVERIFY(l.com({"5_dir.bbl"}));
        l.clicar("bt_edit");
        l.digitar(QStringLiteral("nova"));
        {
            // While limite lives, the save is cut short; it ends with the block, before the
            // checks.
            const LimiteDeGravacao limite(16);
            l.clicar("bt_gravar");
        }
        const auto& mensagens = ambiente->caixa.mensagens();
        // One message, naming the file and owned by the notes window; the old note stays on disk,
        // and the typed text and edit mode stay on screen.
        QCOMPARE(mensagens.size(), std::size_t{1});
        QVERIFY(mensagens[0].texto.find("5_dir.bbl") != std::string::npos);
        QCOMPARE(mensagens[0].dono, static_cast<const QWidget*>(&l.notas));
        QCOMPARE(Funclib::lerArquivo(ambiente->pasta.dados("notas/5_dir.bbl")),
                 std::optional<std::string>("nota 5_dir.bbl"));
        QCOMPARE(l.vista(), QStringLiteral("nova"));
        QVERIFY(l.editando());
    }

    void deletingTheOnlyViewedNoteReturnsToTheEmptyList() {
        Lista l(*ambiente);
        QVERIFY(l.com({"7_esq.bbl"}));
        l.verEntrada(0);
        // The answer is set before the question, so the confirmation returns yes at once.
        ambiente->caixa.responder(true);
        l.clicar("bt_del");
        // The confirmation text is compared in the program's single-byte encoding, hence the
        // conversion.
        QCOMPARE(ambiente->caixa.textos(), std::vector<std::string>{texto1252::deUtf8(
                                               "Deseja realmente excluir esta anotação?")});
        QVERIFY(!Funclib::arquivoExiste(ambiente->pasta.dados("notas/7_esq.bbl")));
        QCOMPARE(l.lista().count(), 0);
        QVERIFY(!l.vendo());
        QVERIFY(l.lista().isEnabled());
    }

    // After a deletion the entry before the deleted one is shown; a "no" keeps the note.
    void deletingShowsTheEntryBefore_data() {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("tecla");
        QTest::newRow("yes, button") << true << false;
        QTest::newRow("yes, Delete key in the list") << true << true;
        QTest::newRow("no") << false << false;
    }
    void deletingShowsTheEntryBefore() {
        QFETCH(bool, sim);
        QFETCH(bool, tecla);
        Lista l(*ambiente);
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl", "3_esq.bbl"}));
        l.clicarNaEntrada(1);
        ambiente->caixa.responder(sim);
        if (tecla)
            QTest::keyClick(&l.lista(), Qt::Key_Delete);
        else
            l.clicar("bt_del");
        // Yes removes 2_esq.bbl and makes row 0 current, the entry before; no keeps all three with
        // row 1 current.
        QCOMPARE(Funclib::arquivoExiste(ambiente->pasta.dados("notas/2_esq.bbl")), !sim);
        QCOMPARE(l.lista().count(), sim ? 2 : 3);
        QCOMPARE(l.lista().currentRow(), sim ? 0 : 1);
        // Enter opens the entry now selected.
        QTest::keyClick(&l.lista(), Qt::Key_Return);
        QCOMPARE(l.vista(),
                 sim ? QStringLiteral("nota 1_esq.bbl") : QStringLiteral("nota 2_esq.bbl"));
    }

    void draggingThePictureMovesTheWindow() {
        Lista l(*ambiente);
        l.notas.move(100, 100);
        QWidget* figura = &controle(l.notas, "Image1");
        // Press at (10,10) and move to (40,30) drag the window by (30,20), from (100,100) to
        // (130,120); the move after release leaves it there.
        enviarMouse(figura, QEvent::MouseButtonPress, {10, 10});
        enviarMouse(figura, QEvent::MouseMove, {40, 30});
        enviarMouse(figura, QEvent::MouseButtonRelease, {40, 30});
        enviarMouse(figura, QEvent::MouseMove, {90, 90});
        QCOMPARE(l.notas.pos(), QPoint(130, 120));
    }

    // The desktop's button: the empty-list message between 11 blanks each side, or the
    // list, which joins the tool windows a plug-in command closes.
    void theDesktopButtonOpensTheListOrSaysThereIsNone() {
        // With no notes, the button shows a message and opens no list.
        controlesDaJanela::usarLinguagem(ambiente->pasta, "Portugues");
        Tfr_KORIMdesktop& desktop = ambiente->desktop();
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));
        clicar(desktop, "bt_bloco_de_notas");
        const std::string margem(11, ' ');
        QCOMPARE(
            ambiente->caixa.textos(),
            std::vector<std::string>{
                margem + texto1252::deUtf8("Você ainda não tem anotações gravadas.") + margem});
        // The message is owned by the desktop.
        QCOMPARE(ambiente->caixa.mensagens()[0].dono, static_cast<const QWidget*>(&desktop));
        ambiente->pasta.escrever("dados/notas/120_dir.bbl", "uma nota");
        int entradas = -1;
        quandoAbrirModal([&](QWidget* janela) {
            // The notes list counts its entries and closes by its button; any other modal window
            // is just closed.
            if (qobject_cast<Tfr_notas*>(janela)) {
                entradas = controle<QListWidget>(*janela, "lista").count();
                clicar(*janela, "bt_fechar");
            } else {
                janela->close();
            }
        });
        clicar(desktop, "bt_bloco_de_notas");
        QCOMPARE(entradas, 1);
        // With a note present, the button opens the list and adds no message.
        QCOMPARE(ambiente->caixa.mensagens().size(), std::size_t{1});
    }

    // The annotate item of each column's menu opens the notebook for that column.
    void theColumnMenusAnnotateTheirSide_data() {
        QTest::addColumn<bool>("direita");
        QTest::addColumn<bool>("teclado");
        QTest::newRow("left column") << false << false;
        QTest::newRow("right column") << true << false;
        QTest::newRow("Ctrl+A in the right column") << true << true;
    }
    void theColumnMenusAnnotateTheirSide() {
        QFETCH(bool, direita);
        QFETCH(bool, teclado);
        BlocoDeNotasDoLivro janelas(ambiente->livro());
        Tfr_aberta& aberta = ambiente->livroComBloco(janelas);
        // Saves the notebook as soon as it opens, so the annotate item leaves one note file
        // behind.
        quandoAbrirModal([&](QWidget*) { clicar(janelas.menu(), "bt_gravar"); });
        auto& coluna = controle<QTextEdit>(aberta, direita ? "col2" : "col1");
        auto& menu = controle<QMenu>(aberta, direita ? "popup_col2" : "popup_col1");
        // The annotate item is the menu's sixth action.
        QAction* anotar = menu.actions().at(5);
        if (teclado) {
            // The window must be active for the shortcut key to reach the column.
            QVERIFY(QTest::qWaitForWindowActive(&aberta));
            coluna.setFocus();
            QTest::keyClick(&coluna, Qt::Key_A, Qt::ControlModifier);
        } else {
            // A right-click opens the column's menu; a click on the item chooses it.
            const QPoint ponto = coluna.viewport()->rect().center();
            QContextMenuEvent pedido(QContextMenuEvent::Mouse, ponto,
                                     coluna.viewport()->mapToGlobal(ponto));
            // The event goes to the viewport, as a real right-click would; QTRY_VERIFY waits until
            // the menu is shown.
            QApplication::sendEvent(coluna.viewport(), &pedido);
            QTRY_VERIFY(menu.isVisible());
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(anotar).center());
        }
        const auto gravadas = notasGravadas();
        QCOMPARE(gravadas.size(), std::size_t{1});
        // The note file carries the column's side, and that side's clip button becomes visible.
        QVERIFY(gravadas[0].ends_with(direita ? "_dir.bbl" : "_esq.bbl"));
        QVERIFY(controle(aberta, direita ? "bt_clip_dir" : "bt_clip_esq").isVisible());
        // The same item carries Ctrl+A as its shortcut, the key the keyboard row uses.
        QCOMPARE(anotar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    }
};

KORIM_TESTE_QT_MAIN(NotasTest)
#include "notas_test.moc"

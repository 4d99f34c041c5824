#include "desktop/desktop.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/notas.h"
#include "engine/texto_1252.h"
#include "platform/rtf.h"
#include "platform/som.h"
#include "platform/substituicao.h"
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
#include "tools/notas.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// A notes list over a program folder of its own, with the shipped Portuguese texts and
// the message box answering and recording.
struct Lista {
    PastaDoProgramaTemporaria pasta;
    TDialog001 dialogo;
    std::vector<std::string> mensagens;
    std::vector<std::string> sons;
    bool resposta = true;
    const plataforma::Substituicao somGravado{plataforma::substituirSom,
                                              [this](const std::string& s) { sons.push_back(s); }};
    Tfr_notas notas;

    Lista() {
        dialogo.definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            mensagens.push_back(t);
            return resposta;
        });
        controlesDaJanela::usarLinguagem(pasta, "Portugues");
        aplicadores::aplicarNotas(TLinguagemInterface(), notas);
    }

    // Writes plain-text notes named by their files, then fills the list.
    bool com(std::initializer_list<const char*> arquivos) {
        for (const char* arquivo : arquivos)
            pasta.escrever(std::string("dados/notas/") + arquivo, std::string("nota ") + arquivo);
        return notas.preencherLista(
            [](const notas::ChaveDeNota&) { return std::string("Salmos"); });
    }

    QString vista() const { return notas.re_view->toPlainText(); }
    bool vendo() const { return notas.re_view->isVisibleTo(&notas); }
};

QString entrada(const Tfr_notas& n, int linha) {
    return n.lista->item(linha)->text();
}

} // namespace

class NotasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every control of the notes list, found by its name, with its class; with the
    // shipped language applied, a screen reader can name each one a reader acts on.
    void controlsOfTheNotesList_data() {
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
        Lista l;
        controlesDaJanela::verificar(&l.notas);
    }

    // The notebook shows the page index as stored, the list the same note one higher;
    // the list names the book its column shows on the note's own page.
    void titleShowsThePageIndexAndTheListOneMore() {
        Lista l;
        traducaoFicticia::escrever(l.pasta.caminho());
        Tfr_aberta aberta;
        QVERIFY(aberta.traducaoCarregada());
        aberta.definirEstado({18, 120});
        QString titulo;
        quandoAbrirModal([&](QWidget*) {
            titulo = aberta.fr_anotacoes->label_titulo->text();
            aberta.sub_menu_do_bloco_de_notas->bt_gravar->click();
        });
        aberta.findChild<QToolButton*>(QStringLiteral("bt_lapis_esq"))->click();
        QVERIFY(titulo.contains(QStringLiteral(" Página 120 (Coluna Esquerda).")));
        QVERIFY(l.notas.preencherLista(notas::livroDaPaginaDaNota(aberta.biblia().ferramentas)));
        QCOMPARE(l.notas.lista->count(), 1);
        QCOMPARE(entrada(l.notas, 0), QStringLiteral("Exodus Página Nº 121 (Coluna Esquerda)") +
                                          QString(25, u' ') + QStringLiteral("120_esq.bbl"));
    }

    void entriesSortAsTextAndStrayFilesAreSkipped() {
        Lista l;
        QVERIFY(l.com({"8_esq.bbl", "9_dir.bbl", "leiame_dir.bbl", "sem_nota"}));
        QCOMPARE(l.notas.lista->count(), 2);
        // Page index 9 is "Nº 10", which sorts before "Nº 9" of page index 8.
        QVERIFY(
            entrada(l.notas, 0).startsWith(QStringLiteral("Salmos Página Nº 10 (Coluna Direita)")));
        QVERIFY(entrada(l.notas, 0).endsWith(QStringLiteral(" 9_dir.bbl")));
        QVERIFY(entrada(l.notas, 1).endsWith(QStringLiteral(" 8_esq.bbl")));
    }

    void viewingShowsTheNoteReadOnlyOverADisabledList() {
        Lista l;
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl"}));
        l.notas.lista->setCurrentRow(1);
        QTest::keyClick(l.notas.lista, Qt::Key_Return);
        QVERIFY(l.vendo());
        QVERIFY(l.notas.re_view->isReadOnly());
        QVERIFY(!l.notas.lista->isEnabled());
        QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
        l.notas.bt_back_to_menu->click();
        QVERIFY(!l.vendo());
        QVERIFY(l.notas.lista->isEnabled());
        QCOMPARE(l.notas.lista->currentRow(), 0);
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
        Lista l;
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl"}));
        l.notas.lista->setCurrentRow(direita ? 1 : 0);
        l.notas.verNota();
        if (teclado)
            QTest::keyClick(l.notas.re_view, direita ? Qt::Key_Right : Qt::Key_Left);
        else
            (direita ? l.notas.bt_dir : l.notas.bt_esq)->click();
        QCOMPARE(l.sons, std::vector<std::string>{"dados/snd/fechar1.wav"});
        QCOMPARE(l.vendo(), direita);
        QCOMPARE(l.notas.lista->currentRow(), direita ? 1 : 0);
        if (direita)
            QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
    }

    void arrowsMoveThroughTheNotesButNotWhileEditing() {
        Lista l;
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl", "3_esq.bbl"}));
        l.notas.lista->setCurrentRow(0);
        QTest::keyClick(l.notas.lista, Qt::Key_Right);
        QVERIFY(l.vendo());
        QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
        l.notas.bt_dir->click();
        QCOMPARE(l.vista(), QStringLiteral("nota 3_esq.bbl"));
        l.notas.bt_esq->click();
        QCOMPARE(l.vista(), QStringLiteral("nota 2_esq.bbl"));
        l.notas.bt_edit->click();
        QTest::keyClick(l.notas.re_view, Qt::Key_Right);
        QVERIFY(l.notas.bt_gravar->isVisibleTo(&l.notas));
        QCOMPARE(l.notas.lista->currentRow(), 1);
    }

    void editingAndSavingWritesTheNote() {
        Lista l;
        QVERIFY(l.com({"5_dir.bbl"}));
        l.notas.bt_edit->click();
        QVERIFY(!l.notas.re_view->isReadOnly());
        QVERIFY(l.notas.bt_gravar->isVisibleTo(&l.notas));
        l.notas.re_view->setPlainText(QStringLiteral("nova anotação"));
        l.notas.bt_gravar->click();
        QVERIFY(!l.notas.bt_gravar->isVisibleTo(&l.notas));
        QVERIFY(l.notas.re_view->isReadOnly());
        const auto gravado = Funclib::lerArquivo(l.pasta.dados("notas/5_dir.bbl"));
        QVERIFY(gravado && plataforma::ehRtf(QByteArray::fromStdString(*gravado)));
        QTextDocument lido;
        plataforma::lerRtf(QByteArray::fromStdString(*gravado), lido);
        QCOMPARE(lido.toPlainText(), QStringLiteral("nova anotação"));
    }

    // Going back while editing writes nothing.
    void leavingTheEditorUnsavedWritesNothing() {
        Lista l;
        QVERIFY(l.com({"5_dir.bbl"}));
        l.notas.bt_edit->click();
        l.notas.re_view->setPlainText(QStringLiteral("rascunho"));
        l.notas.bt_back_to_menu->click();
        QCOMPARE(Funclib::lerArquivo(l.pasta.dados("notas/5_dir.bbl")),
                 std::optional<std::string>("nota 5_dir.bbl"));
    }

    void aFailedSaveKeepsTheOldNoteAndTheTextAndSaysSo() {
        Lista l;
        QVERIFY(l.com({"5_dir.bbl"}));
        l.notas.gravadorDaNota = [](std::string_view, const std::string&) { return false; };
        l.notas.bt_edit->click();
        l.notas.re_view->setPlainText(QStringLiteral("nova"));
        l.notas.bt_gravar->click();
        QCOMPARE(l.mensagens.size(), std::size_t{1});
        QVERIFY(l.mensagens[0].find("5_dir.bbl") != std::string::npos);
        QCOMPARE(Funclib::lerArquivo(l.pasta.dados("notas/5_dir.bbl")),
                 std::optional<std::string>("nota 5_dir.bbl"));
        QCOMPARE(l.vista(), QStringLiteral("nova"));
        QVERIFY(l.notas.bt_gravar->isVisibleTo(&l.notas));
    }

    void deletingTheOnlyViewedNoteReturnsToTheEmptyList() {
        Lista l;
        QVERIFY(l.com({"7_esq.bbl"}));
        l.notas.lista->setCurrentRow(0);
        l.notas.verNota();
        l.notas.bt_del->click();
        QCOMPARE(l.mensagens, std::vector<std::string>{
                                  texto1252::deUtf8("Deseja realmente excluir esta anotação?")});
        QVERIFY(!Funclib::arquivoExiste(l.pasta.dados("notas/7_esq.bbl")));
        QCOMPARE(l.notas.lista->count(), 0);
        QVERIFY(!l.vendo());
        QVERIFY(l.notas.lista->isEnabled());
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
        Lista l;
        l.resposta = sim;
        QVERIFY(l.com({"1_esq.bbl", "2_esq.bbl", "3_esq.bbl"}));
        l.notas.lista->setCurrentRow(1);
        if (tecla)
            QTest::keyClick(l.notas.lista, Qt::Key_Delete);
        else
            l.notas.bt_del->click();
        QCOMPARE(Funclib::arquivoExiste(l.pasta.dados("notas/2_esq.bbl")), !sim);
        QCOMPARE(l.notas.lista->count(), sim ? 2 : 3);
        QCOMPARE(l.notas.lista->currentRow(), sim ? 0 : 1);
        QCOMPARE(l.notas.arquivoSelecionado, std::string(sim ? "1_esq.bbl" : "2_esq.bbl"));
    }

    void draggingThePictureMovesTheWindow() {
        Lista l;
        l.notas.move(100, 100);
        const auto mouse = [&](QEvent::Type tipo, QPoint ponto) {
            QMouseEvent evento(tipo, ponto, l.notas.Image1->mapToGlobal(ponto), Qt::LeftButton,
                               tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(l.notas.Image1, &evento);
        };
        mouse(QEvent::MouseButtonPress, {10, 10});
        mouse(QEvent::MouseMove, {40, 30});
        mouse(QEvent::MouseButtonRelease, {40, 30});
        mouse(QEvent::MouseMove, {90, 90});
        QCOMPARE(l.notas.pos(), QPoint(130, 120));
    }

    // The desktop's button: the empty-list message between 11 blanks each side, or the
    // list, which joins the tool windows a plug-in command closes.
    void theDesktopButtonOpensTheListOrSaysThereIsNone() {
        Lista l;
        traducaoFicticia::escrever(l.pasta.caminho());
        controlesDaJanela::usarLinguagem(l.pasta, "Portugues");
        Tfr_KORIMdesktop desktop;
        QVERIFY(desktop.criarAberta());
        desktop.bt_bloco_de_notas->click();
        const std::string margem(11, ' ');
        QCOMPARE(l.mensagens, std::vector<std::string>{margem +
                                                       texto1252::deUtf8("Você ainda não tem "
                                                                         "anotações gravadas.") +
                                                       margem});
        l.pasta.escrever("dados/notas/120_dir.bbl", "uma nota");
        int entradas = -1;
        quandoAbrirModal([&](QWidget* janela) {
            if (auto* lista = qobject_cast<Tfr_notas*>(janela)) {
                entradas = lista->lista->count();
                lista->bt_fechar->click();
            } else {
                janela->close();
            }
        });
        desktop.bt_bloco_de_notas->click();
        QCOMPARE(entradas, 1);
        QCOMPARE(l.mensagens.size(), std::size_t{1});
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
        Lista l;
        traducaoFicticia::escrever(l.pasta.caminho());
        Tfr_aberta aberta;
        aberta.show();
        aberta.definirEstado({18, 120});
        quandoAbrirModal([&](QWidget*) { aberta.sub_menu_do_bloco_de_notas->bt_gravar->click(); });
        QMenu* menu = direita ? aberta.findChild<QMenu*>(QStringLiteral("popup_col2"))
                              : aberta.findChild<QMenu*>(QStringLiteral("popup_col1"));
        if (teclado) {
            aberta.coluna(1)->show();
            QVERIFY(QTest::qWaitForWindowActive(&aberta));
            aberta.coluna(1)->setFocus();
            QTest::keyClick(aberta.coluna(1), Qt::Key_A, Qt::ControlModifier);
        } else {
            menu->actions().at(5)->trigger();
        }
        const char* arquivo = direita ? "notas/120_dir.bbl" : "notas/120_esq.bbl";
        QVERIFY(Funclib::arquivoExiste(l.pasta.dados(arquivo)));
        QVERIFY((direita ? aberta.findChild<QToolButton*>(QStringLiteral("bt_clip_dir"))
                         : aberta.findChild<QToolButton*>(QStringLiteral("bt_clip_esq")))
                    ->isVisible());
        QCOMPARE(menu->actions().at(5)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    }
};

KORIM_TESTE_QT_MAIN(NotasTest)
#include "notas_test.moc"

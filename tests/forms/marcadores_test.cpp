/*
 * Drives the two bookmarks of the open book through their buttons, ribbons and resume-point panel,
 * and checks what is shown and what is written to marcador.bbl and marcador2.bbl. init seeds a
 * fresh environment with the bookmark captions and opens the book. abrirLivro also rereads the
 * bookmark files, so calling it again stands for a restart. Each file has four lines: an on or off
 * flag, the book, the page and the resume reference, which may be empty.
 */
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/protocolo.h"
#include "reading/marcadores.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/teste_qt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <optional>
#include <string>
#include <vector>

namespace {

// The colour of the resume verse; the checks compare only against it, so any other colour, even an
// invalid one, counts as not marked.
const QColor verdeDoVersiculo(104, 194, 0);

} // namespace

class MarcadoresTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    Tfr_aberta& aberta() { return ambiente->livro(); }
    TMarcadores& m() { return *ambiente->doLivro<TMarcadores>("ferramenta_marcador"); }
    // Looked up by object name on every call, so the controls of a reopened book are found.
    template <typename T> T* controle(const char* nome) { return ambiente->doLivro<T>(nome); }
    // A control of the bookmarks, clicked as the reader clicks it.
    void clicar(const char* nome) {
        QTest::mouseClick(controle<QAbstractButton>(nome), Qt::LeftButton);
    }
    // isHidden does not depend on the window being shown, unlike the isVisible checks in
    // theBookmarkButtonsShowOnBiblePagesOnly.
    bool oculto(const char* nome) { return controle<QWidget>(nome)->isHidden(); }
    // The resume-point list's item chosen with the keyboard, as the reader steps to it.
    void escolherReferencia(int item) {
        // Starting one item earlier and pressing Down makes the change come from the keyboard; for
        // item 13, the list is set to 12 and stepped to 13.
        auto* lista = controle<QComboBox>("cb_voceparou_refs");
        lista->setCurrentIndex(item - 1);
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(lista->currentIndex(), item);
    }

    // The book as the program makes it at start, with its bookmarks read.
    void abrirLivro() {
        ambiente->reabrirLivro();
        m().aplicarLinguagem(TLinguagemInterface());
        // Rereads the bookmark files after the reopen, so the book shows what was saved.
        m().lerMarcadores();
    }
    void irPara(int livro, int pagina) { ambiente->irPara(livro, pagina); }
    Funclib::ListaDeLinhas arquivo(const char* nome) const {
        // A missing file reads as empty, so a file never written compares equal to an empty list.
        return Funclib::carregarLinhas(ambiente->pasta.dados(nome))
            .value_or(Funclib::ListaDeLinhas{});
    }
    // Colour of the first character of a verse's text in whichever column holds it.
    QColor corDoVersiculo(int livro, int capitulo, int versiculo) {
        // Finds the verse's text and then its first occurrence in either column. It reads the
        // character after that position, because a cursor's format is that of the character before
        // it. When neither column holds the text, the result is an invalid colour, which never
        // equals the green.
        const std::string texto =
            aberta().biblia().lista.procurarVersiculo(livro, capitulo, versiculo).texto;
        for (QTextEdit* coluna : {aberta().coluna(0), aberta().coluna(1)}) {
            const int p =
                static_cast<int>(coluna->toPlainText().indexOf(QString::fromLatin1(texto.c_str())));
            if (p >= 0) {
                QTextCursor c(coluna->document());
                c.setPosition(p + 1);
                return c.charFormat().foreground().color();
            }
        }
        return {};
    }

private Q_SLOTS:
    void init() {
        ambiente.emplace();
        ambiente->pasta.escrever("dados/cfg/limite_historico_versiculos.var", "5\r\n");
        // The sixth caption, Sure?, is the question asked when a bookmark is switched off.
        ambiente->pasta.escrever(
            "dados/linguagens/Teste/linguagem_ferramenta_marcador.bbl",
            "Red M\r\nGreen M\r\nGo red\r\nGo green\r\nSwitch off\r\nSure?\r\n");
        abrirLivro();
    }
    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    void controlsHaveTheirNamesClassesAndAccessibleNames_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<bool>("alcancavel");
        const struct {
            const char* nome;
            const char* classe;
            bool alcancavel;
        } linhas[] = {
            {"bt_marcador", "QPushButton", true},
            {"bt_marcador2", "QPushButton", true},
            {"img_marcador", "QLabel", false},
            {"img_marcador2", "QLabel", false},
            {"img_mini_marcador", "QToolButton", true},
            {"img_mini_marcador2", "QToolButton", true},
            {"bt_desativar_marcador", "QPushButton", true},
            {"panel_marcador_voceparou", "QFrame", false},
            {"lb_panel_marcador_voceparou_titulo", "QLabel", false},
            {"cb_voceparou_refs", "QComboBox", true},
            {"bt_voceparou_ok", "QPushButton", true},
            {"bt_voceparou_onde_parei", "QPushButton", true},
        };
        for (const auto& l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.nome) << QString::fromLatin1(l.classe)
                                  << l.alcancavel;
    }
    void controlsHaveTheirNamesClassesAndAccessibleNames() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(bool, alcancavel);
        auto* controle = aberta().findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        // Only rows marked reachable are checked for an accessible name.
        if (alcancavel)
            QVERIFY(!controle->accessibleName().isEmpty());
    }

    // The "M" buttons show on pages of Bible text only: on the opening, index and title
    // pages there is nothing to mark, and a bookmark set there could never be turned to.
    void theBookmarkButtonsShowOnBiblePagesOnly() {
        // Shown, so isVisible reflects what the frame decides for each page.
        aberta().show();
        const struct {
            int livro, pagina;
            bool biblica;
        } paginas[] = {{-1, 0, false}, {-1, 1, false},  {100, 1052, false},
                       {0, 10, true},  {200, 0, false}, {39, 1052, true}};
        LivroDosPaineis& livro = aberta();
        for (const auto& p : paginas) {
            // Setting the state alone does not redraw; atualizar_moldura updates the frame and its
            // buttons for that state.
            aberta().definirEstado({p.livro, p.pagina});
            livro.atualizar_moldura();
            QCOMPARE(controle<QPushButton>("bt_marcador")->isVisible(), p.biblica);
            QCOMPARE(controle<QPushButton>("bt_marcador2")->isVisible(), p.biblica);
        }
        // Checking the buttons' visibility must not set a bookmark.
        QCOMPARE(arquivo("marcador.bbl"), Funclib::ListaDeLinhas{});
    }

    void bookmarkOneOnPageTenSurvivesARestart() {
        irPara(0, 10);
        // Setting bookmark one writes it as on, with book 0, page 10 and no reference yet, and
        // shows its ribbon, switch-off button and resume panel. The panel's list has 22 entries on
        // this page.
        clicar("bt_marcador");
        QCOMPARE(arquivo("marcador.bbl"), (Funclib::ListaDeLinhas{"1", "0", "10", ""}));
        QVERIFY(!oculto("img_marcador"));
        QVERIFY(!oculto("bt_desativar_marcador"));
        QVERIFY(!oculto("panel_marcador_voceparou"));
        QCOMPARE(controle<QComboBox>("cb_voceparou_refs")->count(), 22);

        // After a restart on another page only bookmark one's small ribbon shows; clicking it
        // turns to the bookmarked page, where the full ribbon replaces it.
        abrirLivro();
        irPara(3, 300);
        QVERIFY(!oculto("img_mini_marcador"));
        QVERIFY(oculto("img_marcador"));
        QVERIFY(oculto("img_mini_marcador2"));
        clicar("img_mini_marcador");
        QCOMPARE(aberta().estado().pagina_atual, 10);
        QCOMPARE(aberta().estado().livro_atual, 0);
        QVERIFY(!oculto("img_marcador"));
        QVERIFY(oculto("img_mini_marcador"));
    }

    void bothBookmarksOnOnePageShowBothRibbonsAndThePanelEditsTheFirst() {
        irPara(0, 20);
        // With both bookmarks set on page 20, both ribbons show.
        clicar("bt_marcador2");
        clicar("bt_marcador");
        QVERIFY(!oculto("img_marcador"));
        QVERIFY(!oculto("img_marcador2"));
        controle<QComboBox>("cb_voceparou_refs")->setCurrentIndex(2);
        // The list index is set directly and then confirmed with the OK button.
        clicar("bt_voceparou_ok");
        // The panel edits the first bookmark: its reference is saved, the second's is not.
        QCOMPARE(QString::fromStdString(arquivo("marcador.bbl")[3]),
                 controle<QComboBox>("cb_voceparou_refs")->itemText(2));
        QCOMPARE(arquivo("marcador2.bbl")[3], std::string(""));
    }

    void switchingOffKeepsLinesTwoToFour() {
        // Bookmark two is seeded as on, for book 2, page 80, with a reference.
        ambiente->pasta.escrever("dados/marcador2.bbl", "1\r\n2\r\n80\r\nLeviticus 1:1\r\n");
        abrirLivro();
        irPara(2, 80);
        QVERIFY(!oculto("img_marcador2"));
        // Declining the question leaves the flag at 1.
        ambiente->caixa.responder(false);
        clicar("bt_desativar_marcador");
        QCOMPARE(arquivo("marcador2.bbl")[0], std::string("1"));
        ambiente->caixa.responder(true);
        clicar("bt_desativar_marcador");
        QCOMPARE(ambiente->caixa.ultimo(), std::string("Sure?"));
        // Accepting writes the flag as 0 and keeps the book, page and reference lines as they
        // were.
        QCOMPARE(arquivo("marcador2.bbl"),
                 (Funclib::ListaDeLinhas{"0", "2", "80", "Leviticus 1:1"}));
        // The ribbon and the panel hide, and on another page no small ribbon appears.
        QVERIFY(oculto("img_marcador2"));
        QVERIFY(oculto("panel_marcador_voceparou"));
        irPara(0, 3);
        QVERIFY(oculto("img_mini_marcador2"));
    }

    void resumeVerseIsPaintedGreenSavedAndPreselected() {
        irPara(0, 0);
        clicar("bt_marcador");
        escolherReferencia(13); // Genesis 1:14, in the right column
        // Choosing the reference paints that verse green before OK is pressed; the verse before it
        // stays unpainted.
        QCOMPARE(corDoVersiculo(0, 0, 13), verdeDoVersiculo);
        QVERIFY(corDoVersiculo(0, 0, 12) != verdeDoVersiculo);
        clicar("bt_voceparou_ok");
        // OK stores the chosen reference as the fourth line, hides the panel and shows the button
        // that brings the panel back.
        QCOMPARE(arquivo("marcador.bbl"), (Funclib::ListaDeLinhas{"1", "0", "0", "Genesis 1:14"}));
        QVERIFY(oculto("panel_marcador_voceparou"));
        QVERIFY(!oculto("bt_voceparou_onde_parei"));
        clicar("bt_voceparou_onde_parei");
        QVERIFY(!oculto("panel_marcador_voceparou"));
        QVERIFY(oculto("bt_voceparou_onde_parei"));

        irPara(0, 1);
        // On another page the verse is no longer green.
        QVERIFY(corDoVersiculo(0, 0, 13) != verdeDoVersiculo);
        // After a restart the saved reference is preselected and painted again.
        abrirLivro();
        irPara(0, 0);
        QCOMPARE(controle<QComboBox>("cb_voceparou_refs")->currentIndex(), 13);
        QCOMPARE(corDoVersiculo(0, 0, 13), verdeDoVersiculo);
    }

    void aResumeVerseNotOnThePageSelectsAndPaintsNothing() {
        // The reference names a verse that is not on page 4 of book 0.
        ambiente->pasta.escrever("dados/marcador.bbl", "1\r\n0\r\n4\r\nExodus 9:9\r\n");
        abrirLivro();
        irPara(0, 4);
        QVERIFY(!oculto("panel_marcador_voceparou"));
        // Nothing is preselected, and none of the checked verses is green.
        QCOMPARE(controle<QComboBox>("cb_voceparou_refs")->currentIndex(), -1);
        for (int v = 0; v < 3; ++v)
            QVERIFY(corDoVersiculo(1, 1, v) != verdeDoVersiculo);
    }

    void bookmarkTwoNarrowsTheColumnsUntilThePageIsLeft() {
        irPara(0, 30);
        QTextEdit* col1 = aberta().coluna(0);
        QTextEdit* col2 = aberta().coluna(1);
        const int largura = col1->width();
        // Setting bookmark two narrows both columns to 290 and moves the right column to x 400.
        clicar("bt_marcador2");
        QCOMPARE(col1->width(), 290);
        QCOMPARE(col2->width(), 290);
        QCOMPARE(col2->x(), 400);
        // On the next page the right column is at x 360 and the left column is 320 wide.
        aberta().virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QCOMPARE(col2->x(), 360);
        QCOMPARE(col1->width(), 320);
        // The first width is only checked to be positive; the width after the turn is compared
        // with 320 directly.
        QVERIFY(largura > 0);
        // Away from its page, bookmark two shows as the small ribbon.
        QVERIFY(!oculto("img_mini_marcador2"));
    }

    void missingOrShortFilesAreSwitchedOffAndBadIndexesAreRefused() {
        // A file of only two lines counts as switched off, so no ribbon of either size shows.
        ambiente->pasta.escrever("dados/marcador.bbl", "1\r\n0\r\n");
        abrirLivro();
        irPara(0, 0);
        QVERIFY(oculto("img_marcador"));
        QVERIFY(oculto("img_mini_marcador"));
        QVERIFY(oculto("img_mini_marcador2"));
        // Index 2 for writing and -1 for reading are both refused with -1, and each refusal shows
        // one message.
        QCOMPARE(m().gravar_marcador(2, 0, 0, ""), -1);
        QCOMPARE(m().ler_marcador(-1), -1);
        QCOMPARE(ambiente->caixa.textos(),
                 (std::vector<std::string>{"Erro do Programador!", "Erro do Programador!"}));
        clicar("img_mini_marcador"); // off: does nothing
        QCOMPARE(aberta().estado().pagina_atual, 0);
    }
};

// Defines the test program's main for this class; the moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
KORIM_TESTE_QT_MAIN(MarcadoresTest)
#include "marcadores_test.moc"

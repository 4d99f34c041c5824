#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/protocolo.h"
#include "platform/som.h"
#include "reading/aplicadores_do_livro.h"
#include "reading/marcadores.h"
#include "reading/pag_aberta.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

namespace {

const QColor verdeDoVersiculo(104, 194, 0);

} // namespace

class MarcadoresTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDoProgramaTemporaria> pasta;
    std::unique_ptr<TDialog001> dialogo;
    std::unique_ptr<Tfr_aberta> aberta;
    std::vector<std::string> mensagens;
    bool respostaSim = true;

    TMarcadores& m() { return *aberta->ferramenta_marcador; }

    void abrirLivro() {
        aberta = std::make_unique<Tfr_aberta>();
        aberta->resize(703, 532);
        aplicadores::aplicarFerramentaMarcador(TLinguagemInterface(), *aberta);
        aberta->ferramenta_marcador->lerMarcadores();
    }
    void irPara(int livro, int pagina) {
        aberta->livro_atual = livro;
        aberta->pagina_atual = pagina;
        aberta->virar_pagina(ModoVirada::mostrar, protocolo::Som::silencio, "");
    }
    Funclib::ListaDeLinhas arquivo(const char* nome) const {
        return Funclib::carregarLinhas(pasta->dados(nome)).value_or(Funclib::ListaDeLinhas{});
    }
    // Colour of the first character of a verse's text in whichever column holds it.
    QColor corDoVersiculo(int livro, int capitulo, int versiculo) {
        const std::string texto =
            aberta->biblia().lista.procurarVersiculo(livro, capitulo, versiculo).texto;
        for (QTextEdit* coluna : {aberta->col1, aberta->col2}) {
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
        mensagens.clear();
        respostaSim = true;
        pasta = std::make_unique<PastaDoProgramaTemporaria>();
        traducaoFicticia::escrever(pasta->caminho());
        pasta->escrever("dados/cfg/limite_historico_versiculos.var", "5\r\n");
        pasta->escrever("dados/linguagens/Teste/linguagem_ferramenta_marcador.bbl",
                        "Red M\r\nGreen M\r\nGo red\r\nGo green\r\nSwitch off\r\nSure?\r\n");
        plataforma::substituirSom([](const std::string&) {});
        dialogo = std::make_unique<TDialog001>();
        dialogo->definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            mensagens.push_back(t);
            return respostaSim;
        });
        abrirLivro();
    }
    void cleanup() {
        aberta.reset();
        dialogo.reset();
        pasta.reset();
        plataforma::substituirSom({});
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
        auto* controle = aberta->findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        if (alcancavel)
            QVERIFY(!controle->accessibleName().isEmpty());
    }

    // The "M" buttons show on pages of Bible text only: on the opening, index and title
    // pages there is nothing to mark, and a bookmark set there could never be turned to.
    void theBookmarkButtonsShowOnBiblePagesOnly() {
        aberta->show();
        const struct {
            int livro, pagina;
            bool biblica;
        } paginas[] = {{-1, 0, false}, {-1, 1, false},  {100, 1052, false},
                       {0, 10, true},  {200, 0, false}, {39, 1052, true}};
        for (const auto& p : paginas) {
            aberta->livro_atual = p.livro;
            aberta->pagina_atual = p.pagina;
            aberta->atualizar_moldura();
            QCOMPARE(m().bt_marcador->isVisible(), p.biblica);
            QCOMPARE(m().bt_marcador2->isVisible(), p.biblica);
        }
        QCOMPARE(arquivo("marcador.bbl"), Funclib::ListaDeLinhas{});
    }

    void bookmarkOneOnPageTenSurvivesARestart() {
        irPara(0, 10);
        m().bt_marcador->click();
        QCOMPARE(arquivo("marcador.bbl"), (Funclib::ListaDeLinhas{"1", "0", "10", ""}));
        QVERIFY(!m().img_marcador->isHidden());
        QVERIFY(!m().bt_desativar_marcador->isHidden());
        QVERIFY(!m().panel_marcador_voceparou->isHidden());
        QCOMPARE(m().cb_voceparou_refs->count(), 22);

        abrirLivro();
        irPara(3, 300);
        QVERIFY(!m().img_mini_marcador->isHidden());
        QVERIFY(m().img_marcador->isHidden());
        QVERIFY(m().img_mini_marcador2->isHidden());
        m().img_mini_marcador->click();
        QCOMPARE(aberta->pagina_atual, 10);
        QCOMPARE(aberta->livro_atual, 0);
        QVERIFY(!m().img_marcador->isHidden());
        QVERIFY(m().img_mini_marcador->isHidden());
    }

    void bothBookmarksOnOnePageShowBothRibbonsAndThePanelEditsTheFirst() {
        irPara(0, 20);
        m().bt_marcador2->click();
        m().bt_marcador->click();
        QVERIFY(!m().img_marcador->isHidden());
        QVERIFY(!m().img_marcador2->isHidden());
        QCOMPARE(m().indiceDoPainel, 0);
        m().cb_voceparou_refs->setCurrentIndex(2);
        m().bt_voceparou_okClick();
        QCOMPARE(QString::fromStdString(arquivo("marcador.bbl")[3]),
                 m().cb_voceparou_refs->itemText(2));
        QCOMPARE(arquivo("marcador2.bbl")[3], std::string(""));
    }

    void switchingOffKeepsLinesTwoToFour() {
        pasta->escrever("dados/marcador2.bbl", "1\r\n2\r\n80\r\nLeviticus 1:1\r\n");
        abrirLivro();
        irPara(2, 80);
        QVERIFY(!m().img_marcador2->isHidden());
        respostaSim = false;
        m().bt_desativar_marcador->click();
        QCOMPARE(arquivo("marcador2.bbl")[0], std::string("1"));
        respostaSim = true;
        m().bt_desativar_marcador->click();
        QCOMPARE(mensagens.back(), std::string("Sure?"));
        QCOMPARE(arquivo("marcador2.bbl"),
                 (Funclib::ListaDeLinhas{"0", "2", "80", "Leviticus 1:1"}));
        QVERIFY(m().img_marcador2->isHidden());
        QVERIFY(m().panel_marcador_voceparou->isHidden());
        irPara(0, 3);
        QVERIFY(m().img_mini_marcador2->isHidden());
    }

    void resumeVerseIsPaintedGreenSavedAndPreselected() {
        irPara(0, 0);
        m().bt_marcador->click();
        Q_EMIT m().cb_voceparou_refs->activated(13); // Genesis 1:14, in the right column
        QCOMPARE(corDoVersiculo(0, 0, 13), verdeDoVersiculo);
        QVERIFY(corDoVersiculo(0, 0, 12) != verdeDoVersiculo);
        m().cb_voceparou_refs->setCurrentIndex(13);
        m().bt_voceparou_ok->click();
        QCOMPARE(arquivo("marcador.bbl"), (Funclib::ListaDeLinhas{"1", "0", "0", "Genesis 1:14"}));
        QVERIFY(m().panel_marcador_voceparou->isHidden());
        QVERIFY(!m().bt_voceparou_onde_parei->isHidden());
        m().bt_voceparou_onde_parei->click();
        QVERIFY(!m().panel_marcador_voceparou->isHidden());
        QVERIFY(m().bt_voceparou_onde_parei->isHidden());

        irPara(0, 1);
        QVERIFY(corDoVersiculo(0, 0, 13) != verdeDoVersiculo);
        abrirLivro();
        irPara(0, 0);
        QCOMPARE(m().cb_voceparou_refs->currentIndex(), 13);
        QCOMPARE(corDoVersiculo(0, 0, 13), verdeDoVersiculo);
    }

    void aResumeVerseNotOnThePageSelectsAndPaintsNothing() {
        pasta->escrever("dados/marcador.bbl", "1\r\n0\r\n4\r\nExodus 9:9\r\n");
        abrirLivro();
        irPara(0, 4);
        QVERIFY(!m().panel_marcador_voceparou->isHidden());
        QCOMPARE(m().cb_voceparou_refs->currentIndex(), -1);
        for (int v = 0; v < 3; ++v)
            QVERIFY(corDoVersiculo(1, 1, v) != verdeDoVersiculo);
    }

    void bookmarkTwoNarrowsTheColumnsUntilThePageIsLeft() {
        irPara(0, 30);
        const int largura = aberta->col1->width();
        m().bt_marcador2->click();
        QCOMPARE(aberta->col1->width(), 290);
        QCOMPARE(aberta->col2->width(), 290);
        QCOMPARE(aberta->col2->x(), 400);
        aberta->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QCOMPARE(aberta->col2->x(), 360);
        QCOMPARE(aberta->col1->width(), 320);
        QVERIFY(largura > 0);
        QVERIFY(!m().img_mini_marcador2->isHidden());
    }

    void missingOrShortFilesAreSwitchedOffAndBadIndexesAreRefused() {
        pasta->escrever("dados/marcador.bbl", "1\r\n0\r\n");
        abrirLivro();
        irPara(0, 0);
        QVERIFY(m().img_marcador->isHidden());
        QVERIFY(m().img_mini_marcador->isHidden());
        QVERIFY(m().img_mini_marcador2->isHidden());
        QCOMPARE(m().gravar_marcador(2, 0, 0, ""), -1);
        QCOMPARE(m().ler_marcador(-1), -1);
        QCOMPARE(mensagens,
                 (std::vector<std::string>{"Erro do Programador!", "Erro do Programador!"}));
        m().img_mini_marcador->click(); // off: does nothing
        QCOMPARE(aberta->pagina_atual, 0);
    }
};

KORIM_TESTE_QT_MAIN(MarcadoresTest)
#include "marcadores_test.moc"

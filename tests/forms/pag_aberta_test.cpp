/*
 * Drives the open-book reading window through Qt Test: each test builds a fresh form environment
 * in init(), turns pages by direct calls, key presses or control clicks, and checks the resulting
 * book and page state, the column text and formats, the history file, the marks store and any
 * requests to the desktop. The helpers in the anonymous namespace read formats and lines back from
 * the two column editors. The PagAbertaTest members wrap the environment so each test reads as
 * book and page pairs. Tests depend on init() having filled the combo boxes and fixed the random
 * draw before they run.
 */
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/texto_1252.h"
#include "platform/data_e_hora.h"
#include "platform/janelas.h"
#include "platform/mensagens.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "reading/kit_marca_textos.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tests/support/volta_da_janela.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <optional>
#include <vector>

namespace {

// Foreground colour that goingToAVersePaintsItTwiceWhenItOccursTwice expects on a verse reached
// from the index, checked together with bold weight.
const QColor corDoIndice(200, 130, 0);
constexpr protocolo::Som silencio = protocolo::Som::silencio;
constexpr protocolo::Som folha = protocolo::Som::virarPagina;

// A book and page pair, in the same order verificarEstado takes them; book values such as -1, 100
// and 200 appear in the tables next to real book numbers.
struct Estado {
    int livro, pagina;
};

// The character format at the first character of a text in either column.
QTextCharFormat formatoDe(const std::array<const QTextEdit*, 2>& colunas, const QString& texto) {
    // Searches the left column first, so a text present in both columns reports the left one's
    // format.
    for (const QTextEdit* coluna : colunas) {
        const QTextCursor achado = coluna->document()->find(texto);
        if (!achado.isNull()) {
            QTextCursor c(coluna->document());
            // QTextCursor::charFormat reports the character before the cursor, so stepping one
            // past the match start yields the format of the match's first character; a
            // default-constructed format comes back when neither column holds the text.
            c.setPosition(achado.selectionStart() + 1);
            return c.charFormat();
        }
    }
    return {};
}

// The first line of a column's text as the reader sees it.
QString primeiraLinha(const QTextEdit* coluna) {
    // Only the first block is returned, so a header line with leading spaces keeps them, as the
    // header tests rely on.
    return coluna->document()->firstBlock().text();
}

} // namespace

// Every slot runs against a fresh AmbienteDeFormulario created in init() and destroyed in
// cleanup(), so no state carries between tests except through files each test writes itself.
class PagAbertaTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    Tfr_aberta& aberta() { return ambiente->livro(); }
    // Looks a control of the book window up by object name and type; tests dereference the result
    // directly, so a renamed control fails the test with a crash, not a comparison.
    template <typename T> T* controle(const char* nome) { return ambiente->doLivro<T>(nome); }
    QTextEdit* col1() { return aberta().coluna(0); }
    QTextEdit* col2() { return aberta().coluna(1); }
    void irPara(int livro, int pagina) { ambiente->irPara(livro, pagina); }
    // QCOMPARE returns from this helper on failure, not from the calling test, so later lines of
    // the caller still run after a mismatch.
    void verificarEstado(int livro, int pagina) {
        QCOMPARE(aberta().estado().livro_atual, livro);
        QCOMPARE(aberta().estado().pagina_atual, pagina);
    }
    // An unreadable or absent history file yields an empty list, so size checks then fail instead
    // of throwing.
    Funclib::ListaDeLinhas historico() const {
        return Funclib::carregarLinhas(ambiente->pasta.dados("ultimos_versiculos_acessados.bbl"))
            .value_or(Funclib::ListaDeLinhas{});
    }
    // Precondition: the column must hold at least one reference, since front() on an empty list is
    // undefined.
    const std::string& referenciaInicial(int coluna) {
        return aberta()
            .pagina()
            .pagina.coluna[static_cast<std::size_t>(coluna)]
            .referencias.front();
    }

private Q_SLOTS:
    // Each test starts with a history limit of 5 lines and a draw that always returns 0, so page
    // turns and random pages repeat exactly.
    void init() {
        ambiente.emplace();
        ambiente->pasta.escrever("dados/cfg/limite_historico_versiculos.var", "5\r\n");
        aberta().definirSorteio([] { return 0u; });
        QVERIFY(aberta().traducaoCarregada());
        aberta().aplicarPagAberta(TLinguagemInterface());
        // The hyphen line takes index 0, so book n sits at index n + 1: goToBookList's index 18
        // plus Down lands on index 19, book 18, and index 1 plus Up lands on the hyphen line.
        auto* irPara = controle<QComboBox>("cb_ir_para");
        irPara->addItem(QStringLiteral("---------------------------"));
        for (const auto& nome : traducaoFicticia::nomesDosLivros())
            irPara->addItem(QString::fromStdString(nome));
        // Only two entries are added; the tests pick index 0 to reach book 0.
        for (const char* nome : {"Genesis", "Exodus"})
            controle<QComboBox>("cb_livro_at")->addItem(QString::fromLatin1(nome));
    }
    void cleanup() {
        // terminar() must report success before the environment is destroyed, otherwise the test
        // fails during cleanup.
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the book, found by its name, with its class; with the shipped
    // language applied, a screen reader can name each one a reader acts on.
    void controlsOfTheBook_data() {
        // Each row pairs an object name with the class name the shared checker expects to find on
        // the book window.
        controlesDaJanela::linhas({
            {"img_aberta", "QLabel"},
            {"col1", "QTextEdit"},
            {"col2", "QTextEdit"},
            {"bt_fechar", "QPushButton"},
            {"bt_verDesktop", "QPushButton"},
            {"bot_seta_esquerda", "QToolButton"},
            {"bot_seta_direita", "QToolButton"},
            {"bt_livro_a_esquerda", "QToolButton"},
            {"bt_livro_a_direita", "QToolButton"},
            {"bt_ir_para_o_indice", "QPushButton"},
            {"bt_print_left", "QPushButton"},
            {"bt_print_right", "QPushButton"},
            {"bt_lapis_esq", "QToolButton"},
            {"bt_clip_esq", "QToolButton"},
            {"bt_lapis_dir", "QToolButton"},
            {"bt_clip_dir", "QToolButton"},
            {"kit_marca_textos", "QFrame"},
            {"kit_zoom_fonte", "QFrame"},
            {"label_titulo_pertence_a", "QLabel"},
            {"label_pertence_a", "QLabel"},
            {"ed_pertence_a", "QLineEdit"},
            {"bt_gravar_pertence_a", "QPushButton"},
            {"label_pag2d_abibliasagrada", "QLabel"},
            {"label_pag2d_antigoenovotestamento", "QLabel"},
            {"label_pag2d_versao", "QLabel"},
            {"label_pag2d_traducao1", "QLabel"},
            {"label_pag2d_traducao2", "QLabel"},
            {"label_pag2d_traducao3", "QLabel"},
            {"label_pag2d_data", "QLabel"},
            {"label_pag2d_programadapor", "QLabel"},
            {"label_pag2d_link_site", "QLabel"},
            {"memo_pag3e", "QPlainTextEdit"},
            {"lb_nao_esqueca_de_orar_antes_de_ler_a_biblia", "QLabel"},
            {"label_titulo_do_indice", "QLabel"},
            {"label_at", "QLabel"},
            {"cb_livro_at", "QComboBox"},
            {"cb_cap_at", "QComboBox"},
            {"label_2pontos_at", "QLabel"},
            {"cb_vers_at", "QComboBox"},
            {"bt_ok_do_at", "QPushButton"},
            {"label_nt", "QLabel"},
            {"cb_livro_nt", "QComboBox"},
            {"cb_cap_nt", "QComboBox"},
            {"label_2pontos_nt", "QLabel"},
            {"cb_vers_nt", "QComboBox"},
            {"bt_ok_do_nt", "QPushButton"},
            {"label_opcoes", "QLabel"},
            {"cb_opcoes", "QComboBox"},
            {"gb_busca", "QGroupBox"},
            {"gb_exportar2html", "QGroupBox"},
            {"gb_impressao", "QGroupBox"},
            {"gb_preferencias", "QGroupBox"},
            {"cb_ir_para", "QComboBox"},
            {"popup_col1", "QMenu"},
            {"popup_col2", "QMenu"},
            {"MenuItem1", "QAction"},
            {"Irpara2", "QAction"},
            {"it_popup_col1__copiar", "QAction"},
            {"it_popup_col2__copiar", "QAction"},
            {"it_popup_col1__selecionar_tudo_e_copiar", "QAction"},
            {"it_popup_col2__selecionar_tudo_e_copiar", "QAction"},
            {"MenuItem7", "QAction"},
            {"Imprimir2", "QAction"},
        });
    }
    void controlsOfTheBook() {
        // The language file is written before both apply calls, so the labels come from it and
        // from the translation rather than from the defaults.
        controlesDaJanela::usarLinguagem(ambiente->pasta, "Portugues");
        aberta().aplicarLinguagem(TLinguagemInterface());
        aberta().aplicarRotulosDaTraducao();
        controlesDaJanela::verificar(&aberta());
    }

    void missingTranslationShowsTheMessageAndRefusesToStart() {
        // A separate, empty program folder whose language pointer names the two directories Nada
        // and Aqui, so the bible file the form looks for cannot exist.
        PastaDoProgramaTemporaria vazia;
        vazia.escrever("dados/bbl/diretorio_idioma_atual.bbl", "Nada\r\nAqui\r\n");
        std::vector<std::string> fatais;
        // While this object lives, fatal errors are recorded into fatais instead of ending the
        // process, which lets the test inspect the exact message.
        const plataforma::Substituicao erroGravado(
            plataforma::substituirErroFatal, [&](const std::string& t) { fatais.push_back(t); });
        Tfr_aberta semTraducao;
        QVERIFY(!semTraducao.traducaoCarregada());
        // Exactly one fatal message is expected, holding the missing bible path converted to the
        // 1252 encoding.
        QCOMPARE(fatais.size(), size_t{1});
        QCOMPARE(fatais[0], texto1252::deUtf8("Arquivo Bíblico não encontrado [") +
                                vazia.dados("bbl/Nada/Aqui/bible.bbl") +
                                texto1252::deUtf8("]\n\nKORIM irá finalizar"));
    }

    void creationLoadsTheMarksStoreOrCreatesAnEmptyOne() {
        // With no store on disk the kit starts empty and an empty sublinhados.bbl is written in
        // the translation folder.
        QVERIFY(controle<TKitMarcaTextos>("kit_marca_textos")->marcas().empty());
        QCOMPARE(Funclib::lerArquivo(ambiente->pasta.dados("bbl/Teste/KJV/sublinhados.bbl")),
                 std::string());
        // A second form created after the file is written reads the four CRLF-separated lines back
        // as four entries, in file order.
        ambiente->pasta.escrever("dados/bbl/Teste/KJV/sublinhados.bbl", "12e\r\n40\r\n7\r\nr\r\n");
        Tfr_aberta outra;
        QCOMPARE(
            AmbienteDeFormulario::controle<TKitMarcaTextos>(outra, "kit_marca_textos")->marcas(),
            (Funclib::ListaDeLinhas{"12e", "40", "7", "r"}));
    }

    void walkBackFromGenesisToTheClosedBook() {
        irPara(0, 0);
        // Expected state after each previous-page turn starting from book 0 page 0; no desktop
        // request may be pending before any of the five turns.
        const std::vector<Estado> passos{{100, 0}, {-1, 3}, {-1, 2}, {-1, 1}, {-1, 0}};
        for (const Estado& e : passos) {
            QCOMPARE(aberta().tomarPedidoAoDesktop(), protocolo::PedidoAoDesktop::nenhum);
            aberta().virar_pagina(ModoVirada::paginaAnterior, folha, "");
            verificarEstado(e.livro, e.pagina);
        }
        // Only after reaching book -1 page 0 does the form ask the desktop to close the book and
        // hide the left column.
        QCOMPARE(aberta().tomarPedidoAoDesktop(), protocolo::PedidoAoDesktop::fecharLivro);
        QVERIFY(col1()->isHidden());
    }

    void forwardFromTheIndexOpensGenesis() {
        // The index page shows the book selector; one forward turn hides it and shows state 100 at
        // page 3 before a second turn opens book 0 at page 0.
        irPara(-1, 3);
        QVERIFY(!controle<QComboBox>("cb_livro_at")->isHidden());
        aberta().virar_pagina(ModoVirada::proximaPagina, folha, "");
        verificarEstado(100, 3);
        QVERIFY(controle<QComboBox>("cb_livro_at")->isHidden());
        QVERIFY(col2()->toPlainText().endsWith(QStringLiteral("Old Testament")));
        aberta().virar_pagina(ModoVirada::proximaPagina, folha, "");
        verificarEstado(0, 0);
        QCOMPARE(referenciaInicial(0), std::string("0 0 0"));
        // The opening spread runs from reference "0 0 0" at the top of the left column to "0 0 21"
        // at the end of the right column.
        QCOMPARE(aberta().pagina().pagina.coluna[1].referencias.back(), std::string("0 0 21"));
        QCOMPARE(primeiraLinha(col1()), QStringLiteral("GENESIS 1"));
        QVERIFY(!col1()->isHidden());
    }

    void testamentsMeetAtPages1051And1052() {
        using M = ModoVirada;
        struct Caso {
            Estado de;
            ModoVirada modo;
            Estado para;
        };
        // Each row sets a start state, turns once with the given mode and expects the end state;
        // the last two rows check that neither a page turn nor a book turn moves past book 65 page
        // 1413.
        const Caso casos[] = {
            {{38, 1051}, M::proximaPagina, {200, 1051}},
            {{200, 1051}, M::proximaPagina, {39, 1052}},
            {{39, 1052}, M::paginaAnterior, {200, 1052}},
            {{200, 1052}, M::paginaAnterior, {38, 1051}},
            {{38, 1040}, M::proximoLivro, {200, 1040}},
            {{39, 1052}, M::livroAnterior, {200, 1052}},
            {{200, 1052}, M::livroAnterior, {38, 1049}},
            {{200, 1040}, M::proximoLivro, {39, 1052}},
            {{65, 1413}, M::proximaPagina, {65, 1413}},
            {{65, 1400}, M::proximoLivro, {65, 1413}},
        };
        for (const Caso& c : casos) {
            irPara(c.de.livro, c.de.pagina);
            aberta().virar_pagina(c.modo, folha, "");
            verificarEstado(c.para.livro, c.para.pagina);
        }
        irPara(39, 1052);
        QCOMPARE(referenciaInicial(0), std::string("39 0 0"));
        // The right column's header is indented with 18 spaces before the book name, the same
        // padding headersHeadingsAndAlignment checks.
        QVERIFY(primeiraLinha(col2()).startsWith(QString(18, QLatin1Char(' ')) +
                                                 QStringLiteral("MATTHEW 1")));
    }

    void referencesRandomPagesAndErrors() {
        irPara(0, 5);
        // A reference string of three space-separated numbers moves straight to the page holding
        // it.
        aberta().virar_pagina(ModoVirada::referencia, folha, "38 3 5");
        verificarEstado(38, 1051);
        aberta().virar_pagina(ModoVirada::referencia, folha, "39 0 0");
        verificarEstado(39, 1052);
        QVERIFY(ambiente->caixa.vazio());
        // A reference with only two numbers leaves the state unchanged and puts a single error
        // text in the message box recorder.
        aberta().virar_pagina(ModoVirada::referencia, folha, "1 2");
        verificarEstado(39, 1052);
        QCOMPARE(ambiente->caixa.textos(),
                 std::vector<std::string>{texto1252::deUtf8("função virar_pagina(Erro!)")});
        // Draws of 0, 1412, 1413 and 5000 all have to give a page of at least 1 whose book matches
        // livroEm(22 * page), so out-of-range draws are still mapped onto a valid page.
        for (std::uint32_t sorte : {0u, 1412u, 1413u, 5000u}) {
            aberta().definirSorteio([sorte] { return sorte; });
            aberta().virar_pagina(ModoVirada::paginaAleatoria, folha, "");
            const EstadoPagina estado = aberta().estado();
            QVERIFY(estado.pagina_atual >= 1);
            QCOMPARE(estado.livro_atual, aberta().biblia().lista.livroEm(22 * estado.pagina_atual));
        }
    }

    void headersHeadingsAndAlignment() {
        irPara(0, 0);
        // The reference "18 22 0" is used here to reach a spread whose left header starts with
        // PSALMS.
        aberta().virar_pagina(ModoVirada::referencia, folha, "18 22 0");
        const QTextBlock cabecalhoEsquerdo = col1()->document()->firstBlock();
        const QTextBlock cabecalhoDireito = col2()->document()->firstBlock();
        QVERIFY(cabecalhoEsquerdo.text().startsWith(QStringLiteral("PSALMS ")));
        QVERIFY(cabecalhoEsquerdo.blockFormat().alignment() & Qt::AlignLeft);
        QVERIFY(cabecalhoDireito.text().startsWith(QString(18, QLatin1Char(' '))));
        QVERIFY(cabecalhoDireito.blockFormat().alignment() & Qt::AlignRight);
        const QString texto = col1()->toPlainText() + col2()->toPlainText();
        QVERIFY(texto.contains(QStringLiteral("  SALMO  23")));
        // Every heading block starting with "  SALMO  " in either column must be centred, not just
        // the first one found.
        for (const QTextEdit* coluna : {col1(), col2()})
            for (QTextBlock b = coluna->document()->firstBlock(); b.isValid(); b = b.next())
                if (b.text().startsWith(QStringLiteral("  SALMO  ")))
                    QVERIFY(b.blockFormat().alignment() & Qt::AlignHCenter);
        // Returning to book 0 checks that the chapter heading there uses the CAPÍTULO form.
        irPara(0, 0);
        QVERIFY(col1()->toPlainText().contains(QStringLiteral("CAPÍTULO 1")));
    }

    void indexSelectorsFollowTheBook() {
        auto* livros = controle<QComboBox>("cb_livro_at");
        auto* capitulos = controle<QComboBox>("cb_cap_at");
        auto* versiculos = controle<QComboBox>("cb_vers_at");
        // The selector is refilled with 39 numbered entries so that a key press from index 17
        // selects index 18 through the normal change signal.
        livros->clear();
        for (int i = 0; i < 39; ++i)
            livros->addItem(QString::number(i));
        livros->setCurrentIndex(17);
        QTest::keyClick(livros, Qt::Key_Down);
        QCOMPARE(livros->currentIndex(), 18);
        // Selecting index 18 refills the chapter box with 150 entries labelled 1 to 150 and the
        // verse box with 6 entries.
        QCOMPARE(capitulos->count(), 150);
        QCOMPARE(capitulos->itemText(149), QStringLiteral("150"));
        QCOMPARE(versiculos->count(), 6);
        capitulos->setCurrentIndex(117);
        // Moving the chapter from index 117 to 118 refills the verse box with 176 entries, so the
        // verse list follows the chapter.
        QTest::keyClick(capitulos, Qt::Key_Down);
        QCOMPARE(versiculos->count(), 176);
    }

    void goingToAVersePaintsItTwiceWhenItOccursTwice() {
        irPara(-1, 3);
        controle<QComboBox>("cb_livro_at")->setCurrentIndex(0);
        QTest::mouseClick(controle<QPushButton>("bt_ok_do_at"), Qt::LeftButton);
        verificarEstado(0, 0);
        const auto& coluna = aberta().pagina().pagina.coluna[0];
        const QString documento = col1()->toPlainText();
        // Searching for the verse text with its number prefix keeps verse 1 apart from other
        // lines; index 0 would mean the match sits where no verse can.
        const int inicio = static_cast<int>(documento.indexOf(QStringLiteral("1  Livro 1 ")));
        QVERIFY(inicio > 0);
        QTextCursor c(col1()->document());
        // Offsets 0, 1, 3 and 10 plus one lie inside verse 1's text, so the whole verse, not only
        // its first character, carries the index colour and bold weight.
        for (int deslocamento : {0, 1, 3, 10}) {
            c.setPosition(inicio + deslocamento + 1);
            QCOMPARE(c.charFormat().foreground().color(), corDoIndice);
            QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        }
        // Verse 2 must not be painted, so going to a verse paints that verse only.
        c.setPosition(static_cast<int>(documento.indexOf(QStringLiteral("2  Livro 1 "))) + 2);
        QVERIFY(c.charFormat().foreground().color() != corDoIndice);
        QCOMPARE(coluna.qtdVersiculos, 11);

        // A text that every verse of chapter 1 holds is painted in every verse.
        aberta().destacar_texto(col1(), "Livro 1 cap\xEDtulo 1 vers", Qt::blue);
        for (const char* verso : {"5  Livro 1 ", "11  Livro 1 "}) {
            // Six characters past the start skips the number and its spaces, so the check reads a
            // character of the highlighted text itself.
            c.setPosition(static_cast<int>(documento.indexOf(QString::fromLatin1(verso))) + 6);
            QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::blue));
        }
    }

    void pageAndBookKeys() {
        struct Caso {
            Estado de;
            int tecla;
            Qt::KeyboardModifiers mod;
            Estado para;
        };
        const Caso casos[] = {
            {{0, 10}, Qt::Key_Right, Qt::NoModifier, {0, 11}},
            {{0, 10}, Qt::Key_Space, Qt::NoModifier, {0, 11}},
            {{0, 10}, Qt::Key_Left, Qt::NoModifier, {0, 9}},
            {{0, 10}, Qt::Key_Up, Qt::NoModifier, {1, 69}},
            {{65, 1413}, Qt::Key_Up, Qt::NoModifier, {65, 1413}},
            {{200, 1052}, Qt::Key_Up, Qt::NoModifier, {39, 1052}},
            {{100, 3}, Qt::Key_Down, Qt::NoModifier, {0, 0}},
            {{-1, 1}, Qt::Key_Up, Qt::NoModifier, {-1, 1}},
            {{5, 200}, Qt::Key_I, Qt::ControlModifier, {-1, 3}},
            {{39, 1060}, Qt::Key_Escape, Qt::NoModifier, {100, 0}},
            {{40, 1100}, Qt::Key_Escape, Qt::NoModifier, {200, 1052}},
            {{200, 1052}, Qt::Key_Escape, Qt::NoModifier, {100, 0}},
            {{100, 0}, Qt::Key_Escape, Qt::NoModifier, {-1, 3}},
            {{10, 300}, Qt::Key_Return, Qt::NoModifier, {200, 1052}},
            {{40, 1100}, Qt::Key_Return, Qt::NoModifier, {65, 1395}},
            {{65, 1400}, Qt::Key_Return, Qt::NoModifier, {65, 1413}},
            {{-1, 1}, Qt::Key_Return, Qt::NoModifier, {-1, 1}},
        };
        for (const Caso& c : casos) {
            irPara(c.de.livro, c.de.pagina);
            // Sounds are cleared per row, so only the sound of this key press is checked, and only
            // for the Left and Right arrows.
            ambiente->sons.clear();
            QTest::keyClick(col1(), static_cast<Qt::Key>(c.tecla), c.mod);
            verificarEstado(c.para.livro, c.para.pagina);
            if (c.tecla == Qt::Key_Right || c.tecla == Qt::Key_Left)
                QCOMPARE(ambiente->sons, std::vector<std::string>{"dados/snd/flip1.wav"});
        }
        irPara(-1, 1);
        // Escape sent to the window itself on book -1 page 1 asks the desktop to close the book.
        QTest::keyClick(&aberta(), Qt::Key_Escape);
        QCOMPARE(aberta().tomarPedidoAoDesktop(), protocolo::PedidoAoDesktop::fecharLivro);
    }

    void goToBookList() {
        auto* lista = controle<QComboBox>("cb_ir_para");
        irPara(0, 10);
        lista->show();
        // Escape with the list showing hides the list and leaves book 0 page 10 in place.
        QTest::keyClick(col1(), Qt::Key_Escape); // only closes the list
        verificarEstado(0, 10);
        QVERIFY(lista->isHidden());
        // The reader steps through the list with the arrows: each step goes to its book.
        lista->show();
        lista->setCurrentIndex(18);
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(aberta().estado().livro_atual, 18);
        QVERIFY(lista->isHidden());
        const auto& direita = aberta().pagina().pagina.coluna[1].referencias;
        const auto& esquerda = aberta().pagina().pagina.coluna[0].referencias;
        // After jumping to book 18 its first reference must appear exactly once across the two
        // columns, so the book's start is on the spread and not duplicated.
        QVERIFY(std::count(esquerda.begin(), esquerda.end(), "18 0 0") +
                    std::count(direita.begin(), direita.end(), "18 0 0") ==
                1);
        lista->show();
        lista->setCurrentIndex(1);
        QTest::keyClick(lista, Qt::Key_Up); // the line of hyphens
        QCOMPARE(aberta().estado().livro_atual, 18);
        QVERIFY(lista->isHidden());
    }

    void historyEntriesAreDatedWithTheShortDateAndTheLongTime() {
        // Times are taken before and after the turn so the recorded date and time can be matched
        // despite the clock moving during it.
        const QDateTime antes = QDateTime::currentDateTime();
        irPara(0, 0);
        const QDateTime depois = QDateTime::currentDateTime();
        // Field 0 of the last history line, separated by semicolons, holds the date and the time
        // joined by "::".
        const QString campo = plataforma::paraQString(Funclib::campo(historico().back(), 0, ';'));
        const QStringList partes = campo.split(QStringLiteral("::"));
        QCOMPARE(partes.size(), 2);
        // Either date is accepted, so a turn made across midnight still passes.
        QVERIFY2(partes[0] == plataforma::dataCurta(antes.date()) ||
                     partes[0] == plataforma::dataCurta(depois.date()),
                 qPrintable(campo));
        bool nesseIntervalo = false;
        // Every whole second from one before to one after the turn is tried, allowing for second
        // ticks and rounding in the time format.
        for (QDateTime t = antes.addSecs(-1); t <= depois.addSecs(1); t = t.addSecs(1))
            nesseIntervalo = nesseIntervalo || partes[1] == plataforma::horaLonga(t.time());
        QVERIFY2(nesseIntervalo, qPrintable(campo));
    }

    void everyTurnWritesOneHistoryLineWithinTheLimit() {
        irPara(0, 0);
        // irPara(0, 0) already writes a history line, and these two turns add one each, giving
        // three entries under the header.
        aberta().virar_pagina(ModoVirada::proximaPagina, folha, "");
        aberta().virar_pagina(ModoVirada::referencia, folha, "42 2 15");
        auto linhas = historico();
        QCOMPARE(linhas.size(), size_t{4}); // header + three turns
        // Fields 1 and 4 of each entry are joined to compare against one expected string per turn.
        QCOMPARE(Funclib::campo(linhas[2], 1, ';') + Funclib::campo(linhas[2], 4, ';'),
                 std::string("01"));
        QCOMPARE(Funclib::campo(linhas[3], 1, ';') + Funclib::campo(linhas[3], 4, ';'),
                 std::string("428"));
        // Ten more turns push the file past its limit; with the limit of 5 set in init() it stays
        // at the header plus five entries.
        for (int i = 0; i < 10; ++i)
            aberta().virar_pagina(ModoVirada::proximaPagina, folha, "");
        linhas = historico();
        QCOMPARE(linhas.size(), size_t{6});
    }

    void restoringTheBookKeepsItsPageAndWritesNoHistory_data() { voltaDaJanela::linhas(); }
    void restoringTheBookKeepsItsPageAndWritesNoHistory() {
        QFETCH(Volta, volta);
        // Showing the window is treated as the desktop opening the book, which puts it on book -1
        // page 1.
        aberta().show();
        verificarEstado(-1, 1); // opened by the desktop: the owner page
        irPara(18, 647);
        const std::size_t linhas = historico().size();
        // Leaving and returning in the way each data row describes must keep book 18 page 647
        // visible and write no history line.
        voltaDaJanela::sairEVoltar(aberta(), volta);
        verificarEstado(18, 647);
        QVERIFY(!col1()->isHidden());
        QCOMPARE(historico().size(), linhas);
        // Closed and opened again by the desktop, it starts afresh.
        aberta().hide();
        aberta().show();
        verificarEstado(-1, 1);
    }

    // Esc or Enter pressed in a box over the book closes that box; its release then reaches
    // the book, which must not take it for its own key.
    void aReleaseWithoutItsPressDoesNothing() {
        // Each row presses no key, only releases one, and expects neither a state change nor a
        // desktop request.
        const struct {
            int livro, pagina;
            Qt::Key tecla;
        } casos[] = {{-1, 1, Qt::Key_Escape}, {0, 10, Qt::Key_Escape}, {0, 10, Qt::Key_Return}};
        for (const auto& c : casos) {
            irPara(c.livro, c.pagina);
            QTest::keyRelease(col1(), c.tecla);
            verificarEstado(c.livro, c.pagina);
            QCOMPARE(aberta().tomarPedidoAoDesktop(), protocolo::PedidoAoDesktop::nenhum);
        }
    }

    // The index's go button, clicked with the mouse, leaves the keyboard on the page: the
    // next Right arrow turns it.
    void goingToAVerseFromTheIndexGivesThePageTheKeys() {
        aberta().show();
        // Focus checks need an active window, so the test waits until the window manager activates
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&aberta()));
        irPara(-1, 3);
        auto* livros = controle<QComboBox>("cb_livro_at");
        // The focus starts on the book selector, so the Right key afterwards only turns the page
        // if clicking the go button moved the focus to the page.
        livros->setFocus();
        livros->setCurrentIndex(0);
        QTest::mouseClick(controle<QPushButton>("bt_ok_do_at"), Qt::LeftButton);
        const int pagina = aberta().estado().pagina_atual;
        QCOMPARE(aberta().estado().livro_atual, 0);
        // The key goes to whichever widget holds the focus after the click, not to a named column.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(aberta().estado().pagina_atual, pagina + 1);
    }

    void columnsKeepTheKeysTheBookDoesNotUse() {
        aberta().show();
        irPara(18, 647);
        QTextEdit* coluna = col1();
        // The column is made far smaller than its text, so Page Down has room to scroll.
        coluna->resize(200, 80); // a column taller than the page
        QTest::keyClick(coluna, Qt::Key_PageDown);
        QVERIFY(coluna->verticalScrollBar()->value() > 0);
        QTest::keyClick(coluna, Qt::Key_End, Qt::ControlModifier);
        // The last valid cursor position is characterCount() - 1 because QTextDocument counts a
        // trailing paragraph separator.
        QCOMPARE(coluna->textCursor().position(), coluna->document()->characterCount() - 1);
        QTest::keyClick(coluna, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(coluna->textCursor().position(), 0);
        // Shift with the arrows only extends a selection inside the column; the page must stay at
        // 647 until a plain Right arrow turns it.
        QTest::keyClick(coluna, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(coluna, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(coluna->textCursor().hasSelection());
        verificarEstado(18, 647);
        QTest::keyClick(coluna, Qt::Key_Right);
        verificarEstado(18, 648);
    }

    void titlePartsAddTheirStyleToTheTextFont_data() {
        // The two style lines of fontes.bbl; an empty line counts as off and any text as on, per
        // the expected flags in these rows.
        QTest::addColumn<QByteArray>("estilo"); // the style lines of fontes.bbl
        QTest::addColumn<bool>("negritoDaFonte");
        QTest::addColumn<bool>("italicoDaFonte");
        QTest::newRow("plain font") << QByteArray("\r\n\r\n") << false << false;
        QTest::newRow("bold italic font") << QByteArray("x\r\nx\r\n") << true << true;
    }
    void titlePartsAddTheirStyleToTheTextFont() {
        QFETCH(QByteArray, estilo);
        QFETCH(bool, negritoDaFonte);
        QFETCH(bool, italicoDaFonte);
        // fontes.bbl is written as font name, colour, size, the two style lines and two empty
        // lines, then the book is reopened so it reads the new file.
        ambiente->pasta.escrever("dados/fontes.bbl", "Liberation Serif\r\nclBlack\r\n11\r\n" +
                                                         estilo.toStdString() + "\r\n\r\n");
        Tfr_aberta& livro = ambiente->reabrirLivro();
        livro.virar_pagina(ModoVirada::referencia, silencio, "39 4 0");
        const std::array<const QTextEdit*, 2> colunas{livro.coluna(0), livro.coluna(1)};
        // Two title parts of the opened page are searched in both columns; the first must always
        // be bold, the second always italic.
        const QTextCharFormat parte1 = formatoDe(colunas, QStringLiteral("O serm\u00e3o do monte"));
        const QTextCharFormat parte3 = formatoDe(colunas, QStringLiteral("Bem-aventuran\u00e7as"));
        QCOMPARE(parte1.fontWeight(), int(QFont::Bold));
        // The other style of each title part follows the font setting, so a bold italic font makes
        // both parts bold and italic.
        QCOMPARE(parte1.fontItalic(), italicoDaFonte);
        QCOMPARE(parte3.fontItalic(), true);
        QCOMPARE(parte3.fontWeight(), int(negritoDaFonte ? QFont::Bold : QFont::Normal));
        // The size comes out as 10 points while the file gives 11, so the title part does not take
        // its size from the font file.
        QCOMPARE(parte1.fontPointSize(), 10.0);
    }

    void wideLayoutColumnsAndOptionPanels() {
        aberta().show(); // the test screen is wider than 800 pixels
        // The window opens at 1000 by 700, with each column 450 by 650 and the right one starting
        // 10 pixels past the middle.
        QCOMPARE(aberta().size(), QSize(1000, 700));
        QCOMPARE(col1()->size(), QSize(450, 650));
        QCOMPARE(col2()->size(), QSize(450, 650));
        QCOMPARE(col2()->x(), 1000 / 2 + 10);
        const QRect direita = col2()->geometry();
        for (const char* nome :
             {"gb_busca", "gb_exportar2html", "gb_impressao", "gb_preferencias"}) {
            // Each option panel lines up with the right column, is 530 pixels tall, ends within
            // the column and starts below the options selector.
            const QGroupBox* painel = controle<QGroupBox>(nome);
            QCOMPARE(painel->x(), direita.x());
            QCOMPARE(painel->width(), direita.width());
            QCOMPARE(painel->height(), 530);
            QVERIFY(painel->geometry().bottom() <= direita.bottom());
            QVERIFY(painel->y() > controle<QComboBox>("cb_opcoes")->geometry().bottom());
        }
    }
};

// Passes PagAbertaTest and the numbers 1280 and 1024 to the project's Qt test entry macro;
// wideLayoutColumnsAndOptionPanels relies on a test screen wider than 800 pixels.
KORIM_TESTE_QT_MAIN_NA_TELA(PagAbertaTest, 1280, 1024)
#include "pag_aberta_test.moc"

/*
 * Qt tests of the preferences panel inside the open-book window. Each test slot gets a fresh
 * AmbienteDeFormulario from init(), which also writes the caption files and the history limit into
 * its temporary program folder and builds the book, while cleanup() requires terminar() to succeed
 * before dropping it. Tests that need other font, colour or name files write them and then call
 * abrirLivro() again, so the book is rebuilt and rereads them. Choosers for fonts and colours are
 * swapped for fixed answers through plataforma::Substituicao objects, which last only to the end
 * of their scope. Results are read back from widgets, from the data files written and from the
 * environment's message box texts.
 */
#include "engine/estado_pagina.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/marcas_de_texto.h"
#include "engine/protocolo.h"
#include "platform/cores_e_fontes.h"
#include "platform/escolhas.h"
#include "platform/substituicao.h"
#include "reading/kit_marca_textos.h"
#include "reading/pag_aberta.h"
#include "reading/painel_preferencias.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/teste_qt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

// How many times the file is opened while `acao` runs. Its closes are watched too: the
// system merges an event into the same one just before it.
int aberturasDoArquivo(const std::string& arquivo, const std::function<void()>& acao) {
    // Non-blocking, so the read loop below ends with -1 once the queue is drained instead of
    // waiting for more events.
    const int vigia = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Returns -1 when the watch can't be set, a value no count of opens can equal.
    if (vigia < 0 || inotify_add_watch(vigia, arquivo.c_str(), IN_OPEN | IN_CLOSE) < 0)
        return -1;
    // The action runs before any event is read; its events wait in the kernel queue until the loop
    // below drains them.
    acao();
    int aberturas = 0;
    // Aligned for inotify_event because each event is read in place from this buffer through a
    // cast.
    alignas(inotify_event) char eventos[4096];
    // Keeps reading until read() returns 0 or -1, which happens once the non-blocking queue is
    // empty.
    for (ssize_t n; (n = ::read(vigia, eventos, sizeof eventos)) > 0;)
        for (ssize_t i = 0; i < n;) {
            // Each record is an inotify_event header followed by len bytes of name.
            const auto* evento = reinterpret_cast<const inotify_event*>(eventos + i);
            // Only opens are counted; close events are read only so they stay separate from the
            // opens.
            aberturas += (evento->mask & IN_OPEN) != 0;
            // Steps over the header and its trailing name to the next record in the same read.
            i += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
        }
    ::close(vigia);
    return aberturas;
}

// Polishing first applies the style, so the palette read is the one the control is drawn with.
QColor corDoTexto(QWidget* controle) {
    controle->ensurePolished();
    return controle->palette().color(QPalette::WindowText);
}

} // namespace

// Each private slot is a test, run between init() and cleanup(); the helpers above them look
// controls up by object name in the book built by the current environment.
class PainelPreferenciasTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

    Tfr_aberta& aberta() { return ambiente->livro(); }
    // The book's view as its panels have it: its fonts.
    const LivroDosPaineis& livro() { return aberta(); }
    // Looked up by name on every call, so it follows the panel of the book currently built.
    TPainelPreferencias& p() { return *controle<TPainelPreferencias>("gb_preferencias"); }
    // Delegates the search by object name to the environment's book.
    template <typename T> T* controle(const char* nome) { return ambiente->doLivro<T>(nome); }
    // A real left click through QTest, so the button's clicked signal fires as it would for a
    // reader.
    void clicar(const char* nome) {
        QTest::mouseClick(controle<QAbstractButton>(nome), Qt::LeftButton);
    }
    // The text column at the given index in the open book.
    QTextEdit* coluna(int indice) { return aberta().coluna(indice); }
    // The zoom label shows the current font size as text; zoom tests compare it as a string.
    QString zoom() { return controle<QLabel>("lb_zoom_fonte")->text(); }

    // The book as the program makes it at start, with the captions this panel uses.
    void abrirLivro() {
        // The book is rebuilt first, so the captions below reach the new widgets, not the ones
        // just destroyed.
        ambiente->reabrirLivro();
        aberta().aplicarPagAberta(TLinguagemInterface());
        // The panel gets its captions separately from the book.
        p().aplicarLinguagem(TLinguagemInterface());
    }
    void irPara(int livro, int pagina) { ambiente->irPara(livro, pagina); }
    // The book shown at its index with this panel chosen among the options.
    void mostrarPainel() {
        ambiente->pasta.escrever("dados/linguagens/Teste/linguagem_indice_digital.bbl",
                                 std::string(10, '\n') + "Search\r\nExport\r\nPrint\r\nPrefs\r\n");
        aberta().aplicarIndiceDigital(TLinguagemInterface());
        // The window must be exposed before the visibility check at the end can hold.
        aberta().show();
        QVERIFY(QTest::qWaitForWindowExposed(&aberta()));
        irPara(EstadoPagina::livroDeAbertura, EstadoPagina::paginaDoIndice);
        auto* opcoes = controle<QComboBox>("cb_opcoes");
        // Index 2, then a Down key moves the selection to index 3 the way a reader's key does; the
        // panel must then be visible.
        opcoes->setCurrentIndex(2);
        QTest::keyClick(opcoes, Qt::Key_Down);
        QVERIFY(p().isVisible());
    }
    // The replacement font chooser answers with the given font whatever it is offered, and lasts
    // only until this helper returns.
    void escolherFonteDoTexto(const Funclib::Fonte& fonte) {
        const plataforma::Substituicao escolha(
            plataforma::substituirEscolherFonte,
            [fonte](const Funclib::Fonte&) { return std::optional<Funclib::Fonte>(fonte); });
        clicar("bt_definir_fonte");
    }
    // The size, rounded to whole points, of the text at a position; a QTextCursor's charFormat is
    // that of the character just before its position.
    int tamanhoEm(QTextEdit* coluna, int posicao) {
        QTextCursor c(coluna->document());
        c.setPosition(posicao);
        return qRound(c.charFormat().fontPointSize());
    }

private Q_SLOTS:
    // The files are written before abrirLivro() because the book and panel read them as they are
    // built.
    void init() {
        ambiente.emplace();
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        pasta.escrever("dados/cfg/limite_historico_versiculos.var", "50\r\n");
        pasta.escrever("dados/linguagens/Teste/linguagem_opcao_preferencias.bbl",
                       "Prefs\r\nSave name\r\nText font\r\nChoose font\r\nOwner font\r\n"
                       "Language\r\nBelongs to:\r\nPage colour\r\n");
        pasta.escrever("dados/linguagens/Teste/linguagem_pag_aberta.bbl",
                       std::string(11, '\n') + "Owner\r\n");
        abrirLivro();
    }
    void cleanup() {
        // A failing terminar() fails the test before the environment is destroyed.
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Each row names a control, its class and its accessible name; an empty accessible name is not
    // checked.
    void controlsHaveTheirNamesClassesAndAccessibleNames_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeAcessivel");
        QTest::newRow("gb_preferencias") << QStringLiteral("gb_preferencias")
                                         << QStringLiteral("TPainelPreferencias") << QString();
        QTest::newRow("bt_definir_fonte")
            << QStringLiteral("bt_definir_fonte") << QStringLiteral("QPushButton")
            << QStringLiteral("Text font");
        QTest::newRow("bt_definir_cor_de_fundo_das_paginas")
            << QStringLiteral("bt_definir_cor_de_fundo_das_paginas")
            << QStringLiteral("QPushButton") << QStringLiteral("Page colour");
        QTest::newRow("bt_definir_idioma")
            << QStringLiteral("bt_definir_idioma") << QStringLiteral("QPushButton")
            << QStringLiteral("Language");
        QTest::newRow("label_mini_pertence_a")
            << QStringLiteral("label_mini_pertence_a") << QStringLiteral("QLabel") << QString();
        QTest::newRow("ed_pertence_a1")
            << QStringLiteral("ed_pertence_a1") << QStringLiteral("QLineEdit")
            << QStringLiteral("Belongs to:");
        QTest::newRow("bt_gravar_pretence_a1")
            << QStringLiteral("bt_gravar_pretence_a1") << QStringLiteral("QPushButton")
            << QStringLiteral("Save name");
        QTest::newRow("bt_fonte_pertence_a")
            << QStringLiteral("bt_fonte_pertence_a") << QStringLiteral("QPushButton")
            << QStringLiteral("Owner font");
    }
    void controlsHaveTheirNamesClassesAndAccessibleNames() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, nomeAcessivel);
        // Searched anywhere under the book, so the control need not be a direct child of the
        // panel.
        auto* controle = aberta().findChild<QWidget*>(nome);
        QVERIFY(controle);
        // The class name from Qt's meta-object, so a subclass fails the comparison.
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        if (!nomeAcessivel.isEmpty())
            QCOMPARE(controle->accessibleName(), nomeAcessivel);
        // The title comes from the first line of the caption file written in init().
        QCOMPARE(p().title(), QStringLiteral("Prefs"));
    }

    void emptyColourFileGivesWhitePagesAndTheOwnerNameItsComplement() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // An empty colour file must fall back to white pages.
        pasta.escrever("dados/corcols.bbl", "");
        pasta.escrever("dados/fontes.bbl", "Arial\r\nclBlack\r\n12\r\n\r\n\r\n\r\n\r\n");
        pasta.escrever("dados/fonte_pertence_a.bbl", "Arial\r\nclBlack\r\n20\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        aberta().show();
        QCOMPARE(coluna(0)->palette().color(QPalette::Base), QColor(Qt::white));
        // Before any page colour is chosen, the owner's colour is the black of its own file.
        QCOMPARE(livro().fonteDoDono().cor, Funclib::corRGB(0, 0, 0));

        // The replacement colour chooser answers navy, (0, 0, 128), until the end of the test.
        const plataforma::Substituicao cor(plataforma::substituirEscolherCor,
                                           [](const QColor&) { return QColor(0, 0, 128); });
        clicar("bt_definir_cor_de_fundo_das_paginas");
        // Column 1 is checked after the click so the new colour reaches more than the first
        // column.
        QCOMPARE(coluna(1)->palette().color(QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(Funclib::lerArquivo(pasta.dados("corcols.bbl")), std::string("clNavy\r\n"));
        // Navy's complement: 255 - 0, 255 - 0 and 255 - 128 give (255, 255, 127), which the owner
        // font takes now that the page is navy.
        QCOMPARE(livro().fonteDoDono().cor, Funclib::corRGB(255, 255, 127));
    }

    void theOwnerFontReachesThePanelLabelWhenTheBookIsCreated() {
        // The text font is blue Arial 12; the owner font is bold red Courier New 20.
        ambiente->pasta.escrever("dados/fontes.bbl", "Arial\r\nclBlue\r\n12\r\n\r\n\r\n\r\n\r\n");
        ambiente->pasta.escrever("dados/fonte_pertence_a.bbl",
                                 "Courier New\r\nclRed\r\n20\r\nfsBold\r\n\r\n\r\n\r\n");
        abrirLivro();
        // The panel's small label shows the owner's name in the owner's font family.
        QLabel* mini = controle<QLabel>("label_mini_pertence_a");
        const QLabel* dono = controle<QLabel>("label_pertence_a");
        QCOMPARE(mini->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(dono->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(dono->font().pointSize(), 20);
        // The panel's label keeps the panel's size and, given last, the text colour.
        QVERIFY(mini->font().pointSize() != 20);
        mini->ensurePolished();
        QCOMPARE(mini->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    void theOwnerFontTakesOnlyTheStylesOfItsOwnFile() {
        // The text font has all four styles; the owner font's file has none of them.
        ambiente->pasta.escrever(
            "dados/fontes.bbl",
            "Arial\r\nclBlack\r\n12\r\nfsBold\r\nfsItalic\r\nfsUnderline\r\nfsStrikeOut\r\n");
        ambiente->pasta.escrever("dados/fonte_pertence_a.bbl",
                                 "Arial\r\nclRed\r\n20\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        // None of the text font's styles may carry over to the owner's label.
        const QFont fonte = controle<QLabel>("label_pertence_a")->font();
        QVERIFY(!fonte.bold());
        QVERIFY(!fonte.italic());
        QVERIFY(!fonte.underline());
        QVERIFY(!fonte.strikeOut());
    }

    // The owner's name in the text's own colour is drawn in the page colour's complement,
    // before and after a new text font alike.
    void aNewTextFontKeepsTheOwnerNameInThePageColoursComplement() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // Navy pages, with the owner's name and the text both black, so the name must be drawn in
        // the complement.
        pasta.escrever("dados/corcols.bbl", "clNavy\r\n");
        pasta.escrever("dados/fontes.bbl", "Arial\r\nclBlack\r\n12\r\n\r\n\r\n\r\n\r\n");
        pasta.escrever("dados/fonte_pertence_a.bbl", "Arial\r\nclBlack\r\n20\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        mostrarPainel();
        const QColor complemento(255, 255, 127);
        QLabel* dono = controle<QLabel>("label_pertence_a");
        QCOMPARE(corDoTexto(dono), complemento);
        // A black Arial 14 text font, still the same colour as the owner's.
        escolherFonteDoTexto(Funclib::Fonte{"Arial", Funclib::corRGB(0, 0, 0), 14});
        QCOMPARE(livro().fonteDoTexto().tamanho, 14);
        QCOMPARE(corDoTexto(dono), complemento);
        // The owner font's stored colour is the complement too, not only the label's palette.
        QCOMPARE(livro().fonteDoDono().cor, plataforma::deQColor(complemento));
    }

    // Two text colours in turn must reach each label's palette while every style sheet stays
    // exactly as it was.
    void aNewTextFontColoursTheLabelsWithoutGrowingTheirStyleSheets() {
        mostrarPainel();
        std::vector<QLabel*> rotulos;
        for (const char* nome :
             {"label_pag2d_versao", "lb_zoom_fonte", "label_opcoes", "label_mini_pertence_a"})
            rotulos.push_back(controle<QLabel>(nome));
        std::vector<QString> estilos;
        for (QLabel* rotulo : rotulos)
            estilos.push_back(rotulo->styleSheet());
        // Two colours, so a second font choice is checked against sheets the first one could have
        // grown.
        for (const Funclib::Cor cor : {Funclib::corRGB(128, 0, 0), Funclib::corRGB(0, 128, 0)}) {
            escolherFonteDoTexto(Funclib::Fonte{"Arial", cor, 12});
            for (std::size_t i = 0; i < rotulos.size(); ++i) {
                QCOMPARE(rotulos[i]->styleSheet(), estilos[i]);
                QCOMPARE(corDoTexto(rotulos[i]), plataforma::paraQColor(cor));
            }
        }
    }

    // The name is limited to 50 characters in both edits and saved with a trailing zero byte; a
    // file holding only a zero byte counts as no name.
    void fiftyCharacterNameIsSavedWholeAndAZeroByteAsksForTheName() {
        const QString cinquenta(50, QLatin1Char('n'));
        auto* nomeNoPainel = controle<QLineEdit>("ed_pertence_a1");
        auto* nomeNaPagina = controle<QLineEdit>("ed_pertence_a");
        const QLabel* dono = controle<QLabel>("label_pertence_a");
        QCOMPARE(nomeNoPainel->maxLength(), 50);
        QCOMPARE(nomeNaPagina->maxLength(), 50);
        // 53 keys are typed; the edit keeps only the first 50.
        QTest::keyClicks(nomeNoPainel, cinquenta + QStringLiteral("xyz"));
        QCOMPARE(nomeNoPainel->text(), cinquenta);
        clicar("bt_gravar_pretence_a1");
        QCOMPARE(Funclib::lerArquivo(ambiente->pasta.dados("nome.bbl")),
                 std::string(50, 'n') + std::string(1, '\0'));
        // The message box shows the caption "Owner" and the name with 21 spaces on each side.
        const std::string margem(21, ' ');
        QCOMPARE(ambiente->caixa.textos(),
                 std::vector<std::string>{margem + "Owner: " + std::string(50, 'n') + margem});

        // A file holding only the zero byte.
        ambiente->pasta.escrever("dados/nome.bbl", std::string(1, '\0'));
        // Turning back from this page makes the book read the name file again.
        irPara(-1, 2);
        aberta().virar_pagina(ModoVirada::paginaAnterior, protocolo::Som::silencio, "");
        // With no name, the page shows its edit for the name and hides the owner's label.
        QVERIFY(!nomeNaPagina->isHidden());
        QVERIFY(dono->isHidden());
        // The box still holds the name saved from the panel: the reader replaces it whole.
        QTest::keyClick(nomeNaPagina, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nomeNaPagina, QStringLiteral("Maria"));
        clicar("bt_gravar_pertence_a");
        // The reader's name is saved with the same trailing zero byte.
        QCOMPARE(Funclib::lerArquivo(ambiente->pasta.dados("nome.bbl")), std::string("Maria\0", 6));
        // The label shows the name followed by three spaces.
        QCOMPARE(dono->text(), QStringLiteral("Maria   "));
        QVERIFY(nomeNaPagina->isHidden());
    }

    // The name file must be opened exactly once while the book is shown, counted with inotify.
    void showingTheBookReadsTheNameFileOnce() {
        ambiente->pasta.escrever("dados/nome.bbl", std::string("Maria\0", 6));
        QCOMPARE(aberturasDoArquivo(ambiente->pasta.dados("nome.bbl"), [this] { aberta().show(); }),
                 1);
        QCOMPARE(controle<QLabel>("label_pertence_a")->text(), QStringLiteral("Maria"));
    }

    void anUnreadableNameFileIsTold() {
        // A folder stands where the name file should be, so reading it as a file fails.
        Funclib::criarPastas(ambiente->pasta.dados("nome.bbl"));
        irPara(-1, 2);
        aberta().virar_pagina(ModoVirada::paginaAnterior, protocolo::Som::silencio, "");
        // The failed read gives exactly one message, starting with the access error text.
        QCOMPARE(ambiente->caixa.mensagens().size(), size_t{1});
        QVERIFY(ambiente->caixa.textos()[0].find("Erro de acesso a arquivo!") == 0);
        QTest::keyClicks(controle<QLineEdit>("ed_pertence_a"), QStringLiteral("Ana"));
        clicar("bt_gravar_pertence_a");
        // Saving to the same path fails too and adds a second message.
        QCOMPARE(ambiente->caixa.mensagens().size(), size_t{2});
        QVERIFY(!controle<QPushButton>("bt_gravar_pertence_a")->isHidden() || aberta().isHidden());
    }

    // The zoom goes no lower than 5 or higher than 20, and turning a page brings it back to the
    // text font's size.
    void zoomStopsAtItsLimitsAndATurnEndsIt() {
        ambiente->pasta.escrever("dados/fontes.bbl", "Arial\r\nclBlack\r\n6\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        irPara(0, 0);
        QCOMPARE(zoom(), QStringLiteral("6"));
        clicar("bt_zoom_fonte_menos");
        QCOMPARE(zoom(), QStringLiteral("5"));
        // Position 30 of the second column shows the zoomed size.
        QCOMPARE(tamanhoEm(coluna(1), 30), 5);
        clicar("bt_zoom_fonte_menos");
        QCOMPARE(zoom(), QStringLiteral("5"));
        // From 5, twenty clicks would reach 25; the zoom stops at 20.
        for (int i = 0; i < 20; ++i)
            clicar("bt_zoom_fonte_mais");
        QCOMPARE(zoom(), QStringLiteral("20"));
        QCOMPARE(tamanhoEm(coluna(0), 30), 20);
        aberta().virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        // After the turn the zoom is back to the size in fontes.bbl.
        QCOMPARE(zoom(), QStringLiteral("6"));
    }

    // At its limit a zoom button does nothing at all: the pen stays in the reader's hand.
    void zoomAtItsLimitKeepsTheSizeAndThePen_data() {
        // Each row starts the text font at one zoom limit and presses the button that would pass
        // it.
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("aumentar");
        QTest::newRow("f+ at 20") << 20 << true;
        QTest::newRow("f- at 5") << 5 << false;
    }
    void zoomAtItsLimitKeepsTheSizeAndThePen() {
        QFETCH(int, tamanho);
        QFETCH(bool, aumentar);
        // The text font is written at the row's size, so the zoom starts at that limit.
        ambiente->pasta.escrever("dados/fontes.bbl", "Arial\r\nclBlack\r\n" +
                                                         std::to_string(tamanho) +
                                                         "\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        aberta().show();
        QVERIFY(QTest::qWaitForWindowExposed(&aberta()));
        irPara(0, 0);
        const TKitMarcaTextos& kit = *controle<TKitMarcaTextos>("kit_marca_textos");
        // The red pencil puts the marking kit into pen mode before the zoom button is clicked.
        clicar("lapis_vermelho");
        QCOMPARE(kit.modoDoCursor(), marcasDeTexto::modoCursor::caneta);
        // The size before the click, for comparing afterwards.
        const int tamanhoDoTexto = tamanhoEm(coluna(0), 30);
        clicar(aumentar ? "bt_zoom_fonte_mais" : "bt_zoom_fonte_menos");
        QCOMPARE(zoom(), QString::number(tamanho));
        QCOMPARE(tamanhoEm(coluna(0), 30), tamanhoDoTexto);
        QCOMPARE(kit.modoDoCursor(), marcasDeTexto::modoCursor::caneta);
    }

    // A chosen font is written to fontes.bbl and adds two history entries; a cancelled chooser
    // adds none.
    void aNewTextFontWritesItsFileAndTwoHistoryEntries() {
        irPara(0, 0);
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // The number of history lines before the font is chosen.
        const auto antes =
            Funclib::carregarLinhas(pasta.dados("ultimos_versiculos_acessados.bbl"))->size();
        const plataforma::Substituicao novaFonte(plataforma::substituirEscolherFonte,
                                                 [](const Funclib::Fonte& f) {
                                                     Funclib::Fonte nova = f;
                                                     nova.nome = "Arial";
                                                     nova.tamanho = 14;
                                                     return std::optional<Funclib::Fonte>(nova);
                                                 });
        clicar("bt_definir_fonte");
        const auto depois =
            Funclib::carregarLinhas(pasta.dados("ultimos_versiculos_acessados.bbl"))->size();
        QCOMPARE(depois, antes + 2);
        QCOMPARE(livro().fonteDoTexto().tamanho, 14);
        // Line index 2 of fontes.bbl, after the name and the colour, holds the size.
        QCOMPARE(Funclib::lerLinha(2, pasta.dados("fontes.bbl")), std::string("14"));
        // After the choice the book is at book -1, page 3.
        QCOMPARE(aberta().estado().livro_atual, -1);
        QCOMPARE(aberta().estado().pagina_atual, 3);
        const QComboBox* opcoes = controle<QComboBox>("cb_opcoes");
        // The options box is at entry 3 when it has that many entries, and -1 otherwise.
        QCOMPARE(opcoes->currentIndex(), opcoes->count() > 3 ? 3 : -1);

        const plataforma::Substituicao cancelada(
            plataforma::substituirEscolherFonte,
            [](const Funclib::Fonte&) { return std::optional<Funclib::Fonte>(); });
        clicar("bt_definir_fonte");
        QCOMPARE(Funclib::carregarLinhas(pasta.dados("ultimos_versiculos_acessados.bbl"))->size(),
                 depois);
    }

    // The language button leaves a request that the desktop takes with tomarPedidoAoDesktop().
    void languageButtonPostsItsRequest() {
        clicar("bt_definir_idioma");
        QVERIFY(aberta().tomarPedidoAoDesktop() == protocolo::PedidoAoDesktop::escolherIdioma);
    }
};

KORIM_TESTE_QT_MAIN(PainelPreferenciasTest)
#include "painel_preferencias_test.moc"

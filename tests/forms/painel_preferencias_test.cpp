#include "engine/estado_pagina.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/marcas_de_texto.h"
#include "engine/protocolo.h"
#include "platform/cores_e_fontes.h"
#include "platform/escolhas.h"
#include "platform/som.h"
#include "reading/aplicadores_do_livro.h"
#include "reading/kit_marca_textos.h"
#include "reading/pag_aberta.h"
#include "reading/painel_preferencias.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

// How many times the file is opened while `acao` runs. Its closes are watched too: the
// system merges an event into the same one just before it.
int aberturasDoArquivo(const std::string& arquivo, const std::function<void()>& acao) {
    const int vigia = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (vigia < 0 || inotify_add_watch(vigia, arquivo.c_str(), IN_OPEN | IN_CLOSE) < 0)
        return -1;
    acao();
    int aberturas = 0;
    alignas(inotify_event) char eventos[4096];
    for (ssize_t n; (n = ::read(vigia, eventos, sizeof eventos)) > 0;)
        for (ssize_t i = 0; i < n;) {
            const auto* evento = reinterpret_cast<const inotify_event*>(eventos + i);
            aberturas += (evento->mask & IN_OPEN) != 0;
            i += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
        }
    ::close(vigia);
    return aberturas;
}

QColor corDoTexto(QWidget* controle) {
    controle->ensurePolished();
    return controle->palette().color(QPalette::WindowText);
}

} // namespace

class PainelPreferenciasTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDoProgramaTemporaria> pasta;
    std::unique_ptr<TDialog001> dialogo;
    std::unique_ptr<Tfr_aberta> aberta;
    std::vector<std::string> mensagens;

    TPainelPreferencias& p() { return *aberta->gb_preferencias; }

    void abrirLivro() {
        aberta = std::make_unique<Tfr_aberta>();
        aplicadores::aplicarPagAberta(TLinguagemInterface(), *aberta);
        aplicadores::aplicarOpcaoPreferencias(TLinguagemInterface(), *aberta);
    }
    void irPara(int livro, int pagina) {
        aberta->livro_atual = livro;
        aberta->pagina_atual = pagina;
        aberta->virar_pagina(ModoVirada::mostrar, protocolo::Som::silencio, "");
    }
    // The book shown at its index with this panel chosen among the options.
    void mostrarPainel() {
        pasta->escrever("dados/linguagens/Teste/linguagem_indice_digital.bbl",
                        std::string(10, '\n') + "Search\r\nExport\r\nPrint\r\nPrefs\r\n");
        aplicadores::aplicarIndiceDigital(TLinguagemInterface(), *aberta);
        aberta->show();
        QVERIFY(QTest::qWaitForWindowExposed(aberta.get()));
        irPara(EstadoPagina::livroDeAbertura, EstadoPagina::paginaDoIndice);
        aberta->cb_opcoes->setCurrentIndex(3);
        QVERIFY(p().isVisible());
    }
    void escolherFonteDoTexto(const Funclib::Fonte& fonte) {
        plataforma::substituirEscolherFonte(
            [fonte](const Funclib::Fonte&) { return std::optional<Funclib::Fonte>(fonte); });
        QTest::mouseClick(p().bt_definir_fonte, Qt::LeftButton);
    }
    int tamanhoEm(QTextEdit* coluna, int posicao) {
        QTextCursor c(coluna->document());
        c.setPosition(posicao);
        return qRound(c.charFormat().fontPointSize());
    }

private Q_SLOTS:
    void init() {
        mensagens.clear();
        pasta = std::make_unique<PastaDoProgramaTemporaria>();
        traducaoFicticia::escrever(pasta->caminho());
        pasta->escrever("dados/cfg/limite_historico_versiculos.var", "50\r\n");
        pasta->escrever("dados/linguagens/Teste/linguagem_opcao_preferencias.bbl",
                        "Prefs\r\nSave name\r\nText font\r\nChoose font\r\nOwner font\r\n"
                        "Language\r\nBelongs to:\r\nPage colour\r\n");
        pasta->escrever("dados/linguagens/Teste/linguagem_pag_aberta.bbl",
                        std::string(11, '\n') + "Owner\r\n");
        plataforma::substituirSom([](const std::string&) {});
        dialogo = std::make_unique<TDialog001>();
        dialogo->definirRespondedor([this](TDialog001::Tipo, const std::string& t) {
            mensagens.push_back(t);
            return true;
        });
        abrirLivro();
    }
    void cleanup() {
        aberta.reset();
        dialogo.reset();
        pasta.reset();
        plataforma::substituirSom({});
        plataforma::substituirEscolherCor({});
        plataforma::substituirEscolherFonte({});
    }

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
        auto* controle = aberta->findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        if (!nomeAcessivel.isEmpty())
            QCOMPARE(controle->accessibleName(), nomeAcessivel);
        QCOMPARE(p().title(), QStringLiteral("Prefs"));
    }

    void emptyColourFileGivesWhitePagesAndTheOwnerNameItsComplement() {
        pasta->escrever("dados/corcols.bbl", "");
        pasta->escrever("dados/fontes.bbl", "Arial\r\nclBlack\r\n12\r\n\r\n\r\n\r\n\r\n");
        pasta->escrever("dados/fonte_pertence_a.bbl", "Arial\r\nclBlack\r\n20\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        aberta->show();
        QCOMPARE(aberta->col1->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(aberta->fonte_pertence_a.cor, Funclib::corRGB(0, 0, 0));

        plataforma::substituirEscolherCor([](const QColor&) { return QColor(0, 0, 128); });
        p().bt_definir_cor_de_fundo_das_paginas->click();
        QCOMPARE(aberta->col2->palette().color(QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(Funclib::lerArquivo(pasta->dados("corcols.bbl")), std::string("clNavy\r\n"));
        QCOMPARE(aberta->fonte_pertence_a.cor, Funclib::corRGB(255, 255, 127));
    }

    void theOwnerFontReachesThePanelLabelWhenTheBookIsCreated() {
        pasta->escrever("dados/fontes.bbl", "Arial\r\nclBlue\r\n12\r\n\r\n\r\n\r\n\r\n");
        pasta->escrever("dados/fonte_pertence_a.bbl",
                        "Courier New\r\nclRed\r\n20\r\nfsBold\r\n\r\n\r\n\r\n");
        abrirLivro();
        QLabel* mini = p().label_mini_pertence_a;
        QCOMPARE(mini->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(aberta->label_pertence_a->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(aberta->label_pertence_a->font().pointSize(), 20);
        // The panel's label keeps the panel's size and, given last, the text colour.
        QVERIFY(mini->font().pointSize() != 20);
        mini->ensurePolished();
        QCOMPARE(mini->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    void theOwnerFontTakesOnlyTheStylesOfItsOwnFile() {
        pasta->escrever(
            "dados/fontes.bbl",
            "Arial\r\nclBlack\r\n12\r\nfsBold\r\nfsItalic\r\nfsUnderline\r\nfsStrikeOut\r\n");
        pasta->escrever("dados/fonte_pertence_a.bbl", "Arial\r\nclRed\r\n20\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        const QFont fonte = aberta->label_pertence_a->font();
        QVERIFY(!fonte.bold());
        QVERIFY(!fonte.italic());
        QVERIFY(!fonte.underline());
        QVERIFY(!fonte.strikeOut());
    }

    // The owner's name in the text's own colour is drawn in the page colour's complement,
    // before and after a new text font alike.
    void aNewTextFontKeepsTheOwnerNameInThePageColoursComplement() {
        pasta->escrever("dados/corcols.bbl", "clNavy\r\n");
        pasta->escrever("dados/fontes.bbl", "Arial\r\nclBlack\r\n12\r\n\r\n\r\n\r\n\r\n");
        pasta->escrever("dados/fonte_pertence_a.bbl", "Arial\r\nclBlack\r\n20\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        mostrarPainel();
        const QColor complemento(255, 255, 127);
        QCOMPARE(corDoTexto(aberta->label_pertence_a), complemento);
        escolherFonteDoTexto(Funclib::Fonte{"Arial", Funclib::corRGB(0, 0, 0), 14});
        QCOMPARE(aberta->fonte_texto.tamanho, 14);
        QCOMPARE(corDoTexto(aberta->label_pertence_a), complemento);
        QCOMPARE(aberta->fonte_pertence_a.cor, plataforma::deQColor(complemento));
    }

    void aNewTextFontColoursTheLabelsWithoutGrowingTheirStyleSheets() {
        mostrarPainel();
        const std::vector<QLabel*> rotulos{aberta->label_pag2d_versao, aberta->lb_zoom_fonte,
                                           aberta->label_opcoes, p().label_mini_pertence_a};
        std::vector<QString> estilos;
        for (QLabel* rotulo : rotulos)
            estilos.push_back(rotulo->styleSheet());
        for (const Funclib::Cor cor : {Funclib::corRGB(128, 0, 0), Funclib::corRGB(0, 128, 0)}) {
            escolherFonteDoTexto(Funclib::Fonte{"Arial", cor, 12});
            for (std::size_t i = 0; i < rotulos.size(); ++i) {
                QCOMPARE(rotulos[i]->styleSheet(), estilos[i]);
                QCOMPARE(corDoTexto(rotulos[i]), plataforma::paraQColor(cor));
            }
        }
    }

    void fiftyCharacterNameIsSavedWholeAndAZeroByteAsksForTheName() {
        const QString cinquenta(50, QLatin1Char('n'));
        QCOMPARE(p().ed_pertence_a1->maxLength(), 50);
        QCOMPARE(aberta->ed_pertence_a->maxLength(), 50);
        p().ed_pertence_a1->setText(cinquenta + QStringLiteral("xyz"));
        QCOMPARE(p().ed_pertence_a1->text(), cinquenta);
        p().bt_gravar_pretence_a1->click();
        QCOMPARE(Funclib::lerArquivo(pasta->dados("nome.bbl")),
                 std::string(50, 'n') + std::string(1, '\0'));
        const std::string margem(21, ' ');
        QCOMPARE(mensagens,
                 std::vector<std::string>{margem + "Owner: " + std::string(50, 'n') + margem});

        pasta->escrever("dados/nome.bbl", std::string(1, '\0'));
        irPara(-1, 2);
        aberta->virar_pagina(ModoVirada::paginaAnterior, protocolo::Som::silencio, "");
        QVERIFY(!aberta->ed_pertence_a->isHidden());
        QVERIFY(aberta->label_pertence_a->isHidden());
        aberta->ed_pertence_a->setText(QStringLiteral("Maria"));
        aberta->bt_gravar_pertence_a->click();
        QCOMPARE(Funclib::lerArquivo(pasta->dados("nome.bbl")), std::string("Maria\0", 6));
        QCOMPARE(aberta->label_pertence_a->text(), QStringLiteral("Maria   "));
        QVERIFY(aberta->ed_pertence_a->isHidden());
    }

    void showingTheBookReadsTheNameFileOnce() {
        pasta->escrever("dados/nome.bbl", std::string("Maria\0", 6));
        QCOMPARE(aberturasDoArquivo(pasta->dados("nome.bbl"), [this] { aberta->show(); }), 1);
        QCOMPARE(aberta->label_pertence_a->text(), QStringLiteral("Maria"));
    }

    void anUnreadableNameFileIsTold() {
        Funclib::criarPastas(pasta->dados("nome.bbl"));
        irPara(-1, 2);
        aberta->virar_pagina(ModoVirada::paginaAnterior, protocolo::Som::silencio, "");
        QCOMPARE(mensagens.size(), size_t{1});
        QVERIFY(mensagens[0].find("Erro de acesso a arquivo!") == 0);
        aberta->ed_pertence_a->setText(QStringLiteral("Ana"));
        aberta->bt_gravar_pertence_a->click();
        QCOMPARE(mensagens.size(), size_t{2});
        QVERIFY(!aberta->bt_gravar_pertence_a->isHidden() || aberta->isHidden());
    }

    void zoomStopsAtItsLimitsAndATurnEndsIt() {
        pasta->escrever("dados/fontes.bbl", "Arial\r\nclBlack\r\n6\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        irPara(0, 0);
        QCOMPARE(aberta->lb_zoom_fonte->text(), QStringLiteral("6"));
        aberta->bt_zoom_fonte_menos->click();
        QCOMPARE(aberta->lb_zoom_fonte->text(), QStringLiteral("5"));
        QCOMPARE(tamanhoEm(aberta->col2, 30), 5);
        aberta->bt_zoom_fonte_menos->click();
        QCOMPARE(aberta->lb_zoom_fonte->text(), QStringLiteral("5"));
        for (int i = 0; i < 20; ++i)
            aberta->bt_zoom_fonte_mais->click();
        QCOMPARE(aberta->lb_zoom_fonte->text(), QStringLiteral("20"));
        QCOMPARE(tamanhoEm(aberta->col1, 30), 20);
        aberta->virar_pagina(ModoVirada::proximaPagina, protocolo::Som::silencio, "");
        QCOMPARE(aberta->lb_zoom_fonte->text(), QStringLiteral("6"));
    }

    // At its limit a zoom button does nothing at all: the pen stays in the reader's hand.
    void zoomAtItsLimitKeepsTheSizeAndThePen_data() {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("aumentar");
        QTest::newRow("f+ at 20") << 20 << true;
        QTest::newRow("f- at 5") << 5 << false;
    }
    void zoomAtItsLimitKeepsTheSizeAndThePen() {
        QFETCH(int, tamanho);
        QFETCH(bool, aumentar);
        pasta->escrever("dados/fontes.bbl",
                        "Arial\r\nclBlack\r\n" + std::to_string(tamanho) + "\r\n\r\n\r\n\r\n\r\n");
        abrirLivro();
        aberta->show();
        QVERIFY(QTest::qWaitForWindowExposed(aberta.get()));
        irPara(0, 0);
        TKitMarcaTextos& kit = *aberta->kit_marca_textos;
        QTest::mouseClick(kit.lapis_vermelho, Qt::LeftButton);
        QCOMPARE(kit.modo_cursor, marcasDeTexto::modoCursor::caneta);
        const int tamanhoDoTexto = tamanhoEm(aberta->col1, 30);
        QTest::mouseClick(aumentar ? aberta->bt_zoom_fonte_mais : aberta->bt_zoom_fonte_menos,
                          Qt::LeftButton);
        QCOMPARE(aberta->lb_zoom_fonte->text(), QString::number(tamanho));
        QCOMPARE(tamanhoEm(aberta->col1, 30), tamanhoDoTexto);
        QCOMPARE(kit.modo_cursor, marcasDeTexto::modoCursor::caneta);
    }

    void aNewTextFontWritesItsFileAndTwoHistoryEntries() {
        irPara(0, 0);
        const auto antes =
            Funclib::carregarLinhas(pasta->dados("ultimos_versiculos_acessados.bbl"))->size();
        plataforma::substituirEscolherFonte([](const Funclib::Fonte& f) {
            Funclib::Fonte nova = f;
            nova.nome = "Arial";
            nova.tamanho = 14;
            return std::optional<Funclib::Fonte>(nova);
        });
        p().bt_definir_fonte->click();
        const auto depois =
            Funclib::carregarLinhas(pasta->dados("ultimos_versiculos_acessados.bbl"))->size();
        QCOMPARE(depois, antes + 2);
        QCOMPARE(aberta->fonte_texto.tamanho, 14);
        QCOMPARE(Funclib::lerLinha(2, pasta->dados("fontes.bbl")), std::string("14"));
        QCOMPARE(aberta->livro_atual, -1);
        QCOMPARE(aberta->pagina_atual, 3);
        QCOMPARE(aberta->cb_opcoes->currentIndex(), aberta->cb_opcoes->count() > 3 ? 3 : -1);

        plataforma::substituirEscolherFonte(
            [](const Funclib::Fonte&) { return std::optional<Funclib::Fonte>(); });
        p().bt_definir_fonte->click();
        QCOMPARE(Funclib::carregarLinhas(pasta->dados("ultimos_versiculos_acessados.bbl"))->size(),
                 depois);
    }

    void languageButtonPostsItsRequest() {
        p().bt_definir_idioma->click();
        QVERIFY(aberta->pedido_ao_desktop[0] == protocolo::PedidoAoDesktop::escolherIdioma);
    }
};

KORIM_TESTE_QT_MAIN(PainelPreferenciasTest)
#include "painel_preferencias_test.moc"

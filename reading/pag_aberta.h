#pragma once

#include "engine/biblia.h"
#include "engine/estado_pagina.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/mapa_de_posicoes.h"
#include "engine/marcadores.h"
#include "engine/notas.h"
#include "engine/pagina_biblica.h"
#include "engine/protocolo.h"
#include "platform/janelas.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class PainelBusca;
class PainelExportacao;
class PainelImpressao;
class JanelasDoLivro;
class TKitMarcaTextos;
class TMarcadores;
class TPainelPreferencias;
struct PedidoDeTecla;

// The open book: the loaded translation shown as two facing pages, turned by
// virar_pagina. Its member functions are spread over several files by concern:
// pag_aberta.cpp (creation, layout, window), pag_aberta_navegacao.cpp (turning, keys,
// index selectors), pag_aberta_paginas.cpp (building, formatting and framing pages).
class Tfr_aberta : public QWidget {
    Q_OBJECT

public:
    // Loads the current translation; on failure shows why and leaves
    // traducaoCarregada() false, and the program must end.
    explicit Tfr_aberta(QWidget* pai = nullptr);
    // Takes a translation loaded beforehand.
    explicit Tfr_aberta(std::unique_ptr<Biblia> carregada, QWidget* pai = nullptr);
    ~Tfr_aberta() override;

    // One of the two bookmarks (Tfr_aberta::st_marcador).
    using st_marcador = Marcador;

    bool traducaoCarregada() const { return carregada_; }
    // The layout of screens wider than 800 pixels.
    bool layoutLargo() const { return layoutLargo_; }
    Biblia& biblia() { return *biblia_; }
    TPaginaBiblica& pagina() { return biblia_->ferramentas.pagina; }

    // ---- Turning and navigation ----
    void virar_pagina(ModoVirada modo, protocolo::Som som, const std::string& referencia);
    void exibir_pagina();
    void formatar_pagina();
    void atualizar_moldura();
    // Opens the notebook for a side of the page shown and then shows that side's clip
    // or pencil.
    void abrirAnotacao(notas::Lado lado);
    // The tool windows the book opens (the notebook); without them the pencils do nothing.
    void definirJanelas(JanelasDoLivro* janelas) { janelas_ = janelas; }
    void mostrar_titulo_at();
    void mostrar_titulo_nt();
    void mostrar_indice();
    void esconder_indice();
    // Paints every occurrence of texto in the column with its five preceding characters.
    void destacar_texto(QTextEdit* coluna, const std::string& texto, const QColor& cor);
    void irParaReferencia(int livro, int capitulo, int versiculo, const QColor& cor);
    // Fills a chapter or verse list with "1" to "quantidade".
    static void numerar(QComboBox* lista, int quantidade);
    // The page colour on both columns, the book picture's background and the window, and
    // the owner-name colour that goes with it.
    void aplicarCorDasPaginas(Funclib::Cor cor);
    // Reads the text font and the owner-name font and gives them to the columns and labels.
    void carregarFontes();
    // The map between a column's offsets (0 = col1) and its document positions.
    const MapaDePosicoes& mapaDaColuna(int coluna) const {
        return mapaDaColuna_[static_cast<std::size_t>(coluna)];
    }

    int livro_atual = EstadoPagina::livroDeAbertura;
    int pagina_atual = 0;
    // Requests to the desktop; the view writes only the first byte.
    std::array<protocolo::PedidoAoDesktop, 2> pedido_ao_desktop{};
    bool formatando = false;
    bool destacando = false;
    Funclib::Fonte fonte_texto;
    Funclib::Fonte fonte_pertence_a;
    Funclib::Cor cor_das_paginas = Funclib::corRGB(255, 255, 255);

    // Texts from the interface language.
    QString texto_pertence_a;
    QString nomeAntigoTestamento;
    QString nomeNovoTestamento;
    QString palavraCapitulos;
    QString palavraVersiculo1;
    QString palavraVersiculo2;

    // The source of random pages; tests make it predictable.
    Sorteio sorteio;
    // Told after each entry the book adds to the history of accessed verses, so the
    // history window rebuilds its grid.
    std::function<void()> aoRegistrarHistorico;

    // ---- Controls ----
    QLabel* img_aberta;
    QTextEdit* col1;
    QTextEdit* col2;
    QPushButton* bt_fechar;
    QPushButton* bt_minimizar;
    QPushButton* bt_verDesktop;
    QToolButton* bot_seta_esquerda;
    QToolButton* bot_seta_direita;
    QToolButton* bt_livro_a_esquerda;
    QToolButton* bt_livro_a_direita;
    QPushButton* bt_ir_para_o_indice;
    QPushButton* bt_print_left;
    QPushButton* bt_print_right;
    QToolButton* bt_lapis_esq;
    QToolButton* bt_clip_esq;
    QToolButton* bt_lapis_dir;
    QToolButton* bt_clip_dir;
    // The notebook and its floating menu, kept for the book's life.
    TKitMarcaTextos* kit_marca_textos = nullptr;
    // The bookmarks and the resume-point panel.
    TMarcadores* ferramenta_marcador;
    QFrame* kit_zoom_fonte;
    QPushButton* bt_zoom_fonte_menos;
    QPushButton* bt_zoom_fonte_mais;
    QLabel* lb_zoom_fonte;

    // Opening pages.
    QLabel* label_titulo_pertence_a;
    QLabel* label_pertence_a;
    QLineEdit* ed_pertence_a;
    QPushButton* bt_gravar_pertence_a;
    QLabel* label_pag2d_abibliasagrada;
    QLabel* label_pag2d_antigoenovotestamento;
    QLabel* label_pag2d_versao;
    QLabel* label_pag2d_traducao1;
    QLabel* label_pag2d_traducao2;
    QLabel* label_pag2d_traducao3;
    QLabel* label_pag2d_data;
    QLabel* label_pag2d_programadapor;
    QLabel* label_pag2d_link_site;
    QPlainTextEdit* memo_pag3e;
    QLabel* lb_nao_esqueca_de_orar_antes_de_ler_a_biblia;

    // Index page.
    QLabel* label_titulo_do_indice;
    QLabel* label_at;
    QComboBox* cb_livro_at;
    QComboBox* cb_cap_at;
    QLabel* label_2pontos_at;
    QComboBox* cb_vers_at;
    QPushButton* bt_ok_do_at;
    QLabel* label_nt;
    QComboBox* cb_livro_nt;
    QComboBox* cb_cap_nt;
    QLabel* label_2pontos_nt;
    QComboBox* cb_vers_nt;
    QPushButton* bt_ok_do_nt;
    QLabel* label_opcoes;
    QComboBox* cb_opcoes;
    PainelBusca* gb_busca;
    QFrame* panel_referencias_encontradas;
    PainelExportacao* gb_exportar2html;
    PainelImpressao* gb_impressao;
    TPainelPreferencias* gb_preferencias;

    // Go-to-book list and the column menus.
    QComboBox* cb_ir_para;
    QMenu* popup_col1;
    QMenu* popup_col2;
    QAction* MenuItem1;
    QAction* Irpara2;
    QAction* it_popup_col1__copiar;
    QAction* it_popup_col2__copiar;
    QAction* it_popup_col1__selecionar_tudo_e_copiar;
    QAction* it_popup_col2__selecionar_tudo_e_copiar;
    QAction* MenuItem7;
    QAction* Imprimir2;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    JanelasDoLivro* janelas_ = nullptr;
    // Creation, one group of controls each.
    void criarColunas();
    void criarBotoes();
    void criarAnotacoes();
    void criarPaginasDeAbertura();
    void criarIndice();
    void criarMenus();
    // The items of a column's menu that other parts of the book reach.
    struct ItensDoMenuDeColuna {
        QAction* irPara;
        QAction* copiar;
        QAction* selecionarTudo;
        QAction* imprimir;
    };
    // Its annotate item opens the notebook for the column's side.
    QMenu* criarMenuDeColuna(QTextEdit* coluna, const char* nome, notas::Lado lado,
                             ItensDoMenuDeColuna& itens);
    // Selects the whole column and copies it, in the pointer mode, so that the selection
    // is never taken for a pen stroke.
    void selecionarTudoECopiar(QTextEdit* coluna);
    void dispor();
    void disporIndice();
    void primeiraExibicao();

    // Turning.
    ContextoDaVirada contexto() const;
    void tirarPaginaDeAbertura(int pagina);
    void porPaginaDeAbertura(int pagina);
    void registrarHistorico(int modo);
    // Puts a column's lines into its text control and keeps them for offset mapping.
    void definirLinhas(int coluna, const Funclib::ListaDeLinhas& linhas);
    QTextEdit* controleDaColuna(int coluna) const { return coluna == 0 ? col1 : col2; }
    void formatarColuna(int coluna);
    void manterZoom();
    // Shows the owner's name, or the box to type it, as the name file says.
    void lerNomeDoDono();
    // The owner's colour rule applied to the owner font and its label.
    void darCorAoNomeDoDono();
    void posicionarCreditos(int centro);
    void mostrarTitulo(const QString& nome);
    void mostrarOpcao(int opcao);

    // Keys and controls.
    void teclaPressionada(int tecla, Qt::KeyboardModifiers modificadores);
    void teclaSolta(int tecla, Qt::KeyboardModifiers modificadores);
    // The key of the last press the book received, until its release.
    int teclaEmCurso_ = 0;
    void atenderTecla(const PedidoDeTecla& pedido);
    void irParaPaginaDoLivro(int livro, ModoVirada modo, protocolo::Som som);
    void livroAlterado(QComboBox* livros, QComboBox* capitulos, QComboBox* versiculos,
                       int primeiroLivro);
    void capituloAlterado(QComboBox* livros, QComboBox* capitulos, QComboBox* versiculos,
                          int primeiroLivro);
    void irParaEscolhido(QComboBox* livros, QComboBox* capitulos, QComboBox* versiculos,
                         int primeiroLivro);
    void mostrarListaIrPara();
    void cb_ir_paraChange(int item);
    void pedir(protocolo::PedidoAoDesktop pedido);

    std::unique_ptr<Biblia> biblia_;
    HistoricoVersiculos historico_;
    bool historicoFalhou_ = false;
    // Each column's text as the page model counts it, and its map to document positions.
    std::array<std::string, 2> textoDaColuna_;
    std::array<MapaDePosicoes, 2> mapaDaColuna_;
    bool carregada_ = false;
    bool jaExibida_ = false;
    // Whether the owner's page last found the name file unreadable.
    bool nomeDoDonoIlegivel_ = false;
    plataforma::AberturaDeJanela abertura_;
    bool layoutLargo_ = false;
    // The page picture on show; the book is laid out several times while it opens, and
    // decoding the picture again each time cost more than the rest of the layout.
    QString figuraDoLivro_;
};

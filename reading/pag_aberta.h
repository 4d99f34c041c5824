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
#include "reading/livro_dos_paineis.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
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
class TLinguagemInterface;
class TMarcadores;
class TPainelPreferencias;
struct PedidoDeTecla;

// The open book: the loaded translation shown as two facing pages, turned by
// virar_pagina. Its member functions are spread over several files by concern:
// pag_aberta.cpp (creation, layout, window), pag_aberta_navegacao.cpp (turning, keys,
// index selectors), pag_aberta_paginas.cpp (building, formatting and framing pages,
// the owner page and the zoom), aplicadores_pag_aberta.cpp (the interface language).
// Its panels and kits reach it through LivroDosPaineis, whose operations they alone use
// are private here.
class Tfr_aberta : public QWidget, public LivroDosPaineis {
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
    Biblia& biblia() { return *biblia_; }
    const Biblia& biblia() const override { return *biblia_; }
    EstadoPagina estado() const override { return {livro_atual, pagina_atual}; }
    // The page the next turn starts from; the columns keep what they show until then.
    void definirEstado(EstadoPagina estado);
    const TPaginaBiblica& pagina() const override { return biblia_->ferramentas.pagina; }
    QTextEdit* coluna(int indice) const override { return indice == 0 ? col1 : col2; }

    // ---- Turning and navigation ----
    void virar_pagina(ModoVirada modo, protocolo::Som som, const std::string& referencia) override;
    void destacar_texto(QTextEdit* coluna, const std::string& texto, const QColor& cor) override;
    // Turns to the verse and paints it in both columns.
    void irParaReferencia(int livro, int capitulo, int versiculo, const QColor& cor);
    void esconder_indice();
    // The tool windows the book opens (the notebook); without them the pencils do nothing.
    void definirJanelas(JanelasDoLivro* janelas) { janelas_ = janelas; }
    // Told after each entry the book adds to the history of accessed verses, so the
    // history window rebuilds its grid.
    void definirAoRegistrarHistorico(std::function<void()> aviso);
    // The source of random pages; tests make it predictable.
    void definirSorteio(Sorteio sorteio);

    // ---- The desktop ----
    // The request the book left for the desktop (nenhum when none), cleared as it is taken.
    protocolo::PedidoAoDesktop tomarPedidoAoDesktop();
    // The button that brings the desktop back, shown while the desktop is away.
    void mostrarBotaoDoDesktop(bool mostrar);
    // The search panel, whose selected hit the verse box shows.
    PainelBusca& busca() const { return *gb_busca; }

    // ---- Interface language ----
    // Every applier of the book and its panels, in the order of the desktop's full pass.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    void aplicarPagAberta(const TLinguagemInterface& lingua);
    void aplicarIndiceDigital(const TLinguagemInterface& lingua);
    // The three description lines of the loaded translation on the title page.
    void aplicarRotulosDaTraducao();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // ---- What only the panels reach, through LivroDosPaineis ----
    QWidget& janela() override { return *this; }
    const MapaDePosicoes& mapaDaColuna(int coluna) const override {
        return mapaDaColuna_[static_cast<std::size_t>(coluna)];
    }
    bool layoutLargo() const override { return layoutLargo_; }
    const Funclib::Fonte& fonteDoTexto() const override { return fonte_texto; }
    void exibir_pagina() override;
    void atualizar_moldura() override;
    bool ocupado() const override { return formatando || destacando; }
    void executarOcupado(const std::function<void()>& acao) override;
    void voltarAoPonteiro() override;
    void carregarFontes() override;
    void aplicarCorDasPaginas(Funclib::Cor cor) override;
    const Funclib::Fonte& fonteDoDono() const override { return fonte_pertence_a; }
    void definirFonteDoDono(const Funclib::Fonte& fonte) override;
    const QString& textoPertenceA() const override { return texto_pertence_a; }
    bool gravarNomeDoDono(const QString& nome) override;
    void escolherOpcao(int opcao) override;
    void pedirAoDesktop(protocolo::PedidoAoDesktop pedido) override;

    // ---- Page state ----
    int livro_atual = EstadoPagina::livroDeAbertura;
    int pagina_atual = 0;
    protocolo::PedidoAoDesktop pedido_ao_desktop = protocolo::PedidoAoDesktop::nenhum;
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

    Sorteio sorteio;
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
    // The pen kit, kept for the book's life.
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

    JanelasDoLivro* janelas_ = nullptr;
    // Creation, one group of controls each.
    void criarColunas();
    void criarBotoes();
    void criarAnotacoes();
    void criarPaginasDeAbertura();
    void criarIndice();
    void criarMenus();
    // The items of a column's menu that other parts of the book reach.
    struct ItensDoMenuDeColuna;
    // Its annotate item opens the notebook for the column's side.
    QMenu* criarMenuDeColuna(QTextEdit* coluna, const char* nome, notas::Lado lado,
                             ItensDoMenuDeColuna& itens);
    // Selects the whole column and copies it, in the pointer mode, so that the selection
    // is never taken for a pen stroke.
    void selecionarTudoECopiar(QTextEdit* coluna);
    void dispor();
    void disporIndice();
    void primeiraExibicao();

    // Interface language.
    void aplicarPopUpCols(const TLinguagemInterface& lingua);
    // The go-to list: a line of hyphens, then every book.
    void preencherIrPara(const TLinguagemInterface& lingua);

    // Turning.
    ContextoDaVirada contexto() const;
    void formatar_pagina();
    void mostrar_titulo_at();
    void mostrar_titulo_nt();
    void mostrar_indice();
    // Opens the notebook for a side of the page shown and then shows that side's clip
    // or pencil.
    void abrirAnotacao(notas::Lado lado);
    void tirarPaginaDeAbertura(int pagina);
    void porPaginaDeAbertura(int pagina);
    void registrarHistorico(int modo);
    // Puts a column's lines into its text control and keeps them for offset mapping.
    void definirLinhas(int coluna, const Funclib::ListaDeLinhas& linhas);
    QTextEdit* controleDaColuna(int coluna) const { return coluna == 0 ? col1 : col2; }
    void formatarColuna(int coluna);
    void manterZoom();
    // One point down (-1) or up (+1), between 5 and 20; a step puts the pen kit back on the
    // pointer, and a refused one changes nothing at all.
    void zoom(int passo);
    // Shows the owner's name, or the box to type it, as the name file says.
    void lerNomeDoDono();
    // Saves the name typed on the owner page, which then shows it.
    void bt_gravar_pertence_aClick();
    // Saves the owner's name and puts it on the owner page's label; false, told, when it
    // could not be saved.
    bool gravarNome(const std::string& nome);
    // The owner's font on the owner page's label.
    void mostrarFonteDoDono();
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

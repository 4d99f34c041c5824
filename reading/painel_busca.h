#pragma once

#include "engine/regras_de_busca.h"
#include "engine/resultado_pesquisa.h"

#include <QAbstractTableModel>
#include <QGroupBox>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;
class QToolButton;
class LivroDosPaineis;
class TLinguagemInterface;

// The hits of the last search as the rows of the results grid: reference, verse text.
// Rows are made when they are drawn, so a search that finds most of the Bible shows at
// once. With no hits the grid keeps one empty row.
class ModeloDeOcorrencias : public QAbstractTableModel {
    Q_OBJECT

public:
    ModeloDeOcorrencias(const Biblia& biblia, QObject* pai);

    void definir(const ResultadoPesquisa* resultado);
    bool temOcorrencias() const { return resultado_ && resultado_->quantidade() > 0; }
    std::string referencia(int linha) const;
    std::string texto(int linha) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;

private:
    const Biblia& biblia_;
    const ResultadoPesquisa* resultado_ = nullptr;
};

// The search panel of the index page and its results panel, which lies over the left
// page. Opening a result leaves the verse for the verse box and asks the desktop to show it.
class PainelBusca : public QGroupBox {
    Q_OBJECT

public:
    explicit PainelBusca(LivroDosPaineis& livro);

    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // Shows or hides the panel and, with it, its results panel.
    void mostrarPainel(bool mostrar);
    // The results panel's place: over the left page.
    void disporResultados(const QRect& lugar);

    // ---- The last search and the hit the verse box shows ----
    const std::string& termoDaBusca() const { return termo_busca; }
    const ResultadoPesquisa& resultado() const { return resultado_; }
    // 1 for an exact search, 2 for a flexible one.
    std::uint8_t tipoDaBusca() const { return tipo_busca; }
    const std::vector<std::string>& palavrasDaBusca() const { return palavras_busca; }
    // Book, chapter and verse of the verse shown in the verse box.
    const std::array<int, 3>& ocorrencia() const { return ocorrencia_; }
    void definirOcorrencia(int livro, int capitulo, int versiculo);
    // The selected row of the grid, or -1.
    int linhaSelecionada() const;
    void selecionarLinha(int linha);
    // Leaves the selected hit for the verse box and asks the desktop to show the box.
    void abrirOcorrencia();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // ---- Events ----
    void bt_procurarClick();
    void ed_buscaKeyUp(int tecla);
    void timer_busca_imediataTimer();
    void cb_exataClick();
    void cb_busca_flexClick();
    void atualizarDicaDoProcurar();
    void cb_busca_intervalo_deChange();
    void cb_busca_intervalo_ateChange();
    void bt_expandir_lista_de_referencias_encontradasClick();
    void bt_imprimir_lista_de_ocorrenciasClick();
    void bt_procurar_korim_buscaonlineClick();
    // The selection follows the pointer (a point of the grid's viewport) and the grid's
    // tooltip shows the verse under it, quickly and for long.
    void lista_de_referencias_encontradasMouseMove(QPoint ponto);
    // The usual tooltip timing again.
    void lista_de_referencias_encontradas1Exit();

    void criarOpcoes();
    void criarResultados();
    int larguraDaReferencia() const;
    void dispor();
    regrasDeBusca::Escopo escopo() const;
    QString legendaDoEscopo() const;
    std::string termoDigitado() const;

    // ---- Search state ----
    std::string termo_busca;
    ResultadoPesquisa resultado_;
    std::uint8_t tipo_busca = 0;
    std::vector<std::string> palavras_busca;
    std::uint8_t qtd_palavras = 0;
    std::array<int, 3> ocorrencia_{-1, -1, -1};

    // Texts from the interface language.
    QString textoVazio;         // T-empty
    QString textoBuscando;      // T-busy
    QString palavraOcorrencias; // T-word
    QString textoNenhum;        // T-none
    QString dicaAlternativa;    // T-expand
    QString aberturaDaDica;     // T-hint

    // ---- Controls ----
    QLabel* label_op_busca_procurar;
    QLineEdit* ed_busca;
    QPushButton* bt_procurar;
    QPushButton* bt_procurar_korim_buscaonline;
    QCheckBox* cb_exata;
    QCheckBox* cb_busca_flex;
    QGroupBox* rd_busca_flex;
    QButtonGroup* itens_busca_flex;
    QCheckBox* cb_palavra_inteira;
    QCheckBox* cb_diferenciar_maiusculas_de_minusculas;
    QCheckBox* cb_imediata;
    QRadioButton* radio_busca_biblia_toda;
    QRadioButton* radio_busca_at;
    QRadioButton* radio_busca_nt;
    QRadioButton* radio_busca_int;
    QComboBox* cb_busca_intervalo_de;
    QLabel* lb_busca_ate;
    QComboBox* cb_busca_intervalo_ate;
    QTimer* timer_busca_imediata;

    QFrame* panel_referencias_encontradas;
    QLabel* label_referencias_encontradas;
    QTableView* lista_de_referencias_encontradas;
    QToolButton* bt_expandir_lista_de_referencias_encontradas;
    QPushButton* bt_imprimir_lista_de_ocorrencias;
    ModeloDeOcorrencias* modelo;

    LivroDosPaineis& livro_;
    QRect geometriaRecolhida_;
};

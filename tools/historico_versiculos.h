#pragma once

#include "engine/grade_do_historico.h"
#include "engine/historico_versiculos.h"
#include "forms/pedido_de_versiculo.h"
#include "platform/janelas.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class Biblia;
class ModeloDoHistorico;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class TLinguagemInterface;

// The history of accessed verses: the entries newest first, with their verse text in
// the current translation and the tool that led to them. The reader copies an entry's
// verse, reopens the book at it (the verse is left in livroPedido, capituloPedido and
// versiculoPedido for the desktop's timer), clears the history and sets how many
// entries are kept. Created at start and kept for the whole run.
class Tfr_historico_versiculos : public QDialog, public PedidoDeVersiculo {
    Q_OBJECT

public:
    explicit Tfr_historico_versiculos(QWidget* pai = nullptr);
    ~Tfr_historico_versiculos() override;

    // The window caption, the grid's column titles and the tool names of
    // linguagem_historico_versiculos.bbl; the grid is rebuilt with them.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // Where the current translation is found; it changes when another one is chosen.
    void definirFonteDaBiblia(std::function<const Biblia*()> fonte);

    const std::string& arquivoHistorico() const { return historico_.arquivoHistorico(); }
    const std::string& arquivoLimite() const { return historico_.arquivoLimite(); }

    // The grid is rebuilt at the next tick of reloadTimer (the history has changed).
    void pedirRecarga() { recarregar_ = true; }
    // Rebuilds the grid now from the history file, the newest entry selected; a rebuild
    // asked for is then done.
    void recarregar();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void reloadTimerTimer();
    void bt_ok_qtd_linhasClick();
    void bt_limpar_historicoClick();
    void bt_copiarClick();
    void bt_abrir_no_versiculoClick();
    void criarControles();
    void ligarControles();
    // The entry of the selected row; none for the empty row or without a selection.
    const gradeDoHistorico::Linha* linhaSelecionada() const;
    std::string nomeDoLivro(int livro) const;

    const HistoricoVersiculos historico_;
    std::function<const Biblia*()> fonteDaBiblia_;
    bool recarregar_ = true;
    // Text slots of the language file.
    std::array<std::string, 4> titulosDasColunas_;
    gradeDoHistorico::NomesDasFerramentas nomesDasFerramentas_;
    ModeloDoHistorico* modelo_;
    plataforma::AberturaDeJanela abertura_;

    QGroupBox* gb_qtd_linhas;
    QLineEdit* ed_qtd_linhas;
    QPushButton* bt_ok_qtd_linhas;
    QPushButton* bt_abrir_no_versiculo;
    QPushButton* bt_copiar;
    QPushButton* bt_limpar_historico;
    QTableView* grid_actions;
    QTimer* reloadTimer;
};

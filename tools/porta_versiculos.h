#pragma once

#include "engine/porta_versiculos.h"
#include "engine/protocolo.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

class Biblia;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVariantAnimation;

// The verse holder: the reader's own collection of verses with comments, shown one at a
// time. A button only leaves a request in comandoPendente; the desktop's timer carries it
// out with the record operations below. Created at start and kept for the whole run.
class Tfr_porta_versiculos : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_porta_versiculos(QWidget* pai = nullptr);
    ~Tfr_porta_versiculos() override;

    // Where the current translation is found; it changes when another one is chosen.
    std::function<const Biblia*()> fonteDaBiblia;

    protocolo::PedidoDoPortaVersiculos comandoPendente = protocolo::PedidoDoPortaVersiculos::nenhum;

    // ---- Record operations (run by the desktop's timer) ----
    void carregarLista();
    void mostrarAleatorio();
    void mostrarAnterior();
    void mostrarProximo();
    void mostrarSelecionado();
    // False when the typed chapter or verse does not exist in the translation.
    bool incluirVersiculo();
    // Prints every live record with its verse text as one job, "KORIM PRINT JOB".
    void imprimirLista();
    bool exibirNaInicializacao() const;
    // The verse last read for display.
    const porta_versiculos::Registro& registroAtual() const { return registroAtual_; }

    // ---- Periodic display ----
    porta_versiculos::AgendaPeriodica agenda;
    // Reads dados/periodico.bbl into cb_periodicidade and runs its change handler.
    void carregarPeriodicidade();

    // The verse box's copy to the holder: expands the holder with the verse typed in as a
    // new entry and saves it as the save button does. The desktop then opens the holder.
    void copiarVersiculo(int livro, int capitulo, int versiculo);

    // ---- Handlers ----
    void bt_copiarClick();
    void bt_imprimir_versiculoClick();
    void bt_imprimir_listaClick();
    void bt_pesquisar_onlineClick();
    void bt_clickClick();
    void bt_incluirClick();
    void bt_gravar_versiculoClick();
    void bt_gravar_comentarioClick();
    void bt_clearClick();
    void bt_deleteClick();
    void cb_periodicidadeChange(int indice);
    void check_exibir_na_inicializacaoClick(bool marcado);
    bool expandido() const { return expandido_; }

    // ---- Text slots of the language file ----
    std::string perguntaExcluir;
    std::string perguntaApagarComentario;
    std::string mensagemCampoVazio;
    std::string mensagemVersiculoInexistente;
    std::string mensagemJaIncluido;
    std::string perguntaImprimirLista;
    QString dicaAlternativa;
    // The online search service's address, given by the desktop with the language.
    std::string enderecoBuscaOnline;

    // ---- Controls ----
    QPlainTextEdit* view;
    QPushButton* bt_anterior;
    QPushButton* bt_proximo;
    QPushButton* bt_aleatorio;
    QPushButton* bt_copiar;
    QPushButton* bt_imprimir_versiculo;
    QPushButton* bt_fechar;
    QToolButton* bt_pesquisar_online;
    QToolButton* bt_click;
    QComboBox* cb_periodicidade;
    QCheckBox* check_exibir_na_inicializacao;
    QLabel* label_comentario;
    QPlainTextEdit* memo_comentario;
    QPushButton* bt_gravar_comentario;
    QPushButton* bt_clear;
    QLabel* label_conteudo;
    QListWidget* lista_porta_versiculos;
    QToolButton* bt_delete;
    QToolButton* bt_imprimir_lista;
    QPushButton* bt_incluir;
    QComboBox* cb_livro;
    QLineEdit* ed_cap;
    QLineEdit* ed_vers;
    QPushButton* bt_gravar_versiculo;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void criarControles();
    void ligarControles();
    void pedir(protocolo::PedidoDoPortaVersiculos pedido);
    void exibir(const porta_versiculos::Registro& registro);
    void exibirEntrada(int indice);
    void exibirPadrao();
    int selecionado() const;
    void selecionar(int indice);
    std::optional<int> numeroDoSelecionado() const;
    std::string nomeDoLivro(int livro) const;
    porta_versiculos::ArquivoPortaVersiculos lerArquivo() const;
    void gravar(const porta_versiculos::ArquivoPortaVersiculos& arquivo) const;
    void mostrarErroDoPortaVersiculos(const std::string& linha);
    void fecharInclusao();
    void alturaAnimada(int altura);

    std::string arquivo_;
    std::string arquivoPeriodico_;
    porta_versiculos::Registro registroAtual_;
    bool avisouLeitura_ = false;
    std::mt19937 gerador_;
    bool expandido_ = false;
    QVariantAnimation* animacao_;
};

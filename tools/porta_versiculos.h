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
class TLinguagemInterface;

// The verse holder: the reader's own collection of verses with comments, shown one at a
// time. A button only leaves a request; the desktop's timer takes it (tomarPedido) and
// carries it out with the record operations below. Created at start and kept for the whole run.
class Tfr_porta_versiculos : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_porta_versiculos(QWidget* pai = nullptr);
    ~Tfr_porta_versiculos() override;

    // The captions, hints, lists and messages of linguagem_porta_versiculos.bbl; the book
    // list keeps its selection and the interval list the chosen interval.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // Where the current translation is found; it changes when another one is chosen.
    void definirFonteDaBiblia(std::function<const Biblia*()> fonte);
    // The online search service's address, given by the desktop with the language.
    void definirEnderecoBuscaOnline(std::string endereco);

    // The request a button left for the desktop's timer, which is then forgotten.
    protocolo::PedidoDoPortaVersiculos tomarPedido();
    // Leaves the request for a random verse, as the periodic display does while the holder
    // is open.
    void pedirAleatorio();

    // ---- Record operations (run by the desktop's timer) ----
    void carregarLista();
    void mostrarAleatorio();
    void mostrarAnterior();
    void mostrarProximo();
    void mostrarSelecionado();
    // Adds the typed verse and shows it; false when the typed chapter or verse does not
    // exist in the translation (the desktop then says mensagemVersiculoInexistente).
    bool incluirVersiculo();
    const std::string& mensagemVersiculoInexistente() const {
        return mensagemVersiculoInexistente_;
    }
    // Prints every live record with its verse text as one job, "KORIM PRINT JOB".
    void imprimirLista();
    bool exibirNaInicializacao() const;
    // Reads the start-up switch of the file into its box; true when the holder is to be
    // shown at start.
    bool carregarExibirNaInicializacao();

    // ---- Periodic display ----
    // Reads dados/periodico.bbl into cb_periodicidade and runs its change handler.
    void carregarPeriodicidade();
    // One tick of the periodic display (porta_versiculos::AgendaPeriodica::passo).
    porta_versiculos::AgendaPeriodica::Passo
    passoPeriodico(porta_versiculos::AgendaPeriodica::Relogio::time_point agora, bool ocupado);

    // The verse box's copy to the holder: expands the holder with the verse typed in as a
    // new entry and saves it as the save button does. The desktop then opens the holder.
    void copiarVersiculo(int livro, int capitulo, int versiculo);
    bool expandido() const { return expandido_; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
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

    std::function<const Biblia*()> fonteDaBiblia_;
    protocolo::PedidoDoPortaVersiculos comandoPendente_ =
        protocolo::PedidoDoPortaVersiculos::nenhum;
    porta_versiculos::AgendaPeriodica agenda_;
    // Text slots of the language file.
    std::string perguntaExcluir_;
    std::string perguntaApagarComentario_;
    std::string mensagemCampoVazio_;
    std::string mensagemVersiculoInexistente_;
    std::string mensagemJaIncluido_;
    std::string perguntaImprimirLista_;
    QString dicaAlternativa_;
    std::string enderecoBuscaOnline_;
    std::string arquivo_;
    std::string arquivoPeriodico_;
    porta_versiculos::Registro registroAtual_;
    bool avisouLeitura_ = false;
    std::mt19937 gerador_;
    bool expandido_ = false;
    QVariantAnimation* animacao_;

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
};

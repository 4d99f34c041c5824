#pragma once

#include "engine/funclib.h"
#include "engine/notas.h"

#include <QDialog>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;
class Tfr_sub_menu_do_bloco_de_notas;

// The notebook: the rich-text note of one page side, with its floating menu beside it.
// Created at start and reused; shown modally by the open book.
class Tfr_anotacoes : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_anotacoes(Tfr_sub_menu_do_bloco_de_notas& menu, QWidget* pai = nullptr);

    // Hands over the page side and its title, and clears the editor; the caller then
    // shows the notebook with exec().
    void preparar(int livroDaPagina, int paginaDaNota, notas::Lado ladoDaNota,
                  const std::string& nomeDoLivro);
    std::string arquivoDaNota() const { return notas::caminhoDoArquivo({pagina, lado}); }

    // Runs the menu's pending command (the timer does it every 10 ms).
    void timer_sub_menuTimer();
    void executar(notas::Comando comando);

    int livro = 0;
    int pagina = 0;
    notas::Lado lado = notas::Lado::esquerdo;
    Funclib::Cor corDeFundo = notas::corInicialDoBlocoDeNotas;
    // Writes a note file; tests put a failing writer here.
    std::function<bool(std::string_view, const std::string&)> gravadorDaNota =
        Funclib::gravarArquivo;

    Tfr_sub_menu_do_bloco_de_notas& sub_menu;
    QLabel* label_titulo;
    QTextEdit* bloco_de_notas;
    QTimer* timer_sub_menu;
    QMenu* pop_anotacoes;
    QAction* Desfazer1;
    QAction* Recortar1;
    QAction* Copiar1;
    QAction* colar1;
    QAction* Excluir1;
    QAction* Selecionartudo1;
    QAction* Imprimir1;

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    QAction* acao(const char* nome, const char* texto, const QKeySequence& atalho);
    void carregarConfiguracao();
    void carregarNota();
    void aplicarCorDeFundo();
    void gravar();
    void excluir();
    void imprimir();
    void mudarCorDeFundo();
    void mudarFonte();
    void acrescentarDataEHora();
    void Imprimir1Click();
};

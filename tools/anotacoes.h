#pragma once

#include "engine/funclib.h"
#include "engine/notas.h"

#include <QDialog>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QTextDocument;
class QTextEdit;
class QWidget;
class QTimer;
class TLinguagemInterface;
class Tfr_sub_menu_do_bloco_de_notas;

// Reads a note file into a document: RTF, or plain text for any other file. A file that
// cannot be read is reported to the reader over the window `dono`, leaves the document empty and
// gives false.
bool lerArquivoDeNota(const std::string& arquivo, QTextDocument& documento, QWidget* dono);
// Writes a document as RTF into a note file (through a temporary file and a rename),
// creating the notes folder; a failure is reported to the reader (the old file stays whole)
// and gives false.
[[nodiscard]] bool gravarArquivoDeNota(const QTextDocument& documento, const std::string& arquivo,
                                       QWidget* dono);

// The notebook: the rich-text note of one page side, with its floating menu beside it.
// Created at start and reused; shown modally by the open book.
class Tfr_anotacoes : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_anotacoes(Tfr_sub_menu_do_bloco_de_notas& menu, QWidget* pai = nullptr);

    // The captions of linguagem_bloco_de_notas.bbl, the floating menu's included.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // Hands over the page side and its title and loads its note (a new one gets the date
    // line); the caller then shows the notebook with exec(). False, with the reader told,
    // when the side's note is there but cannot be read: the notebook must not be shown,
    // or a save would write over it.
    [[nodiscard]] bool preparar(int livroDaPagina, int paginaDaNota, notas::Lado ladoDaNota,
                                const std::string& nomeDoLivro);
    // Typed text not yet saved.
    bool alterado() const;
    std::string arquivoDaNota() const { return notas::caminhoDoArquivo({pagina_, lado_}); }

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    // Runs the menu's pending command (the timer does it every 10 ms).
    void timer_sub_menuTimer();
    void executar(notas::Comando comando);
    QAction* acao(const char* nome, const char* texto, const QKeySequence& atalho);
    void mostrarMenu();
    void fecharDeVez(int resultado);
    void carregarConfiguracao();
    bool carregarNota();
    void aplicarCorDeFundo();
    void gravar();
    void excluir();
    // False when the reader cancelled the print.
    bool imprimir();
    void mudarCorDeFundo();
    void mudarFonte();
    void acrescentarDataEHora();
    void Imprimir1Click();

    int livro_ = 0;
    int pagina_ = 0;
    notas::Lado lado_ = notas::Lado::esquerdo;
    Funclib::Cor corDeFundo_ = notas::corInicialDoBlocoDeNotas;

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
};

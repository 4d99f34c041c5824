#pragma once

#include "engine/funclib.h"
#include "engine/marcas_de_texto.h"

#include <QFrame>
#include <QString>
#include <array>
#include <string>

class LivroDosPaineis;
class QPushButton;
class QTextEdit;
class QToolButton;
class TLinguagemInterface;

// The pen kit of the open book: three pens, the eraser, the pointer, the two delete
// buttons and the online word search. It keeps the marks store of the loaded translation
// and paints its marks on the page columns.
class TKitMarcaTextos : public QFrame {
    Q_OBJECT

public:
    // Loads the marks store of the translation folder (created empty when missing).
    TKitMarcaTextos(LivroDosPaineis& livro, const std::string& pastaDaTraducao);

    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // Back to the pointer: a selection is no stroke.
    void ponteiroClick();
    // Paints the stored marks of that column of the current page.
    void aplicar_marcas(QTextEdit* coluna, char letra);
    // One of marcasDeTexto::modoCursor.
    int modoDoCursor() const { return modo_cursor; }
    // The records of the store, as read or written last.
    const Funclib::ListaDeLinhas& marcas() const { return marcas_; }
    // Takes another store and reads its marks (benchmarks keep theirs out of the
    // translation's folder; tests give it a writer that fails).
    void usarLoja(marcasDeTexto::Loja outra);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // ---- Modes ----
    void lapis_vermelhoClick();
    void lapis_verdeClick();
    void lapis_azulClick();
    void borrachaClick();
    void bt_clique_pesquisa_onlineClick();

    // Records the column's selection as a mark (letter "e" for col1, "d" for col2), saves
    // the store and paints the mark; a failed save is told and nothing is kept.
    void gravar_marca(QTextEdit* coluna, char letra);
    // lado is "esquerda" or "direita".
    void apagar_marcas(const std::string& lado);

    // The online word search: follow the pointer over a column (point in its viewport).
    void seguirPonteiro(QTextEdit* coluna, QPoint ponto);
    void abrirPesquisaOnline();

    void escolherModo(int modo, const QCursor& cursor);
    void escolherCaneta(Funclib::Cor cor);
    bool marcando() const;
    void pintar(QTextEdit* coluna, int inicio, int fim, const QColor& cor);
    void mostrarRotulo(QPoint pontoNaJanela);
    QTextEdit* colunaDoViewport(const QObject* alvo) const;
    char letraDaColuna(const QTextEdit* coluna) const;
    int indiceDaColuna(const QTextEdit* coluna) const;
    bool gravarOuAvisar();
    // Reads the store again when it changed on disk since it was read or written here;
    // true when it did.
    bool recarregarSeMudou();

    int modo_cursor = marcasDeTexto::modoCursor::ponteiro;
    Funclib::Cor cor_marca = 0;
    Funclib::ListaDeLinhas marcas_;
    // The word under the pointer, the term of the online word search.
    std::string termo_pesquisa;
    // From the language file: the start of the delete question.
    std::string pergunta_apagar_marcas;

    marcasDeTexto::Loja loja;

    QToolButton* lapis_vermelho;
    QToolButton* lapis_verde;
    QToolButton* lapis_azul;
    QToolButton* borracha;
    QToolButton* ponteiro;
    QPushButton* bt_del_marcas_esq;
    QPushButton* bt_del_marcas_dir;
    QToolButton* bt_clique_pesquisa_online;
    // A disabled button used as a floating label; it lies on the book, not on the kit.
    QPushButton* bt_lb_pesquisa_hint;

    LivroDosPaineis& livro_;
    // A drag is recorded once, when the button is released.
    std::array<bool, 2> arrastando_{};
};

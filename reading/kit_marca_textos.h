#pragma once

#include "engine/funclib.h"
#include "engine/marcas_de_texto.h"

#include <QFrame>
#include <QString>
#include <array>
#include <string>

class QPushButton;
class QTextEdit;
class QToolButton;
class Tfr_aberta;

// The pen kit of the open book: three pens, the eraser, the pointer, the two delete
// buttons and the online word search. It keeps the marks store of the loaded translation
// and paints its marks on the page columns.
class TKitMarcaTextos : public QFrame {
    Q_OBJECT

public:
    // Loads the marks store of the translation folder (created empty when missing).
    TKitMarcaTextos(Tfr_aberta& livro, const std::string& pastaDaTraducao);

    // ---- Modes ----
    void lapis_vermelhoClick();
    void lapis_verdeClick();
    void lapis_azulClick();
    void borrachaClick();
    void ponteiroClick();
    void bt_clique_pesquisa_onlineClick();

    // Records the column's selection as a mark (letter "e" for col1, "d" for col2), saves
    // the store and paints the mark; a failed save is told and nothing is kept.
    void gravar_marca(QTextEdit* coluna, char letra);
    // Paints the stored marks of that column of the current page.
    void aplicar_marcas(QTextEdit* coluna, char letra);
    // lado is "esquerda" or "direita".
    void apagar_marcas(const std::string& lado);

    // The online word search: follow the pointer over a column (point in its viewport).
    void seguirPonteiro(QTextEdit* coluna, QPoint ponto);
    void abrirPesquisaOnline();

    int modo_cursor = marcasDeTexto::modoCursor::ponteiro;
    Funclib::Cor cor_marca = 0;
    Funclib::ListaDeLinhas marcas;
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

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void escolherModo(int modo, const QCursor& cursor);
    void escolherCaneta(Funclib::Cor cor);
    bool marcando() const;
    void pintar(QTextEdit* coluna, int inicio, int fim, const QColor& cor);
    void mostrarRotulo(QPoint pontoNaJanela);
    QTextEdit* colunaDoViewport(const QObject* alvo) const;
    char letraDaColuna(const QTextEdit* coluna) const;
    bool gravarOuAvisar();
    // Reads the store again when it changed on disk since it was read or written here;
    // true when it did.
    bool recarregarSeMudou();

    Tfr_aberta& livro_;
    // A drag is recorded once, when the button is released.
    std::array<bool, 2> arrastando_{};
};

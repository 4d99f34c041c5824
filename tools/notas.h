#pragma once

#include "engine/funclib.h"
#include "engine/notas.h"

#include <QDialog>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QToolButton;
class TLinguagemInterface;

// The notes list: every annotation of dados/notas, read, edited and deleted one at a
// time. A borderless window that stays on top, moved by dragging its background picture;
// the desktop creates it each time it opens it.
class Tfr_notas : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_notas(QWidget* pai = nullptr);

    // The captions, hints and messages of linguagem_notas.bbl, each time the list opens.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // Fills the list from the notes folder, each entry naming the book `livroDaNota`
    // gives; false when there is no note.
    bool preencherLista(const notas::LivroDaNota& livroDaNota);
    // The message of an empty list.
    const std::string& mensagemSemNotas() const { return mensagemSemNotas_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // False when the note could not be read.
    bool verNota();
    void terminarEdicao();
    void bt_editClick();
    void bt_gravarClick();
    void bt_back_to_menuClick();
    void bt_esqClick();
    void bt_dirClick();
    void bt_delClick();
    void bt_fecharClick();
    bool editando() const;
    bool vendo() const;
    // Left and Right act as bt_esq and bt_dir, and Delete in the list as bt_del; true when
    // the key was taken.
    bool teclaDaJanela(const QKeyEvent& tecla, QObject* alvo);
    void arrastar(QEvent* evento);
    void selecionar(int linha);
    std::string caminhoDaNota() const;

    // The file name of the selected entry.
    std::string arquivoSelecionado_;
    // Language slots: the side words of the entries, the message of an empty list and
    // the question asked before a note is deleted.
    std::string palavraDireita_;
    std::string palavraEsquerda_;
    std::string mensagemSemNotas_;
    std::string perguntaExcluir_;
    bool arrastando_ = false;
    QPoint arraste_;

    QLabel* Image1;
    QListWidget* lista;
    QTextEdit* re_view;
    QPushButton* bt_edit;
    QPushButton* bt_del;
    QPushButton* bt_gravar;
    QPushButton* bt_back_to_menu;
    QToolButton* bt_esq;
    QToolButton* bt_dir;
    QToolButton* bt_fechar;
};

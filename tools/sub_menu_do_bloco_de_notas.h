#pragma once

#include "engine/notas.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QPushButton;

// The notebook's floating menu. It never touches the editor: each button leaves a command
// in comandoMenu, which the notebook's timer runs.
class Tfr_sub_menu_do_bloco_de_notas : public QWidget {
    Q_OBJECT

public:
    explicit Tfr_sub_menu_do_bloco_de_notas(QWidget* pai = nullptr);

    notas::Comando comandoMenu = notas::Comando::nenhum;
    // What the choosers gave, for commands 6 and 7.
    QColor corEscolhida;
    QFont fonteEscolhida;
    // Language slot: the question asked before the note is deleted.
    QString perguntaExcluir = QString::fromUtf8("Deseja realmente excluir esta anotação?");

    // Closes the menu without leaving a command (the notebook closes it with itself).
    void fecharComOBloco();

    QPushButton* bt_limpar;
    QPushButton* bt_gravar;
    QPushButton* bt_cancelar;
    QPushButton* bt_excluir;
    QPushButton* bt_imprimir;
    QPushButton* bt_cor_de_fundo;
    QPushButton* bt_fonte;
    QPushButton* bt_copiar;
    QPushButton* bt_colar;
    QPushButton* bt_data_e_hora;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QPushButton* botao(const char* nome, const char* texto, notas::Comando comando);
    void bt_excluirClick();
    void bt_imprimirClick();
    void bt_cor_de_fundoClick();
    void bt_fonteClick();

    bool fechandoComOBloco_ = false;
};

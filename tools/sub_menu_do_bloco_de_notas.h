#pragma once

#include "engine/funclib.h"
#include "engine/notas.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QPushButton;

// The notebook's floating menu. It never touches the editor: each button leaves a command,
// which the notebook's timer takes and runs.
class Tfr_sub_menu_do_bloco_de_notas : public QWidget {
    Q_OBJECT

public:
    explicit Tfr_sub_menu_do_bloco_de_notas(QWidget* pai = nullptr);

    // Its captions, hints and question: lines 9 to 30 of the notebook's language file.
    void aplicarLinguagem(const Funclib::ListaDeLinhas& linhasDoBloco);

    // As the notebook opens: no command is left, and the colour chooser starts on the
    // notebook's colour.
    void abrirComOBloco(const QColor& corDoBloco);
    // The command a button left, which is then forgotten.
    notas::Comando tomarComando();
    // What the choosers gave, for the colour and font commands.
    const QColor& corEscolhida() const { return corEscolhida_; }
    const QFont& fonteEscolhida() const { return fonteEscolhida_; }
    // Closes the menu without leaving a command (the notebook closes it with itself).
    void fecharComOBloco();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QPushButton* botao(const char* nome, const char* texto, notas::Comando comando);
    void bt_excluirClick();
    void bt_imprimirClick();
    void bt_cor_de_fundoClick();
    void bt_fonteClick();

    notas::Comando comandoMenu_ = notas::Comando::nenhum;
    QColor corEscolhida_;
    QFont fonteEscolhida_;
    // Language slot: the question asked before the note is deleted.
    QString perguntaExcluir_ = QString::fromUtf8("Deseja realmente excluir esta anotação?");
    bool fechandoComOBloco_ = false;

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
};

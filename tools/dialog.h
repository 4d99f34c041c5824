#pragma once

#include "forms/caixa_de_mensagem.h"

#include <QDialog>
#include <string>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The program's own message box: information, error and yes/no question. Each box is a
// window of its own, standing above the window that asks; texts are Windows-1252 engine
// text.
class TDialog001 : public QDialog {
    Q_OBJECT

public:
    using Tipo = caixaDeMensagem::Tipo;
    using Resposta = caixaDeMensagem::Resposta;

    explicit TDialog001(QWidget* pai = nullptr);

    // The box the program installs at start (caixaDeMensagem::substituirCaixa): a new
    // TDialog001 owned by the asking window shows the text and waits for the answer.
    static Resposta mostrarCaixa(const QWidget* dono, Tipo tipo, const std::string& texto);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostrarMensagem(const std::string& texto);
    void mostrarErro(const std::string& texto);
    bool perguntar(const std::string& texto);
    // A question with a third button, CANCELAR; Esc and the close box cancel too.
    Resposta perguntarComCancelar(const std::string& texto);
    void mostrarPainelDeMensagem(Tipo tipo, const std::string& texto);
    // Lays out the question panel with the buttons placed by the caller and waits for
    // the answer.
    void mostrarPergunta(const std::string& texto);
    void centralizar();
    void executar();
    void responder(bool sim, bool cancelou);

    bool resposta_ = false;
    bool cancelado_ = false;

    QFrame* panel_message;
    QLabel* img_message;
    QLabel* img_error;
    QPlainTextEdit* re_message;
    QPushButton* bt_ok;
    QFrame* panel_question;
    QLabel* Image2;
    QPlainTextEdit* re_question;
    QFrame* bevel_buttons;
    QPushButton* bt_ok_question;
    QPushButton* bt_nao;
    QPushButton* bt_cancelar;
};

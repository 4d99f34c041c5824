#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The program's own message box: information, error and yes/no question. One instance
// serves the whole program; texts are Windows-1252 engine text.
class TDialog001 : public QDialog {
    Q_OBJECT

public:
    enum class Tipo { mensagem, erro, pergunta };
    // Answers a box without showing it (tests); gives the answer of a question.
    using Respondedor = std::function<bool(Tipo, const std::string&)>;

    explicit TDialog001(QWidget* pai = nullptr);
    ~TDialog001() override;

    // The instance created at start-up.
    static TDialog001& instancia();

    void mostrarMensagem(const std::string& texto);
    void mostrarErro(const std::string& texto);
    bool perguntar(const std::string& texto);
    enum class Resposta { sim, nao, cancelar };
    // A question with a third button, CANCELAR. A test's responder answers it as a
    // yes/no question, and cancels it by setting `cancelado`.
    Resposta perguntarComCancelar(const std::string& texto);
    // Tells the reader that a file of theirs could not be saved (its old contents are
    // kept); for the writes whose feature has no message of its own.
    void avisarFalhaAoGravar(const std::string& arquivo);
    // Tells the reader that a file of theirs is there but could not be read: it is left
    // as it is, and nothing is saved over it.
    void avisarFalhaAoLer(const std::string& arquivo);

    void definirRespondedor(Respondedor respondedor) { respondedor_ = std::move(respondedor); }
    // Tests: how a box reached through instancia() answers while no responder of the
    // test's own is set, in place of a modal window that nobody would close.
    static void definirRespondedorDeReserva(Respondedor respondedor);

    bool resposta = false;
    bool cancelado = false;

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

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostrarPainelDeMensagem(Tipo tipo, const std::string& texto);
    // Lays out the question panel with the buttons placed by the caller and waits for
    // the answer.
    void mostrarPergunta(const std::string& texto);
    void centralizar();
    void executar();
    void responder(bool sim, bool cancelou);

    Respondedor respondedor_;
};

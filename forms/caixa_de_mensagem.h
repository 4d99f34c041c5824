#pragma once

#include <functional>
#include <string>

class QWidget;

// The message box as every window reaches it: information, errors and questions, shown
// above the window that asks (its owner). The program installs its own box at start; a
// test installs a responder that records every message and answers from a queue.
// Texts are Windows-1252 engine text.
namespace caixaDeMensagem {

enum class Tipo { mensagem, erro, pergunta, perguntaComCancelar };
enum class Resposta { sim, nao, cancelar };

// Shows one box and gives the reader's answer (sim once an information or error box is
// closed). The owner is null only before the first window exists.
using Caixa = std::function<Resposta(const QWidget* dono, Tipo tipo, const std::string& texto)>;

// Installs the box, giving back the one it replaces (tests use plataforma::Substituicao).
// With none installed, a box is written to the standard error and answered "não".
Caixa substituirCaixa(Caixa caixa);

void mostrarMensagem(const QWidget* dono, const std::string& texto);
void mostrarErro(const QWidget* dono, const std::string& texto);
bool perguntar(const QWidget* dono, const std::string& texto);
// A question with a third button, CANCELAR.
Resposta perguntarComCancelar(const QWidget* dono, const std::string& texto);
// Tells the reader that a file of theirs could not be saved (its old contents are kept);
// for the writes whose feature has no message of its own.
void avisarFalhaAoGravar(const QWidget* dono, const std::string& arquivo);
// Tells the reader that a file of theirs is there but could not be read: it is left as
// it is, and nothing is saved over it.
void avisarFalhaAoLer(const QWidget* dono, const std::string& arquivo);

} // namespace caixaDeMensagem

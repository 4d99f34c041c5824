#pragma once

#include "engine/funclib.h"

#include <QString>
#include <initializer_list>
#include <string>
#include <variant>

class QObject;
class QWidget;

// Puts the lines of a language file into controls: each applier is a list of
// assignments "line n -> a control's caption, hint or items, or a text slot".
// Line numbers count from 1; a line the file lacks gives the empty text.
// Screen readers get the same lines: a caption also becomes the control's accessible
// name and a hint its accessible description; a control the list gives no caption (a
// picture-only button, a list) takes its hint as its name, or the line of the label that
// stands for it.
namespace aplicador {

// nome: the accessible name alone, for a control that shows no caption of its own and
// stands beside a label or under a title of the same file.
enum class Alvo { legenda, dica, itens, nome };

struct ParaControle {
    QObject* controle;
    Alvo alvo;
    int quantidade = 1; // for items: how many consecutive lines
};

// A text kept by a form for later use (a message, a question, a toggling hint).
using Destino = std::variant<ParaControle, QString*, std::string*>;

struct Atribuicao {
    int linha;
    Destino destino;
};

inline Atribuicao legenda(int linha, QObject* c) {
    return {linha, ParaControle{c, Alvo::legenda}};
}
inline Atribuicao dica(int linha, QObject* c) {
    return {linha, ParaControle{c, Alvo::dica}};
}
inline Atribuicao nome(int linha, QObject* c) {
    return {linha, ParaControle{c, Alvo::nome}};
}
inline Atribuicao itens(int linha, int quantidade, QObject* c) {
    return {linha, ParaControle{c, Alvo::itens, quantidade}};
}
inline Atribuicao slot(int linha, QString* texto) {
    return {linha, texto};
}
inline Atribuicao slot(int linha, std::string* texto) {
    return {linha, texto};
}

// The line with the given 1-based number, or the empty text.
std::string linha(const Funclib::ListaDeLinhas& linhas, int numero);

void aplicar(const Funclib::ListaDeLinhas& linhas, std::initializer_list<Atribuicao> atribuicoes);

// Sets a control's accessible name (a list also gets it as its label's text).
void definirNome(QObject* controle, const QString& nome);

// Sets a control's visible text, whatever kind of control it is.
void definirLegenda(QObject* controle, const QString& texto);

// Swaps a toggling hint with its other text (kept by the form); a control named by its
// hint takes the new hint as its name too.
void trocarDica(QWidget* controle, QString& outra);

} // namespace aplicador

#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QHideEvent;
class QObject;
class QShowEvent;
class QWidget;

// The application's windows as a whole: its task-bar entry, and a refresh of every window.
namespace plataforma {

// Hides every visible window of the application, and so its task-bar entry; nothing
// happens when it is hidden already.
void esconderAplicacao();
// Shows again the windows that esconderAplicacao hid.
void mostrarAplicacao();
bool aplicacaoEscondida();

// Minimises the application's windows and restores them, so every window is drawn again
// over the desktop's new colour.
void minimizarERestaurarAplicacao();

// Ends the application's event loops, the modal ones included; the program then ends.
void encerrarAplicacao();

// Tests record these actions ("esconder", "mostrar", "minimizarERestaurar", "encerrar")
// instead of
// running them; an empty function restores them. Gives back the function it replaces
// (tests use plataforma::Substituicao).
std::function<void(std::string_view)>
substituirAcoesDaAplicacao(std::function<void(std::string_view)> substituto);

// Tells the show that opens a window (the program shows it after having hidden it) from
// the shows that only bring it back: a restore from minimised and the return from the
// notification area. A window that starts afresh each time it opens keeps one.
class AberturaDeJanela {
public:
    // From the window's hideEvent.
    void aoEsconder(const QHideEvent& evento);
    // From the window's showEvent: true when this show opens the window.
    bool aoMostrar(const QShowEvent& evento);

private:
    bool fechada_ = true;
};

// Makes a window stand above its owner on any window manager (it becomes transient for
// the owner's window) and lets it take input while the owner runs modally.
void definirDono(QWidget& janela, QWidget& dono);

// Places a window beside another one, on its right when the screen has room there and on
// its left otherwise, their tops level.
void colocarAoLado(QWidget& janela, const QWidget& referencia);

// From now on every window the program opens without a parent is given the window it was
// opened from as its owner as it is shown (definirDono). Windows that stay on top of their
// own (the cover, the book) and the desktop are left as they are.
void instalarDonosDasJanelas();

// Sets a control's visible text, whatever kind of control it is (a window's caption).
void definirTexto(QObject* controle, const QString& texto);

} // namespace plataforma

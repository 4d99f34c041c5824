#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QObject;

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

// Sets a control's visible text, whatever kind of control it is (a window's caption).
void definirTexto(QObject* controle, const QString& texto);

} // namespace plataforma

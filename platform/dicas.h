#pragma once

class QApplication;
class QWidget;

namespace plataforma {

// How long the pointer rests before a tool tip shows, and how long the tip stays.
struct TempoDasDicas {
    int espera = 500;
    int exibicao = 2500;
    bool operator==(const TempoDasDicas&) const = default;
};

// Shows every tool tip of the application for the current display time, which starts as
// the given time; from then on every control's accessible description follows its hint.
void definirTempoDasDicas(QApplication& app, int milissegundos);

// The application's tool-tip timing, changed while the program runs.
void mudarTempoDasDicas(TempoDasDicas tempo);
TempoDasDicas tempoDasDicas();

// Makes the tool tips of a widget wait the application's current delay instead of the
// style's fixed one (the widget that receives the mouse moves: a view's viewport).
void esperarPeloTempoDasDicas(QWidget* widget);

} // namespace plataforma

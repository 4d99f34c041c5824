#pragma once

#include "engine/funclib.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QWidget>
#include <functional>

// Colours and fonts of the engine's files as Qt values.
namespace plataforma {

QColor paraQColor(Funclib::Cor cor);
Funclib::Cor deQColor(const QColor& cor);

QFont paraQFont(const Funclib::Fonte& fonte);

// Maps the font names the data files use (Arial, Times New Roman, Tahoma, Comic Sans MS)
// to the free fonts Debian installs.
void registrarSubstitutosDeFontes();

// Styling without a style sheet, for the controls the first paint shows: the first style
// sheet of a window costs Qt several milliseconds of set-up, and every child of a control
// that has one is drawn through the slower style sheet path.
void usarNegrito(QWidget* controle);
void usarTamanhoDeFonte(QWidget* controle, double pontos);
// The colour of the control's text, on buttons too.
void usarCorDoTexto(QWidget* controle, const QColor& cor);
// Replaces the control's own painting with `pintar`, given a painter on the control.
void pintarCom(QWidget* controle, std::function<void(QPainter&, const QWidget&)> pintar);

} // namespace plataforma

#pragma once

#include "engine/funclib.h"

#include <QColor>
#include <QFont>

// Colours and fonts of the engine's files as Qt values.
namespace plataforma {

QColor paraQColor(Funclib::Cor cor);
Funclib::Cor deQColor(const QColor& cor);

QFont paraQFont(const Funclib::Fonte& fonte);

// Maps the font names the data files use (Arial, Times New Roman, Tahoma, Comic Sans MS)
// to the free fonts Debian installs.
void registrarSubstitutosDeFontes();

} // namespace plataforma

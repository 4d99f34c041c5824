#pragma once

#include "engine/funclib.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>

// Colours and fonts of the engine's files as Qt values.
namespace plataforma {

QColor paraQColor(Funclib::Cor cor);
Funclib::Cor deQColor(const QColor& cor);

QFont paraQFont(const Funclib::Fonte& fonte);
Funclib::Fonte deQFont(const QFont& fonte, const QColor& cor);

// Gives rich-text attributes the font's name, colour and size and exactly its styles.
void aplicarFonte(const Funclib::Fonte& fonte, QTextCharFormat& atributos);

// Maps the font names the data files use (Arial, Times New Roman, Tahoma, Comic Sans MS)
// to the free fonts Debian installs.
void registrarSubstitutosDeFontes();

} // namespace plataforma

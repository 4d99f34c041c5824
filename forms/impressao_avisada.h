#pragma once

#include "platform/impressao.h"

class QWidget;

// Prints a job and tells the reader where it went when no printer was found, or that
// the PDF could not be written. False when the reader cancelled it.
bool imprimirEAvisar(const plataforma::TrabalhoDeImpressao& trabalho, QWidget* pai = nullptr);

#pragma once

#include "engine/funclib.h"

#include <QString>

class QWidget;
class TLinguagemInterface;

// What the appliers of several windows share; each window's own applier stands beside it.
namespace aplicadores {

// The index page's words for a chapter list and a verse list, which name the passage
// lists of every panel; read once by each applier that names some.
struct PalavrasDoTrecho {
    QString capitulo;
    QString versiculo;
};
PalavrasDoTrecho palavrasDoTrecho(const TLinguagemInterface& lingua);
// The same words, from the index page's lines already read.
PalavrasDoTrecho palavrasDoIndice(const Funclib::ListaDeLinhas& indice);
// Names a row's chapter and verse lists apart ("<row> - Capítulo", "<row> - Versículo");
// a null list is skipped, and a missing word leaves the row's line alone.
void nomearCapituloEVersiculo(const PalavrasDoTrecho& palavras, const QString& linha,
                              QWidget* capitulo, QWidget* versiculo);

} // namespace aplicadores

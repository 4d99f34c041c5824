/*
 * Reads the index page's words for the chapter and verse lists, and uses them to give a row's two
 * passage lists distinct accessible names. palavrasDoTrecho loads the index language file and
 * hands its lines to palavrasDoIndice, which picks the two fixed lines below.
 */
#include "language/aplicadores.h"

#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "platform/texto_qt.h"

#include <QWidget>

namespace aplicadores {
namespace {

// The index page's words for a chapter list and a verse list.
constexpr int linhaDoCapitulo = 15;
constexpr int linhaDoVersiculo = 16;

} // namespace

PalavrasDoTrecho palavrasDoIndice(const Funclib::ListaDeLinhas& indice) {
    return {plataforma::paraQString(aplicador::linha(indice, linhaDoCapitulo)),
            plataforma::paraQString(aplicador::linha(indice, linhaDoVersiculo))};
}

PalavrasDoTrecho palavrasDoTrecho(const TLinguagemInterface& lingua) {
    return palavrasDoIndice(lingua.lerArquivo("linguagem_indice_digital.bbl"));
}

void nomearCapituloEVersiculo(const PalavrasDoTrecho& palavras, const QString& linha,
                              QWidget* capitulo, QWidget* versiculo) {
    // Example: a row line "A" with the word "Capítulo" gives "A - Capítulo"; an empty word gives
    // just "A".
    const auto nomear = [&linha](QWidget* lista, const QString& palavra) {
        if (lista)
            aplicador::definirNome(
                lista, palavra.isEmpty() ? linha : linha + QStringLiteral(" - ") + palavra);
    };
    nomear(capitulo, palavras.capitulo);
    nomear(versiculo, palavras.versiculo);
}

} // namespace aplicadores

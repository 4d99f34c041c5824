#pragma once

#include "engine/funclib.h"
#include "engine/lista_versiculos.h"

#include <memory>

// The passage composer. It keeps the book names and headings of the interface
// language and its own copy of the verse table.
class BibliaTools {
public:
    // Loads the book names and headings of the current interface language.
    BibliaTools();

    const Funclib::ListaDeLinhas& listaDeNomes() const { return nomes_; }
    const Funclib::ListaDeLinhas& titulosDosLivros() const { return titulos_; }

    void definirVersiculos(ListaVersiculos copia);
    // The composer's copy of the verse table; an empty table before one is given.
    const ListaVersiculos& versiculos() const;

private:
    Funclib::ListaDeLinhas nomes_;
    Funclib::ListaDeLinhas titulos_;
    std::unique_ptr<ListaVersiculos> versiculos_;
};

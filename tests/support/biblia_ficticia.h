#pragma once

#include "engine/biblia.h"
#include "engine/pagina_biblica.h"
#include "tests/support/pasta_temporaria.h"

#include <memory>

// The made-up full-size translation written into a temporary program folder and loaded,
// for tests that page, turn or look up on a table of the real shape. The engine points
// at the folder while the object lives.
class BibliaFicticia {
public:
    BibliaFicticia();

    const PastaDoProgramaTemporaria& pasta() const { return pasta_; }
    const Biblia& biblia() const { return *biblia_; }
    const ListaVersiculos& lista() const { return biblia_->lista; }

    // A page model over the table and the test language's book names and headings.
    TPaginaBiblica paginaNova() const;

private:
    PastaDoProgramaTemporaria pasta_;
    std::unique_ptr<Biblia> biblia_;
};

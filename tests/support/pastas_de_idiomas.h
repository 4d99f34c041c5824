#pragma once

#include "tests/support/pasta_temporaria.h"

// Interface languages and translations to choose from, under a temporary program folder:
// the interface languages English and Portugues (current); the translation languages
// English (KJV, web, and Vazia without a translation file), Greek (only Vazia) and
// Portugues (AA, ARC with a description and an info.bbl, NVI), ARC current.
void escreverPastasDeIdiomas(const PastaDoProgramaTemporaria& pasta);

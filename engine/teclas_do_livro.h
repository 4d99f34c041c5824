#pragma once

#include "engine/estado_pagina.h"

// What the open book's keys ask for, from the book's state alone.
enum class TeclaDoLivro { indice, cima, baixo, espaco, direita, esquerda, esc, enter, outra };

struct PedidoDeTecla {
    enum class Tipo {
        nada,
        // virar_pagina(modo, som).
        virar,
        // Set the book and its first page, then virar_pagina(modo, som).
        irParaLivro,
        // Ask the desktop to close the book.
        fecharLivro
    };
    Tipo tipo = Tipo::nada;
    ModoVirada modo = ModoVirada::mostrar;
    protocolo::Som som = protocolo::Som::silencio;
    int livro = 0;

    bool operator==(const PedidoDeTecla&) const = default;
};

// A key going down: Ctrl+I the index, Up and Down the books, Space, Right and Left the
// pages (silently: the flip sounds when the key comes up).
PedidoDeTecla teclaPressionada(TeclaDoLivro tecla, const EstadoPagina& estado);
// Esc (while the go-to list is closed) and Enter coming up.
PedidoDeTecla teclaSolta(TeclaDoLivro tecla, const EstadoPagina& estado);

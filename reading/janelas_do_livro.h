#pragma once

#include "engine/notas.h"

#include <string>

// The tool windows the open book opens, which live in a layer above it: the desktop fills
// this with its own windows, so the book never includes them.
class JanelasDoLivro {
public:
    virtual ~JanelasDoLivro() = default;
    // Opens the notebook on the note of a page side and waits until the reader closes it.
    // False when it was not shown (the note is there but cannot be read; the reader has
    // been told).
    virtual bool abrirAnotacao(int livro, int pagina, notas::Lado lado,
                               const std::string& nomeDoLivro) = 0;
};

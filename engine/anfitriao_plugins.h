#pragma once

#include "engine/estado_pagina.h"
#include "engine/funclib.h"

#include <functional>
#include <string>

class Biblia;

// What the plug-in host needs of the open book and the desktop. The desktop implements
// it; the host calls it only while it answers requests, on the main thread.
class AnfitriaoPlugins {
public:
    virtual ~AnfitriaoPlugins() = default;

    // The translation loaded by the open book.
    virtual const Biblia& biblia() const = 0;

    // The open book's window is visible (the cover is not in its place).
    virtual bool livroAbertoVisivel() const = 0;
    // The open book's livro_atual and pagina_atual.
    virtual int livroAtual() const = 0;
    virtual int paginaAtual() const = 0;
    // The "book chapter verse" lines of the page built last: column 0 is the left
    // page, column 1 the right one.
    virtual Funclib::ListaDeLinhas referenciasDaColuna(int coluna) const = 0;

    // Closes whichever of the backup, language choice, verse holder, notes list,
    // background music and about box windows are open.
    virtual void fecharJanelasDeFerramentas() = 0;
    virtual bool capaExiste() const = 0;
    // Puts the open book in the cover's place.
    virtual void abrirLivro() = 0;
    // virar_pagina of the open book.
    virtual void virarPagina(ModoVirada modo, protocolo::Som som,
                             const std::string& referencia) = 0;
    // destacar_texto on the left column and then on the right one.
    virtual void destacarTexto(const std::string& texto, Funclib::Cor cor) = 0;
};

// Starts a program as a separate process, by its full path, with no arguments and no
// shell, in the given working folder, without waiting for it or watching it.
using IniciarPrograma =
    std::function<void(const std::string& programa, const std::string& pastaDeTrabalho)>;

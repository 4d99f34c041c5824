#pragma once

#include "engine/funclib.h"
#include "engine/lista_versiculos.h"
#include "engine/pagina_biblica.h"

#include <memory>
#include <string>

// The passage composer. It keeps the book names and headings of the interface
// language and its own copy of the verse table, and turns positions in that table into
// text. Arguments are table numbers (from 0); every number written is the table number
// plus 1. Plain texts end their lines with LF; error texts use CR LF and begin with
// "#ERROR". No operation keeps state between calls.
class BibliaTools {
public:
    // Loads the book names and headings of the current interface language.
    BibliaTools();
    // The page model points into the composer: it is neither copied nor moved.
    BibliaTools(const BibliaTools&) = delete;
    BibliaTools& operator=(const BibliaTools&) = delete;

    const Funclib::ListaDeLinhas& listaDeNomes() const { return nomes_; }
    const Funclib::ListaDeLinhas& titulosDosLivros() const { return titulos_; }

    void definirVersiculos(ListaVersiculos copia);
    // The composer's copy of the verse table; an empty table before one is given.
    const ListaVersiculos& versiculos() const;

    // The open book's page model, over the composer's copy of the table.
    TPaginaBiblica pagina;
    // Builds TPaginaBiblica::pagina for a page number; nothing for a number above 1413.
    void montarPagina(int p) { pagina.montarPagina(p); }

    // The book's name or heading; "0" when the book has none.
    std::string nomeLivro(int livro) const;
    std::string tituloLivro(int livro) const;

    // «18 22 0» (book, chapter and verse numbers separated by single spaces) becomes the
    // Psalms name followed by « 23:1».
    std::string formatarReferencia(const std::string& texto) const;

    // A header line, then a line "number text" for every verse of the chapter.
    std::string textoCapitulo(int livro, int capitulo) const;
    // Verses de to ate of one chapter, no header, the number touching the text; the
    // first verse is written even when ate is below de. Arguments are not checked.
    std::string textoTrechoDoCapitulo(int livro, int capitulo, int de, int ate) const;
    // quantidade table entries from the book's first verse numbered inicio or more, with
    // chapter headers; runs on into the next book and stops at the end of the table.
    std::string textoDoLivro(int livro, int inicio, int quantidade) const;
    // Every verse from cap1:vers1 through cap2:vers2 with chapter headers; only the
    // first verse when the end comes before the start.
    std::string textoTrecho(int livro, int cap1, int vers1, int cap2, int vers2) const;
    // The same across books, with the heading of every book that opens inside it.
    std::string textoTrechoEntreLivros(int livro1, int cap1, int vers1, int livro2, int cap2,
                                       int vers2) const;

    // HTML fragments for the export: quantidade table entries from the book's first verse
    // plus inicio, and a passage inside one book. Arguments are not checked.
    std::string htmlDoLivro(int livro, int inicio, int quantidade) const;
    std::string htmlTrecho(int livro, int cap1, int vers1, int cap2, int vers2) const;

private:
    // The error text for a passage whose ends the table lacks, or the empty text.
    std::string erroDoTrecho(int livro1, int cap1, int vers1, int livro2, int cap2,
                             int vers2) const;
    std::string escreverTrecho(int livro1, int cap1, int vers1, int livro2, int cap2, int vers2,
                               bool comTitulos) const;

    Funclib::ListaDeLinhas nomes_;
    Funclib::ListaDeLinhas titulos_;
    std::unique_ptr<ListaVersiculos> versiculos_;
};

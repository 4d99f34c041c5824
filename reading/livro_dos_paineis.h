#pragma once

#include "engine/estado_pagina.h"
#include "engine/funclib.h"
#include "engine/protocolo.h"

#include <functional>
#include <string>

class Biblia;
class MapaDePosicoes;
class QColor;
class QString;
class QTextEdit;
class QWidget;
class TPaginaBiblica;

// What the open book's panels and kits reach of it: its window, its two columns and the
// page they show, the turn and the highlight, and a few operations on its settings. The
// book implements it; a panel holds this and never the book's own fields, and it asks
// whether the book is busy, which only the book's own operations change.
class LivroDosPaineis {
public:
    virtual ~LivroDosPaineis() = default;

    // The book's window: the parent of the panels' controls and the owner of their
    // message boxes.
    virtual QWidget& janela() = 0;

    // ---- The page shown ----
    // A column of the page: 0 is the left one (col1), 1 the right one (col2).
    virtual QTextEdit* coluna(int indice) const = 0;
    // The map between a column's offsets (0 = col1) and its document positions.
    virtual const MapaDePosicoes& mapaDaColuna(int coluna) const = 0;
    // The book and the page shown.
    virtual EstadoPagina estado() const = 0;
    // The page built last.
    virtual const TPaginaBiblica& pagina() const = 0;
    virtual const Biblia& biblia() const = 0;
    // The layout of screens wider than 800 pixels.
    virtual bool layoutLargo() const = 0;
    virtual const Funclib::Fonte& fonteDoTexto() const = 0;

    // ---- Turning and painting ----
    virtual void virar_pagina(ModoVirada modo, protocolo::Som som,
                              const std::string& referencia) = 0;
    // Builds the page of the current state again and puts it in the columns.
    virtual void exibir_pagina() = 0;
    // Paints every occurrence of texto in the column with its five preceding characters.
    virtual void destacar_texto(QTextEdit* coluna, const std::string& texto, const QColor& cor) = 0;
    virtual void atualizar_moldura() = 0;
    // Whether the book is formatting or highlighting its columns: the selections those
    // make are not the reader's.
    virtual bool ocupado() const = 0;
    // Runs the action with the book marked busy.
    virtual void executarOcupado(const std::function<void()>& acao) = 0;
    // Puts the pen kit back on the pointer, so that a selection is not taken for a stroke.
    virtual void voltarAoPonteiro() = 0;

    // ---- Settings ----
    // Reads the text font and the owner-name font and gives them to the columns and labels.
    virtual void carregarFontes() = 0;
    // The page colour on the columns and the window, and the owner-name colour with it.
    virtual void aplicarCorDasPaginas(Funclib::Cor cor) = 0;
    // The font of the owner's name, and its caption ("Pertence a") from the language file.
    virtual const Funclib::Fonte& fonteDoDono() const = 0;
    virtual void definirFonteDoDono(const Funclib::Fonte& fonte) = 0;
    virtual const QString& textoPertenceA() const = 0;
    // A name typed elsewhere than on the owner page: it goes into the owner page's box and
    // is saved. False when it could not be saved (the reader has been told).
    virtual bool gravarNomeDoDono(const QString& nome) = 0;
    // Chooses one of the index page's options (0 search, 1 export, 2 print, 3 preferences).
    virtual void escolherOpcao(int opcao) = 0;
    virtual void pedirAoDesktop(protocolo::PedidoAoDesktop pedido) = 0;
};

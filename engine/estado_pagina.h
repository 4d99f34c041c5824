#pragma once

#include "engine/lista_versiculos.h"
#include "engine/protocolo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where the open book stands and how a turn moves it, apart from any window.
//
// livro_atual is the book of the last book-level move (0..65), -1 on the opening pages,
// 100 on the Old Testament title page and 200 on the New Testament one; turning single
// pages changes only pagina_atual. pagina_atual is 0..1413 on Bible pages and 0..3 on
// the opening pages (0 the closed book, 1 the owner, 2 the title page, 3 the index); a
// testament title page keeps the page it was reached from.
struct EstadoPagina {
    static constexpr int livroDeAbertura = -1;
    static constexpr int livroTituloAntigoTestamento = 100;
    static constexpr int livroTituloNovoTestamento = 200;
    static constexpr int paginaDoIndice = 3;

    int livro_atual = livroDeAbertura;
    int pagina_atual = 0;

    bool operator==(const EstadoPagina&) const = default;
};

// Whether the book shows a page of Bible text: the book of the last book-level move is
// 0..65, never on the opening pages (-1) or the testament title pages (100, 200).
constexpr bool ehPaginaBiblica(int livro_atual) {
    return livro_atual >= 0 && livro_atual <= protocolo::ultimoLivro;
}

// Turning modes of virar_pagina. A turn with a value outside them fails.
enum class ModoVirada : int {
    paginaAnterior = -1,
    mostrar = 0,
    proximaPagina = 1,
    proximoLivro = 2,
    livroAnterior = 3,
    paginaAleatoria = 4,
    marcador1 = 5,
    marcador2 = 6,
    indice = 7,
    referencia = 8,
};

// A source of random numbers for the random page; any unsigned value will do.
using Sorteio = std::function<std::uint32_t()>;
// The program's source, seeded once from the system.
Sorteio sorteioDoSistema();

// What a turn reads besides the state: the verse table, the bookmarks that are switched
// on (their book and page) and the random source.
struct ContextoDaVirada {
    const ListaVersiculos& lista;
    std::array<std::optional<EstadoPagina>, 2> marcadores{};
    Sorteio sorteio;
};

// Page of a verse (numbers from 0); -1 for a book outside 0..65. Malachi's verses that
// fall on page 1052 belong to page 1051. A verse past the end of the table gives the
// page of the table's last verse.
int pagina_do_versiculo(const ListaVersiculos& lista, int livro, int capitulo, int versiculo);
// pagina_do_versiculo(livro, 0, 0).
int primeira_pagina_do_livro(const ListaVersiculos& lista, int livro);

// The state step of a turn: moves `estado` for the mode and gives 0, or gives -1 and
// leaves it unchanged for an unknown mode or a reference (mode 8) that is not three
// numbers separated by single spaces naming a book 0..65.
int calcular_pagina(EstadoPagina& estado, ModoVirada modo, std::string_view referencia,
                    const ContextoDaVirada& contexto);

// What the window shows after a turn.
enum class TelaDaVirada {
    // Clear col1, show both columns with the testament's name, refresh the frame and hide
    // the index (Old Testament). No page is built and no history entry written.
    tituloDoAntigoTestamento,
    tituloDoNovoTestamento,
    // Opening page 0, 1 or 2 (0 posts request 1, closing the book); the Bible page of the
    // same number is still built into the hidden columns and recorded in the history.
    paginaDeAbertura,
    // Hide both columns and show the index controls; nothing is built and the history
    // records the first verse of the page built last.
    indice,
    // Show both columns with the page built.
    paginaBiblica,
    // Show mensagemDeErroDaVirada() as an error; nothing else changes.
    erro,
};

struct Virada {
    EstadoPagina estado;
    TelaDaVirada tela = TelaDaVirada::erro;
    // The page-flip sound: asked for (som = 2) and not turned from page 0.
    bool tocarSom = false;
    // The opening page (0..3) whose controls come down before the new page goes up.
    std::optional<int> paginaDeixada;
    // The Bible page to build (montarPagina) and show in the columns.
    std::optional<int> paginaParaMontar;
    // Request 1 to the desktop: close the book.
    bool pedirFechamento = false;
    // Record the first verse of the left column, after building, with this code.
    bool registrarHistorico = false;
    int codigoDoHistorico = 0;
    // The bookmark (0 or 1) turned to: hide its small ribbon and show its big one.
    std::optional<int> marcadorAberto;
};

// A whole turn (modo, som and referencia as the window's virar_pagina takes them) from
// the state `atual`: the testament title pages, the opening pages and the state step.
Virada calcular_virada(const EstadoPagina& atual, ModoVirada modo, protocolo::Som som,
                       std::string_view referencia, const ContextoDaVirada& contexto);

// "função virar_pagina(Erro!)" in Windows-1252.
const std::string& mensagemDeErroDaVirada();

/*
 * Tests the page-turning state machine. calcular_virada takes a state (book, page), a turning
 * mode, a sound setting, a typed reference and a ContextoDaVirada (verse list, bookmarks, random
 * draw) and returns a Virada: the screen reached, the new state, the page to build, whether to
 * record history and with which code, the page left and whether to close. calcular_pagina is the
 * state step alone: it changes the state in place and returns 0, or -1 leaving it as it was. The
 * SuiteBibliaFicticia fixture gives a verse list whose Bible pages run from 0 to 1413; the last
 * test joins the machine to TPaginaBiblica and HistoricoVersiculos the way the window does.
 */
#include "engine/estado_pagina.h"
#include "engine/historico_versiculos.h"
#include "engine/pagina_biblica.h"
#include "tests/support/suite_biblia_ficticia.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using E = EstadoPagina;
using T = TelaDaVirada;

// The opening pages and the two testament title pages use book numbers that ehPaginaBiblica
// rejects, which is how a state tells them from Bible pages.
constexpr int abertura = E::livroDeAbertura;
constexpr int tituloAt = E::livroTituloAntigoTestamento;
constexpr int tituloNt = E::livroTituloNovoTestamento;

// The sound passed in; the tests show tocarSom follows it except on the first show.
constexpr protocolo::Som silencio = protocolo::Som::silencio;
constexpr protocolo::Som folha = protocolo::Som::virarPagina;

// A turning mode by its number, also one outside the modes.
ModoVirada comoModo(int numero) {
    // The cast lets the tables pass -2, 9 and 11, which name no mode, to check that they give an
    // error.
    return static_cast<ModoVirada>(numero);
}

std::string descrever(const E& e) {
    // States are printed as (book, page) in failure messages.
    return "(" + std::to_string(e.livro_atual) + ", " + std::to_string(e.pagina_atual) + ")";
}

class EstadoDaPagina : public SuiteBibliaFicticia {
protected:
    static ContextoDaVirada contexto(Sorteio sorteio = {}) {
        // Bookmarks start empty; callers that need them set them on the returned context.
        return ContextoDaVirada{ficticia_->lista(), {}, std::move(sorteio)};
    }
    static const ListaVersiculos& lista() { return ficticia_->lista(); }
};

TEST(EhPaginaBiblica, OnlyBooks0To65AreBiblePages) {
    const struct {
        int livro;
        bool biblica;
    } casos[] = {{INT_MIN, false},  {E::livroDeAbertura, false},
                 {0, true},         {38, true},
                 {39, true},        {65, true},
                 {66, false},       {tituloAt, false},
                 {tituloNt, false}, {INT_MAX, false}};
    for (const auto& c : casos)
        EXPECT_EQ(ehPaginaBiblica(c.livro), c.biblica) << c.livro;
}

TEST_F(EstadoDaPagina, PageOfAVerse) {
    struct Caso {
        int livro, capitulo, versiculo, pagina;
    };
    // Chapters and verses count from zero, so {0, 0, 22} is the twenty-third verse of Genesis's
    // first chapter, on page 1; {65, 30, 0} is a chapter past the end of the last book and still
    // gives its last page, 1413; books 66 and -1 give -1.
    const Caso casos[] =
        {
            {0, 0, 0, 0},       {0, 0, 22, 1},     {1, 0, 0, 69},    {18, 22, 0, 647},
            {18, 118, 0, 722},  {38, 0, 0, 1049},  {38, 3, 5, 1051}, {39, 0, 0, 1052},
            {65, 21, 20, 1413}, {65, 30, 0, 1413}, {66, 0, 0, -1},   {-1, 0, 0, -1},
            {0, 60, 0, 673}, // the chapter scan runs on past Genesis to Psalm 61:1
        };
    for (const auto& c : casos)
        EXPECT_EQ(pagina_do_versiculo(lista(), c.livro, c.capitulo, c.versiculo), c.pagina)
            << c.livro << " " << c.capitulo << " " << c.versiculo;
    // Each book's first page; the last book begins on 1395, so its pages are 1395 to 1413.
    const std::pair<int, int> livros[] = {{0, 0},     {1, 69},  {38, 1049}, {39, 1052},
                                          {65, 1395}, {66, -1}, {-1, -1}};
    for (const auto& [livro, pagina] : livros)
        EXPECT_EQ(primeira_pagina_do_livro(lista(), livro), pagina) << livro;
}

// One turn from a state: the screen it ends on and the new state.
struct Caso {
    E de;
    // An int rather than ModoVirada, so cases can hold numbers outside the modes.
    int modo;
    const char* referencia;
    T tela;
    E para;
};

std::ostream& operator<<(std::ostream& os, const Caso& c) {
    // Lets each EXPECT name the failing case by its state, mode and reference.
    return os << descrever(c.de) << " mode " << c.modo << " \"" << c.referencia << "\"";
}

TEST_F(EstadoDaPagina, TurnsEndOnTheRightPage) {
    // Going by the table, mode -1 steps back and 1 forward, 2 goes to the next book's first page
    // and 3 to the previous book's, 0 goes to the last page, 7 to the index and 8 to a typed
    // reference; a reference needs exactly three numbers separated by single spaces and a book in
    // range, or the screen is erro and the state unchanged.
    const Caso casos[] = {
        // Around Genesis, the title page and the opening pages.
        {{0, 0}, -1, "", T::tituloDoAntigoTestamento, {tituloAt, 0}},
        {{tituloAt, 0}, -1, "", T::indice, {abertura, 3}},
        {{abertura, 3}, -1, "", T::paginaDeAbertura, {abertura, 2}},
        {{abertura, 3}, 1, "", T::tituloDoAntigoTestamento, {tituloAt, 3}},
        {{tituloAt, 3}, 1, "", T::paginaBiblica, {0, 0}},
        {{abertura, 2}, 2, "", T::tituloDoAntigoTestamento, {tituloAt, 2}},
        {{0, 30}, 3, "", T::tituloDoAntigoTestamento, {tituloAt, 30}},
        {{tituloAt, 30}, 3, "", T::paginaBiblica, {0, 0}},
        {{tituloAt, 30}, 2, "", T::paginaBiblica, {0, 0}},
        {{0, 1}, -1, "", T::paginaBiblica, {0, 0}},
        {{5, 1}, -1, "", T::indice, {abertura, 3}},
        // Where the testaments meet, by page and by book.
        {{38, 1051}, 1, "", T::tituloDoNovoTestamento, {tituloNt, 1051}},
        {{tituloNt, 1051}, 1, "", T::paginaBiblica, {39, 1052}},
        {{39, 1052}, -1, "", T::tituloDoNovoTestamento, {tituloNt, 1052}},
        {{tituloNt, 1052}, -1, "", T::paginaBiblica, {38, 1051}},
        {{38, 1049}, 2, "", T::tituloDoNovoTestamento, {tituloNt, 1049}},
        {{39, 1052}, 3, "", T::tituloDoNovoTestamento, {tituloNt, 1052}},
        {{tituloNt, 1052}, 3, "", T::paginaBiblica, {38, 1049}},
        {{tituloNt, 1049}, 2, "", T::paginaBiblica, {39, 1052}},
        // The Old Testament title page leads to Genesis and the index, whatever page
        // it was reached from.
        {{tituloAt, 1051}, 1, "", T::paginaBiblica, {0, 0}},
        {{tituloAt, 1052}, -1, "", T::indice, {abertura, 3}},
        // Books and the last page.
        {{0, 30}, 2, "", T::paginaBiblica, {1, 69}},
        {{10, 400}, 3, "", T::paginaBiblica, {9, 364}},
        {{65, 1413}, 1, "", T::paginaBiblica, {65, 1413}},
        {{65, 1395}, 2, "", T::paginaBiblica, {65, 1413}},
        {{3, 2000}, 0, "", T::paginaBiblica, {3, 1413}},
        {{10, 500}, 7, "", T::indice, {abertura, 3}},
        {{abertura, 3}, 3, "", T::indice, {abertura, 3}},
        // References.
        {{10, 500}, 8, "38 3 5", T::paginaBiblica, {38, 1051}},
        {{10, 500}, 8, "39 0 0", T::paginaBiblica, {39, 1052}},
        {{abertura, 3}, 8, "18 22 0", T::paginaBiblica, {18, 647}},
        {{10, 500}, 8, "38 3", T::erro, {10, 500}},
        {{10, 500}, 8, "38  3 5", T::erro, {10, 500}},
        {{10, 500}, 8, " 38 3 5", T::erro, {10, 500}},
        {{10, 500}, 8, "", T::erro, {10, 500}},
        {{10, 500}, 8, "a 3 5", T::erro, {10, 500}},
        {{10, 500}, 8, "70 0 0", T::erro, {10, 500}},
        {{10, 500}, 8, "-1 0 0", T::erro, {10, 500}},
        {{abertura, 3}, 8, "38 3", T::erro, {abertura, 3}},
        {{10, 500}, 9, "", T::erro, {10, 500}},
        {{10, 500}, -2, "", T::erro, {10, 500}},
    };
    // Beyond screen and state, every case checks the rules that tie the Virada's fields together.
    for (const auto& caso : casos) {
        const Virada v =
            calcular_virada(caso.de, comoModo(caso.modo), silencio, caso.referencia, contexto());
        EXPECT_EQ(v.tela, caso.tela) << caso;
        EXPECT_EQ(v.estado, caso.para) << caso << " gives " << descrever(v.estado);
        // A page is built only for Bible pages and the opening page, and always the page of the
        // new state.
        const bool mostraPagina = caso.tela == T::paginaBiblica || caso.tela == T::paginaDeAbertura;
        EXPECT_EQ(v.paginaParaMontar.has_value(), mostraPagina) << caso;
        if (mostraPagina) {
            EXPECT_EQ(*v.paginaParaMontar, caso.para.pagina_atual) << caso;
        }
        // History is recorded for the screens that build a page and for the index, with the mode
        // number as its code.
        EXPECT_EQ(v.registrarHistorico, mostraPagina || caso.tela == T::indice) << caso;
        if (v.registrarHistorico) {
            EXPECT_EQ(v.codigoDoHistorico, caso.modo) << caso;
        }
        // An error never reports a page left.
        if (caso.tela == T::erro) {
            EXPECT_FALSE(v.paginaDeixada) << caso;
        }
    }
}

TEST_F(EstadoDaPagina, WalkBackFromGenesisClosesTheBook) {
    struct Passo {
        T tela;
        E estado;
        std::optional<int> deixada;
        bool fechar;
    };
    // Going back from Genesis passes the title page and the index, then the opening pages 3 to 0;
    // paginaDeixada names the opening page being left, and closing is asked once page 0 is
    // reached.
    const Passo passos[] = {
        {T::tituloDoAntigoTestamento, {tituloAt, 0}, std::nullopt, false},
        {T::indice, {abertura, 3}, std::nullopt, false},
        {T::paginaDeAbertura, {abertura, 2}, 3, false},
        {T::paginaDeAbertura, {abertura, 1}, 2, false},
        {T::paginaDeAbertura, {abertura, 0}, 1, true},
        // Should the closed book be turned back once more, it stays closed.
        {T::paginaDeAbertura, {abertura, 0}, 0, true},
    };
    // Each step starts from the state the previous one returned.
    E estado{0, 0};
    for (const auto& passo : passos) {
        const Virada v = calcular_virada(estado, comoModo(-1), folha, "", contexto());
        SCOPED_TRACE("from " + descrever(estado));
        EXPECT_EQ(v.tela, passo.tela);
        EXPECT_EQ(v.estado, passo.estado);
        EXPECT_EQ(v.paginaDeixada, passo.deixada);
        EXPECT_EQ(v.pedirFechamento, passo.fechar);
        estado = v.estado;
    }
}

TEST_F(EstadoDaPagina, FirstShowOpensOnTheOwnerPageWithoutSound) {
    // From opening page 0 a forward turn shows the owner page, opening page 1, with no sound even
    // though folha is passed.
    const Virada v = calcular_virada({abertura, 0}, comoModo(1), folha, "", contexto());
    EXPECT_EQ(v.tela, T::paginaDeAbertura);
    EXPECT_EQ(v.estado, (E{abertura, 1}));
    EXPECT_FALSE(v.tocarSom);
    EXPECT_FALSE(v.pedirFechamento);
    EXPECT_EQ(v.paginaDeixada, 0);
    EXPECT_EQ(v.paginaParaMontar, 1);
    // On Bible pages the sound follows the setting.
    EXPECT_TRUE(calcular_virada({0, 5}, comoModo(1), folha, "", contexto()).tocarSom);
    EXPECT_FALSE(calcular_virada({0, 5}, comoModo(1), silencio, "", contexto()).tocarSom);
}

TEST_F(EstadoDaPagina, RandomPageIsNeverZero) {
    struct Caso {
        std::uint32_t valor;
        E para;
    };
    // The table fits page = draw mod 1413 + 1: 0 gives 1, 1413 wraps to 1, 2825 mod 1413 = 1412
    // gives 1413, and UINT32_MAX mod 1413 = 1191 gives 1192; the book is the one holding that
    // page.
    const Caso casos[] = {
        {0, {0, 1}},    {1411, {65, 1412}}, {1412, {65, 1413}},
        {1413, {0, 1}}, {2825, {65, 1413}}, {UINT32_MAX, {42, 1192}},
    };
    for (const auto& caso : casos) {
        E e{abertura, 3};
        // ASSERT stops at the first wrong return, so the state is not compared after a failed
        // step.
        ASSERT_EQ(calcular_pagina(e, comoModo(4), "", contexto([&caso] { return caso.valor; })), 0);
        EXPECT_EQ(e, caso.para) << caso.valor << " gives " << descrever(e);
    }
    // With the system's draw, 5000 turns from a Bible page must all land on pages 1 to 1413.
    const auto ctx = contexto(sorteioDoSistema());
    for (int i = 0; i < 5000; ++i) {
        const Virada v = calcular_virada({10, 500}, comoModo(4), silencio, "", ctx);
        ASSERT_EQ(v.tela, T::paginaBiblica);
        ASSERT_GE(v.estado.pagina_atual, 1);
        ASSERT_LE(v.estado.pagina_atual, 1413);
    }
}

TEST_F(EstadoDaPagina, BookmarksTurnOnlyWhenSwitchedOn) {
    ContextoDaVirada ctx = contexto();
    ctx.marcadores[1] = E{18, 700};
    // Mode 6 opens bookmark 1 and reports it in marcadorAberto.
    const Virada para2 = calcular_virada({3, 100}, comoModo(6), folha, "", ctx);
    EXPECT_EQ(para2.estado, (E{18, 700}));
    EXPECT_EQ(para2.marcadorAberto, 1);
    // Mode 5 reads bookmark 0, which is still unset here, so the state stays and no bookmark is
    // reported.
    const Virada para1 = calcular_virada({3, 100}, comoModo(5), folha, "", ctx);
    EXPECT_EQ(para1.estado, (E{3, 100}));
    EXPECT_EQ(para1.marcadorAberto, std::nullopt);
    ctx.marcadores[0] = E{tituloAt, 5}; // not a Bible page: read as switched off
    EXPECT_EQ(calcular_virada({3, 100}, comoModo(5), folha, "", ctx).estado, (E{3, 100}));
}

TEST_F(EstadoDaPagina, StateStepAloneFollowsItsTable) {
    // Unlike calcular_virada, the state step alone skips the title pages: back from Genesis goes
    // straight to the index, and forward from the index or from opening page 0 goes straight to
    // Genesis.
    const Caso casos[] = {
        {{0, 30}, 3, "", T::paginaBiblica, {0, 0}},
        {{0, 0}, -1, "", T::indice, {abertura, 3}},
        {{abertura, 3}, 1, "", T::paginaBiblica, {0, 0}},
        {{abertura, 0}, 2, "", T::paginaBiblica, {0, 0}},
    };
    for (const auto& caso : casos) {
        E e = caso.de;
        EXPECT_EQ(calcular_pagina(e, comoModo(caso.modo), caso.referencia, contexto()), 0) << caso;
        EXPECT_EQ(e, caso.para) << caso << " gives " << descrever(e);
    }
    E e{7, 300};
    // A two-number reference and mode 11 both return -1 and leave the state untouched.
    EXPECT_EQ(calcular_pagina(e, comoModo(8), "1 2", contexto()), -1);
    EXPECT_EQ(calcular_pagina(e, comoModo(11), "", contexto()), -1);
    EXPECT_EQ(e, (E{7, 300}));
}

// What the window does with a turn, short of drawing: build the page and record it.
E virar(E estado, int modo, const char* referencia, TPaginaBiblica& modelo,
        const HistoricoVersiculos& historico, const ContextoDaVirada& ctx) {
    // Silence is passed, since this helper checks only what is built and recorded.
    const Virada v = calcular_virada(estado, comoModo(modo), silencio, referencia, ctx);
    if (v.paginaParaMontar)
        modelo.montarPagina(*v.paginaParaMontar);
    if (v.registrarHistorico) {
        // The history line is taken from the first verse of the page just built, so a screen that
        // builds nothing records the page built before it.
        if (const auto r = modelo.primeiroVersiculo()) {
            EXPECT_TRUE(historico.registrar(r->livro, r->capitulo, r->versiculo,
                                            v.codigoDoHistorico, "agora"));
        }
    }
    return v.estado;
}

TEST_F(EstadoDaPagina, EveryTurnWritesOneHistoryLine) {
    const auto& pasta = ficticia_->pasta();
    // The history starts as its header alone, and the limit file is written before
    // HistoricoVersiculos is made.
    pasta.escrever("dados/ultimos_versiculos_acessados.bbl",
                   HistoricoVersiculos::cabecalho() + "\r\n");
    pasta.escrever("dados/cfg/limite_historico_versiculos.var", "100\r\n");
    TPaginaBiblica modelo = ficticia_->paginaNova();
    const HistoricoVersiculos historico;
    // Every draw is 699, which the mode 4 step turns into page 700.
    const auto ctx = contexto([] { return 699u; });
    struct Passo {
        int modo;
        const char* referencia;
        const char* linha; // nullptr: a title page, no entry
    };
    const Passo passos[] = {
        {1, "", "agora;0;0;22;1;"}, // the owner page records Bible page 1
        {1, "", "agora;0;1;13;1;"}, // the title page, Bible page 2
        {1, "", "agora;0;1;13;1;"}, // the index records the page built last
        {1, "", nullptr},           // the Old Testament title page
        {1, "", "agora;0;0;0;1;"},  // Genesis 1:1
        {8, "18 22 0", "agora;18;21;29;8;"},
        {4, "", "agora;18;90;4;4;"}, // page 700
        {-1, "", "agora;18;88;51;-1;"},
        {7, "", "agora;18;88;51;7;"},
    };
    // The walk starts closed, on opening page 0, so the first forward turn shows the owner page.
    E estado{abertura, 0};
    std::vector<std::string> esperadas{HistoricoVersiculos::cabecalho()};
    for (const auto& passo : passos) {
        estado = virar(estado, passo.modo, passo.referencia, modelo, historico, ctx);
        if (passo.linha)
            esperadas.push_back(passo.linha);
        // The whole file is compared after each turn, so a turn that writes no line or two lines
        // fails at that step.
        EXPECT_EQ(Funclib::carregarLinhas(historico.arquivoHistorico()), esperadas)
            << "mode " << passo.modo << " to " << descrever(estado);
    }
}

} // namespace

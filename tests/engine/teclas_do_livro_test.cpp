/*
 * Checks the open book's key rules. For a given page state, teclaPressionada maps a key going down
 * and teclaSolta a key coming up to a request: turn a page, go to a book, close the book, or
 * nothing. The page state pairs a book, or a special value for the opening pages and the testament
 * titles, with a page number. Both parameterised suites share the Caso row, and nomeDoCaso gives
 * each test its row's name. PrintTo makes a failing request print as its four fields.
 */
#include "engine/teclas_do_livro.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Tipo = PedidoDeTecla::Tipo;
using E = EstadoPagina;

// Values that take the place of a book number in the page state for the opening pages and the two
// testament titles.
constexpr int abertura = E::livroDeAbertura;
constexpr int tituloAt = E::livroTituloAntigoTestamento;
constexpr int tituloNt = E::livroTituloNovoTestamento;
// Turns to another book and most jumps play the page sound; plain page turns play silence.
constexpr protocolo::Som folha = protocolo::Som::virarPagina;
constexpr protocolo::Som silencio = protocolo::Som::silencio;

// The value-initialised request, which the cases use for keys that ask for nothing.
PedidoDeTecla nada() {
    return {};
}
PedidoDeTecla virar(ModoVirada modo, protocolo::Som som) {
    // Field order is kind, turn mode, sound, then book; a plain turn leaves the book at 0.
    return {Tipo::virar, modo, som, 0};
}
PedidoDeTecla irPara(int livro, ModoVirada modo, protocolo::Som som) {
    return {Tipo::irParaLivro, modo, som, livro};
}
PedidoDeTecla fechar() {
    // Only the kind is set; every other field keeps its default.
    return {.tipo = Tipo::fecharLivro};
}

// One row, shared by both suites: the key, the page state and the request expected.
struct Caso {
    const char* nome;
    TeclaDoLivro tecla;
    E estado;
    PedidoDeTecla esperado;
};

} // namespace

// Readable failures: the request as its fields.
void PrintTo(const PedidoDeTecla& p, std::ostream* saida) {
    *saida << "{tipo " << static_cast<int>(p.tipo) << ", modo " << static_cast<int>(p.modo)
           << ", som " << static_cast<int>(p.som) << ", livro " << p.livro << "}";
}

namespace {

// Case names become test names, so each must be an identifier and unique within its suite.
std::string nomeDoCaso(const ::testing::TestParamInfo<Caso>& info) {
    return info.param.nome;
}

// A key going down.
class TeclaPressionada : public ::testing::TestWithParam<Caso> {};

// The comparison needs the request's equality operator; PrintTo shows both sides when it fails.
TEST_P(TeclaPressionada, AsksForItsTurn) {
    const Caso& c = GetParam();
    EXPECT_EQ(teclaPressionada(c.tecla, c.estado), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Livro, TeclaPressionada,
    ::testing::Values(
        Caso{"CtrlIOnAnOpeningPageShowsTheIndex",
             TeclaDoLivro::indice,
             {abertura, 1},
             virar(ModoVirada::indice, folha)},
        Caso{"CtrlIInABookShowsTheIndex",
             TeclaDoLivro::indice,
             {18, 700},
             virar(ModoVirada::indice, folha)},
        Caso{"UpInABookGoesToTheNextBook",
             TeclaDoLivro::cima,
             {5, 200},
             virar(ModoVirada::proximoLivro, folha)},
        Caso{"UpOnThePageBeforeTheLastStillMoves",
             TeclaDoLivro::cima,
             {65, 1412},
             virar(ModoVirada::proximoLivro, folha)},
        Caso{"UpOnTheLastPageDoesNothing", TeclaDoLivro::cima, {65, 1413}, nada()},
        Caso{"UpOnTheNewTestamentTitleMoves",
             TeclaDoLivro::cima,
             {tituloNt, 1051},
             virar(ModoVirada::proximoLivro, folha)},
        Caso{"UpOnAnOpeningPageDoesNothing", TeclaDoLivro::cima, {abertura, 2}, nada()},
        Caso{"DownInABookGoesToThePreviousBook",
             TeclaDoLivro::baixo,
             {5, 200},
             virar(ModoVirada::livroAnterior, folha)},
        Caso{"DownOnTheOldTestamentTitleMoves",
             TeclaDoLivro::baixo,
             {tituloAt, 0},
             virar(ModoVirada::livroAnterior, folha)},
        Caso{"DownOnTheIndexDoesNothing", TeclaDoLivro::baixo, {abertura, 3}, nada()},
        Caso{"SpaceTurnsForwardSilently",
             TeclaDoLivro::espaco,
             {0, 0},
             virar(ModoVirada::proximaPagina, silencio)},
        Caso{"RightTurnsForwardSilentlyEvenOnAnOpeningPage",
             TeclaDoLivro::direita,
             {abertura, 1},
             virar(ModoVirada::proximaPagina, silencio)},
        Caso{"LeftTurnsBackSilently",
             TeclaDoLivro::esquerda,
             {40, 1100},
             virar(ModoVirada::paginaAnterior, silencio)},
        Caso{"EscGoingDownDoesNothing", TeclaDoLivro::esc, {40, 1100}, nada()},
        Caso{"EnterGoingDownDoesNothing", TeclaDoLivro::enter, {40, 1100}, nada()},
        Caso{"AnyOtherKeyDoesNothing", TeclaDoLivro::outra, {40, 1100}, nada()}),
    nomeDoCaso);

// A key coming up: Esc and Enter jump between the testaments and the ends of the Bible.
class TeclaSolta : public ::testing::TestWithParam<Caso> {};

// Esc and Enter act only when the key comes up, while Space and Right act only going down.
TEST_P(TeclaSolta, AsksForItsJump) {
    const Caso& c = GetParam();
    EXPECT_EQ(teclaSolta(c.tecla, c.estado), c.esperado);
}

// Going to a book in paginaAnterior mode lands on the page before it, as the case names have it:
// book 39 gives the New Testament title, book 0 the Old Testament title. Esc steps outward: from a
// book to its testament's title, from the New Testament title to the Old, from the Old to the
// index, and on an opening page it closes the book. Only Esc from Genesis or Matthew is silent.
// Enter steps forward: to the New Testament title, then to book 65, then turns on inside it.
INSTANTIATE_TEST_SUITE_P(
    Livro, TeclaSolta,
    ::testing::Values(
        Caso{"EscOnTheNewTestamentTitleShowsTheOldTestamentTitle",
             TeclaDoLivro::esc,
             {tituloNt, 1051},
             irPara(0, ModoVirada::paginaAnterior, folha)},
        Caso{"EscInMarkShowsTheNewTestamentTitle",
             TeclaDoLivro::esc,
             {40, 1080},
             irPara(39, ModoVirada::paginaAnterior, folha)},
        Caso{"EscInRevelationShowsTheNewTestamentTitle",
             TeclaDoLivro::esc,
             {65, 1413},
             irPara(39, ModoVirada::paginaAnterior, folha)},
        Caso{"EscOnAnOpeningPageClosesTheBook", TeclaDoLivro::esc, {abertura, 2}, fechar()},
        Caso{"EscOnTheOldTestamentTitleShowsTheIndex",
             TeclaDoLivro::esc,
             {tituloAt, 0},
             virar(ModoVirada::indice, folha)},
        Caso{"EscInGenesisShowsTheOldTestamentTitleSilently",
             TeclaDoLivro::esc,
             {0, 5},
             irPara(0, ModoVirada::paginaAnterior, silencio)},
        Caso{"EscInMatthewShowsTheOldTestamentTitleSilently",
             TeclaDoLivro::esc,
             {39, 1052},
             irPara(0, ModoVirada::paginaAnterior, silencio)},
        Caso{"EnterInGenesisShowsTheNewTestamentTitle",
             TeclaDoLivro::enter,
             {0, 0},
             irPara(39, ModoVirada::paginaAnterior, folha)},
        Caso{"EnterInMalachiShowsTheNewTestamentTitle",
             TeclaDoLivro::enter,
             {38, 1050},
             irPara(39, ModoVirada::paginaAnterior, folha)},
        Caso{"EnterOnTheOldTestamentTitleShowsTheNewTestamentTitle",
             TeclaDoLivro::enter,
             {tituloAt, 0},
             irPara(39, ModoVirada::paginaAnterior, folha)},
        Caso{"EnterInMatthewShowsRevelation",
             TeclaDoLivro::enter,
             {39, 1052},
             irPara(65, ModoVirada::mostrar, folha)},
        Caso{"EnterInJudeShowsRevelation",
             TeclaDoLivro::enter,
             {64, 1394},
             irPara(65, ModoVirada::mostrar, folha)},
        Caso{"EnterOnTheNewTestamentTitleShowsRevelation",
             TeclaDoLivro::enter,
             {tituloNt, 1051},
             irPara(65, ModoVirada::mostrar, folha)},
        Caso{"EnterInRevelationGoesToTheLastPage",
             TeclaDoLivro::enter,
             {65, 1400},
             virar(ModoVirada::proximoLivro, folha)},
        Caso{"EnterOnAnOpeningPageDoesNothing", TeclaDoLivro::enter, {abertura, 3}, nada()},
        Caso{"SpaceComingUpAsksForNoTurn", TeclaDoLivro::espaco, {5, 200}, nada()},
        Caso{"RightComingUpAsksForNoTurn", TeclaDoLivro::direita, {5, 200}, nada()}),
    nomeDoCaso);

} // namespace

/*
 * Turns a key on the open book into a request, judging only by the current book and page in the
 * state; the caller carries the request out. Keys going down mostly become plain page turns. Esc
 * and Enter act when they come up, and their result depends on which book or title page is
 * showing. An empty request (tipo nada) means the key does nothing there.
 */
#include "engine/teclas_do_livro.h"

#include "engine/pagina_biblica.h"

namespace {

using Tipo = PedidoDeTecla::Tipo;
using E = EstadoPagina;

using protocolo::primeiroLivroDoNovoTestamento;
using protocolo::ultimoLivro;
constexpr protocolo::Som somDeFolha = protocolo::Som::virarPagina;
constexpr protocolo::Som silencio = protocolo::Som::silencio;

PedidoDeTecla virar(ModoVirada modo, protocolo::Som som) {
    return {Tipo::virar, modo, som, 0};
}
PedidoDeTecla irPara(int livro, ModoVirada modo, protocolo::Som som) {
    return {Tipo::irParaLivro, modo, som, livro};
}

// Esc steps back one level. A later New Testament book goes to the first one. The opening page
// closes the book. The Old Testament title goes to the index. Books from 0 through the first New
// Testament book go silently to book 0.
PedidoDeTecla esc(int l) {
    if (l == E::livroTituloNovoTestamento)
        return irPara(0, ModoVirada::paginaAnterior, somDeFolha);
    if (l > primeiroLivroDoNovoTestamento && l <= ultimoLivro)
        return irPara(primeiroLivroDoNovoTestamento, ModoVirada::paginaAnterior, somDeFolha);
    if (l == E::livroDeAbertura)
        return {.tipo = Tipo::fecharLivro};
    if (l == E::livroTituloAntigoTestamento)
        return virar(ModoVirada::indice, somDeFolha);
    if (l >= 0 && l <= primeiroLivroDoNovoTestamento)
        return irPara(0, ModoVirada::paginaAnterior, silencio);
    return {};
}

// Enter jumps forward one section. The Old Testament or its title goes to the first New Testament
// book. The New Testament or its title goes to the last book. The last book turns on.
PedidoDeTecla enter(int l) {
    if ((l >= 0 && l < primeiroLivroDoNovoTestamento) || l == E::livroTituloAntigoTestamento)
        return irPara(primeiroLivroDoNovoTestamento, ModoVirada::paginaAnterior, somDeFolha);
    if ((l >= primeiroLivroDoNovoTestamento && l < ultimoLivro) ||
        l == E::livroTituloNovoTestamento)
        return irPara(ultimoLivro, ModoVirada::mostrar, somDeFolha);
    if (l == ultimoLivro)
        return virar(ModoVirada::proximoLivro, somDeFolha);
    return {};
}

} // namespace

PedidoDeTecla teclaPressionada(TeclaDoLivro tecla, const EstadoPagina& estado) {
    const bool emLivro = estado.livro_atual >= 0; // the title pages included
    switch (tecla) {
    case TeclaDoLivro::indice:
        return virar(ModoVirada::indice, somDeFolha);
    case TeclaDoLivro::cima:
        // Up only turns while in a book and before TPaginaBiblica::ultimaPagina; otherwise nothing
        // happens.
        return emLivro && estado.pagina_atual < TPaginaBiblica::ultimaPagina
                   ? virar(ModoVirada::proximoLivro, somDeFolha)
                   : PedidoDeTecla{};
    case TeclaDoLivro::baixo:
        return emLivro ? virar(ModoVirada::livroAnterior, somDeFolha) : PedidoDeTecla{};
    case TeclaDoLivro::espaco:
    case TeclaDoLivro::direita:
        return virar(ModoVirada::proximaPagina, silencio);
    case TeclaDoLivro::esquerda:
        return virar(ModoVirada::paginaAnterior, silencio);
    // Esc, Enter and outra do nothing going down; they are handled by teclaSolta.
    default:
        return {};
    }
}

PedidoDeTecla teclaSolta(TeclaDoLivro tecla, const EstadoPagina& estado) {
    if (tecla == TeclaDoLivro::esc)
        return esc(estado.livro_atual);
    if (tecla == TeclaDoLivro::enter)
        return enter(estado.livro_atual);
    return {};
}

#include "engine/teclas_do_livro.h"

#include "engine/pagina_biblica.h"

namespace {

using Tipo = PedidoDeTecla::Tipo;
using E = EstadoPagina;

constexpr int somDeFolha = 2;
constexpr int silencio = 1;
constexpr int primeiroLivroDoNovoTestamento = TPaginaBiblica::livroDeMateus;
constexpr int ultimoLivro = 65;

PedidoDeTecla virar(int modo, int som) {
    return {Tipo::virar, modo, som, 0};
}
PedidoDeTecla irPara(int livro, int modo, int som) {
    return {Tipo::irParaLivro, modo, som, livro};
}

PedidoDeTecla esc(int l) {
    if (l == E::livroTituloNovoTestamento)
        return irPara(0, modoVirada::paginaAnterior, somDeFolha);
    if (l > primeiroLivroDoNovoTestamento && l <= ultimoLivro)
        return irPara(primeiroLivroDoNovoTestamento, modoVirada::paginaAnterior, somDeFolha);
    if (l == E::livroDeAbertura)
        return {Tipo::fecharLivro, 0, 0, 0};
    if (l == E::livroTituloAntigoTestamento)
        return virar(modoVirada::indice, somDeFolha);
    if (l >= 0 && l <= primeiroLivroDoNovoTestamento)
        return irPara(0, modoVirada::paginaAnterior, silencio);
    return {};
}

PedidoDeTecla enter(int l) {
    if ((l >= 0 && l < primeiroLivroDoNovoTestamento) || l == E::livroTituloAntigoTestamento)
        return irPara(primeiroLivroDoNovoTestamento, modoVirada::paginaAnterior, somDeFolha);
    if ((l >= primeiroLivroDoNovoTestamento && l < ultimoLivro) ||
        l == E::livroTituloNovoTestamento)
        return irPara(ultimoLivro, modoVirada::mostrar, somDeFolha);
    if (l == ultimoLivro)
        return virar(modoVirada::proximoLivro, somDeFolha);
    return {};
}

} // namespace

PedidoDeTecla teclaPressionada(TeclaDoLivro tecla, const EstadoPagina& estado) {
    const bool emLivro = estado.livro_atual >= 0; // the title pages included
    switch (tecla) {
    case TeclaDoLivro::indice:
        return virar(modoVirada::indice, somDeFolha);
    case TeclaDoLivro::cima:
        return emLivro && estado.pagina_atual < TPaginaBiblica::ultimaPagina
                   ? virar(modoVirada::proximoLivro, somDeFolha)
                   : PedidoDeTecla{};
    case TeclaDoLivro::baixo:
        return emLivro ? virar(modoVirada::livroAnterior, somDeFolha) : PedidoDeTecla{};
    case TeclaDoLivro::espaco:
    case TeclaDoLivro::direita:
        return virar(modoVirada::proximaPagina, silencio);
    case TeclaDoLivro::esquerda:
        return virar(modoVirada::paginaAnterior, silencio);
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

/*
 * Moves the open book's page state for each turning mode, with no window involved. calcular_virada
 * first checks the two testament title pages, which only relabel livro_atual. Otherwise it runs
 * calcular_pagina directly from the opening pages, or passoFora from anywhere else. On success,
 * concluir chooses the screen, the page to build and the history entry. The verse table, the
 * bookmarks and the random source all come in through ContextoDaVirada.
 */
#include "engine/estado_pagina.h"

#include "engine/pagina_biblica.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <memory>
#include <random>

namespace {

using P = TPaginaBiblica;
using E = EstadoPagina;

constexpr int primeiroLivro = 0;
constexpr int livroDeMalaquias = P::livroDeMalaquias;
constexpr int livroDeMateus = P::livroDeMateus;
constexpr int ultimoLivro = ListaVersiculos::livros - 1;

bool livroValido(int livro) {
    return livro >= primeiroLivro && livro <= ultimoLivro;
}

// The index of the opening pages, the target of ModoVirada::indice and of several backward moves.
const E indice{E::livroDeAbertura, E::paginaDoIndice};

void proximaPagina(E& e) {
    // A title page leads to the first page of its testament, and the index leads to book 0 page 0.
    // Any other page, opening pages 0..2 included, just adds one and stops at the last page.
    if (e.livro_atual == E::livroTituloNovoTestamento)
        e = {livroDeMateus, P::primeiraPaginaDoNovoTestamento};
    else if (e.livro_atual == E::livroTituloAntigoTestamento)
        e = {primeiroLivro, 0};
    else if (e.livro_atual == E::livroDeAbertura && e.pagina_atual == E::paginaDoIndice)
        e = {primeiroLivro, 0};
    else if (e.pagina_atual < P::ultimaPagina)
        ++e.pagina_atual;
}

void paginaAnterior(E& e) {
    // The New Testament title goes back to livroDeMalaquias at the last Old Testament page, and
    // the Old Testament title goes to the index. Book 0 page 1 goes to book 0 page 0. Any other
    // Bible page goes down one, and the index follows when it would drop below 1: book 5 page 1
    // gives the index.
    if (e.livro_atual == E::livroTituloNovoTestamento) {
        e = {livroDeMalaquias, P::ultimaPaginaDoAntigoTestamento};
    } else if (e.livro_atual == E::livroTituloAntigoTestamento) {
        e = indice;
    } else if (e.livro_atual == primeiroLivro && e.pagina_atual == 1) {
        e.pagina_atual = 0;
    } else if (e.livro_atual != E::livroDeAbertura) {
        if (--e.pagina_atual < 1)
            e = indice;
    } else if (e.pagina_atual > 0) {
        // The closed book (page 0) is as far back as the opening pages go.
        --e.pagina_atual;
    }
}

void irParaLivro(E& e, int livro, const ListaVersiculos& lista) {
    e = {livro, primeira_pagina_do_livro(lista, livro)};
}

void proximoLivro(E& e, const ListaVersiculos& lista) {
    // At or beyond the last book, the state stays there at the last page; otherwise it goes to the
    // next book's first page. From the opening pages (-1) this reaches book 0, but calcular_virada
    // sends that move to the Old Testament title first.
    if (e.livro_atual == E::livroTituloNovoTestamento)
        e = {livroDeMateus, P::primeiraPaginaDoNovoTestamento};
    else if (e.livro_atual == E::livroTituloAntigoTestamento)
        e = {primeiroLivro, 0};
    else if (e.livro_atual >= ultimoLivro)
        e.pagina_atual = P::ultimaPagina;
    else if (livroValido(e.livro_atual + 1))
        irParaLivro(e, e.livro_atual + 1, lista);
}

void livroAnterior(E& e, const ListaVersiculos& lista) {
    // Book 0 and the Old Testament title both go to book 0's first page. From the opening pages
    // livroValido(-2) fails, so nothing moves.
    if (e.livro_atual == E::livroTituloNovoTestamento)
        irParaLivro(e, livroDeMalaquias, lista);
    else if (e.livro_atual == E::livroTituloAntigoTestamento || e.livro_atual == primeiroLivro)
        irParaLivro(e, primeiroLivro, lista);
    else if (livroValido(e.livro_atual - 1)) // no book before the opening pages
        irParaLivro(e, e.livro_atual - 1, lista);
}

// Any page but 0, with the book of its first verse.
void paginaAleatoria(E& e, const ContextoDaVirada& contexto) {
    const std::uint32_t valor = contexto.sorteio ? contexto.sorteio() : sorteioDoSistema()();
    // valor % ultimaPagina lies in 0..ultimaPagina-1, and the +1 makes it 1..ultimaPagina: a draw
    // of exactly ultimaPagina lands on page 1.
    const int pagina = static_cast<int>(valor % static_cast<std::uint32_t>(P::ultimaPagina)) + 1;
    const ListaVersiculos& lista = contexto.lista;
    const int inicio = P::inicioDaPagina(pagina, lista.quantidade());
    // A page that starts past the end of the table gets book 0.
    e = {inicio < lista.quantidade() ? lista.livroEm(inicio) : primeiroLivro, pagina};
}

// 0 for bookmark 1, 1 for bookmark 2.
std::size_t numeroDoMarcador(ModoVirada modo) {
    // marcador1 gives 0 and marcador2 gives 1, the indexes into contexto.marcadores.
    return static_cast<std::size_t>(static_cast<int>(modo) -
                                    static_cast<int>(ModoVirada::marcador1));
}

// A bookmark that is off, or whose place is not a Bible page, is not turned to.
const std::optional<E>& marcadorDoModo(ModoVirada modo, const ContextoDaVirada& contexto) {
    // A static empty value, so the returned reference stays valid after the call.
    static const std::optional<E> nenhum;
    if (modo != ModoVirada::marcador1 && modo != ModoVirada::marcador2)
        return nenhum;
    const auto& m = contexto.marcadores[numeroDoMarcador(modo)];
    const bool valido = m && livroValido(m->livro_atual) && m->pagina_atual >= 0 &&
                        m->pagina_atual <= P::ultimaPagina;
    return valido ? m : nenhum;
}

int irParaReferencia(E& e, std::string_view referencia, const ListaVersiculos& lista) {
    // Exactly two spaces make three fields. "1 2 " has two spaces but an empty third field, which
    // lerInteiro rejects.
    if (std::count(referencia.begin(), referencia.end(), ' ') != 2)
        return -1;
    std::array<int, 3> numeros{};
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        const auto numero =
            Funclib::lerInteiro(Funclib::campo(referencia, static_cast<int>(i), ' '));
        if (!numero)
            return -1;
        numeros[i] = *numero;
    }
    if (!livroValido(numeros[0]))
        return -1;
    // Only the book is range-checked; chapter and verse are left to pagina_do_versiculo. e is
    // written only after every check passes, so a failing reference leaves it as it was.
    e = {numeros[0], pagina_do_versiculo(lista, numeros[0], numeros[1], numeros[2])};
    return 0;
}

bool abreTituloDoAntigoTestamento(const E& e, ModoVirada modo) {
    const int l = e.livro_atual;
    const int p = e.pagina_atual;
    // There are four ways into the Old Testament title: next book from the opening pages, previous
    // book from book 0, next page from the index, and previous page from book 0 page 0.
    return l != E::livroTituloAntigoTestamento &&
           ((l == E::livroDeAbertura && modo == ModoVirada::proximoLivro) ||
            (l == primeiroLivro && modo == ModoVirada::livroAnterior) ||
            (l == E::livroDeAbertura && p == E::paginaDoIndice &&
             modo == ModoVirada::proximaPagina) ||
            (l == primeiroLivro && p == 0 && modo == ModoVirada::paginaAnterior));
}

// The page conditions hold on Bible pages only: from the Old Testament title page the
// next page is Genesis and the previous one the index, whatever page it was reached from.
bool abreTituloDoNovoTestamento(const E& e, ModoVirada modo) {
    const int l = e.livro_atual;
    const int p = e.pagina_atual;
    return l != E::livroTituloNovoTestamento && l != E::livroTituloAntigoTestamento &&
           ((l == livroDeMalaquias && modo == ModoVirada::proximoLivro) ||
            (l == livroDeMateus && modo == ModoVirada::livroAnterior) ||
            (p == P::ultimaPaginaDoAntigoTestamento && modo == ModoVirada::proximaPagina) ||
            (p == P::primeiraPaginaDoNovoTestamento && modo == ModoVirada::paginaAnterior));
}

// Leaving a Bible or title page: pages past the last are read as the last, and the
// previous page of page 0 is the index.
int passoFora(E& e, ModoVirada modo, std::string_view referencia,
              const ContextoDaVirada& contexto) {
    // Clamps before delegating, so a stored page beyond the range turns as if from the last page.
    e.pagina_atual = std::min(e.pagina_atual, P::ultimaPagina);
    if (modo == ModoVirada::paginaAnterior && e.pagina_atual == 0) {
        e = indice;
        return 0;
    }
    return calcular_pagina(e, modo, referencia, contexto);
}

// Where the turn ends once the state has moved.
void concluir(Virada& v, ModoVirada modo) {
    const E& e = v.estado;
    v.registrarHistorico = true;
    v.codigoDoHistorico = static_cast<int>(modo);
    // The index returns before paginaParaMontar is set, so nothing is built for it.
    if (e.livro_atual == E::livroDeAbertura && e.pagina_atual == E::paginaDoIndice) {
        v.tela = TelaDaVirada::indice;
        return;
    }
    v.paginaParaMontar = e.pagina_atual;
    if (e.livro_atual == E::livroDeAbertura) {
        v.tela = TelaDaVirada::paginaDeAbertura;
        // Only opening page 0, the closed book, asks to close.
        v.pedirFechamento = e.pagina_atual == 0;
    } else {
        v.tela = TelaDaVirada::paginaBiblica;
    }
}

} // namespace

Sorteio sorteioDoSistema() {
    // The generator sits behind a shared_ptr, so every copy of the returned function draws from
    // one sequence. That sequence is seeded once from random_device each time sorteioDoSistema is
    // called.
    auto gerador = std::make_shared<std::mt19937>(std::random_device{}());
    return [gerador] { return static_cast<std::uint32_t>((*gerador)()); };
}

int pagina_do_versiculo(const ListaVersiculos& lista, int livro, int capitulo, int versiculo) {
    if (!livroValido(livro))
        return -1;
    const int total = lista.quantidade();
    // Starting from the book's first verse, skips verses whose chapter is below capitulo, then
    // verses whose number is below versiculo.
    int i = lista.primeiroDoLivro(livro);
    while (i < total && lista.capituloEm(i) < capitulo)
        ++i;
    while (i < total && lista.versiculoEm(i) < versiculo)
        ++i;
    // Past the end, the table's last verse is used instead. An empty table gives index 0 and so
    // page 0.
    if (i >= total)
        i = std::max(0, total - 1);
    // The page is the verse's index in the table divided by versiculosPorPagina, capped at the
    // last page.
    const int pagina = std::min(i / P::versiculosPorPagina, P::ultimaPagina);
    if (pagina == P::primeiraPaginaDoNovoTestamento && livro == livroDeMalaquias)
        return P::ultimaPaginaDoAntigoTestamento;
    return pagina;
}

int primeira_pagina_do_livro(const ListaVersiculos& lista, int livro) {
    return pagina_do_versiculo(lista, livro, 0, 0);
}

int calcular_pagina(EstadoPagina& estado, ModoVirada modo, std::string_view referencia,
                    const ContextoDaVirada& contexto) {
    switch (modo) {
    case ModoVirada::mostrar:
        return 0;
    case ModoVirada::proximaPagina:
        proximaPagina(estado);
        return 0;
    case ModoVirada::paginaAnterior:
        paginaAnterior(estado);
        return 0;
    case ModoVirada::proximoLivro:
        proximoLivro(estado, contexto.lista);
        return 0;
    case ModoVirada::livroAnterior:
        livroAnterior(estado, contexto.lista);
        return 0;
    case ModoVirada::paginaAleatoria:
        paginaAleatoria(estado, contexto);
        return 0;
    case ModoVirada::marcador1:
    case ModoVirada::marcador2:
        // A bookmark that is off or out of range leaves the state unchanged, and the turn still
        // succeeds.
        if (const auto& marcador = marcadorDoModo(modo, contexto))
            estado = *marcador;
        return 0;
    case ModoVirada::indice:
        estado = indice;
        return 0;
    case ModoVirada::referencia:
        return irParaReferencia(estado, referencia, contexto.lista);
    default:
        return -1;
    }
}

Virada calcular_virada(const EstadoPagina& atual, ModoVirada modo, protocolo::Som som,
                       std::string_view referencia, const ContextoDaVirada& contexto) {
    Virada v;
    v.estado = atual;
    // A turn from page 0 never plays the sound, whatever the book.
    v.tocarSom = atual.pagina_atual > 0 && som == protocolo::Som::virarPagina;
    if (abreTituloDoAntigoTestamento(atual, modo)) {
        // Only livro_atual changes, so the title page keeps the page it was reached from, and no
        // page step runs.
        v.estado.livro_atual = E::livroTituloAntigoTestamento;
        v.tela = TelaDaVirada::tituloDoAntigoTestamento;
        return v;
    }
    if (abreTituloDoNovoTestamento(atual, modo)) {
        v.estado.livro_atual = E::livroTituloNovoTestamento;
        v.tela = TelaDaVirada::tituloDoNovoTestamento;
        return v;
    }
    const bool emAbertura = atual.livro_atual == E::livroDeAbertura;
    const int resultado = emAbertura ? calcular_pagina(v.estado, modo, referencia, contexto)
                                     : passoFora(v.estado, modo, referencia, contexto);
    if (resultado != 0) {
        // On failure the whole state goes back to atual, which also undoes any page clamp
        // passoFora made.
        v.estado = atual;
        v.tela = TelaDaVirada::erro;
        return v;
    }
    // Set only when the turn started on the opening pages, whose controls must come down first.
    if (emAbertura)
        v.paginaDeixada = atual.pagina_atual;
    concluir(v, modo);
    // Set only for a bookmark mode whose bookmark is valid, the same test calcular_pagina used to
    // move there.
    if (marcadorDoModo(modo, contexto))
        v.marcadorAberto = static_cast<int>(numeroDoMarcador(modo));
    return v;
}

const std::string& mensagemDeErroDaVirada() {
    // Converted once and kept for every later call.
    static const std::string texto = texto1252::deUtf8("função virar_pagina(Erro!)");
    return texto;
}

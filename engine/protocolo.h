#pragma once

#include <cstdint>

// The numbers the windows exchange: the requests a window leaves for the desktop's
// timer, the sound argument of a page turn and the book numbers that bound the
// testaments. The forms use these names, never the bare numbers.
namespace protocolo {

// The open book's request to the desktop (first byte of pedido_ao_desktop).
enum class PedidoAoDesktop : std::uint8_t {
    nenhum = 0,
    fecharLivro = 1,
    mostrarCaixaDeVersiculos = 2,
    esconderCaixaDeVersiculos = 3,
    mostrarDesktop = 4,
    escolherIdioma = 5,
};

// The verse box's request (its pedido).
enum class PedidoDaCaixa : std::uint8_t {
    nenhum = 0,
    proximaOcorrencia = 1,
    ocorrenciaAnterior = 2,
    capituloInteiro = 3,
    abrirNoVersiculo = 4,
    corDeFundo = 5,
    fonte = 6,
    copiarParaPortaVersiculos = 7,
};

// The desktop's own request (its comandoPendente).
enum class PedidoDoDesktop : std::uint8_t { nenhum = 0, paginaAleatoria = 1, paginaDoIndice = 2 };

// The cover's request (its comandoPendente).
enum class PedidoDaCapa : std::uint8_t {
    nenhum = 0,
    abrirLivro = 1,
    sobre = 2,
    mostrarDesktop = 3,
    sair = 4
};

// The verse holder's request (its comandoPendente).
enum class PedidoDoPortaVersiculos : std::uint8_t {
    nenhum = 0,
    aleatorio = 1,
    anterior = 2,
    proximo = 3,
    mostrarSelecionado = 4,
    incluir = 5,
    imprimirLista = 6,
};

// The about box's request (its leiameCarregar): the read-me viewer waits for its text.
enum class PedidoDoSobre : std::uint8_t { nenhum = 0, carregarLeiame = 1 };

// The sound argument of virar_pagina.
enum class Som : int { silencio = 1, virarPagina = 2 };

// Book numbers (0-based): Matthew opens the New Testament, Revelation closes the Bible.
inline constexpr int primeiroLivroDoNovoTestamento = 39;
inline constexpr int ultimoLivro = 65;

} // namespace protocolo

// One cold measurement in a fresh process, for bench/frio: the time of a single
// operation, in microseconds, on the King James translation laid into build/korim.
//   korim_frio carregar      loading the translation (table and the composer's copy)
//   korim_frio pesquisa N    the first whole-Bible search of kind N (0-5) after loading
//   korim_frio pagina        the first page turn of the open book after its creation
#include "bench/bench_traducao.h"
#include "bench/livro_do_bench.h"
#include "engine/protocolo.h"
#include "reading/pag_aberta.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

using Relogio = std::chrono::steady_clock;
using Operacao = ResultadoPesquisa (Biblia::*)(std::string_view, int, int) const;

struct Pesquisa {
    Operacao operacao;
    const char* termo;
};

// The terms of the warm benchmarks, kind by kind.
constexpr Pesquisa pesquisas[] = {
    {&Biblia::pesquisarExata, "love"},
    {&Biblia::pesquisarExataSemCaixa, "love"},
    {&Biblia::pesquisarPalavraInteira, "love"},
    {&Biblia::pesquisarPalavraInteiraSemCaixa, "love"},
    {&Biblia::pesquisarTodasAsPalavras, "faith hope"},
    {&Biblia::pesquisarQualquerPalavra, "faith hope"},
};

template <typename Acao> long long microssegundos(Acao acao) {
    const auto inicio = Relogio::now();
    acao();
    return std::chrono::duration_cast<std::chrono::microseconds>(Relogio::now() - inicio).count();
}

int falhar(const char* motivo) {
    std::fprintf(stderr, "korim_frio: %s\n", motivo);
    return 1;
}

int carregar() {
    const std::string pasta = bench::pastaDoKjv();
    Biblia biblia;
    Biblia::Carga carga{};
    const long long us = microssegundos([&] { carga = biblia.carregar(pasta); });
    if (carga != Biblia::Carga::ok)
        return falhar("the King James translation is missing");
    std::printf("%lld\n", us);
    return 0;
}

int pesquisar(int tipo) {
    if (tipo < 0 || tipo >= static_cast<int>(std::size(pesquisas)))
        return falhar("the search kind is 0 to 5");
    const Biblia& biblia = bench::kjv();
    const Pesquisa& p = pesquisas[tipo];
    int acertos = 0;
    const long long us = microssegundos([&] {
        acertos = (biblia.*p.operacao)(p.termo, 0, biblia.lista.quantidade()).quantidade();
    });
    if (acertos == 0)
        return falhar("the search found nothing");
    std::printf("%lld\n", us);
    return 0;
}

int virarPagina() {
    Tfr_aberta& a = bench::livro();
    const long long us = microssegundos(
        [&] { a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "18 118 100"); });
    std::printf("%lld\n", us);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view modo = argc > 1 ? argv[1] : "";
    if (modo == "carregar")
        return carregar();
    if (modo == "pesquisa" && argc > 2)
        return pesquisar(std::atoi(argv[2]));
    if (modo == "pagina")
        return virarPagina();
    return falhar("usage: korim_frio carregar | pesquisa N | pagina");
}

#include "engine/marcadores.h"

#include "engine/estado_pagina.h"

namespace marcadores {

bool indiceValido(int indice) {
    return indice >= 0 && indice < quantidade;
}

std::string arquivo(int indice) {
    if (!indiceValido(indice))
        return {};
    return Funclib::caminhoDados(indice == 0 ? "marcador.bbl" : "marcador2.bbl");
}

Marcador ler(int indice) {
    Marcador m;
    const auto linhas = Funclib::carregarLinhas(arquivo(indice));
    if (!linhas)
        return m;
    const auto linha = [&](std::size_t i) { return i < linhas->size() ? (*linhas)[i] : ""; };
    const auto ativo = Funclib::lerInteiro(linha(0));
    const auto livro = Funclib::lerInteiro(linha(1));
    const auto pagina = Funclib::lerInteiro(linha(2));
    m.livro = livro.value_or(0);
    m.pagina = pagina.value_or(0);
    m.referencia = linha(3);
    // A bookmark can only mark a page of Bible text: one stored for an opening or title
    // page could never be turned to.
    m.ativo =
        linhas->size() >= 4 && ativo.value_or(0) != 0 && livro && pagina && ehPaginaBiblica(*livro);
    return m;
}

bool gravar(int indice, const Marcador& m) {
    if (!indiceValido(indice))
        return false;
    return Funclib::gravarLinhas(
        {m.ativo ? "1" : "0", std::to_string(m.livro), std::to_string(m.pagina), m.referencia},
        arquivo(indice));
}

Marcador definir(Marcador marcador, int livro, int pagina, const std::string& referencia) {
    // Only a page of Bible text can be marked: any other switches the bookmark off too.
    if ((livro == -1 && pagina == -1) || !ehPaginaBiblica(livro)) {
        marcador.ativo = false;
        return marcador;
    }
    return Marcador{true, livro, pagina, referencia};
}

} // namespace marcadores

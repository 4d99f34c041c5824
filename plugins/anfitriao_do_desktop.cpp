/*
 * Answers a plugin host's queries and requests from the open-book page given by aberta() and from
 * the optional callbacks in acoes_. A request whose callback is unset does nothing, and capaExiste
 * then reports false.
 */
#include "plugins/anfitriao_do_desktop.h"

#include "platform/cores_e_fontes.h"
#include "reading/pag_aberta.h"

const Biblia& AnfitriaoDoDesktop::biblia() const {
    return aberta().biblia();
}

bool AnfitriaoDoDesktop::livroAbertoVisivel() const {
    return aberta().isVisible();
}

int AnfitriaoDoDesktop::livroAtual() const {
    return aberta().estado().livro_atual;
}

int AnfitriaoDoDesktop::paginaAtual() const {
    return aberta().estado().pagina_atual;
}

Funclib::ListaDeLinhas AnfitriaoDoDesktop::referenciasDaColuna(int coluna) const {
    // Only columns 0 and 1 exist; any other index gives an empty list instead of indexing past the
    // two columns.
    if (coluna < 0 || coluna > 1)
        return {};
    return aberta().pagina().pagina.coluna[static_cast<std::size_t>(coluna)].referencias;
}

void AnfitriaoDoDesktop::fecharJanelasDeFerramentas() {
    if (acoes_.fecharJanelasDeFerramentas)
        acoes_.fecharJanelasDeFerramentas();
}

bool AnfitriaoDoDesktop::capaExiste() const {
    return acoes_.capaExiste && acoes_.capaExiste();
}

void AnfitriaoDoDesktop::abrirLivro() {
    if (acoes_.abrirLivro)
        acoes_.abrirLivro();
}

void AnfitriaoDoDesktop::virarPagina(ModoVirada modo, protocolo::Som som,
                                     const std::string& referencia) {
    aberta().virar_pagina(modo, som, referencia);
}

void AnfitriaoDoDesktop::destacarTexto(const std::string& texto, Funclib::Cor cor) {
    const QColor qcor = plataforma::paraQColor(cor);
    // The same text and colour are highlighted in both columns, column 0 first.
    for (int coluna : {0, 1})
        aberta().destacar_texto(aberta().coluna(coluna), texto, qcor);
}

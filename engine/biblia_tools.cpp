#include "engine/biblia_tools.h"

#include "engine/linguagem_interface.h"

BibliaTools::BibliaTools() {
    const TLinguagemInterface linguagem;
    linguagem.nomesDosLivros(nomes_, "TUDO");
    linguagem.titulosDosLivros(titulos_);
}

void BibliaTools::definirVersiculos(ListaVersiculos copia) {
    versiculos_ = std::make_unique<ListaVersiculos>(std::move(copia));
    versiculos_->listaDeNomes = &nomes_;
}

const ListaVersiculos& BibliaTools::versiculos() const {
    static const ListaVersiculos vazia;
    return versiculos_ ? *versiculos_ : vazia;
}

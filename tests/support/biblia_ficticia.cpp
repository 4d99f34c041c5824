/*
 * Writes a made-up translation into a temporary program folder, loads it into a Biblia, and hands
 * out page models that point into that Biblia.
 */
#include "tests/support/biblia_ficticia.h"

#include "tests/support/traducao_ficticia.h"

#include <stdexcept>

BibliaFicticia::BibliaFicticia() {
    traducaoFicticia::escrever(pasta_.caminho());
    // The composer reads the language's book names when it is made.
    biblia_ = std::make_unique<Biblia>();
    if (biblia_->carregar(Biblia::pastaDaTraducaoAtual()) != Biblia::Carga::ok)
        throw std::runtime_error(biblia_->mensagemDeErro());
}

TPaginaBiblica BibliaFicticia::paginaNova() const {
    TPaginaBiblica pagina;
    // The page holds pointers into biblia_, so they are valid only while this object lives.
    pagina.lista = &biblia_->lista;
    pagina.nomes = &biblia_->ferramentas.listaDeNomes();
    pagina.titulosDosLivros = &biblia_->ferramentas.titulosDosLivros();
    return pagina;
}

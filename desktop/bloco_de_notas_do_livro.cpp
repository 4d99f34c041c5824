/*
 * The menu is built before the notebook because the notebook takes it by reference, and the
 * members' declaration order keeps that order, so the notebook is also destroyed first.
 * abrirAnotacao shows the notebook modally only when preparar accepts the page.
 */
#include "desktop/bloco_de_notas_do_livro.h"

#include "tools/anotacoes.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

BlocoDeNotasDoLivro::BlocoDeNotasDoLivro(QWidget& livro)
    : sub_menu_(std::make_unique<Tfr_sub_menu_do_bloco_de_notas>()),
      fr_anotacoes_(std::make_unique<Tfr_anotacoes>(*sub_menu_, &livro)) {}

BlocoDeNotasDoLivro::~BlocoDeNotasDoLivro() = default;

bool BlocoDeNotasDoLivro::abrirAnotacao(int livro, int pagina, notas::Lado lado,
                                        const std::string& nomeDoLivro) {
    if (!fr_anotacoes_->preparar(livro, pagina, lado, nomeDoLivro))
        return false;
    fr_anotacoes_->exec();
    return true;
}

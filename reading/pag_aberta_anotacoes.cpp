/*
 * Wires each page side's pencil and clip buttons to the notebook. Once the notebook opens for a
 * side, that side shows its clip when a note file exists for the current page, or its pencil
 * otherwise.
 */
#include "reading/pag_aberta.h"

#include "reading/janelas_do_livro.h"

#include <QToolButton>

using notas::Lado;

void Tfr_aberta::criarAnotacoes() {
    for (QToolButton* b : {bt_lapis_esq, bt_clip_esq})
        connect(b, &QToolButton::clicked, this, [this] { abrirAnotacao(Lado::esquerdo); });
    for (QToolButton* b : {bt_lapis_dir, bt_clip_dir})
        connect(b, &QToolButton::clicked, this, [this] { abrirAnotacao(Lado::direito); });
}

void Tfr_aberta::abrirAnotacao(Lado lado) {
    // Title, opening and index pages have no notes, and without the tool windows nothing opens.
    if (!ehPaginaBiblica(livro_atual) || !janelas_)
        return;
    if (!janelas_->abrirAnotacao(livro_atual, pagina_atual, lado,
                                 biblia_->ferramentas.nomeLivro(livro_atual)))
        return;
    const bool temNota = Funclib::arquivoExiste(notas::caminhoDoArquivo({pagina_atual, lado}));
    QToolButton* clip = lado == Lado::esquerdo ? bt_clip_esq : bt_clip_dir;
    QToolButton* lapis = lado == Lado::esquerdo ? bt_lapis_esq : bt_lapis_dir;
    clip->setVisible(temNota);
    lapis->setVisible(!temNota);
}

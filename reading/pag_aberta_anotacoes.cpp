#include "reading/pag_aberta.h"

#include "tools/anotacoes.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QToolButton>

using notas::Lado;

void Tfr_aberta::criarAnotacoes() {
    sub_menu_do_bloco_de_notas = std::make_unique<Tfr_sub_menu_do_bloco_de_notas>();
    fr_anotacoes = std::make_unique<Tfr_anotacoes>(*sub_menu_do_bloco_de_notas, this);
    for (QToolButton* b : {bt_lapis_esq, bt_clip_esq})
        connect(b, &QToolButton::clicked, this, [this] { abrirAnotacao(Lado::esquerdo); });
    for (QToolButton* b : {bt_lapis_dir, bt_clip_dir})
        connect(b, &QToolButton::clicked, this, [this] { abrirAnotacao(Lado::direito); });
}

void Tfr_aberta::abrirAnotacao(Lado lado) {
    if (!ehPaginaBiblica(livro_atual))
        return;
    if (!fr_anotacoes->preparar(livro_atual, pagina_atual, lado,
                                biblia_->ferramentas.nomeLivro(livro_atual)))
        return;
    fr_anotacoes->exec();
    const bool temNota = Funclib::arquivoExiste(notas::caminhoDoArquivo({pagina_atual, lado}));
    QToolButton* clip = lado == Lado::esquerdo ? bt_clip_esq : bt_clip_dir;
    QToolButton* lapis = lado == Lado::esquerdo ? bt_lapis_esq : bt_lapis_dir;
    clip->setVisible(temNota);
    lapis->setVisible(!temNota);
}

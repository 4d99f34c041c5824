// The open book's tools: the pen kit, the bookmarks and the preferences panel.
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "platform/texto_qt.h"
#include "reading/aplicadores_do_livro.h"
#include "reading/kit_marca_textos.h"
#include "reading/marcadores.h"
#include "reading/pag_aberta.h"
#include "reading/painel_preferencias.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace aplicadores {
void aplicarKitMarcaTextos(const TLinguagemInterface& lingua, Tfr_aberta& aberta) {
    using namespace aplicador;
    TKitMarcaTextos& k = *aberta.kit_marca_textos;
    aplicar(lingua.lerArquivo("linguagem_kit_marca_textos.bbl"),
            {dica(1, k.borracha), dica(2, k.lapis_vermelho), dica(3, k.lapis_verde),
             dica(4, k.lapis_azul), dica(5, k.ponteiro), dica(6, k.bt_del_marcas_esq),
             dica(7, k.bt_del_marcas_dir), slot(8, &k.pergunta_apagar_marcas)});
}

void aplicarFerramentaMarcador(const TLinguagemInterface& lingua, Tfr_aberta& aberta) {
    using namespace aplicador;
    TMarcadores& m = *aberta.ferramenta_marcador;
    aplicar(lingua.lerArquivo("linguagem_ferramenta_marcador.bbl"),
            {dica(1, m.bt_marcador), dica(2, m.bt_marcador2), dica(3, m.img_mini_marcador),
             dica(4, m.img_mini_marcador2), dica(5, m.bt_desativar_marcador),
             slot(6, &m.pergunta_desativar)});
}

void aplicarOpcaoPreferencias(const TLinguagemInterface& lingua, Tfr_aberta& aberta) {
    using namespace aplicador;
    TPainelPreferencias& p = *aberta.gb_preferencias;
    aplicar(lingua.lerArquivo("linguagem_opcao_preferencias.bbl"),
            {legenda(1, &p), dica(2, p.bt_gravar_pretence_a1), legenda(3, p.bt_definir_fonte),
             dica(4, p.bt_definir_fonte), dica(5, p.bt_fonte_pertence_a),
             legenda(6, p.bt_definir_idioma), legenda(7, p.label_mini_pertence_a),
             legenda(8, p.bt_definir_cor_de_fundo_das_paginas)});
    for (QAbstractButton* bt :
         {p.bt_definir_fonte, p.bt_definir_idioma, p.bt_definir_cor_de_fundo_das_paginas}) {
        bt->setAccessibleName(bt->text());
        bt->setAccessibleDescription(bt->toolTip());
    }
    // The name field is named by the label above it.
    p.ed_pertence_a1->setAccessibleName(p.label_mini_pertence_a->text());
}

} // namespace aplicadores

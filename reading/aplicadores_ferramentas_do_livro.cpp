// The open book's tools: the pen kit, the bookmarks and the preferences panel.
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "platform/texto_qt.h"
#include "reading/kit_marca_textos.h"
#include "reading/marcadores.h"
#include "reading/painel_preferencias.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void TKitMarcaTextos::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_kit_marca_textos.bbl"),
            {dica(1, borracha), dica(2, lapis_vermelho), dica(3, lapis_verde), dica(4, lapis_azul),
             dica(5, ponteiro), dica(6, bt_del_marcas_esq), dica(7, bt_del_marcas_dir),
             slot(8, &pergunta_apagar_marcas)});
}

void TMarcadores::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_ferramenta_marcador.bbl"),
            {dica(1, bt_marcador), dica(2, bt_marcador2), dica(3, img_mini_marcador),
             dica(4, img_mini_marcador2), dica(5, bt_desativar_marcador),
             slot(6, &pergunta_desativar)});
}

void TPainelPreferencias::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_opcao_preferencias.bbl"),
            {legenda(1, this), dica(2, bt_gravar_pretence_a1), legenda(3, bt_definir_fonte),
             dica(4, bt_definir_fonte), dica(5, bt_fonte_pertence_a), legenda(6, bt_definir_idioma),
             legenda(7, label_mini_pertence_a), legenda(8, bt_definir_cor_de_fundo_das_paginas)});
    // Runs after aplicar, so each of these three buttons takes as accessible name and description
    // the caption and hint just read from the file.
    for (QAbstractButton* bt :
         {bt_definir_fonte, bt_definir_idioma, bt_definir_cor_de_fundo_das_paginas}) {
        bt->setAccessibleName(bt->text());
        bt->setAccessibleDescription(bt->toolTip());
    }
    // The name field is named by the label above it.
    ed_pertence_a1->setAccessibleName(label_mini_pertence_a->text());
}

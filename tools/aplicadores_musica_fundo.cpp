/*
 * Applies the interface language to the background music box: the captions and hints of its
 * buttons and checks, and the filter and title kept for the chooser that opens a music file.
 */
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/musica_fundo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void Tfr_musica_fundo::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    // The list has no caption of its own: the label above it names it.
    aplicar(lingua.lerArquivo("linguagem_caixa_de_musica.bbl"),
            {legenda(1, this), legenda(2, lb_fundo_musical), nome(2, cb_musica),
             legenda(3, bt_abrir_musica), dica(4, bt_abrir_musica), legenda(5, check_repetir),
             legenda(6, check_tocar_na_inicializacao), legenda(7, bt_play), dica(8, bt_play),
             legenda(9, bt_stop), dica(10, bt_stop), legenda(11, bt_fechar), dica(12, bt_fechar),
             slot(13, &filtroAbrirMusica_), slot(14, &tituloAbrirMusica_)});
}

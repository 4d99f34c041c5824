#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/musica_fundo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace aplicadores {

void aplicarCaixaDeMusica(const TLinguagemInterface& lingua, Tfr_musica_fundo& m) {
    using namespace aplicador;
    // The list has no caption of its own: the label above it names it.
    aplicar(lingua.lerArquivo("linguagem_caixa_de_musica.bbl"),
            {legenda(1, &m), legenda(2, m.lb_fundo_musical), nome(2, m.cb_musica),
             legenda(3, m.bt_abrir_musica), dica(4, m.bt_abrir_musica), legenda(5, m.check_repetir),
             legenda(6, m.check_tocar_na_inicializacao), legenda(7, m.bt_play), dica(8, m.bt_play),
             legenda(9, m.bt_stop), dica(10, m.bt_stop), legenda(11, m.bt_fechar),
             dica(12, m.bt_fechar), slot(13, &m.filtroAbrirMusica),
             slot(14, &m.tituloAbrirMusica)});
}

} // namespace aplicadores

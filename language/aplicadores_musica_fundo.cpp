/*
 * Loads the music box's language file and applies its lines to the background-music window. It
 * sets the captions and hints, plus the filter and title strings the window keeps for its
 * open-file dialog, and then sets accessible names directly.
 */
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "platform/texto_qt.h"
#include "tools/musica_fundo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace aplicadores {

void aplicarCaixaDeMusica(const TLinguagemInterface& lingua, Tfr_musica_fundo& m) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_caixa_de_musica.bbl");
    aplicar(linhas, {legenda(1, &m), legenda(2, m.lb_fundo_musical), legenda(3, m.bt_abrir_musica),
                     dica(4, m.bt_abrir_musica), legenda(5, m.check_repetir),
                     legenda(6, m.check_tocar_na_inicializacao), legenda(7, m.bt_play),
                     dica(8, m.bt_play), legenda(9, m.bt_stop), dica(10, m.bt_stop),
                     legenda(11, m.bt_fechar), dica(12, m.bt_fechar),
                     slot(13, &m.filtroAbrirMusica), slot(14, &m.tituloAbrirMusica)});
    const std::pair<int, QWidget*> nomes[] = {
        {2, m.cb_musica},     {3, m.bt_abrir_musica},
        {5, m.check_repetir}, {6, m.check_tocar_na_inicializacao},
        {7, m.bt_play},       {9, m.bt_stop},
        {11, m.bt_fechar},
    };
    for (const auto& [linha, controle] : nomes)
        controle->setAccessibleName(plataforma::paraQString(aplicador::linha(linhas, linha)));
}

} // namespace aplicadores

// The appliers of the notebook, its floating menu and the notes list.
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/anotacoes.h"
#include "tools/notas.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

// Reads the notebook's language file once and shares its lines with the floating menu, so both
// windows take their texts from the same file.
void Tfr_anotacoes::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_bloco_de_notas.bbl");
    aplicar(linhas, {legenda(1, this), nome(1, bloco_de_notas), legenda(2, Desfazer1),
                     legenda(3, Recortar1), legenda(4, Copiar1), legenda(5, colar1),
                     legenda(6, Excluir1), legenda(7, Selecionartudo1), legenda(8, Imprimir1)});
    sub_menu.aplicarLinguagem(linhas);
}

void Tfr_sub_menu_do_bloco_de_notas::aplicarLinguagem(const Funclib::ListaDeLinhas& linhas) {
    using namespace aplicador;
    aplicar(linhas,
            {legenda(9, this),           legenda(10, bt_limpar),      dica(11, bt_limpar),
             legenda(12, bt_imprimir),   dica(13, bt_imprimir),       legenda(14, bt_cor_de_fundo),
             dica(15, bt_cor_de_fundo),  legenda(16, bt_fonte),       dica(17, bt_fonte),
             legenda(18, bt_copiar),     dica(19, bt_copiar),         legenda(20, bt_colar),
             dica(21, bt_colar),         legenda(22, bt_data_e_hora), dica(23, bt_data_e_hora),
             legenda(24, bt_excluir),    dica(25, bt_excluir),        legenda(26, bt_gravar),
             dica(27, bt_gravar),        legenda(28, bt_cancelar),    dica(29, bt_cancelar),
             slot(30, &perguntaExcluir_)});
}

void Tfr_notas::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_notas.bbl"),
            {legenda(1, bt_edit), dica(2, bt_edit), legenda(3, bt_del), dica(4, bt_del),
             legenda(5, bt_gravar), dica(6, bt_gravar), dica(7, bt_fechar),
             legenda(8, bt_back_to_menu), nome(8, lista), dica(9, bt_back_to_menu),
             dica(10, bt_esq), dica(11, bt_dir), slot(12, &palavraDireita_),
             slot(13, &palavraEsquerda_), slot(14, &mensagemSemNotas_), slot(15, &perguntaExcluir_),
             legenda(16, this), nome(17, re_view)});
}

// The appliers of the notebook, its floating menu and the notes list.
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/anotacoes.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/notas.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace aplicadores {

void aplicarBlocoDeNotas(const TLinguagemInterface& lingua, Tfr_anotacoes& b) {
    using namespace aplicador;
    Tfr_sub_menu_do_bloco_de_notas& m = b.sub_menu;
    aplicar(lingua.lerArquivo("linguagem_bloco_de_notas.bbl"), {legenda(1, &b),
                                                                nome(1, b.bloco_de_notas),
                                                                legenda(2, b.Desfazer1),
                                                                legenda(3, b.Recortar1),
                                                                legenda(4, b.Copiar1),
                                                                legenda(5, b.colar1),
                                                                legenda(6, b.Excluir1),
                                                                legenda(7, b.Selecionartudo1),
                                                                legenda(8, b.Imprimir1),
                                                                legenda(9, &m),
                                                                legenda(10, m.bt_limpar),
                                                                dica(11, m.bt_limpar),
                                                                legenda(12, m.bt_imprimir),
                                                                dica(13, m.bt_imprimir),
                                                                legenda(14, m.bt_cor_de_fundo),
                                                                dica(15, m.bt_cor_de_fundo),
                                                                legenda(16, m.bt_fonte),
                                                                dica(17, m.bt_fonte),
                                                                legenda(18, m.bt_copiar),
                                                                dica(19, m.bt_copiar),
                                                                legenda(20, m.bt_colar),
                                                                dica(21, m.bt_colar),
                                                                legenda(22, m.bt_data_e_hora),
                                                                dica(23, m.bt_data_e_hora),
                                                                legenda(24, m.bt_excluir),
                                                                dica(25, m.bt_excluir),
                                                                legenda(26, m.bt_gravar),
                                                                dica(27, m.bt_gravar),
                                                                legenda(28, m.bt_cancelar),
                                                                dica(29, m.bt_cancelar),
                                                                slot(30, &m.perguntaExcluir)});
}

void aplicarNotas(const TLinguagemInterface& lingua, Tfr_notas& n) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_notas.bbl"),
            {legenda(1, n.bt_edit), dica(2, n.bt_edit), legenda(3, n.bt_del), dica(4, n.bt_del),
             legenda(5, n.bt_gravar), dica(6, n.bt_gravar), dica(7, n.bt_fechar),
             legenda(8, n.bt_back_to_menu), nome(8, n.lista), dica(9, n.bt_back_to_menu),
             dica(10, n.bt_esq), dica(11, n.bt_dir), slot(12, &n.palavraDireita),
             slot(13, &n.palavraEsquerda), slot(14, &n.mensagemSemNotas),
             slot(15, &n.perguntaExcluir), legenda(16, &n), nome(17, n.re_view)});
}

} // namespace aplicadores

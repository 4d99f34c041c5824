/*
 * Pushes one interface language through Qt and through every window of the program that currently
 * exists. It also holds the per-window appliers for the cover and the desktop. aplicarTudo works
 * in a fixed order: Qt's translations and locale come first, then the desktop, then each optional
 * window that exists, and the open book's translation labels come last. Each aplicarLinguagem
 * reads its own .bbl file from the language and passes aplicador::aplicar a list that binds
 * numbered entries of that file to a widget, through dica or legenda, or to a string field,
 * through slot.
 */
#include "configuracao_build.h"
#include "desktop/aplicadores_do_desktop.h"
#include "desktop/bloco_de_notas_do_livro.h"
#include "desktop/capa.h"
#include "desktop/desktop.h"
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/idioma.h"
#include "platform/data_e_hora.h"
#include "platform/texto_qt.h"
#include "platform/traducoes_do_qt.h"
#include "reading/caixa_versiculos.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"
#include "tools/anotacoes.h"
#include "tools/dica_do_dia.h"
#include "tools/dicas_rapidas.h"
#include "tools/historico_versiculos.h"
#include "tools/musica_fundo.h"
#include "tools/porta_versiculos.h"
#include "tools/sobre.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace aplicadores {

void aplicarTudo(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop) {
    // A language Qt has no translation for keeps Qt's windows in English.
    plataforma::carregarTraducoesDoQt(lingua.localidade());
    // The interface locale is set before any window applies its texts.
    plataforma::usarLocalidadeDaInterface(lingua.localidade());
    desktop.aplicarLinguagem(lingua);
    // These windows are only set on the desktop after it is built, or they are created lazily, so
    // each pointer is tested before use.
    if (desktop.musicaFundo())
        desktop.musicaFundo()->aplicarLinguagem(lingua);
    if (desktop.portaVersiculos()) {
        desktop.portaVersiculos()->aplicarLinguagem(lingua);
        // The online search address comes from the build configuration and is set again on every
        // pass.
        desktop.portaVersiculos()->definirEnderecoBuscaOnline(configuracao::servicoBusca);
    }
    if (desktop.capa())
        desktop.capa()->aplicarLinguagem(lingua);
    if (Tfr_aberta* aberta = desktop.aberta())
        aberta->aplicarLinguagem(lingua);
    if (desktop.caixa())
        desktop.caixa()->aplicarLinguagem(lingua);
    // The notebook only exists while a translation is loaded, because criarAberta builds it only
    // then.
    if (BlocoDeNotasDoLivro* bloco = desktop.blocoDeNotas())
        bloco->bloco().aplicarLinguagem(lingua);
    if (desktop.dicaDoDia())
        desktop.dicaDoDia()->aplicarLinguagem(lingua);
    if (desktop.historico())
        desktop.historico()->aplicarLinguagem(lingua);
    // This is looked up again rather than reusing the earlier `aberta`, so it runs only while a
    // book exists.
    if (desktop.aberta())
        desktop.aberta()->aplicarRotulosDaTraducao();
}

} // namespace aplicadores

// Entry 3 is stored in perguntaSair_, the question that keyReleaseEvent asks before quitting with
// Left or Backspace.
void Tfr_capa::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(
        lingua.lerArquivo("linguagem_capa_biblica.bbl"),
        {dica(1, bt_sobre), dica(2, bt_fechar), slot(3, &perguntaSair_), dica(4, bt_verDesktop)});
}

// Entry 17 fills dicaAlternativa rather than a widget. clickClick passes it to
// aplicador::trocarDica with the arrow each time the bar is folded or shown.
void Tfr_KORIMdesktop::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_desktop.bbl"),
            {dica(1, bt_dicas_rapidas),
             dica(2, bt_dica_do_dia),
             dica(3, bt_backup),
             dica(4, bt_cor_do_fundo),
             legenda(5, menu_cor_do_fundo__escolher_cor),
             legenda(6, menu_cor_do_fundo__cor_aleatoria),
             legenda(7, menu_cor_do_fundo__cor_pela_capa),
             dica(8, bt_fundo_musical),
             dica(9, bt_skin),
             dica(10, bt_bloco_de_notas),
             dica(11, bt_porta_versiculos),
             dica(12, bt_pag_aleatoria),
             dica(13, bt_indice_digital),
             dica(14, bt_minimizar),
             dica(15, bt_fechar),
             dica(16, click),
             slot(17, &dicaAlternativa),
             dica(18, bt_idioma),
             dica(19, bt_imagem_de_fundo),
             legenda(20, it_abrir_imagem_de_fundo),
             legenda(21, it_img_fundo_centralizado),
             legenda(22, it_img_fundoLadoalado1),
             legenda(23, it_img_fundo_Expandido1),
             legenda(24, it_img_fundo_Limpar1),
             dica(25, bt_esconderDesktop),
             dica(26, bt_trayIcon),
             legenda(27, MenuItem1),
             legenda(28, MenuItem3),
             dica(29, bt_maximizar_restaurar),
             dica(30, bt_historico_ultimas_acoes)});
}

// Only fills the image dialog's filter and title. aplicarTudo does not call this.
void Tfr_KORIMdesktop::aplicarDialogos(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_dialogs.bbl"),
            {slot(1, &AbrirFiguraDialog.filtro), slot(2, &AbrirFiguraDialog.titulo)});
}

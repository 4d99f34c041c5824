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
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/dica_do_dia.h"
#include "tools/dicas_rapidas.h"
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
namespace {} // namespace

void aplicarDesktop(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& d) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_desktop.bbl"),
            {dica(1, d.bt_dicas_rapidas),
             dica(2, d.bt_dica_do_dia),
             dica(3, d.bt_backup),
             dica(4, d.bt_cor_do_fundo),
             legenda(5, d.menu_cor_do_fundo__escolher_cor),
             legenda(6, d.menu_cor_do_fundo__cor_aleatoria),
             legenda(7, d.menu_cor_do_fundo__cor_pela_capa),
             dica(8, d.bt_fundo_musical),
             dica(9, d.bt_skin),
             dica(10, d.bt_bloco_de_notas),
             dica(11, d.bt_porta_versiculos),
             dica(12, d.bt_pag_aleatoria),
             dica(13, d.bt_indice_digital),
             dica(14, d.bt_minimizar),
             dica(15, d.bt_fechar),
             dica(16, d.click),
             slot(17, &d.dicaAlternativa),
             dica(18, d.bt_idioma),
             dica(19, d.bt_imagem_de_fundo),
             legenda(20, d.it_abrir_imagem_de_fundo),
             legenda(21, d.it_img_fundo_centralizado),
             legenda(22, d.it_img_fundoLadoalado1),
             legenda(23, d.it_img_fundo_Expandido1),
             legenda(24, d.it_img_fundo_Limpar1),
             dica(25, d.bt_esconderDesktop),
             dica(26, d.bt_trayIcon),
             legenda(27, d.MenuItem1),
             legenda(28, d.MenuItem3),
             dica(29, d.bt_maximizar_restaurar),
             dica(30, d.bt_historico_ultimas_acoes)});
}

void aplicarDialogos(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& d) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_dialogs.bbl"),
            {slot(1, &d.AbrirFiguraDialog.filtro), slot(2, &d.AbrirFiguraDialog.titulo)});
}

void aplicarCapa(const TLinguagemInterface& lingua, Tfr_capa& c) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_capa_biblica.bbl"),
            {dica(1, c.bt_sobre), dica(2, c.bt_fechar), slot(3, &c.perguntaSair),
             dica(4, c.bt_verDesktop)});
}

void aplicarTudo(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop) {
    // A language Qt has no translation for keeps Qt's windows in English.
    plataforma::carregarTraducoesDoQt(lingua.localidade());
    plataforma::usarLocalidadeDaInterface(lingua.localidade());
    aplicarDesktop(lingua, desktop);
    if (desktop.musicaFundo())
        aplicarCaixaDeMusica(lingua, *desktop.musicaFundo());
    if (desktop.portaVersiculos()) {
        aplicarPortaVersiculos(lingua, *desktop.portaVersiculos());
        desktop.portaVersiculos()->enderecoBuscaOnline = configuracao::servicoBusca;
    }
    if (desktop.capa())
        aplicarCapa(lingua, *desktop.capa());
    if (Tfr_aberta* aberta = desktop.aberta())
        aberta->aplicarLinguagem(lingua);
    if (desktop.caixa())
        desktop.caixa()->aplicarLinguagem(lingua);
    if (BlocoDeNotasDoLivro* bloco = desktop.blocoDeNotas())
        aplicarBlocoDeNotas(lingua, bloco->bloco());
    if (desktop.dicaDoDia())
        aplicarDicaDoDia(lingua, *desktop.dicaDoDia());
    if (desktop.historico())
        aplicarHistoricoVersiculos(lingua, *desktop.historico());
    if (desktop.aberta())
        desktop.aberta()->aplicarRotulosDaTraducao();
}

} // namespace aplicadores

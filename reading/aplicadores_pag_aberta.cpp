#include "configuracao_build.h"
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "platform/texto_qt.h"
#include "reading/aplicadores_do_livro.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

namespace aplicadores {
namespace {

QStringList comoItens(const Funclib::ListaDeLinhas& linhas) {
    QStringList itens;
    for (const auto& l : linhas)
        itens.append(plataforma::paraQString(l));
    return itens;
}

void preencherLivros(QComboBox* lista, const TLinguagemInterface& lingua, const char* filtro) {
    Funclib::ListaDeLinhas nomes;
    lingua.nomesDosLivros(nomes, filtro);
    lista->clear();
    lista->addItems(comoItens(nomes));
    lista->setCurrentIndex(0);
}

// Items 1, 3, 4, 6, 7 and 9 of a column menu; the others are separators.
void aplicarMenuDeColuna(const Funclib::ListaDeLinhas& linhas, QMenu* menu) {
    const auto acoes = menu->actions();
    constexpr int itens[] = {0, 2, 3, 5, 6, 8};
    for (int i = 0; i < 6; ++i)
        if (itens[i] < acoes.size())
            acoes[itens[i]]->setText(plataforma::paraQString(aplicador::linha(linhas, i + 1)));
}

} // namespace

void aplicarPagAberta(const TLinguagemInterface& lingua, Tfr_aberta& a) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_pag_aberta.bbl");
    QString titulo1, titulo2, creditos, versao, titular;
    aplicar(linhas, {dica(1, a.bt_ir_para_o_indice),
                     dica(2, a.bt_livro_a_esquerda),
                     dica(3, a.bot_seta_esquerda),
                     dica(4, a.bt_print_left),
                     dica(5, a.bt_lapis_esq),
                     dica(5, a.bt_clip_esq),
                     dica(5, a.bt_lapis_dir),
                     dica(5, a.bt_clip_dir),
                     dica(6, a.bt_livro_a_direita),
                     dica(7, a.bot_seta_direita),
                     dica(8, a.bt_print_right),
                     dica(9, a.bt_zoom_fonte_menos),
                     dica(10, a.bt_zoom_fonte_mais),
                     dica(11, a.bt_fechar),
                     slot(12, &a.texto_pertence_a),
                     slot(13, &titulo1),
                     slot(14, &titulo2),
                     legenda(15, a.label_pag2d_antigoenovotestamento),
                     slot(16, &creditos),
                     dica(17, a.label_pag2d_link_site),
                     legenda(18, a.memo_pag3e),
                     slot(19, &versao),
                     dica(20, a.bt_verDesktop),
                     legenda(21, a.lb_nao_esqueca_de_orar_antes_de_ler_a_biblia),
                     slot(22, &titular),
                     nome(22, a.ed_pertence_a),
                     nome(23, a.col1),
                     nome(24, a.col2)});
    a.label_pag2d_abibliasagrada->setText(titulo1 + QLatin1Char('\n') + titulo2);
    a.label_pag2d_programadapor->setText(creditos + QLatin1Char(' ') +
                                         plataforma::paraQString(configuracao::creditosAutor));
    a.label_pag2d_link_site->setText(plataforma::paraQString(configuracao::siteEditora));
    a.label_pag2d_versao->setText(versao + QLatin1Char('\n') +
                                  plataforma::paraQString(configuracao::versao));
    a.label_titulo_pertence_a->setText(titular + QStringLiteral("  "));
    a.label_pag2d_data->setText(plataforma::paraQString(lingua.mesAtual()) +
                                QStringLiteral("/2010"));
    a.nomeAntigoTestamento = plataforma::paraQString(lingua.nomeAntigoTestamento());
    a.nomeNovoTestamento = plataforma::paraQString(lingua.nomeNovoTestamento());
}

void aplicarIndiceDigital(const TLinguagemInterface& lingua, Tfr_aberta& a) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_indice_digital.bbl");
    a.cb_opcoes->clear();
    aplicar(linhas,
            {legenda(1, a.label_titulo_do_indice), legenda(2, a.label_at), legenda(3, a.label_nt),
             dica(4, a.cb_livro_at), dica(5, a.cb_livro_nt), slot(6, &a.palavraCapitulos),
             slot(7, &a.palavraVersiculo1), slot(8, &a.palavraVersiculo2), dica(9, a.bt_ok_do_at),
             dica(9, a.bt_ok_do_nt), legenda(10, a.label_opcoes), nome(10, a.cb_opcoes),
             itens(11, 4, a.cb_opcoes)});
    a.cb_opcoes->setCurrentIndex(-1);
    // The rows' lists and go buttons are told apart by their testament.
    const PalavrasDoTrecho palavras = palavrasDoIndice(linhas);
    for (const auto& [rotulo, capitulo, versiculo, ok] :
         {std::tuple{a.label_at, a.cb_cap_at, a.cb_vers_at, a.bt_ok_do_at},
          std::tuple{a.label_nt, a.cb_cap_nt, a.cb_vers_nt, a.bt_ok_do_nt}}) {
        nomearCapituloEVersiculo(palavras, rotulo->text(), capitulo, versiculo);
        definirNome(ok, ok->toolTip() + QStringLiteral(" - ") + rotulo->text());
    }
    definirNome(a.memo_pag3e, a.label_titulo_do_indice->text());
    preencherLivros(a.cb_livro_at, lingua, "AT");
    preencherLivros(a.cb_livro_nt, lingua, "NT");
}

void aplicarPopUpCols(const TLinguagemInterface& lingua, Tfr_aberta& a) {
    const auto linhas = lingua.lerArquivo("linguagem_pop_up_cols.bbl");
    aplicarMenuDeColuna(linhas, a.popup_col1);
    aplicarMenuDeColuna(linhas, a.popup_col2);
}

void preencherIrPara(const TLinguagemInterface& lingua, Tfr_aberta& a) {
    Funclib::ListaDeLinhas nomes;
    lingua.nomesDosLivros(nomes, "TUDO");
    a.cb_ir_para->clear();
    a.cb_ir_para->addItems(comoItens(nomes));
    a.cb_ir_para->insertItem(0, QStringLiteral("---------------------------"));
}

void aplicarRotulosDaTraducao(Tfr_aberta& a) {
    const auto& info = a.biblia().info;
    a.label_pag2d_traducao1->setText(plataforma::paraQString(info[0]));
    a.label_pag2d_traducao2->setText(plataforma::paraQString(info[1]));
    a.label_pag2d_traducao3->setText(plataforma::paraQString(info[2]));
}

void aplicarPaineisDoLivro(const TLinguagemInterface& lingua, Tfr_aberta& aberta) {
    aplicarPagAberta(lingua, aberta);
    preencherIrPara(lingua, aberta);
    aplicarPopUpCols(lingua, aberta);
    aplicarKitMarcaTextos(lingua, aberta);
    aplicarFerramentaMarcador(lingua, aberta);
    aplicarIndiceDigital(lingua, aberta);
    aplicarFerramentaBusca(lingua, *aberta.gb_busca);
    aplicarFerramentaBiblia2html(lingua, *aberta.gb_exportar2html);
    aplicarOpcaoPreferencias(lingua, aberta);
    aplicarFerramentaImpressao(lingua, *aberta.gb_impressao);
}

void aplicarAberta(const TLinguagemInterface& lingua, Tfr_aberta& aberta) {
    aplicarPaineisDoLivro(lingua, aberta);
    aplicarRotulosDaTraducao(aberta);
}

} // namespace aplicadores

// The open book's appliers: its pages, its index, its column menus and go-to list, then
// those of its panels and kits.
#include "configuracao_build.h"
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "platform/texto_qt.h"
#include "reading/kit_marca_textos.h"
#include "reading/marcadores.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"
#include "reading/painel_preferencias.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

namespace {

// Converts each line to a QString, keeping the order; an empty list gives an empty list.
QStringList comoItens(const Funclib::ListaDeLinhas& linhas) {
    QStringList itens;
    for (const auto& l : linhas)
        itens.append(plataforma::paraQString(l));
    return itens;
}

// Refills a book list with the names nomesDosLivros gives for the filter and selects the first.
// The old entries are cleared first, so applying a language again does not add the names twice.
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

void Tfr_aberta::aplicarPagAberta(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_pag_aberta.bbl");
    QString titulo1, titulo2, creditos, versao, titular;
    aplicar(linhas, {dica(1, bt_ir_para_o_indice),
                     dica(2, bt_livro_a_esquerda),
                     dica(3, bot_seta_esquerda),
                     dica(4, bt_print_left),
                     dica(5, bt_lapis_esq),
                     dica(5, bt_clip_esq),
                     dica(5, bt_lapis_dir),
                     dica(5, bt_clip_dir),
                     dica(6, bt_livro_a_direita),
                     dica(7, bot_seta_direita),
                     dica(8, bt_print_right),
                     dica(9, bt_zoom_fonte_menos),
                     dica(10, bt_zoom_fonte_mais),
                     dica(11, bt_fechar),
                     slot(12, &texto_pertence_a),
                     slot(13, &titulo1),
                     slot(14, &titulo2),
                     legenda(15, label_pag2d_antigoenovotestamento),
                     slot(16, &creditos),
                     dica(17, label_pag2d_link_site),
                     legenda(18, memo_pag3e),
                     slot(19, &versao),
                     dica(20, bt_verDesktop),
                     legenda(21, lb_nao_esqueca_de_orar_antes_de_ler_a_biblia),
                     slot(22, &titular),
                     nome(22, ed_pertence_a),
                     nome(23, col1),
                     nome(24, col2)});
    label_pag2d_abibliasagrada->setText(titulo1 + QLatin1Char('\n') + titulo2);
    label_pag2d_programadapor->setText(creditos + QLatin1Char(' ') +
                                       plataforma::paraQString(configuracao::creditosAutor));
    label_pag2d_link_site->setText(plataforma::paraQString(configuracao::siteEditora));
    label_pag2d_versao->setText(versao + QLatin1Char('\n') +
                                plataforma::paraQString(configuracao::versao));
    label_titulo_pertence_a->setText(titular + QStringLiteral("  "));
    label_pag2d_data->setText(plataforma::paraQString(lingua.mesAtual()) + QStringLiteral("/2010"));
    nomeAntigoTestamento = plataforma::paraQString(lingua.nomeAntigoTestamento());
    nomeNovoTestamento = plataforma::paraQString(lingua.nomeNovoTestamento());
}

void Tfr_aberta::aplicarIndiceDigital(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_indice_digital.bbl");
    cb_opcoes->clear();
    aplicar(linhas, {legenda(1, label_titulo_do_indice), legenda(2, label_at), legenda(3, label_nt),
                     dica(4, cb_livro_at), dica(5, cb_livro_nt), slot(6, &palavraCapitulos),
                     slot(7, &palavraVersiculo1), slot(8, &palavraVersiculo2), dica(9, bt_ok_do_at),
                     dica(9, bt_ok_do_nt), legenda(10, label_opcoes), nome(10, cb_opcoes),
                     itens(11, 4, cb_opcoes)});
    cb_opcoes->setCurrentIndex(-1);
    // The rows' lists and go buttons are told apart by their testament.
    const aplicadores::PalavrasDoTrecho palavras = aplicadores::palavrasDoIndice(linhas);
    // Runs after aplicar, because it reads the labels and hints just set. Each testament's chapter
    // and verse lists are named from its label. Its go button is named by hint, dash and label, so
    // a hint of Ir with the label Novo Testamento gives Ir - Novo Testamento.
    for (const auto& [rotulo, capitulo, versiculo, ok] :
         {std::tuple{label_at, cb_cap_at, cb_vers_at, bt_ok_do_at},
          std::tuple{label_nt, cb_cap_nt, cb_vers_nt, bt_ok_do_nt}}) {
        aplicadores::nomearCapituloEVersiculo(palavras, rotulo->text(), capitulo, versiculo);
        definirNome(ok, ok->toolTip() + QStringLiteral(" - ") + rotulo->text());
    }
    definirNome(memo_pag3e, label_titulo_do_indice->text());
    preencherLivros(cb_livro_at, lingua, "AT");
    preencherLivros(cb_livro_nt, lingua, "NT");
}

// Both column menus take their texts from the same file, item for item.
void Tfr_aberta::aplicarPopUpCols(const TLinguagemInterface& lingua) {
    const auto linhas = lingua.lerArquivo("linguagem_pop_up_cols.bbl");
    aplicarMenuDeColuna(linhas, popup_col1);
    aplicarMenuDeColuna(linhas, popup_col2);
}

void Tfr_aberta::preencherIrPara(const TLinguagemInterface& lingua) {
    Funclib::ListaDeLinhas nomes;
    lingua.nomesDosLivros(nomes, "TUDO");
    cb_ir_para->clear();
    cb_ir_para->addItems(comoItens(nomes));
    // The dashed entry goes in at index 0, so the first book name sits at index 1.
    cb_ir_para->insertItem(0, QStringLiteral("---------------------------"));
}

// Expects info to hold at least three entries; each of the first three is shown in its own label.
void Tfr_aberta::aplicarRotulosDaTraducao() {
    const auto& info = biblia_->info;
    label_pag2d_traducao1->setText(plataforma::paraQString(info[0]));
    label_pag2d_traducao2->setText(plataforma::paraQString(info[1]));
    label_pag2d_traducao3->setText(plataforma::paraQString(info[2]));
}

// Each applier reads its own language file. The book's page texts come first, and the kits, the
// index and the panels follow.
void Tfr_aberta::aplicarLinguagem(const TLinguagemInterface& lingua) {
    aplicarPagAberta(lingua);
    preencherIrPara(lingua);
    aplicarPopUpCols(lingua);
    kit_marca_textos->aplicarLinguagem(lingua);
    ferramenta_marcador->aplicarLinguagem(lingua);
    aplicarIndiceDigital(lingua);
    gb_busca->aplicarLinguagem(lingua);
    gb_exportar2html->aplicarLinguagem(lingua);
    gb_preferencias->aplicarLinguagem(lingua);
    gb_impressao->aplicarLinguagem(lingua);
}

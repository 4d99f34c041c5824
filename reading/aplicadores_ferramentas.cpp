// The appliers of the open book's search, export and print panels and of the verse box.
#include "configuracao_build.h"
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "platform/texto_qt.h"
#include "reading/aplicadores_do_livro.h"
#include "reading/caixa_versiculos.h"
#include "reading/listas_de_trecho.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace aplicadores {
namespace {

void preencherTodosOsLivros(const TLinguagemInterface& lingua,
                            std::initializer_list<QComboBox*> listas) {
    Funclib::ListaDeLinhas nomes;
    lingua.nomesDosLivros(nomes, "TUDO");
    QStringList itens;
    for (const auto& nome : nomes)
        itens.append(plataforma::paraQString(nome));
    for (QComboBox* lista : listas) {
        lista->clear();
        lista->addItems(itens);
        lista->setCurrentIndex(0);
    }
}

} // namespace

void aplicarFerramentaBusca(const TLinguagemInterface& lingua, PainelBusca& b) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_ferramenta_busca.bbl");
    QAbstractButton* item0 = b.itens_busca_flex->button(0);
    QAbstractButton* item1 = b.itens_busca_flex->button(1);
    aplicar(linhas, {legenda(1, &b),
                     legenda(2, b.label_op_busca_procurar),
                     nome(2, b.ed_busca),
                     dica(3, b.bt_procurar),
                     nome(3, b.bt_procurar),
                     legenda(4, b.cb_exata),
                     nome(4, b.cb_exata),
                     dica(5, b.cb_exata),
                     legenda(6, b.cb_busca_flex),
                     nome(6, b.cb_busca_flex),
                     dica(7, b.cb_busca_flex),
                     dica(8, b.rd_busca_flex),
                     nome(8, b.rd_busca_flex),
                     legenda(9, item0),
                     nome(9, item0),
                     legenda(10, item1),
                     nome(10, item1),
                     legenda(11, b.cb_imediata),
                     nome(11, b.cb_imediata),
                     dica(12, b.cb_imediata),
                     legenda(13, b.cb_palavra_inteira),
                     nome(13, b.cb_palavra_inteira),
                     dica(14, b.cb_palavra_inteira),
                     legenda(15, b.cb_diferenciar_maiusculas_de_minusculas),
                     nome(15, b.cb_diferenciar_maiusculas_de_minusculas),
                     dica(16, b.cb_diferenciar_maiusculas_de_minusculas),
                     legenda(17, b.radio_busca_biblia_toda),
                     nome(17, b.radio_busca_biblia_toda),
                     legenda(18, b.radio_busca_at),
                     nome(18, b.radio_busca_at),
                     legenda(19, b.radio_busca_nt),
                     nome(19, b.radio_busca_nt),
                     dica(20, b.bt_imprimir_lista_de_ocorrencias),
                     nome(20, b.bt_imprimir_lista_de_ocorrencias),
                     slot(21, &b.textoVazio),
                     slot(22, &b.textoBuscando),
                     slot(23, &b.palavraOcorrencias),
                     slot(24, &b.textoNenhum),
                     nome(31, b.lista_de_referencias_encontradas),
                     dica(26, b.bt_expandir_lista_de_referencias_encontradas),
                     nome(26, b.bt_expandir_lista_de_referencias_encontradas),
                     slot(27, &b.dicaAlternativa),
                     slot(28, &b.aberturaDaDica),
                     legenda(29, b.radio_busca_int),
                     nome(29, b.radio_busca_int),
                     nome(29, b.cb_busca_intervalo_de),
                     legenda(30, b.lb_busca_ate),
                     nome(30, b.cb_busca_intervalo_ate)});
    item0->setChecked(true);
    preencherTodosOsLivros(lingua, {b.cb_busca_intervalo_de, b.cb_busca_intervalo_ate});
    b.atualizarDicaDoProcurar();
}

void aplicarFerramentaBiblia2html(const TLinguagemInterface& lingua, PainelExportacao& e) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_ferramenta_biblia2html.bbl");
    aplicar(linhas,
            {legenda(1, &e), legenda(2, e.lb_exp_html), dica(3, e.cb_livro_a_exportar_para_html),
             nome(3, e.cb_livro_a_exportar_para_html), legenda(4, e.radio_livro_inteiro_blb2html),
             nome(4, e.radio_livro_inteiro_blb2html), legenda(5, e.radio_trecho_blb2html),
             nome(5, e.radio_trecho_blb2html), legenda(6, e.lb_exp_html_de),
             legenda(7, e.lb_exp_html_ate), legenda(8, e.lb_exp_html_fonte), nome(8, e.FontName),
             nome(8, e.cb_font_size), legenda(9, e.lb_exp_html_cor_fundo), nome(9, e.ed_cor_fundo),
             legenda(10, e.bt_exportar_para_html), nome(10, e.bt_exportar_para_html),
             dica(11, e.bt_exportar_para_html)});
    const auto linha = [&linhas](int n) {
        return plataforma::paraQString(aplicador::linha(linhas, n));
    };
    const PalavrasDoTrecho palavras = palavrasDoTrecho(lingua);
    const QString trecho = linha(5) + QStringLiteral(", ");
    nomearCapituloEVersiculo(palavras, trecho + linha(6), e.cb_cap_de_blb2html,
                             e.cb_vers_de_blb2html);
    nomearCapituloEVersiculo(palavras, trecho + linha(7), e.cb_cap_ate_blb2html,
                             e.cb_vers_ate_blb2html);
    preencherTodosOsLivros(lingua, {e.cb_livro_a_exportar_para_html});
    e.listas->livroAlterado();
}

void aplicarFerramentaImpressao(const TLinguagemInterface& lingua, PainelImpressao& i) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_ferramenta_impressao.bbl");
    aplicar(linhas, {legenda(1, &i),
                     legenda(2, i.lb_imprimir),
                     dica(3, i.cb_livro_a_imprimir),
                     nome(3, i.cb_livro_a_imprimir),
                     legenda(4, i.radio_livro_inteiro),
                     nome(4, i.radio_livro_inteiro),
                     legenda(5, i.radio_imprimir_capitulo_inteiro),
                     nome(5, i.radio_imprimir_capitulo_inteiro),
                     nome(5, i.cb_imprimir_capitulo_inteiro),
                     legenda(6, i.radio_imprimir_trecho_de_um_capitulo),
                     nome(6, i.radio_imprimir_trecho_de_um_capitulo),
                     legenda(7, i.radio_trecho),
                     nome(7, i.radio_trecho),
                     legenda(8, i.lb_imprimir_cap),
                     legenda(9, i.lb_imprimir_cap_de),
                     legenda(9, i.lb_imprimir_de),
                     legenda(10, i.lb_imprimir_cap_ate),
                     legenda(10, i.lb_imprimir_ate),
                     legenda(11, i.bt_imprimir_especial),
                     nome(11, i.bt_imprimir_especial),
                     dica(12, i.bt_imprimir_especial)});
    // The lists of the two passage rows are told apart by their row and their side.
    const auto linha = [&linhas](int n) {
        return plataforma::paraQString(aplicador::linha(linhas, n));
    };
    const PalavrasDoTrecho palavras = palavrasDoTrecho(lingua);
    const QString deUmCapitulo = linha(6) + QStringLiteral(", ");
    const QString entreCapitulos = linha(7) + QStringLiteral(", ");
    nomearCapituloEVersiculo(palavras, linha(6), i.cb_capitulo_imprimir_trecho_de_um_capitulo,
                             nullptr);
    nomearCapituloEVersiculo(palavras, deUmCapitulo + linha(9), nullptr,
                             i.cb_vers_de_imprimir_trecho_de_um_capitulo);
    nomearCapituloEVersiculo(palavras, deUmCapitulo + linha(10), nullptr,
                             i.cb_vers_ate_imprimir_trecho_de_um_capitulo);
    nomearCapituloEVersiculo(palavras, entreCapitulos + linha(9), i.cb_cap_de, i.cb_vers_de);
    nomearCapituloEVersiculo(palavras, entreCapitulos + linha(10), i.cb_cap_ate, i.cb_vers_ate);
    preencherTodosOsLivros(lingua, {i.cb_livro_a_imprimir});
    i.cb_livro_a_imprimirChange();
}

void aplicarCaixa1(const TLinguagemInterface& lingua, Tcaixa_1& c) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_caixa1.bbl");
    aplicar(linhas, {dica(1, c.bt_vers_anterior),
                     nome(1, c.bt_vers_anterior),
                     dica(2, c.bt_prox_versiculo),
                     nome(2, c.bt_prox_versiculo),
                     legenda(3, c.bt_ver_capitulo),
                     nome(3, c.bt_ver_capitulo),
                     dica(4, c.bt_ver_capitulo),
                     legenda(5, c.bt_Abrir_na_pagina),
                     nome(5, c.bt_Abrir_na_pagina),
                     dica(6, c.bt_Abrir_na_pagina),
                     legenda(7, c.bt_copiar),
                     nome(7, c.bt_copiar),
                     dica(8, c.bt_copiar),
                     legenda(9, c.bt_print),
                     nome(9, c.bt_print),
                     dica(10, c.bt_print),
                     legenda(11, c.bt_fundo),
                     nome(11, c.bt_fundo),
                     dica(12, c.bt_fundo),
                     legenda(13, c.bt_fonte),
                     nome(13, c.bt_fonte),
                     dica(14, c.bt_fonte),
                     legenda(15, c.bt_fechar),
                     nome(15, c.bt_fechar),
                     dica(16, c.bt_fechar),
                     dica(17, c.bt_alinhar_menu),
                     nome(17, c.bt_alinhar_menu),
                     slot(18, &c.dicaAlternativa),
                     legenda(19, c.bt_copiar_porta_versiculo),
                     nome(19, c.bt_copiar_porta_versiculo),
                     dica(20, c.bt_copiar_porta_versiculo)});
    c.legendaDoPrograma = QStringLiteral("KORIM v ") +
                          plataforma::paraQString(configuracao::versao) +
                          QStringLiteral(" Freeware");
    c.setWindowTitle(c.legendaDoPrograma);
    c.re_versiculo->setAccessibleName(c.legendaDoPrograma);
}

} // namespace aplicadores

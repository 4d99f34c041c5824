// The appliers of the open book's search, export and print panels and of the verse box.
#include "configuracao_build.h"
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "platform/texto_qt.h"
#include "reading/caixa_versiculos.h"
#include "reading/listas_de_trecho.h"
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

namespace {

// Asks the language for the book names with the "TUDO" key, converts them once and fills each list
// with them. Every list is cleared first and left on its first entry, so an earlier choice of book
// is dropped.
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

// Reads the panel's language file and binds numbered lines of it to captions, tooltips, accessible
// names or text members. The numbers are line positions, not list order: 31 sits between 24 and
// 26, no entry reads 25, and one line can feed several targets, as 29 names both the range radio
// and the "from" list.
void PainelBusca::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_ferramenta_busca.bbl");
    // The two option buttons of the flexible-search group are fetched first so the list below can
    // name them as targets.
    QAbstractButton* item0 = itens_busca_flex->button(0);
    QAbstractButton* item1 = itens_busca_flex->button(1);
    aplicar(linhas, {legenda(1, this),
                     legenda(2, label_op_busca_procurar),
                     nome(2, ed_busca),
                     dica(3, bt_procurar),
                     nome(3, bt_procurar),
                     legenda(4, cb_exata),
                     nome(4, cb_exata),
                     dica(5, cb_exata),
                     legenda(6, cb_busca_flex),
                     nome(6, cb_busca_flex),
                     dica(7, cb_busca_flex),
                     dica(8, rd_busca_flex),
                     nome(8, rd_busca_flex),
                     legenda(9, item0),
                     nome(9, item0),
                     legenda(10, item1),
                     nome(10, item1),
                     legenda(11, cb_imediata),
                     nome(11, cb_imediata),
                     dica(12, cb_imediata),
                     legenda(13, cb_palavra_inteira),
                     nome(13, cb_palavra_inteira),
                     dica(14, cb_palavra_inteira),
                     legenda(15, cb_diferenciar_maiusculas_de_minusculas),
                     nome(15, cb_diferenciar_maiusculas_de_minusculas),
                     dica(16, cb_diferenciar_maiusculas_de_minusculas),
                     legenda(17, radio_busca_biblia_toda),
                     nome(17, radio_busca_biblia_toda),
                     legenda(18, radio_busca_at),
                     nome(18, radio_busca_at),
                     legenda(19, radio_busca_nt),
                     nome(19, radio_busca_nt),
                     dica(20, bt_imprimir_lista_de_ocorrencias),
                     nome(20, bt_imprimir_lista_de_ocorrencias),
                     slot(21, &textoVazio),
                     slot(22, &textoBuscando),
                     slot(23, &palavraOcorrencias),
                     slot(24, &textoNenhum),
                     nome(31, lista_de_referencias_encontradas),
                     dica(26, bt_expandir_lista_de_referencias_encontradas),
                     nome(26, bt_expandir_lista_de_referencias_encontradas),
                     slot(27, &dicaAlternativa),
                     slot(28, &aberturaDaDica),
                     legenda(29, radio_busca_int),
                     nome(29, radio_busca_int),
                     nome(29, cb_busca_intervalo_de),
                     legenda(30, lb_busca_ate),
                     nome(30, cb_busca_intervalo_ate)});
    // After the texts change, the first flexible-search option is chosen again.
    item0->setChecked(true);
    // Both range lists get every book and restart at the first.
    preencherTodosOsLivros(lingua, {cb_busca_intervalo_de, cb_busca_intervalo_ate});
    // Runs last, once the texts and captions of this pass are in place.
    atualizarDicaDoProcurar();
}

void PainelExportacao::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_ferramenta_biblia2html.bbl");
    aplicar(linhas,
            {legenda(1, this), legenda(2, lb_exp_html), dica(3, cb_livro_a_exportar_para_html),
             nome(3, cb_livro_a_exportar_para_html), legenda(4, radio_livro_inteiro_blb2html),
             nome(4, radio_livro_inteiro_blb2html), legenda(5, radio_trecho_blb2html),
             nome(5, radio_trecho_blb2html), legenda(6, lb_exp_html_de),
             legenda(7, lb_exp_html_ate), legenda(8, lb_exp_html_fonte), nome(8, FontName),
             nome(8, cb_font_size), legenda(9, lb_exp_html_cor_fundo), nome(9, ed_cor_fundo),
             legenda(10, bt_exportar_para_html), nome(10, bt_exportar_para_html),
             dica(11, bt_exportar_para_html)});
    // Gives line n of the file as a QString.
    const auto linha = [&linhas](int n) {
        return plataforma::paraQString(aplicador::linha(linhas, n));
    };
    const aplicadores::PalavrasDoTrecho palavras = aplicadores::palavrasDoTrecho(lingua);
    const QString trecho = linha(5) + QStringLiteral(", ");
    aplicadores::nomearCapituloEVersiculo(palavras, trecho + linha(6), cb_cap_de_blb2html,
                                          cb_vers_de_blb2html);
    aplicadores::nomearCapituloEVersiculo(palavras, trecho + linha(7), cb_cap_ate_blb2html,
                                          cb_vers_ate_blb2html);
    // Refilling resets the book to the first. livroAlterado is then called directly so the passage
    // lists are updated for that book.
    preencherTodosOsLivros(lingua, {cb_livro_a_exportar_para_html});
    listas->livroAlterado();
}

void PainelImpressao::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_ferramenta_impressao.bbl");
    aplicar(linhas, {legenda(1, this),
                     legenda(2, lb_imprimir),
                     dica(3, cb_livro_a_imprimir),
                     nome(3, cb_livro_a_imprimir),
                     legenda(4, radio_livro_inteiro),
                     nome(4, radio_livro_inteiro),
                     legenda(5, radio_imprimir_capitulo_inteiro),
                     nome(5, radio_imprimir_capitulo_inteiro),
                     nome(5, cb_imprimir_capitulo_inteiro),
                     legenda(6, radio_imprimir_trecho_de_um_capitulo),
                     nome(6, radio_imprimir_trecho_de_um_capitulo),
                     legenda(7, radio_trecho),
                     nome(7, radio_trecho),
                     legenda(8, lb_imprimir_cap),
                     legenda(9, lb_imprimir_cap_de),
                     legenda(9, lb_imprimir_de),
                     legenda(10, lb_imprimir_cap_ate),
                     legenda(10, lb_imprimir_ate),
                     legenda(11, bt_imprimir_especial),
                     nome(11, bt_imprimir_especial),
                     dica(12, bt_imprimir_especial)});
    // The lists of the two passage rows are told apart by their row and their side.
    const auto linha = [&linhas](int n) {
        // Gives line n of the file as a QString.
        return plataforma::paraQString(aplicador::linha(linhas, n));
    };
    const aplicadores::PalavrasDoTrecho palavras = aplicadores::palavrasDoTrecho(lingua);
    const QString deUmCapitulo = linha(6) + QStringLiteral(", ");
    const QString entreCapitulos = linha(7) + QStringLiteral(", ");
    aplicadores::nomearCapituloEVersiculo(palavras, linha(6),
                                          cb_capitulo_imprimir_trecho_de_um_capitulo, nullptr);
    aplicadores::nomearCapituloEVersiculo(palavras, deUmCapitulo + linha(9), nullptr,
                                          cb_vers_de_imprimir_trecho_de_um_capitulo);
    aplicadores::nomearCapituloEVersiculo(palavras, deUmCapitulo + linha(10), nullptr,
                                          cb_vers_ate_imprimir_trecho_de_um_capitulo);
    aplicadores::nomearCapituloEVersiculo(palavras, entreCapitulos + linha(9), cb_cap_de,
                                          cb_vers_de);
    aplicadores::nomearCapituloEVersiculo(palavras, entreCapitulos + linha(10), cb_cap_ate,
                                          cb_vers_ate);
    preencherTodosOsLivros(lingua, {cb_livro_a_imprimir});
    // The book-change handler is called directly after the refill reset the book, so the lists
    // that depend on it match.
    cb_livro_a_imprimirChange();
}

void Tcaixa_1::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_caixa1.bbl");
    aplicar(linhas, {dica(1, bt_vers_anterior),
                     nome(1, bt_vers_anterior),
                     dica(2, bt_prox_versiculo),
                     nome(2, bt_prox_versiculo),
                     legenda(3, bt_ver_capitulo),
                     nome(3, bt_ver_capitulo),
                     dica(4, bt_ver_capitulo),
                     legenda(5, bt_Abrir_na_pagina),
                     nome(5, bt_Abrir_na_pagina),
                     dica(6, bt_Abrir_na_pagina),
                     legenda(7, bt_copiar),
                     nome(7, bt_copiar),
                     dica(8, bt_copiar),
                     legenda(9, bt_print),
                     nome(9, bt_print),
                     dica(10, bt_print),
                     legenda(11, bt_fundo),
                     nome(11, bt_fundo),
                     dica(12, bt_fundo),
                     legenda(13, bt_fonte),
                     nome(13, bt_fonte),
                     dica(14, bt_fonte),
                     legenda(15, bt_fechar),
                     nome(15, bt_fechar),
                     dica(16, bt_fechar),
                     dica(17, bt_alinhar_menu),
                     nome(17, bt_alinhar_menu),
                     slot(18, &dicaAlternativa),
                     legenda(19, bt_copiar_porta_versiculo),
                     nome(19, bt_copiar_porta_versiculo),
                     dica(20, bt_copiar_porta_versiculo)});
    // The caption comes from the build's version, not from the language file, so it reads the same
    // in every language; the verse text takes it as its accessible name.
    legendaDoPrograma = QStringLiteral("KORIM v ") + plataforma::paraQString(configuracao::versao) +
                        QStringLiteral(" Freeware");
    setWindowTitle(legendaDoPrograma);
    re_versiculo->setAccessibleName(legendaDoPrograma);
}

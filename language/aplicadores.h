#pragma once

#include <QString>

class QWidget;

class PainelBusca;
class PainelExportacao;
class PainelImpressao;
class TDicaDoDia;
class Tcaixa_1;
class TLinguagemInterface;
class Tfr_KORIMdesktop;
class Tfr_aberta;
class Tfr_anotacoes;
class Tfr_backup;
class Tfr_capa;
class Tfr_dicas_rapidas;
class Tfr_historico_versiculos;
class Tfr_idioma;
class Tfr_musica_fundo;
class Tfr_notas;
class Tfr_porta_versiculos;
class Tfr_sobre;

// The appliers of the interface-language files, one per file, each a list of
// assignments of lines to the controls and text slots of its form.
namespace aplicadores {

void aplicarPagAberta(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
// The index page's words for a chapter list and a verse list, which name the passage
// lists of every panel; read once by each applier that names some.
struct PalavrasDoTrecho {
    QString capitulo;
    QString versiculo;
};
PalavrasDoTrecho palavrasDoTrecho(const TLinguagemInterface& lingua);
// Names a row's chapter and verse lists apart ("<row> - Capítulo", "<row> - Versículo");
// a null list is skipped, and a missing word leaves the row's line alone.
void nomearCapituloEVersiculo(const PalavrasDoTrecho& palavras, const QString& linha,
                              QWidget* capitulo, QWidget* versiculo);
void aplicarIndiceDigital(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
void aplicarPopUpCols(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
// The open book's go-to list: a line of hyphens, then every book.
void preencherIrPara(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
// The three description lines of the loaded translation on the title page.
void aplicarRotulosDaTraducao(Tfr_aberta& aberta);

// The search panel; its two book lists receive every book.
void aplicarFerramentaBusca(const TLinguagemInterface& lingua, PainelBusca& busca);
// The export and print panels; their book lists receive every book.
void aplicarFerramentaBiblia2html(const TLinguagemInterface& lingua, PainelExportacao& exportacao);
void aplicarFerramentaImpressao(const TLinguagemInterface& lingua, PainelImpressao& impressao);
// The verse box, and its caption "KORIM v 6.7 Freeware".
void aplicarCaixa1(const TLinguagemInterface& lingua, Tcaixa_1& caixa);
// The open book's pen kit, bookmarks and preferences panel.
void aplicarKitMarcaTextos(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
void aplicarFerramentaMarcador(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
void aplicarOpcaoPreferencias(const TLinguagemInterface& lingua, Tfr_aberta& aberta);

// The appliers of the open book and its panels, in the order of the desktop's full pass.
void aplicarPaineisDoLivro(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
// Every applier of the open book, its translation labels last.
void aplicarAberta(const TLinguagemInterface& lingua, Tfr_aberta& aberta);

void aplicarDesktop(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop);
// The cover picture chooser's filter and title.
void aplicarDialogos(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop);
void aplicarCapa(const TLinguagemInterface& lingua, Tfr_capa& capa);
// The tip list is emptied before it is filled.
void aplicarDicaDoDia(const TLinguagemInterface& lingua, TDicaDoDia& dica);
void aplicarDicasRapidas(const TLinguagemInterface& lingua, Tfr_dicas_rapidas& dicas);
void aplicarSobre(const TLinguagemInterface& lingua, Tfr_sobre& sobre);
void aplicarIdioma(const TLinguagemInterface& lingua, Tfr_idioma& idioma);
void aplicarBackup(const TLinguagemInterface& lingua, Tfr_backup& backup);
void aplicarCaixaDeMusica(const TLinguagemInterface& lingua, Tfr_musica_fundo& musica);
// The book list keeps its selection; the interval list keeps the chosen interval.
void aplicarPortaVersiculos(const TLinguagemInterface& lingua, Tfr_porta_versiculos& porta);
// The window caption, the grid's column titles and the tool names; the grid is rebuilt.
void aplicarHistoricoVersiculos(const TLinguagemInterface& lingua,
                                Tfr_historico_versiculos& historico);

// The notebook and its floating menu.
void aplicarBlocoDeNotas(const TLinguagemInterface& lingua, Tfr_anotacoes& bloco);
// The notes list, each time it opens.
void aplicarNotas(const TLinguagemInterface& lingua, Tfr_notas& notas);

// The desktop's full pass over every window that lives for the whole run, and the cover
// when it exists; last, the open book's translation labels.
void aplicarTudo(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop);

} // namespace aplicadores

#pragma once

class PainelBusca;
class PainelExportacao;
class PainelImpressao;
class Tcaixa_1;
class TLinguagemInterface;
class Tfr_aberta;

// The interface-language appliers of the open book, its panels and the verse box.
namespace aplicadores {

void aplicarPagAberta(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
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

} // namespace aplicadores

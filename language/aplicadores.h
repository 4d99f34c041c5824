#pragma once

class TLinguagemInterface;
class Tfr_aberta;

// The appliers of the interface-language files, one per file, each a list of
// assignments of lines to the controls and text slots of its form.
namespace aplicadores {

void aplicarPagAberta(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
void aplicarIndiceDigital(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
void aplicarPopUpCols(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
// The open book's go-to list: a line of hyphens, then every book.
void preencherIrPara(const TLinguagemInterface& lingua, Tfr_aberta& aberta);
// The three description lines of the loaded translation on the title page.
void aplicarRotulosDaTraducao(Tfr_aberta& aberta);

// Every applier of the open book, in the order of the desktop's full pass.
void aplicarAberta(const TLinguagemInterface& lingua, Tfr_aberta& aberta);

} // namespace aplicadores

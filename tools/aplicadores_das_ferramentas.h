#pragma once

class TDicaDoDia;
class TLinguagemInterface;
class Tfr_anotacoes;
class Tfr_backup;
class Tfr_dicas_rapidas;
class Tfr_historico_versiculos;
class Tfr_musica_fundo;
class Tfr_notas;
class Tfr_porta_versiculos;
class Tfr_sobre;

// The interface-language appliers of the tool windows.
namespace aplicadores {

// The tip list is emptied before it is filled.
void aplicarDicaDoDia(const TLinguagemInterface& lingua, TDicaDoDia& dica);
void aplicarDicasRapidas(const TLinguagemInterface& lingua, Tfr_dicas_rapidas& dicas);
void aplicarSobre(const TLinguagemInterface& lingua, Tfr_sobre& sobre);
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

} // namespace aplicadores

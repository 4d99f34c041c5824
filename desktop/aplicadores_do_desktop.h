#pragma once

class TLinguagemInterface;
class Tfr_KORIMdesktop;
class Tfr_capa;

// The interface-language appliers of the desktop and the cover, and the full pass.
namespace aplicadores {

void aplicarDesktop(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop);
// The cover picture chooser's filter and title.
void aplicarDialogos(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop);
void aplicarCapa(const TLinguagemInterface& lingua, Tfr_capa& capa);

// The desktop's full pass over every window that lives for the whole run, and the cover
// when it exists; last, the open book's translation labels.
void aplicarTudo(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop);

} // namespace aplicadores

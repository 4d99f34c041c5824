#pragma once

class TLinguagemInterface;
class Tfr_KORIMdesktop;

// The full pass of the interface-language appliers: each window has its own beside it.
namespace aplicadores {

// The desktop's full pass over every window that lives for the whole run, and the cover
// when it exists; last, the open book's translation labels.
void aplicarTudo(const TLinguagemInterface& lingua, Tfr_KORIMdesktop& desktop);

} // namespace aplicadores

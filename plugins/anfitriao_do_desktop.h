#pragma once

#include "engine/anfitriao_plugins.h"

#include <functional>

class Tfr_aberta;

// The plug-in host's view of the program: the open book (which the desktop may
// re-create when the translation changes, so it is looked up at every call) and the
// desktop's own actions.
class AnfitriaoDoDesktop : public AnfitriaoPlugins {
public:
    struct Acoes {
        std::function<Tfr_aberta*()> aberta;
        std::function<void()> fecharJanelasDeFerramentas;
        std::function<bool()> capaExiste;
        std::function<void()> abrirLivro;
    };

    explicit AnfitriaoDoDesktop(Acoes acoes) : acoes_(std::move(acoes)) {}

    const Biblia& biblia() const override;
    bool livroAbertoVisivel() const override;
    int livroAtual() const override;
    int paginaAtual() const override;
    Funclib::ListaDeLinhas referenciasDaColuna(int coluna) const override;
    void fecharJanelasDeFerramentas() override;
    bool capaExiste() const override;
    void abrirLivro() override;
    void virarPagina(ModoVirada modo, protocolo::Som som, const std::string& referencia) override;
    void destacarTexto(const std::string& texto, Funclib::Cor cor) override;

private:
    Tfr_aberta& aberta() const { return *acoes_.aberta(); }

    Acoes acoes_;
};

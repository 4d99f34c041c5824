#pragma once

#include "engine/anfitriao_plugins.h"
#include "engine/biblia.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The open book and the desktop as the plug-in host sees them: a state that tests set,
// and a record of everything the host asks them to do.
class AnfitriaoFicticio : public AnfitriaoPlugins {
public:
    explicit AnfitriaoFicticio(const Biblia& biblia) : biblia_(biblia) {}

    const Biblia& biblia() const override { return biblia_; }
    bool livroAbertoVisivel() const override { return aberto; }
    int livroAtual() const override { return livro; }
    int paginaAtual() const override { return pagina; }
    Funclib::ListaDeLinhas referenciasDaColuna(int coluna) const override {
        return referencias[static_cast<std::size_t>(coluna)];
    }
    void fecharJanelasDeFerramentas() override { chamadas.push_back("fechar ferramentas"); }
    bool capaExiste() const override { return capa; }
    void abrirLivro() override { chamadas.push_back("abrir livro"); }
    void virarPagina(ModoVirada modo, protocolo::Som som, const std::string& referencia) override {
        chamadas.push_back("virar " + std::to_string(static_cast<int>(modo)) + " " +
                           std::to_string(static_cast<int>(som)) + " " + referencia);
        if (aoVirar)
            aoVirar(referencia);
    }
    void destacarTexto(const std::string& texto, Funclib::Cor cor) override {
        chamadas.push_back("destacar " + std::to_string(cor) + " " + texto);
    }

    bool aberto = true;
    int livro = 0;
    int pagina = 0;
    bool capa = false;
    std::array<Funclib::ListaDeLinhas, 2> referencias;
    // Lets a test move the state as the open book would.
    std::function<void(const std::string& referencia)> aoVirar;
    std::vector<std::string> chamadas;

private:
    const Biblia& biblia_;
};

#pragma once

#include "platform/tocador_de_musica.h"

#include <string>
#include <vector>

// A media player that records what it is asked to play and ends a play when the test
// says so.
class TocadorFicticio : public plataforma::TocadorDeMusica {
public:
    void tocar(const std::string& caminho) override {
        tocados.push_back(caminho);
        tocando_ = true;
    }
    void parar() override {
        ++paradas;
        tocando_ = false;
    }
    bool tocando() const override { return tocando_; }

    // The file has been played to its end.
    void terminar() {
        tocando_ = false;
        if (aoTerminar)
            aoTerminar();
    }
    // The file turned out not to be a sound the player can decode.
    void falhar() {
        tocando_ = false;
        if (aoFalhar)
            aoFalhar();
    }

    std::vector<std::string> tocados;
    int paradas = 0;

private:
    bool tocando_ = false;
};

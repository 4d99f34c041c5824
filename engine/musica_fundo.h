#pragma once

#include "engine/funclib.h"

#include <optional>
#include <string>

// The background music's settings, dados/musicas/cfgmusica.bbl: line 1 the last file
// played, line 2 "repetir=sim" or "repetir=não", line 3 "tocar na inicializacao=sim" or
// "tocar na inicializacao=não" (Windows-1252).
class ConfiguracaoMusica {
public:
    static std::string arquivoPadrao();
    // The settings of the file; a missing file or one of fewer than three lines gives
    // the defaults (no file, no repeat, no start-up play), which are written at once so
    // the file is whole from then on. `gravou` tells whether that write succeeded.
    static ConfiguracaoMusica carregar(const std::string& arquivo, bool* gravou = nullptr);

    const std::string& ultimoArquivo() const { return linhas_[0]; }
    bool repetir() const;
    bool tocarNaInicializacao() const;

    void definirUltimoArquivo(const std::string& caminho);
    void definirRepetir(bool repetir);
    // Line 3 flips between its two texts; gives the new state.
    bool alternarTocarNaInicializacao();

    const Funclib::ListaDeLinhas& linhas() const { return linhas_; }
    [[nodiscard]] bool gravar(const std::string& arquivo) const;

private:
    Funclib::ListaDeLinhas linhas_;
};

namespace musica_fundo {

// The path a play asks for: an item of the list names a file of the music folder, any
// other text is a path of its own.
std::string caminhoDaMusica(const std::string& texto, const Funclib::ListaDeLinhas& itens,
                            const std::string& pastaDeMusicas);
// The item after the one whose text is given; the first after the last, or when the text
// is no item. None for an empty list.
std::optional<int> proximoItem(const Funclib::ListaDeLinhas& itens, const std::string& texto);

} // namespace musica_fundo

#pragma once

#include "engine/biblia_tools.h"
#include "engine/lista_versiculos.h"

#include <array>
#include <string>

// One loaded translation: its description lines, the passage composer and the verse table.
class Biblia {
public:
    enum class Carga { ok, naoEncontrado, invalido };

    Biblia() = default;
    Biblia(const Biblia&) = delete;
    Biblia& operator=(const Biblia&) = delete;

    // Loads bible.bbl and titulos.bbl from the translation folder. On failure the table
    // stays empty and mensagemDeErro() holds the text to show before the program ends.
    Carga carregar(const std::string& pasta);
    const std::string& mensagemDeErro() const { return mensagemDeErro_; }

    // The folder of the current translation, from the translation pointer file.
    static std::string pastaDaTraducaoAtual();

    std::array<std::string, 3> info;
    BibliaTools ferramentas;
    ListaVersiculos lista;

    int qtdCapitulos(int livro) const;
    int qtdVersiculos(int livro, int capitulo) const;
    int inicioDoLivro(int livro) const;
    int qtdVersiculosDoLivro(int livro) const;
    int inicioDoNovoTestamento() const;

private:
    Carga falhar(Carga motivo, const std::string& arquivo);

    std::string mensagemDeErro_;
};

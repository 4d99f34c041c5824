#pragma once

#include "engine/biblia_tools.h"
#include "engine/lista_versiculos.h"
#include "engine/resultado_pesquisa.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class IndicePesquisa;

// One loaded translation: its description lines, the passage composer and the verse table.
class Biblia {
public:
    enum class Carga { ok, naoEncontrado, invalido };

    // A translation file or titles file larger than this, or of more lines, is refused
    // unread: the real ones are a few megabytes and some 31 000 lines, and the lines of a
    // file are held in memory while it loads.
    static constexpr std::size_t tamanhoMaximoDoArquivo = std::size_t{64} << 20;
    static constexpr std::size_t linhasMaximas = 100000;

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

    // The six searches over the table indexes [de, ate), hits in table order, each verse
    // once. The flexible searches (all words, any word) read at most the first 255
    // characters of the term, so they have at most 128 words; the others use the whole
    // term. An empty term finds nothing.
    ResultadoPesquisa pesquisarExata(std::string_view termo, int de, int ate) const;
    ResultadoPesquisa pesquisarExataSemCaixa(std::string_view termo, int de, int ate) const;
    ResultadoPesquisa pesquisarPalavraInteira(std::string_view termo, int de, int ate) const;
    ResultadoPesquisa pesquisarPalavraInteiraSemCaixa(std::string_view termo, int de,
                                                      int ate) const;
    ResultadoPesquisa pesquisarTodasAsPalavras(std::string_view termo, int de, int ate) const;
    ResultadoPesquisa pesquisarQualquerPalavra(std::string_view termo, int de, int ate) const;

private:
    Carga falhar(Carga motivo, const std::string& arquivo);
    // Built at the first search after a load, so that loading stays quick. Searches run
    // on the main thread only, like everything else that reads the open book.
    const IndicePesquisa& indicePesquisa() const;

    std::string mensagemDeErro_;
    mutable std::shared_ptr<const IndicePesquisa> indicePesquisa_;
};

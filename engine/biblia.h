#pragma once

#include "engine/biblia_tools.h"
#include "engine/lista_versiculos.h"
#include "engine/resultado_pesquisa.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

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

    Biblia();
    ~Biblia();
    Biblia(const Biblia&) = delete;
    Biblia& operator=(const Biblia&) = delete;

    // Loads bible.bbl and titulos.bbl from the translation folder. On failure the table
    // stays empty and mensagemDeErro() holds the text to show before the program ends.
    Carga carregar(const std::string& pasta);
    const std::string& mensagemDeErro() const { return mensagemDeErro_; }
    // The folder of the translation loaded; empty until a load succeeds.
    const std::string& pasta() const { return pasta_; }

    // Makes the searches look in the table as it is now (the loader's last step, also for
    // a table filled line by line); waits for a preparation still running.
    void indexarTabela();
    // Builds the searchable forms of the loaded table on a thread of its own, so that a
    // later first search finds them ready; a search that comes sooner builds or waits for
    // the one form it needs. Called once the program has shown itself.
    void prepararPesquisa();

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
    // Waits for the preparation of the searchable forms, if one is running.
    void esperarPreparacao();

    std::string mensagemDeErro_;
    std::string pasta_;
    // Of the table as loaded; its forms are built when first needed, so loading stays
    // quick.
    std::unique_ptr<const IndicePesquisa> indicePesquisa_;
    std::thread preparacao_;
};

// The current translation loaded on a thread of its own from the moment this is made, so
// that the rest of the program's start runs meanwhile, and a translation that cannot be
// loaded is known before any window is shown. A preparation given runs first on that
// thread (the data folder made or refreshed); its message, when it fails, stops the load.
class CargaAntecipada {
public:
    using Preparacao = std::function<std::optional<std::string>()>;
    explicit CargaAntecipada(Preparacao preparacao = {});
    ~CargaAntecipada();
    CargaAntecipada(const CargaAntecipada&) = delete;
    CargaAntecipada& operator=(const CargaAntecipada&) = delete;

    // Waits for the load: the translation, or null when it failed; once only.
    std::unique_ptr<Biblia> tomar();
    // After a failed load, the text to show before the program ends.
    const std::string& mensagemDeErro() const {
        return erroDaPreparacao_.empty() ? biblia_->mensagemDeErro() : erroDaPreparacao_;
    }

private:
    std::unique_ptr<Biblia> biblia_;
    std::string erroDaPreparacao_;
    Biblia::Carga carga_ = Biblia::Carga::naoEncontrado;
    std::thread thread_;
};

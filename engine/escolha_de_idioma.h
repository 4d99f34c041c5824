#pragma once

#include "engine/funclib.h"

#include <optional>
#include <string>
#include <vector>

// The choice of interface language and Bible translation: the folders offered, the
// description of a version, and the pointer files written for what changed.
namespace escolhaDeIdioma {

// Subfolders of a folder, sorted alphabetically without regard to case.
Funclib::ListaDeLinhas pastasOrdenadas(const std::string& pasta);

Funclib::ListaDeLinhas linguagensDaInterface();
Funclib::ListaDeLinhas linguagensDaTraducao();
Funclib::ListaDeLinhas versoes(const std::string& linguagem);

// The current choices, as the pointer files name them.
std::string linguagemAtual();
std::string linguagemDaTraducaoAtual();
std::string versaoAtual();

std::string arquivoDaBiblia(const std::string& linguagem, const std::string& versao);

// The description a translation file carries: its lines after the first one, up to the
// line "[TEXT]" (or the end of the file). None when the version has no bible.bbl.
std::optional<Funclib::ListaDeLinhas> descricaoDaBiblia(const std::string& linguagem,
                                                        const std::string& versao);
// The lines of the version's info.bbl; none when it has none.
std::optional<Funclib::ListaDeLinhas> informacoes(const std::string& linguagem,
                                                  const std::string& versao);

struct Resultado {
    bool linguagemMudou = false;
    std::string novaLinguagem;
    bool traducaoMudou = false;
    // The pointer files that could not be written; their choice is not taken.
    std::vector<std::string> naoGravados;
};

// Writes the pointer files whose choice differs from what they hold, and only those. An
// empty choice (a list without a selection) keeps its file: a pointer never names nothing.
[[nodiscard]] Resultado gravarEscolha(const std::string& linguagem,
                                      const std::string& linguagemDaTraducao,
                                      const std::string& versao);

} // namespace escolhaDeIdioma

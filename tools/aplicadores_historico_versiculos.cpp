#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/historico_versiculos.h"

#include <QTableView>

namespace {

constexpr int linhaDoPrimeiroTitulo = 2;
constexpr int linhaDaPrimeiraFerramenta = 7;

} // namespace

void Tfr_historico_versiculos::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_historico_versiculos.bbl");
    // The grid is what the window is about: it takes the window's caption as its name.
    aplicar(linhas, {legenda(1, this), nome(1, grid_actions)});
    for (std::size_t i = 0; i < titulosDasColunas_.size(); ++i)
        titulosDasColunas_[i] = linha(linhas, linhaDoPrimeiroTitulo + static_cast<int>(i));
    for (std::size_t i = 0; i < nomesDasFerramentas_.size(); ++i)
        nomesDasFerramentas_[i] = linha(linhas, linhaDaPrimeiraFerramenta + static_cast<int>(i));
    // Titles and tool names show in the grid, which is rebuilt with them.
    pedirRecarga();
}

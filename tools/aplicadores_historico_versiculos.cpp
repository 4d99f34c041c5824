#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/historico_versiculos.h"

#include <QTableView>

namespace aplicadores {
namespace {

constexpr int linhaDoPrimeiroTitulo = 2;
constexpr int linhaDaPrimeiraFerramenta = 7;

} // namespace

void aplicarHistoricoVersiculos(const TLinguagemInterface& lingua, Tfr_historico_versiculos& h) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_historico_versiculos.bbl");
    // The grid is what the window is about: it takes the window's caption as its name.
    aplicar(linhas, {legenda(1, &h), nome(1, h.grid_actions)});
    for (std::size_t i = 0; i < h.titulosDasColunas.size(); ++i)
        h.titulosDasColunas[i] = linha(linhas, linhaDoPrimeiroTitulo + static_cast<int>(i));
    for (std::size_t i = 0; i < h.nomesDasFerramentas.size(); ++i)
        h.nomesDasFerramentas[i] = linha(linhas, linhaDaPrimeiraFerramenta + static_cast<int>(i));
    // Titles and tool names show in the grid, which is rebuilt with them.
    h.recarregar = true;
}

} // namespace aplicadores

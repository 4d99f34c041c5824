#pragma once

#include "engine/funclib.h"

#include <optional>
#include <string>
#include <string_view>

// The reader's settings of the open book kept in the data folder: the owner's name, the
// page colour, and the rules that go with them (the owner-name colour, the zoom limits).
namespace preferenciasDeLeitura {

// ---- The owner's name: dados/nome.bbl, its characters and one zero byte ----

inline constexpr std::size_t tamanhoMaximoDoNome = 50;

std::string arquivoDoNome();
// The message for a name file that cannot be read or written.
const std::string& mensagemDeErroDoNome();

struct NomeDoDono {
    enum class Estado { ausente, ilegivel, lido };
    Estado estado = Estado::ausente;
    // The text before the first zero byte of the file's first 51 bytes.
    std::string nome;
};
NomeDoDono lerNomeDoDono();
// Writes at most 50 characters of the name and one zero byte, replacing the file whole.
[[nodiscard]] bool gravarNomeDoDono(std::string_view nome);

// ---- The page colour: line 1 of dados/corcols.bbl as colour text ----

inline constexpr Funclib::Cor branco = Funclib::corRGB(255, 255, 255);

std::string arquivoDaCorDasPaginas();
// An empty or missing line is white ("clWhite"); colour text that cannot be read is too.
Funclib::Cor lerCorDasPaginas();
[[nodiscard]] bool gravarCorDasPaginas(Funclib::Cor cor);

// The owner-name colour rule: a name font of the text's own colour, or of a system
// colour, is drawn in the complement of the page colour so that it always shows.
Funclib::Cor corDoNomeDoDono(Funclib::Cor corDoNome, Funclib::Cor corDoTexto,
                             Funclib::Cor corDasPaginas);

// ---- Zoom of the page text, one point at a time between 5 and 20 ----

inline constexpr int zoomMinimo = 5;
inline constexpr int zoomMaximo = 20;
// The size after one step (-1 or +1) from `tamanho`, or none when the step is refused.
std::optional<int> passoDeZoom(int tamanho, int passo);

// ---- Column widths ----

struct Colunas {
    int esquerdaDaDireita; // left edge of the right column
    int largura;           // width of both columns
};
// Narrow while bookmark 2's big ribbon is shown, wide otherwise; the wide layout is the
// one of screens wider than 800 pixels.
Colunas colunas(bool layoutLargo, bool estreitas, int larguraDaJanela);

} // namespace preferenciasDeLeitura

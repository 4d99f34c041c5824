#pragma once

#include "engine/funclib.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop's appearance files (colour, wallpaper, cover) and the arithmetic of its
// random colours and tiled wallpaper.
namespace aparencia {

// A pseudo-random generator that is seeded again from the clock by some choices: a
// linear congruential sequence, so one seed always gives the same numbers.
class GeradorAleatorio {
public:
    explicit GeradorAleatorio(std::uint32_t semente = 0) : estado_(semente) {}
    void semear(std::uint32_t semente) { estado_ = semente; }
    // A remainder of the next value divided by n: never negative, also for a negative n,
    // and 0 when n is 0.
    int rnd(std::int32_t n);

private:
    std::uint32_t estado_;
};

// Products and sums in 32-bit two's complement, as the colour rule takes them.
std::int32_t somar32(std::int32_t a, std::int32_t b);
std::int32_t multiplicar32(std::int32_t a, std::int32_t b);

// The random colour: k = rnd(dias + 23689), then rnd(y * x * dias + k), the arithmetic
// wrapping around in 32 bits. `dias` counts whole days from 30 December 1899. A value
// beyond the plain red-green-blue range keeps only its three colour bytes.
Funclib::Cor corAleatoria(GeradorAleatorio& gerador, std::uint32_t segundos, int x, int y,
                          int dias);

struct Ponto {
    int x, y;
};
// The point of the cover whose colour the desktop takes: the column is drawn before the
// generator is seeded again with the time in seconds, the row after.
Ponto pontoDaCapa(GeradorAleatorio& gerador, std::uint32_t segundos);

// Top-left corners of the copies of a w x h picture that cover a W x H area: columns 0
// to W / w and rows 0 to H / h, both bounds included. A picture without area gives none.
std::vector<Ponto> ladrilhos(int larguraArea, int alturaArea, int largura, int altura);

// ---- Files ----

// The setting files themselves; each writer gives false when its file could not be written.
std::string arquivoDaCor();
std::string arquivoDaImagem();
std::string arquivoDaPosicao();
std::string arquivoDaCapaAtual();

// dados/fundo.bbl as colour text; none when missing, empty or unreadable.
std::optional<Funclib::Cor> lerCorDoFundo();
[[nodiscard]] bool gravarCor(Funclib::Cor cor);

// Placements of the wallpaper, by their item in the wallpaper menu.
enum Posicao { centralizado = 2, ladoALado = 3, expandido = 4 };

std::string arquivoDoPapelDeParede();
[[nodiscard]] bool gravarArquivoDoPapelDeParede(const std::string& caminho);
// Line 1 of dados/cfg/idximgfundo.var as a number; 0 when it is not one.
int posicaoDoPapelDeParede();
[[nodiscard]] bool gravarPosicaoDoPapelDeParede(int posicao);

// The picture the cover shows: the path in dados/capas/capa_atual.bbl, or the standard
// cover when that file has no line or names no existing file. The file is not rewritten.
std::string arquivoDaCapa();
std::string capaOriginal();
[[nodiscard]] bool gravarArquivoDaCapa(const std::string& caminho);

} // namespace aparencia

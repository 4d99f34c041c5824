/*
 * Keeps the desktop's appearance settings in one-line files under the data folder and computes its
 * random colours and wallpaper tiles. When a file is missing, empty or wrong, the readers fall
 * back: no colour, position 0, or the standard cover. corAleatoria reseeds the shared
 * GeradorAleatorio from the time in seconds, so the same second, point and day always give the
 * same colour.
 */
#include "engine/aparencia.h"

#include "engine/texto_1252.h"

namespace aparencia {
namespace {

// Keeps the low three bytes; rnd never returns a negative value, so only the high byte can be
// removed.
constexpr Funclib::Cor bytesDeCor = 0x00FFFFFFu;

} // namespace

std::string arquivoDaCor() {
    return Funclib::caminhoDados("fundo.bbl");
}
std::string arquivoDaImagem() {
    return Funclib::caminhoDados("cfg/imgfundo.var");
}
std::string arquivoDaPosicao() {
    return Funclib::caminhoDados("cfg/idximgfundo.var");
}
std::string arquivoDaCapaAtual() {
    return Funclib::caminhoDados("capas/capa_atual.bbl");
}

int GeradorAleatorio::rnd(std::int32_t n) {
    if (n == 0)
        return 0;
    // The state wraps modulo 2^32 as unsigned arithmetic, and the top 31 bits of the new state are
    // the raw value.
    estado_ = estado_ * 134775813u + 1u;
    const std::uint32_t valor = estado_ >> 1;
    // The magnitude of n is taken in 64 bits, so n = INT32_MIN gives 2147483648 without overflow.
    // Example: n = -7 and n = 7 both divide by 7, giving 0..6.
    const std::uint32_t modulo = n < 0 ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(n))
                                       : static_cast<std::uint32_t>(n);
    return static_cast<int>(valor % modulo);
}

std::int32_t somar32(std::int32_t a, std::int32_t b) {
    // Adding as unsigned wraps without signed overflow: somar32(2147483647, 1) gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t multiplicar32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

Funclib::Cor corAleatoria(GeradorAleatorio& gerador, std::uint32_t segundos, int x, int y,
                          int dias) {
    gerador.semear(segundos);
    // k is drawn first from the freshly seeded state, so it depends only on segundos and dias.
    const int k = gerador.rnd(somar32(dias, 23689));
    // The limit may wrap to a negative number or to zero; rnd then uses its magnitude, or returns
    // 0 for zero, which gives colour 0.
    const int valor = gerador.rnd(somar32(multiplicar32(multiplicar32(y, x), dias), k));
    return static_cast<Funclib::Cor>(valor) & bytesDeCor;
}

Ponto pontoDaCapa(GeradorAleatorio& gerador, std::uint32_t segundos) {
    const int a = gerador.rnd(350);
    gerador.semear(segundos);
    return {a, gerador.rnd(500)};
}

std::vector<Ponto> ladrilhos(int larguraArea, int alturaArea, int largura, int altura) {
    std::vector<Ponto> pontos;
    // A picture without area would divide by zero below, so it gives no tiles.
    if (largura <= 0 || altura <= 0 || larguraArea < 0 || alturaArea < 0)
        return pontos;
    // Example: a 100 x 50 area and a 40 x 30 picture give i = 0..2 and j = 0..1, six corners from
    // (0,0) to (80,30); the last column and row overhang the area.
    for (int i = 0; i <= larguraArea / largura; ++i)
        for (int j = 0; j <= alturaArea / altura; ++j)
            pontos.push_back({largura * i, altura * j});
    return pontos;
}

std::optional<Funclib::Cor> lerCorDoFundo() {
    const auto linhas = Funclib::carregarLinhas(arquivoDaCor());
    if (!linhas || linhas->empty())
        return std::nullopt;
    return Funclib::corDoTexto(linhas->front());
}

bool gravarCor(Funclib::Cor cor) {
    return Funclib::gravarLinha(Funclib::textoDaCor(cor), arquivoDaCor());
}

std::string arquivoDoPapelDeParede() {
    return Funclib::lerLinha(0, arquivoDaImagem());
}

bool gravarArquivoDoPapelDeParede(const std::string& caminho) {
    return Funclib::gravarLinha(caminho, arquivoDaImagem());
}

int posicaoDoPapelDeParede() {
    // The line is trimmed first, so surrounding spaces do not turn a number into the fallback 0.
    const std::string linha(texto1252::aparar(Funclib::lerLinha(0, arquivoDaPosicao())));
    return Funclib::lerInteiro(linha).value_or(0);
}

bool gravarPosicaoDoPapelDeParede(int posicao) {
    return Funclib::gravarLinha(std::to_string(posicao), arquivoDaPosicao());
}

std::string capaOriginal() {
    return Funclib::caminhoDados("capas/original.jpg");
}

std::string arquivoDaCapa() {
    const auto linhas = Funclib::carregarLinhas(arquivoDaCapaAtual());
    // The first line of the current-cover file is used only when it names a file that exists.
    if (!linhas || linhas->empty() || !Funclib::arquivoExiste(linhas->front()))
        return capaOriginal();
    return linhas->front();
}

bool gravarArquivoDaCapa(const std::string& caminho) {
    return Funclib::gravarLinha(caminho, arquivoDaCapaAtual());
}

} // namespace aparencia

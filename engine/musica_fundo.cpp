#include "engine/musica_fundo.h"

#include <algorithm>

namespace {

const std::string repetirSim = "repetir=sim";
const std::string repetirNao = "repetir=n\xE3o";
const std::string tocarSim = "tocar na inicializacao=sim";
const std::string tocarNao = "tocar na inicializacao=n\xE3o";
constexpr std::size_t linhasDaConfiguracao = 3;
constexpr std::size_t limiteDoArquivo = 64 * 1024;

} // namespace

std::string ConfiguracaoMusica::arquivoPadrao() {
    return Funclib::caminhoDados("musicas/cfgmusica.bbl");
}

// `gravou` starts true because a file that loads with three or more lines needs no write, and that
// counts as success.
ConfiguracaoMusica ConfiguracaoMusica::carregar(const std::string& arquivo, bool* gravou) {
    ConfiguracaoMusica c;
    auto linhas = Funclib::carregarLinhas(arquivo, limiteDoArquivo);
    if (gravou)
        *gravou = true;
    // A failed read (no value) and a short file both fall to the defaults, which then replace
    // whatever the file held; a longer file is kept whole.
    if (linhas && linhas->size() >= linhasDaConfiguracao) {
        c.linhas_ = std::move(*linhas);
        return c;
    }
    c.linhas_ = {"", repetirNao, tocarNao};
    const bool ok = c.gravar(arquivo);
    if (gravou)
        *gravou = ok;
    return c;
}

bool ConfiguracaoMusica::repetir() const {
    // Only the exact "sim" text counts; any other second line reads as false.
    return linhas_[1] == repetirSim;
}

bool ConfiguracaoMusica::tocarNaInicializacao() const {
    return linhas_[2] == tocarSim;
}

void ConfiguracaoMusica::definirUltimoArquivo(const std::string& caminho) {
    linhas_[0] = caminho;
}

void ConfiguracaoMusica::definirRepetir(bool repetir) {
    linhas_[1] = repetir ? repetirSim : repetirNao;
}

bool ConfiguracaoMusica::alternarTocarNaInicializacao() {
    // A third line holding neither text reads as off, so the first toggle writes the "sim" text.
    const bool tocar = !tocarNaInicializacao();
    linhas_[2] = tocar ? tocarSim : tocarNao;
    return tocar;
}

bool ConfiguracaoMusica::gravar(const std::string& arquivo) const {
    return Funclib::gravarLinhas(linhas_, arquivo);
}

namespace musica_fundo {

std::string caminhoDaMusica(const std::string& texto, const Funclib::ListaDeLinhas& itens,
                            const std::string& pastaDeMusicas) {
    // With items {"a.mp3"} and folder "m", "a.mp3" gives "m/a.mp3", while "x/b.mp3" comes back
    // unchanged.
    if (std::find(itens.begin(), itens.end(), texto) != itens.end())
        return pastaDeMusicas + "/" + texto;
    return texto;
}

std::optional<int> proximoItem(const Funclib::ListaDeLinhas& itens, const std::string& texto) {
    if (itens.empty())
        return std::nullopt;
    const auto it = std::find(itens.begin(), itens.end(), texto);
    // For items {a, b, c}: "b" gives 2, "c" wraps to 0, and an unknown "z" also gives 0.
    if (it == itens.end() || it + 1 == itens.end())
        return 0;
    return static_cast<int>(it - itens.begin()) + 1;
}

} // namespace musica_fundo

#include "engine/escolha_de_idioma.h"

#include "engine/texto_1252.h"

#include <algorithm>
#include <fstream>

namespace escolhaDeIdioma {
namespace {

std::string ponteiroDaTraducao() {
    return Funclib::caminhoDados("bbl/diretorio_idioma_atual.bbl");
}
std::string ponteiroDaLinguagem() {
    return Funclib::caminhoDados("linguagens/diretorio_linguagem_atual.bbl");
}
std::string pastaDaVersao(const std::string& linguagem, const std::string& versao) {
    return Funclib::caminhoDados("bbl/") + linguagem + "/" + versao;
}

// A line of a file read line by line, without its line break.
bool proximaLinha(std::istream& entrada, std::string& linha) {
    if (!std::getline(entrada, linha))
        return false;
    // Drops a trailing carriage return, so a file with CRLF breaks, opened in binary, gives the
    // same lines as one with LF breaks.
    if (!linha.empty() && linha.back() == '\r')
        linha.pop_back();
    return true;
}

} // namespace

Funclib::ListaDeLinhas pastasOrdenadas(const std::string& pasta) {
    // With the "*.*" mask, confereMascara also matches folder names that have no dot, so every
    // non-hidden subfolder is listed.
    auto pastas = Funclib::listarPastas(pasta, "*.*");
    std::sort(pastas.begin(), pastas.end(), [](const std::string& a, const std::string& b) {
        const auto ma = texto1252::minusculas(a), mb = texto1252::minusculas(b);
        // Names that are equal but for case fall back to a byte comparison, which makes the order
        // total: "ABC" sorts before "abc" whatever order they arrive in.
        return ma != mb ? ma < mb : a < b;
    });
    return pastas;
}

Funclib::ListaDeLinhas linguagensDaInterface() {
    return pastasOrdenadas(Funclib::caminhoDados("linguagens"));
}

Funclib::ListaDeLinhas linguagensDaTraducao() {
    return pastasOrdenadas(Funclib::caminhoDados("bbl"));
}

Funclib::ListaDeLinhas versoes(const std::string& linguagem) {
    return pastasOrdenadas(Funclib::caminhoDados("bbl/") + linguagem);
}

std::string linguagemAtual() {
    return Funclib::lerLinha(0, ponteiroDaLinguagem());
}

std::string linguagemDaTraducaoAtual() {
    return Funclib::lerLinha(0, ponteiroDaTraducao());
}

std::string versaoAtual() {
    return Funclib::lerLinha(1, ponteiroDaTraducao());
}

std::string arquivoDaBiblia(const std::string& linguagem, const std::string& versao) {
    return pastaDaVersao(linguagem, versao) + "/bible.bbl";
}

std::optional<Funclib::ListaDeLinhas> descricaoDaBiblia(const std::string& linguagem,
                                                        const std::string& versao) {
    const std::string arquivo = arquivoDaBiblia(linguagem, versao);
    if (!Funclib::arquivoExiste(arquivo))
        return std::nullopt;
    std::ifstream entrada(arquivo, std::ios::binary);
    Funclib::ListaDeLinhas linhas;
    std::string linha;
    // Skips the file's first line, which is not part of the description.
    proximaLinha(entrada, linha);
    // A file that exists but fails to open makes getline fail at once, which gives an empty
    // description rather than none.
    while (proximaLinha(entrada, linha) && linha != "[TEXT]")
        linhas.push_back(linha);
    return linhas;
}

std::optional<Funclib::ListaDeLinhas> informacoes(const std::string& linguagem,
                                                  const std::string& versao) {
    return Funclib::carregarLinhas(pastaDaVersao(linguagem, versao) + "/info.bbl");
}

Resultado gravarEscolha(const std::string& linguagem, const std::string& linguagemDaTraducao,
                        const std::string& versao) {
    Resultado r;
    // Compares with what the pointer file holds now, so an unchanged choice writes nothing. A
    // pointer that cannot be read gives an empty current value, and any non-empty choice differs
    // from it.
    if (!linguagem.empty() && linguagem != linguagemAtual()) {
        if (Funclib::gravarLinha(linguagem, ponteiroDaLinguagem())) {
            r.novaLinguagem = linguagem;
            r.linguagemMudou = true;
        } else {
            r.naoGravados.push_back(ponteiroDaLinguagem());
        }
    }
    const bool escolhida = !linguagemDaTraducao.empty() && !versao.empty();
    // A change of either the translation's language or its version rewrites both lines together.
    if (escolhida &&
        (linguagemDaTraducao != linguagemDaTraducaoAtual() || versao != versaoAtual())) {
        if (Funclib::gravarDuasLinhas(linguagemDaTraducao, versao, ponteiroDaTraducao()))
            r.traducaoMudou = true;
        else
            r.naoGravados.push_back(ponteiroDaTraducao());
    }
    return r;
}

} // namespace escolhaDeIdioma

/*
 * Routes every message box through one replaceable std::function held in a function-local static.
 * The public calls differ only in the Tipo they pass and how they read the answer.
 */
#include "forms/caixa_de_mensagem.h"

#include <cstdio>

namespace caixaDeMensagem {

namespace {

Caixa& caixaInstalada() {
    static Caixa caixa;
    return caixa;
}

Resposta mostrar(const QWidget* dono, Tipo tipo, const std::string& texto) {
    // An empty std::function tests false. With nothing installed, the text goes to stderr and the
    // answer is nao, so perguntar returns false.
    if (const Caixa& caixa = caixaInstalada())
        return caixa(dono, tipo, texto);
    std::fprintf(stderr, "%s\n", texto.c_str());
    return Resposta::nao;
}

} // namespace

Caixa substituirCaixa(Caixa caixa) {
    // The swap leaves the old box in the argument, which is returned so the caller can reinstall
    // it later.
    std::swap(caixa, caixaInstalada());
    return caixa;
}

void mostrarMensagem(const QWidget* dono, const std::string& texto) {
    mostrar(dono, Tipo::mensagem, texto);
}

void mostrarErro(const QWidget* dono, const std::string& texto) {
    mostrar(dono, Tipo::erro, texto);
}

bool perguntar(const QWidget* dono, const std::string& texto) {
    return mostrar(dono, Tipo::pergunta, texto) == Resposta::sim;
}

Resposta perguntarComCancelar(const QWidget* dono, const std::string& texto) {
    return mostrar(dono, Tipo::perguntaComCancelar, texto);
}

void avisarFalhaAoGravar(const QWidget* dono, const std::string& arquivo) {
    mostrarErro(dono, "N\xE3o foi poss\xEDvel gravar o arquivo\n" + arquivo +
                          "\n\nO conte\xFA"
                          "do anterior foi mantido.");
}

void avisarFalhaAoLer(const QWidget* dono, const std::string& arquivo) {
    mostrarErro(dono, "N\xE3o foi poss\xEDvel ler o arquivo\n" + arquivo +
                          "\n\nEle foi mantido como est\xE1 e nada ser\xE1 gravado sobre ele.");
}

} // namespace caixaDeMensagem

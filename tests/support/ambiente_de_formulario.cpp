/*
 * Builds and tears down the form-test setup. The constructor installs the sound and shell
 * replacements, which append to sons and abertos, and with comTraducao writes the test translation
 * into the folder. While a desktop exists, livro() returns the desktop's book; otherwise it makes
 * a standalone book when first asked for. desktop() drops that standalone book before making its
 * own. terminar destroys both windows and then checks whether any queued answer was left unused.
 */
#include "tests/support/ambiente_de_formulario.h"

#include "desktop/desktop.h"
#include "platform/shell.h"
#include "platform/som.h"
#include "reading/pag_aberta.h"
#include "tests/support/traducao_ficticia.h"

#include <cstdio>

namespace {

// The standalone book's size in pixels, applied only when livro() makes it.
constexpr int larguraDoLivro = 703;
constexpr int alturaDoLivro = 532;

} // namespace

AmbienteDeFormulario::AmbienteDeFormulario(Pasta conteudo)
    : som_(plataforma::substituirSom, [this](const std::string& som) { sons.push_back(som); }),
      shell_(plataforma::substituirExecutar,
             [this](const std::string& alvo) { abertos.push_back(alvo); }) {
    if (conteudo == Pasta::comTraducao)
        traducaoFicticia::escrever(pasta.caminho());
}

AmbienteDeFormulario::~AmbienteDeFormulario() = default;

Tfr_aberta& AmbienteDeFormulario::livro() {
    // Once a desktop exists, its book takes precedence, even if a standalone book was made before
    // it.
    if (desktop_)
        return *desktop_->aberta();
    if (!livro_) {
        livro_ = std::make_unique<Tfr_aberta>();
        livro_->resize(larguraDoLivro, alturaDoLivro);
    }
    return *livro_;
}

Tfr_aberta& AmbienteDeFormulario::reabrirLivro() {
    livro_.reset();
    return livro();
}

const QObject& AmbienteDeFormulario::janelaDoLivro() {
    return livro();
}

void AmbienteDeFormulario::irPara(int livroDaPagina, int pagina) {
    livro().definirEstado({livroDaPagina, pagina});
    // The state is set first, and the turn then shows the page for that state.
    livro().virar_pagina(ModoVirada::mostrar, protocolo::Som::silencio, "");
}

Tfr_aberta& AmbienteDeFormulario::livroComBloco(JanelasDoLivro& janelas) {
    Tfr_aberta& aberta = livro();
    aberta.definirJanelas(&janelas);
    aberta.show();
    aberta.irParaReferencia(18, 22, 0, Qt::red);
    return aberta;
}

Tfr_KORIMdesktop& AmbienteDeFormulario::desktop() {
    if (!desktop_) {
        // Without this reset, a standalone book made earlier would stay alive next to the
        // desktop's.
        livro_.reset();
        desktop_ = std::make_unique<Tfr_KORIMdesktop>();
        if (!desktop_->criarAberta())
            QTest::qFail("the desktop could not make its book", __FILE__, __LINE__);
    }
    return *desktop_;
}

bool AmbienteDeFormulario::terminar() {
    // The windows are destroyed before the count is read, so answers used while they close count
    // as used.
    desktop_.reset();
    livro_.reset();
    if (caixa.respostasPendentes() == 0)
        return true;
    std::fprintf(stderr, "%zu queued answers were never asked for\n", caixa.respostasPendentes());
    return false;
}

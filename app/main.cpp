#include "app/aplicacao.h"
#include "app/dados_na_linha_de_comando.h"
#include "configuracao_build.h"
#include "engine/biblia.h"
#include "engine/linha_de_comando.h"
#include "engine/pasta_de_dados.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Read before Qt starts: the help and the version need no display.
    const auto linha = linhaDeComando::interpretar({argv + 1, argv + argc}, configuracao::versao);
    if (linha.acao == linhaDeComando::Acao::exportarDados ||
        linha.acao == linhaDeComando::Acao::importarDados)
        return executarDadosAbertos(linha, argc, argv);
    if (linha.acao != linhaDeComando::Acao::executar) {
        std::fputs(linha.texto.c_str(), linha.acao == linhaDeComando::Acao::erro ? stderr : stdout);
        return linhaDeComando::codigoDeSaida(linha.acao);
    }
    // The data folder is readied and the translation loads while Qt starts.
    CargaAntecipada carga([] { return pastaDeDados::preparar(pastaDeDados::atual()); });
    KorimApplication app(argc, argv);
    return executarKorim(app, carga);
}

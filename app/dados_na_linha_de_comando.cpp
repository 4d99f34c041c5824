/*
 * Runs the export or import of the reader's data with no window. The data folder is readied first,
 * then a Qt GUI application is created so the notes can be converted, and the engine's export or
 * import is called with the interface language's texts and the notes converter. Counts and skipped
 * rows go to standard output; any error goes to standard error, prefixed with "korim:", with exit
 * code 1.
 */
#include "app/dados_na_linha_de_comando.h"

#include "engine/dados_abertos.h"
#include "engine/linguagem_interface.h"
#include "engine/linha_de_comando.h"
#include "engine/pasta_de_dados.h"
#include "platform/notas_em_markdown.h"

#include <QGuiApplication>
#include <cstdio>
#include <string>

namespace {

void escreverContagem(const dadosAbertos::Contagem& c) {
    std::printf("marcas: %d\nnotas: %d\nmarcadores: %d\nporta_versiculos: %d\nhistorico: %d\n",
                c.marcas, c.notas, c.marcadores, c.portaVersiculos, c.historico);
}

// Writes the error to standard error and gives 1, so a caller can return its result directly as
// the exit code.
int falhar(const std::string& erro) {
    std::fprintf(stderr, "korim: %s\n", erro.c_str());
    return 1;
}

} // namespace

int executarDadosAbertos(const linhaDeComando::Resultado& linha, int& argc, char** argv) {
    // A data folder that cannot be readied ends the run here, before any Qt object exists.
    if (const auto erro = pastaDeDados::preparar(pastaDeDados::atual()))
        return falhar(*erro);
    // The notes' rich text needs Qt's text document, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const auto textos = dadosAbertos::textosDoIdioma(TLinguagemInterface());
    const auto conversor = plataforma::conversorDeNotas();
    std::string erro;
    if (linha.acao == linhaDeComando::Acao::exportarDados) {
        dadosAbertos::Contagem contagem;
        if (!dadosAbertos::exportar(linha.pasta, textos, conversor, contagem, erro))
            return falhar(erro);
        escreverContagem(contagem);
        return 0;
    }
    dadosAbertos::ResultadoDaImportacao resultado;
    // Any action other than export reaches this point, since main calls this function only for
    // export or import.
    const auto modo =
        linha.substituir ? dadosAbertos::Modo::substituir : dadosAbertos::Modo::juntar;
    const bool feito =
        dadosAbertos::importar(linha.pasta, modo, textos, conversor, resultado, erro);
    // The backup path is printed before the import's outcome is checked, so the reader still
    // learns where the copy is when the import fails.
    if (!resultado.copiaDeSeguranca.empty())
        std::printf("copia de seguranca: %s\n", resultado.copiaDeSeguranca.c_str());
    if (!feito)
        return falhar(erro);
    escreverContagem(resultado.contagem);
    for (const auto& ignorada : resultado.ignoradas)
        std::printf("%s %s\n", textos.linhasIgnoradas.c_str(), ignorada.c_str());
    return 0;
}

/*
 * Prints through the platform layer and tells the reader the outcome. A PDF fallback is reported
 * with its path, and a failure is reported as a failed file write.
 */
#include "forms/impressao_avisada.h"

#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/texto_qt.h"

bool imprimirEAvisar(const plataforma::TrabalhoDeImpressao& trabalho, QWidget* pai) {
    const auto resultado = plataforma::imprimir(trabalho, pai);
    const std::string arquivo = plataforma::caminhoDeQString(resultado.arquivo);
    using Como = plataforma::ResultadoDaImpressao::Como;
    if (resultado.como == Como::pdf)
        caixaDeMensagem::mostrarMensagem(
            pai,
            texto1252::deUtf8("Nenhuma impressora foi encontrada. A impressão foi gravada em:\n") +
                plataforma::deQString(resultado.arquivo));
    else if (resultado.como == Como::falhou)
        caixaDeMensagem::avisarFalhaAoGravar(pai, arquivo);
    // A PDF fallback and a failure both count as done; only cancelling gives false.
    return resultado.como != Como::cancelado;
}

/*
 * Prints a job through plataforma::imprimir and tells the reader how it ended: when no printer was
 * found, a message gives the path of the file written instead, and when printing failed, a
 * save-failure warning is shown. Returns false only when the reader cancelled.
 */
#include "reading/impressao_avisada.h"

#include "engine/texto_1252.h"
#include "platform/texto_qt.h"
#include "tools/dialog.h"

bool imprimirEAvisar(const plataforma::TrabalhoDeImpressao& trabalho, QWidget* pai) {
    const auto resultado = plataforma::imprimir(trabalho, pai);
    const std::string arquivo = plataforma::caminhoDeQString(resultado.arquivo);
    using Como = plataforma::ResultadoDaImpressao::Como;
    if (resultado.como == Como::pdf)
        TDialog001::instancia().mostrarMensagem(
            texto1252::deUtf8("Nenhuma impressora foi encontrada. A impressão foi gravada em:\n") +
            plataforma::deQString(resultado.arquivo));
    else if (resultado.como == Como::falhou)
        TDialog001::instancia().avisarFalhaAoGravar(arquivo);
    return resultado.como != Como::cancelado;
}

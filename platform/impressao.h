#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QTextDocument;
class QWidget;

// Printing a text document. With a printer the job goes through the system's print
// path; without one (no CUPS printer) it is written as a PDF named after the job title
// into the folder "Impressões" of the program folder.
namespace plataforma {

struct TrabalhoDeImpressao {
    QString titulo;
    QString texto;
    // The whole document's font; none keeps the document's default.
    std::optional<QFont> fonte;
    // Ask with the printer dialog first (a cancelled dialog prints nothing).
    bool comDialogo = false;
    // Rich text printed as it stands, instead of `texto`; it outlives the call.
    const QTextDocument* documento = nullptr;
};

struct ResultadoDaImpressao {
    enum class Como { impresso, cancelado, pdf, falhou } como = Como::impresso;
    // The PDF written, or the one that could not be written.
    QString arquivo;
};

ResultadoDaImpressao imprimir(const TrabalhoDeImpressao& trabalho, QWidget* pai = nullptr);

// The PDF a job without a printer is written to.
QString arquivoDeImpressaoSemImpressora(const QString& titulo);

// Tests record the jobs instead of printing them; an empty function restores printing.
void substituirImpressao(std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)> f);

} // namespace plataforma

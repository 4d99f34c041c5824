#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QTextDocument;
class QWidget;

// Printing a text document at the size the screen shows it, without page numbers. With a
// printer the job goes through the system's print path; without one (no CUPS printer) the
// reader is asked where to write it as a PDF, starting at a new file named after the job
// title in the folder "Impressões" of the program folder.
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
    // The whole text's colour; none keeps the document's own (black where it has none).
    std::optional<QColor> cor = std::nullopt;
};

struct ResultadoDaImpressao {
    enum class Como { impresso, cancelado, pdf, falhou } como = Como::impresso;
    // The PDF written, or the one that could not be written.
    QString arquivo;
};

ResultadoDaImpressao imprimir(const TrabalhoDeImpressao& trabalho, QWidget* pai = nullptr);

// The PDF a job without a printer is offered to be written to: an earlier print of the
// same title keeps its file, and the new one is numbered ("Gênesis (2).pdf").
QString arquivoDeImpressaoSemImpressora(const QString& titulo);

// Tests record the jobs instead of printing them; an empty function restores printing.
// Gives back the function it replaces (tests use plataforma::Substituicao).
std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)>
substituirImpressao(std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)> f);

} // namespace plataforma

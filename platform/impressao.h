#pragma once

#include <QString>
#include <functional>

class QTextDocument;
class QWidget;

// Printing of rich text: the printer chooser and the print job.
namespace plataforma {

// The printer chooser; true on OK. The chosen printer serves the next print.
bool escolherImpressora(QWidget* pai = nullptr);

// Prints the document with the job title `titulo`. Without a printer the job becomes a
// PDF file in the reader's documents folder; its path is given, otherwise the empty text.
QString imprimirDocumento(const QTextDocument& documento, const QString& titulo);

// Tests answer the chooser and record the jobs (the document's plain text and the job
// title); empty functions restore printing.
void substituirImpressao(std::function<bool()> escolher,
                         std::function<void(const QString& texto, const QString& titulo)> imprimir);

} // namespace plataforma

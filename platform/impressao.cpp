#include "platform/impressao.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace plataforma {
namespace {

std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)>& substituto() {
    static std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)> f;
    return f;
}

// A job title may hold any character; a file name keeps none that names a folder.
QString nomeDeArquivo(const QString& titulo) {
    QString nome = titulo;
    for (QChar& c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('-');
    nome = nome.trimmed();
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('.')))
        nome.prepend(QStringLiteral("Korim"));
    return nome + QStringLiteral(".pdf");
}

void imprimirDocumento(const TrabalhoDeImpressao& t, QPrinter& impressora) {
    impressora.setDocName(t.titulo);
    if (t.documento) {
        t.documento->print(&impressora);
        return;
    }
    QTextDocument documento;
    if (t.fonte)
        documento.setDefaultFont(*t.fonte);
    documento.setPlainText(t.texto);
    documento.print(&impressora);
}

} // namespace

QString arquivoDeImpressaoSemImpressora(const QString& titulo) {
    return caminhoParaQString(Funclib::pastaDoPrograma()) + QStringLiteral("/Impressões/") +
           nomeDeArquivo(titulo);
}

ResultadoDaImpressao imprimir(const TrabalhoDeImpressao& t, QWidget* pai) {
    if (substituto())
        return substituto()(t);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const QString arquivo = arquivoDeImpressaoSemImpressora(t.titulo);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile::remove(arquivo);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(arquivo);
        pdf.setCreator(QStringLiteral("Korim"));
        imprimirDocumento(t, pdf);
        const bool gravado = QFileInfo(arquivo).size() > 0;
        return {gravado ? ResultadoDaImpressao::Como::pdf : ResultadoDaImpressao::Como::falhou,
                arquivo};
    }
    QPrinter impressora(QPrinter::HighResolution);
    if (t.comDialogo) {
        QPrintDialog dialogo(&impressora, pai);
        if (dialogo.exec() != QDialog::Accepted)
            return {ResultadoDaImpressao::Como::cancelado, {}};
    }
    imprimirDocumento(t, impressora);
    return {};
}

void substituirImpressao(std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)> f) {
    substituto() = std::move(f);
}

} // namespace plataforma

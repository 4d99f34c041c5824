#include "platform/impressao.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>

namespace plataforma {
namespace {

struct Substitutos {
    std::function<bool()> escolher;
    std::function<void(const QString&, const QString&)> imprimir;
};

Substitutos& substitutos() {
    static Substitutos s;
    return s;
}

QPrinter& impressora() {
    static QPrinter p;
    return p;
}

// A job with no printer to go to is kept as a PDF the reader can find.
QString arquivoPdf(const QString& titulo) {
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(pasta);
    return QDir(pasta).filePath(titulo + QStringLiteral(".pdf"));
}

} // namespace

bool escolherImpressora(QWidget* pai) {
    if (substitutos().escolher)
        return substitutos().escolher();
    QPrintDialog dialogo(&impressora(), pai);
    return dialogo.exec() == QDialog::Accepted;
}

QString imprimirDocumento(const QTextDocument& documento, const QString& titulo) {
    if (substitutos().imprimir) {
        substitutos().imprimir(documento.toPlainText(), titulo);
        return {};
    }
    QPrinter& p = impressora();
    p.setDocName(titulo);
    QString pdf;
    if (p.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::defaultPrinter().isNull()) {
        pdf = arquivoPdf(titulo);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    }
    documento.print(&p);
    return pdf;
}

void substituirImpressao(std::function<bool()> escolher,
                         std::function<void(const QString&, const QString&)> imprimir) {
    substitutos() = {std::move(escolher), std::move(imprimir)};
}

} // namespace plataforma

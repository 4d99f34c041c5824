#include "platform/impressao.h"

#include "engine/pasta_de_dados.h"
#include "engine/regras_de_impressao.h"
#include "platform/escolha_de_arquivo.h"
#include "platform/texto_qt.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>

namespace plataforma {
namespace {

using Como = ResultadoDaImpressao::Como;

// The blank paper around the text, as the system's own text printing leaves.
constexpr double margemEmPolegadas = 2 / 2.54;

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
    return nome;
}

// A device as fine as the screen: laid out on it, the text keeps the size the reader sees,
// pixel-sized fonts too, whatever the printer's resolution.
QImage comoATela() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    const int pontosPorMetro = qRound((tela ? tela->logicalDotsPerInchY() : 96) / 0.0254);
    QImage imagem(1, 1, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    return imagem;
}

// The job's text as a document of its own: a copy of its rich text, or the plain text in
// its font, in its colour when it has one.
std::unique_ptr<QTextDocument> documentoDoTrabalho(const TrabalhoDeImpressao& t) {
    std::unique_ptr<QTextDocument> documento(t.documento ? t.documento->clone()
                                                         : new QTextDocument);
    if (!t.documento) {
        if (t.fonte)
            documento->setDefaultFont(*t.fonte);
        documento->setPlainText(t.texto);
    }
    if (t.cor) {
        QTextCharFormat cor;
        cor.setForeground(*t.cor);
        QTextCursor cursor(documento.get());
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(cor);
    }
    return documento;
}

// Breaks the document laid out on `tela` into pages that fill the device's printable area
// once scaled from the screen's resolution to the device's. A document with pages is
// printed as it stands, without the page numbers added to one without.
void paginar(QTextDocument& documento, QImage& tela, const QPagedPaintDevice& dispositivo) {
    documento.documentLayout()->setPaintDevice(&tela);
    QTextFrameFormat moldura = documento.rootFrame()->frameFormat();
    moldura.setMargin(margemEmPolegadas * tela.logicalDpiY());
    documento.rootFrame()->setFrameFormat(moldura);
    const double escala = double(dispositivo.logicalDpiY()) / tela.logicalDpiY();
    documento.setPageSize(QSizeF(dispositivo.width(), dispositivo.height()) / escala);
}

void imprimirDocumento(const TrabalhoDeImpressao& t, QPagedPaintDevice& dispositivo) {
    QImage tela = comoATela();
    const std::unique_ptr<QTextDocument> documento = documentoDoTrabalho(t);
    paginar(*documento, tela, dispositivo);
    documento->print(&dispositivo);
}

void escreverPdf(const TrabalhoDeImpressao& t, QIODevice& destino) {
    QPdfWriter pdf(&destino);
    pdf.setTitle(t.titulo);
    pdf.setCreator(QStringLiteral("Korim"));
    imprimirDocumento(t, pdf);
}

// The PDF goes to a temporary file renamed over `arquivo` once whole: a failed write
// leaves the file that was there as it was.
bool gravarPdf(const TrabalhoDeImpressao& t, const QString& arquivo) {
    QSaveFile destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly))
        return false;
    escreverPdf(t, destino);
    // The commit misses a failure of the last buffered write, which the flush reports.
    return destino.flush() && destino.commit();
}

ResultadoDaImpressao imprimirEmPdf(const TrabalhoDeImpressao& t, QWidget* pai) {
    const QString proposto = arquivoDeImpressaoSemImpressora(t.titulo);
    QDir().mkpath(QFileInfo(proposto).absolutePath());
    const QString arquivo =
        escolherArquivoParaGravar(QStringLiteral("PDF (*.pdf)|*.pdf"), QStringLiteral("pdf"), pai,
                                  QStringLiteral("Salvar como PDF"), proposto);
    if (arquivo.isEmpty())
        return {Como::cancelado, {}};
    return {gravarPdf(t, arquivo) ? Como::pdf : Como::falhou, arquivo};
}

// A portable program keeps its PDFs in its own folder; an installed one in the reader's
// documents folder (the XDG user directory DOCUMENTS).
QString pastaDasImpressoes() {
    if (!pastaDeDados::atual().instalado)
        return caminhoParaQString(pastaDeDados::atual().base) + QStringLiteral("/Impressões");
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Korim/Impressões");
}

} // namespace

QString arquivoDeImpressaoSemImpressora(const QString& titulo) {
    const QString caminho = pastaDasImpressoes() + QStringLiteral("/") + nomeDeArquivo(titulo);
    return caminhoParaQString(
        regrasDeImpressao::arquivoNovo(caminhoDeQString(caminho), ".pdf", [](const std::string& a) {
            return QFileInfo::exists(caminhoParaQString(a));
        }));
}

ResultadoDaImpressao imprimir(const TrabalhoDeImpressao& t, QWidget* pai) {
    if (substituto())
        return substituto()(t);
    if (QPrinterInfo::defaultPrinter().isNull())
        return imprimirEmPdf(t, pai);
    QPrinter impressora(QPrinter::HighResolution);
    if (t.comDialogo) {
        QPrintDialog dialogo(&impressora, pai);
        if (dialogo.exec() != QDialog::Accepted)
            return {Como::cancelado, {}};
    }
    impressora.setDocName(t.titulo);
    imprimirDocumento(t, impressora);
    return {};
}

std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)>
substituirImpressao(std::function<ResultadoDaImpressao(const TrabalhoDeImpressao&)> f) {
    std::swap(f, substituto());
    return f;
}

} // namespace plataforma

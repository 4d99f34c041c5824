/*
 * Wraps Qt's colour, font, file, folder and picture dialogs. Each chooser first checks its own
 * function-local replacement, which tests set through the matching substituir function; that
 * function stores the new one and returns the old so it can be restored. Filters written as
 * "|"-separated pairs go through filtroDoEscolhedor before reaching a dialog, and engine fonts are
 * turned into a QFont for the dialog and copied back field by field.
 */
#include "platform/escolhas.h"

#include "platform/cores_e_fontes.h"
#include "platform/texto_qt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace plataforma {
namespace {

std::function<QColor(const QColor&)>& escolhaDeCorSubstituta() {
    static std::function<QColor(const QColor&)> f;
    return f;
}

using EscolhaDeFonte = std::function<std::optional<Funclib::Fonte>(const Funclib::Fonte&)>;

EscolhaDeFonte& escolhaDeFonteSubstituta() {
    static EscolhaDeFonte f;
    return f;
}

EscolhaDeImagem& escolhaDeImagemSubstituta() {
    static EscolhaDeImagem f;
    return f;
}

EscolhaDeArquivo& escolhaDeArquivoSubstituta() {
    static EscolhaDeArquivo f;
    return f;
}

EscolhaDePasta& escolhaDePastaSubstituta() {
    static EscolhaDePasta f;
    return f;
}

QString perguntarImagem(const QString& filtro, const QString& pasta, const QString& titulo,
                        QWidget* pai) {
    if (escolhaDeImagemSubstituta())
        return escolhaDeImagemSubstituta()(filtro, pasta, titulo);
    // An empty filter takes the built-in picture filter rather than translating to an empty one.
    const QString filtroQt = filtro.isEmpty()
                                 ? QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.ico)")
                                 : filtroDoEscolhedor(filtro);
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtroQt);
}

} // namespace

std::optional<Funclib::Fonte> escolherFonte(const Funclib::Fonte& fonte, QWidget* pai) {
    if (escolhaDeFonteSubstituta())
        return escolhaDeFonteSubstituta()(fonte);
    bool escolheu = false;
    const QFont escolhida = QFontDialog::getFont(&escolheu, paraQFont(fonte), pai);
    if (!escolheu)
        return std::nullopt;
    // Starting from a copy keeps every field the dialog does not set.
    Funclib::Fonte resultado = fonte;
    resultado.nome = deQString(escolhida.family());
    // pointSize is -1 for a font sized in pixels; then the old size stays.
    resultado.tamanho = escolhida.pointSize() > 0 ? escolhida.pointSize() : fonte.tamanho;
    resultado.negrito = escolhida.bold();
    resultado.italico = escolhida.italic();
    resultado.sublinhado = escolhida.underline();
    resultado.riscado = escolhida.strikeOut();
    return resultado;
}

EscolhaDeFonte substituirEscolherFonte(EscolhaDeFonte substituto) {
    std::swap(substituto, escolhaDeFonteSubstituta());
    return substituto;
}

QColor escolherCor(const QColor& cor, QWidget* pai) {
    if (escolhaDeCorSubstituta())
        return escolhaDeCorSubstituta()(cor);
    const QColor escolhida = QColorDialog::getColor(cor, pai);
    // The dialog gives an invalid colour on cancel, so the starting colour is returned.
    return escolhida.isValid() ? escolhida : cor;
}

QString escolherImagem(const QString& filtro, const QString& pasta, QLabel* imagem,
                       const QString& titulo, QWidget* pai) {
    const QString arquivo = perguntarImagem(filtro, pasta, titulo, pai);
    // A null label is allowed, and the label is only updated after a choice.
    if (!arquivo.isEmpty() && imagem)
        imagem->setPixmap(QPixmap(arquivo));
    return arquivo;
}

QString filtroDoEscolhedor(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    // Strips a trailing bracketed mask group, with its spaces, from a description, so the masks
    // are not written twice.
    static const QRegularExpression mascaraNoFim(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filtros;
    // Example: "Bitmaps (*.bmp)|*.bmp" gives "Bitmaps (*.bmp)", and "Images|*.jpg;*.png" gives
    // "Images (*.jpg *.png)". A trailing unpaired part is dropped, and an empty filter yields no
    // pairs and an empty result.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i];
        descricao.remove(mascaraNoFim);
        QString mascaras = partes[i + 1];
        mascaras.replace(QLatin1Char(';'), QLatin1Char(' '));
        filtros.append(descricao + QStringLiteral(" (") + mascaras + QLatin1Char(')'));
    }
    // Qt separates filters with ";;".
    return filtros.join(QStringLiteral(";;"));
}

std::function<QColor(const QColor&)>
substituirEscolherCor(std::function<QColor(const QColor&)> substituto) {
    // std::exchange stores the new function and returns the one it replaced.
    return std::exchange(escolhaDeCorSubstituta(), std::move(substituto));
}

EscolhaDeImagem substituirEscolherImagem(EscolhaDeImagem substituto) {
    return std::exchange(escolhaDeImagemSubstituta(), std::move(substituto));
}

QString escolherArquivoParaAbrir(const QString& filtro, const QString& titulo, QWidget* pai) {
    if (escolhaDeArquivoSubstituta())
        return escolhaDeArquivoSubstituta()(filtro, titulo);
    // An empty folder leaves Qt's default starting folder.
    return QFileDialog::getOpenFileName(pai, titulo, QString(), filtroDoEscolhedor(filtro));
}

EscolhaDeArquivo substituirEscolherArquivoParaAbrir(EscolhaDeArquivo substituto) {
    return std::exchange(escolhaDeArquivoSubstituta(), std::move(substituto));
}

QString escolherPasta(const QString& titulo, QWidget* pai) {
    if (escolhaDePastaSubstituta())
        return escolhaDePastaSubstituta()(titulo);
    return QFileDialog::getExistingDirectory(pai, titulo);
}

EscolhaDePasta substituirEscolherPasta(EscolhaDePasta substituto) {
    return std::exchange(escolhaDePastaSubstituta(), std::move(substituto));
}

} // namespace plataforma

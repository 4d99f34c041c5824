#include "platform/escolhas.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>

namespace plataforma {
namespace {

using EscolhaDeImagem =
    std::function<QString(const QString& filtro, const QString& pasta, const QString& titulo)>;

std::function<QColor(const QColor&)>& escolhaDeCorSubstituta() {
    static std::function<QColor(const QColor&)> f;
    return f;
}

EscolhaDeImagem& escolhaDeImagemSubstituta() {
    static EscolhaDeImagem f;
    return f;
}

using EscolhaDeArquivo = std::function<QString(const QString& filtro, const QString& titulo)>;

EscolhaDeArquivo& escolhaDeArquivoSubstituta() {
    static EscolhaDeArquivo f;
    return f;
}

QString perguntarImagem(const QString& filtro, const QString& pasta, const QString& titulo,
                        QWidget* pai) {
    if (escolhaDeImagemSubstituta())
        return escolhaDeImagemSubstituta()(filtro, pasta, titulo);
    const QString filtroQt = filtro.isEmpty()
                                 ? QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.ico)")
                                 : filtroDoEscolhedor(filtro);
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtroQt);
}

} // namespace

QColor escolherCor(const QColor& cor, QWidget* pai) {
    if (escolhaDeCorSubstituta())
        return escolhaDeCorSubstituta()(cor);
    const QColor escolhida = QColorDialog::getColor(cor, pai);
    return escolhida.isValid() ? escolhida : cor;
}

QString escolherImagem(const QString& filtro, const QString& pasta, QLabel* imagem,
                       const QString& titulo, QWidget* pai) {
    const QString arquivo = perguntarImagem(filtro, pasta, titulo, pai);
    if (!arquivo.isEmpty() && imagem)
        imagem->setPixmap(QPixmap(arquivo));
    return arquivo;
}

QString filtroDoEscolhedor(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    static const QRegularExpression mascaraNoFim(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i];
        descricao.remove(mascaraNoFim);
        QString mascaras = partes[i + 1];
        mascaras.replace(QLatin1Char(';'), QLatin1Char(' '));
        filtros.append(descricao + QStringLiteral(" (") + mascaras + QLatin1Char(')'));
    }
    return filtros.join(QStringLiteral(";;"));
}

void substituirEscolherCor(std::function<QColor(const QColor&)> substituto) {
    escolhaDeCorSubstituta() = std::move(substituto);
}

void substituirEscolherImagem(EscolhaDeImagem substituto) {
    escolhaDeImagemSubstituta() = std::move(substituto);
}

QString escolherArquivoParaAbrir(const QString& filtro, const QString& titulo, QWidget* pai) {
    if (escolhaDeArquivoSubstituta())
        return escolhaDeArquivoSubstituta()(filtro, titulo);
    return QFileDialog::getOpenFileName(pai, titulo, QString(), filtroDoEscolhedor(filtro));
}

void substituirEscolherArquivoParaAbrir(EscolhaDeArquivo substituto) {
    escolhaDeArquivoSubstituta() = std::move(substituto);
}

} // namespace plataforma

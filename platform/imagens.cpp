#include "platform/imagens.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace plataforma {
namespace {

// Reading with the format named spares Qt from loading every image plug-in to ask
// which one knows the file, which was the larger part of the program's start-up.
QPixmap lerComFormato(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo))
        return {};
    QImageReader leitor(arquivo, QFileInfo(arquivo).suffix().toLower().toLatin1());
    leitor.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leitor.read());
}

} // namespace

QIcon icone(const QString& nome) {
    const QString base = caminhoParaQString(Funclib::caminhoDados("img/icones/")) + nome;
    QIcon resultado;
    resultado.addPixmap(lerComFormato(base + QStringLiteral(".png")));
    if (qApp->devicePixelRatio() <= 1.0)
        return resultado;
    QPixmap dupla = lerComFormato(base + QStringLiteral("@2x.png"));
    if (!dupla.isNull()) {
        dupla.setDevicePixelRatio(2);
        resultado.addPixmap(dupla);
    }
    return resultado;
}

QPixmap figuraDoIcone(const QString& nome, int tamanho) {
    return icone(nome).pixmap(QSize(tamanho, tamanho), qApp->devicePixelRatio());
}

QPixmap figura(const QString& arquivo) {
    return lerComFormato(caminhoParaQString(Funclib::caminhoDados("img/")) + arquivo);
}

QImage imagemParaBitmap(const QPixmap& figura) {
    QImage bitmap(figura.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter pintor(&bitmap);
    pintor.drawPixmap(0, 0, figura);
    return bitmap;
}

} // namespace plataforma

#include "platform/imagens.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QFile>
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

QCursor cursorDoPrograma(const QString& nome, Qt::CursorShape reserva) {
    // Each line of the list: name, picture, hot spot x and y.
    QFile lista(QStringLiteral(":/cursors/hotspots.txt"));
    if (!lista.open(QIODevice::ReadOnly))
        return QCursor(reserva);
    while (!lista.atEnd()) {
        const QList<QByteArray> campos = lista.readLine().simplified().split(' ');
        if (campos.size() != 4 || QString::fromLatin1(campos[0]) != nome)
            continue;
        const QPixmap figura(QStringLiteral(":/cursors/") + QString::fromLatin1(campos[1]));
        if (figura.isNull())
            break;
        return QCursor(figura, campos[2].toInt(), campos[3].toInt());
    }
    return QCursor(reserva);
}

QImage imagemParaBitmap(const QPixmap& figura) {
    QImage bitmap(figura.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter pintor(&bitmap);
    pintor.drawPixmap(0, 0, figura);
    return bitmap;
}

} // namespace plataforma

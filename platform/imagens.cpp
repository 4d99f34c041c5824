#include "platform/imagens.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QGuiApplication>
#include <QPainter>

namespace plataforma {

QIcon icone(const QString& nome) {
    return QIcon(caminhoParaQString(Funclib::caminhoDados("img/icones/")) + nome +
                 QStringLiteral(".png"));
}

QPixmap figuraDoIcone(const QString& nome, int tamanho) {
    return icone(nome).pixmap(QSize(tamanho, tamanho), qApp->devicePixelRatio());
}

QPixmap figura(const QString& arquivo) {
    return QPixmap(caminhoParaQString(Funclib::caminhoDados("img/")) + arquivo);
}

QImage imagemParaBitmap(const QPixmap& figura) {
    QImage bitmap(figura.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter pintor(&bitmap);
    pintor.drawPixmap(0, 0, figura);
    return bitmap;
}

} // namespace plataforma

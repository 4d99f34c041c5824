#include "platform/imagens.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <png.h>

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

// As Qt's image reader allows by default.
constexpr std::size_t maiorImagem = 256u << 20;

// An icon's PNG file decoded by libpng itself: Qt's image reader would first look through
// every image plug-in (a few milliseconds the first time, before the desktop's first
// paint), and decodes more slowly. Nothing for a missing or damaged file.
QImage decodificarPng(const std::string& arquivo) {
    const auto bytes = Funclib::lerArquivo(arquivo, maiorImagem);
    if (!bytes)
        return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size()))
        return {};
    // QImage's ARGB32 is one 32-bit word per pixel, in the machine's byte order.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // libpng takes 16-bit samples with no gamma of their own as linear light, and would
    // lighten every mid tone; the painting programs that write them, and Qt, mean sRGB.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    QImage imagem;
    if (std::size_t{png.width} * png.height * 4 <= maiorImagem)
        imagem = QImage(static_cast<int>(png.width), static_cast<int>(png.height),
                        QImage::Format_ARGB32);
    if (imagem.isNull() ||
        !png_image_finish_read(&png, nullptr, imagem.bits(),
                               static_cast<png_int_32>(imagem.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return imagem;
}

std::string arquivoDoIcone(const QString& nome, const char* sufixo) {
    return Funclib::caminhoDados("img/icones/") + caminhoDeQString(nome) + sufixo;
}

} // namespace

QIcon icone(const QString& nome) {
    QIcon resultado;
    resultado.addPixmap(QPixmap::fromImage(decodificarPng(arquivoDoIcone(nome, ".png"))));
    if (qApp->devicePixelRatio() <= 1.0)
        return resultado;
    QPixmap dupla = QPixmap::fromImage(decodificarPng(arquivoDoIcone(nome, "@2x.png")));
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

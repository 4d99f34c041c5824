#include "platform/imagens.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <future>
#include <png.h>
#include <vector>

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

// An icon's PNG file decoded by libpng itself: no image plug-in is looked for, and it runs
// on any thread, even before Qt has started. Nothing for a missing or damaged file.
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

struct IconeAntecipado {
    std::string arquivo;
    QImage imagem;
};

// The worker of anteciparIcones, then what it decoded that is still to be handed over.
// Both are touched by the main thread only.
std::future<std::vector<IconeAntecipado>>& trabalho() {
    static std::future<std::vector<IconeAntecipado>> futuro;
    return futuro;
}

std::vector<IconeAntecipado>& antecipados() {
    static std::vector<IconeAntecipado> icones;
    return icones;
}

QImage imagemDoIcone(const std::string& arquivo) {
    if (trabalho().valid())
        antecipados() = trabalho().get();
    auto& icones = antecipados();
    const auto achado = std::find_if(icones.begin(), icones.end(), [&](const IconeAntecipado& i) {
        return i.arquivo == arquivo;
    });
    if (achado == icones.end())
        return decodificarPng(arquivo);
    QImage imagem = std::move(achado->imagem);
    icones.erase(achado);
    return imagem;
}

} // namespace

void anteciparIcones(const QStringList& nomes) {
    std::vector<std::string> arquivos;
    for (const QString& nome : nomes)
        arquivos.push_back(arquivoDoIcone(nome, ".png"));
    trabalho() = std::async(std::launch::async, [arquivos = std::move(arquivos)] {
        std::vector<IconeAntecipado> icones;
        for (const std::string& arquivo : arquivos)
            icones.push_back({arquivo, decodificarPng(arquivo)});
        return icones;
    });
}

QIcon icone(const QString& nome) {
    QIcon resultado;
    resultado.addPixmap(QPixmap::fromImage(imagemDoIcone(arquivoDoIcone(nome, ".png"))));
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

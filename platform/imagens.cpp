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
// Safe on any thread: it makes an image, not a pixmap.
QImage lerImagemComFormato(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo))
        return {};
    QImageReader leitor(arquivo, QFileInfo(arquivo).suffix().toLower().toLatin1());
    leitor.setAutoDetectImageFormat(false);
    return leitor.read();
}

QPixmap lerComFormato(const QString& arquivo) {
    return QPixmap::fromImage(lerImagemComFormato(arquivo));
}

bool telaDensa() {
    return qApp->devicePixelRatio() > 1.0;
}

IconesAntecipados::Imagens lerIcone(const QString& nome, bool comDupla) {
    const QString base = caminhoParaQString(Funclib::caminhoDados("img/icones/")) + nome;
    IconesAntecipados::Imagens imagens{lerImagemComFormato(base + QStringLiteral(".png")), {}};
    if (comDupla)
        imagens.dupla = lerImagemComFormato(base + QStringLiteral("@2x.png"));
    return imagens;
}

// Pixmaps belong to the main thread: the icon is made there from the decoded images.
QIcon iconeDasImagens(const IconesAntecipados::Imagens& imagens) {
    QIcon resultado;
    resultado.addPixmap(QPixmap::fromImage(imagens.normal));
    if (imagens.dupla.isNull())
        return resultado;
    QPixmap dupla = QPixmap::fromImage(imagens.dupla);
    dupla.setDevicePixelRatio(2);
    resultado.addPixmap(dupla);
    return resultado;
}

} // namespace

QIcon icone(const QString& nome) {
    return iconeDasImagens(lerIcone(nome, telaDensa()));
}

IconesAntecipados::IconesAntecipados(QStringList nomes) : nomes_(std::move(nomes)) {
    trabalho_ = std::async(std::launch::async, [nomes = nomes_, comDupla = telaDensa()] {
        std::vector<Imagens> imagens;
        imagens.reserve(static_cast<std::size_t>(nomes.size()));
        for (const QString& nome : nomes)
            imagens.push_back(lerIcone(nome, comDupla));
        return imagens;
    });
}

IconesAntecipados::~IconesAntecipados() {
    if (trabalho_.valid())
        trabalho_.wait();
}

QIcon IconesAntecipados::icone(const QString& nome) {
    if (trabalho_.valid())
        prontas_ = trabalho_.get();
    const auto posicao = nomes_.indexOf(nome);
    if (posicao < 0 || static_cast<std::size_t>(posicao) >= prontas_.size())
        return {};
    return iconeDasImagens(prontas_[static_cast<std::size_t>(posicao)]);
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

#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <future>
#include <vector>

// Pictures shipped in dados/img.
namespace plataforma {

// An icon of dados/img/icones by name; its "@2x" picture is used on dense screens.
QIcon icone(const QString& nome);
// Icons read and decoded on a worker thread while the caller builds its window: decoding
// the pictures (and Qt's first look for image plug-ins) need not hold up the first paint.
// Asking for an icon waits for the worker once.
class IconesAntecipados {
public:
    explicit IconesAntecipados(QStringList nomes);
    ~IconesAntecipados();
    IconesAntecipados(const IconesAntecipados&) = delete;
    IconesAntecipados& operator=(const IconesAntecipados&) = delete;

    // One of the names given; an empty icon for any other.
    QIcon icone(const QString& nome);

    struct Imagens {
        QImage normal;
        QImage dupla;
    };

private:
    QStringList nomes_;
    std::future<std::vector<Imagens>> trabalho_;
    std::vector<Imagens> prontas_;
};

// The icon drawn at a size in device-independent pixels, for labels that show a picture.
QPixmap figuraDoIcone(const QString& nome, int tamanho);
// A picture of dados/img by file name.
QPixmap figura(const QString& arquivo);

// A mouse cursor of the program's resources by its name ("MARCA_TEXTO", "BORRACHA"), with
// the hot spot its resource list gives; the standard shape when the program carries none.
QCursor cursorDoPrograma(const QString& nome, Qt::CursorShape reserva);

// A new bitmap of the picture's size with the picture drawn at its top-left corner.
QImage imagemParaBitmap(const QPixmap& figura);

} // namespace plataforma

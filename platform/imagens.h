#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures shipped in dados/img.
namespace plataforma {

// An icon of dados/img/icones by name; its "@2x" picture is used on dense screens.
QIcon icone(const QString& nome);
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

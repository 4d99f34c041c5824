#pragma once

#include <QIcon>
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

} // namespace plataforma

#pragma once

#include "engine/funclib.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

// The colour and picture choosers.
namespace plataforma {

// The colour chooser, opened on `cor`; gives the chosen colour, or `cor` on cancel.
QColor escolherCor(const QColor& cor, QWidget* pai = nullptr);

// The picture chooser, starting in `pasta`, with a filter written as pairs of
// description and masks separated by "|" ("Bitmaps (*.bmp)|*.bmp"), or the platform's
// picture filter when it is empty. On a choice the picture is loaded into `imagem` and
// the file's path is given; on cancel the empty text, and `imagem` is left alone.
QString escolherImagem(const QString& filtro, const QString& pasta, QLabel* imagem,
                       const QString& titulo = QStringLiteral("Escolher Imagem"),
                       QWidget* pai = nullptr);

// The font chooser, opened on `fonte`; the chosen font keeps the given colour. None on
// cancel.
std::optional<Funclib::Fonte> escolherFonte(const Funclib::Fonte& fonte, QWidget* pai = nullptr);
std::function<std::optional<Funclib::Fonte>(const Funclib::Fonte&)> substituirEscolherFonte(
    std::function<std::optional<Funclib::Fonte>(const Funclib::Fonte&)> substituto);
// The chooser of an existing file, with a filter written as for escolherImagem; gives
// the chosen file's path, or the empty text on cancel.
QString escolherArquivoParaAbrir(const QString& filtro, const QString& titulo,
                                 QWidget* pai = nullptr);

// The chooser of an existing folder; gives its path, or the empty text on cancel.
QString escolherPasta(const QString& titulo, QWidget* pai = nullptr);

// Turns a filter written with "|" into the chooser's own form.
QString filtroDoEscolhedor(const QString& filtro);

// Tests answer the choosers: the colour chooser gets the preselected colour, the
// picture chooser the filter, folder and title. Empty functions restore the choosers.
// Each gives back the function it replaces (tests use plataforma::Substituicao).
std::function<QColor(const QColor&)>
substituirEscolherCor(std::function<QColor(const QColor&)> substituto);
using EscolhaDeImagem =
    std::function<QString(const QString& filtro, const QString& pasta, const QString& titulo)>;
EscolhaDeImagem substituirEscolherImagem(EscolhaDeImagem substituto);
using EscolhaDeArquivo = std::function<QString(const QString& filtro, const QString& titulo)>;
// The file chooser gets the filter and title.
EscolhaDeArquivo substituirEscolherArquivoParaAbrir(EscolhaDeArquivo substituto);
// The folder chooser gets the title.
using EscolhaDePasta = std::function<QString(const QString& titulo)>;
EscolhaDePasta substituirEscolherPasta(EscolhaDePasta substituto);

} // namespace plataforma

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace plataforma {

// The save chooser with a filter written as pairs of description and masks separated by
// "|" and a default extension added to a name without one; the chosen path, or the empty
// text on cancel. The chosen folder must exist; an existing file is replaced only when
// the reader confirms it. The platform's own title when none is given; the chooser opens
// on `proposto` when given, so accepting it at once writes there.
QString escolherArquivoParaGravar(const QString& filtro, const QString& extensao,
                                  QWidget* pai = nullptr, const QString& titulo = QString(),
                                  const QString& proposto = QString());

// Tests answer the chooser with a path (empty for a cancel); an empty function restores it.
// Gives back the function it replaces (tests use plataforma::Substituicao).
std::function<QString(const QString& filtro)>
substituirEscolherArquivoParaGravar(std::function<QString(const QString& filtro)> f);

} // namespace plataforma

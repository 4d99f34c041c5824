/*
 * Copies engine text to the system clipboard through Qt, converting it to a QString first.
 */
#include "platform/area_de_transferencia.h"

#include "platform/texto_qt.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plataforma {

void copiarTexto(std::string_view texto) {
    QGuiApplication::clipboard()->setText(paraQString(texto));
}

} // namespace plataforma

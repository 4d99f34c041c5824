#include "platform/mensagens.h"

#include "platform/texto_qt.h"

#include <QApplication>
#include <QMessageBox>

namespace plataforma {
namespace {

std::function<void(const std::string&)>& substituto() {
    static std::function<void(const std::string&)> f;
    return f;
}

} // namespace

void mostrarErroFatal(const std::string& texto) {
    if (substituto()) {
        substituto()(texto);
        return;
    }
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), paraQString(texto));
}

void substituirErroFatal(std::function<void(const std::string&)> f) {
    substituto() = std::move(f);
}

} // namespace plataforma

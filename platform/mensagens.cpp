#include "platform/mensagens.h"

#include "platform/texto_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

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

std::function<void(const std::string&)>
substituirErroFatal(std::function<void(const std::string&)> f) {
    return std::exchange(substituto(), std::move(f));
}

} // namespace plataforma

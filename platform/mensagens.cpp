/*
 * Shows errors in a critical message box titled "Korim" and the build version. mostrarErroFatal
 * first hands its text to the recorder set through substituirErroFatal, when there is one, and
 * shows no box then; mostrarExcecao always goes to the box.
 */
#include "platform/mensagens.h"

#include "configuracao_build.h"
#include "platform/texto_qt.h"

#include <QMessageBox>
#include <utility>

namespace plataforma {
namespace {

std::function<void(const std::string&)>& substituto() {
    static std::function<void(const std::string&)> f;
    return f;
}

// With no parent the box needs no window of the program, so it can appear during start-up.
void caixaDeErro(const QString& texto) {
    QMessageBox::critical(
        nullptr, QStringLiteral("Korim ") + QString::fromLatin1(configuracao::versao), texto);
}

} // namespace

void mostrarErroFatal(const std::string& texto) {
    if (substituto()) {
        substituto()(texto);
        return;
    }
    caixaDeErro(paraQString(texto));
}

void mostrarExcecao(const char* descricao) {
    caixaDeErro(QString::fromLocal8Bit(descricao));
}

std::function<void(const std::string&)>
substituirErroFatal(std::function<void(const std::string&)> f) {
    return std::exchange(substituto(), std::move(f));
}

} // namespace plataforma

#include "platform/escolha_de_fonte.h"

#include <QFontDialog>

namespace plataforma {
namespace {

std::function<std::optional<QFont>(const QFont&)>& substituto() {
    static std::function<std::optional<QFont>(const QFont&)> f;
    return f;
}

} // namespace

std::optional<QFont> escolherFonte(const QFont& fonte, QWidget* pai) {
    if (substituto())
        return substituto()(fonte);
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, fonte, pai);
    if (!ok)
        return std::nullopt;
    return escolhida;
}

void substituirEscolherFonte(std::function<std::optional<QFont>(const QFont&)> f) {
    substituto() = std::move(f);
}

} // namespace plataforma
